// Rudaz Ivuvu in the console, headless, with scripted input: a test copy of
// the module starts it after a level-progression step in the story (see
// tests/testmodule/GadgetProbe.cpp). Judged by the learning log, the audio
// log, the save file and a capture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GadgetRunSupport.h"

using namespace gadgettest;

namespace {

const char kSong[] = "A_SX_FuzmireSong_6.ogg";
const char kBreak[] = "A_SX_BreakWoodenObject_6.ogg";

// From `from` to `until`, again and again: up into the upper row, punch to
// the left, then to the right, down into the lower row, punch left, then
// right; every board in turn, whatever the question.
std::vector<std::string> PunchEveryBoard(long from, long until) {
    const struct {
        long at;
        const char* button;
    } cycle[] = {
        {0, "UP"},    {12, "LEFT"}, {14, "B"}, {44, "RIGHT"},  {46, "B"},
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
    const GadgetRun r = RunGadget(STORY_TITLE_DIR, 2600, PunchEveryBoard(built + 93, 2500), {shown});
    const auto songs = titletest::StartsOf(r, kSong);
    ASSERT_FALSE(songs.empty()) << r.console.output;
    EXPECT_EQ(songs.front().value("tick", -1L), built);

    const std::vector<Asked> asked = Questions(r);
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

    const auto exits = Records(r, {"CActivityExit"});
    ASSERT_FALSE(exits.empty());
    EXPECT_EQ(exits.front().value("outcome", -1L), firstTry > 0 ? 1 : 2);
    ASSERT_FALSE(Records(r, {"CGameAreaStart"}).empty());
    ASSERT_EQ(r.save.size(), 176u);
    EXPECT_EQ(SavedScore(r.save), uint32_t(10 * right + (right == 6 && picks == 6 ? 50 : 0)));

    // The upper students stand 15 above the hero start (screen y 150): their
    // answers lie from 35 above them, below the 80-pixel question panel.
    Image img;
    ASSERT_TRUE(img.Load(r.Capture(shown)));
    int left = 0, rightSide = 0;
    for (int y = 96; y < 118; ++y)
        for (int x = 1; x < 319; ++x)
            if (img.White(x, y))
                ++(x < 160 ? left : rightSide);
    EXPECT_GT(left, 20);
    EXPECT_GT(rightSide, 20);
}

// In practice the same script scores nothing and ends in the training room,
// its start-menu sound in the tick the Gadget is left.
TEST(KarateRound, PracticeRoundScoresNothingAndReturnsToTheTrainingRoom) {
    const long built = titletest::ExpectedBoot().licensor + 1;
    const GadgetRun r = RunGadget(PRACTICE_TITLE_DIR, 2600, PunchEveryBoard(built + 93, 2500));
    ExpectPracticeRoundBackInTheTrainingRoom(r);
}
