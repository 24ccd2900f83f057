// Whole story levels in the console: the real module, levels started from the
// menus with a prepared save, played to their end with scripted input on the
// virtual clock and judged by the audio log, the learning log and the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "../menus/MenuTestSupport.h"
#include "LevelProbeLines.h"
#include "OggClip.h"

using namespace menutest;
using titletest::RecordsOf;
using titletest::StartsOf;

namespace {

const long m = MainMenuTick();
// "Continue Saved Game" (DOWN, A), then "Hero" (A) in tick kHero.
const long kHero = m + 6;
// On a save whose furthest level is past 6 the level select opens after
// "Hero"; A there starts its last row, the furthest level.
const long kSelectA = kHero + 2;

const char kFanfare[] = "A_SX_EndLvlCngrtltnFnfr_6.ogg";

std::string Tick(long t) { return "tick " + std::to_string(t) + " "; }

// The menus that start level `level` of the Hero difficulty, then the buttons
// held from tick `from` on.
std::vector<std::string> StartLevel(int level, long from, const std::string& held) {
    std::vector<std::string> s = Steps({Press(m, "DOWN"), Press(m + 2, "A"), Press(kHero, "A")});
    if (level != 6) {
        const std::vector<std::string> a = Press(kSelectA, "A");
        s.insert(s.end(), a.begin(), a.end());
    }
    if (!held.empty())
        s.push_back(Tick(from) + "press " + held);
    return s;
}

// The tick of the level's area start (-1: none).
long AreaStart(const MenuRun& r) {
    const auto a = RecordsOf(r, "CGameAreaStart");
    return a.empty() ? -1 : a[0].value("tick", -1L);
}

std::vector<long> Starts(const MenuRun& r, const std::string& file) {
    std::vector<long> out;
    for (const auto& e : StartsOf(r, file))
        out.push_back(e.value("tick", -1L));
    return out;
}

std::vector<long> HeroHurts(const MenuRun& r) {
    std::vector<long> out = Starts(r, "A_SX_GetHit1_6.ogg");
    const std::vector<long> two = Starts(r, "A_SX_GetHit2_6.ogg");
    out.insert(out.end(), two.begin(), two.end());
    std::sort(out.begin(), out.end());
    return out;
}

// ---- Every regular level ends under the damage cheat ---------------------------

struct CheatCase {
    int level;
    const char* area;
};

class CheatWalk : public ::testing::TestWithParam<CheatCase> {};

// With cheats allowed, RIGHT held with UP and DOWN from the level's start:
// every enemy that tests the hero's attacks is knocked out by its first
// hit, the arenas' locks let the hero on, and the level-end lock ends the
// level with the fanfare, the hero never hurt.
TEST_P(CheatWalk, RightWithTheDamageChordEndsTheLevelUnhurt) {
    const CheatCase& c = GetParam();
    const long start = kSelectA + 4;
    // About 800 ticks to the fanfare.
    const long frames = kSelectA + 1000;
    const MenuRun r = RunMenus(frames, StartLevel(c.level, start, "RIGHT UP DOWN"),
                               SaveBlock(uint8_t(c.level), 0, false), {"--cheats"});
    ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
    const long area = AreaStart(r);
    ASSERT_GT(area, 0);
    const auto areas = RecordsOf(r, "CGameAreaStart");
    EXPECT_EQ(areas[0].value("area", ""), c.area);
    const std::vector<long> fanfare = Starts(r, kFanfare);
    ASSERT_EQ(fanfare.size(), 1u);
    EXPECT_TRUE(HeroHurts(r).empty());
}

// clang-format off
const CheatCase kCheatCases[] = {
    {6, "11"}, {7, "12"}, {8, "13"}, {11, "21"}, {12, "22"}, {13, "23"}, {16, "31"}, {17, "32"}, {18, "33"},
    {21, "41"}, {22, "42"}, {23, "43"}, {26, "51"}, {27, "52"}, {28, "53"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(RegularLevels, CheatWalk, ::testing::ValuesIn(kCheatCases),
                         [](const ::testing::TestParamInfo<CheatCase>& i) {
                             return "Level" + std::to_string(i.param.level);
                         });

// Level 6 under the damage cheat, RIGHT held with UP and DOWN: no prop breaks
// (the chord spares props), the level ends unhurt, and the two badges it
// earns (no hit taken, no sidekick called) pop up 90 ticks apart; a power-off
// after the level has ended leaves the level's reward points in the save.
TEST(LevelRun, LevelSixUnderTheCheatEndsUnhurtWithTwoBadgesAndSavesItsRewardPoints) {
    const long start = kHero + 6;
    const long powerOff = kHero + 1300;
    const MenuRun r = RunMenus(powerOff + 10, StartLevel(6, start, "RIGHT UP DOWN"), SaveBlock(6, 0, false),
                               {"--cheats", "--power-off-at", std::to_string(powerOff)});
    ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
    EXPECT_TRUE(HeroHurts(r).empty());
    const std::vector<long> fanfare = Starts(r, kFanfare);
    ASSERT_EQ(fanfare.size(), 1u);
    // Before the level ends: the Gadget round after it breaks its boards.
    for (const auto& e : r.audio) {
        const std::string f = e.value("file", "");
        if (e.value("call", "") == "StartAudio" && f.find("Break") != std::string::npos &&
            e.value("tick", 0L) < fanfare[0])
            ADD_FAILURE() << "a prop broke: " << e.dump();
    }
    const std::vector<long> popups = Starts(r, "A_KROX_BadgeNotificationSfx_6.ogg");
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[1] - popups[0], 90);
    ASSERT_GE(r.saveAfter.size(), 8u);
    EXPECT_EQ(r.saveAfter[4] | r.saveAfter[5] << 8, 30);
}

const char kZap[] = "A_SX_ShortJellyfishOrEelZap_6.ogg";

// Each start of the looped zap with the tick its StopAudio came (-1: never).
struct Zap {
    long start, stop;
    int flags;
};
std::vector<Zap> Zaps(const MenuRun& r) {
    std::vector<Zap> out;
    for (const auto& e : StartsOf(r, kZap)) {
        Zap z{e.value("tick", -1L), -1, e.value("flags", -1)};
        const long id = e.value("id", -1L);
        for (const auto& s : r.audio)
            if (s.value("call", "") == "StopAudio" && s.value("id", -2L) == id && z.stop < 0)
                z.stop = s.value("tick", -1L);
        out.push_back(z);
    }
    return out;
}

// Level 17 under the damage cheat: the first arena's eel goes down with its
// first hit (knocked down, never lying electrified), and the level ends with
// the fanfare.
TEST(LevelRun, LevelSeventeensEelFallsToTheCheatsFirstHitWithoutAZap) {
    const long start = kSelectA + 4;
    const MenuRun r =
        RunMenus(kSelectA + 1000, StartLevel(17, start, "RIGHT UP DOWN"), SaveBlock(17, 0, false), {"--cheats"});
    ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
    EXPECT_FALSE(Starts(r, "A_SX_LargeEnemyKnockedDown_6.ogg").empty());
    EXPECT_TRUE(Starts(r, kZap).empty());
    EXPECT_EQ(Starts(r, kFanfare).size(), 1u);
}

// Level 17 without the chord: into the first arena, then turning either way
// and swinging at whoever comes. The first hit that leaves the eel standing
// lays it down electrified, and the looped zap plays from then until it gets
// up about 60 ticks later.
TEST(LevelRun, LevelSeventeensEelHitWithoutTheCheatZapsForAboutSixtyTicks) {
    const long start = kSelectA + 4;
    const long end = start + 1300;
    std::vector<std::string> script = StartLevel(17, start, "RIGHT");
    script.push_back(Tick(start + 300) + "release RIGHT");
    for (long t = start + 304; t + 32 <= end; t += 32) {
        script.push_back(Tick(t) + "press RIGHT");
        script.push_back(Tick(t + 6) + "release RIGHT");
        script.push_back(Tick(t + 16) + "press LEFT");
        script.push_back(Tick(t + 22) + "release LEFT");
        for (const auto& p : {Press(t + 7, "B"), Press(t + 12, "B"), Press(t + 23, "B"), Press(t + 28, "B")})
            script.insert(script.end(), p.begin(), p.end());
    }
    const MenuRun r = RunMenus(end, script, SaveBlock(17, 0, false), {"--cheats"});
    ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
    const std::vector<Zap> zaps = Zaps(r);
    ASSERT_FALSE(zaps.empty());
    EXPECT_EQ(zaps[0].flags, 2);
    ASSERT_GT(zaps[0].stop, 0);
    EXPECT_GE(zaps[0].stop - zaps[0].start, 58);
    EXPECT_LE(zaps[0].stop - zaps[0].start, 62);
    // Its hurt, then the fall, then the zap.
    const std::vector<long> hurt = Starts(r, "A_SX_LargeEnemyGetHit_6.ogg");
    ASSERT_FALSE(hurt.empty());
    EXPECT_LT(hurt[0], zaps[0].start);
    EXPECT_GT(hurt[0], zaps[0].start - 40);
}

// Level 21: a hero standing still in the first arena is zapped by its
// jellyfish ghost, the looped zap playing about 18 ticks a zap. (Level 22
// holds a hero in its first screen with its carp first.)
TEST(LevelRun, LevelTwentyOnesGhostZapsAHeroStandingInTheFirstArena) {
    const long start = kSelectA + 4;
    const long end = start + 1000;
    std::vector<std::string> script = StartLevel(21, start, "RIGHT");
    script.push_back(Tick(start + 260) + "release RIGHT");
    const MenuRun r = RunMenus(end, script, SaveBlock(21, 0, false), {"--cheats"});
    ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
    const std::vector<Zap> zaps = Zaps(r);
    ASSERT_GE(zaps.size(), 2u);
    for (size_t i = 0; i < zaps.size(); ++i) {
        const Zap& z = zaps[i];
        EXPECT_EQ(z.flags, 2);
        // The last zap may be cut short by the run's end.
        if (z.stop > 0 && i + 1 < zaps.size()) {
            EXPECT_GE(z.stop - z.start, 17);
            EXPECT_LE(z.stop - z.start, 20);
        }
    }
}

// ---- Level 6 won without cheats --------------------------------------------
//
// The hero's input for the whole level on Hero, a fixed script in
// tests/world/level_run_6.txt (its header says how it was made), played in
// the level probe's copy of the module, which writes the hero's state after
// every update and the number of every game state built.

// The level's state is built, and runs its first update, in this tick;
// the script's ticks count from it.
const long kLevelSix = kHero + 1;

std::vector<std::string> LevelSixScript(long& last) {
    std::vector<std::string> out = StartLevel(6, 0, "");
    last = 0;
    for (const std::string& line :
         testsupport::ReadLines(std::string(BRINEHOLD_SOURCE_DIR) + "tests/world/level_run_6.txt")) {
        long t = 0;
        char rest[64];
        if (std::sscanf(line.c_str(), "%ld %63[^\n]", &t, rest) == 2) {
            out.push_back(Tick(kLevelSix + t) + rest);
            last = std::max(last, t);
        }
    }
    return out;
}

// Walking, a tap-jump (the thud 50 ticks after its swish), the first prop
// broken with B and its small health collected, the first arena beaten (its
// lock holds, then lets go) and the second one reached, with the stage's
// song looping throughout. A child who only walks right and presses B no
// longer wins level 6: its second arena's yoush and anchovy take him from
// both sides there, so the run ends in that arena.
TEST(LevelRun, LevelSixFromAFixedScriptClearsTheFirstArenaAndReachesTheSecond) {
    long last = 0;
    const std::vector<std::string> script = LevelSixScript(last);
    ASSERT_GT(last, 500) << "the fixture's script";
    const long end = kLevelSix + last + 500;
    const MenuRun r = RunMenus(end, script, SaveBlock(6, 0, false), {"--power-off-at", std::to_string(end - 5)},
                               LEVEL_PROBE_TITLE_DIR);
    ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
    const std::vector<leveltest::HeroLine> lines = leveltest::ProbeLines(r.console.output);

    // The tap-jump and the walk: the hero gets past the first arena.
    const std::vector<long> swish = Starts(r, "A_SX_AttackSwish1_6.ogg"),
                            thud = Starts(r, "A_SX_ThudOnGroundShort_6.ogg");
    ASSERT_FALSE(swish.empty());
    ASSERT_FALSE(thud.empty());
    EXPECT_EQ(thud[0] - swish[0], 50);
    const std::vector<long> broke = Starts(r, "A_SX_BreakWoodenObject_6.ogg"),
                            got = Starts(r, "A_SX_CollectItem3_6.ogg");
    ASSERT_FALSE(broke.empty());
    ASSERT_FALSE(got.empty());
    EXPECT_GT(broke[0], thud[0]);
    EXPECT_GE(got[0], broke[0]);
    EXPECT_LE(got[0], broke[0] + 30);

    // The arenas: stretches of updates with a lock holding, the hurts heard in
    // the first, every two at least 91 ticks apart.
    // The level-end lock also holds, in the update the level ends.
    std::vector<std::pair<long, long>> arenas;  // first and last frame held
    long walkedTo = 0;
    for (const auto& h : lines) {
        if (h.frame < 0)
            continue;
        if (h.code == 25)
            break;
        walkedTo = std::max<long>(walkedTo, h.x);
        if (h.locks && (arenas.empty() || arenas.back().second != h.frame - 1))
            arenas.push_back({h.frame, h.frame});
        else if (h.locks)
            arenas.back().second = h.frame;
    }
    ASSERT_EQ(arenas.size(), 2u);
    EXPECT_LT(arenas[0].second, arenas[1].first) << "the first arena let go before the second held";
    EXPECT_GT(walkedTo, 1600) << "the hero walks into the second arena";
    // A hurt would come at most every 91 ticks.
    const std::vector<long> hurts = HeroHurts(r);
    for (size_t i = 1; i < hurts.size(); ++i)
        EXPECT_GE(hurts[i] - hurts[i - 1], 91) << "hurts " << i - 1 << " and " << i;

    // The stage's song: started once as the level begins, looping, and
    // neither stopped nor started again while the arenas are fought.
    const long secondHeld = kLevelSix + arenas[1].first;
    std::vector<nlohmann::json> songs;
    for (const auto& e : StartsOf(r, "A_SX_FuzmireSong_6.ogg"))
        if (e.value("tick", -1L) <= secondHeld)
            songs.push_back(e);
    ASSERT_EQ(songs.size(), 1u);
    EXPECT_EQ(songs[0].value("flags", -1), 2) << "looping";
    const long songId = songs[0].value("id", -1L);
    for (const auto& e : r.audio)
        if (e.value("id", -2L) == songId && e.value("tick", -1L) < secondHeld) {
            EXPECT_NE(e.value("call", ""), "StopAudio") << e.dump();
        }
}

}  // namespace
