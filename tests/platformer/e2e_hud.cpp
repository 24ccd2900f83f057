// The heads-up display, a shadow and a hit spark over a generated play-field,
// through the engine's frame hooks and the real renderers on Mesa, against
// the software compositor of the emulated memory: the bars (the special bar
// mirrored and full), the score and its shadow, a badge pop-up standing on
// screen with its text; and the hero walking and jumping with its shadow and
// a called sidekick with its own, live and paused.
#include <gtest/gtest.h>

#include "CommonScrollLayer.h"
#include "EngineFrame.h"
#include "EngineRenderTest.h"
#include "File.h"
#include "FontReference.h"
#include "GlobalUser.h"
#include "ObjFont.h"
#include "PadWords.h"
#include "SpBgTileset.h"
#include "SpCollisionLayer.h"
#include "platformer/KapowEffectObj.h"
#include "platformer/PlatformerHUD.h"
#include "platformer/ShadowObj.h"
#include "platformer/WembitObj.h"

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
    // The frame against the compositor, told of every resident sprite frame
    // and of the score font's glyphs.
    Shown ExpectSceneMatches() {
        NoteResidentFrames();
        FileRef<DsFont> font = FileManager::MakeRef<DsFont>("Splash14.dsfont");
        ObjFont* shared = ObjFont::Load(0, font);
        NoteFontGlyphs(ref_, shared, font.Bytes(), kFontChars);
        shared->Release();
        return ExpectFrameMatches(0);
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
    const Shown shown = ExpectSceneMatches();
    EXPECT_GT(shown.layerPixels, 320 * 32);
    // Bars, panel, score and its shadow, the pop-up text, shadow and spark.
    EXPECT_GT(shown.spritePixels, 64 * 16 + 80 * 16 + 176 * 60);
}

TEST_F(HudOverLevel, TheHeroWithItsShadowsAndTheSidekickMatchesTheCompositor) {
    gGlobalUser = GlobalUser();
    gGlobalUser.m_special = gGlobalUser.m_maxSpecial;
    gGlobalUser.ChangeScore(120);
    testsupport::SetPadWord(0);
    testsupport::SetPadWord(0);

    CommonScrollLayer layer(0, 0, kPlayfield);
    layer.SetPriority(2);
    ASSERT_FALSE(layer.GetBgLayer().GetTileset()->IsDynamicallyLoading());
    NoteLayerTiles(0, layer.GetBgLayer().GetTileset());
    Sp::CollisionLayer field(kPlayfield);

    s16 gravity = 0;
    PlatformerHUD hud(1);
    WembitObj hero(&field, &gravity, false);
    hero.GetHeroObject()->SetXY(150, 190);
    Vec2D scroll = {-30, 0};
    // Walk right, call the sidekick, then jump: the frame is taken with the
    // hero in the air above its shadow and the sidekick running in.
    struct Span {
        int updates;
        u32 pad;
    };
    const Span script[] = {{3, 0}, {10, PAD_KEY_RIGHT}, {2, 0}, {3, PAD_BUTTON_L | PAD_BUTTON_R},
                           {2, 0}, {1, PAD_BUTTON_A},   {1, 0}, {14, 0}};
    for (const Span& s : script)
        for (int u = 0; u < s.updates; ++u) {
            testsupport::SetPadWord(s.pad);
            testsupport::RunEngineFrame([&] {
                layer.Update(&scroll, true, true, false);
                hero.Update(&scroll);
                hud.Update(true, false);
            });
        }
    ASSERT_LT(hero.GetJumpHeight(), -20);
    ASSERT_NE(hero.GetSidekick(), nullptr);
    EXPECT_EQ(hero.m_sidekickShadow->GetCurrentSize(), 2);
    EXPECT_EQ(hero.m_shadow->GetCurrentSize(), 1);
    // The sprite stands above its shadow by the jump height.
    EXPECT_EQ(hero.GetHeroObject()->GetScreenY() >> 12, hero.GetHeroObject()->GetY() + scroll.y + hero.GetJumpHeight());
    EXPECT_EQ(hero.m_shadow->GetObject().GetY(), hero.GetHeroObject()->GetObjectBottomY());

    const Shown shown = ExpectSceneMatches();
    EXPECT_GT(shown.layerPixels, 320 * 32);
    // The gauges (drawn pictures: at least half of their boxes), and the two
    // bodies with their shadows beside them.
    EXPECT_GT(shown.spritePixels, (64 * 16 + 80 * 16) / 2 + 2 * 600);

    // Paused: Draw shows the same scene and moves nothing.
    const s16 x = hero.GetHeroObject()->GetX(), sx = hero.GetSidekick()->GetX();
    const u16 frame = hero.GetHeroObject()->GetFrameNumber();
    for (int u = 0; u < 3; ++u)
        testsupport::RunEngineFrame([&] {
            layer.Update(&scroll, true, true, false);
            hero.Draw(&scroll);
            hud.Update(true, true);
        });
    EXPECT_EQ(hero.GetHeroObject()->GetX(), x);
    EXPECT_EQ(hero.GetSidekick()->GetX(), sx);
    EXPECT_EQ(hero.GetHeroObject()->GetFrameNumber(), frame);
    const Shown paused = ExpectSceneMatches();
    EXPECT_GT(paused.spritePixels, (64 * 16 + 80 * 16) / 2 + 2 * 600);
}

}  // namespace
