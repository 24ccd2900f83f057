/*
 * Collects copy requests during a frame and carries them out in VBlank, textures first, then
 * texture palettes, then background and sprite data, each queue in the order it was filled. The
 * queues hold source pointers, not data, so a source must stay unchanged until VBlank has run.
 * GetTransferBuffer supplies memory for this, and BeginFrame takes it all back, which is why
 * BeginFrame has to follow the VBlank that used it.
 */
#include "VBlankDma.h"

#include <new>

#include "AmbrelGX.h"
#include "AmbrelMI.h"
#include "GfxRegs.h"
#include "Memory.h"
#include "Panic.h"

namespace {

const char* const kPath = "kresh/src/VBlankDma.cpp";

struct Transfer {
    u32 dest;
    u32 size;
    const void* src;
    u32 target;  // standard queue only: index into g_dmaBaseAddrs
};

// Heap transfer buffers: a header linking the blocks, then the data.
struct alignas(16) HeapBlock {
    // The alignment makes the header a multiple of 16 bytes long, so the data behind it is aligned
    // as well as the block itself.
    HeapBlock* next;
    HeapBlock* prev;
};

alignas(16) u8 s_staticBuffer[VBlankDma::kStaticBufferSize];
// Stays below kStaticBufferSize and is a multiple of 4.
u32 s_staticPos = 0;
HeapBlock* s_heapHead = nullptr;
HeapBlock* s_heapTail = nullptr;
u32 s_heapCount = 0;

Transfer g_standardTransferQueue[VBlankDma::kStandardQueueSize];
u32 g_standardTransferQueueSize = 0;
// The texture queues keep addresses and sizes in 4-byte units.
Transfer g_texTransferQueue[VBlankDma::kTexQueueSize];
u32 g_texTransferQueueSize = 0;
Transfer g_texPalTransferQueue[VBlankDma::kTexPalQueueSize];
u32 g_texPalTransferQueueSize = 0;

// Targets of standard transfers: 0 main sprite VRAM, 1 sub sprite VRAM,
// 2 main BG VRAM, 3 sub BG VRAM (the sub ones are small placeholders).
u8* const g_dmaBaseAddrs[4] = {HW_OBJ_VRAM, HW_DB_OBJ_VRAM, HW_BG_VRAM, HW_DB_BG_VRAM};
const u32 g_dmaSizes[4] = {HW_OBJ_VRAM_SIZE, HW_DB_OBJ_VRAM_SIZE, HW_BG_VRAM_SIZE, HW_DB_BG_VRAM_SIZE};

// Both checks come before an entry is taken, so a bad request never reaches the queue. The range
// test compares the offset first and then the size with what is left, because destOffset + size
// could wrap around. The target indexes the tables unchecked and must be 0 to 3.
void QueueStandard(u32 target, u32 destOffset, const void* src, u32 size) {
    PanicUnless(g_standardTransferQueueSize < VBlankDma::kStandardQueueSize, kPath, 48,
                "g_standardTransferQueueSize < ARRAY_SIZE(g_standardTransferQueue)");
    // The sub engine's VRAM is only a placeholder: nothing may be copied
    // beyond the memory that exists.
    PanicUnless(destOffset <= g_dmaSizes[target] && size <= g_dmaSizes[target] - destOffset, kPath, 52,
                "destOffset + size <= g_dmaSizes[target]");
    Transfer& t = g_standardTransferQueue[g_standardTransferQueueSize++];
    t.dest = destOffset;
    t.size = size;
    t.src = src;
    t.target = target;
}

}  // namespace

// Queues and transfer buffers start empty, also when the engine is started
// again in the same process.
void VBlankDma::Init() {
    // Frees the buffers but leaves the queues alone, so their counts are cleared separately.
    BeginFrame();
    g_standardTransferQueueSize = g_texTransferQueueSize = g_texPalTransferQueueSize = 0;
}

