// The generated fonts, read back through the file cache: every printable
// ASCII character finds its own record, anything else falls back to '*', the
// substitute characters are singled-out digits, and each font uploads.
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

// Shade of pixel (x, y) of a glyph, read from the file's bytes.
u32 Pixel(const DsFont* font, const DsFont::Character* c, u32 x, u32 y) {
    const u8* bitmap = reinterpret_cast<const u8*>(font) + c->bitmap;
    return (bitmap[y * ((c->glyphWidth + 1u) / 2) + x / 2] >> (4 * (x % 2))) & 15;
}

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

TEST_F(GeneratedFonts, SubstitutesAreTheDigitsSingledOut) {
    const char substitutes[] = "~@#$%^}*()", digits[] = "1234567890";
    for (const Generated& g : kGenerated) {
        FileRef<DsFont> file = FileManager::MakeRef<DsFont>(g.name);
        const DsFont* font = file.Get();
        for (u32 i = 0; i < 10; ++i) {
            const DsFont::Character* s = font->GetCharacter(u8(substitutes[i]));
            const DsFont::Character* d = font->GetCharacter(u8(digits[i]));
            const std::string what = std::string(g.name) + " '" + substitutes[i] + "'";
            // The digit in a box one pixel wider each side, underlined.
            ASSERT_EQ(s->glyphWidth, d->glyphWidth + 2) << what;
            ASSERT_GT(s->glyphHeight, d->glyphHeight) << what;
            for (u32 x = 0; x < s->glyphWidth; ++x)
                EXPECT_EQ(Pixel(font, s, x, s->glyphHeight - 1u), 15u) << what << " underline";
            u32 ink = 0;
            for (u32 y = 0; y < d->glyphHeight; ++y)
                for (u32 x = 0; x < d->glyphWidth; ++x)
                    if (Pixel(font, d, x, y) == 15) {
                        ++ink;
                        EXPECT_EQ(Pixel(font, s, x + 1, y + 1), 15u) << what << " at " << x << "," << y;
                    }
            EXPECT_GT(ink, 0u) << what;
            // Behind the digit the box is a dim shade, not transparent.
            EXPECT_GT(Pixel(font, s, 0, 0), 0u) << what;
            EXPECT_LT(Pixel(font, s, 0, 0), 8u) << what;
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
