// The pause menu over a level and the training room in the console: the real
// module for the training room, and for the pause menu a test copy whose
// level screen owns the pause menu as a level does (tests/testmodule/
// PauseProbe.cpp); judged by the audio log, the learning log, the save file
// and the probe's line a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <utility>

#include "MenuTestSupport.h"

using namespace menutest;
using titletest::RecordsOf;

namespace {

const long m = MainMenuTick();

// The probe's lines of the first level screen of the run, one a frame.
std::vector<std::string> ProbeLines(const MenuRun& r) {
    const std::string prefix = "PauseProbe: screen 1 ";
    std::vector<std::string> out;
    std::istringstream in(r.console.output);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0)
            out.push_back(line.substr(prefix.size()));
    return out;
}

const char kClick[] = "A_KROX_DefaultClickSfx_6.ogg";
const char kSelect[] = "A_KROX_MenuSelectSfx_6.ogg";
const char kStart[] = "A_KROX_StartMenuSfx_6.ogg";
const char kBack[] = "A_KROX_BackSfx_6.ogg";
const char kVolume[] = "A_KROX_VolumeUpDownSfx_6.ogg";
const char kSong[] = "A_SX_FuzmireSong_6.ogg";

typedef std::vector<std::pair<long, std::string>> Sounds;

// "Continue Saved Game", then "Hero": a save whose best level is 6 goes
// straight into level 6, whose screen is built in tick kLevel.
const long kLevel = m + 5;
std::vector<std::string> IntoLevelSix() { return Steps({Press(m, "DOWN"), Press(m + 2, "A"), Press(m + 4, "A")}); }
const long P = kLevel + 3;  // the first pause

MenuRun RunLevel(long frames, const std::vector<std::string>& script) {
    return RunMenus(frames, Steps({IntoLevelSix(), script}), SaveBlock(6, 5, false), {}, PROBE_TITLE_DIR);
}

// The probe's line of the frame of tick t.
std::string At(const MenuRun& r, long t) {
    const auto lines = ProbeLines(r);
    const long i = t - kLevel;
    return i >= 0 && i < long(lines.size()) ? lines[size_t(i)] : "(no frame)";
}

// Ticks of one audio call.
std::vector<long> CallTicks(const MenuRun& r, const std::string& call) {
    std::vector<long> out;
    for (const auto& e : r.audio)
        if (e.value("call", "") == call && (out.empty() || out.back() != e.value("tick", -1L)))
            out.push_back(e.value("tick", -1L));
    return out;
}

// The song's starts: tick, volume, priority, flags.
std::vector<std::vector<long>> SongStarts(const MenuRun& r) {
    std::vector<std::vector<long>> out;
    for (const auto& e : titletest::StartsOf(r, kSong))
        out.push_back({e.value("tick", -1L), e.value("volume", -1L), e.value("priority", -1L), e.value("flags", -1L)});
    return out;
}

}  // namespace

// The menu button pauses the audio and opens the menu on "Badges" with the
// start and the click sound in that tick; pressed again it opens a fresh one
// with both sounds again and the audio still paused; B resumes it, and the
// hero ignores the next release of A but not the one after.
TEST(PauseRun, OpensOnBadgesReopensAndResumes) {
    const MenuRun r = RunLevel(P + 11, Steps({Press(P, "PAUSE"), Press(P + 2, "PAUSE"), Press(P + 4, "B"),
                                              Press(P + 6, "A"), Press(P + 8, "A")}));
    const Sounds expected = {{P, kStart}, {P, kClick}, {P + 2, kStart}, {P + 2, kClick}, {P + 4, kBack}};
    EXPECT_EQ(SoundsFrom(r, P), expected);
    EXPECT_EQ(CallTicks(r, "PauseAudio"), (std::vector<long>{P, P + 2}));
    EXPECT_EQ(CallTicks(r, "ResumeAudio"), (std::vector<long>{P + 4}));
    EXPECT_EQ(At(r, P), "level 6 page 0 choice 1");
    EXPECT_EQ(At(r, P + 1), "level 6 page 0 choice 1");
    EXPECT_EQ(At(r, P + 2), "level 6 page 0 choice 1");
    EXPECT_EQ(At(r, P + 4), "level 6 playing");
    EXPECT_EQ(At(r, P + 7), "level 6 playing, A release ignored");
    EXPECT_EQ(At(r, P + 9), "level 6 playing, A release taken");
    // A new run starts the song at the full volume.
    EXPECT_EQ(SongStarts(r), (std::vector<std::vector<long>>{{kLevel, 255, 240, 2}}));
}

