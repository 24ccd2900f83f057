// The willie, the jellyfish ghost and the skeleton tuna against the real
// hero and attack manager over their generated animations, in process with
// the audio log and a fixed random seed. The hero stands still where the
// fixture puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EngineFrame.h"
#include "ExchangeFixture.h"
#include "SpCollisionLayer.h"
#include "enemies/JellyfishGhostObj.h"
#include "enemies/SkeletonTunaObj.h"
#include "enemies/WillieObj.h"
#include "platformer/EnemyAttackManager.h"

using namespace platformertest;

namespace {

// Plays the willie, the ghost and the tuna one update at a time and checks their code states,
// speeds, sounds and removal, the hero's life, and the number of updates between events. Step runs
// one enemy update inside the engine's frame hooks; the two counting helpers repeat it until a
// code state or the remove flag turns up, and give -1 at their limit. The enemies share the
// fixture's hero, camera offset and attack manager, while life and difficulty sit in one global
// user. A test that needs fewer attack slots swaps in its own manager after set-up and before the
// first step.
class FloatersAndTuna : public FightTest<FloatersAndTuna> {
public:
    // One update, through the engine's frame hooks.
    template <class T>
    void Step(T& e) {
        testsupport::RunEngineFrame([&] { e.Update(&camera_, &Hero(), manager_.get(), 0); });
    }

protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        gGlobalUser.m_life = 10;
        // The argument is the number of attack slots: with 2 a lone enemy gets one, with 1 a
        // second enemy has to wait, with 0 a request is refused.
        manager_.reset(new EnemyAttackManager(2));
    }
    void TearDown() override {
        manager_.reset();
        ExchangeTest::TearDown();
    }

    template <class T>
    std::unique_ptr<T> Make(s16 x, s16 y, Sp::CollisionLayer* layer = nullptr) {
        const u16 id = T::kTraits.objectID;
        // Object ID 51 takes the willie's file, 35 the ghost's, and each other ID falls through to
        // the tuna's, so a further enemy class needs its own branch here.
        const char* anim = id == 51 ? "willie.anm" : id == 35 ? "jellyfish.anm" : "skeleton_tuna.anm";
        return std::unique_ptr<T>(new T(id, anim, x, y, layer, &gravity_, 0));
    }
    // Updates until the code state is one of codes (at most limit); the
    // number of updates, or -1.
    template <class T>
    int StepUntil(T& e, std::vector<u8> codes, int limit = 600) {
        return RunUntilCode(e.m_object, codes, limit, [&] { Step(e); });
    }
    // Updates until the remove flag, at most limit; the number, or -1.
    template <class T>
    int UpdatesToRemoval(T& e, int limit = 400) {
        for (int i = 1; i <= limit; ++i) {
            Step(e);
            if (e.m_remove)
                return i;
        }
        return -1;
    }

    Vec2D camera_{0, 0};
    std::unique_ptr<EnemyAttackManager> manager_;
};

TEST_F(FloatersAndTuna, HitPointsComeFromTheDifficulty) {
    for (u8 difficulty : {1, 0}) {
        SCOPED_TRACE(difficulty);
        // Set before each Make, since the hit points are read without a single update: the
        // constructor has to take them from the difficulty.
        gGlobalUser.SetDifficulty(difficulty);
        EXPECT_EQ(Make<WillieObj>(0, 0)->GetHitPoints(), difficulty ? 10 : 7);
        EXPECT_EQ(Make<JellyfishGhostObj>(0, 0)->GetHitPoints(), difficulty ? 6 : 4);
        EXPECT_EQ(Make<SkeletonTunaObj>(0, 0)->GetHitPoints(), difficulty ? 3 : 2);
    }
}

// ---- The willie ------------------------------------------------------------------

