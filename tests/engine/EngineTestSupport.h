// Shared by the engine tests: a clean emulated machine and small readers of it.
#pragma once
#include "AmbrelGX.h"
#include "AmbrelTypes.h"
#include "EngineFrame.h"
#include "Game.h"

namespace enginetest {

// A switch the test state requests in its next Update.
extern GameStateId g_requestInUpdate;

using testsupport::CommitVBlank;
using testsupport::ResetMachine;

inline u32 Reg32(u32 offset) { return HW_RegRead32(offset); }
inline u16 Reg16(u32 offset) { return HW_RegRead16(offset); }
inline u16 Pltt(const u8* palette, u32 index) { return HW_Load16(palette + 2 * index); }

}  // namespace enginetest
