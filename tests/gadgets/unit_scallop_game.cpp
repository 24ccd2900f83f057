// Doruvod Uzaruda's world in process over the build's generated data: the
// scallops' hop-in, row and shuffles, the pick test, the hint during a
// shuffle and the knock-down after the last wrong pick, judged by the
// world's own state and the audio log.
#include <gtest/gtest.h>

#include <cstdlib>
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
#include "Math.h"
#include "PlatformPump.h"
#include "ResourcesFiles.h"
#include "RunConsole.h"
#include "VRamBank.h"
#include "gadgets/SFGameWorld.h"

namespace {

using gadgettest::ReadJsonLines;
using nlohmann::json;
using testsupport::SetPadWord;
typedef SFGameWorld W;

class ScallopWorldTest : public gadgettest::WorldTest<W> {
protected:
    void SetUp() override {
        StartHost("scallops");
        if (HasFatalFailure())
            return;
        // A fixed seed: the same questions, slots and shuffles every run.
        Math::s_randContext.x = 0x2545F4914F6CDD1Dull;
        MakeWorld();
    }
    // Steps until the round is in state s; the number of updates it took.
    int StepUntil(u8 s, int limit = 600) {
        int n = 0;
        while (world_->m_state != s && n < limit) {
            Step();
            ++n;
        }
        EXPECT_EQ(world_->m_state, s);
        return n;
    }
    // Into the next question's ask, and its hop-in with all four answers in
    // play (the curriculum's tables give some questions only three).
    void AskWithFourAnswers() {
        StepUntil(W::kAsk);
        Step();
        ASSERT_EQ(world_->m_state, W::kShow);
        for (bool& e : world_->m_eliminated)
            e = false;
        world_->m_eliminatedCount = 0;
        world_->ScallopController(false);
    }
    ScallopObj* S(int k) const { return world_->m_scallops[k]; }
    s16 X(int k) const { return static_cast<s16>(S(k)->GetX() - world_->m_heroStartX); }
    s16 Y(int k) const { return static_cast<s16>(S(k)->GetY() - world_->m_heroStartY); }
    int Count(const std::string& sound) const { return static_cast<int>(Starts(sound).size()); }
    // The hero under scallop k, then a jump; true when the pick came.
    bool JumpUnder(int k) {
        CommonBgCollideObject* h = world_->m_hero->GetHeroObject();
        h->SetXY(S(k)->GetX(), world_->m_heroStartY);
        Step(PAD_BUTTON_A);
        for (int i = 0; i < 40; ++i) {
            Step();
            if (world_->m_state != W::kChoose)
                return world_->m_state == W::kJudge || world_->m_state == W::kReaction;
        }
        return false;
    }
    // The places a shuffle gives the scallops, worked out on its own from
    // the generator's state: for each place a draw of 0 to 2, moved on past
    // scallops already placed.
    static std::vector<int> ExpectedPlaces(Math::RandContext ctx) {
        const Math::RandContext saved = Math::s_randContext;
        Math::s_randContext = ctx;
        std::vector<int> place(4, -1);
        for (int p = 0; p < 4; ++p) {
            int k = static_cast<int>(Math::Rand(3));
            while (place[k] >= 0)
                k = (k + 1) % 4;
            place[k] = p;
        }
        Math::s_randContext = saved;
        return place;
    }
};

}  // namespace

// The title, then the splash; the hop-in takes 27 updates from 350 px up,
// and the scallops land hovering exactly 80 px above their shadows in a row
// 80 px apart from 125 px left of the hero start, 20 px above it.
TEST_F(ScallopWorldTest, ScallopsHopIntoTheirRow) {
    EXPECT_EQ(StepUntil(W::kAsk), 90);
    EXPECT_STREQ(world_->GetMessage(), "Doruvod Uzaruda!");
    EXPECT_EQ(Count("A_SX_SmallSplash_6.ogg"), 1);
    AskWithFourAnswers();
    EXPECT_EQ(world_->m_hero->m_moveDisableMask, W::kMaskPlay);
    const s16 xs[4] = {-125, -45, 35, 115};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(X(k), xs[k]) << k;
        EXPECT_EQ(Y(k), -20) << k;
    }
    // The landing update starts the first shuffle at once.
    EXPECT_EQ(StepUntil(W::kShuffle), 27);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(X(k), xs[k]) << k;
        EXPECT_EQ(S(k)->m_height, -(80 << 16)) << k;
        EXPECT_EQ(S(k)->m_hoverSpeed, 0) << k;
        EXPECT_TRUE(S(k)->GetVisible()) << k;
    }
}

