// Rudaz Ivuvu's world in process over the build's generated data: the
// students' places, the hero's lanes between the rows, the target and text
// shift tables, the punch judging (right, wrong, no board, the third answer
// out), the verdict's wait for the punch, the walk back and the pause,
// judged by the world's own state and the audio and learning logs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "AmbrelSound.h"
#include "EngineFrame.h"
#include "File.h"
#include "GadgetWorldTest.h"
#include "GfxRegs.h"
#include "GlobalUser.h"
#include "HostRuntime.h"
#include "Input.h"
#include "Oam.h"
#include "PlatformPump.h"
#include "ResourcesFiles.h"
#include "RunConsole.h"
#include "VRamBank.h"
#include "curriculum/CurManager.h"
#include "gadgets/PPGameWorld.h"

namespace {

using gadgettest::ReadJsonLines;
using nlohmann::json;
using testsupport::SetPadWord;
typedef PPGameWorld W;

const char kBreak[] = "A_SX_BreakWoodenObject_6.ogg";

class KarateWorldTest : public gadgettest::WorldTest<W> {
protected:
    void SetUp() override {
        StartHost("karate");
        if (HasFatalFailure())
            return;
        MakeWorld();
    }

    // A press for one update, then a release.
    void Press(u32 button) {
        Step(button);
        Step();
    }
    // The first update of a question's waiting state.
    void StepIntoQuestion() { StepUntil(W::kWaiting); }
    CommonBgCollideObject* Hero() { return world_->m_hero->GetHeroObject(); }
    s16 HeroDY() { return static_cast<s16>(Hero()->GetY() - world_->m_heroStartY); }
    // Into a row (UP or DOWN) and until the hero stops there.
    void WalkTo(u32 key) {
        Press(key);
        for (int i = 0; i < 40 && world_->m_state == W::kChangingRow; ++i)
            Step();
        ASSERT_EQ(world_->m_state, W::kWaiting);
    }
    // Faces slot s from its row and punches; returns in the update the
    // punch is judged.
    void PunchAt(u8 slot) {
        if (world_->m_lane == W::kMiddle)
            WalkTo(slot < 2 ? PAD_KEY_UP : PAD_KEY_DOWN);
        else if ((world_->m_lane == W::kLowerRow) != (slot >= 2))
            WalkTo(slot < 2 ? PAD_KEY_UP : PAD_KEY_DOWN);
        Press(slot % 2 == 0 ? PAD_KEY_LEFT : PAD_KEY_RIGHT);
        // A tap acts once the button is let go: the punch starts in the
        // update after the release and is judged in the next.
        Press(PAD_BUTTON_B);
        Step();
        Step();
    }
    // Steps until the state leaves `s`.
    int StepsWhile(W::State s, int limit = 200) {
        int n = 0;
        while (world_->m_state == s && n < limit) {
            Step();
            ++n;
        }
        return n;
    }
    u8 AnyWrong() const {
        for (u8 s = 0; s < 4; ++s)
            if (s != world_->m_rightSlot && !world_->m_eliminated[s])
                return s;
        return 255;
    }
};

}  // namespace

// The slot a punch goes to, and how far an answer moves left of its student
// by its glyph count.
TEST(KarateTables, TargetSlotAndTextShift) {
    const struct {
        bool flipped;
        u8 lane, slot;
    } targets[] = {
        {true, W::kUpperRow, 0}, {false, W::kUpperRow, 1}, {true, W::kLowerRow, 2}, {false, W::kLowerRow, 3}};
    for (const auto& t : targets)
        EXPECT_EQ(W::TargetSlot(t.flipped, t.lane), t.slot) << int(t.lane) << " " << t.flipped;
    const struct {
        s32 n, left, right;
    } shifts[] = {{0, 0, 0},   {1, -5, -5}, {2, 0, 0},   {3, 2, 2},  {4, 14, 14},
                  {5, 14, 14}, {6, 21, 21}, {7, 36, 21}, {8, 48, 28}};
    for (const auto& s : shifts) {
        EXPECT_EQ(W::TextShift(s.n, true), s.left) << s.n;
        EXPECT_EQ(W::TextShift(s.n, false), s.right) << s.n;
    }
}

