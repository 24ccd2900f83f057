/*
 * Builds font files byte by byte and drives the sprite path that tests draw them through.
 * WriteFont hashes code points into buckets and lays out the header, bucket table, records and
 * bitmaps; RecordAt and RecordOf find records again in the finished bytes. A Machine resets the
 * emulated state, points the file cache at a temporary folder and opens a sprite frame, so it must
 * exist before files are put there or sprites inserted. CommitSprites closes the frame and reads
 * the table back; BeginSprites opens the next.
 */
#include "FontTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>

#include "AmbrelFS.h"
#include "EngineFrame.h"
#include "File.h"
#include "Game.h"
#include "GfxRegs.h"
#include "Oam.h"
#include "RunConsole.h"

// The game module supplies the state table and its log records; these tests
// need neither. Tests linked with the game itself bring the real ones.
#ifndef FONTTEST_WITH_GAME
Game::State* GameState::Create(GameStateId) { return nullptr; }
void Ambrel_LogStateChange(GameStateId, GameStateId) {}
#endif

namespace fonttest {

namespace {

const u32 kHeader = 36, kRecord = 40;
// Indexed by shape, then size, in pixels: row 0 is square, row 1 wide, row 2 tall.
const u32 kWidths[3][4] = {{8, 16, 32, 64}, {16, 32, 32, 64}, {8, 8, 16, 32}};
const u32 kHeights[3][4] = {{8, 16, 32, 64}, {8, 8, 16, 32}, {16, 32, 32, 64}};

void Mix(u32& a, u32& b, u32& c) {
    a -= b;
    a -= c;
    a ^= (c >> 13);
    b -= c;
    b -= a;
    b ^= (a << 8);
    c -= a;
    c -= b;
    c ^= (b >> 13);
    a -= b;
    a -= c;
    a ^= (c >> 12);
    b -= c;
    b -= a;
    b ^= (a << 16);
    c -= a;
    c -= b;
    c ^= (b >> 5);
    a -= b;
    a -= c;
    a ^= (c >> 3);
    b -= c;
    b -= a;
    b ^= (a << 10);
    c -= a;
    c -= b;
    c ^= (b >> 15);
}

}  // namespace

void Put32(Bytes& b, u32 at, u32 v) {
    for (u32 i = 0; i < 4; ++i)
        b[at + i] = u8(v >> (8 * i));
}
// The top byte is widened first, because a u8 promotes to int and 0x80 or more shifted by 24 would
// reach the sign bit.
u32 Get32(const Bytes& b, u32 at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | u32(b[at + 3]) << 24; }

u32 Lookup2Word(u32 key) {
    u32 a = 0x9e3779b9u, b = 0x9e3779b9u, c = 0;
    // The key's length in bytes goes into c. Four bytes do not fill a 12-byte block, so a single
    // Mix finishes the hash.
    c += 4;
    a += key;  // the four bytes, little-endian
    Mix(a, b, c);
    return c;
}

u32 SpriteWidth(u32 shape, u32 size) { return kWidths[shape][size]; }
u32 SpriteHeight(u32 shape, u32 size) { return kHeights[shape][size]; }

// Gives 1 to 15 and never 0, so a glyph pixel always differs from zero fill. Glyph 1 at (2, 3): 2
// + 9 + 5 = 16, 16 % 15 = 1, shade 2.
u8 Shade(u32 i, u32 x, u32 y) { return u8(1 + (x + 3 * y + 5 * i) % 15); }

Bytes WriteFont(const FontSpec& spec) {
    const u32 buckets = 1u << spec.hashBits, n = u32(spec.glyphs.size());
    const u32 bucketsAt = kHeader, glyphsAt = bucketsAt + 4 * buckets;
    u32 bitmapAt = glyphsAt + kRecord * n;
    // Sized with the same row rounding as the writing loop below; if the two differ, the bitmaps
    // run past the end of f.
    u32 size = bitmapAt;
    for (const GlyphSpec& g : spec.glyphs)
        size += (g.width + 1) / 2 * g.height;
    // The zero fill matters: empty buckets keep a count of 0, and the pixels are ORed in.
    Bytes f(size, 0);
    Put32(f, 0, spec.hashBits);
    Put32(f, 4, bucketsAt);
    Put32(f, 8, n);
    Put32(f, 12, glyphsAt);
    Put32(f, 20, spec.lineHeight);
    Put32(f, 24, spec.spaceWidth);

    // The map runs through buckets in ascending order, which keeps each bucket's records adjacent.
    std::map<u32, std::vector<u32>> byBucket;  // bucket -> fixture glyph indices
    for (u32 i = 0; i < n; ++i)
        byBucket[Lookup2Word(spec.glyphs[i].codePoint) & (buckets - 1)].push_back(i);
    u32 record = 0;
    for (const auto& kv : byBucket) {
        // First record above a 10-bit count: record 5 with 2 glyphs gives 5122. A bucket must hold
        // fewer than 1024 glyphs.
        Put32(f, bucketsAt + 4 * kv.first, record << 10 | u32(kv.second.size()));
        for (u32 i : kv.second) {
            const GlyphSpec& g = spec.glyphs[i];
            const u32 at = glyphsAt + kRecord * record++;
            const u32 sw = SpriteWidth(g.shape, g.size), sh = SpriteHeight(g.shape, g.size);
            Put32(f, at, g.codePoint);
            Put32(f, at + 4, g.width ? bitmapAt : 0);
            f[at + 8] = g.width;
            f[at + 9] = g.height;
            f[at + 10] = u8(g.baseline);
            f[at + 11] = u8(g.kernBefore);
            f[at + 12] = u8(g.kernAfter);
            f[at + 13] = u8(sw == 8 ? 3 : sw == 16 ? 4 : sw == 32 ? 5 : 6);
            f[at + 15] = u8(sw * sh / 128);
            // Shape 2 with size 1 gives 0x40008000.
            Put32(f, at + 16, g.shape << 14 | g.size << 30);
            // An odd width takes a spare half byte: 5 pixels need 3 bytes a row.
            const u32 rowBytes = (g.width + 1) / 2;
            for (u32 y = 0; y < g.height; ++y)
                for (u32 x = 0; x < g.width; ++x)
                    f[bitmapAt + y * rowBytes + x / 2] |= u8(Shade(i, x, y) << (4 * (x % 2)));
            bitmapAt += rowBytes * g.height;
        }
    }
    return f;
}

u32 RecordAt(const Bytes& file, u32 record) { return Get32(file, 12) + kRecord * record; }

u32 RecordOf(const Bytes& file, u32 codePoint) {
    // Scans the records in order without using the buckets, so a damaged bucket table does not
    // hide a glyph.
    for (u32 i = 0; i < Get32(file, 8); ++i)
        if (Get32(file, RecordAt(file, i)) == codePoint)
            return i;
    return ~0u;
}

FontSpec MonoFont() {
    FontSpec s;
    // 16 buckets for 62 glyphs, so some buckets must hold several and lookups have to search
    // within them.
    s.hashBits = 4;
    auto add = [&s](u32 c) { s.glyphs.push_back({c, 6, 8, 0, 0, 0, 1, 0}); };  // 16 x 8 sprites
    for (u32 c = 'a'; c <= 'z'; ++c)
        add(c);
    for (u32 c = 'A'; c <= 'Z'; ++c)
        add(c);
    for (u32 c : {u32('-'), u32('.'), u32(','), u32('*'), 0x3001u, 0x3002u, 0x300Cu, 0x3042u, 0x3044u, 0x3046u})
        add(c);
    for (GlyphSpec& g : s.glyphs) {
        if (g.codePoint == 'v') {
            g.kernBefore = -1;
            g.kernAfter = -2;
        }
        if (g.codePoint == 'g') {
            // Ten rows do not fit a 16 x 8 sprite, hence the tall shape set below.
            g.height = 10;
            g.baseline = -2;
            g.shape = 2;  // 8 x 16
        }
    }
    return s;
}

// ---- The machine ------------------------------------------------------------------

Machine::Machine() {
    testsupport::ResetMachine();
    Oam::Init();
    objBank_.reset(new VRamBank(GX_VRAM_OBJ_128_B));
    dir_ = testsupport::MakeTempDir("fonts");
    // The prefix ends in a slash so that a bare file name can follow it.
    std::snprintf(g_pathprefix, sizeof g_pathprefix, "%s/", dir_.c_str());
    FS_Init(3);
    FileManager::Init();
    BeginSprites();
}

Machine::~Machine() {
    // The file cache goes down before the sprite bank is released, the reverse of the
    // constructor's order.
    FileManager::Shutdown();
    objBank_.reset();
}

void Machine::Put(const std::string& name, const Bytes& bytes) {
    FILE* f = std::fopen((dir_ + "/" + name).c_str(), "wb");
    // A failed ASSERT leaves only Put; the calling test carries on.
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
}

void BeginSprites() { Oam::BeginFrame(); }

std::vector<GXOamAttr> CommitSprites() {
    Oam::EndFrame();
    // Raised just for this one VBlank call and lowered again, so later calls do not see a finished
    // frame.
    g_bFrameEndVBlank = 1;
    Oam::VBlank();
    g_bFrameEndVBlank = 0;
    std::vector<GXOamAttr> shown;
    for (u32 i = 0; i < 384; ++i) {
        GXOamAttr a;
        a.attr0 = HW_Load16(HW_OAM + 8 * i);
        a.attr1 = HW_Load16(HW_OAM + 8 * i + 2);
        a.attr2 = HW_Load16(HW_OAM + 8 * i + 4);
        a.attr3 = HW_Load16(HW_OAM + 8 * i + 6);
        // The first entry with this pattern ends the list; attr3 is not compared.
        if (a.attr0 == 0x200 && a.attr1 == 0 && a.attr2 == 0x200)
            break;
        shown.push_back(a);
    }
    // Within one software priority the sprite inserted last lies in front,
    // that is first in the table.
    return std::vector<GXOamAttr>(shown.rbegin(), shown.rend());
}

}  // namespace fonttest
