// The frame state shared by the engine's modules, and the tail of every
// vertical-blank wait. Kept apart from the game loop so that engine and port
// code can use them without pulling in the game's state table.
#include "AmbrelGlue.h"
#include "AmbrelOS.h"
#include "AmbrelOSc.h"
#include "DynamicDL.h"
#include "Game.h"
#include "GfxRegs.h"
#include "HwPalette.h"
#include "KernelMPI.h"
#include "Oam.h"
#include "SpBgLayer.h"
#include "SpBgTileset.h"
#include "SpGeAnim.h"
#include "SpObjAnim.h"
#include "VBlankDma.h"

u32 g_vblankCounter = 0;
u8 g_bFrameEndVBlank = 0;
u32 g_frameInterval = 1;

namespace Time {
u32 g_systemTicks = 0;
u32 g_instanceATicks = 0;
u32 g_instanceBTicks = 0;
}  // namespace Time

void SetFrameInterval(u32 interval) { g_frameInterval = interval; }
u32 GetFrameInterval() { return g_frameInterval; }

void Game::BeginFrameHooks() {
    ResetDynamicDLs();
    VBlankDma::BeginFrame();
    Oam::BeginFrame();
    Sp::GeFrame::BeginEngineFrame();
    Sp::ObjFrame::BeginEngineFrame();
    Sp::BgLayer::BeginEngineFrame();
    Sp::BgTileset::BeginEngineFrame();
}

void Game::EndFrameHooks() {
    GfxRegs::EndFrame();  // this frame's blanking is on show from now on
    Oam::EndFrame();
    HwPalette::EndFrame();
    Sp::GeFrame::EndEngineFrame();
    Sp::ObjFrame::EndEngineFrame();
    Sp::BgLayer::EndEngineFrame();
    Sp::BgTileset::EndEngineFrame();
    DC_FlushAll();
}

void Game::VBlankHooks() {
    GfxRegs::VBlank();
    Oam::VBlank();
    VBlankDma::VBlank();
    Sp::BgTileset::VBlank();
    HwPalette::VBlank();
}

// Composite and present what the vertical-blank handler committed, then yield
// the processor once per frame. The game sets no frame rate of its own: one
// engine frame runs per application-manager tick.
void QDT_HackVBLWait() {
    renderARenderers();
    Corvane::Tessel::CKernelMPI().TaskSleep(1);
}