// A script of presses two ticks apart from a first tick; Add gives the tick
// of its press.
struct Presses {
    explicit Presses(long first) : next(first) {}
    long Add(const std::string& buttons) {
        const long t = next;
        auto p = Press(t, buttons);
        script.insert(script.end(), p.begin(), p.end());
        next += 2;
        return t;
    }
    long next;
    std::vector<std::string> script;
};

// "Controls" and B there: a frame without a page, then the menu on "Return
// To Game". The sound page: the music one step down, B, B: the song starts
// again at 229 in the tick of the second B, and the same level started again
// from the main menu ("Exit To Main Menu": every sound stopped, the start
// sound, the main menu in the next frame) plays it at 229 too.
TEST(PauseRun, PagesComeBackToTheMenuAndAChangedMusicVolumeLasts) {
    Presses p(P);
    p.Add("PAUSE");
    p.Add("DOWN");
    const long controls = p.Add("A");
    const long controlsBack = p.Add("B");
    for (int i = 0; i < 3; ++i)
        p.Add("DOWN");
    const long sound = p.Add("A");
    p.Add("DOWN");
    const long left = p.Add("LEFT");
    const long soundBack = p.Add("B");
    const long resume = p.Add("B");
    p.Add("PAUSE");
    for (int i = 0; i < 3; ++i)
        p.Add("DOWN");
    const long exit = p.Add("A");
    // The main menu from the next tick: "Continue Saved Game", "Hero".
    p.next = exit + 2;
    p.Add("DOWN");
    p.Add("A");
    const long hero = p.Add("A");
    const MenuRun r = RunLevel(hero + 4, p.script);

    EXPECT_EQ(At(r, controls), "level 6 no page");
    EXPECT_EQ(At(r, controls + 1), "level 6 page 2 choice 0");
    EXPECT_EQ(At(r, controlsBack), "level 6 no page");
    EXPECT_EQ(At(r, controlsBack + 1), "level 6 page 0 choice 0");
    EXPECT_EQ(At(r, sound + 1), "level 6 page 3 choice 0");
    EXPECT_EQ(At(r, soundBack + 1), "level 6 page 0 choice 0");
    EXPECT_EQ(At(r, resume), "level 6 playing");
    const Sounds fromLeft = SoundsFrom(r, left);
    ASSERT_GE(fromLeft.size(), 3u);
    EXPECT_EQ(fromLeft[0], std::make_pair(left, std::string(kVolume)));
    EXPECT_EQ(fromLeft[1], std::make_pair(soundBack, std::string(kBack)));
    EXPECT_EQ(fromLeft[2], std::make_pair(resume, std::string(kBack)));
    // The volume sound at the effects volume, which stayed.
    EXPECT_EQ(titletest::StartsOf(r, kVolume).at(0).value("volume", -1), 255);
    // Changed music: no resume, the song again at the new volume.
    EXPECT_EQ(CallTicks(r, "ResumeAudio"), std::vector<long>{});
    // To the main menu: every sound stopped, the start sound; the level's
    // screen is gone in the next tick.
    EXPECT_EQ(At(r, exit), "level 6 page 0 choice 4");
    EXPECT_EQ(At(r, exit + 1), "(no frame)");
    const Sounds fromExit = SoundsFrom(r, exit);
    ASSERT_GE(fromExit.size(), 2u);
    EXPECT_EQ(fromExit[0], std::make_pair(exit, std::string(kSelect)));
    EXPECT_EQ(fromExit[1], std::make_pair(exit, std::string(kStart)));
    const std::vector<long> stops = CallTicks(r, "StopAudio");
    EXPECT_NE(std::find(stops.begin(), stops.end(), exit), stops.end());
    EXPECT_EQ(SongStarts(r),
              (std::vector<std::vector<long>>{{kLevel, 255, 240, 2}, {resume, 229, 240, 2}, {hero + 1, 229, 240, 2}}));
}

// "Exit Game": "No" comes back to the pause menu on its first item; "Yes"
// saves and ends the run as the player's own quit.
TEST(PauseRun, ExitGameAsksAndYesQuits) {
    Presses p(P);
    p.Add("PAUSE");
    p.Add("UP");
    p.Add("UP");
    const long ask = p.Add("A");
    const long no = p.Add("A");
    p.Add("UP");
    p.Add("A");
    p.Add("LEFT");
    const long yes = p.Add("A");
    const MenuRun r = RunLevel(yes + 30, p.script);
    EXPECT_EQ(At(r, ask + 1), "level 6 page 4 choice 0");
    EXPECT_EQ(At(r, no), "level 6 no page");
    EXPECT_EQ(At(r, no + 1), "level 6 page 0 choice 0");
    EXPECT_EQ(At(r, yes - 1), "level 6 page 4 choice 1");
    const auto exits = RecordsOf(r, "CTitleExit");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].value("reason", -1), 1);
    EXPECT_LE(exits[0].value("tick", -1L), yes + 1);
    ASSERT_GE(r.saveAfter.size(), 172u);
    EXPECT_EQ(r.saveAfter[6], 6);
}

