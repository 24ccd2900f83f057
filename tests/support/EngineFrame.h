// Engine frames for tests that drive the engine's modules without the game
// loop. They run the loop's own hook lists, so a change to the engine's order
// is a change to what these tests run.
#pragma once
#include <cstdio>
#include <functional>
#include <string>

#include "AmbrelFS.h"
#include "EmulatedHardware.h"
#include "File.h"
#include "Game.h"
#include "GfxRegs.h"
#include "HwPalette.h"
#include "Input.h"
#include "Oam.h"
#include "SpObjAnim.h"
#include "Transition.h"
#include "VBlankDma.h"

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

// The engine modules a screen runs on, started as start-up starts them, with
// the file system reading titleDir's data folder (titleDir ends in "/").
inline void StartScreenModules(const std::string& titleDir) {
    std::snprintf(g_pathprefix, sizeof g_pathprefix, "%sdata/", titleDir.c_str());
    FS_Init(3);
    FileManager::Init();
    Input::Init();
    Transition::Init();
    GfxRegs::Init();
    Oam::Init();
    HwPalette::Init();
    VBlankDma::Init();
}

// Every Sp::ObjFrame and Sp::ObjAnim in the engine's caches: a test that
// ends with none left has released everything it drew.
inline u32 CachedFrames() {
    u32 n = 0;
    for (const auto& b : Sp::ObjFrame::s_hashTable)
        for (Sp::ObjFrame* f = b.head; f; f = f->next)
            ++n;
    return n;
}

inline u32 CachedAnims() {
    u32 n = 0;
    for (const auto& b : Sp::ObjAnim::s_hashTable)
        for (Sp::ObjAnim* a = b.head; a; a = a->next)
            ++n;
    return n;
}

}  // namespace testsupport
