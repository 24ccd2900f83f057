// The sample sprite animations ("ANIM" files, .anm and .an8) in the title's
// data folder, one table line per animation: the characters and objects
// drawn as what they are (Sprites.h), the screen furniture as plain panels.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "DataGen.h"

namespace DataGen {

void WriteAnims(const Layout& layout, Report& report);
void CheckAnims(const Layout& layout, Report& report);

// The tagged copy of the art, written only for tests that need to know which
// frame a capture shows: every drawn sprite frame then carries its number in
// white 3 x 5 digits on a dark patch at its middle.
void SetAnimTags(bool tagged);

// ---- Drawing shared with the other art units ------------------------------------
//
// The animations' look for pictures drawn elsewhere: palette indexes, the
// shaded fill with its outline, the white 3 x 5 glyph text and the palette of
// one colour.
enum : uint8_t { kAnimClear = 0, kAnimOutline = 1, kAnimWhite = 4, kAnimShadeFirst = 16, kAnimShades = 32 };

// w x h colour indexes, row by row.
struct AnimPixels {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    AnimPixels(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height, kAnimClear) {}
    uint8_t& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
};

// Fills where inside(x, y) holds (it is asked about points up to two pixels
// outside the picture too): a two-pixel outline at the shape's edge,
// shades elsewhere (shading shifts them).
void AnimFillShape(AnimPixels& pixels, int shading, const std::function<bool(int, int)>& inside);
// Text of digits (and the few letters the glyphs have) centred at (cx, cy),
// each glyph pixel scale x scale.
void AnimDrawText(AnimPixels& pixels, const std::string& text, int cx, int cy, int scale);
// 256 colours: clear, the outline, white and 32 shades of colour (BGR555).
std::vector<uint16_t> AnimColourPalette(uint16_t colour);

}  // namespace DataGen
