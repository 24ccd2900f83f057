// The cost of a tick of the real screens, beside the frame kinds of
// render_frame.cpp that stand for them: the screen-probe copy of the module
// (tests/testmodule/ScreenProbe.cpp) runs headless in the console, in the
// tests' environment, and stamps every frame after its vertical blank; a
// screen's cost is the mean time between two stamps a tick apart while it is
// shown (its first frames, which load it, left out). A tick is the whole of
// it: the game's update, the engine's commits, the renderers and the present.
// The routes to each screen are in ScreenRuns.h, which the check of the
// cases (tests/soak/e2e_bench_scenes.cpp) shares.
//
//   Title        the title page, still (stands for OneLayer)
//   MainMenu     the main menu, still (OneLayer128: one layer, its buttons'
//                and texts' sprites)
//   Level6       level 6 with the hero walking right (TwoLayers128)
//   BossFight    the Tickler's fight, the hero's scripted attacks
//                (TwoLayers128)
//   Credits      the credits scrolling over the credits level (TwoLayers128)
//   GadgetRound  a Lantern round waiting for its answer (TwoLayers128)
//   Plenwick     a geometry lesson of the tutorial application, opened by
//                the hint of that round (Lesson2D): it draws with the
//                platform's 2D buffer, not the game's renderers, so the
//                game's stamps stop while it runs; its tick is the difference
//                of two runs whose lessons last kTicks and 3 kTicks (by the
//                learning log's start and exit) in the stretch between the
//                two stamps around the lesson, over the ticks between, which
//                leaves out its loading and leaving
//
// Each reports ms_per_tick, cpu_ms_per_tick (the console's CPU time, the
// rasteriser's threads included, which the probe stamps beside the time),
// the backgrounds and sprites the screen drew at most, and the ticks
// measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "ScreenRuns.h"

