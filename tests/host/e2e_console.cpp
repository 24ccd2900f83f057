// The application manager driving the test module in a child process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <sstream>
#include "HeldConsole.h"
#include "RunConsole.h"

using namespace testsupport;

namespace {

struct Traced {
    ConsoleRun run;
    std::vector<std::string> trace;
};

// Runs the test module headless with the given actions and returns its trace.
Traced RunTestApp(const std::map<std::string, std::string>& appEnv, std::vector<std::string> args) {
    std::string dir = MakeTempDir("trace");
    std::map<std::string, std::string> env = appEnv;
    env["TESTAPP_TRACE"] = dir + "/trace.txt";
    env["TESTAPP_SELF"] = TEST_APP_PATH;
    args.insert(args.begin(), "--headless");
    args.push_back(TEST_TITLE_DIR);
    Traced t;
    t.run = RunConsole(args, env);
    t.trace = ReadLines(dir + "/trace.txt");
    return t;
}

// The trace without the millisecond stamps of the update lines.
std::vector<std::string> Calls(const std::vector<std::string>& trace) {
    std::vector<std::string> out;
    for (const std::string& line : trace) {
        size_t ms = line.find(" ms ");
        out.push_back(ms == std::string::npos ? line : line.substr(0, ms));
    }
    return out;
}

std::vector<std::string> Matching(const std::vector<std::string>& trace, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : trace)
        if (line.compare(0, prefix.size(), prefix) == 0)
            out.push_back(line.substr(prefix.size()));
    return out;
}

TEST(ConsoleLifeCycle, CreateEnterUpdatesExitDestroyInOrder) {
    Traced t = RunTestApp({}, {"--frames", "3"});
    ASSERT_EQ(t.run.exitStatus, 0) << t.run.output;
    std::vector<std::string> expected = {"root create",   "root enter", "root update 0", "root update 1",
                                         "root update 2", "root exit",  "root destroy"};
    EXPECT_EQ(Calls(t.trace), expected);
}

TEST(ConsoleLifeCycle, PushRunsNextTickAndPopReturnsToTheAppBelow) {
    Traced t = RunTestApp({{"TESTAPP", "push@1"}, {"TESTAPP_CHILD", "pop@1"}}, {"--frames", "6"});
    ASSERT_EQ(t.run.exitStatus, 0) << t.run.output;
    std::vector<std::string> expected = {"root create",    "root enter",    "root update 0", "root update 1",
                                         "child create",   "root suspend",  "child enter",   "child update 0",
                                         "child update 1", "child exit",    "child destroy", "root resume",
                                         "root update 2",  "root update 3", "root exit",     "root destroy"};
    EXPECT_EQ(Calls(t.trace), expected);
    // The child's first update is the tick after the push: one tick of 33 or 34 ms later.
    std::vector<std::string> pushTick = Matching(t.trace, "root update 1 ms ");
    std::vector<std::string> childFirst = Matching(t.trace, "child update 0 ms ");
    ASSERT_EQ(pushTick.size(), 1u);
    ASSERT_EQ(childFirst.size(), 1u);
    int step = std::stoi(childFirst[0]) - std::stoi(pushTick[0]);
    EXPECT_GE(step, 33);
    EXPECT_LE(step, 34);
}

TEST(ConsoleLifeCycle, PoppingTheLastAppEndsTheRunWithOneExit) {
    Traced t = RunTestApp({{"TESTAPP", "pop@2"}}, {"--frames", "100"});
    ASSERT_EQ(t.run.exitStatus, 0) << t.run.output;
    std::vector<std::string> expected = {"root create",   "root enter", "root update 0", "root update 1",
                                         "root update 2", "root exit",  "root destroy"};
    EXPECT_EQ(Calls(t.trace), expected);
}

TEST(ConsoleLifeCycle, SeveralAppsAtTheEndExitTopFirst) {
    Traced t = RunTestApp({{"TESTAPP", "push@0"}}, {"--frames", "3"});
    ASSERT_EQ(t.run.exitStatus, 0) << t.run.output;
    std::vector<std::string> calls = Calls(t.trace);
    std::vector<std::string> tail(calls.end() - 4, calls.end());
    std::vector<std::string> expected = {"child exit", "child destroy", "root exit", "root destroy"};
    EXPECT_EQ(tail, expected);
}

