// The carp, the ikuzo and the anchovy punk against the real hero and attack manager over its generated
// animation, in process with the audio log, the engine's frame hooks and a
// fixed random seed. The hero stands still where the fixture puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EngineFrame.h"
#include "ExchangeFixture.h"
#include "SpCollisionLayer.h"
#include "enemies/AnchovyPunkObj.h"
#include "enemies/CarpObj.h"
#include "enemies/IkuzoObj.h"
#include "platformer/EnemyAttackManager.h"

using namespace platformertest;

namespace {

// Runs the carp, the ikuzo and the anchovy punk through their code states one engine update at a
// time, and checks state, movement, hit points, random choices and sounds against exact update
// counts. Make builds an enemy, Step updates it with the shared camera, hero and attack manager,
// and the tests force a state or plant a hit before counting updates. Tests over several cases
// call TearDown and SetUp by hand to renew the fixture, the manager and the gGlobalUser values;
// camera_ is not among them and keeps its value until a test sets it. Replacing the manager with
// one made with 0 makes enemies wait.
class EnemiesB : public FightTest<EnemiesB> {
public:
    // One update, through the engine's frame hooks.
    template <class T>
    void Step(T& e) {
        testsupport::RunEngineFrame([&] { e.Update(&camera_, &Hero(), manager_.get(), 0); });
    }

protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        gGlobalUser.SetScoreMultiplier(4);
        gGlobalUser.m_life = 10;
        gGlobalUser.m_leftLimit = 0;
        manager_.reset(new EnemyAttackManager(2));
    }
    void TearDown() override {
        // The manager goes before the base fixture, in the reverse order of SetUp.
        manager_.reset();
        ExchangeTest::TearDown();
    }

    template <class T>
    std::unique_ptr<T> Make(s16 x, s16 y, const char* anim) {
        // The null is the play-field's collision layer. A test that needs ceilings has to
        // construct its enemy itself and pass a layer there.
        return std::unique_ptr<T>(new T(T::kTraits.objectID, anim, x, y, nullptr, &gravity_, 0));
    }
    std::unique_ptr<CarpObj> Carp(s16 x) { return Make<CarpObj>(x, kHeroY, "carp.anm"); }
    std::unique_ptr<IkuzoObj> Ikuzo(s16 x) { return Make<IkuzoObj>(x, kHeroY, "ikuzo.anm"); }
    std::unique_ptr<AnchovyPunkObj> Punk(s16 x) { return Make<AnchovyPunkObj>(x, kHeroY, "anchovy_punk.anm"); }
    // The volumes file was started at, in the order played.
    std::vector<int> VolumesOf(const std::string& file) const {
        // Reads the audio log again from its start, one JSON object a line, and keeps only the
        // StartAudio calls. A matching call without a volume gives -1, so it still shows up in a
        // comparison with the expected list.
        std::vector<int> out;
        std::ifstream in(audioLog_);
        std::string line;
        while (std::getline(in, line)) {
            const nlohmann::json j = nlohmann::json::parse(line);
            const std::string f = j.value("file", "");
            // Matches the end of the logged name, so a path in front of the file name does no
            // harm. The length test must come first: the sizes are unsigned, and subtracting a
            // longer name would wrap to a huge start position, on which compare throws.
            if (j.value("call", "") == "StartAudio" && f.size() >= file.size() &&
                f.compare(f.size() - file.size(), file.size(), file) == 0)
                out.push_back(j.value("volume", -1));
        }
        return out;
    }
    // Moves the punk onto its waiting point as last measured.
    static void OntoWaitingPoint(AnchovyPunkObj& p) { p.m_object.ChangeXY(p.m_waitOffsetX, p.m_waitOffsetY); }
    // Updates while the code state stays `code` (at most limit); how many.
    template <class T>
    int StepWhile(T& e, u8 code, int limit = 400) {
        // Counts the update in which the state changes as well, so leaving on the third step gives
        // 3. Another state on entry gives 0; a state never left gives limit.
        int n = 0;
        while (n < limit && e.m_object.m_codeState == code) {
            Step(e);
            ++n;
        }
        return n;
    }

    Vec2D camera_{0, 0};
    std::unique_ptr<EnemyAttackManager> manager_;
};

TEST_F(EnemiesB, HitPointsComeFromTheDifficulty) {
    for (u8 difficulty : {0, 1}) {
        gGlobalUser.SetDifficulty(difficulty);
        // Each enemy is built after the difficulty is set and asked before its first update, so
        // these are its starting points.
        EXPECT_EQ(Carp(0)->GetHitPoints(), difficulty ? 6 : 4);
        EXPECT_EQ(Ikuzo(0)->GetHitPoints(), difficulty ? 7 : 5);
        EXPECT_EQ(Punk(0)->GetHitPoints(), difficulty ? 3 : 2);
    }
}

