// The tutorial application in the console, pushed three times by the hint of
// the tutorial probe screen (tests/testmodule/TutorialProbe.cpp) of the
// game's test copy, with a geometry question, one run for every case:
//   1. touches on the replay button's edges, a press on it, a pen kept down,
//      and a pen that slides onto the quit button;
//   2. the B button;
//   3. B and HINT in the same tick.
// Between the launches the game's own buttons (RIGHT: the next subject)
// must work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlenwickTestSupport.h"
#include "RunConsole.h"

using namespace testsupport;
using namespace plenwick;

namespace {

const char kScript[] =
    "tick 2 press RIGHT\ntick 3 release RIGHT\ntick 4 press RIGHT\ntick 5 release RIGHT\n"
    // Launch 1: pushed in tick 9, updated from tick 10.
    "tick 8 press HINT\ntick 9 release HINT\n"
    "tick 12 touch 234 49\ntick 13 touch 235 50\ntick 14 untouch\n"  // on the edges: nothing
    "tick 15 touch 235 49\ntick 16 touch 240 40\ntick 17 untouch\n"  // one replay press
    "tick 19 touch 10 100\ntick 20 touch 280 30\ntick 21 untouch\n"  // slides onto quit: pops in 20
    "tick 23 press RIGHT\ntick 24 release RIGHT\n"
    "tick 25 press RIGHT\ntick 26 release RIGHT\ntick 27 press RIGHT\ntick 28 release RIGHT\n"
    // Launch 2: pushed in tick 31; B pops it in tick 34.
    "tick 30 press HINT\ntick 31 release HINT\n"
    "tick 34 press B\ntick 35 release B\n"
    // Launch 3: pushed in tick 39; B and HINT in tick 42.
    "tick 38 press HINT\ntick 39 release HINT\n"
    "tick 42 press B HINT\ntick 43 release B HINT\n";
const int kFrames = 48;

std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& lead) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        if (line.compare(0, lead.size(), lead) == 0)
            out.push_back(line);
        if (nl == std::string::npos)
            break;
        pos = nl + 1;
    }
    return out;
}

class PlenwickConsole : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = MakeTempDir("plenwick-console");
        WriteFile(dir_ + "/input.txt", kScript);
        run_ = RunConsole({"--headless",
                           "--frames",
                           std::to_string(kFrames),
                           "--input",
                           dir_ + "/input.txt",
                           "--profile-dir",
                           dir_ + "/profiles",
                           "--grade",
                           "2",
                           "--log",
                           dir_ + "/log.jsonl",
                           "--audio-log",
                           dir_ + "/audio.jsonl",
                           "--capture",
                           "10:" + dir_ + "/first.png",
                           "--capture",
                           "15:" + dir_ + "/replayed.png",
                           "--capture",
                           "35:" + dir_ + "/game.png",
                           PROBE_TITLE_DIR});
        const std::vector<std::string> shown = LinesStartingWith(run_.output, "dispaying tutorial  ");
        if (!shown.empty())
            lessonFile_ = std::string(PROBE_TITLE_DIR) + "Tutorials/Art" + shown[0].substr(20);
    }

    static std::string dir_;
    static ConsoleRun run_;
    static std::string lessonFile_;
};
std::string PlenwickConsole::dir_;
ConsoleRun PlenwickConsole::run_;
std::string PlenwickConsole::lessonFile_;

TEST_F(PlenwickConsole, TheGameRunsAroundEachLessonAndItsButtonsWork) {
    ASSERT_EQ(run_.exitStatus, 0) << run_.output;
    // No game frame while the lesson is on top: from its push (ticks 9,
    // 31, 39) to its pop (20, 34, 42). RIGHT changes the subject.
    std::vector<std::string> expected;
    for (int tick = 0; tick < kFrames; ++tick) {
        if ((tick >= 9 && tick <= 20) || (tick >= 31 && tick <= 34) || (tick >= 39 && tick <= 42))
            continue;
        int subject = 2;
        if (tick < 2)
            subject = 0;
        else if (tick < 4)
            subject = 1;
        else if (tick >= 23 && tick < 25)
            subject = 0;
        else if (tick >= 25 && tick < 27)
            subject = 1;
        expected.push_back("TutorialProbe: frame in state 2, subject " + std::to_string(subject));
    }
    EXPECT_EQ(LinesStartingWith(run_.output, "TutorialProbe: frame"), expected) << run_.output;
}

TEST_F(PlenwickConsole, EachLaunchReadsItsIdAndLogsItsStartAndExit) {
    ASSERT_EQ(run_.exitStatus, 0) << run_.output;
    const std::vector<std::string> ids = LinesStartingWith(run_.output, "*mTutorialData: ");
    ASSERT_EQ(ids.size(), 3u) << run_.output;
    const std::string id = ids[0].substr(16);
    EXPECT_EQ(id.compare(0, 2, "G."), 0) << id;
    EXPECT_EQ(LinesStartingWith(run_.output, "type = "), std::vector<std::string>(3, "type = " + id));
    EXPECT_TRUE(LinesStartingWith(run_.output, "Using new system").empty()) << "the game passes the bare id";
    EXPECT_EQ(run_.output.find("Assertion failed"), std::string::npos) << run_.output;
    EXPECT_EQ(LogRecords(dir_ + "/log.jsonl", {"CTutorialStart", "CTutorialExit"}),
              (std::vector<std::string>{"9 CTutorialStart " + id, "20 CTutorialExit", "31 CTutorialStart " + id,
                                        "34 CTutorialExit", "39 CTutorialStart " + id, "42 CTutorialExit"}));
}

