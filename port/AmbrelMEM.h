// The OS arena (OS_), under the handheld SDK's names. The engine's memory
// manager does not use it; the bounds are fixed numbers.
#pragma once
#include "AmbrelTypes.h"

typedef enum {
    OS_ARENA_MAIN = 0,
    OS_ARENA_MAIN_SUBPRIV,
    OS_ARENA_MAINEX,
    OS_ARENA_ITCM,
    OS_ARENA_DTCM,
    OS_ARENA_SHARED,
    OS_ARENA_WRAM_MAIN,
    OS_ARENA_WRAM_SUB,
    OS_ARENA_WRAM_SUBPRIV,
} OSArenaId;

extern u32 g_MainHeap;  // the arena base: 0 after OS_InitArena

void OS_InitArena();
void OS_InitArenaEx();
// The base, or the base + 63.
void* OS_GetArenaLo(OSArenaId id);
void* OS_GetArenaHi(OSArenaId id);
void* OS_GetInitArenaLo(OSArenaId id);
void* OS_GetInitArenaHi(OSArenaId id);
