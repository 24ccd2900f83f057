// Shared by the font tests: DsFont files written from the format's layout
// table at explicit offsets (no engine code involved), a clean machine with a
// 128 KB sprite bank and the file cache reading from a temporary folder, and
// readers of the committed sprite table.
#pragma once
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AmbrelGX.h"
#include "AmbrelTypes.h"
#include "DsFont.h"
#include "VRamBank.h"

namespace fonttest {

typedef std::vector<u8> Bytes;

struct GlyphSpec {
    u32 codePoint;
    u8 width, height;
    s8 baseline, kernBefore, kernAfter;
    u32 shape, size;  // the glyph's sprite; widthLog2 and the block count follow from it
};

struct FontSpec {
    u32 hashBits = 3;
    u32 lineHeight = 10;
    u32 spaceWidth = 4;
    std::vector<GlyphSpec> glyphs;
};

// Header at 0, bucket table at 36, glyph records grouped by bucket (in the
// order the fixture lists them within a bucket), then the bitmaps.
Bytes WriteFont(const FontSpec& spec);
// The 4-bit shade of pixel (x, y) of the fixture's glyph number i.
u8 Shade(u32 i, u32 x, u32 y);
// The 4-bit shade of pixel (x, y) of a glyph of a font file in memory, read
// from the file's bytes (two pixels a byte, the left one low, rows whole).
inline u32 GlyphShade(const DsFont* font, const DsFont::Character* c, u32 x, u32 y) {
    const u8* bitmap = reinterpret_cast<const u8*>(font) + c->bitmap;
    return (bitmap[y * ((c->glyphWidth + 1u) / 2) + x / 2] >> (4 * (x % 2))) & 15;
}

// A font file read whole from disk, aligned as the engine reads it, and its
// glyphs' shades: for the tests that read a generated font beside a capture.
struct FontFile {
    std::vector<u32> words;
    const DsFont* font = nullptr;
    // False when the file cannot be read or is not a font the engine takes.
    bool Load(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        words.assign((bytes.size() + 3) / 4, 0);
        std::memcpy(words.data(), bytes.data(), bytes.size());
        char why[160] = "";
        font = reinterpret_cast<const DsFont*>(words.data());
        return !bytes.empty() && DsFont::Check(font, u32(bytes.size()), why, sizeof why);
    }
    const DsFont::Character* Glyph(char c) const { return font->GetCharacter(u8(c)); }
    u32 Shade(const DsFont::Character* c, int x, int y) const { return GlyphShade(font, c, u32(x), u32(y)); }
};

// Offsets the corrupt-file cases poke at.
u32 RecordAt(const Bytes& file, u32 record);
u32 RecordOf(const Bytes& file, u32 codePoint);  // record index, or ~0u

void Put32(Bytes& b, u32 at, u32 v);
u32 Get32(const Bytes& b, u32 at);

// Bob Jenkins' lookup2 of 4 little-endian bytes, initial value 0.
u32 Lookup2Word(u32 key);

// Sprite width and height of a shape and size.
u32 SpriteWidth(u32 shape, u32 size);
u32 SpriteHeight(u32 shape, u32 size);

// A 6-pixel-wide, kerning-free font of a to z, A to Z, '-', '.', ',', '*',
// a few kana and brackets; 'v' kerns -1 before and -2 after, 'g' is 10 high
// with baseline -2; space width 4, line height 10.
FontSpec MonoFont();

// A clean machine with the engine's sprite path: registers, memories and
// palettes cleared, the sprite tables, a 128 KB bank for sprites (names of
// 128 bytes), the file cache on a fresh temporary folder.
class Machine {
public:
    Machine();
    ~Machine();
    void Put(const std::string& name, const Bytes& bytes);

private:
    std::string dir_;
    std::unique_ptr<VRamBank> objBank_;
};

// Ends the engine frame and commits its sprite table to HW_OAM; returns the
// shown entries in the order they were inserted.
std::vector<GXOamAttr> CommitSprites();
void BeginSprites();

}  // namespace fonttest
