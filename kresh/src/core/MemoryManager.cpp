/*
 * Manages a caller's memory region as a chain of adjoining blocks, each starting with a header
 * that links both ways. Free blocks are also threaded on a list in rising address order. An
 * allocation takes the first block that fits from the bottom or the top and splits it when enough
 * remains; freeing joins a block with its free neighbours at once. So two free blocks never lie
 * side by side, and the code relies on that. init must run before anything else, and broken lists
 * end in a panic.
 */
#include "MemoryManager.h"

#include "Panic.h"

// Header word 0: the next block's address with bit 0 set for an allocated block
// and bit 1 for the last one (whose next address is the region's end); word 1:
// the previous block's address, 0 for the first. A free block keeps the
// address of the next free block in its first usable word.

namespace {

// Blocks start at multiples of 4, which leaves the two low bits of a next address for flags;
// NextOf strips them.
const uintptr_t kAllocated = 1;
const uintptr_t kLast = 2;
const uintptr_t kFlags = kAllocated | kLast;

uintptr_t& NextWord(uintptr_t block) { return reinterpret_cast<uintptr_t*>(block)[0]; }
uintptr_t& PrevWord(uintptr_t block) { return reinterpret_cast<uintptr_t*>(block)[1]; }
uintptr_t& FreeLink(uintptr_t block) { return *reinterpret_cast<uintptr_t*>(block + MemoryManager::kHeaderSize); }

uintptr_t NextOf(uintptr_t block) { return NextWord(block) & ~kFlags; }
bool IsAllocated(uintptr_t block) { return (NextWord(block) & kAllocated) != 0; }
bool IsLast(uintptr_t block) { return (NextWord(block) & kLast) != 0; }

}  // namespace

// The distance to the next block, so the header is included.
u32 MemoryManager::blockSize(uintptr_t block) const { return static_cast<u32>(NextOf(block) - block); }

// Rounds the region inward to multiples of 4 and makes it one free block that is first and last at
// once. Its next address is the region's end, where no header may be read.
void MemoryManager::init(void* region, u32 size) {
    uintptr_t begin = reinterpret_cast<uintptr_t>(region);
    uintptr_t start = (begin + 3) & ~uintptr_t(3);
    uintptr_t end = (begin + size) & ~uintptr_t(3);
    if (end < start + 2 * kHeaderSize)
        Panicf("Memory region of %u bytes is too small for a heap", size);
    m_regionStart = start;
    m_regionEnd = end;
    m_firstBlock = m_lastBlock = m_freeHead = start;
    NextWord(start) = end | kLast;
    PrevWord(start) = 0;
    FreeLink(start) = 0;
    m_stats[0] = m_stats[1] = 0;
    m_debug = 0;
}

// Reads the link out of the block itself, so it must run before that memory is reused or absorbed.
void MemoryManager::removeFree(uintptr_t block) {
    if (m_freeHead == block) {
        m_freeHead = FreeLink(block);
        return;
    }
    for (uintptr_t f = m_freeHead; f; f = FreeLink(f)) {
        if (FreeLink(f) == block) {
            FreeLink(f) = FreeLink(block);
            return;
        }
    }
}

// The new block takes over the old one's place without a search. Address order holds because the
// new block lies inside the old one, ahead of the next free block.
void MemoryManager::replaceFree(uintptr_t oldBlock, uintptr_t newBlock) {
    FreeLink(newBlock) = FreeLink(oldBlock);
    if (m_freeHead == oldBlock) {
        m_freeHead = newBlock;
        return;
    }
    for (uintptr_t f = m_freeHead; f; f = FreeLink(f)) {
        if (FreeLink(f) == oldBlock) {
            FreeLink(f) = newBlock;
            return;
        }
    }
}

// Keeps the list sorted by address, so an allocation from the bottom finds the lowest block that
// fits.
void MemoryManager::insertFree(uintptr_t block) {
    if (!m_freeHead || block < m_freeHead) {
        FreeLink(block) = m_freeHead;
        m_freeHead = block;
        return;
    }
    uintptr_t f = m_freeHead;
    while (FreeLink(f) && FreeLink(f) < block)
        f = FreeLink(f);
    FreeLink(block) = FreeLink(f);
    FreeLink(f) = block;
}

