// The console script into the debug menu, shared by the cut-scene tests and
// the real-screen runs: on the main menu LEFT and DOWN are held together (the
// chord; the module must run with cheats allowed), the menu is built in the
// tick after it and reads the pad from its first frame, and the steps are
// presses two ticks apart from there.
#pragma once
#include <string>
#include <vector>

namespace testsupport {

// The option that allows the chord.
inline const char* DebugMenuOption() { return "--cheats"; }

// The tick step `step` is pressed in; mainMenu is the main menu's first tick.
inline long DebugMenuStepTick(long mainMenu, size_t step) { return mainMenu + 5 + 2 * long(step); }

// The tick the state started by the press of step `step` is built in: the
// press starts the 30-frame fade-out, the fade has had its 31 updates one
// frame later and the row's action runs in the frame after that; the state
// it asks for is built in the next tick.
inline long DebugMenuBuiltTick(long mainMenu, size_t step) { return DebugMenuStepTick(mainMenu, step) + 32; }

// The chord, then each step's buttons pressed for one tick; an empty step
// presses nothing (a wait).
inline std::vector<std::string> DebugMenuScript(long mainMenu, const std::vector<std::string>& steps) {
    std::vector<std::string> script = {"tick " + std::to_string(mainMenu + 2) + " press LEFT DOWN",
                                       "tick " + std::to_string(mainMenu + 4) + " release LEFT DOWN"};
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].empty())
            continue;
        const long t = DebugMenuStepTick(mainMenu, i);
        script.push_back("tick " + std::to_string(t) + " press " + steps[i]);
        script.push_back("tick " + std::to_string(t + 1) + " release " + steps[i]);
    }
    return script;
}

}  // namespace testsupport
