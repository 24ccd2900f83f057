// The vertical-blank wait and the emulated interrupt registers.
#include <gtest/gtest.h>

#include "AmbrelOS.h"
#include "AmbrelOSi.h"
#include "HwTestSupport.h"

namespace {

void Handler() { hwtest::g_events.push_back("vblank"); }
void OtherHandler() { hwtest::g_events.push_back("other"); }

// Without a vertical-blank handler the wait returns with no effect. With one, it runs the handler
// first and presents afterwards, once per call.
TEST(VBlankWait, RunsTheHandlerThenPresents) {
    hwtest::ResetMachine();
    OS_InitIrqTable();
    OS_WaitVBlankIntr();
    EXPECT_TRUE(hwtest::g_events.empty()) << "no handler: nothing runs, nothing is drawn";

    OS_SetIrqFunction(OS_IE_V_BLANK, Handler);
    // Handlers for the other two interrupts are registered as well, and "other" must not appear in
    // the event list: the wait runs just the vertical-blank one.
    OS_SetIrqFunction(OS_IE_H_BLANK, OtherHandler);
    OS_SetIrqFunction(OS_IE_V_COUNT, OtherHandler);
    OS_WaitVBlankIntr();
    OS_WaitVBlankIntr();
    EXPECT_EQ(hwtest::g_events, (std::vector<std::string>{"vblank", "present", "vblank", "present"}));
    EXPECT_EQ(OS_GetIrqFunction(OS_IE_V_BLANK), nullptr);

    OS_Init();
    hwtest::g_events.clear();
    OS_WaitVBlankIntr();
    EXPECT_TRUE(hwtest::g_events.empty()) << "OS_Init clears the handler";
}

TEST(Interrupts, MasterEnableAndCheckWord) {
    hwtest::ResetMachine();
    // Each of these calls returns the master enable as it was before the call, which is what lets
    // a caller save it and hand it to OS_RestoreIrq later.
    EXPECT_EQ(OS_DisableIrq(), 0);
    EXPECT_EQ(OS_EnableIrq(), 0);
    EXPECT_EQ(HW_RegRead16(REG_IME_OFFSET), 1);
    EXPECT_EQ(OS_RestoreIrq(0), 1);
    EXPECT_EQ(HW_RegRead16(REG_IME_OFFSET), 0);

    OS_SetIrqCheckFlag(OS_IE_V_BLANK | OS_IE_H_BLANK);
    OS_ClearIrqCheckFlag(OS_IE_V_BLANK);
    EXPECT_EQ(OS_GetIrqCheckFlag(), (OSIrqMask)OS_IE_H_BLANK);
    // The check flags live in emulated memory at this fixed offset, so code reading the word
    // directly sees the same value as the getter.
    EXPECT_EQ(HW_Load32(SDK_AUTOLOAD_DTCM_START + 0x3FF8), (u32)OS_IE_H_BLANK);
}

TEST(Ticks, MillisecondsWithTheLowTickAtZero) {
    OSTick t = OS_GetTick();
    EXPECT_EQ(t >> 32, 0u);
    EXPECT_EQ(OS_GetTickLo(), 0);
}

TEST(Text, VSNPrintfIsBoundedAndTerminated) {
    char buf[8];
    // OS_VSNPrintf takes a va_list, which can only be made inside a variadic function, hence this
    // wrapper.
    auto fmt = [&](const char* f, ...) {
        va_list ap;
        va_start(ap, f);
        int n = OS_VSNPrintf(buf, sizeof buf, f, ap);
        va_end(ap);
        return n;
    };
    // The full text "abcdef, 42" has 10 characters, and that is returned although the 8-byte
    // buffer keeps 7 of them and the terminator.
    EXPECT_EQ(fmt("%s, %d", "abcdef", 42), 10);
    EXPECT_STREQ(buf, "abcdef,");
}

}  // namespace
