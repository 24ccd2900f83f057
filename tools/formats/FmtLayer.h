// LAYER files (.lyr): a background map of 256 x 256-pixel submaps, each
// showing one block of 16 x 16 cells. Little-endian:
//   0    ten u16: flags, width and height in submaps, block count, autostart
//        count, room count, rect count, type-set name index, zero, tileset
//        name index (indexes into the resource name table)
//   20   u16 block number per submap, then one zero u32 per submap
//   then 20 bytes an autostart, the ROOMDATA records (u16 left, top, right,
//   bottom), the RECTDATA records (the same and four zero u16), then 256 u16
//   cell words per block, row by row (flag 0x40: then 256 type bytes a block).
// Cell word: the matrix number in bits 0-10, or with flag 0x10 the matrix in
// bits 0-10 and the collision type in 11-15, with flag 0x20 the matrix in
// bits 0-9 and the type in 10-15.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "DataGen.h"

namespace DataGen {

const uint16_t kLayerTypesInCells = 0x10;  // matrix in bits 0-10, type in 11-15
const int kLayerTypeShift = 11;
const uint16_t kLayerMatrixMask = 0x7FF;

struct Box {
    int left, top, right, bottom;
};

// An AUTOSTART record: an object the play-field brings to life when its
// point comes near the view. anim is a resource name index.
struct AutoStart {
    uint16_t objectType = 0;
    int x = 0, y = 0;
    unsigned anim = 0;
    uint8_t param1 = 0, param2 = 0, param3 = 0;
    uint16_t param4 = 0;
    uint16_t flags = 0;  // 0x10 flipped horizontally, 0x20 vertically
};

// A layer as written: submap s shows block s.
struct Layer {
    uint16_t flags = 0;
    int submapsWide = 1, submapsHigh = 1;
    std::vector<Box> rooms, rects;
    std::vector<AutoStart> autostarts;
    unsigned typeSet = 0;  // resource name index, 0 for none
    unsigned tileset = 0;
    // Cell words of the whole map, 16 x submapsWide across and 16 x
    // submapsHigh down, row by row.
    std::vector<uint16_t> cells;
};

Bytes BuildLayer(const Layer& layer);

// The index of name (as the game spells it) in the resource name table, by
// which layers name their tileset and type set; 0 when it is not there.
unsigned ResourceIndex(const char* name);

// A layer file read back: its tables lie inside the file and every submap
// shows a block it holds.
class LayerView {
public:
    // Checks file and keeps a copy; false, with each problem reported against
    // path, when it would not load.
    bool Read(const std::string& path, const Bytes& file, Report& report);

    uint32_t Flags() const { return flags_; }
    uint32_t Width() const { return w_; }  // in submaps
    uint32_t Height() const { return h_; }
    uint32_t Blocks() const { return blocks_; }
    uint32_t TypeSet() const { return typeSet_; }
    uint32_t Tileset() const { return tileset_; }
    uint32_t Rooms() const { return rooms_; }
    uint32_t Rects() const { return rects_; }
    Box Room(uint32_t i) const { return BoxAt(roomsAt_ + 8 * size_t(i)); }
    Box Rect(uint32_t i) const { return BoxAt(rectsAt_ + 16 * size_t(i)); }
    uint32_t AutoStarts() const { return autostarts_; }
    AutoStart AutoStartAt(uint32_t i) const;

    // The word of map cell (col, row), which must lie inside the map.
    uint32_t Cell(int col, int row) const;
    uint32_t MatrixOf(uint32_t word) const;
    // The collision type under pixel (x, y), 0 outside the map; only for
    // layers that keep types in their cells.
    int TypeAt(int x, int y) const;
    // Reports the first stored cell, shown or not, whose matrix is not below
    // matrices; true when there is none.
    bool CellsWithin(uint32_t matrices, const std::string& path, Report& report) const;

private:
    Box BoxAt(size_t at) const;

    Bytes file_;
    uint32_t flags_ = 0, w_ = 0, h_ = 0, blocks_ = 0, typeSet_ = 0, tileset_ = 0, rooms_ = 0, rects_ = 0,
             autostarts_ = 0;
    size_t roomsAt_ = 0, rectsAt_ = 0, cellsAt_ = 0;
};

}  // namespace DataGen
