/*
 * Each Update reads one button word, checks it for the soft-reset chord, remaps it if asked and
 * offers it to the recorder, then derives the down, held and up words. Those come from the live
 * word or, while g_globalInputPlayer is unfinished, from its replayed mask. Touch samples reach
 * g_touchDataAsync through a callback, and Update copies them and delays changes of contact. The
 * recorder's byte stream is the format the player reads back. ControllerHistory shares none of
 * this state and counts frames from whatever masks its caller passes.
 */
#include "Input.h"

#include <cstring>

#include "AmbrelOS.h"
#include "StdAssert.h"

namespace {

const char* const kPath = "kresh/src/Input.cpp";

// The soft-reset chord: L, R, START and SELECT all down.
const u32 kResetChord = PAD_BUTTON_L | PAD_BUTTON_R | PAD_BUTTON_START | PAD_BUTTON_SELECT;

// A recording stops taking frames once this much of the buffer is used.
const u32 kRecordLimit = 8177;

u32 s_recordLastMask = 0;
// Frames since the last recorded change, counting the changed frame itself; it is written out just
// before the next change.
u32 s_recordTicks = 0;

void RecordByte(u8 b) {
    StdAssertUnless(InputRecorder::g_recordBufferSize < sizeof(InputRecorder::g_recordBuffer),
                    "g_recordBufferSize < (sizeof(g_recordBuffer) / sizeof((g_recordBuffer)[0]))", kPath, 21,
                    "void RecordByte(u8)");
    InputRecorder::g_recordBuffer[InputRecorder::g_recordBufferSize++] = b;
}

// The loop body runs at least once, so 0 also takes one byte; 127 takes one, 128 two and 300 two
// (0x2C, 0x02).
u32 CountBytes(u32 ticks) {
    u32 n = 0;
    do {
        ++n;
        ticks >>= 7;
    } while (ticks != 0);
    return n;
}

// Reads only w and writes only out, so a pair with both buttons down stays down on both sides. A
// alone (0x0001) becomes PAD_KEY_RIGHT (0x0010). Bits that are neither kept in the first line nor
// swapped are dropped.
u32 RemapSouthPaw(u32 w) {
    u32 out = w & (PAD_BUTTON_SELECT | PAD_BUTTON_START | 0x2000);
    auto swap = [&](u32 a, u32 b) {
        if (w & a)
            out |= b;
        if (w & b)
            out |= a;
    };
    swap(PAD_BUTTON_A, PAD_KEY_RIGHT);
    swap(PAD_BUTTON_B, PAD_KEY_DOWN);
    swap(PAD_BUTTON_X, PAD_KEY_UP);
    swap(PAD_BUTTON_Y, PAD_KEY_LEFT);
    swap(PAD_BUTTON_L, PAD_BUTTON_R);
    return out;
}

}  // namespace

// ---- Recorder and player ----------------------------------------------------------

