// Tilesets: slot counts, sharing against streaming, control bits, streamed
// characters written at once or at the vertical blank.
#include <cstring>
#include <utility>
#include <vector>

#include "AmbrelGX.h"
#include "Game.h"
#include "GfxRegs.h"
#include "ResourceTestSupport.h"
#include "SpBgTileset.h"
#include "VRamBank.h"

using namespace restest;

namespace {

// Tilesets are loaded from files made on the spot, and the tests look at their slots, their
// reference counts and the bytes in emulated video memory. A tileset whose characters all fit its
// slots is resident and shared between loads; a larger one streams and belongs to one loader. For
// a streaming one, MapTiles and UnmapTiles count uses and assign slots, SwapPhysicalTiles then
// writes the queued characters if the screen is blanked, and otherwise VBlank writes them later.
// The tests therefore set the blanking state before they swap.
class Tileset : public ResourceTest {};

TEST_F(Tileset, SlotsAndSharingFollowTheCharacterCount) {
    struct Case {
        u32 chars;
        bool eightBit;
        u32 requested;
        u32 slots;
        bool streams;
    } cases[] = {
        {300, true, 1024, 512, false},   // two 16 KB blocks
        {1500, true, 1024, 1024, true},  // at most 1024 slots
        {600, false, 100, 512, true},    // 4-bit granule of 512
        {256, true, 1024, 256, false},  {100, false, 1024, 512, false}, {257, true, 256, 256, true},
    };
    // A 16 KB block holds 256 characters of 64 bytes or 512 of 32 bytes. So 300 8-bit characters
    // need two blocks, 512 slots, and fit, while 257 characters with 256 slots requested are one
    // too many and stream.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.chars << (c.eightBit ? " 8-bit" : " 4-bit") << " chars, " << c.requested << " requested");
        // The character count differs in each case, so each case gets a file name of its own and
        // cannot meet an earlier case's file.
        const std::string name = "t" + std::to_string(c.chars) + (c.eightBit ? ".ts8" : ".ts4");
        WriteData(name, MakeTileset({{0, 0, 0, 0}}, c.chars, c.eightBit));
        FileRef<TILESET> file = FileManager::MakeRef<TILESET>(name.c_str());
        Sp::BgTileset* a = Sp::BgTileset::Load(0, file, c.requested);
        Sp::BgTileset* b = Sp::BgTileset::Load(0, file, c.requested);
        EXPECT_EQ(a->m_maxVisibleTiles, c.slots);
        EXPECT_EQ(a->IsDynamicallyLoading(), c.streams);
        // Two loads of a streaming tileset give two objects, each with its own slot assignment, a
        // count of 1 and no place in the shared cache. That is why both pointers are released
        // below in either case.
        EXPECT_EQ(a == b, !c.streams);
        EXPECT_EQ(a->refCount, c.streams ? 1u : 2u);
        EXPECT_EQ(Sp::BgTileset::GetCachedCount(), c.streams ? 0u : 1u);
        Sp::BgTileset::Release(a);
        Sp::BgTileset::Release(b);
        EXPECT_EQ(Sp::BgTileset::GetCachedCount(), 0u);
        EXPECT_EQ(BgVram::GetUsedCharSlots(0), 0u);
    }
}

