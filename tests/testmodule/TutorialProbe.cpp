// The test-only unit of the tutorial tests' copy of the module: a screen in
// which the hint's tutorial can be played through in the console before the
// Gadgets exist. It takes the place of the legal page (the first state the
// game builds): it loads the save game as the legal page does and then stays,
// and each frame
//   HINT   asks for the lesson of the current question (GlobalUser::PlayTutorial),
//   RIGHT  moves the curriculum on to the next subject,
// writing a line per frame to standard output for the test to follow.
#include <cstdio>

#include "GameState.h"
#include "GlobalUser.h"
#include "Input.h"
#include "Screen.h"
#include "curriculum/CurManager.h"

namespace {

class ProbeScreen : public Screen {
public:
    bool Update() override {
        if (!m_loaded) {
            m_loaded = true;
            gGlobalUser.LoadSaveGame();
        }
        if (Input::g_padStateDown & PAD_KEY_RIGHT)
            gCurManager.SetCurType(u8((gCurManager.GetCurType() + 1) % CurManager::CUR_SUBJECT_COUNT));
        printf("TutorialProbe: frame in state %u, subject %u\n", unsigned(Game::GetState()),
               unsigned(gCurManager.GetCurType()));
        if (gGlobalUser.GetHintInput()) {
            puts("TutorialProbe: hint");
            gGlobalUser.PlayTutorial();
        }
        fflush(stdout);
        return false;
    }

private:
    bool m_loaded = false;
};

Game::State* MakeState(GameStateId id) { return id == kStateLegalPage ? new SimpleGameState<ProbeScreen>() : nullptr; }

// Registered when the console loads the module.
struct Registration {
    Registration() { GameState::SetStateMaker(MakeState); }
} s_registration;

}  // namespace