TEST(ConsoleLifeCycle, APushedModuleThatCannotLoadIsSkipped) {
    Traced t = RunTestApp({{"TESTAPP", "pushmissing@0"}}, {"--frames", "3"});
    ASSERT_EQ(t.run.exitStatus, 0) << t.run.output;
    EXPECT_NE(t.run.output.find("/nonexistent/Ghost.so"), std::string::npos) << t.run.output;
    EXPECT_EQ(Matching(Calls(t.trace), "root update ").size(), 3u);
}

TEST(ConsoleLifeCycle, AMissingTitleModuleIsAClearError) {
    std::string dir = MakeTempDir("empty-title");
    ConsoleRun run = RunConsole({"--headless", "--module", "Brinehold.so", dir});
    EXPECT_NE(run.exitStatus, 0);
    EXPECT_NE(run.output.find(dir + "/Brinehold.so"), std::string::npos) << run.output;
}

TEST(ConsoleEndings, PowerOffIsDeliveredAtItsTickWhichStillRuns) {
    Traced t = RunTestApp({}, {"--power-off-at", "4", "--frames", "100"});
    ASSERT_EQ(t.run.exitStatus, 0) << t.run.output;
    std::vector<std::string> calls = Calls(t.trace);
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[calls.size() - 3], "root update 4");
    EXPECT_EQ(calls[calls.size() - 2], "root exit");
}

TEST(ConsoleEndings, SigtermActsAsPowerOff) {
    std::string dir = MakeTempDir("sigterm");
    std::string trace = dir + "/trace.txt";
    pid_t pid = fork();
    if (pid == 0) {
        setenv("TESTAPP_TRACE", trace.c_str(), 1);
        execl(CONSOLE_PATH, CONSOLE_PATH, "--headless", TEST_TITLE_DIR, static_cast<char*>(nullptr));
        _exit(127);
    }
    // Wait until the module runs, then ask it to stop.
    for (int i = 0; i < 200 && ReadLines(trace).size() < 4; ++i)
        usleep(20000);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::vector<std::string> lines = ReadLines(trace);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "root exit");
    EXPECT_EQ(lines.back(), "root destroy");
}

// A crash in the middle of a run (here a SIGSEGV sent to it) is reported
// with its signal and tick, and still ends the console by that signal.
TEST(ConsoleEndings, AFatalSignalIsReportedWithItsTickAndStillEndsTheRun) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers report fatal signals themselves";
#endif
    std::string dir = MakeTempDir("crash");
    std::string trace = dir + "/trace.txt", out = dir + "/output.txt";
    pid_t pid = fork();
    if (pid == 0) {
        setenv("TESTAPP_TRACE", trace.c_str(), 1);
        if (!freopen(out.c_str(), "w", stdout))
            _exit(126);
        dup2(fileno(stdout), 2);
        execl(CONSOLE_PATH, CONSOLE_PATH, "--headless", TEST_TITLE_DIR, static_cast<char*>(nullptr));
        _exit(127);
    }
    for (int i = 0; i < 200 && ReadLines(trace).size() < 6; ++i)
        usleep(20000);
    kill(pid, SIGSEGV);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    const std::string output = ReadFile(out);
    const std::string report = "console: fatal signal 11 (SIGSEGV) in tick ";
    const size_t at = output.find(report);
    ASSERT_NE(at, std::string::npos) << output;
    const long tick = strtol(output.c_str() + at + report.size(), nullptr, 10);
    EXPECT_GE(tick, 1) << output;
    EXPECT_NE(output.find("; stack:\n", at), std::string::npos) << output;
}