TEST_F(FloatersAndTuna, ANewWillieWaitsThreeUpdatesThenSteersFasterTheFartherItIs) {
    camera_ = {100, 0};
    auto willie = Make<WillieObj>(kHeroX - 200, kHeroY);
    for (int i = 0; i < 3; ++i) {
        Step(*willie);
        EXPECT_EQ(willie->m_object.m_codeState, WillieObj::kCodeStart) << "update " << i;
    }
    // Three updates have already passed, so a count of 2 puts the approach at the fifth update,
    // and the fourth must end in some other state.
    ASSERT_EQ(StepUntil(*willie, {WillieObj::kCodeApproach}, 5), 2);
    Step(*willie);
    // Integer division makes the speed go in steps of 30: 200 / 30 is 6, plus 1 is 7, times 30 is
    // 210.
    EXPECT_EQ(willie->m_object.GetVelocityX(), 30 * (200 / 30 + 1));
    EXPECT_EQ(willie->m_object.GetVelocityY(), 0) << "level: no vertical steering";
    s16 last = willie->m_object.GetVelocityX();
    while (willie->m_object.m_codeState == WillieObj::kCodeApproach) {
        Step(*willie);
        const s16 vx = willie->m_object.GetVelocityX();
        // The update that leaves the approach may already carry another state's speed, so it is
        // not compared, and neither is a speed of 0.
        if (willie->m_object.m_codeState == WillieObj::kCodeApproach && vx != 0) {
            EXPECT_LE(vx, last);
            last = vx;
        }
    }
    EXPECT_LT(last, 100) << "slower near the hero";
}

TEST_F(FloatersAndTuna, AfterASwingTheWillieRetreatsForSixtyFramesThenSwingsAgain) {
    auto willie = Make<WillieObj>(kHeroX, kHeroY);
    const auto swinging = [&] {
        const u8 c = willie->m_object.m_codeState;
        return c == WillieObj::kCodeSwing1 || c == WillieObj::kCodeSwing2;
    };
    int swings = 0, retreats = 0, sinceSwing = -1, hurts = 0;
    u8 life = gGlobalUser.GetLife();
    for (int i = 0; i < 1500 && swings < 3; ++i) {
        const bool was = swinging();
        // Held over the hero, level: every choice of its wait is in reach.
        willie->m_object.SetXY(kHeroX, kHeroY);
        Step(*willie);
        if (gGlobalUser.GetLife() < life)
            ++hurts;
        // Refilled after each update, so the hero does not run out of life over the run and each
        // hurt shows as a drop from 10.
        gGlobalUser.m_life = life = 10;
        // The update that ends a swing sets the count to 0 and later ones add 1, the one that
        // starts the next swing included. A swing ending at update 100 and the next starting at
        // 160 give exactly 60.
        if (was && !swinging())
            sinceSwing = 0;
        else if (sinceSwing >= 0)
            ++sinceSwing;
        if (!was && swinging()) {
            ++swings;
            if (swings > 1) {
                EXPECT_GE(sinceSwing, 60) << "swing " << swings;
            }
        }
        if (sinceSwing >= 0 && willie->m_object.m_codeState == WillieObj::kCodeWalkBack)
            ++retreats;
    }
    EXPECT_EQ(swings, 3) << "the cool-down runs out";
    EXPECT_GT(retreats, 0) << "in reach and cooling down it backs away";
    EXPECT_GT(hurts, 0) << "a swing reaches the hero";
}

TEST_F(FloatersAndTuna, AWillieInAWallCellMovesOutTwoPixelsAFrame) {
    Sp::CollisionLayer field("FUZMIRE_PF_1_1.LYR");
    auto willie = Make<WillieObj>(0, 0, &field);
    willie->m_startDelay = 0;
    // A place with a wall cell on the left only.
    bool found = false;
    // Both loops stop on found before another SetXY, so the willie is left standing at the place
    // that matched.
    for (s16 y = 40; y < 1000 && !found; y += 4)
        for (s16 x = 40; x < 2000 && !found; x += 4) {
            willie->m_object.SetXY(x, y);
            // Bit 0x400 alone does not count as a wall on the left, while on the other three sides
            // a nonzero result rejects the place. That leaves right as the one way out.
            found = (willie->m_object.TouchLeft(0) & ~0x400) && !willie->m_object.TouchRight(0) &&
                    !willie->m_object.TouchTop(0) && !willie->m_object.TouchBottom(0);
        }
    ASSERT_TRUE(found);
    // The hero far away: it neither waits nor approaches.
    HeroObj().SetXY(static_cast<s16>(willie->m_object.GetX() + 400), willie->m_object.GetY());
    // The offset is added to positions, so this puts the willie at 160, 120 on the screen: at x =
    // 500 it is -340.
    camera_ = {static_cast<s16>(160 - willie->m_object.GetX()), static_cast<s16>(120 - willie->m_object.GetY())};
    const s16 x0 = willie->m_object.GetX(), y0 = willie->m_object.GetY();
    Step(*willie);
    EXPECT_EQ(willie->m_object.GetX(), x0 + 2);
    EXPECT_EQ(willie->m_object.GetY(), y0);
}

