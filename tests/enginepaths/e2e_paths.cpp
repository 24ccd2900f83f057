// Engine paths drawn through the real renderers on Mesa, against the software
// compositor of the emulated memory: a rendered text, whose surface the
// compositor is told as this test lays it out from the font file, and the
// sample game screen scrolled by the pad over the engine's frame hooks.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AmbrelFS.h"
#include "AmbrelGX.h"
#include "AmbrelMisc.h"
#include "EngineFrame.h"
#include "File.h"
#include "Input.h"
#include "Oam.h"
#include "RenderFixture.h"
#include "RenderedText.h"
#include "RunConsole.h"
#include "SpBgTileset.h"
#include "Transition.h"
#include "VRamBank.h"
#include "platformer/MainGameFiles.h"
#include "platformer/MainGameScreen.h"

using namespace rendertest;

namespace {

const u32 kAll = 0xFFFFFFFFu;

// Bytes are joined one at a time, low byte first, so a field may sit at any alignment: 34 12 reads
// as 0x1234.
u32 Le16(const u8* p) { return u32(p[0] | p[1] << 8); }
u32 Le32(const u8* p) { return Le16(p) | Le16(p + 2) << 16; }

// A line of text laid out from the font file's own records: every glyph box
// written in full, later glyphs over earlier ones.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<u8> pixels;
};

// Works in two passes: the first walks the text with a pen to place each glyph, the second draws,
// because the bitmap's width is known only once the pen has stopped. It shares no code with
// ObjRenderedText, which makes it an independent check of that class.
Bitmap LayOutLine(const u8* font, const char* text) {
    const u32 lineHeight = Le32(font + 20), spaceWidth = Le32(font + 24), count = Le32(font + 8),
              glyphs = Le32(font + 12);
    // Finds the 40-byte record of a character. One the font lacks gets the record of '*', which is
    // remembered during the same scan.
    auto record = [&](u32 cp) -> const u8* {
        const u8* star = nullptr;
        for (u32 i = 0; i < count; ++i) {
            const u8* r = font + glyphs + 40 * i;
            if (Le32(r) == cp)
                return r;
            if (Le32(r) == '*')
                star = r;
        }
        return star;
    };
    struct Placed {
        const u8* r;
        int x;
    };
    std::vector<Placed> placed;
    int pen = 0;
    // Spaces advance by the space width; kerning applies only between glyphs.
    for (const char* p = text; *p; ++p) {
        if (*p == ' ') {
            pen += int(spaceWidth);
            continue;
        }
        const u8* r = record(u8(*p));
        // Byte 11 adjusts the pen before a glyph and byte 12 after it, both signed. At the ends of
        // the text and beside a space they are skipped, so in "t A" neither letter is adjusted on
        // the side of the space.
        if (p != text && p[-1] != ' ')
            pen += s8(r[11]);
        placed.push_back({r, pen});
        pen += r[8];
        if (p[1] && p[1] != ' ')
            pen += s8(r[12]);
    }
    Bitmap b;
    b.width = pen;
    b.height = int(lineHeight);
    b.pixels.assign(size_t(b.width) * b.height, 0);
    for (const Placed& g : placed) {
        const int w = g.r[8], h = g.r[9], baseline = s8(g.r[10]);
        const u8* bits = font + Le32(g.r + 4);
        // The baseline byte lifts the glyph off the bottom of the line: with a line height of 20,
        // a height of 12 and a baseline of 3, it covers rows 5 to 16.
        const int top = int(lineHeight) - h - baseline;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int px = g.x + x, py = top + y;
                // Kerning can push a box past either edge of the line, so pixels outside are
                // dropped. Rows are padded to whole bytes and the low nibble is the left pixel: at
                // width 7 a row takes 4 bytes, and x = 5 is the high nibble of byte 2.
                if (px >= 0 && py >= 0 && px < b.width && py < b.height)
                    b.pixels[size_t(py) * b.width + px] = (bits[y * ((w + 1) / 2) + x / 2] >> (4 * (x % 2))) & 15;
            }
    }
    return b;
}

