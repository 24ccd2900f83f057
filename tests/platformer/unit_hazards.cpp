// Fish hooks and the two bosses' bubbles against the real hero over the
// generated "fishhook.anm", "lf_bubble.anm" and "fp_bubble.anm", with the
// bosses' stand-ins as owners and a fixed random seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ExchangeFixture.h"
#include "Fru.h"
#include "enemies/DuzodaZiveObj.h"
#include "enemies/ZevovodeObj.h"
#include "platformer/FP_BubbleObj.h"
#include "platformer/FishHookObj.h"
#include "platformer/ZevovodeBubbleObj.h"

using namespace platformertest;

namespace {

// Runs fish hooks and the bosses' bubbles one engine frame at a time against the hero and compares
// positions, code states, life, score and sounds with values worked out in the test. Random values
// are foretold by seeding, drawing in the object's own order and seeding again before the object
// draws. A bubble takes its facing from its owner, and deleting a Zevovode bubble clears its slot
// there, so the owner is made first and outlives it. Several loops call TearDown and SetUp to give
// each case a fresh hero, score and sound log.
class Hazards : public ExchangeTest {
protected:
    s16 HeroBodyBottom() { return RectOf(HeroObj(), 1).bottom; }
    void Step(FishHookObj& hook) {
        testsupport::RunEngineFrame([&] { hook.Update(nullptr, &Hero(), nullptr, 0); });
    }
};

TEST_F(Hazards, AHookBobsBetweenItsLimitsSwingingAndHurtsOnlyOnTheWayDown) {
    // The hook hangs over the hero, low enough to reach its feet line.
    struct Run {
        u8 life;
        int hits;  // hits expected at least
    } runs[] = {{10, 1}, {0, 0}};
    for (const Run& run : runs) {
        SCOPED_TRACE("life " + std::to_string(run.life));
        TearDown();
        SetUp();
        const s16 startY = kHeroY + 20;
        FishHookObj hook(FishHookObj::kHookA, "fishhook.anm", kHeroX, startY, nullptr, &gravity_, 3);
        EXPECT_EQ(hook.GetObjectPtr()->GetHardwarePriority(), 1u);
        gGlobalUser.m_life = run.life;
        const s16 top = static_cast<s16>(HeroBodyBottom() - FishHookObj::kHighestAboveHero);
        // Y grows downward, so the lowest point is the greatest y: lowest is tracked with max from
        // -32768 up, highest with min from 32767 down.
        s16 lowest = -32768, highest = 32767, minX = 32767, maxX = -32768;
        int hits = 0;
        bool bobbing = false;  // it starts below its lowest point and rises first
        std::vector<u8> frames;
        for (int i = 0; i < 500; ++i) {
            // Made hittable again before each update, so the guard after one hit cannot hide the
            // next.
            Hero().m_vulnerable = 1;
            const u8 codeBefore = hook.GetObjectPtr()->m_codeState;
            const u8 lifeBefore = gGlobalUser.GetLife();
            Step(hook);
            const CommonBgCollideObject& o = *hook.GetObjectPtr();
            // Latches the first time the hook stands exactly at its top. Until then it is still
            // coming up from startY, which lies below the lowest point of the bob and would break
            // the lower limit check.
            bobbing = bobbing || o.GetY() == top;
            if (bobbing)
                lowest = std::max(lowest, o.GetY());
            highest = std::min(highest, o.GetY());
            minX = std::min(minX, o.GetX());
            maxX = std::max(maxX, o.GetX());
            if (gGlobalUser.GetLife() != lifeBefore) {
                ++hits;
                EXPECT_EQ(lifeBefore - gGlobalUser.GetLife(), 1) << "update " << i;
                EXPECT_EQ(codeBefore, FishHookObj::kCodeDescending) << "update " << i;
                EXPECT_EQ(o.m_codeState, FishHookObj::kCodeRising) << "rises at once, update " << i;
                EXPECT_EQ(hook.m_attack.kind, WembitObj::kAttackHit);
                EXPECT_EQ(hook.m_attack.damage, 1);
            }
            if (o.GetFrameNumber() < 6 && std::find(frames.begin(), frames.end(), o.GetFrameNumber()) == frames.end())
                frames.push_back(static_cast<u8>(o.GetFrameNumber()));
            if (bobbing) {
                EXPECT_LE(o.GetY(), startY - FishHookObj::kLowestAboveStart) << "update " << i;
            }
            EXPECT_GE(o.GetY(), top) << "update " << i;
        }
        EXPECT_EQ(highest, top);
        EXPECT_GE(hits, run.hits);
        if (run.life == 0) {
            EXPECT_EQ(hits, 0);
            EXPECT_EQ(lowest, startY - FishHookObj::kLowestAboveStart) << "without a hit it goes all the way";
        } else {
            // A single full descent in the 500 updates would bring lowest to the limit, so this
            // holds only if hits keep turning the hook back before it gets there.
            EXPECT_LT(lowest, startY - FishHookObj::kLowestAboveStart) << "turned back by its hit";
        }
        // It swings up to 20 pixels to a side and back, from where it began.
        EXPECT_LT(minX, kHeroX);
        EXPECT_GE(minX, kHeroX - 20);
        EXPECT_LE(maxX, kHeroX + 20);
        EXPECT_EQ(frames.size(), 6u) << "hook 30 loops frames 0-5";
        EXPECT_TRUE(PlayedSounds().empty());
    }
}

TEST_F(Hazards, AHookBreaksOnItsOneHitScoresByTheHitterAndFliesOffBeforeItGoes) {
    struct Case {
        const char* what;
        u16 hitterID;  // 41 sidekick, 48 bubble, 47 the hero itself
        bool gloves;
        // Written as two parts, the first by the hitter and the second 5. The gloves double both
        // for the hero, 1 + 5 = 6 becoming 2 + 10 = 12, but leave the sidekick's 15 as it is.
        u16 score;
    };
    // clang-format off
    const Case cases[] = {
        {"sidekick",         WembitObj::kObjIDSidekick, false, 10 + 5},
        {"sidekick, gloves", WembitObj::kObjIDSidekick, true,  10 + 5},
        {"bubble",           WembitObj::kObjIDBubble,   false, 1 + 5},
        {"hero",             WembitObj::kObjIDHero,     false, 1 + 5},
        {"gloved hero",      WembitObj::kObjIDHero,     true,  2 + 10},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        gGlobalUser.m_special = 2;
        FishHookObj hook(FishHookObj::kHookB, "fishhook.anm", kHeroX, kHeroY, nullptr, &gravity_, 0);
        // One plain object plays either the sidekick or a bubble, told apart by its ID. It is made
        // in each case, but the hero's own two cases leave it unused.
        CommonBgCollideObject helper(c.hitterID, "temp_block.anm", 0, 0, nullptr);
        Hero().m_powerGlovesOn = c.gloves ? 1 : 0;
        if (c.hitterID == WembitObj::kObjIDHero) {
            PlaceOnHero(*hook.GetObjectPtr(), 2);
            HeroObj().SetFrameNumber(Hero().m_frameRanges[WembitObj::kRangeCombo1][0][0], true);
            Attack(1);
        } else {
            PlaceAway(*hook.GetObjectPtr());
            const Box m = RectOf(helper, 2), t = RectOf(*hook.GetObjectPtr(), 1);
            // Moves the helper so that the middle of its rectangle 2 falls on the middle of the
            // hook's rectangle 1: a hook from 100 to 120 and a helper from -10 to 10 give a shift
            // of 110 - 0 = 110.
            helper.ChangeXY(static_cast<s16>((t.left + t.right) / 2 - (m.left + m.right) / 2),
                            static_cast<s16>((t.top + t.bottom) / 2 - (m.top + m.bottom) / 2));
            if (c.hitterID == WembitObj::kObjIDSidekick) {
                Hero().m_sidekick = &helper;
            } else {
                Attack(1);
                Hero().m_bubbles[0] = &helper;
            }
        }
        Step(hook);
        EXPECT_EQ(hook.GetObjectPtr()->m_codeState, FishHookObj::kCodeHit);
        // Out of reach of further hits from here on.
        Hero().m_sidekick = nullptr;
        // The helper is a local of this pass, so the hero must not keep pointing to it when the
        // pass ends.
        Hero().m_bubbles[0] = nullptr;
        Hero().m_attackActive = 0;
        const s16 ceiling = static_cast<s16>(HeroBodyBottom() - FishHookObj::kFlyOffAboveHero);
        s16 lastY = hook.GetObjectPtr()->GetY();
        int updates = 0, climbs = 0;
        while (!hook.m_remove && updates < 200) {
            Step(hook);
            ++updates;
            const s16 y = hook.GetObjectPtr()->GetY();
            // The hook may stand still in an update, so only changes are measured. The old y minus
            // the new is positive going up, so a move down or of another size fails.
            if (y != lastY) {
                EXPECT_EQ(lastY - y, FishHookObj::kFlyOffStep) << "update " << updates;
                ++climbs;
            }
            lastY = y;
        }
        ASSERT_TRUE(hook.m_remove);
        EXPECT_EQ(hook.GetObjectPtr()->m_codeState, FishHookObj::kCodeGone);
        EXPECT_LE(lastY, ceiling);
        // With the line above this pins the end to the first step that reaches the ceiling: for a
        // ceiling of 50 and a step of 4 the last y would be from 47 to 50.
        EXPECT_GT(lastY, ceiling - FishHookObj::kFlyOffStep);
        EXPECT_GT(climbs, 0);
        EXPECT_EQ(gGlobalUser.GetScore(), c.score);
        EXPECT_EQ(gGlobalUser.GetSpecial(), 3);
        EXPECT_EQ(hook.m_hitPoints, 0);
        EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"A_SX_MetalOnMetalClank_6.ogg"});
    }
}

