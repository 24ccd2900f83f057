/*
 * Writes map layers and gives checked access to them. A layer is a header, a submap list, tables
 * of autostarts, rooms and rects, and then blocks of 16 x 16 cell words. BuildLayer gives each
 * submap its own block, while LayerView follows the submap list, so it also takes files whose
 * submaps share blocks. LayerView::Read must succeed before the other LayerView methods are used,
 * since they read the bytes and offsets it stores without checking them again.
 */
#include "FmtLayer.h"

#include <cstring>

#include "ResourcesFiles.h"

namespace DataGen {

namespace {

const size_t kHeader = 20;
const size_t kAutostartBytes = 20;
const size_t kRoomBytes = 8;
const size_t kRectBytes = 16;
const uint32_t kMaxBlocks = 256;
const uint16_t kSeparateTypes = 0x40;
const uint16_t kTypesInCells10 = 0x20;  // matrix in bits 0-9, type in 10-15

// Writes 8 bytes. In the 16-byte rect entries the second half therefore stays zero.
void PutBox(Bytes& b, size_t at, const Box& box) {
    Put16(b, at + 0, static_cast<uint32_t>(box.left));
    Put16(b, at + 2, static_cast<uint32_t>(box.top));
    Put16(b, at + 4, static_cast<uint32_t>(box.right));
    Put16(b, at + 6, static_cast<uint32_t>(box.bottom));
}

}  // namespace

// Each table starts where the previous one ends, so the counts in the header are enough to find
// them all. A map of 2 x 1 submaps with empty tables has its cells at 20 + 12 = 32 and is 32 +
// 1024 = 1056 bytes long.
Bytes BuildLayer(const Layer& layer) {
    const int submaps = layer.submapsWide * layer.submapsHigh;
    const size_t autostartsAt = kHeader + 6 * size_t(submaps);
    const size_t roomsAt = autostartsAt + kAutostartBytes * layer.autostarts.size();
    const size_t rectsAt = roomsAt + kRoomBytes * layer.rooms.size();
    const size_t cellsAt = rectsAt + kRectBytes * layer.rects.size();
    Bytes b(cellsAt + 512 * size_t(submaps), 0);
    Put16(b, 0, layer.flags);
    Put16(b, 2, static_cast<uint32_t>(layer.submapsWide));
    Put16(b, 4, static_cast<uint32_t>(layer.submapsHigh));
    Put16(b, 6, static_cast<uint32_t>(submaps));
    Put16(b, 8, static_cast<uint32_t>(layer.autostarts.size()));
    Put16(b, 10, static_cast<uint32_t>(layer.rooms.size()));
    Put16(b, 12, static_cast<uint32_t>(layer.rects.size()));
    Put16(b, 14, layer.typeSet);
    Put16(b, 18, layer.tileset);
    // Submap s names block s. The list fills only the first 2 of the 6 bytes reserved per submap;
    // the rest stays zero.
    for (int s = 0; s < submaps; ++s)
        Put16(b, kHeader + 2 * s, static_cast<uint32_t>(s));
    for (size_t i = 0; i < layer.autostarts.size(); ++i) {
        const AutoStart& a = layer.autostarts[i];
        const size_t at = autostartsAt + kAutostartBytes * i;
        b[at + 1] = a.param1;
        b[at + 2] = a.param2;
        b[at + 3] = a.param3;
        Put16(b, at + 4, a.param4);
        Put16(b, at + 6, a.flags);
        Put16(b, at + 12, a.anim);
        Put16(b, at + 14, a.objectType);
        // The mask keeps a negative position as 16-bit two's complement (-1 becomes 0xFFFF), which
        // AutoStartAt turns back with a signed cast.
        Put16(b, at + 16, static_cast<uint32_t>(a.x) & 0xFFFF);
        Put16(b, at + 18, static_cast<uint32_t>(a.y) & 0xFFFF);
    }
    for (size_t r = 0; r < layer.rooms.size(); ++r)
        PutBox(b, roomsAt + kRoomBytes * r, layer.rooms[r]);
    for (size_t r = 0; r < layer.rects.size(); ++r)
        PutBox(b, rectsAt + kRectBytes * r, layer.rects[r]);
    const int cols = 16 * layer.submapsWide, rows = 16 * layer.submapsHigh;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            // layer.cells runs row by row across the whole map, while the file stores block by
            // block. With two submaps across, column 20 of row 3 is cell 3 * 32 + 20 = 116 here
            // and goes to 1 * 256 + 3 * 16 + 4 = 308 in the file. Cells missing from the end of
            // the list stay 0.
            const size_t i = size_t(row) * cols + col;
            if (i >= layer.cells.size())
                continue;
            const int block = (row / 16) * layer.submapsWide + col / 16;
            Put16(b, cellsAt + 2 * (size_t(block) * 256 + (row % 16) * 16 + col % 16), layer.cells[i]);
        }
    return b;
}

// The search starts at 1 because 0 means not found; Read likewise refuses 0 as a tileset.
unsigned ResourceIndex(const char* name) {
    for (unsigned i = 1; i < kResourcesFileCount; ++i)
        if (std::strcmp(ResourcesFiles[i], name) == 0)
            return i;
    return 0;
}