// Fewer scallops spread wider: 106 px apart with one slot out, 160 with two,
// one alone at the row's left with three; a slot out shares the next one's
// place and stays hidden.
TEST_F(ScallopWorldTest, TheRowSpreadsTheScallopsInPlay) {
    const struct {
        bool out[4];
        s16 xs[4];
    } cases[] = {
        {{false, false, false, false}, {-125, -45, 35, 115}},
        {{false, true, false, false}, {-125, -19, -19, 87}},
        {{true, false, true, false}, {-125, -125, 35, 35}},
        {{true, true, false, true}, {-125, -125, -125, 195}},
    };
    for (const auto& c : cases) {
        for (int k = 0; k < 4; ++k)
            world_->m_eliminated[k] = c.out[k];
        world_->m_eliminatedCount = world_->CountEliminated();
        world_->m_keepQuestion = false;
        world_->m_state = W::kShow;
        world_->ScallopController(false);
        Step();  // the show step hides the slots out
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(X(k), c.xs[k]) << int(world_->m_eliminatedCount) << " " << k;
            EXPECT_EQ(S(k)->GetVisible(), !c.out[k]) << k;
        }
    }
}

// Three shuffles 120 updates apart, each the places of the draw-and-skip
// rule for the generator's state at its start; a scallop faces right once
// it has moved right and keeps facing right; no pick while they move.
TEST_F(ScallopWorldTest, ThreeShufflesByTheDrawAndSkipRule) {
    AskWithFourAnswers();
    // Stop just before the landing update, to know the generator's state.
    while (S(0)->m_height < -(90 << 16))
        Step();
    std::vector<int> shuffleTimers;
    bool flipped[4] = {};
    for (int shuffles = 0; shuffles < 3;) {
        const Math::RandContext before = Math::s_randContext;
        const u8 was = world_->m_state;
        Step();
        if (world_->m_state == W::kShuffle && was != W::kShuffle) {
            ++shuffles;
            shuffleTimers.push_back(world_->m_timer);
            // The hero update and the scallops' updates draw nothing here, so
            // the shuffle's draws start from the state before the update.
            const std::vector<int> places = ExpectedPlaces(before);
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(world_->m_position[k], places[k]) << shuffles << " " << k;
            // No pick while they move: a jump into a scallop now picks nothing.
            if (shuffles == 1) {
                world_->m_hero->GetHeroObject()->SetXY(S(0)->GetX(), world_->m_heroStartY);
                Step(PAD_BUTTON_A);
                for (int i = 0; i < 25 && world_->m_state == W::kShuffle; ++i) {
                    Step();
                    EXPECT_NE(world_->m_state, W::kJudge);
                }
                // The rest of the jump far left of the row, where no scallop
                // at rest is in reach.
                world_->m_hero->GetHeroObject()->SetXY(static_cast<s16>(world_->m_heroStartX - 160),
                                                       world_->m_heroStartY);
            }
            for (int i = 0; i < 200 && world_->m_state == W::kShuffle; ++i) {
                for (int k = 0; k < 4; ++k) {
                    if (S(k)->GetVelocityX() > 0)
                        flipped[k] = true;
                    if (flipped[k]) {
                        EXPECT_TRUE(S(k)->GetFlipH()) << k;
                    }
                }
                Step();
            }
            ASSERT_EQ(world_->m_state, W::kChoose);
            for (int k = 0; k < 4; ++k) {
                EXPECT_LE(std::abs(X(k) - (-125 + 80 * world_->m_position[k])), 8) << k;
                EXPECT_EQ(S(k)->m_codeState, ScallopObj::kRest) << k;
            }
        }
        ASSERT_LT(world_->m_timer, 1000);
    }
    EXPECT_EQ(shuffleTimers, (std::vector<int>{360, 240, 120}));
}

