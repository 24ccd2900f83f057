// The test-only unit of the Gadget tests' copies of the module: in place of
// the licensor logo (state 3, right after the legal page has loaded the save
// game) a screen that starts Ruzidad Avedir the way the game does and then
// steps aside:
//   story (GADGET_PROBE_PRACTICE 0)  the level-progression step after level 6
//                                    (which names Gadget record 39 and
//                                    remembers level 6 as the area before),
//                                    then state 8 in place of its random draw;
//   practice (1)                     what the training room does: play mode 1,
//                                    curriculum level 39, fractions, state 8.
// Cheats are allowed when GADGET_PROBE_CHEATS is 1. GADGET_PROBE_STATE names
// another Gadget's game state to start in place of state 8. Every later state
// is the game's own.
#include "GameState.h"
#include "GlobalUser.h"
#include "curriculum/CurManager.h"

#ifndef GADGET_PROBE_PRACTICE
#define GADGET_PROBE_PRACTICE 0
#endif
// The Gadget's game state to start (Ruzidad Avedir unless told).
#ifndef GADGET_PROBE_STATE
#define GADGET_PROBE_STATE kStateRuzidadAvedir
#endif
#ifndef GADGET_PROBE_CHEATS
#define GADGET_PROBE_CHEATS 0
#endif
// The Gadget's game state (GADGET_PROBE_STATE, Ruzidad Avedir's unless set).
#ifndef GADGET_PROBE_STATE
#define GADGET_PROBE_STATE kStateRuzidadAvedir
#endif

namespace {

class GadgetProbeStart : public Screen {
public:
    bool Update() override {
        gGlobalUser.SetCanCheat(GADGET_PROBE_CHEATS != 0);
        if (GADGET_PROBE_PRACTICE) {
            gGlobalUser.m_playMode = GlobalUser::kPlayModePractice;
            gGlobalUser.SetCurrentLevel(6);
            gGlobalUser.SetCurriculumLevel(39);
            gCurManager.SetCurType(CurManager::kFractions);
            gCurManager.CanChangeQuestionType(false);
        } else {
            gGlobalUser.m_playMode = GlobalUser::kPlayModeStory;
            gGlobalUser.SetCurrentLevel(6);
            gGlobalUser.StartNextLevel();
        }
        Game::SetState(GADGET_PROBE_STATE);
        return false;
    }
};

Game::State* MakeState(GameStateId id) {
    return id == kStateLicensorLogo ? new SimpleGameState<GadgetProbeStart>() : nullptr;
}

// Registered when the console loads the module.
struct Registration {
    Registration() { GameState::SetStateMaker(MakeState); }
} s_registration;

}  // namespace
