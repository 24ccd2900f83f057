// The real module in the console, headless: the legal page loads the player's
// save and the run's end saves it again, so a good file comes back byte for
// byte, a missing or bad one is replaced by a first save, and the guest leaves
// nothing behind.
#include <gtest/gtest.h>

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

// prepare(profiles) sets up the profile folder before the run.
SaveRun RunConsoleFor(int player, int grade, const std::function<void(const std::string&)>& prepare = nullptr) {
    SaveRun r;
    std::string dir = MakeTempDir("console-save");
    r.profiles = dir + "/profiles";
    r.log = dir + "/log.jsonl";
    std::filesystem::create_directories(r.profiles);
    if (prepare)
        prepare(r.profiles);
    r.result = RunConsole({"--headless", "--frames", "200", "--player", std::to_string(player), "--grade",
                           std::to_string(grade), "--log", r.log, "--profile-dir", r.profiles, "--platform-dir",
                           dir + "/platform", BRINEHOLD_TITLE_DIR});
    return r;
}

std::vector<std::string> LogTypes(const SaveRun& r) {
    std::vector<std::string> types;
    for (const std::string& line : ReadLines(r.log))
        types.push_back(nlohmann::json::parse(line).at("type").get<std::string>());
    return types;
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
    SaveRun r = RunConsoleFor(1, 2, [&](const std::string& profiles) {
        Write(SavePath(profiles, 1), golden);
        std::string packages = profiles + "/player1/Qelpaks/";
        for (int item : {0, 2, 5}) {
            char name[48];
            snprintf(name, sizeof name, "pwq8-%s-00000%d", TitleKey().c_str(), item + 1);
            Write(packages + name, Bytes());
        }
    });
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
