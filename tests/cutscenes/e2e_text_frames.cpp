// The debug menu, the credits and a cut-scene record built in this process
// over the engine's frame hooks and drawn through the real renderers on Mesa:
// each frame matches the software compositor of the emulated memory, told the
// layers' tileset colours, the glyphs' shades and the text tints, and the
// console's captures of the debug menu (entered from the main menu) and of
// the opening cut-scene are the same frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EngineFrame.h"
#include "File.h"
#include "GlobalUser.h"
#include "MenuTestSupport.h"
#include "ObjFont.h"
#include "RenderFixture.h"
#include "SpBgTileset.h"
#include "SpObjAnim.h"
#include "Transition.h"
#include "VRamBank.h"
#include "frontend/Credits.h"
#include "frontend/CutScenes.h"
#include "frontend/ScreenMenu.h"

using namespace rendertest;

namespace {

const int kFramesUntilFadedIn = 40;  // the fade from black takes 31
// The build line at the bottom names the time its unit was compiled, which
// differs between this test and the module; the rows above it are compared.
const int kRowsAboveTheBuildLine = 214;

class TextScreenFrames : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        testsupport::StartScreenModules(BRINEHOLD_TITLE_DIR);
        gGlobalUser = GlobalUser();
    }
    void TearDown() override {
        Sp::ObjFrame::DropAllHolds();
        FileManager::Shutdown();
        RenderTest::TearDown();
    }
};

// The glyphs of Splash14 in the font's built-in shades (no tint ramp is
// asked for by either screen), copied for the compositor into the top of the
// sprite memory.
void DescribeSplash14(RenderTest& test, const ObjFont* font) {
    const std::string bytes = testsupport::ReadFile(std::string(BRINEHOLD_TITLE_DIR) + "data/SPLASH14.DSFONT");
    ASSERT_FALSE(bytes.empty());
    std::array<u16, 256> shades{};
    for (int i = 1; i < 16; ++i)
        shades[i] = ObjFont::sAmbrelFontPalette[i];
    u32 copies = HW_OBJ_VRAM_SIZE;
    test.DescribeGlyphs(
        reinterpret_cast<const u8*>(bytes.data()), shades, [&](u32 glyph) { return u32(font->GetSpriteName(glyph)); },
        [&](u32) { return copies -= 64; });
}

// The pixels the text changes: the frames show text only.
int TextPixels(const Reference& ref) {
    Reference noText = ref;
    noText.strips[1].fill(Reference::Strip());
    const Image withoutText = Composite(noText), all = Composite(ref);
    int pixels = 0;
    for (size_t i = 0; i < all.pixels.size(); ++i)
        pixels += withoutText.pixels[i] == all.pixels[i] ? 0 : 1;
    return pixels;
}

Image Rows(const Image& image, int rows) {
    Image out = image;
    out.height = rows;
    out.pixels.resize(size_t(image.width) * rows);
    return out;
}

TEST_F(TextScreenFrames, TheMenuMatchesTheCompositorAndTheConsolesCapture) {
    std::unique_ptr<ScreenMenu> menu(new ScreenMenu());
    DescribeSplash14(*this, menu->m_font);
    const struct {
        int palette;
        u8 r, g, b;
    } tints[] = {{0, 0, 0, 0}, {1, 0, 15, 255}, {2, 255, 0, 0}};
    for (const auto& t : tints) {
        ref_.tint[t.palette][0] = t.r;
        ref_.tint[t.palette][1] = t.g;
        ref_.tint[t.palette][2] = t.b;
    }
    for (int f = 0; f < kFramesUntilFadedIn; ++f)
        testsupport::RunEngineFrame([&] {
            Transition::Update();
            menu->Update();
        });
    EXPECT_EQ(Transition::g_type[0], Transition::kNone);
    const Image actual = Frame();
    const Difference d = Compare(Composite(ref_), actual, 9);
    EXPECT_EQ(d.pixelsOver, 0) << "against the compositor: " << Describe(d);
    EXPECT_GT(TextPixels(ref_), 1000);

    // The console's debug menu, entered with the chord from the main menu
    // and captured as long after it was built.
    const long m = menutest::MainMenuTick();
    const long built = m + 4, tick = built + kFramesUntilFadedIn - 1;
    const std::string shot = testsupport::MakeTempDir("debug-menu-capture") + "/debug.png";
    const menutest::MenuRun run = menutest::RunMenus(
        tick + 2,
        {"tick " + std::to_string(m + 2) + " press LEFT DOWN", "tick " + std::to_string(m + 4) + " release LEFT DOWN"},
        {}, {"--cheats", "--capture", std::to_string(tick) + ":" + shot});
    const Image captured = ReadCapture(shot);
    ASSERT_FALSE(captured.pixels.empty()) << run.console.output;
    const Difference c = Compare(Rows(actual, kRowsAboveTheBuildLine), Rows(captured, kRowsAboveTheBuildLine), 0);
    EXPECT_EQ(c.pixelsOver, 0) << "the console's capture: " << Describe(c);
}

