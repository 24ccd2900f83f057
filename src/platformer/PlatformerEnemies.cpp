#include "PlatformerEnemies.h"

#include "AmbrelSound.h"
#include "AutoStartTypes.h"
#include "EnemyAttackManager.h"
#include "GlobalUser.h"
#include "Panic.h"
#include "PlatformerLayer.h"
#include "ResourcesFiles.h"
#include "WembitObj.h"

#include <type_traits>

namespace PlatformerGame {

const char* const PlatformerEnemies::kZapSound = "A_SX_ShortJellyfishOrEelZap_6.ogg";

namespace {

using namespace AutoStartType;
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

// An enemy the pools delete gives back the attack slot it may still hold: the
// floaters keep theirs off the view, and one deleted far from the view would
// hold it for the rest of the level, keeping every later enemy waiting.
template <class T>
void GiveBackSlot(T* o, EnemyAttackManager* manager) {
    if constexpr (std::is_base_of<EnemyObj, T>::value) {
        if (o->m_attackToken != 0)
            manager->ReleaseAttack(o->m_traits.kind, o->m_attackToken);
    }
}

// Lower on the screen draws in front; outside the band it stays as it was.
void SetDepth(CommonBgCollideObject* o, u32 base) {
    const s32 y = o->GetScreenY() / 4096;
    if (CommonSimpleObject::RowOnScreen(y))
        o->SetSoftPriority(static_cast<u32>(CommonSimpleObject::DepthOrderForRow(y, static_cast<s32>(base))));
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
    if (record->flags & kFlipH)
        o->SetFlipH(true);
    if (record->flags & kFlipV)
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
    const bool hasRow = type == kAnchovy || (type >= kBreakableFirst && type <= kCarp) || type == kEel ||
                        type == kDuzodaZive || type == kHookFirst || type == kHookLast || type == kIkuzo ||
                        type == kJellyfish || type == kLock || type == kVozi || type == kZevovode ||
                        type == kRedSnapper || type == kSkeletonTuna || (type >= kTickler && type <= kYoush);
    if (!hasRow)
        return false;
    if (record->anim >= kResourcesFileCount)
        Panicf("Layer \"%s\": autostart %u names animation %u, past the %u resource names", m_layer->GetPlayfieldName(),
               index, record->anim, kResourcesFileCount);
    const char* anim = ResourcesFiles[record->anim];
    if (type >= kBreakableFirst && type <= kBreakableLast) {
        SpawnBreakable(record, index, anim);
        return true;
    }
    switch (type) {
    case kAnchovy:
        Spawn(m_anchovies, record, index, anim, record->x);
        break;
    case kCarp:
        Spawn(m_carps, record, index, anim, record->x);
        break;
    case kEel:
        Spawn(m_eels, record, index, anim, record->x);
        break;
    case kDuzodaZive:
        SpawnBoss(m_duzodaZive, record, index, anim);
        break;
    case kIkuzo:
        Spawn(m_ikuzos, record, index, anim, record->x);
        break;
    case kJellyfish:
        Spawn(m_jellyfish, record, index, anim, record->x);
        break;
    case kVozi:
        Spawn(m_vozis, record, index, anim, record->x);
        break;
    case kZevovode:
        SpawnBoss(m_zevovode, record, index, anim);
        break;
    case kRedSnapper:
        Spawn(m_redSnappers, record, index, anim, record->x);
        break;
    case kSkeletonTuna:
        Spawn(m_skeletonTunas, record, index, anim, record->x);
        break;
    case kTickler:
        Spawn(m_ticklers, record, index, anim, record->x);
        break;
    case kZiro:
        SpawnBoss(m_ziro, record, index, anim);
        break;
    case kWillie:
        Spawn(m_willies, record, index, anim, record->x);
        break;
    case kYoush:
        Spawn(m_youshes, record, index, anim, record->x);
        break;
    case kHookFirst:
    case kHookLast: {
        FishHookObj* o = new FishHookObj(type, anim, record->x, record->y, m_collision, m_gravity, index);
        m_hooks.Append(o);
        CopyParameters(o->GetObjectPtr(), record);
        break;
    }
    case kLock: {
        const s16 x = static_cast<s16>(record->x - kLockOffset);
        Spawn(m_locks, record, index, anim, x);
        // Every type-38 record sets its axis's lock, a level end too: the
        // levels place level ends where the camera stops anyway.
        GlobalUser& user = gGlobalUser;
        if (record->param2 != kAxisX) {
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

namespace {

void RunSlot(DuzodaZiveObj* o, Vec2D* scroll, WembitObj* hero, EnemyAttackManager* manager) {
    o->Update(scroll, hero, manager);
}
template <class T>
void RunSlot(T* o, Vec2D* scroll, WembitObj* hero, EnemyAttackManager*) {
    o->Update(scroll, hero);
}

}  // namespace

// A boss in its slot counts wherever it is.
template <class T>
void PlatformerEnemies::RunBoss(T*& slot, Vec2D* scroll, bool drawOnly) {
    if (!slot)
        return;
    if (slot->m_remove) {
        GiveBackSlot(slot, m_attackManager);
        delete slot;
        slot = nullptr;
        return;
    }
    SetDepth(slot->GetObjectPtr(), 29);
    if (drawOnly)
        slot->Draw(scroll);
    else
        RunSlot(slot, scroll, m_hero, m_attackManager);
    ++m_activeCount;
}

template <class T>
void PlatformerEnemies::UpdateList(EnemyList<T>& list, Vec2D* scroll, bool drawOnly) {
    constexpr Role role = RoleOf<T>::value;
    u16 index = 0;
    T* next = nullptr;
    for (T* o = list.head; o; o = next, ++index) {
        next = o->m_next;
        if (o->m_remove) {
            // Finished: its autostart stays forbidden for the rest of the level.
            GiveBackSlot(o, m_attackManager);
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
            GiveBackSlot(o, m_attackManager);
            list.Remove(o);
            delete o;
            continue;
        }
        bool runs = true;
        if (role == Role::Enemy || role == Role::ListBoss) {
            // Kept: the count reads the screen position of the object's last
            // update, so an arena enemy that has not run yet counts at the
            // (0, 0) of its construction; the arena locks rely on it to hold
            // while their enemies wait.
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
        // Kept: a lock released in this pass still counts, so arena enemies
        // act for one more frame; the arenas' timing is built on it.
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
        if (o->m_autoStartParam1 == kLockArena) {
            if (o->m_autoStartParam2 == kAxisX) {
                user.m_xLock = 0;
                user.m_xRelease = 1;
            } else {
                user.m_yLock = 0;
                user.m_yRelease = 1;
            }
        } else if (o->m_autoStartParam1 == kLockLevelEnd) {
            m_hero->GetHeroObject()->m_codeState = kLevelCompleteCode;
        }
        m_locks.Remove(lock);
        delete lock;
    }
}

void PlatformerEnemies::Update(Vec2D* scroll, PlatformerLayer* layer, bool drawOnly) {
    m_activeCount = 0;
    m_zapSeen = false;

    RunBoss(m_duzodaZive, scroll, drawOnly);
    RunBoss(m_zevovode, scroll, drawOnly);
    RunBoss(m_ziro, scroll, drawOnly);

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
        // Kept: stopped every quiet frame, the last id included; the platform
        // ignores an id it no longer knows.
        AmbrelSound::StopSound(m_zapSound);
    }
}

}  // namespace PlatformerGame