// The drift of one bubble worked out on its own: speeds in pixels per
// 60-Hz tick, two ticks an update, each slowing the speed, whole pixels
// taken with the carried rounding.
struct DriftModel {
    // rx and ry hold the part of a pixel left over by the rounding, so that a slow drift still
    // adds up over many updates.
    float vx, vy, rx = 0, ry = 0;
    s16 x, y;
    void Update() {
        float dx = 0, dy = 0;
        for (int t = 0; t < 2; ++t) {
            // A tick moves by the speed before slowing it. From vx = -3 the first update sums -3
            // and -2.76 to -5.76 and leaves a speed of about -2.54.
            dx += vx;
            vx *= 0.92f;
            dy += vy;
            vy *= 0.99f;
        }
        x = static_cast<s16>(x + fru::RoundFloatToInt(dx, rx));
        y = static_cast<s16>(y + fru::RoundFloatToInt(dy, ry));
    }
};

TEST_F(Hazards, AZevovodeBubbleDriftsSlowingInItsOwnersFacingAndPopsAfterItsLifetime) {
    const u64 seeds[] = {1, 77, 4242};
    for (u64 seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TearDown();
        SetUp();
        // The draws the bubble makes: its speed, its vertical sign, its lifetime.
        Math::s_randContext.x = seed;
        // The order and bounds must match the bubble's own draws, so a change there has to be
        // copied here. They give a speed of 3 to 5, a sign of 0 or 1 and a lifetime of 300 to 449.
        const u32 speed = Math::Rand(3) + 3, up = Math::Rand(2), life = Math::Rand(150) + 300;
        Math::s_randContext.x = seed;

        // Made after the seed is put back, so the expected values hold only as long as building
        // the owner draws no random number.
        ZevovodeObj owner(40, "zevovode.anm", 250, 60, nullptr, &gravity_, 0);
        // Set before the bubble exists, because the bubble has to take it over on construction: it
        // is compared before the first update.
        owner.GetObjectPtr()->SetSoftPriority(17);
        // Far above the hero's feet line: nothing it meets.
        auto* bubble = new ZevovodeBubbleObj(0, "lf_bubble.anm", 250, 60, nullptr, 1, &owner);
        owner.m_bubbles[1] = bubble;
        EXPECT_EQ(bubble->GetObjectPtr()->GetSoftPriority(), 17u);
        EXPECT_EQ(bubble->GetObjectPtr()->GetHardwarePriority(), 1u);

        testsupport::RunEngineFrame([&] { bubble->Update(nullptr, &Hero()); });
        EXPECT_EQ(bubble->m_velX, -static_cast<float>(speed)) << "left, as the owner faces";
        EXPECT_EQ(bubble->m_velY, up ? 0.2f : -0.2f);
        // The launch update sets the speeds but does not move the bubble, so the model starts from
        // the place given to the constructor and the two then run in step.
        DriftModel model{bubble->m_velX, bubble->m_velY, 0, 0, 250, 60};

        // Every drift update moves, the one that pops included.
        int updates = 0;
        do {
            testsupport::RunEngineFrame([&] { bubble->Update(nullptr, &Hero()); });
            ++updates;
            model.Update();
            ASSERT_EQ(bubble->GetObjectPtr()->GetX(), model.x) << "update " << updates;
            ASSERT_EQ(bubble->GetObjectPtr()->GetY(), model.y) << "update " << updates;
            ASSERT_LT(updates, 300);
        } while (bubble->GetObjectPtr()->m_codeState == ZevovodeBubbleObj::kCodeDrift);
        EXPECT_EQ(bubble->m_lifetime, static_cast<s32>(life));
        // Each update counts two ticks and the pop needs more than the lifetime: 300 and 301 both
        // give 151 updates, since 150 * 2 = 300 is not yet past either.
        EXPECT_EQ(updates, static_cast<int>(life) / 2 + 1) << "pops when twice the updates pass the lifetime";
        EXPECT_EQ(bubble->GetObjectPtr()->m_codeState, ZevovodeBubbleObj::kCodePop);
        // The total drift: the slowing sums to about speed / 0.08 pixels.
        EXPECT_NEAR(250 - model.x, speed / 0.08, 2.0);

        std::vector<u16> frames;
        while (!bubble->m_remove) {
            testsupport::RunEngineFrame([&] { bubble->Update(nullptr, &Hero()); });
            if (frames.empty() || frames.back() != bubble->GetObjectPtr()->GetFrameNumber())
                frames.push_back(bubble->GetObjectPtr()->GetFrameNumber());
            ASSERT_LT(frames.size(), 10u);
        }
        EXPECT_EQ(frames, (std::vector<u16>{4, 5, 6, 7, 8}));
        EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"A_SX_Smack1_6.ogg"});
        delete bubble;
        EXPECT_EQ(owner.m_bubbles[1], nullptr) << "its slot is free again";
    }
}

