// The real module in the console, headless: the legal page loads the player's
// save and the run's end saves it again, so a good file comes back byte for
// byte, a missing or bad one is replaced by a first save, the guest leaves
// nothing behind, and a run that ends before the save is loaded leaves the
// file as it was. A save that cannot be read or kept aside is never saved
// over, one console has a profile folder at a time, and a profile folder that
// goes away is not made again.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <functional>
#include <nlohmann/json.hpp>

#include "GoldenSave.h"
#include "HeldConsole.h"
#include "RunConsole.h"

using namespace playertest;
using namespace testsupport;

namespace {

struct SaveRun {
    std::string profiles;
    std::string log;
    ConsoleRun result;
};

std::string TitleKey() {
    char key[16];
    snprintf(key, sizeof key, "0x%08X", static_cast<unsigned>(TITLE_PRODUCT_ID));
    return key;
}

std::string SavePath(const std::string& profiles, int player) {
    return profiles + "/player" + std::to_string(player) + "/GameData/" + TitleKey() + "/WMG_USERD_" +
           std::to_string(player);
}

Bytes Read(const std::string& path) {
    std::string text = ReadFile(path);
    return Bytes(text.begin(), text.end());
}

void Write(const std::string& path, const Bytes& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

// prepare(profiles) sets up the profile folder before the run; ending holds
// the options that end it (200 frames unless told).
SaveRun RunConsoleFor(int player, int grade, const std::function<void(const std::string&)>& prepare = nullptr,
                      const std::vector<std::string>& ending = {"--frames", "200"}) {
    SaveRun r;
    std::string dir = MakeTempDir("console-save");
    r.profiles = dir + "/profiles";
    r.log = dir + "/log.jsonl";
    std::filesystem::create_directories(r.profiles);
    std::filesystem::create_directories(dir + "/platform");
    if (prepare)
        prepare(r.profiles);
    std::vector<std::string> args = {
        "--headless",    "--player", std::to_string(player), "--grade",        std::to_string(grade), "--log", r.log,
        "--profile-dir", r.profiles, "--platform-dir",       dir + "/platform"};
    args.insert(args.end(), ending.begin(), ending.end());
    args.push_back(BRINEHOLD_TITLE_DIR);
    r.result = RunConsole(args);
    return r;
}

std::vector<std::string> LogTypes(const SaveRun& r) {
    std::vector<std::string> types;
    for (const std::string& line : ReadLines(r.log))
        types.push_back(nlohmann::json::parse(line).at("type").get<std::string>());
    return types;
}

// The file's inode, 0 when there is none: an atomic save puts a new file in
// place, so a written save shows as a new inode even when its bytes are the
// same.
ino_t Inode(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The golden save and the bonus packages its owned items need (0, 2 and 5),
// so that loading it changes nothing.
void WriteGoodSave(const std::string& profiles, int player) {
    Write(SavePath(profiles, player), WithCheckValue(GoldenBlock()));
    std::string packages = profiles + "/player" + std::to_string(player) + "/Qelpaks/";
    for (int item : {0, 2, 5}) {
        char name[48];
        snprintf(name, sizeof name, "pwq8-%s-00000%d", TitleKey().c_str(), item + 1);
        Write(packages + name, Bytes());
    }
}

Bytes FirstSave(uint8_t gradeLevel, uint8_t bonusByte) {
    Bytes b(172, 0);
    b[6] = b[7] = 5;
    b[120] = bonusByte;
    b[164] = b[165] = b[166] = gradeLevel;
    b[167] = b[168] = b[169] = 1;
    b[170] = gradeLevel;
    return WithCheckValue(b);
}

}  // namespace

TEST(ConsoleSave, AGoodSaveComesBackByteForByte) {
    const Bytes golden = WithCheckValue(GoldenBlock());
    SaveRun r = RunConsoleFor(1, 2, [&](const std::string& profiles) { WriteGoodSave(profiles, 1); });
    ASSERT_EQ(r.result.exitStatus, 0) << r.result.output;
    EXPECT_NE(r.result.output.find("Bonzel 5 is 1"), std::string::npos) << r.result.output;
    Bytes after = Read(SavePath(r.profiles, 1));
    EXPECT_EQ(after, golden) << Hex(after);
    EXPECT_EQ(LogTypes(r), (std::vector<std::string>{"CTitleStart", "CTitleExit"}));
}

TEST(ConsoleSave, AMissingOrDamagedSaveIsReplacedByAFirstSave) {
    struct Case {
        const char* name;
        bool write;
        size_t flip;  // byte to flip, or 999 for none
    };
    const Case cases[] = {{"missing", false, 999}, {"one byte flipped", true, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveRun r = RunConsoleFor(2, 3, [&](const std::string& profiles) {
            if (!c.write)
                return;
            Bytes file = WithCheckValue(GoldenBlock());
            file[c.flip] ^= 0x01;
            Write(SavePath(profiles, 2), file);
            Write(profiles + "/player2/Qelpaks/PWQ8-" + TitleKey() + "-000002", Bytes());
        });
        ASSERT_EQ(r.result.exitStatus, 0) << r.result.output;
        EXPECT_EQ(Read(SavePath(r.profiles, 2)), FirstSave(3, c.write ? 0x02 : 0x00));
    }
}

TEST(ConsoleSave, TheGuestLeavesNoSaveFile) {
    SaveRun r = RunConsoleFor(3, 2);
    ASSERT_EQ(r.result.exitStatus, 0) << r.result.output;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(r.profiles)) {
        if (entry.path().filename().string().rfind("WMG_", 0) == 0)
            ++files;
    }
    EXPECT_EQ(files, 0);
}

// Whatever ends the run before the legal page's second frame has loaded the
// save leaves the player's file alone; from that frame on a missing or bad
// file is replaced by a first save, and a good one is written back as it was.
// The power-off notice at tick 0 takes the same road as a SIGTERM before the
// first tick.
TEST(ConsoleSave, ARunEndedBeforeTheSaveIsLoadedWritesNothing) {
    enum File { kNone, kGolden, kDamaged };
    enum Outcome { kUntouched, kWrittenBack, kFirstSave, kNoFile };
    struct Case {
        const char* name;
        int player;
        File file;
        std::vector<std::string> ending;
        Outcome outcome;
    };
    // clang-format off
    const Case cases[] = {
        {"good save, one frame", 1, kGolden, {"--frames", "1"}, kUntouched},
        {"good save, power-off at tick 0", 1, kGolden, {"--power-off-at", "0", "--frames", "400"}, kUntouched},
        {"good save, power-off at tick 1", 1, kGolden, {"--power-off-at", "1", "--frames", "400"}, kUntouched},
        {"good save, power-off at tick 2", 1, kGolden, {"--power-off-at", "2", "--frames", "400"}, kWrittenBack},
        {"good save, 400 frames", 1, kGolden, {"--frames", "400"}, kWrittenBack},
        {"no save, one frame", 1, kNone, {"--frames", "1"}, kNoFile},
        {"no save, two frames", 1, kNone, {"--frames", "2"}, kFirstSave},
        {"damaged save, one frame", 1, kDamaged, {"--frames", "1"}, kUntouched},
        {"damaged save, two frames", 1, kDamaged, {"--frames", "2"}, kFirstSave},
        {"guest, one frame", 3, kNone, {"--frames", "1"}, kNoFile},
        {"guest, power-off at tick 0", 3, kNone, {"--power-off-at", "0", "--frames", "400"}, kNoFile},
    };
    // clang-format on
    const Bytes golden = WithCheckValue(GoldenBlock());
    Bytes damaged = golden;
    damaged[100] ^= 0x01;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ino_t before = 0;
        SaveRun r = RunConsoleFor(
            c.player, 2,
            [&](const std::string& profiles) {
                if (c.file == kGolden)
                    WriteGoodSave(profiles, c.player);
                else if (c.file == kDamaged)
                    Write(SavePath(profiles, c.player), damaged);
                before = Inode(SavePath(profiles, c.player));
            },
            c.ending);
        ASSERT_EQ(r.result.exitStatus, 0) << r.result.output;
        const std::string path = SavePath(r.profiles, c.player);
        const bool skipped = r.result.output.find("Save skipped") != std::string::npos;
        switch (c.outcome) {
        case kUntouched:
            EXPECT_EQ(Read(path), c.file == kGolden ? golden : damaged);
            EXPECT_EQ(Inode(path), before) << "not even rewritten";
            EXPECT_TRUE(skipped) << r.result.output;
            break;
        case kWrittenBack:
            EXPECT_EQ(Read(path), golden) << Hex(Read(path));
            EXPECT_NE(Inode(path), before) << "saved again";
            EXPECT_FALSE(skipped) << r.result.output;
            break;
        case kFirstSave:
            EXPECT_EQ(Read(path), FirstSave(2, 0x00)) << Hex(Read(path));
            break;
        case kNoFile:
            EXPECT_EQ(Inode(path), 0u);
            break;
        }
    }
}

namespace {

std::string CheckValueReason(const Bytes& file) {
    // The value in the file's last four bytes against the one its payload
    // gives, as the refusal names them.
    uint32_t stored = 0;
    for (int i = 0; i < 4; ++i)
        stored |= static_cast<uint32_t>(file[172 + i]) << (8 * i);
    char why[64];
    snprintf(why, sizeof why, "check value 0x%08X stored, 0x%08X computed", stored, Crc(file.data(), 172));
    return why;
}

}  // namespace

// A save that fails its checks still gives way to a first save, but its bytes
// are moved aside first, to "<save>.bad", and the output names the kept file
// and why the save was refused. Whatever already has that name (the damaged
// save of an earlier run, even a folder) stays: the bytes go to "<save>.bad.2".
TEST(ConsoleSave, ADamagedSaveIsKeptBesideTheFirstSaveThatReplacesIt) {
    const Bytes golden = WithCheckValue(GoldenBlock());
    auto flipped = [&](size_t at, uint8_t bit) {
        Bytes b = golden;
        b[at] ^= bit;
        return b;
    };
    Bytes stray = golden;
    stray.push_back(0x00);
    const Bytes cut(golden.begin(), golden.end() - 1);
    struct Case {
        const char* name;
        Bytes file;
        std::string reason;
        enum { kNone, kFile, kFolder } olderBad;  // what lies at "<save>.bad" already
    };
    // clang-format off
    const Case cases[] = {
        {"empty", Bytes(), "0 bytes, not 176", Case::kNone},
        {"one byte", Bytes(1, 0x5A), "1 bytes, not 176", Case::kNone},
        {"175 bytes", cut, "175 bytes, not 176", Case::kNone},
        {"177 bytes: a good save and a stray byte", stray, "177 bytes, not 176", Case::kFile},
        {"100 KB", Bytes(100 * 1024, 0x11), "102400 bytes, not 176", Case::kNone},
        {"a bit of the check value", flipped(173, 0x10), CheckValueReason(flipped(173, 0x10)), Case::kNone},
        {"a bit of the payload", flipped(40, 0x04), CheckValueReason(flipped(40, 0x04)), Case::kFile},
        {"a folder named like the kept copy", flipped(40, 0x04), CheckValueReason(flipped(40, 0x04)), Case::kFolder},
        {"all 0xFF", Bytes(176, 0xFF), CheckValueReason(Bytes(176, 0xFF)), Case::kNone},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveRun r = RunConsoleFor(1, 2, [&](const std::string& profiles) {
            Write(SavePath(profiles, 1), c.file);
            if (c.olderBad == Case::kFile)
                Write(SavePath(profiles, 1) + ".bad", Bytes(9, 0x42));
            else if (c.olderBad == Case::kFolder)
                std::filesystem::create_directories(SavePath(profiles, 1) + ".bad/something");
        });
        ASSERT_EQ(r.result.exitStatus, 0) << r.result.output;
        const std::string path = SavePath(r.profiles, 1);
        EXPECT_EQ(Read(path), FirstSave(2, 0x00)) << "the first save is written as before";
        const std::string kept = path + (c.olderBad == Case::kNone ? ".bad" : ".bad.2");
        ASSERT_TRUE(std::filesystem::exists(kept));
        EXPECT_TRUE(Read(kept) == c.file) << "kept byte for byte";
        if (c.olderBad == Case::kFile) {
            EXPECT_EQ(Read(path + ".bad"), Bytes(9, 0x42)) << "the older copy stays";
        }
        if (c.olderBad == Case::kFolder) {
            EXPECT_TRUE(std::filesystem::is_directory(path + ".bad/something"));
        }
        const std::string line = "Save file " + path + " refused (" + c.reason + "): kept as " + kept + "\n";
        EXPECT_NE(r.result.output.find(line), std::string::npos) << r.result.output;
    }

    // A good save is neither refused nor moved.
    SaveRun good = RunConsoleFor(1, 2, [&](const std::string& profiles) { WriteGoodSave(profiles, 1); });
    ASSERT_EQ(good.result.exitStatus, 0) << good.result.output;
    EXPECT_EQ(Read(SavePath(good.profiles, 1)), golden);
    EXPECT_FALSE(std::filesystem::exists(SavePath(good.profiles, 1) + ".bad"));
    EXPECT_EQ(good.result.output.find("refused"), std::string::npos) << good.result.output;
}

// Something other than a file where the save belongs (a pipe would block
// the read for ever) is no save, said on the output; the run goes on, and the
// first save that cannot take its place says so on standard error.
TEST(ConsoleSave, ASaveThatIsNotAFileCountsAsNoSaveAndTheFailedWriteIsReported) {
    const char* kinds[] = {"fifo", "folder"};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        std::string dir = MakeTempDir("save-kind");
        std::string profiles = dir + "/profiles";
        std::string path = SavePath(profiles, 1);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::filesystem::create_directories(dir + "/platform");
        if (std::string(kind) == "fifo")
            ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
        else
            std::filesystem::create_directories(path);
        ConsoleRun run = RunConsole({"--headless", "--frames", "200", "--profile-dir", profiles, "--platform-dir",
                                     dir + "/platform", BRINEHOLD_TITLE_DIR},
                                    {}, 120);
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        EXPECT_NE(run.output.find("Save file " + path + " is not a regular file: read as no save"), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("Cannot write the save file " + path + ": "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("Check for Bonzels"), std::string::npos) << "the start-up went on";
    }
}

// A disk that takes no more bytes: the save cannot be put in place, standard
// error says where and why, the good file that was there stays as it was,
// and the run ends as usual. No file may grow (ulimit -f 0): whether the
// signal a process gets for that is ignored or not, each write fails with
// "File too large", and each file's failure is said once.
TEST(ConsoleSave, ASaveThatCannotBeWrittenIsReportedAndTheOldFileStays) {
    const Bytes golden = WithCheckValue(GoldenBlock());
    const std::pair<const char*, const char*> cases[] = {{"the signal ignored", "trap '' XFSZ; "},
                                                         {"the signal as it comes", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        std::string dir = MakeTempDir("save-full");
        std::string profiles = dir + "/profiles";
        WriteGoodSave(profiles, 1);
        std::filesystem::create_directories(dir + "/platform");
        ConsoleRun run =
            RunShell(std::string(c.second) +
                     "ulimit -f 0; exec '" CONSOLE_PATH "' --headless --frames 200 --player 1 --profile-dir '" +
                     profiles + "' --platform-dir '" + dir + "/platform' '" + BRINEHOLD_TITLE_DIR + "'");
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        const std::string path = SavePath(profiles, 1);
        const std::string line = "Cannot put the save file " + path + " in place: File too large; the old file stays";
        EXPECT_EQ(Occurrences(run.output, line), 1u) << run.output;
        const std::string log =
            "console: cannot write the learning log " + profiles + "/player1/learning.log: File too large";
        EXPECT_EQ(Occurrences(run.output, log), 1u) << run.output;
        EXPECT_EQ(Read(path), golden);
    }
}

namespace {

// Runs a console as the user nobody when the test runs as root (where mode
// bits stop no read), else as the user running the test. Empty when it
// cannot be done here, with why.
std::string AsAnotherUser(std::string* why) {
    if (geteuid() != 0)
        return " ";
    if (access("/usr/bin/setpriv", X_OK) != 0) {
        *why =
            "running as root, where mode bits do not stop a read, and without /usr/bin/setpriv to run the console "
            "as another user";
        return "";
    }
    const std::string prefix = "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups ";
    // A checkout under a folder closed to other users (root's home, as on a
    // fresh machine) keeps the console, its libraries or the title from that
    // user: then this case cannot be arranged here.
    const std::string reach = prefix + "'" CONSOLE_PATH "' --help >/dev/null 2>&1 && " + prefix + "test -r '" +
                              BRINEHOLD_TITLE_DIR + "meta.inf' -a -r '" + BRINEHOLD_TITLE_DIR + "Brinehold.so'";
    if (std::system(reach.c_str()) != 0) {
        *why =
            "running as root, where mode bits do not stop a read, and the user nobody cannot reach the console or the "
            "title of this build (a folder on the way is closed to other users)";
        return "";
    }
    return prefix;
}

void ChownTree(const std::string& path, uid_t uid, gid_t gid) {
    if (lchown(path.c_str(), uid, gid) != 0)
        ADD_FAILURE() << "cannot give " << path << " away";
    if (!std::filesystem::is_directory(path))
        return;
    for (const auto& e : std::filesystem::recursive_directory_iterator(path)) {
        if (lchown(e.path().c_str(), uid, gid) != 0)
            ADD_FAILURE() << "cannot give " << e.path() << " away";
    }
}

}  // namespace

// A damaged save whose bytes cannot be moved aside (its folder is closed to
// the console: another user's folder, as after a run under sudo) is the only
// copy there is: it stays where it is, the output says so, and the run writes
// no first save over it.
TEST(ConsoleSave, ADamagedSaveThatCannotBeKeptAsideStaysAsItIs) {
    std::string why;
    const std::string prefix = AsAnotherUser(&why);
    if (prefix.empty())
        GTEST_SKIP() << why;
    Bytes damaged = WithCheckValue(GoldenBlock());
    damaged[40] ^= 0x04;
    const std::string dir = MakeTempDir("save-closed");
    const std::string profiles = dir + "/profiles";
    const std::string path = SavePath(profiles, 1);
    const std::string folder = std::filesystem::path(path).parent_path().string();
    Write(path, damaged);
    std::filesystem::create_directories(dir + "/platform");
    if (geteuid() == 0) {
        ASSERT_EQ(chmod(std::filesystem::path(dir).parent_path().c_str(), 0711), 0);
        ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
        ChownTree(profiles, 65534, 65534);
        ASSERT_EQ(lchown(folder.c_str(), 0, 0), 0);
    }
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    ConsoleRun run =
        RunShell(prefix + "'" CONSOLE_PATH "' --headless --frames 200 --player 1 --grade 2 --profile-dir '" + profiles +
                 "' --platform-dir '" + dir + "/platform' '" + BRINEHOLD_TITLE_DIR + "'");
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    EXPECT_EQ(Read(path), damaged) << "byte for byte";
    const std::string line = "Save file " + path + " refused (" + CheckValueReason(damaged) + "): cannot keep it as " +
                             path +
                             ".bad: Permission denied; it stays as it is, and this run saves nothing for player 1";
    EXPECT_NE(run.output.find(line), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Check for Bonzels"), std::string::npos) << "the game went on";
}

// A save the console may not read (mode 000, or another user's file of mode
// 600) is there all the same: it is not "no save". The run goes on with a
// first save in memory, says once why it cannot read it, and writes nothing
// over it; the file keeps its bytes, owner, mode and inode. (An open or read
// that the disk refuses is injected in player_unit_tests.)
TEST(ConsoleSave, ASaveTheConsoleMayNotReadIsLeftAsItIs) {
    std::string why;
    const std::string prefix = AsAnotherUser(&why);
    if (prefix.empty())
        GTEST_SKIP() << why;
    const bool root = geteuid() == 0;
    const uid_t runner = root ? 65534 : geteuid();
    const gid_t runnerGroup = root ? 65534 : getegid();
    struct Case {
        const char* name;
        bool otherOwner;
        mode_t mode;
    };
    const Case cases[] = {{"mode 000", false, 0}, {"another user's, mode 600", true, 0600}};
    const Bytes golden = WithCheckValue(GoldenBlock());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.otherOwner && !root) {
            printf("skipped the case \"%s\": only root can give a file to another user\n", c.name);
            continue;
        }
        std::string dir = MakeTempDir("save-unreadable");
        const std::string profiles = dir + "/profiles";
        const std::string path = SavePath(profiles, 1);
        WriteGoodSave(profiles, 1);
        std::filesystem::create_directories(dir + "/platform");
        if (root) {
            // The other user needs a way in to the test's folder and its own
            // profile folder.
            ASSERT_EQ(chmod(std::filesystem::path(dir).parent_path().c_str(), 0711), 0);
            ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
            ChownTree(profiles, runner, runnerGroup);
        }
        if (c.otherOwner) {
            ASSERT_EQ(lchown(path.c_str(), 0, 0), 0);
        }
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
        struct stat before;
        ASSERT_EQ(stat(path.c_str(), &before), 0);
        ConsoleRun run =
            RunShell(prefix + "'" CONSOLE_PATH "' --headless --frames 200 --player 1 --grade 2 --profile-dir '" +
                     profiles + "' --platform-dir '" + dir + "/platform' '" + BRINEHOLD_TITLE_DIR + "'");
        ASSERT_EQ(run.exitStatus, 0) << run.output;
        const std::string line = "Save file " + path +
                                 " cannot be read (Permission denied): it stays as it is, and this run saves nothing "
                                 "for player 1\n";
        const size_t at = run.output.find(line);
        EXPECT_NE(at, std::string::npos) << run.output;
        EXPECT_EQ(run.output.find(line, at + 1), std::string::npos) << "said once";
        EXPECT_NE(run.output.find("Check for Bonzels"), std::string::npos) << "the game went on";
        EXPECT_EQ(run.output.find("Cannot write the save file"), std::string::npos) << "no save tried";
        struct stat after;
        ASSERT_EQ(stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        ASSERT_EQ(chmod(path.c_str(), 0600), 0);
        EXPECT_EQ(Read(path), golden) << "byte for byte";
    }
}

namespace {

std::vector<std::string> RunArgs(const std::string& dir, const std::string& frames, int grade) {
    std::filesystem::create_directories(dir + "/platform");
    return {"--headless",
            "--frames",
            frames,
            "--player",
            "1",
            "--grade",
            std::to_string(grade),
            "--profile-dir",
            dir + "/profiles",
            "--platform-dir",
            dir + "/platform",
            BRINEHOLD_TITLE_DIR};
}

int ProfileGrade(const std::string& profiles) {
    return nlohmann::json::parse(ReadFile(profiles + "/player1/profile.json")).at("grade").get<int>();
}

}  // namespace

// Two consoles on one profile folder would each save over the other's
// progress. The second to start says which console has the folder and does
// not start its title: the first's save and profile stay as the first leaves
// them.
TEST(ConsoleSave, ASecondConsoleOnAProfileFolderInUseDoesNotStart) {
    const std::string dir = MakeTempDir("two-consoles");
    const std::string profiles = dir + "/profiles";
    WriteGoodSave(profiles, 1);
    HeldConsole first(RunArgs(dir, "300", 2));
    ASSERT_TRUE(first.RunTo(100)) << first.Output();  // past the legal page: the save is loaded

    ConsoleRun second = RunConsole(RunArgs(dir, "200", 3), {}, 60);
    EXPECT_EQ(second.exitStatus, 1) << second.output;
    EXPECT_NE(second.output.find("the profile folder " + profiles + "/ is in use by another console (process " +
                                 std::to_string(first.Pid()) + ")"),
              std::string::npos)
        << second.output;
    EXPECT_EQ(second.output.find("Check for Bonzels"), std::string::npos) << "its title never started";
    EXPECT_EQ(ProfileGrade(profiles), 2) << "the second console's --grade 3 was not stored";

    EXPECT_EQ(first.Finish(), 0) << first.Output();
    EXPECT_EQ(Read(SavePath(profiles, 1)), WithCheckValue(GoldenBlock())) << "the first console's save";
    EXPECT_EQ(ProfileGrade(profiles), 2);
}

// The kernel drops a console's lock when it dies, so one killed (SIGKILL,
// no clean-up at all) never blocks the next start. The next console then
// owns the folder, and the temporary files of its own atomic writes lying
// there (the profile's and the save's, each in its own folder) belong to no
// live console: it removes them and says so. Names that only look like them
// stay, and so do temporary names of other files or in other folders: they
// may be another program's.
TEST(ConsoleSave, AKilledConsolesLockAndTemporaryFilesDoNotStay) {
    const std::string dir = MakeTempDir("killed-console");
    const std::string profiles = dir + "/profiles";
    WriteGoodSave(profiles, 1);
    {
        HeldConsole killed(RunArgs(dir, "300", 2));
        ASSERT_TRUE(killed.RunTo(50)) << killed.Output();
        killed.Kill();
    }
    const std::string gameData = std::filesystem::path(SavePath(profiles, 1)).parent_path().string() + "/";
    const std::vector<std::string> stale = {gameData + ".WMG_USERD_1.tmp-Ab3dE9", gameData + ".WMG_USERD_1.tmp-abc123",
                                            profiles + "/player1/.profile.json.tmp-x0Y1z2"};
    const std::vector<std::string> kept = {gameData + ".WMG_USERD_1.tmp-abc",
                                           gameData + "WMG_USERD_1.tmp-Ab3dE9",
                                           gameData + ".WMG_USERD_1.tmp-Ab3dE9x",
                                           profiles + "/.foo.tmp-zzzzzz",
                                           gameData + ".foo.tmp-zzzzzz",
                                           gameData + ".WMG_USERD_2.tmp-abc123",
                                           gameData + "deeper/.WMG_USERD_1.tmp-abc123",
                                           profiles + "/player1/GameData/.profile.json.tmp-x0Y1z2"};
    std::filesystem::create_directories(gameData + "deeper");
    for (const std::string& f : stale)
        WriteFile(f, "half a save");
    for (const std::string& f : kept)
        WriteFile(f, "not ours");

    ConsoleRun next = RunConsole(RunArgs(dir, "200", 2), {}, 60);
    ASSERT_EQ(next.exitStatus, 0) << next.output;
    for (const std::string& f : stale) {
        EXPECT_FALSE(std::filesystem::exists(f)) << f;
        EXPECT_NE(next.output.find("console: removed " + f + ", left by a console that was stopped while writing"),
                  std::string::npos)
            << next.output;
    }
    for (const std::string& f : kept)
        EXPECT_EQ(ReadFile(f), "not ours") << f;
    EXPECT_EQ(Read(SavePath(profiles, 1)), WithCheckValue(GoldenBlock()));
}

// The profile folder the console started with goes away in the middle of the
// run (its disk is taken away): the platform does not make it again, under
// whatever is left, but says so; the save at the run's end fails as a write
// does, on standard error.
TEST(ConsoleSave, AProfileFolderThatGoesAwayIsNotMadeAgain) {
    const std::string dir = MakeTempDir("vanishing");
    const std::string mount = dir + "/disk";
    const std::string profiles = mount + "/profiles";
    WriteGoodSave(profiles, 1);
    std::filesystem::create_directories(dir + "/platform");
    HeldConsole console({"--headless", "--frames", "200", "--player", "1", "--grade", "2", "--profile-dir", profiles,
                         "--platform-dir", dir + "/platform", BRINEHOLD_TITLE_DIR});
    ASSERT_TRUE(console.RunTo(100)) << console.Output();
    std::filesystem::remove_all(profiles);
    EXPECT_EQ(console.Finish(), 0) << console.Output();
    const std::string out = console.Output();
    EXPECT_FALSE(std::filesystem::exists(profiles)) << out;
    EXPECT_NE(out.find("console: the profile folder " + profiles + "/ has gone"), std::string::npos) << out;
    EXPECT_NE(out.find("Cannot write the save file " + SavePath(profiles, 1) + ": No such file or directory"),
              std::string::npos)
        << out;
}

namespace {

// The player's profile (grade 2) and learning log as an earlier run left
// them, beside the good save.
const char kProfile[] =
    "{\"id\": 1, \"name\": \"Player 1\", \"grade\": 2, \"locale\": \"en-us\", \"badges\": [], \"milestones\": []}\n";
const char kLogLine[] = "{\"tick\":0,\"type\":\"CTitleStart\",\"productId\":1}\n";

void WritePlayer(const std::string& profiles) {
    WriteGoodSave(profiles, 1);
    WriteFile(profiles + "/player1/profile.json", kProfile);
    WriteFile(profiles + "/player1/learning.log", kLogLine);
}

// Nothing the player had is lost: the save byte for byte, the grade, and the
// log's old lines (a run may add to them).
void ExpectPlayerKept(const std::string& profiles) {
    EXPECT_EQ(Read(SavePath(profiles, 1)), WithCheckValue(GoldenBlock()));
    EXPECT_EQ(ProfileGrade(profiles), 2);
    EXPECT_EQ(ReadFile(profiles + "/player1/learning.log").compare(0, sizeof kLogLine - 1, kLogLine), 0);
}

}  // namespace

// A lock file that cannot be opened for reading and writing (a folder or a
// symbolic link in its place, a read-only file, another user's file as one
// left by a run under sudo) never lets a console run unlocked. Two consoles
// start on the folder, the second with another grade, as another user where
// the file is closed to it: at most one runs, each refused one says why, and
// no save, profile or log loses a byte. A folder or a link refuses both; a
// file the second console may only read still takes its lock, so the second
// is told the folder is in use.
TEST(ConsoleSave, ALockFileThatCannotBeWrittenNeverLetsTwoConsolesRun) {
    std::string why;
    const std::string asOther = AsAnotherUser(&why);
    const bool root = geteuid() == 0;
    enum Kind { kFolder, kSymlink, kReadOnly, kOtherUsers };
    struct Case {
        const char* name;
        Kind kind;
        const char* refusal;  // what a refused console says after the lock file's path; empty: in use
    };
    const Case cases[] = {{"a folder", kFolder, " is a folder, not a file"},
                          {"a symbolic link", kSymlink, " is a symbolic link"},
                          {"a read-only file", kReadOnly, ""},
                          {"another user's file", kOtherUsers, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool closed = c.kind == kReadOnly || c.kind == kOtherUsers;  // the second console as another user
        if (closed && asOther.empty()) {
            printf("skipped the case \"%s\": %s\n", c.name, why.c_str());
            continue;
        }
        if (c.kind == kOtherUsers && !root) {
            printf("skipped the case \"%s\": only root can give a file to another user\n", c.name);
            continue;
        }
        const std::string dir = MakeTempDir("odd-lock");
        const std::string profiles = dir + "/profiles";
        const std::string lock = profiles + "/.console.lock";
        WritePlayer(profiles);
        WriteFile(dir + "/elsewhere", "not a lock\n");
        switch (c.kind) {
        case kFolder:
            std::filesystem::create_directories(lock + "/inside");
            break;
        case kSymlink:
            std::filesystem::create_symlink(dir + "/elsewhere", lock);
            break;
        case kReadOnly:
        case kOtherUsers:
            WriteFile(lock, "");
            break;
        }
        std::string prefix;
        if (closed && root) {
            ASSERT_EQ(chmod(std::filesystem::path(dir).parent_path().c_str(), 0711), 0);
            ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
            ChownTree(profiles, 65534, 65534);
            if (c.kind == kOtherUsers) {
                ASSERT_EQ(lchown(lock.c_str(), 0, 0), 0);
            }
            prefix = asOther;
        }
        if (closed) {
            ASSERT_EQ(chmod(lock.c_str(), c.kind == kReadOnly ? 0444 : 0644), 0);
        }

        HeldConsole first(RunArgs(dir, "300", 2));
        const bool firstRan = first.RunTo(100);
        std::vector<std::string> args = RunArgs(dir, "200", 3);
        std::string command = prefix + "'" CONSOLE_PATH "'";
        for (const std::string& a : args)
            command += " '" + a + "'";
        ConsoleRun second = RunShell(command);
        const int firstStatus = first.Finish();
        const std::string firstOut = first.Output();
        const bool secondRan = second.exitStatus == 0;
        EXPECT_LE(int(firstRan) + int(secondRan), 1) << firstOut << "\n---\n" << second.output;
        const std::pair<bool, std::string> runs[] = {{firstRan, firstOut}, {secondRan, second.output}};
        const std::string refusal =
            *c.refusal ? "console: cannot lock the profile folder " + profiles + "/: its lock file " + lock + c.refusal
                       : "console: the profile folder " + profiles + "/ is in use by another console (process ";
        for (const auto& r : runs) {
            if (r.first)
                continue;
            EXPECT_NE(r.second.find(refusal), std::string::npos) << r.second;
            EXPECT_NE(r.second.find("does not start"), std::string::npos) << r.second;
            EXPECT_EQ(r.second.find("Check for Bonzels"), std::string::npos) << "its title never started";
        }
        if (firstRan) {
            EXPECT_EQ(firstStatus, 0) << firstOut;
        }
        if (closed) {
            EXPECT_TRUE(firstRan) << "the file it may write takes the lock: " << firstOut;
        }
        ExpectPlayerKept(profiles);
        EXPECT_EQ(ReadFile(dir + "/elsewhere"), "not a lock\n");
    }
}

// A lock file that is another name of the save (a hard link) is never
// written: the console says so and does not start, and the save keeps every
// byte.
TEST(ConsoleSave, ALockFileLinkedToTheSaveLeavesTheSaveAsItIs) {
    const std::string dir = MakeTempDir("linked-lock");
    const std::string profiles = dir + "/profiles";
    WritePlayer(profiles);
    const std::string lock = profiles + "/.console.lock";
    ASSERT_EQ(link(SavePath(profiles, 1).c_str(), lock.c_str()), 0);
    ConsoleRun run = RunConsole(RunArgs(dir, "200", 3), {}, 60);
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    EXPECT_NE(run.output.find("console: cannot lock the profile folder " + profiles + "/: its lock file " + lock +
                              " has 2 names"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Check for Bonzels"), std::string::npos) << run.output;
    ExpectPlayerKept(profiles);
}

// A save damaged, kept aside and replaced by a first save, and that one
// damaged too: the second damaged copy takes a new name, the first stays.
TEST(ConsoleSave, TwoDamagedSavesInARowAreBothKept) {
    const std::string dir = MakeTempDir("two-damages");
    const std::string profiles = dir + "/profiles";
    const std::string path = SavePath(profiles, 1);
    Bytes first = WithCheckValue(GoldenBlock());
    first[40] ^= 0x04;
    Write(path, first);
    ConsoleRun one = RunConsole(RunArgs(dir, "200", 2), {}, 60);
    ASSERT_EQ(one.exitStatus, 0) << one.output;
    Bytes second = Read(path);
    ASSERT_EQ(second, FirstSave(2, 0x00));
    second[0] ^= 0x01;
    Write(path, second);
    ConsoleRun two = RunConsole(RunArgs(dir, "200", 2), {}, 60);
    ASSERT_EQ(two.exitStatus, 0) << two.output;
    EXPECT_EQ(Read(path + ".bad"), first);
    EXPECT_EQ(Read(path + ".bad.2"), second);
    EXPECT_EQ(Read(path), FirstSave(2, 0x00));
    EXPECT_NE(two.output.find("Save file " + path + " refused (" + CheckValueReason(second) + "): kept as " + path +
                              ".bad.2\n"),
              std::string::npos)
        << two.output;
}

// The profile folder's path leads somewhere else in the middle of the run
// (the folder moved away and another of the same name made, as when a disk
// is taken away and its empty mount point is left): the console says so
// once and writes nothing into the new folder.
TEST(ConsoleSave, AProfileFolderReplacedByAnotherIsNotWrittenInto) {
    const std::string dir = MakeTempDir("replaced");
    const std::string profiles = dir + "/profiles";
    WritePlayer(profiles);
    std::filesystem::create_directories(dir + "/platform");
    HeldConsole console({"--headless", "--frames", "300", "--player", "1", "--grade", "3", "--profile-dir", profiles,
                         "--platform-dir", dir + "/platform", BRINEHOLD_TITLE_DIR});
    ASSERT_TRUE(console.RunTo(100)) << console.Output();
    std::filesystem::rename(profiles, dir + "/moved");
    std::filesystem::create_directories(profiles);
    EXPECT_EQ(console.Finish(), 0) << console.Output();
    const std::string out = console.Output();
    EXPECT_TRUE(std::filesystem::is_empty(profiles)) << out;
    EXPECT_EQ(Occurrences(out, "console: the profile folder " + profiles + "/ "), 1u) << out;
    EXPECT_NE(out.find("console: the profile folder " + profiles + "/ is not the folder this run started on"),
              std::string::npos)
        << out;
}

// A --profile-dir that does not exist yet is made, and said once; one whose
// parent folder does not exist (a mistyped path) is not made at all, and the
// console does not start. Without --profile-dir the default folder is made
// with its parents, as on a first run.
TEST(ConsoleSave, ANewProfileFolderIsToldAndOneWithoutItsParentRefused) {
    const std::string dir = MakeTempDir("new-profiles");
    std::filesystem::create_directories(dir + "/platform");
    auto run = [&](const std::string& profiles, const std::map<std::string, std::string>& env = {}) {
        std::vector<std::string> args = {"--headless", "--frames", "60", "--platform-dir", dir + "/platform"};
        if (!profiles.empty())
            args.insert(args.end(), {"--profile-dir", profiles});
        args.push_back(BRINEHOLD_TITLE_DIR);
        return RunConsole(args, env, 60);
    };
    const std::string fresh = dir + "/fresh";
    ConsoleRun made = run(fresh);
    EXPECT_EQ(made.exitStatus, 0) << made.output;
    EXPECT_EQ(Occurrences(made.output, "console: new profile folder " + fresh + "/\n"), 1u) << made.output;
    EXPECT_TRUE(std::filesystem::is_directory(fresh + "/player1"));

    ConsoleRun again = run(fresh);
    EXPECT_EQ(again.exitStatus, 0) << again.output;
    EXPECT_EQ(again.output.find("new profile folder"), std::string::npos) << again.output;

    const std::string mistyped = dir + "/no-such-folder/profiles";
    ConsoleRun refused = run(mistyped);
    EXPECT_EQ(refused.exitStatus, 1) << refused.output;
    EXPECT_NE(refused.output.find("console: the profile folder " + mistyped + "/ (--profile-dir) is not made: " + dir +
                                  "/no-such-folder/ does not exist"),
              std::string::npos)
        << refused.output;
    EXPECT_EQ(refused.output.find("Check for Bonzels"), std::string::npos) << refused.output;
    EXPECT_FALSE(std::filesystem::exists(dir + "/no-such-folder"));

    const std::string home = dir + "/home/a/b";
    ConsoleRun byDefault = run("", {{"XDG_DATA_HOME", home}});
    EXPECT_EQ(byDefault.exitStatus, 0) << byDefault.output;
    EXPECT_TRUE(std::filesystem::is_directory(home + "/brinehold-console/profiles/player1")) << byDefault.output;
}
