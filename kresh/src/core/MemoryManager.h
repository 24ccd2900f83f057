// The engine's own first-fit heap over a caller-given region, with integrity
// checks. Blocks cover the region without gaps, in address order; each starts
// with a 32-byte header and the free blocks form a list in address order.
#pragma once
#include <cstdint>

#include "AmbrelTypes.h"

class MemoryManager {
public:
    struct State {
        u32 totalFree;
        u32 totalUsed;
        u32 largestFree;
        u32 freeBlocks;
        u32 usedBlocks;
        u32 stats[2];
    };

    enum : u32 {
        kHeaderSize = 32,
        kAllocFromTop = 1,  // flags bit 0 of alloc
    };

    void init(void* region, u32 size);
    void* alloc(u32 size, u32 flags);
    void free(void* p);

    void walkMemList();
    [[noreturn]] void memListCorrupt();

    void getState(State* state);
    void buildMemState(State* state);

    void setDescription(void*, const char*) {}
    void dumpMemHistory() {}
    void dumpHeap() {}

    // Fields, in order.
    uintptr_t m_firstBlock = 0;
    uintptr_t m_lastBlock = 0;
    uintptr_t m_freeHead = 0;
    uintptr_t m_regionStart = 0;
    uintptr_t m_regionEnd = 0;
    u32 m_stats[2] = {0, 0};
    u8 m_debug = 0;  // walk and check the lists before every alloc and free

private:
    u32 blockSize(uintptr_t block) const;
    void removeFree(uintptr_t block);
    void replaceFree(uintptr_t oldBlock, uintptr_t newBlock);
    void insertFree(uintptr_t block);
};
