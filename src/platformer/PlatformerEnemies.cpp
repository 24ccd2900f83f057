#include "PlatformerEnemies.h"

#include "AmbrelSound.h"
#include "EnemyAttackManager.h"
#include "GlobalUser.h"
#include "Panic.h"
#include "PlatformerLayer.h"
#include "ResourcesFiles.h"
#include "WembitObj.h"

namespace PlatformerGame {

const char* const PlatformerEnemies::kZapSound = "A_SX_ShortJellyfishOrEelZap_6.ogg";

namespace {

// Autostart object types.
enum : u16 {
    kTypeAnchovy = 4,
    kTypeBreakableFirst = 9,
    kTypeBreakableLast = 21,
    kTypeCarp = 22,
    kTypeEel = 28,
    kTypeDuzodaZive = 29,
    kTypeHookFirst = 30,
    kTypeHookLast = 31,
    kTypeIkuzo = 34,
    kTypeJellyfish = 35,
    kTypeLock = 38,
    kTypeVozi = 39,
    kTypeZevovode = 40,
    kTypeRedSnapper = 43,
    kTypeSkeletonTuna = 46,
    kTypeTickler = 49,
    kTypeZiro = 50,
    kTypeWillie = 51,
    kTypeYoush = 52,
};
const u16 kAutoStartFlipH = 0x10, kAutoStartFlipV = 0x20;
// The lock stands this far left of its record's point.
const s16 kLockOffset = 32;

// Object IDs of the pickups a prop can hide, by its parameter 1 (1-4).
const u16 kHiddenPickups[4] = {26, 24, 25, 23};

// How the pools treat each class.
enum class Role { Enemy, ListBoss, Hook, Breakable, Pickup };
template <class T>
struct RoleOf {
    static constexpr Role value = Role::Enemy;
};
template <>
struct RoleOf<VoziObj> {
    static constexpr Role value = Role::ListBoss;
};
template <>
struct RoleOf<TicklerObj> {
    static constexpr Role value = Role::ListBoss;
};
template <>
struct RoleOf<FishHookObj> {
    static constexpr Role value = Role::Hook;
};
template <>
struct RoleOf<BreakableObj> {
    static constexpr Role value = Role::Breakable;
};
template <>
struct RoleOf<CollectibleObj> {
    static constexpr Role value = Role::Pickup;
};

template <class T>
CommonBgCollideObject* ObjectOf(T* o) {
    return o->GetObjectPtr();
}
CommonBgCollideObject* ObjectOf(AnchovyPunkObj* o) { return &o->m_object; }

template <class T>
void Run(T* o, Vec2D* scroll, WembitObj* hero, EnemyAttackManager* manager, u16 index) {
    o->Update(scroll, hero, manager, index);
}
void Run(VoziObj* o, Vec2D* scroll, WembitObj* hero, EnemyAttackManager*, u16) { o->Update(scroll, hero); }
void Run(TicklerObj* o, Vec2D* scroll, WembitObj* hero, EnemyAttackManager*, u16) { o->Update(scroll, hero); }
void Run(CollectibleObj* o, Vec2D* scroll, WembitObj* hero, EnemyAttackManager*, u16) { o->Update(scroll, hero); }

template <class T>
bool ZapFlag(const T*) {
    return false;
}
bool ZapFlag(const EelObj* o) { return o->m_zap != 0; }
bool ZapFlag(const JellyfishGhostObj* o) { return o->m_zap != 0; }

// A pickup hidden in a prop draws one step behind it.
template <class T>
u32 PriorityBase(const T*) {
    return 29;
}
u32 PriorityBase(const CollectibleObj* o) { return o->HasContainer() ? 30 : 29; }

// Lower on the screen draws in front; outside the band it stays as it was.
void SetDepth(CommonBgCollideObject* o, u32 base) {
    const s32 y = o->GetScreenY() / 4096;
    if (y >= 1 && y <= 239)
        o->SetSoftPriority(base - static_cast<u32>(y / 8));
}

}  // namespace

PlatformerEnemies::PlatformerEnemies(Sp::CollisionLayer* layer, s16* gravity)
    : m_duzodaZive(nullptr),
      m_zevovode(nullptr),
      m_ziro(nullptr),
      m_layer(nullptr),
      m_hero(nullptr),
      m_attackManager(new EnemyAttackManager(kAttackers)),
      m_collision(layer),
      m_gravity(gravity),
      m_activeCount(0),
      m_lockCount(0),
      m_zapSound(AmbrelSound::kNoSound),
      m_zapSeen(false) {}

template <class T>
void PlatformerEnemies::ForgetAll(EnemyList<T>& list, bool allowRestart) {
    while (T* o = list.head) {
        if (allowRestart && m_layer)
            m_layer->SetAutoStartRestartState(ObjectOf(o)->m_autoStartIndex, true);
        list.Remove(o);
        delete o;
    }
}

PlatformerEnemies::~PlatformerEnemies() {
    delete m_duzodaZive;
    delete m_zevovode;
    delete m_ziro;
    m_duzodaZive = nullptr;
    m_zevovode = nullptr;
    m_ziro = nullptr;
    ForgetAll(m_anchovies, true);
    ForgetAll(m_ikuzos, true);
    ForgetAll(m_vozis, true);
    ForgetAll(m_jellyfish, true);
    ForgetAll(m_willies, true);
    ForgetAll(m_youshes, true);
    ForgetAll(m_ticklers, true);
    ForgetAll(m_redSnappers, true);
    ForgetAll(m_skeletonTunas, true);
    ForgetAll(m_hooks, true);
    ForgetAll(m_carps, true);
    ForgetAll(m_eels, true);
    ForgetAll(m_breakables, true);
    // Pickups have no autostart of their own.
    ForgetAll(m_pickups, false);
    ForgetAll(m_locks, true);
    delete m_attackManager;
}

// ---- Spawning -------------------------------------------------------------------

namespace {

void CopyParameters(CommonSimpleObject* o, const AUTOSTART* record) {
    o->m_autoStartParam1 = record->param1;
    o->m_autoStartParam2 = record->param2;
    o->m_autoStartParam3 = record->param3;
    o->m_autoStartParam4 = record->param4;
}

void CopyFlips(CommonSimpleObject* o, const AUTOSTART* record) {
    if (record->flags & kAutoStartFlipH)
        o->SetFlipH(true);
    if (record->flags & kAutoStartFlipV)
        o->SetFlipV(true);
}

}  // namespace

template <class T>
void PlatformerEnemies::Spawn(EnemyList<T>& list, const AUTOSTART* record, u16 index, const char* anim, s16 x) {
    T* o = new T(record->objectType, anim, x, record->y, m_collision, m_gravity, index);
    list.Append(o);
    CopyParameters(ObjectOf(o), record);
    CopyFlips(ObjectOf(o), record);
}

template <class T>
void PlatformerEnemies::SpawnBoss(T*& slot, const AUTOSTART* record, u16 index, const char* anim) {
    // The levels hold one boss of a kind; a second record replaces the first.
    delete slot;
    slot = new T(record->objectType, anim, record->x, record->y, m_collision, m_gravity, index);
    CopyParameters(slot->GetObjectPtr(), record);
    CopyFlips(slot->GetObjectPtr(), record);
}

void PlatformerEnemies::SpawnBreakable(const AUTOSTART* record, u16 index, const char* anim) {
    CollectibleObj* hidden = nullptr;
    if (record->param1 >= 1 && record->param1 <= 4) {
        hidden = new CollectibleObj(kHiddenPickups[record->param1 - 1], record->x, record->y, true);
        m_pickups.Append(hidden);
    }
    BreakableObj* o =
        new BreakableObj(record->objectType, anim, record->x, record->y, m_collision, m_gravity, index, hidden);
    m_breakables.Append(o);
    CopyParameters(o->GetObjectPtr(), record);
}

bool PlatformerEnemies::EnemyAutoStart(const AUTOSTART* record, u16 index) {
    // Whatever comes of it, the record does not trigger again by itself.
    m_layer->SetAutoStartRestartState(index, false);
    const u16 type = record->objectType;
    const bool hasRow = type == kTypeAnchovy || (type >= kTypeBreakableFirst && type <= kTypeCarp) ||
                        type == kTypeEel || type == kTypeDuzodaZive || type == kTypeHookFirst ||
                        type == kTypeHookLast || type == kTypeIkuzo || type == kTypeJellyfish || type == kTypeLock ||
                        type == kTypeVozi || type == kTypeZevovode || type == kTypeRedSnapper ||
                        type == kTypeSkeletonTuna || (type >= kTypeTickler && type <= kTypeYoush);
    if (!hasRow)
        return false;
    if (record->anim >= kResourcesFileCount)
        Panicf("Layer \"%s\": autostart %u names animation %u, past the %u resource names",
               m_layer->GetPlayfieldName(), index, record->anim, kResourcesFileCount);
    const char* anim = ResourcesFiles[record->anim];
    if (type >= kTypeBreakableFirst && type <= kTypeBreakableLast) {
        SpawnBreakable(record, index, anim);
        return true;
    }
    switch (type) {
    case kTypeAnchovy: Spawn(m_anchovies, record, index, anim, record->x); break;
    case kTypeCarp: Spawn(m_carps, record, index, anim, record->x); break;
    case kTypeEel: Spawn(m_eels, record, index, anim, record->x); break;
    case kTypeDuzodaZive: SpawnBoss(m_duzodaZive, record, index, anim); break;
    case kTypeIkuzo: Spawn(m_ikuzos, record, index, anim, record->x); break;
    case kTypeJellyfish: Spawn(m_jellyfish, record, index, anim, record->x); break;
    case kTypeVozi: Spawn(m_vozis, record, index, anim, record->x); break;
    case kTypeZevovode: SpawnBoss(m_zevovode, record, index, anim); break;
    case kTypeRedSnapper: Spawn(m_redSnappers, record, index, anim, record->x); break;
    case kTypeSkeletonTuna: Spawn(m_skeletonTunas, record, index, anim, record->x); break;
    case kTypeTickler: Spawn(m_ticklers, record, index, anim, record->x); break;
    case kTypeZiro: SpawnBoss(m_ziro, record, index, anim); break;
    case kTypeWillie: Spawn(m_willies, record, index, anim, record->x); break;
    case kTypeYoush: Spawn(m_youshes, record, index, anim, record->x); break;
    case kTypeHookFirst:
    case kTypeHookLast: {
        FishHookObj* o = new FishHookObj(type, anim, record->x, record->y, m_collision, m_gravity, index);
        m_hooks.Append(o);
        CopyParameters(o->GetObjectPtr(), record);
        break;
    }
    case kTypeLock: {
        const s16 x = static_cast<s16>(record->x - kLockOffset);
        Spawn(m_locks, record, index, anim, x);
        // Every type-38 record sets its axis's lock, a level end too: the
        // levels place level ends where the camera stops anyway.
        GlobalUser& user = gGlobalUser;
        if (record->param2 != 0) {
            user.m_yLock = 1;
            user.m_yLockTop = static_cast<u16>(record->y);
        } else {
            user.m_xLock = 1;
            user.m_xLockRight = static_cast<u16>(x);
        }
        break;
    }
    }
    return true;
}

// ---- The frame ------------------------------------------------------------------

template <class T>
void PlatformerEnemies::UpdateList(EnemyList<T>& list, Vec2D* scroll, bool drawOnly) {
    constexpr Role role = RoleOf<T>::value;
    u16 index = 0;
    T* next = nullptr;
    for (T* o = list.head; o; o = next, ++index) {
        next = o->m_next;
        if (o->m_remove) {
            // Finished: its autostart stays forbidden for the rest of the level.
            list.Remove(o);
            delete o;
            continue;
        }
        CommonBgCollideObject* obj = ObjectOf(o);
        SetDepth(obj, PriorityBase(o));
        bool inRange;
        if (role == Role::Breakable) {
            const s32 x = obj->GetScreenX() / 4096, y = obj->GetScreenY() / 4096;
            inRange = x >= -100 && x < 421 && y >= -100 && y < 341;
        } else {
            inRange = obj->IsOnScreen(scroll, 400, 400, 400, 400);
        }
        if (!inRange) {
            if (role != Role::Pickup)
                m_layer->SetAutoStartRestartState(obj->m_autoStartIndex, true);
            list.Remove(o);
            delete o;
            continue;
        }
        bool runs = true;
        if (role == Role::Enemy || role == Role::ListBoss) {
            const s32 x = obj->GetScreenX() / 4096;
            if (role == Role::ListBoss || (x >= 0 && x <= 320))
                ++m_activeCount;
            // Arena enemies wait for a lock counted in the previous frame.
            runs = obj->m_autoStartParam2 == 0 || m_lockCount != 0;
        }
        if (!runs)
            continue;
        if (drawOnly) {
            o->Draw(scroll);
        } else {
            if (ZapFlag(o))
                m_zapSeen = true;
            Run(o, scroll, m_hero, m_attackManager, index);
        }
    }
}

void PlatformerEnemies::UpdateLocks(Vec2D* scroll, PlatformerLayer* layer, bool drawOnly) {
    m_lockCount = 0;
    LevelLockObj* next = nullptr;
    for (LevelLockObj* lock = m_locks.head; lock; lock = next) {
        next = lock->m_next;
        ++m_lockCount;
        if (m_activeCount == 0)
            lock->m_remove = 1;
        if (!lock->m_remove) {
            // Paused, nothing moves: the lock is only held.
            if (!drawOnly)
                lock->Update(scroll, layer);
            continue;
        }
        const CommonBgCollideObject* o = lock->GetObjectPtr();
        GlobalUser& user = gGlobalUser;
        if (o->m_autoStartParam1 == LevelLockObj::kKindArena) {
            if (o->m_autoStartParam2 == 0) {
                user.m_xLock = 0;
                user.m_xRelease = 1;
            } else {
                user.m_yLock = 0;
                user.m_yRelease = 1;
            }
        } else if (o->m_autoStartParam1 == LevelLockObj::kKindLevelEnd) {
            m_hero->GetHeroObject()->m_codeState = kLevelCompleteCode;
        }
        m_locks.Remove(lock);
        delete lock;
    }
}

void PlatformerEnemies::Update(Vec2D* scroll, PlatformerLayer* layer, bool drawOnly) {
    m_activeCount = 0;
    m_zapSeen = false;

    if (m_duzodaZive && m_duzodaZive->m_remove) {
        delete m_duzodaZive;
        m_duzodaZive = nullptr;
    } else if (m_duzodaZive) {
        SetDepth(m_duzodaZive->GetObjectPtr(), 29);
        if (drawOnly)
            m_duzodaZive->Draw(scroll);
        else
            m_duzodaZive->Update(scroll, m_hero, m_attackManager);
        ++m_activeCount;
    }
    if (m_zevovode && m_zevovode->m_remove) {
        delete m_zevovode;
        m_zevovode = nullptr;
    } else if (m_zevovode) {
        SetDepth(m_zevovode->GetObjectPtr(), 29);
        if (drawOnly)
            m_zevovode->Draw(scroll);
        else
            m_zevovode->Update(scroll, m_hero);
        ++m_activeCount;
    }
    if (m_ziro && m_ziro->m_remove) {
        delete m_ziro;
        m_ziro = nullptr;
    } else if (m_ziro) {
        SetDepth(m_ziro->GetObjectPtr(), 29);
        if (drawOnly)
            m_ziro->Draw(scroll);
        else
            m_ziro->Update(scroll, m_hero);
        ++m_activeCount;
    }

    UpdateList(m_ikuzos, scroll, drawOnly);
    UpdateList(m_vozis, scroll, drawOnly);
    UpdateList(m_jellyfish, scroll, drawOnly);
    UpdateList(m_willies, scroll, drawOnly);
    UpdateList(m_youshes, scroll, drawOnly);
    UpdateList(m_redSnappers, scroll, drawOnly);
    UpdateList(m_skeletonTunas, scroll, drawOnly);
    UpdateList(m_ticklers, scroll, drawOnly);
    UpdateList(m_hooks, scroll, drawOnly);
    UpdateList(m_anchovies, scroll, drawOnly);
    UpdateList(m_carps, scroll, drawOnly);
    UpdateList(m_eels, scroll, drawOnly);
    UpdateList(m_breakables, scroll, drawOnly);
    UpdateList(m_pickups, scroll, drawOnly);

    UpdateLocks(scroll, layer, drawOnly);

    if (m_zapSeen) {
        if (!AmbrelSound::IsSoundPlaying(m_zapSound))
            m_zapSound = AmbrelSound::PlaySound(kZapSound, gGlobalUser.GetSFXVolume(), 128, 0, AmbrelSound::kFlagLoop);
    } else {
        AmbrelSound::StopSound(m_zapSound);
    }
}

}  // namespace PlatformerGame
