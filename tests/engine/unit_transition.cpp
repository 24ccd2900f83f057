// Screen fades: brightness over the frames of a fade and when it ends.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "GfxRegs.h"
#include "Transition.h"

using namespace enginetest;

namespace {

// Every test starts from a reset machine. GfxRegs is set up before Transition, since the fades are
// read back through the brightness GfxRegs keeps per screen.
class TransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetMachine();
        GfxRegs::Init();
        Transition::Init();
    }
};

TEST_F(TransitionTest, ThirtyFrameFadeOutEndsOnThe31stUpdate) {
    Transition::Start(0, Transition::kBrightnessOut, 30);
    EXPECT_EQ(GfxRegs::GetBrightness(0), 0);
    // 480 / 30 - 16 = 0 at the first update, 464 / 30 - 16 = -1 at the second,
    // 16 / 30 - 16 = -16 at the thirtieth, never brighter on the way.
    s32 last = 0;
    // The type is checked on all thirty updates because the fade must stay active even on the one
    // that reaches -16. Only the next Update clears it.
    for (int k = 1; k <= 30; ++k) {
        Transition::Update();
        s32 b = GfxRegs::GetBrightness(0);
        if (k == 1) {
            EXPECT_EQ(b, 0);
        }
        if (k == 2) {
            EXPECT_EQ(b, -1);
        }
        EXPECT_LE(b, last) << "update " << k;
        last = b;
        EXPECT_EQ(Transition::g_type[0], Transition::kBrightnessOut) << "update " << k;
    }
    EXPECT_EQ(GfxRegs::GetBrightness(0), -16);
    Transition::Update();
    EXPECT_EQ(Transition::g_type[0], Transition::kNone);
    EXPECT_EQ(GfxRegs::GetBrightness(0), -16);
}

// The mirror of the fade out. Start itself puts the screen at -16, so no bright frame shows before
// the first update, whose step is -480 / 30 = -16 again.
TEST_F(TransitionTest, ThirtyFrameFadeInReturnsToTheSavedBrightness) {
    Transition::Start(1, Transition::kBrightnessIn, 30);
    EXPECT_EQ(GfxRegs::GetBrightness(1), -16);
    Transition::Update();
    EXPECT_EQ(GfxRegs::GetBrightness(1), -16);
    Transition::Update();
    EXPECT_EQ(GfxRegs::GetBrightness(1), -15);  // -464 / 30 truncated
    for (int k = 3; k <= 30; ++k)
        Transition::Update();
    EXPECT_EQ(GfxRegs::GetBrightness(1), 0);  // -16 / 30 truncated
    EXPECT_EQ(Transition::g_type[1], Transition::kBrightnessIn);
    Transition::Update();
    EXPECT_EQ(Transition::g_type[1], Transition::kNone);
    EXPECT_EQ(GfxRegs::GetBrightness(1), Transition::mp_screenBrightness[1]);
    EXPECT_EQ(Transition::g_type[0], Transition::kNone) << "the other screen is untouched";
}

// With no frames to spread over, Start still records the type, and the first Update must end the
// fade. Both directions run in turn on screen 0.
TEST_F(TransitionTest, ZeroFrameFadeEndsAtItsFirstUpdate) {
    for (s32 type : {Transition::kBrightnessOut, Transition::kBrightnessIn}) {
        SCOPED_TRACE(type);
        Transition::Start(0, type, 0);
        EXPECT_EQ(Transition::g_type[0], type);
        Transition::Update();
        EXPECT_EQ(Transition::g_type[0], Transition::kNone);
    }
}

// Each of the two updates takes one level off a channel, and a channel at 0 stays there: red goes
// 3, 2, 1 and green 1, 0, 0. Bit 0, the opaque flag, must survive. The third update only ends the
// fade.
TEST_F(TransitionTest, PaletteFadeOutStepsEveryChannelOnce) {
    // Opaque red 3, green 1, blue 0 in the display form.
    HW_Store16(HW_OBJ_PLTT + 2, u16(3 << 11 | 1 << 6 | 1));
    Transition::Start(0, Transition::kPaletteOut, 2);
    Transition::Update();
    EXPECT_EQ(Pltt(HW_OBJ_PLTT, 1), u16(2 << 11 | 1));
    EXPECT_EQ(Pltt(HW_BG_PLTT, 0), 0) << "a transparent entry stays transparent";
    Transition::Update();
    EXPECT_EQ(Pltt(HW_OBJ_PLTT, 1), u16(1 << 11 | 1));
    Transition::Update();
    EXPECT_EQ(Transition::g_type[0], Transition::kNone);
}

}  // namespace
