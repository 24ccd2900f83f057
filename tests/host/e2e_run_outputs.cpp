// The outputs another program may read while the run goes on: the audio log
// (--audio-log) and the ticks the input waits for (--input-ack). Either may
// be a FIFO, which the playthrough driver and the fight planner read as the
// run goes; with nobody at its other end the console does not wait for ever
// but stops, and a write that fails (a full disk) is said once, with why.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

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

}  // namespace