TEST(ConsoleClock, WaitingWithTaskSleepInsideOneTickReturns) {
    Traced t = RunTestApp({{"TESTAPP", "sleep@1"}}, {"--frames", "3"});
    ASSERT_EQ(t.run.exitStatus, 0) << t.run.output;
    EXPECT_EQ(Matching(t.trace, "root slept "), std::vector<std::string>{"1000"});
    // The tick after the long one starts when the clock says, not on the old schedule.
    std::vector<std::string> after = Matching(t.trace, "root update 2 ms ");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(std::stoi(after[0]), 33 + 1000);
}

TEST(ConsoleClock, TicksStart33_33_34MsApart) {
    Traced t = RunTestApp({}, {"--frames", "7"});
    ASSERT_EQ(t.run.exitStatus, 0) << t.run.output;
    std::vector<int> ms;
    for (const std::string& line : t.trace) {
        size_t p = line.find(" ms ");
        if (p != std::string::npos)
            ms.push_back(std::stoi(line.substr(p + 4)));
    }
    EXPECT_EQ(ms, (std::vector<int>{0, 33, 66, 100, 133, 166, 200}));
}

struct KeyCase {
    const char* name;
    const char* script;
    const char* clearMask;          // bits the module clears after reading
    std::vector<std::string> keys;  // "held pressed released" per tick
};

TEST(ConsoleInput, ScriptedButtonsGiveHeldWordAndMasks) {
    // clang-format off
    const KeyCase cases[] = {
        {"press hold release", "tick 1 press A\ntick 3 release A\n", "ffffffff",
         {"0 0 0", "10 10 0", "10 0 0", "0 0 10", "0 0 0"}},
        {"two buttons at once", "tick 1 press A RIGHT\ntick 2 release RIGHT\n", "ffffffff",
         {"0 0 0", "14 14 0", "10 0 4", "10 0 0", "10 0 0"}},
        {"only cleared bits are cleared", "tick 1 press A B\ntick 2 release A B\n", "10",
         {"0 0 0", "30 30 0", "0 20 30", "0 20 20", "0 20 20"}},
        {"named platform buttons", "tick 0 press HINT PAUSE MENU L R UP DOWN LEFT\n", "ffffffff",
         {"7cb 7cb 0", "7cb 0 0", "7cb 0 0", "7cb 0 0", "7cb 0 0"}},
    };
    // clang-format on
    for (const KeyCase& c : cases) {
        std::string dir = MakeTempDir("keys");
        WriteFile(dir + "/input.txt", c.script);
        Traced t = RunTestApp({{"TESTAPP", "keys"}, {"TESTAPP_CLEAR", c.clearMask}},
                              {"--frames", "5", "--input", dir + "/input.txt"});
        ASSERT_EQ(t.run.exitStatus, 0) << c.name << ": " << t.run.output;
        EXPECT_EQ(Matching(t.trace, "root keys "), c.keys) << c.name;
    }
}

TEST(ConsoleInput, TouchRecordsArriveInOrderWithTheirStates) {
    std::string dir = MakeTempDir("touch");
    WriteFile(dir + "/input.txt",
              "# pen down, two moves in one tick, lift\n"
              "tick 1 touch 100 120\n"
              "tick 2 touch 101 121\n"
              "tick 2 touch 102 122\n"
              "tick 3 untouch\n"
              "tick 4 touch 5 6\n"
              "tick 4 untouch\n");
    Traced t = RunTestApp({{"TESTAPP", "touch"}}, {"--frames", "6", "--input", dir + "/input.txt"});
    ASSERT_EQ(t.run.exitStatus, 0) << t.run.output;
    std::vector<std::string> expected = {"1 100 120", "1 101 121", "1 102 122", "0 102 122", "1 5 6", "0 5 6"};
    EXPECT_EQ(Matching(t.trace, "root touch "), expected);
}