// ---- The carp -------------------------------------------------------------------

TEST_F(EnemiesB, ACarpsLandedChargeTurnsToBackingAwayAtOnceAMissedOneRunsItsTime) {
    for (bool vulnerable : {true, false}) {
        SCOPED_TRACE(vulnerable ? "landed" : "missed");
        TearDown();
        SetUp();
        Hero().m_vulnerable = vulnerable ? 1 : 0;
        auto carp = Carp(kHeroX + 100);
        Step(*carp);
        carp->m_object.ChangeCodeState(CarpObj::kCodeCharge);
        Step(*carp);
        ASSERT_EQ(carp->m_object.m_codeState, CarpObj::kCodeCharge);
        const s16 start = carp->m_object.GetX();
        // Starts at 1 for the charging update stepped just above.
        int updates = 1;
        // Stops at the landing as well as at a change of state, because the landing update only
        // costs the hero life; the state changes an update later, and that is checked on its own
        // below.
        while (carp->m_object.m_codeState == CarpObj::kCodeCharge && gGlobalUser.GetLife() == 10 && updates < 200) {
            Step(*carp);
            ++updates;
        }
        if (vulnerable) {
            ASSERT_LT(gGlobalUser.GetLife(), 10);
            EXPECT_EQ(carp->m_chargeLanded, 1);
            const s16 x = carp->m_object.GetX();
            Step(*carp);
            EXPECT_EQ(carp->m_object.m_codeState, CarpObj::kCodeBackAway) << "the update after the landing";
            EXPECT_EQ(carp->m_object.GetX(), x) << "a landed charge does not step on";
        } else {
            // Two ticks an update: 121 ticks are 61 updates, 3 px each; the
            // 62nd asks for backing away.
            EXPECT_EQ(carp->m_object.m_codeState, CarpObj::kCodeBackAway);
            EXPECT_EQ(updates, 62);
            // start was read after the first 3 px step, so 60 of the 61 steps lie between the two
            // positions: 180 px.
            EXPECT_EQ(start - carp->m_object.GetX(), 3 * 60);
            EXPECT_EQ(gGlobalUser.GetLife(), 10);
        }
    }
}

