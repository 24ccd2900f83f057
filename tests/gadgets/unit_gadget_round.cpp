// Ruzidad Avedir's world in process over the build's generated data: the
// lanterns' places and lowering cycle, the kick test, the round's rules
// (verdicts, question ends, ratings, score, the way out) and the Gadget music
// volume, judged by the world's own state, the audio and learning logs and
// the save file the platform writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "AmbrelFS.h"
#include "AmbrelSound.h"
#include "EngineFrame.h"
#include "File.h"
#include "GadgetWorldTest.h"
#include "GfxRegs.h"
#include "GlobalUser.h"
#include "HostRuntime.h"
#include "HwPalette.h"
#include "Input.h"
#include "Oam.h"
#include "PlatformPump.h"
#include "ResourcesFiles.h"
#include "RunConsole.h"
#include "VBlankDma.h"
#include "VRamBank.h"
#include "curriculum/CurManager.h"
#include "frontend/CurriculumMenu.h"
#include "frontend/GenericMenu.h"
#include "gadgets/LanternGameWorld.h"

namespace {

using gadgettest::ReadJsonLines;
using nlohmann::json;
using testsupport::SetPadWord;
typedef LanternGameWorld W;

const char kSong[] = "A_SX_FuzmireSong_6.ogg";

class LanternWorldTest : public gadgettest::WorldTest<W> {
protected:
    void SetUp() override { StartHost("gadget"); }

    void Step(u32 pad = 0) {
        PlatformPumpTick();
        SetPadWord(pad);
        testsupport::RunEngineFrame([&] { world_->Update(false); });
        ++updates_;
    }
    // Steps until the world is in state s and has run one update there.
    void StepInto(W::CodeState s, int limit = 400) {
        for (int i = 0; i < limit && !(world_->m_state == s && world_->m_prevState == s); ++i)
            Step();
        ASSERT_EQ(world_->m_state, s);
    }
    // The first update of a question's play state.
    void StepIntoPlay() {
        StepInto(W::kAsk);
        Step();  // the ask state's update
        Step();  // the play state's entry
        Step();  // its first update
        ASSERT_EQ(world_->m_prevState, W::kPlay);
    }
    s16 X(int slot) const { return static_cast<s16>(world_->m_lanterns[slot]->GetX() - world_->m_heroStartX); }
    s16 Y(int slot) const { return static_cast<s16>(world_->m_lanterns[slot]->GetY() - world_->m_heroStartY); }
    u8 WrongSlot(int nth) const {
        int n = 0;
        for (u8 s = 0; s < 4; ++s)
            if (s != world_->m_rightSlot && !world_->m_eliminated[s] && n++ == nth)
                return s;
        return 255;
    }
    // The hero facing left, standing where its kick reaches the lantern's
    // body from its right.
    void StandRightOf(int slot) {
        for (int i = 0; i < 3; ++i)
            Step(PAD_KEY_LEFT);
        Step();
        world_->m_hero->GetHeroObject()->SetXY(static_cast<s16>(world_->m_lanterns[slot]->GetX() + 24),
                                               world_->m_heroStartY);
    }
    // A kick; true when a lantern took it within 12 updates.
    bool Kick() {
        Step(PAD_BUTTON_B);
        for (int i = 0; i < 12; ++i) {
            Step();
            if (world_->m_state == W::kReaction)
                return true;
        }
        return false;
    }
    std::vector<json> SongStarts() const {
        std::vector<json> out;
        for (const json& e : ReadJsonLines(dir_ + "/audio.jsonl"))
            if (e.value("call", "") == "StartAudio" && e.value("file", "").find(kSong) != std::string::npos)
                out.push_back(e);
        return out;
    }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        for (const json& e : ReadJsonLines(dir_ + "/audio.jsonl"))
            if (e.value("call", "") == "StartAudio") {
                const std::string f = e.value("file", "");
                out.push_back(f.substr(f.find_last_of('/') + 1));
            }
        return out;
    }
    static u32 ScoreOf(const std::string& save) {
        return save.size() < 4
                   ? 0xFFFFFFFFu
                   : u32(u8(save[0])) | u32(u8(save[1])) << 8 | u32(u8(save[2])) << 16 | u32(u8(save[3])) << 24;
    }
    // One question decided by picks: `wrong` wrong ones first, then the
    // right one unless the wrong ones have left no choice; the result step
    // and the bookkeeping after each pick, as the world runs them.
    bool Question(int wrong) {
        world_->AskStep();
        // Four answers, whatever the tables hold.
        for (bool& e : world_->m_eliminated)
            e = false;
        bool over = false;
        for (int i = 0; i < wrong; ++i) {
            world_->Verdict(WrongSlot(0), false);
            world_->ResultStep();
            if (world_->Bookkeeping())
                return true;
            if (!world_->m_keepQuestion) {
                over = true;
                break;
            }
            world_->AskStep();
        }
        if (over)
            return false;
        world_->Verdict(world_->m_rightSlot, false);
        world_->ResultStep();
        return world_->Bookkeeping();
    }

