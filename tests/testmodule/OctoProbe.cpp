// The test-only unit of the place-value tests' copy of the module: the
// place-value screen as the first state, in place of the legal page. Before
// building it the unit loads the save game as the legal page does (which
// also takes the platform's cheats flag the debug chord needs) and makes a
// level record of its own current, naming the screen's scene and layer; the
// game's level table stays as it is. Every later state is the game's own.
//
// Standard output gets a line a frame with the world's state, sum and
// target, and a line for every later state asked for, for the test to follow.
#include <cstdio>
#include <cstring>

#include "GameState.h"
#include "GlobalUser.h"
#include "octo/OctoGameScreen.h"

namespace {

GlobalUser::LEVEL_ID MakeLevel() {
    GlobalUser::LEVEL_ID level{};
    std::strncpy(level.scene, "TEMP_OCTO.SCN", sizeof level.scene - 1);
    std::strncpy(level.layer0, "TEMP_OCTO.LYR", sizeof level.layer0 - 1);
    return level;
}
const GlobalUser::LEVEL_ID s_octoLevel = MakeLevel();

class ProbeScreen : public OctoGameScreen {
public:
    bool Update() override {
        const bool done = OctoGameScreen::Update();
        const OctoGameWorld* w = GetWorld();
        std::printf("OctoProbe: frame %ld, state %u, sum %u, target %u, tries %u\n", m_frames++, unsigned(w->m_state),
                    unsigned(w->m_sum), unsigned(w->GetTarget()), unsigned(w->m_triesLeft));
        std::fflush(stdout);
        return done;
    }

private:
    long m_frames = 0;
};

Game::State* MakeState(GameStateId id) {
    if (id != kStateLegalPage) {
        std::printf("OctoProbe: state %u\n", unsigned(id));
        std::fflush(stdout);
        return nullptr;
    }
    gGlobalUser.LoadSaveGame();
    gGlobalUser.m_currentLevel = &s_octoLevel;
    return new SimpleGameState<ProbeScreen>();
}

// Registered when the console loads the module.
struct Registration {
    Registration() { GameState::SetStateMaker(MakeState); }
} s_registration;

}  // namespace
