// Faults the console meets while a title plays on, in a run of a Gadget
// that meets them again and again: a damaged song the Gadget starts anew at
// every tick it is not playing, a learning log that cannot be written, a
// disk that is full under the profile folder. Each fault of one kind on one
// file is said once, with its reason, never once a call.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../menus/MenuTestSupport.h"
#include "DebugMenuScript.h"
#include "MountNamespace.h"
#include "RunConsole.h"

using namespace testsupport;

namespace {

const char kTicks[] = "2600";
const char kSong[] = "A_SX_NinjaCastleSong_6.ogg";  // the debug menu's Gadget's

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// A profile folder with player 1's profile, of grade 2.
void WritePlayer(const std::string& profiles) {
    std::filesystem::create_directories(profiles + "/player1");
    WriteFile(profiles + "/player1/profile.json", "{\"id\": 1, \"grade\": 2}\n");
}

// From the title page through the debug menu (cheats allowed) into its
// Gadget, which starts its song again at every tick the song is not
// playing: the script file, and the console's options for it.
std::string GadgetOptions(const std::string& dir) {
    const long m = menutest::MainMenuTick();
    std::string text;
    for (const std::string& line : menutest::Press(m - 1, "A"))
        text += line + "\n";
    for (const std::string& line : DebugMenuScript(m, {"DOWN", "DOWN", "A"}))
        text += line + "\n";
    WriteFile(dir + "/input.txt", text);
    return " --headless " + std::string(DebugMenuOption()) + " --frames " + kTicks + " --player 1 --input " +
           Quoted(dir + "/input.txt") + " --log " + Quoted(dir + "/log.jsonl") + " --audio-log " +
           Quoted(dir + "/audio.jsonl") + " ";
}

// A title folder sharing the real title's files, but for a damaged song.
std::string TitleWithDamagedSong() {
    const std::string title = MakeTempDir("damaged-song") + "/";
    for (const char* entry : {"meta.inf", "Brinehold.so", "Plenwick.so", "Tutorials", "data"})
        std::filesystem::create_symlink(std::string(BRINEHOLD_TITLE_DIR) + entry, title + entry);
    std::filesystem::create_directories(title + "audio");
    for (const auto& e : std::filesystem::directory_iterator(std::string(BRINEHOLD_TITLE_DIR) + "audio")) {
        if (e.path().filename() != kSong)
            std::filesystem::create_symlink(e.path(), title + "audio/" + e.path().filename().string());
    }
    const std::string good = ReadFile(std::string(BRINEHOLD_TITLE_DIR) + "audio/" + kSong);
    std::string damaged = good.substr(0, 200);
    damaged[0] = 'X';  // no Ogg page starts here any more
    WriteFile(title + "audio/" + kSong, damaged);
    return title;
}

size_t LogRecords(const std::string& dir) { return ReadLines(dir + "/log.jsonl").size(); }

// The log copy (--log) shows the records the game wrote, more than one, and
// the player's log, which took none of them, was said to fail once, why.
void ExpectLogFailureSaidOnce(const ConsoleRun& run, const std::string& dir, const std::string& path,
                              const std::string& why) {
    EXPECT_GT(LogRecords(dir), 2u) << "records the player's log could not take";
    EXPECT_EQ(Occurrences(run.output, "console: cannot write the learning log " + path + ": " + why + "\n"), 1u)
        << run.output;
}

}  // namespace

// The Gadget's song damaged and the player's learning log a folder: the game
// asks for the song again and again and writes record after record, and
// standard error says each once.
TEST(ConsoleFaults, ADamagedSongAndAnUnwritableLogAreEachToldOnce) {
    const std::string dir = MakeTempDir("faults");
    const std::string profiles = dir + "/profiles";
    WritePlayer(profiles);
    std::filesystem::create_directories(profiles + "/player1/learning.log/inside");
    const std::string title = TitleWithDamagedSong();
    ConsoleRun run =
        RunShell(Quoted(CONSOLE_PATH) + GadgetOptions(dir) + "--profile-dir " + Quoted(profiles) + " " + Quoted(title));
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    size_t asked = 0;
    for (const std::string& line : ReadLines(dir + "/audio.jsonl"))
        asked += line.find(kSong) != std::string::npos && line.find("\"result\":\"unreadable\"") != std::string::npos;
    EXPECT_GT(asked, 100u) << "the Gadget asks for its song again and again";
    EXPECT_EQ(Occurrences(run.output, "console: cannot play " + title + "audio/" + kSong + " (unreadable)\n"), 1u)
        << run.output;
    ExpectLogFailureSaidOnce(run, dir, profiles + "/player1/learning.log", "not a regular file");
}

// The profile folder on a disk that is full: with another grade than the
// stored one, the console writes the profile at every look at it, and the
// game writes record after record to the learning log; each failure is said
// once, with the disk's reason.
TEST(ConsoleFaults, WritesToAFullDiskAreEachToldOnce) {
    std::string why;
    const std::string unshare = MountNamespace(&why);
    if (unshare.empty())
        GTEST_SKIP() << why;
    const std::string dir = MakeTempDir("full-disk");
    const std::string prepared = dir + "/prepared";
    const std::string profiles = dir + "/profiles";
    WritePlayer(prepared);
    std::filesystem::create_directories(profiles);
    // In the namespace: the tmpfs on the profile folder, the player's files
    // copied in, every byte left taken; then the console, grade 3.
    const std::string inside =
        "mount -t tmpfs -o size=256k tmpfs \"$1\" && cp -a \"$2/.\" \"$1/\" && "
        "{ dd if=/dev/zero of=\"$1/.fill\" bs=4096 >/dev/null 2>&1; true; } && shift 2 && "
        "exec \"$@\"";
    ConsoleRun run = RunShell(unshare + " sh -c " + Quoted(inside) + " sh " + Quoted(profiles) + " " +
                              Quoted(prepared) + " " + Quoted(CONSOLE_PATH) + GadgetOptions(dir) +
                              "--grade 3 --profile-dir " + Quoted(profiles) + " " + Quoted(BRINEHOLD_TITLE_DIR));
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_NE(run.output.find("Check for Bonzels"), std::string::npos) << run.output;
    EXPECT_EQ(Occurrences(run.output, "console: cannot write the profile " + profiles +
                                          "/player1/profile.json: No space left on device\n"),
              1u)
        << run.output;
    ExpectLogFailureSaidOnce(run, dir, profiles + "/player1/learning.log", "No space left on device");
}
