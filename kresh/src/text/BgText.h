// ASCII text written into a background map with the built-in 8 x 8 font
// (BgFont.h). Map entries are tile | palette << 12.
#pragma once
#include "AmbrelTypes.h"

namespace Text {

enum : u32 {
    kSmallFontBase = 306,
    kSmallFontStride = 34,
    kLargeFontBase = 34,
    kLargeFontStride = 68,
    kLargeFontLowerOffset = 34,  // the lower tile of a large character
    kUnboundedRows = 0xFFFFFFFFu,
};

// The tile of character c in a font whose groups start at base: a-z at base,
// A-Z at base + stride, 0-9 and ; : " - , . ! ' ? at base + 2 stride, the
// bytes 200 to 255 at base + 3 stride; everything else (space and line feed
// among them) is the empty tile 0.
u32 AsciiToBGFont(u8 c, u32 base, u32 stride);
u32 AsciiToSmallFont(u8 c);
// The upper tile in the low half, the lower one in the high half; 0 for a
// character without a glyph.
u32 AsciiToLargeFont(u8 c);

// One entry per character from (column, row) rightwards; a line feed goes to
// the next row at the start column. In a map of known height a character past
// the last column takes the next entry, column 0 of the next row; with
// unbounded rows characters beyond the width are not written. Characters
// below the map's height are not written.
void SmallDraw(const char* text, u32 palette, u32 column, u32 row, u16* map, u32 mapWidth,
               u32 mapHeight = kUnboundedRows);
// Two rows per character (upper tile, lower tile below it), palette 0; a line
// feed goes down two rows to the start column.
void LargeDraw(const char* text, u32 column, u32 row, u16* map, u32 mapWidth, u32 mapHeight = kUnboundedRows);

}  // namespace Text
