// The frame benchmark (bench/render_frame.cpp) measures scenes of its own;
// this checks that they still stand for what the real screens draw. The
// screen-probe copy of the module runs through the title and the main menu
// into level 6 with the hero walking, and every frame's display control and
// drawn sprites are compared with the case named for that screen: the real
// screen may not enable more backgrounds or draw more sprites than its case.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "../menus/MenuTestSupport.h"

using namespace menutest;

namespace {

struct Drawn {
    unsigned layers = 0;   // main-engine backgrounds enabled
    unsigned sprites = 0;  // sprite entries drawn
    unsigned frames = 0;
};

// The most each state drew in any of its frames.
std::map<unsigned, Drawn> MostDrawnByState(const std::string& output) {
    std::map<unsigned, Drawn> out;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        unsigned state = 0, dispcnt = 0, sprites = 0;
        if (std::sscanf(line.c_str(), "ScreenProbe: state %u dispcnt %x sprites %u", &state, &dispcnt, &sprites) != 3)
            continue;
        // A frame in forced blank (bit 7) shows nothing.
        if (dispcnt & 0x80)
            continue;
        unsigned layers = 0;
        for (unsigned bg = 0; bg < 4; ++bg)
            layers += (dispcnt >> (8 + bg)) & 1;
        Drawn& d = out[state];
        d.layers = std::max(d.layers, layers);
        d.sprites = std::max(d.sprites, (dispcnt & 0x1000) ? sprites : 0u);
        ++d.frames;
    }
    return out;
}

TEST(BenchScenes, TheBenchmarkCasesCoverTheRealScreens) {
    const long m = MainMenuTick(), level = m + 7;
    std::vector<std::string> script = Steps({Press(m, "DOWN"), Press(m + 2, "A"), Press(m + 6, "A")});
    script.push_back("tick " + std::to_string(level + 5) + " press RIGHT");
    const MenuRun run = RunMenus(level + 120, script, SaveBlock(6, 0, false), {}, SCREEN_PROBE_TITLE_DIR);
    ASSERT_EQ(run.console.exitStatus, 0) << run.console.output.substr(0, 2000);
    const std::map<unsigned, Drawn> drawn = MostDrawnByState(run.console.output);

    // The state ids of src/GameState.h, the case the benchmark measures for
    // each, and that case's backgrounds and sprites.
    struct Case {
        const char* screen;
        unsigned state;
        const char* benchCase;
        unsigned layers, sprites;
    };
    // clang-format off
    const Case cases[] = {
        {"title",     5, "OneLayer",        1,   0},
        {"main menu", 6, "OneLayer128",     1, 128},
        {"level 6",   7, "TwoLayers128",    2, 128},
    };
    // clang-format on
    for (const Case& c : cases) {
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
}

}  // namespace
