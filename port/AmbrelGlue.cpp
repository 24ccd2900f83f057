// Placeholders: nothing is drawn yet. The renderers take these over; until
// then emulated VRAM writes reach only the emulated memory and frames are not
// composited.
#include "AmbrelGlue.h"

u8 g_fontR[16];
u8 g_fontG[16];
u8 g_fontB[16];
bool gUseHW_OBJ_PLTT;

void initARenderers() {}
void killARenderers() {}
void renderARenderers() {}

void transferBGVRAM(const void*, u32, u32) {}
void transferOBJVRAM(const void*, u32, u32) {}

void QDT_SetLayerTileSize(int, int, int) {}
void QDT_SetLayerScreenSize(int, int) {}
void QDT_SetLayerPalette(int, const u16*) {}
void QDT_Hack16ColorTransfer(BOOL) {}
void WipeBGsToSolid(u16) {}
void SetFontColor(int, u8, u8, u8) {}
void SetUseOBJPAL0Tint(BOOL) {}