    int updates_ = 0;
};

}  // namespace

// The Gadget plays its music at the player's volume less 196 (nothing at 196
// or less), looping at priority 240.
TEST_F(LanternWorldTest, MusicPlaysAtTheGadgetVolume) {
    const struct { u8 player, gadget; } cases[] = {{255, 59}, {229, 33}, {203, 7}, {197, 1}, {196, 0}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Gadget::MusicVolume(c.player), c.gadget) << int(c.player);
        gGlobalUser.SetMusicVolume(c.player);
        MakeWorld();
        world_.reset();
        const auto starts = SongStarts();
        ASSERT_FALSE(starts.empty());
        EXPECT_EQ(starts.back().value("volume", -1), c.gadget) << int(c.player);
        EXPECT_EQ(starts.back().value("priority", -1), 240);
        EXPECT_EQ(starts.back().value("flags", -1), 2);
    }
}

// Four lanterns 80 apart from 140 left of the hero start, 70 above it. The
// first comes down at the first play update and goes up 90 updates later;
// the next comes down 30 updates after that. The camera stays on the start
// rect whatever the hero does.
TEST_F(LanternWorldTest, LanternsHangInARowAndComeDownInTurn) {
    MakeWorld();
    const s16 xs[4] = {-140, -60, 20, 100};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(X(s), xs[s]) << s;
        EXPECT_EQ(Y(s), -70) << s;
    }
    StepIntoPlay();
    const int first = world_->m_currentLantern;
    EXPECT_EQ(world_->m_lanterns[first]->m_codeState, LanternObj::kLowering);
    int up = 0;
    while (world_->m_lanterns[first]->m_codeState == LanternObj::kLowering && up < 200) {
        Step();
        ++up;
    }
    EXPECT_EQ(up, 90);
    EXPECT_EQ(world_->m_lanterns[first]->m_codeState, LanternObj::kRaising);
    const int next = world_->m_currentLantern;
    EXPECT_NE(next, first);
    int down = 0;
    while (world_->m_lanterns[next]->m_codeState != LanternObj::kLowering && down < 200) {
        Step();
        ++down;
    }
    EXPECT_EQ(down, 30);

    // The camera rests on the arena: the start rect's centre (2784, 150) at
    // (160, 120) would scroll y by -30, which the room's top holds at 0; the
    // backdrop shows its room 1 at the same offset.
    s16 hx, hy;
    world_->m_layer->GetHeroStart(&hx, &hy);
    EXPECT_EQ(hx, 2784);
    EXPECT_EQ(hy, 150);
    EXPECT_EQ(world_->m_scroll.x, -2624);
    EXPECT_EQ(world_->m_scroll.y, 0);
    EXPECT_EQ(world_->m_layer->GetBackdropScroll().x, -2624);
    EXPECT_EQ(world_->m_layer->GetBackdropScroll().y, 0);
    const Vec2D scroll = world_->m_scroll;
    for (int i = 0; i < 20; ++i)
        Step(PAD_KEY_RIGHT);
    EXPECT_EQ(world_->m_scroll.x, scroll.x);
    EXPECT_EQ(world_->m_scroll.y, scroll.y);
}

