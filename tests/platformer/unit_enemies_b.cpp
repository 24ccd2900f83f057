// The carp against the real hero and attack manager over its generated
// animation, in process with the audio log, the engine's frame hooks and a
// fixed random seed. The hero stands still where the fixture puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EngineFrame.h"
#include "ExchangeFixture.h"
#include "enemies/CarpObj.h"
#include "platformer/EnemyAttackManager.h"

using namespace platformertest;

namespace {

// Drives a carp through its code states one engine update at a time and checks its state, position
// and hit points, the hero's life and the sounds logged on the way. SetUp builds the base fixture,
// puts the shared gGlobalUser at known values and makes the attack manager, which Step hands to
// Update along with the camera and the hero. A typical test makes its carp, steps it once, forces
// a state with ChangeCodeState or Hit, then counts updates. Tests that loop over cases call
// TearDown and SetUp themselves, so that a case starts with full life, a new manager and no sounds
// counted.
class EnemiesB : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        gGlobalUser.SetScoreMultiplier(4);
        gGlobalUser.m_life = 10;
        gGlobalUser.m_leftLimit = 0;
        manager_.reset(new EnemyAttackManager(2));
    }
    void TearDown() override {
        // Released before the base fixture goes, the reverse of the order in SetUp.
        manager_.reset();
        ExchangeTest::TearDown();
    }

    template <class T>
    std::unique_ptr<T> Make(s16 x, s16 y, const char* anim) {
        return std::unique_ptr<T>(new T(T::kTraits.objectID, anim, x, y, nullptr, &gravity_, 0));
    }
    std::unique_ptr<CarpObj> Carp(s16 x) { return Make<CarpObj>(x, kHeroY, "carp.anm"); }
    template <class T>
    void Step(T& e) {
        testsupport::RunEngineFrame([&] { e.Update(&camera_, &Hero(), manager_.get(), 0); });
    }
    // Updates while the code state stays `code` (at most limit); how many.
    template <class T>
    int StepWhile(T& e, u8 code, int limit = 400) {
        // The update that changes the state is counted too: a state left during the third step
        // gives 3. An enemy already in another state gives 0, and one that never leaves gives
        // limit, so a stuck state fails an expectation instead of hanging the run.
        int n = 0;
        while (n < limit && e.m_object.m_codeState == code) {
            Step(e);
            ++n;
        }
        return n;
    }
    template <class T>
    void Hit(T& e, s16 damage) {
        // The hit is planted, not swung, so neither distance nor the hero's pose decides whether
        // it lands. The attack record must be filled before the step, because that step already
        // takes the damage off.
        e.m_attack.damage = damage;
        e.m_attack.object = &HeroObj();
        e.m_object.ChangeCodeState(T::kTraits.hurtCode);
        Step(e);
    }
    void Swing(u8 power) {
        HeroObj().m_seqState = WembitObj::kSeqCombo;
        Attack(power);
    }
    int Count(const std::string& file) const {
        const std::vector<std::string> s = PlayedSounds();
        return static_cast<int>(std::count(s.begin(), s.end(), file));
    }

    Vec2D camera_{0, 0};
    std::unique_ptr<EnemyAttackManager> manager_;
};

TEST_F(EnemiesB, HitPointsComeFromTheDifficulty) {
    for (u8 difficulty : {0, 1}) {
        gGlobalUser.SetDifficulty(difficulty);
        EXPECT_EQ(Carp(0)->GetHitPoints(), difficulty ? 6 : 4);
    }
}

// ---- The carp -------------------------------------------------------------------