TEST_F(Hazards, AZevovodeBubblePopsInTheUpdateItLandsAndDriftsOnWhenBlocked) {
    ZevovodeObj owner(40, "zevovode.anm", 300, 60, nullptr, &gravity_, 0);
    owner.GetObjectPtr()->SetFlipH(true);
    for (bool blocking : {false, true}) {
        SCOPED_TRACE(blocking ? "blocking" : "open");
        gGlobalUser.m_life = 5;
        Hero().m_vulnerable = 1;
        HeroObj().m_codeState = blocking ? WembitObj::kCodeBlock : WembitObj::kCodeIdle;
        HeroObj().SetFlipH(true);  // facing left, towards the bubble
        ZevovodeBubbleObj bubble(0, "lf_bubble.anm", 0, 0, nullptr, 0, &owner);
        PlaceOnHero(*bubble.GetObjectPtr(), 1);
        bubble.GetObjectPtr()->ChangeX(-20);  // on the hero's left, and stays there a while
        testsupport::RunEngineFrame([&] { bubble.Update(nullptr, &Hero()); });
        EXPECT_GT(bubble.m_velX, 0.0f) << "a flipped owner throws to the right";
        EXPECT_EQ(gGlobalUser.GetLife(), 5) << "no attack while launching";
        // Taken after the launch update, so the push measured below comes from the blocked touch
        // alone.
        const s16 heroX = HeroObj().GetX();
        testsupport::RunEngineFrame([&] { bubble.Update(nullptr, &Hero()); });
        EXPECT_EQ(bubble.m_attack.kind, 0);
        EXPECT_EQ(bubble.m_attack.damage, 1);
        if (blocking) {
            EXPECT_EQ(gGlobalUser.GetLife(), 5);
            // The bubble is on the hero's left, so away from it is to the right and x grows by 1.
            EXPECT_EQ(HeroObj().GetX(), heroX + 1) << "pushed a pixel away";
            EXPECT_EQ(bubble.GetObjectPtr()->m_codeState, ZevovodeBubbleObj::kCodeDrift);
            const s16 x = bubble.GetObjectPtr()->GetX();
            testsupport::RunEngineFrame([&] { bubble.Update(nullptr, &Hero()); });
            EXPECT_EQ(bubble.GetObjectPtr()->m_codeState, ZevovodeBubbleObj::kCodeDrift);
            EXPECT_GT(bubble.GetObjectPtr()->GetX(), x);
        } else {
            EXPECT_EQ(gGlobalUser.GetLife(), 4);
            EXPECT_EQ(bubble.GetObjectPtr()->m_codeState, ZevovodeBubbleObj::kCodePop);
        }
    }
    // Slots above 2 are not the owner's.
    owner.m_bubbles[2] = reinterpret_cast<ZevovodeBubbleObj*>(&owner);
    // The pointer in slot 2 is only a non-null marker that the test compares. Index 3 must leave
    // it as it is, and index 2 then empties the slot before the owner goes.
    owner.MarkBubbleGone(3);
    EXPECT_NE(owner.m_bubbles[2], nullptr);
    owner.MarkBubbleGone(2);
    EXPECT_EQ(owner.m_bubbles[2], nullptr);
}

