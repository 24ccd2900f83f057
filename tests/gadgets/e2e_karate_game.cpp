// Rudaz Ivuvu in the console, headless, with scripted input: a test copy of
// the module starts it after a level-progression step in the story (see
// tests/testmodule/GadgetProbe.cpp). Judged by the learning log, the audio
// log, the save file and a capture.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "TitleTestSupport.h"

using nlohmann::json;

namespace {

const char kSong[] = "A_SX_FuzmireSong_6.ogg";
const char kBreak[] = "A_SX_BreakWoodenObject_6.ogg";

std::vector<json> Records(const titletest::TitleRun& r, const char* type) {
    std::vector<json> out;
    for (const json& e : r.log)
        if (e.value("type", "") == type)
            out.push_back(e);
    return out;
}

// From `from` to `until`, again and again: up into the upper row, punch to
// the left, then to the right, down into the lower row, punch left, then
// right; every board in turn, whatever the question.
std::vector<std::string> PunchEveryBoard(long from, long until) {
    const struct { long at; const char* button; } cycle[] = {
        {0, "UP"}, {12, "LEFT"}, {14, "B"}, {44, "RIGHT"}, {46, "B"},
        {76, "DOWN"}, {96, "LEFT"}, {98, "B"}, {128, "RIGHT"}, {130, "B"},
    };
    const long period = 160;
    std::vector<std::string> s;
    for (long t = from; t < until; t += period)
        for (const auto& c : cycle) {
            s.push_back("tick " + std::to_string(t + c.at) + " press " + c.button);
            s.push_back("tick " + std::to_string(t + c.at + 1) + " release " + c.button);
        }
    return s;
}

struct Image {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    bool White(int x, int y) const {
        const size_t i = (size_t(y) * w + x) * 4;
        return px[i] == 255 && px[i + 1] == 255 && px[i + 2] == 255;
    }
};

}  // namespace

// A fixed script that punches every board in turn ends the round after six
// questions, each ended by its right answer or by the wrong punches that
// leave no choice; every break sounds at priority 240; the story goes on and
// its save holds 10 points a right answer. While a question waits, the upper
// students' answers are written in white between the question panel and
// their heads.
TEST(KarateRound, StoryRoundPunchedThroughEndsAfterSixQuestions) {
    const long built = titletest::ExpectedBoot().licensor + 1;
    // The title's 90 updates, the ask, then 30 updates of boards coming up.
    const long shown = built + 125;
    const std::string shots = testsupport::MakeTempDir("karate-captures");
    const std::string shot = shots + "/shown.png";
    const std::vector<std::string> extra = {"--player", "1", "--capture", std::to_string(shown) + ":" + shot};
    const titletest::TitleRun r =
        titletest::RunTitle(2600, PunchEveryBoard(built + 93, 2500), extra, {}, STORY_TITLE_DIR);
    const auto songs = titletest::StartsOf(r, kSong);
    ASSERT_FALSE(songs.empty()) << r.console.output;
    EXPECT_EQ(songs.front().value("tick", -1L), built);

    // Questions in order: consecutive records of one text are one question.
    struct Asked {
        std::string question;
        int wrong = 0;
        bool right = false;
    };
    std::vector<Asked> asked;
    for (const json& e : r.log) {
        const std::string type = e.value("type", "");
        if (type != "CCorrectAnswer" && type != "CWrongAnswer")
            continue;
        const std::string q = e.value("question", "");
        if (asked.empty() || asked.back().question != q || asked.back().right || asked.back().wrong >= 3)
            asked.push_back({q});
        if (type == "CCorrectAnswer")
            asked.back().right = true;
        else
            ++asked.back().wrong;
    }
    ASSERT_EQ(asked.size(), 6u);
    int right = 0, picks = 0, firstTry = 0;
    for (const Asked& a : asked) {
        EXPECT_TRUE(a.right || a.wrong >= 2) << a.question;
        right += a.right ? 1 : 0;
        firstTry += a.right && a.wrong == 0 ? 1 : 0;
        picks += a.wrong + (a.right ? 1 : 0);
    }
    // One board breaks for every judged punch.
    const auto breaks = titletest::StartsOf(r, kBreak);
    EXPECT_EQ(int(breaks.size()), picks);
    for (const json& b : breaks)
        EXPECT_EQ(b.value("priority", -1L), 240);

    const auto exits = Records(r, "CActivityExit");
    ASSERT_FALSE(exits.empty());
    EXPECT_EQ(exits.front().value("outcome", -1L), firstTry > 0 ? 1 : 2);
    ASSERT_FALSE(Records(r, "CGameAreaStart").empty());
    const std::string save = r.profiles + "/player1/GameData";
    std::string bytes;
    for (const auto& e : std::filesystem::recursive_directory_iterator(save))
        if (e.path().filename() == "WMG_USERD_1")
            bytes = testsupport::ReadFile(e.path().string());
    ASSERT_EQ(bytes.size(), 176u);
    const uint32_t score = uint32_t(uint8_t(bytes[0])) | uint32_t(uint8_t(bytes[1])) << 8 |
                           uint32_t(uint8_t(bytes[2])) << 16 | uint32_t(uint8_t(bytes[3])) << 24;
    EXPECT_EQ(score, uint32_t(10 * right + (right == 6 && picks == 6 ? 50 : 0)));

    // The upper students stand 15 above the hero start (screen y 150): their
    // answers lie from 35 above them, below the 80-pixel question panel.
    Image img;
    ASSERT_TRUE(testsupport::ReadPng(shot, img.w, img.h, img.px));
    int left = 0, rightSide = 0;
    for (int y = 96; y < 118; ++y)
        for (int x = 1; x < 319; ++x)
            if (img.White(x, y))
                ++(x < 160 ? left : rightSide);
    EXPECT_GT(left, 20);
    EXPECT_GT(rightSide, 20);
}
