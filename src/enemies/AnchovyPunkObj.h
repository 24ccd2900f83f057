// The anchovy punk: the small, weak enemy. It walks to a waiting point beside
// the hero chosen from the side the attack manager grants it, punches or
// kicks from there, and often jumps away instead of taking a hit. It takes
// its measures and handles the hero's hits inside its Update; its jump rises
// on an axis of its own, drawn that far up while collision and the shadow
// stay on the ground.
#pragma once
#include "EnemyObj.h"

class AnchovyPunkObj : public EnemyLinks<AnchovyPunkObj>, public EnemyObj {
public:
    enum : u8 {
        kCodeStart = 0,
        kCodeWait = 1,
        kCodeWalkPunch = 3,
        kCodeWalkKick = 4,
        kCodeDodge = 5,
        kCodePunch = 6,
        kCodeKick = 7,
        kCodeHurt = 8,
        kCodeKnockedDown = 9,
        kCodeKnockedOut = 10,
        kCodeLieStill = 11,
        kCodeGone = 12,
    };
    // Sequence states, as the sequence table names them.
    enum : u8 {
        kSeqWait = 1,
        kSeqWalk = 2,
        kSeqDodgeStart = 4,
        kSeqDodgeRise = 5,
        kSeqDodgeTop = 6,
        kSeqDodgeFall = 7,
        kSeqDodgeLand = 8,
        kSeqPunch = 9,
        kSeqKick = 10,
        kSeqHurt = 11,
        kSeqKnockedDown = 12,
        kSeqKnockedOut = 13,
        kSeqLieStill = 14,
    };
    static const ENEMY_TRAITS kTraits;

    AnchovyPunkObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index);
    void Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager, u16 listIndex);

    void StartCodeState(EnemyAttackManager* manager, u16 token);
    void UpdateCodeState(EnemyAttackManager* manager, u16 token);
    void EndCodeState();
    void StartSeqState();
    void UpdateSeqState();
    void EndSeqState() {}
    // The at-the-point test; not precise it accepts 10 px on both axes.
    bool IsInRangeOfTargetLocation(bool precise) const;

    u8 m_attackType;  // 0 punch, 1 kick
    u8 m_wide;        // set once refused a slot: it waits farther off
    s16 m_waitX, m_waitY;
    s16 m_heroCentreX, m_heroBottom;
    s16 m_waitOffsetX, m_waitOffsetY;
    u32 m_stateFrames;
    Vec2D m_drawCamera;
    Vec2D m_drawOffset;  // x 0, y the jump height in whole pixels
    s32 m_verticalSpeed;
    s32 m_jumpHeight;  // 0 on the ground, negative above it
    u8 m_facing;
    u16 m_facingCounter;

private:
    void Measure(WembitObj* hero);
    void HitTest(WembitObj* hero, EnemyAttackManager* manager);
    void TryToAttack();
    void StepJumpAxis();
    void TripRule();
};
