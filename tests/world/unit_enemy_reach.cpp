// Every regular enemy against a hero who stands still on its line: left to
// itself, the enemy walks up, attacks from where its own rules attack, and
// its blows land. The real classes over their generated animations, the real
// hero and attack manager, a fixed random seed.
#include <gtest/gtest.h>

#include <memory>

#include "EngineFrame.h"
#include "ExchangeFixture.h"
#include "enemies/AnchovyPunkObj.h"
#include "enemies/CarpObj.h"
#include "enemies/EelObj.h"
#include "enemies/IkuzoObj.h"
#include "enemies/JellyfishGhostObj.h"
#include "enemies/RedSnapperObj.h"
#include "enemies/SkeletonTunaObj.h"
#include "enemies/WillieObj.h"
#include "enemies/YoushObj.h"
#include "platformer/EnemyAttackManager.h"

using namespace platformertest;

namespace {

class EnemyReach : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        gGlobalUser.m_life = 10;
        gGlobalUser.m_leftLimit = 0;
        manager_.reset(new EnemyAttackManager(2));
    }
    void TearDown() override {
        manager_.reset();
        ExchangeTest::TearDown();
    }

    // The updates until the hero first loses life (-1: not within limit),
    // for an enemy starting dx right of the hero on its feet line.
    template <class T>
    int UpdatesToFirstHurt(const char* anim, s16 dx, int limit) {
        std::unique_ptr<T> e(new T(T::kTraits.objectID, anim, kHeroX, kHeroY, nullptr, &gravity_, 0));
        PlaceOnHero(e->m_object, 1);
        e->m_object.ChangeX(dx);
        for (int i = 1; i <= limit; ++i) {
            testsupport::RunEngineFrame([&] { e->Update(&camera_, &Hero(), manager_.get(), 0); });
            if (gGlobalUser.GetLife() < 10)
                return i;
        }
        return -1;
    }

    // A hero as the fixture makes it: standing, idle and vulnerable.
    void FreshHero() {
        hero_.reset(new WembitObj(nullptr, &gravity_, true));
        HeroObj().SetXY(kHeroX, kHeroY);
        HeroObj().m_codeState = HeroObj().m_prevCodeState = WembitObj::kCodeIdle;
        manager_.reset(new EnemyAttackManager(2));
    }

    Vec2D camera_{0, 0};
    std::unique_ptr<EnemyAttackManager> manager_;
};

struct ReachCase {
    const char* name;
    int (EnemyReach::*run)(const char*, s16, int);
    const char* anim;
};

// A hero standing still is hurt by each class, whatever distance the class
// attacks from: the punk from its waiting point 40 px off the hero's centre,
// the yoush and the snapper from up to 20 px past touching, the ikuzo from
// up to 30 px past, the eel from 15 px past.
TEST_F(EnemyReach, EveryEnemyLeftToItselfHurtsAHeroStandingOnItsLine) {
    // clang-format off
    const ReachCase cases[] = {
        {"anchovy punk", &EnemyReach::UpdatesToFirstHurt<AnchovyPunkObj>, "anchovy_punk.anm"},
        {"ikuzo", &EnemyReach::UpdatesToFirstHurt<IkuzoObj>, "ikuzo.anm"},
        {"yoush", &EnemyReach::UpdatesToFirstHurt<YoushObj>, "yoush.anm"},
        {"eel", &EnemyReach::UpdatesToFirstHurt<EelObj>, "eel.anm"},
        {"red snapper", &EnemyReach::UpdatesToFirstHurt<RedSnapperObj>, "red_snapper.anm"},
        {"skeleton tuna", &EnemyReach::UpdatesToFirstHurt<SkeletonTunaObj>, "skeleton_tuna.anm"},
        {"willie", &EnemyReach::UpdatesToFirstHurt<WillieObj>, "willie.anm"},
        {"carp", &EnemyReach::UpdatesToFirstHurt<CarpObj>, "carp.anm"},
        {"jellyfish ghost", &EnemyReach::UpdatesToFirstHurt<JellyfishGhostObj>, "jellyfish.anm"},
    };
    // clang-format on
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.name);
        gGlobalUser.m_life = 10;
        Math::s_randContext.x = 12345;
        FreshHero();
        const int n = (this->*c.run)(c.anim, 100, 1500);
        EXPECT_GT(n, 0) << "never hurt";
    }
}

}  // namespace