// The backdrop shows the camera's offset into the play field's room at the
// same offset into its own room 1, whatever the two rooms' places: a table
// of rooms about the camera, which rests at x -2624 on the arena.
TEST_F(LanternWorldTest, TheBackdropKeepsTheCamerasOffsetIntoItsRoom) {
    MakeWorld();
    const struct {
        u16 playfieldLeft, backdropLeft;
        s32 backdropX;
    } cases[] = {
        {2624, 0, 0},       // the camera at its room's left: the backdrop's room 1 at 0
        {2624, 100, -100},  // the backdrop's room further right
        {2304, 0, -320},    // the camera 320 px into its room
        {2304, 640, -960},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playfieldLeft);
        SCOPED_TRACE(c.backdropLeft);
        world_->m_layer->m_playfieldRoom.left = c.playfieldLeft;
        world_->m_layer->m_backdropRoom.left = c.backdropLeft;
        Vec2D scroll{0, 0};
        world_->m_layer->Update(&scroll, nullptr);
        EXPECT_EQ(scroll.x, -2624);
        EXPECT_EQ(world_->m_layer->GetBackdropScroll().x, c.backdropX);
        EXPECT_EQ(world_->m_layer->GetBackdropScroll().y, 0);
    }
}

// Only the current lantern takes a kick, and only while down; a kicked
// lantern plays its hit frames, then rises, where it hung, and is not pushed.
TEST_F(LanternWorldTest, OnlyTheLoweredLanternTakesAKick) {
    MakeWorld();
    StepIntoPlay();
    const int current = world_->m_currentLantern;
    const int other = (current + 1) % 4;
    // Another lantern, down too, within the kick's reach: nothing.
    world_->m_lanterns[other]->ChangeCodeState(LanternObj::kLowering);
    StandRightOf(other);
    for (int i = 0; i < 12; ++i)
        Step();
    ASSERT_EQ(world_->m_lanterns[other]->GetFrameNumber(), LanternObj::kFrameLow);
    EXPECT_FALSE(Kick());
    // The current lantern held up: out of the kick's reach.
    StandRightOf(current);
    world_->m_lanterns[current]->SetFrameNumber(LanternObj::kFrameHigh, true);
    EXPECT_FALSE(Kick());
    world_->m_lanterns[current]->SetFrameNumber(LanternObj::kFrameLow, true);
    const s16 hungX = world_->m_lanterns[current]->GetX(), hungY = world_->m_lanterns[current]->GetY();
    ASSERT_TRUE(Kick());
    EXPECT_EQ(world_->m_chosenSlot, current);
    LanternObj* l = world_->m_lanterns[current];
    std::vector<u16> frames = {l->GetFrameNumber()};
    for (int i = 0; i < 40; ++i) {
        Step();
        if (frames.empty() || frames.back() != l->GetFrameNumber())
            frames.push_back(l->GetFrameNumber());
    }
    // The hit frames over and over, then the rise.
    const auto rise = std::find(frames.begin(), frames.end(), u16(13));
    ASSERT_NE(rise, frames.end());
    const std::set<u16> hit(frames.begin(), rise);
    EXPECT_EQ(hit, (std::set<u16>{10, 11, 12}));
    EXPECT_EQ(std::vector<u16>(rise, frames.end()), (std::vector<u16>{13, 14, 15, 16, 17}));
    EXPECT_EQ(l->GetX(), hungX);
    EXPECT_EQ(l->GetY(), hungY);
    EXPECT_EQ(l->GetVelocityX(), 0);
}

