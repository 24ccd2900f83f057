/*
 * Tracks who holds which part of video memory, using bit maps for background slots, sprite names
 * and texture units. A VRamBank sets up its use when constructed and keeps the function that its
 * destructor calls to end it. Background and sprite requests need an Init first, because their
 * limits are 0 without one, whereas the texture maps work from program start. The maps store no
 * lengths, so callers must keep the first index and count, or address and size, to give memory
 * back.
 */
#include "VRamBank.h"

#include "AmbrelGlue.h"
#include "AmbrelOS.h"
#include "Panic.h"

namespace {

const char* const kPath = "kresh/src/VRamBank.cpp";

// ---- Background slots -----------------------------------------------------

struct BgAllocator {
    bool setUp;
    u32 maxCharSlots;    // 16 KB each, at most 16
    u32 maxScreenSlots;  // 2 KB each, at most 32
    u32 usedCharSlots;   // bit n: slot n taken
    u32 usedScreenSlots;
};
// Index 0 is engine A, 1 is engine B. The two never affect each other.
BgAllocator s_bg[2];

// One character slot spans eight screen slots: slot 2 is free only if screen slots 16 to 23 are
// too. The k >= 4 test must come first, as it also keeps the shift below 32.
bool CharSlotFree(const BgAllocator& a, u32 k) {
    if (a.usedCharSlots & (1u << k))
        return false;
    // Character slots 0-3 cover the memory of the 32 screen slots.
    return k >= 4 || (a.usedScreenSlots & (0xFFu << (8 * k))) == 0;
}

// Screen slot 17 lies in character slot 17 >> 3 = 2, so either one being taken blocks it.
bool ScreenSlotFree(const BgAllocator& a, u32 i) {
    return (a.usedScreenSlots & (1u << i)) == 0 && (a.usedCharSlots & (1u << (i >> 3))) == 0;
}

// Sets bits one by one, so a count of 32 needs no shift by 32, which would be undefined. First 3
// and count 2 give 0x18; count 0 gives 0, and bits past 31 are left out.
u32 RunMask(u32 first, u32 count) {
    u32 mask = 0;
    for (u32 i = first; i < first + count && i < 32; ++i)
        mask |= 1u << i;
    return mask;
}

// ---- Sprite names -----------------------------------------------------------

struct ObjAllocator {
    bool setUp;
    u32 shift;  // a name is 1 << shift bytes
    u32 granularity;
    u32 mask;
    // Limits the search in AllocNames; the map itself also shows names beyond it as free.
    u32 maxNames;
    u32 freeMap[32];  // 1024 names, set bit = free, most significant bit first
};
ObjAllocator s_obj[2];

const u32 kEmulatedObjVramSize = HW_OBJ_VRAM_SIZE;

// Name 0 is bit 31 of word 0 and name 33 is bit 30 of word 1.
bool NameFree(const ObjAllocator& a, u32 n) { return (a.freeMap[n >> 5] >> (31 - (n & 31))) & 1; }

void SetNames(ObjAllocator& a, u32 first, u32 count, bool free) {
    for (u32 n = first; n < first + count && n < 1024; ++n) {
        u32 bit = 1u << (31 - (n & 31));
        if (free)
            a.freeMap[n >> 5] |= bit;
        else
            a.freeMap[n >> 5] &= ~bit;
    }
}

// Shut-down functions a VRamBank keeps.
void ShutdownBg0() { BgVram::Shutdown(0); }
// m_shutdown takes no argument, so each engine needs a function of its own.
void ShutdownBg1() { BgVram::Shutdown(1); }
void ShutdownObj0() { ObjVram::Shutdown(0); }
void ShutdownObj1() { ObjVram::Shutdown(1); }
void ShutdownTex() { TexVram::Shutdown(); }
// The clear image and the extended palettes have no allocator here; ending their use only disables
// the bank.
void DisableClearImage() { GX_DisableBankForClearImage(); }
void DisableBGExtPltt() { GX_DisableBankForBGExtPltt(); }
void DisableOBJExtPltt() { GX_DisableBankForOBJExtPltt(); }
void DisableSubBGExtPltt() { GX_DisableBankForSubBGExtPltt(); }
void DisableSubOBJExtPltt() { GX_DisableBankForSubOBJExtPltt(); }

}  // namespace

// ---- VRamBank -------------------------------------------------------------------

