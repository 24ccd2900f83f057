// The place-value screen in the console, headless, through the test copy of
// the module that starts it in place of the legal page
// (tests/testmodule/OctoProbe.cpp): it runs from the first tick, its captured
// frame shows every number legibly, a punch adds to the sum, and with cheats
// the debug chord ends it at once. The shipped module with the same script
// shows the legal page and holds nothing of the test unit.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "TitleTestSupport.h"

namespace {

struct ProbeFrame {
    long frame;
    unsigned state, sum, target, tries;
};

std::vector<ProbeFrame> ProbeFrames(const std::string& output) {
    std::vector<ProbeFrame> out;
    const std::regex line("OctoProbe: frame (\\d+), state (\\d+), sum (\\d+), target (\\d+), tries (\\d+)");
    for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it)
        out.push_back({std::stol((*it)[1]), unsigned(std::stoul((*it)[2])), unsigned(std::stoul((*it)[3])),
                       unsigned(std::stoul((*it)[4])), unsigned(std::stoul((*it)[5]))});
    return out;
}

// The digits' 3 x 5 glyphs as the generated art draws them (a separate table
// of facts): rows top-down, bit 2 the left column.
const unsigned char kGlyphs[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

struct Capture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    bool White(int x, int y) const {
        const unsigned char* p = &rgba[(size_t(y) * w + x) * 4];
        return p[0] > 240 && p[1] > 240 && p[2] > 240;
    }
};

// Whether the number `value` reads at screen centre (cx, y): each digit's
// glyph, two pixels a glyph pixel, white where the glyph is set and not white
// in the cells between (so no neighbour covers it), digits 10 pixels apart.
std::string ReadsAs(const Capture& c, int cx, int y, unsigned value) {
    const std::string digits = std::to_string(value);
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        const int dx = cx + 10 * i - (5 * n - 5);
        const unsigned char* g = kGlyphs[digits[i] - '0'];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col) {
                const bool set = (g[row] & (4 >> col)) != 0;
                // The glyph stands from 3 left and 5 above the digit's place.
                const int px = dx - 3 + 2 * col, py = y - 5 + 2 * row;
                for (int sy = 0; sy < 2; ++sy)
                    for (int sx = 0; sx < 2; ++sx)
                        if (c.White(px + sx, py + sy) != set)
                            return "digit " + std::to_string(i) + " of " + digits + " at glyph (" +
                                   std::to_string(col) + ", " + std::to_string(row) + ")";
            }
    }
    return "";
}

// Where the world puts its numbers on screen: 256 pixels scrolled off both
// ways, centred on their panel's rect 0 (x - 40 to x + 39, rounded down) and
// 18 above its bottom, which is the row above the panel's position.
struct Place {
    const char* name;
    int x, y;
};
Place PanelNumber(const char* name, int x, int y) { return {name, (x - 40 + x + 39) / 2 - 256, y - 1 - 18 - 256}; }
const Place kBlock0 = PanelNumber("block 0", 352, 404), kBlock1 = PanelNumber("block 1", 480, 404),
            kBlock2 = PanelNumber("block 2", 352, 460), kBlock3 = PanelNumber("block 3", 480, 460),
            kTarget = PanelNumber("target scroll", 320, 320), kSum = PanelNumber("sum banner", 512, 320);

titletest::TitleRun RunProbe(long frames, const std::vector<std::string>& script, std::vector<std::string> extra = {},
                             const std::string& title = OCTO_TITLE_DIR) {
    extra.insert(extra.begin(), {"--player", "1"});
    return titletest::RunTitle(frames, script, extra, {}, title);
}

// Walks right 4 ticks from tick 41 and taps B at tick 47: the hero's punch
// reaches block 3 (worth 1) in the lower row.
const std::vector<std::string> kPunchScript = {"tick 41 press RIGHT", "tick 45 release RIGHT", "tick 47 press B",
                                               "tick 48 release B"};

