// The cut-scene player, the credits and the debug menu in the console: the
// test copy of the module reports every frame of the cut-scene states, of the
// credits and of the states that have no screen yet (tests/testmodule/
// CutSceneProbe.cpp), and the runs are judged by those lines, the audio log
// and captures.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DebugMenuScript.h"
#include "LevelTable.h"
#include "MenuTestSupport.h"
#include "RunConsole.h"

using menutest::Press;
using titletest::TitleRun;

namespace {

// One frame of the cut-scene player as the probe reports it.
struct PlayerFrame {
    unsigned state = 0, level = 0;
    int frame = 0;
    unsigned scene = 0;
    long record = 0;
    int manager = 0, page = 0;
};
// One frame of another probed state.
struct StateFrame {
    unsigned state = 0, level = 0;
    long frame = 0;
};
struct CreditsFrame {
    unsigned frames = 0, top = 0, offset = 0;
};

struct ProbeRun {
    TitleRun run;
    std::vector<PlayerFrame> player;
    std::vector<StateFrame> states;
    std::vector<CreditsFrame> credits;
};

void Parse(ProbeRun& p) {
    std::istringstream in(p.run.console.output);
    std::string line;
    while (std::getline(in, line)) {
        PlayerFrame f;
        StateFrame s;
        CreditsFrame c;
        if (sscanf(line.c_str(), "Probe: cut-scene state %u level %u frame %d scene %u record %ld manager %d page %d",
                   &f.state, &f.level, &f.frame, &f.scene, &f.record, &f.manager, &f.page) == 7)
            p.player.push_back(f);
        else if (sscanf(line.c_str(), "Probe: state %u level %u frame %ld", &s.state, &s.level, &s.frame) == 3)
            p.states.push_back(s);
        else if (sscanf(line.c_str(), "Probe: credits frames %u top %u offset %u", &c.frames, &c.top, &c.offset) == 3)
            p.credits.push_back(c);
    }
}

// The probe's legal page starts state at once with the current level and a
// queued Gadget tutorial (0: none); that state is built in tick 1, so a
// cut-scene player's frame n runs in tick n.
ProbeRun RunFrom(long frames, int state, int level, int gadget, const std::vector<std::string>& script = {},
                 const std::vector<std::string>& extra = {}) {
    ProbeRun p;
    p.run = titletest::RunTitle(
        frames, script, extra,
        {{"BRINEHOLD_PROBE_START", std::to_string(state) + "," + std::to_string(level) + "," + std::to_string(gadget)}},
        PROBE_TITLE_DIR);
    Parse(p);
    return p;
}

std::string Basename(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

std::string MusicOf(int level) {
    for (const ZadaduLevelRecord& r : Zadadu_Level_List)
        if (r.id == level)
            return r.music;
    return "";
}

// Presses of A every three frames from frame 1: each turns a page or ends a
// record, and the next record's first frame is the third after the one that
// ended the last.
std::vector<std::string> APresses(int count) {
    std::vector<std::string> script;
    for (int i = 0; i < count; ++i) {
        const auto p = Press(1 + 3 * i, "A");
        script.insert(script.end(), p.begin(), p.end());
    }
    return script;
}

}  // namespace

// Each code plays its scene with its sound: the story scenes the level
// record's music at the music volume, looped at priority 240; the Gadget
// tutorials their narration once at the effects volume, priority 128. State
// 14 on a level that is no cut-scene level plays the opening and makes level 5
// current.
TEST(CutScenePlayer, EachCodePlaysItsSceneAndSound) {
    struct Case {
        int state, level, gadget;
        unsigned scene;
        long firstRecord;
        std::string sound;
        int priority, flags;
        unsigned levelAfter;
    };
    // clang-format off
    const Case cases[] = {
        {14, 5, 0, 1, 0, MusicOf(5), 240, 2, 5},
        {14, 10, 0, 2, 10, MusicOf(10), 240, 2, 10},
        {14, 15, 0, 3, 13, MusicOf(15), 240, 2, 15},
        {14, 20, 0, 4, 15, MusicOf(20), 240, 2, 20},
        {14, 25, 0, 5, 21, MusicOf(25), 240, 2, 25},
        {14, 29, 0, 6, 25, MusicOf(29), 240, 2, 29},
        {14, 31, 0, 7, 28, MusicOf(31), 240, 2, 31},
        {15, 43, 13, 9, 34, "A_NA_JumpTSlctBbblWthCrrctAns_3.ogg", 128, 0, 43},
        {15, 43, 8, 11, 36, "A_NA_HitLntrnWthCrrctAnswrWhn_3.ogg", 128, 0, 43},
        {15, 43, 9, 8, 33, "A_NA_HitThBrdWthThCrrctAnswr_3.ogg", 128, 0, 43},
        {15, 43, 10, 12, 37, "A_NA_HitThStrWthThCrrctAnswr_3.ogg", 128, 0, 43},
        {15, 43, 12, 10, 35, "A_NA_JumpTSlctScllpWthCrrctAn_3.ogg", 128, 0, 43},
        {14, 6, 0, 1, 0, MusicOf(5), 240, 2, 5},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state) + " level " + std::to_string(c.level) + " Gadget " +
                     std::to_string(c.gadget));
        const ProbeRun p = RunFrom(3, c.state, c.level, c.gadget);
        ASSERT_FALSE(p.player.empty()) << p.run.console.output;
        EXPECT_EQ(p.player[0].frame, 1);
        EXPECT_EQ(p.player[0].scene, c.scene);
        EXPECT_EQ(p.player[0].record, c.firstRecord);
        EXPECT_EQ(p.player[0].level, c.levelAfter);
        std::vector<const nlohmann::json*> starts;
        for (const auto& e : p.run.audio)
            if (e.value("call", "") == "StartAudio")
                starts.push_back(&e);
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(Basename(starts[0]->value("file", "")), c.sound);
        EXPECT_EQ(starts[0]->value("tick", -1), 1);
        EXPECT_EQ(starts[0]->value("volume", -1), 255);
        EXPECT_EQ(starts[0]->value("priority", -1), c.priority);
        EXPECT_EQ(starts[0]->value("flags", -1), c.flags);
    }
}