// A first hint press mid-shuffle asks the question again with the scallops
// where they are; the next shuffle starts them all from rest, so one that
// was moving away from a target 6 px off still arrives and the round goes
// on.
TEST_F(ScallopWorldTest, AHintMidShuffleStillLetsEveryScallopArrive) {
    AskWithFourAnswers();
    StepUntil(W::kShuffle);
    Step();
    Step(PAD_BUTTON_SELECT);
    EXPECT_EQ(Count("A_KROX_HintButtonSfx_6.ogg"), 1);
    ASSERT_EQ(world_->m_state, W::kAsk);
    // Where the next shuffle will send each scallop, 2 updates on (ask and
    // show draw nothing, nor do the updates): one scallop sits 6 px right of
    // its place there, moving further right.
    const std::vector<int> places = ExpectedPlaces(Math::s_randContext);
    for (int k = 0; k < 4; ++k) {
        S(k)->SetXY(static_cast<s16>(world_->m_heroStartX - 125 + 80 * places[k] + (k == 0 ? 6 : 0)),
                    static_cast<s16>(world_->m_heroStartY - 20));
        S(k)->SetVelocityXY(k == 0 ? 120 : 0, 0, false);
    }
    Step();  // ask (the question kept)
    Step();  // show
    Step();  // the landing at once, and the shuffle
    ASSERT_EQ(world_->m_state, W::kShuffle);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(world_->m_position[k], places[k]) << k;
    EXPECT_LT(StepUntil(W::kChoose, 60), 60);
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(S(k)->m_arrived) << k;
}

// The pick: a standing hero under a scallop picks nothing; a jump under it
// picks it, with the splash; two scallops in reach: the lower slot wins.
TEST_F(ScallopWorldTest, OnlyAJumpIntoAScallopPicksIt) {
    AskWithFourAnswers();
    StepUntil(W::kShuffle);
    StepUntil(W::kChoose);
    CommonBgCollideObject* h = world_->m_hero->GetHeroObject();
    h->SetXY(S(2)->GetX(), world_->m_heroStartY);
    for (int i = 0; i < 30; ++i)
        Step();
    EXPECT_EQ(world_->m_state, W::kChoose);
    const int splashes = Count("A_SX_SmallSplash_6.ogg");
    // Two scallops over the hero: slot 1 and slot 3.
    S(1)->SetXY(S(2)->GetX(), S(2)->GetY());
    S(3)->SetXY(S(2)->GetX(), S(2)->GetY());
    ASSERT_TRUE(JumpUnder(2));
    EXPECT_EQ(world_->m_chosenSlot, 1);
    EXPECT_EQ(world_->m_hero->m_moveDisableMask, W::kMaskStill);
    EXPECT_EQ(Count("A_SX_SmallSplash_6.ogg"), splashes + 1);
}

