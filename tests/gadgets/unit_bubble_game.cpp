// Vurodi Daziri's world in process over the build's generated data: the
// bubbles' places, bounces, wander and sinking, the pop test and what follows
// it (the verdict, the reaction, the walk back, the question again without the
// popped answer), judged by the world's own state and the audio and learning
// logs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "AmbrelSound.h"
#include "EngineFrame.h"
#include "File.h"
#include "GadgetWorldTest.h"
#include "GfxRegs.h"
#include "GlobalUser.h"
#include "HostRuntime.h"
#include "Input.h"
#include "PlatformPump.h"
#include "ResourcesFiles.h"
#include "RunConsole.h"
#include "VRamBank.h"
#include "curriculum/CurManager.h"
#include "gadgets/BBGameObjs.h"
#include "gadgets/BBGameWorld.h"

namespace {

using gadgettest::ReadJsonLines;
using nlohmann::json;
using testsupport::SetPadWord;
typedef BBGameWorld W;
const s32 kPx = 65536;

class BubbleWorldTest : public gadgettest::WorldTest<W> {
protected:
    void SetUp() override {
        StartHost("bubbles");
        if (HasFatalFailure())
            return;
        MakeWorld();
    }
    // The first update of a question's play state, with four answers.
    void StartPlay() {
        StepUntil(W::kAsk);
        Step();
        ASSERT_EQ(world_->m_state, W::kPlay);
    }
    CommonBgCollideObject* Hero() { return world_->m_hero->GetHeroObject(); }
    BubbleObj* B(int s) { return world_->m_bubbles[s]; }
    s16 StartX() const { return world_->m_heroStartX; }
    s16 StartY() const { return world_->m_heroStartY; }
    int SoundCount(const std::string& name) const { return static_cast<int>(Starts(name).size()); }
    // Every bubble sunk low, at rest; the one of `slot` straight over the
    // hero, the others far apart from it and from each other.
    void LowBubbleOver(int slot, s32 height) {
        for (int s = 0; s < 4; ++s) {
            B(s)->SetXY(static_cast<s16>(StartX() - 150 + 100 * ((s - slot + 4) % 4)), static_cast<s16>(StartY() - 40));
            B(s)->SetVelocityXY(0, 0, false);
            B(s)->m_height = height;
            B(s)->m_sinkSpeed = 0;
        }
        B(slot)->SetX(Hero()->GetX());
    }
    // Pops the bubble of `slot` with a jump from under it: true within 40
    // updates of the jump.
    bool PopWithJump(int slot) {
        LowBubbleOver(slot, -69 * kPx);
        Step(PAD_BUTTON_A);
        for (int i = 0; i < 40 && world_->m_state == W::kPlay; ++i) {
            // The bubbles kept where they are: only the hero moves.
            LowBubbleOver(slot, -69 * kPx);
            Step();
        }
        return world_->m_state == W::kVerdict;
    }
};

// The velocities BubbleCollisions leaves when the bubbles stand at `x` with
// velocities `v`, less what the wander alone gives the same places from the
// same draws (a run with every bubble at rest: a bounce needs motion, and the
// wander's draws do not depend on it).
struct Pair {
    const char* name;
    s16 leftA, leftB;  // about the hero start
    s16 va, vb;
    s16 wantA, wantB;
};

}  // namespace

// A bubble floats through its four frames for as long as it lives: its
// table ends in a loop, never on a held frame.
TEST_F(BubbleWorldTest, ABubbleFloatsThroughItsFourFramesAndNeverStops) {
    BubbleObj bubble;
    CommonSimpleObject& o = bubble;
    std::vector<int> shown(4, 0);
    for (int i = 0; i < 400; ++i) {
        o.Update(false);
        ASSERT_LT(o.GetFrameNumber(), 4) << "update " << i + 1;
        ++shown[o.GetFrameNumber()];
        ASSERT_FALSE(o.IsSequenceDone()) << "update " << i + 1;
    }
    for (int f = 0; f < 4; ++f)
        EXPECT_GT(shown[static_cast<size_t>(f)], 0) << "frame " << f;
}

