// The red snapper: closes in on the side of the hero the attack manager
// grants it, walking round the hero when it stands on the other side, and
// attacks with a swipe or a jump that lands on the hero. It steps its
// position directly, except in the jump, which rises on an axis of its own:
// the sprite is drawn that far up while collision, the on-screen test and
// the shadow stay on the ground.
#pragma once
#include "EnemyObj.h"

class RedSnapperObj : public EnemyLinks<RedSnapperObj>, public EnemyObj {
public:
    enum : u8 {
        kCodeStart = 0,
        kCodeWait = 1,
        kCodeApproach = 2,
        kCodeCloseIn = 3,
        kCodeGoAround = 4,
        kCodeBackOff = 8,
        kCodeSwipe = 9,
        kCodeJump = 10,
        kCodeHurt = 11,
        kCodeKnockedOut = 13,
        kCodeLieStill = 14,
    };
    // Sequence states, as the sequence table names them.
    enum : u8 {
        kSeqWait = 1,
        kSeqApproach = 2,
        kSeqBackOff = 3,
        kSeqSwipe = 4,
        kSeqJumpStart = 6,
        kSeqJumpRise = 7,
        kSeqJumpTop = 8,
        kSeqJumpFall = 9,
        kSeqJumpLand = 10,
        kSeqHurt = 11,
        kSeqKnockedOut = 13,
        kSeqLieStill = 14,
    };
    // Go-around stages.
    enum : u8 { kStageUp = 5, kStageAcross = 6, kStageDown = 7 };
    // The jump axis, 16.16 pixels an update.
    static const ENEMY_TRAITS kTraits;

    RedSnapperObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index);
    void Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager, u16 listIndex);

    void StartCodeState(WembitObj* hero, EnemyAttackManager* manager, u16 token);
    void UpdateCodeState(EnemyAttackManager* manager, u16 token);
    void EndCodeState();
    void StartSeqState();
    void UpdateSeqState();
    void EndSeqState() {}
    // One update of the jump axis, at the end of every code-state update.
    void StepJumpAxis();

    u16 m_stepCounter;
    u8 m_paused;
    u8 m_stage;
    s16 m_direction;  // +1: the hero was to the right
    Vec2D m_drawCamera;
    Vec2D m_drawOffset;  // x 0, y the jump height in whole pixels
    s32 m_verticalSpeed;
    s32 m_jumpHeight;  // 0 on the ground, negative above it

private:
    s16 Touch() const { return static_cast<s16>(m_ownHalfWidth + m_heroHalfWidth); }
    bool Level() const { return Abs(m_heroFootOffset) <= 4; }
    void BackOff();
    void DoAttack();
};
