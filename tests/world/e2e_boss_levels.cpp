// The five boss levels in the console: each entered from the level select
// with a save whose furthest level is that level, fought with the cheat chord
// (UP and DOWN held, every landed hit worth 100) and judged by the save the
// level's end leaves, the learning log and the audio log; and fought without
// cheats from scripted input past the boss's first change, followed through
// the boss probe and captured frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "../menus/MenuTestSupport.h"
#include "LevelProbeLines.h"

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
    return save.size() < 4
               ? 0u
               : uint32_t(save[0]) | uint32_t(save[1]) << 8 | uint32_t(save[2]) << 16 | uint32_t(save[3]) << 24;
}
// The badges set in the save's 39-bit set.
std::vector<int> Badges(const Bytes& save) {
    std::vector<int> out;
    for (int n = 0; n < 39; ++n)
        if (HasBadge(save, n))
            out.push_back(n);
    return out;
}

struct BossLevel {
    int level;
    const char* area;
    int next;                 // the furthest level saved once it is won
    std::vector<int> badges;  // set once it is won on either difficulty
    uint32_t heroScore, superHeroScore;
    const char* knockedDown;  // the boss's sound as it falls beaten
};

// The level's boss badge; level 30 adds 9 and 33, and 20 on Hero or 21 on
// Super Hero.
// clang-format off
const BossLevel kBossLevels[] = {
    {9, "14", 10, {1}, 105, 140, "A_SX_TicklerKnockedDown_6.ogg"},
    {14, "24", 15, {3}, 110, 150, "A_SX_VoziCerviceKnockedDown_6.ogg"},
    {19, "34", 20, {5}, 1085, 1085, "A_SX_LargeEnemyKnockedDown_6.ogg"},
    {24, "44", 25, {7}, 100, 135, "A_SX_RizeKnockedDown_6.ogg"},
    {30, "54", 31, {9, 33}, 1115, 1115, "A_SX_LargeEnemyKnockedDown_6.ogg"},
};
// clang-format on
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
    const MenuRun r =
        RunMenus(kLevel + 900, Steps({ToTheLastRow(), HoldChord()}), SaveAt(c.boss.level, c.superHero), {"--cheats"});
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
    // The boss falls beaten, then the hero's fanfare, then the area closes.
    const auto falls = StartsOf(r, c.boss.knockedDown);
    const auto fanfare = StartsOf(r, "A_SX_EndLvlCngrtltnFnfr_6.ogg");
    ASSERT_FALSE(falls.empty());
    ASSERT_EQ(fanfare.size(), 1u);
    EXPECT_LT(falls.back().value("tick", -1L), fanfare[0].value("tick", -1L));
    EXPECT_LT(fanfare[0].value("tick", -1L), exitTick);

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
    const MenuRun r = RunMenus(end, Steps({ToTheLastRow(), HoldChord(), {Tick(firstHurt + 1) + "release UP DOWN"}}),
                               save, {"--cheats"});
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

// ---- Fought without cheats ---------------------------------------------------
//
// The fights played on Hero with scripted input (walking to the boss's line,
// the ground combo, blocking while the Duzoda Zive is busy), or for the
// Tickler and the Vozi Cervice by the autoplayer on a fixed seed, followed
// through the boss probe's lines, which give the boss's state after every
// update. Each fight goes past the first change of phase or mode.

// Script lines "t press KEYS" / "t release KEYS" of a fixture, t counted from
// the level's first tick.
std::vector<std::string> FightScript(int level) {
    return menutest::ScriptFrom(
        std::string(BRINEHOLD_SOURCE_DIR) + "tests/world/boss_fight_" + std::to_string(level) + ".txt", kLevel);
}