TEST_F(FloatersAndTuna, AKnockedOutWillieGoesSixtyTwoUpdatesAfterItsFall) {
    auto willie = Make<WillieObj>(kHeroX + 100, kHeroY);
    for (int i = 0; i < 6; ++i)
        Step(*willie);
    Hit(*willie, 3);
    EXPECT_EQ(willie->GetHitPoints(), 7 - 3);
    EXPECT_EQ(Count("A_SX_LargeEnemyGetHit_6.ogg"), 1);
    ASSERT_GT(StepUntil(*willie, {WillieObj::kCodeWait}, 40), 0);
    EXPECT_EQ(willie->m_hurtGuard, 0);
    Hit(*willie, 100);
    ASSERT_EQ(willie->m_object.m_codeState, WillieObj::kCodeKnockedOut);
    EXPECT_EQ(Count("A_SX_LargeEnemyGetHit_6.ogg"), 2) << "the fatal hit too";
    // The update of the fatal hit counts as the first in the knock-out.
    EXPECT_EQ(UpdatesToRemoval(*willie), 62 - 1);
    EXPECT_EQ(Count("A_SX_LargeEnemyKnockedDown_6.ogg"), 1);
    EXPECT_EQ(willie->m_object.m_seqState, WillieObj::kSeqLying);
}

// ---- The jellyfish ghost ---------------------------------------------------------

TEST_F(FloatersAndTuna, AGhostZapsOnTouchThenDriftsOffForNinetyFrames) {
    auto ghost = Make<JellyfishGhostObj>(kHeroX, kHeroY);
    EXPECT_EQ(ghost->m_shadow, nullptr);
    int zaps = 0, sinceZap = -1, drifts = 0, zapUpdates = 0;
    bool staggered = false;
    for (int i = 0; i < 1500 && zaps < 3; ++i) {
        const bool was = ghost->m_object.m_codeState == JellyfishGhostObj::kCodeZap;
        // Put back on the hero before each update, so drifting off does not end the touch and the
        // next zap waits only for the cool-down.
        ghost->m_object.SetXY(kHeroX, kHeroY);
        const u8 life = gGlobalUser.GetLife();
        Step(*ghost);
        staggered = staggered || (gGlobalUser.GetLife() < life && ghost->m_attack.kind == WembitObj::kAttackStagger);
        gGlobalUser.m_life = 10;
        const bool zapping = ghost->m_object.m_codeState == JellyfishGhostObj::kCodeZap;
        // Adds up over the zaps, and the loop stops in the update that starts the third. Zaps of
        // 18 updates give 2 * 18 + 1 = 37, which the last check turns back into 18.
        if (ghost->m_zap)
            ++zapUpdates;
        if (was && !zapping) {
            sinceZap = 0;
            EXPECT_EQ(ghost->m_zap, 0);
        } else if (sinceZap >= 0) {
            ++sinceZap;
        }
        if (!was && zapping) {
            ++zaps;
            if (zaps > 1) {
                EXPECT_GE(sinceZap, 90) << "zap " << zaps;
            }
        }
        if (ghost->m_object.m_codeState == JellyfishGhostObj::kCodeDriftOff)
            ++drifts;
    }
    EXPECT_EQ(zaps, 3) << "the cool-down runs out";
    EXPECT_GT(drifts, 0);
    EXPECT_TRUE(staggered) << "the zap staggers the hero";
    // Two whole zaps and the first update of the third.
    EXPECT_NEAR((zapUpdates - 1) / 2, 18, 2);
}

TEST_F(FloatersAndTuna, AGhostRefusedASlotNeverApproachesButStillZapsOnTouch) {
    // Off the view: the reply keeps its value.
    camera_ = {-2000, 0};
    auto ghost = Make<JellyfishGhostObj>(kHeroX + 120, kHeroY);
    ghost->m_attackReply = EnemyAttackManager::kWait;
    for (int i = 0; i < 200; ++i) {
        Step(*ghost);
        ASSERT_NE(ghost->m_object.m_codeState, JellyfishGhostObj::kCodeApproach) << "update " << i;
    }
    // Refused, it has not moved sideways in 200 updates. Set down on the hero it zaps within 5, so
    // the wait reply holds back the approach but not the zap.
    EXPECT_EQ(ghost->m_object.GetX(), kHeroX + 120);
    ghost->m_object.SetXY(kHeroX, kHeroY);
    EXPECT_GT(StepUntil(*ghost, {JellyfishGhostObj::kCodeZap}, 5), 0);
}

