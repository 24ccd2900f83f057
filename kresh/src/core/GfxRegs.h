// The engine's only writer of the display registers of both 2D engines.
//
// During a frame, game code describes the next picture (which backgrounds are
// shown with which control bits, scroll and affine parameters, blanking) into
// a work shadow; EndFrame makes it the render shadow, and the vertical-blank
// handler copies the render shadow into the emulated registers. Brightness,
// blending and the mode settings are single-copy and take effect at the next
// committed vertical blank.
#pragma once
#include "AmbrelFX.h"
#include "AmbrelGX.h"
#include "AmbrelTypes.h"

enum EngineId : u32 {
    kEngineA = 0,  // main engine
    kEngineB = 1,  // sub engine
};

// Set by Game::Loop just before it waits for the vertical blank, cleared by
// the engine's vertical-blank handler after all commits. The commit functions
// of the frame modules commit only while it is set.
extern u8 g_bFrameEndVBlank;

class GfxRegs {
public:
    // ---- Per-frame description (work buffer); engine 0 or 1, bg 0 to 3 ----

    // A text background shown this frame. screenBase and charBase are byte
    // offsets in the engine's BG VRAM (2 KB and 16 KB units). The extended
    // palette choice is not used.
    static void DisplayBg(u32 engine, u32 bg, u32 priority, s32 x, s32 y, GXBGScrSizeText size, GXBGColorMode colorMode,
                          u32 screenBase, u32 charBase, GXBGExtPltt extPltt);
    // An affine background shown this frame; centre and position are fx32.
    static void DisplayBgAffine(u32 engine, u32 bg, u32 priority, const MtxFx22& m, fx32 centreX, fx32 centreY, fx32 x,
                                fx32 y, GXBGScrSizeAffine size, GXBGAreaOver areaOver, u32 screenBase, u32 charBase);
    // The engine shows nothing this frame; colour 0 also forces brightness
    // to -16 at the commit.
    static void Blank(u32 engine, u16 colour);
    // Whether the last finished frame (the render buffer) blanks the engine.
    static bool IsBlanked(u32 engine);
    static void Set3DAttribs(u32 priority, u32 xOffset);

    // ---- Immediate settings ------------------------------------------------

    // -16 (black) to 16 (white).
    static void SetBrightness(u32 engine, s32 level);
    static s32 GetBrightness(u32 engine);
    static void SetDispMode(GXDispMode mode);
    static void SetBgMode(u32 engine, GXBGMode mode);
    static void Enable3D();
    static void Disable3D();
    static void Set3DSwapMode(u32 sortMode, u32 bufferMode);

    static void SetDispSelect(u32 sel);
    static void ToggleDispSelect();
    static u32 GetDispSelect();
    static void SetTopEngine(u32 engine);
    static u32 GetTopEngine();
    static void SetBottomEngine(u32 engine);
    static u32 GetBottomEngine();

    static void Set2DBlendSrc(u32 engine, u32 planes);
    static void Set2DBlendDest(u32 engine, u32 planes);
    static void Set2DBlendNone(u32 engine);
    static void Set2DBlendAlpha(u32 engine, u32 srcBlend, u32 destBlend);
    static void Set2DBlendAlpha(u32 engine, u32 alpha);
    static void Set2DBlendBrightness(u32 engine, s32 brightness);

    // ---- Frame hooks ---------------------------------------------------------

    // Start-up and every game-state switch: the default settings, both engines
    // blanked in both buffers, and the 3D state.
    static void Init();
    // First frame-end hook: checks the affine set-up, latches the blend
    // registers and makes the work buffer the render buffer.
    static void EndFrame();
    // After the frame is marked ended, before the vertical-blank wait.
    static void HackSwap();
    // First commit of the vertical-blank handler.
    static void VBlank();
};
