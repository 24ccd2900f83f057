// The engine's allocation interface. On this platform it is a thin layer over
// the ordinary heap; the bookkeeping calls of the handheld's heap (block
// descriptions, heap-end choice, dumps, statistics) stay callable and do
// nothing or answer fixed values.
#pragma once
#include "AmbrelTypes.h"

// Bit 0 set: allocate from the heap's bottom. Allocation does not read it.
extern u32 g_allocFlags;

namespace Memory {

extern u8 g_bExtended;

// Five words with the fixed answers of this platform's heap.
struct MemState {
    u32 values[5];
};

void Init();

void* Alloc(u32 size);
void* Alloc(const char* file, int line, u32 size);
void Free(void* p);
void Free(const char* file, int line, void* p);

void SetPtrDescription(void* p, const char* description);

void SetUseHeapEndTop(bool top);
bool GetUseHeapEndTop();
void SwapHeapEndUse();

bool IsExtended();
void GetMemState(MemState* state);
u32 GetHeapUsedListCount();
u32 GetHeapFreeListCount();

void Report();
void DumpHeap();
void CheckHeap();
void SetListWatch(bool on);
bool ListWatch();
void PrintHeapFreeSize(char* buffer);

}  // namespace Memory