TEST(ConsoleInput, BadScriptsAreRefusedWithTheirLine) {
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"tick 1 press SELECT\n", ":1: unknown button 'SELECT'"},
        {"\ntick x press A\n", ":2: expected 'tick N COMMAND'"},
        {"tick 3 touch 400 10\n", ":1: 'touch' needs X Y inside"},
        {"tick 3 jump\n", ":1: unknown command 'jump'"},
    };
    // clang-format on
    for (auto& c : cases) {
        std::string dir = MakeTempDir("badscript");
        WriteFile(dir + "/input.txt", c.first);
        Traced t = RunTestApp({}, {"--frames", "2", "--input", dir + "/input.txt"});
        EXPECT_NE(t.run.exitStatus, 0) << c.first;
        EXPECT_NE(t.run.output.find(c.second), std::string::npos) << t.run.output;
        EXPECT_TRUE(t.trace.empty()) << c.first;
    }
}

// The test module run with its input on a pipe (--input -) and the ticks it
// waits for announced on another.
struct PipedConsole {
    pid_t pid = -1;
    int input = -1;
    FILE* acks = nullptr;
    std::string dir, trace, output;

    explicit PipedConsole(long frames) {
        dir = MakeTempDir("piped");
        trace = dir + "/trace.txt";
        output = dir + "/output.txt";
        int in[2], ack[2];
        if (pipe(in) != 0 || pipe(ack) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            setenv("TESTAPP", "keys", 1);
            setenv("TESTAPP_TRACE", trace.c_str(), 1);
            setenv("TESTAPP_SELF", TEST_APP_PATH, 1);
            dup2(in[0], 0);
            close(in[1]);
            close(ack[0]);
            if (!freopen(output.c_str(), "w", stdout))
                _exit(126);
            dup2(fileno(stdout), 2);
            const std::string ackPath = "/dev/fd/" + std::to_string(ack[1]);
            const std::string f = std::to_string(frames);
            execl(CONSOLE_PATH, CONSOLE_PATH, "--headless", "--frames", f.c_str(), "--input", "-", "--input-ack",
                  ackPath.c_str(), TEST_TITLE_DIR, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(ack[1]);
        input = in[1];
        acks = fdopen(ack[0], "r");
    }
    ~PipedConsole() {
        if (input >= 0)
            close(input);
        if (acks)
            fclose(acks);
        if (pid > 0)
            Wait();
    }
    void Send(const std::string& text) { ASSERT_EQ(write(input, text.data(), text.size()), ssize_t(text.size())); }
    void End() {
        close(input);
        input = -1;
    }
    // The next tick the console waits for, or -1 once it has stopped asking.
    long NextWait() {
        char line[32];
        return acks && fgets(line, sizeof line, acks) ? atol(line) : -1;
    }
    int Wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::vector<std::string> Keys() const { return Matching(ReadLines(trace), "root keys "); }
};

// From a pipe, tick N runs only once a line for N or later has come: the
// console waits (and says which tick it waits for) until then; a bare
// "tick N" lets it run to N; once the input ends it runs on by itself.
TEST(ConsoleInput, FromAPipeEachTickWaitsForItsLine) {
    PipedConsole c(9);
    ASSERT_GT(c.pid, 0);
    EXPECT_EQ(c.NextWait(), 0);
    EXPECT_TRUE(c.Keys().empty());
    // Two commands written together for one tick are delivered together.
    c.Send("tick 2 press A\ntick 2 press RIGHT\n");
    EXPECT_EQ(c.NextWait(), 3);
    EXPECT_EQ(c.Keys(), (std::vector<std::string>{"0 0 0", "0 0 0", "14 14 0"}));
    // Still waiting, whatever the time.
    usleep(200000);
    EXPECT_EQ(c.Keys().size(), 3u);
    c.Send("# a comment\n\ntick 5\n");
    EXPECT_EQ(c.NextWait(), 6);
    EXPECT_EQ(c.Keys().size(), 6u);
    c.Send("tick 6 release A RIGHT");  // the last line needs no line end
    c.End();
    EXPECT_EQ(c.NextWait(), -1);
    EXPECT_EQ(c.Wait(), 0) << ReadFile(c.output);
    EXPECT_EQ(c.Keys(), (std::vector<std::string>{"0 0 0", "0 0 0", "14 14 0", "14 0 0", "14 0 0", "14 0 0", "0 0 14",
                                                  "0 0 0", "0 0 0"}));
}

// A line that comes for a tick already run cannot be delivered: the console
// stops naming it; so does a bad line, or one without an end in sight.
TEST(ConsoleInput, FromAPipeALateOrBadLineStopsTheRun) {
    // clang-format off
    const std::pair<std::string, const char*> cases[] = {
        {"tick 2 press B\n", "<standard input>:2: tick 2 arrived after tick 4 had begun"},
        {"tick 5 press SELECT\n", "<standard input>:2: unknown button 'SELECT'"},
        {std::string(5000, ' '), "<standard input>:2: line longer than 4096 bytes"},
    };
    // clang-format on
    for (const auto& k : cases) {
        PipedConsole c(100);
        ASSERT_GT(c.pid, 0);
        EXPECT_EQ(c.NextWait(), 0);
        c.Send("tick 3 press A\n");
        EXPECT_EQ(c.NextWait(), 4);
        c.Send(k.first);
        EXPECT_EQ(c.NextWait(), -1);
        EXPECT_EQ(c.Wait(), 1) << k.first;
        const std::string out = ReadFile(c.output);
        EXPECT_NE(out.find(k.second), std::string::npos) << out;
        EXPECT_EQ(c.Keys().size(), 4u) << k.first;
    }
}

// A script file that is not a regular file (a FIFO, a pipe) may never end,
// or hold the start until someone writes to it: it is refused at once,
// pointing to standard input, before anything of it is read. A console that
// waited would be ended by the time limit (status 124).
TEST(ConsoleInput, AScriptThatIsNotARegularFileIsRefusedAtOnce) {
    const std::string dir = MakeTempDir("script-fifo");
    const std::string fifo = dir + "/script.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* what;
        std::string command;  // what stands before and in place of --input's value
        std::string path;     // as the message names it
    };
    const Case cases[] = {
        {"a FIFO nobody writes to", "", fifo},
        {"a pipe", "yes 'tick 1' | ", "/dev/stdin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ConsoleRun run = RunShell(c.command + "timeout 20 '" CONSOLE_PATH "' --headless --frames 5 --input '" +
                                        c.path + "' '" TEST_TITLE_DIR "'");
        EXPECT_EQ(run.exitStatus, 1) << run.output;
        EXPECT_NE(run.output.find("console: input script " + c.path +
                                  " (--input) is not a regular file; a script that comes from a pipe or a FIFO "
                                  "goes to standard input: --input - < " +
                                  c.path),
                  std::string::npos)
            << run.output;
    }
}

// A console reads its script from a FIFO (--input - < FIFO) and holds its
// profile folder; a second one pointed at that FIFO with --input is refused
// at once, without waiting for the folder or reading a line: the first gets
// every line, each tick in turn.
TEST(ConsoleInput, AConsolePointedAtTheFifoOfOneRunningTakesNoneOfItsLines) {
    const std::string dir = MakeTempDir("shared-fifo");
    const std::string fifo = dir + "/script.fifo", acks = dir + "/acks.txt", profiles = dir + "/profiles";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    HeldConsole first({"--headless", "--frames", "100", "--profile-dir", profiles, TEST_TITLE_DIR}, acks, fifo);
    ASSERT_TRUE(first.RunTo(10)) << first.Output();
    const ConsoleRun second = RunShell("timeout 20 '" CONSOLE_PATH "' --headless --frames 50 --input '" + fifo +
                                       "' --profile-dir '" + profiles + "' '" TEST_TITLE_DIR "'");
    EXPECT_EQ(second.exitStatus, 1) << second.output;
    EXPECT_NE(second.output.find("(--input) is not a regular file"), std::string::npos) << second.output;
    for (long tick = 11; tick <= 30; ++tick)
        ASSERT_TRUE(first.RunTo(tick)) << "tick " << tick << " never came to the first console\n" << first.Output();
    EXPECT_EQ(first.Finish(), 0) << first.Output();
}

TEST(ConsoleCapture, WritesTheFrameOfTheNamedTick) {
    std::string dir = MakeTempDir("capture");
    std::string png = dir + "/out.png";
    Traced t = RunTestApp({{"TESTAPP", "draw"}}, {"--frames", "60", "--capture", "59:" + png});
    ASSERT_EQ(t.run.exitStatus, 0) << t.run.output;
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    ASSERT_TRUE(ReadPng(png, w, h, px));
    ASSERT_EQ(w, 320);
    ASSERT_EQ(h, 240);
    auto at = [&](int x, int y) {
        const unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        return (p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
    };
    // The red rectangle covers x 10..109 and y 20..69 counted from the top.
    EXPECT_EQ(at(10, 20), static_cast<int>(0xFF0000FF));
    EXPECT_EQ(at(109, 69), static_cast<int>(0xFF0000FF));
    EXPECT_EQ(at(110, 20), 0x0000FFFF);
    EXPECT_EQ(at(10, 70), 0x0000FFFF);
    EXPECT_EQ(at(9, 19), 0x0000FFFF);
    EXPECT_EQ(at(319, 239), 0x0000FFFF);
}

// A capture asked for a tick the run never reaches writes no file: standard
// error says so once when the run ends, naming the file and the tick the run
// ended at; the run's status stays its own.
TEST(ConsoleCapture, ACaptureTheRunNeverReachesIsSaidAtItsEnd) {
    struct Case {
        const char* what;
        std::string app;
        std::vector<std::string> args;
        long endedAt;
    };
    const Case cases[] = {
        {"its last frame", "draw", {"--frames", "10"}, 9},
        {"the module popped itself", "draw,pop@3", {"--frames", "60"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = MakeTempDir("capture-late");
        const std::string late = dir + "/late.png", taken = dir + "/taken.png";
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--capture", "50:" + late, "--capture", "2:" + taken});
        Traced t = RunTestApp({{"TESTAPP", c.app}}, args);
        EXPECT_EQ(t.run.exitStatus, 0) << t.run.output;
        EXPECT_TRUE(std::filesystem::exists(taken)) << t.run.output;
        EXPECT_FALSE(std::filesystem::exists(late));
        EXPECT_EQ(
            Occurrences(t.run.output, "console: no capture written to " + late + " (tick 50): the run ended at tick " +
                                          std::to_string(c.endedAt) + "\n"),
            1u)
            << t.run.output;
        EXPECT_EQ(t.run.output.find("capture written to " + taken), std::string::npos) << t.run.output;
    }
}

TEST(ConsoleOptions, BadOptionsAreRefused) {
    // clang-format off
    const std::vector<std::string> cases[] = {
        {"--frames", "-3", TEST_TITLE_DIR},
        {"--capture", "12", TEST_TITLE_DIR},
        {"--bogus", TEST_TITLE_DIR},
        {"--headless"},
        {"--input-ack", "/dev/null", TEST_TITLE_DIR},
    };
    // clang-format on
    for (auto& args : cases) {
        ConsoleRun run = RunConsole(args);
        EXPECT_EQ(run.exitStatus, 2) << args[0];
        EXPECT_NE(run.output.find("usage: console"), std::string::npos) << run.output;
    }
}

// An empty profile folder (an unset variable in a script) is not taken for
// the default one, which holds some player's saves: the console names the
// option, ends as for any bad option and makes no folder anywhere.
TEST(ConsoleOptions, AnEmptyProfileFolderIsRefusedAndNoFolderIsMade) {
    const std::string data = MakeTempDir("empty-profile-dir");
    ConsoleRun run = RunConsole({"--headless", "--frames", "2", "--profile-dir", "", TEST_TITLE_DIR},
                                {{"XDG_DATA_HOME", data}, {"TESTAPP_SELF", TEST_APP_PATH}}, 60);
    EXPECT_EQ(run.exitStatus, 2) << run.output;
    EXPECT_NE(run.output.find("console: --profile-dir needs a folder, not an empty name\n"), std::string::npos)
        << run.output;
    EXPECT_TRUE(std::filesystem::is_empty(data)) << "the default profile folder was made";
}

}  // namespace
