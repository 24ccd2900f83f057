// The slowing bubble the Zevovode boss spits: it leaves the boss's mouth in
// its facing direction, slows as it drifts with a slight rise or fall, and
// pops after a while or when it touches the hero. The boss owns its bubbles
// and gets its slot back when one is destroyed.
#pragma once
#include "CommonBgCollideObject.h"
#include "platformer/WembitObj.h"

class ZevovodeObj;

class ZevovodeBubbleObj {
public:
    // Code states of the embedded object.
    enum : u8 { kCodeLaunch = 1, kCodeDrift = 2, kCodePop = 3 };

    ZevovodeBubbleObj(u16 objectID, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, u8 slot,
                      ZevovodeObj* owner);
    // Frees the bubble's slot in its owner.
    ~ZevovodeBubbleObj();
    ZevovodeBubbleObj(const ZevovodeBubbleObj&) = delete;
    ZevovodeBubbleObj& operator=(const ZevovodeBubbleObj&) = delete;

    void Update(Vec2D* scroll, WembitObj* hero);

    // This update's motion: the 60-Hz steps it holds, each slowing the speeds.
    void Move();
    void CalcMove(float& dx, float& dy, int steps);
    // Adds the speed `steps` times, slowing it by factor after each; the
    // speed keeps its last value. 0 for fewer than one step.
    static float CalcDecelMove(int steps, float& speed, float factor);
    // The 60-Hz ticks that fall in update number ticks (0 for the first).
    static int CalcNSteps(int ticks);
    void StartCodeState();
    void UpdateCodeState();

    CommonBgCollideObject* GetObjectPtr() { return &m_object; }

    u8 m_remove;
    CommonBgCollideObject m_object;
    WembitObj::ATTACK_INFO m_attack;
    ZevovodeObj* m_owner;
    u8 m_slot;             // the owner's bubble slot, 0-2
    u32 m_ticks;           // updates since the code state started
    s32 m_lifetime;        // 60-Hz ticks, 300-449
    u8 m_hit;              // the attack landed this update
    float m_velX, m_velY;  // pixels a 60-Hz tick
    float m_remX, m_remY;  // the rounding carries
};
