/*
 * Draws a lesson's model into RGBA pictures and writes its caption with FreeType. DrawPictures
 * paints the base on white, then each part alone on a clear ground of the same size, and last the
 * caption and the tally's mark. Parts are stored in the order in which the planner numbers them,
 * so the two must walk the groups alike. A Font holds one face at one size and must be gone before
 * its FT_Library is closed.
 */
#include "LessonPictures.h"

#include "LessonFrames.h"
#include "LessonShapes.h"

namespace DataGen {
namespace Lessons {

namespace {

// Colours hold alpha in their lowest byte, which the & 0xFF tests below read: FF is solid, 00
// clear.
const uint32_t kPaper = 0xFFFFFFFF;
const uint32_t kCaptionPaper = 0xE8F0FFFF;
const uint32_t kClear = 0x00000000;

}  // namespace

// Any failure leaves face_ null, so Ok() must be asked before Width or Write.
Font::Font(FT_Library lib, const char* path, int pixels) {
    if (FT_New_Face(lib, path, 0, &face_) != 0 || FT_Set_Pixel_Sizes(face_, 0, pixels) != 0)
        face_ = nullptr;
}

Font::~Font() {
    if (face_)
        FT_Done_Face(face_);
}

// Loads glyphs for the same one-bit target as Write, so the measured width is the drawn one. Each
// byte counts as one character code; one that fails to load adds nothing, as in Write. Advances
// are in 64ths of a pixel, hence the shift by 6.
int Font::Width(const std::string& text) {
    int w = 0;
    for (char ch : text) {
        if (FT_Load_Char(face_, static_cast<unsigned char>(ch), FT_LOAD_TARGET_MONO) == 0)
            w += static_cast<int>(face_->glyph->advance.x >> 6);
    }
    return w;
}

void Font::Write(RgbaImage& img, const std::string& text, int x, int baseline, uint32_t colour) {
    for (char ch : text) {
        if (FT_Load_Char(face_, static_cast<unsigned char>(ch), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
            continue;
        const FT_GlyphSlot g = face_->glyph;
        const FT_Bitmap& bm = g->bitmap;
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
            // Eight pixels share a byte, the leftmost in the highest bit: column 10 is byte 1,
            // mask 0x20. Rows are pitch bytes apart, which can be more than the width needs.
            // bitmap_top counts up from the baseline, so it is subtracted.
            for (unsigned r = 0; r < bm.rows; ++r)
                for (unsigned c = 0; c < bm.width; ++c)
                    if (bm.buffer[r * bm.pitch + c / 8] & (0x80 >> (c % 8)))
                        img.Set(x + g->bitmap_left + static_cast<int>(c),
                                baseline - g->bitmap_top + static_cast<int>(r), colour);
        }
        x += static_cast<int>(g->advance.x >> 6);
    }
}

std::string CaptionHint(const Lesson& l) {
    return l.uk ? "Watch each part light up in orange." : "See each part in orange.";
}

Pictures DrawPictures(const Lesson& l, FT_Library ft, Report& report) {
    Pictures p;
    p.base = RgbaImage(kPictureW, kPictureH, kPaper);
    for (const Prim& prim : l.model.base)
        Draw(p.base, prim, false);
    // A lit part covers the marks under it with orange; they are drawn
    // again on it, in ink, wherever it covers them.
    std::vector<RgbaImage> marks;
    for (const Prim& prim : l.model.base)
        if (prim.kind == Prim::Ticks || prim.kind == Prim::Arrows) {
            // Each mark gets its own clear layer, so that its pixels can be told from the rest of
            // the base.
            marks.emplace_back(kPictureW, kPictureH, kClear);
            Draw(marks.back(), prim, false);
        }
    for (const Group& g : l.model.groups)
        for (const auto& part : g.parts) {
            RgbaImage img(kPictureW, kPictureH, kClear);
            for (const Prim& prim : part)
                Draw(img, prim, true);
            // Ink goes only where both mark and part are solid; elsewhere the part stays clear and
            // the base shows its own mark.
            for (const RgbaImage& mark : marks)
                for (int y = 0; y < img.height; ++y)
                    for (int x = 0; x < img.width; ++x)
                        if ((mark.Get(x, y) & 0xFF) && (img.Get(x, y) & 0xFF))
                            img.Set(x, y, kInk);
            p.parts.push_back(img);
        }
    p.caption = RgbaImage(kCaptionW, kCaptionH, kCaptionPaper);
    Font small(ft, kSans, 11);
    if (!small.Ok()) {
        report.Problem(kSans, "font cannot be loaded");
        return p;
    }
    // The largest size at which the name fits the caption.
    for (int size = 22; size >= 12; size -= 2) {
        Font bold(ft, kBold, size);
        if (!bold.Ok()) {
            report.Problem(kBold, "font cannot be loaded");
            return p;
        }
        // Leaves 8 pixels on each side, so a name may be 200 wide. At 12 it is written even if
        // wider, so no caption goes without its name.
        if (bold.Width(l.text.title) <= kCaptionW - 16 || size == 12) {
            bold.Write(p.caption, l.text.title, 8, 26, kInk);
            break;
        }
    }
    small.Write(p.caption, CaptionHint(l), 8, 44, kInk);
    p.tally = RgbaImage(kTallySize, kTallySize, kOrange);
    return p;
}

}  // namespace Lessons
}  // namespace DataGen
