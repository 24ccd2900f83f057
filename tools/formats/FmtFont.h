// Bitmap fonts (.dsfont). Little-endian:
//   0    u32 hash bits B, u32 bucket table offset, u32 glyph count N, u32 glyph
//        table offset, 16 unread, 20 u32 line height, 24 u32 space width,
//        28 unread, 32 u32 realized flag (0 in a file)
//   36   2^B u32 buckets: first glyph index << 10 | glyph count; a code
//        point's bucket is lookup2 of its four little-endian bytes
//   then N 40-byte glyph records: u32 code point, u32 bitmap offset, u8
//        width, height, s8 baseline, kern before, kern after, u8 log2 of the
//        sprite width, 14 unread, u8 sprite size in 128-byte blocks, u32
//        sprite attributes (shape in bits 14-15, size in 30-31)
//   then the bitmaps, two 4-bit shades a byte, the left pixel in the low
//        nibble, rows of (width + 1) / 2 bytes.
// The first record is '*', the engine's last fallback.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "DataGen.h"

namespace DataGen {

const int kFontGlyphMax = 64;  // widest and tallest glyph a sprite holds

// One glyph: shades 0 to 15, rows top-down. A glyph without pixels (width 0)
// only advances.
struct FontGlyph {
    uint32_t codePoint = 0;
    int width = 0, height = 0;
    int baseline = 0;  // bottom row up to the line's baseline
    int kernBefore = 0, kernAfter = 0;
    std::vector<uint8_t> shades;
};

// The font file holding glyphs (by code point, '*' among them), each at most
// kFontGlyphMax square.
Bytes BuildFontFile(const std::map<uint32_t, FontGlyph>& glyphs, uint32_t lineHeight, uint32_t spaceWidth);

// Everything the engine relies on, read back at the format's offsets: the
// first problem, or an empty string. The file must have the given line
// height and hold every code point of required; only those of blank may have
// no bitmap.
std::string CheckFontFile(const Bytes& file, uint32_t lineHeight, const std::vector<uint32_t>& required,
                          const std::vector<uint32_t>& blank);

}  // namespace DataGen
