/*
 * Keeps both engines' palettes as 15-bit colours in a shadow and converts them into the format of
 * the display palette memory. The public setters choose the background or sprite half and pass
 * through a shared helper that edits the shadow and ends in Changed. That converts the whole
 * shadow at once, so a colour change does not wait for the vertical blank. The dirty flag keeps
 * the frame hooks from converting again when nothing is new.
 */
#include "HwPalette.h"

#include <cstring>

#include "AmbrelFX.h"
#include "AmbrelGX.h"
#include "GfxRegs.h"
#include "Panic.h"

namespace {

const char* const kPath = "kresh/src/HwPalette.cpp";

// Per engine: 256 background colours, then 256 sprite colours.
u16 g_palette[2][512];
u8 g_bDirty = 0;

const u32 kObjBase = 256;

// Rewrites all 1024 colours, however few have changed, and clears the dirty flag.
void Convert() {
    // The four display palettes lie one after another in the order of the
    // copy (BG A, sprites A, BG B, sprites B).
    for (u32 e = 0; e < 2; ++e)
        for (u32 i = 0; i < 512; ++i) {
            u16 c = g_palette[e][i];
            u16 red = c & 31, green = (c >> 5) & 31, blue = (c >> 10) & 31;
            // Red moves from the low bits to the top and bit 0 is set as opaque: 0x001F, pure red,
            // becomes 0xF801, and white 0x7FFF becomes 0xFFFF.
            HW_Store16(HW_PLTT + 2 * (512 * e + i), u16(red << 11 | green << 6 | blue << 1 | 1));
        }
    // Colour 0 is transparent in three of them; engine B's sprite palette
    // keeps its converted colour 0.
    HW_Store16(HW_BG_PLTT, 0);
    HW_Store16(HW_OBJ_PLTT, 0);
    HW_Store16(HW_DB_BG_PLTT, 0);
    g_bDirty = 0;
}

// Each call costs a full conversion, so one setter call for a range is much cheaper than one per
// colour.
void Changed() {
    g_bDirty = 1;
    HwPalette::EndFrame();
}

// The range is not checked here: index + count must stay within 256, or a background copy runs on
// into the sprite colours.
void SetColors(u32 engine, u32 base, u32 index, const u16* colors, u32 count) {
    std::memcpy(&g_palette[engine][base + index], colors, count * sizeof(u16));
    Changed();
}

// The weight t has 12 fraction bits: 0 gives a and 4096 gives b. Channels 10 and 20 at t = 1024
// give 51200 >> 12 = 12, rounded down. Outside 0 to 4096 a channel can wrap through the 5-bit
// mask.
void Blend(u32 engine, u32 base, u32 index, u32 count, const u16* a, const u16* b, s32 t) {
    PanicUnless(count <= 256, kPath, 48, "numColors <= 256");
    PanicUnless(index + count <= 256, kPath, 49, "(colorIndex + numColors) <= 256");
    for (u32 i = 0; i < count; ++i) {
        u16 out = 0;
        for (u32 shift = 0; shift <= 10; shift += 5) {
            s32 ca = (a[i] >> shift) & 31, cb = (b[i] >> shift) & 31;
            out |= u16(((((4096 - t) * ca + t * cb) >> 12) & 31) << shift);
        }
        g_palette[engine][base + index + i] = out;
    }
    Changed();
}

// Colour i lands at (i + shift) % count: with 4 colours and shift 1, the last one moves to the
// front. The source must not be the shadow range being written, since entries would be overwritten
// before they are read. A count of 0 never reaches the modulo.
void Cycle(u32 engine, u32 base, u32 index, u32 count, const u16* colors, u32 shift) {
    PanicUnless(count <= 256, kPath, 62, "numColors <= 256");
    PanicUnless(index + count <= 256, kPath, 63, "(colorIndex + numColors) <= 256");
    for (u32 i = 0; i < count; ++i)
        g_palette[engine][base + index + (i + shift) % count] = colors[i];
    Changed();
}

void Gradient(u32 engine, u32 base, u32 index0, u32 index1, u32 from, u32 to, u32 exponent) {
    // Strictly less, so that n - 1 is at least 1 and can be inverted below.
    PanicUnless(index0 < index1, kPath, 70, "colorIndex0 < colorIndex1");
    PanicUnless(index0 <= 255, kPath, 71, "colorIndex0 <= 255");
    PanicUnless(index1 <= 255, kPath, 72, "colorIndex1 <= 255");
    u32 n = index1 - index0 + 1;
    fx32 step = FX_Inv(fx32((n - 1) << FX32_SHIFT));
    s64 r0 = (from >> 16) & 0xFF, g0 = (from >> 8) & 0xFF, b0 = from & 0xFF;
    s64 r1 = (to >> 16) & 0xFF, g1 = (to >> 8) & 0xFF, b1 = to & 0xFF;
    for (u32 i = 0; i < n; ++i) {
        fx32 t = fx32(i) * step;
        fx32 w = t;
        // Raises t to the exponent, so 2 turns a half (2048) into a quarter (1024) and keeps the
        // start colour longer. Exponents 0 and 1 are both linear.
        for (u32 k = 1; k < exponent; ++k)
            w = FX_Mul(w, t);
        // The rounded step can miss the end: for 16 colours it is 273, and 15 * 273 = 4095.
        // Setting the weight to 4096 makes the last entry exactly the target colour.
        if (i == n - 1)
            w = FX32_ONE;
        // The shift by 15 removes the weight's 12 fraction bits and turns
        // 8-bit channels into 5-bit ones.
        u32 red = u32(((FX32_ONE - w) * r0 + w * r1) >> 15) & 31;
        u32 green = u32(((FX32_ONE - w) * g0 + w * g1) >> 15) & 31;
        u32 blue = u32(((FX32_ONE - w) * b0 + w * b1) >> 15) & 31;
        g_palette[engine][base + index0 + i] = u16(red | green << 5 | blue << 10);
    }
    Changed();
}

}  // namespace

