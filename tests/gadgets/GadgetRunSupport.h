// What the Gadgets' console runs share: a run of a test copy of the module
// with the player's save and captures, the learning log's records and the
// questions they tell of, and a captured picture.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "TitleTestSupport.h"

namespace gadgettest {

using nlohmann::json;

struct GadgetRun : titletest::TitleRun {
    std::string save;  // the player's save file after the run ("" for none)
    long built = -1;   // the tick the Gadget's screen was built in (its song's start)
    std::string Capture(long tick) const { return dir + "/capture_" + std::to_string(tick) + ".png"; }
};

inline std::string SaveFile(const std::string& profiles) {
    char key[16];
    std::snprintf(key, sizeof key, "0x%08X", static_cast<unsigned>(TITLE_PRODUCT_ID));
    return profiles + "/player1/GameData/" + key + "/WMG_USERD_1";
}

// Runs the title folder for `frames` ticks as player 1 with the script,
// capturing the given ticks; `song` is the level music whose first start
// tells the tick the screen was built in.
inline GadgetRun RunGadget(const std::string& title, long frames, const std::vector<std::string>& script,
                           const std::vector<long>& captures = {}, const std::string& song = "A_SX_FuzmireSong_6.ogg") {
    const std::string shots = testsupport::MakeTempDir("gadget-captures");
    std::vector<std::string> extra = {"--player", "1"};
    for (long t : captures) {
        extra.push_back("--capture");
        extra.push_back(std::to_string(t) + ":" + shots + "/capture_" + std::to_string(t) + ".png");
    }
    GadgetRun r;
    static_cast<titletest::TitleRun&>(r) = titletest::RunTitle(frames, script, extra, {}, title);
    r.dir = shots;
    std::error_code ec;
    if (std::filesystem::exists(SaveFile(r.profiles), ec))
        r.save = testsupport::ReadFile(SaveFile(r.profiles));
    const auto songs = titletest::StartsOf(r, song);
    if (!songs.empty())
        r.built = songs.front().value("tick", -1L);
    return r;
}

inline long TickOf(const json& e) { return e.value("tick", -1L); }

inline std::vector<json> Records(const titletest::TitleRun& r, std::initializer_list<const char*> types) {
    std::vector<json> out;
    for (const json& e : r.log)
        for (const char* t : types)
            if (e.value("type", "") == t)
                out.push_back(e);
    return out;
}

inline uint32_t ReadLE32(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8 | uint32_t(uint8_t(s[at + 2])) << 16 |
           uint32_t(uint8_t(s[at + 3])) << 24;
}

// The score a save file holds (0 for none).
inline uint32_t SavedScore(const std::string& save) { return save.size() < 4 ? 0 : ReadLE32(save, 0); }

// The questions of a run's answer records, in order: consecutive records of
// one question text are one question, which ends with its right answer or
// its third wrong one.
struct Asked {
    std::string question;
    int wrong = 0;
    bool right = false;
};
inline std::vector<Asked> Questions(const titletest::TitleRun& r) {
    std::vector<Asked> out;
    for (const json& e : Records(r, {"CCorrectAnswer", "CWrongAnswer"})) {
        const std::string q = e.value("question", "");
        if (out.empty() || out.back().question != q || out.back().right || out.back().wrong >= 3)
            out.push_back({q});
        if (e.value("type", "") == "CCorrectAnswer")
            out.back().right = true;
        else
            ++out.back().wrong;
    }
    return out;
}

// A practice round of six questions, left for the training room: the
// start-menu sound at priority 128 in the tick the Gadget is left, no area
// started by then (a script that goes on in the training room may start one
// later), and no score saved.
inline void ExpectPracticeRoundBackInTheTrainingRoom(const GadgetRun& r) {
    ASSERT_EQ(Questions(r).size(), 6u) << r.console.output;
    const auto exits = Records(r, {"CActivityExit"});
    ASSERT_FALSE(exits.empty());
    const long exit = TickOf(exits.front());
    const auto sounds = titletest::StartsOf(r, "A_KROX_StartMenuSfx_6.ogg");
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(TickOf(sounds.front()), exit);
    EXPECT_EQ(sounds.front().value("priority", -1L), 128);
    for (const json& e : Records(r, {"CGameAreaStart"}))
        EXPECT_GT(TickOf(e), exit) << e.dump();
    EXPECT_EQ(SavedScore(r.save), 0u);
}

// A captured frame, 8-bit RGBA rows top-down.
struct Image {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    bool Load(const std::string& path) { return testsupport::ReadPng(path, w, h, px); }
    bool Is(int x, int y, int r, int g, int b) const {
        const size_t i = (size_t(y) * w + x) * 4;
        return px[i] == r && px[i + 1] == g && px[i + 2] == b;
    }
    bool White(int x, int y) const { return Is(x, y, 255, 255, 255); }
    bool Black(int x, int y) const { return Is(x, y, 0, 0, 0); }
    // Every channel below 64: black, or the sprites' dark outline ink.
    bool Dark(int x, int y) const {
        const size_t i = (size_t(y) * w + x) * 4;
        return px[i] < 64 && px[i + 1] < 64 && px[i + 2] < 64;
    }
};

}  // namespace gadgettest
