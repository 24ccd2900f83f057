// TILESET files (.ts8): 8-bit characters and the 16 x 16 matrices built from
// them, which layer cells name. Little-endian:
//   0    u16[256] palette, BGR555
//   512  u16 flags (bit 0: 8 bits a pixel)
//   514  u16 matrix count M
//   516  u16 character count T (at most 1023)
//   518  zero
//   520  M matrices of four u32 character numbers (top-left, top-right,
//        bottom-left, bottom-right)
//   then T characters of 64 bytes, 8 x 8 pixels row by row.
// Character 0 and matrix 0 are blank.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "DataGen.h"

namespace DataGen {

typedef std::array<uint16_t, 256> Palette;     // BGR555, colour 0 transparent
typedef std::array<uint8_t, 256> CellPicture;  // 16 x 16 colour indexes, row by row

const uint32_t kMaxTilesetChars = 1023;

// Builds a tileset from cell pictures: each is cut into four characters, and
// equal characters and equal matrices are stored once, numbered in the order
// they first appear.
class TilesetBuilder {
public:
    explicit TilesetBuilder(const Palette& palette);

    // The matrix number that shows picture.
    uint16_t Add(const CellPicture& picture);
    size_t CharCount() const { return chars_.size(); }
    Bytes Build() const;

private:
    typedef std::array<uint8_t, 64> Character;
    typedef std::array<uint32_t, 4> Matrix;

    Palette palette_;
    std::vector<Character> chars_;
    std::map<Character, uint32_t> charIds_;
    std::vector<Matrix> matrices_;
    std::map<Matrix, uint16_t> matrixIds_;
};

// A tileset file read back: every matrix names a character the file holds.
class TilesetView {
public:
    // Checks file and keeps a copy; false, with each problem reported against
    // path, when it would not load.
    bool Read(const std::string& path, const Bytes& file, Report& report);
    uint32_t Matrices() const { return matrices_; }
    // Colour index of pixel (x, y), each 0 to 15, of matrix m < Matrices().
    uint8_t Pixel(uint32_t m, int x, int y) const;

private:
    Bytes file_;
    uint32_t matrices_ = 0;
};

}  // namespace DataGen
