// The real screens that bench/real_screens times and
// tests/soak/e2e_bench_scenes.cpp holds against the frame benchmark's cases:
// how each is reached in the console with the screen-probe copy of the module
// (scripted input on the virtual clock), which render_frame case stands for
// it, and the probe's lines read back.
#pragma once
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "../tests/menus/MenuTestSupport.h"
#include "../tests/support/DebugMenuScript.h"
#include "RunConsole.h"

namespace screenruns {

// One line of the probe: a frame of a game state after its vertical blank.
struct ProbeLine {
    unsigned state = 0, dispcnt = 0, sprites = 0;
    double ms = 0;                    // monotonic clock
    unsigned long long vms = 0;       // the platform's virtual clock
    unsigned long long texBytes = 0;  // texture bytes sent to GL so far
    double cpu = -1;                  // the console's CPU time so far, every thread (-1: not given)
    // A frame in forced blank shows nothing.
    bool Blank() const { return dispcnt & 0x80; }
    unsigned Layers() const {
        unsigned n = 0;
        for (unsigned bg = 0; bg < 4; ++bg)
            n += (dispcnt >> (8 + bg)) & 1;
        return n;
    }
    unsigned Sprites() const { return (dispcnt & 0x1000) ? sprites : 0u; }
};

inline std::vector<ProbeLine> ProbeLines(const std::string& output) {
    std::vector<ProbeLine> out;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        ProbeLine p;
        if (std::sscanf(line.c_str(),
                        "ScreenProbe: state %u dispcnt %x sprites %u ms %lf vms %llu texbytes %llu cpu %lf", &p.state,
                        &p.dispcnt, &p.sprites, &p.ms, &p.vms, &p.texBytes, &p.cpu) >= 6)
            out.push_back(p);
    }
    return out;
}

// Ticks of the virtual clock from a to b (ticks are 33, 33 and 34 ms apart).
inline long TicksBetween(const ProbeLine& a, const ProbeLine& b) {
    return std::lround(static_cast<double>(b.vms - a.vms) * 3.0 / 100.0);
}

// A console run that shows one or more screens.
struct Run {
    long frames = 0;
    std::vector<std::string> script;
    menutest::Bytes save;
    std::vector<std::string> extra;
};

inline menutest::MenuRun Start(const Run& r, const std::string& titleDir) {
    return menutest::RunMenus(r.frames, r.script, r.save, r.extra, titleDir);
}

inline std::string Tick(long t) { return "tick " + std::to_string(t) + " "; }

// The main menu left alone for `still` ticks, then "Continue Saved Game" as
// the Hero on a save whose furthest level is `level` (6 to 28): past 6 the
// level select opens after "Hero" and A starts its last row, that level. The
// level is built in the returned run's level tick; RIGHT is held from its
// fifth tick for `walk` ticks (0: never pressed; to the end if the run ends
// first), and the run lasts `ticks` ticks from the level's first.
inline Run MenuThenLevel(int level, long still, long walk, long ticks, long* levelTick = nullptr) {
    const long m = menutest::MainMenuTick() + still, first = menutest::ContinuedLevelTick(m, level);
    Run r;
    r.script = menutest::ContinueAsHero(m, level);
    if (walk > 0) {
        r.script.push_back(Tick(first + 5) + "press RIGHT");
        if (5 + walk < ticks)
            r.script.push_back(Tick(first + 5 + walk) + "release RIGHT");
    }
    r.save = menutest::SaveBlock(uint8_t(level), 0, false);
    r.frames = first + ticks;
    if (levelTick)
        *levelTick = first;
    return r;
}

// Level 6 so, RIGHT held from its fifth tick to the run's end.
inline Run MenuThenLevel6(long still, long walk, long* levelTick = nullptr) {
    return MenuThenLevel(6, still, walk, walk, levelTick);
}

// The Tickler's fight (level 9): a save whose furthest level is 9,
// "Continue Saved Game", the difficulty, the level select's last row; then
// the hero's input from tests/world/boss_fight_9.txt (ticks from the level's
// first), and `ticks` ticks in all from the level's first.
inline Run BossFight(long ticks) {
    const long m = menutest::MainMenuTick(), difficulty = m + 2, level = difficulty + 4;
    Run r;
    r.script = menutest::Steps({menutest::Press(m, "DOWN"), menutest::Press(m + 2, "A"),
                                menutest::Press(difficulty + 2, "A"), menutest::Press(level, "A")});
    r.script =
        menutest::Steps({r.script, menutest::ScriptFrom(BRINEHOLD_SOURCE_DIR "tests/world/boss_fight_9.txt", level)});
    r.save = menutest::SaveBlock(9, 6, false);
    r.frames = level + ticks;
    return r;
}

// The debug menu (cheats on, LEFT and DOWN on the main menu) and its rows
// pressed two ticks apart; the state the last press (A) starts is built in
// the returned tick.
inline long DebugMenu(Run& r, const std::vector<std::string>& steps) {
    const long m = menutest::MainMenuTick();
    r.script = testsupport::DebugMenuScript(m, steps);
    r.extra = {testsupport::DebugMenuOption()};
    return testsupport::DebugMenuBuiltTick(m, steps.size() - 1);
}

// The credits on the credits level, `ticks` ticks from their first.
inline Run Credits(long ticks) {
    Run r;
    r.frames = DebugMenu(r, {"DOWN", "LEFT", "A"}) + ticks;
    return r;
}

// A round of the Lantern Gadget on geometry questions from the debug menu
// (the curriculum type's row set to geometry first); `ticks` ticks from the
// round's first. With lesson > 0, HINT twice after them opens the question's
// geometry lesson in Plenwick, which runs for `lesson` ticks before B
// returns to the round, and the run ends 30 ticks after that.
inline Run GadgetRound(long ticks, long lesson = 0, long* roundTick = nullptr) {
    Run r;
    const long built = DebugMenu(r, {"DOWN", "DOWN", "DOWN", "RIGHT", "RIGHT", "UP", "A"});
    r.frames = built + ticks;
    if (lesson > 0) {
        const long hint = built + ticks;
        r.script = menutest::Steps({r.script, menutest::Press(hint, "HINT"), menutest::Press(hint + 4, "HINT"),
                                    menutest::Press(hint + 6 + lesson, "B")});
        r.frames = hint + 6 + lesson + 30;
    }
    if (roundTick)
        *roundTick = built;
    return r;
}

}  // namespace screenruns
