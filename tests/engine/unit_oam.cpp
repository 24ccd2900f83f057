// Sprite tables: the order, culling and completion of the committed table.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "GfxRegs.h"
#include "Oam.h"

using namespace enginetest;

namespace {

GXOamAttr Sprite(u32 x, u32 y, u32 shape = 0, u32 size = 0, u16 attr2 = 0) {
    GXOamAttr a;
    a.attr0 = u16((y & 0xFF) | shape << 14);
    a.attr1 = u16((x & 0x1FF) | size << 14);
    a.attr2 = attr2;
    a.attr3 = 0;
    return a;
}

GXOamAttr Committed(u32 i) {
    GXOamAttr a;
    a.attr0 = HW_Load16(HW_OAM + 8 * i);
    a.attr1 = HW_Load16(HW_OAM + 8 * i + 2);
    a.attr2 = HW_Load16(HW_OAM + 8 * i + 4);
    a.attr3 = HW_Load16(HW_OAM + 8 * i + 6);
    return a;
}

bool Hidden(const GXOamAttr& a) { return a.attr0 == 0x200 && a.attr1 == 0 && a.attr2 == 0x200 && a.attr3 == 0; }

// Entries before the first fully hidden one.
u32 ShownCount() {
    u32 n = 0;
    while (n < 384 && !Hidden(Committed(n)))
        ++n;
    return n;
}

class OamTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetMachine();
        Oam::Init();
        Oam::BeginFrame();
    }
    void Finish() {
        Oam::EndFrame();
        g_bFrameEndVBlank = 1;
        Oam::VBlank();
        g_bFrameEndVBlank = 0;
        Oam::BeginFrame();
    }
};

TEST_F(OamTest, EmptyFrameCommits384HiddenEntries) {
    // Leftovers from an earlier frame must not survive an empty one.
    Oam::Insert(0, Sprite(5, 5), 0);
    Finish();
    Finish();
    for (u32 i = 0; i < 384; ++i)
        ASSERT_TRUE(Hidden(Committed(i))) << "entry " << i;
}

TEST_F(OamTest, FrontToBackBySoftPriorityThenLastInsertedFirst) {
    Oam::Insert(0, Sprite(1, 10), 5);
    Oam::Insert(0, Sprite(2, 10), 5);
    Oam::Insert(0, Sprite(3, 10), 3);
    Oam::Insert(0, Sprite(4, 10), 31);
    Finish();
    ASSERT_EQ(ShownCount(), 4u);
    // Position 0 is frontmost.
    EXPECT_EQ(Committed(0).attr1 & 0x1FF, 3);
    EXPECT_EQ(Committed(1).attr1 & 0x1FF, 2);
    EXPECT_EQ(Committed(2).attr1 & 0x1FF, 1);
    EXPECT_EQ(Committed(3).attr1 & 0x1FF, 4);
}

TEST_F(OamTest, CullingOfSpritesOutsideThe240Lines) {
    struct Case {
        u32 y, shape, size;
        bool affineDouble;
        bool kept;
    };
    // clang-format off
    const Case cases[] = {
        {250, 0, 1, false, true},   // 16 high: the bottom wraps to 10
        {240, 0, 0, false, false},  // 8 high: 240 to 248, below the screen
        {239, 0, 0, false, true},   // the last line
        {248, 0, 0, false, true},   // bottom wraps to 0
        {241, 1, 0, false, false},  // wide 16 x 8
        {224, 2, 1, false, true},   // tall 8 x 32 from line 224
        {240, 0, 0, true, true},    // double size: 16 high, bottom wraps to 0
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " shape " << c.shape << " size " << c.size);
        GXOamAttr a = Sprite(7, c.y, c.shape, c.size);
        if (c.affineDouble) {
            a.attr0 |= 0x200;
            MtxFx22 half = {FX32_ONE / 2, 0, 0, FX32_ONE / 2};
            Oam::Insert(0, half, a, 0);
        } else {
            Oam::Insert(0, a, 0);
        }
        Finish();
        EXPECT_EQ(ShownCount(), c.kept ? 1u : 0u);
    }
}

TEST_F(OamTest, PlainInsertClearsTheHiddenAndAffineBits) {
    GXOamAttr a = Sprite(9, 20);
    a.attr0 |= 0x300;
    Oam::Insert(0, a, 0);
    Finish();
    EXPECT_EQ(Committed(0).attr0, 20);
}

TEST_F(OamTest, AffineSpritesShareASlotPerMatrixRun) {
    MtxFx22 rot = {0, -FX32_ONE, FX32_ONE, 0};
    MtxFx22 identity = {FX32_ONE, 0, 0, FX32_ONE};
    Oam::Insert(0, rot, Sprite(1, 10), 0);
    Oam::Insert(0, rot, Sprite(2, 10), 0);
    Oam::Insert(0, identity, Sprite(3, 10), 1);  // identity without double size: plain
    Finish();
    ASSERT_EQ(ShownCount(), 3u);
    EXPECT_EQ(Committed(0).attr0 & 0x100, 0x100);
    EXPECT_EQ(Committed(1).attr0 & 0x100, 0x100);
    EXPECT_EQ((Committed(0).attr1 >> 9) & 31, 0);
    EXPECT_EQ((Committed(1).attr1 >> 9) & 31, 0);
    EXPECT_EQ(Committed(2).attr0 & 0x100, 0);
    // Slot 0's parameters in attr3 of positions 0-3: PA 0, PB -1.0, PC 1.0, PD 0.
    EXPECT_EQ(s16(Committed(0).attr3), 0);
    EXPECT_EQ(s16(Committed(1).attr3), -0x100);
    EXPECT_EQ(s16(Committed(2).attr3), 0x100);
    EXPECT_EQ(s16(Committed(3).attr3), 0);
    // Position 3 is past the entries but inside the slot: hidden, parameter kept.
    EXPECT_EQ(Committed(3).attr0, 0x200);
}

TEST_F(OamTest, FiveHundredInsertsKeepTheFirst384) {
    for (u32 i = 0; i < 500; ++i)
        Oam::Insert(0, Sprite(i & 0x1FF, 10, 0, 0, u16(i)), 0);
    for (u32 i = 0; i < 300; ++i) {
        MtxFx22 m = {FX32_ONE + s32(i) * 16, 0, 0, FX32_ONE};
        Oam::Insert(1, m, Sprite(0, 10), 1);
    }
    Finish();
    EXPECT_EQ(ShownCount(), 384u);
    // The 384 kept are the first inserted; the last inserted of them is in front.
    EXPECT_EQ(Committed(0).attr2, 383);
    EXPECT_EQ(Committed(383).attr2, 0);
}

TEST_F(OamTest, SoftPriority32IsFatal) {
    EXPECT_EXIT(Oam::Insert(0, Sprite(0, 0), 32), ::testing::ExitedWithCode(1),
                "kresh/src/Oam.cpp, [0-9]+: softPriority < kNumSoftPriorities");
}

TEST_F(OamTest, AFrameNotEndedKeepsTheShownTable) {
    Oam::Insert(0, Sprite(1, 10), 0);
    Finish();
    Oam::Insert(0, Sprite(2, 10), 0);
    Oam::EndFrame();
    Oam::VBlank();  // flag clear: the old table is copied again
    EXPECT_EQ(Committed(0).attr1 & 0x1FF, 1);
}

}  // namespace
