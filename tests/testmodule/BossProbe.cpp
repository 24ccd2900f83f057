// The test-only unit of the boss-level tests' copy of the module: the real
// platformer screen (game state 7), which after each of its updates writes a
// line to standard output with the boss of the level (the first of the lists
// or the single slot that holds one), the hero and the score, for the test to
// follow a fight that is played with scripted input.
#include <cstdio>

#include "GameState.h"
#include "GlobalUser.h"
#include "enemies/DuzodaZiveObj.h"
#include "enemies/TicklerObj.h"
#include "enemies/VoziObj.h"
#include "enemies/ZevovodeObj.h"
#include "enemies/ZiroObj.h"
#include "platformer/PlatformerEnemies.h"
#include "platformer/PlatformerScreen.h"
#include "platformer/PlatformerWorld.h"
#include "platformer/WembitObj.h"

namespace {

struct Seen {
    const char* name = "none";
    const EnemyObj* boss = nullptr;
    int phase = -1;
};

Seen FindBoss(const PlatformerGame::PlatformerEnemies& e) {
    Seen s;
    if (e.m_ticklers.head)
        s = {"tickler", e.m_ticklers.head, e.m_ticklers.head->m_phase};
    else if (e.m_vozis.head)
        s = {"vozi", e.m_vozis.head, e.m_vozis.head->m_mode};
    else if (e.m_zevovode)
        s = {"zevovode", e.m_zevovode, e.m_zevovode->m_phase};
    else if (e.m_duzodaZive)
        s = {"duzoda", e.m_duzodaZive, e.m_duzodaZive->m_phase};
    else if (e.m_ziro)
        s = {"ziro", e.m_ziro, e.m_ziro->m_phase};
    return s;
}

class BossProbeState : public SimpleGameState<PlatformerGame::PlatformerScreen> {
public:
    void Update() override {
        SimpleGameState<PlatformerGame::PlatformerScreen>::Update();
        ++m_frame;
        const PlatformerGame::PlatformerWorld* world = Get().GetWorld();
        if (!world || !world->GetEnemies() || !world->GetHero()) {
            printf("BossProbe: frame %ld loading\n", m_frame);
            fflush(stdout);
            return;
        }
        const Seen s = FindBoss(*world->GetEnemies());
        const CommonBgCollideObject& hero = *world->GetHero()->GetHeroObject();
        printf("BossProbe: frame %ld boss %s", m_frame, s.name);
        if (s.boss) {
            const CommonBgCollideObject& o = *s.boss->GetObjectPtr();
            printf(" code %u seq %u frame %u phase %d hp %d x %d y %d", unsigned(o.m_codeState), unsigned(o.m_seqState),
                   unsigned(o.GetFrameNumber()), s.phase, int(s.boss->GetHitPoints()), int(o.GetX()), int(o.GetY()));
        }
        printf(" hero %d %d code %u life %d score %u left %d\n", int(hero.GetX()), int(hero.GetY()),
               unsigned(hero.m_codeState), int(gGlobalUser.GetLife()), unsigned(gGlobalUser.GetScore()),
               int(gGlobalUser.m_leftLimit));
        fflush(stdout);
    }

private:
    long m_frame = 0;
};

Game::State* MakeState(GameStateId id) { return id == kStatePlatformer ? new BossProbeState() : nullptr; }

// Registered when the console loads the module.
struct Registration {
    Registration() { GameState::SetStateMaker(MakeState); }
} s_registration;

}  // namespace
