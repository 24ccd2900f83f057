// Shared by the resource tests: a data folder of fixture files written byte by
// byte from the formats' layout tables, a clean emulated machine, and counters
// of what reached the file system and the renderer.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "AmbrelTypes.h"

namespace restest {

typedef std::vector<uint8_t> Bytes;

inline void Put16(Bytes& b, size_t at, uint32_t v) {
    if (b.size() < at + 2)
        b.resize(at + 2);
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}
inline void Put32(Bytes& b, size_t at, uint32_t v) {
    if (b.size() < at + 4)
        b.resize(at + 4);
    for (int i = 0; i < 4; ++i)
        b[at + i] = uint8_t(v >> (8 * i));
}

// What the fixtures' wraps saw.
struct Counters {
    int opens = 0;                            // FS_OpenFile calls
    int tileSizeCalls = 0;                    // QDT_SetLayerTileSize
    int paletteCalls = 0;                     // QDT_SetLayerPalette
    int bgWrites = 0;                         // transferBGVRAM calls
    std::vector<std::pair<u32, u32>> writes;  // (offset, size) of each
};
extern Counters g_counters;

// A tileset of 8-bit characters: character c is filled with colour index
// (c % 255) + 1 in its top half and (c * 7 % 255) + 1 below, except
// character 0, blank. Matrices are given as four entries each.
Bytes MakeTileset(const std::vector<std::array<u32, 4>>& matrices, u32 chars, bool eightBit = true);
std::array<u16, 256> TilesetPalette(const Bytes& tileset);

// A layer: header, submap table, unread words, records, cell words.
struct LayerSpec {
    u16 flags = 0, width = 1, height = 1, typeSet = 0, tileset = 1;
    std::vector<u16> submapBlocks;  // default: 0, 1, 2, ...
    u16 autostarts = 0, rooms = 0, rects = 0;
    std::vector<u16> cells;       // 256 per block
    std::vector<u8> typeBytes;    // with flag 0x40
    u16 blocksOverride = 0xFFFF;  // header block count when not cells.size() / 256
};
Bytes MakeLayer(const LayerSpec& spec);
// Byte offset of the cell words in such a layer.
size_t CellsOffset(const LayerSpec& spec);

// A fixture with its own data folder and name table, the emulated memories
// cleared, 128 KB of background VRAM on engine A, and an empty file cache.
class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void WriteData(const std::string& name, const Bytes& bytes);
    // Names for the name table; index 0 is "no file".
    void SetNames(const std::vector<std::string>& names);

    std::string dir_;
    std::vector<char> names_;
};

}  // namespace restest