// A wrong pick leaves the question open: the lanterns left spread 106 apart
// from 140 left of the start. With two empty answers one wrong pick ends
// the question, counted after a mistake, and the round stays without
// mistakes.
TEST_F(LanternWorldTest, WrongPicksSpreadTheRestOrEndTheQuestion) {
    MakeWorld();
    StepIntoPlay();
    for (bool& e : world_->m_eliminated)
        e = false;  // four answers, whatever the question had
    world_->Verdict(WrongSlot(0), false);
    world_->m_state = W::kReaction;
    world_->m_timer = 0;
    StepIntoPlay();
    std::vector<s16> shown;
    for (int s = 0; s < 4; ++s)
        if (!world_->m_eliminated[s])
            shown.push_back(X(s));
    EXPECT_EQ(shown, (std::vector<s16>{-140, -34, 72}));
    EXPECT_FALSE(world_->m_noMistake);

    // A new question with two empty slots.
    MakeWorld();
    StepIntoPlay();
    for (bool& e : world_->m_eliminated)
        e = false;
    world_->m_eliminated[WrongSlot(0)] = true;
    world_->m_eliminated[WrongSlot(0)] = true;
    world_->Verdict(WrongSlot(0), false);
    world_->ResultStep();
    EXPECT_EQ(world_->m_afterMistake, 1);
    EXPECT_FALSE(world_->m_keepQuestion);
    EXPECT_TRUE(world_->m_noMistake);
    EXPECT_EQ(world_->CountEliminated(), 0);
}

// The round's outcomes: the summary line, the rating flag, 10 points a right
// answer outside practice, and the way out. Six first tries in the story:
// the progression step's save has the round's points, the bonus of 50 comes
// after it and reaches a later save.
TEST_F(LanternWorldTest, RoundsAreRatedScoredAndLeft) {
    typedef u8 GlobalUser::*Flag;
    const Flag best = &GlobalUser::m_gadgetRatingBest, second = &GlobalUser::m_gadgetRatingSecond,
               third = &GlobalUser::m_gadgetRatingThird, lowest = &GlobalUser::m_gadgetRatingLowest,
               none = &GlobalUser::m_gadgetNoFirstTryRight;
    const u8 story = GlobalUser::kPlayModeStory, practice = GlobalUser::kPlayModePractice;
    const struct {
        const char* name;
        int wrong[6];  // wrong picks before each question's end
        u8 playMode;
        const char* line;  // the summary
        Flag flag;
        u32 score;      // after the exit
        u8 nextLevel;   // the current level after the exit
        u8 multiplier;  // the score's, in quarters
    } cases[] = {
        // clang-format off
        {"six first tries",            {0, 0, 0, 0, 0, 0}, story,    "Perfect! 6/6",   best,   110,          7,  4},
        {"six first tries, x1.5",      {0, 0, 0, 0, 0, 0}, story,    "Perfect! 6/6",   best,   6 * 15 + 75,  7,  6},
        {"one wrong pick",             {0, 1, 0, 0, 0, 0}, story,    "Excellent! 5/6", second, 60,           7,  4},
        {"three first tries",          {0, 1, 2, 0, 1, 0}, story,    "Well Done! 3/6", third,  60,           7,  4},
        {"one first try",              {1, 1, 1, 1, 1, 0}, story,    "1/6",            lowest, 60,           7,  4},
        {"none right at once",         {1, 1, 1, 1, 1, 1}, story,    "0/6",            none,   60,           6,  4},
        {"practice",                   {0, 0, 0, 0, 0, 0}, practice, "Perfect! 6/6",   best,   0,            39, 4},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        gGlobalUser.SetScoreMultiplier(c.multiplier);
        MakeWorld(c.playMode);
        bool over = false;
        for (int q = 0; q < 6; ++q)
            over = Question(c.wrong[q]);
        ASSERT_TRUE(over);
        EXPECT_STREQ(world_->GetMessage(), c.line);
        EXPECT_EQ(gGlobalUser.*(c.flag), 1);
        world_->Exit(true);
        EXPECT_EQ(gGlobalUser.GetScore(), c.score);
        EXPECT_EQ(gGlobalUser.GetCurrentLevel(), c.nextLevel);
        EXPECT_EQ(Records("CCorrectAnswer").size(), 6u);
        if (c.playMode == GlobalUser::kPlayModePractice) {
            EXPECT_EQ(menu::GenericMenu::sNextMenu, int(kMenuTrainingRoom));
            EXPECT_EQ(Sounds().back(), "A_KROX_StartMenuSfx_6.ogg");
            continue;
        }
        if (std::string(c.line) == "Perfect! 6/6") {
            // The best level rose: that save was written before the bonus.
            EXPECT_EQ(ScoreOf(SavedFile()), 6u * 10 * c.multiplier / 4);
            gGlobalUser.SaveSaveGame();
            EXPECT_EQ(ScoreOf(SavedFile()), c.score);
        }
    }
}

