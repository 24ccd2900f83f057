// The frame benchmark (bench/render_frame.cpp) measures scenes of its own;
// this checks that they still stand for what the real screens draw. The
// screen-probe copy of the module runs the routes bench/real_screens times
// (bench/ScreenRuns.h): the title and the main menu into level 6 with the
// hero walking, the Tickler's fight, the credits, and a Lantern round whose
// hint opens a geometry lesson. Every frame's display control and drawn
// sprites are compared with the case named for that screen: the real screen
// may not enable more backgrounds or draw more sprites than its case. And a
// still main menu sends no texture to GL after its first frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>

#include "../../bench/ScreenRuns.h"

using screenruns::ProbeLine;

namespace {

struct Drawn {
    unsigned layers = 0;   // main-engine backgrounds enabled
    unsigned sprites = 0;  // sprite entries drawn
    unsigned frames = 0;
};

// The most each state drew in any of its frames.
std::map<unsigned, Drawn> MostDrawnByState(const std::vector<ProbeLine>& lines) {
    std::map<unsigned, Drawn> out;
    for (const ProbeLine& p : lines) {
        if (p.Blank())
            continue;
        Drawn& d = out[p.state];
        d.layers = std::max(d.layers, p.Layers());
        d.sprites = std::max(d.sprites, p.Sprites());
        ++d.frames;
    }
    return out;
}

// A screen of a run: the state id of src/GameState.h that shows it, the case
// the benchmark measures for it, and that case's backgrounds and sprites.
struct Case {
    const char* screen;
    unsigned state;
    const char* benchCase;
    unsigned layers, sprites;
};

struct Route {
    const char* name;
    std::function<screenruns::Run()> run;
    std::vector<Case> cases;
    bool lesson;  // the run opens Plenwick's lesson (Lesson2D)
};
void PrintTo(const Route& r, std::ostream* os) { *os << r.name; }

// clang-format off
const Route kRoutes[] = {
    {"MenusAndLevel6", [] { return screenruns::MenuThenLevel6(20, 120); },
     {{"title",     5, "OneLayer",     1,   0},
      {"main menu", 6, "OneLayer128",  1, 128},
      {"level 6",   7, "TwoLayers128", 2, 128}}, false},
    {"BossFight", [] { return screenruns::BossFight(150); },
     {{"the Tickler's fight", 7, "TwoLayers128", 2, 128}}, false},
    {"Credits", [] { return screenruns::Credits(150); },
     {{"credits", 7, "TwoLayers128", 2, 128}}, false},
    {"GadgetRoundAndLesson", [] { return screenruns::GadgetRound(150, 60); },
     {{"Lantern round", 8, "TwoLayers128", 2, 128}}, true},
};
// clang-format on

class BenchScenes : public testing::TestWithParam<Route> {};

TEST_P(BenchScenes, TheBenchmarkCasesCoverTheRealScreens) {
    const Route& route = GetParam();
    const menutest::MenuRun run = screenruns::Start(route.run(), SCREEN_PROBE_TITLE_DIR);
    ASSERT_EQ(run.console.exitStatus, 0) << run.console.output.substr(0, 2000);
    const std::vector<ProbeLine> lines = screenruns::ProbeLines(run.console.output);
    const std::map<unsigned, Drawn> drawn = MostDrawnByState(lines);
    for (const Case& c : route.cases) {
        SCOPED_TRACE(c.screen);
        auto it = drawn.find(c.state);
        ASSERT_NE(it, drawn.end()) << "the run never showed the " << c.screen;
        std::printf("%s: %u frames, at most %u backgrounds and %u sprites (case %s)\n", c.screen, it->second.frames,
                    it->second.layers, it->second.sprites, c.benchCase);
        EXPECT_LE(it->second.layers, c.layers) << "more backgrounds than " << c.benchCase << " draws";
        EXPECT_LE(it->second.sprites, c.sprites) << "more sprites than " << c.benchCase << " draws";
        // And the case is not far above the screen either.
        EXPECT_EQ(it->second.layers, c.layers) << c.benchCase << " draws more backgrounds than the screen";
    }
    if (!route.lesson)
        return;
    // The lesson is the tutorial application's, drawn into the platform's 2D
    // buffer as Lesson2D draws: the game draws no frame of its own while it
    // runs, so the probe's stamps leave a gap of at least the lesson's ticks.
    const auto starts = titletest::RecordsOf(run, "CTutorialStart"), exits = titletest::RecordsOf(run, "CTutorialExit");
    ASSERT_EQ(starts.size(), 1u) << "the hint opens one lesson";
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(starts[0].value("name", "").rfind("G.", 0), 0u) << "a geometry lesson: " << starts[0].dump();
    const long lessonTicks = exits[0].value("tick", 0L) - starts[0].value("tick", 0L);
    EXPECT_GE(lessonTicks, 60);
    long gap = 0;
    for (size_t i = 1; i < lines.size(); ++i)
        gap = std::max(gap, screenruns::TicksBetween(lines[i - 1], lines[i]));
    EXPECT_GE(gap, lessonTicks) << "the game drew frames while the lesson ran";
}

INSTANTIATE_TEST_SUITE_P(Routes, BenchScenes, testing::ValuesIn(kRoutes),
                         [](const testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

// The main menu left alone: after its first frames have sent its tiles and
// sprite characters, no frame sends texture again, though every frame is
// drawn anew.
TEST(StillMenu, SendsNoTextureAfterItsFirstFrames) {
    const long kStill = 120, kFirstFrames = 10;
    const menutest::MenuRun run =
        menutest::RunMenus(menutest::MainMenuTick() + kStill, {}, {}, {}, SCREEN_PROBE_TITLE_DIR);
    ASSERT_EQ(run.console.exitStatus, 0) << run.console.output.substr(0, 2000);
    std::vector<ProbeLine> menu;
    for (const ProbeLine& p : screenruns::ProbeLines(run.console.output))
        if (p.state == 6)
            menu.push_back(p);
    ASSERT_GE(menu.size(), size_t(kStill - 2)) << "the main menu's frames";
    EXPECT_GT(menu[kFirstFrames].texBytes, 0u) << "the menu's textures were sent";
    for (size_t i = kFirstFrames + 1; i < menu.size(); ++i)
        ASSERT_EQ(menu[i].texBytes, menu[kFirstFrames].texBytes) << "texture sent in the menu's frame " << i;
}

}  // namespace