void HwPalette::SetBgColors(u32 engine, u32 index, const u16* colors, u32 count) {
    SetColors(engine, 0, index, colors, count);
}
void HwPalette::SetObjColors(u32 engine, u32 index, const u16* colors, u32 count) {
    SetColors(engine, kObjBase, index, colors, count);
}
void HwPalette::BlendBgColors(u32 engine, u32 index, u32 count, const u16* a, const u16* b, s32 t) {
    Blend(engine, 0, index, count, a, b, t);
}
void HwPalette::BlendObjColors(u32 engine, u32 index, u32 count, const u16* a, const u16* b, s32 t) {
    Blend(engine, kObjBase, index, count, a, b, t);
}
void HwPalette::CycleBgColors(u32 engine, u32 index, u32 count, const u16* colors, u32 shift) {
    Cycle(engine, 0, index, count, colors, shift);
}
void HwPalette::CycleObjColors(u32 engine, u32 index, u32 count, const u16* colors, u32 shift) {
    Cycle(engine, kObjBase, index, count, colors, shift);
}
void HwPalette::CreateBgGradient(u32 engine, u32 index0, u32 index1, u32 from, u32 to, u32 exponent) {
    Gradient(engine, 0, index0, index1, from, to, exponent);
}
void HwPalette::CreateObjGradient(u32 engine, u32 index0, u32 index1, u32 from, u32 to, u32 exponent) {
    Gradient(engine, kObjBase, index0, index1, from, to, exponent);
}
// Banks run from 0 to 15; bank 16 would start at index 256 and panic in Gradient.
void HwPalette::CreateBgPalette16(u32 engine, u32 bank, u32 from, u32 to, u32 exponent) {
    Gradient(engine, 0, 16 * bank, 16 * bank + 15, from, to, exponent);
}
void HwPalette::CreateObjPalette16(u32 engine, u32 bank, u32 from, u32 to, u32 exponent) {
    Gradient(engine, kObjBase, 16 * bank, 16 * bank + 15, from, to, exponent);
}

// Fills each bank with a ramp from black to white, replacing the previous screen's colours in
// display memory at once.
void HwPalette::Init() {
    for (u32 bank = 0; bank < 16; ++bank) {
        CreateObjPalette16(0, bank, 0x000000, 0xFFFFFF, 1);
        CreateObjPalette16(1, bank, 0x000000, 0xFFFFFF, 1);
        CreateBgPalette16(0, bank, 0x000000, 0xFFFFFF, 1);
        CreateBgPalette16(1, bank, 0x000000, 0xFFFFFF, 1);
    }
}

void HwPalette::EndFrame() {
    if (g_bDirty)
        Convert();
}

void HwPalette::VBlank() {
    if (g_bFrameEndVBlank && g_bDirty)
        Convert();
}

// Points at the live shadow, in 15-bit form and with sprite colours from entry 256. Colour 0 is
// still the stored one here, even where Convert writes 0 to the display.
const u16* HwPalette::GetShadow(u32 engine) { return g_palette[engine & 1]; }
