// Shared by the enemies' and the bosses' frame tests: an enemy updated over a
// generated play-field through the engine's frame hooks and drawn by the real
// renderers on Mesa, its last frame compared with the software compositor of
// the emulated memory.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CommonScrollLayer.h"
#include "EngineFrame.h"
#include "EngineRenderTest.h"
#include "GlobalUser.h"
#include "Math.h"
#include "SpBgTileset.h"
#include "platformer/WembitObj.h"

namespace rendertest {

class EnemyFrameTest : public EngineRenderTest {
protected:
    void SetUp() override {
        EngineRenderTest::SetUp();
        gGlobalUser = GlobalUser();
        gGlobalUser.m_maxLife = 10;
        Math::s_randContext.x = 4242;
        // The hero is measured against, never drawn.
        hero_.reset(new WembitObj(nullptr, &gravity_, true));
        hero_->GetHeroObject()->SetXY(200, 180);
    }
    void TearDown() override {
        // Drawn frames are held for two frame ends: let them go before the files.
        testsupport::RunEngineFrame([] {});
        testsupport::RunEngineFrame([] {});
        hero_.reset();
        EngineRenderTest::TearDown();
    }

    // Runs update over the play-field seen from offset until done says so
    // (at most limit frames), then draws the enemy one frame more so the
    // sprite table holds the last update, and compares that frame.
    template <class T>
    void ShowOver(const char* playfield, Vec2D offset, T& enemy, const std::function<void(Vec2D*)>& update,
                  const std::function<bool()>& done, int limit = 120) {
        gGlobalUser.m_life = 10;
        CommonScrollLayer layer(0, 0, playfield);
        layer.SetPriority(2);
        ASSERT_FALSE(layer.GetBgLayer().GetTileset()->IsDynamicallyLoading());
        NoteLayerTiles(0, layer.GetBgLayer().GetTileset());
        for (int i = 0; i < limit && !done(); ++i)
            testsupport::RunEngineFrame([&] {
                layer.Update(&offset, true, true, false);
                update(&offset);
            });
        ASSERT_TRUE(done());
        testsupport::RunEngineFrame([&] {
            layer.Update(&offset, true, true, false);
            enemy.Draw(&offset);
        });
        NoteResidentFrames();
        const Shown shown = ExpectFrameMatches(0);
        EXPECT_GT(shown.layerPixels, 320 * 32);
        // A good part of the enemy's body box (lying, the picture is flat).
        const CommonSimpleObject& o = *enemy.GetObjectPtr();
        EXPECT_GT(shown.spritePixels, (o.GetCollisionRectRight(1) - o.GetCollisionRectLeft(1)) *
                                          (o.GetCollisionRectBottom(1) - o.GetCollisionRectTop(1)) / 4);
    }

    s16 gravity_ = 0;
    std::unique_ptr<WembitObj> hero_;
};

}  // namespace rendertest
