// The first level of each stage at its start, drawn through the engine's
// frame hooks and the real renderers on Mesa, against the software
// compositor of the emulated memory: both layers, the hero with its shadow,
// the heads-up display and the first prop.
#include <gtest/gtest.h>

#include <array>

#include "AmbrelGX.h"
#include "AmbrelSound.h"
#include "CommonScrollLayer.h"
#include "EngineFrame.h"
#include "EngineRenderTest.h"
#include "GlobalUser.h"
#include "HwPalette.h"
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

// At the start of every regular and boss level no background layer drawn in
// front of the sprites covers a pixel of the hero: his pixels are those the
// compositor's sprites-only frame shows in his box (32 x 48 over his feet),
// and each shown layer of a priority his sprites do not pass (a layer of
// the sprite's own priority covers it) must be clear under every one of them.
class HeroInFront : public LevelStartFrame {};

TEST_P(HeroInFront, NoLayerInFrontCoversTheHero) {
    gGlobalUser.SetCurrentLevel(static_cast<u8>(GetParam()));
    screen_.reset(new PlatformerGame::PlatformerScreen());
    for (int f = 0; f < 8; ++f)
        testsupport::RunEngineFrame([&] { screen_->Update(); });
    PlatformerGame::PlatformerWorld& world = *screen_->GetWorld();
    PlatformerGame::PlatformerLayer& layer = *world.GetLayer();
    NoteLayerTiles(0, layer.GetPlayfield().GetBgLayer().GetTileset());
    NoteLayerTiles(1, layer.GetBackdrop().GetBgLayer().GetTileset());
    NoteResidentFrames();
    const CommonBgCollideObject& hero = *world.GetHero()->GetHeroObject();
    const int feetX = int(hero.GetScreenX() >> FX32_SHIFT), feetY = int(hero.GetScreenY() >> FX32_SHIFT);
    const u32 heroPriority = hero.GetHardwarePriority();

    const u32 dispcnt = HW_RegRead32(REG_DISPCNT_OFFSET);
    HW_RegWrite32(REG_DISPCNT_OFFSET, dispcnt & ~0x0F00u);
    const Image sprites = Composite(ref_);
    std::vector<std::pair<int, int>> heroPixels;
    for (int y = feetY - 48; y < feetY; ++y)
        for (int x = feetX - 16; x < feetX + 16; ++x)
            if (x >= 0 && y >= 0 && x < 320 && y < 240 && !(sprites.at(x, y) == Rgb()))
                heroPixels.emplace_back(x, y);
    // He is a drawn fish, not a filled box: a quarter of his box at least.
    EXPECT_GT(heroPixels.size(), 32u * 48 / 4) << "the hero is not on the screen at (" << feetX << ", " << feetY << ")";
    rendertest::Reference layerOnly = ref_;
    for (auto& t : layerOnly.strips)
        t.fill(rendertest::Reference::Strip());
    for (int bg = 0; bg < 2; ++bg) {
        const u32 priority = HW_RegRead16(bg == 0 ? REG_BG0CNT_OFFSET : REG_BG1CNT_OFFSET) & 3;
        if (!(dispcnt & (0x100u << bg)) || priority > heroPriority)
            continue;
        HW_RegWrite32(REG_DISPCNT_OFFSET, (dispcnt & ~0x1F00u) | 0x100u << bg);
        const Image front = Composite(layerOnly);
        int covered = 0;
        for (const auto& p : heroPixels)
            covered += front.at(p.first, p.second) == Rgb() ? 0 : 1;
        EXPECT_EQ(covered, 0) << "background " << bg << " (priority " << priority << ") covers " << covered
                              << " of the hero's " << heroPixels.size() << " pixels";
    }
    HW_RegWrite32(REG_DISPCNT_OFFSET, dispcnt);
}

INSTANTIATE_TEST_SUITE_P(RegularAndBossLevels, HeroInFront,
                         ::testing::Values(6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19, 21, 22, 23, 24, 26, 27, 28, 30));

}  // namespace
