// The fatal error screen as the console shows it: a module fails with a
// two-line message and the captured frame is compared with the text drawn
// from the font's own pixels.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "BgFont.h"
#include "HostRuntime.h"
#include "RunConsole.h"

using namespace testsupport;

namespace {

const char kLine1[] = "kresh/src/File, 81: m_bIsOpen && a long tail";  // 44 characters
const char kLine2[] = "Second line.";

// The small font's tile of a character, by its groups: a-z from 306, A-Z
// from 340, digits from 374, then ; : " - , . ! ' ?; others empty.
int SmallTile(char c) {
    const std::string punctuation = ";:\"-,.!'?";
    if (c >= 'a' && c <= 'z')
        return 306 + (c - 'a');
    if (c >= 'A' && c <= 'Z')
        return 340 + (c - 'A');
    if (c >= '0' && c <= '9')
        return 374 + (c - '0');
    size_t p = punctuation.find(c);
    return p == std::string::npos ? 0 : 384 + static_cast<int>(p);
}

bool Ink(int tile, int x, int y) {
    const u8 b = fonts16_Char[tile * 32 + y * 4 + x / 2];
    return ((x % 2) ? (b >> 4) : (b & 15)) != 0;
}

struct FatalRun {
    ConsoleRun console;
    std::vector<std::string> trace;
    std::string capture;
};

FatalRun RunFatalApp(const std::vector<std::string>& extra, long captureTick) {
    FatalRun r;
    std::string dir = MakeTempDir("fatal");
    r.capture = dir + "/frame.png";
    std::vector<std::string> args = {"--headless", "--module", "FatalApp.so"};
    if (captureTick >= 0) {
        args.push_back("--capture");
        args.push_back(std::to_string(captureTick) + ":" + r.capture);
    }
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back(FATAL_TITLE_DIR);
    r.console = RunConsole(args, {{"FATALAPP_TRACE", dir + "/trace.txt"}});
    r.trace = ReadLines(dir + "/trace.txt");
    return r;
}

bool Contains(const std::vector<std::string>& lines, const std::string& s) {
    for (const std::string& l : lines)
        if (l == s)
            return true;
    return false;
}

TEST(FatalScreen, ShowsTheMessageInWhiteOnBlueFromTheTopLeft) {
    FatalRun r = RunFatalApp({"--frames", "8"}, 4);
    EXPECT_EQ(r.console.exitStatus, Host::kFatalExitStatus) << r.console.output;
    EXPECT_NE(r.console.output.find(std::string(kLine1) + "\n" + kLine2), std::string::npos) << r.console.output;
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    ASSERT_TRUE(ReadPng(r.capture, w, h, rgba));
    ASSERT_EQ(w, 320);
    ASSERT_EQ(h, 240);
    // Row 0 holds the first 32 characters of the first line (the rest falls
    // beyond the map), row 1 the second line; everything else is the empty
    // tile. Blue is 18 of 31.
    const std::string rows[2] = {std::string(kLine1).substr(0, 32), kLine2};
    int wrong = 0, inkPixels = 0;
    std::string first;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int row = y / 8, col = x / 8;
            int tile = 0;
            if (row < 2 && col < 32 && col < static_cast<int>(rows[row].size()))
                tile = SmallTile(rows[row][col]);
            const bool ink = Ink(tile, x % 8, y % 8);
            inkPixels += ink;
            const unsigned char* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            const bool ok = ink ? (p[0] == 255 && p[1] == 255 && p[2] == 255) : (p[0] == 0 && p[1] == 0 && p[2] == 148);
            if (!ok && wrong++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + std::to_string(p[0]) + "," +
                        std::to_string(p[1]) + "," + std::to_string(p[2]);
        }
    EXPECT_EQ(wrong, 0) << "first wrong pixel " << first;
    EXPECT_GT(inkPixels, 300);  // the text is there at all
}

TEST(FatalScreen, TheRunEndsWithoutExitWhenFramesRunOut) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"--frames", {"--frames", "5"}},
        {"power-off after the failure", {"--power-off-at", "3", "--frames", "100"}},
    };
    for (const Case& c : cases) {
        FatalRun r = RunFatalApp(c.args, -1);
        EXPECT_EQ(r.console.exitStatus, Host::kFatalExitStatus) << c.name << ": " << r.console.output;
        EXPECT_TRUE(Contains(r.trace, "panic")) << c.name;
        EXPECT_FALSE(Contains(r.trace, "exit")) << c.name;
        // The module's updates stopped at the failure.
        EXPECT_FALSE(Contains(r.trace, "update 2")) << c.name;
    }
}

TEST(FatalScreen, ClosingTheWindowEndsTheRun) {
    std::string dir = MakeTempDir("fatal-close");
    std::string trace = dir + "/trace.txt";
    pid_t pid = fork();
    if (pid == 0) {
        setenv("FATALAPP_TRACE", trace.c_str(), 1);
        execl(CONSOLE_PATH, CONSOLE_PATH, "--headless", "--module", "FatalApp.so", FATAL_TITLE_DIR,
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // Wait for the failure, then close: the platform treats SIGTERM as the
    // window's close button.
    for (int i = 0; i < 500 && !Contains(ReadLines(trace), "panic"); ++i)
        usleep(20000);
    usleep(100000);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), Host::kFatalExitStatus);
    EXPECT_FALSE(Contains(ReadLines(trace), "exit"));
}

}  // namespace