VRamBank::VRamBank(GXVRamBG banks) : m_shutdown(ShutdownBg0) { BgVram::Init(banks); }
VRamBank::VRamBank(GXVRamSubBG banks) : m_shutdown(ShutdownBg1) { BgVram::Init(banks); }
VRamBank::VRamBank(GXVRamOBJ banks) : m_shutdown(ShutdownObj0) { ObjVram::Init(banks); }
VRamBank::VRamBank(GXVRamSubOBJ banks) : m_shutdown(ShutdownObj1) { ObjVram::Init(banks); }
// The bank arguments are ignored: no texture bank is assigned.
VRamBank::VRamBank(GXVRamTex, GXVRamTexPltt, bool) : m_shutdown(ShutdownTex) { TexVram::Init(); }
VRamBank::VRamBank(GXVRamClearImage banks) : m_shutdown(DisableClearImage) { GX_SetBankForClearImage(banks); }
VRamBank::VRamBank(GXVRamBGExtPltt banks) : m_shutdown(DisableBGExtPltt) { GX_SetBankForBGExtPltt(banks); }
VRamBank::VRamBank(GXVRamOBJExtPltt banks) : m_shutdown(DisableOBJExtPltt) { GX_SetBankForOBJExtPltt(banks); }
VRamBank::VRamBank(GXVRamSubBGExtPltt banks) : m_shutdown(DisableSubBGExtPltt) { GX_SetBankForSubBGExtPltt(banks); }
VRamBank::VRamBank(GXVRamSubOBJExtPltt banks) : m_shutdown(DisableSubOBJExtPltt) { GX_SetBankForSubOBJExtPltt(banks); }

// For backgrounds this is fatal while slots are taken, so whatever holds slots must release them
// before its VRamBank goes.
VRamBank::~VRamBank() { m_shutdown(); }

// Can be called whether or not anything was set up, but background slots must all have been given
// back. Sprite names still in use do not stop it.
void VRamBank::ResetAll() {
    ObjVram::Shutdown(0);
    ObjVram::Shutdown(1);
    BgVram::Shutdown(0);
    BgVram::Shutdown(1);
    TexVram::Shutdown();
    GX_ResetBankForBGExtPltt();
    GX_ResetBankForOBJExtPltt();
    GX_ResetBankForClearImage();
    GX_ResetBankForSubBGExtPltt();
    GX_ResetBankForSubOBJExtPltt();
    GX_ResetBankForARM7();
}

// ---- BgVram ---------------------------------------------------------------------

void BgVram::Init(GXVRamBG banks) {
    // Setting up again first ends the old use, which is fatal if its slots are still taken.
    if (s_bg[0].setUp)
        Shutdown(0);
    u32 size = 0;
    // The value is a set of bank bits and the size is their sum: bits 1, 2, 4 and 8 count 128 KB
    // each, 16 counts 64 KB, 32 and 64 count 16 KB each. So 48 is 64 + 16 = 80 KB. Only the listed
    // sets are accepted; 5, for example, is fatal although both its banks are valid alone.
    switch (u32(banks)) {
    case 0:
        size = 0;
        break;
    case 1:
    case 2:
    case 4:
    case 8:
        size = 128 * 1024;
        break;
    case 3:
    case 6:
    case 12:
        size = 256 * 1024;
        break;
    case 7:
    case 14:
        size = 384 * 1024;
        break;
    case 15:
        size = 512 * 1024;
        break;
    case 16:
        size = 64 * 1024;
        break;
    case 32:
    case 64:
        size = 16 * 1024;
        break;
    case 48:
        size = 80 * 1024;
        break;
    case 96:
        size = 32 * 1024;
        break;
    case 112:
        size = 96 * 1024;
        break;
    default:
        PanicUnless(false, kPath, 130, "false");
    }
    GX_SetBankForBG(banks);
    // Character and screen base offsets back to 0.
    HW_RegWrite32(REG_DISPCNT_OFFSET, HW_RegRead32(REG_DISPCNT_OFFSET) & ~0x3F000000u);
    Init(0, size);
}

void BgVram::Init(GXVRamSubBG banks) {
    if (s_bg[1].setUp)
        Shutdown(1);
    u32 size = 0;
    // Here 128 stands for 32 KB, and 384 adds bank bit 256 for 16 KB more; 256 alone is not
    // accepted.
    switch (u32(banks)) {
    case 0:
        size = 0;
        break;
    case 4:
        size = 128 * 1024;
        break;
    case 128:
        size = 32 * 1024;
        break;
    case 384:
        size = 48 * 1024;
        break;
    default:
        PanicUnless(false, kPath, 147, "false");
    }
    GX_SetBankForSubBG(banks);
    Init(1, size);
}

