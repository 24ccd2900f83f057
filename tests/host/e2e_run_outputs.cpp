// The outputs another program may read while the run goes on: the audio log
// (--audio-log) and the ticks the input waits for (--input-ack). Either may
// be a FIFO, which the playthrough driver and the fight planner read as the
// run goes; with nobody at its other end the console does not wait for ever
// but stops, and a write that fails (a full disk) is said once, with why.
// A console that does not start leaves them as they were: one refused at a
// profile folder in use must not empty the files of the console using it.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HeldConsole.h"
#include "HostRuntime.h"
#include "MountNamespace.h"
#include "RunConsole.h"

using namespace testsupport;

namespace {

struct Output {
    const char* option;
    const char* what;  // as the console names it
    bool json;         // its lines are JSON objects, else tick numbers
};

// clang-format off
const Output kOutputs[] = {
    {"--audio-log", "the audio log", true},
    {"--input-ack", "the input acknowledgements to", false},
};
// clang-format on

// The real title for 250 ticks (to its title page), its script from standard input, with the
// output given; `before` runs first in the same shell (a reader started in
// the background). A console that waited for ever would be ended after 30 s
// (status 124).
ConsoleRun RunWith(const Output& o, const std::string& dir, const std::string& path, const std::string& before = "") {
    WriteFile(dir + "/input.txt", "tick 10\ntick 20\n");
    std::filesystem::create_directories(dir + "/platform");
    const std::string input =
        std::string(o.option) == "--input-ack" ? "--input - " : "--input '" + dir + "/input.txt' ";
    return RunShell("exec 2>&1; " + before + "timeout 30 '" CONSOLE_PATH "' --headless --frames 250 --profile-dir '" +
                    dir + "/profiles' --platform-dir '" + dir + "/platform' " + input + o.option + " '" + path + "' '" +
                    BRINEHOLD_TITLE_DIR + "' < '" + dir + "/input.txt'; status=$?; wait; exit $status");
}

TEST(RunOutputs, AFifoWithoutAReaderStopsTheConsoleAtStart) {
    for (const Output& o : kOutputs) {
        SCOPED_TRACE(o.option);
        const std::string dir = MakeTempDir("fifo-alone");
        const std::string fifo = dir + "/fifo";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        ConsoleRun run = RunWith(o, dir, fifo);
        EXPECT_EQ(run.exitStatus, 2) << run.output;
        EXPECT_NE(run.output.find("console: nothing reads the FIFO " + fifo + " (" + o.option + ")"), std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("Check for Bonzels"), std::string::npos) << "the title never started";
    }
}

TEST(RunOutputs, AFifoWithAReaderGetsEveryLine) {
    for (const Output& o : kOutputs) {
        SCOPED_TRACE(o.option);
        const std::string dir = MakeTempDir("fifo-read");
        const std::string fifo = dir + "/fifo";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        ConsoleRun run = RunWith(o, dir, fifo, "cat '" + fifo + "' > '" + dir + "/read.txt' & ");
        EXPECT_EQ(run.exitStatus, 0) << run.output;
        const std::vector<std::string> lines = ReadLines(dir + "/read.txt");
        ASSERT_FALSE(lines.empty()) << run.output;
        for (const std::string& line : lines) {
            if (o.json)
                EXPECT_TRUE(line.front() == '{' && line.find("\"tick\":") != std::string::npos) << line;
            else
                EXPECT_EQ(line.find_first_not_of("0123456789"), std::string::npos) << line;
        }
    }
}

TEST(RunOutputs, AWriteThatFailsIsToldOnceWithWhy) {
    for (const Output& o : kOutputs) {
        SCOPED_TRACE(o.option);
        const std::string dir = MakeTempDir("full");
        ConsoleRun run = RunWith(o, dir, "/dev/full");
        EXPECT_EQ(run.exitStatus, 0) << run.output;
        EXPECT_EQ(Occurrences(run.output,
                              std::string("console: cannot write ") + o.what + " /dev/full: No space left on device"),
                  1u)
            << run.output;
    }
}

// Each line of an output as the console writes them: a JSON object of an
// audio call, or a tick number.
void ExpectWholeLines(const Output& o, const std::string& text) {
    EXPECT_EQ(text.find('\0'), std::string::npos) << o.option << ": no run of NUL bytes";
    ASSERT_FALSE(text.empty()) << o.option;
    EXPECT_EQ(text.back(), '\n') << o.option;
    size_t from = 0;
    for (size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1) {
        const std::string line = text.substr(from, end - from);
        if (o.json)
            EXPECT_TRUE(!line.empty() && line.front() == '{' && line.find("\"tick\":") != std::string::npos) << line;
        else
            EXPECT_TRUE(!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) << line;
    }
}

// A console holds its profile folder and writes its audio log and input
// acknowledgements to files; a second one started on the same folder with
// the same files is refused, and the first's files keep every byte, their
// later lines following on after them.
TEST(RunOutputs, AConsoleRefusedAtAFolderInUseLeavesTheFilesOfTheOneUsingIt) {
    const std::string dir = MakeTempDir("refused-outputs");
    std::filesystem::create_directories(dir + "/platform");
    const std::string audio = dir + "/audio.jsonl", acks = dir + "/acks.txt", profiles = dir + "/profiles";
    const std::vector<std::string> common = {"--headless",      "--profile-dir", profiles, "--platform-dir",
                                             dir + "/platform", "--audio-log",   audio};
    std::vector<std::string> firstArgs = common;
    firstArgs.insert(firstArgs.end(), {"--frames", "400", BRINEHOLD_TITLE_DIR});
    HeldConsole first(firstArgs, acks);
    ASSERT_TRUE(first.RunTo(150)) << first.Output();
    const std::string audioBefore = ReadFile(audio), acksBefore = ReadFile(acks);
    ASSERT_FALSE(audioBefore.empty()) << "the title's first audio calls";
    ASSERT_FALSE(acksBefore.empty());

    std::string second = "exec 2>&1; timeout 60 '" CONSOLE_PATH "' --input - --input-ack '" + acks + "' --frames 200";
    for (const std::string& a : common)
        second += " '" + a + "'";
    const ConsoleRun refused = RunShell(second + " '" + BRINEHOLD_TITLE_DIR + "' < /dev/null");
    EXPECT_EQ(refused.exitStatus, 1) << refused.output;
    EXPECT_NE(refused.output.find("the profile folder " + profiles + "/ is in use by another console"),
              std::string::npos)
        << refused.output;
    EXPECT_EQ(ReadFile(audio), audioBefore) << "the audio log of the console using the folder";
    EXPECT_EQ(ReadFile(acks), acksBefore) << "the acknowledgements of the console using the folder";

    ASSERT_TRUE(first.RunTo(300)) << first.Output();
    EXPECT_EQ(first.Finish(), 0) << first.Output();
    struct Kept {
        const Output& output;
        std::string path, before;
    };
    const Kept kept[] = {{kOutputs[0], audio, audioBefore}, {kOutputs[1], acks, acksBefore}};
    for (const Kept& k : kept) {
        const std::string after = ReadFile(k.path);
        EXPECT_GT(after.size(), k.before.size()) << k.output.option << ": later lines";
        EXPECT_EQ(after.compare(0, k.before.size(), k.before), 0) << k.output.option << ": the lines before, kept";
        ExpectWholeLines(k.output, after);
    }
}

// The audio log on a small disk that fills during the run (a tmpfs of one
// page in a mount namespace of the console's own), the test module starting
// a sound at every update: the write that does not fit is said once, and the
// file ends on its last whole line, not inside the one the disk took part of.
TEST(RunOutputs, AnOutputOnADiskThatFillsDuringTheRunEndsOnAWholeLine) {
    std::string why;
    const std::string unshare = MountNamespace(&why);
    if (unshare.empty())
        GTEST_SKIP() << why;
    const std::string dir = MakeTempDir("filling");
    const std::string small = dir + "/small", kept = dir + "/audio.jsonl";
    std::filesystem::create_directories(small);
    std::filesystem::create_directories(dir + "/platform");
    // In the namespace: the tmpfs, the console, and the log copied out
    // before the tmpfs goes with the namespace.
    const std::string inside =
        "mount -t tmpfs -o size=4k tmpfs \"$0\" && kept=\"$1\" && shift && "
        "{ \"$@\"; status=$?; cp \"$0/audio.jsonl\" \"$kept\"; exit $status; }";
    const std::string log = small + "/audio.jsonl";
    ConsoleRun run =
        RunShell("exec 2>&1; TESTAPP=sound TESTAPP_SOUND='" BRINEHOLD_TITLE_DIR "audio/A_SX_MenuSong1_6.ogg' " +
                 unshare + " sh -c '" + inside + "' '" + small + "' '" + kept +
                 "' '" CONSOLE_PATH "' --headless --frames 120 --profile-dir '" + dir + "/profiles' --platform-dir '" +
                 dir + "/platform' --audio-log '" + log + "' '" TEST_TITLE_DIR "'");
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(Occurrences(run.output, "console: cannot write the audio log " + log + ": No space left on device"), 1u)
        << run.output;
    const std::string text = ReadFile(kept);
    EXPECT_LE(text.size(), 4096u);
    EXPECT_GT(text.size(), 4096u - 400u) << "the disk was filled by lines, nearly to its end";
    ExpectWholeLines(kOutputs[0], text);
}

// Whether this process has the file at path open.
bool HoldsOpen(const std::string& file) {
    const std::string path = std::filesystem::weakly_canonical(file).string();
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
        char target[PATH_MAX] = {0};
        const ssize_t n = readlink(e.path().c_str(), target, sizeof target - 1);
        if (n > 0 && path == std::string(target, static_cast<size_t>(n)))
            return true;
    }
    return false;
}

// A window run with no display to open it on does not start, and what it
// had opened by then is closed again.
TEST(RunOutputs, AStartWithNoDisplayClosesTheOutputsItOpened) {
    const std::string dir = MakeTempDir("no-display");
    const std::string audio = dir + "/audio.jsonl";
    const char* display = getenv("DISPLAY");
    const std::string kept = display ? display : "";
    unsetenv("DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    Host::Options o;
    o.audioLogPath = audio;
    o.titleDir = BRINEHOLD_TITLE_DIR;
    const bool started = Host::Init(o);
    if (started)
        Host::Shutdown();
    unsetenv("SDL_VIDEODRIVER");
    if (display)
        setenv("DISPLAY", kept.c_str(), 1);
    ASSERT_FALSE(started) << "a window with no display";
    EXPECT_FALSE(HoldsOpen(audio)) << "the audio log stays open after the failed start";
}

}  // namespace
