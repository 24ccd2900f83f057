// Story levels in the console: the real module entered through the menus
// with a prepared save, scripted input on the virtual clock, judged by the
// learning log, the audio log, captured frames and the save file.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "../menus/MenuTestSupport.h"
#include "LevelProbeLines.h"

using namespace menutest;
using titletest::RecordsOf;
using titletest::StartsOf;

namespace {

const long m = MainMenuTick();
// "Continue Saved Game" (DOWN, A), then "Hero" (A): the level's state is
// built in tick kLevel.
const long kHeroPressed = m + 6;
const long kLevel = kHeroPressed + 1;

std::vector<std::string> Steps(std::initializer_list<std::vector<std::string>> steps) {
    std::vector<std::string> out;
    for (const auto& s : steps)
        out.insert(out.end(), s.begin(), s.end());
    return out;
}
std::vector<std::string> ContinueAsHero() {
    return Steps({Press(m, "DOWN"), Press(m + 2, "A"), Press(kHeroPressed, "A")});
}

std::string Tick(long t) { return "tick " + std::to_string(t) + " "; }

// The ticks of one sound's starts, counted from the level's first tick.
std::vector<long> StartTicks(const MenuRun& r, const std::string& file) {
    std::vector<long> out;
    for (const auto& e : StartsOf(r, file))
        out.push_back(e.value("tick", -1L) - kLevel);
    return out;
}

// A captured frame, 0xRRGGBB a pixel, rows top-down.
struct Frame {
    int w = 0, h = 0;
    std::vector<unsigned> px;
    unsigned At(int x, int y) const {
        return (x >= 0 && y >= 0 && x < w && y < h) ? px[size_t(y) * w + x] : 0xFFFFFFFFu;
    }
};
Frame ReadFrame(const std::string& png) {
    Frame f;
    std::vector<unsigned char> rgba;
    if (testsupport::ReadPng(png, f.w, f.h, rgba))
        for (size_t i = 0; i + 3 < rgba.size(); i += 4)
            f.px.push_back(unsigned(rgba[i]) << 16 | unsigned(rgba[i + 1]) << 8 | rgba[i + 2]);
    return f;
}
bool LightGrey(unsigned c) {
    return c < 0xFFFFFFu && (c >> 16) >= 0xC0 && (c >> 8 & 0xFF) >= 0xC0 && (c & 0xFF) >= 0xC0;
}

// Level 6 entered with "Continue Saved Game" and "Hero" on a save whose best
// level is 6: the loading frame's text, the music from the second frame, the
// pause button ignored while loading; then the hero walks to the crate on
// the start line, breaks it with B and walks over its small health.
TEST(StoryLevel, ContinueStartsLevelSixWhichLoadsThenBreaksAndCollects) {
    const std::string dir = testsupport::MakeTempDir("world-level6");
    const std::string loading = dir + "/loading.png";
    std::vector<std::string> script = {Tick(kLevel + 1) + "press PAUSE", Tick(kLevel + 2) + "release PAUSE",
                                       Tick(kLevel + 10) + "press RIGHT", Tick(kLevel + 30) + "release RIGHT"};
    for (int i = 0; i < 6; ++i) {
        const auto p = Press(kLevel + 32 + 8 * i, "B");
        script.insert(script.end(), p.begin(), p.end());
    }
    script.push_back(Tick(kLevel + 90) + "press RIGHT");
    const MenuRun r = RunMenus(kLevel + 130, Steps({ContinueAsHero(), script}), SaveBlock(6, 0, false),
                               {"--capture", std::to_string(kLevel + 1) + ":" + loading});
    ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;

    const auto games = RecordsOf(r, "CGameStart");
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].value("mode", ""), "PM");
    const auto areas = RecordsOf(r, "CGameAreaStart");
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].value("area", ""), "11");

    // "LOADING..." in light grey from (100, 100) on, over its black shadow
    // one pixel down and right.
    const Frame f = ReadFrame(loading);
    ASSERT_EQ(f.w, 320);
    int grey = 0, shadowed = 0, outside = 0;
    for (int y = 90; y < 130; ++y)
        for (int x = 90; x < 200; ++x)
            if (LightGrey(f.At(x, y)) && f.At(x, y) != 0xFFFFFFu) {
                ++grey;
                shadowed += f.At(x + 1, y + 1) == 0 ? 1 : 0;
                outside += (x < 100 || y < 100) ? 1 : 0;
            }
    EXPECT_GT(grey, 40);
    EXPECT_GT(shadowed, 10);
    EXPECT_EQ(outside, 0);

    // The screen stops the menu music as it is built; the level's music
    // starts in its second frame, looped at priority 240.
    const auto music = StartsOf(r, "A_SX_FuzmireSong_6.ogg");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].value("tick", -1L), kLevel + 1);
    EXPECT_EQ(music[0].value("volume", -1), 255);
    EXPECT_EQ(music[0].value("priority", -1), 240);
    EXPECT_EQ(music[0].value("pan", -1), 0);
    EXPECT_EQ(music[0].value("flags", -1), 2);
    bool stopped = false;
    for (const auto& e : r.audio)
        stopped = stopped || (e.value("call", "") == "StopAudio" && e.value("tick", -1L) == kLevel);
    EXPECT_TRUE(stopped);
    // The pause button in the loading frames paused nothing.
    for (const auto& e : r.audio)
        EXPECT_NE(e.value("call", ""), "PauseAudio") << e.dump();

    // The crate breaks and its small health is taken, in that order.
    const std::vector<long> broke = StartTicks(r, "A_SX_BreakWoodenObject_6.ogg");
    const std::vector<long> took = StartTicks(r, "A_SX_CollectItem3_6.ogg");
    ASSERT_EQ(broke.size(), 1u);
    ASSERT_EQ(took.size(), 1u);
    EXPECT_LT(broke[0], took[0]);
    EXPECT_GT(broke[0], 32);
}

