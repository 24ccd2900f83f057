// The generated fonts, read back through the file cache: every printable
// ASCII character finds its own record, anything else falls back to '*', the
// substitute characters show their digits when drawn in one colour, and each
// font uploads.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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

// The Gadgets write their questions in one colour: every shade but 0 is the
// same ink. Drawn so, each substitute must still show its digit: the plain
// digit's strong pixels are see-through, the box round them is ink, and the
// underline stands apart from the box. The substitute keeps the digit's
// advance plus one pixel, so lines lay out as they always have.
TEST_F(GeneratedFonts, SubstitutesShowTheirDigitsInOneColour) {
    const char substitutes[] = "~@#$%^}*()", digits[] = "1234567890";
    for (const Generated& g : kGenerated) {
        FileRef<DsFont> file = FileManager::MakeRef<DsFont>(g.name);
        const DsFont* font = file.Get();
        for (u32 i = 0; i < 10; ++i) {
            const DsFont::Character* s = font->GetCharacter(u8(substitutes[i]));
            const DsFont::Character* d = font->GetCharacter(u8(digits[i]));
            const std::string what = std::string(g.name) + " '" + substitutes[i] + "' (" + digits[i] + ")";
            // The digit one pixel in from the box's edges, the underline its
            // last row, a row between them and the box.
            ASSERT_EQ(s->codePoint, u32(u8(substitutes[i]))) << what;
            ASSERT_EQ(s->glyphWidth, d->glyphWidth + 2) << what;
            ASSERT_GE(s->glyphHeight, d->glyphHeight + 4) << what;
            EXPECT_EQ(s->kernBefore + s->glyphWidth + s->kernAfter, d->kernBefore + d->glyphWidth + d->kernAfter + 1)
                << what << ": advance";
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
