// Vurodi Daziri in the console, headless, with scripted input: test copies of
// the module start it after a level-progression step (story) or as the
// training room does (practice), see tests/testmodule/GadgetProbe.cpp. Judged
// by the learning log, the audio log, the save file and captures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GadgetRunSupport.h"

using namespace gadgettest;

namespace {

const char kPop[] = "A_SX_Smack1_6.ogg";

const long kBuilt = titletest::ExpectedBoot().licensor + 1;
// The title's 90 updates from the screen's first, then the ask update: the
// first play update.
const long kPlay = kBuilt + 91;

// From the left edge of the hero's area, walk right a column (80 pixels) at
// a time and jump there, then walk back to the left edge; over and over.
// While the hero reacts or walks back the game ignores the pad.
std::vector<std::string> SweepAndJump(long from, long until) {
    std::vector<std::string> s;
    const auto at = [&](long t, const std::string& what) { s.push_back("tick " + std::to_string(t) + " " + what); };
    long t = from;
    while (t < until) {
        at(t, "press LEFT");
        at(t + 100, "release LEFT");
        t += 101;
        for (int column = 0; column < 4 && t < until; ++column) {
            at(t, "press RIGHT");
            at(t + 27, "release RIGHT");
            for (int jump = 0; jump < 2; ++jump) {
                at(t + 30 + 40 * jump, "press A");
                at(t + 31 + 40 * jump, "release A");
            }
            t += 110;
        }
    }
    return s;
}

// White pixels above the banners.
int WhiteAbove(const Image& shot) {
    int white = 0;
    for (int y = 0; y < 158; ++y)
        for (int x = 0; x < shot.w; ++x)
            white += shot.White(x, y) ? 1 : 0;
    return white;
}

}  // namespace

// The fixed sweep ends the round after six questions, each ended by its
// right answer or by the wrong pop that leaves no choice. Every answer
// record follows a smack in the update before it; the save of the
// progression step holds 10 points a right answer (the bonus would come
// only in a later save). The answers show only once their bubbles are low.
TEST(BubbleRound, StoryRoundEndsAfterSixQuestionsAndGoesOn) {
    const long early = kPlay + 5, late = kPlay + 140;
    const GadgetRun r = RunGadget(STORY_TITLE_DIR, 5200, SweepAndJump(kPlay + 1, 5000), {early, late});
    ASSERT_EQ(r.built, kBuilt) << r.console.output;

    const std::vector<Asked> asked = Questions(r);
    ASSERT_EQ(asked.size(), 6u);
    int right = 0;
    for (const Asked& a : asked) {
        EXPECT_TRUE(a.right || a.wrong >= 2) << a.question;
        right += a.right ? 1 : 0;
    }
    std::vector<long> pops;
    for (const json& e : titletest::StartsOf(r, kPop))
        pops.push_back(TickOf(e));
    const auto answers = Records(r, {"CCorrectAnswer", "CWrongAnswer"});
    ASSERT_EQ(pops.size(), answers.size());
    for (size_t i = 0; i < answers.size(); ++i)
        EXPECT_EQ(TickOf(answers[i]), pops[i] + 1) << i;
    // No pop before the bubbles have sunk to a jump's reach.
    ASSERT_FALSE(pops.empty());
    EXPECT_GT(pops.front(), kPlay + 60);

    const auto exits = Records(r, {"CActivityExit"});
    ASSERT_FALSE(exits.empty());
    const auto areas = Records(r, {"CGameAreaStart"});
    ASSERT_FALSE(areas.empty());
    EXPECT_EQ(TickOf(areas.front()), TickOf(exits.front()));
    ASSERT_EQ(r.save.size(), 176u);
    EXPECT_EQ(ReadLE32(r.save, 0), uint32_t(10 * right));

    Image a, b;
    ASSERT_TRUE(a.Load(r.Capture(early)));
    ASSERT_TRUE(b.Load(r.Capture(late)));
    const int whiteEarly = WhiteAbove(a), whiteLate = WhiteAbove(b);
    // The generated art carries white frame labels and black outlines of its
    // own: the answers show as the white that comes with the sunk bubbles.
    EXPECT_GT(whiteLate - whiteEarly, 60);
}

// In practice the same sweep scores nothing and ends in the training room.
TEST(BubbleRound, PracticeRoundScoresNothingAndReturnsToTheTrainingRoom) {
    const GadgetRun r = RunGadget(PRACTICE_TITLE_DIR, 5200, SweepAndJump(kPlay + 1, 5000));
    ASSERT_EQ(r.built, kBuilt) << r.console.output;
    ExpectPracticeRoundBackInTheTrainingRoom(r);
}