// Scene 1 by A: its ten records hold 1, 1, 2, 1, 1, 3, 1, 1, 3 and 1 pages,
// so the 15th press ends it. Each record is built in the second frame after
// the previous one ended, with one frame without a record between; after the
// last, level progression starts the first level, and the music stops with
// the player. Fourteen presses leave the last record on screen.
TEST(CutScenePlayer, SceneOneRunsRecordByRecordToTheFirstLevel) {
    const int pages[] = {1, 1, 2, 1, 1, 3, 1, 1, 3, 1};
    const ProbeRun p = RunFrom(50, 14, 5, 0, APresses(15));
    ASSERT_GE(p.player.size(), 45u) << p.run.console.output;
    // Where each record's press ends it, worked out from its pages.
    int press = 0;
    for (int record = 0; record < 10; ++record) {
        SCOPED_TRACE("record " + std::to_string(record));
        press += pages[record];
        const int ended = 1 + 3 * (press - 1);
        const PlayerFrame& last = p.player[ended - 1];
        EXPECT_EQ(last.frame, ended);
        EXPECT_EQ(last.manager, 0);  // deleted in the frame that ended it
        if (record > 0) {
            const PlayerFrame& built = p.player[ended - 3 * pages[record] + 1];
            EXPECT_EQ(built.record, record);
            EXPECT_EQ(built.manager, 1);
            EXPECT_EQ(built.page, 0);
            EXPECT_EQ(p.player[ended - 3 * pages[record]].manager, 0);  // the empty frame
        }
    }
    EXPECT_EQ(p.player.back().frame, 45);  // the finishing frame
    ASSERT_FALSE(p.states.empty());
    EXPECT_EQ(p.states[0].state, 7u);
    EXPECT_EQ(p.states[0].level, 6u);
    long stopped = -1;
    for (const auto& e : p.run.audio)
        if (e.value("call", "") == "StopAudio")
            stopped = e.value("tick", -1L);
    EXPECT_EQ(stopped, 46);  // the player goes when state 7 is built

    const ProbeRun q = RunFrom(50, 14, 5, 0, APresses(14));
    ASSERT_FALSE(q.player.empty());
    EXPECT_EQ(q.player.back().record, 9);
    EXPECT_EQ(q.player.back().manager, 1);
    EXPECT_TRUE(q.states.empty());
}

