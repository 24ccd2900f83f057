// The real module in the console, headless, from launch: the title's song and
// start sound in the audio log at the ticks the clock's schedule gives, the
// title's buttons, the player's quit, and the cheat skips.
#include <gtest/gtest.h>

#include <filesystem>

#include "OggClip.h"
#include "TitleTestSupport.h"

using namespace titletest;
using nlohmann::json;

namespace {

const char kSong[] = "A_SX_MenuSong1_6.ogg";
const char kStartSound[] = "A_KROX_StartMenuSfx_6.ogg";

std::string At(long tick, const std::string& command) { return "tick " + std::to_string(tick) + " " + command; }

}  // namespace

TEST(ConsoleBoot, TheTitlesSongStartsOnceUnloopedAtPriority128WhenTheTitleIsBuilt) {
    const BootTicks boot = ExpectedBoot();
    const TitleRun r = RunTitle(boot.title + 60, {});
    ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
    const std::vector<json> song = StartsOf(r, kSong);
    ASSERT_EQ(song.size(), 1u) << r.console.output;
    EXPECT_EQ(song[0].at("tick"), boot.title);
    EXPECT_EQ(song[0].at("priority"), 128);
    EXPECT_EQ(song[0].at("flags"), 0);
    EXPECT_EQ(song[0].at("pan"), 0);
    EXPECT_EQ(song[0].at("volume"), 255);  // a new player's music volume
    EXPECT_EQ(song[0].at("result"), "ok");
    // Nothing else sounds on the way, and the title waits: the manager ends
    // the run.
    EXPECT_EQ(StartsOf(r, ".ogg").size(), 1u);
    const std::vector<json> exits = RecordsOf(r, "CTitleExit");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].at("reason"), 3);
}

TEST(ConsoleBoot, AOrATouchOnTheTitlePlaysTheStartSoundOnceAndYWithAIsIgnored) {
    const long at = ExpectedBoot().title + 10;
    const struct {
        const char* name;
        std::vector<std::string> script;
    } cases[] = {
        {"A", {At(at, "press A"), At(at + 2, "release A")}},
        {"touch", {At(at, "touch 160 120"), At(at + 2, "untouch")}},
        {"A and Y", {At(at, "press A PAUSE"), At(at + 2, "release A PAUSE")}},
        {"A and touch", {At(at, "press A"), At(at, "touch 10 10"), At(at + 2, "release A"), At(at + 2, "untouch")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TitleRun r = RunTitle(at + 30, c.script);
        ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
        const std::vector<json> start = StartsOf(r, kStartSound);
        ASSERT_EQ(start.size(), 1u);
        EXPECT_EQ(start[0].at("tick"), at);
        EXPECT_EQ(start[0].at("priority"), 128);
        EXPECT_EQ(start[0].at("flags"), 0);
        EXPECT_EQ(start[0].at("volume"), 255);
        EXPECT_EQ(start[0].at("result"), "ok");
        EXPECT_EQ(StartsOf(r, kSong).size(), 1u);
        // The run goes on to its last frame and the manager ends it.
        const std::vector<json> exits = RecordsOf(r, "CTitleExit");
        ASSERT_EQ(exits.size(), 1u);
        EXPECT_EQ(exits[0].at("reason"), 3);
    }
}

TEST(ConsoleBoot, YOnTheTitleEndsTheRunAsThePlayersQuitWithTheSaveWritten) {
    const long at = ExpectedBoot().title + 10;
    const TitleRun r = RunTitle(at + 100, {At(at, "press PAUSE")});
    ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
    const std::vector<json> exits = RecordsOf(r, "CTitleExit");
    ASSERT_EQ(exits.size(), 1u) << r.console.output;
    EXPECT_EQ(exits[0].at("reason"), 1);
    // The platform closes the title at once instead of running on.
    EXPECT_GE(exits[0].at("tick").get<long>(), at);
    EXPECT_LE(exits[0].at("tick").get<long>(), at + 1);
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.back().at("type"), "CTitleExit");
    EXPECT_TRUE(StartsOf(r, kStartSound).empty());
    // The player's save is on disk.
    bool saved = false;
    for (const auto& e : std::filesystem::recursive_directory_iterator(r.profiles))
        saved = saved || e.path().filename().string().rfind("WMG_USERD_", 0) == 0;
    EXPECT_TRUE(saved);
}

TEST(ConsoleBoot, WithCheatsALeavesTheLegalPageForTheDeveloperLogo) {
    const BootTicks boot = ExpectedBoot();
    // Pressed on the legal page's third frame, after the load took the
    // platform's cheats flag: state 4 is built in the next tick.
    const long skippedTitle = SuccessorBuiltTick(3);
    const struct {
        const char* name;
        long pressAt;
        bool cheats;
        long title;
    } cases[] = {
        {"cheats", 2, true, skippedTitle},
        {"no cheats", 2, false, boot.title},
        {"cheats, before the load", 0, true, boot.title},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> extra;
        if (c.cheats)
            extra.push_back("--cheats");
        const TitleRun r = RunTitle(boot.title + 5, {At(c.pressAt, "press A"), At(c.pressAt + 1, "release A")}, extra);
        ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
        const std::vector<json> song = StartsOf(r, kSong);
        ASSERT_EQ(song.size(), 1u);
        EXPECT_EQ(song[0].at("tick"), c.title);
    }
}

// The title's song lasts more than two minutes, so a child who stays in the
// menus hears music: after 3600 ticks (two minutes) on the main menu it was
// started once and never stopped.
TEST(ConsoleBoot, TheTitlesSongStillPlaysAfterTwoMinutesOnTheMainMenu) {
    const double seconds = testsupport::OggSeconds(BRINEHOLD_TITLE_DIR "audio/A_SX_MenuSong1_6.ogg");
    EXPECT_GT(seconds, 120.0);
    const BootTicks boot = ExpectedBoot();
    const long menu = boot.title + 11;  // A on the title in the tick before
    const TitleRun r = RunTitle(menu + 3600, {At(menu - 1, "press A"), At(menu, "release A")});
    ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
    const std::vector<json> song = StartsOf(r, kSong);
    ASSERT_EQ(song.size(), 1u);
    // Two minutes of ticks from the song's start are less than its length.
    EXPECT_LT(TickClockMs(menu + 3600) - TickClockMs(song[0].value("tick", 0L)), long(seconds * 1000));
    const long id = song[0].value("id", -1L);
    for (const json& e : r.audio)
        if (e.value("call", "") == "StopAudio" && (e.value("id", -2L) == id || e.value("id", -2L) == -1))
            ADD_FAILURE() << "the song is stopped: " << e.dump();
}
