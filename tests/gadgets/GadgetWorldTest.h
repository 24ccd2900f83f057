// What the Gadgets' in-process world tests share: the platform headless over
// the build's title with the test's own learning log, audio log and profiles;
// the engine's screen modules and the Gadgets' video banks; a new player's
// save; the story's way into a Gadget; the pad as the engine's input reads it;
// and readers of the logs and the save the run wrote.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AmbrelSound.h"
#include "EngineFrame.h"
#include "File.h"
#include "GfxRegs.h"
#include "GlobalUser.h"
#include "HostRuntime.h"
#include "Input.h"
#include "PadWords.h"
#include "PlatformPump.h"
#include "ResourcesFiles.h"
#include "RunConsole.h"
#include "ScreenProcess.h"
#include "SpScene.h"
#include "VRamBank.h"

namespace gadgettest {

using nlohmann::json;

inline std::vector<json> ReadJsonLines(const std::string& path) {
    std::vector<json> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty())
            out.push_back(json::parse(line));
    return out;
}

template <class W>
class WorldTest : public ::testing::Test {
protected:
    // The platform, the modules and a new player's save; no world yet.
    void StartHost(const char* tag) {
        dir_ = testsupport::MakeTempDir(tag);
        ASSERT_TRUE(process_.Start(dir_, BRINEHOLD_TITLE_DIR, BRINEHOLD_PLATFORM_DIR));
        testsupport::SetPadWord(0);
        testsupport::SetPadWord(0);
    }
    // The story's way into the Gadget: level 6 remembered as the area
    // before, record 39 current and curriculum level; then the world.
    void MakeWorld(u8 playMode = GlobalUser::kPlayModeStory) {
        gGlobalUser.m_playMode = playMode;
        gGlobalUser.m_returnLevel = 6;
        gGlobalUser.SetCurrentLevel(39);
        GlobalUser::LEVEL_ID level{};
        gGlobalUser.GetCurriculumLevelInfo(&level);
        world_.reset(new W(FileManager::MakeRef<SCENE>(level.scene)));
    }
    void TearDown() override {
        world_.reset();
        process_.Stop();
    }

    // One update of the world, the pad held as given for it.
    void Step(u32 pad = 0, bool paused = false) {
        PlatformPumpTick();
        testsupport::SetPadWord(pad);
        testsupport::RunEngineFrame([&] { world_->Update(paused); });
    }
    // Updates until the world is in state s, at most limit of them.
    void StepUntil(decltype(W::m_state) s, int limit = 400) {
        for (int i = 0; i < limit && world_->m_state != s; ++i)
            Step();
        ASSERT_EQ(world_->m_state, s);
    }

    // The learning log's records of a type.
    std::vector<json> Records(const std::string& type) const {
        std::vector<json> out;
        for (const json& e : ReadJsonLines(dir_ + "/log.jsonl"))
            if (e.value("type", "") == type)
                out.push_back(e);
        return out;
    }
    // The audio log's starts of a file (a part of its name).
    std::vector<json> Starts(const std::string& name) const {
        std::vector<json> out;
        for (const json& e : ReadJsonLines(dir_ + "/audio.jsonl"))
            if (e.value("call", "") == "StartAudio" && e.value("file", "").find(name) != std::string::npos)
                out.push_back(e);
        return out;
    }
    // The player's save file ("" when there is none) and its score.
    std::string SavedFile() const {
        std::error_code ec;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir_ + "/profiles", ec))
            if (e.path().filename() == "WMG_USERD_1")
                return testsupport::ReadFile(e.path().string());
        return "";
    }
    u32 SavedScore() const {
        const std::string save = SavedFile();
        if (save.size() < 4)
            return 0;
        return u32(u8(save[0])) | u32(u8(save[1])) << 8 | u32(u8(save[2])) << 16 | u32(u8(save[3])) << 24;
    }

    std::string dir_;
    testsupport::ScreenProcess process_;
    std::unique_ptr<W> world_;
};

}  // namespace gadgettest
