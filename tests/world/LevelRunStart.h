// How the level-run tests start a story level from the menus on Hero, and
// level 6's fixed script (tests/world/level_run_6.txt) as console lines:
// shared by e2e_level_runs.cpp and the recorder that writes the script
// (level_recorder.cpp), so that both play the same run.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "../menus/MenuTestSupport.h"

namespace leveltest {

// "Continue Saved Game" (DOWN, A), then "Hero" (A) in this tick.
inline long HeroTick() { return menutest::ContinueHeroTick(menutest::MainMenuTick()); }
// On a save whose furthest level is past 6 the level select opens after
// "Hero"; A there starts its last row, the furthest level.
inline long SelectTick() { return menutest::ContinueSelectTick(menutest::MainMenuTick()); }
// Level 6's state is built, and runs its first update, in this tick; its
// script's ticks count from it.
inline long LevelSixTick() { return menutest::ContinuedLevelTick(menutest::MainMenuTick(), 6); }

inline std::string Tick(long t) { return "tick " + std::to_string(t) + " "; }

// The menus that start level `level` of the Hero difficulty, then the buttons
// held from tick `from` on.
inline std::vector<std::string> StartLevel(int level, long from, const std::string& held) {
    std::vector<std::string> s = menutest::ContinueAsHero(menutest::MainMenuTick(), level);
    if (!held.empty())
        s.push_back(Tick(from) + "press " + held);
    return s;
}

inline const char* LevelSixScriptFile() { return BRINEHOLD_SOURCE_DIR "tests/world/level_run_6.txt"; }

// The menus to level 6, then a script file's lines (by default the
// fixture's); last is set to its last line's level tick.
inline std::vector<std::string> LevelSixScript(long& last, const std::string& path = LevelSixScriptFile()) {
    std::vector<std::string> out = StartLevel(6, 0, "");
    last = 0;
    for (const std::string& line : menutest::ScriptFrom(path, LevelSixTick())) {
        out.push_back(line);
        last = std::max(last, std::atol(line.c_str() + 5) - LevelSixTick());
    }
    return out;
}

}  // namespace leveltest
