// Pad input: the frame words, disabling, the left-handed remap, the
// soft-reset chord and recorded button streams.
#include <gtest/gtest.h>

#include <vector>

#include "AmbrelMisc.h"
#include "Input.h"

namespace {

const u32 A = PAD_BUTTON_A, B = PAD_BUTTON_B, L = PAD_BUTTON_L, R = PAD_BUTTON_R;
const u32 START = PAD_BUTTON_START, SELECT = PAD_BUTTON_SELECT;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_padstatus = 0;
        Input::Init();
        Input::SetSouthPaw(false);
        Input::Playback(nullptr);
    }
    void TearDown() override {
        Input::SetSouthPaw(false);
        Input::Playback(nullptr);
        InputRecorder::EndRecording();
        g_padstatus = 0;
    }
    static void Frame(u32 pad) {
        g_padstatus = u16(pad);
        Input::Update();
    }
};

TEST_F(InputTest, PressHeldReleaseOverFrames) {
    struct Step {
        u32 pad;
        u32 down, held, up;
    };
    // clang-format off
    const Step steps[] = {
        {0, 0, 0, 0},
        {A, A, 0, 0},          // pressed in frame n only
        {A, 0, A, 0},          // held from n + 1
        {A | B, B, A, 0},
        {B, 0, B, A},          // released in the frame it is let go
        {0, 0, 0, B},
        {0, 0, 0, 0},
    };
    // clang-format on
    int frame = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(frame++);
        Frame(s.pad);
        EXPECT_EQ(Input::g_padState, s.pad);
        EXPECT_EQ(Input::g_padStateDown, s.down);
        EXPECT_EQ(Input::g_padStateHeld, s.held);
        EXPECT_EQ(Input::g_padStateUp, s.up);
    }
}

TEST_F(InputTest, DisabledInputReadsZero) {
    Frame(A);
    Input::Disable();
    EXPECT_TRUE(Input::IsDisabled());
    for (u32 pad : {A, A | B, 0u, B}) {
        Frame(pad);
        EXPECT_EQ(Input::g_padState | Input::g_padStateDown | Input::g_padStateHeld | Input::g_padStateUp, 0u);
    }
    // The live pad is still read while disabled, so the first frame after
    // enabling compares with the last one (B was down then).
    Input::Enable();
    Frame(A | B);
    EXPECT_EQ(Input::g_padStateDown, A);
    EXPECT_EQ(Input::g_padStateHeld, B);
}

TEST_F(InputTest, LeftHandedRemapExchangesButtonPairs) {
    struct Case {
        u32 pad, seen;
    };
    // clang-format off
    const Case cases[] = {
        {PAD_BUTTON_A, PAD_KEY_RIGHT}, {PAD_KEY_RIGHT, PAD_BUTTON_A},  {PAD_BUTTON_B, PAD_KEY_DOWN},
        {PAD_KEY_DOWN, PAD_BUTTON_B},  {PAD_BUTTON_X, PAD_KEY_UP},     {PAD_KEY_UP, PAD_BUTTON_X},
        {PAD_BUTTON_Y, PAD_KEY_LEFT},  {PAD_KEY_LEFT, PAD_BUTTON_Y},   {PAD_BUTTON_L, PAD_BUTTON_R},
        {PAD_BUTTON_R, PAD_BUTTON_L},  {START | SELECT, START | SELECT}, {0x2000, 0x2000},
    };
    // clang-format on
    Input::SetSouthPaw(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pad);
        Frame(0);
        Frame(c.pad);
        EXPECT_EQ(Input::g_padState, c.seen);
        EXPECT_EQ(Input::g_padStateDown, c.seen);
    }
}

TEST_F(InputTest, SoftResetChordFiresOnceWhenCompleted) {
    const u32 frames[] = {L,
                          L | R,
                          L | R | START,
                          L | R | START | SELECT,
                          L | R | START | SELECT,
                          L | R | START | SELECT | A,
                          L | R | START};
    const u8 latch[] = {0, 0, 0, 1, 0, 0, 0};
    for (size_t i = 0; i < sizeof frames / sizeof frames[0]; ++i) {
        SCOPED_TRACE(i);
        Frame(frames[i]);
        EXPECT_EQ(Input::g_bResetLatch, latch[i]);
    }
    // Blocked while the save code is busy.
    Frame(0);
    Input::DisableReset();
    Frame(L | R | START | SELECT);
    EXPECT_EQ(Input::g_bResetLatch, 0);
    Input::EnableReset();
}

TEST_F(InputTest, RecordedStreamReplaysBDownForFiveFrames) {
    static const u8 stream[] = {0x81 | 0x40, 0x05, 0x81, 0x00};
    Input::Playback(stream);
    g_padstatus = A;  // the live pad is ignored during the replay
    std::vector<u32> seen;
    for (int i = 0; i < 7; ++i) {
        Input::Update();
        seen.push_back(Input::g_padState);
    }
    EXPECT_EQ(seen, (std::vector<u32>{B, B, B, B, B, 0, A}));
    EXPECT_TRUE(g_globalInputPlayer.IsFinished());
}

TEST_F(InputTest, RecordingReplaysTheSameMasks) {
    const u32 pads[] = {0, A, A, A | B, B, 0, 0, 0, R, 0};
    InputRecorder::BeginRecording();
    for (u32 p : pads)
        Frame(p);
    InputRecorder::EndRecording();
    // For each change: the frames the old mask lasted, then one byte per
    // changed bit; 0x00 at the end.
    const std::vector<u8> expected = {0x01, 0xC0, 0x02, 0xC1, 0x01, 0x80, 0x01, 0x81, 0x03, 0xC8, 0x01, 0x88, 0x00};
    std::vector<u8> recorded(InputRecorder::g_recordBuffer,
                             InputRecorder::g_recordBuffer + InputRecorder::g_recordBufferSize);
    ASSERT_EQ(recorded, expected);

    InputRecorder::InputPlayer player;
    player.Play(recorded.data());
    for (size_t i = 0; i < sizeof pads / sizeof pads[0]; ++i)
        EXPECT_EQ(player.NextMask(), pads[i]) << "frame " << i;
    EXPECT_TRUE(player.IsFinished());
}

TEST_F(InputTest, LongHoldsReadBackAcrossGroups) {
    // 300 frames: 300 = 0x2C + (2 << 7), groups 0x2C then 0x02.
    static const u8 stream[] = {0xC0, 0x2C, 0x02, 0x80, 0x00};
    InputRecorder::InputPlayer player;
    player.Play(stream);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(player.NextMask(), A) << i;
    EXPECT_EQ(player.NextMask(), 0u);
    EXPECT_TRUE(player.IsFinished());
}

TEST_F(InputTest, ControllerHistoryCountsPressesAndHolds) {
    ControllerHistory h;
    EXPECT_EQ(h.m_framesUp[0], 255);
    for (u32 p : {A, A, A, 0u})
        h.Update(p);
    EXPECT_EQ(h.m_lastHold[0], 3);
    EXPECT_EQ(h.m_framesSinceRelease[0], 0);
    EXPECT_EQ(h.m_framesSincePress[0], 3);
    EXPECT_EQ(h.m_heldFrames[0], 0);
    EXPECT_EQ(h.m_framesUp[0], 1);
}

}  // namespace
