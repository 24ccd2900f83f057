// The skeleton tuna: a fragile swordsman that rattles like wood when hit. It
// closes in on the side of the hero the attack manager grants it, walking
// round the hero when needed, waits a moment in reach and then slashes or
// lunges.
#pragma once
#include "EnemyObj.h"

class SkeletonTunaObj : public EnemyLinks<SkeletonTunaObj>, public EnemyObj {
public:
    enum : u8 {
        kCodeStart = 0,
        kCodeWait = 1,
        kCodeApproach = 2,
        kCodeCloseIn = 3,
        kCodeGoAround = 4,
        kCodeBackOff = 8,
        kCodeSlash = 9,
        kCodeLunge = 10,
        kCodeHurt = 11,
        kCodeKnockedOut = 12,
        kCodeLieStill = 13,
    };
    // Sequence states, as the sequence table names them.
    enum : u8 {
        kSeqWait = 1,
        kSeqApproach = 2,
        kSeqBackOff = 3,
        kSeqSlash = 4,
        kSeqLunge = 5,
        kSeqHurt = 6,
        kSeqKnockedOut = 7,
    };
    enum : u8 { kStageUp = 5, kStageAcross = 6, kStageDown = 7 };
    static const ENEMY_TRAITS kTraits;

    SkeletonTunaObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index);
    void Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager, u16 listIndex);

    void StartCodeState(WembitObj* hero, EnemyAttackManager* manager, u16 token);
    void UpdateCodeState(EnemyAttackManager* manager, u16 token);
    void EndCodeState();
    void StartSeqState();
    void EndSeqState() {}

    u16 m_stepCounter;
    u8 m_paused;
    u8 m_stage;
    s16 m_direction;
    u8 m_facing;
    u8 m_facingCounter;
    u8 m_attackWait;  // frames spent in reach while closing in
    Vec2D m_drawCamera;
    Vec2D m_drawOffset;  // always 0

private:
    s16 Touch() const { return static_cast<s16>(m_ownHalfWidth + m_heroHalfWidth); }
    bool Level() const { return Abs(m_heroFootOffset) <= 4; }
    void UpdateApproach(s16 dx, s16 reach30, s16 feetStep);
    void UpdateCloseIn(bool alive, s16 dx, s16 reach20, s16 reach30, s16 feetStep);
    void UpdateGoAround(s16 touch, s16 reach20);
};
