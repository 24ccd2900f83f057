// Every actor of a platformer level but the hero: the enemies, the bosses,
// hooks, breakable props, pickups and arena locks. The play-field's autostart
// trigger creates them; each frame they run in a fixed order, get their draw
// order from their height on the screen, and go when they finish or wander
// far from the view (which arms their autostart again). The enemies counted
// on screen hold the arena locks; a frame without any releases them or ends
// the level. One looping zap sound plays while an eel or jellyfish zaps.
#pragma once
#include "BreakableObj.h"
#include "CollectibleObj.h"
#include "CommonScrollLayer.h"
#include "FishHookObj.h"
#include "LevelLockObj.h"
#include "enemies/AnchovyPunkObj.h"
#include "enemies/CarpObj.h"
#include "enemies/DuzodaZiveObj.h"
#include "enemies/EelObj.h"
#include "enemies/IkuzoObj.h"
#include "enemies/JellyfishGhostObj.h"
#include "enemies/RedSnapperObj.h"
#include "enemies/SkeletonTunaObj.h"
#include "enemies/TicklerObj.h"
#include "enemies/VoziObj.h"
#include "enemies/WillieObj.h"
#include "enemies/YoushObj.h"
#include "enemies/ZevovodeObj.h"
#include "enemies/ZiroObj.h"

class EnemyAttackManager;
class WembitObj;

namespace PlatformerGame {

class PlatformerLayer;

// A list threaded through its objects' m_next and m_prev, new ones at the
// tail. The pools own what they hold.
template <class T>
struct EnemyList {
    T* head = nullptr;
    T* tail = nullptr;

    void Append(T* item) {
        item->m_next = nullptr;
        item->m_prev = tail;
        (tail ? tail->m_next : head) = item;
        tail = item;
    }
    void Remove(T* item) {
        (item->m_prev ? item->m_prev->m_next : head) = item->m_next;
        (item->m_next ? item->m_next->m_prev : tail) = item->m_prev;
        item->m_next = item->m_prev = nullptr;
    }
};

class PlatformerEnemies {
public:
    enum : u8 { kAttackers = 2, kLevelCompleteCode = 25 };
    // The one looping sound of every zapping eel and jellyfish.
    static const char* const kZapSound;

    PlatformerEnemies(Sp::CollisionLayer* layer, s16* gravity);
    // Deletes the bosses, allows the autostart of every listed object but the
    // pickups to start again, then deletes them all.
    ~PlatformerEnemies();
    PlatformerEnemies(const PlatformerEnemies&) = delete;
    PlatformerEnemies& operator=(const PlatformerEnemies&) = delete;

    void SetLayer(PlatformerLayer* layer) { m_layer = layer; }
    void SetHero(WembitObj* hero) { m_hero = hero; }

    // The play-field's autostart callback: creates the record's object.
    // False for a type that creates nothing.
    bool EnemyAutoStart(const AUTOSTART* record, u16 index);
    // One frame; with drawOnly every object is drawn, not updated.
    void Update(Vec2D* scroll, PlatformerLayer* layer, bool drawOnly);

    u16 GetActiveCount() const { return m_activeCount; }
    u16 GetLockCount() const { return m_lockCount; }
    u32 GetZapSound() const { return m_zapSound; }
    EnemyAttackManager* GetAttackManager() const { return m_attackManager; }

    // Fields in this order.
    EnemyList<AnchovyPunkObj> m_anchovies;
    EnemyList<IkuzoObj> m_ikuzos;
    EnemyList<VoziObj> m_vozis;
    EnemyList<JellyfishGhostObj> m_jellyfish;
    EnemyList<WillieObj> m_willies;
    EnemyList<YoushObj> m_youshes;
    EnemyList<TicklerObj> m_ticklers;
    EnemyList<RedSnapperObj> m_redSnappers;
    EnemyList<SkeletonTunaObj> m_skeletonTunas;
    EnemyList<FishHookObj> m_hooks;
    EnemyList<CarpObj> m_carps;
    EnemyList<EelObj> m_eels;
    EnemyList<BreakableObj> m_breakables;
    EnemyList<CollectibleObj> m_pickups;
    EnemyList<LevelLockObj> m_locks;
    DuzodaZiveObj* m_duzodaZive;
    ZevovodeObj* m_zevovode;
    ZiroObj* m_ziro;

private:
    template <class T>
    void RunBoss(T*& slot, Vec2D* scroll, bool drawOnly);
    template <class T>
    void UpdateList(EnemyList<T>& list, Vec2D* scroll, bool drawOnly);
    void UpdateLocks(Vec2D* scroll, PlatformerLayer* layer, bool drawOnly);
    template <class T>
    void Spawn(EnemyList<T>& list, const AUTOSTART* record, u16 index, const char* anim, s16 x);
    template <class T>
    void SpawnBoss(T*& slot, const AUTOSTART* record, u16 index, const char* anim);
    void SpawnBreakable(const AUTOSTART* record, u16 index, const char* anim);
    template <class T>
    void ForgetAll(EnemyList<T>& list, bool allowRestart);

    PlatformerLayer* m_layer;
    WembitObj* m_hero;
    EnemyAttackManager* m_attackManager;
    Sp::CollisionLayer* m_collision;
    s16* m_gravity;
    u16 m_activeCount;
    u16 m_lockCount;
    u32 m_zapSound;
    // Zap flags seen in this frame's pass.
    bool m_zapSeen;
};

}  // namespace PlatformerGame
