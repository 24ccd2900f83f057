// The hero on the generated play-field in process: scripted pad words on the
// virtual clock through the engine's frame hooks, the generated "wembit*.anm"
// frames, and the headless audio log telling which update played what.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "AmbrelSound.h"
#include "GlobalUser.h"
#include "HeroTestSupport.h"
#include "platformer/ShadowObj.h"

using namespace platformertest;

namespace {

const char kSwish[] = "A_SX_AttackSwish1_6.ogg";
const char kThud[] = "A_SX_ThudOnGroundShort_6.ogg";
const char kKickSound[] = "A_SX_SpecialJumpKick_6.ogg";
const u32 A = PAD_BUTTON_A, B = PAD_BUTTON_B, L = PAD_BUTTON_L, R = PAD_BUTTON_R;

class Hero : public HeroTest {
protected:
    CommonBgCollideObject& Obj() { return *hero_->GetHeroObject(); }
    u8 Code() { return Obj().m_codeState; }
    u8 Seq() { return Obj().m_seqState; }
    // Steps until pred holds, at most limit updates; the update it held after.
    int StepUntil(const std::function<bool()>& pred, u32 pad = 0, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            Step(pad);
            if (pred())
                return update_ - 1;
        }
        return -1;
    }
};

// ---- Input ----------------------------------------------------------------------

TEST_F(Hero, ButtonHoldsAndReleasesDecideWhatTheIdleHeroDoes) {
    struct Case {
        const char* name;
        u32 heldAtCreation;
        bool resumeLatch;
        std::vector<std::pair<int, u32>> script;  // from update n on the pad is
        int swishAt;                              // -1: no take-off swish
        bool charges;                             // reaches the A+B charge
    };
    // clang-format off
    const Case cases[] = {
        {"tap of A", 0, false, {{4, A}, {5, 0}}, 7, false},
        {"A held", 0, false, {{4, A}}, 11, false},
        {"A then B within 5 updates", 0, false, {{4, A}, {6, A | B}}, -1, true},
        {"A held at creation", A, false, {{0, A}, {20, 0}}, -1, false},
        {"held at creation, then a new tap", A, false, {{0, A}, {20, 0}, {24, A}, {25, 0}}, 27, false},
        {"resume latch eats one release", 0, true, {{4, A}, {5, 0}}, -1, false},
        {"resume latch, then a tap", 0, true, {{4, A}, {5, 0}, {10, A}, {11, 0}}, 13, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gGlobalUser.m_pauseMenuLatch = c.resumeLatch ? 1 : 0;
        Pad(c.heldAtCreation);
        Pad(c.heldAtCreation);
        MakeHero();
        calls_.clear();
        bool charged = false;
        u32 pad = c.heldAtCreation;
        for (int u = 0; u < 40; ++u) {
            for (const auto& s : c.script)
                if (s.first == u)
                    pad = s.second;
            Step(pad);
            charged = charged || Code() == WembitObj::kCodeChargeAB;
        }
        EXPECT_EQ(StartedAt(kSwish), c.swishAt);
        EXPECT_EQ(charged, c.charges);
        EXPECT_EQ(gGlobalUser.m_pauseMenuLatch, 0);
        hero_.reset();
    }
}

// ---- Walking --------------------------------------------------------------------

TEST_F(Hero, WalksThreePixelsAnUpdateAndSixWithTheSpeedItem) {
    struct Case {
        u32 pad;
        bool speedItem;
        int dx;
        bool flip;
        u8 walkDelay;
    };
    // clang-format off
    const Case cases[] = {
        {PAD_KEY_RIGHT, false, 3, false, 4},
        {PAD_KEY_LEFT, false, -3, true, 4},
        {PAD_KEY_RIGHT, true, 6, false, 2},
        {PAD_KEY_LEFT, true, -6, true, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx));
        gGlobalUser.SetBonzelState(6, c.speedItem);
        MakeHero();
        EXPECT_EQ(hero_->m_walkAnimDelay, c.walkDelay);
        Steps(2, 0);
        Steps(4, c.pad);
        ASSERT_EQ(Code(), WembitObj::kCodeWalk);
        for (int i = 0; i < 5; ++i) {
            const s16 x = Obj().GetX();
            Step(c.pad);
            EXPECT_EQ(Obj().GetX() - x, c.dx);
        }
        EXPECT_EQ(Obj().GetFlipH(), c.flip);
        EXPECT_EQ(Seq(), WembitObj::kSeqWalk);
        // Leaving the walk cuts the walking speed: the hero stops at once.
        Step(0);
        Step(0);
        const s16 x = Obj().GetX();
        Steps(3, 0);
        EXPECT_EQ(Obj().GetX(), x);
        EXPECT_EQ(Code(), WembitObj::kCodeIdle);
        hero_.reset();
    }
}

