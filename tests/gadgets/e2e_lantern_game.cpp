// Ruzidad Avedir in the console, headless, with scripted input: test copies
// of the module start it after a level-progression step (story) or as the
// training room does (practice), see tests/testmodule/GadgetProbe.cpp. Judged
// by the learning log, the audio log, the save file and captures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GadgetRunSupport.h"

using namespace gadgettest;

namespace {

const char kSong[] = "A_SX_FuzmireSong_6.ogg";
const char kHint[] = "A_KROX_HintButtonSfx_6.ogg";

// The boot's schedule: the probe stands in the licensor logo's tick and the
// Gadget's screen is built in the tick after it.
const long kBuilt = titletest::ExpectedBoot().licensor + 1;
// The title shows for 90 updates from the screen's first; then the ask
// state's entry, the ask update, the play state's entry, the first play
// update (where the first lantern starts down).
const long kPlay = kBuilt + 93;

std::vector<std::string> PressAt(long tick, const std::string& button) {
    return {"tick " + std::to_string(tick) + " press " + button,
            "tick " + std::to_string(tick + 1) + " release " + button};
}

// Walks the hero from its start to the left, facing left, until its kick
// reaches the lantern that hangs leftmost (the current lantern of every
// question), then kicks every 16 ticks until `until`.
std::vector<std::string> KickWhateverIsDown(long until) {
    std::vector<std::string> s = {"tick " + std::to_string(kPlay + 2) + " press LEFT",
                                  "tick " + std::to_string(kPlay + 38) + " release LEFT"};
    for (long t = kPlay + 49; t < until; t += 16) {
        const auto p = PressAt(t, "B");
        s.insert(s.end(), p.begin(), p.end());
    }
    return s;
}

std::vector<long> CallTicks(const GadgetRun& r, const std::string& call) {
    std::vector<long> out;
    for (const json& e : r.audio)
        if (e.value("call", "") == call && (out.empty() || out.back() != e.value("tick", -1L)))
            out.push_back(e.value("tick", -1L));
    return out;
}

struct Start {
    long tick, volume, priority, flags;
    bool operator==(const Start& o) const {
        return tick == o.tick && volume == o.volume && priority == o.priority && flags == o.flags;
    }
};
std::ostream& operator<<(std::ostream& os, const Start& s) {
    return os << "{tick " << s.tick << ", volume " << s.volume << ", priority " << s.priority << ", flags " << s.flags
              << "}";
}
std::vector<Start> Starts(const GadgetRun& r, const std::string& file) {
    std::vector<Start> out;
    for (const json& e : titletest::StartsOf(r, file))
        out.push_back({e.value("tick", -1L), e.value("volume", -1L), e.value("priority", -1L), e.value("flags", -1L)});
    return out;
}

}  // namespace