TEST_F(FloatersAndTuna, AGhostDriftsOffOnTheDrawnDiagonalSignedByTheHerosSideAndItsFeet) {
    // By the draw: x and y speeds in units of 31 px/s, each times the sign
    // of the hero's x offset or foot offset.
    const s16 kDiagonals[4][2] = {{1, -1}, {-1, 1}, {1, 1}, {-1, -1}};
    const struct {
        const char* name;
        s16 xOffset, footOffset;
    } sides[] = {
        {"hero right and below", 3, 20},
        {"hero right and above", 3, -5},
        {"hero left and below", -3, 20},
        {"hero left and above", -3, -5},
    };
    manager_.reset(new EnemyAttackManager(0));  // refused: a touch always drifts off
    for (const auto& side : sides) {
        for (u32 draw = 0; draw < 4; ++draw) {
            SCOPED_TRACE(testing::Message() << side.name << ", Rand(4) = " << draw);
            // A seed whose second draw, after the wait's Rand(60), is `draw`.
            u32 seed = 1;
            for (; seed < 1000; ++seed) {
                Math::s_randContext.x = seed;
                Math::Rand(60);
                if (Math::Rand(4) == draw)
                    break;
            }
            ASSERT_LT(seed, 1000u);
            auto ghost = Make<JellyfishGhostObj>(static_cast<s16>(kHeroX - side.xOffset),
                                                 static_cast<s16>(kHeroY - side.footOffset));
            Step(*ghost);
            ASSERT_EQ(ghost->m_object.m_codeState, JellyfishGhostObj::kCodeHover);
            ghost->m_coolDown = JellyfishGhostObj::kCoolDown;  // no zap
            // Seeded again after the first update, so whatever that update drew does not count and
            // the next one starts with the wait's Rand(60).
            Math::s_randContext.x = seed;
            Step(*ghost);
            ASSERT_EQ(ghost->m_heroXOffset, side.xOffset);
            ASSERT_EQ(ghost->m_heroFootOffset, side.footOffset);
            ASSERT_EQ(ghost->m_object.m_codeState, JellyfishGhostObj::kCodeDriftOff);
            // None of the offsets is 0, so two signs are enough. Draw 0 with the hero right and
            // above gives 31 * 1 * 1 = 31 across and 31 * -1 * -1 = 31 down.
            const s16 sx = side.xOffset > 0 ? 1 : -1, sy = side.footOffset > 0 ? 1 : -1;
            EXPECT_EQ(ghost->m_object.GetVelocityX(), 31 * kDiagonals[draw][0] * sx);
            EXPECT_EQ(ghost->m_object.GetVelocityY(), 31 * kDiagonals[draw][1] * sy);
        }
    }
}

TEST_F(FloatersAndTuna, AKnockedOutGhostGoesAfterThirtyTwoUpdates) {
    auto ghost = Make<JellyfishGhostObj>(kHeroX + 100, kHeroY);
    Step(*ghost);
    Hit(*ghost, 100);
    ASSERT_EQ(ghost->m_object.m_codeState, JellyfishGhostObj::kCodeKnockedOut);
    EXPECT_EQ(Count("A_SX_SmallEnemyGetHit_6.ogg"), 1);
    // The update of the fatal hit counts as the first in the knock-out.
    EXPECT_EQ(UpdatesToRemoval(*ghost), 32 - 1);
}

// ---- Both floaters' attack slot ----------------------------------------------------