// Held against the walking band's lower or upper edge, a diagonal walk
// slides along it: the edge stops the way down (or up), never the way on.
// The damage chord holds UP and DOWN together, which walks down.
TEST_F(Hero, ADiagonalWalkSlidesAlongTheBandsEdge) {
    const struct {
        const char* what;
        u32 pad;
    } cases[] = {
        {"down and right", PAD_KEY_DOWN | PAD_KEY_RIGHT},
        {"up and right", PAD_KEY_UP | PAD_KEY_RIGHT},
        {"the chord and right", PAD_KEY_UP | PAD_KEY_DOWN | PAD_KEY_RIGHT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeHero();
        Steps(2, 0);
        // Long enough to reach the edge from the start at 3 pixels an update.
        Steps(50, c.pad);
        const s16 x = Obj().GetX(), y = Obj().GetY();
        EXPECT_NE(y, kHeroStartY);
        Steps(10, c.pad);
        EXPECT_EQ(Obj().GetY(), y);
        EXPECT_EQ(Obj().GetX() - x, 30);
        hero_.reset();
    }
}

// ---- The jump axis --------------------------------------------------------------

// The jump offset after k updates of a rise from speed v0 with gravity g:
// heights accumulate speeds v0 + g, v0 + 2g, ...; the ground stops them.
std::vector<int> ExpectedOffsets(long long v0, long long g, int updates, bool entryCounts) {
    std::vector<int> out;
    long long v = v0, h = 0;
    for (int k = entryCounts ? 1 : 0; k <= updates; ++k) {
        if (k > 0 || entryCounts) {
            v += g;
            h += v;
            if (h > 0)
                h = 0;
        }
        out.push_back(static_cast<int>(h >> 16));
    }
    return out;
}

TEST_F(Hero, TheJumpFollowsItsTraceAndLandsWithAThud) {
    struct Case {
        const char* name;
        bool lightItem;
        int lowest, landsAt;
    };
    const Case cases[] = {{"gravity 13788", false, -57, 47}, {"gravity 10788", true, -74, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gGlobalUser.SetBonzelState(8, c.lightItem);
        MakeHero();
        calls_.clear();
        Steps(3, 0);
        Step(A);
        // The take-off update: its sequence ends, sets the rising speed and
        // asks for the rising frames.
        const int takeOff = StepUntil([&] { return Seq() == WembitObj::kSeqRising; }, 0);
        ASSERT_GE(takeOff, 0);
        ASSERT_EQ(hero_->m_verticalSpeed, -327680);
        ASSERT_EQ(hero_->GetJumpHeight(), 0);
        const long long g = c.lightItem ? 10788 : 13788;
        const std::vector<int> expected = ExpectedOffsets(-327680, g, 70, false);
        int lowest = 0, firstLowest = -1, lastLowest = -1, landed = -1;
        for (int k = 1; k <= 70; ++k) {
            Step(0);
            const int offset = hero_->GetJumpHeight();
            ASSERT_EQ(offset, expected[k]) << "update " << k;
            if (offset < lowest) {
                lowest = offset;
                firstLowest = k;
            }
            if (offset == lowest)
                lastLowest = k;
            if (offset == 0 && landed < 0)
                landed = k;
        }
        EXPECT_EQ(lowest, c.lowest);
        EXPECT_EQ(landed, c.landsAt);
        if (!c.lightItem) {
            EXPECT_EQ(firstLowest, 21);
            EXPECT_EQ(lastLowest, 26);
            // Sequence 10 starts in the update after the landing, 50 updates
            // after the swish of the tap.
            const int thud = StartedAt(kThud);
            EXPECT_EQ(thud, takeOff + c.landsAt + 1);
            EXPECT_EQ(thud - StartedAt(kSwish), 50);
        }
        hero_.reset();
    }
}

TEST_F(Hero, TheAirKickNeedsMoreThanOnePixelOfHeightAndAFreshB) {
    struct Case {
        s32 height;
        u8 bCounter;
        bool kicks;
    };
    const Case cases[] = {
        {-65537, 1, true}, {-65537, 4, true}, {-65537, 5, false}, {-65536, 1, false}, {-200000, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " B " + std::to_string(c.bCounter));
        MakeHero();
        Steps(3, 0);
        Obj().m_codeState = WembitObj::kCodeJump;
        Step(0);
        hero_->m_height = c.height;
        hero_->m_verticalSpeed = -200000;
        hero_->m_holdB = c.bCounter;
        Step(c.bCounter ? B : 0);
        EXPECT_EQ(Code() == WembitObj::kCodeAirKick, c.kicks);
        hero_.reset();
    }
}

TEST_F(Hero, TheSmallKickRisesFromItsEntryUpdate) {
    MakeHero();
    Steps(3, 0);
    Obj().m_codeState = WembitObj::kCodeSmallJumpKick;
    const std::vector<int> expected = ExpectedOffsets(-196608, 13788, 40, true);
    int lowest = 0, landed = -1;
    for (int k = 1; k <= 40; ++k) {
        Step(0);
        ASSERT_EQ(hero_->GetJumpHeight(), expected[k - 1]) << "update " << k;
        lowest = std::min(lowest, hero_->GetJumpHeight());
        if (hero_->GetJumpHeight() == 0 && landed < 0)
            landed = k;
    }
    EXPECT_EQ(lowest, -20);
    EXPECT_EQ(landed, 28);
}

TEST_F(Hero, StandingStillForLongKeepsTheHeroOnTheGround) {
    MakeHero();
    gGlobalUser.SetBonzelState(6, false);
    for (int i = 0; i < 200000; ++i) {
        Step(0, false);
        ASSERT_EQ(hero_->m_height, 0) << "update " << i;
        ASSERT_GE(hero_->m_verticalSpeed, 0);
    }
    EXPECT_EQ(hero_->GetJumpHeight(), 0);
    // A jump after it is the ordinary jump.
    Step(A);
    StepUntil([&] { return Seq() == WembitObj::kSeqRising; }, 0);
    EXPECT_EQ(hero_->m_verticalSpeed, -327680);
    Step(0);
    EXPECT_EQ(hero_->GetJumpHeight(), (-327680 + 13788) >> 16);
}

// ---- The A+B charge -------------------------------------------------------------

TEST_F(Hero, TheChargeGivesTheSmallKickBeforeSixtyUpdatesAndTheBigOneAfter) {
    struct Case {
        int heldFor;
        u8 code;
        u8 power;
        s32 speed;
    };
    const Case cases[] = {{20, WembitObj::kCodeSmallJumpKick, 1, -196608},
                          {80, WembitObj::kCodeBigJumpKick, 3, -327680}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heldFor);
        MakeHero();
        Steps(3, 0);
        Step(A | B);
        Step(A | B);
        Step(A | B);
        ASSERT_EQ(Code(), WembitObj::kCodeChargeAB);
        Steps(c.heldFor, A | B);
        calls_.clear();
        const int released = update_;
        StepUntil([&] { return Code() != WembitObj::kCodeChargeAB; }, 0);
        Step(0);
        EXPECT_EQ(Code(), c.code);
        EXPECT_EQ(hero_->m_attackPower, c.power);
        EXPECT_EQ(hero_->m_attackActive, 1);
        // Entry set the speed; its update's gravity step came on top.
        EXPECT_EQ(hero_->m_verticalSpeed, c.speed + 13788);
        EXPECT_GE(StartedAt(kKickSound, released), released);
        hero_.reset();
    }
}

// ---- Sidekick -------------------------------------------------------------------

TEST_F(Hero, LAndRCallTheSidekickOnceWithAFullMeter) {
    gGlobalUser.m_special = gGlobalUser.m_maxSpecial;
    scroll_ = {-40, 0};
    MakeHero();
    Steps(3, 0);
    Steps(3, L | R);
    ASSERT_NE(hero_->GetSidekick(), nullptr);
    EXPECT_EQ(CountStarted("A_SX_DorvinCallSfx_6.ogg"), 1);
    EXPECT_EQ(gGlobalUser.GetSpecial(), 0);
    EXPECT_EQ(hero_->m_sidekickUsed, 1);
    EXPECT_EQ(Seq(), WembitObj::kSeqSidekickCall);
    EXPECT_EQ(hero_->GetSidekick()->GetObjID(), WembitObj::kObjIDSidekick);
    // 32 pixels left of the screen's left edge, then 4.5 pixels an update.
    const CommonBgCollideObject* dorvin = hero_->GetSidekick();
    EXPECT_EQ(dorvin->GetY(), kHeroStartY);
    const int startX = 40 - 32;
    const int calledAt = StartedAt("A_SX_DorvinCallSfx_6.ogg");
    // It moved in the calling update too.
    const int moved = update_ - calledAt;
    EXPECT_EQ(dorvin->GetX(), startX + (moved * 9) / 2);
    long long loop = -1;
    for (const AudioCall& c : calls_)
        if (c.call == "StartAudio" && c.file == kThud)
            loop = c.id;
    ASSERT_NE(loop, -1);
    // Its shadow: size 2 at its x and feet, one step behind it.
    const ShadowObj& shadow = *hero_->m_sidekickShadow;
    EXPECT_EQ(shadow.GetCurrentSize(), 2);
    EXPECT_EQ(shadow.GetObject().GetX(), dorvin->GetX());
    EXPECT_EQ(shadow.GetObject().GetY(), dorvin->GetCollisionRectBottom(0));
    EXPECT_EQ(shadow.GetObject().GetSoftPriority(), dorvin->GetSoftPriority() + 1);
    EXPECT_TRUE(shadow.GetObject().GetVisible());
    // Held on: the meter is empty, no second call.
    Steps(20, L | R);
    EXPECT_EQ(CountStarted("A_SX_DorvinCallSfx_6.ogg"), 1);
    // It runs off the right of the screen and is gone with its loop.
    StepUntil([&] { return hero_->GetSidekick() == nullptr; }, 0);
    EXPECT_EQ(hero_->GetSidekick(), nullptr);
    EXPECT_TRUE(Stopped(loop));
}

TEST_F(Hero, LAndRWithoutAFullMeterDoNothing) {
    gGlobalUser.m_special = static_cast<u8>(gGlobalUser.m_maxSpecial - 1);
    MakeHero();
    Steps(3, 0);
    for (int i = 0; i < 30; ++i) {
        Step(L | R);
        EXPECT_EQ(Code(), WembitObj::kCodeIdle) << "update " << i;
    }
    EXPECT_EQ(hero_->GetSidekick(), nullptr);
    EXPECT_EQ(CountStarted("A_SX_DorvinCallSfx_6.ogg"), 0);
}

// ---- Bubbles --------------------------------------------------------------------

TEST_F(Hero, RReleasedDuringTheInhaleExhalesAndHeldThroughItBlowsFourBubbles) {
    MakeHero();
    Steps(3, 0);
    // Held 6 updates, let go in the inhale.
    Steps(7, R);
    ASSERT_EQ(Code(), WembitObj::kCodeInhale);
    Step(0);
    Step(0);
    EXPECT_EQ(Code(), WembitObj::kCodeExhale);
    StepUntil([&] { return Code() == WembitObj::kCodeIdle; }, 0);
    for (const CommonBgCollideObject* b : hero_->m_bubbles)
        EXPECT_EQ(b, nullptr);
    EXPECT_EQ(CountStarted("A_SX_BubblesBeingBlownLoop_6.ogg"), 0);
    EXPECT_EQ(CountStarted("A_SX_WindPushingOutLoop_6.ogg"), 1);

    struct Facing {
        u32 pad;
        int sign;
    };
    for (const Facing f : {Facing{PAD_KEY_RIGHT, 1}, Facing{PAD_KEY_LEFT, -1}}) {
        SCOPED_TRACE(f.sign);
        Steps(3, f.pad);
        Steps(3, 0);
        StepUntil([&] { return Code() == WembitObj::kCodeCharged; }, R);
        Steps(3, R);
        const s16 x = Obj().GetX(), y = Obj().GetY();
        StepUntil([&] { return Seq() == WembitObj::kSeqBubbleBlast && Obj().m_prevSeqState == Seq(); }, 0);
        for (int i = 0; i < WembitObj::kBubbleCount; ++i) {
            const CommonBgCollideObject* b = hero_->m_bubbles[i];
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->GetObjID(), WembitObj::kObjIDBubble);
            EXPECT_EQ(b->GetVelocityX(), 30 * f.sign);
            // Created at x +- 12i, then one update's move of 1 pixel.
            EXPECT_EQ(b->GetX(), x + f.sign * 12 * i + f.sign);
            EXPECT_GE(b->GetY() - y + 45, 0);
            EXPECT_LE(b->GetY() - y + 45, 9);
        }
        // The blast ends and takes its bubbles with it.
        StepUntil([&] { return Seq() != WembitObj::kSeqBubbleBlast; }, 0);
        Step(0);
        for (const CommonBgCollideObject* b : hero_->m_bubbles)
            EXPECT_EQ(b, nullptr);
    }
    EXPECT_EQ(CountStarted("A_SX_BubblesBeingBlownLoop_6.ogg"), 2);
}

