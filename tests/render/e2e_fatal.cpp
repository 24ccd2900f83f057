// The fatal error screen as the console shows it: a module fails with a
// two-line message and the captured frame is compared with the text drawn
// from the font's own pixels.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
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

// The rows of the 32 x 32 map a message fills: a line feed starts a row, and
// a line longer than a row goes on in the next one.
std::vector<std::string> MapRows(const std::string& message) {
    std::vector<std::string> rows(1);
    for (char c : message) {
        if (c == '\n') {
            rows.emplace_back();
            continue;
        }
        if (rows.back().size() == 32)
            rows.emplace_back();
        rows.back() += c;
    }
    if (rows.size() > 32)
        rows.resize(32);
    return rows;
}

// Compares a captured frame with the message drawn from the font's own
// pixels over its rows (white on blue 18 of 31; everything else the empty
// tile). Returns the number of wrong pixels and names the first.
int WrongPixels(const std::string& png, const std::vector<std::string>& rows, std::string* first, int* ink) {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    if (!ReadPng(png, w, h, rgba) || w != 320 || h != 240) {
        *first = "no 320 x 240 capture";
        return -1;
    }
    int wrong = 0;
    *ink = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t row = y / 8, col = x / 8;
            int tile = 0;
            if (row < rows.size() && col < 32 && col < rows[row].size())
                tile = SmallTile(rows[row][col]);
            const bool on = Ink(tile, x % 8, y % 8);
            *ink += on;
            const unsigned char* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            const bool ok = on ? (p[0] == 255 && p[1] == 255 && p[2] == 255) : (p[0] == 0 && p[1] == 0 && p[2] == 148);
            if (!ok && wrong++ == 0)
                *first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + std::to_string(p[0]) + "," +
                         std::to_string(p[1]) + "," + std::to_string(p[2]);
        }
    return wrong;
}

TEST(FatalScreen, ShowsTheMessageInWhiteOnBlueFromTheTopLeft) {
    FatalRun r = RunFatalApp({"--frames", "8"}, 4);
    EXPECT_EQ(r.console.exitStatus, Host::kFatalExitStatus) << r.console.output;
    EXPECT_NE(r.console.output.find(std::string(kLine1) + "\n" + kLine2), std::string::npos) << r.console.output;
    // The first line is longer than a row: its last 12 characters take row
    // 1, and the second line starts row 2.
    const std::vector<std::string> rows = MapRows(std::string(kLine1) + "\n" + kLine2);
    ASSERT_EQ(rows,
              (std::vector<std::string>{std::string(kLine1).substr(0, 32), std::string(kLine1).substr(32), kLine2}));
    std::string first;
    int ink = 0;
    EXPECT_EQ(WrongPixels(r.capture, rows, &first, &ink), 0) << "first wrong pixel " << first;
    EXPECT_GT(ink, 300);  // the text is there at all
}

// The real module stopped by a damaged animation (the main menu's sign, cut
// to a few bytes): the whole message, file name included, is on the screen
// over the rows it needs; the name's '_' shows as a blank.
TEST(FatalScreen, ADamagedAnimationsWholeMessageIsShown) {
    const std::string dir = MakeTempDir("fatal-anim");
    const std::string title = dir + "/title/";
    std::filesystem::create_directories(title + "data");
    for (const char* entry : {"meta.inf", "Brinehold.so", "Plenwick.so", "audio", "Tutorials"})
        std::filesystem::create_symlink(std::string(BRINEHOLD_TITLE_DIR) + entry, title + entry);
    const char kDamaged[] = "STD_MENUSIGN4.ANM";
    for (const auto& e : std::filesystem::directory_iterator(std::string(BRINEHOLD_TITLE_DIR) + "data"))
        if (e.path().filename() != kDamaged)
            std::filesystem::create_symlink(e.path(), title + "data/" + e.path().filename().string());
    WriteFile(title + "data/" + kDamaged, std::string(10, '\x01'));
    WriteFile(dir + "/input.txt", "tick 260 press A\ntick 262 release A\n");  // the title page's A: the main menu
    const std::string png = dir + "/fatal.png";
    std::filesystem::create_directories(dir + "/platform");
    ConsoleRun run =
        RunConsole({"--headless", "--frames", "420", "--input", dir + "/input.txt", "--capture", "410:" + png,
                    "--profile-dir", dir + "/profiles", "--platform-dir", dir + "/platform", title});
    EXPECT_EQ(run.exitStatus, Host::kFatalExitStatus) << run.output;
    // The message as standard output has it, whole.
    const size_t at = run.output.find("Corrupt animation file");
    ASSERT_NE(at, std::string::npos) << run.output;
    const std::string message = run.output.substr(at, run.output.find('\n', at) - at);
    EXPECT_NE(message.find("std_menusign4.anm"), std::string::npos) << message;
    ASSERT_GT(message.size(), 32u) << "the message needs more than one row";
    const std::vector<std::string> rows = MapRows(message);
    std::string first;
    int ink = 0;
    EXPECT_EQ(WrongPixels(png, rows, &first, &ink), 0) << "first wrong pixel " << first << " for " << message;
    // The name's last characters lie in the second row, drawn; the '_' is the
    // empty tile, drawn as a blank.
    EXPECT_EQ(SmallTile('_'), 0);
    EXPECT_NE(rows[1].find_first_not_of(' '), std::string::npos);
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
