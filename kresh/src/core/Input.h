// Pad input: turns the button word the application shell delivers each tick
// into the words game code reads (down, pressed, held, released), with the
// soft-reset chord, the left-handed remap, replay of recorded button streams,
// and the touch-panel state of the handheld (which stays zero here: the game
// reads touch through the shell's facade).
#pragma once
#include "AmbrelMisc.h"
#include "AmbrelTypes.h"

enum : u32 {
    PAD_BUTTON_A = 0x0001,
    PAD_BUTTON_B = 0x0002,
    PAD_BUTTON_SELECT = 0x0004,
    PAD_BUTTON_START = 0x0008,
    PAD_KEY_RIGHT = 0x0010,
    PAD_KEY_LEFT = 0x0020,
    PAD_KEY_UP = 0x0040,
    PAD_KEY_DOWN = 0x0080,
    PAD_BUTTON_R = 0x0100,
    PAD_BUTTON_L = 0x0200,
    PAD_BUTTON_X = 0x0400,
    PAD_BUTTON_Y = 0x0800,
};

namespace InputRecorder {

// Records the button mask frame by frame into a byte stream: for each frame
// in which the mask changed, the frames since the last change (7-bit groups,
// least significant first) and one byte 0x80 | value << 6 | bit per changed
// bit; 0x00 ends the stream.
extern u8 g_recordBuffer[8192];
extern u32 g_recordBufferSize;
extern u8 g_bRecording;

void BeginRecording();
void ProcessInput(u32 mask);
void EndRecording();

// Replays a recorded stream, one mask per call of NextMask.
class InputPlayer {
public:
    InputPlayer();
    void Play(const u8* stream);
    u32 NextMask();
    bool IsFinished() const;

private:
    const u8* m_stream;
    u32 m_pos;
    bool m_finished;
    u32 m_hold;
    u32 m_mask;
};

}  // namespace InputRecorder

extern InputRecorder::InputPlayer g_globalInputPlayer;

namespace Input {

extern u32 g_padStateSystem;
extern u32 g_padStateSystemOld;
extern u32 g_padState;
extern u32 g_padStateOld;
extern u32 g_padStateDown;
extern u32 g_padStateHeld;
extern u32 g_padStateUp;

extern TPData g_touchData;
extern TPData g_touchDataOld;
extern TPData g_touchDataAsync;
extern u8 g_touchDown;
extern u8 g_touchHeld;
extern u8 g_touchUp;
extern TPData g_touchDataHistory[16];
extern u32 IndexTPH;

extern u8 g_bInputDisabled;
extern u8 g_bResetDisabled;
extern u8 g_bResetLatch;  // set in the frame the soft-reset chord fires
extern u8 g_touchEdge;
extern u8 g_southPaw;

void Init();
void Reset();
void Disable();
void Enable();
bool IsDisabled();
void EnableReset();
void DisableReset();
void SetSouthPaw(bool on);
void Playback(const u8* stream);

void ResetTPH();
void UpdateTPH();
bool TPH_IsShaking();
void TouchPadCallback(u32 command, u32 result, u16 index);

void Update();
void Shutdown();

}  // namespace Input

// Per-button timing counters (saturating at 255).
class ControllerHistory {
public:
    ControllerHistory();
    void Update(u32 mask);

    u8 m_heldFrames[16];
    u8 m_framesUp[16];
    u8 m_framesSincePress[16];
    u8 m_framesSinceRelease[16];
    u8 m_lastHold[16];
    u32 m_lastMask;
};
