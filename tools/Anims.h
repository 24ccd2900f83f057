// The sample sprite animations ("ANIM" files, .anm and .an8) in the title's
// data folder: legible placeholder pictures, one table line per animation.
#pragma once
#include <cstddef>
#include <vector>
#include "DataGen.h"

namespace DataGen {

// One frame's data (rects, cell count, cell positions and words) and its
// characters, each cell's starting on a 128-byte name.
struct AnimFrameBlock {
    Bytes data;
    Bytes chars;
};

// An ANIM file: the 256-colour palette, then one frame record per entry of
// recordBlocks naming the block it shows (records may share one block), the
// blocks' data 4-byte aligned and their characters on 128-byte names.
Bytes AssembleAnim(const std::vector<uint16_t>& palette, const std::vector<AnimFrameBlock>& blocks,
                   const std::vector<size_t>& recordBlocks);

void WriteAnims(const Layout& layout, Report& report);
void CheckAnims(const Layout& layout, Report& report);

}  // namespace DataGen