// A fixed script that kicks whatever lantern is down: six questions, each
// ended by its right answer or by the wrong pick that leaves no choice; the
// round is rated, the story goes on to the area after the one before the
// Gadget, and the save it writes there holds 10 points a right answer.
TEST(LanternRound, StoryRoundEndsAfterSixQuestionsAndGoesOn) {
    // The first play update: the hero still at its start (screen x 160),
    // every lantern still up.
    const long play = kPlay + 1;
    const GadgetRun r = RunGadget(STORY_TITLE_DIR, 1600, KickWhateverIsDown(1500), {play});
    ASSERT_EQ(r.built, kBuilt) << r.console.output;
    // The Gadget volume of the player's 255, looping at priority 240; the
    // song starts again only in the level the story goes on to, at full
    // volume.
    const std::vector<Start> songs = Starts(r, kSong);
    ASSERT_FALSE(songs.empty());
    EXPECT_EQ(songs.front(), (Start{kBuilt, 59, 240, 2}));

    const std::vector<Asked> asked = Questions(r);
    ASSERT_EQ(asked.size(), 6u);
    int right = 0, firstTry = 0;
    for (const Asked& a : asked) {
        // A question ends right or after the wrong picks of every wrong
        // answer it has (two or three).
        EXPECT_TRUE(a.right || a.wrong >= 2) << a.question;
        right += a.right ? 1 : 0;
        firstTry += a.right && a.wrong == 0 ? 1 : 0;
    }
    for (const json& e : Records(r, {"CCorrectAnswer", "CWrongAnswer"})) {
        EXPECT_GT(e.value("skill", 0L), 0) << e.dump();
        EXPECT_FALSE(e.value("answer", "").empty()) << e.dump();
    }

    const auto exits = Records(r, {"CActivityExit"});
    ASSERT_FALSE(exits.empty());
    // Rated (1), or "none right" (2) when no question was right at once.
    EXPECT_EQ(exits.front().value("outcome", -1), firstTry == 0 ? 2 : 1);
    const auto areas = Records(r, {"CGameAreaStart"});
    ASSERT_FALSE(areas.empty());
    EXPECT_EQ(TickOf(areas.front()), TickOf(exits.front()));
    for (size_t i = 1; i < songs.size(); ++i) {
        EXPECT_GT(songs[i].tick, TickOf(exits.front()));
        EXPECT_EQ(songs[i].volume, 255);
    }

    // The save of the progression step: the best level rose to 7 and the
    // score is 10 a right answer (no bonus without six first tries).
    ASSERT_EQ(r.save.size(), 176u);
    EXPECT_EQ(ReadLE32(r.save, 0), uint32_t(10 * right));
    EXPECT_EQ(uint8_t(r.save[6]), 7);

    // In play the answers are white with a black outline round them: the
    // outline lies behind the fill, so bold strokes keep solid white blocks,
    // and black shows only round white (three pixels out at most: the fill's
    // soft edge lies between, widest at the narrow strokes' ends). The band
    // of the answers under the lanterns, above their shadows, without the
    // hero.
    Image shot;
    ASSERT_TRUE(shot.Load(r.Capture(play)));
    int white = 0, blocks = 0, strayBlack = 0;
    for (int y = 118; y < 142; ++y)
        for (int x = 1; x < 319; ++x) {
            if (x >= 136 && x <= 184)
                continue;
            if (shot.White(x, y)) {
                ++white;
                if (shot.White(x + 1, y) && shot.White(x, y + 1) && shot.White(x + 1, y + 1))
                    ++blocks;
            } else if (shot.Black(x, y)) {
                bool near = false;
                for (int dy = -3; dy <= 3 && !near; ++dy)
                    for (int dx = -3; dx <= 3 && !near; ++dx)
                        near = shot.White(x + dx, y + dy);
                strayBlack += near ? 0 : 1;
            }
        }
    EXPECT_GT(white, 30);
    EXPECT_GT(blocks, 4);
    EXPECT_EQ(strayBlack, 0);
}

// In practice the same script scores nothing and ends in the training room
// with its sound.
TEST(LanternRound, PracticeRoundScoresNothingAndReturnsToTheTrainingRoom) {
    const GadgetRun r = RunGadget(PRACTICE_TITLE_DIR, 1600, KickWhateverIsDown(1500));
    ASSERT_EQ(r.built, kBuilt) << r.console.output;
    ExpectPracticeRoundBackInTheTrainingRoom(r);
}

namespace {

// Two captures alike but for the box round the hero standing at its start.
int DifferencesOutsideHero(const Image& a, const Image& b) {
    int n = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            if (x >= 130 && x <= 190 && y >= 90 && y <= 165)
                continue;
            const size_t i = (size_t(y) * a.w + x) * 4;
            n += (a.px[i] != b.px[i] || a.px[i + 1] != b.px[i + 1] || a.px[i + 2] != b.px[i + 2]) ? 1 : 0;
        }
    return n;
}

}  // namespace