namespace InputRecorder {

u8 g_recordBuffer[8192];
u32 g_recordBufferSize = 0;
u8 g_bRecording = 0;

// The last mask starts at 0, so buttons already down are written as presses in the first frame. A
// call during a recording changes nothing.
void BeginRecording() {
    if (g_bRecording)
        return;
    g_bRecording = 1;
    g_recordBufferSize = 0;
    s_recordLastMask = 0;
    s_recordTicks = 0;
}

void ProcessInput(u32 mask) {
    if (!g_bRecording)
        return;
    if (g_recordBufferSize >= kRecordLimit) {
        EndRecording();
        return;
    }
    u32 changed = mask ^ s_recordLastMask;
    if (changed != 0) {
        // The size is worked out before the first byte is written, so a frame goes in whole or not
        // at all. The extra byte in the test below keeps room for the 0x00 of EndRecording.
        u32 needed = (s_recordTicks != 0 ? CountBytes(s_recordTicks) : 0) + u32(__builtin_popcount(changed));
        // The frame's bytes and the end marker must fit: a recording ends
        // early rather than run past its buffer.
        if (g_recordBufferSize + needed + 1 > sizeof g_recordBuffer) {
            EndRecording();
            return;
        }
        if (s_recordTicks != 0) {
            u32 t = s_recordTicks;
            do {
                RecordByte(u8(t & 0x7F));
                t >>= 7;
            } while (t != 0);
            s_recordTicks = 0;
        }
        // Bit 3 going down gives 0xC3, going up 0x83. Bit 7 is set in each of these bytes, which
        // is how the player tells them from frame counts.
        for (u32 bit = 0; bit < 32; ++bit)
            if (changed & (1u << bit))
                RecordByte(u8(0x80 | ((mask >> bit) & 1) << 6 | bit));
    }
    s_recordLastMask = mask;
    ++s_recordTicks;
}

// Frames since the last change are not written: the stream ends right after its last change byte.
void EndRecording() {
    if (!g_bRecording)
        return;
    RecordByte(0x00);
    g_bRecording = 0;
}

InputPlayer::InputPlayer() : m_stream(nullptr), m_pos(0), m_finished(true), m_hold(0), m_mask(0) {}

// Keeps the pointer, so the stream must stay in place until the replay ends. A null stream leaves
// the player finished, which returns Update to the live pad.
void InputPlayer::Play(const u8* stream) {
    m_stream = stream;
    m_pos = 0;
    m_finished = stream == nullptr;
    m_hold = 0;
    m_mask = 0;
}

// One call serves one frame. For the stream C0 02 80 00 the first call sets bit 0, reads the count
// 2 and returns 1; the second returns 1 from m_hold; the third clears the bit, meets the end and
// returns 0. Later calls repeat the last mask.
u32 InputPlayer::NextMask() {
    if (m_hold > 0) {
        --m_hold;
        return m_mask;
    }
    if (IsFinished())
        return m_mask;
    for (;;) {
        u8 b = m_stream[m_pos++];
        if (b == 0x00) {
            m_finished = true;
            return m_mask;
        }
        if (b & 0x80) {
            // Bit numbers 32 to 63 have no place in the mask.
            u32 n = b & 63;
            if (n < 32) {
                if (b & 0x40)
                    m_mask |= 1u << n;
                else
                    m_mask &= ~(1u << n);
            }
            continue;
        }
        // A frame count in 7-bit groups, least significant first; inside
        // the run a 0x00 group is a digit.
        u32 count = b;
        u32 shift = 7;
        // The run ends at the first byte with bit 7 set, so a change byte has to follow each
        // count. Groups past bit 31 are read but not used, since shifting by 32 or more is
        // undefined.
        while (m_stream[m_pos] < 0x80) {
            if (shift < 32)
                count |= u32(m_stream[m_pos]) << shift;
            ++m_pos;
            shift += 7;
        }
        // This call already serves one of the counted frames. b was not 0, so count is at least 1
        // and the subtraction cannot wrap.
        m_hold = count - 1;
        return m_mask;
    }
}

bool InputPlayer::IsFinished() const { return m_stream == nullptr || m_finished; }

}  // namespace InputRecorder

InputRecorder::InputPlayer g_globalInputPlayer;

// ---- Input ------------------------------------------------------------------------

