// Display registers, addresses in the emulated memory, and the loads.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "AmbrelGX.h"
#include "HwTestSupport.h"

namespace {

// Both engines' registers are filled with ones first, so the zeros and identity matrices found
// afterwards must have been written by GX_Init.
TEST(DisplayRegisters, InitSetsPowerAndIdentityMatricesAndCreatesRenderers) {
    hwtest::ResetMachine();
    std::memset(HW_IOREG, 0xFF, 0x70);
    std::memset(HW_IOREG + 0x1000, 0xFF, 0x70);
    // Cleared beforehand, so the bits of 0x820F found below all come from GX_Init.
    HW_RegWrite16(REG_POWCNT_OFFSET, 0);
    GX_Init();
    EXPECT_EQ(HW_RegRead16(REG_POWCNT_OFFSET), 0x820F);
    EXPECT_EQ(GXi_VRamLockId, 64);
    // The calls are counted, so creating the renderers twice fails just as not creating them does.
    EXPECT_EQ(hwtest::g_initRenderersCalls, 1);
    // The sub engine repeats the main engine's register layout 0x1000 bytes higher, so one set of
    // checks serves both.
    for (u32 base : {0u, 0x1000u}) {
        SCOPED_TRACE(base);
        EXPECT_EQ(HW_RegRead32(base + REG_DISPCNT_OFFSET), 0u);
        // Twelve halfwords: the four background control registers, then a horizontal and a
        // vertical scroll for each of the four backgrounds.
        for (u32 off = 0x08; off < 0x20; off += 2)
            EXPECT_EQ(HW_RegRead16(base + off), 0) << off;
        // The matrices of backgrounds 2 and 3. Entries have 8 fraction bits, so 0x100 is 1.0, and
        // 0x100, 0, 0, 0x100 is the identity. The two words after them are the reference point, at
        // the origin.
        for (u32 pa : {0x20u, 0x30u}) {
            EXPECT_EQ(HW_RegRead16(base + pa), 0x100);
            EXPECT_EQ(HW_RegRead16(base + pa + 2), 0);
            EXPECT_EQ(HW_RegRead16(base + pa + 4), 0);
            EXPECT_EQ(HW_RegRead16(base + pa + 6), 0x100);
            EXPECT_EQ(HW_RegRead32(base + pa + 8), 0u);
            EXPECT_EQ(HW_RegRead32(base + pa + 12), 0u);
        }
        for (u32 off = 0x40; off < 0x56; off += 2)
            EXPECT_EQ(HW_RegRead16(base + off), 0) << off;
        EXPECT_EQ(HW_RegRead16(base + REG_ZADADU_BRIGHT_OFFSET), 0);
    }
    // These two registers belong to the main engine's block alone, which is why they are checked
    // outside the loop.
    EXPECT_EQ(HW_RegRead16(REG_DISPSTAT_OFFSET), 0);
    EXPECT_EQ(HW_RegRead32(REG_DISPCAPCNT_OFFSET), 0u);
}

// A mode chosen while the display is off must be remembered, not shown. The mode field in bits 16
// and 17 stays 0 until GX_DispOn puts the remembered mode there.
TEST(DisplayRegisters, DisplayModeAcrossDispOffAndOn) {
    hwtest::ResetMachine();
    GX_DispOn();
    // The display has to be off before the mode is set; with it on, the mode would go straight to
    // the register and the deferred path would not be tested.
    GX_DispOff();
    GX_SetGraphicsMode(GX_DISPMODE_GRAPHICS, GX_BGMODE_0, GX_BG0_AS_2D);
    EXPECT_EQ((HW_RegRead32(REG_DISPCNT_OFFSET) >> 16) & 3, 0u);
    EXPECT_FALSE(GX_IsDispOn());
    GX_DispOn();
    EXPECT_EQ((HW_RegRead32(REG_DISPCNT_OFFSET) >> 16) & 3, 1u);
    EXPECT_TRUE(GX_IsDispOn());
}

TEST(DisplayRegisters, LineMatchAndBrightness) {
    hwtest::ResetMachine();
    HW_RegWrite16(REG_DISPSTAT_OFFSET, 0x003F);
    // The line number has nine bits, split over two places. For 0x11D the low eight bits, 0x1D, go
    // to bits 8 to 15 and the ninth goes to bit 7. The six low bits set beforehand must survive.
    GX_SetVCountEqVal(0x11D);
    EXPECT_EQ(HW_RegRead16(REG_DISPSTAT_OFFSET), 0x1D00 | 0x80 | 0x3F);

    // The return value is the previous state of bit 3, not the new one. It was set by the 0x003F
    // above, so the first call returns 0x08 and the second, after the switch-off, returns 0.
    EXPECT_EQ(GX_VBlankIntr(FALSE), 0x08);
    EXPECT_EQ(GX_VBlankIntr(TRUE), 0);
    EXPECT_EQ(HW_RegRead16(REG_DISPSTAT_OFFSET) & 0x08, 0x08);

    void* bright = HW_RegAddr(REG_ZADADU_BRIGHT_OFFSET);
    const struct {
        int level;
        u16 reg;
    } cases[] = {{-16, 0x8010}, {16, 0x4010}, {0, 0}, {3, 0x4003}};
    // The register holds a magnitude in its low bits and a direction in the top two: 0x8000 for
    // negative levels, 0x4000 for positive ones, neither for 0. So -16 is 0x8010, and reading it
    // back must restore the sign.
    for (auto c : cases) {
        GXx_SetZadaduBrightness_(bright, c.level);
        EXPECT_EQ(HW_RegRead16(REG_ZADADU_BRIGHT_OFFSET), c.reg) << c.level;
        EXPECT_EQ(GXx_GetZadaduBrightness_(bright), c.level);
    }
}

// ---- Addresses -----------------------------------------------------------------

TEST(Addresses, ComputedFromTheRegistersAndNeverPastTheMemory) {
    // Screen addresses add bits 27 to 29 of dispcnt in 64 KB steps to bits 8 and up of cnt in 2 KB
    // steps. Character addresses use bits 24 to 26 and bits 2 to 5, the latter in 16 KB steps.
    // With 1 and 2 the BG0 screen is at 0x10000 + 0x1000 = 0x11000. A base of 4 gives 0x40000,
    // exactly the size of HW_BG_VRAM, and so already null.
    struct Case {
        const char* name;
        u32 dispcnt;
        u32 cntOffset;
        // For the bitmap cases bit 7 is set and the block number at bit 8 counts 16 KB steps, so
        // block 4 is 0x10000 whatever dispcnt adds for other screens.
        u16 cnt;
        void* (*fn)();
        long expected;  // offset into HW_BG_VRAM, -1 for null
    } cases[] = {
        {"BG0 screen", 1u << 27, REG_BG0CNT_OFFSET, 2 << 8, G2_GetBG0ScrPtr, 0x10000 + 2 * 0x800},
        {"BG1 character", 2u << 24, REG_BG1CNT_OFFSET, 3 << 2, G2_GetBG1CharPtr, 0x20000 + 3 * 0x4000},
        {"BG0 screen at the last block", 3u << 27, REG_BG0CNT_OFFSET, 31 << 8, G2_GetBG0ScrPtr, 0x30000 + 31 * 0x800},
        {"BG0 screen past the memory", 4u << 27, REG_BG0CNT_OFFSET, 0, G2_GetBG0ScrPtr, -1},
        {"BG1 character past the memory", 7u << 24, REG_BG1CNT_OFFSET, 15 << 2, G2_GetBG1CharPtr, -1},
        {"BG2 bitmap in mode 5 ignores the offset", 5 | (1u << 27), REG_BG2CNT_OFFSET, 0x80 | (4 << 8), G2_GetBG2ScrPtr,
         4 * 0x4000},
        {"BG2 screen in mode 6", 6 | (1u << 27), REG_BG2CNT_OFFSET, 0, G2_GetBG2ScrPtr, 0},
        {"BG2 screen in mode 7", 7, REG_BG2CNT_OFFSET, 0, G2_GetBG2ScrPtr, -1},
        {"BG2 bitmap character in mode 5", 5, REG_BG2CNT_OFFSET, 0x80, G2_GetBG2CharPtr, -1},
        {"BG3 screen in mode 6", 6, REG_BG3CNT_OFFSET, 0, G2_GetBG3ScrPtr, -1},
        {"BG3 bitmap in mode 3", 3, REG_BG3CNT_OFFSET, 0x80 | (2 << 8), G2_GetBG3ScrPtr, 2 * 0x4000},
        {"BG3 bitmap character in mode 4", 4, REG_BG3CNT_OFFSET, 0x80, G2_GetBG3CharPtr, -1},
        {"sub engine", 0, REG_BG0CNT_OFFSET, 0, G2S_GetBG0ScrPtr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hwtest::ResetMachine();
        // Both registers must be in place before the call, since the address is worked out from
        // their contents at that moment.
        HW_RegWrite32(REG_DISPCNT_OFFSET, c.dispcnt);
        HW_RegWrite16(c.cntOffset, c.cnt);
        void* p = c.fn();
        // Null needs its own branch, because adding -1 to the array would form a pointer that lies
        // outside it.
        if (c.expected < 0)
            EXPECT_EQ(p, nullptr);
        else
            EXPECT_EQ(p, HW_BG_VRAM + c.expected);
    }
}

// ---- Loads ---------------------------------------------------------------------

struct LoadCase {
    const char* name;
    void (*load)(const void*, u32, u32);
    u8* array;  // where the bytes should land
    // Zero for loads that start at the beginning of their array. For the BG0 screen it is 0x3F800,
    // taken from the two registers the test sets, which leaves 0x800 bytes before the end.
    u32 base;   // offset of the load's origin in array
    u32 offset;
    u32 size;
    // False means the load is refused as a whole; not even the part that would fit may be written.
    bool copies;
};

// A load copies all its bytes or none. Two cases wrap in 32 bits: 0xFFFFFFF8 + 16 gives 8, and 64
// + 0xFFFFFFC0 gives 0, so a plain check of offset + size against the limit would let them
// through. The palette case 510 + 4 runs two bytes into the sprite palette, which is the next part
// of the same array.
TEST(Loads, CopyOnlyWhenTheWholeRangeFits) {
    // BG0: screen offset 3 x 64 KB + block 31 x 2 KB leaves 2048 bytes.
    const u32 bg0Screen = 3 * 0x10000 + 31 * 0x800;
    // clang-format off
    const LoadCase cases[] = {
        {"BG palette, whole", GX_LoadBGPltt, HW_BG_PLTT, 0, 0, 512, true},
        {"BG palette, small", GX_LoadBGPltt, HW_BG_PLTT, 0, 32, 8, true},
        {"BG palette, spilling into the sprite palette", GX_LoadBGPltt, HW_BG_PLTT, 0, 510, 4, false},
        {"sprite palette", GX_LoadOBJPltt, HW_OBJ_PLTT, 0, 256, 64, true},
        {"sub sprite palette past its end", GXS_LoadOBJPltt, HW_DB_OBJ_PLTT, 0, 0, 514, false},
        {"OAM, last entry", GX_LoadOAM, HW_OAM, 0, 8192 - 8, 8, true},
        {"OAM, one past", GX_LoadOAM, HW_OAM, 0, 8192, 8, false},
        {"sub OAM, huge offset", GXS_LoadOAM, HW_DB_OAM, 0, 0xFFFFFFF8u, 16, false},
        {"BG0 screen, to the end", GX_LoadBG0Scr, HW_BG_VRAM, bg0Screen, 0, 2048, true},
        {"BG0 screen, past the end", GX_LoadBG0Scr, HW_BG_VRAM, bg0Screen, 2, 2048, false},
        {"BG0 character", GX_LoadBG0Char, HW_BG_VRAM, 0, 0x100, 64, true},
        {"BG1 character, size wrapping", GX_LoadBG1Char, HW_BG_VRAM, 0, 64, 0xFFFFFFC0u, false},
    };
    // clang-format on
    std::vector<u8> src(4096);
    // As 7 is odd, the pattern passes through all 256 byte values before it repeats, so a copy
    // that is a few bytes off does not match.
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = (u8)(i * 7 + 1);
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        hwtest::ResetMachine();
        // These settings put the BG0 screen in its last 2 KB block and leave both character bases
        // at 0, which the base values in the table rely on.
        HW_RegWrite32(REG_DISPCNT_OFFSET, 3u << 27);
        HW_RegWrite16(REG_BG0CNT_OFFSET, 31 << 8);
        c.load(src.data(), c.offset, c.size);
        if (c.copies) {
            EXPECT_EQ(std::memcmp(c.array + c.base + c.offset, src.data(), c.size), 0);
            // Wiping the bytes that were meant to land leaves memory zero only if nothing else was
            // written, so the check below works for copied and refused loads alike.
            std::memset(c.array + c.base + c.offset, 0, c.size);
        }
        EXPECT_TRUE(hwtest::AllMemoryZero()) << "bytes written outside the load";
    }
}

// The copy and the transfer to the renderer go together: a refused load must produce neither.
TEST(Loads, SpriteLoadFeedsTheRendererOnlyWhenItLands) {
    std::vector<u8> src(64);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = (u8)(0xA0 + i);

    hwtest::ResetMachine();
    GX_LoadOBJ(src.data(), 0x400, 64);
    EXPECT_EQ(std::memcmp(HW_OBJ_VRAM + 0x400, src.data(), 64), 0);
    ASSERT_EQ(hwtest::g_objTransfers.size(), 1u);
    // The renderer is handed the caller's own pointer, not the address of the copy in HW_OBJ_VRAM.
    EXPECT_EQ(hwtest::g_objTransfers[0].src, src.data());
    EXPECT_EQ(hwtest::g_objTransfers[0].offset, 0x400u);
    EXPECT_EQ(hwtest::g_objTransfers[0].size, 64u);

    // The first offset starts inside and runs 32 bytes over, the second starts right at the end,
    // and the third wraps, since 0xFFFFFFF0 + 64 is 48 in 32 bits.
    for (u32 offset : {u32(HW_OBJ_VRAM_SIZE - 32), u32(HW_OBJ_VRAM_SIZE), 0xFFFFFFF0u}) {
        SCOPED_TRACE(offset);
        hwtest::ResetMachine();
        GX_LoadOBJ(src.data(), offset, 64);
        EXPECT_TRUE(hwtest::AllMemoryZero());
        EXPECT_TRUE(hwtest::g_objTransfers.empty());
    }

    // The sub engine's characters only reach the renderer.
    hwtest::ResetMachine();
    GXS_LoadOBJ(src.data(), 0x80, 64);
    EXPECT_TRUE(hwtest::AllMemoryZero());
    ASSERT_EQ(hwtest::g_objTransfers.size(), 1u);
    EXPECT_EQ(hwtest::g_objTransfers[0].offset, 0x80u);
}

// The four palettes are 512-byte quarters of one array, in the order main background, main sprite,
// sub background, sub sprite. The overrun cases above depend on that neighbourhood.
TEST(EmulatedMemory, SizesAndOnePaletteBlock) {
    EXPECT_EQ(HW_OBJ_PLTT, HW_BG_PLTT + 512);
    EXPECT_EQ(HW_DB_BG_PLTT, HW_BG_PLTT + 1024);
    EXPECT_EQ(HW_DB_OBJ_PLTT, HW_BG_PLTT + 1536);
    EXPECT_EQ(sizeof HW_PLTT, 2048u);
    // Large enough to include the sub engine's registers, which start at 0x1000.
    EXPECT_EQ(sizeof HW_IOREG, 0x1100u);
    EXPECT_EQ(sizeof HW_BG_VRAM, 262144u);
    EXPECT_EQ(sizeof HW_OBJ_VRAM, 131072u);
    EXPECT_EQ(sizeof HW_OAM, 8192u);
    EXPECT_EQ(sizeof HW_DB_OAM, 8192u);
    EXPECT_EQ(sizeof SDK_AUTOLOAD_DTCM_START, 32768u);
}

}  // namespace
