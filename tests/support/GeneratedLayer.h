// A generated layer file as the tests read it: its rooms, its autostart
// records and each cell's collision type, from the format's own layout (a
// 20-byte header, six bytes a submap, 20 bytes a record, 8 a room, 16 a
// rect, then the blocks of 256 cell words). Only the generator's kind of
// layer: a cell's type in its word's top five bits.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "RunConsole.h"

namespace testsupport {

struct LayerRecord {
    unsigned type;
    int x, y;
    unsigned param1, param2;
};

struct LayerBox {
    int left, top, right, bottom;
    bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

class GeneratedLayer {
public:
    // False when the file is missing or shorter than its tables.
    bool Read(const std::string& path) {
        bytes_ = ReadFile(path);
        if (bytes_.size() < kHeader)
            return false;
        wide_ = U16(2);
        high_ = U16(4);
        const size_t submaps = size_t(wide_) * high_, blocks = U16(6), records = U16(8), rooms = U16(10),
                     rects = U16(12);
        const size_t recordsAt = kHeader + 6 * submaps, roomsAt = recordsAt + 20 * records;
        cellsAt_ = roomsAt + 8 * rooms + 16 * rects;
        if (bytes_.size() < cellsAt_ + 512 * blocks)
            return false;
        for (size_t s = 0; s < submaps; ++s)
            if (U16(kHeader + 2 * s) >= blocks)
                return false;
        records_.clear();
        rooms_.clear();
        for (size_t i = 0; i < records; ++i) {
            const size_t at = recordsAt + 20 * i;
            records_.push_back({U16(at + 14), int16_t(U16(at + 16)), int16_t(U16(at + 18)), U8(at + 1), U8(at + 2)});
        }
        for (size_t r = 0; r < rooms; ++r) {
            const size_t at = roomsAt + 8 * r;
            rooms_.push_back({int(U16(at)), int(U16(at + 2)), int(U16(at + 4)), int(U16(at + 6))});
        }
        return true;
    }

    const std::vector<LayerBox>& Rooms() const { return rooms_; }
    const std::vector<LayerRecord>& Records() const { return records_; }
    // The collision type of the cell holding pixel (x, y); 0 outside the map.
    int TypeAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= 256 * int(wide_) || y >= 256 * int(high_))
            return 0;
        const int col = x / 16, row = y / 16;
        const unsigned block = U16(kHeader + 2 * (size_t(row / 16) * wide_ + col / 16));
        return int(U16(cellsAt_ + 2 * (size_t(block) * 256 + (row % 16) * 16 + col % 16)) >> 11);
    }

private:
    static const size_t kHeader = 20;
    unsigned U8(size_t at) const { return uint8_t(bytes_[at]); }
    unsigned U16(size_t at) const { return U8(at) | U8(at + 1) << 8; }

    std::string bytes_;
    unsigned wide_ = 0, high_ = 0;
    size_t cellsAt_ = 0;
    std::vector<LayerRecord> records_;
    std::vector<LayerBox> rooms_;
};

}  // namespace testsupport
