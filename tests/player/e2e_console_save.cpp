// The real module in the console, headless: the legal page loads the player's
// save and the run's end saves it again, so a good file comes back byte for
// byte, a missing or bad one is replaced by a first save, the guest leaves
// nothing behind, and a run that ends before the save is loaded leaves the
// file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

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
    std::vector<std::string> args = {"--headless", "--player", std::to_string(player), "--grade",
                                     std::to_string(grade), "--log", r.log, "--profile-dir", r.profiles,
                                     "--platform-dir", dir + "/platform"};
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