void BgVram::Init(u32 engine, u32 bytes) {
    BgAllocator& a = s_bg[engine];
    a.setUp = true;
    // 80 KB gives 5 character slots and, after the cap, 32 screen slots instead of 40. The caps
    // keep slot numbers within the bit maps and the background control registers' base fields.
    a.maxCharSlots = (bytes >> 14) < 16 ? (bytes >> 14) : 16;
    a.maxScreenSlots = (bytes >> 11) < 32 ? (bytes >> 11) : 32;
    // Forgets all taken slots without a check; the bank overloads have run Shutdown before they
    // get here.
    a.usedCharSlots = 0;
    a.usedScreenSlots = 0;
}

s32 BgVram::AllocScreenSlots(u32 engine, u32 count) {
    if (count == 0)
        return 0;
    BgAllocator& a = s_bg[engine];
    // Testing the count first also keeps s + count from wrapping for a huge request.
    if (count <= a.maxScreenSlots) {
        // Takes the lowest run that fits. With character slot 0 taken, screen slots 0 to 7 are
        // blocked and the search gives 8.
        for (u32 s = 0; s + count <= a.maxScreenSlots; ++s) {
            bool fits = true;
            for (u32 i = s; i < s + count && fits; ++i)
                fits = ScreenSlotFree(a, i);
            if (fits) {
                a.usedScreenSlots |= RunMask(s, count);
                return s32(s);
            }
        }
    }
    // There is no value to return here, so the function relies on OS_Terminate not coming back.
    OS_Terminate();
}

s32 BgVram::AllocCharSlots(u32 engine, u32 count) {
    if (count == 0)
        return 0;
    BgAllocator& a = s_bg[engine];
    if (count <= a.maxCharSlots) {
        // The index is signed because the loop ends by going below 0. With 16 slots, a first
        // request for 4 gets 12 to 15, which leaves the 64 KB shared with the screen slots free
        // for as long as possible.
        for (s32 s = s32(a.maxCharSlots - count); s >= 0; --s) {
            bool fits = true;
            for (u32 k = u32(s); k < u32(s) + count && fits; ++k)
                fits = CharSlotFree(a, k);
            if (fits) {
                a.usedCharSlots |= RunMask(u32(s), count);
                return s;
            }
        }
    }
    OS_Terminate();
}

// Does not check that the slots were taken: a wrong range, or freeing twice, can release slots
// that now belong to someone else.
void BgVram::FreeCharSlots(u32 engine, u32 first, u32 count) { s_bg[engine].usedCharSlots &= ~RunMask(first, count); }

void BgVram::FreeScreenSlots(u32 engine, u32 first, u32 count) {
    s_bg[engine].usedScreenSlots &= ~RunMask(first, count);
}

void BgVram::Write(u32, u32 offset, const void* src, u32 size) { transferBGVRAM(src, offset, size); }

// Slots still taken are fatal because their memory is about to lose its bank. With the limits at 0
// afterwards, a later request for slots ends the application until Init runs again.
void BgVram::Shutdown(u32 engine) {
    BgAllocator& a = s_bg[engine];
    PanicUnless(a.usedCharSlots == 0, kPath, 208, "g_usedCharSlots[engineAB] == 0");
    PanicUnless(a.usedScreenSlots == 0, kPath, 209, "g_usedScreenSlots[engineAB] == 0");
    a.setUp = false;
    a.maxCharSlots = 0;
    a.maxScreenSlots = 0;
    if (engine == 0)
        GX_ResetBankForBG();
    else
        GX_ResetBankForSubBG();
}

void BgVram::Dump(u32) {}

u32 BgVram::GetMaxCharSlots(u32 engine) { return s_bg[engine].maxCharSlots; }
u32 BgVram::GetMaxScreenSlots(u32 engine) { return s_bg[engine].maxScreenSlots; }
// Gives the bit map, not a number of slots: slots 14 and 15 taken read as 0xC000.
u32 BgVram::GetUsedCharSlots(u32 engine) { return s_bg[engine].usedCharSlots; }
u32 BgVram::GetUsedScreenSlots(u32 engine) { return s_bg[engine].usedScreenSlots; }

// ---- ObjVram ----------------------------------------------------------------------