void* MemoryManager::alloc(u32 size, u32 flags) {
    if (m_debug)
        walkMemList();
    // Sizes go up to multiples of 32: 1 gives 32, 33 gives 64 and 0 stays 0. The second header
    // size leaves even a zero-size block room for the free link it needs once freed.
    const u32 rounded = (size + 31) & ~31u;
    const u32 needed = rounded + 2 * kHeaderSize;
    const bool fromTop = (flags & kAllocFromTop) != 0;

    uintptr_t block = 0;
    // The free list links only upward, so the search from the top walks all blocks backward
    // through their previous addresses.
    if (fromTop) {
        for (uintptr_t b = m_lastBlock; b; b = PrevWord(b)) {
            if (!IsAllocated(b) && blockSize(b) >= needed) {
                block = b;
                break;
            }
        }
    } else {
        for (uintptr_t f = m_freeHead; f; f = FreeLink(f)) {
            if (blockSize(f) >= needed) {
                block = f;
                break;
            }
        }
    }
    if (!block)
        Panicf("Out of memory trying to allocate %d bytes (use MEMDEBUG for module/line info)", rounded);

    const u32 have = blockSize(block);
    // A block with 36 bytes to spare is handed out whole, one with 40 is split. The caller may
    // therefore hold more than it asked for.
    if (have > needed + 36) {
        const uintptr_t tail = NextWord(block) & (~kFlags | kLast);  // next address and last flag
        if (fromTop) {
            // The upper part is allocated; the lower part stays free in place.
            uintptr_t upper = block + have - needed;
            NextWord(upper) = tail | kAllocated;
            PrevWord(upper) = block;
            // Also drops the last flag from the lower part; the upper part has taken it over
            // through tail. The free list needs no change, as the lower part keeps its address and
            // link.
            NextWord(block) = upper;
            if (tail & kLast)
                m_lastBlock = upper;
            else
                PrevWord(tail & ~kFlags) = upper;
            return reinterpret_cast<void*>(upper + kHeaderSize);
        }
        // The lower part is allocated; the rest takes its place in the free list.
        uintptr_t rest = block + needed;
        NextWord(rest) = tail;
        PrevWord(rest) = block;
        // Must happen before the block is returned: its free link lies in the bytes the caller
        // will overwrite.
        replaceFree(block, rest);
        NextWord(block) = rest | kAllocated;
        if (tail & kLast)
            m_lastBlock = rest;
        else
            PrevWord(tail & ~kFlags) = rest;
        return reinterpret_cast<void*>(block + kHeaderSize);
    }
    removeFree(block);
    NextWord(block) |= kAllocated;
    return reinterpret_cast<void*>(block + kHeaderSize);
}

void MemoryManager::free(void* p) {
    if (m_debug)
        walkMemList();
    if (!p)
        Panic("Attempt to free NULL pointer (use MEMDEBUG for module/line info)");
    const uintptr_t block = reinterpret_cast<uintptr_t>(p) - kHeaderSize;
    // The range tests come first so that no header outside the region is read. IsAllocated turns
    // away a block that is already marked free.
    const bool valid = (block & 3) == 0 && block >= m_regionStart && block < m_regionEnd && NextOf(block) > block &&
                       NextOf(block) <= m_regionEnd && IsAllocated(block);
    if (!valid)
        Panicf("Attempt to free invalid pointer (%p) (use MEMDEBUG for module/line info)", p);

    NextWord(block) &= ~kAllocated;
    insertFree(block);

    // Joins upward first, then downward. With A and C free around B, freeing B first absorbs C,
    // then A absorbs the result, leaving one block at A. One step each way is enough, since free
    // blocks never adjoin.
    uintptr_t merged = block;
    if (!IsLast(merged)) {
        uintptr_t next = NextOf(merged);
        if (!IsAllocated(next)) {
            // Unlinked before its header is taken over, or the free list would keep an address
            // inside the merged block.
            removeFree(next);
            NextWord(merged) = NextWord(next);  // free, with the next block's last flag
            if (IsLast(merged))
                m_lastBlock = merged;
            else
                PrevWord(NextOf(merged)) = merged;
        }
    }
    uintptr_t prev = PrevWord(merged);
    if (prev && !IsAllocated(prev)) {
        removeFree(merged);
        NextWord(prev) = NextWord(merged);
        if (IsLast(prev))
            m_lastBlock = prev;
        else
            PrevWord(NextOf(prev)) = prev;
    }
}