class PathFrames : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        testsupport::StartScreenModules(BRINEHOLD_TITLE_DIR);
    }
    // The file manager goes down before the base fixture, the reverse of SetUp. Tests must have
    // dropped their file references by then.
    void TearDown() override {
        FileManager::Shutdown();
        RenderTest::TearDown();
    }
};

TEST_F(PathFrames, ARenderedTextMatchesTheCompositor) {
    std::unique_ptr<VRamBank> objBank(new VRamBank(GX_VRAM_OBJ_128_B));
    // A dark blue background behind the text.
    ConfigureBg(0, 3, 0, 24, 0, 2);
    std::array<u16, 256> palette{};
    palette[1] = 3 | 5 << 5 | 11 << 10;
    SetBgPalette(0, palette);
    UploadTiles(0, 1, std::vector<u8>(64, 1));
    WriteMap(0, 0, std::vector<u16>(1024, 1));
    SetTint(3, 255, 230, 120);

    FileRef<DsFont> font = FileManager::MakeRef<DsFont>("Splash20.dsfont");
    const char* kText = "Wembit AV";
    {
        // The inner block destroys the text before the font reference is dropped and before the
        // sprite bank goes.
        ObjRenderedText text(0);
        text.InitN(kText, kAll, font, 37, 61, 0x50, 3, 0);  // left edge at x, top at y
        // The sprite table is replaced only at a vertical blank that follows EndFrame, so drawing,
        // ending the frame and committing must keep this order.
        Oam::BeginFrame();
        text.Draw(0, 0);
        Oam::EndFrame();
        testsupport::CommitVBlank();
        SetDispcnt(true, false, true);

        // The surface as laid out here, in 16 x 16 cells of two strips each,
        // copied where the compositor reads them.
        const Bitmap line = LayOutLine(font.Bytes(), kText);
        const ObjSurface& s = text.Surface(text.Current());
        ASSERT_EQ(int(s.width), line.width);
        ASSERT_EQ(int(s.height), line.height);
        std::array<u16, 256> greys{};
        // Level i is 2 * i up to 8 and 2 * i + 1 from 9 on, so that 15 reaches the full 31. Entry
        // 0 keeps its opaque bit clear and stays transparent.
        const u32 levels[16] = {0, 2, 4, 6, 8, 10, 12, 14, 16, 19, 21, 23, 25, 27, 29, 31};
        for (u32 i = 1; i < 16; ++i)
            greys[i] = u16(levels[i] << 11 | levels[i] << 6 | levels[i] << 1 | 1);
        ref_.objPalettes.push_back(greys);
        const int pal = int(ref_.objPalettes.size()) - 1;
        const int columns = (line.width + 15) / 16, rows = (line.height + 15) / 16;
        // The copy starts 96 KB into the sprite memory. The 32 KB left of 128 KB hold 256 cells of
        // 128 bytes.
        const u32 base = 96 * 1024;
        for (int cell = 0; cell < columns * rows; ++cell) {
            u8 bytes[128] = {};
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const int px = (cell % columns) * 16 + x, py = (cell / columns) * 16 + y;
                    const u8 v = px < line.width && py < line.height ? line.pixels[size_t(py) * line.width + px] : 0;
                    // Tiles top-left, top-right, bottom-left, bottom-right.
                    bytes[(y / 8) * 64 + (x / 8) * 32 + (y % 8) * 4 + (x % 8) / 2] |= u8(v << (4 * (x % 2)));
                }
            const u32 at = base + 128 * u32(cell);
            std::memcpy(HW_OBJ_VRAM + at, bytes, 128);
            // A strip is half a cell, 16 x 8 pixels in 64 bytes. Cell 3 fills strips firstName + 6
            // and + 7, at 384 and 448 bytes past the base.
            for (u32 half = 0; half < 2; ++half) {
                Reference::Strip& strip = ref_.strips[1][s.firstName + 2 * cell + half];
                strip.written = true;
                strip.vramOffset = at + 64 * half;
                strip.palette = pal;
            }
        }
        const Image actual = Frame();
        const Difference d = Compare(Composite(ref_), actual, 0);
        EXPECT_EQ(d.pixelsOver, 0) << Describe(d);
        // Two pictures that both lack the text would also match. The background is far too dark to
        // pass this threshold, so the count proves that glyphs were drawn.
        int bright = 0;
        for (const Rgb& p : actual.pixels)
            bright += p.r > 128 && p.g > 100;
        EXPECT_GT(bright, 100);
    }
    font.Reset();
}

