// The engine's copy of the four display palettes (background and sprite
// palette of engine A and of engine B), 256 BGR555 colours each, as resources
// store them. Every setter converts the whole copy into the emulated palettes
// (RGBA5551) at once, so fonts and sprite frames that upload afterwards in the
// same frame take the new colours.
#pragma once
#include "AmbrelTypes.h"

class HwPalette {
public:
    // count BGR555 colours from index; callers keep index + count within 256.
    static void SetBgColors(u32 engine, u32 index, const u16* colors, u32 count);
    static void SetObjColors(u32 engine, u32 index, const u16* colors, u32 count);
    // Entry index + i = a[i] blended toward b[i] by t (fx32, 4096 = all b).
    static void BlendBgColors(u32 engine, u32 index, u32 count, const u16* a, const u16* b, s32 t);
    static void BlendObjColors(u32 engine, u32 index, u32 count, const u16* a, const u16* b, s32 t);
    // Entry index + ((i + shift) mod count) = colors[i].
    static void CycleBgColors(u32 engine, u32 index, u32 count, const u16* colors, u32 shift);
    static void CycleObjColors(u32 engine, u32 index, u32 count, const u16* colors, u32 shift);
    // A gradient from the 0xRRGGBB colour from at index0 to to at index1; the
    // weight of to grows as t to the power exponent.
    static void CreateBgGradient(u32 engine, u32 index0, u32 index1, u32 from, u32 to, u32 exponent);
    static void CreateObjGradient(u32 engine, u32 index0, u32 index1, u32 from, u32 to, u32 exponent);
    // The gradient over the 16 entries of a 16-colour bank.
    static void CreateBgPalette16(u32 engine, u32 bank, u32 from, u32 to, u32 exponent);
    static void CreateObjPalette16(u32 engine, u32 bank, u32 from, u32 to, u32 exponent);

    // Every bank of every palette a black-to-white ramp.
    static void Init();
    // Converts the copy into the emulated palettes when it changed.
    static void EndFrame();
    // Fifth commit of the vertical-blank handler: the same, for an ended frame.
    static void VBlank();

    // The BGR555 copy of one engine: entries 0-255 background, 256-511 sprites.
    static const u16* GetShadow(u32 engine);
};