void* VBlankDma::GetTransferBuffer(u32 size) {
    // Rounds in 64 bits so that a size near 4 GB cannot wrap to 0. A request for 5 bytes takes 8;
    // 508 may still be static, while 509 rounds to 512 and goes to the heap. The fit test is
    // strict: a request that would fill the static buffer exactly gets a heap block. Size 0
    // returns the current position without moving it, so the next static request gets the same
    // address.
    u64 rounded = (u64(size) + 3) & ~u64(3);
    if (rounded < kHeapThreshold && s_staticPos + rounded < kStaticBufferSize) {
        void* p = s_staticBuffer + s_staticPos;
        s_staticPos += u32(rounded);
        return p;
    }
    // Allocated as a byte array because BeginFrame deletes it as one; the header has no destructor
    // that would need to run.
    u8* raw = new u8[sizeof(HeapBlock) + rounded];
    Memory::SetPtrDescription(raw, "VBlank transfer buffer");
    HeapBlock* block = new (raw) HeapBlock;
    block->next = nullptr;
    block->prev = s_heapTail;
    if (s_heapTail)
        s_heapTail->next = block;
    else
        s_heapHead = block;
    s_heapTail = block;
    ++s_heapCount;
    return raw + sizeof(HeapBlock);
}

// Engine 0 becomes target 2 and engine 1 target 3, the background entries of the tables.
void VBlankDma::BgTransfer(u32 engine, u32 destOffset, const void* src, u32 size) {
    QueueStandard((engine & 1) + 2, destOffset, src, size);
}

void VBlankDma::ObjTransfer(u32 engine, u32 destOffset, const void* src, u32 size) {
    QueueStandard(engine & 1, destOffset, src, size);
}

void VBlankDma::TexTransfer(u32 dest, const void* src, u32 size) {
    PanicUnless(g_texTransferQueueSize < kTexQueueSize, kPath, 95,
                "g_texTransferQueueSize < ARRAY_SIZE(g_texTransferQueue)");
    Transfer& t = g_texTransferQueue[g_texTransferQueueSize++];
    // Dividing by 4 drops the low two bits: a size of 10 would load 8 bytes, hence the alignment
    // rule for callers.
    t.dest = dest / 4;
    t.size = size / 4;
    t.src = src;
    t.target = 0;
}

void VBlankDma::TexPalTransfer(u32 dest, const void* src, u32 size) {
    PanicUnless(g_texPalTransferQueueSize < kTexPalQueueSize, kPath, 105,
                "g_texPalTransferQueueSize < ARRAY_SIZE(g_texPalTransferQueue)");
    Transfer& t = g_texPalTransferQueue[g_texPalTransferQueueSize++];
    t.dest = dest / 4;
    t.size = size / 4;
    t.src = src;
    t.target = 0;
}

void VBlankDma::BeginFrame() {
    s_staticPos = 0;
    while (s_heapHead) {
        HeapBlock* block = s_heapHead;
        // The link is read before the block that holds it is freed.
        s_heapHead = block->next;
        delete[] reinterpret_cast<u8*>(block);
    }
    // The tail would otherwise point to freed memory, and the next heap request would link to it.
    s_heapTail = nullptr;
    s_heapCount = 0;
}

// When the flag is not set, the queues stay as they are and wait for a later call.
void VBlankDma::VBlank() {
    if (!g_bFrameEndVBlank)
        return;
    // An empty queue skips the begin and end calls as well as the loads.
    if (g_texTransferQueueSize != 0) {
        GX_BeginLoadTex();
        for (u32 i = 0; i < g_texTransferQueueSize; ++i) {
            const Transfer& t = g_texTransferQueue[i];
            GX_LoadTex(t.src, t.dest * 4, t.size * 4);
        }
        g_texTransferQueueSize = 0;
        GX_EndLoadTex();
    }
    if (g_texPalTransferQueueSize != 0) {
        GX_BeginLoadTexPltt();
        for (u32 i = 0; i < g_texPalTransferQueueSize; ++i) {
            const Transfer& t = g_texPalTransferQueue[i];
            GX_LoadTexPltt(t.src, t.dest * 4, t.size * 4);
        }
        g_texPalTransferQueueSize = 0;
        GX_EndLoadTexPltt();
    }
    for (u32 i = 0; i < g_standardTransferQueueSize; ++i) {
        const Transfer& t = g_standardTransferQueue[i];
        // Offset and size are in bytes here, unlike the texture entries, which are multiplied back
        // by 4.
        MI_DmaCopy32(0, t.src, g_dmaBaseAddrs[t.target] + t.dest, t.size);
    }
    g_standardTransferQueueSize = 0;
}

u32 VBlankDma::GetStandardQueueSize() { return g_standardTransferQueueSize; }
u32 VBlankDma::GetHeapBlockCount() { return s_heapCount; }
// True for the whole buffer, including parts not handed out; the address just past its end is
// outside.
bool VBlankDma::IsStaticBuffer(const void* p) {
    const u8* b = static_cast<const u8*>(p);
    return b >= s_staticBuffer && b < s_staticBuffer + kStaticBufferSize;
}