namespace Input {

u32 g_padStateSystem = 0;
u32 g_padStateSystemOld = 0;
u32 g_padState = 0;
u32 g_padStateOld = 0;
u32 g_padStateDown = 0;
u32 g_padStateHeld = 0;
u32 g_padStateUp = 0;

TPData g_touchData;
TPData g_touchDataOld;
TPData g_touchDataAsync;
u8 g_touchDown = 0;
u8 g_touchHeld = 0;
u8 g_touchUp = 0;
TPData g_touchDataHistory[16];
u32 IndexTPH = 0;

u8 g_bInputDisabled = 0;
u8 g_bResetDisabled = 0;
u8 g_bResetLatch = 0;
u8 g_touchEdge = 0;
u8 g_southPaw = 0;

void Init() {
    TP_Init();
    TP_SetCallback(TouchPadCallback);
    TPCalibrateParam calibration;
    std::memset(&calibration, 0, sizeof calibration);
    if (TP_GetUserInfo(&calibration))
        TP_SetCalibrateParam(&calibration);
    Reset();
    ResetTPH();
}

// Clears both switches too: Disable must set its flag after this call, and a DisableReset made
// earlier no longer holds. The left-handed setting, the touch history and a running replay are
// left alone.
void Reset() {
    std::memset(&g_touchDataAsync, 0, sizeof g_touchDataAsync);
    g_bInputDisabled = 0;
    g_bResetDisabled = 0;
    g_touchEdge = 0;
    g_padStateSystem = g_padStateSystemOld = 0;
    g_padState = g_padStateOld = 0;
    g_padStateDown = g_padStateHeld = g_padStateUp = 0;
    std::memset(&g_touchData, 0, sizeof g_touchData);
    std::memset(&g_touchDataOld, 0, sizeof g_touchDataOld);
    g_touchDown = g_touchHeld = g_touchUp = 0;
}

void Disable() {
    Reset();
    g_bInputDisabled = 1;
}

void Enable() { g_bInputDisabled = 0; }
bool IsDisabled() { return g_bInputDisabled != 0; }
void EnableReset() { g_bResetDisabled = 0; }
void DisableReset() { g_bResetDisabled = 1; }
void SetSouthPaw(bool on) { g_southPaw = on ? 1 : 0; }
void Playback(const u8* stream) { g_globalInputPlayer.Play(stream); }

// A non-zero validity makes TPH_IsShaking skip the slot as a current sample.
void ResetTPH() {
    for (TPData& t : g_touchDataHistory) {
        t.x = t.y = t.touch = t.validity = 3;
    }
    IndexTPH = 0;
}

// Stores the sample as delivered, before Update delays or clears it. Afterwards IndexTPH names the
// oldest slot, the next to be overwritten.
void UpdateTPH() {
    g_touchDataHistory[IndexTPH] = g_touchDataAsync;
    IndexTPH = (IndexTPH + 1) % 16;
}

// Walks the 15 neighbouring pairs from newest to oldest and counts changes of direction per axis;
// equal coordinates keep the direction. An x alternating between 10 and 20 with contact throughout
// gives 14 reversals, enough on its own for the 12 required.
bool TPH_IsShaking() {
    // Direction: 0 none yet, 1 increasing, -1 decreasing.
    int dirX = 0, dirY = 0;
    u32 reversalsX = 0, reversalsY = 0;
    for (u32 k = 0; k + 1 < 16; ++k) {
        const TPData& cur = g_touchDataHistory[(IndexTPH + 15 - k) % 16];
        const TPData& older = g_touchDataHistory[(IndexTPH + 14 - k) % 16];
        if (cur.touch == 0 || cur.validity != 0)
            continue;
        if (cur.x < older.x) {
            if (dirX == 1)
                ++reversalsX;
            dirX = -1;
        } else if (cur.x > older.x) {
            if (dirX == -1)
                ++reversalsX;
            dirX = 1;
        }
        if (cur.y < older.y) {
            if (dirY == 1)
                ++reversalsY;
            dirY = -1;
        } else if (cur.y > older.y) {
            if (dirY == -1)
                ++reversalsY;
            dirY = 1;
        }
    }
    return reversalsX + reversalsY > 11;
}

void TouchPadCallback(u32 command, u32, u16) {
    if (command == 0)
        TP_GetCalibratedResult(&g_touchDataAsync);
}

void Update() {
    // Runs even while input is disabled, so a button held across Enable reads as held and not as
    // newly down.
    g_padStateSystemOld = g_padStateSystem;
    g_padStateSystem = PAD_Read();

    if (!g_bResetDisabled) {
        u32 word = g_padStateSystem;
        // Fires only when the chord was incomplete in the frame before, so holding it fires once.
        // The old word may be remapped, but the remap only swaps L with R inside the chord, so the
        // comparison still holds.
        if (!g_bResetLatch && (word & kResetChord) == kResetChord &&
            ((word ^ g_padStateSystemOld) & kResetChord) != 0) {
            g_bResetLatch = 1;
            // Both are empty on this platform: the chord has no effect.
            OS_InitReset();
            OS_ResetSystem(0);
        } else {
            g_bResetLatch = 0;
        }
    }

    if (g_southPaw)
        g_padStateSystem = RemapSouthPaw(g_padStateSystem);

    // Records the remapped live word, also while input is disabled or a replay is running; the
    // replayed masks themselves are not recorded.
    InputRecorder::ProcessInput(g_padStateSystem);

    if (g_bInputDisabled)
        return;

    // Old and new words come from the same source on the live path. A replay compares with the
    // previous g_padState and stands still while input is disabled.
    if (g_globalInputPlayer.IsFinished()) {
        g_padStateOld = g_padStateSystemOld;
        g_padState = g_padStateSystem;
    } else {
        g_padStateOld = g_padState;
        g_padState = g_globalInputPlayer.NextMask();
    }
    g_padStateDown = g_padState & ~g_padStateOld;
    g_padStateHeld = g_padState & g_padStateOld;
    g_padStateUp = g_padStateOld & ~g_padState;

    TP_RequestSamplingAsync();
    g_touchDataOld = g_touchData;
    g_touchData = g_touchDataAsync;
    UpdateTPH();
    g_touchDown = g_touchHeld = g_touchUp = 0;
    if (g_touchData.validity != 0)
        g_touchData.touch = 0;
    // With g_touchEdge 0, samples without, with and with contact read as 0, 0, 1: the first
    // differing frame is replaced by the old data, the second is accepted.
    if (g_touchData.touch != g_touchDataOld.touch) {
        // A change is taken one frame later.
        if (g_touchEdge == 0)
            g_touchData = g_touchDataOld;
        g_touchEdge ^= 1;
    }
    // Unlike g_padStateHeld, g_touchHeld is also set in the frame of the first contact.
    if (g_touchData.touch != 0) {
        g_touchHeld = 1;
        if (g_touchDataOld.touch == 0)
            g_touchDown = 1;
    } else if (g_touchDataOld.touch != 0) {
        g_touchUp = 1;
    }
}

void Shutdown() {}

}  // namespace Input

