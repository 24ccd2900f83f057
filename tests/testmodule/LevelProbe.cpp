// The test-only unit of the level-run tests' copy of the module: the real
// platformer screen (game state 7), which after each of its updates writes a
// line to standard output with the hero (place, code, facing, life) and every
// enemy, prop and pickup alive (kind, place, code, hit points), for a test to
// follow a regular level played with scripted input, and for planning such a
// script; and the number of every game state built.
#include <cstdio>
#include <string>

#include "GameState.h"
#include "GlobalUser.h"
#include "platformer/PlatformerEnemies.h"
#include "platformer/PlatformerScreen.h"
#include "platformer/PlatformerWorld.h"
#include "platformer/WembitObj.h"

namespace {

template <class T>
void Enemies(std::string& out, const char* kind, const PlatformerGame::EnemyList<T>& list) {
    char buf[96];
    for (const T* e = list.head; e; e = e->m_next) {
        const CommonBgCollideObject& o = *e->GetObjectPtr();
        std::snprintf(buf, sizeof buf, " %s %d %d %u %d", kind, int(o.GetX()), int(o.GetY()), unsigned(o.m_codeState),
                      int(e->GetHitPoints()));
        out += buf;
    }
}

// Props, pickups and locks: no hit points of their own in the line.
template <class T>
void Things(std::string& out, const char* kind, const PlatformerGame::EnemyList<T>& list) {
    char buf[96];
    for (T* e = list.head; e; e = e->m_next) {
        const CommonBgCollideObject& o = *e->GetObjectPtr();
        std::snprintf(buf, sizeof buf, " %s %d %d %u 0", kind, int(o.GetX()), int(o.GetY()), unsigned(o.m_codeState));
        out += buf;
    }
}

class LevelProbeState : public SimpleGameState<PlatformerGame::PlatformerScreen> {
public:
    void Update() override {
        SimpleGameState<PlatformerGame::PlatformerScreen>::Update();
        ++m_frame;
        const PlatformerGame::PlatformerWorld* world = Get().GetWorld();
        if (!world || !world->GetEnemies() || !world->GetHero()) {
            printf("LevelProbe: frame %ld loading\n", m_frame);
            fflush(stdout);
            return;
        }
        const PlatformerGame::PlatformerEnemies& e = *world->GetEnemies();
        const CommonBgCollideObject& hero = *world->GetHero()->GetHeroObject();
        std::string rest;
        Enemies(rest, "anchovy", e.m_anchovies);
        Enemies(rest, "ikuzo", e.m_ikuzos);
        Enemies(rest, "yoush", e.m_youshes);
        Enemies(rest, "willie", e.m_willies);
        Enemies(rest, "carp", e.m_carps);
        Enemies(rest, "eel", e.m_eels);
        Enemies(rest, "jellyfish", e.m_jellyfish);
        Enemies(rest, "snapper", e.m_redSnappers);
        Enemies(rest, "tuna", e.m_skeletonTunas);
        Things(rest, "prop", e.m_breakables);
        Things(rest, "pickup", e.m_pickups);
        Things(rest, "lock", e.m_locks);
        printf("LevelProbe: frame %ld hero %d %d code %u flip %d life %d max %d left %d locks %u:%s\n", m_frame,
               int(hero.GetX()), int(hero.GetY()), unsigned(hero.m_codeState), hero.GetFlipH() ? 1 : 0,
               int(gGlobalUser.GetLife()), int(gGlobalUser.GetMaxLife()), int(gGlobalUser.m_leftLimit),
               unsigned(e.GetLockCount()), rest.c_str());
        fflush(stdout);
    }

private:
    long m_frame = 0;
};

// Every state the game enters is named, the platformer's with its probe.
Game::State* MakeState(GameStateId id) {
    printf("LevelProbe: state %d\n", int(id));
    fflush(stdout);
    return id == kStatePlatformer ? new LevelProbeState() : nullptr;
}

// Registered when the console loads the module.
struct Registration {
    Registration() { GameState::SetStateMaker(MakeState); }
} s_registration;

}  // namespace