TEST_F(BubbleWorldTest, BouncesSwapSpeedsOnlyWhenLeftsAreMoreThan40Apart) {
    StartPlay();
    // clang-format off
    const Pair cases[] = {
        {"50 apart, closing", -60, -10, 3, -2, -2, 3},
        {"50 apart, closing, mirrored", -10, -60, -3, 2, 2, -3},
        {"50 apart, b faster", -60, -10, 1, -4, -4, 1},
        {"50 apart, moving apart", -60, -10, -3, 2, -3, 2},
        {"50 apart, a chasing b", -60, -10, 3, 2, -2, 2},
        {"40 apart, touching", -50, -10, 3, -2, 3, -2},
        {"lefts equal", -10, -10, 3, -2, 3, -2},
        {"60 apart, not touching", -70, -10, 3, -2, 3, -2},
    };
    // clang-format on
    for (const Pair& c : cases) {
        s32 got[2], rest[2];
        const Math::RandContext seed = Math::s_randContext;
        for (int run = 0; run < 2; ++run) {
            Math::s_randContext = seed;
            B(0)->SetXY(static_cast<s16>(StartX() + c.leftA + 28), static_cast<s16>(StartY() - 40));
            B(1)->SetXY(static_cast<s16>(StartX() + c.leftB + 28), static_cast<s16>(StartY() - 40));
            B(2)->SetXY(static_cast<s16>(StartX() + 100), static_cast<s16>(StartY() - 40));
            B(3)->SetXY(static_cast<s16>(StartX() + 170), static_cast<s16>(StartY() - 40));
            for (int s = 0; s < 4; ++s) {
                B(s)->SetVelocityXY(0, 0, false);
                B(s)->m_height = -80 * kPx;
            }
            if (run == 0) {
                B(0)->SetVelocityX(c.va, false);
                B(1)->SetVelocityX(c.vb, false);
            }
            world_->BubbleCollisions();
            s32* out = run == 0 ? got : rest;
            out[0] = B(0)->GetVelocityX();
            out[1] = B(1)->GetVelocityX();
        }
        EXPECT_EQ(got[0] - rest[0], c.wantA) << c.name;
        EXPECT_EQ(got[1] - rest[1], c.wantB) << c.name;
    }
}

// Beyond 160 pixels right of the hero start a bubble loses 1 or 2 a update
// (on top of the jitter every bubble may get, -2 to +1) until it turns; one
// as far left gains as much.
TEST_F(BubbleWorldTest, BubblesDriftingTooFarAreTurnedBack) {
    StartPlay();
    struct {
        const char* name;
        s16 x;  // about the hero start
        s16 v;
        int lo, hi;  // bounds of each update's change
    } cases[] = {
        {"beyond the right", 150, 5, -4, 0},
        {"beyond the left", -200, -5, -1, 3},
        {"in the middle", 0, 0, -2, 1},
    };
    for (const auto& c : cases) {
        B(0)->SetXY(static_cast<s16>(StartX() + c.x), static_cast<s16>(StartY() - 40));
        B(0)->SetVelocityX(c.v, false);
        for (int s = 1; s < 4; ++s)
            B(s)->SetXY(static_cast<s16>(StartX() - 100 + 70 * s), static_cast<s16>(StartY() - 40));
        for (int i = 0; i < 20; ++i) {
            const s16 before = B(0)->GetVelocityX();
            world_->BubbleCollisions();
            const int d = B(0)->GetVelocityX() - before;
            EXPECT_GE(d, c.lo) << c.name << " update " << i;
            EXPECT_LE(d, c.hi) << c.name << " update " << i;
        }
        if (c.x > 0) {
            EXPECT_LT(B(0)->GetVelocityX(), 0) << c.name;
        } else if (c.x < 0) {
            EXPECT_GT(B(0)->GetVelocityX(), 0) << c.name;
        }
    }
}

