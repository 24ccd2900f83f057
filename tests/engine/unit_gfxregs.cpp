// Register shadows: what a finished frame commits to the emulated registers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "EngineTestSupport.h"
#include "GfxRegs.h"

using namespace enginetest;

namespace {

// Each test describes a frame through GfxRegs calls, ends and commits it, then reads the emulated
// registers back. SetUp ends one frame without a VBlank, so the first commit in a test is of the
// test's own frame.
class GfxRegsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetMachine();
        GfxRegs::Init();
        // The first frame after Init is shown blanked; finish it so the next
        // frame is an ordinary one.
        GfxRegs::EndFrame();
    }
    // One frame: describe, end, commit.
    template <typename F>
    void Frame(F describe) {
        describe();
        GfxRegs::EndFrame();
        // VBlank commits only while this flag is set. It is cleared again below, so that a later
        // bare VBlank in the same test is not taken for the end of another frame.
        g_bFrameEndVBlank = 1;
        GfxRegs::VBlank();
        g_bFrameEndVBlank = 0;
    }
    // Bits 8-12 of DISPCNT moved down: BG0 to BG3 become bits 0-3 and the sprites bit 4, so BG0,
    // BG1 and sprites read 1 | 2 | 0x10 = 0x13. engineBase is 0 for engine A and REG_SUB_OFFSET
    // for engine B.
    static u32 DisplayEnable(u32 engineBase) { return (Reg32(engineBase + REG_DISPCNT_OFFSET) >> 8) & 0x1F; }
};

TEST_F(GfxRegsTest, FirstFrameAfterInitIsBlankedOnBothEngines) {
    // SetUp has already used up the blanked frame, so the machine is started over. The frame is
    // written out instead of calling Frame because IsBlanked is asked between the end and the
    // commit.
    ResetMachine();
    GfxRegs::Init();
    GfxRegs::EndFrame();
    EXPECT_TRUE(GfxRegs::IsBlanked(kEngineA));
    EXPECT_TRUE(GfxRegs::IsBlanked(kEngineB));
    g_bFrameEndVBlank = 1;
    GfxRegs::VBlank();
    g_bFrameEndVBlank = 0;
    // Bit 7 of DISPCNT is the hardware's forced blank.
    EXPECT_EQ(Reg32(REG_DISPCNT_OFFSET) & 0x80, 0x80u);
    EXPECT_EQ(Reg32(REG_DB_DISPCNT_OFFSET) & 0x80, 0x80u);
    // Blanked with colour 0: master brightness forced to -16 (0x8010).
    EXPECT_EQ(Reg16(REG_ZADADU_BRIGHT_OFFSET), 0x8010);
}

TEST_F(GfxRegsTest, DisplayEnableBitsOfAFrame) {
    struct Case {
        const char* name;
        void (*describe)();
        u32 mainBits;
    };
    const Case cases[] = {
        {"nothing shown: sprites only", [] {}, 0x10},
        {"BG0 shown",
         [] {
             GfxRegs::DisplayBg(0, 0, 1, 5, 7, GX_BG_SCRSIZE_TEXT_256x256, GX_BG_COLORMODE_256, 3 * 0x800, 2 * 0x4000,
                                GX_BG_EXTPLTT_01);
         },
         0x11},
        {"BG0 and BG1 shown",
         [] {
             GfxRegs::DisplayBg(0, 0, 0, 0, 0, GX_BG_SCRSIZE_TEXT_256x256, GX_BG_COLORMODE_256, 0, 0, GX_BG_EXTPLTT_01);
             GfxRegs::DisplayBg(0, 1, 0, 0, 0, GX_BG_SCRSIZE_TEXT_256x256, GX_BG_COLORMODE_256, 0, 0, GX_BG_EXTPLTT_01);
         },
         0x13},
    };
    // SetUp runs once for the whole table, not per case. The empty frame at the end of each pass
    // therefore also shows that no background carries over into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame(c.describe);
        EXPECT_EQ(DisplayEnable(0), c.mainBits);
        EXPECT_EQ(DisplayEnable(REG_SUB_OFFSET), 0x10u);
        EXPECT_EQ(Reg32(REG_DISPCNT_OFFSET) & 0x80, 0u) << "not blanked";
        // A background is shown only in frames that ask for it.
        Frame([] {});
        EXPECT_EQ(DisplayEnable(0), 0x10u);
    }
}

TEST_F(GfxRegsTest, TextBackgroundControlAndScroll) {
    Frame([] {
        GfxRegs::DisplayBg(0, 1, 2, 0x1234, 0x2345, GX_BG_SCRSIZE_TEXT_512x256, GX_BG_COLORMODE_256, 5 * 0x800,
                           3 * 0x4000, GX_BG_EXTPLTT_01);
    });
    // 256 colours (bit 7), size 1 (bits 14-15), screen base 5 (bits 8-12),
    // priority 2, character base 3 (bits 2-5).
    EXPECT_EQ(Reg16(REG_BG1CNT_OFFSET), 0x80 | 0x4000 | 0x500 | 2 | 0xC);
    // One 32-bit read covers both scroll registers, horizontal in the low half. Each offset keeps
    // 9 bits: 0x1234 becomes 0x034 and 0x2345 becomes 0x145, giving 0x01450034.
    EXPECT_EQ(Reg32(REG_BG1OFS_OFFSET), (0x1234u & 0x1FF) | (0x2345u & 0x1FF) << 16);
}