// Scene 2's middle record has no page: its picture stays until A.
TEST(CutScenePlayer, APagelessRecordStaysUntilA) {
    const ProbeRun p = RunFrom(36, 14, 10, 0, [] {
        std::vector<std::string> s = APresses(2);
        const auto a = Press(30, "A");
        s.insert(s.end(), a.begin(), a.end());
        return s;
    }());
    ASSERT_EQ(p.player.size(), 35u);
    for (int frame = 7; frame < 30; ++frame) {
        EXPECT_EQ(p.player[frame - 1].record, 11) << frame;
        EXPECT_EQ(p.player[frame - 1].manager, 1) << frame;
    }
    EXPECT_EQ(p.player[29].manager, 0);
    EXPECT_EQ(p.player[31].record, 12);
    EXPECT_EQ(p.player[31].manager, 1);
}

// A Gadget tutorial's page lasts its 120 frames even when A came earlier (A
// only turns the page away); the player asks for the Gadget's state two
// frames later, and that Gadget is built next.
TEST(CutScenePlayer, ATutorialLasts120FramesAndStartsItsGadget) {
    const ProbeRun p = RunFrom(126, 15, 43, 9, Press(10, "A"));
    ASSERT_EQ(p.player.size(), 122u) << p.run.console.output;
    EXPECT_EQ(p.player[0].scene, 8u);
    EXPECT_EQ(p.player[8].page, 0);
    EXPECT_EQ(p.player[9].page, 1);
    EXPECT_EQ(p.player[118].manager, 1);  // frame 119
    EXPECT_EQ(p.player[119].manager, 0);  // frame 120 ends it
    EXPECT_EQ(p.player[120].manager, 0);
    EXPECT_EQ(p.player[121].frame, 122);
    ASSERT_FALSE(p.states.empty());
    EXPECT_EQ(p.states[0].state, 9u);
    EXPECT_EQ(p.states[0].frame, 1);
}

namespace {

const long m = menutest::MainMenuTick();
// A step that presses nothing.
const char kWait[] = "";

// The debug menu with the steps pressed two ticks apart (kWait presses
// nothing), the run's extra options after the cheats.
menutest::MenuRun RunDebugMenu(long frames, const std::vector<std::string>& buttons,
                               const std::vector<std::string>& extra = {}) {
    std::vector<std::string> options = {testsupport::DebugMenuOption()};
    options.insert(options.end(), extra.begin(), extra.end());
    return menutest::RunMenus(frames, testsupport::DebugMenuScript(m, buttons), {}, options, PROBE_TITLE_DIR);
}

}  // namespace

long BuiltAfterStep(size_t step) { return testsupport::DebugMenuBuiltTick(m, step); }

// The tick a probed state was first built in, from its frame count at the
// run's last tick; -1 when it never ran.
long BuiltTick(const ProbeRun& p, long frames, unsigned state) {
    for (auto it = p.states.rbegin(); it != p.states.rend(); ++it)
        if (it->state == state)
            return frames - it->frame;
    return -1;
}

ProbeRun ParsedRun(const menutest::MenuRun& r) {
    ProbeRun p;
    p.run = r;
    Parse(p);
    return p;
}

