// The render glue: the entry points through which the emulated display
// hardware reaches the two OpenGL ES renderers (backgrounds BG0/BG1 and
// sprites), and the per-frame compositing.
#pragma once
#include "AmbrelTypes.h"

// Creates the renderers; called by GX_Init with a GL context current.
void initARenderers();
// Destroys the renderers at shut-down.
void killARenderers();
// Composites the main engine's BG0, BG1 and sprites and presents the frame.
void renderARenderers();

// Writes into emulated VRAM that must also update the renderers' textures.
void transferBGVRAM(const void* src, u32 offset, u32 size);
void transferOBJVRAM(const void* src, u32 offset, u32 size);

// Layer facts the renderers cannot read from the registers.
void QDT_SetLayerTileSize(int layer, int tileCount, int is256Colour);
void QDT_SetLayerScreenSize(int layer, int byteSize);
void QDT_SetLayerPalette(int layer, const u16* colours);  // 256 BGR555 colours
// While on, later sprite VRAM writes are 16-colour characters.
void QDT_Hack16ColorTransfer(BOOL on);
void WipeBGsToSolid(u16 colour);
// Tint of the 16-colour sprites of palette (palette & 15).
void SetFontColor(int palette, u8 red, u8 green, u8 blue);
void SetUseOBJPAL0Tint(BOOL on);

// Tint colour of each sprite palette for 16-colour sprites; black until set.
extern u8 g_fontR[16];
extern u8 g_fontG[16];
extern u8 g_fontB[16];
// Read by the sprite-font constructors.
extern bool gUseHW_OBJ_PLTT;
