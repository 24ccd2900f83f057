// A fish hook on its line: it bobs between a little above its starting
// height and well above the hero, swinging from side to side, hurts a hero it
// comes down on, and breaks on the first hit, flying up out of reach.
#pragma once
#include "CommonBgCollideObject.h"
#include "platformer/ExchangeSupport.h"
#include "platformer/WembitObj.h"

class EnemyAttackManager;

class FishHookObj {
public:
    // Object IDs of the two hooks.
    enum : u16 { kHookA = 30, kHookB = 31 };
    // Code states of the embedded object.
    enum : u8 {
        kCodeCreated = 0,
        kCodeTop = 1,
        kCodeDescending = 2,
        kCodeRising = 3,
        kCodeHit = 4,
        kCodeBroken = 5,
        kCodeFlyingOff = 6,
        kCodeGone = 7,
    };
    // The hook turns back this far above its starting height, rises to this
    // far above the hero's body bottom, and flies off to twice that.
    enum : s16 { kLowestAboveStart = 25, kHighestAboveHero = 100, kFlyOffAboveHero = 200, kFlyOffStep = 4 };

    FishHookObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 autostartIndex);
    ~FishHookObj();
    FishHookObj(const FishHookObj&) = delete;
    FishHookObj& operator=(const FishHookObj&) = delete;

    // One update; the manager and the list index are not read.
    void Update(Vec2D* scroll, WembitObj* hero, EnemyAttackManager* manager, u16 listIndex);
    // Draws at the last screen position (the paused game).
    void Draw(Vec2D* scroll);

    CommonBgCollideObject* GetObjectPtr() { return &m_object; }
    s16 GetHeroCoords(WembitObj* hero);

    void StartCodeState();
    void UpdateCodeState();
    void EndCodeState() {}
    void StartSeqState();
    void UpdateSeqState();
    void EndSeqState() {}

    // Kept in the owner's list.
    FishHookObj* m_next;
    FishHookObj* m_prev;
    u8 m_remove;
    u8 m_spare;
    exchange::HeroCoords m_hero;  // with the hero's body bottom
    s16 m_startX, m_startY;
    u32 m_spareWords[2];
    s8 m_swingStep;       // +1 or -1 pixel an update
    s8 m_swingPhaseStep;  // +1 or -1
    s8 m_swingPhase;
    u8 m_swingLimit;  // 1-20
    CommonBgCollideObject m_object;
    s16 m_hitPoints;
    WembitObj::ATTACK_INFO m_attack;

private:
    void SwingStep();
    // The hero of the running update, for the score of a hit taken.
    WembitObj* m_heroNow;
    void NewSwing();
};
