// The LAYER file (".lyr") as the layers, the collision layer and the scroll
// layer read it: a header of ten u16, then the submap table, one unread word
// per submap, the AUTOSTART, ROOMDATA and RECTDATA records, the cell words
// (256 per block) and, with flag 0x40, one collision type byte per cell.
#pragma once
#include "AmbrelTypes.h"
#include "File.h"
#include "LittleEndian.h"

// The layer file as the cache holds it; read through Sp::LayerInfo.
struct LAYER;

namespace Sp {

enum LayerLayout : u32 {
    kLayerHeaderBytes = 20,
    kLayerFlagsAt = 0,
    kLayerWidthAt = 2,
    kLayerHeightAt = 4,
    kLayerBlocksAt = 6,
    kLayerAutostartsAt = 8,
    kLayerRoomsAt = 10,
    kLayerRectsAt = 12,
    kLayerTypeSetAt = 14,
    kLayerTilesetAt = 18,
    kAutostartBytes = 20,
    kRoomBytes = 8,
    kRectBytes = 16,
    kBlockCells = 256,
};

enum LayerFlags : u16 {
    kLayerSeparateTypes = 0x40,  // types in bytes after the cells; 16-bit matrix ids
    kLayerIds10Bits = 0x20,      // matrix ids in bits 0-9
    kLayerTypes5Bits = 0x10,     // types in bits 11-15
};

// The header and where each table starts, checked against the file: every
// table lies inside it, the map has at least one submap and every submap
// names an existing block. A file that breaks any of these stops the game
// with the fatal error naming it.
struct LayerInfo {
    u16 flags, width, height, blocks, autostarts, rooms, rects, typeSet, tileset;
    u32 submapBlocksAt, autostartsAt, roomsAt, rectsAt, cellsAt, typeBytesAt, end;

    static LayerInfo Read(const FileRef<LAYER>& file);

    u16 MatrixIdMask() const;
};

// The name a layer names by index (its tileset or type set); an index past the
// installed name table stops the game naming the layer file.
const char* LayerNamedFile(const FileRef<LAYER>& file, u32 index, const char* what);

}  // namespace Sp