// Frames 299 and 300 of the credits: the line pitch's last pixel step and
// the step to the next top line.
TEST_F(TextScreenFrames, TheCreditsMatchTheCompositor) {
    gGlobalUser.SetCurrentLevel(32);
    VRamBank bank(GX_VRAM_OBJ_128_A);
    PlatformerGame::Credits credits;
    DescribeSplash14(*this, credits.m_font);
    SetTint(1, 255, 255, 255);
    for (u32 frame = 1; frame <= 300; ++frame) {
        testsupport::RunEngineFrame([&] { credits.Update(false); });
        if (frame < 299)
            continue;
        SCOPED_TRACE("frame " + std::to_string(frame));
        const Image actual = Frame();
        const Difference d = Compare(Composite(ref_), actual, 9);
        EXPECT_EQ(d.pixelsOver, 0) << "against the compositor: " << Describe(d);
        EXPECT_GT(TextPixels(ref_), 1000);
    }
    credits.m_font->Release();
}

// The opening's first record once faded in: the frame layer in front of the
// picture, each through its tileset's colours, and the page's three lines in
// the ramp from the shade to white that the record asked for before loading
// its font; the console's capture of the opening is the same frame.
TEST_F(TextScreenFrames, ACutSceneRecordMatchesTheCompositorAndTheConsolesCapture) {
    std::unique_ptr<CutSceneManager> record(new CutSceneManager(&WemCutSceneData[0], 15, 192, "Splash14.dsfont", 15));
    record->Init(16, 10);
    ref_.palettes.clear();
    for (CommonScrollLayer* layer : {&record->m_frameLayer, &record->m_pictureLayer}) {
        const Sp::BgTileset* ts = layer->GetBgLayer().GetTileset();
        ASSERT_NE(ts, nullptr);
        std::array<u16, 256> pal;
        for (int i = 0; i < 256; ++i)
            pal[i] = u16(ts->file.Bytes()[2 * i] | ts->file.Bytes()[2 * i + 1] << 8);
        ref_.palettes.push_back(pal);
    }
    ref_.tilePalette[0].fill(0);
    ref_.tilePalette[1].fill(1);
    const std::string bytes = testsupport::ReadFile(std::string(BRINEHOLD_TITLE_DIR) + "data/SPLASH14.DSFONT");
    ASSERT_FALSE(bytes.empty());
    u32 copies = HW_OBJ_VRAM_SIZE;
    DescribeGlyphs(
        reinterpret_cast<const u8*>(bytes.data()), FontRamp(0xFFFFFF, 0x705030),
        [&](u32 glyph) { return u32(record->m_font->GetSpriteName(glyph)); }, [&](u32) { return copies -= 64; });
    ref_.tint[0][0] = ref_.tint[0][1] = ref_.tint[0][2] = 255;
    for (int f = 0; f < kFramesUntilFadedIn; ++f)
        testsupport::RunEngineFrame([&] {
            Transition::Update();
            record->Update();
        });
    const Image actual = Frame();
    const Difference d = Compare(Composite(ref_), actual, 9);
    EXPECT_EQ(d.pixelsOver, 0) << "against the compositor: " << Describe(d);
    EXPECT_GT(TextPixels(ref_), 500);

    // The console: the cut-scene state built in tick 1 with its first record,
    // captured after as many updates.
    const std::string shot = testsupport::MakeTempDir("cut-scene-capture") + "/scene.png";
    const titletest::TitleRun run = titletest::RunTitle(kFramesUntilFadedIn + 2, {},
                                                        {"--capture", std::to_string(kFramesUntilFadedIn) + ":" + shot},
                                                        {{"BRINEHOLD_PROBE_START", "14,5,0"}}, PROBE_TITLE_DIR);
    const Image captured = ReadCapture(shot);
    ASSERT_FALSE(captured.pixels.empty()) << run.console.output;
    const Difference c = Compare(actual, captured, 0);
    EXPECT_EQ(c.pixelsOver, 0) << "the console's capture: " << Describe(c);
}

}  // namespace
