// The heads-up display, a shadow and a hit spark over a generated play-field,
// through the engine's frame hooks and the real renderers on Mesa, against
// the software compositor of the emulated memory: the bars (the special bar
// mirrored and full), the score and its shadow, a badge pop-up standing on
// screen with its text.
#include <gtest/gtest.h>

#include "CommonScrollLayer.h"
#include "EngineFrame.h"
#include "EngineRenderTest.h"
#include "File.h"
#include "FontReference.h"
#include "GlobalUser.h"
#include "ObjFont.h"
#include "SpBgTileset.h"
#include "platformer/KapowEffectObj.h"
#include "platformer/PlatformerHUD.h"
#include "platformer/ShadowObj.h"

using namespace rendertest;

namespace {

const char kPlayfield[] = "FUZMIRE_PF_1_1.LYR";
// Far above the few names the art takes.
const u32 kFontChars = 96 * 1024;

class HudOverLevel : public EngineRenderTest {
protected:
    void TearDown() override {
        // Drawn frames are held for two frame ends: let them go before the files.
        testsupport::RunEngineFrame([] {});
        testsupport::RunEngineFrame([] {});
        EngineRenderTest::TearDown();
    }
};

TEST_F(HudOverLevel, ACapturedFrameMatchesTheCompositor) {
    gGlobalUser = GlobalUser();
    gGlobalUser.m_life = 7;
    gGlobalUser.m_maxSpecial = 10;
    gGlobalUser.m_special = 10;
    gGlobalUser.ChangeScore(340);
    gGlobalUser.m_badgeTexts[0] = "Complete Kelp Forest Stage";

    CommonScrollLayer layer(0, 0, kPlayfield);
    layer.SetPriority(2);
    ASSERT_FALSE(layer.GetBgLayer().GetTileset()->IsDynamicallyLoading());
    NoteLayerTiles(0, layer.GetBgLayer().GetTileset());

    PlatformerHUD hud(1);
    ShadowObj shadow("Shadows.anm", 0, 0, 0);
    KapowEffectObj spark("Effects.anm", 0, 0, 0);
    Vec2D offset = {-40, 0};
    // 30 updates: the panel stands in the middle with its text, the special
    // bar shows its full look, the spark is on its sixth frame.
    for (int u = 0; u < 30; ++u) {
        if (u == 24)
            spark.SetActive(true, KapowEffectObj::kTypeSpark);
        testsupport::RunEngineFrame([&] {
            layer.Update(&offset, true, true, false);
            shadow.Update(&offset, 1, 200, 200, 4, true);
            spark.Update(&offset, 200, 200, 3);
            hud.Update(true, false);
        });
    }
    ASSERT_EQ(hud.GetSpecialBar().GetFrameNumber(), 11);
    ASSERT_EQ(spark.GetObject().GetFrameNumber(), 5);
    NoteResidentFrames();
    FileRef<DsFont> font = FileManager::MakeRef<DsFont>("Splash14.dsfont");
    ObjFont* shared = ObjFont::Load(0, font);
    NoteFontGlyphs(ref_, shared, font.Bytes(), kFontChars);
    shared->Release();

    const Shown shown = ExpectFrameMatches(0);
    EXPECT_GT(shown.layerPixels, 320 * 32);
    // Bars, panel, score and its shadow, the pop-up text, shadow and spark.
    EXPECT_GT(shown.spritePixels, 64 * 16 + 80 * 16 + 176 * 60);
}

}  // namespace
