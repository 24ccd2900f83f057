// The hint's tutorial played through in the console with the real game module:
// the platform's tutorial application (a stand-in) for a fractions question
// and Plenwick for a geometry one.
//
// The run uses a test copy of the module whose first state is a test-only
// screen (tests/testmodule/TutorialProbe.cpp) that writes a line per frame,
// asks for the current question's lesson on HINT and moves to the next
// subject on RIGHT.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunConsole.h"

using namespace testsupport;

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        out.push_back(text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos));
        if (nl == std::string::npos)
            break;
        pos = nl + 1;
    }
    return out;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// The lines of the probe, the lesson applications and the naming, in order.
std::vector<std::string> Events(const std::string& output) {
    std::vector<std::string> out;
    for (const std::string& l : Lines(output))
        if (StartsWith(l, "TutorialProbe:") || StartsWith(l, "*mTutorialData:") || StartsWith(l, "Tuvory:") ||
            StartsWith(l, "Calling tutorial:"))
            out.push_back(l);
    return out;
}

std::string Quoted(const std::string& line) {
    size_t a = line.find('\''), b = line.rfind('\'');
    return a == std::string::npos || b <= a ? std::string() : line.substr(a + 1, b - a - 1);
}

const char kFrameSubject0[] = "TutorialProbe: frame in state 2, subject 0";
const char kFrameSubject1[] = "TutorialProbe: frame in state 2, subject 1";
const char kFrameSubject2[] = "TutorialProbe: frame in state 2, subject 2";

// One console run, shared by the tests below.
class TutorialLaunch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = MakeTempDir("tutorial-e2e");
        // Tick 10: hint (fractions). Tick 11 launches, the lesson runs from
        // tick 12 and leaves on the press of tick 15; the game's frames go
        // on from tick 16. Ticks 20 and 22: on to place value, then
        // geometry. Tick 30: hint; tick 31 launches Plenwick, which runs
        // ticks 32 to 36 and leaves on the B of tick 36; the game's
        // frames go on from tick 37 to the end of the run at tick 44.
        WriteFile(dir_ + "/input.txt",
                  "tick 10 press HINT\ntick 11 release HINT\n"
                  "tick 15 press A\ntick 16 release A\n"
                  "tick 20 press RIGHT\ntick 21 release RIGHT\ntick 22 press RIGHT\ntick 23 release RIGHT\n"
                  "tick 30 press HINT\ntick 31 release HINT\n"
                  "tick 36 press B\ntick 37 release B\n");
        run_ = RunConsole({"--headless", "--frames", "45", "--input", dir_ + "/input.txt", "--profile-dir",
                           dir_ + "/profiles", "--grade", "2", "--capture", "34:" + dir_ + "/lesson.png", "--capture",
                           "40:" + dir_ + "/game.png", PROBE_TITLE_DIR});
        events_ = Events(run_.output);
    }

    static std::string dir_;
    static ConsoleRun run_;
    static std::vector<std::string> events_;
};
std::string TutorialLaunch::dir_;
ConsoleRun TutorialLaunch::run_;
std::vector<std::string> TutorialLaunch::events_;

TEST_F(TutorialLaunch, HintPushesTheLessonAndTheGameGoesOnAfterIt) {
    ASSERT_EQ(run_.exitStatus, 0) << run_.output;
    // Up to the first hint the probe runs a frame a tick in its state.
    size_t hint = 0;
    while (hint < events_.size() && events_[hint] != "TutorialProbe: hint")
        ++hint;
    ASSERT_LT(hint, events_.size()) << run_.output;
    ASSERT_GE(hint, 1u);
    for (size_t i = 0; i < hint; ++i)
        EXPECT_EQ(events_[i], kFrameSubject0) << i;

    std::vector<std::string> rest(events_.begin() + hint, events_.end());
    ASSERT_GE(rest.size(), 3u) << run_.output;
    std::string fractions = Quoted(rest[1]);
    ASSERT_TRUE(StartsWith(rest[1], "Calling tutorial:")) << rest[1];
    EXPECT_TRUE(StartsWith(fractions, "F.") || StartsWith(fractions, "FS.")) << fractions;
    std::string geometry;
    for (size_t i = 2; i < rest.size() && geometry.empty(); ++i)
        if (StartsWith(rest[i], "Calling tutorial:"))
            geometry = Quoted(rest[i]);
    EXPECT_TRUE(StartsWith(geometry, "G.")) << geometry;

    std::vector<std::string> expected = {"TutorialProbe: hint", "Calling tutorial: '" + fractions + "'",
                                         // No game frame in the tick of the push (11), nor while the
                                         // lesson is on top (12 to 15).
                                         "Tuvory: lesson '" + fractions + "'"};
    for (int tick = 16; tick <= 19; ++tick)
        expected.push_back(kFrameSubject0);
    expected.push_back(kFrameSubject1);  // tick 20
    expected.push_back(kFrameSubject1);  // tick 21
    for (int tick = 22; tick <= 30; ++tick)
        expected.push_back(kFrameSubject2);
    expected.push_back("TutorialProbe: hint");
    expected.push_back("Calling tutorial: '" + geometry + "'");
    // Tick 31 pushes and runs no frame; Plenwick has the bare id and runs
    // until tick 36.
    expected.push_back("*mTutorialData: " + geometry);
    // From the next tick the game runs its frames in the same state again,
    // and nothing is pushed again.
    for (int tick = 37; tick <= 44; ++tick)
        expected.push_back(kFrameSubject2);
    EXPECT_EQ(rest, expected) << run_.output;
}

TEST_F(TutorialLaunch, PlenwickShowsItsLessonOnTopOfTheGame) {
    ASSERT_EQ(run_.exitStatus, 0) << run_.output;
    int w = 0, h = 0;
    std::vector<unsigned char> lesson, game;
    ASSERT_TRUE(ReadPng(dir_ + "/lesson.png", w, h, lesson));
    ASSERT_EQ(w * h, 320 * 240);
    ASSERT_TRUE(ReadPng(dir_ + "/game.png", w, h, game));
    EXPECT_NE(lesson, game);
    // Plenwick's own frames are checked in tests/plenwick.
}

}  // namespace
