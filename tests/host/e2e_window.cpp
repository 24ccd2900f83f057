// The console in a real window, on a private X server.
#include <gtest/gtest.h>
#include "OggClip.h"
#include "PrivateXServer.h"
#include "RunConsole.h"

using namespace testsupport;

namespace {

TEST(ConsoleWindow, DrawsInAWindowAndCapturesAt320x240) {
    PrivateXServer x;
    if (!x.ok())
        GTEST_SKIP() << "Xvfb is not available";
    std::string dir = MakeTempDir("window");
    std::string png = dir + "/win.png";
    ConsoleRun run = RunConsole({"--scale", "2", "--frames", "20", "--capture", "15:" + png, TEST_TITLE_DIR},
                                {{"DISPLAY", x.display()}, {"TESTAPP", "draw"}, {"SDL_AUDIODRIVER", "dummy"}});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    ASSERT_TRUE(ReadPng(png, w, h, px));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    // Red inside the rectangle drawn at x 10..109, y 20..69; blue outside.
    const unsigned char* in = &px[(static_cast<size_t>(40) * w + 50) * 4];
    const unsigned char* out = &px[(static_cast<size_t>(200) * w + 200) * 4];
    EXPECT_EQ(in[0], 255);
    EXPECT_EQ(in[2], 0);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[2], 255);
}

// A sound whose headers read, so that it runs its length, but whose audio
// the mixer cannot take (nine channels, more than SDL mixes), started at
// every update as a title may start an effect: its fault is said once, with
// why, not once a start.
TEST(ConsoleWindow, ASoundThatDoesNotDecodeIsToldOnce) {
    PrivateXServer x;
    if (!x.ok())
        GTEST_SKIP() << "Xvfb is not available";
    const std::string dir = MakeTempDir("window-sound");
    const std::string sound = dir + "/nine.ogg";
    ASSERT_TRUE(WriteSilentOgg(sound, 8000, 8000, 9));
    ConsoleRun run = RunConsole(
        {"--frames", "20", "--audio-log", dir + "/audio.jsonl", TEST_TITLE_DIR},
        {{"DISPLAY", x.display()}, {"TESTAPP", "sound"}, {"TESTAPP_SOUND", sound}, {"SDL_AUDIODRIVER", "dummy"}});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    size_t started = 0;
    for (const std::string& line : ReadLines(dir + "/audio.jsonl"))
        started +=
            line.find("\"StartAudio\"") != std::string::npos && line.find("\"result\":\"ok\"") != std::string::npos;
    EXPECT_EQ(started, 20u) << "its headers read: it starts at every update";
    EXPECT_EQ(Occurrences(run.output, "console: cannot decode " + sound + ": "), 1u) << run.output;
}

}  // namespace
