// Dereruva Verezede in the console, headless, with scripted input: test
// copies of the module start it after a level-progression step (story) or as
// the training room does (practice), see tests/testmodule/GadgetProbe.cpp.
// Judged by the learning log, the audio log, the save file and captures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GadgetRunSupport.h"

using namespace gadgettest;

namespace {

const char kSong[] = "A_SX_FuzmireSong_6.ogg";

// The screen is built in the tick after the probe's; 90 title updates, the
// throw, the present step, 30 updates of flight, then play.
const long kBuilt = titletest::ExpectedBoot().licensor + 1;
const long kThrow = kBuilt + 90;
const long kPlay = kBuilt + 122;

// The script's moves: keys held for a number of ticks, or a strike.
struct Move {
    const char* keys;  // space-separated; "" waits
    long ticks;
};

// One search of the arena, anchored each time in its upper-left corner
// (where the hero's area stops him), so a search cut short by a verdict and
// the walk back still finds its rows: the star above the start (from its
// row, struck both ways), the one below, then the right and left ones from
// two rows each. The hero walks 3 pixels an update.
// clang-format off
const Move kSearch[] = {
    {"UP LEFT", 100}, {"RIGHT", 53}, {"DOWN", 12},                      // (start, start - 19)
    {"RIGHT", 1},     {"B", 1},      {"", 14},    {"LEFT", 1}, {"B", 1}, {"", 14},
    {"DOWN", 20},                                                       // start + 41
    {"RIGHT", 1},     {"B", 1},      {"", 14},    {"LEFT", 1}, {"B", 1}, {"", 14},
    {"UP", 17},       {"RIGHT", 30}, {"B", 1},    {"", 14},             // right star, row start - 10
    {"DOWN", 7},      {"B", 1},      {"", 14},                          // row start + 10
    {"LEFT", 65},     {"B", 1},      {"", 14},                          // left star, row start + 10
    {"UP", 7},        {"B", 1},      {"", 14},                          // row start - 10
};
// clang-format on

std::vector<std::string> Search(long from, long until) {
    std::vector<std::string> s;
    long t = from;
    while (t < until)
        for (const Move& m : kSearch) {
            const std::string keys = m.keys;
            size_t at = 0;
            while (!keys.empty() && at != std::string::npos) {
                const size_t end = keys.find(' ', at);
                const std::string k = keys.substr(at, end == std::string::npos ? std::string::npos : end - at);
                s.push_back("tick " + std::to_string(t) + " press " + k);
                s.push_back("tick " + std::to_string(t + m.ticks) + " release " + k);
                at = end == std::string::npos ? end : end + 1;
            }
            t += m.ticks;
        }
    return s;
}

std::vector<long> Ticks(const GadgetRun& r, const std::string& file) {
    std::vector<long> out;
    for (const json& e : titletest::StartsOf(r, file))
        out.push_back(e.value("tick", -1L));
    return out;
}

// The fixed search has ended the round by about tick 3650 (six questions of
// the new player's place-value tables, the last one right at tick 3453).
const long kFrames = 4200;

}  // namespace

// A fixed search that strikes the stars in turn: six questions, each ended by
// its right answer or by the wrong hit that leaves three answers out; the
// story goes on, and the save holds 10 points a right answer.
TEST(ShurikenRound, StoryRoundEndsAfterSixQuestionsAndGoesOn) {
    const GadgetRun r = RunGadget(STORY_TITLE_DIR, kFrames, Search(kPlay, kFrames - 200), {kPlay});
    const auto songs = Ticks(r, kSong);
    ASSERT_FALSE(songs.empty()) << r.console.output;
    ASSERT_EQ(songs.front(), kBuilt);

    // Every throw: the flight starts in the present step and the thud of
    // the first star's landing comes 11 updates later, once.
    const auto flying = Ticks(r, "A_SX_Shuriken_flying.ogg");
    const auto thuds = Ticks(r, "A_SX_SmallEnemyTrip_6.ogg");
    ASSERT_FALSE(flying.empty());
    EXPECT_EQ(flying.front(), kThrow + 1);
    ASSERT_EQ(thuds.size(), flying.size());
    for (size_t i = 0; i < flying.size(); ++i)
        EXPECT_EQ(thuds[i] - flying[i], 11) << i;

    const std::vector<Asked> asked = Questions(r);
    ASSERT_EQ(asked.size(), 6u) << r.console.output;
    int right = 0, firstTry = 0;
    for (const Asked& a : asked) {
        EXPECT_TRUE(a.right || a.wrong >= 2) << a.question;
        right += a.right ? 1 : 0;
        firstTry += a.right && a.wrong == 0 ? 1 : 0;
    }
    // A hit is followed by its clank or break; one of them per answer record.
    EXPECT_EQ(Ticks(r, "A_SX_WoodOnWoodClank_6.ogg").size(), size_t(right));
    const auto exits = Records(r, {"CActivityExit"});
    ASSERT_FALSE(exits.empty());
    EXPECT_EQ(exits.front().value("outcome", -1), firstTry == 0 ? 2 : 1);
    ASSERT_EQ(r.save.size(), 176u);
    EXPECT_EQ(ReadLE32(r.save, 0), uint32_t(10 * right + (firstTry == 6 ? 50 : 0)));
    EXPECT_EQ(uint8_t(r.save[6]), 7);

    // In the first play update the stars stand with their answers: white
    // strokes, each edged in a dark outline (the text's own, or the star's
    // ink behind it), in the band where the stars stand (above the lower
    // banners).
    Image shot;
    ASSERT_TRUE(shot.Load(r.Capture(kPlay)));
    int white = 0, edged = 0;
    for (int y = 70; y < 160; ++y)
        for (int x = 2; x < 318; ++x) {
            if (!shot.White(x, y))
                continue;
            ++white;
            edged += shot.Dark(x - 1, y) || shot.Dark(x + 1, y) || shot.Dark(x, y - 1) || shot.Dark(x, y + 1);
        }
    EXPECT_GT(white, 60);
    EXPECT_GT(edged, 20);
}

// In practice the same search scores nothing and ends in the training room.
TEST(ShurikenRound, PracticeRoundScoresNothingAndReturnsToTheTrainingRoom) {
    const long frames = kFrames + 1000;
    const GadgetRun r = RunGadget(PRACTICE_TITLE_DIR, frames, Search(kPlay, frames - 200));
    ExpectPracticeRoundBackInTheTrainingRoom(r);
}
