// The engine's built-in 8 x 8 background font, 16 colours: 442 tiles of 32
// bytes (4 bits a pixel, the left pixel in the low nibble), 34 tiles to a row.
//
// Tile 0 is empty. The small font (one tile a character) has its lower-case
// letters from tile 306, capitals from 340, digits and punctuation from 374
// and the characters 200 to 233 from 408; the large font (two tiles high, the
// lower tile 34 after the upper one) has the same four groups from tiles 34,
// 102, 170 and 238. Text::AsciiToBGFont maps characters to these tiles.
// Glyph pixels use colour 1, the rest colour 0.
#pragma once
#include "AmbrelTypes.h"

enum : u32 {
    kFonts16CharTiles = 442,
    kFonts16CharTileBytes = 32,
    kFonts16CharBytes = kFonts16CharTiles * kFonts16CharTileBytes,  // 14144
};

extern const u8* const fonts16_Char;
