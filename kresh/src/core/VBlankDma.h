// Video-memory transfers that must wait for the vertical blank of the
// finished frame, and the short-lived buffers that hold their source data
// until they have run (given back at the start of the next frame).
#pragma once
#include "AmbrelTypes.h"

class VBlankDma {
public:
    enum : u32 {
        kStaticBufferSize = 8192,
        kHeapThreshold = 512,  // rounded sizes from here on come from the heap
        kStandardQueueSize = 128,
        kTexQueueSize = 512,
        kTexPalQueueSize = 512,
    };

    static void Init();
    // Memory for size bytes (rounded up to a multiple of 4), valid until the
    // next BeginFrame: small requests share the static buffer, larger ones
    // (or those that no longer fit) get a heap block.
    static void* GetTransferBuffer(u32 size);

    // Copies into an engine's background or sprite VRAM at the vertical blank.
    // A destination outside the emulated memory is fatal.
    static void BgTransfer(u32 engine, u32 destOffset, const void* src, u32 size);
    static void ObjTransfer(u32 engine, u32 destOffset, const void* src, u32 size);
    // Texture image and texture palette loads; 4-byte aligned addresses and sizes.
    static void TexTransfer(u32 dest, const void* src, u32 size);
    static void TexPalTransfer(u32 dest, const void* src, u32 size);

    // Frame-begin hook: resets the static buffer and frees the heap blocks.
    static void BeginFrame();
    // Third commit of the vertical-blank handler.
    static void VBlank();

    // For inspection: queued standard transfers and live heap blocks.
    static u32 GetStandardQueueSize();
    static u32 GetHeapBlockCount();
    static bool IsStaticBuffer(const void* p);
};