TEST_F(PlenwickConsole, TouchesPressAButtonOnlyInsideItsEdgesAndOncePerPen) {
    ASSERT_EQ(run_.exitStatus, 0) << run_.output;
    // Touch records in touch coordinates: y counted from the bottom.
    EXPECT_EQ(LinesStartingWith(run_.output, "[CTuvoryInterface]"),
              (std::vector<std::string>{"[CTuvoryInterface] (234, 191)", "[CTuvoryInterface] (235, 190)",
                                        "[CTuvoryInterface] (235, 190)",  // the pen-up of tick 14
                                        "[CTuvoryInterface] (235, 191)", "[CTuvoryInterface] (240, 200)",
                                        "[CTuvoryInterface] (240, 200)", "[CTuvoryInterface] (10, 140)",
                                        "[CTuvoryInterface] (280, 210)"}))
        << run_.output;
    EXPECT_EQ(LinesStartingWith(run_.output, "*****replay button touched*****").size(), 1u);
    EXPECT_EQ(LinesStartingWith(run_.output, "*****quit button touched*****").size(), 1u);
}

TEST_F(PlenwickConsole, StandardSoundsComeInTheirTicksAndOrder) {
    ASSERT_EQ(run_.exitStatus, 0) << run_.output;
    std::vector<std::string> standard;
    bool clipBeforeStart = false;
    bool started = false;
    for (const Started& s : StartedSounds(dir_ + "/audio.jsonl")) {
        if (s.name.compare(0, 8, "TUT_GEO.") == 0) {
            clipBeforeStart = clipBeforeStart || !started;
            continue;
        }
        started = started || s.name == "A_KROX_TutStart_6.ogg";
        standard.push_back(std::to_string(s.tick) + " " + s.name);
    }
    EXPECT_FALSE(clipBeforeStart) << "the start sound comes before the lesson's first clip";
    // The replay of tick 15 restarts the lesson after its click; the click's
    // second counts in the next step, so it opens on its first clip at once.
    ASSERT_FALSE(lessonFile_.empty()) << run_.output;
    const std::vector<std::string> clips = LessonClips(lessonFile_);
    ASSERT_FALSE(clips.empty());
    std::vector<std::string> tick15;
    for (const Started& s : StartedSounds(dir_ + "/audio.jsonl"))
        if (s.tick == 15)
            tick15.push_back(s.name);
    EXPECT_EQ(tick15, (std::vector<std::string>{"A_KROX_HintButtonSfx_6.ogg", clips.front()}));
    // The lesson is never over here, so no end sound; replay and quit in
    // one tick play the quit sound first.
    EXPECT_EQ(standard, (std::vector<std::string>{"9 A_KROX_TutStart_6.ogg", "15 A_KROX_HintButtonSfx_6.ogg",
                                                  "20 A_KROX_TutInterrupt_6.ogg", "31 A_KROX_TutStart_6.ogg",
                                                  "34 A_KROX_TutInterrupt_6.ogg", "39 A_KROX_TutStart_6.ogg",
                                                  "42 A_KROX_TutInterrupt_6.ogg", "42 A_KROX_HintButtonSfx_6.ogg"}));
}

TEST_F(PlenwickConsole, FramesShowTheBackdropTheButtonsAndTheLesson) {
    ASSERT_EQ(run_.exitStatus, 0) << run_.output;
    ASSERT_FALSE(lessonFile_.empty()) << run_.output;
    Image first = LoadImage(dir_ + "/first.png");
    ASSERT_EQ(first.width * first.height, 320 * 240);
    EXPECT_EQ(Differences(first, LessonFirstFrame(lessonFile_)), 0);
    // The tick of the replay press ends on a frame with both buttons
    // released: the pressed image was taken down within the tick.
    Image replayed = LoadImage(dir_ + "/replayed.png");
    ASSERT_EQ(replayed.width * replayed.height, 320 * 240);
    EXPECT_EQ(Differences(Crop(replayed, kReplayX, kButtonY, 2 * kButtonSize + 3, kButtonSize),
                          Crop(InterfaceScreen(), kReplayX, kButtonY, 2 * kButtonSize + 3, kButtonSize)),
              0);
    // Once popped, the game draws its own screen again.
    Image game = LoadImage(dir_ + "/game.png");
    ASSERT_EQ(game.width * game.height, 320 * 240);
    EXPECT_GT(Differences(game, InterfaceScreen()), 320 * 240 / 2);
}

}  // namespace