TEST_F(Tileset, OneFileOnOneBackgroundIsOneTilesetTheRendererHearsOfOnce) {
    Bytes t = MakeTileset({{0, 1, 2, 3}}, 20);
    WriteData("s.ts8", t);
    FileRef<TILESET> file = FileManager::MakeRef<TILESET>("s.ts8");
    Sp::BgTileset* a = Sp::BgTileset::Load(1, file, 1024);
    Sp::BgTileset* b = Sp::BgTileset::Load(1, FileManager::MakeRef<TILESET>("s.ts8"), 1024);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->refCount, 2u);
    // The second load finds the existing tileset and only adds a reference, so the palette and
    // tile size calls stay at one each.
    EXPECT_EQ(g_counters.paletteCalls, 1);
    EXPECT_EQ(g_counters.tileSizeCalls, 1);
    // Background 1's control register: character block and 256 colours.
    const u16 cnt = HW_RegRead16(REG_BG1CNT_OFFSET);
    EXPECT_EQ((cnt >> 2) & 15, a->charBase / 16384);
    EXPECT_EQ(cnt & 0x80, 0x80);
    // All characters written at once: character 5 at its place.
    EXPECT_EQ(std::memcmp(HW_BG_VRAM + a->charBase + 5 * 64, &t[520 + 16 + 5 * 64], 64), 0);
    // Another background gets its own.
    Sp::BgTileset* c = Sp::BgTileset::Load(0, file, 1024);
    EXPECT_NE(c, a);
    Sp::BgTileset::Release(a);
    Sp::BgTileset::Release(b);
    Sp::BgTileset::Release(c);
}

TEST_F(Tileset, StreamedCharactersAreWrittenAtOnceWhenBlankedElseAtTheVerticalBlank) {
    Bytes t = MakeTileset({{0, 0, 0, 0}}, 300);
    WriteData("big.ts8", t);
    Sp::BgTileset* s = Sp::BgTileset::Load(0, FileManager::MakeRef<TILESET>("big.ts8"), 256);
    ASSERT_TRUE(s->IsDynamicallyLoading());
    // Two of the three entries name character 7, so only two characters are queued although three
    // uses are counted.
    const u32 entries[3] = {7, 299, 7 | 0x04000000u};  // the flip bit is not part of the character
    ASSERT_TRUE(GfxRegs::IsBlanked(0));
    s->MapTiles(entries, 3);
    EXPECT_EQ(s->m_numTilesToLoad, 2u);
    s->SwapPhysicalTiles();
    EXPECT_EQ(s->m_numTilesToLoad, 0u);
    // A streaming tileset's slot need not equal the character number, so the address in video
    // memory has to go through logicalToPhysical.
    const u32 slot7 = s->logicalToPhysical[7];
    EXPECT_EQ(std::memcmp(HW_BG_VRAM + s->charBase + slot7 * 64, &t[520 + 16 + 7 * 64], 64), 0);

    // Shown frames without blanking: the writes wait for the vertical blank.
    GfxRegs::EndFrame();
    GfxRegs::EndFrame();
    ASSERT_FALSE(GfxRegs::IsBlanked(0));
    const u32 more[1] = {123};
    // Noted while character 299 is still mapped, because its slot is about to be given to
    // character 123.
    const u32 slot299 = s->logicalToPhysical[299];
    s->UnmapTiles(entries + 1, 1);
    s->MapTiles(more, 1);
    s->SwapPhysicalTiles();
    const u32 slot123 = s->logicalToPhysical[123];
    EXPECT_EQ(slot123, slot299) << "the slot given back this frame is taken again";
    // The slot is already assigned, but its bytes must not be character 123's yet: the swap ran on
    // a shown screen, so the copy is still pending.
    EXPECT_NE(std::memcmp(HW_BG_VRAM + s->charBase + slot123 * 64, &t[520 + 16 + 123 * 64], 64), 0);
    // The test plays the part of the frame loop here, raising the flag only for the length of the
    // call.
    g_bFrameEndVBlank = 1;
    Sp::BgTileset::VBlank();
    g_bFrameEndVBlank = 0;
    EXPECT_EQ(std::memcmp(HW_BG_VRAM + s->charBase + slot123 * 64, &t[520 + 16 + 123 * 64], 64), 0);
    EXPECT_EQ(s->m_numTilesToLoad, 0u);
    // Character 7 is used by the plain and the flipped entry, and kept its slot.
    EXPECT_EQ(s->tileRefCounts[7], 2u);
    EXPECT_EQ(s->logicalToPhysical[7], slot7);
    Sp::BgTileset::Release(s);
}

