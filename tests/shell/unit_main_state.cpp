// The platform state's bridge: platform buttons to the engine's pad word, the
// key manager's masks, and touch events to the facade's touch state.
#include <gtest/gtest.h>

#include <vector>

#include "AmbrelBaseGlue.h"
#include "AmbrelMisc.h"
#include "ButtonMPI.h"
#include "KeyboardManager.h"
#include "ShellTestSupport.h"
#include "ZelMainState.h"

using namespace Corvane::Tessel;

namespace {

// Each test feeds messages in as the platform would, runs a tick and reads what the tick left in
// globals. Buttons go through the shared key manager, which works out presses and releases from
// changes in the held word; touches wait in the state's own queue. Neither reaches g_padstatus or
// gAmbrelBase until Tick() runs, so a test must send its input first and check afterwards.
class MainStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartFrameModulesOnce();
        if (!KeyboardManager::keyManager)
            KeyboardManager::keyManager = new KeyboardManager();
        // The key manager outlives a single test, so buttons still held from the last one are let
        // go here. This has to precede the clear below, since letting go itself marks them as
        // released.
        Buttons(0);
        state.Enter(nullptr);
        KeyboardManager::keyManager->clearButtonReleasedMask(kButtonsAll);
    }
    void TearDown() override { state.Exit(); }

    // Takes the whole held word, not a change to it: a button left out of the next call counts as
    // released.
    void Buttons(U32 held) {
        tButtonData d = {held, 0, 0};
        KeyboardManager::keyManager->Notify(CButtonMessage(d));
    }
    void Touch(U16 touchState, S16 x, S16 y) {
        tTouchData d = {};
        d.touchState = touchState;
        d.x = x;
        d.y = y;
        state.GetTouchQueue().Notify(CTouchMessage(d));
    }
    // One tick of the platform state.
    void Tick() { state.Update(nullptr); }

    ZelMainState state;
};

}  // namespace

TEST_F(MainStateTest, PlatformButtonsBecomeThePadWord) {
    // The last row is every pad bit in the table joined: 0x3FF for the ten low bits plus 0x800
    // gives 0xBFF, leaving 0x400 clear.
    const struct {
        U32 buttons;
        u16 pad;
    } cases[] = {
        {0, 0},
        {kButtonUp, 0x40},
        {kButtonDown, 0x80},
        {kButtonRight, 0x10},
        {kButtonLeft, 0x20},
        {kButtonA, 0x1},
        {kButtonB, 0x2},
        {kButtonLeftShoulder, 0x200},
        {kButtonRightShoulder, 0x100},
        {0x100, 0x800},  // pause arrives as Y
        {0x200, 0x4},    // hint arrives as SELECT
        {0x400, 0x8},    // START
        {kButtonA | kButtonRight, 0x11},
        {kButtonsAll, 0xBFF},  // everything but X
    };
    for (const auto& c : cases) {
        Buttons(c.buttons);
        Tick();
        EXPECT_EQ(g_padstatus, c.pad) << "buttons 0x" << std::hex << c.buttons;
        EXPECT_EQ(g_padstatus & 0x400, 0) << "X is never set";
    }
}

TEST_F(MainStateTest, OnlyTheMasksReadAreCleared) {
    Buttons(kButtonA | kButtonB);
    Buttons(kButtonA);  // B pressed and released before the tick
    KeyboardManager* keys = KeyboardManager::keyManager;
    // B stays in the pressed mask although it is already up, because the masks gather changes
    // until a tick reads them.
    EXPECT_EQ(keys->getButtonPressedMask(), kButtonA | kButtonB);
    EXPECT_EQ(keys->getButtonReleasedMask(), kButtonB);
    Tick();
    EXPECT_EQ(keys->getButtonPressedMask(), 0u);
    EXPECT_EQ(keys->getButtonReleasedMask(), 0u);
    EXPECT_EQ(keys->getButtonState(), kButtonA) << "the held word is not a mask";
    // The pad word follows what is held at the tick, so B's short press leaves no 0x2 in it.
    EXPECT_EQ(g_padstatus, 0x1);
}

TEST_F(MainStateTest, TouchStateFollowsTheTicksEvents) {
    struct Expect {
        s32 x, y;
        u8 held, touched, lifted;
    };
    auto check = [](const Expect& e, const char* what) {
        EXPECT_EQ(gAmbrelBase.m_touchX, e.x) << what;
        EXPECT_EQ(gAmbrelBase.m_touchY, e.y) << what;
        EXPECT_EQ(gAmbrelBase.m_penHeld, e.held) << what;
        EXPECT_EQ(gAmbrelBase.m_penTouched, e.touched) << what;
        EXPECT_EQ(gAmbrelBase.m_penLifted, e.lifted) << what;
    };

    Touch(1, 100, 50);
    // Without sign extension, -5 would arrive as 65531.
    Touch(1, 120, -5);  // the last event of the tick counts, sign-extended
    Tick();
    check({120, -5, 1, 1, 0}, "pen down");
    // The touched flag lasts one tick: the pen was already down before this one, so there is no
    // new edge.
    Tick();
    check({0, 0, 1, 0, 0}, "no events: x and y are 0, the pen stays held");
    Touch(0, 121, 7);
    Tick();
    check({121, 7, 0, 0, 1}, "pen up");
    Tick();
    check({0, 0, 0, 0, 0}, "nothing");
}

// Edges compare the pen before and after the tick. Here it is up both times, so the tap shows only
// in the position of its last event.
TEST_F(MainStateTest, PenDownAndUpWithinOneTickGiveNoEdge) {
    Touch(1, 10, 20);
    Touch(0, 11, 21);
    Tick();
    EXPECT_EQ(gAmbrelBase.m_penTouched, 0);
    EXPECT_EQ(gAmbrelBase.m_penLifted, 0);
    EXPECT_EQ(gAmbrelBase.m_penHeld, 0);
    EXPECT_EQ(gAmbrelBase.m_touchX, 11);
    EXPECT_EQ(gAmbrelBase.m_touchY, 21);
}
