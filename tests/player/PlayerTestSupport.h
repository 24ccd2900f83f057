// Shared by the player-state tests: a platform run in a fresh profile folder
// with its learning log, a fresh player state, the save file's place, an
// independent check value and save-block builder, and the game-state switch.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../shell/ShellTestSupport.h"  // StartFrameModulesOnce
#include "Game.h"
#include "GfxRegs.h"
#include "GlobalUser.h"
#include "GoldenSave.h"
#include "HostRuntime.h"
#include "HwPalette.h"
#include "Input.h"
#include "Oam.h"
#include "QRN.h"
#include "RunConsole.h"
#include "SystemData.h"
#include "Transition.h"
#include "VBlankDma.h"
#include "ZelApp.h"
#include "curriculum/CurManager.h"

namespace playertest {

// A platform run for one player in a fresh profile folder, with --log.
class PlayerTest : public ::testing::Test {
protected:
    void Start(int player = 1, int grade = 1, bool cheats = false) {
        dir_ = testsupport::MakeTempDir("player");
        profiles_ = dir_ + "/profiles";
        log_ = dir_ + "/log.jsonl";
        Host::Options o;
        o.headless = true;
        o.titleDir = BRINEHOLD_TITLE_DIR;
        o.profileDir = profiles_;
        o.platformDir = dir_ + "/platform";
        o.player = player;
        o.grade = grade;
        o.cheats = cheats;
        o.logPath = log_;
        ASSERT_TRUE(Host::Init(o));
        started_ = true;
        player_ = player;
        gGlobalUser = GlobalUser();
        gCurManager = CurManager();
        g_HackSystemForcedQuit = 0;
        g_HackQuitFlag = 0;
    }
    void TearDown() override {
        if (started_)
            Host::Shutdown();
    }

    // The save file of the player, where the platform keeps its game data.
    std::string SavePath() const {
        return CSystemData::GetDataProfileGamePath(player_).raw() + "WMG_USERD_" + std::to_string(player_);
    }
    Bytes ReadSave() const {
        std::string text = testsupport::ReadFile(SavePath());
        return Bytes(text.begin(), text.end());
    }
    void WriteSave(const Bytes& bytes) const {
        testsupport::WriteFile(SavePath(), std::string(bytes.begin(), bytes.end()));
    }
    // Installs a bonus-content package for the player.
    void InstallPackage(const std::string& name) const {
        std::string folder = profiles_ + "/player" + std::to_string(player_) + "/Qelpaks";
        std::filesystem::create_directories(folder);
        testsupport::WriteFile(folder + "/" + name, "");
    }

    // The learning log's records without their tick.
    std::vector<nlohmann::json> LogRecords() const {
        std::vector<nlohmann::json> out;
        for (const std::string& line : testsupport::ReadLines(log_)) {
            if (line.empty())
                continue;
            nlohmann::json j = nlohmann::json::parse(line);
            j.erase("tick");
            out.push_back(j);
        }
        return out;
    }

    std::string dir_, profiles_, log_;
    int player_ = 1;
    bool started_ = false;
};

// Runs frames until the requested state is current (a request made between
// frames waits for its blank frame).
inline bool RunUntilState(GameStateId id) {
    for (int i = 0; i < 4; ++i) {
        Game::Loop();
        if (Game::GetState() == id)
            return true;
    }
    return false;
}

}  // namespace playertest