// The pause button pauses every sound and opens the menu stand-in; pressed
// again it leaves one menu and the audio paused; B resumes the sounds.
TEST(StoryLevel, PauseStopsTheSoundsAndBResumesThem) {
    const long p = kLevel + 20;
    const MenuRun r =
        RunMenus(p + 20, Steps({ContinueAsHero(), Press(p, "PAUSE"), Press(p + 4, "PAUSE"), Press(p + 8, "B")}),
                 SaveBlock(6, 0, false));
    ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
    std::map<std::string, std::vector<long>> calls;
    for (const auto& e : r.audio)
        calls[e.value("call", "")].push_back(e.value("tick", -1L) - p);
    ASSERT_FALSE(calls["PauseAudio"].empty());
    for (long t : calls["PauseAudio"])
        EXPECT_TRUE(t == 0 || t == 4) << t;
    ASSERT_FALSE(calls["ResumeAudio"].empty());
    for (long t : calls["ResumeAudio"])
        EXPECT_EQ(t, 8);
}

// With cheats allowed, LEFT and DOWN held together leave the level for the
// debug menu (the area's exit in the log); without cheats nothing happens.
TEST(StoryLevel, TheDebugChordLeavesOnlyWithCheats) {
    const long c = kLevel + 10;
    const std::vector<std::string> chord = {Tick(c) + "press LEFT DOWN", Tick(c + 5) + "release LEFT DOWN"};
    for (bool cheats : {true, false}) {
        SCOPED_TRACE(cheats ? "cheats" : "no cheats");
        std::vector<std::string> extra;
        if (cheats)
            extra.push_back("--cheats");
        const MenuRun r = RunMenus(c + 10, Steps({ContinueAsHero(), chord}), SaveBlock(6, 0, false), extra);
        ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
        long exitTick = -1;
        for (const auto& e : RecordsOf(r, "CGameAreaExit"))
            exitTick = e.value("tick", -1L);
        if (cheats)
            EXPECT_EQ(exitTick, c + 1);  // held: down in the tick before as well
        else
            EXPECT_GE(exitTick, c + 9);  // only the end of the run
    }
}