TEST(OctoConsole, RunsFromTheFirstTickWithEveryNumberLegibleAndAPunchAddsToTheSum) {
    const std::string shots = testsupport::MakeTempDir("octo-captures");
    const std::string before = shots + "/before.png", after = shots + "/after.png";
    const titletest::TitleRun r = RunProbe(80, kPunchScript, {"--capture", "40:" + before, "--capture", "79:" + after});
    ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
    const std::vector<ProbeFrame> frames = ProbeFrames(r.console.output);
    ASSERT_EQ(frames.size(), 80u) << r.console.output;
    EXPECT_EQ(frames[0].state, 2u) << "the first frame moves to play";
    EXPECT_EQ(frames[1].state, 2u);
    for (const ProbeFrame& f : frames)
        EXPECT_EQ(f.tries, 4u);
    const unsigned target = frames[40].target;
    for (const std::string& path : {before, after}) {
        SCOPED_TRACE(path);
        Capture c;
        ASSERT_TRUE(testsupport::ReadPng(path, c.w, c.h, c.rgba));
        ASSERT_EQ(c.w, 320);
        const unsigned sum = path == before ? 0 : 1;
        const struct {
            Place at;
            unsigned value;
        } numbers[] = {{kBlock0, 100}, {kBlock1, 10}, {kBlock2, 1000}, {kBlock3, 1}, {kTarget, target}, {kSum, sum}};
        for (const auto& n : numbers)
            EXPECT_EQ(ReadsAs(c, n.at.x, n.at.y, n.value), "") << n.at.name << " showing " << n.value;
    }
    EXPECT_EQ(frames[40].sum, 0u);
    EXPECT_EQ(frames[79].sum, 1u) << "one punch at block 3";
}

TEST(OctoConsole, TheDebugChordEndsItAtOnceOnlyWithCheats) {
    const std::vector<std::string> chord = {"tick 30 press LEFT DOWN", "tick 33 release LEFT DOWN"};
    const titletest::TitleRun cheats = RunProbe(40, chord, {"--cheats"});
    const std::vector<ProbeFrame> ended = ProbeFrames(cheats.console.output);
    ASSERT_FALSE(ended.empty()) << cheats.console.output;
    // Held means down in this tick and the last: the chord acts in tick 31.
    EXPECT_EQ(ended.back().frame, 31);
    EXPECT_NE(cheats.console.output.find("OctoProbe: state 0\n"), std::string::npos) << cheats.console.output;

    const titletest::TitleRun none = RunProbe(40, chord);
    EXPECT_EQ(ProbeFrames(none.console.output).size(), 40u);
    EXPECT_EQ(none.console.output.find("OctoProbe: state "), std::string::npos);
}

TEST(OctoConsole, TheShippedModuleShowsTheLegalPageAndHoldsNothingOfTheProbe) {
    const titletest::BootTicks boot = titletest::ExpectedBoot();
    const std::string shot = testsupport::MakeTempDir("octo-shipped") + "/legal.png";
    const titletest::TitleRun shipped =
        RunProbe(boot.title + 5, kPunchScript, {"--capture", "40:" + shot}, BRINEHOLD_TITLE_DIR);
    ASSERT_EQ(shipped.console.exitStatus, 0) << shipped.console.output;
    EXPECT_EQ(shipped.console.output.find("OctoProbe"), std::string::npos);
    // The boot goes from the legal page through the logos to the title as
    // always: the title's song starts in its tick.
    const auto song = titletest::StartsOf(shipped, "A_SX_MenuSong1_6.ogg");
    ASSERT_EQ(song.size(), 1u) << shipped.console.output;
    EXPECT_EQ(song[0].value("tick", -1L), boot.title);
    Capture c;
    ASSERT_TRUE(testsupport::ReadPng(shot, c.w, c.h, c.rgba));
    EXPECT_NE(ReadsAs(c, kBlock2.x, kBlock2.y, 1000), "") << "no place-value blocks on the legal page";
    const std::string module = testsupport::ReadFile(std::string(BRINEHOLD_TITLE_DIR) + "Brinehold.so");
    const std::string copy = testsupport::ReadFile(std::string(OCTO_TITLE_DIR) + "Brinehold.so");
    ASSERT_FALSE(module.empty());
    EXPECT_EQ(module.find("OctoProbe"), std::string::npos);
    EXPECT_NE(copy.find("OctoProbe"), std::string::npos) << "the copy holds the probe";
}

}  // namespace
