// A headless screen with the real renderers, and a software compositor of the
// emulated display memory to compare its frames with.
//
// The compositor works pixel by pixel from the registers, background VRAM and
// OAM, in the handheld's terms (scrolled screen maps, sprite rectangles and
// their flips, one depth per layer and per sprite), with the colours each
// layer's tiles and each sprite character had when they were written. It
// shares no code with the renderers.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "AmbrelTypes.h"

class TesselOpenGLConfig;

namespace rendertest {

struct Rgb {
    int r = 255, g = 255, b = 255;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

struct Image {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;  // rows top-down
    Rgb at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A PNG (a console's capture) as an image; empty (no pixels) when the file
// cannot be read.
Image ReadCapture(const std::string& path);

// 5-bit channel to 8 bits, the top bits repeated below (as GL widens texels).
inline int Expand5(int v) { return (v << 3) | (v >> 2); }

// What the compositor knows beyond the emulated memory: the colours in force
// when data was written.
struct Reference {
    // Per layer and tile: the BGR555 palette the layer had been handed when
    // the tile was written (index into palettes), -1 if never written.
    std::array<std::array<int, 1024>, 2> tilePalette;
    std::vector<std::array<u16, 256>> palettes;  // BGR555
    // Per sprite texture (0: 256-colour, 1: 16-colour) and strip: where its
    // bytes lie in HW_OBJ_VRAM and the sprite palette (display form) then.
    struct Strip {
        bool written = false;
        u32 vramOffset = 0;
        int palette = -1;
    };
    std::array<std::array<Strip, 1024>, 2> strips;
    std::vector<std::array<u16, 256>> objPalettes;  // RGBA5551
    u8 tint[16][3] = {};

    Reference() { Clear(); }
    void Clear();
};

// Composites one 320 x 240 frame.
Image Composite(const Reference& ref);

// One entry of the emulated sprite table as the compositor reads it: its
// place in the table (within one priority a lower entry lies in front), first
// character name, screen rectangle, colours (a 16-colour sprite is a font
// glyph, tinted by its palette), palette and priority.
struct SpriteEntry {
    int entry = 0, name = 0;
    int x = 0, y = 0, w = 0, h = 0;
    bool sixteen = false;
    int palette = 0, priority = 0;
};
// A sprite and the screen pixels (y * 320 + x) it draws opaque, hidden or not.
struct SpriteCover {
    SpriteEntry sprite;
    std::vector<int> pixels;
};
// Every sprite of the table that draws a pixel on screen, in table order.
std::vector<SpriteCover> SpriteCovers(const Reference& ref);

// Largest channel difference and how many pixels differ by more than tol.
struct Difference {
    int largest = 0;
    int pixelsOver = 0;
    int firstX = -1, firstY = -1;
    Rgb expected, actual;
};
Difference Compare(const Image& expected, const Image& actual, int tol);
std::string Describe(const Difference& d);

// The 16 colours a font made from a tint ramp takes (display form): from
// shade (entry 0) to text (entry 15), straight lines per channel; entry 0 is
// transparent in a glyph.
std::array<u16, 256> FontRamp(u32 text, u32 shade);

// Tells the compositor the 16-colour characters of every glyph of a dsfont
// file: each bitmap tiled by the file's sprite width (by this code, not the
// engine), shown through palette (display form). spriteName gives a glyph's
// first sprite name; copyAt, for a strip, where in HW_OBJ_VRAM its bytes are
// copied for the compositor (the renderer keeps font characters apart).
void DescribeGlyphs(Reference& ref, const u8* file, const std::array<u16, 256>& palette,
                    const std::function<u32(u32 glyph)>& spriteName, const std::function<u32(u32 strip)>& copyAt);

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Empties the emulated memories and creates fresh renderers.
    void ResetHardware();
    // Draws one frame through renderARenderers and returns what the platform
    // captured at its buffer swap.
    Image Frame();
    // The same frame as read back at its buffer swap, in any tick: for runs
    // longer than the ticks Frame captures.
    Image SwappedFrame();

    // Fixture writers: they drive the port as the engine does and tell the
    // reference what colours were in force.
    void SetBgPalette(int layer, const std::array<u16, 256>& bgr555);
    // BGxCNT for a 256-colour text layer; the tile count is told to the
    // renderer as the tileset would.
    void ConfigureBg(int layer, u32 priority, u32 charBlock, u32 screenBlock, u32 sizeBits, int tileCount);
    void SetScroll(int layer, u32 h, u32 v);
    void UploadTiles(int layer, u32 firstTile, const std::vector<u8>& bytes);
    void WriteMap(int layer, u32 byteOffset, const std::vector<u16>& entries);
    void SetDispcnt(bool bg0, bool bg1, bool sprites);
    void SetObjPalette(const std::array<u16, 256>& rgba5551);
    void UploadObj(u32 offset, const std::vector<u8>& bytes, bool sixteen);
    void SetOam(int entry, u16 a0, u16 a1, u16 a2);
    void SetTint(int palette, u8 r, u8 g, u8 b);

    // DescribeGlyphs above, into this test's reference.
    void DescribeGlyphs(const u8* file, const std::array<u16, 256>& palette,
                        const std::function<u32(u32 glyph)>& spriteName, const std::function<u32(u32 strip)>& copyAt);

    u32 CharBase(int layer) const;
    u32 ScreenBase(int layer) const;

    Reference ref_;
    int currentBgPalette_[2] = {-1, -1};
    TesselOpenGLConfig* config_ = nullptr;
    std::string dir_;
    std::map<long, std::string> capturePaths_;
};

// Test data.
std::array<u16, 256> TestBgPalette(int seed);                // BGR555, every colour distinct
std::array<u16, 256> TestObjPalette(int seed);               // RGBA5551, colour 0 transparent
std::vector<u8> TestTiles(u32 count, int seed, bool holes);  // 8-bit, 64 bytes each
std::vector<u8> TestChars16(u32 strips, int seed);           // 4-bit, 64 bytes a strip

}  // namespace rendertest