TEST_F(EnemiesB, ACarpChargingAtTheArenaEdgeStopsThereAlsoAfterTheViewMoved) {
    const struct Case {
        const char* name;
        u16 leftLimit;
        s16 carpX, heroX;
        bool rightEdge;
    } cases[] = {
        {"left edge", 0, 60, 0, false},
        {"left edge, view moved", 150, 230, 100, false},
        {"right edge", 0, 260, 320, true},
        {"right edge, view moved", 150, 410, 480, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Keeps the charge from landing, which would end it before it gets to the edge.
        Hero().m_vulnerable = 0;
        gGlobalUser.m_leftLimit = c.leftLimit;
        // The camera offset is added to a world position to get the screen position, so a left
        // limit of 150 needs -150 to put the arena's edge at screen 0. It is set for every case
        // because the previous case's value would otherwise remain.
        camera_.x = -static_cast<s32>(c.leftLimit);
        HeroObj().SetX(c.heroX);
        auto carp = Carp(c.carpX);
        Step(*carp);
        carp->m_object.ChangeCodeState(CarpObj::kCodeCharge);
        Step(*carp);
        StepWhile(*carp, CarpObj::kCodeCharge);
        // Ending in idle shows that the edge stopped the charge; one that runs out of time ends in
        // backing away.
        EXPECT_EQ(carp->m_object.m_codeState, CarpObj::kCodeIdle);
        const s16 half = carp->m_ownHalfWidth;
        // With the limit at 150 the arena runs from 150 to 470, so the centre stops half a body
        // inside: 150 + half or 470 - half.
        EXPECT_EQ(carp->m_object.GetObjectCenterX(), c.rightEdge ? c.leftLimit + 320 - half : c.leftLimit + half);
        // Its whole body, not only its feet, stays inside the room (the view
        // once the arena holds), so a child sees all of it where it waits.
        EXPECT_GE(carp->m_object.GetCollisionRectLeft(1), c.leftLimit);
        EXPECT_LE(carp->m_object.GetCollisionRectRight(1), c.leftLimit + 319);
    }
}

TEST_F(EnemiesB, AHitCarpGuardsThirtyUpdatesTakingNoHitThenComesBack) {
    auto carp = Carp(kHeroX + 100);
    for (int i = 0; i < 3; ++i)
        Step(*carp);
    // Swung at from now on, on top of the hero: the swing hurts it once.
    Swing(1);
    int updates = 0;
    // The hero's one swing stays active and in reach through all these updates, yet the carp may
    // lose only a single point, 4 to 3. The limit of 100 ends the loop if the guard never comes.
    while (carp->m_object.m_codeState != CarpObj::kCodeGuard && updates++ < 100) {
        PlaceOnHero(carp->m_object, 2);
        Step(*carp);
    }
    ASSERT_EQ(carp->m_object.m_codeState, CarpObj::kCodeGuard);
    EXPECT_EQ(carp->GetHitPoints(), 3);
    EXPECT_EQ(Count("A_SX_LargeEnemyGetHit_6.ogg"), 1);
    // A fresh swing all through the guard.
    HeroObj().m_seqState = WembitObj::kSeqIdle;
    // One update with the hero idle separates the two swings. Without it the unchanged hit points
    // could be put down to the first swing having already landed, and not to the guard.
    PlaceOnHero(carp->m_object, 2);
    Step(*carp);
    Swing(3);
    // Starts at 1 because the update with the idle hero was already spent in the guard. The 31
    // expected below also includes the update that turns to approaching.
    int guard = 1;
    while (carp->m_object.m_codeState == CarpObj::kCodeGuard && guard < 100) {
        PlaceOnHero(carp->m_object, 2);
        Step(*carp);
        ++guard;
    }
    EXPECT_EQ(guard, 31);
    EXPECT_EQ(carp->GetHitPoints(), 3);
    EXPECT_EQ(carp->m_object.m_codeState, CarpObj::kCodeApproach);
}

TEST_F(EnemiesB, ACarpHitDownToOnePointFallsOverAndToNoneIsKnockedOutAndRemoved) {
    // The points left decide the state: 2 - 1 = 1 falls over, 3 - 1 = 2 is merely hurt, 2 - 5 is
    // below zero and knocks it out.
    const struct Case {
        const char* name;
        s16 hitPoints, damage;
        u8 code;
        const char* sound;
    } cases[] = {
        {"2 hit for 1", 2, 1, CarpObj::kCodeFallOver, "A_SX_Collapse_6.ogg"},
        {"3 hit for 1", 3, 1, CarpObj::kCodeHurt, nullptr},
        {"2 hit for 5", 2, 5, CarpObj::kCodeKnockedOut, "A_SX_LargeEnemyKnockedDown_6.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto carp = Carp(kHeroX + 100);
        // Overrides the points the difficulty gave, so the cases hold whatever that setting is.
        carp->m_hitPoints = c.hitPoints;
        for (int i = 0; i < 3; ++i)
            Step(*carp);
        Hit(*carp, c.damage);
        Step(*carp);
        EXPECT_EQ(carp->m_object.m_codeState, c.code);
        EXPECT_EQ(Count("A_SX_LargeEnemyGetHit_6.ogg"), 1);
        StepWhile(*carp, c.code);
        if (c.code == CarpObj::kCodeFallOver) {
            EXPECT_EQ(Count(c.sound), 1);
            // Falling over takes no further point, and the carp gets up to back away with the one
            // it has left.
            EXPECT_EQ(carp->GetHitPoints(), 1);
            EXPECT_EQ(carp->m_object.m_codeState, CarpObj::kCodeBackAway);
        } else if (c.code == CarpObj::kCodeKnockedOut) {
            EXPECT_EQ(Count(c.sound), 1);
            // The knock-out has freed the carp's place on both sides of the hero, before the body
            // is removed.
            EXPECT_EQ(manager_->GetSideCount(0) + manager_->GetSideCount(1), 0);
            ASSERT_EQ(carp->m_object.m_codeState, CarpObj::kCodeLieStill);
            int lying = 0;
            while (!carp->m_remove && lying < 200) {
                Step(*carp);
                ++lying;
            }
            // Gone on its 69th update in code 10.
            EXPECT_EQ(lying, 69);
        } else {
            EXPECT_EQ(carp->m_object.m_codeState, CarpObj::kCodeGuard);
        }
    }
}

TEST_F(EnemiesB, ACarpRefusedASlotBacksOffWhenCloseStandsAtMiddleDistanceAndComesInWhenFar) {
    const struct Case {
        const char* name;
        s16 distance, footOffset;  // of the hero from the carp
        int dx, dy;                // its steps an update, + toward the hero
        u8 seq;
    } cases[] = {
        {"30 px: backs off, not up", 30, 20, -1, 0, 2},
        {"100 px: stands", 100, 20, 0, 0, 1},
        {"200 px: comes in and up to the feet line", 200, 20, 1, 1, 2},
        {"200 px, feet level: comes in only", 200, 4, 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Replaces the manager SetUp made with one that gives no slot, so the carp's request is
        // answered with kWait.
        manager_.reset(new EnemyAttackManager(0));
        // The hero at the arena's left, the carp to its right.
        HeroObj().SetX(40);
        auto carp = Carp(40);
        Step(*carp);
        const Box hero = RectOf(HeroObj(), 0), body = RectOf(carp->m_object, 0);
        const s16 heroCentre = static_cast<s16>((hero.left + hero.right) / 2);
        // ChangeXY moves by a difference, so this is the wanted place minus the present one. With
        // both centres at 40 and a distance of 100 the carp moves 100 to the right; vertically its
        // box ends footOffset above the bottom of the hero's.
        carp->m_object.ChangeXY(static_cast<s16>(heroCentre + c.distance - (body.left + body.right) / 2),
                                static_cast<s16>(hero.bottom - c.footOffset - body.bottom));
        carp->m_object.ChangeCodeState(CarpObj::kCodeWait);
        Step(*carp);
        ASSERT_EQ(carp->m_attackReply, EnemyAttackManager::kWait);
        // Negative because the offset runs from the carp to the hero, who stands on its left.
        ASSERT_EQ(carp->m_heroXOffset, -c.distance);
        ASSERT_EQ(carp->m_heroFootOffset, c.footOffset);
        // The bands: within touch + 40 it backs off, up to touch + 120 it
        // stands, beyond it comes in. Ten updates keep each case in its band.
        const s16 touch = static_cast<s16>(carp->m_ownHalfWidth + carp->m_heroHalfWidth);
        ASSERT_LT(30 + 10, touch + 40);
        ASSERT_GE(100, touch + 40);
        ASSERT_LE(100, touch + 120);
        ASSERT_GT(200 - 10, touch + 120);
        // Read after the first waiting update, so exactly the ten updates of the loop are
        // measured.
        const s16 x0 = carp->m_object.GetX(), y0 = carp->m_object.GetY();
        const u16 frame0 = carp->m_object.GetFrameNumber();
        bool frameMoved = false;
        for (int i = 0; i < 10; ++i) {
            Step(*carp);
            ASSERT_EQ(carp->m_object.m_codeState, CarpObj::kCodeWait) << "update " << i;
            EXPECT_EQ(carp->m_object.m_seqState, c.seq) << "update " << i;
            frameMoved = frameMoved || carp->m_object.GetFrameNumber() != frame0;
        }
        // Toward the hero is left, toward its feet line down.
        EXPECT_EQ(x0 - carp->m_object.GetX(), 10 * c.dx);
        // Down is positive. From 20 px above the feet line ten steps still leave 10 to go, so the
        // carp moves in every update, while an offset of 4 already counts as level.
        EXPECT_EQ(carp->m_object.GetY() - y0, 10 * c.dy);
        EXPECT_TRUE(frameMoved) << "the sequence runs on, not restarted every update";
    }
}

// ---- The ikuzo ------------------------------------------------------------------

TEST_F(EnemiesB, AnIkuzoLevelWithTheHeroAndFarAwayStandsStill) {
    // The view on it, so the screen clamp leaves it where it is.
    camera_.x = -300;
    auto ikuzo = Ikuzo(kHeroX + 420);
    Step(*ikuzo);
    // The first update measured how far the hero's feet are below the ikuzo's; moving by that
    // amount puts the two level.
    ikuzo->m_object.ChangeY(ikuzo->m_heroFootOffset);
    const s16 y = ikuzo->m_object.GetY();
    for (int i = 0; i < 200; ++i)
        Step(*ikuzo);
    EXPECT_EQ(ikuzo->m_object.m_codeState, IkuzoObj::kCodeWait);
    EXPECT_EQ(ikuzo->m_object.GetX(), kHeroX + 420);
    EXPECT_EQ(ikuzo->m_object.GetY(), y);
    // Nearer, it sets off.
    ikuzo->m_object.SetX(kHeroX + 380);
    // It stood still at 420 px and goes at 380, so the distance at which it sets off lies between
    // the two.
    Step(*ikuzo), Step(*ikuzo);
    EXPECT_EQ(ikuzo->m_object.m_codeState, IkuzoObj::kCodeApproach);
}

TEST_F(EnemiesB, AnApproachingIkuzoKeepsItsSpeedOnTheUpdateTheHeroCrossesOver) {
    // Above the hero, so it does not close in.
    auto ikuzo = Ikuzo(kHeroX + 10);
    ikuzo->m_object.SetY(kHeroY - 60);
    Step(*ikuzo), Step(*ikuzo), Step(*ikuzo);
    ASSERT_EQ(ikuzo->m_object.m_codeState, IkuzoObj::kCodeApproach);
    // The hero is to the left and below, so the speed is negative across and positive down.
    EXPECT_EQ(ikuzo->m_object.GetVelocityX(), -60);
    EXPECT_EQ(ikuzo->m_object.GetVelocityY(), 60);
    // Puts the hero 40 px to the right of the ikuzo, which turns the sign of the measured offset
    // between two updates.
    HeroObj().SetX(static_cast<s16>(ikuzo->m_object.GetX() + 40));
    Step(*ikuzo);
    // The turn comes one update late: the first update after the hero crossed still moves at -60,
    // and the second has 60.
    EXPECT_EQ(ikuzo->m_object.GetVelocityX(), -60) << "the update the offset changed sign";
    Step(*ikuzo);
    EXPECT_EQ(ikuzo->m_object.GetVelocityX(), 60);
}

TEST_F(EnemiesB, AnIkuzoGoingRoundUnderACeilingNearTheHerosFeetApproachesAgain) {
    Sp::CollisionLayer field("FUZMIRE_PF_1_1.LYR");
    // A cell with 64 free pixels under it, away from the edges.
    s32 cx = -1, cy = -1;
    // Searches cell by cell, 8 px at a time, for a filled cell whose next 64 px downwards are free
    // in three columns: its own and those 24 px to either side. Both loops end once cx is set; -1
    // can mark "not found" because x starts at 64.
    for (s32 y = 8; y < 400 && cx < 0; y += 8)
        for (s32 x = 64; x < 1200 && cx < 0; x += 8) {
            if (field.GetTypeID(x, y) == 0)
                continue;
            bool free = true;
            for (s32 d = 8; d <= 64 && free; d += 8)
                free = field.GetTypeID(x, y + d) == 0 && field.GetTypeID(x - 24, y + d) == 0 &&
                       field.GetTypeID(x + 24, y + d) == 0;
            if (free)
                cx = x, cy = y;
        }
    ASSERT_GE(cx, 0) << "no ceiling in the play-field";
    const struct Case {
        const char* name;
        s16 below;     // box top this far below the ceiling's underside
        s16 heroFeet;  // the hero's feet line below the ikuzo's
        u8 code;
    } cases[] = {
        {"under the ceiling", 0, 20, IkuzoObj::kCodeApproach},
        {"hero's feet 30 px down", 0, 30, IkuzoObj::kCodeGoAround},
        {"clear of it", 20, 20, IkuzoObj::kCodeGoAround},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<IkuzoObj> ikuzo(new IkuzoObj(34, "ikuzo.anm", 0, 0, &field, &gravity_, 0));
        const Box box = RectOf(ikuzo->m_object, 0);
        // The first pixel row under the cell: a cell found at y 40 gives 48.
        const s16 ceilingBottom = static_cast<s16>((cy / 8) * 8 + 8);
        // The ikuzo was built at 0, 0, so box.top is the distance of its box from its position.
        // With a ceiling ending at 48, a box top of -50 and below 0 it is set at y 98, and the box
        // touches the ceiling at 48.
        ikuzo->m_object.SetXY(static_cast<s16>(cx), static_cast<s16>(ceilingBottom + c.below - box.top));
        // Puts the cell's x at screen 160 and its underside at screen 60, so that the screen clamp
        // does not shift the ikuzo away from the ceiling.
        camera_ = {static_cast<s32>(160 - cx), static_cast<s32>(60 - ceilingBottom)};
        HeroObj().SetXY(static_cast<s16>(cx - 60), ikuzo->m_object.GetY());
        HeroObj().ChangeY(
            static_cast<s16>(RectOf(ikuzo->m_object, 1).bottom - RectOf(HeroObj(), 1).bottom + c.heroFeet));
        Step(*ikuzo);
        // Corrects the hero by what the first update really measured: wanted 20 and measured 23
        // moves him up 3. The check of m_heroFootOffset below confirms the result.
        HeroObj().ChangeY(static_cast<s16>(c.heroFeet - ikuzo->m_heroFootOffset));
        ikuzo->m_object.ChangeCodeState(IkuzoObj::kCodeGoAround);
        // The upward stage is set directly, so the very next update is the one that meets the
        // ceiling. Only the case that touches it with the hero's feet 20 px down goes back to
        // approaching.
        ikuzo->m_stage = IkuzoObj::kStageUp;
        Step(*ikuzo);
        EXPECT_EQ(ikuzo->m_heroFootOffset, c.heroFeet);
        EXPECT_EQ(ikuzo->m_object.m_codeState, c.code);
    }
}

TEST_F(EnemiesB, AHurtIkuzoPunchesBackExactlyWhenItsDrawIsZero) {
    int punches = 0, waits = 0;
    for (u32 seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        TearDown();
        SetUp();
        auto ikuzo = Ikuzo(kHeroX + 150);
        for (int i = 0; i < 3; ++i)
            Step(*ikuzo);
        Hit(*ikuzo, 1);
        ASSERT_EQ(ikuzo->m_object.m_codeState, IkuzoObj::kCodeHurt);
        EXPECT_EQ(Count("A_SX_LargeEnemyGetHit_6.ogg"), 1);
        // The choice falls in the update after the hurt sequence is done, so the generator is set
        // only then; earlier draws cannot shift the result.
        while (!ikuzo->m_object.IsSequenceDone())
            Step(*ikuzo);
        Math::s_randContext.x = seed * 7919;
        const auto saved = Math::s_randContext;
        // Looks at the coming draw and then puts the generator back, so the ikuzo's own Rand(5) in
        // the next step returns the same number.
        const bool zero = Math::Rand(5) == 0;
        Math::s_randContext = saved;
        Step(*ikuzo);
        const u8 next = ikuzo->m_object.m_codeState;
        EXPECT_EQ(next, zero ? IkuzoObj::kCodePunch : IkuzoObj::kCodeWait);
        if (zero) {
            ++punches;
            // The punch sound is counted after one more update, the first one run in the punch
            // state.
            Step(*ikuzo);
            EXPECT_EQ(Count("A_SX_LargeEnemyPunch1_6.ogg"), 1);
        } else {
            ++waits;
        }
    }
    // Both outcomes have to turn up among the twelve seeds, or one half of the rule would pass
    // without being tried.
    EXPECT_GT(punches, 0);
    EXPECT_GT(waits, 0);
}

TEST_F(EnemiesB, AnIkuzoKnockedOutLiesStillThenGoes) {
    auto ikuzo = Ikuzo(kHeroX + 150);
    for (int i = 0; i < 3; ++i)
        Step(*ikuzo);
    Hit(*ikuzo, 100);
    Step(*ikuzo);
    EXPECT_EQ(ikuzo->m_object.m_codeState, IkuzoObj::kCodeKnockedOut);
    StepWhile(*ikuzo, IkuzoObj::kCodeKnockedOut);
    EXPECT_EQ(Count("A_SX_LargeEnemyKnockedDown_6.ogg"), 1);
    ASSERT_EQ(ikuzo->m_object.m_codeState, IkuzoObj::kCodeLieStill);
    int lying = 0;
    while (!ikuzo->m_remove && lying < 200) {
        Step(*ikuzo);
        ++lying;
    }
    // Leaves room for 61, 62 or 63 updates of lying still.
    EXPECT_GT(lying, 60);
    EXPECT_LT(lying, 64);
}

// ---- The anchovy punk -----------------------------------------------------------

TEST_F(EnemiesB, APunkDodgesOneHitInThreeOfSevenDamageOrLessNeverAHeavierOne) {
    const struct Case {
        const char* name;
        u8 power;
        bool bubble;
    } cases[] = {{"plain 1", 1, false}, {"bubble 3", 3, true}, {"plain 8", 8, false}};
    for (const Case& c : cases) {
        int dodges = 0, hits = 0;
        for (u32 seed = 1; seed <= 9; ++seed) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            TearDown();
            SetUp();
            // Gives the punk 3 points instead of 2, so a hit of 1 leaves it hurt while 3 and 8
            // knock it out.
            gGlobalUser.SetDifficulty(1);
            auto punk = Punk(kHeroX + 100);
            Step(*punk);
            // Walking draws nothing, so the hit's draw is the next one.
            punk->m_object.ChangeCodeState(AnchovyPunkObj::kCodeWalkPunch);
            Step(*punk);
            PlaceOnHero(punk->m_object, 2);
            HeroObj().m_seqState = c.bubble ? WembitObj::kSeqBubbleBlast : WembitObj::kSeqCombo;
            Attack(c.power);
            Math::s_randContext.x = seed * 104729;
            const auto saved = Math::s_randContext;
            // The draw is read ahead and the generator restored, so the punk's own draw in the
            // step below gives the same number.
            const bool zero = Math::Rand(3) == 0;
            Math::s_randContext = saved;
            const u16 score = gGlobalUser.GetScore();
            Step(*punk);
            // A zero draw is not enough: at power 8 the punk is hit whatever was drawn. A hit from
            // the bubble blast follows the same limit as the combo.
            const bool dodged = zero && c.power <= 7;
            if (dodged) {
                ++dodges;
                EXPECT_EQ(punk->m_object.m_codeState, AnchovyPunkObj::kCodeDodge);
                EXPECT_EQ(punk->GetHitPoints(), 3);
                EXPECT_EQ(gGlobalUser.GetScore(), score);
                // A dodged swing sets neither guard, while one that lands sets m_swingGuard.
                EXPECT_EQ(punk->m_swingGuard + punk->m_hurtGuard, 0);
            } else {
                ++hits;
                // The result stops at zero: from 3 points, power 1 leaves 2, and power 3 or 8
                // leaves 0.
                const s16 left = static_cast<s16>(c.power >= 3 ? 0 : 3 - c.power);
                EXPECT_EQ(punk->GetHitPoints(), left);
                EXPECT_EQ(punk->m_object.m_codeState,
                          left == 0 ? AnchovyPunkObj::kCodeKnockedOut : AnchovyPunkObj::kCodeHurt);
                EXPECT_EQ(punk->m_swingGuard, 1);
            }
        }
        SCOPED_TRACE(c.name);
        if (c.power <= 7)
            EXPECT_GT(dodges, 0);
        else
            EXPECT_EQ(dodges, 0);
        EXPECT_GT(hits, 0);
    }
}

TEST_F(EnemiesB, APunkHitByTheComboInTheUpdateItWouldPunchDoesNotPunch) {
    // The life the hero loses in each update of a punch; the combo of
    // `power` lands on the punk in update `swingAt` (none when negative).
    const auto punch = [&](int swingAt, u8 power) {
        TearDown();
        SetUp();
        gGlobalUser.SetDifficulty(1);
        auto punk = Punk(kHeroX + 100);
        Step(*punk);
        punk->m_object.ChangeCodeState(AnchovyPunkObj::kCodePunch);
        std::vector<int> lost;
        // The first pass always runs, and later ones only while the punk is still punching. The
        // update in which a hit ends the punch is still recorded, since its loss is stored before
        // this condition is tested again.
        for (int i = 0; i < 40 && (i == 0 || punk->m_object.m_codeState == AnchovyPunkObj::kCodePunch); ++i) {
            PlaceOnHero(punk->m_object, 2);
            Hero().m_vulnerable = 1;
            // The hero is put back to idle and vulnerable before each update, so a punch that
            // reached him earlier cannot change how the next update turns out.
            HeroObj().m_codeState = HeroObj().m_prevCodeState = WembitObj::kCodeIdle;
            if (i == swingAt) {
                Swing(power);
            } else {
                HeroObj().m_seqState = WembitObj::kSeqIdle;
                Hero().m_attackActive = 0;
            }
            // Life goes back to 10 every time, so each entry holds the loss of its own update and
            // not a running total.
            gGlobalUser.m_life = 10;
            Step(*punk);
            lost.push_back(10 - gGlobalUser.GetLife());
            if (i == swingAt) {
                EXPECT_NE(punk->m_object.m_codeState, AnchovyPunkObj::kCodePunch) << "the combo landed";
            }
        }
        return lost;
    };
    // The run without a swing finds the update in which the punch connects. If the losses were 0,
    // 0, 0, 1, at would be 3, and the runs below land the combo in exactly that update.
    const std::vector<int> alone = punch(-1, 0);
    const auto reaches = std::find_if(alone.begin(), alone.end(), [](int l) { return l > 0; });
    ASSERT_NE(reaches, alone.end()) << "unhit, the punch reaches the hero";
    const int at = static_cast<int>(reaches - alone.begin());
    // A light hit (hurt, or dodged) and a knock-out.
    for (u8 power : {1, 100}) {
        SCOPED_TRACE(testing::Message() << "power " << int(power));
        const std::vector<int> hit = punch(at, power);
        // The hit run ends when the punch is broken off, so it may be shorter than the first; the
        // entry has to exist before it is read.
        ASSERT_GT(hit.size(), static_cast<size_t>(at));
        EXPECT_EQ(hit[at], 0) << "no punch in the update it was hit";
    }
}

TEST_F(EnemiesB, APunkDodgeJumpsAndLandsWithAThudThenWaits) {
    auto punk = Punk(kHeroX + 100);
    Step(*punk);
    punk->m_object.ChangeCodeState(AnchovyPunkObj::kCodeDodge);
    Step(*punk);
    // Positive is to the right, and the punk stands to the right of the hero.
    EXPECT_EQ(punk->m_object.GetVelocityX(), 50) << "away from the hero";
    int highest = 0, updates = 0;
    while (punk->m_object.m_codeState == AnchovyPunkObj::kCodeDodge && updates < 200) {
        Step(*punk);
        // Up is negative, so the smallest offset is the top of the jump. It must pass 40 px and be
        // back at 0 on landing.
        highest = std::min(highest, static_cast<int>(punk->m_drawOffset.y));
        ++updates;
    }
    EXPECT_EQ(punk->m_object.m_codeState, AnchovyPunkObj::kCodeWait);
    EXPECT_LT(highest, -40);
    EXPECT_EQ(punk->m_drawOffset.y, 0);
    EXPECT_EQ(Count("A_SX_HeavyAttackSwish1_6.ogg"), 1);
    EXPECT_EQ(Count("A_SX_ThudOnGroundShort_6.ogg"), 1);
}

TEST_F(EnemiesB, APunkRefusedASlotWaitsAndAttacksOnlyAtItsWideOrNarrowWaitingPoint) {
    const struct Case {
        const char* name;
        u8 wide;
        bool onPoint;
        s16 side;  // the point off the hero's centre
    } cases[] = {
        {"off the point", 0, false, 80},
        {"at +80", 0, true, 80},
        {"wide, at -80", 1, true, -80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // With no slot to give, the manager leaves the punk waiting, so the walks toward the hero
        // that need a slot must not occur.
        manager_.reset(new EnemyAttackManager(0));
        auto punk = Punk(kHeroX + 160);
        punk->m_wide = c.wide;
        Step(*punk);
        ASSERT_EQ(punk->m_attackReply, EnemyAttackManager::kWait);
        // m_wide picks the side of the waiting point: 0 puts it 80 px right of the hero's centre,
        // 1 puts it 80 px left.
        EXPECT_EQ(punk->m_waitX - punk->m_heroCentreX, c.side);
        if (c.onPoint)
            OntoWaitingPoint(*punk);
        bool walked = false, attacked = false;
        // 300 updates are enough for a punk on its point to attack, and for one off its point to
        // change sides.
        for (int i = 0; i < 300; ++i) {
            Step(*punk);
            const u8 code = punk->m_object.m_codeState;
            walked = walked || code == AnchovyPunkObj::kCodeWalkPunch || code == AnchovyPunkObj::kCodeWalkKick;
            attacked = attacked || code == AnchovyPunkObj::kCodePunch || code == AnchovyPunkObj::kCodeKick;
            if (attacked)
                break;
        }
        EXPECT_FALSE(walked);
        EXPECT_EQ(attacked, c.onPoint);
        // A punk that never reached its point has switched m_wide from 0 to 1 in the meantime,
        // which moved the point from +80 to -80.
        if (!c.onPoint) {
            EXPECT_EQ(punk->m_wide, 1);
            EXPECT_EQ(punk->m_waitX - punk->m_heroCentreX, -80);
        }
    }
}

TEST_F(EnemiesB, APunksTripSoundPlaysAtFullVolumeWhateverTheEffectsVolume) {
    gGlobalUser.SetSFXVolume(100);
    auto punk = Punk(kHeroX + 150);
    Step(*punk);
    punk->m_object.ChangeCodeState(AnchovyPunkObj::kCodeKnockedOut);
    Step(*punk);
    // Knocked out: its fall trips, then it lies 31 updates and goes.
    StepWhile(*punk, AnchovyPunkObj::kCodeKnockedOut);
    ASSERT_EQ(punk->m_object.m_codeState, AnchovyPunkObj::kCodeLieStill);
    // Comparing whole lists also checks that each sound was started just once. The get-hit sound
    // follows the effects volume of 100; the trip sound does not.
    EXPECT_EQ(VolumesOf("A_SX_SmallEnemyTrip_6.ogg"), std::vector<int>{255});
    EXPECT_EQ(VolumesOf("A_SX_SmallEnemyGetHit_6.ogg"), std::vector<int>{100});
    // Includes the update that leaves the lying state. The removal flag is expected only after one
    // more step.
    EXPECT_EQ(StepWhile(*punk, AnchovyPunkObj::kCodeLieStill), 31);
    Step(*punk);
    EXPECT_EQ(punk->m_remove, 1);
}

TEST_F(EnemiesB, APunkStandingForAgesStillDrawsOnTheGround) {
    auto punk = Punk(kHeroX + 150);
    Step(*punk);
    // No state of its own, only the jump axis at the end of each update.
    punk->m_object.m_codeState = punk->m_object.m_prevCodeState = AnchovyPunkObj::kCodeGone;
    // Calls the state update directly, without engine frames. A height that grew by as little as
    // one each call would be far from 0 by the end, or beyond what 16 bits can hold.
    for (int i = 0; i < 200000; ++i)
        punk->UpdateCodeState(manager_.get(), punk->m_attackToken);
    EXPECT_EQ(punk->m_drawOffset.y, 0);
    EXPECT_EQ(punk->m_jumpHeight, 0);
}

}  // namespace
