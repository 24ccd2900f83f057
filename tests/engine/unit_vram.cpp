// VRAM banks and allocators: background slot tables, sprite names, the
// checks at shut-down.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "VRamBank.h"

using namespace enginetest;

namespace {

class VRamTest : public ::testing::Test {
protected:
    void SetUp() override { ResetMachine(); }
};

TEST_F(VRamTest, SlotTablesFor128KAnd256KBanks) {
    struct Case {
        GXVRamBG banks;
        u32 charSlots, screenSlots;
        s32 topPair;           // AllocCharSlots(0, 2) on an empty table
        s32 charsAfterScreen;  // largest run that fits once screen slot 0 is taken (from the top)
    };
    const Case cases[] = {
        {GX_VRAM_BG_128_A, 8, 32, 6, -1},
        {GX_VRAM_BG_256_CD, 16, 32, 14, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u32(c.banks));
        VRamBank bank(c.banks);
        EXPECT_EQ(BgVram::GetMaxCharSlots(0), c.charSlots);
        EXPECT_EQ(BgVram::GetMaxScreenSlots(0), c.screenSlots);
        EXPECT_EQ(gGXState.bg, u16(c.banks));

        EXPECT_EQ(BgVram::AllocCharSlots(0, 2), c.topPair);
        EXPECT_EQ(BgVram::AllocScreenSlots(0, 1), 0);
        // Screen slots run up from the bottom, but not into a character slot.
        EXPECT_EQ(BgVram::AllocScreenSlots(0, 3), 1);
        if (c.charsAfterScreen >= 0) {
            // Character slots 4 up to the pair are free and clear of the
            // screen slots; slot 0 is not (screen slots 0-3 lie in it).
            EXPECT_EQ(BgVram::AllocCharSlots(0, u32(c.topPair) - 4), c.charsAfterScreen);
            BgVram::FreeCharSlots(0, u32(c.charsAfterScreen), u32(c.topPair) - 4);
        }
        BgVram::FreeScreenSlots(0, 0, 4);
        BgVram::FreeCharSlots(0, u32(c.topPair), 2);
        EXPECT_EQ(BgVram::GetUsedCharSlots(0), 0u);
        EXPECT_EQ(BgVram::GetUsedScreenSlots(0), 0u);
    }
    EXPECT_EQ(BgVram::GetMaxCharSlots(0), 0u) << "the bank object gave its memory back";
    EXPECT_EQ(gGXState.bg, 0);
}

TEST_F(VRamTest, CharSlotsOverlappingATakenScreenSlotAreRefused) {
    // 128 KB: two character slots at the top, screen slot 0; six more
    // character slots would need slot 0, which covers screen slot 0.
    EXPECT_EXIT(
        {
            VRamBank bank(GX_VRAM_BG_128_A);
            BgVram::AllocCharSlots(0, 2);
            BgVram::AllocScreenSlots(0, 1);
            BgVram::AllocCharSlots(0, 6);
        },
        ::testing::ExitedWithCode(3), "");
}

TEST_F(VRamTest, CountZeroTakesNothing) {
    VRamBank bank(GX_VRAM_BG_128_A);
    EXPECT_EQ(BgVram::AllocCharSlots(0, 0), 0);
    EXPECT_EQ(BgVram::AllocScreenSlots(0, 0), 0);
    EXPECT_EQ(BgVram::GetUsedCharSlots(0) | BgVram::GetUsedScreenSlots(0), 0u);
}

TEST_F(VRamTest, ALeakedSlotAtShutdownIsFatal) {
    EXPECT_EXIT(
        {
            VRamBank bank(GX_VRAM_BG_128_A);
            BgVram::AllocCharSlots(0, 1);
        },
        ::testing::ExitedWithCode(1), "kresh/src/VRamBank.cpp, [0-9]+: g_usedCharSlots\\[engineAB\\] == 0");
    EXPECT_EXIT(
        {
            VRamBank bank(GX_VRAM_BG_128_A);
            BgVram::AllocScreenSlots(0, 1);
        },
        ::testing::ExitedWithCode(1), "g_usedScreenSlots\\[engineAB\\] == 0");
}

TEST_F(VRamTest, UnknownBankCombinationsAreFatal) {
    EXPECT_EXIT(BgVram::Init(GXVRamBG(0x11)), ::testing::ExitedWithCode(1), ", [0-9]+: false");
    EXPECT_EXIT(ObjVram::Init(GXVRamOBJ(0x4)), ::testing::ExitedWithCode(1), "Unknown EngineA objvram configuration");
    EXPECT_EXIT(ObjVram::Init(GXVRamSubOBJ(0x2)), ::testing::ExitedWithCode(1),
                "Unknown EngineB objvram configuration");
}

TEST_F(VRamTest, NameSizeFollowsTheMemorySize) {
    struct Case {
        u32 bytes;
        u32 shift, names;
    };
    // clang-format off
    const Case cases[] = {
        {0x4000, 5, 512},   // 16 KB of 32-byte names
        {0x8000, 5, 1024},
        {0x10000, 6, 1024},
        {0x14000, 7, 640},  // 80 KB
        {0x20000, 7, 1024},
        // 256 KB would be 1024 names of 256 bytes, half of them past the
        // emulated 128 KB of sprite memory: only 512 are handed out.
        {0x40000, 8, 512},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        ObjVram::Init(0, c.bytes);
        EXPECT_EQ(ObjVram::GetGranularityShift(0), c.shift);
        EXPECT_EQ(ObjVram::GetMaxNames(0), c.names);
        // One-dimensional mapping with the name size as boundary.
        EXPECT_EQ(Reg32(REG_DISPCNT_OFFSET) & 0x10, 0x10u);
        EXPECT_EQ((Reg32(REG_DISPCNT_OFFSET) >> 20) & 3, c.shift - 5);
        EXPECT_LE(u64(c.names) << c.shift, u64(HW_OBJ_VRAM_SIZE));
    }
}

TEST_F(VRamTest, A256KSpriteBankStaysInsideTheEmulatedMemory) {
    VRamBank bank(GX_VRAM_OBJ_256_AB);
    EXPECT_EQ(ObjVram::AllocNames(0, 512), 0);
    EXPECT_EXIT(ObjVram::AllocNames(0, 1), ::testing::ExitedWithCode(1),
                "Out of objvram on EngineA \\(objvram size = 128k\\)");
}

TEST_F(VRamTest, NameRunsCrossWordBoundaries) {
    VRamBank bank(GX_VRAM_OBJ_128_B);
    EXPECT_EQ(ObjVram::AllocNames(0, 30), 0);
    EXPECT_EQ(ObjVram::AllocNames(0, 4), 30);
    ObjVram::FreeNames(0, 10, 5);
    EXPECT_EQ(ObjVram::AllocNames(0, 6), 34) << "the freed gap of 5 is too small";
    EXPECT_EQ(ObjVram::AllocNames(0, 5), 10);
}

TEST_F(VRamTest, MainSpriteBanksResetEngineBNamesToo) {
    ObjVram::Init(GX_VRAM_SUB_OBJ_16_I);
    EXPECT_EQ(ObjVram::GetMaxNames(1), 512u);
    EXPECT_EQ(ObjVram::AllocNames(1, 100), 0);
    {
        VRamBank bank(GX_VRAM_OBJ_128_A);
        EXPECT_EQ(ObjVram::GetMaxNames(1), 1024u);
        EXPECT_EQ(ObjVram::AllocNames(1, 1), 0) << "engine B's names are all free again";
    }
    EXPECT_EQ(ObjVram::GetMaxNames(0), 0u);
    EXPECT_EQ(gGXState.obj, 0);
}

TEST_F(VRamTest, TooFewNamesIsFatal) {
    ObjVram::Init(0, 0);
    EXPECT_EXIT(ObjVram::AllocNames(0, 1), ::testing::ExitedWithCode(1),
                "Out of objvram on EngineA \\(objvram size = 0k\\)");
}

}  // namespace
