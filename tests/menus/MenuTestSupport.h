// Shared by the menu tests: runs of the real module in the console that reach
// the main menu from the title, with a save written beforehand, scripted
// presses and touches on the menu's ticks, and the save left afterwards.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "../title/TitleTestSupport.h"

namespace menutest {

typedef std::vector<uint8_t> Bytes;

// The tick the title is built in, and the tick A is pressed on it; the main
// menu is built in the tick after the press and takes input in that tick.
long TitleTick();
long MainMenuTick();

// Script lines of several steps joined.
std::vector<std::string> Steps(std::initializer_list<std::vector<std::string>> steps);

// Script lines: a press in tick t released in the next, or a touch.
std::vector<std::string> Press(long tick, const std::string& buttons);
std::vector<std::string> Touch(long tick, int x, int y);

// "Continue Saved Game" from the main menu taking input in tick `menu`
// (DOWN, A), then "Hero" (A) in ContinueHeroTick(menu). On a save whose
// furthest level is past 6 the level select opens after "Hero", and A in
// ContinueSelectTick(menu) starts its last row, that level. The level is
// built, and runs its first update, in ContinuedLevelTick(menu, level).
long ContinueHeroTick(long menu);
long ContinueSelectTick(long menu);
long ContinuedLevelTick(long menu, int level);
std::vector<std::string> ContinueAsHero(long menu, int level);

// A fixture's lines "t press KEYS" / "t release KEYS", t counted from the
// tick first, as script lines of the console's ticks.
std::vector<std::string> ScriptFrom(const std::string& path, long first);

struct MenuRun : titletest::TitleRun {
    Bytes saveAfter;  // the player's save file after the run (empty: none)
};

// A save block of 172 bytes whose best levels are hero and superHero, the
// difficulty bit as given, everything else zero but the grade (1).
Bytes SaveBlock(uint8_t hero, uint8_t superHero, bool superHeroChosen);
// Whether badge n is set in a save (playertest::HasBadge, GoldenSave.h).
bool HasBadge(const Bytes& save, int n);
// Sets badge n in a save (playertest::SetBadge).
void SetBadge(Bytes& save, int n);

// Runs player 1 for frames ticks: the title's A, then script; save (a block
// without its check value, empty for none) is written first. titleDir, when
// not empty, runs another title folder (a test copy of the module).
MenuRun RunMenus(long frames, const std::vector<std::string>& script, const Bytes& save = {},
                 const std::vector<std::string>& extra = {}, const std::string& titleDir = "");

// The ticks and files of the interface sounds started from tick from on.
std::vector<std::pair<long, std::string>> SoundsFrom(const MenuRun& run, long from);

}  // namespace menutest