// The third wrong pick of a four-answer question: the last scallop swoops
// down, the hero collapses and gets up with its life, the question counts
// as finished after a mistake and the next one comes.
TEST_F(ScallopWorldTest, TheLastWrongPickSendsTheScallopDown) {
    const u8 life = gGlobalUser.GetLife();
    AskWithFourAnswers();
    for (int wrong = 0; wrong < 3; ++wrong) {
        StepUntil(W::kShuffle);
        StepUntil(W::kChoose);
        int k = 0;
        while (k == world_->m_rightSlot || world_->m_eliminated[k])
            ++k;
        ASSERT_TRUE(JumpUnder(k)) << wrong;
        EXPECT_EQ(world_->m_chosenSlot, k);
        if (wrong < 2) {
            StepUntil(W::kAsk);
            Step();
        }
    }
    StepUntil(W::kReaction);
    bool collapsed = false;
    while (world_->m_state == W::kReaction) {
        collapsed = collapsed || world_->m_hero->GetHeroObject()->m_codeState == WembitObj::kCodeCollapse;
        Step();
    }
    EXPECT_TRUE(collapsed);
    EXPECT_EQ(Count("A_SX_Collapse_6.ogg"), 1);
    EXPECT_EQ(world_->m_afterMistake, 1);
    EXPECT_FALSE(world_->m_keepQuestion);
    StepUntil(W::kAsk, 300);
    EXPECT_EQ(gGlobalUser.GetLife(), life);
    // It gets up and stands again.
    for (int i = 0; i < 120 && world_->m_hero->GetHeroObject()->m_codeState != WembitObj::kCodeIdle; ++i)
        Step();
    EXPECT_EQ(world_->m_hero->GetHeroObject()->m_codeState, WembitObj::kCodeIdle);
    EXPECT_EQ(gGlobalUser.GetLife(), life);
}

// While paused the timer stands and no round step runs, but the scallops
// still settle: a shuffle that ends during a pause in the update after it
// started at timer 240 is not started again while the timer stays at 240.
TEST_F(ScallopWorldTest, APauseRepeatsNoShuffle) {
    AskWithFourAnswers();
    StepUntil(W::kShuffle);
    StepUntil(W::kChoose);
    while (world_->m_timer > 241)
        Step();
    Step();
    ASSERT_EQ(world_->m_timer, 240);
    ASSERT_EQ(world_->m_state, W::kShuffle);
    for (int k = 0; k < 4; ++k)
        S(k)->SetXY(S(k)->m_targetX, S(k)->m_targetY);
    const Math::RandContext before = Math::s_randContext;
    for (int i = 0; i < 5; ++i)
        Step(0, true);
    EXPECT_EQ(world_->m_state, W::kChoose);
    EXPECT_EQ(world_->m_timer, 240);
    EXPECT_EQ(Math::s_randContext.x, before.x);
    Step();
    EXPECT_EQ(world_->m_state, W::kChoose);
    EXPECT_EQ(world_->m_timer, 239);
}

// Six first tries in the story: the 50-point bonus is in the score before
// the next level starts, so the save that step writes holds it.
TEST_F(ScallopWorldTest, TheBonusIsInTheSaveTheNextLevelWrites) {
    const u32 before = gGlobalUser.GetScore();
    world_->m_firstTry = 6;
    world_->m_state = W::kSummary;
    world_->m_timer = 1;
    Step();
    EXPECT_EQ(gGlobalUser.GetScore(), before + 50);
    EXPECT_EQ(SavedScore(), before + 50);
}

// The hint button counts only while the scallops wait or shuffle: pressed in
// the title, during the hop-in or in the reaction it does nothing.
TEST_F(ScallopWorldTest, TheHintCountsOnlyWhileTheScallopsWaitOrShuffle) {
    const char kHint[] = "A_KROX_HintButtonSfx_6.ogg";
    auto hint = [&] {
        Step(PAD_BUTTON_SELECT);
        Step();
    };
    hint();
    EXPECT_EQ(world_->m_state, W::kTitle);
    AskWithFourAnswers();
    Step();
    ASSERT_EQ(world_->m_state, W::kHopIn);
    hint();
    EXPECT_EQ(world_->m_state, W::kHopIn);
    StepUntil(W::kShuffle);
    StepUntil(W::kChoose);
    ASSERT_TRUE(JumpUnder(world_->m_rightSlot));
    StepUntil(W::kReaction);
    hint();
    EXPECT_EQ(world_->m_state, W::kReaction);
    EXPECT_EQ(Count(kHint), 0);
    // In the next question's wait it does.
    StepUntil(W::kChoose, 600);
    hint();
    EXPECT_EQ(Count(kHint), 1);
    EXPECT_EQ(world_->m_state, W::kShow);
}
