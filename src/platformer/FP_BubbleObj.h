// The bubbles the DuzodaZive boss throws in a fan of five arcs: each flies
// straight in the boss's facing direction until it leaves the screen or pops
// on the hero. The boss owns them and deletes them once they are flagged.
#pragma once
#include "CommonBgCollideObject.h"
#include "platformer/WembitObj.h"

class DuzodaZiveObj;
class EnemyAttackManager;

class FP_BubbleObj {
public:
    // Code states of the embedded object.
    enum : u8 { kCodeCreated = 0, kCodeFlight = 1, kCodeStill = 2, kCodePop = 3 };
    enum : u8 { kArcCount = 5 };

    FP_BubbleObj(u16 objectID, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, u8 arc, DuzodaZiveObj* owner);
    ~FP_BubbleObj();
    FP_BubbleObj(const FP_BubbleObj&) = delete;
    FP_BubbleObj& operator=(const FP_BubbleObj&) = delete;

    // One update; the manager is not read. Off screen the bubble is only
    // flagged for removal.
    void Update(Vec2D* scroll, EnemyAttackManager* manager, WembitObj* hero);
    void PopBubble() { m_object.m_codeState = kCodePop; }
    void InitCodeState();
    void UpdateCodeState();
    void DoCollision() {}

    CommonBgCollideObject* GetObjectPtr() { return &m_object; }

    u8 m_remove;
    CommonBgCollideObject m_object;
    WembitObj::ATTACK_INFO m_attack;
    DuzodaZiveObj* m_owner;
    u8 m_arc;  // 0-4
};
