// Doruvod Uzaruda in the console, headless, with a fixed script: a test copy
// of the module starts it after a level-progression step (see
// tests/testmodule/GadgetProbe.cpp). Judged by the learning log, the audio
// log and the save file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GadgetRunSupport.h"

using namespace gadgettest;

namespace {

const char kSong[] = "A_SX_FuzmireSong_6.ogg";
const char kSplash[] = "A_SX_SmallSplash_6.ogg";
const char kCollapse[] = "A_SX_Collapse_6.ogg";

void Hold(std::vector<std::string>& s, long from, long ticks, const std::string& button) {
    s.push_back("tick " + std::to_string(from) + " press " + button);
    s.push_back("tick " + std::to_string(from + ticks) + " release " + button);
}

// Over and over: to the left edge of the hero's area (35 px left of the
// first column), then to each column in turn, 80 px apart at 3 px an update,
// and a jump there.
std::vector<std::string> JumpAtEveryColumn(long from, long until) {
    std::vector<std::string> s;
    for (long t = from; t < until;) {
        Hold(s, t, 110, "LEFT");
        t += 112;
        for (int c = 0; c < 4; ++c) {
            const long walk = c == 0 ? 12 : 27;
            Hold(s, t, walk, "RIGHT");
            t += walk + 2;
            Hold(s, t, 1, "A");
            t += 45;
        }
    }
    return s;
}

}  // namespace

// Six questions, each ended by its right answer or by the third slot out;
// a splash at the title's end and at every pick; the knock-down for every
// question lost that way; the story goes on and its save holds 10 points a
// right answer (and the bonus, added before the save, for six first tries).
TEST(ScallopRound, StoryRoundEndsAfterSixQuestionsAndGoesOn) {
    const long built = titletest::ExpectedBoot().licensor + 1;
    const GadgetRun r = RunGadget(STORY_TITLE_DIR, 6000, JumpAtEveryColumn(built + 130, 5900));
    const auto songs = titletest::StartsOf(r, kSong);
    ASSERT_FALSE(songs.empty()) << r.console.output;
    EXPECT_EQ(songs.front().value("tick", -1L), built);

    const auto answers = Records(r, {"CCorrectAnswer", "CWrongAnswer"});
    const std::vector<Asked> asked = Questions(r);
    ASSERT_EQ(asked.size(), 6u) << r.console.output;
    int right = 0, firstTry = 0, lost = 0;
    for (const Asked& a : asked) {
        EXPECT_TRUE(a.right || a.wrong >= 2) << a.question;
        right += a.right ? 1 : 0;
        firstTry += a.right && a.wrong == 0 ? 1 : 0;
        lost += a.right ? 0 : 1;
    }
    EXPECT_EQ(titletest::StartsOf(r, kSplash).size(), 1 + answers.size());
    EXPECT_EQ(static_cast<int>(titletest::StartsOf(r, kCollapse).size()), lost);

    const auto exits = Records(r, {"CActivityExit"});
    ASSERT_FALSE(exits.empty());
    EXPECT_FALSE(Records(r, {"CGameAreaStart"}).empty());
    ASSERT_EQ(r.save.size(), 176u);
    EXPECT_EQ(SavedScore(r.save), uint32_t(10 * right + (firstTry == 6 ? 50 : 0)));
}

// In practice the same script scores nothing and ends in the training room,
// its start-menu sound in the tick the Gadget is left.
TEST(ScallopRound, PracticeRoundScoresNothingAndReturnsToTheTrainingRoom) {
    const long built = titletest::ExpectedBoot().licensor + 1;
    const GadgetRun r = RunGadget(PRACTICE_TITLE_DIR, 6000, JumpAtEveryColumn(built + 130, 5900));
    ExpectPracticeRoundBackInTheTrainingRoom(r);
}