// ---- The training room (the real module) -------------------------------------------------

namespace {
// "Training Room" from the main menu: built in the tick after the A.
const long kRoom = m + 9;
std::vector<std::string> IntoTheRoom() {
    return Steps(
        {Press(m, "DOWN"), Press(m + 2, "DOWN"), Press(m + 4, "DOWN"), Press(m + 6, "DOWN"), Press(m + 8, "A")});
}
}  // namespace

// UP on the first row, LEFT and RIGHT on a subject row, DOWN on the stage
// row and A on it are silent; the stage steps with wrap on the stage row, a
// touched arrow steps it whatever row is highlighted, and A on "Geometry"
// starts a practice: the Gadget's tutorial first for a fresh player, the
// Gadget itself once every tutorial was played.
TEST(TrainingRoomRun, RowsStagesAndAPracticeStart) {
    for (bool played : {false, true}) {
        SCOPED_TRACE(played ? "tutorials played" : "fresh player");
        Presses p(kRoom + 1);
        p.Add("UP");
        p.Add("LEFT");
        p.Add("RIGHT");
        const long d1 = p.Add("DOWN"), d2 = p.Add("DOWN"), d3 = p.Add("DOWN");
        p.Add("DOWN");
        p.Add("A");
        const long l = p.Add("LEFT"), r1 = p.Add("RIGHT"), r2 = p.Add("RIGHT"), r3 = p.Add("RIGHT");
        const long u1 = p.Add("UP"), u2 = p.Add("UP");
        const long touchRight = p.next, touchLeft = p.next + 2;
        auto t1 = Touch(touchRight, 286, 157), t2 = Touch(touchLeft, 34, 157);
        p.next += 4;
        const long a = p.Add("A");
        Bytes save = SaveBlock(6, 5, false);
        for (int i = 114; i < 119 && played; ++i)
            save[size_t(i)] = 1;
        const MenuRun r = RunMenus(a + 4, Steps({IntoTheRoom(), p.script, t1, t2}), save);
        Sounds expected;
        for (long t : {d1, d2, d3, l, r1, r2, r3, u1, u2, touchRight, touchLeft})
            expected.emplace_back(t, "A_KROX_DefaultClickSfx_6.ogg");
        expected.emplace_back(a, "A_KROX_MenuSelectSfx_6.ogg");
        Sounds got = SoundsFrom(r, kRoom);
        if (!played) {
            // A fresh player's practice opens on the Gadget's spoken tutorial
            // page the frame after A; which Gadget is the game's random choice.
            ASSERT_EQ(got.size(), expected.size() + 1);
            EXPECT_EQ(got.back().first, a + 1);
            EXPECT_EQ(got.back().second.rfind("A_NA_", 0), 0u) << got.back().second;
            got.pop_back();
        } else {
            // Geometry's Gadget (game state 12) starts its level's music as
            // its screen is built; its tutorial plays none.
            expected.emplace_back(a + 1, "A_SX_PortTownSong_6.ogg");
        }
        EXPECT_EQ(got, expected);
        const auto starts = RecordsOf(r, "CGameStart");
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0].value("mode", ""), "TRM");
        EXPECT_EQ(starts[0].value("tick", -1L), a);
        const auto activities = RecordsOf(r, "CActivityStart");
        const auto areas = RecordsOf(r, "CGameAreaStart");
        if (played) {
            ASSERT_EQ(activities.size(), 1u);
            ASSERT_EQ(areas.size(), 1u);
            // One of the five Gadgets, asking geometry questions.
            const std::string code = activities[0].value("activity", "");
            const std::set<std::string> gadgets = {"PP", "BB", "SF", "LK", "SS"};
            EXPECT_EQ(gadgets.count(code), 1u) << code;
            EXPECT_EQ(areas[0].value("area", ""), code);
            EXPECT_EQ(activities[0].value("level", "").substr(0, 1), "G");
            EXPECT_EQ(activities[0].value("tick", -1L), a);
        } else {
            EXPECT_TRUE(activities.empty());
            EXPECT_TRUE(areas.empty());
        }
    }
}
