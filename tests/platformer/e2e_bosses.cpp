// The five bosses in a fight pose over their own levels' play-fields, through
// the engine's frame hooks and the real renderers on Mesa, against the
// software compositor of the emulated memory.
#include <gtest/gtest.h>

#include <functional>

#include "EnemyFrameFixture.h"
#include "enemies/DuzodaZiveObj.h"
#include "enemies/TicklerObj.h"
#include "enemies/VoziObj.h"
#include "enemies/ZevovodeObj.h"
#include "enemies/ZiroObj.h"
#include "platformer/EnemyAttackManager.h"

using namespace rendertest;

namespace {

class BossOverLevel : public EnemyFrameTest {
protected:
    void SetUp() override {
        EnemyFrameTest::SetUp();
        gGlobalUser.m_leftLimit = 0;
        // The hero cannot be hurt, so the pose runs on whatever the boss swings.
        hero_->GetHeroObject()->SetXY(90, 190);
        hero_->m_vulnerable = 0;
    }

    // Updates the boss over its level's play-field until done says so (at
    // most 150), then compares the frame drawn after it.
    template <class T>
    void Show(const char* playfield, T& boss, const std::function<void(Vec2D*)>& update,
              const std::function<bool()>& done) {
        // The hero's life kept up: a fight pose may land hits on it.
        const auto fight = [&](Vec2D* camera) {
            gGlobalUser.m_life = 10;
            update(camera);
        };
        ShowOver(playfield, {0, 0}, boss, fight, done, 150);
    }
};

TEST_F(BossOverLevel, TheTicklerInItsSlashMatchesTheCompositor) {
    TicklerObj tickler(49, "tickler.anm", 170, 190, nullptr, &gravity_, 0);
    tickler.m_object.ChangeCodeState(TicklerObj::kCodeSlash1);
    Show(
        "FUZMIRE_PF_1_3.LYR", tickler, [&](Vec2D* c) { tickler.Update(c, hero_.get()); },
        [&] {
            return tickler.m_object.m_codeState == TicklerObj::kCodeSlash1 && tickler.m_object.GetFrameNumber() == 16;
        });
}

TEST_F(BossOverLevel, VoziInItsLipThrustMatchesTheCompositor) {
    VoziObj vozi(39, "vozi.anm", 200, 190, nullptr, &gravity_, 0);
    vozi.m_object.ChangeCodeState(VoziObj::kCodeThrust);
    Show(
        "LEVEL_2_3_FG.LYR", vozi, [&](Vec2D* c) { vozi.Update(c, hero_.get()); },
        [&] { return vozi.m_object.m_codeState == VoziObj::kCodeThrust && vozi.m_object.GetFrameNumber() == 52; });
}

TEST_F(BossOverLevel, TheZevovodeInItsBiteMatchesTheCompositor) {
    ZevovodeObj zevovode(40, "zevovode.anm", 170, 190, nullptr, &gravity_, 0);
    zevovode.m_object.ChangeCodeState(ZevovodeObj::kCodeBite);
    Show(
        "LEVEL_3_3_PF.LYR", zevovode, [&](Vec2D* c) { zevovode.Update(c, hero_.get()); },
        [&] { return zevovode.m_object.GetFrameNumber() == 51; });
}

TEST_F(BossOverLevel, TheDuzodaZiveInItsSwipeMatchesTheCompositor) {
    DuzodaZiveObj duzoda(29, "duzoda_zive.anm", 180, 190, nullptr, &gravity_, 0);
    EnemyAttackManager manager(2);
    duzoda.m_object.ChangeCodeState(DuzodaZiveObj::kCodeSwipeLow);
    Show(
        "LEVEL_4_3.LYR", duzoda, [&](Vec2D* c) { duzoda.Update(c, hero_.get(), &manager); },
        [&] { return duzoda.m_object.GetFrameNumber() == 37; });
}

TEST_F(BossOverLevel, ZiroInItsSwingMatchesTheCompositor) {
    ZiroObj ziro(50, "ziro.anm", 170, 190, nullptr, &gravity_, 0);
    ziro.m_object.ChangeCodeState(ZiroObj::kCodeSwing);
    Show(
        "LEVEL_5_3.LYR", ziro, [&](Vec2D* c) { ziro.Update(c, hero_.get()); },
        [&] { return ziro.m_object.GetFrameNumber() == 63; });
}

}  // namespace
