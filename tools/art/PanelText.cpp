/*
 * Turns one line of text into a one-bit bitmap with FreeType. RasteriseLine opens its own library
 * and face on each call, walks the text once to add up the advances and size the box, then walks
 * it again to render the glyphs and copy in their set bits. Nothing is kept between calls, and out
 * stays untouched when the font cannot be loaded.
 */
#include "PanelText.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace DataGen {

namespace {
const char kSans[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char kSansBold[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}  // namespace

bool RasteriseLine(const std::string& text, int pixels, bool bold, TextBitmap& out) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return false;
    FT_Face face = nullptr;
    bool ok = FT_New_Face(library, bold ? kSansBold : kSans, 0, &face) == 0 &&
              FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) == 0;
    if (ok) {
        const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
        // Metrics are in 64ths of a pixel and the descender is negative, so the shift rounds the
        // depth up: -237 gives 4 rows.
        const int descent = static_cast<int>(-(face->size->metrics.descender >> 6));
        int width = 0;
        for (char c : text)
            if (FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_TARGET_MONO) == 0)
                width += static_cast<int>(face->glyph->advance.x >> 6);
        // Empty text still gets a box one column wide.
        out.w = std::max(1, width);
        out.h = ascent + descent;
        out.baseline = ascent;
        out.on.assign(size_t(out.w) * out.h, 0);
        int pen = 0;
        for (char c : text) {
            if (FT_Load_Char(face, static_cast<unsigned char>(c), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
                continue;
            const FT_GlyphSlot g = face->glyph;
            const FT_Bitmap& bm = g->bitmap;
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                for (unsigned row = 0; row < bm.rows; ++row)
                    for (unsigned col = 0; col < bm.width; ++col) {
                        // Eight pixels a byte, leftmost in the top bit: column 10 is byte 1, mask
                        // 0x20.
                        if (!(bm.buffer[row * bm.pitch + col / 8] & (0x80 >> (col % 8))))
                            continue;
                        const int x = pen + g->bitmap_left + static_cast<int>(col);
                        const int y = ascent - g->bitmap_top + static_cast<int>(row);
                        if (x >= 0 && y >= 0 && x < out.w && y < out.h)
                            out.on[size_t(y) * out.w + x] = 1;
                    }
            pen += static_cast<int>(g->advance.x >> 6);
        }
    }
    // The face goes first, because closing the library also frees any face still open.
    if (face)
        FT_Done_Face(face);
    FT_Done_FreeType(library);
    return ok;
}

}  // namespace DataGen
