/*
 * Passes allocation to the global operator new[] and operator delete[], and keeps a heap-end flag
 * that only its own accessors use.
 */
#include "Memory.h"

#include <new>

u32 g_allocFlags = 0;

namespace Memory {

u8 g_bExtended = 0;

void Init() { g_bExtended = 0; }

// A failed operator new[] throws instead of returning null.
void* Alloc(u32 size) { return ::operator new[](size); }
void* Alloc(const char*, int, u32 size) { return Alloc(size); }

// Blocks come from operator new[], so they go back through operator delete[].
void Free(void* p) { ::operator delete[](p); }
void Free(const char*, int, void* p) { Free(p); }

void SetPtrDescription(void*, const char*) {}

// The flag is stored inverted: bit 0 clear means top, so the initial 0 makes GetUseHeapEndTop
// answer true.
void SetUseHeapEndTop(bool top) {
    if (top)
        g_allocFlags &= ~1u;
    else
        g_allocFlags |= 1u;
}

bool GetUseHeapEndTop() { return !(g_allocFlags & 1u); }

void SwapHeapEndUse() { g_allocFlags ^= 1u; }

bool IsExtended() { return g_bExtended != 0; }

void GetMemState(MemState* state) {
    state->values[0] = 0x800000;
    state->values[1] = 128;
    state->values[2] = 0x800000;
    state->values[3] = 8192;
    state->values[4] = 128;
}

u32 GetHeapUsedListCount() { return 12345; }
u32 GetHeapFreeListCount() { return 123456; }

void Report() {}
void DumpHeap() {}
void CheckHeap() {}
void SetListWatch(bool) {}
bool ListWatch() { return false; }
void PrintHeapFreeSize(char*) {}

}  // namespace Memory