// Students stand beside the hero start, the left ones turned; the hero walks
// 4 pixels an update between the rows and stops 16 above or 32 below the
// middle; he can punch only in a row.
TEST_F(KarateWorldTest, StudentsStandInRowsAndTheHeroStepsBetweenThem) {
    const struct {
        s16 dx, dy;
        bool flipped;
    } places[] = {{-54, -15, true}, {54, -15, false}, {-74, 30, true}, {74, 30, false}};
    for (u8 s = 0; s < 4; ++s) {
        EXPECT_EQ(world_->m_students[s]->GetX() - world_->m_heroStartX, places[s].dx) << int(s);
        EXPECT_EQ(world_->m_students[s]->GetY() - world_->m_heroStartY, places[s].dy) << int(s);
        EXPECT_EQ(world_->m_students[s]->GetFlipH(), places[s].flipped) << int(s);
    }
    StepIntoQuestion();
    EXPECT_EQ(world_->m_hero->m_moveDisableMask, W::kMaskStill);
    // A punch in the middle hits nothing.
    Press(PAD_BUTTON_B);
    for (int i = 0; i < 20; ++i)
        Step();
    EXPECT_EQ(world_->m_state, W::kWaiting);
    EXPECT_TRUE(Records("CCorrectAnswer").empty());
    EXPECT_TRUE(Records("CWrongAnswer").empty());

    Press(PAD_KEY_UP);
    EXPECT_EQ(world_->m_hero->m_moveDisableMask, W::kMaskStill);
    EXPECT_EQ(world_->m_lane, W::kMovingUp);
    for (int i = 0; i < 40 && world_->m_state == W::kChangingRow; ++i)
        Step();
    EXPECT_EQ(world_->m_lane, W::kUpperRow);
    EXPECT_EQ(HeroDY(), -16);
    EXPECT_EQ(world_->m_hero->m_moveDisableMask, W::kMaskInRow);

    // UP in the upper row: nothing, and the LEFT pressed with it is not read.
    const bool flipped = Hero()->GetFlipH();
    Press(PAD_KEY_UP | (flipped ? PAD_KEY_RIGHT : PAD_KEY_LEFT));
    EXPECT_EQ(world_->m_state, W::kWaiting);
    EXPECT_EQ(Hero()->GetFlipH(), flipped);
    EXPECT_EQ(HeroDY(), -16);

    // DOWN in the upper row walks straight through the middle to the lower.
    WalkTo(PAD_KEY_DOWN);
    EXPECT_EQ(world_->m_lane, W::kLowerRow);
    EXPECT_EQ(HeroDY(), 32);
    Press(PAD_KEY_DOWN | (flipped ? PAD_KEY_RIGHT : PAD_KEY_LEFT));
    EXPECT_EQ(Hero()->GetFlipH(), flipped);
    EXPECT_EQ(HeroDY(), 32);
    // The other way turns him.
    Press(flipped ? PAD_KEY_RIGHT : PAD_KEY_LEFT);
    EXPECT_EQ(Hero()->GetFlipH(), !flipped);

    // Paused, presses neither move nor turn him.
    for (u32 key : {PAD_KEY_UP, PAD_KEY_LEFT, PAD_KEY_RIGHT}) {
        Step(key, true);
        Step(0, true);
    }
    EXPECT_EQ(HeroDY(), 32);
    EXPECT_EQ(Hero()->GetFlipH(), !flipped);
    EXPECT_EQ(world_->m_state, W::kWaiting);
}

