// ANIM files (.anm, .an8): sprite animations. Little-endian, offsets from the
// file start:
//   0    u16[256] palette, BGR555, colour 0 transparent
//   512  6 bytes zero
//   518  u16 frame count
//   520  u32 offset of the character data
//   524  4 bytes zero
//   528  12 bytes a frame record: u32 frame data offset, u32 offset of the
//        frame's characters from the character data, u32 their byte count
// Frame data: s16 left[3], right[3], top[3], bottom[3] of the collision
// rects at 0, 6, 12, 18; 8 bytes zero at 24; u8 cell count n at 32; a zero
// byte; s16 x[n] at 34, s16 y[n] at 34 + 2n, u16 cell word[n] at 34 + 4n.
// Cell word: character offset in 32-byte units (bits 0-9), shape (10-11),
// size (12-13), 256-colour characters (15).
//
// Every cell's characters start on a 128-byte multiple of the frame's
// characters, the name size of a 128 KB sprite bank, so every cell begins on
// a name.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DataGen.h"

namespace DataGen {

const size_t kAnimNameBytes = 128;

// Sprite cell sizes by 4 x shape + size: the handheld's sprite sizes.
const int kAnimCellW[12] = {8, 16, 32, 64, 16, 32, 32, 64, 8, 8, 16, 32};
const int kAnimCellH[12] = {8, 16, 32, 64, 8, 8, 16, 32, 16, 32, 32, 64};

// A frame's collision rect, about the frame's origin.
struct AnimRect {
    int16_t left, right, top, bottom;
};

// One cell of a frame: its top-left about the origin, its size as
// 4 x shape + size, and where its 256-colour characters start in the frame's
// characters (a multiple of kAnimNameBytes).
struct AnimCell {
    int16_t x, y;
    int sizeIndex;
    size_t charsAt;
};

// One frame's data (rects, cell count, cell positions and words) and its
// characters, each cell's starting on a 128-byte name.
struct AnimFrameBlock {
    Bytes data;
    Bytes chars;
};

// A frame's data from its three collision rects (0 the feet, 1 the body, 2
// the attack box) and its cells.
Bytes AnimFrameData(const AnimRect (&rects)[3], const std::vector<AnimCell>& cells);

// An ANIM file: the 256-colour palette, then one frame record per entry of
// recordBlocks naming the block it shows (records may share one block), the
// blocks' data 4-byte aligned and their characters on 128-byte names.
Bytes AssembleAnim(const std::vector<uint16_t>& palette, const std::vector<AnimFrameBlock>& blocks,
                   const std::vector<size_t>& recordBlocks);

// Collision rect `rect` (0-2) of frame `frame` as the file holds it; false
// when the file has no such frame or the frame data lies past its end.
bool ReadAnimFrameRect(const Bytes& file, uint32_t frame, int rect, AnimRect& out);

// One frame as the file holds it: its three rects and its cells' pixels
// (palette indexes, row by row), each cell's top-left about the origin.
struct AnimFrameView {
    AnimRect rects[3];
    struct Cell {
        int x, y, w, h;
        std::vector<uint8_t> px;
    };
    std::vector<Cell> cells;
};
// False when the file has no such frame or its data runs past the end.
bool ReadAnimFrame(const Bytes& file, uint32_t frame, AnimFrameView& out);

// Everything a loader relies on in an ANIM file: the first problem, or an
// empty string. frames is the frame count the file must hold.
std::string CheckAnimFile(const Bytes& file, uint32_t frames);

}  // namespace DataGen
