// The drawing every family of sprite animations shares: glyph text, shaded
// shapes with their outline, words on panels, the plain palettes, the tagged
// copy's numbers, and the cover of a picture in hardware cells.
//
// All frames are 256-colour; each cell's characters are contiguous, in 8 x 8
// characters row by row.
#include "AnimArt.h"

#include <algorithm>
#include <string>
#include <vector>

#include "PanelText.h"

namespace DataGen {
namespace AnimArt {

namespace {

// 3 x 5 glyphs, rows top-down, bit 2 the left column.
const uint8_t* Glyph(char c) {
    static const uint8_t kDigits[10][5] = {
        {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
        {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
    };
    static const uint8_t kT[5] = {7, 2, 2, 2, 2}, kP[5] = {7, 5, 7, 4, 4};
    // The enemies' name tags.
    static const uint8_t kA[5] = {7, 5, 7, 5, 5}, kE[5] = {7, 4, 6, 4, 7}, kH[5] = {5, 5, 7, 5, 5},
                         kL[5] = {4, 4, 4, 4, 7}, kN[5] = {7, 5, 5, 5, 5}, kU[5] = {5, 5, 5, 5, 7},
                         kY[5] = {5, 5, 2, 2, 2};
    switch (c) {
    case 'A':
        return kA;
    case 'E':
        return kE;
    case 'H':
        return kH;
    case 'L':
        return kL;
    case 'N':
        return kN;
    case 'U':
        return kU;
    case 'Y':
        return kY;
    default:
        break;
    }
    if (c >= '0' && c <= '9')
        return kDigits[c - '0'];
    if (c == 'S')
        return kDigits[5];
    if (c == 'O')
        return kDigits[0];
    if (c == 'T')
        return kT;
    return kP;
}

// Set for the tagged copy of the art that tests read frame numbers from.
bool s_tagged = false;

struct Cell {
    int x, y;   // top-left in the picture
    int index;  // 4 x shape + size
};

int CellIndex(int w, int h) {
    for (int i = 0; i < 12; ++i)
        if (kAnimCellW[i] == w && kAnimCellH[i] == h)
            return i;
    return -1;
}

// Covers the picture with hardware cells: bands of 64 rows while the width
// allows 64-high cells (32 or 64 wide), else 32, 16 or 8; each band from the
// widest cell of its height that fits.
std::vector<Cell> Cover(int w, int h) {
    std::vector<Cell> cells;
    int y = 0;
    while (y < h) {
        const int left = h - y;
        const int bh = (left >= 64 && w % 32 == 0) ? 64 : left >= 32 ? 32 : left >= 16 ? 16 : 8;
        int x = 0;
        while (x < w) {
            int best = -1;
            for (int cw : {64, 32, 16, 8})
                if (cw <= w - x && CellIndex(cw, bh) >= 0) {
                    best = CellIndex(cw, bh);
                    break;
                }
            if (best < 0)
                return cells;  // a width that is not a multiple of 8
            cells.push_back({x, y, best});
            x += kAnimCellW[best];
        }
        y += bh;
    }
    return cells;
}

}  // namespace

void DrawText(Picture& p, const std::string& text, int cx, int cy, int scale) {
    const int width = static_cast<int>(text.size()) * 4 * scale - scale;
    int x0 = cx - width / 2;
    const int y0 = cy - 5 * scale / 2;
    for (char c : text) {
        const uint8_t* g = Glyph(c);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (g[row] & (4 >> col))
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx) {
                            const int x = x0 + col * scale + dx, y = y0 + row * scale + dy;
                            if (x >= 0 && x < p.w && y >= 0 && y < p.h)
                                p.at(x, y) = kWhite;
                        }
        x0 += 4 * scale;
    }
}

void DrawWords(Picture& p, const std::string& text, int cx, int baseline, int pixels, uint8_t colour) {
    TextBitmap t;
    if (!RasteriseLine(text, pixels, true, t))
        return;
    const int x0 = cx - t.w / 2, y0 = baseline - t.baseline;
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x)
            if (t.At(x, y) && x0 + x >= 0 && x0 + x < p.w && y0 + y >= 0 && y0 + y < p.h)
                p.at(x0 + x, y0 + y) = colour;
}

uint16_t LightShade(uint16_t colour, int i) {
    auto ch = [&](int c) { return c + (31 - c) * i / (2 * kShades); };
    return static_cast<uint16_t>(ch(colour & 31) | ch((colour >> 5) & 31) << 5 | ch((colour >> 10) & 31) << 10);
}

std::vector<uint16_t> ColourPalette(uint16_t colour) {
    std::vector<uint16_t> pal(256);
    const int r = colour & 31, g = (colour >> 5) & 31, b = (colour >> 10) & 31;
    auto scaled = [&](int num, int den) {
        auto ch = [&](int c) { return c * num / den > 31 ? 31 : c * num / den; };
        return static_cast<uint16_t>(ch(r) | ch(g) << 5 | ch(b) << 10);
    };
    pal[kClear] = 0;
    pal[kOutline] = scaled(1, 4);
    pal[2] = scaled(1, 2);
    pal[3] = scaled(3, 4);
    pal[kWhite] = 0x7FFF;
    for (int i = 0; i < kShades; ++i)
        pal[kShadeFirst + i] = scaled(16 + i, 40);
    // Unused entries: distinct colours, so a wrong index shows as noise.
    for (int i = kShadeFirst + kShades; i < 256; ++i)
        pal[i] = static_cast<uint16_t>(((i * 7) & 31) | ((i * 13) & 31) << 5 | ((i * 3) & 31) << 10);
    return pal;
}

void SetTagged(bool tagged) { s_tagged = tagged; }

Picture FromArt(const Sprite::Art& a) {
    Picture p;
    p.w = a.W();
    p.h = a.H();
    p.px = a.Pixels();
    return p;
}

// The tagged copy's mark: the frame's number in white on a dark patch,
// centred low in the picture (above the feet, below the scenery strips that
// lie in front of a boss's upper half), 2 x 2 pixels a glyph pixel on
// pictures 40 or more high.
void Tag(Picture& p, int number) {
    if (!s_tagged)
        return;
    const std::string text = std::to_string(number);
    const int scale = p.h >= 40 ? 2 : 1;
    const int tw = int(text.size()) * 4 * scale - scale, th = 5 * scale;
    const int cx = p.w / 2, cy = std::max(th / 2 + 2, p.h - th / 2 - 4);
    for (int y = cy - th / 2 - 2; y < cy - th / 2 + th + 2; ++y)
        for (int x = cx - tw / 2 - 2; x < cx - tw / 2 + tw + 2; ++x)
            if (x >= 0 && y >= 0 && x < p.w && y < p.h)
                p.at(x, y) = kOutline;
    DrawText(p, text, cx, cy, scale);
}

AnimFrameBlock CellBlock(const Picture& p, Origin origin, const AnimRect (&rects)[3]) {
    AnimFrameBlock f;
    std::vector<AnimCell> cells;
    for (const Cell& c : Cover(p.w, p.h)) {
        const int cw = kAnimCellW[c.index], ch = kAnimCellH[c.index];
        const size_t offset = RoundUp(f.chars.size(), kAnimNameBytes);
        f.chars.resize(offset, 0);
        for (int cy = 0; cy < ch / 8; ++cy)
            for (int cx = 0; cx < cw / 8; ++cx)
                for (int row = 0; row < 8; ++row)
                    for (int col = 0; col < 8; ++col)
                        f.chars.push_back(p.px[size_t(c.y + cy * 8 + row) * p.w + c.x + cx * 8 + col]);
        cells.push_back({int16_t(c.x + origin.x), int16_t(c.y + origin.y), c.index, offset});
    }
    f.data = AnimFrameData(rects, cells);
    return f;
}

bool ReadCheckedAnim(const Layout& layout, const char* name, size_t frames, Bytes& file, Report& report) {
    if (!ReadDataFile(layout, name, file, report))
        return false;
    const std::string problem = CheckAnimFile(file, uint32_t(frames));
    if (!problem.empty())
        report.Problem(DataPath(layout, name), problem);
    return problem.empty();
}

bool RectReadsBack(const Bytes& file, size_t frame, int rect, const AnimRect& want) {
    AnimRect a;
    return ReadAnimFrameRect(file, uint32_t(frame), rect, a) && a.left == want.left && a.right == want.right &&
           a.top == want.top && a.bottom == want.bottom;
}

}  // namespace AnimArt
}  // namespace DataGen
