// The generated fonts, read back through the file cache: every printable
// ASCII character finds its own record, anything else falls back to '*', the
// questions' font shows the substitute characters as their digits singled
// out, standing apart from the digits beside them, the other fonts show them
// as the signs they are, and each font uploads.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "AmbrelFS.h"
#include "File.h"
#include "FontTestSupport.h"
#include "ObjFont.h"
#include "VRamBank.h"

using namespace fonttest;

namespace {

struct Generated {
    const char* name;
    u32 lineHeight;
} const kGenerated[] = {
    {"Splash14.dsfont", 14},
    {"Splash20.dsfont", 20},
    {"ZupaPropBold14.dsfont", 14},
    {"ZupaPropBold18.dsfont", 16},
};

class GeneratedFonts : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine opens the mixed-case name; the port finds the upper-case
        // file the generator wrote.
        std::snprintf(g_pathprefix, sizeof g_pathprefix, "%sdata/", BRINEHOLD_TITLE_DIR);
    }
    Machine machine_;
};

TEST_F(GeneratedFonts, EveryPrintableCharacterHasItsOwnRecordAndOthersFallBackToStar) {
    for (const Generated& g : kGenerated) {
        FileRef<DsFont> file = FileManager::MakeRef<DsFont>(g.name);
        const DsFont* font = file.Get();
        char why[160] = "";
        ASSERT_TRUE(DsFont::Check(font, file.Size(), why, sizeof why)) << g.name << ": " << why;
        EXPECT_EQ(font->lineHeight, g.lineHeight) << g.name;
        EXPECT_GT(font->spaceWidth, 0u) << g.name;
        for (u32 c = 0x21; c <= 0x7E; ++c) {
            const DsFont::Character* ch = font->GetCharacter(c);
            EXPECT_EQ(ch->codePoint, c) << g.name;
            EXPECT_GT(ch->glyphWidth, 0) << g.name << " U+" << c;
            // No glyph reaches above its line's top.
            EXPECT_GE(s32(font->lineHeight) - ch->glyphHeight - ch->baseline, 0) << g.name << " U+" << c;
        }
        EXPECT_EQ(font->GetCharacter(0x20)->codePoint, 0x20u) << g.name;
        EXPECT_EQ(font->GetCharacter(0xA0)->codePoint, 0xA0u) << g.name;
        for (u32 unknown : {0xE9u, 0x4E00u, 0x1F600u, 0x0Au})
            EXPECT_EQ(font->GetCharacter(unknown)->codePoint, u32('*')) << g.name << " U+" << unknown;
        EXPECT_EQ(font->GetGlyphs()[0].codePoint, u32('*')) << g.name << ": the last fallback";
    }
}

const u32 kStrong = 12;  // the shade of a pixel a digit covers for the most part

// For a failure's message: the substitute s drawn in one colour ('#' ink),
// beside its digit d ('#' strong, '+' fainter).
std::string OneColour(const DsFont* font, const DsFont::Character* s, const DsFont::Character* d) {
    std::string out;
    for (u32 y = 0; y < s->glyphHeight; ++y) {
        out += "\n  ";
        for (u32 x = 0; x < s->glyphWidth; ++x)
            out += GlyphShade(font, s, x, y) ? '#' : '.';
        out += "   ";
        for (u32 x = 0; y < d->glyphHeight && x < d->glyphWidth; ++x) {
            const u32 v = GlyphShade(font, d, x, y);
            out += v >= kStrong ? '#' : (v ? '+' : '.');
        }
    }
    return out;
}

const char kSubstitutes[] = "~@#$%^}*()", kDigits[] = "1234567890";
const char kQuestionsFont[] = "ZupaPropBold18.dsfont";