// file_ is emptied first and filled only when every check has passed, so a failed read leaves no
// bytes behind. The sizes and flags may still have changed.
bool LayerView::Read(const std::string& path, const Bytes& file, Report& report) {
    file_.clear();
    if (file.size() < kHeader) {
        report.Problem(path, "shorter than the layer header");
        return false;
    }
    flags_ = Get16(file, 0);
    w_ = Get16(file, 2);
    h_ = Get16(file, 4);
    blocks_ = Get16(file, 6);
    const uint32_t autostarts = autostarts_ = Get16(file, 8);
    rooms_ = Get16(file, 10);
    rects_ = Get16(file, 12);
    typeSet_ = Get16(file, 14);
    tileset_ = Get16(file, 18);
    if (w_ == 0 || h_ == 0) {
        report.Problem(path, "empty map");
        return false;
    }
    const size_t submaps = size_t(w_) * h_;
    roomsAt_ = kHeader + 6 * submaps + kAutostartBytes * autostarts;
    rectsAt_ = roomsAt_ + kRoomBytes * rooms_;
    cellsAt_ = rectsAt_ + kRectBytes * rects_;
    size_t end = cellsAt_ + 512 * size_t(blocks_);
    // With separate types, one more byte per cell follows the blocks.
    if (flags_ & kSeparateTypes)
        end += 256 * size_t(blocks_);
    if (file.size() < end) {
        report.Problem(path, "tables run past the end");
        return false;
    }
    bool ok = true;
    // This and the tileset check only clear ok, so one run can report both problems.
    if (blocks_ > kMaxBlocks) {
        report.Problem(path, "more than 256 blocks");
        ok = false;
    }
    // Cell uses these block numbers as they are, so each one must name a block within the file.
    for (size_t s = 0; s < submaps; ++s)
        if (Get16(file, kHeader + 2 * s) >= blocks_) {
            report.Problem(path, "submap " + std::to_string(s) + " names a missing block");
            return false;
        }
    if (tileset_ == 0 || tileset_ >= kResourcesFileCount) {
        report.Problem(path, "tileset index " + std::to_string(tileset_) + " out of range");
        ok = false;
    }
    if (ok)
        file_ = file;
    return ok;
}

// Mirrors the offsets BuildLayer writes. i must be below the autostart count, as it is not checked
// here.
AutoStart LayerView::AutoStartAt(uint32_t i) const {
    const size_t at = kHeader + 6 * size_t(w_) * h_ + kAutostartBytes * i;
    AutoStart a;
    a.param1 = file_[at + 1];
    a.param2 = file_[at + 2];
    a.param3 = file_[at + 3];
    a.param4 = static_cast<uint16_t>(Get16(file_, at + 4));
    a.flags = static_cast<uint16_t>(Get16(file_, at + 6));
    a.anim = Get16(file_, at + 12);
    a.objectType = static_cast<uint16_t>(Get16(file_, at + 14));
    a.x = static_cast<int16_t>(Get16(file_, at + 16));
    a.y = static_cast<int16_t>(Get16(file_, at + 18));
    return a;
}

// at is a byte offset into the file, and the sides are read as unsigned 16-bit values.
Box LayerView::BoxAt(size_t at) const {
    return {int(Get16(file_, at)), int(Get16(file_, at + 2)), int(Get16(file_, at + 4)), int(Get16(file_, at + 6))};
}

// The submap list gives the block, and the remainders give the cell in it. col and row must lie
// within the map; TypeAt tests this first.
uint32_t LayerView::Cell(int col, int row) const {
    const uint32_t block = Get16(file_, kHeader + 2 * ((row / 16) * size_t(w_) + col / 16));
    return Get16(file_, cellsAt_ + 2 * (size_t(block) * 256 + (row % 16) * 16 + col % 16));
}

// With separate types the whole word is the matrix, and that flag takes precedence over the
// ten-bit one.
uint32_t LayerView::MatrixOf(uint32_t word) const {
    return word & ((flags_ & kSeparateTypes) ? 0xFFFF : (flags_ & kTypesInCells10) ? 0x3FF : kLayerMatrixMask);
}

// x and y are pixels: 16 to a cell, 256 to a submap. Outside the map the type is 0.
int LayerView::TypeAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= 256 * int(w_) || y >= 256 * int(h_))
        return 0;
    const uint32_t word = Cell(x / 16, y / 16);
    // Without kLayerTypesInCells the type is the top six bits: 0x0C05 gives 3.
    return (flags_ & kLayerTypesInCells) ? int(word >> kLayerTypeShift) & 31 : int(word >> 10) & 63;
}

// Goes through all stored blocks, even those that no submap names, and stops at the first bad
// cell. The reported number counts across blocks, so 308 is block 1, row 3, column 4.
bool LayerView::CellsWithin(uint32_t matrices, const std::string& path, Report& report) const {
    for (uint32_t c = 0; c < 256 * blocks_; ++c)
        if (MatrixOf(Get16(file_, cellsAt_ + 2 * size_t(c))) >= matrices) {
            report.Problem(path, "cell " + std::to_string(c) + " names a matrix its tileset lacks");
            return false;
        }
    return true;
}

}  // namespace DataGen