// ---- Power gloves ---------------------------------------------------------------

TEST_F(Hero, PowerGlovesSwitchTheCostumeOnlyAtALoopEndAndLast450Updates) {
    MakeHero();
    Steps(3, 0);
    ASSERT_EQ(Seq(), WembitObj::kSeqIdle);
    // Mid-loop: the first idle frame shows, the costume stays.
    Step(0);
    ASSERT_LT(Obj().GetFrameNumber(), 111);
    hero_->m_powerGlovesOn = 1;
    hero_->m_glovesTimer = 450;
    const int glovesFrom = update_;
    hero_->m_moveDisableMask = WembitObj::kMaskIdleVariants;
    int switchedAt = -1;
    for (int i = 0; i < 40 && switchedAt < 0; ++i) {
        const u16 frameBefore = Obj().GetFrameNumber();
        Step(0);
        if (hero_->m_costume == WembitObj::kCostumePowerGloves) {
            switchedAt = i;
            // The loop had reached the last idle frame of the old costume.
            EXPECT_EQ(frameBefore, 111);
        }
    }
    ASSERT_GE(switchedAt, 0);
    EXPECT_EQ(hero_->GetGloveColor(), 1);
    EXPECT_EQ(hero_->m_vulnerable, 0);
    EXPECT_STREQ(Obj().GetAnim().Name(), "wembit_gg.anm");
    EXPECT_GE(Obj().GetFrameNumber(), 105);
    EXPECT_LE(Obj().GetFrameNumber(), 110);
    // Walking now shows the power animation's walk frames, 244-251.
    Steps(5, PAD_KEY_RIGHT);
    EXPECT_GE(Obj().GetFrameNumber(), 244);
    EXPECT_LE(Obj().GetFrameNumber(), 251);
    Steps(3, 0);
    // The timer runs out 450 updates after it was set; the costume goes back
    // at the next loop end.
    while (hero_->m_glovesTimer != 0)
        Step(0);
    EXPECT_EQ(update_ - 1, glovesFrom + 450 - 1);
    StepUntil([&] { return hero_->m_costume == WembitObj::kCostumeNormal; }, 0, 40);
    EXPECT_EQ(hero_->m_costume, WembitObj::kCostumeNormal);
    EXPECT_EQ(hero_->m_powerGlovesOn, 0);
    EXPECT_EQ(hero_->m_vulnerable, 1);
    EXPECT_STREQ(Obj().GetAnim().Name(), "wembit.anm");
}

