// The hero walking and jumping on a generated play-field with its shadow,
// a called sidekick with its shadow and the heads-up display, through the
// engine's frame hooks and the real renderers on Mesa, against the software
// compositor of the emulated memory.
#include <gtest/gtest.h>

#include "CommonScrollLayer.h"
#include "EngineFrame.h"
#include "EngineRenderTest.h"
#include "File.h"
#include "FontReference.h"
#include "GlobalUser.h"
#include "Input.h"
#include "ObjFont.h"
#include "SpBgTileset.h"
#include "SpCollisionLayer.h"
#include "platformer/PlatformerHUD.h"
#include "platformer/ShadowObj.h"
#include "platformer/WembitObj.h"

using namespace rendertest;

namespace {

const char kPlayfield[] = "FUZMIRE_PF_1_1.LYR";
const u32 kFontChars = 96 * 1024;

class HeroOverLevel : public EngineRenderTest {
protected:
    void TearDown() override {
        testsupport::RunEngineFrame([] {});
        testsupport::RunEngineFrame([] {});
        EngineRenderTest::TearDown();
    }
    static void Pad(u32 now) {
        Input::g_padStateOld = Input::g_padState;
        Input::g_padState = now;
        Input::g_padStateDown = now & ~Input::g_padStateOld;
        Input::g_padStateHeld = now & Input::g_padStateOld;
        Input::g_padStateUp = Input::g_padStateOld & ~now;
    }
};

TEST_F(HeroOverLevel, ACapturedFrameMatchesTheCompositor) {
    gGlobalUser = GlobalUser();
    gGlobalUser.m_special = gGlobalUser.m_maxSpecial;
    gGlobalUser.ChangeScore(120);
    Pad(0);
    Pad(0);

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
    const Span script[] = {{3, 0}, {10, PAD_KEY_RIGHT}, {2, 0}, {3, PAD_BUTTON_L | PAD_BUTTON_R}, {2, 0},
                           {1, PAD_BUTTON_A}, {1, 0}, {14, 0}};
    for (const Span& s : script)
        for (int u = 0; u < s.updates; ++u) {
            Pad(s.pad);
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
    EXPECT_EQ(hero.GetHeroObject()->GetScreenY() >> 12,
              hero.GetHeroObject()->GetY() + scroll.y + hero.GetJumpHeight());
    EXPECT_EQ(hero.m_shadow->GetObject().GetY(), hero.GetHeroObject()->GetObjectBottomY());

    NoteResidentFrames();
    FileRef<DsFont> font = FileManager::MakeRef<DsFont>("Splash14.dsfont");
    ObjFont* shared = ObjFont::Load(0, font);
    NoteFontGlyphs(ref_, shared, font.Bytes(), kFontChars);
    shared->Release();

    const Shown shown = ExpectFrameMatches(0);
    EXPECT_GT(shown.layerPixels, 320 * 32);
    // The bars, and the two bodies with their shadows beside them.
    EXPECT_GT(shown.spritePixels, 64 * 16 + 80 * 16 + 2 * 600);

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
    NoteResidentFrames();
    const Shown paused = ExpectFrameMatches(0);
    EXPECT_GT(paused.spritePixels, 64 * 16 + 80 * 16 + 2 * 600);
}

}  // namespace
