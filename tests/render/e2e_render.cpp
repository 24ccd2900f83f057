// Frames drawn by the real renderers on Mesa, compared with the software
// compositor of the emulated display memory.
#include <functional>
#include <vector>

#include "AmbrelABGLayer.h"
#include "AmbrelAOBJ.h"
#include "AmbrelGX.h"
#include "AmbrelGlue.h"
#include "RenderFixture.h"

using namespace rendertest;

namespace {

// Mesa's software renderer widens 5-bit channels by bit replication and
// rounds the tint multiply, as the compositor does, so frames match exactly.
const int kTolerance = 0;

// Screen layout of the fixtures: BG0 tiles at 0, BG1 tiles at 32 KB, BG0's map
// at 48 KB and BG1's at 56 KB (room for 2 x 2 blocks each).
const u32 kBg0Chars = 0, kBg1Chars = 2, kBg0Screen = 24, kBg1Screen = 28;

// Entries of a map of the given number of blocks, block by block.
std::vector<u16> Map(int blocks, const std::function<u16(int block, int row, int col)>& entry) {
    std::vector<u16> m;
    for (int b = 0; b < blocks; ++b)
        for (int r = 0; r < 32; ++r)
            for (int c = 0; c < 32; ++c)
                m.push_back(entry(b, r, c));
    return m;
}

class RenderFrames : public RenderTest {
public:
    void ExpectMatchesReference(const std::string& name) {
        Image actual = Frame();
        Image expected = Composite(ref_);
        Difference d = Compare(expected, actual, kTolerance);
        EXPECT_EQ(d.pixelsOver, 0) << name << ": " << Describe(d);
        largest_ = std::max(largest_, d.largest);
    }

    // Four tiles (1 to 4) with holes and every flip, in a map of the given
    // size; the tile and flips depend on block, row and column.
    void FourTileLayer(int layer, u32 sizeBits, u32 priority, int paletteSeed) {
        ConfigureBg(layer, priority, layer == 0 ? kBg0Chars : kBg1Chars, layer == 0 ? kBg0Screen : kBg1Screen, sizeBits,
                    64);
        SetBgPalette(layer, TestBgPalette(paletteSeed));
        UploadTiles(layer, 1, TestTiles(4, paletteSeed, true));
        const int blocks = sizeBits == 0 ? 1 : (sizeBits == 3 ? 4 : 2);
        WriteMap(layer, 0, Map(blocks, [](int b, int r, int c) {
                     return static_cast<u16>((1 + (r + 2 * c + b) % 4) | ((r + 3 * c + b) % 4) << 10 |
                                             ((r + c) % 16) << 12);  // palette bits are ignored
                 }));
    }

    // 256-colour characters at names 0 to 63 (bands 0 and 1), 16-colour ones
    // at names 40 to 47.
    void Sprites() {
        SetObjPalette(TestObjPalette(1));
        UploadObj(
            0,
            [] {
                std::vector<u8> b(64 * 128);
                for (size_t i = 0; i < b.size(); ++i)
                    b[i] = static_cast<u8>((i % 7 == 0) ? 0 : 1 + (i * 13 + i / 64) % 255);
                return b;
            }(),
            false);
        UploadObj(40 * 128, TestChars16(8, 2), true);
    }

