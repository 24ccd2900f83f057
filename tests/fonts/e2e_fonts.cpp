// A sentence in each generated font, drawn through the engine's sprite text
// and the real renderers, against the software compositor of the emulated
// memory. The compositor is told the glyphs' characters as this test tiles
// them from the font file, so what it draws does not come from the engine.
// The captured frames are kept in the build folder for a person to read.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "AmbrelFS.h"
#include "AmbrelGX.h"
#include "File.h"
#include "FontReference.h"
#include "GfxRegs.h"
#include "HostRuntime.h"
#include "Oam.h"
#include "ObjFont.h"
#include "ObjText.h"
#include "RenderFixture.h"
#include "VRamBank.h"

using namespace rendertest;

namespace {

const u32 kAll = 0xFFFFFFFFu;

struct Sentence {
    const char* font;
    const char* text;
};

class FontFrames : public RenderTest, public ::testing::WithParamInterface<Sentence> {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Oam::Init();
        objBank_.reset(new VRamBank(GX_VRAM_OBJ_128_B));
        std::snprintf(g_pathprefix, sizeof g_pathprefix, "%sdata/", BRINEHOLD_TITLE_DIR);
        FS_Init(3);
        FileManager::Init();
        // A dark blue background layer of one tile everywhere, behind the text.
        ConfigureBg(0, 3, 0, 24, 0, 2);
        std::array<u16, 256> palette{};
        palette[1] = 3 | 5 << 5 | 11 << 10;
        SetBgPalette(0, palette);
        UploadTiles(0, 1, std::vector<u8>(64, 1));
        WriteMap(0, 0, std::vector<u16>(1024, 1));
    }
    void TearDown() override {
        FileManager::Shutdown();
        objBank_.reset();
        RenderTest::TearDown();
    }

    // Copies the frame captured in the last tick beside the test binary.
    void Keep(const std::string& name) {
        std::ifstream in(capturePaths_[Host::CurrentTick() - 1], std::ios::binary);
        std::ofstream out(std::string(BRINEHOLD_BINARY_DIR) + "tests/fonts/" + name + ".png", std::ios::binary);
        out << in.rdbuf();
    }

    std::unique_ptr<VRamBank> objBank_;
};

TEST_P(FontFrames, ASentenceMatchesTheCompositor) {
    const Sentence& s = GetParam();
    FileRef<DsFont> file = FileManager::MakeRef<DsFont>(s.font);
    ObjFont* font = ObjFont::Load(0, file);
    NoteFontGlyphs(ref_, font, file.Bytes(), 0);
    // White text in palette 2, a warm yellow line in palette 5.
    SetTint(2, 255, 255, 255);
    SetTint(5, 255, 214, 90);

    Oam::BeginFrame();
    ObjText text;
    text.InitN(s.text, kAll, font, Rect{10, 10, 310, 200}, 0x50, 2, 0);
    text.Draw(0, 0, 0);
    font->DrawTextN("~@#$%^}*() = 1234567890", kAll, 160, 225, 0x80, 5, 0);
    Oam::EndFrame();
    g_bFrameEndVBlank = 1;
    Oam::VBlank();
    g_bFrameEndVBlank = 0;
    SetDispcnt(true, false, true);

    const Image actual = Frame();
    const Image expected = Composite(ref_);
    const Difference d = Compare(expected, actual, 0);
    EXPECT_EQ(d.pixelsOver, 0) << s.font << ": " << Describe(d);
    Keep(s.font);

    // Something was drawn: many text pixels brighter than the background.
    int bright = 0;
    for (const Rgb& p : actual.pixels)
        bright += (p.r > 128 && p.g > 128);
    EXPECT_GT(bright, 400) << s.font;
    text.Clear();
    font->Release();
}

INSTANTIATE_TEST_SUITE_P(
    GeneratedFonts, FontFrames,
    ::testing::Values(
        Sentence{"Splash14.dsfont",
                 "Wembit swims past the kelp, quick and brave! Get 100% on 3 Gadgets in a row (badge 17)."},
        Sentence{"Splash20.dsfont", "Score: 1,250 - Level 3. Signs ~@#$% ^}*() as they are."},
        Sentence{"ZupaPropBold14.dsfont", "Pirate Ship: Jump over the barrels; [A] attacks, [B] blocks. Half done?"},
        Sentence{"ZupaPropBold18.dsfont", "Which number has 2 tens? 1# or 2$ or ^)"}),
    [](const ::testing::TestParamInfo<Sentence>& info) {
        std::string n = info.param.font;
        return n.substr(0, n.find('.'));
    });

}  // namespace
