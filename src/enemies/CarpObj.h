// The carp: charges at the hero, backs away after every charge, guards
// itself after every hit and falls over when one hit point is left. It
// steps its position directly and stays inside the current arena's
// 320-pixel width.
#pragma once
#include "EnemyObj.h"

class CarpObj : public EnemyLinks<CarpObj>, public EnemyObj {
public:
    enum : u8 {
        kCodeStart = 0,
        kCodeIdle = 1,
        kCodeApproach = 2,
        kCodeBackAway = 3,
        kCodeCharge = 4,
        kCodeWait = 5,
        kCodeHurt = 6,
        kCodeGuard = 7,
        kCodeFallOver = 8,
        kCodeKnockedOut = 9,
        kCodeLieStill = 10,
    };
    // Sequence states, as the sequence table names them.
    enum : u8 {
        kSeqIdle = 1,
        kSeqApproach = 2,
        kSeqCharge = 3,
        kSeqHurt = 4,
        kSeqGuard = 5,
        kSeqFallOver = 6,
        kSeqKnockedOut = 7,
        kSeqLieStill = 8,
    };
    static const ENEMY_TRAITS kTraits;

    CarpObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index);
    void Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager, u16 listIndex);

    // Measured on collision rect 0 of both objects.
    void GetHeroCoords(WembitObj* hero);
    void StartCodeState(WembitObj* hero, EnemyAttackManager* manager, u16 token);
    void UpdateCodeState(EnemyAttackManager* manager, u16 token);
    void EndCodeState();
    void StartSeqState();
    void EndSeqState() {}

    u32 m_stateFrames;  // updates since the code state began
    Vec2D m_drawCamera;
    Vec2D m_drawOffset;  // always 0
    u8 m_chargeLanded;
    s8 m_step;  // pixels an update, with its sign, while walking or charging
    u32 m_knockOutCounter;

private:
    // Two 60-Hz ticks an update.
    u32 StateTime() const { return (m_stateFrames * 60 + 15) / 30; }
    s16 Touch() const { return static_cast<s16>(m_ownHalfWidth + m_heroHalfWidth); }
    // Moves x by step and keeps it inside the arena; true when the move
    // reached the arena's edge on its side of motion.
    bool StepInArena(s16 step);
    // Refused a slot: backs off 1 px an update when close, stands in the
    // middle distance, comes 1 px an update nearer (and toward the hero's
    // foot line) when far.
    void Wait(s16 dx, s16 touch);
    // Asks for seq unless it is already showing, so a running walk or stand
    // is not started over every update.
    void ShowSeq(u8 seq);
};