// ---- ControllerHistory ----------------------------------------------------------------

namespace {
// Wrapping from 255 to 0 would make an old event look like one of this frame.
void CountUp(u8& c) {
    if (c < 255)
        ++c;
}
}  // namespace

// 255 stands for long ago, so no button seems just pressed or released at the start.
ControllerHistory::ControllerHistory() : m_lastMask(0) {
    for (u32 b = 0; b < 16; ++b) {
        m_heldFrames[b] = 0;
        m_framesUp[b] = 255;
        m_framesSincePress[b] = 255;
        m_framesSinceRelease[b] = 255;
        m_lastHold[b] = 0;
    }
}

// For a button down in three frames and up in the fourth, m_heldFrames runs 1, 2, 3, 0 and
// m_framesSincePress 0, 1, 2, 3. Only bits 0 to 15 are counted.
void ControllerHistory::Update(u32 mask) {
    u32 pressed = mask & ~m_lastMask;
    u32 released = m_lastMask & ~mask;
    for (u32 b = 0; b < 16; ++b) {
        u32 bit = 1u << b;
        if (pressed & bit)
            m_framesSincePress[b] = 0;
        else
            CountUp(m_framesSincePress[b]);
        if (released & bit) {
            // Must come before the block below, which sets m_heldFrames back to 0 in this same
            // frame.
            m_lastHold[b] = m_heldFrames[b];
            m_framesSinceRelease[b] = 0;
        } else {
            CountUp(m_framesSinceRelease[b]);
        }
        if (mask & bit) {
            CountUp(m_heldFrames[b]);
            m_framesUp[b] = 0;
        } else {
            m_heldFrames[b] = 0;
            CountUp(m_framesUp[b]);
        }
    }
    m_lastMask = mask;
}
