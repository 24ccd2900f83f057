// The OS arena: fixed bounds that nothing allocates from.
#include "AmbrelMEM.h"

#include <cstdint>

// Answers every arena query from the one base word, whichever arena id is passed; after
// OS_InitArena the bounds are addresses 0 and 63, numbers rather than usable memory.
u32 g_MainHeap;

void OS_InitArena() { g_MainHeap = 0; }
void OS_InitArenaEx() {}

static void* ArenaAddress(u32 value) { return reinterpret_cast<void*>(static_cast<uintptr_t>(value)); }

void* OS_GetArenaLo(OSArenaId) { return ArenaAddress(g_MainHeap); }
void* OS_GetArenaHi(OSArenaId) { return ArenaAddress(g_MainHeap + 63); }
void* OS_GetInitArenaLo(OSArenaId) { return ArenaAddress(g_MainHeap); }
void* OS_GetInitArenaHi(OSArenaId) { return ArenaAddress(g_MainHeap + 63); }
