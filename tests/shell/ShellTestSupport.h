// The engine modules a frame runs, started once per test process the way
// NitroMain starts them (without the display hardware, which needs GL).
#pragma once
#include "GfxRegs.h"
#include "HwPalette.h"
#include "Input.h"
#include "Oam.h"
#include "Transition.h"
#include "VBlankDma.h"

inline void StartFrameModulesOnce() {
    static bool started = false;
    if (started)
        return;
    started = true;
    Input::Init();
    Transition::Init();
    Oam::Init();
    GfxRegs::Init();
    HwPalette::Init();
    VBlankDma::Init();
}
