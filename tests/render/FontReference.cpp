#include "FontReference.h"

#include <array>
#include <cstring>
#include <vector>

#include "AmbrelGX.h"
#include "ObjFont.h"

namespace rendertest {

namespace {

u32 Get32(const u8* p) { return p[0] | p[1] << 8 | p[2] << 16 | u32(p[3]) << 24; }

}  // namespace

void NoteFontGlyphs(Reference& ref, const ObjFont* font, const u8* file, u32 vramBase) {
    std::array<u16, 256> greys{};
    const u32 levels[16] = {0, 2, 4, 6, 8, 10, 12, 14, 16, 19, 21, 23, 25, 27, 29, 31};
    for (u32 i = 1; i < 16; ++i)
        greys[i] = u16(levels[i] << 11 | levels[i] << 6 | levels[i] << 1 | 1);
    ref.objPalettes.push_back(greys);
    const int palette = int(ref.objPalettes.size()) - 1;
    const u32 count = Get32(file + 8), glyphs = Get32(file + 12);
    for (u32 i = 0; i < count; ++i) {
        const u8* r = file + glyphs + 40 * i;
        const u32 width = r[8], height = r[9], spriteWidth = 1u << r[13], blocks = r[15];
        if (width == 0)
            continue;
        const u8* bitmap = file + Get32(r + 4);
        const u32 name = font->GetSpriteName(i);
        std::vector<u8> chars(blocks * 64, 0);
        for (u32 y = 0; y < height; ++y)
            for (u32 x = 0; x < width; ++x) {
                const u32 shade = (bitmap[y * ((width + 1) / 2) + x / 2] >> (4 * (x % 2))) & 15;
                const u32 cell = (y / 8) * (spriteWidth / 8) + x / 8;
                chars[cell * 32 + (y % 8) * 4 + (x % 8) / 2] |= u8(shade << (4 * (x % 2)));
            }
        for (u32 s = 0; s < blocks; ++s) {
            Reference::Strip& strip = ref.strips[1][name + s];
            strip.written = true;
            strip.vramOffset = vramBase + (name + s) * 64;
            strip.palette = palette;
            std::memcpy(HW_OBJ_VRAM + strip.vramOffset, chars.data() + 64 * s, 64);
        }
    }
}

}  // namespace rendertest
