// Video memory claimed by a screen: a VRamBank assigns a bank combination to
// one use and sets up its allocator; its destructor shuts the allocator down
// and gives the banks back. BgVram hands out background character slots
// (16 KB) and screen slots (2 KB), ObjVram sprite character names, TexVram
// stands for texture memory (empty: nothing draws in 3D).
#pragma once
#include "AmbrelGX.h"
#include "AmbrelTypes.h"

class VRamBank {
public:
    explicit VRamBank(GXVRamBG banks);
    explicit VRamBank(GXVRamSubBG banks);
    explicit VRamBank(GXVRamOBJ banks);
    explicit VRamBank(GXVRamSubOBJ banks);
    VRamBank(GXVRamTex tex, GXVRamTexPltt texPltt, bool flag);
    explicit VRamBank(GXVRamClearImage banks);
    explicit VRamBank(GXVRamBGExtPltt banks);
    explicit VRamBank(GXVRamOBJExtPltt banks);
    explicit VRamBank(GXVRamSubBGExtPltt banks);
    explicit VRamBank(GXVRamSubOBJExtPltt banks);
    ~VRamBank();

    VRamBank(const VRamBank&) = delete;
    VRamBank& operator=(const VRamBank&) = delete;

    static void ResetAll();

private:
    void (*m_shutdown)();
};

class BgVram {
public:
    // Assigns the banks to engine A's (or B's) backgrounds and sets up the
    // allocator with their size; a combination without a size is fatal.
    static void Init(GXVRamBG banks);
    static void Init(GXVRamSubBG banks);
    static void Init(u32 engine, u32 bytes);

    // First slot of a run of count free slots. Character slots are taken from
    // the top down, screen slots from the bottom up; a character slot covers
    // the same memory as eight screen slots, and neither kind is handed out
    // over the other. No room ends the application (OS_Terminate); count 0
    // gives 0.
    static s32 AllocCharSlots(u32 engine, u32 count);
    static s32 AllocScreenSlots(u32 engine, u32 count);
    static void FreeCharSlots(u32 engine, u32 first, u32 count);
    static void FreeScreenSlots(u32 engine, u32 first, u32 count);

    // Copies into background VRAM (only engine A's is emulated).
    static void Write(u32 engine, u32 offset, const void* src, u32 size);

    // Fatal while slots are still taken; gives the banks back.
    static void Shutdown(u32 engine);
    static void Dump(u32 engine);

    static u32 GetMaxCharSlots(u32 engine);
    static u32 GetMaxScreenSlots(u32 engine);
    static u32 GetUsedCharSlots(u32 engine);
    static u32 GetUsedScreenSlots(u32 engine);
};

class ObjVram {
public:
    // Engine A's sprite banks set up the name allocators of both engines.
    static void Init(GXVRamOBJ banks);
    static void Init(GXVRamSubOBJ banks);
    // Names are 32 bytes up to 32 KB of memory, 64 up to 64 KB, 128 up to
    // 128 KB and 256 above; no more names than the emulated 128 KB of sprite
    // memory holds.
    static void Init(u32 engine, u32 bytes);

    // First name of count free consecutive names; none left is fatal.
    static s32 AllocNames(u32 engine, u32 count);
    static void FreeNames(u32 engine, u32 first, u32 count);

    static void Shutdown(u32 engine);
    static void Dump(u32 engine);

    static u32 GetGranularityShift(u32 engine);
    static u32 GetMaxNames(u32 engine);
};

// Texture image and texture palette memory. Nothing on this console draws in
// 3D, so the memory itself is not emulated; the allocators hand out byte
// addresses in its address space (texels 8-byte aligned, so that address >> 3
// fits 16 bits; palettes 16-byte aligned) and track what is in use. Running
// out is fatal. Init and Shutdown leave the allocations alone.
class TexVram {
public:
    enum : u32 {
        kTexBytes = 512 * 1024,
        kTexUnit = 8,
        kPaletteBytes = 96 * 1024,
        kPaletteUnit = 16,
    };

    static void Init();
    static void Shutdown();
    static u32 AllocTexels(u32 size);
    static u32 AllocCompressedTexels(u32 size);
    static u32 AllocPalette(u32 size, bool fourColour = false);
    // Gives back what an allocation of size bytes at address took; a range
    // outside the memory is ignored.
    static void FreeTexels(u32 address, u32 size);
    static void FreeCompressedTexels(u32 address, u32 size);
    static void FreePalette(u32 address, u32 size);
    // Bytes in use.
    static u32 TotalSize();
    static u32 TotalSizePalette();
    static void Dump();
};