// Practice picked in the training room on the "Geometry" row at the third
// stage: the round is played on that stage's Gadget record with that
// subject, and the menu state built after it (the one the Gadget's way out
// asks for) is the training room on the same row and stage, the row
// highlighted and the stage named.
TEST_F(LanternWorldTest, PracticeComesBackToTheRowAndStageItWasPickedOn) {
    gGlobalUser.SetCurrentLevel(6);
    // The screens keep their own banks, one screen at a time.
    process_.ReleaseBanks();
    {
        menu::GenericMenu::SetNextMenu(kMenuTrainingRoom);
        menu::GenericMenu state;
        CurriculumMenu& room = dynamic_cast<CurriculumMenu&>(*state.GetScreen());
        for (int i = 0; i < 3; ++i)
            room.DoDown();
        room.DoRight();
        room.DoRight();
        room.DoUp();
        room.DoUp();
        ASSERT_EQ(room.m_row, 1);
        ASSERT_EQ(room.m_stage, 2);
        room.DoSelect();
    }
    ASSERT_EQ(gGlobalUser.m_playMode, GlobalUser::kPlayModePractice);
    GlobalUser::LEVEL_ID level{};
    gGlobalUser.GetCurriculumLevelInfo(&level);
    ASSERT_EQ(level.id, 41);
    process_.TakeBanks();
    world_.reset(new W(FileManager::MakeRef<SCENE>(level.scene)));
    bool over = false;
    for (int q = 0; q < 6 && !over; ++q)
        over = Question(q == 2 ? 1 : 0);
    ASSERT_TRUE(over);
    EXPECT_EQ(gCurManager.GetCurType(), 2);
    world_->Exit(true);
    EXPECT_EQ(gGlobalUser.GetScore(), 0u);
    world_.reset();
    process_.ReleaseBanks();

    menu::GenericMenu state;
    const CurriculumMenu* back = dynamic_cast<const CurriculumMenu*>(state.GetScreen());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_row, 1);
    EXPECT_EQ(back->m_stage, 2);
    for (int row = 0; row < CurriculumMenu::kRows; ++row)
        EXPECT_EQ(back->m_rows[row]->m_frame, row == 1 ? 1 : 0) << row;
    EXPECT_STREQ(back->m_rows[CurriculumMenu::kStageRow]->m_mainLine.m_text, "Port Town");
    EXPECT_EQ(gGlobalUser.m_playMode, GlobalUser::kPlayModeStory);
}

// A Gadget level whose play field lacks the start room, the start rect or a
// collision type set stops on the fatal error naming the file.
TEST_F(LanternWorldTest, ALevelWithoutItsArenaStopsNamingTheFile) {
    const struct {
        const char* name;
        const char* playfield;
        u8 room, rect;
        const char* message;
    } cases[] = {
        {"no start room", "FUZMIRE_1_2.LYR", 9, 1, "FUZMIRE_1_2.LYR.*no room 9"},
        {"no start rect", "FUZMIRE_1_2.LYR", 1, 9, "FUZMIRE_1_2.LYR.*no rect 9"},
        {"no type set", "FUZMIRE_BG_1_2.LYR", 1, 1, "FUZMIRE_BG_1_2.LYR.*typeset"},
    };
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalUser::LEVEL_ID level = *GlobalUser::GetLevel(39);
        std::snprintf(level.layer0, sizeof level.layer0, "%s", c.playfield);
        level.startRoom = c.room;
        level.startRect = c.rect;
        EXPECT_EXIT(
            {
                gGlobalUser.m_curriculumLevel = &level;
                W world(FileManager::MakeRef<SCENE>(level.scene));
            },
            ::testing::ExitedWithCode(1), c.message);
    }
}