TEST_F(FloatersAndTuna, AWillieOrAGhostOffTheViewKeepsItsSlotOnlyTheKnockOutFreesIt) {
    const auto check = [&](auto made, bool keeps) {
        // Starts each class from a fresh fixture. The enemy comes as a factory so that it is built
        // after this reset, and the one-slot manager has to follow SetUp, which puts in a two-slot
        // one.
        TearDown();
        SetUp();
        manager_.reset(new EnemyAttackManager(1));
        auto e = made();
        auto waiting = Make<SkeletonTunaObj>(kHeroX - 100, kHeroY);
        for (int i = 0; i < 4; ++i)  // the willie's start delay
            Step(*e);
        ASSERT_NE(e->m_attackReply, EnemyAttackManager::kWait);
        Step(*waiting);
        ASSERT_EQ(waiting->m_attackReply, EnemyAttackManager::kWait);
        // Off the view on the right.
        e->m_object.SetX(kHeroX + 1000);
        // The enemy goes before the tuna, so a slot given up in this update is free when the tuna
        // asks.
        Step(*e);
        Step(*waiting);
        EXPECT_EQ(waiting->m_attackReply == EnemyAttackManager::kWait, keeps) << "the slot off the view";
        if (!keeps)
            return;
        // The fatal hit is made by hand while the enemy is 1000 pixels away: damage and hitter go
        // into m_attack, the hurt code is entered, and the next update reaches the class's first
        // knock-out code.
        e->m_attack.damage = 100;
        e->m_attack.object = &HeroObj();
        e->m_object.ChangeCodeState(e->m_traits.hurtCode);
        Step(*e);
        ASSERT_TRUE(e->m_object.m_codeState == e->m_traits.knockOutFirst);
        Step(*waiting);
        EXPECT_NE(waiting->m_attackReply, EnemyAttackManager::kWait) << "the knock-out freed it";
    };
    {
        SCOPED_TRACE("willie");
        check([&] { return Make<WillieObj>(kHeroX + 100, kHeroY); }, true);
    }
    {
        SCOPED_TRACE("ghost");
        check([&] { return Make<JellyfishGhostObj>(kHeroX + 100, kHeroY); }, true);
    }
    {
        SCOPED_TRACE("tuna, as the walking classes");
        check([&] { return Make<SkeletonTunaObj>(kHeroX + 100, kHeroY); }, false);
    }
}

// ---- The skeleton tuna -----------------------------------------------------------

TEST_F(FloatersAndTuna, ATunaInReachWaitsThirtyOneFramesThenAttacksUnlessTheHeroHasNoLife) {
    for (u8 life : {10, 0}) {
        SCOPED_TRACE(static_cast<int>(life));
        auto tuna = Make<SkeletonTunaObj>(kHeroX, kHeroY);
        PlaceOnHero(tuna->m_object, 1);
        Step(*tuna);
        // Moves the tuna ten pixels further than the sum of the two half widths: with 12 and 8 the
        // shift would be 30.
        tuna->m_object.ChangeXY(static_cast<s16>(tuna->m_ownHalfWidth + tuna->m_heroHalfWidth + 10), 0);
        gGlobalUser.m_life = life;
        tuna->m_object.ChangeCodeState(SkeletonTunaObj::kCodeCloseIn);
        const int n = StepUntil(*tuna, {SkeletonTunaObj::kCodeSlash, SkeletonTunaObj::kCodeLunge}, 200);
        if (life == 0) {
            EXPECT_EQ(n, -1);
            EXPECT_EQ(tuna->m_object.m_codeState, SkeletonTunaObj::kCodeCloseIn);
            continue;
        }
        // 31 updates of waiting, and the 32nd is the one that ends in an attack state.
        EXPECT_EQ(n, 32);
        for (int i = 0; i < 30; ++i)
            Step(*tuna);
        EXPECT_LT(gGlobalUser.GetLife(), life) << "the attack reaches the hero";
        EXPECT_EQ(
            Count("A_SX_AttackSwish1_6.ogg") + Count("A_SX_AttackSwish2_6.ogg") + Count("A_SX_AttackSwish3_6.ogg"), 1);
    }
}

TEST_F(FloatersAndTuna, EveryTunaHitRattlesAndTwoDamageKnocksOutAtTwoHitPoints) {
    for (u8 difficulty : {1, 0}) {
        SCOPED_TRACE(static_cast<int>(difficulty));
        TearDown();
        SetUp();
        gGlobalUser.SetDifficulty(difficulty);
        auto tuna = Make<SkeletonTunaObj>(kHeroX + 100, kHeroY);
        Step(*tuna);
        Hit(*tuna, 2);
        EXPECT_EQ(Count("A_SX_BreakWoodenObject_6.ogg"), 1);
        // Difficulty 1 starts at 3, so 2 damage leaves 1 and the tuna is only hurt; difficulty 0
        // starts at 2 and the same hit takes it to 0.
        EXPECT_EQ(tuna->GetHitPoints(), difficulty ? 1 : 0);
        if (difficulty) {
            EXPECT_EQ(tuna->m_object.m_codeState, SkeletonTunaObj::kCodeHurt);
        } else {
            EXPECT_GE(tuna->m_object.m_codeState, SkeletonTunaObj::kCodeKnockedOut);
            // Counted from the update after the hit with the full 62 still to go, where the willie
            // has 61 left and the ghost 31.
            EXPECT_EQ(UpdatesToRemoval(*tuna), 62);
        }
    }
}

}  // namespace
