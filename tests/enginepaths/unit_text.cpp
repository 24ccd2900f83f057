// Rendered text and surfaces over small fonts written here, and system text
// on a background: surface sizes and rotation, the sprites a surface inserts,
// the glyph pixels rendered, and what system text writes into background
// memory and palette 0.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "BgFont.h"
#include "BgSysText.h"
#include "BgText.h"
#include "EngineFrame.h"
#include "File.h"
#include "FontTestSupport.h"
#include "HwPalette.h"
#include "Oam.h"
#include "RenderedText.h"
#include "TextureText.h"
#include "VRamBank.h"

using namespace fonttest;

namespace {
// Renders short strings with a small font and checks the surfaces, their pixels and the sprites
// they insert between BeginSprites and CommitSprites; a fresh machine and font are made for each
// of those tests. System text is checked by what it sends to background memory: a replacement for
// the engine's transfer function appends each transfer to one shared list, which the test clears
// before it builds the text and then reads in order.
struct BgWrite {
    u32 offset;
    std::vector<u8> bytes;
};
std::vector<BgWrite> g_bgWrites;
}  // namespace

// The linker's wrap option sends calls of transferBGVRAM(const void*, unsigned, unsigned) to the
// symbol with this prefix, so the mangled name must follow that signature, and extern "C" keeps it
// from being mangled again. The bytes are copied, as the source may change before the test looks.
// Nothing is passed on to the real function.
extern "C" void __wrap__Z14transferBGVRAMPKvjj(const void* src, u32 offset, u32 size) {
    g_bgWrites.push_back({offset, std::vector<u8>(static_cast<const u8*>(src), static_cast<const u8*>(src) + size)});
}

