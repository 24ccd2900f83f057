// The 3D path in process: tileset textures and their conversion, frames,
// layers, scene palettes and the main command list, read back through a
// decoder of the command format written here. Texture loads and the engine's
// heap blocks are recorded; nothing on this console executes the commands or
// draws texture memory, so the texels are checked as they are loaded.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <vector>

#include "AmbrelG3.h"
#include "AnimTestSupport.h"
#include "EngineFrame.h"
#include "Game.h"
#include "GfxRegs.h"
#include "ResourceTestSupport.h"
#include "SpGeAnim.h"
#include "SpGeLayer.h"
#include "SpGeTexture.h"
#include "SpGeTileset.h"
#include "SpScene.h"
#include "TempBuffer.h"
#include "VBlankDma.h"
#include "VRamBank.h"

using restest::Bytes;
using restest::Put16;
using restest::Put32;

namespace {

// One recorded load. The bytes are copied at the moment of the call, so a conversion buffer that
// is reused afterwards cannot change what a test reads back. The flag tells which of the two
// wrapped loaders was called.
struct Load {
    bool palette;
    u32 dest;
    Bytes bytes;
};
// Kept in call order, and the tests index it by position. The fixture empties it at the end of its
// set-up, so index 0 is the first load a test body causes.
std::vector<Load> g_loads;
// Blocks handed out by the engine's allocator and not yet freed. It is not emptied between tests,
// so a test takes the size beforehand and compares against that rather than against zero.
std::set<void*> g_liveBlocks;

}  // namespace

extern "C" {
// These names follow the linker's wrap convention: a call to a wrapped symbol lands in its __wrap_
// function, and the __real_ name reaches the engine's own. The part after the prefix is the
// mangled C++ name, parameter types included, so a changed signature needs a changed name here.
// The extern "C" block keeps the compiler from mangling it a second time.
void __real__Z10GX_LoadTexPKvjj(const void*, u32, u32);
void __real__Z14GX_LoadTexPlttPKvjj(const void*, u32, u32);
void* __real__ZN6Memory5AllocEj(u32);
void __real__ZN6Memory4FreeEPv(void*);
// Records first and then passes the load on, so the engine's own bookkeeping still runs. The
// source must be readable for the full size.
void __wrap__Z10GX_LoadTexPKvjj(const void* src, u32 dest, u32 size) {
    g_loads.push_back({false, dest, Bytes(static_cast<const u8*>(src), static_cast<const u8*>(src) + size)});
    __real__Z10GX_LoadTexPKvjj(src, dest, size);
}
void __wrap__Z14GX_LoadTexPlttPKvjj(const void* src, u32 dest, u32 size) {
    g_loads.push_back({true, dest, Bytes(static_cast<const u8*>(src), static_cast<const u8*>(src) + size)});
    __real__Z14GX_LoadTexPlttPKvjj(src, dest, size);
}
// The address exists only after the real call, so here the recording comes second.
void* __wrap__ZN6Memory5AllocEj(u32 size) {
    void* p = __real__ZN6Memory5AllocEj(size);
    g_liveBlocks.insert(p);
    return p;
}
// The address is dropped before the block goes back, since the allocator may hand out the same
// address again. Erasing an address that was never recorded does nothing.
void __wrap__ZN6Memory4FreeEPv(void* p) {
    g_liveBlocks.erase(p);
    __real__ZN6Memory4FreeEPv(p);
}
}

