/*
 * Adds a test screen whose Update polls the pad each frame and hands a hint request on to the
 * global user, with CreateState as the single way in.
 */
#include "curriculum/TutorialProbe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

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
            // Loading waits for the first frame and happens once.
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
        // Output to a pipe is buffered in blocks, so without the flush a waiting test would not
        // see the line yet.
        fflush(stdout);
        return false;
    }

private:
    bool m_loaded = false;
};

bool ProbeOn() {
    const char* v = getenv("BRINEHOLD_TEST_TUTORIAL_PROBE");
    return v && strcmp(v, "1") == 0;
}

}  // namespace

Game::State* TutorialProbe::CreateState(GameStateId id) {
    // The static keeps the first answer, so later changes to the environment have no effect.
    static const bool on = ProbeOn();
    if (!on || id != kStateLegalPage)
        return nullptr;
    return new SimpleGameState<ProbeScreen>();
}
