/*
 * Fills entries 1 to 15 with grey shades, leaves entry 0 transparent, and has DescribeGlyphs store
 * each strip's 64 bytes at vramBase plus 64 times its name.
 */
#include "FontReference.h"

#include <array>

#include "ObjFont.h"

namespace rendertest {

void NoteFontGlyphs(Reference& ref, const ObjFont* font, const u8* file, u32 vramBase) {
    std::array<u16, 256> greys{};
    const u32 levels[16] = {0, 2, 4, 6, 8, 10, 12, 14, 16, 19, 21, 23, 25, 27, 29, 31};
    for (u32 i = 1; i < 16; ++i)
        greys[i] = u16(levels[i] << 11 | levels[i] << 6 | levels[i] << 1 | 1);
    DescribeGlyphs(
        ref, file, greys, [&](u32 glyph) { return u32(font->GetSpriteName(glyph)); },
        [&](u32 strip) { return vramBase + strip * 64; });
}

}  // namespace rendertest
