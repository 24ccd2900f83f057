// The cost of a tick of the real screens, beside the frame kinds of
// render_frame.cpp that stand for them: the screen-probe copy of the module
// (tests/testmodule/ScreenProbe.cpp) runs headless in the console, in the
// tests' environment, and stamps every frame after its vertical blank; a
// screen's cost is the mean time between two stamps while it is shown (its
// first frames, which load it, left out). A tick is the whole of it: the
// game's update, the engine's commits, the renderers and the present.
//
//   Title        the title page, still (stands for OneLayer)
//   MainMenu     the main menu, still (OneLayer128: one layer, its buttons'
//                and texts' sprites)
//   Level6       level 6 with the hero walking right (TwoLayers128)
//
// Each reports ms_per_tick, the backgrounds and sprites the screen drew at
// most, and the ticks measured. tests/soak/e2e_bench_scenes.cpp checks that
// each screen stays within its case's backgrounds and sprites.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../tests/menus/MenuTestSupport.h"

namespace {

struct Screen {
    double msPerTick = 0;
    unsigned ticks = 0, layers = 0, sprites = 0;
};

// Per state: the mean time between stamps, past the state's first skip frames.
std::map<unsigned, Screen> Measure(const std::string& output, unsigned skip) {
    struct Acc {
        double last = -1, total = 0;
        unsigned seen = 0, counted = 0, layers = 0, sprites = 0;
    };
    std::map<unsigned, Acc> acc;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        unsigned state = 0, dispcnt = 0, sprites = 0;
        double ms = 0;
        if (std::sscanf(line.c_str(), "ScreenProbe: state %u dispcnt %x sprites %u ms %lf", &state, &dispcnt, &sprites,
                        &ms) != 4)
            continue;
        Acc& a = acc[state];
        if (++a.seen > skip && a.last >= 0) {
            a.total += ms - a.last;
            ++a.counted;
        }
        a.last = ms;
        if (!(dispcnt & 0x80)) {
            unsigned layers = 0;
            for (unsigned bg = 0; bg < 4; ++bg)
                layers += (dispcnt >> (8 + bg)) & 1;
            a.layers = std::max(a.layers, layers);
            a.sprites = std::max(a.sprites, (dispcnt & 0x1000) ? sprites : 0u);
        }
    }
    std::map<unsigned, Screen> out;
    for (const auto& [state, a] : acc)
        if (a.counted)
            out[state] = Screen{a.total / a.counted, a.counted, a.layers, a.sprites};
    return out;
}

const unsigned kSkip = 10, kTicks = 200;

// The consoles run in the tests' environment ("NAME=value NAME=value"); a
// variable the caller has set already wins.
void UseTestEnvironment() {
    std::istringstream items(BRINEHOLD_TEST_ENV);
    for (std::string item; items >> item;)
        if (item.find('=') != std::string::npos)
            setenv(item.substr(0, item.find('=')).c_str(), item.substr(item.find('=') + 1).c_str(), 0);
}

const Screen& TitleScreen() {
    static const Screen s = [] {
        UseTestEnvironment();
        const long title = menutest::TitleTick();
        const titletest::TitleRun run = titletest::RunTitle(title + kSkip + kTicks, {}, {}, {}, SCREEN_PROBE_TITLE_DIR);
        return Measure(run.console.output, kSkip)[5];
    }();
    return s;
}

// The main menu left alone for kTicks, then "Continue Saved Game" as the Hero
// into level 6, walked right for kTicks.
const std::map<unsigned, Screen>& MenuAndLevel() {
    static const std::map<unsigned, Screen> s = [] {
        UseTestEnvironment();
        const long m = menutest::MainMenuTick() + kSkip + kTicks, level = m + 7;
        std::vector<std::string> script =
            menutest::Steps({menutest::Press(m, "DOWN"), menutest::Press(m + 2, "A"), menutest::Press(m + 6, "A")});
        script.push_back("tick " + std::to_string(level + 5) + " press RIGHT");
        const menutest::MenuRun run = menutest::RunMenus(level + kSkip + kTicks, script, menutest::SaveBlock(6, 0, false),
                                                         {}, SCREEN_PROBE_TITLE_DIR);
        return Measure(run.console.output, kSkip);
    }();
    return s;
}

void Report(benchmark::State& state, const Screen& s) {
    for (auto _ : state)
        benchmark::DoNotOptimize(s.msPerTick);
    if (s.ticks == 0) {
        state.SkipWithError("the screen was not reached");
        return;
    }
    state.counters["ms_per_tick"] = s.msPerTick;
    state.counters["ticks"] = s.ticks;
    state.counters["backgrounds"] = s.layers;
    state.counters["sprites"] = s.sprites;
}

void BM_Title(benchmark::State& state) { Report(state, TitleScreen()); }
void BM_MainMenu(benchmark::State& state) {
    auto it = MenuAndLevel().find(6);
    Report(state, it == MenuAndLevel().end() ? Screen() : it->second);
}
void BM_Level6(benchmark::State& state) {
    auto it = MenuAndLevel().find(7);
    Report(state, it == MenuAndLevel().end() ? Screen() : it->second);
}

// One console run gives the figures; the benchmark loop only reports them.
BENCHMARK(BM_Title)->Iterations(1);
BENCHMARK(BM_MainMenu)->Iterations(1);
BENCHMARK(BM_Level6)->Iterations(1);

}  // namespace
