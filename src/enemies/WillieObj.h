// The willie: a tough hovering enemy. It ignores the level's floors and
// slopes, steers toward the hero faster the farther away it is, swings at
// it, walks past it or backs away, and is pushed out of walls.
#pragma once
#include "EnemyObj.h"

class WillieObj : public EnemyLinks<WillieObj>, public EnemyObj {
public:
    enum : u8 {
        kCodeStart = 0,
        kCodeWait = 1,
        kCodeApproach = 2,
        kCodeWalkBy = 3,
        kCodeWalkBack = 4,
        kCodeSwing1 = 5,
        kCodeSwing2 = 6,
        kCodeHurt = 7,
        kCodeKnockedOut = 9,
    };
    // Sequence states, as the sequence table names them.
    enum : u8 {
        kSeqWait = 1,
        kSeqApproach = 2,
        kSeqWalkBy = 3,
        kSeqWalkBack = 4,
        kSeqSwing1 = 5,
        kSeqSwing2 = 6,
        kSeqHurt = 7,
        kSeqKnockedOut = 9,
        kSeqLying = 10,
    };
    // Frames after a swing or a hit before the next swing.
    enum : u32 { kCoolDown = 60 };
    static const ENEMY_TRAITS kTraits;

    WillieObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index);
    void Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager, u16 listIndex);

    void StartCodeState(WembitObj* hero, EnemyAttackManager* manager, u16 token);
    void UpdateCodeState(EnemyAttackManager* manager, u16 token);
    void EndCodeState();
    void StartSeqState();
    void EndSeqState() {}

    u16 m_startDelay;  // updates skipped at the start
    u32 m_coolDown;
    u16 m_knockOutCounter;
    u8 m_facing;
    u16 m_facingCounter;
    Vec2D m_drawCamera;
    Vec2D m_drawOffset;  // always 0
    u8 m_ownHalfHeight, m_heroHalfHeight;

private:
    bool InReach() const { return Abs(m_heroXOffset) <= m_ownHalfWidth + m_heroHalfWidth + 15; }
    bool Level() const { return m_heroFootOffset >= -29 && m_heroFootOffset <= 9; }
    void Retreat();
    void UpdateWait(bool alive);
    void UpdateApproach(bool alive);
    void StartSwing(u8 seq);
    // Out of any wall cell it stands in, 2 px a frame.
    void PushOutOfWalls();
};
