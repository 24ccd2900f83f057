// The in-process menu tests' machine: power-on state with the engine's frame
// modules started and the file cache reading the generated title's data.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>

#include "AmbrelBaseGlue.h"
#include "AmbrelFS.h"
#include "EngineFrame.h"
#include "File.h"
#include "GfxRegs.h"
#include "GlobalUser.h"
#include "HwPalette.h"
#include "Input.h"
#include "Oam.h"
#include "SpObjAnim.h"
#include "Transition.h"
#include "VBlankDma.h"

// The machine as power-on leaves it with the engine's frame modules started,
// and the file cache reading the generated title's data.
class MenuMachine : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetMachine();
        Input::Init();
        Transition::Init();
        GfxRegs::Init();
        GfxRegs::EndFrame();
        GfxRegs::EndFrame();
        Oam::Init();
        HwPalette::Init();
        VBlankDma::Init();
        std::snprintf(g_pathprefix, sizeof g_pathprefix, "%sdata/", BRINEHOLD_TITLE_DIR);
        FileManager::Init();
        gGlobalUser = GlobalUser();
        Input::g_padStateDown = Input::g_padStateHeld = 0;
        gAmbrelBase.m_penTouched = 0;
    }
    void TearDown() override {
        Input::g_padStateDown = Input::g_padStateHeld = 0;
        gAmbrelBase.m_penTouched = 0;
        // Frames drawn here are still held for the screen; they go before
        // their files do.
        Sp::ObjFrame::DropAllHolds();
        FileManager::Shutdown();
    }
};
