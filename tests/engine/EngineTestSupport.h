// Shared by the engine tests: a clean emulated machine and small readers of it.
#pragma once
#include "AmbrelGX.h"
#include "AmbrelTypes.h"
#include "Game.h"

namespace enginetest {

// A switch the test state requests in its next Update.
extern GameStateId g_requestInUpdate;

// Zeroes the registers, memories and palettes and the bank bookkeeping.
void ResetMachine();

// Runs one frame's commit the way the vertical-blank handler does, with the
// frame-ended flag set.
void CommitFrame();

inline u32 Reg32(u32 offset) { return HW_RegRead32(offset); }
inline u16 Reg16(u32 offset) { return HW_RegRead16(offset); }
inline u16 Pltt(const u8* palette, u32 index) { return HW_Load16(palette + 2 * index); }

}  // namespace enginetest
