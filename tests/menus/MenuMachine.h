// The in-process menu tests' machine: power-on state with the engine's frame
// modules started and the file cache reading the generated title's data.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "AmbrelBaseGlue.h"
#include "AmbrelFS.h"
#include "AmbrelSound.h"
#include "EngineFrame.h"
#include "File.h"
#include "GfxRegs.h"
#include "GlobalUser.h"
#include "HeadlessHost.h"
#include "HostRuntime.h"
#include "HwPalette.h"
#include "Input.h"
#include "Oam.h"
#include "ResourcesFiles.h"
#include "RunConsole.h"
#include "SpObjAnim.h"
#include "Transition.h"
#include "VBlankDma.h"
#include "VRamBank.h"
#include "frontend/InGameMenu.h"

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

// The same with the platform headless, its audio log read back, and a sprite
// bank for the pages drawn without a menu screen.
class PauseMachine : public MenuMachine {
protected:
    void SetUp() override {
        audioLog_ = testsupport::MakeTempDir("pause") + "/audio.jsonl";
        ASSERT_TRUE(testsupport::StartHeadlessHost(BRINEHOLD_TITLE_DIR, BRINEHOLD_PLATFORM_DIR, audioLog_));
        AmbrelSound::Init();
        MenuMachine::SetUp();
        SetVostixFilenames(ResourcesFiles);
        objBank_.reset(new VRamBank(GX_VRAM_OBJ_128_B));
        gGlobalUser.SetSFXVolume(255);
        gGlobalUser.SetMusicVolume(255);
    }
    void TearDown() override {
        InGameMenuCtrl::DeleteFonts();
        MenuMachine::TearDown();
        objBank_.reset();
        SetVostixFilenames(nullptr, 0);
        AmbrelSound::StopAllAudio();
        AmbrelSound::Shutdown();
        Host::Shutdown();
    }
    // One frame with these buttons going down (and held).
    template <typename Page>
    bool Frame(Page& page, u32 down = 0) {
        Input::g_padStateDown = Input::g_padStateHeld = down;
        const bool done = page.Update();
        Input::g_padStateDown = Input::g_padStateHeld = 0;
        return done;
    }
    // The sounds started since the last call: file and volume.
    std::vector<std::pair<std::string, int>> Sounds() {
        std::vector<std::pair<std::string, int>> out;
        std::ifstream in(audioLog_);
        std::string line;
        for (size_t n = 0; std::getline(in, line); ++n) {
            if (n < seen_)
                continue;
            seen_ = n + 1;
            const nlohmann::json j = nlohmann::json::parse(line);
            if (j.value("call", "") == "StartAudio") {
                const std::string file = j.value("file", "");
                out.emplace_back(file.substr(file.find_last_of('/') + 1), j.value("volume", -1));
            }
        }
        return out;
    }
    std::vector<std::string> SoundNames() {
        std::vector<std::string> out;
        for (const auto& s : Sounds())
            out.push_back(s.first);
        return out;
    }

    std::string audioLog_;
    size_t seen_ = 0;
    std::unique_ptr<VRamBank> objBank_;
};
