/*
 * Builds console scripts for the menus and runs them against a prepared save. The tick helpers
 * give the moments at which each menu takes input, and the script helpers turn those ticks into
 * text lines that can be joined into one script. RunMenus puts the title's own press in front of
 * such a script, writes the save into a fresh profile folder, and reads back what the run left
 * there. SoundsFrom then reduces the run's audio log to what a test compares.
 */
#include "MenuTestSupport.h"

#include <cstdio>
#include <filesystem>

#include "../player/GoldenSave.h"

namespace menutest {

long TitleTick() { return titletest::ExpectedBoot().title; }
long MainMenuTick() { return TitleTick() + 11; }

// Keeps the steps in the order given; nothing is sorted by tick.
std::vector<std::string> Steps(std::initializer_list<std::vector<std::string>> steps) {
    std::vector<std::string> out;
    for (const auto& s : steps)
        out.insert(out.end(), s.begin(), s.end());
    return out;
}

std::vector<std::string> Press(long tick, const std::string& buttons) {
    return {"tick " + std::to_string(tick) + " press " + buttons,
            "tick " + std::to_string(tick + 1) + " release " + buttons};
}

long ContinueHeroTick(long menu) { return menu + 6; }
long ContinueSelectTick(long menu) { return ContinueHeroTick(menu) + 2; }
// With the menu at tick 100, level 6 gives 107, one tick after the "Hero" press at 106; another
// level gives 109, after the extra press at 108.
long ContinuedLevelTick(long menu, int level) {
    return (level == 6 ? ContinueHeroTick(menu) : ContinueSelectTick(menu)) + 1;
}

std::vector<std::string> ContinueAsHero(long menu, int level) {
    std::vector<std::string> s = Steps({Press(menu, "DOWN"), Press(menu + 2, "A"), Press(ContinueHeroTick(menu), "A")});
    if (level != 6)
        s = Steps({s, Press(ContinueSelectTick(menu), "A")});
    return s;
}

// With first = 100, "5 press A" becomes "tick 105 press A". Lines that don't start with a number
// and some text are skipped, and text past 63 characters is cut to fit the buffer.
std::vector<std::string> ScriptFrom(const std::string& path, long first) {
    std::vector<std::string> out;
    for (const std::string& line : testsupport::ReadLines(path)) {
        long t = 0;
        char rest[64];
        if (std::sscanf(line.c_str(), "%ld %63[^\n]", &t, rest) == 2)
            out.push_back("tick " + std::to_string(first + t) + " " + rest);
    }
    return out;
}

std::vector<std::string> Touch(long tick, int x, int y) {
    return {"tick " + std::to_string(tick) + " touch " + std::to_string(x) + " " + std::to_string(y),
            "tick " + std::to_string(tick + 1) + " untouch"};
}

Bytes SaveBlock(uint8_t hero, uint8_t superHero, bool superHeroChosen) {
    Bytes b(172, 0);
    b[6] = hero;
    b[7] = superHero;
    b[119] = superHeroChosen ? 1 : 0;
    b[164] = b[165] = b[166] = 1;  // subject levels
    b[167] = b[168] = b[169] = 1;
    b[170] = 1;  // grade
    return b;
}

bool HasBadge(const Bytes& save, int n) { return playertest::HasBadge(save.data(), save.size(), n); }
void SetBadge(Bytes& save, int n) { playertest::SetBadge(save, n); }

namespace {
// RunMenus both writes and reads the save through this path, so the two can't drift apart.
std::string SaveFile(const std::string& profiles) {
    char key[16];
    std::snprintf(key, sizeof key, "0x%08X", static_cast<unsigned>(TITLE_PRODUCT_ID));
    return profiles + "/player1/GameData/" + key + "/WMG_USERD_1";
}
}  // namespace

MenuRun RunMenus(long frames, const std::vector<std::string>& script, const Bytes& save,
                 const std::vector<std::string>& extra, const std::string& titleDir) {
    // This A is released in MainMenuTick() itself, so a script's own first A has to wait for the
    // tick after.
    std::vector<std::string> lines = Press(MainMenuTick() - 1, "A");
    lines.insert(lines.end(), script.begin(), script.end());
    std::vector<std::string> options = {"--player", "1"};
    options.insert(options.end(), extra.begin(), extra.end());
    // The profile folder is made by the run; a save goes in through a
    // prepared folder passed with --profile-dir after RunTitle's own.
    const std::string profiles = testsupport::MakeTempDir("menus-profiles");
    if (!save.empty()) {
        const std::string path = SaveFile(profiles);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        const Bytes file = playertest::WithCheckValue(save);
        testsupport::WriteFile(path, std::string(file.begin(), file.end()));
    }
    options.push_back("--profile-dir");
    options.push_back(profiles);
    MenuRun r;
    // Assigns only the base part of the result. The profile folder is set afterwards because this
    // assignment overwrites it.
    static_cast<titletest::TitleRun&>(r) = titletest::RunTitle(frames, lines, options, {}, titleDir);
    r.profiles = profiles;
    std::error_code ec;
    // With the error code given, a failed lookup doesn't throw, and saveAfter stays empty.
    if (std::filesystem::exists(SaveFile(profiles), ec)) {
        const std::string text = testsupport::ReadFile(SaveFile(profiles));
        r.saveAfter.assign(text.begin(), text.end());
    }
    return r;
}

std::vector<std::pair<long, std::string>> SoundsFrom(const MenuRun& run, long from) {
    std::vector<std::pair<long, std::string>> out;
    for (const auto& e : run.audio) {
        if (e.value("call", "") != "StartAudio" || e.value("tick", -1L) < from)
            continue;
        const std::string path = e.value("file", "");
        // With no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
        out.emplace_back(e.value("tick", -1L), path.substr(path.rfind('/') + 1));
    }
    return out;
}

}  // namespace menutest
