// Story levels played without cheats by the autoplayer's copy of the module
// (tests/testmodule/AutoPlayer.cpp): every boss fight ends won from a seeded
// run (the boss's knock-out sound, the fanfare, the next furthest level in
// the save), and the child who sees himself late beats level 27's carp.
// AutoPlayTable.DISABLED_Runs plays any levels, difficulties,
// seeds and masher rhythms given in the environment and prints a row a run
// (see HACKING.md).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <sstream>

#include "../menus/MenuTestSupport.h"

using namespace menutest;
using titletest::StartsOf;

namespace {

const long m = MainMenuTick();
// "Continue Saved Game" (DOWN, A), the difficulty the save chose (A), and on
// a save past level 6 the level select's last row (A): the level's state is
// built in tick kLevel.
const long kDifficulty = m + 2, kLevel = kDifficulty + 4;
const char kFanfare[] = "A_SX_EndLvlCngrtltnFnfr_6.ogg";

struct Outcome {
    bool won = false;
    int life = -1;
    long ticks = -1;  // from the level's first update to its completion
    int defeats = 0;
    int lifeLost = 0;  // every defeat as the whole gauge, then what the last try lost
    int still = 0;     // standstills by the blind judge's rule, every try's
    MenuRun run;
};

// Plays `level` on a save whose furthest level on the difficulty is that
// level, for at most `frames` updates of the level; it is won when it ends
// with its fanfare before `tries` defeats (a defeat's A replays it).
Outcome Play(int level, bool superHero, long seed, long mash, long frames, std::vector<std::string> extra = {},
             int tries = 1) {
    setenv("AUTOPLAY_SEED", std::to_string(seed).c_str(), 1);
    setenv("AUTOPLAY_MASH", std::to_string(mash).c_str(), 1);
    std::vector<std::string> script = Steps({Press(m, "DOWN"), Press(m + 2, "A"), Press(kDifficulty + 2, "A")});
    if (level != 6) {
        const auto a = Press(kLevel, "A");
        script.insert(script.end(), a.begin(), a.end());
    }
    const uint8_t l = uint8_t(level);
    const Bytes save = superHero ? SaveBlock(6, l, true) : SaveBlock(l, 6, false);
    Outcome o;
    // AUTOPLAY_CAPTURE="N:FILE.png": a frame of the level (its update N).
    if (const char* c = std::getenv("AUTOPLAY_CAPTURE")) {
        const std::string at = c;
        const size_t colon = at.find(':');
        if (colon != std::string::npos)
            extra.insert(extra.end(),
                         {"--capture", std::to_string(kLevel + std::stol(at.substr(0, colon))) + at.substr(colon)});
    }
    o.run = RunMenus(kLevel + frames, script, save, extra, AUTOPLAY_TITLE_DIR);
    std::istringstream lines(o.run.console.output);
    std::string line;
    bool complete = false;
    int maxLife = 10, life = 10;
    while (std::getline(lines, line)) {
        long f;
        int n;
        const char* text = line.c_str();
        if (std::sscanf(text, "AutoPlay: complete frame %ld life %d", &f, &n) == 2 && !complete) {
            complete = true;
            o.ticks = f;
            o.life = life = n;
        } else if (line.rfind("AutoPlay: defeated", 0) == 0 && !complete) {
            ++o.defeats;
        } else if (line.rfind("AutoPlay: still", 0) == 0) {
            ++o.still;
        } else if (const char* m = std::strstr(text, " max "); m && line.rfind("AutoPlay: start", 0) == 0) {
            maxLife = life = std::atoi(m + 5);
        } else if (const char* l = std::strstr(text, " life "); l && !complete && line.rfind("AutoPlay: ", 0) == 0) {
            life = std::atoi(l + 6);
        }
    }
    const auto fanfare = StartsOf(o.run, kFanfare);
    o.won = complete && o.defeats < tries && !fanfare.empty();
    // A run of several tries: its ticks from the first try's start to the fanfare.
    if (o.won && tries > 1)
        o.ticks = fanfare[0].value("tick", -1L) - kLevel;
    o.lifeLost = o.defeats * maxLife + (o.defeats >= tries && !complete ? 0 : maxLife - life);
    return o;
}

struct Boss {
    int level;
    long seed;
    long frames;
    const char* knockedDown;
};
void PrintTo(const Boss& b, std::ostream* os) { *os << "level " << b.level; }

// The seed of a won run each, and enough updates for the fight and the
// fanfare.
// clang-format off
const Boss kBosses[] = {
    {9,  3, 2100, "A_SX_TicklerKnockedDown_6.ogg"},
    {14, 4, 2100, "A_SX_VoziCerviceKnockedDown_6.ogg"},
    {19, 1, 1500, "A_SX_LargeEnemyKnockedDown_6.ogg"},
    {24, 1, 3000, "A_SX_RizeKnockedDown_6.ogg"},
    {30, 5, 2700, "A_SX_LargeEnemyKnockedDown_6.ogg"},
};
// clang-format on

class AutoPlayBoss : public testing::TestWithParam<Boss> {};

// Fought on Hero without cheats: the boss falls, then the fanfare, and the
// save's furthest level on Hero is the next one.
TEST_P(AutoPlayBoss, ASeededPlainFightIsWon) {
    const Boss& b = GetParam();
    const Outcome o = Play(b.level, false, b.seed, 0, b.frames);
    ASSERT_EQ(o.run.console.exitStatus, 0) << o.run.console.output;
    EXPECT_EQ(o.defeats, 0);
    const auto falls = StartsOf(o.run, b.knockedDown);
    const auto fanfare = StartsOf(o.run, kFanfare);
    ASSERT_FALSE(falls.empty()) << "the boss never fell";
    ASSERT_EQ(fanfare.size(), 1u);
    EXPECT_LT(falls.back().value("tick", -1L), fanfare[0].value("tick", -1L));
    ASSERT_GE(o.run.saveAfter.size(), 8u);
    EXPECT_EQ(o.run.saveAfter[6], b.level + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, AutoPlayBoss, testing::ValuesIn(kBosses),
                         [](const testing::TestParamInfo<Boss>& i) { return "Level" + std::to_string(i.param.level); });

// The child who sees himself on the screen 15 updates late (the hero read
// from the same late copy as the rest) beats level 27 on a seed he wins on
// the first try: two willies, then the carp, which charges at his back from
// the left of its arena, beside the red snapper walking in at his face.
TEST(AutoPlayChild, TheChildWhoSeesHimselfLateBeatsLevelTwentySeven) {
    setenv("AUTOPLAY_CHILD", "1", 1);
    setenv("AUTOPLAY_CHILD_SELF_LATE", "1", 1);
    setenv("AUTOPLAY_CHILD_DELAY", "15", 1);
    const Outcome o = Play(27, false, 9, 0, 2700);
    unsetenv("AUTOPLAY_CHILD");
    unsetenv("AUTOPLAY_CHILD_SELF_LATE");
    unsetenv("AUTOPLAY_CHILD_DELAY");
    ASSERT_EQ(o.run.console.exitStatus, 0) << o.run.console.output;
    EXPECT_TRUE(o.won) << o.run.console.output.substr(
        o.run.console.output.size() > 4000 ? o.run.console.output.size() - 4000 : 0);
    EXPECT_EQ(o.defeats, 0);
    EXPECT_EQ(o.still, 0);
}

// The enemy test level, which no menu row starts, played in place of level 6
// with the cheat walk (RIGHT with UP and DOWN held): every enemy and boss is
// met on screen and beaten, and the level ends with its fanfare.
TEST(AutoPlayZoo, TheCheatWalkEndsTheEnemyTestLevel) {
    setenv("AUTOPLAY_LEVEL", "44", 1);
    setenv("AUTOPLAY_CHEAT_WALK", "1", 1);
    const Outcome o = Play(6, false, 1, 0, 2400, {"--cheats"});
    unsetenv("AUTOPLAY_LEVEL");
    unsetenv("AUTOPLAY_CHEAT_WALK");
    ASSERT_EQ(o.run.console.exitStatus, 0) << o.run.console.output;
    const auto areas = titletest::RecordsOf(o.run, "CGameAreaStart");
    EXPECT_EQ(StartsOf(o.run, kFanfare).size(), 1u);
    EXPECT_EQ(o.defeats, 0);
    for (const char* fall :
         {"A_SX_TicklerKnockedDown_6.ogg", "A_SX_VoziCerviceKnockedDown_6.ogg", "A_SX_RizeKnockedDown_6.ogg"})
        EXPECT_FALSE(StartsOf(o.run, fall).empty()) << fall;
}

std::vector<long> Numbers(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    std::istringstream in(v && *v ? v : fallback);
    std::vector<long> out;
    for (long n; in >> n;)
        out.push_back(n);
    return out;
}

// AUTOPLAY_LEVELS="6 7", AUTOPLAY_SEEDS="1 2 3 4 5", AUTOPLAY_SUPER=0|1,
// AUTOPLAY_MASH="0" (0: the autoplayer, N: the masher tapping B every N
// updates), AUTOPLAY_FRAMES=6000, AUTOPLAY_TRIES=1 (the defeats that lose
// the run), AUTOPLAY_CHILD=1 (the child in place of the autoplayer): one
// line a run, with the life it lost (a defeat counting as the whole gauge)
// and its standstills (the blind players' judge's rule).
TEST(AutoPlayTable, DISABLED_Runs) {
    const bool superHero = std::getenv("AUTOPLAY_SUPER") && std::atoi(std::getenv("AUTOPLAY_SUPER")) != 0;
    const long frames = Numbers("AUTOPLAY_FRAMES", "6000")[0];
    const int tries = int(Numbers("AUTOPLAY_TRIES", "1")[0]);
    const bool child = Numbers("AUTOPLAY_CHILD", "0")[0] != 0;
    for (long level : Numbers("AUTOPLAY_LEVELS", "6"))
        for (long mash : Numbers("AUTOPLAY_MASH_LIST", "0"))
            for (long seed : Numbers("AUTOPLAY_SEEDS", "1 2 3 4 5")) {
                const Outcome o = Play(int(level), superHero, seed, mash, frames, {}, tries);
                const std::string who = mash ? "mash" + std::to_string(mash) : child ? "child" : "auto";
                std::printf("ROW level %ld %s %s seed %ld: %s life %d ticks %ld defeats %d lost %d still %d\n", level,
                            superHero ? "superhero" : "hero", who.c_str(), seed, o.won ? "won" : "lost", o.life,
                            o.ticks, o.defeats, o.lifeLost, o.still);
                std::fflush(stdout);
                if (const char* dir = std::getenv("AUTOPLAY_OUT"))
                    testsupport::WriteFile(std::string(dir) + "/level" + std::to_string(level) +
                                               (superHero ? "s" : "h") + (child ? "-c" : "") + "-m" +
                                               std::to_string(mash) + "-s" + std::to_string(seed) + ".txt",
                                           o.run.console.output);
            }
}

}  // namespace
