/*
 * Keeps the 16 x 16 cells (matrices) of tileset files as textures, with one shared,
 * reference-counted object per file. MapMatrices and UnmapMatrices only count uses and note which
 * ids rise from 0 or fall to it. SwapMatrixVram later acts on those notes, first freeing textures
 * and then converting and sending new ones. Matrix 0 is counted like the others but gets no
 * texture.
 */
#include "SpGeTileset.h"

#include <cstdint>
#include <cstring>

#include "LittleEndian.h"
#include "Lookup2.h"
#include "Memory.h"
#include "Panic.h"
#include "SpBgTileset.h"
#include "SpGeTexture.h"
#include "VRamBank.h"

namespace Sp {

namespace {

const char kGeTilesetPath[] = "kresh/src/SpGeTileset";

// Returns raw memory without running constructors, so T must be a plain type. A count of 0 still
// gets one element.
template <class T>
T* AllocArray(u32 count, const char* description, bool clear) {
    const u32 bytes = u32(sizeof(T)) * (count ? count : 1);
    T* p = static_cast<T*>(Memory::Alloc(bytes));
    Memory::SetPtrDescription(p, description);
    if (clear)
        std::memset(p, 0, bytes);
    return p;
}

// Texel offsets of the four quadrants (top-left, top-right, bottom-left,
// bottom-right) of a 16 x 16 texture.
const u32 k16Quadrants[4] = {0, 4, 64, 68};
// These are byte offsets. The lower half starts 8 rows down, at 8 * 8 = 64 with 4-bit texels and 8
// * 16 = 128 with 8-bit ones.
const u32 k256Quadrants[4] = {0, 8, 128, 136};

}  // namespace

GeTileset::Bucket GeTileset::s_hashTable[GeTileset::kBuckets];

// Each call counts as one use and needs its own Release.
GeTileset* GeTileset::Load(const FileRef<TILESET>& file) {
    // The bucket comes from the low 32 bits of the file's address; a hit
    // compares the whole address.
    const u32 h = Lookup2::HashWord(u32(reinterpret_cast<uintptr_t>(file.Get())), 0);
    for (GeTileset* t = s_hashTable[h & (kBuckets - 1)].head; t; t = t->next) {
        if (t->m_tilesetRef.Get() == file.Get()) {
            ++t->refCount;
            return t;
        }
    }
    // The constructor enters the object in its bucket with refCount 1, so neither is done here.
    GeTileset* t = new GeTileset(file, h);
    Memory::SetPtrDescription(t, file.Name());
    return t;
}

void GeTileset::Release() {
    if (--refCount == 0)
        delete this;
}

GeTileset::GeTileset(const FileRef<TILESET>& file, u32 hash_)
    : m_tilesetRef(file),
      hash(hash_),
      next(nullptr),
      prev(nullptr),
      refCount(1),
      is256(0),
      matrixRefCounts(nullptr),
      matrixTexAddrs(nullptr),
      matrix256Flags(nullptr),
      m_numMatricesToLoad(0),
      m_numMatricesToUnload(0),
      matricesToLoad(nullptr),
      matricesToUnload(nullptr),
      m_matrixCount(0),
      m_charCount(0) {
    const u8* d = file.Bytes();
    const u32 size = file.Size();
    if (!d)
        Panic("3D tileset without a file");
    if (size < kTilesetMatricesAt)
        Panicf("Tileset \"%s\" is damaged: header cut short (needs %u bytes, file has %u)", file.Name(),
               u32(kTilesetMatricesAt), size);
    is256 = ReadLE16(d + kTilesetFlagsAt) & 1;
    m_matrixCount = ReadLE16(d + kTilesetMatrixCountAt);
    m_charCount = ReadLE16(d + kTilesetCharCountAt);
    // Characters follow the matrix table directly, 64 bytes each in 256 colours and 32 in 16. Once
    // this test passes, Entry and Convert need only compare against the counts.
    const u64 need =
        u64(kTilesetMatricesAt) + u64(kTilesetMatrixBytes) * m_matrixCount + u64(m_charCount) * (is256 ? 64 : 32);
    if (need > size)
        Panicf("Tileset \"%s\" is damaged: %u matrices and %u characters need %llu bytes, file has %u", file.Name(),
               m_matrixCount, m_charCount, static_cast<unsigned long long>(need), size);

    s_hashTable[hash & (kBuckets - 1)].Append(this);
    matrixRefCounts = AllocArray<u16>(m_matrixCount, "matrix refcounts", true);
    matrixTexAddrs = AllocArray<u16>(m_matrixCount, "matrix vram addrs", false);
    for (u32 i = 0; i < m_matrixCount; ++i)
        matrixTexAddrs[i] = kNoTexture;
    if (!is256) {
        matrix256Flags = AllocArray<u8>((m_matrixCount + 7) / 8, "matrix 256 color flags", true);
        for (u32 i = 0; i < m_matrixCount; ++i) {
            // A 16-colour texture has one palette, so a matrix with mixed palettes needs
            // 256-colour texels. OR and AND agree only if all four are equal: 3, 3, 5, 3 give 7
            // and 1 and set the flag, while four 3s give 3 and 3.
            u32 any = 0, all = 15;
            for (u32 q = 0; q < 4; ++q) {
                const u32 p = Entry(i, q) >> 28;
                any |= p;
                all &= p;
            }
            if (any != all)
                matrix256Flags[i >> 3] |= u8(1u << (i & 7));
        }
    }
    matricesToLoad = AllocArray<u16>(m_matrixCount, "matrices to load", false);
    matricesToUnload = AllocArray<u16>(m_matrixCount, "matrices to unload", false);
}

GeTileset::~GeTileset() {
    s_hashTable[hash & (kBuckets - 1)].Remove(this);
    // Every matrix that still has a texture gives it back, whether it went
    // out of use before the last swap or is still in use.
    for (u32 id = 1; id < m_matrixCount; ++id)
        FreeTexture(id);
    Memory::Free(matrixRefCounts);
    Memory::Free(matrixTexAddrs);
    if (matrix256Flags)
        Memory::Free(matrix256Flags);
    Memory::Free(matricesToLoad);
    Memory::Free(matricesToUnload);
}

void GeTileset::FreeTexture(u32 id) {
    if (matrixTexAddrs[id] == kNoTexture)
        return;
    // TextureBytes must give the same size as at allocation. The kNoTexture mark set next keeps a
    // second call from freeing the texels again.
    TexVram::FreeTexels(TexAddr(id), TextureBytes(id));
    matrixTexAddrs[id] = kNoTexture;
}

bool GeTileset::MatrixIs256(u32 id) const {
    return is256 || (matrix256Flags && ((matrix256Flags[id >> 3] >> (id & 7)) & 1));
}

u32 GeTileset::Entry(u32 id, u32 quadrant) const {
    return ReadLE32(m_tilesetRef.Bytes() + kTilesetMatricesAt + kTilesetMatrixBytes * id + 4 * quadrant);
}

u16 GeTileset::CheckedId(u16 id) const {
    if (id >= m_matrixCount)
        Panicf("Tileset \"%s\": matrix %u asked for, it has %u", m_tilesetRef.Name(), id, m_matrixCount);
    return id;
}

void GeTileset::MapMatrices(const u16* ids, u32 count) {
    for (u32 i = 0; i < count; ++i) {
        const u16 id = CheckedId(ids[i]);
        if (++matrixRefCounts[id] == 1) {
            // A matrix that comes into use twice before a swap is listed once
            // per rise from 0, which only an unmap in between allows.
            PanicUnless(m_numMatricesToLoad < m_matrixCount, kGeTilesetPath, 212,
                        "m_numMatricesToLoad <= m_tilesetRef->matrixCount");
            matricesToLoad[m_numMatricesToLoad++] = id;
        }
    }
}

void GeTileset::UnmapMatrices(const u16* ids, u32 count) {
    for (u32 i = 0; i < count; ++i) {
        const u16 id = CheckedId(ids[i]);
        // Tested before the decrement, since a 16-bit count of 0 would wrap to 65535.
        if (matrixRefCounts[id] == 0)
            Panicf("Tileset \"%s\": matrix %u unmapped more often than mapped", m_tilesetRef.Name(), id);
        if (--matrixRefCounts[id] == 0) {
            // The list has room for m_matrixCount falls to 0 between two swaps, repeats of one id
            // included.
            PanicUnless(m_numMatricesToUnload < m_matrixCount, kGeTilesetPath, 225,
                        "m_numMatricesToUnload <= m_tilesetRef->matrixCount");
            matricesToUnload[m_numMatricesToUnload++] = id;
        }
    }
}

// The four characters of a matrix into a texture, each by its own flips.
void GeTileset::Convert(u32 id, u8* texels) const {
    const u8* chars = m_tilesetRef.Bytes() + kTilesetMatricesAt + kTilesetMatrixBytes * m_matrixCount;
    const bool to256 = MatrixIs256(id);
    for (u32 q = 0; q < 4; ++q) {
        const u32 entry = Entry(id, q);
        // For example, 0x34000005 is character 5, flips 1 (horizontal) and palette 3. The
        // constructor checks only sizes, so the character number is checked here.
        const u32 ch = entry & 0x3FFFFFF, flips = (entry >> 26) & 3, palette = entry >> 28;
        if (ch >= m_charCount)
            Panicf("Tileset \"%s\": matrix %u names character %u, it has %u", m_tilesetRef.Name(), id, ch, m_charCount);
        if (is256)
            g_convert256TileTo256Texels[flips](chars + 64 * ch, texels + k256Quadrants[q]);
        else if (to256)
            g_convert16TileTo256Texels[flips](chars + 32 * ch, texels + k256Quadrants[q], palette);
        else
            g_convert16TileTo16Texels[flips](chars + 32 * ch, texels + k16Quadrants[q]);
    }
}

// A matrix that came into use and went out of it again before the swap has
// no texture to free and gets none; one that went out and came back in gets a
// fresh one.
void GeTileset::SwapMatrixVram() {
    // Freeing comes first so that the loads of the same swap can reuse the texels.
    for (u32 i = 0; i < m_numMatricesToUnload; ++i) {
        const u16 id = matricesToUnload[i];
        // A matrix unmapped and mapped again since the last swap is in both lists. Its count is
        // above 0, so it keeps its texture here and the loop below skips it.
        if (id != 0 && matrixRefCounts[id] == 0)
            FreeTexture(id);
    }
    m_numMatricesToUnload = 0;
    for (u32 i = 0; i < m_numMatricesToLoad; ++i) {
        const u16 id = matricesToLoad[i];
        if (id == 0 || matrixRefCounts[id] == 0 || matrixTexAddrs[id] != kNoTexture)
            continue;
        const u32 bytes = TextureBytes(id);
        const u32 address = TexVram::AllocTexels(bytes);
        // Addresses are kept in units of 8 bytes to fit 16 bits: 0x1280 is stored as 0x250.
        matrixTexAddrs[id] = u16(address >> 3);
        // The buffer is requested, filled and sent within one pass, because the next request may
        // return the same scratch memory. Convert writes all four quadrants, so it needs no
        // clearing.
        u8* buffer = static_cast<u8*>(GetTexConversionBuffer(bytes));
        Convert(id, buffer);
        TransferTexConversion(address, buffer, bytes);
    }
    m_numMatricesToLoad = 0;
}

}  // namespace Sp