// The first hint press repeats the question (the hint sound, the narration
// again) and logs nothing; the second logs the request and starts the
// lesson. Back from it the song starts again at the Gadget volume and the
// same question stands on the same lanterns as when it was first asked.
// A run that ends in the middle of a question, by running out of ticks or by
// a power-off, logs the picks the script made and no other: after its one
// kick the hero stays under the lantern of the next question as the run
// ends, and no answer is written for it; the exit record is.
TEST(LanternRound, ARunEndedMidQuestionLogsOnlyThePicksMade) {
    std::vector<std::string> script = {"tick " + std::to_string(kPlay + 2) + " press LEFT",
                                       "tick " + std::to_string(kPlay + 38) + " release LEFT"};
    const long kick = kPlay + 49;
    for (const std::string& line : PressAt(kick, "B"))
        script.push_back(line);
    struct Case {
        const char* name;
        long frames;
        std::vector<std::string> extra;
        long lastTick;
    };
    const Case cases[] = {
        {"ticks run out", kPlay + 264, {}, kPlay + 263},
        {"power-off", kPlay + 400, {"--power-off-at", std::to_string(kPlay + 250)}, kPlay + 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const titletest::TitleRun r = titletest::RunTitle(c.frames, script, c.extra, {}, STORY_TITLE_DIR);
        const auto answers = Records(r, {"CCorrectAnswer", "CWrongAnswer", "CSemiCorrectAnswer"});
        ASSERT_EQ(answers.size(), 1u) << r.console.output;
        EXPECT_GE(TickOf(answers[0]), kick);
        EXPECT_LT(TickOf(answers[0]), kick + 16) << "the kick's own answer";
        const auto exits = Records(r, {"CActivityExit"});
        ASSERT_EQ(exits.size(), 1u);
        EXPECT_EQ(TickOf(exits[0]), c.lastTick);
    }
}

TEST(LanternRound, HintRepeatsThenStartsTheLessonAndTheQuestionComesBack) {
    const long first = kPlay + 14, second = kPlay + 44, quit = kPlay + 74;
    const long back = quit + 1;  // the game's next tick
    // The same update of the play state: its first comes three ticks after
    // the restart (ask entry, ask, play entry).
    const long before = kPlay + 7, after = back + 3 + 7;
    const GadgetRun r = RunGadget(STORY_TITLE_DIR, after + 2,
                                  [&] {
                                      std::vector<std::string> s = PressAt(first, "HINT");
                                      for (const auto& p : {PressAt(second, "HINT"), PressAt(quit, "A")})
                                          s.insert(s.end(), p.begin(), p.end());
                                      return s;
                                  }(),
                                  {before, second + 1, quit, after});
    ASSERT_EQ(r.built, kBuilt) << r.console.output;
    const auto hints = Starts(r, kHint);
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[0].tick, first);
    EXPECT_EQ(hints[1].tick, second);
    // The narration starts on every entry into the ask state.
    std::vector<long> narration;
    for (const json& e : r.audio)
        if (e.value("call", "") == "StartAudio" && e.value("file", "").find("/A_NA_") != std::string::npos)
            narration.push_back(TickOf(e));
    EXPECT_EQ(narration, (std::vector<long>{kPlay - 3, first + 1, back}));
    const auto requests = Records(r, {"CHintRequest"});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(TickOf(requests[0]), second);
    EXPECT_GT(requests[0].value("skill", 0L), 0);
    EXPECT_NE(r.console.output.find("Calling tutorial"), std::string::npos);
    // The game runs no frame while the lesson is on: every update of the
    // round asks whether its music plays, and from the tick after the
    // request to the lesson's end the game calls the audio not at all. The
    // lesson's own screen is shown from that very tick.
    std::vector<long> updates;
    for (const json& e : r.audio) {
        const long t = TickOf(e);
        EXPECT_FALSE(t > second && t <= quit) << e.dump();
        if (e.value("call", "") == "IsAudioPlaying" && (updates.empty() || updates.back() != t))
            updates.push_back(t);
    }
    EXPECT_NE(std::find(updates.begin(), updates.end(), second), updates.end());
    EXPECT_NE(std::find(updates.begin(), updates.end(), back), updates.end());
    Image game, lessonStart, lessonEnd;
    ASSERT_TRUE(game.Load(r.Capture(before)));
    ASSERT_TRUE(lessonStart.Load(r.Capture(second + 1)));
    ASSERT_TRUE(lessonEnd.Load(r.Capture(quit)));
    EXPECT_EQ(lessonStart.px, lessonEnd.px);
    EXPECT_NE(lessonStart.px, game.px);
    EXPECT_EQ(Starts(r, kSong), (std::vector<Start>{{kBuilt, 59, 240, 2}, {back, 59, 240, 2}}));
    Image a, b;
    ASSERT_TRUE(a.Load(r.Capture(before)));
    ASSERT_TRUE(b.Load(r.Capture(after)));
    EXPECT_EQ(DifferencesOutsideHero(a, b), 0);
}

