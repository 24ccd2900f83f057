// Story levels played by blind players (tests/testmodule/BlindPlayers.cpp):
// pad words from a seed and the update count alone, nothing read from the
// game. The masher at B every 17 updates never stands still in level 6
// whatever the phase of its taps; BlindTable.DISABLED_Runs plays any levels, players and seeds
// given in the environment and prints a row a run with the judge's verdicts
// (see HACKING.md).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "../menus/MenuTestSupport.h"
#include "GeneratedLayer.h"
#include "LevelTable.h"
#include "StillLines.h"

using namespace menutest;

namespace {

const long m = MainMenuTick();
// "Continue Saved Game" (DOWN, A), the difficulty the save chose (A), and on
// a save past level 6 the level select's last row (A): the level's state is
// built in tick kLevel.
const long kDifficulty = m + 2, kLevel = kDifficulty + 4;

struct Verdict {
    bool won = false;
    long ticks = -1;  // from the level's first update to its completion
    int life = -1;
    int defeats = 0;
    int still = 0;   // standstills of 3000 updates
    int hidden = 0;  // of those, with an enemy waiting where a child cannot see it or get to it
    std::vector<stilllines::Still> stills;
    int noLife = 0;  // a hero standing with no life left
    std::string lines;
    int exitStatus = -1;
};

// Plays `level` on Hero from a save whose furthest level is that level, for
// at most `frames` updates of the level (the run ends 30 updates after the
// level is complete).
Verdict Play(int level, const std::string& player, long seed, long frames) {
    setenv("BLIND_PLAYER", player.c_str(), 1);
    setenv("BLIND_SEED", std::to_string(seed).c_str(), 1);
    std::vector<std::string> script = Steps({Press(m, "DOWN"), Press(m + 2, "A"), Press(kDifficulty + 2, "A")});
    if (level != 6) {
        const auto a = Press(kLevel, "A");
        script.insert(script.end(), a.begin(), a.end());
    }
    // BLIND_CAPTURE="N:FILE.png": a frame of the level (its update N).
    std::vector<std::string> extra;
    if (const char* c = std::getenv("BLIND_CAPTURE")) {
        const std::string at = c;
        const size_t colon = at.find(':');
        if (colon != std::string::npos)
            extra = {"--capture", std::to_string(kLevel + std::stol(at.substr(0, colon))) + at.substr(colon)};
    }
    const MenuRun run = RunMenus(kLevel + frames, script, SaveBlock(uint8_t(level), 6, false), extra, BLIND_TITLE_DIR);
    Verdict v;
    v.exitStatus = run.console.exitStatus;
    std::istringstream lines(run.console.output);
    std::string line;
    bool complete = false;
    while (std::getline(lines, line)) {
        if (line.rfind("Blind:", 0) != 0)
            continue;
        v.lines += line + "\n";
        long f;
        int life;
        if (std::sscanf(line.c_str(), "Blind: complete frame %ld life %d", &f, &life) == 2 && !complete) {
            complete = true;
            v.ticks = f;
            v.life = life;
        } else if (line.rfind("Blind: defeated", 0) == 0 && !complete) {
            ++v.defeats;
        } else if (line.rfind("Blind: still", 0) == 0) {
            ++v.still;
        } else if (line.rfind("Blind: nolife", 0) == 0) {
            ++v.noLife;
        }
    }
    v.won = complete && v.defeats == 0;
    v.stills = stilllines::Read(run.console.output, "Blind:");
    testsupport::GeneratedLayer layer;
    const ZadaduLevelRecord* record = nullptr;
    for (const ZadaduLevelRecord& r : Zadadu_Level_List)
        if (!record && r.id == level)
            record = &r;
    if (record && layer.Read(std::string(BLIND_TITLE_DIR) + "data/" + record->layer0)) {
        const auto types = [&layer](int x, int y) { return layer.TypeAt(x, y); };
        for (const stilllines::Still& s : v.stills)
            v.hidden += stilllines::Hidden(s, types) ? 1 : 0;
    } else {
        v.hidden = -1;  // the level's play-field could not be read
    }
    return v;
}

// RIGHT held and B every 17 updates: no enemy going round the hero at the
// locked view's edge holds the first level's arena shut, whichever update
// the taps start on (seeds 1-5 start them at updates 0, 3, 7, 10, 14):
// nothing stands still and no hero stands without life. The masher may
// lose: the yoush and the anchovy of the second arena beat a hero who
// never turns round, and each defeat replays the level.
TEST(BlindPlayers, TheMasherAtBEvery17NeverStandsStillInLevelSixInAnyPhase) {
    for (long seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Verdict v = Play(6, "mash17", seed, 6000);
        ASSERT_EQ(v.exitStatus, 0);
        EXPECT_EQ(v.still, 0) << v.lines;
        EXPECT_EQ(v.hidden, 0) << v.lines;
        EXPECT_EQ(v.noLife, 0) << v.lines;
    }
}

// A player who presses nothing stands still at the start of level 6: the
// judge's standstill comes 3000 updates after the view settles, where the
// hero starts, in the first view, and the reader of its lines finds it
// there with nobody waiting.
TEST(BlindPlayers, AStandstillIsReadBackWhereTheHeroStands) {
    const Verdict v = Play(6, "idle", 1, 3100);
    ASSERT_EQ(v.exitStatus, 0);
    ASSERT_EQ(v.still, 1) << v.lines;
    ASSERT_EQ(v.stills.size(), 1u) << v.lines;
    const stilllines::Still& s = v.stills[0];
    EXPECT_EQ(s.frame - s.since, 3000);
    EXPECT_LT(s.since, 30);
    EXPECT_EQ(s.viewLeft, 0);
    EXPECT_GE(s.heroX, 32);
    EXPECT_LE(s.heroX, 95);
    EXPECT_TRUE(s.waiting.empty()) << v.lines;
    EXPECT_EQ(v.hidden, 0);
}

// The masher at B every 6 (seed 2) presses the Tickler against its room's
// right wall, where it turns as he steps about in front of it. A turn must
// not move its feet into the wall: the next step up then read the wall at
// the top of its feet and pushed it down into the floor, 7 px under the
// band's lowest line, where it stood out of his reach for the rest of the
// fight. It stays on the band, and any standstill leaves it where the
// masher can see it and walk to it.
TEST(BlindPlayers, TheTicklerTurningAtItsRoomsWallStaysOnTheBand) {
    const int kBandsLowestLine = 207;  // the floor's surface is y 208
    const Verdict v = Play(9, "mash6", 2, 3100);
    ASSERT_EQ(v.exitStatus, 0);
    std::istringstream lines(v.lines);
    std::string line;
    int seen = 0;
    while (std::getline(lines, line)) {
        const size_t at = line.find(" tickler ");
        int x = 0, feet = 0;
        if (line.rfind("Blind: frame", 0) != 0 || at == std::string::npos ||
            std::sscanf(line.c_str() + at, " tickler %d %d", &x, &feet) != 2)
            continue;
        ++seen;
        EXPECT_LE(feet, kBandsLowestLine) << line;
    }
    EXPECT_GE(seen, 9) << v.lines;
    EXPECT_EQ(v.hidden, 0) << v.lines;
    EXPECT_EQ(v.noLife, 0) << v.lines;
}

std::vector<std::string> Words(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    std::istringstream in(v && *v ? v : fallback);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// BLIND_LEVELS="6 7", BLIND_PLAYERS="mash6 mash9 mash14 mash17 child turner",
// BLIND_SEEDS="1 2 3 4 5", BLIND_FRAMES=12000 (BLIND_FRAMES_MASH6=20000 for
// the masher at B every 6), BLIND_OUT=DIR keeps each run's judge lines,
// BLIND_CAPTURE="N:FILE.png" a frame of the level's update N: one ROW line a
// run.
TEST(BlindTable, DISABLED_Runs) {
    const long frames = std::stol(Words("BLIND_FRAMES", "12000")[0]);
    const long frames6 = std::stol(Words("BLIND_FRAMES_MASH6", "20000")[0]);
    for (const std::string& level : Words("BLIND_LEVELS", "6"))
        for (const std::string& player : Words("BLIND_PLAYERS", "mash6 mash9 mash14 mash17 child turner"))
            for (const std::string& seed : Words("BLIND_SEEDS", "1 2 3 4 5")) {
                const Verdict v = Play(std::stoi(level), player, std::stol(seed), player == "mash6" ? frames6 : frames);
                std::printf(
                    "ROW level %s %s seed %s: %s life %d ticks %ld defeats %d still %d hidden %d nolife %d exit %d\n",
                    level.c_str(), player.c_str(), seed.c_str(), v.won ? "won" : "lost", v.life, v.ticks, v.defeats,
                    v.still, v.hidden, v.noLife, v.exitStatus);
                std::fflush(stdout);
                if (const char* dir = std::getenv("BLIND_OUT"))
                    testsupport::WriteFile(std::string(dir) + "/level" + level + "-" + player + "-s" + seed + ".txt",
                                           v.lines);
            }
}

}  // namespace