namespace {

// ---- A decoder of the command list, written from the format -------------------------

struct Entry {
    // Tells the two uses of the words apart: true for a call of a separate display list, false for
    // words written straight into the command list.
    bool call;
    std::vector<u32> words;  // inline words, or the called list's words
};

// Splits the current command list into entries. The top byte of a header gives the kind and the
// low 24 bits a word count: 0x02000012 is followed by 18 inline words, so the next header is 19
// words on.
std::vector<Entry> DecodeList() {
    std::vector<Entry> out;
    const u32* w = Sp::CommandListStart();
    const u32 n = Sp::CommandListWords();
    for (u32 i = 0; i < n;) {
        const u32 header = w[i], count = header & 0xFFFFFF;
        Entry e;
        if ((header >> 24) == 0x02) {
            e.call = false;
            e.words.assign(w + i + 1, w + i + 1 + count);
            i += 1 + count;
        } else if ((header >> 24) == 0x01) {
            // A call takes two words whatever its count, because the count is the length of the
            // called list and not of what follows here. The second word is a reference that the
            // engine resolves to the list's memory. An unresolved one fails the test but still
            // yields an entry without words, so later entries keep their positions.
            e.call = true;
            const u32* list = Sp::ResolveDisplayList(w[i + 1]);
            EXPECT_NE(list, nullptr) << "call of an unknown list";
            if (list)
                e.words.assign(list, list + count);
            i += 2;
        } else {
            // Without a known kind the length of the entry is unknown too, so decoding cannot find
            // the next header and has to stop.
            ADD_FAILURE() << "bad header " << std::hex << header;
            break;
        }
        out.push_back(e);
    }
    return out;
}

// Counts the frames in the engine's cache by following the chain of each hash bucket. Tests use it
// to see that a frame has really gone, since its pointer must not be touched after the last
// release.
u32 CachedGeFrames() {
    u32 n = 0;
    for (const auto& b : Sp::GeFrame::s_hashTable)
        for (Sp::GeFrame* f = b.head; f; f = f->next)
            ++n;
    return n;
}

// Common ground for the tests below: an empty command list and load record at the start, and a
// check at the end that texture memory is back to zero. A test must therefore release what it
// loads, and run a matrix swap or frame ends where freeing waits for them.
class Geometry : public restest::ResourceTest {
protected:
    void SetUp() override {
        restest::ResourceTest::SetUp();
        ++Time::g_systemTicks;  // a fresh tick for the layers' rebuild turn
        Sp::RestartCommandList();
        g_loads.clear();
    }
    // The totals are read before the base class tears the engine down, so they show what the test
    // itself left behind.
    void TearDown() override {
        EXPECT_EQ(TexVram::TotalSize(), 0u) << "texture memory left in use";
        EXPECT_EQ(TexVram::TotalSizePalette(), 0u) << "texture palette memory left in use";
        restest::ResourceTest::TearDown();
    }
    // Start-up leaves engine 0 blanked; two finished frames later it is shown.
    void Unblank() {
        GfxRegs::EndFrame();
        GfxRegs::EndFrame();
        // A failing ASSERT leaves just this helper, not the test that called it.
        ASSERT_FALSE(GfxRegs::IsBlanked(0));
    }
    // Runs one vertical blank by hand with the frame marked as finished, so that queued loads
    // reach the recorder. The mark is taken back so that it covers this one blank alone.
    void CommitTransfers() {
        g_bFrameEndVBlank = 1;
        VBlankDma::VBlank();
        g_bFrameEndVBlank = 0;
    }
};

// ---- Tilesets and conversion ------------------------------------------------------

// 16-colour characters: pixel (x, y) of character c is (x + 2y + 5c) mod 16.
u32 CharPixel(u32 c, u32 x, u32 y) { return (x + 2 * y + 5 * c) % 16; }

// Builds a tileset file: a 520-byte header with the matrix count at 514 and the character count at
// 516, then 16 bytes per matrix (four quadrant words), then 32 bytes per character. With 4
// matrices and 3 characters the characters start at 520 + 64 = 584 and the file is 680 bytes long.
Bytes Tileset16(const std::vector<std::array<u32, 4>>& matrices, u32 chars) {
    Bytes b(520 + 16 * matrices.size() + 32 * chars, 0);
    Put16(b, 514, u32(matrices.size()));
    Put16(b, 516, chars);
    for (size_t m = 0; m < matrices.size(); ++m)
        for (int k = 0; k < 4; ++k)
            Put32(b, 520 + 16 * m + 4 * k, matrices[m][k]);
    const size_t at = 520 + 16 * matrices.size();
    // Two pixels share a byte, the left one in the low four bits. Pixel (3, 1) of character 0 has
    // the value 5 and goes into the high half of byte 4 + 1 = 5.
    for (u32 c = 0; c < chars; ++c)
        for (u32 y = 0; y < 8; ++y)
            for (u32 x = 0; x < 8; ++x)
                b[at + 32 * c + 4 * y + x / 2] |= u8(CharPixel(c, x, y) << (4 * (x & 1)));
    return b;
}

// A quadrant word holds its palette number in the top four bits and its character number at the
// bottom, so Pal(3) | 2 is 0x30000002.
u32 Pal(u32 p) { return p << 28; }
// Two flip bits set together, which turn a character by 180 degrees within its quadrant.
const u32 kFlipBoth = 0x0C000000;

// Compares each loaded texel with one computed here from the pixel formula. Matrix 1 uses a single
// palette, matrix 2 mixes palettes 3 and 5 and so needs 256 colours, and matrix 3 turns its upper
// right quadrant. The formula gives different results for mirrored positions, so a missing flip
// shows up.
TEST_F(Geometry, TilesetTexturesFollowTheirPalettesAndFlips) {
    WriteData("t.ts", Tileset16({{0, 0, 0, 0},
                                 {Pal(3) | 1, Pal(3) | 2, Pal(3) | 1, Pal(3) | 2},
                                 {Pal(3) | 1, Pal(5) | 2, Pal(3) | 1, Pal(5) | 2},
                                 {Pal(3) | 1, Pal(3) | 2 | kFlipBoth, Pal(3) | 1, Pal(3) | 1}},
                                3));
    Sp::GeTileset* t = Sp::GeTileset::Load(FileManager::MakeRef<TILESET>("t.ts"));
    const u16 ids[] = {1, 2, 3};
    // Mapping just counts the uses; the textures are made at the swap that follows. The loads are
    // then expected in the order of these ids, which is what lets case i be matched with load i.
    t->MapMatrices(ids, 3);
    t->SwapMatrixVram();  // blanked: straight into texture memory
    ASSERT_EQ(g_loads.size(), 3u);

    struct Case {
        const char* what;
        u32 id;
        bool is256;
    } cases[] = {{"one palette", 1, false}, {"palettes 3 and 5", 2, true}, {"flipped quadrant", 3, false}};
    // Both tables are indexed by matrix id, so their first row stands for the unused matrix 0.
    const u32 quadChars[4][4] = {{0, 0, 0, 0}, {1, 2, 1, 2}, {1, 2, 1, 2}, {1, 2, 1, 1}};
    const u32 quadPal[4][4] = {{0, 0, 0, 0}, {3, 3, 3, 3}, {3, 5, 3, 5}, {3, 3, 3, 3}};
    for (size_t i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        const Load& l = g_loads[i];
        // A 16 x 16 texture takes half a byte per texel with 16 colours, 128 bytes, and a whole
        // byte with 256 colours, 256 bytes.
        ASSERT_EQ(l.bytes.size(), c.is256 ? 256u : 128u) << c.what;
        EXPECT_EQ(l.dest, t->TexAddr(c.id)) << c.what;
        EXPECT_EQ(l.dest % 8, 0u) << c.what;
        std::set<u32> values;
        for (u32 y = 0; y < 16; ++y)
            for (u32 x = 0; x < 16; ++x) {
                // Quadrants run upper left, upper right, lower left, lower right. Texel (9, 3) is
                // in quadrant 1 at (1, 3); turned for matrix 3 it becomes (6, 4), and character 2
                // gives (6 + 8 + 10) mod 16 = 8.
                const u32 q = (y / 8) * 2 + x / 8;
                u32 sx = x % 8, sy = y % 8;
                if (c.id == 3 && q == 1) {  // rotated by 180 degrees inside its quadrant
                    sx = 7 - sx;
                    sy = 7 - sy;
                }
                const u32 pixel = CharPixel(quadChars[c.id][q], sx, sy);
                u32 texel;
                if (c.is256) {
                    // In a 256-colour texture the palette number moves into the texel: pixel 9 of
                    // palette 5 becomes 5 * 16 + 9 = 0x59. Pixel 0 stays 0 whatever its palette,
                    // so it is the same index for both.
                    texel = l.bytes[16 * y + x];
                    EXPECT_EQ(texel, pixel ? quadPal[c.id][q] * 16 + pixel : 0u) << c.what << " at " << x << "," << y;
                } else {
                    texel = (l.bytes[8 * y + x / 2] >> (4 * (x & 1))) & 15;
                    EXPECT_EQ(texel, pixel) << c.what << " at " << x << "," << y;
                }
                values.insert(texel);
            }
        // x + 2y runs from 0 to 21 within a character, so each character holds all sixteen pixel
        // values. Characters 1 and 2 therefore have to produce the full ranges of palettes 3 and
        // 5, and the shared zero.
        if (c.is256) {
            for (u32 v = 1; v < 16; ++v) {
                EXPECT_TRUE(values.count(0x30 + v)) << v;
                EXPECT_TRUE(values.count(0x50 + v)) << v;
            }
            EXPECT_TRUE(values.count(0));
        }
    }
    EXPECT_FALSE(t->MatrixIs256(1));
    EXPECT_TRUE(t->MatrixIs256(2));
    t->UnmapMatrices(ids, 3);
    // The textures go back at a swap and not at the unmapping, so this second swap has to come
    // before the tileset is released.
    t->SwapMatrixVram();
    t->Release();
}

// Walks one matrix through its use count: two uses share one texture, the first unmapping leaves
// it, and the second lets the next swap free it.
TEST_F(Geometry, AMatrixKeepsItsTextureWhileAnyCellUsesIt) {
    WriteData("t.ts", Tileset16({{0, 0, 0, 0}, {1, 1, 1, 1}}, 2));
    FileRef<TILESET> file = FileManager::MakeRef<TILESET>("t.ts");
    Sp::GeTileset* t = Sp::GeTileset::Load(file);
    // Loading the same file again returns the same object with one more reference, so each load
    // needs its own release.
    Sp::GeTileset* again = Sp::GeTileset::Load(file);
    EXPECT_EQ(t, again);
    EXPECT_EQ(t->refCount, 2u);
    again->Release();

    const u16 one = 1, twice[] = {1, 1};
    t->MapMatrices(twice, 2);
    t->SwapMatrixVram();
    EXPECT_TRUE(t->HasTexture(1));
    // Two uses of the matrix still cost one 16-colour texture of 128 bytes.
    EXPECT_EQ(TexVram::TotalSize(), 128u);
    t->UnmapMatrices(&one, 1);
    t->SwapMatrixVram();
    EXPECT_TRUE(t->HasTexture(1));
    t->UnmapMatrices(&one, 1);
    EXPECT_TRUE(t->HasTexture(1)) << "freed only at the swap";
    t->SwapMatrixVram();
    EXPECT_FALSE(t->HasTexture(1));
    EXPECT_EQ(TexVram::TotalSize(), 0u);

    // In and out of use between two swaps: nothing to free, nothing made.
    t->MapMatrices(&one, 1);
    t->UnmapMatrices(&one, 1);
    t->SwapMatrixVram();
    EXPECT_FALSE(t->HasTexture(1));
    EXPECT_EQ(TexVram::TotalSize(), 0u);
    t->Release();
}

// Each bad case ends the process, so it runs in a child process of its own. What the child loaded
// never exists in this process, which is why nothing is released here.
TEST_F(Geometry, BadTilesetUseStopsNamingTheFile) {
    WriteData("t.ts", Tileset16({{0, 0, 0, 0}, {1, 7, 1, 1}}, 2));
    WriteData("short.ts", Bytes(600, 0));
    Bytes counted = Tileset16({{0, 0, 0, 0}}, 1);
    // The file really has one matrix and one character, 568 bytes in all, while 40 matrices alone
    // would need 640 bytes after the header.
    Put16(counted, 514, 40);
    WriteData("counted.ts", counted);
    // The file has matrices 0 and 1, so 2 is the first id past the end. Matrix 1 is a valid id,
    // but its second quadrant names character 7 of a file with two characters.
    const u16 past = 2, badChar = 1;
    EXPECT_EXIT(Sp::GeTileset::Load(FileManager::MakeRef<TILESET>("counted.ts")), ::testing::ExitedWithCode(1),
                "counted.ts");
    EXPECT_EXIT(Sp::GeTileset::Load(FileManager::MakeRef<TILESET>("t.ts"))->MapMatrices(&past, 1),
                ::testing::ExitedWithCode(1), "t.ts.*matrix 2");
    EXPECT_EXIT(Sp::GeTileset::Load(FileManager::MakeRef<TILESET>("t.ts"))->UnmapMatrices(&badChar, 1),
                ::testing::ExitedWithCode(1), "t.ts.*unmapped");
    EXPECT_EXIT(
        {
            Sp::GeTileset* t = Sp::GeTileset::Load(FileManager::MakeRef<TILESET>("t.ts"));
            t->MapMatrices(&badChar, 1);
            t->SwapMatrixVram();
        },
        ::testing::ExitedWithCode(1), "t.ts.*character 7");
}

TEST_F(Geometry, SpecularTables) {
    // Exponents 0 and 1 give the same straight ramp of odd numbers, 1 to 253, and its last entry
    // 255 fits the same formula.
    for (u8 e : {0, 1}) {
        u8* t = LightManager::GenerateSpecularTable(e);
        for (u32 i = 0; i < 127; ++i)
            ASSERT_EQ(t[i], 2 * i + 1) << "exponent " << int(e) << " entry " << i;
        EXPECT_EQ(t[127], 255);
        // The table comes from new[] and belongs to the caller.
        delete[] t;
    }
    // Exponent 2 squares the ramp and keeps the high byte: entry 126 is 253 * 253 = 64009, shifted
    // to 250, and entry 1 is 9, shifted to 0. The last entry is an exception, since 255 * 255
    // shifted would give 254 while the table ends at 255.
    u8* t = LightManager::GenerateSpecularTable(2);
    EXPECT_EQ(t[126], (253 * 253) >> 8);
    EXPECT_EQ(t[126], 250);
    EXPECT_EQ(t[127], 255);
    EXPECT_EQ(t[1], (3 * 3) >> 8);
    delete[] t;
}

TEST_F(Geometry, ConversionBuffersByBlanking) {
    // Blanked: the scratch buffer up to its size, a heap block above, which
    // the transfer frees.
    EXPECT_EQ(Sp::GetTexConversionBuffer(8192), g_sharedTempBuffer);
    // Taken after the 8192-byte request, which used the scratch buffer, so that the next request
    // is the one thing that can add a block.
    const size_t before = g_liveBlocks.size();
    void* big = Sp::GetTexConversionBuffer(10000);
    EXPECT_NE(big, g_sharedTempBuffer);
    EXPECT_EQ(g_liveBlocks.size(), before + 1);
    std::memset(big, 7, 10000);
    const u32 addr = TexVram::AllocTexels(10000);
    // Loads the buffer and gives the heap block back in the same call, so the buffer must not be
    // touched afterwards.
    Sp::TransferTexConversion(addr, big, 10000);
    EXPECT_EQ(g_liveBlocks.size(), before);
    ASSERT_EQ(g_loads.size(), 1u);
    EXPECT_EQ(g_loads[0].bytes, Bytes(10000, 7));
    // The address came from the allocator in this test, so the test hands it back with the same
    // size.
    TexVram::FreeTexels(addr, 10000);

    // Shown: a vertical-blank buffer, loaded at the vertical blank.
    Unblank();
    void* small = Sp::GetTexConversionBuffer(64);
    EXPECT_TRUE(VBlankDma::IsStaticBuffer(small));
    std::memset(small, 9, 64);
    Sp::TransferTexConversion(0x100, small, 64);
    // The count is still the one from the blanked half of the test; the 64 bytes arrive as the
    // second load once the blank has run.
    EXPECT_EQ(g_loads.size(), 1u) << "queued, not loaded yet";
    CommitTransfers();
    ASSERT_EQ(g_loads.size(), 2u);
    EXPECT_EQ(g_loads[1].dest, 0x100u);
    EXPECT_EQ(g_loads[1].bytes, Bytes(64, 9));
    VBlankDma::BeginFrame();
}

TEST_F(Geometry, TextureAllocatorsHandOutAlignedAddressesAndTakeThemBack) {
    const u32 a = TexVram::AllocTexels(100), b = TexVram::AllocTexels(8), c = TexVram::AllocTexels(256);
    EXPECT_EQ(a % 8, 0u);
    EXPECT_GE(b, a + 100);
    EXPECT_GE(c, b + 8);
    // The middle block is freed while both neighbours stay in use, which leaves a gap of exactly
    // its size. The request that follows gets the same address, so b is in use again and is
    // rightly freed once more below.
    TexVram::FreeTexels(b, 8);
    EXPECT_EQ(TexVram::AllocTexels(8), b) << "first fit reuses the gap";
    TexVram::FreeTexels(a, 100);
    TexVram::FreeTexels(b, 8);
    TexVram::FreeTexels(c, 256);
    TexVram::FreeTexels(0xFFFFFFF0u, 64);  // outside the memory: ignored
    const u32 p = TexVram::AllocPalette(32);
    EXPECT_EQ(p % 16, 0u);
    TexVram::FreePalette(p, 32);
    // Eight bytes more than the whole memory cannot fit however empty it is, so the result does
    // not depend on what is allocated.
    EXPECT_EXIT(TexVram::AllocTexels(TexVram::kTexBytes + 8), ::testing::ExitedWithCode(1), "Out of texture memory");
    // The largest texture address fits the 16-bit texture word after >> 3.
    EXPECT_LE((TexVram::kTexBytes - 8) >> 3, 0xFFFFu);
}

// ---- Frames -----------------------------------------------------------------------

// Frames: 0 without cells; 1 a 9000-byte 256-colour frame; 2 a 16-colour 8 x 8;
// 3 a 16-colour 32 x 16 cell (shape 1, size 2) at (-16, -8); 4 like 3 at (0, 0).
Bytes TestAnim() {
    animtest::AnimSpec plan;
    plan.frames.resize(5);
    for (auto& f : plan.frames)
        f = animtest::FrameSpec{};
    plan.frames[1].is256 = true;
    plan.frames[1].chars = animtest::TestChars(9000, 1);
    // A cell is x, y, shape, size and first character, the last counted in units of 32 bytes. The
    // two 64 x 64 cells take 4096 bytes each, so the second starts at 128 and the 8 x 8 cell at
    // 256, byte 8192. All three end at 8256, within the 9000 bytes.
    plan.frames[1].cells = {{0, 0, 0, 3, 0}, {64, 0, 0, 3, 128}, {0, 64, 0, 0, 256}};
    plan.frames[2].is256 = false;
    plan.frames[2].chars = animtest::TestChars(32, 2);
    plan.frames[2].cells = {{0, 0, 0, 0, 0}};
    for (int f : {3, 4}) {
        plan.frames[f].is256 = false;
        // A 32 x 16 cell is 8 characters of 32 bytes, so these 256 bytes are exactly what the cell
        // needs.
        plan.frames[f].chars = animtest::TestChars(256, f);
        plan.frames[f].cells = {{s16(f == 3 ? -16 : 0), s16(f == 3 ? -8 : 0), 1, 2, 0}};
    }
    return animtest::WriteAnim(plan);
}

// Packs a corner into one word, x in the low half and y in the high half. The mask stops the sign
// bits of a negative x from running into y: Vtx(-1, 2) is 0x0002FFFF.
u32 Vtx(s32 x, s32 y) { return (u32(x) & 0xFFFF) | u32(y) << 16; }

// Checks that one animation and frame number share a single object, then compares the texture and
// the whole display list of frame 3 with values worked out here.
TEST_F(Geometry, FramesAreSharedAndBuildTheirTexturesAndLists) {
    WriteData("a.anm", TestAnim());
    Sp::GeAnim* anim = Sp::GeAnim::Load(FileManager::MakeRef<ANIM>("a.anm"));
    ASSERT_EQ(g_loads.size(), 1u);  // the animation's 16 grey shades
    EXPECT_TRUE(g_loads[0].palette);
    // Shade i puts 2i into each five-bit channel, so the shades run in steps of two from black to
    // 30, and shade 15 is 0x7BDE.
    for (u32 i = 0; i < 16; ++i)
        EXPECT_EQ(g_loads[0].bytes[2 * i] | g_loads[0].bytes[2 * i + 1] << 8, i << 11 | i << 6 | i << 1) << i;

    Sp::GeFrame* f3 = Sp::GeFrame::Load(anim, 3);
    Sp::GeFrame* again = Sp::GeFrame::Load(anim, 3);
    Sp::GeFrame* f4 = Sp::GeFrame::Load(anim, 4);
    EXPECT_EQ(f3, again);
    EXPECT_EQ(f3->refCount, 2u);
    EXPECT_NE(f3, f4);
    again->Release();

    // The 32 x 16 cell: 8 characters of 32 bytes into whole texel rows.
    ASSERT_EQ(g_loads.size(), 3u);
    const Load& tex = g_loads[1];
    ASSERT_EQ(tex.bytes.size(), 256u);
    const Bytes chars = animtest::TestChars(256, 3);
    // Characters are stored one after another, while the texture is stored in rows of 32 pixels,
    // 16 bytes. Character 5, row 2 lands in texel row 8 + 2 = 10 at byte 10 * 16 + 4 = 164, from
    // source byte 160 + 8 = 168.
    for (u32 j = 0; j < 8; ++j)
        for (u32 k = 0; k < 8; ++k)
            for (u32 b = 0; b < 4; ++b)
                ASSERT_EQ(tex.bytes[(8 * (j / 4) + k) * 16 + (j % 4) * 4 + b], chars[32 * j + 4 * k + b])
                    << "character " << j << " row " << k;

    // Six words open the list and two close it, with 15 words per cell between them, so a single
    // cell makes 23.
    ASSERT_EQ(f3->m_dlSize, 15u + 8u);
    const u32* dl = f3->m_pDL;
    const u32 head[6] = {0x401B1110, 1, 0x80000, 0x80000, 0, 1};
    for (u32 i = 0; i < 6; ++i)
        EXPECT_EQ(dl[i], head[i]) << i;
    // List coordinates count 32 to the pixel with y pointing up, so the cell at (-16, -8) starts
    // at (-512, 256).
    const u32 x = 32 * -16, y = u32(-32 * -8);
    // The texture word holds the address in units of 8 bytes and two size codes, 8 << 2 = 32 wide
    // and 8 << 1 = 16 high. Texture coordinates count 16 to the texel. The corners reach half a
    // pixel, 16 units, past the left and lower edges: x runs from -528 to 512 and y from 256 down
    // to -272.
    const u32 cell[15] = {0x41,
                          0x2A,
                          (tex.dest >> 3) | 2u << 20 | 1u << 23 | 0x20000000 | 0x0C000000,
                          0x40,
                          1,
                          0x25222522,
                          0,
                          Vtx(s32(x) - 16, s32(y)),
                          32 * 16,
                          Vtx(s32(x) + 32 * 32, s32(y)),
                          0x25222522,
                          32 * 16 | 16 * 16 << 16,
                          Vtx(s32(x) + 32 * 32, s32(y) - 32 * 16 - 16),
                          16 * 16 << 16,
                          Vtx(s32(x) - 16, s32(y) - 32 * 16 - 16)};
    for (u32 i = 0; i < 15; ++i)
        EXPECT_EQ(dl[6 + i], cell[i]) << "cell word " << i;
    // The closing pair follows the 6 opening words and the 15 cell words, hence index 21.
    EXPECT_EQ(dl[21], 0x1241u);
    EXPECT_EQ(dl[22], 2u);

    // No cells: the 8 words around nothing, and nothing loaded.
    const size_t loads = g_loads.size();
    Sp::GeFrame* empty = Sp::GeFrame::Load(anim, 0);
    EXPECT_EQ(empty->m_dlSize, 8u);
    EXPECT_EQ(g_loads.size(), loads);

    empty->Release();
    f3->Release();
    f4->Release();
    anim->Release();
    EXPECT_EQ(CachedGeFrames(), 0u);
}

// Follows a frame from drawing to removal. Each draw adds an inline block and a call of the
// frame's list, and takes a hold that keeps the frame alive through the next frame end, until the
// one after it.
TEST_F(Geometry, FrameDrawsAppendTheirBlocksAndHoldTheFrame) {
    WriteData("a.anm", TestAnim());
    Sp::GeAnim* anim = Sp::GeAnim::Load(FileManager::MakeRef<ANIM>("a.anm"));
    Sp::GeFrame* f = Sp::GeFrame::Load(anim, 3);
    // The frame goes on drawing after the test has given up its own reference to the animation.
    anim->Release();

    // Values are fixed point with 4096 as one. The block carries them shifted right by 5, after
    // any sign change: -3000 >> 5 is -94, whereas shifting first and negating would give -93.
    const MtxFx22 m = {4096, 1024, -2048, 3000};
    // The odd 77 shows that the low bits are dropped: 163917 >> 5 is 5122.
    const Vec2D pos = {40 * 4096 + 77, -20 * 4096};
    f->Draw(m, pos, 0x120, 0, 7, 0xFF8040, 0, 5);
    EXPECT_EQ(Sp::CommandListWords(), 0u) << "alpha 0 draws nothing";
    EXPECT_EQ(f->refCount, 1u) << "and holds nothing";

    // The 24-bit colour is cut to five bits a channel with red lowest: FF, 80, 40 become 31, 16,
    // 8, which is 0x221F. The palette address goes in divided by 16, so 0x120 becomes 0x12.
    f->Draw(m, pos, 0x120, 3, 7, 0xFF8040, 31, 5);
    f->Draw(m, pos, 0x120, 3, 7, 0xFF8040, 31, 5);
    EXPECT_EQ(Sp::CommandListWords(), 2u * Sp::GeFrame::kDrawWords);
    // One reference from the load and one for each of the two draws.
    EXPECT_EQ(f->refCount, 3u) << "two holds in all";
    const std::vector<Entry> list = DecodeList();
    ASSERT_EQ(list.size(), 4u);
    // Flags 3 negate both rows.
    const u32 block[18] = {0x00171110,
                           1,
                           u32(-4096 >> 5),
                           u32(-1024 >> 5),
                           0,
                           u32(2048 >> 5),
                           u32(-3000 >> 5),
                           0,
                           0,
                           0,
                           4096,
                           u32(pos.x >> 5),
                           u32(pos.y >> 5),
                           7,
                           0x002B2029,
                           31u << 16 | 0xC0 | 5u << 24,
                           0x221F,
                           0x12};
    for (int d = 0; d < 2; ++d) {
        ASSERT_FALSE(list[2 * d].call);
        ASSERT_EQ(list[2 * d].words.size(), 18u);
        for (u32 i = 0; i < 18; ++i)
            EXPECT_EQ(list[2 * d].words[i], block[i]) << "draw " << d << " word " << i;
        ASSERT_TRUE(list[2 * d + 1].call);
        // The called words are compared with the frame's own list, so both draws share that list
        // and nothing of the cells is copied into the command list.
        EXPECT_EQ(list[2 * d + 1].words, std::vector<u32>(f->m_pDL, f->m_pDL + f->m_dlSize));
    }

    // Only the holds keep it now: gone at the second frame end.
    f->Release();
    // With the test's reference gone, the first frame end must leave the frame cached and the
    // second must remove it. The pointer is not used after this point.
    Sp::GeFrame::EndEngineFrame();
    EXPECT_EQ(CachedGeFrames(), 1u);
    Sp::GeFrame::EndEngineFrame();
    EXPECT_EQ(CachedGeFrames(), 0u);

    // While engine 0 is blanked the next frame begin drops the holds at once.
    anim = Sp::GeAnim::Load(FileManager::MakeRef<ANIM>("a.anm"));
    f = Sp::GeFrame::Load(anim, 4);
    anim->Release();
    f->Draw2(Vec2D{160 * 4096, 120 * 4096}, 0, 0, 0, 0xFFFFFF, 31, 0);
    f->Release();
    ASSERT_TRUE(GfxRegs::IsBlanked(0));
    Sp::GeFrame::BeginEngineFrame();
    EXPECT_EQ(CachedGeFrames(), 0u);
    EXPECT_EQ(Sp::CommandListWords(), 0u) << "the list starts again each frame";
}

TEST_F(Geometry, AFrameDrawnInSpacePlacesItWithThreeRows) {
    WriteData("a.anm", TestAnim());
    Sp::GeAnim* anim = Sp::GeAnim::Load(FileManager::MakeRef<ANIM>("a.anm"));
    Sp::GeFrame* f = Sp::GeFrame::Load(anim, 4);
    anim->Release();
    // The horizontal flip negates the first row alone, so 4096, 64, -64 go in as -128, -2, 2 and
    // the other rows keep their signs.
    const MtxFx33 m = {4096, 64, -64, 32, 4096, 96, -160, 0, 2048};
    f->Draw(m, Vec3D{5 * 4096, -7, 123}, 0x40, Sp::GeFrame::kFlipH, 0x000000, 16, 63);
    const std::vector<Entry> list = DecodeList();
    ASSERT_EQ(list.size(), 2u);
    // Unlike the matrix values, the position goes in unshifted here: 5 * 4096, -7 and 123 appear
    // as they were given.
    const std::vector<u32> want = {0x00191110,
                                   1,
                                   u32(-4096 >> 5),
                                   u32(-64 >> 5),
                                   u32(64 >> 5),
                                   u32(32 >> 5),
                                   u32(4096 >> 5),
                                   u32(96 >> 5),
                                   u32(-160 >> 5),
                                   0,
                                   u32(2048 >> 5),
                                   5 * 4096,
                                   u32(-7),
                                   123,
                                   0x002B2029,
                                   16u << 16 | 0xC0 | 63u << 24,
                                   0,
                                   0x4};
    EXPECT_EQ(list[0].words, want);
    EXPECT_TRUE(list[1].call);
    f->Release();
    Sp::GeFrame::EndEngineFrame();
    Sp::GeFrame::EndEngineFrame();
    EXPECT_EQ(CachedGeFrames(), 0u);
}

TEST_F(Geometry, ALargeFrameBuiltWhileBlankedLeavesTheHeapAsItFoundIt) {
    WriteData("a.anm", TestAnim());
    Sp::GeAnim* anim = Sp::GeAnim::Load(FileManager::MakeRef<ANIM>("a.anm"));
    // Counted after the animation is loaded and compared while the frame is still alive, so any
    // block that building the frame took must already be back.
    const size_t before = g_liveBlocks.size();
    Sp::GeFrame* f = Sp::GeFrame::Load(anim, 1);
    EXPECT_EQ(g_liveBlocks.size(), before);
    // Each cell went up from the frame's own characters.
    const Bytes chars = animtest::TestChars(9000, 1);
    // The animation's palette, then one load per cell in cell order.
    ASSERT_EQ(g_loads.size(), 4u);
    EXPECT_EQ(g_loads[1].bytes.size(), 4096u);
    EXPECT_EQ(g_loads[3].bytes.size(), 64u);
    // An 8 x 8 cell is a single character, so its rows already follow one another and the bytes
    // match without any rearranging.
    for (u32 k = 0; k < 8; ++k)  // the 8 x 8 cell at offset 256 x 32
        for (u32 b = 0; b < 8; ++b)
            EXPECT_EQ(g_loads[3].bytes[8 * k + b], chars[8192 + 8 * k + b]);
    f->Release();
    anim->Release();
}

TEST_F(Geometry, BadFramesStopNamingTheAnimation) {
    Bytes anim = TestAnim();
    WriteData("a.anm", anim);
    // The animation has frames 0 to 4, so 5 is the first number past the end.
    EXPECT_EXIT(Sp::GeFrame::Load(Sp::GeAnim::Load(FileManager::MakeRef<ANIM>("a.anm")), 5),
                ::testing::ExitedWithCode(1), "frameIndex < anim.frameCount");
    Bytes past = anim;
    // The frame carries 32 bytes of characters, enough for one 8 x 8 cell, while a 16 x 16 cell in
    // 16 colours needs 128 wherever it starts.
    animtest::Put16(past, animtest::CellWordAt(past, 2, 0), u16(1 << 12 | 3));  // 16 x 16 past 32 bytes
    WriteData("past.anm", past);
    EXPECT_EXIT(Sp::GeFrame::Load(Sp::GeAnim::Load(FileManager::MakeRef<ANIM>("past.anm")), 2),
                ::testing::ExitedWithCode(1), "past.anm.*frame 2.*cell 0");
    WriteData("cut.anm", Bytes(anim.begin(), anim.begin() + 530));
    EXPECT_EXIT(Sp::GeAnim::Load(FileManager::MakeRef<ANIM>("cut.anm")), ::testing::ExitedWithCode(1), "cut.anm");
}

// ---- Layers -------------------------------------------------------------------------

// 2 x 1 submaps (512 x 256 pixels). Block 0's cells show matrices 1 to 7, block 1's
// 8 to 10, by position.
restest::LayerSpec TestLayer() {
    restest::LayerSpec s;
    s.width = 2;
    s.height = 1;
    s.rooms = 1;
    s.tileset = 1;
    // Two submaps of 16 x 16 cells, stored one whole submap after the other.
    s.cells.resize(512);
    for (u32 i = 0; i < 256; ++i) {
        // The column and row enter the pattern together, so neighbouring cells differ: cell 17, at
        // column 1 and row 1, shows matrix 3. The two submaps use separate id ranges, which makes
        // a mix-up of submaps visible.
        s.cells[i] = u16(1 + (i % 16 + i / 16) % 7);
        s.cells[256 + i] = u16(8 + (i % 16 + 2 * (i / 16)) % 3);
    }
    return s;
}

// The matrix of layer cell (x, y), y up from the bottom, decoded here.
u16 LayerCell(const restest::LayerSpec& s, s32 x, s32 y) {
    // Valid for x from 0 to 31 and y from 0 to 15. The file stores the top row first, so y is
    // turned round: cell (17, 0) is in submap 1 at 256 + 15 * 16 + 1 = 497.
    const u32 block = u32(x) / 16;
    return s.cells[256 * block + (15 - u32(y)) * 16 + u32(x) % 16];
}

// Adds a layer file and a tileset with 11 matrices, since the layer uses ids up to 10. All of them
// have 16 colours except matrix 4, so a view can contain both kinds of texture.
class Layers : public Geometry {
protected:
    void SetUp() override {
        Geometry::SetUp();
        SetNames({"t.ts"});
        std::vector<std::array<u32, 4>> matrices(11, {Pal(2) | 1, Pal(2) | 2, Pal(2) | 1, Pal(2) | 2});
        matrices[4] = {Pal(2) | 1, Pal(6) | 2, Pal(2) | 1, Pal(2) | 2};  // a 256-colour texture
        WriteData("t.ts", Tileset16(matrices, 3));
        WriteData("l.lyr", restest::MakeLayer(TestLayer()));
    }
    // One layer is rebuilt per tick, so a test that needs a further rebuild has to move the clock
    // on first.
    void NextTick() { ++Time::g_systemTicks; }
    static MtxFx22 Identity() { return MtxFx22{4096, 0, 0, 4096}; }
};

TEST_F(Layers, TheViewGivesTheCellRectangle) {
    Sp::GeLayer layer("l.lyr", 300);
    layer.SetTransform(Identity(), Vec2D{0, 0}, 0);
    // The far edges are exclusive, so this is 18 x 14 cells. The 256 x 192 screen is 16 x 12 cells
    // of 16 pixels, and one more cell is kept on each side.
    const Sp::GeLayer::CellRect want{-9, -7, 9, 7};
    EXPECT_TRUE(layer.wantedRect == want);
    EXPECT_TRUE(layer.builtRect == want) << "the first rebuild runs at once";

    // The second argument is the number of cells the layer may hold. 18 x 14 = 252 is over 200, so
    // rows are given up until 18 x 11 = 198 fits, while the width stays.
    Sp::GeLayer trimmed("l.lyr", 200);
    NextTick();
    trimmed.SetTransform(Identity(), Vec2D{0, 0}, 0);
    EXPECT_EQ(trimmed.wantedRect.x0, -9);
    EXPECT_EQ(trimmed.wantedRect.y0, -6);
    EXPECT_EQ(trimmed.wantedRect.x1, 9);
    EXPECT_EQ(trimmed.wantedRect.y1, 5);
}

TEST_F(Layers, CellsOutsideTheMapAreEmptyUnlessTheLayerWraps) {
    const restest::LayerSpec plan = TestLayer();
    for (u32 flags : {0u, u32(Sp::GeLayer::kWrapX)}) {
        // Each pass builds a new layer, and without a new tick the second one would wait in the
        // queue and have nothing to compare.
        NextTick();
        Sp::GeLayer layer("l.lyr", 300);
        layer.SetTransform(Identity(), Vec2D{0, 0}, flags);
        const Sp::GeLayer::CellRect& r = layer.builtRect;
        for (s32 y = r.y0; y < r.y1; ++y)
            for (s32 x = r.x0; x < r.x1; ++x) {
                // The screen array is stored row by row from the lowest row of the rectangle, so a
                // cell is found by its distance from that corner.
                const u16 got = layer.screen[u32(y - r.y0) * r.Width() + u32(x - r.x0)];
                u16 want = 0;
                // Wrapping is horizontal alone: rows below 0 stay empty with the flag set. Column
                // -9 wraps to (-9 + 32) mod 32 = 23.
                if (y >= 0 && y < 16) {
                    if (x >= 0 && x < 32)
                        want = LayerCell(plan, x, y);
                    else if (flags)
                        want = LayerCell(plan, (x + 32) % 32, y);  // the rightmost submap column repeats
                }
                ASSERT_EQ(got, want) << "flags " << flags << " cell " << x << "," << y;
            }
    }
}

TEST_F(Layers, EveryShownCellCountsOnceThroughMovesAndWrapChanges) {
    Sp::GeLayer layer("l.lyr", 300);
    // Counts the ids on the screen afresh and compares them with the tileset's own counts. A cell
    // released twice or never would shift a count and sooner or later free a texture still shown
    // or keep one that is not.
    auto countsMatchTheScreen = [&](const char* when) {
        std::vector<u32> shown(11, 0);
        const Sp::GeLayer::CellRect& r = layer.builtRect;
        for (u32 i = 0; i < r.Width() * r.Height(); ++i)
            ++shown[layer.screen[i]];
        // Starts at 1 because 0 marks an empty cell and has no texture.
        for (u16 id = 1; id < 11; ++id) {
            EXPECT_EQ(layer.tileset->RefCount(id), shown[id]) << when << ": matrix " << id;
            EXPECT_EQ(layer.tileset->HasTexture(id), shown[id] != 0) << when << ": matrix " << id;
        }
    };
    // The order matters, as each step starts from what the one before it built. The second step
    // keeps the rectangle and changes just the flag, so the columns beside the map have to be
    // filled although nothing moved.
    const struct {
        const char* what;
        Vec2D pos;
        u32 flags;
    } steps[] = {{"first view", {0, 0}, 0},
                 {"wrapped, same cells in view", {0, 0}, Sp::GeLayer::kWrapX},
                 {"moved while wrapped", {-40 * 4096, 24 * 4096}, Sp::GeLayer::kWrapX},
                 {"unwrapped", {-40 * 4096, 24 * 4096}, 0},
                 {"past the right edge", {-400 * 4096, 0}, 0}};
    for (const auto& step : steps) {
        NextTick();
        layer.SetTransform(Identity(), step.pos, step.flags);
        ASSERT_TRUE(layer.builtRect == layer.wantedRect) << step.what;
        countsMatchTheScreen(step.what);
    }
}

TEST_F(Layers, MovesWithinACellQueueNothing) {
    Sp::GeLayer a("l.lyr", 300), b("l.lyr", 300);
    // Cells are 16 pixels wide, and shifts of 8 and 12 pixels lead to the same cell rectangle. The
    // third position is far enough away to need a rebuild.
    const Vec2D inCell1{-8 * 4096, 0}, inCell2{-12 * 4096, 0}, far{-100 * 4096, 0};
    b.SetTransform(Identity(), inCell1, 0);
    const Sp::GeLayer::CellRect built = b.builtRect;
    NextTick();
    a.SetTransform(Identity(), far, 0);  // takes this tick's rebuild
    b.SetTransform(Identity(), far, 0);
    EXPECT_TRUE(b.InRebuildQueue());
    // The request queued a line earlier is withdrawn, because the view is back on the cells
    // already built; the rectangle below stays as it was.
    b.SetTransform(Identity(), inCell2, 0);  // back inside the built rectangle
    EXPECT_FALSE(b.InRebuildQueue());
    EXPECT_TRUE(b.builtRect == built);
    NextTick();
    // A new tick would allow a rebuild now, so an empty queue shows that none was asked for.
    b.SetTransform(Identity(), inCell1, 0);
    EXPECT_FALSE(b.InRebuildQueue());
}

TEST_F(Layers, LayersMovedInOneTickRebuildOneATickInTurn) {
    Sp::GeLayer a("l.lyr", 300), b("l.lyr", 300);
    const Vec2D far{-100 * 4096, 16 * 4096};
    a.SetTransform(Identity(), far, 0);
    b.SetTransform(Identity(), far, 0);
    EXPECT_TRUE(a.builtRect == a.wantedRect);
    EXPECT_FALSE(b.builtRect == b.wantedRect);
    // Turning the queue by hand does not get round the limit, since the first layer has used this
    // tick's rebuild.
    Sp::GeLayer::CycleRebuildQueue();
    EXPECT_FALSE(b.builtRect == b.wantedRect) << "one rebuild a tick";
    NextTick();
    b.Draw(0, 0, 0xFFFFFF, 0, 0, 31);  // drawing turns the queue too
    EXPECT_TRUE(b.builtRect == b.wantedRect);
}

TEST_F(Layers, DrawAppendsItsBlockAndRebasesSixteenColourPalettes) {
    Sp::GeLayer layer("l.lyr", 300);
    const MtxFx22 m = {4096, 512, -512, 4096};
    layer.SetTransform(m, Vec2D{8 * 4096, 4 * 4096}, 0);
    ASSERT_GT(layer.m_dlSize, 0u);
    const Sp::GeLayer::CellRect r = layer.builtRect;

    // Independent of the layer: the slot of each non-empty cell in screen
    // order, with the palette word 2 x the matrix's palette (16-colour
    // matrices) or the base (matrix 4, 256-colour).
    auto slotPalettes = [&](u32 base) {
        std::vector<u32> words;
        for (s32 y = r.y0; y < r.y1; ++y)
            for (s32 x = r.x0; x < r.x1; ++x) {
                const u16 id = layer.screen[u32(y - r.y0) * r.Width() + u32(x - r.x0)];
                if (id)
                    words.push_back(id == 4 ? base : base + 2 * 2);
            }
        return words;
    };
    auto paletteWords = [&] {
        std::vector<u32> words;
        // In a 16-colour tileset a cell takes 16 words with the palette word at index 3.
        for (u32 at = 0; at < layer.m_dlSize; at += 16)
            words.push_back(layer.m_pDL[at + 3]);
        return words;
    };
    EXPECT_EQ(paletteWords(), slotPalettes(0));
    // Drawing rewrites the palette words in the built list. The base is the address divided by 16,
    // so 0x100 gives 0x10 and a cell with palette 2 gets 0x14.
    layer.Draw(9, 0x100, 0x0000FF, 3, 0, 20);
    EXPECT_EQ(paletteWords(), slotPalettes(0x10));
    // The second base replaces the first and is not added to it: the same cell now has 0x34.
    layer.Draw(9, 0x300, 0x0000FF, 3, 0, 20);
    EXPECT_EQ(paletteWords(), slotPalettes(0x30));

    const std::vector<Entry> list = DecodeList();
    // Each draw adds three entries: the inline block, the call, and a closing pair of words.
    ASSERT_EQ(list.size(), 6u);
    // Corners are stored relative to the middle cell of the rectangle, so the position in the
    // block is the layer's position plus that middle cell put through the matrix. 65536 is one
    // cell, 16 pixels of 4096.
    const s32 cx = r.x0 + (s32(r.Width()) >> 1), cy = r.y0 + (s32(r.Height()) >> 1);
    const fx32 px = 8 * 4096 + FX_MulFunc(4096, cx * 65536) + FX_MulFunc(-512, cy * 65536);
    const fx32 py = 4 * 4096 + FX_MulFunc(512, cx * 65536) + FX_MulFunc(4096, cy * 65536);
    // The first 18 words have the form of a frame's block, and the last six are those that open a
    // frame's own list. Pure blue, 0x0000FF, becomes 31 << 10 = 0x7C00.
    const u32 block[24] = {0x00171110,
                           1,
                           4096,
                           512,
                           0,
                           u32(-512),
                           4096,
                           0,
                           0,
                           0,
                           4096,
                           u32(px >> 5),
                           u32(py >> 5),
                           9,
                           0x002B2029,
                           3u << 24 | 0xC0 | 20u << 16,
                           0x7C00,
                           0x10,
                           0x401B1110,
                           1,
                           0x80000,
                           0x80000,
                           0,
                           1};
    ASSERT_EQ(list[0].words.size(), 24u);
    for (u32 i = 0; i < 24; ++i)
        EXPECT_EQ(list[0].words[i], block[i]) << "word " << i;
    ASSERT_TRUE(list[1].call);
    EXPECT_EQ(list[1].words.size(), layer.m_dlSize);
    EXPECT_EQ(list[2].words, (std::vector<u32>{0x1241, 2}));
    EXPECT_EQ(list[3].words[17], 0x30u);
}

TEST_F(Layers, TwoHundredFiftySixColourTilesetsPatchNoPalette) {
    // The layer file from the set-up stays in use; changing the name list makes it find this
    // tileset in place of the first.
    SetNames({"t8.ts"});
    WriteData("t8.ts", restest::MakeTileset(std::vector<std::array<u32, 4>>(11, {1, 2, 3, 4}), 5, true));
    Sp::GeLayer layer("l.lyr", 300);
    layer.SetTransform(Identity(), Vec2D{0, 0}, 0);
    // One word fewer than in a 16-colour tileset, because there is no palette word per cell to
    // adjust.
    ASSERT_EQ(layer.SlotWords(), 15u);
    // A copy, since the list itself is what the draw might alter.
    const std::vector<u32> before(layer.m_pDL, layer.m_pDL + layer.m_dlSize);
    for (u32 at = 0; at < layer.m_dlSize; at += 15)
        EXPECT_EQ(layer.m_pDL[at + 2] & 0xFFFF0000u, 0x30900000u);
    layer.Draw(0, 0x200, 0, 0, 0, 31);
    EXPECT_EQ(std::vector<u32>(layer.m_pDL, layer.m_pDL + layer.m_dlSize), before);
}

// Called for the corners of a layer, whose position it may change through the reference.
void ShiftRight(void*, Vec2D& pos, unsigned long& value) {
    EXPECT_EQ(value, 0x00FFFFFFul);
    pos.x += 4096;  // one pixel
}

TEST_F(Layers, AVertexFunctionMovesEveryCornerWithinTheScratchBuffer) {
    Sp::GeLayer layer("l.lyr", 300);
    layer.SetVertexFunction(ShiftRight, nullptr);
    layer.SetTransform(Identity(), Vec2D{0, 0}, 0);
    const Sp::GeLayer::CellRect r = layer.builtRect;
    // The rectangle is -9 to 9 by -7 to 7, so its middle cell is (0, 0) and the shifted corners
    // are (1, 16) and (1, 0) in whole pixels.
    const s32 cx = r.x0 + (s32(r.Width()) >> 1), cy = r.y0 + (s32(r.Height()) >> 1);
    // The first non-empty cell is (0, 0): its top-left corner one pixel right.
    EXPECT_EQ(layer.m_pDL[8], Vtx((0 - cx) * 16 + 1, (1 - cy) * 16));
    EXPECT_EQ(layer.m_pDL[15], Vtx((0 - cx) * 16 + 1, (0 - cy) * 16));

    // A quarter scale shows 72 x 56 cells: more corners than the cache holds.
    Sp::GeLayer wide("l.lyr", 5000);
    wide.SetVertexFunction(ShiftRight, nullptr);
    // The tick makes the rebuild run inside the call below. The 72 x 56 = 4032 cells fit the
    // layer's 5000, so it is the corner cache that stops it and not the capacity.
    NextTick();
    EXPECT_EXIT(wide.SetTransform(MtxFx22{1024, 0, 0, 1024}, Vec2D{0, 0}, 0), ::testing::ExitedWithCode(1),
                "l.lyr.*corners");
}

TEST_F(Layers, AFullViewStopsAtTheDisplayListCheck) {
    // Kept as given: every cell of a view trimmed to capacity is non-empty.
    // 18 cells a row, trimmed to two rows of the wrapped map: 36 of 36.
    Sp::GeLayer layer("l.lyr", 36);
    // The size must stay strictly below the maximum, so a completely full list stops. The view
    // covers columns -1 to 16, and without wrapping column -1 would be empty and leave room in the
    // list.
    EXPECT_EXIT(layer.SetTransform(Identity(), Vec2D{-128 * 4096, -96 * 4096}, Sp::GeLayer::kWrapX),
                ::testing::ExitedWithCode(1), "m_dlSize < m_dlMaxSize");
}

// ---- Scene palettes ---------------------------------------------------------------------

TEST_F(Geometry, ScenePalettesAreSharedAndQueueWhatChanged) {
    Bytes scene(1064, 0);
    // The first 256 colours are the background half and the next 256 the sprite half. The largest
    // value is 511 * 7 = 3577, so the mask cuts nothing off and all the colours differ.
    for (u32 i = 0; i < 512; ++i)
        Put16(scene, 2 * i, (i * 7) & 0x7FFF);
    WriteData("s.scn", scene);
    FileRef<SCENE> file = FileManager::MakeRef<SCENE>("s.scn");
    Sp::GeScenePalettes* p = Sp::GeScenePalettes::Load(file);
    Sp::GeScenePalettes* again = Sp::GeScenePalettes::Load(file);
    EXPECT_EQ(p, again);
    EXPECT_EQ(p->refCount, 2u);

    // Sends the two full halves before anything is changed, so that the later stretches arrive as
    // loads of their own.
    CommitTransfers();
    const u16 colours[4] = {0x1111, 0x2222, 0x3333, 0x4444};
    // Colours take two bytes, so a change from entry 10 is expected 20 bytes into the palette, 8
    // bytes long.
    p->CopyBgColors(colours, 10, 4);
    p->CycleObjColors(0, 4, 1);
    CommitTransfers();
    ASSERT_EQ(g_loads.size(), 4u);
    auto le = [](const Bytes& b, u32 i) { return u32(b[2 * i] | b[2 * i + 1] << 8); };
    // Both halves whole at first: sprite colours, then background colours.
    EXPECT_EQ(g_loads[0].dest, p->objPaletteAddr);
    EXPECT_EQ(g_loads[1].dest, p->bgPaletteAddr);
    ASSERT_EQ(g_loads[0].bytes.size(), 512u);
    // Entry 3 of the sprite half is colour 259 of the scene, 259 * 7 = 1813, while entry 3 of the
    // background half is 3 * 7 = 21.
    EXPECT_EQ(le(g_loads[0].bytes, 3), ((256 + 3) * 7u) & 0x7FFF);
    EXPECT_EQ(le(g_loads[1].bytes, 3), 21u);
    // Then the changed stretches.
    EXPECT_EQ(g_loads[2].dest, p->bgPaletteAddr + 20);
    ASSERT_EQ(g_loads[2].bytes.size(), 8u);
    for (u32 i = 0; i < 4; ++i)
        EXPECT_EQ(le(g_loads[2].bytes, i), colours[i]);
    EXPECT_EQ(g_loads[3].dest, p->objPaletteAddr);
    ASSERT_EQ(g_loads[3].bytes.size(), 8u);
    for (u32 i = 0; i < 4; ++i)  // entry i of the scene moved to (i + 1) mod 4
        EXPECT_EQ(le(g_loads[3].bytes, (i + 1) % 4), ((256 + i) * 7) & 0x7FFF);

    // The weight is out of 4096, so 2048 is half. The channels of 0x1111 are 17, 8 and 4 and
    // become 8, 4 and 2, with the odd half dropped. Entry 0 still has the scene's colour, as the
    // earlier copy began at entry 10.
    p->BlendBgColors(colours, 0, 1, 2048);
    // Halfway from the scene's colour 0 (black) to 0x1111: each channel halved.
    EXPECT_EQ(p->bgColours[0],
              ((0x1111 & 31) / 2) | (((0x1111 >> 5) & 31) / 2) << 5 | (((0x1111 >> 10) & 31) / 2) << 10);
    // Entries 254 to 257 would run past the 256 colours of a half.
    EXPECT_EXIT(p->CopyObjColors(colours, 254, 4), ::testing::ExitedWithCode(1), "s.scn");
    again->Release();
    p->Release();
}

}  // namespace
