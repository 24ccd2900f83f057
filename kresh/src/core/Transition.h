// Screen fades. A screen starts a fade with Transition::Start and polls
// Transition::g_type for its screen: the fade is over when it is back to -1.
// Game::Loop advances all fades once per display frame.
#pragma once
#include "AmbrelTypes.h"

namespace Transition {

enum Screen : u32 {
    kTopScreen = 0,     // engine A
    kBottomScreen = 1,  // engine B
};

enum Type : s32 {
    kNone = -1,
    kBrightnessOut = 0,  // brightness down to black
    kBrightnessIn = 1,   // brightness up from black
    kPaletteOut = 2,     // palette channels down to black
    kPaletteIn = 3,      // palette channels up from black to the saved palette
};

extern s32 g_type[2];
extern u16 g_time[2];
extern u16 g_timeRemaining[2];
extern s32 mp_screenBrightness[2];
// Saved and rising palettes of each screen, in the emulated palettes' form.
extern u16 mp_topPalTemp[1024];
extern u16 mp_botPalTemp[1024];
extern u16 mp_topPalSwap[1024];
extern u16 mp_botPalSwap[1024];
extern u8 mp_useLoadedPalette;

void Init();
// Starts (or replaces) the fade of a screen; it is over after frames + 1 updates.
void Start(u32 screen, s32 type, u32 frames);
void Update();
// 512 BGR555 colours (the background and sprite palette of that engine) that
// the palette fades use instead of the colours on display.
void UsePalette(u32 screen, const u16* palette);
void Shutdown();

}  // namespace Transition
