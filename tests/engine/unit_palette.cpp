// Palette shadows: the ramps after Init, gradients, and the conversion into
// the emulated palettes.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "HwPalette.h"

using namespace enginetest;

namespace {

// The emulated palettes' form of a BGR555 colour.
u16 Display(u16 c) { return u16((c & 31) << 11 | ((c >> 5) & 31) << 6 | ((c >> 10) & 31) << 1 | 1); }

u16 Grey(u32 level) { return u16(level | level << 5 | level << 10); }

// Channel value of entry i of an n-entry black-to-white gradient, computed in
// the gradient's fixed point: step = 1/(n-1) as 2^44 / ((n-1) << 12) >> 20,
// weight (i * step) ^ exponent with rounded 12-bit products, channel 255.
u32 GradientLevel(u32 i, u32 n, u32 exponent) {
    if (i == n - 1)
        return (4096u * 255) >> 15;
    u64 step = ((u64(1) << 44) / (u64(n - 1) << 12)) >> 20;
    s64 t = s64(i * step);
    s64 w = t;
    for (u32 k = 1; k < exponent; ++k)
        w = (w * t + 2048) >> 12;
    return u32((w * 255) >> 15);
}

class PaletteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetMachine();
        HwPalette::Init();
    }
};

TEST_F(PaletteTest, InitLeavesSixteenBlackToWhiteRampsPerPalette) {
    struct Palette {
        const char* name;
        const u8* display;
        bool transparentZero;
    };
    // clang-format off
    const Palette palettes[] = {
        {"background A", HW_BG_PLTT, true},
        {"sprites A", HW_OBJ_PLTT, true},
        {"background B", HW_DB_BG_PLTT, true},
        {"sprites B", HW_DB_OBJ_PLTT, false},
    };
    // clang-format on
    for (const Palette& p : palettes) {
        SCOPED_TRACE(p.name);
        for (u32 bank = 0; bank < 16; ++bank) {
            u16 black = (bank == 0 && p.transparentZero) ? 0 : 0x0001;
            EXPECT_EQ(Pltt(p.display, 16 * bank), black) << "bank " << bank;
            EXPECT_EQ(Pltt(p.display, 16 * bank + 15), 0xFFFF) << "bank " << bank;
        }
    }
}

TEST_F(PaletteTest, GradientMidpointFollowsTheExponent) {
    struct Case {
        u32 exponent;
    };
    const Case cases[] = {{1}, {2}, {3}};
    u32 previous = 32;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exponent);
        HwPalette::CreateObjGradient(0, 32, 47, 0x000000, 0xFFFFFF, c.exponent);
        u32 level = GradientLevel(7, 16, c.exponent);
        EXPECT_EQ(HwPalette::GetShadow(0)[256 + 32 + 7], Grey(level));
        // Converted at once, without waiting for a vertical blank.
        EXPECT_EQ(Pltt(HW_OBJ_PLTT, 32 + 7), Display(Grey(level)));
        EXPECT_EQ(HwPalette::GetShadow(0)[256 + 47], Grey(31));
        EXPECT_LT(level, previous) << "a higher exponent is darker in the middle";
        previous = level;
    }
    // The hand-worked midpoints: t = 7 * 273 = 1911; 1911 * 255 >> 15 = 14;
    // w = 1911² / 4096 = 892, 892 * 255 >> 15 = 6.
    EXPECT_EQ(GradientLevel(7, 16, 1), 14u);
    EXPECT_EQ(GradientLevel(7, 16, 2), 6u);
}

TEST_F(PaletteTest, GradientOfTwoColoursUsesEachChannel) {
    // Red 0xF8 to blue 0xF8 over two entries: the ends exactly.
    HwPalette::CreateBgGradient(1, 3, 4, 0xF80000, 0x0000F8, 1);
    EXPECT_EQ(HwPalette::GetShadow(1)[3], 31);
    EXPECT_EQ(HwPalette::GetShadow(1)[4], 31 << 10);
}

TEST_F(PaletteTest, EqualIndexGradientIsFatal) {
    EXPECT_EXIT(HwPalette::CreateObjGradient(0, 5, 5, 0, 0xFFFFFF, 1), ::testing::ExitedWithCode(1),
                "kresh/src/HwPalette.cpp, [0-9]+: colorIndex0 < colorIndex1");
    EXPECT_EXIT(HwPalette::CreateBgGradient(0, 250, 256, 0, 0xFFFFFF, 1), ::testing::ExitedWithCode(1),
                "colorIndex1 <= 255");
}

TEST_F(PaletteTest, ColourZeroStaysOnlyInEngineBSprites) {
    const u16 colour = 0x7C1F;  // blue 31, red 31
    HwPalette::SetBgColors(1, 0, &colour, 1);
    EXPECT_EQ(Pltt(HW_DB_BG_PLTT, 0), 0);
    HwPalette::SetObjColors(1, 0, &colour, 1);
    EXPECT_EQ(Pltt(HW_DB_OBJ_PLTT, 0), Display(colour));
    HwPalette::SetObjColors(0, 1, &colour, 1);
    EXPECT_EQ(Pltt(HW_OBJ_PLTT, 1), 0xF83F);
}

TEST_F(PaletteTest, BlendAndCycle) {
    const u16 a[2] = {Grey(0), Grey(31)};
    const u16 b[2] = {Grey(31), Grey(0)};
    HwPalette::BlendBgColors(0, 10, 2, a, b, 2048);
    // (2048 * 0 + 2048 * 31) >> 12 = 15 per channel.
    EXPECT_EQ(HwPalette::GetShadow(0)[10], Grey(15));
    EXPECT_EQ(HwPalette::GetShadow(0)[11], Grey(15));

    const u16 colours[3] = {1, 2, 3};
    HwPalette::CycleObjColors(0, 20, 3, colours, 4);  // shift 4 rotates by 1
    EXPECT_EQ(HwPalette::GetShadow(0)[256 + 21], 1);
    EXPECT_EQ(HwPalette::GetShadow(0)[256 + 22], 2);
    EXPECT_EQ(HwPalette::GetShadow(0)[256 + 20], 3);
    EXPECT_EXIT(HwPalette::CycleBgColors(0, 250, 7, colours, 0), ::testing::ExitedWithCode(1),
                "\\(colorIndex \\+ numColors\\) <= 256");
}

}  // namespace
