/*
 * Builds and reads back sprite animation files. AnimFrameData packs one frame's rects and cells,
 * and AssembleAnim lays such blocks out behind a palette and a record table. The readers go the
 * other way, from record to frame data to cell pixels, checking each offset before following it.
 * CheckAnimFile walks the same path and names the first broken rule as text.
 */
#include "FmtAnim.h"

#include <cstring>

namespace DataGen {

namespace {

const size_t kHeaderSize = 528;
const size_t kRecordSize = 12;
// Four groups of three 16-bit rect edges (24 bytes), 8 zero bytes, the cell count and a zero byte;
// the cell arrays start right after.
const size_t kFrameFixed = 34;

}  // namespace

// The x values, y values and words are three separate arrays, so the start of the second and third
// depends on n. The count is stored in one byte, so a frame can hold at most 255 cells.
Bytes AnimFrameData(const AnimRect (&rects)[3], const std::vector<AnimCell>& cells) {
    const size_t n = cells.size();
    Bytes data(kFrameFixed + 6 * n, 0);
    for (int r = 0; r < 3; ++r) {
        Put16(data, 0 + 2 * r, uint16_t(rects[r].left));
        Put16(data, 6 + 2 * r, uint16_t(rects[r].right));
        Put16(data, 12 + 2 * r, uint16_t(rects[r].top));
        Put16(data, 18 + 2 * r, uint16_t(rects[r].bottom));
    }
    data[32] = static_cast<uint8_t>(n);
    for (size_t i = 0; i < n; ++i) {
        const AnimCell& c = cells[i];
        // For charsAt 256 and sizeIndex 6 this is 8 | 1 << 10 | 2 << 12 | 0x8000 = 0xA408. charsAt
        // / 32 must stay below 1024, or it would spill into the shape bits.
        const uint16_t word =
            static_cast<uint16_t>((c.charsAt / 32) | (c.sizeIndex / 4) << 10 | (c.sizeIndex % 4) << 12 | 0x8000);
        Put16(data, kFrameFixed + 2 * i, uint16_t(c.x));
        Put16(data, kFrameFixed + 2 * n + 2 * i, uint16_t(c.y));
        Put16(data, kFrameFixed + 4 * n + 2 * i, word);
    }
    return data;
}

// Offsets are settled in two passes before anything is written, so the file is allocated once at
// its final size. Each entry of recordBlocks must be a valid index into blocks.
Bytes AssembleAnim(const std::vector<uint16_t>& palette, const std::vector<AnimFrameBlock>& blocks,
                   const std::vector<size_t>& recordBlocks) {
    const size_t records = kHeaderSize;
    size_t at = RoundUp(records + kRecordSize * recordBlocks.size(), 4);
    std::vector<size_t> dataAt, charsAt;
    for (const AnimFrameBlock& b : blocks) {
        dataAt.push_back(at);
        at = RoundUp(at + b.data.size(), 4);
    }
    // One record and one single-cell frame: data at 540, 40 bytes long, ends at 580, so the
    // characters start at 640.
    const size_t charData = RoundUp(at, kAnimNameBytes);
    size_t c = 0;
    for (const AnimFrameBlock& b : blocks) {
        charsAt.push_back(c);
        c = RoundUp(c + b.chars.size(), kAnimNameBytes);
    }

    Bytes file(charData + c, 0);
    // A palette of fewer than 256 colours leaves the rest 0; further entries are dropped.
    for (size_t i = 0; i < 256 && i < palette.size(); ++i)
        Put16(file, 2 * i, palette[i]);
    Put16(file, 518, static_cast<uint16_t>(recordBlocks.size()));
    Put32(file, 520, static_cast<uint32_t>(charData));
    for (size_t f = 0; f < recordBlocks.size(); ++f) {
        const size_t pic = recordBlocks[f];
        // The data offset counts from the file start, but the characters' offset counts from
        // charData. Records with the same pic get equal offsets, which is how frames share one
        // block.
        Put32(file, records + kRecordSize * f, static_cast<uint32_t>(dataAt[pic]));
        Put32(file, records + kRecordSize * f + 4, static_cast<uint32_t>(charsAt[pic]));
        Put32(file, records + kRecordSize * f + 8, static_cast<uint32_t>(blocks[pic].chars.size()));
    }
    for (size_t pic = 0; pic < blocks.size(); ++pic) {
        std::memcpy(&file[dataAt[pic]], blocks[pic].data.data(), blocks[pic].data.size());
        std::memcpy(&file[charData + charsAt[pic]], blocks[pic].chars.data(), blocks[pic].chars.size());
    }
    return file;
}

bool ReadAnimFrameRect(const Bytes& file, uint32_t frame, int rect, AnimRect& out) {
    // The size test comes first because the frame count at 518 can only be read once the header is
    // known to be there.
    if (file.size() < kHeaderSize || rect < 0 || rect > 2 || frame >= Get16(file, 518))
        return false;
    const size_t rec = kHeaderSize + kRecordSize * size_t(frame);
    if (rec + kRecordSize > file.size())
        return false;
    const size_t data = Get32(file, rec);
    if (data + kFrameFixed > file.size())
        return false;
    // The cast restores the sign: 0xFFF0 is read as -16.
    out.left = int16_t(Get16(file, data + 2 * rect));
    out.right = int16_t(Get16(file, data + 6 + 2 * rect));
    out.top = int16_t(Get16(file, data + 12 + 2 * rect));
    out.bottom = int16_t(Get16(file, data + 18 + 2 * rect));
    return true;
}

// Cells are rebuilt as plain pixel rows. On false, out may already hold the rects and some of the
// cells.
bool ReadAnimFrame(const Bytes& file, uint32_t frame, AnimFrameView& out) {
    // Reading the rects also proves that the record and the fixed part of the frame data lie in
    // the file, which the unchecked reads below depend on.
    for (int r = 0; r < 3; ++r)
        if (!ReadAnimFrameRect(file, frame, r, out.rects[r]))
            return false;
    const size_t rec = kHeaderSize + kRecordSize * size_t(frame);
    const size_t data = Get32(file, rec), chars = size_t(Get32(file, 520)) + Get32(file, rec + 4);
    const size_t n = file[data + 32];
    if (data + kFrameFixed + 6 * n > file.size())
        return false;
    out.cells.clear();
    for (size_t i = 0; i < n; ++i) {
        const uint16_t word = uint16_t(Get16(file, data + kFrameFixed + 4 * n + 2 * i));
        // Shape 3 would give 12 to 15, beyond the ends of the size tables.
        const int index = 4 * ((word >> 10) & 3) + ((word >> 12) & 3);
        if (index >= 12)
            return false;
        AnimFrameView::Cell c;
        c.x = int16_t(Get16(file, data + kFrameFixed + 2 * i));
        c.y = int16_t(Get16(file, data + kFrameFixed + 2 * n + 2 * i));
        c.w = kAnimCellW[index];
        c.h = kAnimCellH[index];
        const size_t at = chars + (word & 0x3FFu) * 32u;
        if (at + size_t(c.w) * c.h > file.size())
            return false;
        // 8 x 8 characters row by row, each 64 bytes.
        c.px.assign(size_t(c.w) * c.h, 0);
        // In a 16 x 16 cell, pixel (9, 10) is in character 1 * 2 + 1 = 3, at byte 3 * 64 + 2 * 8 +
        // 1 = 209.
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                c.px[size_t(y) * c.w + x] = file[at + size_t((y / 8) * (c.w / 8) + x / 8) * 64 + (y % 8) * 8 + x % 8];
        out.cells.push_back(c);
    }
    return true;
}

std::string CheckAnimFile(const Bytes& file, uint32_t expectedFrames) {
    if (file.size() < kHeaderSize)
        return "shorter than the 528-byte header";
    const uint32_t frames = Get16(file, 518), charData = Get32(file, 520);
    if (frames != expectedFrames)
        return "has " + std::to_string(frames) + " frames, not " + std::to_string(expectedFrames);
    if (kHeaderSize + kRecordSize * frames > file.size())
        return "frame records run past the end";
    // This must precede the frame loop: there charData is subtracted from the file size, which
    // would wrap if charData were larger.
    if (charData > file.size())
        return "character data offset past the end";
    if (Get16(file, 0) != 0)
        return "colour 0 is not transparent black";
    for (uint32_t f = 0; f < frames; ++f) {
        const std::string frame = "frame " + std::to_string(f) + ": ";
        const size_t rec = kHeaderSize + kRecordSize * f;
        const uint32_t data = Get32(file, rec), chars = Get32(file, rec + 4), count = Get32(file, rec + 8);
        if (size_t(data) + kFrameFixed > file.size())
            return frame + "frame data past the end";
        const uint32_t n = file[data + 32];
        if (size_t(data) + kFrameFixed + 6 * n > file.size())
            return frame + "cells past the end";
        if (size_t(chars) + count > file.size() - charData)
            return frame + "characters past the end";
        if (chars % kAnimNameBytes != 0)
            return frame + "characters do not start on a name";
        // Only reversed edges are refused, so a rect with equal edges passes. Rects 1 and 2 are
        // not tested.
        if (int16_t(Get16(file, data)) > int16_t(Get16(file, data + 6)) ||
            int16_t(Get16(file, data + 12)) > int16_t(Get16(file, data + 18)))
            return frame + "collision rect 0 is empty";
        for (uint32_t i = 0; i < n; ++i) {
            const uint16_t word = Get16(file, data + kFrameFixed + 4 * n + 2 * i);
            const int shape = (word >> 10) & 3, size = (word >> 12) & 3;
            if (shape == 3)
                return frame + "cell " + std::to_string(i) + " has no shape";
            if (!(word & 0x8000))
                return frame + "cell " + std::to_string(i) + " is not 256-colour";
            const uint32_t offset = (word & 0x3FF) * 32u;
            // A name is four 32-byte units, so the low two bits of the character offset must be 0.
            if (offset % kAnimNameBytes != 0)
                return frame + "cell " + std::to_string(i) + " does not start on a name";
            // At 256 colours a pixel is one byte, so width times height is the cell's byte count.
            // The limit is the frame's own count, not the file end, so a cell can't reach into
            // characters beyond its frame's.
            if (offset + uint32_t(kAnimCellW[4 * shape + size] * kAnimCellH[4 * shape + size]) > count)
                return frame + "cell " + std::to_string(i) + " runs past the frame's characters";
        }
    }
    return std::string();
}

}  // namespace DataGen
