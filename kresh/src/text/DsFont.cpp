/*
 * Validates a font file in place and finds the glyph record for a code point. Check has to pass
 * before the accessors are used, because they follow offsets and bucket words without testing
 * them. A lookup hashes the code point to a bucket word, scans the run of records that word names
 * and falls back to '*' when there is no match.
 */
#include "DsFont.h"

#include <cstdio>
#include <cstring>

#include "LittleEndian.h"
#include "Lookup2.h"

namespace {

const u32 kFallbackCodePoint = '*';

const u8* Base(const DsFont* font) { return reinterpret_cast<const u8*>(font); }

// The record of codePoint in its bucket, or -1.
s32 FindInBucket(const DsFont* font, u32 codePoint) {
    // Records of one bucket lie next to each other: the word 0x1403 means 3 records from index 5.
    // Indices stay far below the signed limit, so none can be mistaken for -1.
    const u32 mask = (1u << font->hashBits) - 1;
    const u32 word = font->GetBuckets()[Lookup2::HashWord(codePoint) & mask];
    const u32 first = word >> 10, count = word & 0x3FF;
    const DsFont::Character* glyphs = font->GetGlyphs();
    for (u32 i = first; i < first + count; ++i)
        if (glyphs[i].codePoint == codePoint)
            return s32(i);
    return -1;
}

bool Fail(char* why, u32 whySize, const char* format, u32 a = 0, u32 b = 0) {
    if (why && whySize)
        std::snprintf(why, whySize, format, a, b);
    return false;
}

}  // namespace

void DsFont::realize() { realized = 1; }

const u32* DsFont::GetBuckets() const { return reinterpret_cast<const u32*>(Base(this) + buckets); }

const DsFont::Character* DsFont::GetGlyphs() const { return reinterpret_cast<const Character*>(Base(this) + glyphs); }

const u8* DsFont::GetBitmap(const Character& character) const { return Base(this) + character.bitmap; }

// Index 0 is a usable last resort because Check rejects a font with no records. The second search
// is skipped when '*' itself was the one missing.
u32 DsFont::GetCharacterIndex(u32 codePoint) const {
    s32 i = FindInBucket(this, codePoint);
    if (i < 0 && codePoint != kFallbackCodePoint)
        i = FindInBucket(this, kFallbackCodePoint);
    return i < 0 ? 0 : u32(i);
}

const DsFont::Character* DsFont::GetCharacter(u32 codePoint) const {
    return &GetGlyphs()[GetCharacterIndex(codePoint)];
}

bool DsFont::Check(const void* data, u32 size, char* why, u32 whySize) {
    const u8* p = static_cast<const u8*>(data);
    if (!p || size < kHeaderSize)
        return Fail(why, whySize, "%u bytes are too short for the font header", size);
    const u32 hashBits = ReadLE32(p + 0), bucketsAt = ReadLE32(p + 4), glyphCount = ReadLE32(p + 8),
              glyphsAt = ReadLE32(p + 12);
    // 2^10 buckets already outnumber the records a bucket word can index.
    if (hashBits > 16)
        return Fail(why, whySize, "a bucket table of 2^%u entries", hashBits);
    // Table ends are summed in 64 bits so a large offset cannot wrap back inside the file. With
    // hashBits 4 the table takes 64 bytes, so one at offset 36 needs a file of at least 100.
    const u64 bucketCount = u64(1) << hashBits;
    if (bucketsAt % 4 != 0 || u64(bucketsAt) + 4 * bucketCount > size)
        return Fail(why, whySize, "the bucket table at %u lies outside the file or off a word boundary", bucketsAt);
    if (glyphCount == 0)
        return Fail(why, whySize, "no glyph records");
    // Layouts add these up in signed pixels: a damaged value must not wrap a
    // line's width or height.
    const u32 lineHeight = ReadLE32(p + 20), spaceWidth = ReadLE32(p + 24);
    if (lineHeight > kMaxMetric || spaceWidth > kMaxMetric)
        return Fail(why, whySize, "a line height of %u and a space width of %u pixels", lineHeight, spaceWidth);
    if (glyphsAt % 4 != 0 || u64(glyphsAt) + u64(kCharacterSize) * glyphCount > size)
        return Fail(why, whySize, "the table of %u glyph records at %u lies outside the file", glyphCount, glyphsAt);
    for (u32 b = 0; b < bucketCount; ++b) {
        const u32 word = ReadLE32(p + bucketsAt + 4 * b);
        if ((word >> 10) + (word & 0x3FF) > glyphCount)
            return Fail(why, whySize, "bucket %u reaches past the glyph table (word 0x%08x)", b, word);
    }
    for (u32 i = 0; i < glyphCount; ++i) {
        Character c;
        std::memcpy(&c, p + glyphsAt + u64(kCharacterSize) * i, sizeof c);
        if (c.glyphWidth == 0)
            continue;
        // Two pixels share a byte and an odd width rounds up: 5 pixels take 3 bytes a row.
        const u64 rowBytes = (c.glyphWidth + 1u) / 2;
        if (u64(c.bitmap) + rowBytes * c.glyphHeight > size)
            return Fail(why, whySize, "the bitmap of glyph %u at %u lies outside the file", i, c.bitmap);
        // Oversized glyphs are the upload's own assertion.
        if (c.glyphWidth > kMaxGlyphSize || c.glyphHeight > kMaxGlyphSize)
            continue;
        // A value below 3 would make the shift by widthLog2 - 3 negative, here and in the upload.
        if (c.widthLog2 < 3 || c.widthLog2 > 6)
            return Fail(why, whySize, "glyph %u has a sprite width of 2^%u pixels", i, c.widthLog2);
        if (c.vramBlocks > kMaxVramBlocks)
            return Fail(why, whySize, "glyph %u takes %u blocks of sprite memory", i, c.vramBlocks);
        // The last 8 x 8 tile the bitmap is copied into must lie inside the
        // glyph's sprite characters.
        if (c.glyphHeight > 0) {
            // For a 20 x 12 glyph on a 32-pixel sprite this is 1 * 4 + 2 = 6, so 7 tiles or 224
            // bytes are needed: 4 blocks are enough, 3 are not.
            const u32 lastTile = ((c.glyphHeight - 1u) / 8) * (1u << (c.widthLog2 - 3)) + (c.glyphWidth - 1u) / 8;
            if ((lastTile + 1) * 32 > c.vramBlocks * 64u)
                return Fail(why, whySize, "the bitmap of glyph %u does not fit its %u blocks of sprite memory", i,
                            c.vramBlocks);
        }
    }
    return true;
}
