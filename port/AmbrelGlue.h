// The render glue: the entry points through which the emulated display
// hardware reaches the two OpenGL ES renderers (backgrounds BG0/BG1 and
// sprites), and the per-frame compositing.
//
// Every drawable carries a depth in GL fixed point under the game's
// orthographic projection (near -10, far 1), so the larger value is nearer:
// background layer L at priority p lies at 20464 - 4096p - 16L, each 8 x 8
// cell of the sprite in OAM entry i at 20480 - 4096p - 10(i + 1). Priority 0
// is frontmost; at equal priority BG0 covers BG1, only OAM entry 0 lies in
// front of BG0 and only entries 0 to 2 in front of BG1.
#pragma once
#include <EGL/egl.h>

#include "AmbrelTypes.h"

class ABGManager;
class AOBJManager;

// Creates the renderers; called by GX_Init with a GL context current.
void initARenderers();
// Destroys the renderers at shut-down.
void killARenderers();
// Composites the main engine's BG0, BG1 and sprites and presents the frame.
// Assumes both renderers exist.
void renderARenderers();

// Writes into emulated VRAM that must also update the renderers' textures.
// transferBGVRAM copies into HW_BG_VRAM as well; without a renderer it does
// nothing at all.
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

// Shared by the two layer renderers: the triangle indices of quads drawn as
// two triangles each (0 1 2, 1 3 2), and the sampling every layer texture uses
// (nearest texels, repeating).
// The six indices of quad number `quad` (two triangles of its four corners).
void PutQuadIndices(u16* out, u32 quad);
void FillQuadIndices(u16* indices, u32 quads);
void SetLayerTextureSampling();
void SetUseOBJPAL0Tint(BOOL on);

// The one instance of each renderer; null before initARenderers and after
// killARenderers.
extern ABGManager* g_ABGManager;
extern AOBJManager* g_AOBJManager;

// Tint colour of each sprite palette for 16-colour sprites; black until set.
extern u8 g_fontR[16];
extern u8 g_fontG[16];
extern u8 g_fontB[16];
// Read by the sprite-font constructors.
extern bool gUseHW_OBJ_PLTT;

// The display and surface that renderARenderers presents to; the application
// object sets them when it creates its GL configuration.
extern EGLDisplay glesDisplay;
extern EGLSurface glesSurface;
