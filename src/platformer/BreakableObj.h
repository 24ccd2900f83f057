// Level scenery: crates, barrels, rocks and glass the hero can smash with
// any of its attacks (types 9-15), and standing props that only stand in the
// way (16-21). A breakable prop may hold a pickup that shows when it breaks.
#pragma once
#include "CommonBgCollideObject.h"
#include "platformer/CollectibleObj.h"
#include "platformer/ExchangeSupport.h"
#include "platformer/WembitObj.h"

class EnemyAttackManager;

class BreakableObj {
public:
    // Prop types (object IDs).
    enum : u16 { kFirstBreakable = 9, kLastBreakable = 15, kFirstStanding = 16, kLastStanding = 21 };
    // Code states of the embedded object.
    enum : u8 { kCodeCreated = 0, kCodeStanding = 1, kCodeHit = 2, kCodeBreaking = 3, kCodeGone = 4 };
    // Sequence states.
    enum : u8 { kSeqStanding = 1, kSeqHit = 2, kSeqBreaking = 3 };

    BreakableObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 autostartIndex,
                 CollectibleObj* hidden);
    // The hidden pickup lives in the pickup list and is not deleted here.
    ~BreakableObj();
    BreakableObj(const BreakableObj&) = delete;
    BreakableObj& operator=(const BreakableObj&) = delete;

    // One update: states, the hero's attacks (breakable types only), then
    // drawn. The manager and the list index are not used.
    void Update(Vec2D* scroll, WembitObj* hero, EnemyAttackManager* manager, u16 listIndex);
    // Draws without updating (the paused game).
    void Draw(Vec2D* scroll);

    CommonBgCollideObject* GetObjectPtr() { return &m_object; }
    bool IsBreakable() const;
    s16 GetHeroCoords(WembitObj* hero);

    void StartCodeState();
    void UpdateCodeState();
    void EndCodeState() {}
    void StartSeqState();
    void UpdateSeqState();
    void EndSeqState() {}

    // Kept in the owner's list.
    BreakableObj* m_next;
    BreakableObj* m_prev;
    u8 m_remove;
    u8 m_spare;
    exchange::HeroCoords m_hero;
    u32 m_spareWords[2];
    CommonBgCollideObject m_object;
    s16 m_hitPoints;
    WembitObj::ATTACK_INFO m_attack;
    CollectibleObj* m_hiddenPickup;
};