TEST_F(Tileset, ADeletedQueuedTilesetLeavesTheTransferQueue) {
    Bytes t = MakeTileset({{0, 0, 0, 0}}, 300);
    WriteData("big.ts8", t);
    // After two shown frames the screen no longer counts as blanked; otherwise the swaps below
    // would write at once and leave nothing queued.
    GfxRegs::EndFrame();
    GfxRegs::EndFrame();
    ASSERT_FALSE(GfxRegs::IsBlanked(0));
    // Two streaming tilesets wait for the vertical blank, the first ahead.
    Sp::BgTileset* gone = Sp::BgTileset::Load(0, FileManager::MakeRef<TILESET>("big.ts8"), 256);
    Sp::BgTileset* kept = Sp::BgTileset::Load(0, FileManager::MakeRef<TILESET>("big.ts8"), 256);
    ASSERT_NE(gone, kept);
    const u32 three[1] = {3}, five[1] = {5};
    gone->MapTiles(three, 1);
    gone->SwapPhysicalTiles();
    kept->MapTiles(five, 1);
    kept->SwapPhysicalTiles();
    // Both addresses are worked out before the release, since gone must not be read once its last
    // reference is dropped.
    u8* goneSlot = HW_BG_VRAM + gone->charBase + gone->logicalToPhysical[3] * 64;
    u8* keptSlot = HW_BG_VRAM + kept->charBase + kept->logicalToPhysical[5] * 64;
    const u32 keptOffset = u32(keptSlot - HW_BG_VRAM);
    Sp::BgTileset::Release(gone);
    // The freed slot taken by someone else before the blank.
    std::memset(goneSlot, 0xA5, 64);
    // Emptied just before the blank, so that the log compared below holds nothing but the
    // transfers VBlank makes.
    g_counters.writes.clear();
    g_bFrameEndVBlank = 1;
    Sp::BgTileset::VBlank();
    g_bFrameEndVBlank = 0;
    // One transfer at the blank: the tileset still alive.
    const std::vector<std::pair<u32, u32>> only = {{keptOffset, 64}};
    EXPECT_EQ(g_counters.writes, only) << "a transfer for the deleted tileset";
    for (u32 i = 0; i < 64; ++i)
        ASSERT_EQ(goneSlot[i], 0xA5) << "the deleted tileset's character was written, byte " << i;
    EXPECT_EQ(std::memcmp(keptSlot, &t[520 + 16 + 5 * 64], 64), 0) << "the tileset behind it lost its transfer";
    EXPECT_EQ(kept->m_numTilesToLoad, 0u);
    Sp::BgTileset::Release(kept);
}

TEST_F(Tileset, StreamingLimitsAreFatal) {
    WriteData("big.ts8", MakeTileset({{0, 0, 0, 0}}, 300));
    WriteData("small.ts8", MakeTileset({{0, 0, 0, 0}}, 10));
    Sp::BgTileset* s = Sp::BgTileset::Load(0, FileManager::MakeRef<TILESET>("big.ts8"), 256);
    // 257 different characters are one more than the 256 slots. The fatal call runs in a child
    // process, so s keeps its state here for the next check.
    std::vector<u32> many(257);
    for (u32 i = 0; i < many.size(); ++i)
        many[i] = i;
    EXPECT_EXIT(s->MapTiles(many.data(), 257), ::testing::ExitedWithCode(1),
                "kresh/src/SpBgTileset, 255: m_numTilesToLoad <= m_maxVisibleTiles");
    // Character numbers run from 0 to 299 in this file, so 300 is the first one out of range.
    const u32 past[1] = {300};
    EXPECT_EXIT(s->MapTiles(past, 1), ::testing::ExitedWithCode(1), "Tileset \"big.ts8\": character 300 of 300");
    // Ten characters fit their slots, so this tileset is resident and has nothing to swap; asking
    // for a swap is fatal.
    Sp::BgTileset* small = Sp::BgTileset::Load(0, FileManager::MakeRef<TILESET>("small.ts8"), 1024);
    EXPECT_EXIT(small->SwapPhysicalTiles(), ::testing::ExitedWithCode(1), "275: IsDynamicallyLoading\\(\\)");
    Sp::BgTileset::Release(small);
    Sp::BgTileset::Release(s);
}

}  // namespace
