#include "BgText.h"

namespace Text {

namespace {

const char kPunctuation[] = ";:\"-,.!'?";

void Put(u16* map, u32 mapWidth, u32 mapHeight, u32 x, u32 y, u16 entry) {
    if (x < mapWidth && y < mapHeight)
        map[y * mapWidth + x] = entry;
}

}  // namespace

// Kept: '_', like every byte the groups below do not list, is the empty tile,
// so the fatal screen shows a file name's '_' as a blank. The font's tile
// order and this table are fixed for every screen that draws with it; the
// whole message, '_' included, is also on standard output.
u32 AsciiToBGFont(u8 c, u32 base, u32 stride) {
    if (c >= 'a' && c <= 'z')
        return base + (c - 'a');
    if (c >= 'A' && c <= 'Z')
        return base + stride + (c - 'A');
    if (c >= '0' && c <= '9')
        return base + 2 * stride + (c - '0');
    for (u32 i = 0; kPunctuation[i]; ++i)
        if (static_cast<u8>(kPunctuation[i]) == c)
            return base + 2 * stride + 10 + i;
    if (c >= 200)
        return base + 3 * stride + (c - 200);
    return 0;
}

u32 AsciiToSmallFont(u8 c) { return AsciiToBGFont(c, kSmallFontBase, kSmallFontStride); }

u32 AsciiToLargeFont(u8 c) {
    const u32 upper = AsciiToBGFont(c, kLargeFontBase, kLargeFontStride);
    // Without a glyph both halves stay empty, rather than the lower half
    // showing the tile 34 below the empty one.
    if (upper == 0)
        return 0;
    return upper | (upper + kLargeFontLowerOffset) << 16;
}

void SmallDraw(const char* text, u32 palette, u32 column, u32 row, u16* map, u32 mapWidth, u32 mapHeight) {
    u32 x = column, y = row;
    for (const char* p = text; *p; ++p) {
        if (*p == '\n') {
            x = column;
            ++y;
            continue;
        }
        // Each character takes the next entry of the map: past the last
        // column that is the first one of the next row, so a long message
        // (the fatal screen's) goes on below instead of being cut.
        if (x >= mapWidth && mapHeight != kUnboundedRows) {
            x = 0;
            ++y;
        }
        Put(map, mapWidth, mapHeight, x, y, static_cast<u16>(AsciiToSmallFont(static_cast<u8>(*p)) | palette << 12));
        ++x;
    }
}

void LargeDraw(const char* text, u32 column, u32 row, u16* map, u32 mapWidth, u32 mapHeight) {
    u32 x = column, y = row;
    for (const char* p = text; *p; ++p) {
        if (*p == '\n') {
            x = column;
            y += 2;
            continue;
        }
        const u32 pair = AsciiToLargeFont(static_cast<u8>(*p));
        Put(map, mapWidth, mapHeight, x, y, static_cast<u16>(pair & 0xFFFF));
        Put(map, mapWidth, mapHeight, x, y + 1, static_cast<u16>(pair >> 16));
        ++x;
    }
}

}  // namespace Text
