// The yoush: a slow, heavy swordsman. Like the red snapper it closes in on
// the side of the hero the attack manager grants it and walks round the
// hero to reach it, but it moves by velocity, animates at half speed and
// waits longer between moves.
#pragma once
#include "EnemyObj.h"

class YoushObj : public EnemyLinks<YoushObj>, public EnemyObj {
public:
    enum : u8 {
        kCodeStart = 0,
        kCodeWait = 1,
        kCodeApproach = 2,
        kCodeCloseIn = 3,
        kCodeGoAround = 4,
        kCodeBackOff = 8,
        kCodeSwing1 = 9,
        kCodeSwing2 = 10,
        kCodeHurt = 11,
        kCodeKnockedOut = 13,
        kCodeLieStill = 14,
    };
    // Sequence states, as the sequence table names them.
    enum : u8 {
        kSeqWait = 1,
        kSeqApproach = 2,
        kSeqBackOff = 3,
        kSeqSwing1 = 4,
        kSeqSwing2 = 5,
        kSeqHurt = 6,
        kSeqKnockedOut = 8,
        kSeqLieStill = 9,
    };
    enum : u8 { kStageUp = 5, kStageAcross = 6, kStageDown = 7 };
    enum : u16 { kYoushSeqDelay = 8 };
    static const ENEMY_TRAITS kTraits;

    YoushObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index);
    void Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager, u16 listIndex);

    void StartCodeState(WembitObj* hero, EnemyAttackManager* manager, u16 token);
    void UpdateCodeState(EnemyAttackManager* manager, u16 token);
    void EndCodeState();
    void StartSeqState();
    void EndSeqState() {}
    // Whether its screen x is at most 320 and its screen y within 0-240.
    bool IsEnemyOnScreen() const;

    u16 m_stepCounter;
    u8 m_paused;
    u8 m_stage;
    s16 m_direction;
    u8 m_facing;
    u8 m_facingCounter;
    Vec2D m_drawCamera;
    Vec2D m_drawOffset;  // always 0

private:
    s16 Touch() const { return static_cast<s16>(m_ownHalfWidth + m_heroHalfWidth); }
    bool Level() const { return Abs(m_heroFootOffset) <= 4; }
    void StartSwing(u8 code);
};