TEST_F(PathFrames, TheSampleScreenScrollsWithinItsRoom) {
    const std::string layer = testsupport::ReadFile(std::string(BRINEHOLD_TITLE_DIR) + "data/" + MainGameFiles::kLayer);
    ASSERT_GE(layer.size(), 20u);
    const u8* l = reinterpret_cast<const u8*>(layer.data());
    // The rooms follow the 20-byte header, 6 bytes per map cell and a table of 20-byte records. A
    // 40 x 15 map with 2 records puts them at 20 + 3600 + 40 = 3660, and the right edge of room 0
    // at 3664.
    const u32 roomsAt = 20 + 6 * Le16(l + 2) * Le16(l + 4) + 20 * Le16(l + 8);
    const s32 roomRight = s16(Le16(l + roomsAt + 4));

    auto press = [](u16 pad) { g_padstatus = pad; };
    press(0);
    {
        // The screen lives in its own block so that it is destroyed before TearDown shuts the file
        // manager down.
        MainGameScreen screen;
        const Sp::BgTileset* ts = screen.m_world->m_layer->m_layer.GetTileset();
        ASSERT_NE(ts, nullptr);
        std::array<u16, 256> pal;
        // The tileset file opens with 256 colours of two bytes each, low byte first. The
        // compositor gets them straight from the file, not from what the engine uploaded.
        for (int i = 0; i < 256; ++i)
            pal[i] = u16(ts->file.Bytes()[2 * i] | ts->file.Bytes()[2 * i + 1] << 8);
        ref_.palettes = {pal};
        ref_.tilePalette[0].fill(0);
        // Input is read before the screen updates, so a pad change made between two calls takes
        // effect in the very next frame.
        auto frame = [&] {
            testsupport::RunEngineFrame([&] {
                Transition::Update();
                Input::Update();
                EXPECT_FALSE(screen.Update());
            });
        };
        // A fade of n frames ends on update n + 1, so these forty idle frames outlast one of up to
        // 39. Without a key nothing may scroll.
        for (int f = 0; f < 40; ++f)
            frame();
        EXPECT_EQ(screen.m_world->m_scroll.x, 0);
        press(PAD_KEY_RIGHT);
        for (int f = 0; f < 31; ++f)
            frame();
        EXPECT_EQ(screen.m_world->m_scroll.x, -30) << "held counts from the second frame";
        EXPECT_EQ(screen.m_world->m_scroll.y, 0);
        press(0);
        frame();
        const Image actual = Frame();
        const Difference d = Compare(Composite(ref_), actual, 0);
        EXPECT_EQ(d.pixelsOver, 0) << Describe(d);
        std::set<std::vector<int>> colours;  // a picture, not a flat screen
        for (const Rgb& c : actual.pixels)
            colours.insert({c.r, c.g, c.b});
        EXPECT_GE(colours.size(), 3u);

        // Scrolling from -30 to 320 - roomRight takes roomRight - 350 steps, so the loop runs well
        // past the clamp. Down is held as well to show that y does not move.
        press(PAD_KEY_RIGHT | PAD_KEY_DOWN);
        // One pixel a frame to the room's right end, then some frames against it.
        for (int f = 0; f < roomRight + 20; ++f)
            frame();
        EXPECT_EQ(screen.m_world->m_scroll.x, 320 - roomRight) << "room 0's clamp holds";
        EXPECT_EQ(screen.m_world->m_scroll.y, 0);
        press(0);
    }
}

}  // namespace
