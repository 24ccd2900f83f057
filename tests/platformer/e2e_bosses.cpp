// The five bosses in a fight pose over their own levels' play-fields, through
// the engine's frame hooks and the real renderers on Mesa, against the
// software compositor of the emulated memory.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CommonScrollLayer.h"
#include "EngineFrame.h"
#include "EngineRenderTest.h"
#include "GlobalUser.h"
#include "Math.h"
#include "SpBgTileset.h"
#include "enemies/DuzodaZiveObj.h"
#include "enemies/TicklerObj.h"
#include "enemies/VoziObj.h"
#include "enemies/ZevovodeObj.h"
#include "enemies/ZiroObj.h"
#include "platformer/EnemyAttackManager.h"
#include "platformer/WembitObj.h"

using namespace rendertest;

namespace {

class BossOverLevel : public EngineRenderTest {
protected:
    void SetUp() override {
        EngineRenderTest::SetUp();
        gGlobalUser = GlobalUser();
        gGlobalUser.m_maxLife = 10;
        gGlobalUser.m_leftLimit = 0;
        Math::s_randContext.x = 4242;
        // The hero is measured against, never drawn; it cannot be hurt, so
        // the pose runs on whatever the boss swings.
        hero_.reset(new WembitObj(nullptr, &gravity_, true));
        hero_->GetHeroObject()->SetXY(90, 190);
        hero_->m_vulnerable = 0;
    }
    void TearDown() override {
        // Drawn frames are held for two frame ends: let them go before the files.
        testsupport::RunEngineFrame([] {});
        testsupport::RunEngineFrame([] {});
        hero_.reset();
        EngineRenderTest::TearDown();
    }

    // Updates the boss over the play-field until done says so (at most 150),
    // then draws one frame more so the sprite table holds the last update.
    template <class T>
    void Show(const char* playfield, T& boss, const std::function<void(Vec2D*)>& update,
              const std::function<bool()>& done) {
        CommonScrollLayer layer(0, 0, playfield);
        layer.SetPriority(2);
        ASSERT_FALSE(layer.GetBgLayer().GetTileset()->IsDynamicallyLoading());
        NoteLayerTiles(0, layer.GetBgLayer().GetTileset());
        Vec2D offset = {0, 0};
        for (int i = 0; i < 150 && !done(); ++i)
            testsupport::RunEngineFrame([&] {
                gGlobalUser.m_life = 10;
                layer.Update(&offset, true, true, false);
                update(&offset);
            });
        ASSERT_TRUE(done());
        testsupport::RunEngineFrame([&] {
            layer.Update(&offset, true, true, false);
            boss.Draw(&offset);
        });
        NoteResidentFrames();
        const Shown shown = ExpectFrameMatches(0);
        EXPECT_GT(shown.layerPixels, 320 * 32);
        const CommonSimpleObject& o = *boss.GetObjectPtr();
        EXPECT_GT(shown.spritePixels, (o.GetCollisionRectRight(1) - o.GetCollisionRectLeft(1)) *
                                          (o.GetCollisionRectBottom(1) - o.GetCollisionRectTop(1)) / 4);
    }

    s16 gravity_ = 0;
    std::unique_ptr<WembitObj> hero_;
};

TEST_F(BossOverLevel, TheTicklerInItsSlashMatchesTheCompositor) {
    TicklerObj tickler(49, "tickler.anm", 170, 190, nullptr, &gravity_, 0);
    tickler.m_object.ChangeCodeState(TicklerObj::kCodeSlash1);
    Show("FUZMIRE_PF_1_3.LYR", tickler, [&](Vec2D* c) { tickler.Update(c, hero_.get()); },
         [&] { return tickler.m_object.m_codeState == TicklerObj::kCodeSlash1 && tickler.m_object.GetFrameNumber() == 16; });
}

TEST_F(BossOverLevel, VoziInItsLipThrustMatchesTheCompositor) {
    VoziObj vozi(39, "vozi.anm", 200, 190, nullptr, &gravity_, 0);
    vozi.m_object.ChangeCodeState(VoziObj::kCodeThrust);
    Show("LEVEL_2_3_FG.LYR", vozi, [&](Vec2D* c) { vozi.Update(c, hero_.get()); },
         [&] { return vozi.m_object.m_codeState == VoziObj::kCodeThrust && vozi.m_object.GetFrameNumber() == 52; });
}

TEST_F(BossOverLevel, TheZevovodeInItsBiteMatchesTheCompositor) {
    ZevovodeObj zevovode(40, "zevovode.anm", 170, 190, nullptr, &gravity_, 0);
    zevovode.m_object.ChangeCodeState(ZevovodeObj::kCodeBite);
    Show("LEVEL_3_3_PF.LYR", zevovode, [&](Vec2D* c) { zevovode.Update(c, hero_.get()); },
         [&] { return zevovode.m_object.GetFrameNumber() == 51; });
}

TEST_F(BossOverLevel, TheDuzodaZiveInItsSwipeMatchesTheCompositor) {
    DuzodaZiveObj duzoda(29, "duzoda_zive.anm", 180, 190, nullptr, &gravity_, 0);
    EnemyAttackManager manager(2);
    duzoda.m_object.ChangeCodeState(DuzodaZiveObj::kCodeSwipeLow);
    Show("LEVEL_4_3.LYR", duzoda, [&](Vec2D* c) { duzoda.Update(c, hero_.get(), &manager); },
         [&] { return duzoda.m_object.GetFrameNumber() == 37; });
}

TEST_F(BossOverLevel, ZiroInItsSwingMatchesTheCompositor) {
    ZiroObj ziro(50, "ziro.anm", 170, 190, nullptr, &gravity_, 0);
    ziro.m_object.ChangeCodeState(ZiroObj::kCodeSwing);
    Show("LEVEL_5_3.LYR", ziro, [&](Vec2D* c) { ziro.Update(c, hero_.get()); },
         [&] { return ziro.m_object.GetFrameNumber() == 63; });
}

}  // namespace
