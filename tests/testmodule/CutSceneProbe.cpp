// The test-only unit of the cut-scene tests' copy of the module. It writes a
// line to standard output for every frame of the states it watches, so a test
// can follow the cut-scene player, the credits and the states the debug menu
// starts:
//   - the Gadget and platformer states, which have no screen of their own in
//     this build, become a screen that reports the state and the current
//     level; the platformer on the credits level owns the credits, as that
//     level's world does, and holds them paused while B is held;
//   - the cut-scene states report the player's frame, record and page;
//   - with BRINEHOLD_PROBE_START=STATE[,LEVEL[,GADGET]] the legal page loads
//     the save game, sets the current level, queues the Gadget's tutorial and
//     requests STATE in its first frame; without it the legal page is the
//     game's own.
#include <cstdio>
#include <cstdlib>

#include "GameState.h"
#include "GlobalUser.h"
#include "Input.h"
#include "ObjFont.h"
#include "Screen.h"
#include "VRamBank.h"
#include "frontend/Credits.h"
#include "frontend/CutScenes.h"

namespace {

class StartScreen : public Screen {
public:
    bool Update() override {
        if (m_started)
            return false;
        m_started = true;
        gGlobalUser.LoadSaveGame();
        int state = 0, level = 0, gadget = 0;
        sscanf(getenv("BRINEHOLD_PROBE_START"), "%d,%d,%d", &state, &level, &gadget);
        if (level)
            gGlobalUser.SetCurrentLevel(u8(level));
        if (gadget)
            gGlobalUser.QueueGadgetTutorial(GameStateId(gadget));
        Game::SetState(GameStateId(state));
        return false;
    }

private:
    bool m_started = false;
};

// A state without its screen yet: reports itself; on the credits level it
// runs the credits.
class StandInScreen : public Screen {
public:
    ~StandInScreen() override {
        if (m_credits) {
            // The owner gives up the credits' font reference.
            m_credits->m_font->Release();
            delete m_credits;
        }
    }
    bool Update() override {
        ++m_frame;
        printf("Probe: state %u level %u frame %ld\n", unsigned(Game::GetState()),
               unsigned(gGlobalUser.GetCurrentLevel()), m_frame);
        if (m_credits) {
            m_credits->Update((Input::g_padStateHeld & PAD_BUTTON_B) != 0);
            printf("Probe: credits frames %u top %u offset %u\n", unsigned(m_credits->m_frames),
                   unsigned(m_credits->m_topLine), unsigned(m_credits->m_offset));
        }
        fflush(stdout);
        return false;
    }

protected:
    long m_frame = 0;
    PlatformerGame::Credits* m_credits = nullptr;
};

// The platformer on the credits level, with sprite memory for the credits'
// font as the platformer screen has.
class CreditsLevelScreen : public StandInScreen {
public:
    CreditsLevelScreen() : m_objVram(GX_VRAM_OBJ_128_A) { m_credits = new PlatformerGame::Credits(); }

private:
    VRamBank m_objVram;
};

class CutSceneState : public SimpleGameState<WemCutScenePlayer> {
public:
    void Update() override {
        SimpleGameState<WemCutScenePlayer>::Update();
        const WemCutScenePlayer& p = Get();
        const long record = p.m_record ? long(p.m_record - WemCutSceneData) : -1;
        printf("Probe: cut-scene state %u level %u frame %d scene %u record %ld manager %d page %d\n",
               unsigned(Game::GetState()), unsigned(gGlobalUser.GetCurrentLevel()), int(p.m_frames),
               unsigned(p.m_scene), record, p.m_manager ? 1 : 0, p.m_manager ? int(p.m_manager->m_page) : -1);
        fflush(stdout);
    }
};

Game::State* MakeState(GameStateId id) {
    switch (id) {
    case kStateLegalPage:
        return getenv("BRINEHOLD_PROBE_START") ? new SimpleGameState<StartScreen>() : nullptr;
    case kStatePlatformer:
        if (gGlobalUser.GetCurrentLevel() == 32)
            return new SimpleGameState<CreditsLevelScreen>();
        return new SimpleGameState<StandInScreen>();
    case kStateRuzidadAvedir:
    case kStateRudazIvuvu:
    case kStateDereruvaVerezede:
    case kStateDoruvodUzaruda:
    case kStateVurodiDaziri:
        return new SimpleGameState<StandInScreen>();
    case kStateStoryCutScene:
    case kStateGadgetTutorialCutScene:
        return new CutSceneState();
    default:
        return nullptr;
    }
}

// Registered when the console loads the module.
struct Registration {
    Registration() { GameState::SetStateMaker(MakeState); }
} s_registration;

}  // namespace