namespace {

using screenruns::ProbeLine;

struct Screen {
    double msPerTick = 0;
    unsigned ticks = 0, layers = 0, sprites = 0;
    double cpuMsPerTick = -1;  // -1: not measured
};

const unsigned kSkip = 10, kTicks = 200;

// Per state: the mean time (and CPU time) between stamps a tick apart, past
// the state's first kSkip frames.
std::map<unsigned, Screen> Measure(const std::string& output) {
    struct Acc {
        const ProbeLine* last = nullptr;
        double total = 0, cpu = 0;
        unsigned seen = 0, counted = 0, layers = 0, sprites = 0;
        bool hasCpu = true;
    };
    const std::vector<ProbeLine> lines = screenruns::ProbeLines(output);
    std::map<unsigned, Acc> acc;
    for (const ProbeLine& p : lines) {
        Acc& a = acc[p.state];
        if (++a.seen > kSkip && a.last && screenruns::TicksBetween(*a.last, p) == 1) {
            a.total += p.ms - a.last->ms;
            a.cpu += p.cpu - a.last->cpu;
            a.hasCpu = a.hasCpu && p.cpu >= 0 && a.last->cpu >= 0;
            ++a.counted;
        }
        a.last = &p;
        if (!p.Blank()) {
            a.layers = std::max(a.layers, p.Layers());
            a.sprites = std::max(a.sprites, p.Sprites());
        }
    }
    std::map<unsigned, Screen> out;
    for (const auto& [state, a] : acc)
        if (a.counted)
            out[state] = Screen{a.total / a.counted, a.counted, a.layers, a.sprites, a.hasCpu ? a.cpu / a.counted : -1};
    return out;
}

// The consoles run in the tests' environment ("NAME=value NAME=value"); a
// variable the caller has set already wins.
void UseTestEnvironment() {
    std::istringstream items(BRINEHOLD_TEST_ENV);
    for (std::string item; items >> item;)
        if (item.find('=') != std::string::npos)
            setenv(item.substr(0, item.find('=')).c_str(), item.substr(item.find('=') + 1).c_str(), 0);
}

menutest::MenuRun RunScreen(const screenruns::Run& run) {
    UseTestEnvironment();
    return screenruns::Start(run, SCREEN_PROBE_TITLE_DIR);
}
std::string Output(const screenruns::Run& run) { return RunScreen(run).console.output; }

Screen StateOf(const std::map<unsigned, Screen>& screens, unsigned state) {
    auto it = screens.find(state);
    return it == screens.end() ? Screen() : it->second;
}

const Screen& TitleScreen() {
    static const Screen s = [] {
        UseTestEnvironment();
        const long title = menutest::TitleTick();
        const titletest::TitleRun run = titletest::RunTitle(title + kSkip + kTicks, {}, {}, {}, SCREEN_PROBE_TITLE_DIR);
        return StateOf(Measure(run.console.output), 5);
    }();
    return s;
}

const std::map<unsigned, Screen>& MenuAndLevel() {
    static const std::map<unsigned, Screen> s =
        Measure(Output(screenruns::MenuThenLevel6(kSkip + kTicks, kSkip + kTicks)));
    return s;
}

// The lesson's ticks (from its start to its exit in the learning log), and
// the wall and CPU time of the stretch without a stamp of the game's they
// lie in: the two stamps furthest apart on the virtual clock.
struct Lesson {
    double ms = 0, cpu = -1;
    long ticks = 0;
};
Lesson TimeLesson(const screenruns::Run& run) {
    const menutest::MenuRun r = RunScreen(run);
    const auto starts = titletest::RecordsOf(r, "CTutorialStart"), exits = titletest::RecordsOf(r, "CTutorialExit");
    Lesson out;
    if (starts.size() != 1 || exits.size() != 1)
        return out;
    out.ticks = exits[0].value("tick", 0L) - starts[0].value("tick", 0L);
    const std::vector<ProbeLine> lines = screenruns::ProbeLines(r.console.output);
    unsigned long long widest = 0;
    for (size_t i = 1; i < lines.size(); ++i)
        if (lines[i].vms - lines[i - 1].vms > widest) {
            widest = lines[i].vms - lines[i - 1].vms;
            out.ms = lines[i].ms - lines[i - 1].ms;
            out.cpu = lines[i].cpu >= 0 && lines[i - 1].cpu >= 0 ? lines[i].cpu - lines[i - 1].cpu : -1;
        }
    return out;
}

const Screen& PlenwickLesson() {
    static const Screen s = [] {
        const long round = kSkip + 140;
        const Lesson shorter = TimeLesson(screenruns::GadgetRound(round, kTicks));
        const Lesson longer = TimeLesson(screenruns::GadgetRound(round, 3 * kTicks));
        Screen out;
        if (longer.ticks > shorter.ticks) {
            out.ticks = static_cast<unsigned>(longer.ticks - shorter.ticks);
            out.msPerTick = (longer.ms - shorter.ms) / out.ticks;
            if (longer.cpu >= 0 && shorter.cpu >= 0)
                out.cpuMsPerTick = (longer.cpu - shorter.cpu) / out.ticks;
        }
        return out;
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
    if (s.cpuMsPerTick >= 0)
        state.counters["cpu_ms_per_tick"] = s.cpuMsPerTick;
    state.counters["ticks"] = s.ticks;
    state.counters["backgrounds"] = s.layers;
    state.counters["sprites"] = s.sprites;
}

void BM_Title(benchmark::State& state) { Report(state, TitleScreen()); }
void BM_MainMenu(benchmark::State& state) { Report(state, StateOf(MenuAndLevel(), 6)); }
void BM_Level6(benchmark::State& state) { Report(state, StateOf(MenuAndLevel(), 7)); }
void BM_BossFight(benchmark::State& state) {
    static const Screen s = StateOf(Measure(Output(screenruns::BossFight(kSkip + kTicks))), 7);
    Report(state, s);
}
void BM_Credits(benchmark::State& state) {
    static const Screen s = StateOf(Measure(Output(screenruns::Credits(kSkip + kTicks))), 7);
    Report(state, s);
}
void BM_GadgetRound(benchmark::State& state) {
    static const Screen s = StateOf(Measure(Output(screenruns::GadgetRound(kSkip + kTicks))), 8);
    Report(state, s);
}
void BM_Plenwick(benchmark::State& state) { Report(state, PlenwickLesson()); }

// One console run gives the figures; the benchmark loop only reports them.
BENCHMARK(BM_Title)->Iterations(1);
BENCHMARK(BM_MainMenu)->Iterations(1);
BENCHMARK(BM_Level6)->Iterations(1);
BENCHMARK(BM_BossFight)->Iterations(1);
BENCHMARK(BM_Credits)->Iterations(1);
BENCHMARK(BM_GadgetRound)->Iterations(1);
BENCHMARK(BM_Plenwick)->Iterations(1);

}  // namespace