// Each row's action, after the fade: the rows wrap both ways (UP on the first
// row reaches "Main Menu", DOWN there the first row again), LEFT and RIGHT
// change nothing on the rows without a value and play nothing (the platformer
// row still starts "Fuzmir 1-1"), LEFT on the platformer row from "Fuzmir
// 1-1" is "Credits", on the Gadget row from "Lantern" "Vurodi Daziri" on the
// Gadget level, and "Main Menu" goes to the menus with the start sound.
TEST(DebugMenu, RowsStartWhatTheyShow) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;  // the last one is A
        unsigned state, level;
    };
    const Case cases[] = {
        {"rows without a value",
         {"LEFT", "RIGHT", "UP", "LEFT", "RIGHT", "UP", "LEFT", "RIGHT", "DOWN", "DOWN", "DOWN", "A"},
         7,
         6},
        {"credits", {"DOWN", "LEFT", "A"}, 7, 32},
        {"Vurodi Daziri", {"DOWN", "DOWN", "LEFT", "A"}, 13, 43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long frames = BuiltAfterStep(c.steps.size() - 1) + 3;
        const menutest::MenuRun r = RunDebugMenu(frames, c.steps);
        const ProbeRun p = ParsedRun(r);
        ASSERT_FALSE(p.states.empty()) << p.run.console.output;
        EXPECT_EQ(p.states.front().state, c.state);
        EXPECT_EQ(p.states.front().level, c.level);
        EXPECT_EQ(BuiltTick(p, frames, c.state), BuiltAfterStep(c.steps.size() - 1));
        // The debug menu plays nothing.
        EXPECT_TRUE(menutest::SoundsFrom(r, m + 3).empty());
    }
    {
        SCOPED_TRACE("main menu");
        const std::vector<std::string> steps = {"UP", "A"};
        const long frames = BuiltAfterStep(1) + 2;
        const menutest::MenuRun r = RunDebugMenu(frames, steps);
        const std::vector<std::pair<long, std::string>> expected = {
            {BuiltAfterStep(1) - 1, "A_KROX_StartMenuSfx_6.ogg"}};
        EXPECT_EQ(menutest::SoundsFrom(r, m + 3), expected);
    }
}

// A value row's action builds the debug menu again with the cursor on the
// first row, and the platformer selection is kept: RIGHT chose "Fuzmir 1-2",
// which the next visit starts.
TEST(DebugMenu, SelectionsAreKeptOnTheNextVisit) {
    std::vector<std::string> steps = {"DOWN", "RIGHT", "DOWN", "DOWN", "A"};
    // The fresh menu's fade-in and first frames.
    for (int i = 0; i < 17; ++i)
        steps.push_back(kWait);
    steps.push_back("DOWN");
    steps.push_back("A");
    const long frames = BuiltAfterStep(steps.size() - 1) + 3;
    const ProbeRun p = ParsedRun(RunDebugMenu(frames, steps));
    ASSERT_FALSE(p.states.empty()) << p.run.console.output;
    EXPECT_EQ(p.states.front().state, 7u);
    EXPECT_EQ(p.states.front().level, 7u);
    EXPECT_EQ(BuiltTick(p, frames, 7), BuiltAfterStep(steps.size() - 1));
}

namespace {

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    bool Ok() const { return w == 320 && h == 240; }
    const unsigned char* Row(int y) const { return rgba.data() + size_t(y) * w * 4; }
    bool RowsEqual(int y, const Picture& o, int oy) const { return std::equal(Row(y), Row(y) + w * 4, o.Row(oy)); }
    // Whether every pixel of rows [top, bottom) is the colour of the first.
    bool Plain(int top, int bottom) const {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < w; ++x)
                if (!std::equal(Row(y) + 4 * x, Row(y) + 4 * x + 4, rgba.data()))
                    return false;
        return true;
    }
};

Picture ReadCapture(const std::string& path) {
    Picture p;
    testsupport::ReadPng(path, p.w, p.h, p.rgba);
    return p;
}

}  // namespace

