/*
 * Keeps the characters of background tilesets in 16 KB slots of background VRAM. Load checks the
 * file, works out how many characters fit, and either shares a fully resident tileset through a
 * hash table or builds a streaming one. For a streaming tileset, MapTiles and UnmapTiles only
 * count uses and fill the load and unload lists; SwapPhysicalTiles then assigns slots, and the
 * pixels are written at once if the engine is blanked, otherwise by VBlank through a shared queue.
 * The swap must therefore follow the frame's mapping calls.
 */
#include "SpBgTileset.h"
#include "IntrusiveList.h"

#include <cstdint>

#include "AmbrelGX.h"
#include "AmbrelGlue.h"
#include "GfxRegs.h"
#include "Lookup2.h"
#include "Memory.h"
#include "Panic.h"
#include "SpLayerFile.h"
#include "VRamBank.h"

namespace Sp {

namespace {

const char kTilesetPath[] = "kresh/src/SpBgTileset";
const u32 kBuckets = 16;
const u32 kSlotBytes = 16384;
const u32 kMaxSlots = 1024;

// The two list types use separate link members. Only fully resident tilesets enter the hash
// buckets, and only streaming ones enter the transfer queue.
typedef IntrusiveList<BgTileset, &BgTileset::next, &BgTileset::prev> HashBucket;
typedef IntrusiveList<BgTileset, &BgTileset::queueNext, &BgTileset::queuePrev> TransferQueue;

HashBucket s_hashTable[kBuckets];
TransferQueue g_vblankTransferTilesets;

struct Counts {
    u32 is8Bit, matrices, chars;
};

// The header's counts, checked against the file: the matrices and characters
// lie inside it. The characters a matrix names are checked where a layer
// shows it.
Counts CheckFile(const FileRef<TILESET>& file) {
    const u8* d = file.Bytes();
    const u32 size = file.Size();
    if (!d)
        Panic("Tileset without a file");
    if (size < kTilesetMatricesAt)
        Panicf("Tileset \"%s\" is damaged: header cut short (needs %u bytes, file has %u)", file.Name(),
               kTilesetMatricesAt, size);
    Counts c;
    c.is8Bit = ReadLE16(d + kTilesetFlagsAt) & 1;
    c.matrices = ReadLE16(d + kTilesetMatrixCountAt);
    c.chars = ReadLE16(d + kTilesetCharCountAt);
    // 64 bytes per character with 256 colours, 32 with 16. An 8-bit file with 10 matrices and 100
    // characters needs 520 + 160 + 6400 = 7080 bytes.
    const u64 need = kTilesetMatricesAt + static_cast<u64>(kTilesetMatrixBytes) * c.matrices +
                     static_cast<u64>(c.chars) * (c.is8Bit ? 64 : 32);
    if (need > size)
        Panicf("Tileset \"%s\" is damaged: %u matrices and %u characters need %llu bytes, file has %u", file.Name(),
               c.matrices, c.chars, static_cast<unsigned long long>(need), size);
    return c;
}

u16* AllocArray(u32 count, const char* description) {
    // One element at least, so an empty tileset still has real arrays.
    u16* p = static_cast<u16*>(Memory::Alloc(2 * (count ? count : 1)));
    Memory::SetPtrDescription(p, description);
    return p;
}

// Rounds up to whole 16 KB slots. The destructor must pass the same values as the constructor did,
// so that as many slots are freed as were taken.
u32 SlotsOf(u32 tiles, u32 charBytes) { return (tiles * charBytes + kSlotBytes - 1) / kSlotBytes; }

}  // namespace

BgTileset* BgTileset::Load(u32 bg, const FileRef<TILESET>& file, u32 requestedTiles) {
    const Counts c = CheckFile(file);
    // One granule of characters fills one slot: 256 * 64 or 512 * 32 bytes, both 16384.
    const u32 granule = c.is8Bit ? 256 : 512;
    u32 slots = c.chars < requestedTiles ? c.chars : requestedTiles;
    // Rounding up can turn a request that is too small into a full fit: 300 characters of 8 bits
    // with 260 requested give 512 and are shared, while 200 requested give 256 and stream.
    slots = (slots + granule - 1) / granule * granule;
    if (slots > kMaxSlots)
        slots = kMaxSlots;
    if (c.chars > slots)
        return new BgTileset(bg, file, slots, 0);

    // The key is the 32-bit sum of the background number and the file's
    // address, as on the handheld; a hit also compares both in full.
    const u32 key = bg + static_cast<u32>(reinterpret_cast<uintptr_t>(file.Get()));
    const u32 hash = Lookup2::HashWord(key, 0);
    // The requested count need not be compared. Any request that gets this far rounds to the same
    // slot count as the file's own character count, so a hit has the right size.
    for (BgTileset* t = s_hashTable[hash & (kBuckets - 1)].head; t; t = t->next) {
        if (t->bg == bg && t->file.Get() == file.Get()) {
            ++t->refCount;
            return t;
        }
    }
    return new BgTileset(bg, file, slots, hash);
}

// Accepts null. The count starts at 1 in the constructor and grows with each cache hit in Load.
void BgTileset::Release(BgTileset* tileset) {
    if (tileset && --tileset->refCount == 0)
        delete tileset;
}

BgTileset::BgTileset(u32 bgNumber, const FileRef<TILESET>& tilesetFile, u32 slots, u32 cacheHash)
    : engine(0),
      bg(bgNumber),
      file(tilesetFile),
      hash(cacheHash),
      next(nullptr),
      prev(nullptr),
      refCount(1),
      m_maxVisibleTiles(slots),
      tileRefCounts(nullptr),
      logicalToPhysical(nullptr),
      m_numFreeVisibleTiles(0),
      freePhysical(nullptr),
      m_numTilesToLoad(0),
      m_numTilesToUnload(0),
      tilesToLoad(nullptr),
      tilesToUnload(nullptr),
      queueNext(nullptr),
      queuePrev(nullptr),
      m_queued(false) {
    const Counts c = CheckFile(file);
    m_matrixCount = c.matrices;
    m_charCount = c.chars;
    m_dynamic = m_charCount > m_maxVisibleTiles;

    is8Bit = c.is8Bit;
    charShift = is8Bit ? 6 : 5;
    charBytes = 1u << charShift;
    QDT_SetLayerTileSize(static_cast<int>(bg), static_cast<int>(m_maxVisibleTiles), static_cast<int>(is8Bit));

    engine = 0;
    charBase = static_cast<u32>(BgVram::AllocCharSlots(engine, SlotsOf(m_maxVisibleTiles, charBytes))) * kSlotBytes;
    BgVram::Dump(engine);

    if (bg <= 1) {
        const u32 reg = bg == 0 ? REG_BG0CNT_OFFSET : REG_BG1CNT_OFFSET;
        u16 cnt = HW_RegRead16(reg);
        // Clears and refills only bits 2 to 5, the character base in 16 KB units, and bit 7, the
        // 256-colour mode; the other bits keep their values. A charBase of 32768 with 8-bit
        // characters sets 2 << 2 | 128 = 0x88.
        cnt = static_cast<u16>((cnt & ~0xBCu) | ((charBase / kSlotBytes) & 15) << 2 | is8Bit << 7);
        HW_RegWrite16(reg, cnt);
    }

    u16 palette[256];
    for (u32 i = 0; i < 256; ++i)
        palette[i] = ReadLE16(file.Bytes() + kTilesetPaletteAt + 2 * i);
    QDT_SetLayerPalette(static_cast<int>(bg), palette);

    if (m_dynamic) {
        tileRefCounts = AllocArray(m_charCount, "tile refcounts");
        logicalToPhysical = AllocArray(m_charCount, "logical to physical tile map");
        freePhysical = AllocArray(m_maxVisibleTiles, "free physical tiles array");
        tilesToLoad = AllocArray(m_maxVisibleTiles, "tiles to load");
        tilesToUnload = AllocArray(m_maxVisibleTiles, "tiles to unload");
        // Counts must start at zero, because MapTiles requests a load only on the step from 0 to
        // 1.
        for (u32 i = 0; i < m_charCount; ++i)
            tileRefCounts[i] = logicalToPhysical[i] = 0;
        // The free slots form a stack taken from the end, so with 256 slots the first character
        // loaded gets slot 255.
        for (u32 i = 0; i < m_maxVisibleTiles; ++i)
            freePhysical[i] = static_cast<u16>(i);
        m_numFreeVisibleTiles = m_maxVisibleTiles;
    } else {
        // Character n is written at position n, which is why PhysicalTile can return the logical
        // number unchanged here.
        BgVram::Write(engine, charBase, Characters(), m_charCount * charBytes);
    }
    Memory::SetPtrDescription(this, file.Name());
    // Cached only once built: a tileset the fatal error stops half-way is
    // never found by a later load.
    if (!m_dynamic)
        s_hashTable[hash & (kBuckets - 1)].Append(this);
}

BgTileset::~BgTileset() {
    if (!m_dynamic)
        s_hashTable[hash & (kBuckets - 1)].Remove(this);
    // A tileset deleted between its swap and the vertical blank must not stay
    // in the transfer queue.
    Leave();
    Memory::Free(tileRefCounts);
    Memory::Free(logicalToPhysical);
    Memory::Free(freePhysical);
    Memory::Free(tilesToLoad);
    Memory::Free(tilesToUnload);
    BgVram::FreeCharSlots(engine, charBase / kSlotBytes, SlotsOf(m_maxVisibleTiles, charBytes));
    BgVram::Dump(engine);
}

const u8* BgTileset::Characters() const {
    return file.Bytes() + kTilesetMatricesAt + kTilesetMatrixBytes * m_matrixCount;
}

void BgTileset::Leave() {
    if (m_queued) {
        g_vblankTransferTilesets.Remove(this);
        m_queued = false;
    }
}

// Only for a streaming tileset, since the count array does not exist otherwise. The low 26 bits of
// an entry are the character number. Mapping a new view before unmapping the old one takes a
// character in both from 1 to 2 and back to 1, so it is neither reloaded nor moved.
void BgTileset::MapTiles(const u32* entries, u32 count) {
    for (u32 i = 0; i < count; ++i) {
        const u32 c = entries[i] & 0x3FFFFFF;
        if (c >= m_charCount)
            Panicf("Tileset \"%s\": character %u of %u wanted", file.Name(), c, m_charCount);
        if (++tileRefCounts[c] == 1) {
            PanicUnless(m_numTilesToLoad < m_maxVisibleTiles, kTilesetPath, 255,
                        "m_numTilesToLoad <= m_maxVisibleTiles");
            tilesToLoad[m_numTilesToLoad++] = static_cast<u16>(c);
        }
    }
}

// Each entry must have been mapped before, as the unsigned count would wrap below zero. The slot
// is not given back here but in SwapPhysicalTiles.
void BgTileset::UnmapTiles(const u32* entries, u32 count) {
    for (u32 i = 0; i < count; ++i) {
        const u32 c = entries[i] & 0x3FFFFFF;
        if (c >= m_charCount)
            Panicf("Tileset \"%s\": character %u of %u released", file.Name(), c, m_charCount);
        if (--tileRefCounts[c] == 0) {
            PanicUnless(m_numTilesToUnload < m_maxVisibleTiles, kTilesetPath, 268,
                        "m_numTilesToUnload <= m_maxVisibleTiles");
            tilesToUnload[m_numTilesToUnload++] = static_cast<u16>(c);
        }
    }
}

void BgTileset::SwapPhysicalTiles() {
    PanicUnless(IsDynamicallyLoading(), kTilesetPath, 275, "IsDynamicallyLoading()");
    // Unloads go first so that their slots can serve this frame's loads: with all 256 slots in
    // use, 10 characters leaving make room for 10 arriving.
    for (u32 i = 0; i < m_numTilesToUnload; ++i)
        freePhysical[m_numFreeVisibleTiles++] = logicalToPhysical[tilesToUnload[i]];
    m_numTilesToUnload = 0;
    if (m_numTilesToLoad == 0)
        return;
    PanicUnless(m_numFreeVisibleTiles >= m_numTilesToLoad, kTilesetPath, 305,
                "m_numFreeVisibleTiles >= m_numTilesToLoad");
    // The mapping is valid from here on, even if the pixels follow later, so a screen buffer can
    // be built right after the swap.
    for (u32 i = 0; i < m_numTilesToLoad; ++i)
        logicalToPhysical[tilesToLoad[i]] = freePhysical[--m_numFreeVisibleTiles];
    if (GfxRegs::IsBlanked(engine)) {
        for (u32 i = 0; i < m_numTilesToLoad; ++i) {
            const u32 c = tilesToLoad[i];
            BgVram::Write(engine, charBase + logicalToPhysical[c] * charBytes, Characters() + c * charBytes, charBytes);
        }
        m_numTilesToLoad = 0;
    } else if (!m_queued) {
        // The load list must stay filled until VBlank has copied it.
        g_vblankTransferTilesets.Append(this);
        m_queued = true;
    }
}

void BgTileset::VBlank() {
    // The queue is left untouched and waits for a vertical blank that ends a frame.
    if (!g_bFrameEndVBlank)
        return;
    while (BgTileset* t = g_vblankTransferTilesets.head) {
        for (u32 i = 0; i < t->m_numTilesToLoad; ++i) {
            const u32 c = t->tilesToLoad[i];
            BgVram::Write(t->engine, t->charBase + t->logicalToPhysical[c] * t->charBytes,
                          t->Characters() + c * t->charBytes, t->charBytes);
        }
        t->m_numTilesToLoad = 0;
        // Removes the head from the queue, which is what lets the loop advance and end.
        t->Leave();
    }
}

void BgTileset::BeginEngineFrame() {}
void BgTileset::EndEngineFrame() {}

// Streaming tilesets are not counted, as they never enter the table.
u32 BgTileset::GetCachedCount() {
    u32 n = 0;
    for (const HashBucket& l : s_hashTable)
        for (const BgTileset* t = l.head; t; t = t->next)
            ++n;
    return n;
}

}  // namespace Sp