// Asked, the bubbles start 135 pixels above their shadows (sinking at most a
// pixel in the ask's own update), spread 320 / answers pixels apart from the
// hero start - 160 (plus up to 24, and at most a pixel of drift), and sink by
// 0 or 1 pixel an update until they are less than 70 pixels above them.
TEST_F(BubbleWorldTest, BubblesStartHighSpreadAndSinkToJustBelow70) {
    StartPlay();
    EXPECT_EQ(world_->m_hero->m_moveDisableMask, 0x9C);
    EXPECT_EQ(world_->m_chosenSlot, W::kNoSlot);
    const int step = 320 / (4 - world_->m_eliminatedCount);
    int n = 0;
    for (int s = 0; s < 4; ++s) {
        if (world_->m_eliminated[s]) {
            EXPECT_FALSE(B(s)->GetVisible()) << s;
            continue;
        }
        const int x = B(s)->GetX() - (StartX() - 160 + step * n++);
        EXPECT_GE(x, -1) << s;
        EXPECT_LE(x, 25) << s;
        EXPECT_EQ(B(s)->GetY(), StartY() - 40) << s;
        EXPECT_GE(B(s)->m_height, -135 * kPx) << s;
        EXPECT_LE(B(s)->m_height, -134 * kPx) << s;
        EXPECT_TRUE(B(s)->GetVisible()) << s;
    }
    s32 last[4];
    for (int s = 0; s < 4; ++s)
        last[s] = B(s)->m_height;
    int moves = 0;
    for (int i = 0; i < 400; ++i) {
        Step();
        ASSERT_EQ(world_->m_state, W::kPlay);
        for (int s = 0; s < 4; ++s) {
            const s32 d = B(s)->m_height - last[s];
            ASSERT_TRUE(d == 0 || d == kPx) << "bubble " << s << " update " << i;
            moves += d != 0 ? 1 : 0;
            last[s] = B(s)->m_height;
        }
    }
    EXPECT_GT(moves, 4 * 40);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(B(s)->m_height, -69 * kPx) << s;
}

// Walking into a low bubble pops nothing; a jump into one pops it, with the
// smack, and all four burst. The verdict comes in the next update: the
// learning-log record, then 101 updates of reaction, and the hero walks back
// to within 3 pixels of its start.
TEST_F(BubbleWorldTest, OnlyAJumpPopsAndTheHeroReactsAndWalksBack) {
    StartPlay();
    const int right = world_->m_rightSlot;
    // The body of a bubble at its ground point meets the standing hero.
    LowBubbleOver(right, 0);
    for (int i = 0; i < 10; ++i) {
        LowBubbleOver(right, 0);
        Step(i % 2 ? PAD_KEY_LEFT : PAD_KEY_RIGHT);
    }
    EXPECT_EQ(world_->m_state, W::kPlay);
    EXPECT_EQ(SoundCount("A_SX_Smack1_6.ogg"), 0);

    Hero()->SetXY(static_cast<s16>(StartX() - 100), StartY());
    Step();
    ASSERT_TRUE(PopWithJump(right));
    EXPECT_EQ(world_->m_chosenSlot, right);
    EXPECT_EQ(SoundCount("A_SX_Smack1_6.ogg"), 1);
    EXPECT_EQ(world_->m_hero->m_moveDisableMask, 0xDF);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(B(s)->m_codeState, BubbleObj::kBurst) << s;
    EXPECT_TRUE(Records("CCorrectAnswer").empty());
    Step();
    EXPECT_EQ(Records("CCorrectAnswer").size(), 1u);
    ASSERT_EQ(world_->m_state, W::kReaction);
    int reaction = 0;
    bool posed = false;
    while (world_->m_state == W::kReaction && reaction < 200) {
        Step();
        ++reaction;
        posed = posed || Hero()->m_codeState == WembitObj::kCodeVictoryPose;
    }
    EXPECT_EQ(reaction, 101);
    EXPECT_TRUE(posed);
    EXPECT_STREQ(world_->GetMessage(), "Correct!");
    // Burst and gone by now.
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(B(s)->m_codeState, BubbleObj::kGone) << s;
        EXPECT_FALSE(B(s)->GetVisible()) << s;
    }
    ASSERT_EQ(world_->m_state, W::kReturn);
    StepUntil(W::kAsk, 200);
    EXPECT_LE(std::abs(Hero()->GetX() - StartX()), 3);
    EXPECT_LE(std::abs(Hero()->GetY() - StartY()), 3);
    EXPECT_EQ(world_->m_firstTry, 1);
}