TEST_F(Hazards, AnFPBubbleOffScreenIsFlaggedAtOnceWithoutPopping) {
    DuzodaZiveObj owner(29, "duzoda_zive.anm", 160, 100, nullptr, &gravity_, 0);
    FP_BubbleObj bubble(0, "fp_bubble.anm", -40, 100, nullptr, 2, &owner);
    testsupport::RunEngineFrame([&] { bubble.Update(nullptr, nullptr, &Hero()); });
    EXPECT_TRUE(bubble.m_remove);
    // The off-screen check comes before the launch: the bubble is flagged while still in its
    // created state, with no sequence, sprite or sound.
    EXPECT_EQ(bubble.GetObjectPtr()->m_codeState, FP_BubbleObj::kCodeCreated);
    EXPECT_FALSE(bubble.GetObjectPtr()->IsThereASequence());
    EXPECT_TRUE(ArtSprites().empty());
    EXPECT_TRUE(PlayedSounds().empty());
}

TEST_F(Hazards, FPBubbleArcsTakeTheirSpeedsFromTheirArcAndTheOwnersFacing) {
    // Each arc's vertical speed is add + a draw below bound (pixels a
    // second); an arc beyond the five draws nothing and keeps 0.
    struct Arc {
        u8 arc;
        u32 bound;
        int add;
    };
    // The vertical speeds come out as -15 to -1 for arc 0, 0 to 14 for arc 1, 15 to 24 for arc 2,
    // 25 to 34 for arc 3 and 30 to 39 for arc 4; negative is up.
    const Arc arcs[] = {{0, 15, -15}, {1, 15, 0}, {2, 10, 15}, {3, 10, 25}, {4, 10, 30}, {7, 0, 0}};
    for (bool flipped : {false, true})
        for (const Arc& a : arcs)
            for (u64 seed : {3ull, 1000ull}) {
                SCOPED_TRACE("arc " + std::to_string(a.arc) + " flipped " + std::to_string(flipped) + " seed " +
                             std::to_string(seed));
                Math::s_randContext.x = seed;
                const int vx = int(Math::Rand(60)) + 30;
                // The horizontal speed, 30 to 89, is drawn first and this one second. With a bound
                // of 0 the draw is skipped, as the bubble makes none.
                const int vy = a.bound ? int(Math::Rand(a.bound)) + a.add : 0;
                Math::s_randContext.x = seed;
                DuzodaZiveObj owner(29, "duzoda_zive.anm", 160, 100, nullptr, &gravity_, 0);
                owner.GetObjectPtr()->SetFlipH(flipped);
                FP_BubbleObj bubble(0, "fp_bubble.anm", 160, 60, nullptr, a.arc, &owner);
                testsupport::RunEngineFrame([&] { bubble.Update(nullptr, nullptr, &Hero()); });
                EXPECT_EQ(bubble.GetObjectPtr()->GetVelocityX(), 0);
                testsupport::RunEngineFrame([&] { bubble.Update(nullptr, nullptr, &Hero()); });
                EXPECT_EQ(bubble.GetObjectPtr()->GetVelocityX(), flipped ? vx : -vx);
                EXPECT_EQ(bubble.GetObjectPtr()->GetVelocityY(), vy);
                EXPECT_TRUE(bubble.GetObjectPtr()->InSequence(9, 12)) << "its flight frames";
                // No gravity: the speeds stay.
                for (int i = 0; i < 5; ++i)
                    testsupport::RunEngineFrame([&] { bubble.Update(nullptr, nullptr, &Hero()); });
                EXPECT_EQ(bubble.GetObjectPtr()->GetVelocityY(), vy);
            }
}

