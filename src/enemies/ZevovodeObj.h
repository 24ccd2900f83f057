// The Zevovode, a swimming boss in three phases. In the first it spits
// bubbles and bites; in the second it sucks the hero in with a wind, chews
// and spits it out, and blows it away; in the third it charges round the
// arena bouncing off the walls, and bites. Both phase changes refill its hit
// points to 5. It owns up to three bubbles at a time.
#pragma once
#include "BossObj.h"

class ZevovodeBubbleObj;

class ZevovodeObj : public BossObj {
public:
    enum : u8 {
        kCodeStart = 0,
        kCodeHover0 = 1,
        kCodeLineUp0 = 2,
        kCodeCloseInSpit = 3,
        kCodeCloseInBite = 4,
        kCodeSpit = 5,
        kCodeBite = 6,
        kCodeSwimOff0 = 7,
        kCodeHurt0 = 8,
        kCodeChange1 = 9,
        kCodeHover1 = 10,
        kCodeLineUp1 = 11,
        kCodeSwimIn = 12,
        kCodeSwimToEdge = 13,
        kCodeHurt1 = 14,
        kCodeSuck = 15,
        kCodeGape1 = 16,
        kCodeSwallow = 17,
        kCodeChew = 18,
        kCodeSpitOut = 19,
        kCodeCloseMouth = 20,
        kCodeBlow = 21,
        kCodeChange2 = 22,
        kCodeInhale = 23,
        kCodeGape2 = 24,
        kCodeLaunch = 25,
        kCodeCharge = 26,
        kCodeRebound = 27,
        kCodeHuntStart = 28,
        kCodeHunt = 29,
        kCodeBite2 = 30,
        kCodeSwimOff2 = 31,
        kCodeHurt2 = 32,
        kCodeDefeated = 33,
    };
    // Sequence states, as the sequence table names them.
    enum : u8 {
        kSeqHover = 1,
        kSeqSwim = 2,
        kSeqBite = 3,
        kSeqSpit = 4,
        kSeqHurt = 5,
        kSeqHurtFall = 6,
        kSeqHurtGetUp = 7,
        kSeqPhaseChange = 8,
        kSeqPhaseChangeHold = 9,
        kSeqPhaseChangeEnd = 10,
        kSeqSuck = 11,
        kSeqSuckHold = 12,
        kSeqGape = 13,
        kSeqSwallow = 14,
        kSeqChew = 15,
        kSeqSpitOut = 16,
        kSeqCloseMouth = 17,
        kSeqBlow = 18,
        kSeqBlowEnd = 19,
        kSeqLaunch = 20,
        kSeqCharge = 21,
        kSeqChargeEnd = 22,
        kSeqRebound = 23,
        kSeqDefeated = 24,
        kSeqLyingDefeated = 25,
    };
    enum : u8 { kBubbleSlots = 3, kPhaseHitPoints = 5 };
    static const ENEMY_TRAITS kTraits;

    ZevovodeObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index);
    // Deletes the bubbles still out.
    ~ZevovodeObj();
    ZevovodeObj(const ZevovodeObj&) = delete;
    ZevovodeObj& operator=(const ZevovodeObj&) = delete;
    void Update(Vec2D* camera, WembitObj* hero);

    // Clears bubble slot 0-2; other slots are ignored (a bubble's destructor
    // calls it).
    void MarkBubbleGone(int slot);
    // 280 / (|hero x offset| + 280 + 2 |hero foot offset|): the wind's
    // strength at the hero's distance.
    float CalcSuckFactor() const;

    // Offsets and half widths measured on rect 0 (the feet boxes).
    void GetHeroCoords(WembitObj* hero);
    void StartCodeState(WembitObj* hero);
    void UpdateCodeState(WembitObj* hero);
    void EndCodeState();
    void StartSeqState();
    void UpdateSeqState();
    void EndSeqState() {}

    u8 m_phase;
    Vec2D m_drawCamera, m_drawOffset;
    u32 m_stateFrames, m_t, m_duration;
    u32 m_runFrames, m_runTicks, m_runDuration;  // the third phase's clock
    float m_vx, m_vy;                            // pixels a 60-Hz tick
    u8 m_attackLanded, m_heroHitLanded, m_hurtShown, m_changeShown;
    u32 m_sound;  // the wind or chomp playing
    ZevovodeBubbleObj* m_bubbles[kBubbleSlots];

private:
    int Gap() const { return Abs(m_heroXOffset) - (m_ownHalfWidth + m_heroHalfWidth); }
    static bool HeroAlive();
    void FaceHero(bool b) { m_object.SetFlipH(m_heroXOffset > 0 ? b : !b); }
    void Aim(float speed);
    void Move() { MoveBy(m_stateFrames, m_vx, m_vy); }
    void MoveX(float v) { m_object.ChangeX(static_cast<s16>(NextMovement(m_stateFrames, v))); }
    void MoveY(float v) { m_object.ChangeY(static_cast<s16>(NextMovement(m_stateFrames, v))); }
    bool WallAhead(float vx);  // a wall cell on the side vx moves to
    bool Blocked(float vx) { return WallAhead(vx) || AtArenaEdge(vx); }
    void WallNudge();
    void ResolveHurt(WembitObj* hero, bool limited);
    void StartChange();
    void SpitBubble();
    void Suck(WembitObj* hero);
    void StepCharge(WembitObj* hero);
    void StepHunt();
    void UpdateBubbles(Vec2D* camera, WembitObj* hero);
};
