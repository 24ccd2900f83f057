// The ikuzo: steers toward the hero by velocity, closes in on the side the
// attack manager grants it or climbs round the hero to reach it, punches,
// dashes in with a second punch after backing off, and now and then punches
// back right after being hurt.
#pragma once
#include "EnemyObj.h"

class IkuzoObj : public EnemyLinks<IkuzoObj>, public EnemyObj {
public:
    enum : u8 {
        kCodeStart = 0,
        kCodeWait = 1,
        kCodeApproach = 2,
        kCodeCloseIn = 3,
        kCodeGoAround = 4,
        kCodeBackOff = 8,
        kCodePunch = 9,
        kCodeDashPunch = 10,
        kCodeHurt = 11,
        kCodeKnockedOut = 13,
        kCodeLieStill = 14,
    };
    // Sequence states, as the sequence table names them.
    enum : u8 {
        kSeqWait = 1,
        kSeqApproach = 2,
        kSeqBackOff = 3,
        kSeqPunch = 4,
        kSeqDashPunch = 5,
        kSeqHurt = 6,
        kSeqKnockedOut = 8,
        kSeqLieStill = 9,
    };
    enum : u8 { kStageUp = 5, kStageAcross = 6, kStageDown = 7 };
    static const ENEMY_TRAITS kTraits;

    IkuzoObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index);
    void Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager, u16 listIndex);

    // Keeps the last offsets for the steering rule, then measures.
    void GetHeroCoords(WembitObj* hero);
    void StartCodeState(WembitObj* hero, EnemyAttackManager* manager, u16 token);
    void UpdateCodeState(EnemyAttackManager* manager, u16 token);
    void EndCodeState();
    void StartSeqState();
    void EndSeqState() {}

    s16 m_prevHeroXOffset, m_prevHeroFootOffset;
    u32 m_stepCounter;  // the pause, the back-off and the lying still
    u8 m_paused;
    u8 m_stage;
    s16 m_direction;  // +1: the hero was to the right

private:
    s16 Touch() const { return static_cast<s16>(m_ownHalfWidth + m_heroHalfWidth); }
    bool Level() const { return Abs(m_heroFootOffset) <= 4; }
    void BackOff();
    void Steer();
    void GoAround();
};