// A wrong pop on a four-answer question: the same question with three
// bubbles spread 106 pixels apart, the popped one hidden.
TEST_F(BubbleWorldTest, AWrongPopBringsTheQuestionBackWithoutThePoppedAnswer) {
    StartPlay();
    // The sample level asks with three answers: the empty slot made a
    // fourth (it is never popped here), as a four-answer question has it.
    for (u8 q = 0; q < 4; ++q)
        if (world_->m_eliminated[q]) {
            world_->m_eliminated[q] = false;
            world_->m_slotKind[q] = Gadget::kKindText;
            B(q)->SetVisible(true);
        }
    world_->m_eliminatedCount = 0;
    int wrong = 0;
    while (wrong == world_->m_rightSlot || world_->m_wrongAnswers[world_->m_wrongAnswerIndex[wrong]].kind == 0)
        ++wrong;
    const std::string question = world_->m_question.text;
    ASSERT_TRUE(PopWithJump(wrong));
    StepUntil(W::kAsk, 400);
    Step();
    ASSERT_EQ(world_->m_state, W::kPlay);
    EXPECT_EQ(Records("CWrongAnswer").size(), 1u);
    EXPECT_EQ(world_->m_question.text, question);
    EXPECT_TRUE(world_->m_eliminated[wrong]);
    EXPECT_FALSE(B(wrong)->GetVisible());
    EXPECT_EQ(world_->m_hero->m_moveDisableMask, 0x9C);
    int n = 0;
    for (int s = 0; s < 4; ++s) {
        if (s == wrong)
            continue;
        EXPECT_TRUE(B(s)->GetVisible()) << s;
        const int x = B(s)->GetX() - (StartX() - 160 + 106 * n);
        EXPECT_GE(x, 0) << s;
        EXPECT_LE(x, 24) << s;
        ++n;
    }
    // The popped slot is out of the pop test.
    Hero()->SetXY(StartX(), StartY());
    EXPECT_FALSE(PopWithJump(wrong));
}

// Paused in the update after the result step, the reaction stands: no state
// work (the question is not moved on again) and the timer stands, so the
// reaction still takes its 101 updates.
TEST_F(BubbleWorldTest, APauseAfterTheResultStepRepeatsNothing) {
    StartPlay();
    ASSERT_TRUE(PopWithJump(world_->m_rightSlot));
    Step();  // the verdict
    Step();  // the result step
    ASSERT_EQ(world_->m_timer, 89);
    CurManager::QUESTION_DATA next{};
    ASSERT_TRUE(gCurManager.GetQuestion(&next));
    const std::string after = next.text;
    for (int i = 0; i < 30; ++i)
        Step(0, true);
    EXPECT_EQ(world_->m_timer, 89);
    int reaction = 1;
    while (world_->m_state == W::kReaction && reaction < 200) {
        Step();
        ++reaction;
    }
    EXPECT_EQ(reaction, 101);
    ASSERT_TRUE(gCurManager.GetQuestion(&next));
    EXPECT_EQ(std::string(next.text), after);
}

// Six first tries in the story: the 50-point bonus comes after the next
// level has started, so the save that step writes lacks it and a later one
// has it.
TEST_F(BubbleWorldTest, TheBonusComesAfterTheSaveTheNextLevelWrites) {
    const u32 before = gGlobalUser.GetScore();
    world_->m_firstTry = 6;
    world_->m_state = W::kSummary;
    world_->m_timer = 1;
    Step();
    EXPECT_EQ(gGlobalUser.GetScore(), before + 50);
    EXPECT_EQ(SavedScore(), before);
    gGlobalUser.SaveSaveGame();
    EXPECT_EQ(SavedScore(), before + 50);
}