void ObjVram::Init(GXVRamOBJ banks) {
    // Both allocators are set up below, so both are shut down here.
    if (s_obj[0].setUp) {
        Shutdown(0);
        Shutdown(1);
    }
    u32 size = 0;
    // Accepts other sets than the background version: 80 (64 + 16 KB) is allowed here, while 4 and
    // 8 are not.
    switch (u32(banks)) {
    case 0:
        size = 0;
        break;
    case 1:
    case 2:
        size = 128 * 1024;
        break;
    case 3:
        size = 256 * 1024;
        break;
    case 16:
        size = 64 * 1024;
        break;
    case 32:
    case 64:
        size = 16 * 1024;
        break;
    case 48:
    case 80:
        size = 80 * 1024;
        break;
    case 96:
        size = 32 * 1024;
        break;
    case 112:
        size = 96 * 1024;
        break;
    default:
        Panic("Unknown EngineA objvram configuration");
    }
    GX_SetBankForOBJ(banks);
    // Both engines' name allocators get the main bank's size.
    Init(0, size);
    // Replaces whatever engine B had, so engine B's own Init has to come after this one.
    Init(1, size);
}

void ObjVram::Init(GXVRamSubOBJ banks) {
    // Also true after engine A's Init alone; the size given there is then replaced by that of
    // engine B's own banks.
    if (s_obj[1].setUp)
        Shutdown(1);
    u32 size = 0;
    switch (u32(banks)) {
    case 0:
        size = 0;
        break;
    case 8:
        size = 128 * 1024;
        break;
    case 256:
        size = 16 * 1024;
        break;
    default:
        Panic("Unknown EngineB objvram configuration");
    }
    GX_SetBankForSubOBJ(banks);
    Init(1, size);
}

void ObjVram::Init(u32 engine, u32 bytes) {
    ObjAllocator& a = s_obj[engine];
    a.setUp = true;
    // The name size grows with the memory so that at most 1024 names are needed, the size of
    // freeMap. 80 KB gives shift 7 and 640 names of 128 bytes; 256 KB gives shift 8 but, cut to
    // the emulated memory, 512 names of 256 bytes.
    a.shift = bytes <= 32 * 1024 ? 5 : bytes <= 64 * 1024 ? 6 : bytes <= 128 * 1024 ? 7 : 8;
    a.granularity = 1u << a.shift;
    a.mask = a.granularity - 1;
    // Names of a 256 KB bank would reach past the emulated 128 KB of sprite
    // memory: only the names that lie inside it are handed out.
    u32 usable = bytes < kEmulatedObjVramSize ? bytes : kEmulatedObjVramSize;
    a.maxNames = usable >> a.shift;
    for (u32& w : a.freeMap)
        w = 0xFFFFFFFFu;
    if (engine == 0) {
        // One-dimensional character mapping with the name size as boundary.
        u32 dispcnt = HW_RegRead32(REG_DISPCNT_OFFSET) & ~(0x10u | 0x300000u);
        // The boundary field in bits 20-21 counts from 32-byte names: shift 7 stores 2. It was
        // cleared above so that an earlier size cannot mix in.
        HW_RegWrite32(REG_DISPCNT_OFFSET, dispcnt | 0x10u | (a.shift - 5) << 20);
    }
}

s32 ObjVram::AllocNames(u32 engine, u32 count) {
    if (count == 0)
        return 0;
    ObjAllocator& a = s_obj[engine];
    // Only whole words of 32 names are searched, so with fewer than 32 names each request except
    // count 0 is fatal.
    if (a.maxNames >= 32) {
        // Runs of free names continue across word boundaries.
        u32 end = (a.maxNames >> 5) * 32;
        u32 runStart = 0, runLength = 0;
        for (u32 n = 0; n < end; ++n) {
            if (!NameFree(a, n)) {
                runLength = 0;
                continue;
            }
            if (runLength++ == 0)
                runStart = n;
            // The first run that reaches count is taken, with no alignment: if names 30 to 34 are
            // the first five free in a row, a request for 5 gets 30.
            if (runLength == count) {
                SetNames(a, runStart, count, false);
                return s32(runStart);
            }
        }
    }
    Panicf("Out of objvram on Engine%c (objvram size = %uk)", char('A' + engine), (a.maxNames << a.shift) >> 10);
}

// Freeing names that are already free changes nothing, and the range is cut off at 1024.
void ObjVram::FreeNames(u32 engine, u32 first, u32 count) { SetNames(s_obj[engine], first, count, true); }