// In mode 3 BG2 is a text background. The description itself is accepted, since the mode is
// checked only at EndFrame, so just that call has to run in the child process of EXPECT_EXIT.
TEST_F(GfxRegsTest, AffineBg2InAModeWithoutItIsFatal) {
    MtxFx22 identity = {FX32_ONE, 0, 0, FX32_ONE};
    GfxRegs::SetBgMode(0, GX_BGMODE_3);
    GfxRegs::DisplayBgAffine(0, 2, 0, identity, 0, 0, 0, 0, GX_BG_SCRSIZE_AFFINE_256x256, GX_BG_AREAOVER_XLU, 0, 0);
    EXPECT_EXIT(GfxRegs::EndFrame(), ::testing::ExitedWithCode(1),
                "Illegal affine bg setup for GX_BGMODE_3 on EngineA");
}

TEST_F(GfxRegsTest, AffineBg3InMode3PassesWithItsParameters) {
    // Scale 2 in x, 0.5 in y; centre (10, 20), position (14, 28), all in fx32.
    MtxFx22 m = {2 * FX32_ONE, 0, 0, FX32_ONE / 2};
    GfxRegs::SetBgMode(0, GX_BGMODE_3);
    Frame([&] {
        GfxRegs::DisplayBgAffine(0, 3, 1, m, 10 * FX32_ONE, 20 * FX32_ONE, 14 * FX32_ONE, 28 * FX32_ONE,
                                 GX_BG_SCRSIZE_AFFINE_256x256, GX_BG_AREAOVER_REPEAT, 0, 0);
    });
    // BG3 (8) plus sprites (0x10).
    EXPECT_EQ(DisplayEnable(0), 0x18u);
    // Area-over repeat is bit 13, affine size 256x256 is size 1 in bits 14-15, and the priority is
    // 1.
    EXPECT_EQ(Reg16(REG_BG3CNT_OFFSET), 0x2000 | 0x4000 | 1);
    // The matrix goes from 12 to 8 fraction bits: 2.0 is 0x2000 >> 4 = 0x200, and 0.5 is 0x800 >>
    // 4 = 0x80. The four parameters lie two bytes apart.
    EXPECT_EQ(Reg16(REG_BG3PA_OFFSET + 0), 0x200);  // 2.0 with 8 fraction bits
    EXPECT_EQ(Reg16(REG_BG3PA_OFFSET + 2), 0);
    EXPECT_EQ(Reg16(REG_BG3PA_OFFSET + 4), 0);
    EXPECT_EQ(Reg16(REG_BG3PA_OFFSET + 6), 0x80);
    // X = 10 + 2 * (14 - 10) = 18, Y = 20 + 0.5 * (28 - 20) = 24, 8 fraction bits.
    EXPECT_EQ(Reg32(REG_BG3X_OFFSET), 18u * 256);
    EXPECT_EQ(Reg32(REG_BG3Y_OFFSET), 24u * 256);
}

