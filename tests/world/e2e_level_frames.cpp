// The first level of each stage at its start, drawn through the engine's
// frame hooks and the real renderers on Mesa, against the software
// compositor of the emulated memory: both layers, the hero with its shadow,
// the heads-up display and the first prop.
#include <gtest/gtest.h>

#include <array>

#include "AmbrelSound.h"
#include "CommonScrollLayer.h"
#include "EngineFrame.h"
#include "EngineRenderTest.h"
#include "HwPalette.h"
#include "GlobalUser.h"
#include "ObjFont.h"
#include "SpBgTileset.h"
#include "platformer/PlatformerEnemies.h"
#include "platformer/PlatformerLayer.h"
#include "platformer/PlatformerScreen.h"
#include "platformer/PlatformerWorld.h"

using namespace rendertest;

namespace {

const u32 kFontChars = 96 * 1024;  // far above the art's characters
const u32 kObjPaletteBase = 256;   // sprite colours follow the background's in the shadow

class LevelStartFrame : public EngineRenderTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        EngineRenderTest::SetUp();
        AmbrelSound::Init();
        // The screen takes its own banks.
        objBank_.reset();
        bgBank_.reset();
        gGlobalUser = GlobalUser();
    }
    void TearDown() override {
        screen_.reset();
        // Drawn frames are held for two frame ends: let them go before the files.
        testsupport::RunEngineFrame([] {});
        testsupport::RunEngineFrame([] {});
        AmbrelSound::StopAllAudio();
        AmbrelSound::Shutdown();
        EngineRenderTest::TearDown();
    }
    std::unique_ptr<PlatformerGame::PlatformerScreen> screen_;
};

TEST_P(LevelStartFrame, MatchesTheCompositor) {
    gGlobalUser.SetCurrentLevel(static_cast<u8>(GetParam()));
    screen_.reset(new PlatformerGame::PlatformerScreen());
    for (int f = 0; f < 8; ++f)
        testsupport::RunEngineFrame([&] { screen_->Update(); });
    PlatformerGame::PlatformerWorld& world = *screen_->GetWorld();
    PlatformerGame::PlatformerLayer& layer = *world.GetLayer();
    ASSERT_FALSE(layer.GetPlayfield().GetBgLayer().GetTileset()->IsDynamicallyLoading());
    ASSERT_FALSE(layer.GetBackdrop().GetBgLayer().GetTileset()->IsDynamicallyLoading());
    NoteLayerTiles(0, layer.GetPlayfield().GetBgLayer().GetTileset());
    NoteLayerTiles(1, layer.GetBackdrop().GetBgLayer().GetTileset());
    NoteResidentFrames();
    // The world's text colours: black shadows, light grey text, red.
    const u8 tints[3][3] = {{0, 0, 0}, {240, 240, 240}, {255, 0, 0}};
    for (int p = 0; p < 3; ++p)
        for (int c = 0; c < 3; ++c)
            ref_.tint[p][c] = tints[p][c];
    // The screen loads its font under its own shading, grey to white; the
    // glyphs keep the colours of that upload.
    HwPalette::CreateObjPalette16(0, 0, 0x808080, 0xFFFFFF, 1);
    std::array<u16, 256> shades{};
    for (int i = 1; i < 16; ++i) {
        const u16 c = HwPalette::GetShadow(0)[kObjPaletteBase + i];
        shades[i] = u16((c & 31) << 11 | (c >> 5 & 31) << 6 | (c >> 10 & 31) << 1 | 1);
    }
    HwPalette::CreateObjPalette16(0, 0, 0x000000, 0xFFFFFF, 1);  // the world's, as it left it
    FileRef<DsFont> font = FileManager::MakeRef<DsFont>("Splash14.dsfont");
    ObjFont* shared = ObjFont::Load(0, font);
    rendertest::DescribeGlyphs(
        ref_, font.Bytes(), shades, [&](u32 glyph) { return u32(shared->GetSpriteName(glyph)); },
        [&](u32 strip) { return kFontChars + strip * 64; });
    shared->Release();
    // The first prop is out, on the start line.
    ASSERT_NE(world.GetEnemies()->m_breakables.head, nullptr);
    const Shown shown = ExpectFrameMatches(0);
    EXPECT_GT(shown.layerPixels, 320 * 200);
    // The hero, its shadow, the bars and score, the crate: drawn shapes, so
    // at least half of their boxes.
    EXPECT_GT(shown.spritePixels, (32 * 48 + 64 * 16 + 32 * 32) / 2);
}

INSTANTIATE_TEST_SUITE_P(StagesFirstLevels, LevelStartFrame, ::testing::Values(6, 11, 16, 21, 26));

}  // namespace
