// A pickup (power gloves, health, special energy) the hero collects by
// touching it. The hero applies the effect; the pickup plays its sound and
// goes. One hidden inside a breakable prop stays out of sight, and cannot be
// collected, until the prop breaks and shows it.
#pragma once
#include "CommonBgCollideObject.h"
#include "platformer/ExchangeSupport.h"
#include "platformer/WembitObj.h"

class CollectibleObj {
public:
    // Object IDs of the pickups.
    enum : u16 { kPowerGloves = 23, kLargeHealth = 24, kSpecialEnergy = 25, kSmallHealth = 26 };
    // Code states of the embedded object.
    enum : u8 { kCodeCreated = 0, kCodeWaiting = 1, kCodeCollected = 2, kCodeDone = 3 };

    CollectibleObj(u16 objectID, s16 x, s16 y, bool hidden);
    ~CollectibleObj();
    CollectibleObj(const CollectibleObj&) = delete;
    CollectibleObj& operator=(const CollectibleObj&) = delete;

    // One update: states, the hero's touch while visible, then drawn.
    void Update(Vec2D* scroll, WembitObj* hero);
    // Draws at the last screen position (the paused game).
    void Draw(Vec2D* scroll);

    CommonBgCollideObject* GetObjectPtr() { return &m_object; }
    bool HasContainer() const { return m_hidden != 0; }
    s16 GetHeroCoords(WembitObj* hero);

    void StartCodeState();
    void UpdateCodeState();
    void EndCodeState() {}
    void StartSeqState();
    void UpdateSeqState() {}
    void EndSeqState() {}

    // Kept in the owner's list.
    CollectibleObj* m_next;
    CollectibleObj* m_prev;
    u8 m_remove;
    u8 m_spare;
    exchange::HeroCoords m_hero;
    u32 m_spareWords[2];
    CommonBgCollideObject m_object;
    s16 m_hitPoints;
    WembitObj::ATTACK_INFO m_attack;
    u16 m_animKind;  // 1-4: which frames loop
    u8 m_hidden;
};
