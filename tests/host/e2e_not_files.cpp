// Files that are not files: a pipe (nobody at its other end) or a folder in
// the place of a data file, a sound or the learning log. The platform opens a
// file only when it is a regular one, so a pipe never holds the run: a data
// file stops on the fatal screen naming it, a sound is not played, the log is
// not written, each with a message, and the run goes on to its last tick.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HostRuntime.h"
#include "RunConsole.h"

using namespace testsupport;

namespace {

enum class Kind { kPipe, kFolder };

// A title folder sharing the real title's files, each data file and sound
// linked one by one, except `odd` (data/NAME or audio/NAME), which is a pipe
// or a folder.
std::string TitleWith(const std::string& odd, Kind kind) {
    const std::string title = MakeTempDir("odd-title") + "/";
    for (const char* entry : {"meta.inf", "Brinehold.so", "Plenwick.so", "Tutorials"})
        std::filesystem::create_symlink(std::string(BRINEHOLD_TITLE_DIR) + entry, title + entry);
    for (const char* folder : {"data", "audio"}) {
        std::filesystem::create_directories(title + folder);
        for (const auto& e : std::filesystem::directory_iterator(std::string(BRINEHOLD_TITLE_DIR) + folder)) {
            const std::string name = std::string(folder) + "/" + e.path().filename().string();
            if (name != odd)
                std::filesystem::create_symlink(e.path(), title + name);
        }
    }
    if (kind == Kind::kPipe)
        EXPECT_EQ(mkfifo((title + odd).c_str(), 0666), 0);
    else
        std::filesystem::create_directories(title + odd + "/inside");
    return title;
}

struct OddRun {
    std::string dir, profiles, log, audioLog;
    ConsoleRun run;
};

// The title page's A at tick 260 opens the main menu.
OddRun RunOn(const std::string& title, const std::string& frames, const std::function<void(OddRun&)>& prepare = {}) {
    OddRun r;
    r.dir = MakeTempDir("odd-run");
    r.profiles = r.dir + "/profiles";
    r.log = r.dir + "/log.jsonl";
    r.audioLog = r.dir + "/audio.jsonl";
    std::filesystem::create_directories(r.dir + "/platform");
    std::filesystem::create_directories(r.profiles);
    WriteFile(r.dir + "/input.txt", "tick 260 press A\ntick 262 release A\n");
    if (prepare)
        prepare(r);
    // A pipe that held the run would end it by the time limit instead.
    r.run = RunConsole(
        {"--headless", "--frames", frames, "--input", r.dir + "/input.txt", "--player", "1", "--profile-dir",
         r.profiles, "--platform-dir", r.dir + "/platform", "--log", r.log, "--audio-log", r.audioLog, title},
        {}, 60);
    return r;
}

// A scene that is a pipe or a folder: the engine's own message names the
// file it asked for, and the platform's names the path it refused.
TEST(NotFiles, ADataFileThatIsAPipeOrAFolderStopsOnTheFatalScreenNamingIt) {
    for (Kind kind : {Kind::kPipe, Kind::kFolder}) {
        SCOPED_TRACE(kind == Kind::kPipe ? "pipe" : "folder");
        const std::string title = TitleWith("data/MAINMENU.SCN", kind);
        OddRun r = RunOn(title, "300");
        EXPECT_EQ(r.run.exitStatus, Host::kFatalExitStatus) << r.run.output;
        EXPECT_NE(r.run.output.find("Could not open file \"mainmenu.scn\""), std::string::npos) << r.run.output;
        EXPECT_NE(r.run.output.find("Data file " + title + "data/MAINMENU.SCN cannot be opened: not a regular file"),
                  std::string::npos)
            << r.run.output;
        EXPECT_EQ(r.run.output.find("Error reading file"), std::string::npos) << r.run.output;
    }
}

// The title song as a pipe: not played, said on standard error and in the
// audio log at the tick it was asked for; the run goes on.
TEST(NotFiles, ASoundThatIsAPipeIsNotPlayed) {
    const std::string song = "A_SX_MenuSong1_6.ogg";
    const std::string title = TitleWith("audio/" + song, Kind::kPipe);
    OddRun r = RunOn(title, "300");
    ASSERT_EQ(r.run.exitStatus, 0) << r.run.output;
    EXPECT_NE(r.run.output.find("console: cannot play " + title + "audio/" + song + " (not a regular file)"),
              std::string::npos)
        << r.run.output;
    const std::vector<std::string> audio = ReadLines(r.audioLog);
    bool refused = false;
    long lastTick = -1;
    for (const std::string& line : audio) {
        if (line.find(song) != std::string::npos && line.find("\"result\":\"not a regular file\"") != std::string::npos)
            refused = true;
        const size_t at = line.find("\"tick\":");
        if (at != std::string::npos)
            lastTick = std::stol(line.substr(at + 7));
    }
    EXPECT_TRUE(refused) << r.audioLog;
    EXPECT_GE(lastTick, 260) << "the title page's A was still heard";
}

// The player's learning log as a pipe (or a folder): no record is written
// there and each failed one is said on standard error; the --log copy holds
// the whole run to its exit record.
TEST(NotFiles, ALearningLogThatIsAPipeOrAFolderIsNotWritten) {
    for (Kind kind : {Kind::kPipe, Kind::kFolder}) {
        SCOPED_TRACE(kind == Kind::kPipe ? "pipe" : "folder");
        OddRun r = RunOn(BRINEHOLD_TITLE_DIR, "120", [kind](OddRun& run) {
            const std::string player = run.profiles + "/player1/";
            std::filesystem::create_directories(player);
            if (kind == Kind::kPipe)
                EXPECT_EQ(mkfifo((player + "learning.log").c_str(), 0666), 0);
            else
                std::filesystem::create_directories(player + "learning.log/inside");
        });
        ASSERT_EQ(r.run.exitStatus, 0) << r.run.output;
        EXPECT_NE(r.run.output.find("console: cannot write the learning log " + r.profiles +
                                    "/player1/learning.log: not a regular file"),
                  std::string::npos)
            << r.run.output;
        const std::vector<std::string> log = ReadLines(r.log);
        ASSERT_FALSE(log.empty());
        EXPECT_NE(log.back().find("CTitleExit"), std::string::npos) << log.back();
    }
}

}  // namespace
