// What the test copies of the module whose platformer screen plays itself
// share: the autoplayer and its child model (AutoPlayer.cpp, autoplayer/)
// and the blind players (BlindPlayers.cpp). Each writes the pad words the
// hero reads before the screen's update, steered by the environment.
#pragma once
#include <cstdio>
#include <cstdlib>

#include "GameState.h"
#include "GlobalUser.h"
#include "Input.h"
#include "Math.h"
#include "enemies/DuzodaZiveObj.h"
#include "enemies/TicklerObj.h"
#include "enemies/VoziObj.h"
#include "enemies/ZevovodeObj.h"
#include "enemies/ZiroObj.h"
#include "platformer/PlatformerEnemies.h"
#include "platformer/WembitObj.h"

namespace playerkit {

using Hero = WembitObj;

// A number from the environment; fallback when it is unset or empty.
inline long EnvNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// The engine's random generator seeded from a run's seed as the level starts,
// so that a run is reproducible and two seeds are two different fights.
inline void SeedEngine(long seed) { Math::s_randContext.x = u64(seed) * 0x9E3779B97F4A7C15ull + 1; }

// The pad words Input::Update would have made of each update's mask, and the
// masks written the update before and the one before that.
class Pad {
public:
    void Write(u32 mask) {
        m_before = m_last;
        Input::g_padStateOld = m_last;
        Input::g_padState = mask;
        Input::g_padStateDown = mask & ~m_last;
        Input::g_padStateHeld = mask & m_last;
        Input::g_padStateUp = m_last & ~mask;
        m_last = mask;
    }
    u32 Last() const { return m_last; }
    u32 Before() const { return m_before; }

private:
    u32 m_last = 0, m_before = 0;
};

// The hero has ended the level: in its completion code, or (the code moved
// on) still playing its completion.
inline bool LevelComplete(const CommonSimpleObject& h) {
    return h.m_codeState == Hero::kCodeLevelComplete || h.m_seqState == Hero::kSeqLevelComplete;
}

// Every object of a list as " kind x y code", for the lines that show where
// everything stands.
template <class T>
void List(const PlatformerGame::EnemyList<T>& list, const char* kind) {
    for (T* e = list.head; e; e = e->m_next) {
        const CommonSimpleObject& o = *e->GetObjectPtr();
        printf(" %s %d %d %u", kind, int(o.GetX()), int(o.GetY()), unsigned(o.m_codeState));
    }
}

// The regular enemies where they stand, each list in turn.
inline void ListRegularEnemies(const PlatformerGame::PlatformerEnemies& e) {
    List(e.m_anchovies, "punk");
    List(e.m_ikuzos, "ikuzo");
    List(e.m_youshes, "yoush");
    List(e.m_willies, "willie");
    List(e.m_carps, "carp");
    List(e.m_eels, "eel");
    List(e.m_jellyfish, "jelly");
    List(e.m_redSnappers, "snapper");
    List(e.m_skeletonTunas, "tuna");
}

// A standstill as the judge rules it: 3000 updates with no hurt, no blow
// that scored (on an enemy or a prop), no scroll of the view and no defeat.
class Standstill {
public:
    static const long kUpdates = 3000;
    // Fed once an update with what the screen shows; true on the update the
    // standstill is reached (again once 3000 more pass after the next event).
    bool Update(long frame, int life, u32 score, Vec2D scroll, bool defeated) {
        const bool event = life < m_lastLife || score > m_lastScore || scroll.x != m_lastScroll.x ||
                           scroll.y != m_lastScroll.y || defeated;
        m_lastLife = life;
        m_lastScore = score;
        m_lastScroll = scroll;
        if (event)
            m_lastEvent = frame;
        return frame - m_lastEvent == kUpdates;
    }
    // The update of the last event.
    long Since() const { return m_lastEvent; }

private:
    long m_lastEvent = 0;
    int m_lastLife = 1000;
    u32 m_lastScore = 0;
    Vec2D m_lastScroll = {0, 0};
};

// Every object of the standstill's line: the regular enemies, the Tickler
// and the Vozi Cervice, the locks, and the count of locks.
inline void ListStillObjects(const PlatformerGame::PlatformerEnemies& e) {
    ListRegularEnemies(e);
    List(e.m_ticklers, "tickler");
    List(e.m_vozis, "vozi");
    List(e.m_locks, "lock");
    printf(" locks %u", unsigned(e.GetLockCount()));
}

// One line for an enemy or boss still standing: where it is, its code, its
// body's left and right edges (rect 1) and its feet (the bottom of rect 0),
// for a reader to tell whether a child sees it and can get to it.
inline void Waiting(const char* who, const char* kind, const EnemyObj* e) {
    if (!e || e->GetHitPoints() <= 0)
        return;
    const CommonSimpleObject& o = *e->GetObjectPtr();
    if (o.m_codeState == 0)  // not in play yet
        return;
    printf("%s waiting %s %d %d code %u body %d %d feet %d\n", who, kind, int(o.GetX()), int(o.GetY()),
           unsigned(o.m_codeState), int(o.GetCollisionRectLeft(1)), int(o.GetCollisionRectRight(1)),
           int(o.GetCollisionRectBottom(0)));
}
template <class T>
void Waiting(const char* who, const PlatformerGame::EnemyList<T>& list, const char* kind) {
    for (const T* e = list.head; e; e = e->m_next)
        Waiting(who, kind, e);
}

// A standstill's lines: where the hero and every object stand (the
// objects as ListStillObjects gives them), then a "waiting" line for each
// enemy and boss still standing.
inline void PrintStill(const char* who, long frame, long since, const CommonSimpleObject& h, int life, Vec2D scroll,
                       const PlatformerGame::PlatformerEnemies& e) {
    printf("%s still frame %ld since %ld hero %d %d code %u life %d scroll %d", who, frame, since, int(h.GetX()),
           int(h.GetY()), unsigned(h.m_codeState), life, int(scroll.x));
    ListStillObjects(e);
    printf("\n");
    Waiting(who, e.m_anchovies, "punk");
    Waiting(who, e.m_ikuzos, "ikuzo");
    Waiting(who, e.m_youshes, "yoush");
    Waiting(who, e.m_willies, "willie");
    Waiting(who, e.m_carps, "carp");
    Waiting(who, e.m_eels, "eel");
    Waiting(who, e.m_jellyfish, "jelly");
    Waiting(who, e.m_redSnappers, "snapper");
    Waiting(who, e.m_skeletonTunas, "tuna");
    Waiting(who, e.m_ticklers, "tickler");
    Waiting(who, e.m_vozis, "vozi");
    Waiting(who, "zevovode", e.m_zevovode);
    Waiting(who, "duzoda", e.m_duzodaZive);
    Waiting(who, "ziro", e.m_ziro);
}

// Made when the console loads the module: the platformer screen (game state
// 7) is then played by State, on the level the environment setting
// `levelSetting` names when it is set (the enemy test level, which no menu
// row starts), else on the menus' choice.
template <class State>
class Registration {
public:
    explicit Registration(const char* levelSetting) {
        s_levelSetting = levelSetting;
        GameState::SetStateMaker(Make);
    }

private:
    static Game::State* Make(GameStateId id) {
        if (id != kStatePlatformer)
            return nullptr;
        if (const long level = EnvNumber(s_levelSetting, 0))
            gGlobalUser.SetCurrentLevel(u8(level));
        return new State();
    }
    static inline const char* s_levelSetting = nullptr;
};

}  // namespace playerkit
