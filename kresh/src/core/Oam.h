// The software sprite tables. Drawing code inserts hardware-format sprite
// records with a software priority during a frame; EndFrame sorts them into
// a finished screen table per engine, and the vertical blank copies engine
// A's table into the emulated sprite memory. Tables are double-buffered so a
// finished one is never changed while it waits for its vertical blank.
#pragma once
#include "AmbrelFX.h"
#include "AmbrelGX.h"
#include "AmbrelTypes.h"

class Oam {
public:
    enum : u32 {
        kNumSoftPriorities = 32,
        kMaxEntries = 384,     // the emulated sprite table the renderer reads
        kMaxMatrices = 256,    // software matrices per engine and frame
        kMaxMatrixSlots = 96,  // affine parameter slots in a 384-entry table
    };

    // A plain sprite for this frame; attr0's affine and hidden bits are
    // cleared. Priority 0 is frontmost; within one priority the sprite
    // inserted last lies in front. Entries beyond 384 in a frame are dropped.
    static void Insert(u32 engine, const GXOamAttr& attr, u32 softPriority);
    // An affine sprite. The identity matrix without double size is a plain
    // insert. Sprites that would need a 257th matrix in a frame are dropped.
    static void Insert(u32 engine, const MtxFx22& m, const GXOamAttr& attr, u32 softPriority);

    static void Init();
    static void BeginFrame();
    static void EndFrame();
    static void VBlank();

    // Handlers of the band-by-band table reload; the port raises neither
    // interrupt, so every frame is shown from the one screen table.
    static void VCount_WaitHBlank();
    static void HBlank();

    // The finished table of a buffer (0 or 1) and engine, for inspection.
    static const GXOamAttr* GetScreenTable(u32 buffer, u32 engine);
    static u32 GetWorkBufferIndex();
    static u32 GetRenderBufferIndex();
};
