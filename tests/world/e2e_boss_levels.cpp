// The five boss levels in the console: each entered from the level select
// with a save whose furthest level is that level, fought with the cheat chord
// (UP and DOWN held, every landed hit worth 100) and judged by the save the
// level's end leaves, the learning log and the audio log.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "../menus/MenuTestSupport.h"

using namespace menutest;
using titletest::RecordsOf;
using titletest::StartsOf;

namespace {

const long m = MainMenuTick();
// "Continue Saved Game" (DOWN, A), the difficulty the save chose (A), the
// level select's last row (A): the level's state is built in tick kLevel.
const long kDifficulty = m + 2, kLevel = kDifficulty + 4;

std::vector<std::string> ToTheLastRow() {
    return Steps({Press(m, "DOWN"), Press(m + 2, "A"), Press(kDifficulty + 2, "A"), Press(kLevel, "A")});
}
std::string Tick(long t) { return "tick " + std::to_string(t) + " "; }
// The chord from the level's first tick on (the level select's A is let go
// in that tick).
std::vector<std::string> HoldChord() { return {Tick(kLevel + 1) + "press UP DOWN"}; }

uint32_t Score(const Bytes& save) {
    return save.size() < 4 ? 0u : uint32_t(save[0]) | uint32_t(save[1]) << 8 | uint32_t(save[2]) << 16 | uint32_t(save[3]) << 24;
}
// The badges set in the save's 39-bit set (byte 123 on, bit n of byte n / 8).
std::vector<int> Badges(const Bytes& save) {
    std::vector<int> out;
    for (int n = 0; n < 39 && save.size() >= 128; ++n)
        if (save[123 + n / 8] >> (n % 8) & 1)
            out.push_back(n);
    return out;
}

struct BossLevel {
    int level;
    const char* area;
    int next;                 // the furthest level saved once it is won
    std::vector<int> badges;  // set once it is won on either difficulty
    uint32_t heroScore, superHeroScore;
};

// The level's boss badge; level 30 adds 9 and 33, and 20 on Hero or 21 on
// Super Hero.
const BossLevel kBossLevels[] = {
    {9, "14", 10, {1}, 105, 140},
    {14, "24", 15, {3}, 110, 150},
    {19, "34", 20, {5}, 1085, 1085},
    {24, "44", 25, {7}, 100, 135},
    {30, "54", 31, {9, 33}, 1115, 1115},
};
const int kHeroBadge30 = 20, kSuperHeroBadge30 = 21;

struct Case {
    BossLevel boss;
    bool superHero;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << "level " << c.boss.level << (c.superHero ? " on Super Hero" : " on Hero");
}
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return "Level" + std::to_string(info.param.boss.level) + (info.param.superHero ? "SuperHero" : "Hero");
}
std::vector<Case> AllCases() {
    std::vector<Case> out;
    for (const BossLevel& b : kBossLevels)
        for (bool s : {false, true})
            out.push_back({b, s});
    return out;
}

Bytes SaveAt(int level, bool superHero) {
    const uint8_t l = static_cast<uint8_t>(level);
    return superHero ? SaveBlock(6, l, true) : SaveBlock(l, 6, false);
}

class BossLevelRun : public testing::TestWithParam<Case> {};

// Beaten with the chord: the level ends, the save holds the next furthest
// level on the difficulty played, the badges and the fight's score, and the
// learning log closes the level's area.
TEST_P(BossLevelRun, TheChordBeatsTheBossAndTheLevelEndsSaved) {
    const Case& c = GetParam();
    const MenuRun r = RunMenus(kLevel + 900, Steps({ToTheLastRow(), HoldChord()}), SaveAt(c.boss.level, c.superHero),
                               {"--cheats"});
    ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;

    const auto starts = RecordsOf(r, "CGameAreaStart");
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts[0].value("area", ""), c.boss.area);
    EXPECT_EQ(starts[0].value("tick", -1L), kLevel);
    long exitTick = -1;
    for (const auto& e : RecordsOf(r, "CGameAreaExit"))
        if (exitTick < 0 && e.value("tick", -1L) > kLevel)
            exitTick = e.value("tick", -1L);
    EXPECT_GT(exitTick, kLevel) << "the level's area is closed";

    ASSERT_GE(r.saveAfter.size(), 172u);
    EXPECT_EQ(r.saveAfter[c.superHero ? 7 : 6], c.boss.next);
    EXPECT_EQ(r.saveAfter[c.superHero ? 6 : 7], 6) << "the other difficulty's furthest level stays";
    EXPECT_EQ(Score(r.saveAfter), c.superHero ? c.boss.superHeroScore : c.boss.heroScore);
    const std::vector<int> badges = Badges(r.saveAfter);
    const auto has = [&badges](int b) { return std::find(badges.begin(), badges.end(), b) != badges.end(); };
    for (int b : c.boss.badges)
        EXPECT_TRUE(has(b)) << "badge " << b;
    // The difficulty badges of the last level: only the one played.
    EXPECT_EQ(has(kHeroBadge30), c.boss.level == 30 && !c.superHero);
    EXPECT_EQ(has(kSuperHeroBadge30), c.boss.level == 30 && c.superHero);
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossLevelRun, testing::ValuesIn(AllCases()), CaseName);

// Level 30 with the chord let go right after Ziro's first hurt: the fight goes
// on without cheating, and every rolling loop Ziro starts (looped, flags 2)
// is stopped again within 72 ticks, the longest roll.
TEST(ZiroLevelRun, EveryRollingLoopStopsWithinItsRoll) {
    const char kHurt[] = "A_SX_ZiroGetHit_6.ogg", kRoll[] = "A_SX_LargeRollingObjectLoop_6.ogg";
    const Bytes save = SaveAt(30, false);
    const MenuRun held = RunMenus(kLevel + 200, Steps({ToTheLastRow(), HoldChord()}), save, {"--cheats"});
    ASSERT_EQ(held.console.exitStatus, 0) << held.console.output;
    const auto hurts = StartsOf(held, kHurt);
    ASSERT_FALSE(hurts.empty());
    const long firstHurt = hurts[0].value("tick", -1L);

    const long end = firstHurt + 1500;
    const MenuRun r = RunMenus(end, Steps({ToTheLastRow(), HoldChord(), {Tick(firstHurt + 1) + "release UP DOWN"}}), save,
                               {"--cheats"});
    ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
    ASSERT_EQ(StartsOf(r, kHurt).size(), 1u) << "one hurt with the chord, none after";
    std::map<long long, long> stops;  // id: tick
    for (const auto& e : r.audio)
        if (e.value("call", "") == "StopAudio" && !stops.count(e.value("id", -1LL)))
            stops[e.value("id", -1LL)] = e.value("tick", -1L);
    const auto rolls = StartsOf(r, kRoll);
    ASSERT_GE(rolls.size(), 2u) << "Ziro rolls more than once";
    for (const auto& roll : rolls) {
        SCOPED_TRACE("the roll from tick " + std::to_string(roll.value("tick", -1L)));
        EXPECT_EQ(roll.value("flags", -1), 2);
        const auto stop = stops.find(roll.value("id", -1LL));
        if (roll.value("tick", -1L) + 72 >= end)
            continue;  // the run ends before its roll could
        ASSERT_NE(stop, stops.end());
        EXPECT_LE(stop->second - roll.value("tick", -1L), 72);
        EXPECT_GE(stop->second, roll.value("tick", -1L));
    }
}

}  // namespace
