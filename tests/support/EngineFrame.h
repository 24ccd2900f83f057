// Engine frames for tests that drive the engine's modules without the game
// loop. They run the loop's own hook lists, so a change to the engine's order
// is a change to what these tests run.
#pragma once
#include <functional>

#include "EmulatedHardware.h"
#include "Game.h"

namespace testsupport {

// The emulated hardware as power-on leaves it, and no vertical blank under way.
inline void ResetMachine() {
    ResetEmulatedHardware();
    g_bFrameEndVBlank = 0;
}

// The vertical blank's commits, with the frame-ended flag set as the loop sets
// it before waiting.
inline void CommitVBlank() {
    g_bFrameEndVBlank = 1;
    Game::VBlankHooks();
    g_bFrameEndVBlank = 0;
}

// One engine frame: the frame-begin hooks, the test's update where the state's
// Update runs, the frame-end hooks, then the vertical blank's commits.
inline void RunEngineFrame(const std::function<void()>& update) {
    Game::BeginFrameHooks();
    update();
    Game::EndFrameHooks();
    CommitVBlank();
}

}  // namespace testsupport