TEST_F(EnemiesB, ACarpsLandedChargeTurnsToBackingAwayAtOnceAMissedOneRunsItsTime) {
    for (bool vulnerable : {true, false}) {
        SCOPED_TRACE(vulnerable ? "landed" : "missed");
        TearDown();
        SetUp();
        Hero().m_vulnerable = vulnerable ? 1 : 0;
        auto carp = Carp(kHeroX + 200);
        Step(*carp);
        carp->m_object.ChangeCodeState(CarpObj::kCodeCharge);
        Step(*carp);
        ASSERT_EQ(carp->m_object.m_codeState, CarpObj::kCodeCharge);
        const s16 start = carp->m_object.GetX();
        // The extra 1 is the charging update already stepped above, before start was read.
        const int updates = StepWhile(*carp, CarpObj::kCodeCharge) + 1;
        EXPECT_EQ(carp->m_object.m_codeState, CarpObj::kCodeBackAway);
        if (vulnerable) {
            EXPECT_LT(updates, 40);
            EXPECT_LT(gGlobalUser.GetLife(), 10);
        } else {
            // Two ticks an update: 121 ticks are 61 updates, 3 px each.
            EXPECT_EQ(updates, 62);
            // The first of the 61 moving updates came before start was read, so only 60 of them
            // show here: 180 px.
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
        // A charge that lands would end in backing away before the edge is reached, so the hero is
        // made impossible to hurt.
        Hero().m_vulnerable = 0;
        gGlobalUser.m_leftLimit = c.leftLimit;
        HeroObj().SetX(c.heroX);
        auto carp = Carp(c.carpX);
        Step(*carp);
        carp->m_object.ChangeCodeState(CarpObj::kCodeCharge);
        Step(*carp);
        StepWhile(*carp, CarpObj::kCodeCharge);
        // Idle tells a stop at the edge from a charge that ran out of time, which ends in backing
        // away.
        EXPECT_EQ(carp->m_object.m_codeState, CarpObj::kCodeIdle);
        const s16 half = carp->m_ownHalfWidth;
        // The arena is 320 px wide from the left limit. With the limit at 150 the carp's centre
        // stops at 150 + half or at 470 - half.
        EXPECT_EQ(carp->m_object.GetObjectCenterX(), c.rightEdge ? c.leftLimit + 320 - half : c.leftLimit + half);
    }
}

TEST_F(EnemiesB, AHitCarpGuardsThirtyUpdatesTakingNoHitThenComesBack) {
    auto carp = Carp(kHeroX + 150);
    Step(*carp);
    Hit(*carp, 1);
    EXPECT_EQ(carp->GetHitPoints(), 3);
    EXPECT_EQ(Count("A_SX_LargeEnemyGetHit_6.ogg"), 1);
    StepWhile(*carp, CarpObj::kCodeHurt);
    ASSERT_EQ(carp->m_object.m_codeState, CarpObj::kCodeGuard);
    // Swung at all through the guard, on top of the hero.
    Swing(3);
    int guard = 0;
    while (carp->m_object.m_codeState == CarpObj::kCodeGuard && guard < 100) {
        // Put back on the hero before each update, so the swing stays in reach and only the guard
        // can explain the unchanged hit points.
        PlaceOnHero(carp->m_object, 2);
        Step(*carp);
        ++guard;
    }
    // Thirty updates of guarding and the one that changes to approaching, which the loop counts as
    // well.
    EXPECT_EQ(guard, 31);
    EXPECT_EQ(carp->GetHitPoints(), 3);
    EXPECT_EQ(carp->m_object.m_codeState, CarpObj::kCodeApproach);
}

TEST_F(EnemiesB, ACarpHitDownToOnePointFallsOverAndToNoneIsKnockedOutAndRemoved) {
    // The points left choose the state: 2 - 1 = 1 falls over, 3 - 1 = 2 is only hurt, and 2 - 5 is
    // below zero, a knock-out.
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
        auto carp = Carp(kHeroX + 150);
        carp->m_hitPoints = c.hitPoints;
        Step(*carp);
        Hit(*carp, c.damage);
        Step(*carp);
        EXPECT_EQ(carp->m_object.m_codeState, c.code);
        EXPECT_EQ(Count("A_SX_LargeEnemyGetHit_6.ogg"), 1);
        StepWhile(*carp, c.code);
        if (c.code == CarpObj::kCodeFallOver) {
            EXPECT_EQ(Count(c.sound), 1);
            // The fall itself costs nothing: the carp gets up with the one point the hit left it.
            EXPECT_EQ(carp->GetHitPoints(), 1);
            EXPECT_EQ(carp->m_object.m_codeState, CarpObj::kCodeBackAway);
        } else if (c.code == CarpObj::kCodeKnockedOut) {
            EXPECT_EQ(Count(c.sound), 1);
            // A knocked-out carp no longer holds a place on either side of the hero, so another
            // enemy can be let in while it lies there.
            EXPECT_EQ(manager_->GetSideCount(0) + manager_->GetSideCount(1), 0);
            ASSERT_EQ(carp->m_object.m_codeState, CarpObj::kCodeLieStill);
            int lying = 0;
            while (!carp->m_remove && lying < 200) {
                Step(*carp);
                ++lying;
            }
            // The update that asks for code 10 is not in it yet.
            EXPECT_EQ(lying, 70);
        } else {
            EXPECT_EQ(carp->m_object.m_codeState, CarpObj::kCodeGuard);
        }
    }
}

}  // namespace
