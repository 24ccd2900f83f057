// A screen for the tutorial tests only, so that the hint's tutorial can be
// played through in the console before the Gadgets exist. It is switched on
// by the environment variable BRINEHOLD_TEST_TUTORIAL_PROBE=1, read once when
// the game builds its first state; no player's run sets it. With it, the
// legal page's state (the first one built) holds this screen instead: it
// loads the save game as the legal page does and then stays, and each frame
//   HINT   asks for the lesson of the current question (GlobalUser::PlayTutorial),
//   RIGHT  moves the curriculum on to the next subject,
// writing a line per frame to standard output for the test to follow.
#pragma once
#include "Game.h"

namespace TutorialProbe {

// The probe's state for id when the probe is on and id is its state;
// otherwise null, and the state table builds the state as usual.
Game::State* CreateState(GameStateId id);

}  // namespace TutorialProbe
