// Background tilesets (".ts8" 256 colours, ".ts4" 16 colours): the 8 x 8
// characters of the layers in background VRAM. A tileset that fits into the
// character slots its layer asks for is written once and shared through a
// 16-bucket cache keyed by hardware background and file; a larger one streams:
// only the characters the visible part of its layer uses are resident, each
// logical character mapped to a physical slot with a use count.
#pragma once
#include "AmbrelTypes.h"
#include "File.h"

// The tileset file as the cache holds it.
struct TILESET;

namespace Sp {

enum TilesetLayout : u32 {
    kTilesetPaletteAt = 0,
    kTilesetFlagsAt = 512,
    kTilesetMatrixCountAt = 514,
    kTilesetCharCountAt = 516,
    kTilesetMatricesAt = 520,
    kTilesetMatrixBytes = 16,
};

class BgTileset {
public:
    // The shared tileset of (bg, file), or a new one; a tileset with more
    // characters than its slots streams and is never shared. The caller owns
    // one reference and gives it back with Release.
    static BgTileset* Load(u32 bg, const FileRef<TILESET>& file, u32 requestedTiles);
    // One reference less; the last deletes the tileset.
    static void Release(BgTileset* tileset);

    BgTileset(u32 bg, const FileRef<TILESET>& file, u32 slots, u32 hash);
    ~BgTileset();
    BgTileset(const BgTileset&) = delete;
    BgTileset& operator=(const BgTileset&) = delete;

    // One more, or one less, use of the logical character of each entry.
    void MapTiles(const u32* entries, u32 count);
    void UnmapTiles(const u32* entries, u32 count);
    // After a frame's MapTiles and UnmapTiles: slots given back and taken,
    // characters written now (engine blanked) or at the vertical blank.
    void SwapPhysicalTiles();
    bool IsDynamicallyLoading() const { return m_dynamic; }

    u32 MatrixCount() const { return m_matrixCount; }
    u32 CharCount() const { return m_charCount; }
    const u8* Matrices() const { return file.Bytes() + kTilesetMatricesAt; }
    u16 PhysicalTile(u32 logical) const { return m_dynamic ? logicalToPhysical[logical] : static_cast<u16>(logical); }

    static void VBlank();
    static void BeginEngineFrame();
    static void EndEngineFrame();

    // Cached tilesets, for tests and diagnostics.
    static u32 GetCachedCount();

    u32 engine;
    u32 bg;
    FileRef<TILESET> file;
    u32 hash;
    BgTileset* next;
    BgTileset* prev;
    u32 refCount;
    u32 is8Bit;
    u32 charShift;
    u32 charBytes;
    u32 charBase;
    u32 m_maxVisibleTiles;
    u16* tileRefCounts;
    u16* logicalToPhysical;
    u32 m_numFreeVisibleTiles;
    u16* freePhysical;
    u32 m_numTilesToLoad;
    u32 m_numTilesToUnload;
    u16* tilesToLoad;
    u16* tilesToUnload;
    BgTileset* queueNext;
    BgTileset* queuePrev;

private:
    const u8* Characters() const;
    void Leave();

    bool m_dynamic;
    bool m_queued;
    u32 m_matrixCount;
    u32 m_charCount;
};

}  // namespace Sp