// The boss probe plays the tagged copy of the art, whose sprites carry their
// picture's number in white 3 x 5 digits on a dark patch, each pixel 2 x 2
// on a picture 40 or more high and 1 x 1 on a lower one, a glyph column
// apart; mirrored when the sprite is flipped. True when the number shows
// within the box of the frame, away from the hero's own number (its sprite
// is numbered too) at screen x heroX.
struct Rgba {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    bool White(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return false;
        const size_t k = (size_t(y) * w + x) * 4;
        return px[k] >= 0xF0 && px[k + 1] >= 0xF0 && px[k + 2] >= 0xF0;
    }
};
bool ShowsNumber(const Rgba& f, int number, int left, int top, int right, int bottom, int heroX) {
    static const uint8_t kDigits[10][5] = {
        {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
        {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
    };
    const std::string text = std::to_string(number);
    for (int scale = 1; scale <= 2; ++scale) {
        const int w = int(text.size()) * 4 * scale - scale, h = 5 * scale;
        // The mask, unflipped: lit(x, y) for 0 <= x < w, 0 <= y < h.
        const auto lit = [&](int x, int y) {
            const int glyph = x / (4 * scale), col = (x % (4 * scale)) / scale, row = y / scale;
            return col < 3 && (kDigits[text[glyph] - '0'][row] & (4 >> col)) != 0;
        };
        for (int flip = 0; flip < 2; ++flip)
            for (int y0 = top; y0 + h <= bottom; ++y0)
                for (int x0 = left; x0 + w <= right; ++x0) {
                    if (x0 < heroX + 24 && x0 + w > heroX - 24)
                        continue;
                    bool match = true;
                    for (int y = 0; y < h && match; ++y)
                        for (int x = 0; x < w && match; ++x)
                            match = f.White(x0 + x, y0 + y) == lit(flip ? w - 1 - x : x, y);
                    if (match)
                        return true;
                }
    }
    return false;
}

struct Fight {
    int level;
    const char* boss;       // as the probe names it
    int before, after;      // the phase (or Vozi's mode) before and after the change
    int changeCode;         // the code that plays the change
    int hitPointsAfter;     // once the change is over
    const char* hurtSound;  // heard for every hit that lands
    int hurtsBefore;        // at least this many before the change
    long ticks;             // the run's length
    long autoplaySeed;      // 0: the fixture's script; else the autoplayer's run on this seed
};

// clang-format off
const Fight kFights[] = {
    {9,  "tickler",  17, 18, 14, 10, "A_SX_TicklerGetHit_6.ogg",     5, 900, 3},
    {14, "vozi",     0,  1,  12, 11, "A_SX_VoziCerviceGetHit_6.ogg", 5, 900, 4},
    {19, "zevovode", 0,  1,  9,  5,  "A_SX_LargeEnemyGetHit_6.ogg",  5, 330, 0},
    {24, "duzoda",   1,  2,  8,  10, "A_SX_RizeGetHit_6.ogg",        5, 420, 0},
    {30, "ziro",     0,  1,  8,  7,  "A_SX_ZiroGetHit_6.ogg",        7, 280, 0},
};
// clang-format on

void PrintTo(const Fight& f, std::ostream* os) { *os << f.boss << " in level " << f.level; }
std::string FightName(const testing::TestParamInfo<Fight>& info) { return "Level" + std::to_string(info.param.level); }

class BossFightRun : public testing::TestWithParam<Fight> {};

// The scripted fight: the boss is hurt again and again (its sound in the
// audio log), plays its change (the probe's codes, two captured frames of the
// change's sequence showing different pictures at the boss) and comes out of
// it in the next phase with its new hit points.
TEST_P(BossFightRun, AScriptedFightPassesTheFirstChange) {
    const Fight& f = GetParam();
    // The Tickler's and the Vozi Cervice's fights are played by the
    // autoplayer (its copy of the module writes the boss probe's lines too):
    // a script planned frame by frame holds only for the attack boxes it was
    // planned against.
    const std::string title = f.autoplaySeed ? AUTOPLAY_TITLE_DIR : BOSS_PROBE_TITLE_DIR;
    setenv("AUTOPLAY_SEED", std::to_string(f.autoplaySeed).c_str(), 1);
    setenv("AUTOPLAY_BOSS_LINES", "1", 1);
    const std::vector<std::string> script =
        f.autoplaySeed ? ToTheLastRow() : Steps({ToTheLastRow(), FightScript(f.level)});
    ASSERT_GT(script.size(), f.autoplaySeed ? 4u : 10u) << "the fixture's script";
    const MenuRun r = RunMenus(kLevel + f.ticks, script, SaveAt(f.level, false), {}, title);
    ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
    const std::vector<leveltest::BossLine> lines = leveltest::BossLines(r.console.output);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().boss, f.boss);
    EXPECT_EQ(lines.front().phase, f.before);

    // The change: entered once, its sequence's pictures, then the new phase
    // (set as the change starts, or once the boss has lost its hit points as
    // it ends).
    size_t start = 0, end = 0;
    for (size_t i = 0; i < lines.size() && !end; ++i) {
        if (!start && lines[i].code == f.changeCode && (lines[i].phase != f.before || lines[i].hp <= 0))
            start = i;
        if (start && lines[i].code != f.changeCode)
            end = i;
    }
    ASSERT_GT(start, 0u) << "the change never came";
    ASSERT_GT(end, start + 4) << "the change's sequence plays for a while";
    EXPECT_EQ(lines[end].phase, f.after);
    EXPECT_EQ(lines[end].hp, f.hitPointsAfter);
    // The phase is raised no earlier than the hurt that leads into the change.
    size_t raised = 0;
    while (raised < lines.size() && lines[raised].phase == f.before)
        ++raised;
    EXPECT_LE(start, raised + 15) << "probe frame " << lines[raised].frame;
    for (size_t i = start; i < end; ++i)
        ASSERT_TRUE(lines[i].phase == f.before || lines[i].phase == f.after) << "probe frame " << lines[i].frame;

    // Every hit heard: at least so many before the change, the last of them
    // in the few ticks before it.
    std::vector<long> hurts;
    for (const auto& e : StartsOf(r, f.hurtSound))
        hurts.push_back(e.value("tick", -1L) - kLevel);
    const long changeTick = lines[start].frame;
    long before = 0, last = -1000;
    for (long t : hurts)
        if (t <= changeTick) {
            ++before;
            last = t;
        }
    EXPECT_GE(before, f.hurtsBefore);
    EXPECT_LE(changeTick - last, 40) << "the last hit before the change";

    // Two frames of the change's sequence captured in a second, identical
    // run: each shows at the boss the number of a picture the change played,
    // and the two differ.
    const size_t a = start + 2, b = start + (end - start) / 2;
    ASSERT_NE(lines[a].picture, lines[b].picture);
    std::vector<int> played;
    for (size_t i = start; i < end; ++i)
        if (std::find(played.begin(), played.end(), lines[i].picture) == played.end())
            played.push_back(lines[i].picture);
    const std::string dir = testsupport::MakeTempDir("boss-fight");
    const auto when = [&](size_t i) { return std::to_string(kLevel + lines[i].frame - 1); };
    const MenuRun shots =
        RunMenus(kLevel + lines[b].frame + 2, script, SaveAt(f.level, false),
                 {"--capture", when(a) + ":" + dir + "/a.png", "--capture", when(b) + ":" + dir + "/b.png"}, title);
    ASSERT_EQ(shots.console.exitStatus, 0) << shots.console.output;
    for (size_t i : {a, b}) {
        Rgba frame;
        ASSERT_TRUE(testsupport::ReadPng(dir + (i == a ? "/a.png" : "/b.png"), frame.w, frame.h, frame.px));
        ASSERT_EQ(frame.w, 320);
        const int sx = lines[i].x - lines[i].left;
        std::vector<int> shown;
        for (int n : played)
            if (ShowsNumber(frame, n, sx - 56, lines[i].y - 130, sx + 56, lines[i].y + 10,
                            lines[i].heroX - lines[i].left))
                shown.push_back(n);
        SCOPED_TRACE(i == a ? "the first capture" : "the second capture");
        ASSERT_FALSE(shown.empty()) << "no picture of the change at the boss";
        if (i == b) {
            const bool another = std::any_of(shown.begin(), shown.end(), [&](int n) { return n != lines[a].picture; });
            EXPECT_TRUE(another) << "only the first capture's picture";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossFightRun, testing::ValuesIn(kFights), FightName);

}  // namespace
