// The bitmap font file (".dsfont"), used in place in the file cache's copy.
//
// The file keeps 32-bit offsets from its first byte to the bucket table, the
// glyph table and each glyph's bitmap. On a 64-bit host an address does not
// fit those fields, so the offsets stay as they are and are resolved against
// the file's own address on every access; realizing a font only sets its
// flag.
#pragma once
#include "AmbrelTypes.h"

struct DsFont {
    // One glyph record, 40 bytes in the file.
    struct Character {
        u32 codePoint;
        u32 bitmap;     // offset of the glyph's pixels from the file's start
        u8 glyphWidth;  // 0: no bitmap
        u8 glyphHeight;
        s8 baseline;    // from the bottom row up to the line's baseline
        s8 kernBefore;  // pen adjustment when a glyph precedes
        s8 kernAfter;   // pen adjustment when a glyph follows
        u8 widthLog2;   // log2 of the sprite's width, 3 to 6
        u8 reserved14;
        u8 vramBlocks;  // sprite characters in 64-byte blocks
        u32 objAttr;    // shape (bits 14-15) and size (bits 30-31)
        u32 reserved20;
        u32 offset24;  // offsets nothing reads
        u32 offset28;
        u8 reserved32[8];
    };

    enum : u32 {
        kHeaderSize = 36,
        kCharacterSize = 40,
        kMaxGlyphSize = 64,
        kMaxVramBlocks = 32,
        kMaxMetric = 255,  // largest line height and space width, in pixels
    };

    u32 hashBits;  // the bucket table has 1 << hashBits words
    u32 buckets;   // offset of the bucket table
    u32 glyphCount;
    u32 glyphs;  // offset of the glyph table
    u32 reserved16;
    u32 lineHeight;
    u32 spaceWidth;  // advance of a space and a no-break space
    u32 reserved28;
    u32 realized;

    // Marks the font as ready for use; safe to call again.
    void realize();

    // Bucket word: first record index << 10 | record count.
    const u32* GetBuckets() const;
    const Character* GetGlyphs() const;
    const u8* GetBitmap(const Character& character) const;

    // The glyph of a code point; without one, the glyph of '*', and without
    // that the first record.
    const Character* GetCharacter(u32 codePoint) const;
    u32 GetCharacterIndex(u32 codePoint) const;

    // Whether size bytes at data form a font that can be used without reading
    // outside it: header, bucket table, glyph table, bucket ranges, bitmaps
    // and the sprite sizes their upload fills. On failure why (of whySize
    // bytes) says what is wrong.
    static bool Check(const void* data, u32 size, char* why, u32 whySize);
};

static_assert(sizeof(DsFont) == DsFont::kHeaderSize, "DsFont header layout");
static_assert(sizeof(DsFont::Character) == DsFont::kCharacterSize, "DsFont glyph record layout");
