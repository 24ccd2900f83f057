// ==== TEMPORARY STAND-INS ====================================================
// What the shell needs of parts of the game that are not built yet: screens
// for every game state. Each is replaced by the real thing when its part is
// built; nothing else should grow here.
#pragma once
#include <string>

#include "CommonBgCollideObject.h"
#include "GameState.h"
#include "Screen.h"

namespace StandIn {

// The states without their own screen yet: a screen that stays until
// something switches away.
class IdleScreen : public Screen {};

}  // namespace StandIn

// ---- Stand-ins of the enemies and bosses -------------------------------------
// They play every enemy and boss until each gets its own class: one small
// shared body walks to the hero's side on its depth line, asks the hero
// whether it was hit, attacks on a fixed rhythm and drops out when beaten.
// Each class has the shape the enemy pools rely on (list links, remove flag,
// the embedded object, the zap flags, the Update forms); each goes when its
// real class comes.

class EnemyAttackManager;
class ShadowObj;
class WembitObj;

namespace StandIn {

class EnemyBody {
public:
    enum : u8 { kEnemyHitPoints = 3, kBossHitPoints = 10 };
    enum : u16 { kAttackEvery = 45, kBlinkUpdates = 30 };
    enum : s16 { kWalkSpeed = 60 };  // pixels a second

    // Starts the owner's object as every enemy starts (gravity kept but off:
    // the stand-ins walk on their depth line).
    EnemyBody(CommonBgCollideObject& object, s16* gravity, u16 autostartIndex, bool boss);
    ~EnemyBody();
    EnemyBody(const EnemyBody&) = delete;
    EnemyBody& operator=(const EnemyBody&) = delete;

    // One update; a null manager attacks without a slot (the bosses). True
    // when an attack landed in this update. Sets remove once beaten and
    // blinked out.
    bool Update(Vec2D* scroll, WembitObj* hero, EnemyAttackManager* manager, u8& remove);
    void Draw(Vec2D* scroll);
    u8 GetHitPoints() const { return m_hitPoints; }

private:
    void WalkToward(const CommonSimpleObject& hero);
    void ReleaseSlot();

    CommonBgCollideObject& m_object;
    ShadowObj* m_shadow;
    EnemyAttackManager* m_slotManager;  // where a slot is held, or null
    u16 m_token;
    u8 m_hitPoints;
    u8 m_boss;
    u16 m_cooldown;
    u16 m_blink;
};

// A stand-in kept in a list: links first, the remove flag, the object.
template <class T, bool kBoss = false>
class ListEnemy {
public:
    ListEnemy(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index)
        : m_next(nullptr),
          m_prev(nullptr),
          m_remove(0),
          m_object(type, anim, x, y, layer),
          m_body(m_object, gravity, index, kBoss) {}
    void Draw(Vec2D* scroll) { m_body.Draw(scroll); }

    T* m_next;
    T* m_prev;
    u8 m_remove;
    CommonBgCollideObject m_object;
    EnemyBody m_body;
};

// A regular enemy that takes turns through the attack manager.
template <class T>
class SlotTaker : public ListEnemy<T> {
public:
    using ListEnemy<T>::ListEnemy;
    void Update(Vec2D* scroll, WembitObj* hero, EnemyAttackManager* manager, u16) {
        this->m_body.Update(scroll, hero, manager, this->m_remove);
    }
    CommonBgCollideObject* GetObjectPtr() { return &this->m_object; }
};

}  // namespace StandIn



// ==== END OF TEMPORARY STAND-INS ============================================