// The draw order follows the lantern's height on screen, and a lantern hung
// low on the screen keeps to the front of the order instead of leaving it.
TEST_F(LanternWorldTest, ALanternLowOnTheScreenStaysInTheDrawOrder) {
    MakeWorld();
    LanternObj* l = world_->m_lanterns[0];
    Step();
    // Up at screen y 80: 29 - (80 + 60) / 8.
    EXPECT_EQ(l->GetSoftPriority(), 12u);
    l->SetY(static_cast<s16>(world_->m_heroStartY + 80));
    l->ChangeCodeState(LanternObj::kLow);
    Step();
    EXPECT_EQ(l->GetScreenY() >> FX32_SHIFT, 230);
    EXPECT_EQ(l->GetSoftPriority(), 0u);
}

// The first hint press repeats the question and logs nothing; the second
// logs the request, takes the hero away and ends the update at once, the
// lesson stopping the audio. In the next update the music starts again at
// the Gadget volume, a new hero stands at the start, and the same question
// comes with the same answers on the same lanterns.
TEST_F(LanternWorldTest, TheSecondHintRemovesTheHeroAndTheQuestionComesBack) {
    MakeWorld();
    StepIntoPlay();
    // Each slot's answer, its glyph count and its lantern's place.
    auto slots = [&] {
        std::vector<std::string> out;
        for (u8 s = 0; s < 4; ++s) {
            const char* text = s == world_->m_rightSlot ? world_->m_rightAnswer.text
                               : world_->m_slotKind[s]  ? world_->m_wrongAnswers[world_->m_wrongAnswerIndex[s] % 3].text
                                                        : "";
            out.push_back(std::string(text) + "/" + std::to_string(world_->m_answerTexts[s].GetUsed()) + "@" +
                          std::to_string(X(s)));
        }
        return out;
    };
    const u8 right = world_->m_rightSlot;
    const std::vector<std::string> answers = slots();
    const std::string question = world_->m_question.text;
    Step(PAD_BUTTON_SELECT);
    EXPECT_EQ(world_->m_state, W::kAsk);
    EXPECT_TRUE(Records("CHintRequest").empty());
    StepIntoPlay();
    for (int i = 0; i < 4; ++i)
        Step(PAD_KEY_LEFT);
    ASSERT_LT(world_->m_hero->GetHeroObject()->GetX(), world_->m_heroStartX);
    const size_t songs = SongStarts().size();
    Step(PAD_BUTTON_SELECT);
    ASSERT_EQ(Records("CHintRequest").size(), 1u);
    EXPECT_EQ(Records("CHintRequest")[0].value("skill", 0L), long(world_->m_question.skillId));
    EXPECT_EQ(world_->m_hero, nullptr);
    EXPECT_FALSE(AmbrelSound::IsMusicPlaying());

    Step();
    ASSERT_EQ(SongStarts().size(), songs + 1);
    EXPECT_EQ(SongStarts().back().value("volume", -1), Gadget::MusicVolume(gGlobalUser.GetMusicVolume()));
    ASSERT_NE(world_->m_hero, nullptr);
    EXPECT_EQ(world_->m_hero->GetHeroObject()->GetX(), world_->m_heroStartX);
    EXPECT_EQ(world_->m_hero->GetHeroObject()->GetY(), world_->m_heroStartY);
    StepIntoPlay();
    EXPECT_EQ(std::string(world_->m_question.text), question);
    EXPECT_EQ(world_->m_rightSlot, right);
    EXPECT_EQ(slots(), answers);
}
