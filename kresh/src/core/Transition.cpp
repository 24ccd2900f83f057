/*
 * Runs one fade per screen as a small state machine. Start records type and length and puts the
 * screen in its opening state; each Update then moves both screens one step until the type falls
 * back to kNone. Brightness fades compute their level from the time left, while palette fades
 * change a working copy by one level per channel and write it to palette memory. UsePalette has to
 * come before Start, which otherwise captures the colours on display.
 */
#include "Transition.h"

#include <cstring>

#include "AmbrelGX.h"
#include "AmbrelOS.h"
#include "GfxRegs.h"

namespace Transition {

s32 g_type[2] = {kNone, kNone};
u16 g_time[2] = {0, 0};
u16 g_timeRemaining[2] = {0, 0};
// The resting brightness, read once in Init. Start puts it back before a palette fade, and a
// brightness-in fade ends on it.
s32 mp_screenBrightness[2] = {0, 0};
// A palette-out fade darkens these saved colours in place, while a palette-in fade only reads them
// as its target.
u16 mp_topPalTemp[1024];
u16 mp_botPalTemp[1024];
u16 mp_topPalSwap[1024];
u16 mp_botPalSwap[1024];
u8 mp_useLoadedPalette = 0;

namespace {

// The palette fades work on the emulated palettes' own form (RGBA5551: red
// bits 11-15, green 6-10, blue 1-5, opaque bit 0), so the transparent colour-0
// entries stay transparent while the colours fade.
const u32 kFieldShifts[3] = {11, 6, 1};

u16* Saved(u32 screen) { return screen == 0 ? mp_topPalTemp : mp_botPalTemp; }
u16* Rising(u32 screen) { return screen == 0 ? mp_topPalSwap : mp_botPalSwap; }
// The background then sprite palette of the screen's engine: 512 colours.
u8* Display(u32 screen) { return HW_PLTT + 1024 * screen; }

void SaveDisplay(u32 screen) {
    u16* saved = Saved(screen);
    for (u32 i = 0; i < 512; ++i)
        saved[i] = HW_Load16(Display(screen) + 2 * i);
}

// 512 colours reach the display, though the fade steps run over all 1024 entries of the buffers.
void ShowPalette(u32 screen, const u16* colours) {
    for (u32 i = 0; i < 512; ++i)
        HW_Store16(Display(screen) + 2 * i, colours[i]);
}

void UpdateScreen(u32 screen) {
    switch (g_type[screen]) {
    case kBrightnessOut:
        if (g_timeRemaining[screen] > 0) {
            // With 8 frames the levels are 0, -2, -4 and so on to -14; the ninth update sets -16
            // and ends the fade. A length of 0 goes straight to the end branch, so there is no
            // division by zero.
            GfxRegs::SetBrightness(screen, (s32(g_timeRemaining[screen]) * 16) / s32(g_time[screen]) - 16);
            --g_timeRemaining[screen];
        } else {
            g_type[screen] = kNone;
            GfxRegs::SetBrightness(screen, -16);
        }
        break;
    case kBrightnessIn:
        if (g_timeRemaining[screen] > 0) {
            GfxRegs::SetBrightness(screen, (-16 * s32(g_timeRemaining[screen])) / s32(g_time[screen]));
            --g_timeRemaining[screen];
        } else {
            g_type[screen] = kNone;
            GfxRegs::SetBrightness(screen, mp_screenBrightness[screen]);
        }
        break;
    case kPaletteOut:
        if (g_timeRemaining[screen] > 0) {
            // A channel is lowered only while it is above 0, so the subtraction cannot borrow from
            // the neighbouring field. Each update takes one level: a channel at 31 needs 31 frames
            // to reach black and still stands at 15 after 16.
            u16* saved = Saved(screen);
            for (u32 i = 0; i < 1024; ++i)
                for (u32 shift : kFieldShifts)
                    if ((saved[i] >> shift) & 31)
                        saved[i] = u16(saved[i] - (1u << shift));
            ShowPalette(screen, saved);
            --g_timeRemaining[screen];
        } else {
            g_type[screen] = kNone;
        }
        break;
    case kPaletteIn:
        if (g_timeRemaining[screen] > 0) {
            const u16* saved = Saved(screen);
            u16* rising = Rising(screen);
            for (u32 i = 0; i < 1024; ++i) {
                for (u32 shift : kFieldShifts)
                    if (((rising[i] >> shift) & 31) < ((saved[i] >> shift) & 31))
                        rising[i] = u16(rising[i] + (1u << shift));
                // The opaque bit comes with the colour.
                rising[i] = u16((rising[i] & ~1u) | (saved[i] & 1u));
            }
            ShowPalette(screen, rising);
            --g_timeRemaining[screen];
        } else {
            // The last colours stay as they are, without a jump to the target, so the length
            // decides how far bright channels get.
            g_type[screen] = kNone;
        }
        break;
    default:
        break;
    }
}

}  // namespace

void Init() {
    for (u32 s = 0; s < 2; ++s) {
        g_type[s] = kNone;
        g_time[s] = 0;
        g_timeRemaining[s] = 0;
        mp_screenBrightness[s] = GfxRegs::GetBrightness(s);
    }
    OS_WaitVBlankIntr();
    GX_DispOn();
    HW_RegWrite32(REG_DB_DISPCNT_OFFSET, HW_RegRead32(REG_DB_DISPCNT_OFFSET) | kDispCntGraphicsMode);
}

void Start(u32 screen, s32 type, u32 frames) {
    g_type[screen] = type;
    g_time[screen] = u16(frames);
    g_timeRemaining[screen] = u16(frames);
    // Undoes the darkness an earlier brightness-out left behind. For the two brightness types the
    // switch below replaces it at once.
    GfxRegs::SetBrightness(screen, mp_screenBrightness[screen]);
    switch (type) {
    case kBrightnessOut:
        GfxRegs::SetBrightness(screen, 0);
        break;
    case kBrightnessIn:
        GfxRegs::SetBrightness(screen, -16);
        break;
    case kPaletteOut:
        if (!mp_useLoadedPalette)
            SaveDisplay(screen);
        break;
    case kPaletteIn:
        if (!mp_useLoadedPalette)
            SaveDisplay(screen);
        // Comes after SaveDisplay, since clearing the display first would save black as the
        // target.
        std::memset(Rising(screen), 0, sizeof mp_topPalSwap);
        std::memset(Display(screen), 0, 1024);
        break;
    default:
        break;
    }
}

void Update() {
    UpdateScreen(0);
    UpdateScreen(1);
}

// Moves red from the low five bits to the high ones and marks each colour opaque, entry 0
// included: 0x001F (full red) becomes 0xF801.
void UsePalette(u32 screen, const u16* palette) {
    u16* saved = Saved(screen);
    for (u32 i = 0; i < 512; ++i) {
        u16 c = palette[i];
        saved[i] = u16((c & 31) << 11 | ((c >> 5) & 31) << 6 | ((c >> 10) & 31) << 1 | 1);
    }
    mp_useLoadedPalette = 1;
}

void Shutdown() {}

}  // namespace Transition