// The Gadgets write their questions in one colour: every shade but 0 is the
// same ink. Drawn so, each substitute in the questions' font must still show
// its digit: the plain digit's strong pixels are see-through, the box round
// them is ink, and the underline stands apart from the box. The box starts
// one pixel left of the plain digit's bitmap and keeps its kerning after,
// or stands further off (never nearer) where the digits beside it need room:
// the layout test below holds how far.
TEST_F(GeneratedFonts, TheQuestionsFontShowsEachSubstituteAsItsDigitSingledOut) {
    FileRef<DsFont> file = FileManager::MakeRef<DsFont>(kQuestionsFont);
    const DsFont* font = file.Get();
    for (u32 i = 0; i < 10; ++i) {
        const DsFont::Character* s = font->GetCharacter(u8(kSubstitutes[i]));
        const DsFont::Character* d = font->GetCharacter(u8(kDigits[i]));
        const std::string what = std::string(kQuestionsFont) + " '" + kSubstitutes[i] + "' (" + kDigits[i] + ")";
        // The digit one pixel in from the box's edges, the underline its
        // last row, a row between them and the box.
        ASSERT_EQ(s->codePoint, u32(u8(kSubstitutes[i]))) << what;
        ASSERT_EQ(s->glyphWidth, d->glyphWidth + 2) << what;
        ASSERT_GE(s->glyphHeight, d->glyphHeight + 4) << what;
        EXPECT_GE(s->kernBefore, d->kernBefore - 1) << what << ": the box comes nearer the glyph before it";
        EXPECT_GE(s->kernAfter, d->kernAfter) << what << ": the box comes nearer the glyph after it";
        const u32 underline = s->glyphHeight - 1u, gap = underline - 1u;
        u32 strong = 0, box = 0, wrong = 0;
        for (u32 y = 0; y < gap; ++y)
            for (u32 x = 0; x < s->glyphWidth; ++x) {
                const bool inDigit = x >= 1 && x <= d->glyphWidth && y >= 1 && y <= d->glyphHeight;
                const u32 cover = inDigit ? GlyphShade(font, d, x - 1, y - 1) : 0;
                const bool ink = GlyphShade(font, s, x, y) != 0;
                if (cover >= kStrong) {
                    ++strong;
                    wrong += ink ? 1 : 0;
                } else if (cover == 0) {
                    ++box;
                    wrong += ink ? 0 : 1;
                }
            }
        u32 gapInk = 0, underlineInk = 0;
        for (u32 x = 0; x < s->glyphWidth; ++x) {
            gapInk += GlyphShade(font, s, x, gap) ? 1 : 0;
            underlineInk += GlyphShade(font, s, x, underline) ? 1 : 0;
        }
        EXPECT_GT(strong, 0u) << what;
        EXPECT_GT(box, 2 * s->glyphWidth) << what;
        EXPECT_EQ(wrong, 0u) << what << ": digit strokes inked or box left clear" << OneColour(font, s, d);
        EXPECT_EQ(gapInk, 0u) << what << ": the underline runs into the box" << OneColour(font, s, d);
        EXPECT_EQ(underlineInk, s->glyphWidth) << what << ": underline" << OneColour(font, s, d);
    }
}

// A character as FreeType draws it from a face at a size: its bitmap, the
// coverage in 4-bit shades (the nearest to FreeType's 8-bit ones), its left
// side bearing and its top above the baseline. width -1: not drawn.
struct FaceGlyph {
    int width = -1, height = 0, left = 0, top = 0;
    std::vector<u32> shades;
};
FaceGlyph DrawFromFace(const char* path, int pixels, u32 c) {
    FaceGlyph out;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return out;
    if (FT_New_Face(library, path, 0, &face) == 0 && FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels)) == 0 &&
        FT_Load_Char(face, c, FT_LOAD_RENDER) == 0 && face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        const FT_Bitmap& b = face->glyph->bitmap;
        out.width = int(b.width);
        out.height = int(b.rows);
        out.left = face->glyph->bitmap_left;
        out.top = face->glyph->bitmap_top;
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                out.shades.push_back((b.buffer[y * b.pitch + x] * 15u + 127u) / 255u);
    }
    if (face)
        FT_Done_Face(face);
    FT_Done_FreeType(library);
    return out;
}