TEST_F(GfxRegsTest, TextSetupAfterAffineClearsTheAffineBit) {
    // Mode 0 has no affine background: the last description of BG2 in a frame
    // decides whether its end is legal.
    GfxRegs::SetBgMode(0, GX_BGMODE_0);
    const auto affine = [] {
        MtxFx22 identity = {FX32_ONE, 0, 0, FX32_ONE};
        GfxRegs::DisplayBgAffine(0, 2, 0, identity, 0, 0, 0, 0, GX_BG_SCRSIZE_AFFINE_256x256, GX_BG_AREAOVER_XLU, 0, 0);
    };
    const auto text = [] {
        GfxRegs::DisplayBg(0, 2, 1, 3, 4, GX_BG_SCRSIZE_TEXT_256x256, GX_BG_COLORMODE_256, 0, 0, GX_BG_EXTPLTT_01);
    };
    // Both orders run in child processes, so neither leaves a description behind in this one. The
    // exit(0) is reached only if EndFrame returns, and would then fail the expected code 1.
    EXPECT_EXIT(
        {
            text();
            affine();
            GfxRegs::EndFrame();
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "Illegal affine bg setup for GX_BGMODE_0 on EngineA");
    EXPECT_EXIT(
        {
            affine();
            text();
            GfxRegs::EndFrame();
            std::fputs("frame ended\n", stderr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "frame ended");
    // The committed frame shows BG2 as the text background it was last
    // described as: 256 colours (bit 7), priority 1, no area-over bit, the
    // text scroll.
    Frame([&] {
        affine();
        text();
    });
    EXPECT_EQ(Reg16(REG_BG2CNT_OFFSET), 0x80 | 1);
    EXPECT_EQ(Reg32(REG_BG2OFS_OFFSET), 3u | 4u << 16);
    // BG2 (4) plus sprites (0x10).
    EXPECT_EQ(DisplayEnable(0), 0x14u);
}

TEST_F(GfxRegsTest, BlankColourDecidesTheForcedBrightness) {
    struct Case {
        u16 colour;
        u16 brightnessReg;
    };
    // Brightness 5 is written as 5 | 0x4000; colour 0 forces -16 (0x8010).
    const Case cases[] = {{0, 0x8010}, {0x7FFF, 0x4005}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        GfxRegs::SetBrightness(0, 5);
        Frame([&] { GfxRegs::Blank(0, c.colour); });
        EXPECT_EQ(Reg32(REG_DISPCNT_OFFSET) & 0x80, 0x80u);
        EXPECT_EQ(Reg16(REG_ZADADU_BRIGHT_OFFSET), c.brightnessReg);
        EXPECT_EQ(Reg32(REG_DB_DISPCNT_OFFSET) & 0x80, 0u) << "engine B not blanked";
    }
}

// The frame is ended and differs from the reset state on both engines, but the flag stays 0. The
// snapshot is taken after EndFrame, so the comparison covers VBlank alone.
TEST_F(GfxRegsTest, VBlankWithoutAnEndedFrameChangesNoRegister) {
    GfxRegs::SetBrightness(0, -7);
    GfxRegs::SetBgMode(1, GX_BGMODE_2);
    GfxRegs::DisplayBg(0, 0, 1, 3, 4, GX_BG_SCRSIZE_TEXT_256x256, GX_BG_COLORMODE_256, 0, 0, GX_BG_EXTPLTT_01);
    GfxRegs::Blank(1, 0);
    GfxRegs::EndFrame();
    std::vector<u8> before(HW_IOREG, HW_IOREG + sizeof HW_IOREG);
    g_bFrameEndVBlank = 0;
    GfxRegs::VBlank();
    EXPECT_EQ(0, std::memcmp(before.data(), HW_IOREG, sizeof HW_IOREG));
}

TEST_F(GfxRegsTest, BlendSettingsAreLatchedAtEndFrame) {
    struct Case {
        const char* name;
        void (*set)();
        u16 bldcnt, bldalpha, bldy;
    };
    // In BLDCNT, bits 6-7 choose the effect: 0x40 alpha, 0x80 brighten, 0xC0 darken. 0x2F << 8
    // makes the four backgrounds and the backdrop second targets. With no destination given, alpha
    // 5 gets 16 - 5 = 11, while alpha 20 gets 0 rather than a negative value. For brightness the
    // sign picks the effect and BLDY takes the magnitude.
    const Case cases[] = {
        {"defaults", [] {}, 0x40 | 0x2F << 8, 5 | 11 << 8, 0},
        {"alpha 20", [] { GfxRegs::Set2DBlendAlpha(0, 20); }, 0x40 | 0x2F << 8, 20, 0},
        {"alpha 5", [] { GfxRegs::Set2DBlendAlpha(0, 5); }, 0x40 | 0x2F << 8, 5 | 11 << 8, 0},
        {"darken 6", [] { GfxRegs::Set2DBlendBrightness(0, -6); }, 0xC0 | 0x2F << 8, 0, 6},
        {"brighten 3 from BG1",
         [] {
             GfxRegs::Set2DBlendBrightness(0, 3);
             GfxRegs::Set2DBlendSrc(0, 2);
         },
         0x80 | 2 | 0x2F << 8, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Init drops the settings of the case before. The frame that follows is thus the blanked
        // first one, whose blend registers are still expected to be written.
        GfxRegs::Init();
        c.set();
        Frame([] {});
        EXPECT_EQ(Reg16(REG_BLDCNT_OFFSET), c.bldcnt);
        EXPECT_EQ(Reg16(REG_BLDALPHA_OFFSET), c.bldalpha);
        EXPECT_EQ(Reg16(REG_BLDY_OFFSET), c.bldy);
    }
}

TEST_F(GfxRegsTest, BlendCoefficientAboveRangeEndsTheApplication) {
    EXPECT_DEATH(GfxRegs::Set2DBlendAlpha(0, 32), "alpha <= 31");
    EXPECT_DEATH(GfxRegs::Set2DBlendAlpha(0, 3, 40), "destBlend <= 31");
    // The limit applies to the magnitude: -32 itself would pass a plain "<= 31".
    EXPECT_DEATH(GfxRegs::Set2DBlendBrightness(0, -32), "brightness <= 31");
}

TEST_F(GfxRegsTest, DisplaySelectGoesToPowerControlBit15) {
    GfxRegs::SetTopEngine(kEngineA);  // stores 1
    Frame([] {});
    EXPECT_EQ(Reg16(REG_POWCNT_OFFSET) & 0x8000, 0x8000);
    GfxRegs::ToggleDispSelect();
    Frame([] {});
    EXPECT_EQ(Reg16(REG_POWCNT_OFFSET) & 0x8000, 0);
    // Engine numbers and the select bit run opposite ways: with bit 15 clear, engine 1 (B) is on
    // top.
    EXPECT_EQ(GfxRegs::GetTopEngine(), 1u);
    EXPECT_EQ(GfxRegs::GetBottomEngine(), 0u);
}

}  // namespace
