#include "Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <map>

#include "formats/FmtFont.h"

namespace DataGen {

namespace {

const char kSans[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char kSansBold[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The game's fonts. lineHeight stays within the line pitch the font's users
// step by (lines stand lineHeight + 1 apart): 15 for Splash14, 17 for
// ZupaPropBold18. narrow draws the glyphs that much narrower than the face
// (1 as it is). marksDigits: the font draws the substitute characters below as
// singled-out digits; only the questions' font does, every other font shows
// them as the signs they are (the menus' "100%", the debug menu's brackets).
//
// ZupaPropBold18 writes the Gadgets' answers, which each Gadget places from
// its answer object's middle at 5 pixels a glyph and moves about with the
// objects: passing bubbles and scallops, and words side by side. The face's
// bold figures and letters are 11 or 12 pixels wide; drawn at three quarters
// of that (still full height) neighbouring answers keep apart far more
// often. The questions and the tutorial pages it also writes only take a
// little less room.
struct FontDef {
    const char* name;
    const char* source;
    int pixels;
    uint32_t lineHeight;
    double narrow;
    bool marksDigits;
};
// clang-format off
const FontDef kFonts[] = {
    {"Splash14.dsfont", kSans, 14, 14, 1.0, false},
    {"Splash20.dsfont", kSans, 20, 20, 1.0, false},
    {"ZupaPropBold14.dsfont", kSansBold, 14, 14, 1.0, false},
    {"ZupaPropBold18.dsfont", kSansBold, 18, 16, 0.75, true},
};
// clang-format on

// The characters every font holds, one line per range.
struct CharRange {
    uint32_t first, last;
};
const CharRange kCharacters[] = {
    {0x20, 0x7E},  // printable ASCII
    {0xA0, 0xA0},  // no-break space
};

// Place-value questions write the digit they ask about as one of these; the
// questions' font draws them as the digits 1 to 9 and 0, singled out (cut out
// of an inked box, underlined). '*' is also every font's fallback: in the
// questions' font that is the singled-out 8, in the others an asterisk.
const char kSubstitutes[] = "~@#$%^}*()";
const char kSubstituteDigits[] = "1234567890";
const uint8_t kInk = 15;
// The digit's coverage (0-15) from which its pixel is cut out of the box.
// Just under half: a light stroke in dark ink looks thinner than it is, and
// the small faces' one-pixel strokes would break up at a higher mark.
const int kCutCoverage = 7;

std::vector<uint32_t> CodePoints() {
    std::vector<uint32_t> out;
    for (const CharRange& r : kCharacters)
        for (uint32_t c = r.first; c <= r.last; ++c)
            out.push_back(c);
    return out;
}

// The spaces: they advance by the font's space width and have no bitmap.
const uint32_t kSpaces[] = {0x20, 0xA0};
bool IsSpace(uint32_t c) { return c == kSpaces[0] || c == kSpaces[1]; }

class Rasteriser {
public:
    Rasteriser(const FontDef& def, Report& report, const std::string& path) : report_(report), path_(path) {
        if (FT_Init_FreeType(&library_) != 0) {
            report_.Problem(path_, "FreeType cannot start");
            library_ = nullptr;
            return;
        }
        if (FT_New_Face(library_, def.source, 0, &face_) != 0 || FT_Set_Pixel_Sizes(face_, 0, def.pixels) != 0) {
            report_.Problem(path_, std::string("cannot load the font ") + def.source);
            face_ = nullptr;
            return;
        }
        if (def.narrow != 1.0) {
            // The outlines and advances, scaled across before rendering. The
            // narrow strokes' faintest edge shades are left out: the Gadgets
            // outline their answers one pixel round every shade drawn, and a
            // faint speck would carry that black ring away from the stroke.
            FT_Matrix m = {static_cast<FT_Fixed>(def.narrow * 0x10000 + 0.5), 0, 0, 0x10000};
            FT_Set_Transform(face_, &m, nullptr);
            faintest_ = 3;
        }
    }
    ~Rasteriser() {
        if (face_)
            FT_Done_Face(face_);
        if (library_)
            FT_Done_FreeType(library_);
    }
    bool Ok() const { return face_ != nullptr; }

    // The glyph as FreeType draws it, with the shades scaled to 0-15; the
    // side bearings become the kerning applied next to other glyphs.
    bool Render(uint32_t codePoint, FontGlyph& g, int& advance) {
        if (FT_Load_Char(face_, codePoint, FT_LOAD_RENDER) != 0 ||
            face_->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
            report_.Problem(path_, "no glyph for U+" + std::to_string(codePoint));
            return false;
        }
        const FT_GlyphSlot s = face_->glyph;
        advance = static_cast<int>((s->advance.x + 32) >> 6);
        g.codePoint = codePoint;
        g.width = static_cast<int>(s->bitmap.width);
        g.height = static_cast<int>(s->bitmap.rows);
        g.baseline = s->bitmap_top - g.height;
        g.kernBefore = s->bitmap_left;
        g.kernAfter = advance - s->bitmap_left - g.width;
        g.shades.assign(static_cast<size_t>(g.width * g.height), 0);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                const int v = s->bitmap.buffer[y * s->bitmap.pitch + x];
                const int shade = (v * 15 + 127) / 255;
                g.shades[y * g.width + x] = static_cast<uint8_t>(shade < faintest_ ? 0 : shade);
            }
        return true;
    }

private:
    Report& report_;
    std::string path_;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    int faintest_ = 1;  // the faintest shade a glyph keeps
};

// Columns at a glyph's left (or right) edge where it inks nothing.
int EmptyColumns(const FontGlyph& g, bool fromLeft) {
    for (int n = 0; n < g.width; ++n) {
        const int x = fromLeft ? n : g.width - 1 - n;
        for (int y = 0; y < g.height; ++y)
            if (g.shades[y * g.width + x] != 0)
                return n;
    }
    return g.width;
}

// The least kerning before and after a singled-out digit that leaves a
// see-through column between its box, inked to its edges, and any plain
// digit beside it: on its left the digit's kernAfter and empty right-hand
// columns give room, on its right the digit's kernBefore and empty left-hand
// columns.
struct BoxKerning {
    int before = 0, after = 0;
};
BoxKerning KerningBesideDigits(const FontGlyph (&digits)[10]) {
    BoxKerning k{INT_MIN, INT_MIN};
    for (const FontGlyph& d : digits) {
        k.before = std::max(k.before, 1 - d.kernAfter - EmptyColumns(d, false));
        k.after = std::max(k.after, 1 - d.kernBefore - EmptyColumns(d, true));
    }
    return k;
}

// The digit cut out of a box of ink: one pixel of box round it, two rows
// below it to three rows under the baseline, the last of them an underline
// with a see-through row between it and the box.
//
// The box starts one pixel left of where the plain digit's bitmap would, so
// the cut-out digit stands where the plain one would, and keeps the digit's
// kerning after it; where that brings the box nearer a plain digit beside it
// than clear allows, the box moves off by as much. Drawn in one colour a box
// that touches its neighbour runs into it, and "47" with a marked 7 reads as
// one blot.
//
// It must read in any palette the questions are drawn in. The Gadgets draw
// theirs in one colour, where every shade but 0 is the same ink, so the
// digit is see-through (shade 0) wherever it covers kCutCoverage or more and
// ink elsewhere: its shape is the hole. Where it covers less, the box's ink
// is less by its coverage, so a ramp shades the hole's edge.
FontGlyph SingledOut(const FontGlyph& digit, uint32_t codePoint, const BoxKerning& clear) {
    FontGlyph g;
    g.codePoint = codePoint;
    const int top = digit.baseline + digit.height;  // rows above the baseline
    g.width = digit.width + 2;
    g.height = top + 1 + 3;
    g.baseline = -3;
    g.kernBefore = std::max(digit.kernBefore - 1, clear.before);
    g.kernAfter = std::max(digit.kernAfter, clear.after);
    g.shades.assign(static_cast<size_t>(g.width * g.height), kInk);
    for (int y = 0; y < digit.height; ++y)
        for (int x = 0; x < digit.width; ++x) {
            const int v = digit.shades[y * digit.width + x];
            g.shades[(y + 1) * g.width + x + 1] = static_cast<uint8_t>(v >= kCutCoverage ? 0 : kInk - v);
        }
    for (int x = 0; x < g.width; ++x)
        g.shades[(g.height - 2) * g.width + x] = 0;
    return g;
}

Bytes BuildFont(const FontDef& def, Report& report, const std::string& path) {
    Rasteriser r(def, report, path);
    if (!r.Ok())
        return Bytes();
    // The plain digits, which the singled-out ones are cut from and kept
    // clear of.
    FontGlyph digits[10];
    BoxKerning clear;
    if (def.marksDigits) {
        for (int i = 0; i < 10; ++i) {
            int advance = 0;
            if (!r.Render(static_cast<uint32_t>(kSubstituteDigits[i]), digits[i], advance))
                return Bytes();
        }
        clear = KerningBesideDigits(digits);
    }
    std::map<uint32_t, FontGlyph> glyphs;
    int spaceAdvance = 0;
    for (uint32_t c : CodePoints()) {
        FontGlyph g;
        g.codePoint = c;
        int advance = 0;
        const char* sub = c < 0x80 ? std::strchr(kSubstitutes, static_cast<int>(c)) : nullptr;
        if (IsSpace(c)) {
            // Spaces advance by the font's space width and have no bitmap.
            if (!r.Render(0x20, g, advance))
                return Bytes();
            spaceAdvance = advance;
            g = FontGlyph();
            g.codePoint = c;
        } else if (def.marksDigits && sub && c != 0) {
            g = SingledOut(digits[sub - kSubstitutes], c, clear);
        } else if (!r.Render(c, g, advance)) {
            return Bytes();
        }
        if (g.width > kFontGlyphMax || g.height > kFontGlyphMax) {
            report.Problem(path, "glyph U+" + std::to_string(c) + " is larger than 64 x 64");
            return Bytes();
        }
        if (g.height + g.baseline > int(def.lineHeight)) {
            report.Problem(path, "glyph U+" + std::to_string(c) + " reaches above the line");
            return Bytes();
        }
        glyphs[c] = g;
    }

    return BuildFontFile(glyphs, def.lineHeight, static_cast<uint32_t>(spaceAdvance));
}

}  // namespace

void WriteFonts(const Layout& layout, Report& report) {
    if (!MakeDataFolder(layout, report))
        return;
    for (const FontDef& def : kFonts) {
        const std::string path = DataPath(layout, def.name);
        const Bytes file = BuildFont(def, report, path);
        if (!file.empty())
            WriteFile(path, file, report);
    }
}

void CheckFonts(const Layout& layout, Report& report) {
    for (const FontDef& def : kFonts) {
        Bytes file;
        if (!ReadDataFile(layout, def.name, file, report))
            continue;
        const std::string problem = CheckFontFile(file, def.lineHeight, CodePoints(),
                                                  std::vector<uint32_t>(std::begin(kSpaces), std::end(kSpaces)));
        if (!problem.empty())
            report.Problem(DataPath(layout, def.name), problem);
    }
}

}  // namespace DataGen