// The menus, the title and the debug menu write '%', brackets, '*' and the
// others as the signs they are ("Get 100% on 3 Gadgets in a row"): every
// font but the questions' must draw the ten substitutes as the face's own
// signs, as FreeType draws them at the font's size, and none of them as a
// digit.
TEST_F(GeneratedFonts, TheOtherFontsDrawTheSubstitutesAsTheFacesOwnSigns) {
    const char kSans[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const char kSansBold[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    const struct {
        const char* name;
        const char* face;
        int pixels;
    } fonts[] = {
        {"Splash14.dsfont", kSans, 14}, {"Splash20.dsfont", kSans, 20}, {"ZupaPropBold14.dsfont", kSansBold, 14}};
    for (const auto& f : fonts) {
        FileRef<DsFont> file = FileManager::MakeRef<DsFont>(f.name);
        const DsFont* font = file.Get();
        for (u32 i = 0; i < 10; ++i) {
            const u32 c = u8(kSubstitutes[i]);
            const DsFont::Character* s = font->GetCharacter(c);
            const std::string what = std::string(f.name) + " '" + kSubstitutes[i] + "'";
            ASSERT_EQ(s->codePoint, c) << what;
            const FaceGlyph expected = DrawFromFace(f.face, f.pixels, c);
            ASSERT_GT(expected.width, 0) << what << ": FreeType cannot draw it from " << f.face;
            std::vector<u32> shades;
            for (u32 y = 0; y < s->glyphHeight; ++y)
                for (u32 x = 0; x < s->glyphWidth; ++x)
                    shades.push_back(GlyphShade(font, s, x, y));
            const std::string drawn = OneColour(font, s, s);
            EXPECT_TRUE(s->glyphWidth == expected.width && s->glyphHeight == expected.height &&
                        shades == expected.shades)
                << what << " is not the face's sign, " << expected.width << " x " << expected.height << " but "
                << u32(s->glyphWidth) << " x " << u32(s->glyphHeight) << ":" << drawn;
            EXPECT_EQ(int(s->kernBefore), expected.left) << what;
            EXPECT_EQ(s->baseline + s->glyphHeight, expected.top) << what;
            for (const char* d = kDigits; *d; ++d) {
                const DsFont::Character* digit = font->GetCharacter(u8(*d));
                bool same = digit->glyphWidth == s->glyphWidth && digit->glyphHeight == s->glyphHeight;
                for (u32 y = 0; same && y < s->glyphHeight; ++y)
                    for (u32 x = 0; same && x < s->glyphWidth; ++x)
                        same = GlyphShade(font, digit, x, y) == GlyphShade(font, s, x, y);
                EXPECT_FALSE(same) << what << " is drawn as the digit " << *d;
            }
        }
    }
}

// The first and last columns where a glyph inks anything.
std::pair<int, int> InkedColumns(const DsFont* font, const DsFont::Character* c) {
    int first = c->glyphWidth, last = -1;
    for (u32 y = 0; y < c->glyphHeight; ++y)
        for (u32 x = 0; x < c->glyphWidth; ++x)
            if (GlyphShade(font, c, x, y)) {
                first = std::min(first, int(x));
                last = std::max(last, int(x));
            }
    return {first, last};
}

// Drawn in one colour, a marked digit's box that touches the digit beside it
// runs into it ("47" with a marked 7 reads as one blot). Every plain digit
// and every marked digit side by side, in both orders, laid out by the
// engine's own text layout in the questions' font: at least one see-through
// column between the two glyphs' inked pixels. Where the box is kerned
// further off than its own digit's bearings would put it, it is no further
// than the column needs: beside the digit that comes nearest, exactly one.
TEST_F(GeneratedFonts, TheMarkedDigitStandsAColumnApartFromEveryDigitBesideIt) {
    ObjFont* objFont = ObjFont::Load(0, FileManager::MakeRef<DsFont>(kQuestionsFont));
    const DsFont* font = objFont->GetFont();
    // The see-through columns between the inked pixels of a and b, laid out
    // as the engine lays a line.
    auto columnsBetween = [&](char a, char b) {
        const char text[] = {a, b, 0};
        ObjFont::Obj objs[2];
        EXPECT_EQ(objFont->LayoutObjs(text, 2, 0, 0, objs, 2, nullptr, 0x10), 2u) << text;
        const std::pair<int, int> left = InkedColumns(font, font->GetCharacter(u8(a)));
        const std::pair<int, int> right = InkedColumns(font, font->GetCharacter(u8(b)));
        return (objs[1].x + right.first) - (objs[0].x + left.second) - 1;
    };
    u32 touching = 0;
    for (u32 i = 0; i < 10; ++i) {
        const char s = kSubstitutes[i];
        int nearestBefore = 1000, nearestAfter = 1000;
        for (const char* d = kDigits; *d; ++d) {
            const int before = columnsBetween(*d, s), after = columnsBetween(s, *d);
            EXPECT_GE(before, 1) << "'" << *d << s << "': no see-through column before the marked " << kDigits[i];
            EXPECT_GE(after, 1) << "'" << s << *d << "': no see-through column after the marked " << kDigits[i];
            touching += (before < 1) + (after < 1);
            nearestBefore = std::min(nearestBefore, before);
            nearestAfter = std::min(nearestAfter, after);
        }
        const DsFont::Character* sc = font->GetCharacter(u8(s));
        const DsFont::Character* dc = font->GetCharacter(u8(kDigits[i]));
        if (sc->kernBefore > dc->kernBefore - 1) {
            EXPECT_EQ(nearestBefore, 1) << "'" << s << "' stands further off the digit before it than it needs";
        }
        if (sc->kernAfter > dc->kernAfter) {
            EXPECT_EQ(nearestAfter, 1) << "'" << s << "' stands further off the digit after it than it needs";
        }
    }
    EXPECT_EQ(touching, 0u) << "of the 200 pairs";
    objFont->Release();
}

TEST_F(GeneratedFonts, AllFourUploadTogether) {
    ObjFont* fonts[4];
    for (u32 i = 0; i < 4; ++i)
        fonts[i] = ObjFont::Load(0, FileManager::MakeRef<DsFont>(kGenerated[i].name));
    EXPECT_EQ(ObjFont::GetCachedFontCount(), 4u);
    for (ObjFont* f : fonts)
        f->Release();
    EXPECT_EQ(ObjVram::AllocNames(1, ObjVram::GetMaxNames(1)), 0);
}

}  // namespace
