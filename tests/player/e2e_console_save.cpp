// The real module in the console, headless: the legal page loads the player's
// save and the run's end saves it again, so a good file comes back byte for
// byte, a missing or bad one is replaced by a first save, the guest leaves
// nothing behind, and a run that ends before the save is loaded leaves the
// file as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>

#include <functional>
#include <nlohmann/json.hpp>

#include "GoldenSave.h"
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
// are moved aside first, to "<save>.bad" (an older one is replaced), and the
// output names the kept file and why the save was refused.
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
        bool olderBad;  // a .bad of an earlier run lies there already
    };
    // clang-format off
    const Case cases[] = {
        {"empty", Bytes(), "0 bytes, not 176", false},
        {"one byte", Bytes(1, 0x5A), "1 bytes, not 176", false},
        {"175 bytes", cut, "175 bytes, not 176", false},
        {"177 bytes: a good save and a stray byte", stray, "177 bytes, not 176", true},
        {"100 KB", Bytes(100 * 1024, 0x11), "102400 bytes, not 176", false},
        {"a bit of the check value", flipped(173, 0x10), CheckValueReason(flipped(173, 0x10)), false},
        {"a bit of the payload", flipped(40, 0x04), CheckValueReason(flipped(40, 0x04)), true},
        {"all 0xFF", Bytes(176, 0xFF), CheckValueReason(Bytes(176, 0xFF)), false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveRun r = RunConsoleFor(1, 2, [&](const std::string& profiles) {
            Write(SavePath(profiles, 1), c.file);
            if (c.olderBad)
                Write(SavePath(profiles, 1) + ".bad", Bytes(9, 0x42));
        });
        ASSERT_EQ(r.result.exitStatus, 0) << r.result.output;
        const std::string path = SavePath(r.profiles, 1);
        EXPECT_EQ(Read(path), FirstSave(2, 0x00)) << "the first save is written as before";
        ASSERT_TRUE(std::filesystem::exists(path + ".bad"));
        EXPECT_TRUE(Read(path + ".bad") == c.file) << "kept byte for byte";
        const std::string line = "Save file " + path + " refused (" + c.reason + "): kept as " + path + ".bad";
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
// and the run ends as usual.
TEST(ConsoleSave, ASaveThatCannotBeWrittenIsReportedAndTheOldFileStays) {
    const Bytes golden = WithCheckValue(GoldenBlock());
    std::string dir = MakeTempDir("save-full");
    std::string profiles = dir + "/profiles";
    WriteGoodSave(profiles, 1);
    // No file may grow (the signal a process gets for it is ignored, so the
    // writes fail with "File too large" instead).
    ConsoleRun run = RunShell("trap '' XFSZ; ulimit -f 0; exec '" CONSOLE_PATH
                              "' --headless --frames 200 --player 1 "
                              "--profile-dir '" +
                              profiles + "' --platform-dir '" + dir + "/platform' '" + BRINEHOLD_TITLE_DIR + "'");
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    const std::string path = SavePath(profiles, 1);
    EXPECT_NE(run.output.find("Cannot put the save file " + path + " in place: File too large; the old file stays"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(Read(path), golden);
}
