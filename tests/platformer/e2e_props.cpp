// A prop breaking with its pickup showing over a generated play-field,
// through the engine's frame hooks and the real renderers on Mesa, against
// the software compositor of the emulated memory.
#include <gtest/gtest.h>

#include "CommonScrollLayer.h"
#include "EngineFrame.h"
#include "EngineRenderTest.h"
#include "GlobalUser.h"
#include "SpBgTileset.h"
#include "platformer/BreakableObj.h"
#include "platformer/CollectibleObj.h"
#include "platformer/WembitObj.h"

using namespace rendertest;

namespace {

const char kPlayfield[] = "FUZMIRE_PF_1_1.LYR";

class PropOverLevel : public EngineRenderTest {
protected:
    void TearDown() override {
        // Drawn frames are held for two frame ends: let them go before the files.
        testsupport::RunEngineFrame([] {});
        testsupport::RunEngineFrame([] {});
        EngineRenderTest::TearDown();
    }
};

TEST_F(PropOverLevel, ABreakingPropWithItsPickupMatchesTheCompositor) {
    gGlobalUser = GlobalUser();
    gGlobalUser.m_maxLife = 10;
    CommonScrollLayer layer(0, 0, kPlayfield);
    layer.SetPriority(2);
    ASSERT_FALSE(layer.GetBgLayer().GetTileset()->IsDynamicallyLoading());
    NoteLayerTiles(0, layer.GetBgLayer().GetTileset());

    // The hero swings at the crate without being drawn; the pickup inside
    // stands a little behind it, out of the hero's reach.
    s16 gravity = 0;
    WembitObj hero(nullptr, &gravity, true);
    hero.GetHeroObject()->SetXY(120, 180);
    hero.GetHeroObject()->SetFrameNumber(hero.m_frameRanges[WembitObj::kRangeCombo1][0][0], true);
    s16 l, r, t, b;
    hero.GetHeroObject()->GetCollisionRect(2, &l, &r, &t, &b, true);
    const s16 propX = static_cast<s16>((l + r) / 2);
    CollectibleObj pickup(CollectibleObj::kSpecialEnergy, static_cast<s16>(propX + 40), 176, true);
    BreakableObj prop(13, "breakables.anm", propX, 180, nullptr, &gravity, 0, &pickup);
    Vec2D offset = {-40, 0};
    int updates = 0;
    for (; updates < 40 && prop.GetObjectPtr()->GetFrameNumber() != 30; ++updates) {
        if (updates == 3) {
            hero.m_attackActive = 1;
            hero.m_attackPower = 1;
        }
        testsupport::RunEngineFrame([&] {
            layer.Update(&offset, true, true, false);
            prop.Update(&offset, &hero, nullptr, 0);
            pickup.Update(&offset, &hero);
        });
    }
    // One frame more, so the sprite table holds what the last update drew.
    testsupport::RunEngineFrame([&] {
        layer.Update(&offset, true, true, false);
        prop.Draw(&offset);
        pickup.Draw(&offset);
    });
    ASSERT_EQ(prop.GetObjectPtr()->GetFrameNumber(), 30) << "in the middle of its break";
    ASSERT_TRUE(pickup.GetObjectPtr()->GetVisible());
    ASSERT_EQ(pickup.GetObjectPtr()->m_codeState, CollectibleObj::kCodeWaiting);
    NoteResidentFrames();

    const Shown shown = ExpectFrameMatches(0);
    EXPECT_GT(shown.layerPixels, 320 * 32);
    // The crate in pieces and the pickup: drawn shapes, a quarter of their
    // boxes at least.
    EXPECT_GT(shown.spritePixels, (32 * 32 + 24 * 24) / 4);
}

}  // namespace