    int largest_ = 0;
};

TEST_F(RenderFrames, BackgroundsScrollAndFlipAsTheMapSays) {
    struct Case {
        const char* name;
        u32 sizeBits;
        u32 h, v;
    };
    // clang-format off
    const Case cases[] = {
        {"2x2 blocks at 0", 3, 0, 0},       {"2x2 blocks at 255", 3, 255, 255},
        {"2x2 blocks at 256", 3, 256, 256}, {"2x2 blocks at 300", 3, 300, 300},
        {"2x2 blocks at 300, 37", 3, 300, 37}, {"one block at 255", 0, 255, 255},
        {"one block at 256", 0, 256, 256},  {"one block at 511, 3", 0, 511, 3},
        {"2x1 blocks at 300, 256", 1, 300, 256}, {"1x2 blocks at 256, 300", 2, 256, 300},
    };
    // clang-format on
    for (const Case& c : cases) {
        ResetHardware();
        FourTileLayer(0, c.sizeBits, 0, 3);
        SetScroll(0, c.h, c.v);
        SetDispcnt(true, false, false);
        ExpectMatchesReference(c.name);
    }
    RecordProperty("largest_channel_difference", largest_);
}

TEST_F(RenderFrames, OneBlockLayerAt256LooksAsAt0) {
    FourTileLayer(0, 0, 0, 4);
    SetDispcnt(true, false, false);
    SetScroll(0, 0, 0);
    Image at0 = Frame();
    SetScroll(0, 256, 256);
    Image at256 = Frame();
    EXPECT_EQ(Compare(at0, at256, 0).pixelsOver, 0);
}

TEST_F(RenderFrames, LayersAndSpritesAreOrderedByPriorityAndEntry) {
    struct Case {
        const char* name;
        std::function<void(RenderFrames&)> setup;
    };
    const Case cases[] = {
        {"nothing enabled shows white",
         [](RenderFrames& t) {
             t.FourTileLayer(0, 0, 0, 1);
             t.Sprites();
             t.SetOam(0, 0x2000 | 10, 10 | 1 << 14, 10);
             t.SetDispcnt(false, false, false);
         }},
        {"BG0 covers BG1 at one priority",
         [](RenderFrames& t) {
             t.FourTileLayer(0, 0, 1, 5);
             t.FourTileLayer(1, 3, 1, 6);
             t.UploadTiles(1, 1, TestTiles(4, 6, false));  // BG1 opaque everywhere
             t.SetScroll(1, 13, 7);
             t.SetDispcnt(true, true, false);
         }},
        {"BG1 in front when its priority is nearer",
         [](RenderFrames& t) {
             t.FourTileLayer(0, 0, 2, 5);
             t.FourTileLayer(1, 0, 1, 6);
             t.SetDispcnt(true, true, false);
         }},
        {"sprites: sizes, flips, positions, tint",
         [](RenderFrames& t) {
             t.Sprites();
             t.SetTint(3, 255, 128, 0);
             t.SetTint(5, 0, 255, 255);
             t.SetOam(0, 0x2000 | 30, 20 | 1 << 14, 10);                    // 16x16
             t.SetOam(1, 0x2000 | 30, 40 | 0x1000 | 1 << 14, 10);           // flipped across
             t.SetOam(2, 0x2000 | 30, 60 | 0x3000 | 1 << 14, 10);           // flipped both ways
             t.SetOam(3, 0x2000 | 2 << 14 | 30, 80 | 0x2000 | 1 << 14, 4);  // 8x32 flipped down
             t.SetOam(4, 0x2000 | 100, 384 | 1 << 14, 12);                  // x 384: off screen
             t.SetOam(5, 0x2000 | 100, 500 | 1 << 14, 12);                  // x 500: drawn at -12
             t.SetOam(6, 30, 100 | 1 << 14, 40 | 3 << 12);                  // 16 colours, tinted
             t.SetOam(7, 0x2000 | 30, 140 | 0x1000 | 2 << 14, 16);          // 32x32 flipped across
             t.SetOam(8, 0x2000 | 0x1000 | 250, 200 | 1 << 14, 20);         // y 250 - 256 = -6
             t.SetOam(9, 0x2000 | 1 << 14 | 150, 220 | 3 << 14, 0);         // 64x32
             t.SetOam(10, 2 << 14 | 200, 300 | 0x2000, 44 | 5 << 12);       // 8x16, 16 colours
             t.SetOam(11, 150, 100 | 1 << 14, 40 | 7 << 12);                // never tinted: black
             t.SetOam(12, 0x2000 | 3 << 14 | 60, 20 | 1 << 14, 10);         // shape 3: nothing
             t.SetOam(13, 0x2000 | 200, 385 | 1 << 14, 10);                 // x 385: -127
             t.SetDispcnt(false, false, true);
         }},
        {"equal priority: entries in front of each layer",
         [](RenderFrames& t) {
             t.ConfigureBg(0, 1, kBg0Chars, kBg0Screen, 0, 64);
             t.SetBgPalette(0, TestBgPalette(7));
             t.UploadTiles(0, 1, TestTiles(1, 7, false));
             // BG0 opaque left of x 160, transparent (tile 0, never written) right of it.
             t.WriteMap(0, 0, Map(1, [](int, int, int c) { return static_cast<u16>(c < 20 ? 1 : 0); }));
             t.FourTileLayer(1, 0, 1, 8);
             t.UploadTiles(1, 1, TestTiles(4, 8, false));
             t.Sprites();
             for (int k = 0; k < 4; ++k)
                 t.SetOam(k, 0x2000 | (20 + 30 * k), 152 | 1 << 14, 10 | 1 << 10);
             // Among sprites of one priority the lower entry is in front.
             t.SetOam(4, 0x2000 | 150, 40 | 1 << 14, 12);
             t.SetOam(5, 0x2000 | 158, 48 | 1 << 14, 10);
             t.SetDispcnt(true, true, true);
         }},
        {"sprite of priority 2 over BG1 of priority 3",
         [](RenderFrames& t) {
             t.FourTileLayer(1, 0, 3, 9);
             t.UploadTiles(1, 1, TestTiles(4, 9, false));
             t.Sprites();
             t.SetOam(100, 0x2000 | 40, 40 | 2 << 14, 0 | 2 << 10);
             t.SetOam(383, 0x2000 | 100, 100 | 1 << 14, 10 | 2 << 10);
             t.SetDispcnt(false, true, true);
         }},
        {"start-up and hidden patterns draw nothing",
         [](RenderFrames& t) {
             t.Sprites();
             t.UploadObj(0xC0 * 128, TestTiles(2, 1, false), false);
             t.UploadObj(0x200 * 128, TestTiles(2, 2, false), false);
             for (int i = 0; i < 128; ++i)
                 t.SetOam(i, 0x00C0, 0, 0x00C0);
             for (int i = 128; i < 384; ++i)
                 t.SetOam(i, 0x200, 0, 0x200);
             t.SetDispcnt(false, false, true);
         }},
        {"name 0xC1 with the start-up position is drawn at (0, 192)",
         [](RenderFrames& t) {
             t.Sprites();
             t.UploadObj(0xC1 * 128, TestTiles(2, 3, false), false);
             t.SetOam(0, 0x20C0, 0, 0x00C1);
             t.SetDispcnt(false, false, true);
         }},
    };
    for (const Case& c : cases) {
        ResetHardware();
        c.setup(*this);
        ExpectMatchesReference(c.name);
    }
}

TEST_F(RenderFrames, StartUpPatternLeavesTheFrameWhite) {
    Sprites();
    UploadObj(0xC0 * 128, TestTiles(2, 1, false), false);
    for (int i = 0; i < 128; ++i)
        SetOam(i, 0x20C0, 0, 0x00C0);
    SetDispcnt(false, false, true);
    Image f = Frame();
    int coloured = 0;
    for (const Rgb& p : f.pixels)
        coloured += !(p == Rgb());
    EXPECT_EQ(coloured, 0);
}

TEST_F(RenderFrames, AtEqualPriorityOnlyTheFirstEntriesLieInFrontOfEachLayer) {
    ConfigureBg(0, 1, kBg0Chars, kBg0Screen, 0, 64);
    SetBgPalette(0, TestBgPalette(7));
    UploadTiles(0, 1, TestTiles(1, 7, false));
    WriteMap(0, 0, Map(1, [](int, int, int c) { return static_cast<u16>(c < 20 ? 1 : 0); }));
    FourTileLayer(1, 0, 1, 8);
    UploadTiles(1, 1, TestTiles(4, 8, false));
    Sprites();
    // Entries 0 to 3, priority 1, each over BG0 (left half) and BG1 (right half).
    for (int k = 0; k < 4; ++k)
        SetOam(k, 0x2000 | (20 + 30 * k), 152 | 1 << 14, 10 | 1 << 10);
    SetDispcnt(true, true, false);
    Image layersOnly = Frame();
    SetDispcnt(true, true, true);
    Image withSprites = Frame();
    for (int k = 0; k < 4; ++k) {
        int shownOverBg0 = 0, shownOverBg1 = 0;
        for (int y = 20 + 30 * k; y < 36 + 30 * k; ++y)
            for (int x = 152; x < 168; ++x)
                if (!(layersOnly.at(x, y) == withSprites.at(x, y)))
                    ++(x < 160 ? shownOverBg0 : shownOverBg1);
        EXPECT_EQ(shownOverBg0 > 0, k == 0) << "entry " << k << " over BG0";
        EXPECT_EQ(shownOverBg1 > 0, k <= 2) << "entry " << k << " over BG1";
    }
}

TEST_F(RenderFrames, PaletteWritesAfterAnUploadChangeNothingOnScreen) {
    FourTileLayer(0, 0, 1, 2);
    Sprites();
    SetTint(3, 200, 200, 255);
    SetOam(0, 0x2000 | 30, 20 | 1 << 14, 10);
    SetOam(1, 60, 60 | 1 << 14, 40 | 3 << 12);
    SetDispcnt(true, false, true);
    Image before = Frame();
    // New colours for both, told to the renderers and written to the palettes.
    QDT_SetLayerPalette(0, TestBgPalette(50).data());
    SetObjPalette(TestObjPalette(51));
    Image after = Frame();
    EXPECT_EQ(Compare(before, after, 0).pixelsOver, 0);
    Difference d = Compare(Composite(ref_), after, kTolerance);
    EXPECT_EQ(d.pixelsOver, 0) << Describe(d);
}

// ---- Frames that change nothing, quads that cannot show ------------------------

TEST_F(RenderFrames, AnUnchangedFrameIsPresentedWithTheSamePixels) {
    FourTileLayer(0, 3, 1, 3);
    FourTileLayer(1, 0, 2, 4);
    Sprites();
    SetTint(3, 255, 128, 0);
    SetOam(0, 0x2000 | 30, 20 | 1 << 14, 10);
    SetOam(1, 60, 60 | 1 << 14, 40 | 3 << 12);
    SetScroll(0, 13, 29);
    SetDispcnt(true, true, true);
    ExpectMatchesReference("first frame");
    // The surface keeps the frame across the swap: reading it back again
    // gives the same pixels.
    ExpectMatchesReference("unchanged");
    ExpectMatchesReference("unchanged again");
    // Another drawer presents a frame of its own (as the start-up's black
    // frames or the platform's 2D buffers do): the next frame is drawn again.
    glClearColorx(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    eglSwapBuffers(glesDisplay, glesSurface);
    ExpectMatchesReference("after a frame of another drawer");
    // Drawn over without a swap between: only what was presented counts,
    // so this is what a frame of ours replaces once anything changes.
    SetOam(0, 0x2000 | 31, 20 | 1 << 14, 10);
    ExpectMatchesReference("a sprite moved");
}

// Quads of transparent tiles, quads off screen and quads behind opaque quads
// of a nearer layer are left out; what is left must still be the picture.
TEST_F(RenderFrames, QuadsThatCannotShowAreLeftOutOfThePicture) {
    struct Case {
        const char* name;
        std::function<void(RenderFrames&)> setup;
        int bg0Quads, bg1Quads;  // quads drawn, -1: not checked
    };
    const Case cases[] = {
        {"opaque BG0 at scroll 0 hides BG1; its last column and row lie off screen",
         [](RenderFrames& t) {
             t.FourTileLayer(0, 0, 0, 5);
             t.UploadTiles(0, 1, TestTiles(4, 5, false));
             t.FourTileLayer(1, 0, 1, 6);
             t.SetDispcnt(true, true, false);
         },
         40 * 30, 0},
        {"BG0 with holes hides nothing",
         [](RenderFrames& t) {
             t.FourTileLayer(0, 0, 0, 5);
             t.FourTileLayer(1, 0, 1, 6);
             t.SetScroll(1, 3, 5);
             t.SetDispcnt(true, true, false);
         },
         40 * 30, 41 * 31},
        {"opaque BG0 scrolled apart from BG1 still hides it",
         [](RenderFrames& t) {
             t.FourTileLayer(0, 3, 0, 5);
             t.UploadTiles(0, 1, TestTiles(4, 5, false));
             t.SetScroll(0, 5, 3);
             t.FourTileLayer(1, 0, 1, 6);
             t.SetScroll(1, 2, 7);
             t.SetDispcnt(true, true, false);
         },
         41 * 31, 0},
        {"BG0 opaque left of x 160 only, scrolled by 4: BG1 shows right of it",
         [](RenderFrames& t) {
             t.ConfigureBg(0, 0, kBg0Chars, kBg0Screen, 0, 64);
             t.SetBgPalette(0, TestBgPalette(7));
             t.UploadTiles(0, 1, TestTiles(1, 7, false));
             t.WriteMap(0, 0, Map(1, [](int, int, int c) { return static_cast<u16>(c < 20 ? 1 : 0); }));
             t.SetScroll(0, 4, 0);
             t.FourTileLayer(1, 0, 1, 8);
             t.UploadTiles(1, 1, TestTiles(4, 8, false));
             t.SetScroll(1, 1, 0);
             t.SetDispcnt(true, true, false);
         },
         // BG0: map columns 0 to 19 at x -4 to 156 and, wrapped round, 0 to 8
         // again at x 252 to 324, 30 rows; BG1 (x = 8g - 1) shows where a
         // column is not wholly under them: columns 19 to 31.
         29 * 30, 13 * 30},
        {"BG1 in front of BG0 when its priority is nearer",
         [](RenderFrames& t) {
             t.FourTileLayer(0, 0, 2, 5);
             t.FourTileLayer(1, 0, 1, 6);
             t.UploadTiles(1, 1, TestTiles(4, 6, false));
             t.SetDispcnt(true, true, false);
         },
         0, 40 * 30},
        {"sprites under an opaque layer, half under it, over it and at the edges",
         [](RenderFrames& t) {
             t.ConfigureBg(0, 1, kBg0Chars, kBg0Screen, 0, 64);
             t.SetBgPalette(0, TestBgPalette(7));
             t.UploadTiles(0, 1, TestTiles(1, 7, false));
             t.WriteMap(0, 0, Map(1, [](int, int, int c) { return static_cast<u16>(c < 20 ? 1 : 0); }));
             t.SetScroll(0, 3, 0);
             t.Sprites();
             t.SetTint(3, 255, 255, 255);
             t.SetOam(0, 0x2000 | 20, 100 | 1 << 14, 10 | 1 << 10);   // entry 0: in front of BG0
             t.SetOam(5, 0x2000 | 20, 60 | 1 << 14, 10 | 1 << 10);    // behind BG0
             t.SetOam(6, 0x2000 | 50, 150 | 1 << 14, 10 | 1 << 10);   // across BG0's edge
             t.SetOam(7, 80, 100 | 1 << 14, 40 | 3 << 12 | 1 << 10);  // 16 colours, behind
             t.SetOam(8, 0x2000 | 0x1000 | 250, 500 | 1 << 14, 12);   // top-left corner, partly off
             t.SetOam(9, 0x2000 | 232, 312 | 1 << 14, 12);            // bottom-right corner
             t.SetOam(10, 0x2000 | 100, 200 | 2 << 14, 0);            // priority 0: in front
             t.SetDispcnt(true, false, true);
         },
         -1, -1},
        {"wide sprites whose rows cross from one band of the texture to the next, with flips",
         [](RenderFrames& t) {
             t.Sprites();
             // (256-colour names 40 to 47 hold 16-colour bytes in VRAM: not used.)
             t.SetOam(0, 0x2000 | 1 << 14 | 10, 10 | 1 << 14, 31);             // 32 x 8 from name 31
             t.SetOam(1, 0x2000 | 1 << 14 | 40, 90 | 0x1000 | 2 << 14, 31);    // 32 x 16 flipped across
             t.SetOam(2, 0x2000 | 1 << 14 | 70, 170 | 0x3000 | 2 << 14, 63);   // flipped both ways
             t.SetOam(3, 0x2000 | 100, 20 | 0x1000 | 3 << 14, 0);              // 64 x 64 flipped across
             t.SetOam(4, 0x1000 | 200, 250 | 2 << 14 | 0x1000, 40 | 3 << 12);  // 16 colours, 32 x 32
             t.SetTint(3, 255, 200, 100);
             t.SetDispcnt(false, false, true);
         },
         -1, -1},
        {"sprite characters with a transparent half",
         [](RenderFrames& t) {
             t.Sprites();
             std::vector<u8> strip = TestTiles(2, 12, false);
             std::fill(strip.begin() + 64, strip.end(), 0);  // right half: colour 0 only
             t.UploadObj(70 * 128, strip, false);
             t.SetOam(0, 0x2000 | 1 << 14 | 40, 40 | 1 << 14, 70);  // 32 x 16 from name 70
             t.SetOam(1, 0x2000 | 1 << 14 | 80, 40 | 0x1000, 70);   // 16 x 8, flipped
             t.SetDispcnt(false, false, true);
         },
         -1, -1},
    };
    for (const Case& c : cases) {
        ResetHardware();
        c.setup(*this);
        ExpectMatchesReference(c.name);
        if (c.bg0Quads >= 0) {
            EXPECT_EQ(g_ABGManager->layer(0)->drawnQuads(), static_cast<u32>(c.bg0Quads)) << c.name;
        }
        if (c.bg1Quads >= 0) {
            EXPECT_EQ(g_ABGManager->layer(1)->drawnQuads(), static_cast<u32>(c.bg1Quads)) << c.name;
        }
    }
}

// A layer of many quads is drawn from a texture composed from its tiles,
// kept up to date cell by cell as the view moves and tiles and entries are
// written; every step of this walk must still give the compositor's picture.
TEST_F(RenderFrames, AComposedLayerFollowsScrollsAndWrites) {
    FourTileLayer(0, 3, 1, 3);  // 2 x 2 blocks
    FourTileLayer(1, 0, 2, 4);  // one block, behind
    SetDispcnt(true, true, false);
    struct Step {
        const char* name;
        std::function<void(RenderFrames&)> change;
    };
    const Step steps[] = {
        {"first frame", [](RenderFrames&) {}},
        {"scrolled by 8", [](RenderFrames& t) { t.SetScroll(0, 8, 0); }},
        {"scrolled by 3 and 5", [](RenderFrames& t) { t.SetScroll(0, 11, 5); }},
        // Map row 40, column 5: row 8 of the lower left block.
        {"an entry out of view written", [](RenderFrames& t) { t.WriteMap(0, 4096 + (8 * 32 + 5) * 2, {3 | 0xC00}); }},
        {"scrolled to show it", [](RenderFrames& t) { t.SetScroll(0, 300, 300); }},
        {"a tile in view rewritten", [](RenderFrames& t) { t.UploadTiles(0, 2, TestTiles(1, 40, true)); }},
        {"BG1 scrolled across its wrap", [](RenderFrames& t) { t.SetScroll(1, 250, 251); }},
        {"BG1 scrolled back past it", [](RenderFrames& t) { t.SetScroll(1, 3, 256 + 9); }},
        {"a visible entry of BG1 written",
         [](RenderFrames& t) { t.WriteMap(1, (((256 + 9) % 256) / 8 * 32 + 4) * 2, {static_cast<u16>(4 | 0x400)}); }},
        {"BG0 wrapped all the way", [](RenderFrames& t) { t.SetScroll(0, 511, 511); }},
        {"priorities swapped",
         [](RenderFrames&) {
             HW_RegWrite16(REG_BG0CNT_OFFSET, static_cast<u16>((HW_RegRead16(REG_BG0CNT_OFFSET) & ~3u) | 2));
             HW_RegWrite16(REG_BG1CNT_OFFSET, static_cast<u16>((HW_RegRead16(REG_BG1CNT_OFFSET) & ~3u) | 1));
         }},
    };
    for (const Step& step : steps) {
        step.change(*this);
        ExpectMatchesReference(step.name);
        EXPECT_TRUE(g_ABGManager->layer(0)->drewComposed()) << step.name;
    }
    // A layer of few quads is drawn as its grid's quads.
    ResetHardware();
    ConfigureBg(0, 0, kBg0Chars, kBg0Screen, 0, 64);
    SetBgPalette(0, TestBgPalette(7));
    UploadTiles(0, 1, TestTiles(1, 7, false));
    WriteMap(0, 0, Map(1, [](int, int r, int c) { return static_cast<u16>(r == 3 && c < 30 ? 1 : 0); }));
    SetDispcnt(true, false, false);
    ExpectMatchesReference("a single row");
    EXPECT_FALSE(g_ABGManager->layer(0)->drewComposed());
}

// ---- Texture uploads ---------------------------------------------------------

struct Uploads {
    u32 bg[2], bands256, bands16;
    u64 bytes;
};

Uploads CountUploads() {
    Uploads u;
    u.bg[0] = g_ABGManager->layer(0)->bandUploads();
    u.bg[1] = g_ABGManager->layer(1)->bandUploads();
    u.bands256 = g_AOBJManager->bandUploads256();
    u.bands16 = g_AOBJManager->bandUploads16();
    u.bytes = g_ABGManager->layer(0)->uploadedBytes() + g_ABGManager->layer(1)->uploadedBytes() +
              g_AOBJManager->uploadedBytes();
    return u;
}

class RenderUploads : public RenderFrames {
public:
    void SetUp() override {
        RenderFrames::SetUp();
        FourTileLayer(0, 3, 1, 1);
        FourTileLayer(1, 0, 2, 2);
        Sprites();
        SetTint(3, 255, 255, 255);
        SetOam(0, 0x2000 | 30, 20 | 1 << 14, 10);
        SetOam(1, 60, 60 | 1 << 14, 40 | 3 << 12);
        SetDispcnt(true, true, true);
        Frame();  // everything written so far is sent here
        start_ = CountUploads();
    }
    Uploads start_;
};

TEST_F(RenderUploads, AScrollOnlyFrameSendsNoTextureData) {
    SetScroll(0, 123, 45);
    SetScroll(1, 7, 300);
    SetOam(0, 0x2000 | 90, 120 | 1 << 14, 10);
    Frame();
    Uploads now = CountUploads();
    EXPECT_EQ(now.bytes, start_.bytes);
    EXPECT_EQ(now.bg[0], start_.bg[0]);
    EXPECT_EQ(now.bg[1], start_.bg[1]);
    EXPECT_EQ(now.bands256, start_.bands256);
    EXPECT_EQ(now.bands16, start_.bands16);
    ExpectMatchesReference("after the scroll");
}

TEST_F(RenderUploads, WrittenTilesResendOnlyTheirBandsOfTheirLayer) {
    // Tiles 31 and 32 lie in the first and second band of 8 texture rows;
    // BG1's first map row shows them through BG0's holes.
    UploadTiles(1, 31, TestTiles(2, 77, true));
    WriteMap(1, 0, Map(1, [](int, int r, int c) { return static_cast<u16>(r == 0 ? 31 + c % 2 : 1 + c % 4); }));
    Frame();
    Uploads now = CountUploads();
    EXPECT_EQ(now.bg[0], start_.bg[0]);
    EXPECT_EQ(now.bg[1], start_.bg[1] + 2);
    EXPECT_EQ(now.bands256 + now.bands16, start_.bands256 + start_.bands16);
    EXPECT_EQ(now.bytes - start_.bytes, 2u * 256u * 8u * 2u);
    ExpectMatchesReference("after the tiles");
}

// The arrays of a layer and of the sprites are sent again exactly when what
// they are built from changed, and the frame still matches in every case.
TEST_F(RenderUploads, ArraysAreSentOnlyWhenWhatTheyShowChanged) {
    struct Case {
        const char* name;
        std::function<void(RenderUploads&)> change;
        u32 vertices, texCoords, quads;  // uploads expected (BG0, BG0, sprites)
    };
    const Case cases[] = {
        {"nothing changed", [](RenderUploads&) {}, 0, 0, 0},
        {"BG0 scrolled by 8 pixels", [](RenderUploads& t) { t.SetScroll(0, 8, 0); }, 0, 1, 0},
        {"BG0 scrolled by 1 pixel", [](RenderUploads& t) { t.SetScroll(0, 9, 0); }, 1, 0, 0},
        {"BG0's priority changed",
         [](RenderUploads&) {
             HW_RegWrite16(REG_BG0CNT_OFFSET, static_cast<u16>(HW_RegRead16(REG_BG0CNT_OFFSET) & ~3u));
         },
         1, 0, 0},
        {"a visible BG0 map entry written",
         [](RenderUploads& t) { t.WriteMap(0, (3 * 32 + 5) * 2, {static_cast<u16>(2 | 0x400)}); }, 0, 1, 0},
        {"a BG0 map entry out of view written", [](RenderUploads& t) { t.WriteMap(0, (31 * 32 + 5) * 2, {3}); }, 0, 0,
         0},
        {"a sprite moved", [](RenderUploads& t) { t.SetOam(0, 0x2000 | 31, 20 | 1 << 14, 10); }, 0, 0, 1},
        {"a tint changed", [](RenderUploads& t) { t.SetTint(3, 255, 0, 255); }, 0, 0, 1},
    };
    for (const Case& c : cases) {
        const ABGLayer* bg0 = g_ABGManager->layer(0);
        const u32 v = bg0->vertexUploads(), tc = bg0->texCoordUploads(), q = g_AOBJManager->quadUploads();
        c.change(*this);
        ExpectMatchesReference(c.name);
        EXPECT_EQ(bg0->vertexUploads() - v, c.vertices) << c.name;
        EXPECT_EQ(bg0->texCoordUploads() - tc, c.texCoords) << c.name;
        EXPECT_EQ(g_AOBJManager->quadUploads() - q, c.quads) << c.name;
    }
}

TEST_F(RenderUploads, AWrittenSpriteCharacterSendsOnlyItsBand) {
    // Name 50 of the 256-colour texture lies in band 1.
    UploadObj(50 * 128, TestTiles(2, 78, true), false);
    Frame();
    Uploads now = CountUploads();
    EXPECT_EQ(now.bands256, start_.bands256 + 1);
    EXPECT_EQ(now.bands16, start_.bands16);
    EXPECT_EQ(now.bg[0] + now.bg[1], start_.bg[0] + start_.bg[1]);
    EXPECT_EQ(now.bytes - start_.bytes, 512u * 8u * 2u);
    ExpectMatchesReference("after the character");
}

TEST_F(RenderUploads, SixteenColourBandsWaitForAFrameThatDrawsSuch) {
    SetOam(1, 0x200, 0, 0x200);  // no 16-colour sprite on screen
    UploadObj(41 * 128, TestChars16(1, 9), true);
    Frame();
    EXPECT_EQ(CountUploads().bands16, start_.bands16);
    SetOam(1, 60, 60 | 1 << 14, 40 | 3 << 12);
    Frame();
    EXPECT_EQ(CountUploads().bands16, start_.bands16 + 1);
}

// ---- What a background write converts -------------------------------------------

TEST_F(RenderUploads, BackgroundWritesAreClassifiedByWhereTheyStart) {
    struct Case {
        const char* name;
        std::function<void(RenderUploads&)> write;
        u32 layer0Images;
    };
    // Layer 0 is a 2 x 2-block layer with its map at 48 KB and 64 tiles at 0;
    // layer 1's map is at 56 KB, its tiles at 32 KB.
    const Case cases[] = {
        {"4096 bytes at BG0's map",
         [](RenderUploads& t) {
             std::vector<u8> z(4096, 1);
             transferBGVRAM(z.data(), t.ScreenBase(0), 4096);
         },
         0},
        {"a write 2048 bytes into BG0's map",
         [](RenderUploads& t) {
             std::vector<u8> z(4096, 1);
             transferBGVRAM(z.data(), t.ScreenBase(0) + 2048, 4096);
         },
         0},
        {"128 bytes at BG0's tiles + 64", [](RenderUploads& t) { t.UploadTiles(0, 1, TestTiles(2, 33, false)); }, 1},
        {"a write that starts before BG0's tiles and runs into them",
         [](RenderUploads& t) {
             // BG0's tiles start at 0 here: move them to 16 KB for this case.
             HW_RegWrite16(REG_BG0CNT_OFFSET, static_cast<u16>(HW_RegRead16(REG_BG0CNT_OFFSET) | 1 << 2));
             std::vector<u8> z(256, 5);
             transferBGVRAM(z.data(), 0x4000 - 64, 256);
             HW_RegWrite16(REG_BG0CNT_OFFSET, static_cast<u16>(HW_RegRead16(REG_BG0CNT_OFFSET) & ~(1 << 2)));
         },
         0},
        {"a write past the end of background VRAM",
         [](RenderUploads& t) {
             std::vector<u8> z(4096, 9);
             transferBGVRAM(z.data(), HW_BG_VRAM_SIZE - 2048, 4096);
         },
         0},
    };
    for (const Case& c : cases) {
        const Uploads before = CountUploads();
        c.write(*this);
        Frame();
        const Uploads after = CountUploads();
        EXPECT_EQ(after.bg[0] - before.bg[0], c.layer0Images) << c.name;
        EXPECT_EQ(after.bg[1], before.bg[1]) << c.name;
    }
    // The refused write copied nothing either.
    for (u32 i = HW_BG_VRAM_SIZE - 2048; i < HW_BG_VRAM_SIZE; ++i)
        ASSERT_EQ(HW_BG_VRAM[i], 0) << i;
}

// ---- Sprite character writes ------------------------------------------------------

TEST_F(RenderFrames, AShortSpriteWriteFillsTheLeftCharacterOfItsStrip) {
    SetObjPalette(TestObjPalette(4));
    std::vector<u8> bytes(64);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<u8>(1 + i);
    GX_LoadOBJ(bytes.data(), 0x1000, 64);      // name 32: band 1, strip (0, 8)
    SetOam(0, 0x2000 | 1 << 14 | 50, 70, 32);  // 16 x 8: both halves of name 32
    SetDispcnt(false, false, true);
    Image f = Frame();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            Rgb expected;  // the right half was never written: white shows
            if (x < 8) {
                const u16 c = TestObjPalette(4)[bytes[y * 8 + x]];
                expected.r = Expand5(c >> 11);
                expected.g = Expand5((c >> 6) & 31);
                expected.b = Expand5((c >> 1) & 31);
            }
            const Rgb got = f.at(70 + x, 50 + y);
            EXPECT_LE(std::abs(got.r - expected.r), kTolerance) << x << "," << y;
            EXPECT_LE(std::abs(got.g - expected.g), kTolerance) << x << "," << y;
            EXPECT_LE(std::abs(got.b - expected.b), kTolerance) << x << "," << y;
        }
}

TEST_F(RenderFrames, A16ColourWriteStopsAtTheLastStrip) {
    SetObjPalette(TestObjPalette(5));
    // 2048 bytes of 16-colour characters from name 1023 would fill 32 strips;
    // only strip 1023 exists.
    std::vector<u8> bytes = TestChars16(32, 6);
    QDT_Hack16ColorTransfer(TRUE);
    transferOBJVRAM(bytes.data(), 1023 * 128, static_cast<u32>(bytes.size()));
    transferOBJVRAM(bytes.data(), 200000, 64);  // beyond sprite VRAM: nothing
    QDT_Hack16ColorTransfer(FALSE);
    memcpy(HW_OBJ_VRAM + 1023 * 128, bytes.data(), 64);
    ref_.objPalettes.push_back(TestObjPalette(5));
    ref_.strips[1][1023].written = true;
    ref_.strips[1][1023].vramOffset = 1023 * 128;
    ref_.strips[1][1023].palette = 0;
    SetTint(0, 255, 255, 255);
    SetOam(0, 1 << 14 | 40, 40, 1023);  // 16 x 8, 16 colours
    SetDispcnt(false, false, true);
    const u32 bandsBefore = g_AOBJManager->bandUploads16();
    ExpectMatchesReference("strip 1023");
    EXPECT_EQ(g_AOBJManager->bandUploads16() - bandsBefore, 1u);
}

}  // namespace