namespace {

// Passed as the character count when the whole string is meant.
const u32 kAll = 0xFFFFFFFFu;

// 'a' 10 pixels wide, 'b' 20, '*' 6; line height 14.
FontSpec WideFont() {
    FontSpec s;
    s.lineHeight = 14;
    s.glyphs = {{'a', 10, 12, 0, 0, 0, 0, 1}, {'b', 20, 12, 0, 0, 0, 1, 2}, {'*', 6, 6, 0, 0, 0, 0, 1}};
    return s;
}

class RenderedText : public ::testing::Test {
protected:
    void SetUp() override {
        machine_.reset(new Machine);
        machine_->Put("w.dsfont", WriteFont(WideFont()));
        font_ = FileManager::MakeRef<DsFont>("w.dsfont");
    }
    void TearDown() override {
        // The font came from a file of this machine, so the reference is dropped while the machine
        // still exists.
        font_.Reset();
        machine_.reset();
    }
    std::unique_ptr<Machine> machine_;
    FileRef<DsFont> font_;
};

TEST_F(RenderedText, ThreeLinesMakeOneSurfaceOfTwelveSprites) {
    ObjRenderedText text(0);
    text.InitN("aaaa\nbbb\naaaaa", kAll, font_, Rect{0, 0, 100, 100}, 0x50, 4, 0);
    const ObjSurface& s = text.Surface(text.Current());
    // The widest line sets the width: 4 * 10, 3 * 20 and 5 * 10 give 60. The height is three lines
    // of 14 with one empty row between neighbours, 3 * 14 + 2. In cells of 16 x 16 that rounds up
    // to 4 columns by 3 rows.
    EXPECT_EQ(s.width, 60u);
    EXPECT_EQ(s.height, 44u);
    EXPECT_EQ(s.cells, 12u);
    EXPECT_EQ(text.Placement().left, 0);
    EXPECT_EQ(text.Placement().right, 60);
    BeginSprites();
    text.Draw(10, 20);
    const std::vector<GXOamAttr> shown = CommitSprites();
    ASSERT_EQ(shown.size(), 12u);
    for (const GXOamAttr& a : shown) {
        EXPECT_EQ(a.attr2 >> 12, 4) << "palette";
        EXPECT_EQ(a.attr1 >> 14, 1) << "16 x 16";
        EXPECT_EQ(a.attr0 & 0x2000, 0) << "16 colours";
    }
    // The low 9 bits of attr1 are x and the low 8 bits of attr0 are y.
    EXPECT_EQ(shown[0].attr1 & 0x1FF, 10);
    EXPECT_EQ(shown[0].attr0 & 0xFF, 20);

    // Line 2 ("bbb") starts at row 15; the first 'b' is glyph 1, its top row
    // lineHeight - height - baseline = 2 below the line's top.
    for (u32 y = 0; y < 12; ++y)
        for (u32 x = 0; x < 20; ++x)
            ASSERT_EQ(s.GetPixel(x, 15 + 2 + y), Shade(1, x, y)) << x << "," << y;
    EXPECT_EQ(s.GetPixel(45, 2), 0u) << "past the first line's 40 pixels";
    EXPECT_EQ(s.GetPixel(5, 1), 0u) << "above the glyph";
}

TEST_F(RenderedText, SurfacesRotateAndAreFreedTwoDrawsAfterTheyStopBeingCurrent) {
    ObjRenderedText text(0);
    text.InitN("a", kAll, font_, 100, 100, 0, 15, 0);
    const u32 first = text.Current();
    text.InitN("ab", kAll, font_, 100, 100, 0, 15, 0);
    text.InitN("b", kAll, font_, 100, 100, 0, 15, 0);
    // Each InitN moves on to the next of three surfaces and wraps, so two more calls end two
    // places on: from 1 to 0.
    EXPECT_EQ(text.Current(), first + 2 == 3 ? 0u : (first + 2) % 3);
    // InitN does not free the older surfaces, so after three calls without a draw all of them
    // still hold cells.
    for (u32 i = 0; i < 3; ++i)
        EXPECT_GT(text.Surface(i).cells, 0u) << "surface " << i;
    BeginSprites();
    text.Draw(0, 0);
    CommitSprites();
    EXPECT_GT(text.Surface(first).cells, 0u) << "kept one draw after";
    BeginSprites();
    text.Draw(0, 0);
    CommitSprites();
    EXPECT_EQ(text.Surface(first).cells, 0u) << "freed at the second draw";
    EXPECT_EQ(text.Surface(first).firstName, ObjSurface::kNoNames);
    EXPECT_GT(text.Surface(text.Current()).cells, 0u);

    // Point form placement: centred on x, middle of the line on y.
    EXPECT_EQ(text.Placement().left, 100 - 10);
    EXPECT_EQ(text.Placement().top, 100 - 7);
    text.Clear();
    EXPECT_EQ(text.Surface(text.Current()).cells, 0u);
}

TEST_F(RenderedText, ASurfaceInsertsOnlyTheCellsInView) {
    // 20 pixels need two cells of 16 each way, four in all.
    ObjSurface s(0, 20, 20);
    ASSERT_EQ(s.cells, 4u);
    BeginSprites();
    // At x -16 the left column covers -16 to -1 and falls outside the screen; the right one starts
    // at 0.
    s.Draw(-16, 0, 2);
    const std::vector<GXOamAttr> shown = CommitSprites();
    ASSERT_EQ(shown.size(), 2u);
    for (const GXOamAttr& a : shown)
        EXPECT_EQ(a.attr1 & 0x1FF, 0);
    // Names advance over the cells left out too: columns 1 of rows 0 and 1.
    EXPECT_EQ(shown[0].attr2 & 0x3FF, s.firstName + 1 * s.NamesPerCell());
    // Cells count row by row over two columns, so row 1, column 1 is cell 3.
    EXPECT_EQ(shown[1].attr2 & 0x3FF, s.firstName + 3 * s.NamesPerCell());
    // A text that measures nothing shows nothing.
    ObjRenderedText none(0);
    none.InitN("", kAll, font_, 50, 50, 0, 1, 0);
    EXPECT_EQ(none.Surface(none.Current()).cells, 0u);
}

TEST_F(RenderedText, TextureTextDoesNothing) {
    EXPECT_EQ(TextureFont::Load(font_), nullptr);
    TextureFont* f = new TextureFont(font_, 7);
    EXPECT_EQ(f->CountVertices("abc", kAll), 0u);
    TextureText t(f);  // releases the font
    t.Clear();
}

TEST(SysText, WritesItsMapFontAndPaletteAndTheMapOncePerChange) {
    testsupport::ResetMachine();
    GfxRegs::Init();
    HwPalette::Init();
    BgVram::Init(0, 128 * 1024);
    g_bgWrites.clear();
    {
        // The inner block destroys the text before its slots are counted below.
        BgSysText text(0);
        ASSERT_EQ(g_bgWrites.size(), 2u);
        EXPECT_EQ(g_bgWrites[0].offset, text.ScreenBase());
        // 32 columns by 24 rows of two-byte entries make 1536 bytes.
        EXPECT_EQ(g_bgWrites[0].bytes, std::vector<u8>(1536, 0));
        EXPECT_EQ(g_bgWrites[1].offset, text.CharBase());
        EXPECT_EQ(g_bgWrites[1].bytes, std::vector<u8>(fonts16_Char, fonts16_Char + kFonts16CharBytes));
        EXPECT_EQ(text.CharBase() % 16384, 0u);
        EXPECT_EQ(text.ScreenBase() % 2048, 0u);

        text.DrawText("hi", 3, 5, 2);
        text.Draw(1);
        text.Draw(1);
        ASSERT_EQ(g_bgWrites.size(), 3u) << "the map is written once";
        const std::vector<u8>& map = g_bgWrites[2].bytes;
        // An entry is two bytes, low byte first: column 5 of row 2 starts at byte 2 * (32 * 2 + 5)
        // = 138. The glyph sits in the low bits and the palette in bits 12 to 15.
        auto entry = [&](u32 column, u32 row) {
            return u32(map[2 * (32 * row + column)] | map[2 * (32 * row + column) + 1] << 8);
        };
        EXPECT_EQ(entry(5, 2), Text::AsciiToSmallFont('h') | 3u << 12);
        EXPECT_EQ(entry(6, 2), Text::AsciiToSmallFont('i') | 3u << 12);
        EXPECT_EQ(entry(7, 2), 0u);
        text.WriteChar(9, 1, 40, 40);  // off the map: nothing
        // Palette 0 in the engine's background palette shadow: clear, then white.
        const u16* shadow = HwPalette::GetShadow(0);
        EXPECT_EQ(shadow[0], 0u);
        for (u32 i = 1; i < 16; ++i)
            EXPECT_EQ(shadow[i], 0x7FFF) << i;
    }
    // The destructor has given back both the glyph and the map slots.
    EXPECT_EQ(BgVram::GetUsedCharSlots(0), 0u);
    EXPECT_EQ(BgVram::GetUsedScreenSlots(0), 0u);
}

}  // namespace