// Paused, the Gadget stands still under the pause menu; the menu button
// again opens a fresh menu; resumed unchanged, the audio goes on. A music
// volume changed on the sound page starts the song again at the new, full
// volume. "Exit To Main Menu" leaves the Gadget with its menu still open.
TEST(LanternRound, PauseMenuFreezesReopensResumesAndRestartsTheSong) {
    const long p = kPlay + 10;
    std::vector<std::string> s;
    auto add = [&](long t, const char* b) {
        const auto l = PressAt(t, b);
        s.insert(s.end(), l.begin(), l.end());
    };
    add(p, "PAUSE");
    add(p + 4, "PAUSE");
    add(p + 8, "B");
    const long q = p + 20;
    const char* soundPage[] = {"PAUSE", "DOWN", "DOWN", "A", "DOWN", "LEFT", "B", "B"};
    for (int i = 0; i < 8; ++i)
        add(q + 2 * i, soundPage[i]);
    const long resumed = q + 14;
    const long e = q + 20;
    const char* exitItems[] = {"PAUSE", "DOWN", "DOWN", "DOWN", "A"};
    for (int i = 0; i < 5; ++i)
        add(e + 2 * i, exitItems[i]);
    const long exit = e + 8;
    const GadgetRun r = RunGadget(STORY_TITLE_DIR, exit + 4, s, {p + 2, p + 3});
    ASSERT_EQ(r.built, kBuilt) << r.console.output;
    EXPECT_EQ(r.console.exitStatus, 0) << r.console.output;

    Image a, b;
    ASSERT_TRUE(a.Load(r.Capture(p + 2)));
    ASSERT_TRUE(b.Load(r.Capture(p + 3)));
    EXPECT_EQ(a.px, b.px);
    const std::vector<long> pauses = CallTicks(r, "PauseAudio");
    ASSERT_GE(pauses.size(), 3u);
    EXPECT_EQ(pauses[0], p);
    EXPECT_EQ(pauses[1], p + 4);
    EXPECT_EQ(pauses[2], q);
    // Resumed unchanged: the audio resumes; changed: the song starts again.
    EXPECT_EQ(CallTicks(r, "ResumeAudio"), (std::vector<long>{p + 8}));
    EXPECT_EQ(Starts(r, kSong), (std::vector<Start>{{kBuilt, 59, 240, 2}, {resumed, 229, 240, 2}}));
    // Left from the pause menu in the tick of its choice.
    const auto exits = Records(r, {"CActivityExit"});
    ASSERT_FALSE(exits.empty());
    EXPECT_EQ(TickOf(exits.front()), exit);
}

// The debug chord held (down in this tick and the last) with cheats allowed
// leaves for the debug menu before the menu button going down in the same
// tick is looked at; without cheats it does nothing.
TEST(LanternRound, DebugChordLeavesOnlyWithCheats) {
    const long t = kPlay + 10;
    const std::vector<std::string> chord = {"tick " + std::to_string(t - 1) + " press LEFT DOWN",
                                            "tick " + std::to_string(t) + " press PAUSE",
                                            "tick " + std::to_string(t + 1) + " release LEFT DOWN PAUSE"};
    const GadgetRun cheats = RunGadget(STORY_TITLE_DIR, t + 4, chord);
    ASSERT_EQ(cheats.built, kBuilt) << cheats.console.output;
    EXPECT_TRUE(CallTicks(cheats, "PauseAudio").empty());
    const auto exits = Records(cheats, {"CActivityExit"});
    ASSERT_FALSE(exits.empty());
    EXPECT_EQ(TickOf(exits.front()), t);

    const GadgetRun none = RunGadget(PRACTICE_TITLE_DIR, t + 4, chord);
    EXPECT_EQ(CallTicks(none, "PauseAudio"), (std::vector<long>{t}));
    const auto stayed = Records(none, {"CActivityExit"});
    ASSERT_FALSE(stayed.empty());
    EXPECT_EQ(TickOf(stayed.front()), t + 3);  // the run's end
}