// ---- Level end and defeat -------------------------------------------------------

TEST_F(Hero, TheLevelEndAwardsItsBadgesAndWaitsForThem) {
    struct Case {
        const char* name;
        u8 level;
        bool sidekickUsed, hitTaken;
        std::vector<u8> badges;
        u16 delay;
        u8 nextLevel;
    };
    const Case cases[] = {
        {"level 8, sidekick and damage", 8, true, true, {0}, 120, 39},
        {"clean level 6", 6, false, false, {11, 10}, 210, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gGlobalUser = GlobalUser();
        gGlobalUser.SetCurrentLevel(c.level);
        MakeHero();
        Steps(3, 0);
        hero_->m_sidekickUsed = c.sidekickUsed;
        hero_->m_hitTaken = c.hitTaken;
        calls_.clear();
        Obj().m_codeState = WembitObj::kCodeLevelComplete;
        Step(0);
        EXPECT_EQ(hero_->m_delay, c.delay);
        for (u8 b = 0; b < GlobalUser::kBadgeCount; ++b) {
            const bool expected = std::find(c.badges.begin(), c.badges.end(), b) != c.badges.end();
            EXPECT_EQ(gGlobalUser.GetBadge(b), expected) << "badge " << int(b);
        }
        Step(0);
        EXPECT_EQ(Seq(), WembitObj::kSeqLevelComplete);
        ASSERT_EQ(CountStarted("A_SX_EndLvlCngrtltnFnfr_6.ogg"), 1);
        // The first update that finds the fanfare ended starts the count.
        const int first = StepUntil([&] { return hero_->m_delay != c.delay; }, 0, 2000);
        ASSERT_GE(first, 0);
        EXPECT_FALSE(AmbrelSound::IsSoundPlaying(hero_->m_stateSound));
        const int back = StepUntil([&] { return Code() == WembitObj::kCodeIdle; }, 0, 400);
        EXPECT_EQ(back - first + 1, c.delay + 1);
        EXPECT_EQ(gGlobalUser.GetCurrentLevel(), c.level);
        // Leaving the level-complete code moves on, once.
        Steps(5, 0);
        EXPECT_EQ(gGlobalUser.GetCurrentLevel(), c.nextLevel);
        hero_.reset();
    }
}

TEST_F(Hero, DefeatCollapsesAndAButtonReplaysTheLevelOnce) {
    gGlobalUser.SetCurrentLevel(7);
    MakeHero();
    Steps(3, 0);
    gGlobalUser.m_life = 0;
    calls_.clear();
    Obj().m_codeState = WembitObj::kCodeHurt;
    StepUntil([&] { return Code() == WembitObj::kCodeCollapse; }, 0);
    EXPECT_TRUE(Obj().GetVisible());
    Step(0);
    EXPECT_EQ(CountStarted("A_SX_Collapse_6.ogg"), 1);
    StepUntil([&] { return Code() == WembitObj::kCodeDefeated; }, 0);
    Steps(10, 0);
    EXPECT_EQ(Seq(), WembitObj::kSeqDefeated);
    EXPECT_EQ(gGlobalUser.GetLife(), 0);
    // The press replays the level: life is full again; a second call would
    // have moved on to level 39.
    Step(A);
    EXPECT_EQ(gGlobalUser.GetLife(), gGlobalUser.GetMaxLife());
    Steps(3, A);
    Steps(3, 0);
    EXPECT_EQ(gGlobalUser.GetCurrentLevel(), 7);
}

}  // namespace
