// Words for the pictures that carry them (sprite panels): a line of text
// rasterised from DejaVu through FreeType one bit a pixel, so it keeps the
// picture's own colours.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace DataGen {

struct TextBitmap {
    int w = 0, h = 0;         // the line's box
    int baseline = 0;         // rows above the baseline
    std::vector<uint8_t> on;  // w * h, 1 where the text is
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && on[size_t(y) * w + x]; }
};

// One line of text at `pixels` pixels a em, bold or regular; false when
// FreeType or the font cannot be loaded.
bool RasteriseLine(const std::string& text, int pixels, bool bold, TextBitmap& out);

}  // namespace DataGen