// The right board breaks with the wooden break at priority 240 once the punch
// lands; the others withdraw and hold their boards up again from the next
// update; the verdict waits for the end of the punch; the hero walks back to
// the middle and the next question is asked.
TEST_F(KarateWorldTest, ARightPunchBreaksTheBoardAndTheOthersWithdraw) {
    StepIntoQuestion();
    for (int i = 0; i < 30; ++i)
        Step();  // every board up
    const u8 right = world_->m_rightSlot;
    PunchAt(right);
    ASSERT_EQ(world_->m_state, W::kPunchLanding);
    EXPECT_EQ(world_->m_chosenSlot, right);
    Step();
    EXPECT_EQ(world_->m_students[right]->m_codeState, StudentObj::kBreak);
    for (u8 s = 0; s < 4; ++s) {
        if (s != right) {
            EXPECT_EQ(world_->m_students[s]->m_codeState,
                      world_->m_eliminated[s] ? StudentObj::kIdle : StudentObj::kShow)
                << int(s);
        }
    }
    const auto breaks = Starts(kBreak);
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0].value("priority", -1), 240);
    // No verdict while the punch goes on.
    EXPECT_EQ(Hero()->m_codeState, WembitObj::kCodeCombo);
    EXPECT_TRUE(Records("CCorrectAnswer").empty());
    StepsWhile(W::kPunchLanding);
    EXPECT_TRUE(Hero()->IsSequenceDone() || Hero()->m_codeState == WembitObj::kCodeVictoryPose);
    ASSERT_EQ(Records("CCorrectAnswer").size(), 1u);
    EXPECT_EQ(world_->m_firstTry, 1);
    Step();
    EXPECT_STREQ(world_->GetMessage(), "Correct!");
    StepsWhile(W::kReaction);
    ASSERT_EQ(world_->m_state, W::kBackToMiddle);
    StepsWhile(W::kBackToMiddle);
    EXPECT_EQ(world_->m_state, W::kAsk);
    EXPECT_EQ(world_->m_lane, W::kMiddle);
    EXPECT_GE(HeroDY(), 0);
    EXPECT_LE(HeroDY(), 2);
}

// A wrong board breaks and its answer is out: the same question with the
// same answers in the same places, that student without a board. Punching
// him blocks, writes nothing and costs nothing; the third answer out ends the
// question as after-mistake.
TEST_F(KarateWorldTest, WrongPunchesTakeAnswersOutAndBoardlessStudentsBlock) {
    StepIntoQuestion();
    for (int i = 0; i < 30; ++i)
        Step();
    const std::string question = world_->m_question.text;
    u8 kinds[4];
    for (u8 s = 0; s < 4; ++s)
        kinds[s] = world_->m_slotKind[s];
    const u8 right = world_->m_rightSlot;
    const int empty = world_->CountEliminated();
    const std::string rightText = world_->m_rightAnswer.text;
    const u8 wrong = AnyWrong();
    PunchAt(wrong);
    ASSERT_EQ(world_->m_state, W::kPunchLanding);
    StepsWhile(W::kPunchLanding);
    ASSERT_EQ(Records("CWrongAnswer").size(), 1u);
    StepsWhile(W::kReaction);
    StepsWhile(W::kBackToMiddle);
    StepUntil(W::kWaiting);
    EXPECT_EQ(std::string(world_->m_question.text), question);
    EXPECT_EQ(std::string(world_->m_rightAnswer.text), rightText);
    EXPECT_EQ(world_->m_rightSlot, right);
    for (u8 s = 0; s < 4; ++s)
        EXPECT_EQ(world_->m_slotKind[s], kinds[s]) << int(s);
    EXPECT_TRUE(world_->m_eliminated[wrong]);
    for (int i = 0; i < 30; ++i)
        Step();
    EXPECT_EQ(world_->m_students[wrong]->m_codeState, StudentObj::kIdle);

    // The boardless student blocks; nothing is written or counted.
    PunchAt(wrong);
    Step();
    EXPECT_EQ(world_->m_state, W::kWaiting);
    EXPECT_EQ(world_->m_students[wrong]->m_codeState, StudentObj::kBlockPunch);
    for (int i = 0; i < 60; ++i)
        Step();
    EXPECT_EQ(world_->m_students[wrong]->m_codeState, StudentObj::kIdle);
    EXPECT_EQ(Records("CWrongAnswer").size(), 1u);
    EXPECT_EQ(world_->m_wrongPicks, 1);
    EXPECT_EQ(Starts(kBreak).size(), 1u);

    // More wrong boards until three answers are out (an empty slot counts):
    // the question ends after a mistake.
    while (world_->m_afterMistake == 0 && Records("CWrongAnswer").size() < 3) {
        StepUntil(W::kWaiting);
        for (int i = 0; i < 30; ++i)
            Step();
        PunchAt(AnyWrong());
        ASSERT_EQ(world_->m_state, W::kPunchLanding);
        StepsWhile(W::kPunchLanding);
        StepsWhile(W::kReaction);
    }
    EXPECT_EQ(Records("CWrongAnswer").size(), size_t(3 - empty));
    EXPECT_EQ(world_->m_afterMistake, 1);
    EXPECT_EQ(world_->m_firstTry, 0);
    EXPECT_FALSE(world_->m_keepQuestion);
    StepUntil(W::kWaiting);
    // A new question: its wrong picks start again and every slot is back.
    EXPECT_EQ(world_->m_wrongPicks, 0);
    EXPECT_EQ(world_->CountEliminated(), int(world_->m_eliminatedCount));
}