// The credits on the credits level, in one run: frame 1 shows the table's
// first 15 lines (all empty); line i has its top at 15 (i + 1) minus the
// frames scrolled, so at frame 299 line 19 stands at y 1 and at frame 300 it
// is gone and line 20 stands at 15, one pixel up from the frame before;
// paused frames draw nothing and the scroll goes on where it stood; after
// frame 4500, when the last line has passed, level progression returns to the
// menus.
TEST(Credits, ScrollOverTheCreditsLevelAndHandOn) {
    const long kPauseTick = 400, kPausedFrames = 9;  // B held in ticks 401 to 409
    const long frames = 4500 + kPausedFrames + 3;
    const std::string dir = testsupport::MakeTempDir("credits");
    std::vector<std::string> captures;
    for (long tick : {1L, 299L, 300L, 315L, kPauseTick + 5})
        captures.insert(captures.end(),
                        {"--capture", std::to_string(tick) + ":" + dir + "/" + std::to_string(tick) + ".png"});
    const ProbeRun p = RunFrom(frames, 7, 32, 0,
                               {"tick " + std::to_string(kPauseTick) + " press B",
                                "tick " + std::to_string(kPauseTick + kPausedFrames + 1) + " release B"},
                               captures);
    // The credits state is built in tick 1, so its frame n runs in tick n.
    ASSERT_GE(p.credits.size(), 4500u) << p.run.console.output;
    EXPECT_EQ(p.credits[0].frames, 1u);
    EXPECT_EQ(p.credits[0].top, 0u);
    EXPECT_EQ(p.credits[0].offset, 1u);
    EXPECT_EQ(p.credits[298].top, 19u);
    EXPECT_EQ(p.credits[298].offset, 14u);
    EXPECT_EQ(p.credits[299].top, 20u);
    EXPECT_EQ(p.credits[299].offset, 0u);
    for (long t = kPauseTick + 1; t < kPauseTick + 1 + kPausedFrames; ++t)
        EXPECT_EQ(p.credits[t - 1].frames, unsigned(kPauseTick)) << t;
    EXPECT_EQ(p.credits[kPauseTick + kPausedFrames].frames, unsigned(kPauseTick + 1));

    const Picture first = ReadCapture(dir + "/1.png"), at299 = ReadCapture(dir + "/299.png"),
                  at300 = ReadCapture(dir + "/300.png"), at315 = ReadCapture(dir + "/315.png"),
                  paused = ReadCapture(dir + "/" + std::to_string(kPauseTick + 5) + ".png");
    ASSERT_TRUE(first.Ok() && at299.Ok() && at300.Ok() && at315.Ok() && paused.Ok());
    EXPECT_TRUE(first.Plain(0, 240));
    EXPECT_TRUE(paused.Plain(0, 240));
    EXPECT_FALSE(at299.Plain(0, 15));  // line 19 ("CREATIVE DIRECTOR") from y 1
    EXPECT_TRUE(at300.Plain(0, 15));
    for (int y = 15; y < 224; ++y)
        EXPECT_TRUE(at300.RowsEqual(y, at299, y + 1)) << y;
    // A line step later every line stands 15 pixels higher, and the line
    // that reached the top is no longer drawn.
    EXPECT_TRUE(at315.Plain(0, 15));
    for (int y = 15; y < 209; ++y)
        EXPECT_TRUE(at315.RowsEqual(y, at300, y + 15)) << y;

    // Level progression runs once, in the frame that finds no line left.
    EXPECT_EQ(p.credits.size(), 4500u + kPausedFrames);
    const long handOn = 4500 + kPausedFrames;
    const std::vector<std::pair<long, std::string>> expected = {{handOn, "A_KROX_StartMenuSfx_6.ogg"}};
    std::vector<std::pair<long, std::string>> sounds;
    for (const auto& e : p.run.audio)
        if (e.value("call", "") == "StartAudio" && e.value("tick", -1L) > 1)
            sounds.emplace_back(e.value("tick", -1L), Basename(e.value("file", "")));
    EXPECT_EQ(sounds, expected);
}

// A record whose picture, the frame or the text font is missing stops the
// game on the fatal error screen, which names the file. The title folder is
// the probe's with every data file but one.
TEST(CutScenePlayer, AMissingFileStopsTheGameNamingIt) {
    namespace fs = std::filesystem;
    const std::string probe = PROBE_TITLE_DIR;
    for (const char* missing : {"WEM_SC1_1.LYR", "CSFRAME.LYR", "SPLASH14.DSFONT"}) {
        SCOPED_TRACE(missing);
        const std::string title = testsupport::MakeTempDir("missing") + "/title/";
        fs::create_directories(title + "data");
        for (const char* entry : {"meta.inf", "audio", "Plenwick.so", "Brinehold.so"})
            fs::create_symlink(fs::canonical(probe + entry), title + entry);
        for (const auto& file : fs::directory_iterator(fs::canonical(probe + "data")))
            if (file.path().filename() != missing)
                fs::create_symlink(file.path(), title + "data/" + file.path().filename().string());
        const TitleRun r = titletest::RunTitle(10, {}, {}, {{"BRINEHOLD_PROBE_START", "14,5,0"}}, title);
        EXPECT_NE(r.console.exitStatus, 0);
        std::string output = r.console.output;
        for (char& c : output)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_NE(output.find(std::string("COULD NOT OPEN FILE \"") + missing + "\""), std::string::npos)
            << r.console.output.substr(r.console.output.size() > 400 ? r.console.output.size() - 400 : 0);
    }
}