// Checks the block chain, then the free list, then the total size, and panics at the first
// mismatch. With m_debug set, it runs before each alloc and free.
void MemoryManager::walkMemList() {
    auto linkOk = [this](uintptr_t from, uintptr_t to) {
        return (to & 3) == 0 && to >= m_regionStart && to > from && to <= m_regionEnd;
    };
    if (m_firstBlock != m_regionStart || (m_firstBlock & 3) || PrevWord(m_firstBlock) != 0)
        Panic("Head of memory list is invalid");
    u32 total = 0;
    uintptr_t block = m_firstBlock;
    uintptr_t before = 0;
    for (;;) {
        uintptr_t next = NextOf(block);
        if (!linkOk(block, next) || PrevWord(block) != before) {
            // The current block's own words are suspect, so the report names the block before it,
            // if there is one.
            uintptr_t good = before ? before : block;
            Panicf("Last good link: %d bytes at %p from module %s, line %d", (int)blockSize(good),
                   reinterpret_cast<void*>(good), "<Use MEMDEBUG>", 0);
        }
        total += blockSize(block);
        if (IsLast(block))
            break;
        // A block that reaches the region's end must carry the last flag; going on would read a
        // header past the region.
        if (next >= m_regionEnd) {
            Panicf("Last good link: %d bytes at %p from module %s, line %d", (int)blockSize(block),
                   reinterpret_cast<void*>(block), "<Use MEMDEBUG>", 0);
        }
        before = block;
        block = next;
    }
    if (m_freeHead) {
        if ((m_freeHead & 3) || m_freeHead < m_regionStart || m_freeHead >= m_regionEnd)
            Panic("Head of free list is invalid");
        for (uintptr_t f = m_freeHead; FreeLink(f); f = FreeLink(f)) {
            uintptr_t next = FreeLink(f);
            // linkOk accepts the region's end, which suits the last block's next address; a free
            // link must name a real block, so the end is refused here.
            if (!linkOk(f, next) || next >= m_regionEnd)
                Panicf("Last good free list link: %d bytes at %p from module %s, line %d", (int)blockSize(f),
                       reinterpret_cast<void*>(f), "<Use MEMDEBUG>", 0);
        }
    }
    // The sizes add up to the distance from the start to the end of the flagged last block, so a
    // difference means that block stops short of the region's end.
    const u32 regionSize = static_cast<u32>(m_regionEnd - m_regionStart);
    if (total != regionSize)
        Panicf(
            "Memory list and free list look ok, but all nodes in memory list add up to %d bytes (should be %d bytes)",
            (int)total, (int)regionSize);
}

// Panics in either case: in the walk if it finds damage, otherwise with its own message.
void MemoryManager::memListCorrupt() {
    walkMemList();
    Panic("List walk reveals no bad links, and memory list size checks out... go figure");
}

void MemoryManager::getState(State* state) { buildMemState(state); }

// Sizes include headers, so totalFree and totalUsed together make up the region. A request fits
// only if its rounded size plus two headers is at most largestFree.
void MemoryManager::buildMemState(State* state) {
    state->totalFree = state->totalUsed = state->largestFree = state->freeBlocks = state->usedBlocks = 0;
    for (uintptr_t b = m_firstBlock; b;) {
        u32 size = blockSize(b);
        if (IsAllocated(b)) {
            state->totalUsed += size;
            ++state->usedBlocks;
        } else {
            state->totalFree += size;
            ++state->freeBlocks;
            if (size > state->largestFree)
                state->largestFree = size;
        }
        b = IsLast(b) ? 0 : NextOf(b);
    }
    state->stats[0] = m_stats[0];
    state->stats[1] = m_stats[1];
}