// A punch during the reaction makes the faced student block.
TEST_F(KarateWorldTest, APunchDuringTheReactionIsBlocked) {
    StepIntoQuestion();
    for (int i = 0; i < 30; ++i)
        Step();
    const u8 wrong = AnyWrong();
    PunchAt(wrong);
    StepsWhile(W::kPunchLanding);
    ASSERT_EQ(world_->m_state, W::kReaction);
    for (int i = 0; i < 40 && Hero()->m_codeState != WembitObj::kCodeIdle; ++i)
        Step();
    Press(PAD_BUTTON_B);
    Step();
    ASSERT_EQ(world_->m_state, W::kReaction);
    EXPECT_EQ(Hero()->m_codeState, WembitObj::kCodeCombo);
    Step();
    EXPECT_EQ(world_->m_students[wrong]->m_codeState, StudentObj::kBlockPunch);
}

// Six right first punches in the story: rated best, and the 50-point bonus
// is added before the next level starts, so the save that step writes holds
// it; the hero stops within 2 pixels of the middle after every question.
TEST_F(KarateWorldTest, SixRightPunchesAddTheBonusBeforeTheSave) {
    for (int q = 0; q < 6; ++q) {
        SCOPED_TRACE(q);
        StepUntil(W::kWaiting);
        for (int i = 0; i < 30; ++i)
            Step();
        PunchAt(world_->m_rightSlot);
        ASSERT_EQ(world_->m_state, W::kPunchLanding);
        StepsWhile(W::kPunchLanding);
        StepsWhile(W::kReaction);
        StepsWhile(W::kBackToMiddle);
        EXPECT_GE(HeroDY(), 0);
        EXPECT_LE(HeroDY(), 2);
    }
    ASSERT_EQ(world_->m_state, W::kSummary);
    EXPECT_STREQ(world_->GetMessage(), "Perfect! 6/6");
    EXPECT_EQ(gGlobalUser.m_gadgetRatingBest, 1);
    StepsWhile(W::kSummary, 400);
    ASSERT_EQ(Records("CCorrectAnswer").size(), 6u);
    EXPECT_EQ(gGlobalUser.GetScore(), 110u);
    EXPECT_EQ(gGlobalUser.GetCurrentLevel(), 7);
    ASSERT_GE(SavedFile().size(), 4u);
    EXPECT_EQ(SavedScore(), 110u);
}

namespace {

// The sprite-table entries the last frame left on engine 0.
int SpritesShown() {
    const GXOamAttr* t = Oam::GetScreenTable(Oam::GetRenderBufferIndex(), 0);
    int n = 0;
    while (n < 128 && !(t[n].attr0 == 0x200 && t[n].attr2 == 0x200))
        ++n;
    return n;
}

}  // namespace

// While paused the students are drawn without their shadows and no text is
// drawn: at least the four shadows and every answer glyph's five copies
// (four outline, one fill) go from the sprite table, and they come back on
// resuming.
TEST_F(KarateWorldTest, PausedFramesDrawNoShadowsOrTexts) {
    StepIntoQuestion();
    for (int i = 0; i < 30; ++i)
        Step();
    Step();
    const int shown = SpritesShown();
    int glyphs = 0;
    for (u8 s = 0; s < 4; ++s)
        if (!world_->m_eliminated[s])
            glyphs += static_cast<int>(world_->m_answerTexts[s].GetUsed());
    ASSERT_GT(glyphs, 0);
    Step(0, true);
    Step(0, true);
    EXPECT_LE(SpritesShown(), shown - 4 - 5 * glyphs);
    Step();
    Step();
    EXPECT_EQ(SpritesShown(), shown);
}
