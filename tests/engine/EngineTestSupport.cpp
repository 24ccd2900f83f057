#include "EngineTestSupport.h"

#include <cstring>

#include "Game.h"
#include "GfxRegs.h"
#include "HwPalette.h"
#include "Oam.h"
#include "VBlankDma.h"

// The game module supplies the state table and its log records; the engine
// tests need neither.
Game::State* GameState::Create(GameStateId) { return nullptr; }
void Ambrel_LogStateChange(GameStateId, GameStateId) {}

// The render glue without a GL context.
extern "C" {
void __wrap__Z14transferBGVRAMPKvjj(const void*, u32, u32) {}
void __wrap__Z16renderARenderersv() {}
}

namespace enginetest {

void ResetMachine() {
    std::memset(HW_IOREG, 0, sizeof HW_IOREG);
    std::memset(HW_BG_VRAM, 0, sizeof HW_BG_VRAM);
    std::memset(HW_OBJ_VRAM, 0, sizeof HW_OBJ_VRAM);
    std::memset(HW_OAM, 0, sizeof HW_OAM);
    std::memset(HW_PLTT, 0, sizeof HW_PLTT);
    GX_InitGXState();
    g_bFrameEndVBlank = 0;
}

void CommitFrame() {
    g_bFrameEndVBlank = 1;
    GfxRegs::VBlank();
    Oam::VBlank();
    VBlankDma::VBlank();
    HwPalette::VBlank();
    g_bFrameEndVBlank = 0;
}

}  // namespace enginetest