// Walking right into the first arena and standing there without fighting:
// its enemy hits the hero, never twice within 91 ticks (its blink after each
// hit), until it collapses; a button then replays level 6 from its start, the
// same area still running (no second area start).
TEST(StoryLevel, TheEnemiesWinAndAButtonReplaysTheLevel) {
    // RIGHT held until the hero stands in the first arena, a little left of
    // its enemy (pushed against the screen's edge it would never strike).
    const long stop = kLevel + 5 + 240;
    // The collapse comes about 1310 ticks in; the button waits until the
    // hero lies defeated.
    const long replay = kLevel + 1450;
    // Played in the level probe's copy of the module, which writes the hero's
    // life after every update.
    const MenuRun r = RunMenus(
        replay + 20,
        Steps({ContinueAsHero(), {Tick(kLevel + 5) + "press RIGHT", Tick(stop) + "release RIGHT"}, Press(replay, "A")}),
        SaveBlock(6, 0, false), {}, LEVEL_PROBE_TITLE_DIR);
    ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
    std::vector<long> hits = StartTicks(r, "A_SX_GetHit1_6.ogg");
    const std::vector<long> hits2 = StartTicks(r, "A_SX_GetHit2_6.ogg");
    hits.insert(hits.end(), hits2.begin(), hits2.end());
    std::sort(hits.begin(), hits.end());
    ASSERT_GE(hits.size(), 2u);
    for (size_t i = 1; i < hits.size(); ++i)
        EXPECT_GE(hits[i] - hits[i - 1], 91) << "hits " << i - 1 << " and " << i;
    const std::vector<long> collapse = StartTicks(r, "A_SX_Collapse_6.ogg");
    ASSERT_EQ(collapse.size(), 1u);
    EXPECT_GT(collapse[0], hits.back());
    EXPECT_LT(collapse[0], replay - kLevel);
    // The replayed level loads and starts its music again.
    const std::vector<long> music = StartTicks(r, "A_SX_FuzmireSong_6.ogg");
    ASSERT_EQ(music.size(), 2u);
    EXPECT_GT(music[1], replay - kLevel);
    EXPECT_LE(music[1], replay - kLevel + 5);
    EXPECT_EQ(RecordsOf(r, "CGameAreaStart").size(), 1u);
    // The hero lay defeated with no life left; the replay's hero (a new
    // platformer state, its updates counted from 1 again) starts with all of it.
    const std::vector<leveltest::HeroLine> lines = leveltest::ProbeLines(r.console.output);
    size_t replayed = 0, last = 0;
    bool emptied = false;
    for (size_t i = 0; i < lines.size() && !replayed; ++i) {
        if (lines[i].frame < 0)
            continue;
        emptied = emptied || lines[i].life == 0;
        if (last && lines[i].frame < lines[last].frame)
            replayed = i;
        last = i;
    }
    EXPECT_TRUE(emptied);
    ASSERT_GT(replayed, 0u) << "no second world";
    EXPECT_GT(lines[replayed].maxLife, 0);
    EXPECT_EQ(lines[replayed].life, lines[replayed].maxLife);
    EXPECT_EQ(lines.back().life, lines[replayed].maxLife);
}

// A fresh player's "Start New Game" with "Hero" plays the story's opening
// cut-scene; A there goes on to level 6, which is saved as the furthest.
TEST(StoryLevel, ANewGameReachesLevelSixAndSavesIt) {
    // "Start New Game", its question's answer, "Hero", then A every three
    // frames through the opening cut-scene's pages and records.
    std::vector<std::string> steps = Steps({Press(m, "A"), Press(m + 2, "A"), Press(m + 6, "A")});
    for (int i = 0; i < 16; ++i)
        for (const std::string& line : Press(m + 10 + 3 * i, "A"))
            steps.push_back(line);
    const MenuRun r = RunMenus(m + 10 + 3 * 16 + 6, steps);
    ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
    const auto areas = RecordsOf(r, "CGameAreaStart");
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].value("area", ""), "11");
    // The level starts once the cut-scene's last record is done.
    EXPECT_GT(areas[0].value("tick", -1L), m + 10 + 3 * 10);
    EXPECT_LE(areas[0].value("tick", -1L), m + 10 + 3 * 16);
    ASSERT_GE(r.saveAfter.size(), 7u);
    EXPECT_EQ(r.saveAfter[6], 6);
}

// The shift s (0-12 px) that best maps frame a's rows [top, bottom) onto
// frame b's: b(x) == a(x + s) for the most pixels, the hero's columns left out.
int Shift(const Frame& a, const Frame& b, int top, int bottom) {
    int best = -1, bestMatches = -1;
    for (int sh = 0; sh <= 12; ++sh) {
        int matches = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x + sh < 320; ++x)
                if ((x < 110 || x > 210) && b.At(x, y) == a.At(x + sh, y))
                    ++matches;
        if (matches > bestMatches) {
            bestMatches = matches;
            best = sh;
        }
    }
    return best;
}

// Walking right with the hero at the screen's middle, the play-field's floor
// moves 3 px a tick and the backdrop seen behind the band half as far.
TEST(StoryLevel, TheFloorScrollsThreePixelsATickAndTheBackdropHalfAsFar) {
    const std::string dir = testsupport::MakeTempDir("world-scroll");
    const long t = kLevel + 70;
    const MenuRun r =
        RunMenus(t + 3, Steps({ContinueAsHero(), {Tick(kLevel + 5) + "press RIGHT"}}), SaveBlock(6, 0, false),
                 {"--capture", std::to_string(t) + ":" + dir + "/a.png", "--capture",
                  std::to_string(t + 2) + ":" + dir + "/b.png"});
    ASSERT_EQ(r.console.exitStatus, 0) << r.console.output;
    const Frame a = ReadFrame(dir + "/a.png"), b = ReadFrame(dir + "/b.png");
    ASSERT_EQ(a.w, 320);
    ASSERT_EQ(b.w, 320);
    EXPECT_EQ(Shift(a, b, 212, 240), 6);  // the floor, two ticks
    EXPECT_EQ(Shift(a, b, 150, 206), 3);  // the backdrop behind the band
}

}  // namespace