// Names in use are not checked, unlike background slots. The map is left as it is, since Init
// marks every name free again.
void ObjVram::Shutdown(u32 engine) {
    ObjAllocator& a = s_obj[engine];
    a.setUp = false;
    a.maxNames = 0;
    a.shift = 0;
    a.granularity = 0;
    a.mask = 0;
    if (engine == 0)
        GX_ResetBankForOBJ();
    else
        GX_ResetBankForSubOBJ();
}

void ObjVram::Dump(u32) {}

u32 ObjVram::GetGranularityShift(u32 engine) { return s_obj[engine].shift; }
u32 ObjVram::GetMaxNames(u32 engine) { return s_obj[engine].maxNames; }

// ---- TexVram ----------------------------------------------------------------------------

namespace {

// A first-fit allocator over units of memory, one bit a unit (set = taken).
template <u32 Units>
struct UnitMap {
    u32 words[(Units + 31) / 32];
    // The number of set bits in words, kept up to date by Mark.
    u32 used;

    bool Taken(u32 u) const { return (words[u >> 5] >> (u & 31)) & 1; }
    void Mark(u32 first, u32 count, bool taken) {
        for (u32 u = first; u < first + count; ++u) {
            // Units already in the wanted state are skipped, so used stays right when a range is
            // freed twice, and the XOR below can only flip a bit that differs. The range must lie
            // within Units.
            if (Taken(u) == taken)
                continue;
            words[u >> 5] ^= 1u << (u & 31);
            if (taken)
                ++used;
            else
                --used;
        }
    }
    // First unit of count free units, or -1.
    s32 Alloc(u32 count) {
        // A count of 0 fails as well, so a texture or palette request of 0 bytes is fatal, whereas
        // background and sprite requests for 0 give 0.
        if (count == 0 || count > Units)
            return -1;
        u32 run = 0;
        for (u32 u = 0; u < Units; ++u) {
            run = Taken(u) ? 0 : run + 1;
            if (run == count) {
                // The run ends at u: for 3 units with 5, 6 and 7 free, it is complete at u = 7 and
                // starts at 7 + 1 - 3 = 5.
                Mark(u + 1 - count, count, true);
                return s32(u + 1 - count);
            }
        }
        return -1;
    }
    void Free(u32 first, u32 count) {
        // Subtracting only after first < Units is known avoids the wrap that first + count could
        // have.
        if (first < Units && count <= Units - first)
            Mark(first, count, false);
    }
};

// Static storage starts as zero, which means all units free and used 0, so no setup is needed.
UnitMap<TexVram::kTexBytes / TexVram::kTexUnit> s_texels;
UnitMap<TexVram::kPaletteBytes / TexVram::kPaletteUnit> s_palettes;

// Rounds up, in 64 bits so that a size near 4 GB cannot wrap: 20 bytes in units of 8 are 3.
u32 Units(u32 size, u32 unit) { return u32((u64(size) + unit - 1) / unit); }

}  // namespace

void TexVram::Init() {}
void TexVram::Shutdown() {}

u32 TexVram::AllocTexels(u32 size) {
    const s32 first = s_texels.Alloc(Units(size, kTexUnit));
    if (first < 0)
        Panicf("Out of texture memory (%u bytes asked for, %u of %u in use)", size, TotalSize(), u32(kTexBytes));
    return u32(first) * kTexUnit;
}

// Shares one map with the plain texels, so either free function would release the same units.
u32 TexVram::AllocCompressedTexels(u32 size) { return AllocTexels(size); }

// The flag has no effect: all palettes get the same 16-byte units.
u32 TexVram::AllocPalette(u32 size, bool) {
    const s32 first = s_palettes.Alloc(Units(size, kPaletteUnit));
    if (first < 0)
        Panicf("Out of texture palette memory (%u bytes asked for, %u of %u in use)", size, TotalSizePalette(),
               u32(kPaletteBytes));
    return u32(first) * kPaletteUnit;
}

// The size must be the one asked for, since it is rounded the same way to find the number of
// units.
void TexVram::FreeTexels(u32 address, u32 size) { s_texels.Free(address / kTexUnit, Units(size, kTexUnit)); }
void TexVram::FreeCompressedTexels(u32 address, u32 size) { FreeTexels(address, size); }
void TexVram::FreePalette(u32 address, u32 size) { s_palettes.Free(address / kPaletteUnit, Units(size, kPaletteUnit)); }
// Counts whole units: a 20-byte texture adds 24.
u32 TexVram::TotalSize() { return s_texels.used * kTexUnit; }
u32 TexVram::TotalSizePalette() { return s_palettes.used * kPaletteUnit; }
void TexVram::Dump() {}
