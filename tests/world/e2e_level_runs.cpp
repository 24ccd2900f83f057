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
#include "LevelRunStart.h"
#include "OggClip.h"

using namespace menutest;
using titletest::RecordsOf;
using titletest::StartsOf;

namespace {

using leveltest::StartLevel;
using leveltest::Tick;

const long kHero = leveltest::HeroTick();
const long kSelectA = leveltest::SelectTick();

const char kFanfare[] = "A_SX_EndLvlCngrtltnFnfr_6.ogg";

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
const long kLevelSix = leveltest::LevelSixTick();
using leveltest::LevelSixScript;

// Ticks after the script's last line, the level's completion: the fanfare,
// the two badges' pop-ups 90 ticks apart, and the Gadget tutorial's state,
// built about 290 ticks on.
const long kAfterTheLevel = 400;

// Walking, a tap-jump (the thud 50 ticks after its swish), the first prop
// broken with B and its small health collected, both arenas beaten unhurt
// (each lock holds, then lets go before the next holds) and the level-end
// lock reached: the fanfare, the two badges of an unhurt hero who never
// called Dorvin, their pop-ups, and the next level's start, the Gadget
// tutorial. The stage's song plays on through it all, looping.
TEST(LevelRun, LevelSixIsWonWithoutCheatsFromAFixedScript) {
    long last = 0;
    const std::vector<std::string> script = LevelSixScript(last);
    ASSERT_GT(last, 500) << "the fixture's script";
    const long end = kLevelSix + last + kAfterTheLevel;
    const MenuRun r = RunMenus(end, script, SaveBlock(6, 0, false), {"--power-off-at", std::to_string(end - 5)},
                               LEVEL_PROBE_TITLE_DIR);
    ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
    const std::vector<leveltest::HeroLine> lines = leveltest::ProbeLines(r.console.output);

    // The tap-jump and the first prop.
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

    // The arenas: stretches of updates with a lock holding, up to the update
    // the level ends (in which the level-end lock also holds).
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
    EXPECT_GT(walkedTo, 2000);
    EXPECT_TRUE(HeroHurts(r).empty());

    // The end: the fanfare after the second arena, the two badges' pop-ups,
    // then the Gadget tutorial state built.
    const std::vector<long> fanfare = Starts(r, kFanfare);
    ASSERT_EQ(fanfare.size(), 1u);
    EXPECT_GT(fanfare[0], kLevelSix + arenas[1].second - 1);
    // The stage's song: started once as the level begins, looping, and
    // neither stopped nor started again until the level ends with the
    // fanfare; the level lasts longer than the song (the child heard it come
    // round).
    std::vector<nlohmann::json> songs;
    for (const auto& e : StartsOf(r, "A_SX_FuzmireSong_6.ogg"))
        if (e.value("tick", -1L) <= fanfare[0])
            songs.push_back(e);
    ASSERT_EQ(songs.size(), 1u);
    EXPECT_EQ(songs[0].value("flags", -1), 2) << "looping";
    const long songId = songs[0].value("id", -1L), songAt = songs[0].value("tick", -1L);
    for (const auto& e : r.audio)
        if (e.value("id", -2L) == songId && e.value("tick", -1L) < fanfare[0]) {
            EXPECT_NE(e.value("call", ""), "StopAudio") << e.dump();
        }
    const long songTicks =
        static_cast<long>(testsupport::OggSeconds(BRINEHOLD_TITLE_DIR "audio/A_SX_FuzmireSong_6.ogg") * 30);
    EXPECT_GT(songTicks, 60 * 30) << "the song runs over a minute";
    EXPECT_GT(fanfare[0] - songAt, songTicks) << "the level outlasts one pass of its song";
    const std::vector<long> popups = Starts(r, "A_KROX_BadgeNotificationSfx_6.ogg");
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_GE(popups[0], fanfare[0]);
    std::vector<int> statesAfter;
    bool ended = false;
    for (const auto& h : lines) {
        ended = ended || (h.frame >= 0 && h.code == 25);
        if (ended && h.frame < 0)
            statesAfter.push_back(h.code);
    }
    ASSERT_FALSE(statesAfter.empty()) << "no state after the level";
    EXPECT_EQ(statesAfter[0], 15);
    EXPECT_EQ(RecordsOf(r, "CGameAreaStart").size(), 1u);

    // The save: "Do not call Dorvin for a level" (the twelfth badge, 11
    // counted from 0) and "Take no damage in a level" (10).
    ASSERT_GE(r.saveAfter.size(), 172u);
    EXPECT_TRUE(HasBadge(r.saveAfter, 11));
    EXPECT_TRUE(HasBadge(r.saveAfter, 10));
}

}  // namespace