TEST_F(Hazards, AnFPBubbleHitsForTwoInEveryStateItsPopIncluded) {
    DuzodaZiveObj owner(29, "duzoda_zive.anm", 300, 100, nullptr, &gravity_, 0);
    gGlobalUser.m_life = 9;
    // Starts 100 pixels above the hero, so the launch update costs no life and the 9 is still
    // whole when the bubble is moved onto it.
    FP_BubbleObj bubble(0, "fp_bubble.anm", kHeroX, kHeroY - 100, nullptr, 1, &owner);
    testsupport::RunEngineFrame([&] { bubble.Update(nullptr, nullptr, &Hero()); });
    // In flight, over the hero.
    PlaceOnHero(*bubble.GetObjectPtr(), 1);
    testsupport::RunEngineFrame([&] { bubble.Update(nullptr, nullptr, &Hero()); });
    EXPECT_EQ(gGlobalUser.GetLife(), 7);
    EXPECT_EQ(bubble.m_attack.kind, 0);
    EXPECT_EQ(bubble.m_attack.damage, 2);
    EXPECT_EQ(bubble.GetObjectPtr()->m_codeState, FP_BubbleObj::kCodePop);
    // While it pops, a hero who can be hurt again is hurt again.
    Hero().m_vulnerable = 1;
    // The attack is still on in the pop state, so the second touch takes another 2: life goes from
    // 9 to 7 to 5.
    testsupport::RunEngineFrame([&] { bubble.Update(nullptr, nullptr, &Hero()); });
    EXPECT_EQ(gGlobalUser.GetLife(), 5);
    EXPECT_TRUE(bubble.GetObjectPtr()->InSequence(4, 8));
    std::vector<u16> frames{bubble.GetObjectPtr()->GetFrameNumber()};
    while (!bubble.m_remove && frames.size() < 10) {
        testsupport::RunEngineFrame([&] { bubble.Update(nullptr, nullptr, &Hero()); });
        if (frames.back() != bubble.GetObjectPtr()->GetFrameNumber())
            frames.push_back(bubble.GetObjectPtr()->GetFrameNumber());
    }
    EXPECT_TRUE(bubble.m_remove);
    EXPECT_EQ(frames, (std::vector<u16>{4, 5, 6, 7, 8}));
    EXPECT_TRUE(PlayedSounds().empty()) << "its pop is silent";
}

}  // namespace
