/*
 * Turns each packed animation in a folder into a PNG that can be looked over by eye.
 * WriteAnimSheets gathers and sorts the file names, then hands each file's bytes to WriteSheet,
 * which goes through the frames twice: once to decode them and find a box that holds them all,
 * once to paint them. Nothing is drawn until every frame has decoded, so a damaged file yields no
 * sheet. Sprite positions are relative to the frame's origin; subtracting the box's left and top
 * and multiplying by kScale gives sheet positions.
 */
#include "AnimSheet.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "formats/FmtAnim.h"
#include "formats/FmtPng.h"

namespace DataGen {

namespace {

const int kScale = 2;       // each sprite pixel 2 x 2 on the sheet
const int kColumns = 10;    // frames a row
const int kLabelRows = 14;  // the number's band under each frame (sheet pixels)
const int kPad = 6;         // sheet pixels round each frame's box

// Widens each 5-bit channel to 8 bits so that 31 becomes exactly 255 (16 gives 131), and packs
// them as red, green, blue, opaque alpha from the top byte down.
uint32_t Rgba(uint16_t bgr) {
    const uint32_t r = (bgr & 31) * 255 / 31, g = ((bgr >> 5) & 31) * 255 / 31, b = ((bgr >> 10) & 31) * 255 / 31;
    return r << 24 | g << 16 | b << 8 | 0xFF;
}

// The sheet's own digits, 3 x 5, for the frame numbers under the frames.
void Number(RgbaImage& img, int number, int cx, int y, uint32_t colour) {
    static const uint8_t kDigits[10][5] = {
        {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
        {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
    };
    // The number must not be negative, as each character indexes kDigits directly. Two digits are
    // 2 * 8 - 2 = 14 sheet pixels wide, the gap after the last one not counted.
    const std::string text = std::to_string(number);
    const int s = 2, w = int(text.size()) * 4 * s - s;
    int x0 = cx - w / 2;
    for (char c : text) {
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (kDigits[c - '0'][row] & (4 >> col))
                    for (int d = 0; d < s * s; ++d)
                        img.Set(x0 + col * s + d % s, y + row * s + d / s, colour);
        x0 += 4 * s;
    }
}

// Both corners and the clip bounds are inclusive. Clipping each pixel keeps a rect larger than the
// box out of the labels and the neighbouring frames.
void Outline(RgbaImage& img, int x0, int y0, int x1, int y1, int clipX0, int clipY0, int clipX1, int clipY1,
             uint32_t colour) {
    auto put = [&](int x, int y) {
        if (x >= clipX0 && x <= clipX1 && y >= clipY0 && y <= clipY1)
            img.Set(x, y, colour);
    };
    for (int x = x0; x <= x1; ++x)
        put(x, y0), put(x, y1);
    for (int y = y0; y <= y1; ++y)
        put(x0, y), put(x1, y);
}

bool WriteSheet(const Bytes& file, const std::string& path, std::string& problem) {
    // Covers the reads made before any frame is decoded: the palette in the first 512 bytes and
    // the frame count at 518.
    if (file.size() < 528) {
        problem = "too short";
        return false;
    }
    const uint32_t frames = Get16(file, 518);
    std::vector<AnimFrameView> views(frames);
    // The box every frame is drawn in: the union of the frames' cells, so
    // all frames share one origin; rects outside it are cut at its edge.
    int left = 0, top = 0, right = 0, bottom = 0;
    for (uint32_t f = 0; f < frames; ++f) {
        if (!ReadAnimFrame(file, f, views[f])) {
            problem = "frame " + std::to_string(f) + " is damaged";
            return false;
        }
        for (const AnimFrameView::Cell& c : views[f].cells) {
            left = std::min(left, c.x), top = std::min(top, c.y);
            right = std::max(right, c.x + c.w), bottom = std::max(bottom, c.y + c.h);
        }
    }
    // A margin of 8 sprite pixels. As the box started from 0, 0, the origin is always inside it,
    // even when all cells lie to one side. Cells spanning -16 to 16 give -24 to 24, a boxW of 96.
    left -= 8, top -= 8, right += 8, bottom += 8;
    const int boxW = (right - left) * kScale, boxH = (bottom - top) * kScale;
    const int cellW = boxW + 2 * kPad, cellH = boxH + 2 * kPad + kLabelRows;
    // At least one column, or a file with no frames would divide by zero below. 23 frames make 10
    // columns and 3 rows.
    const int cols = std::max(1, std::min<int>(kColumns, int(frames)));
    const int rows = int((frames + cols - 1) / cols);
    RgbaImage img(cols * cellW, std::max(1, rows) * cellH, 0x1B2B44FF);
    uint32_t palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = Rgba(uint16_t(Get16(file, 2 * size_t(i))));
    const uint32_t kRectColour[3] = {0x40FF40FF, 0x40C0FFFF, 0xFF4040FF};
    for (uint32_t f = 0; f < frames; ++f) {
        const int bx = int(f % cols) * cellW + kPad, by = int(f / cols) * cellH + kPad;
        for (int y = 0; y < boxH; ++y)
            for (int x = 0; x < boxW; ++x)
                img.Set(bx + x, by + y, ((x / 16 + y / 16) % 2) ? 0x2E5A80FF : 0x336699FF);
        for (const AnimFrameView::Cell& c : views[f].cells)
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    const uint8_t i = c.px[size_t(y) * c.w + x];
                    // Index 0 is transparent, so the chequered ground shows through.
                    if (i == 0)
                        continue;
                    for (int d = 0; d < kScale * kScale; ++d)
                        img.Set(bx + (c.x + x - left) * kScale + d % kScale, by + (c.y + y - top) * kScale + d / kScale,
                                palette[i]);
                }
        for (int r = 0; r < 3; ++r) {
            const AnimRect& q = views[f].rects[r];
            if (q.left == 0 && q.right == 0 && q.top == 0 && q.bottom == 0)
                continue;  // no box on this frame
            // Rect edges are inclusive, hence the + 1 before scaling and the - 1 after: 0 to 7
            // covers sheet pixels 0 to 15.
            Outline(img, bx + (q.left - left) * kScale, by + (q.top - top) * kScale,
                    bx + (q.right + 1 - left) * kScale - 1, by + (q.bottom + 1 - top) * kScale - 1, bx, by,
                    bx + boxW - 1, by + boxH - 1, kRectColour[r]);
        }
        // The origin: a small white cross.
        for (int d = -3; d <= 3; ++d) {
            img.Set(bx - left * kScale + d, by - top * kScale, 0xFFFFFFFF);
            img.Set(bx - left * kScale, by - top * kScale + d, 0xFFFFFFFF);
        }
        Number(img, int(f), bx + boxW / 2, by + boxH + 2, 0xFFFFFFFF);
    }
    Bytes png;
    if (!EncodePng(img, png)) {
        problem = "cannot encode the sheet";
        return false;
    }
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out || std::fwrite(png.data(), 1, png.size(), out) != png.size()) {
        if (out)
            std::fclose(out);
        problem = "cannot write " + path;
        return false;
    }
    // Closing flushes what is still buffered, so a write error may first appear here.
    return std::fclose(out) == 0;
}

}  // namespace

int WriteAnimSheets(const std::string& titleDir, const std::string& outDir) {
    const std::string data = titleDir + "data/";
    DIR* dir = opendir(data.c_str());
    if (!dir) {
        std::fprintf(stderr, "datagen: no data folder in %s\n", titleDir.c_str());
        return 1;
    }
    std::vector<std::string> names;
    while (dirent* e = readdir(dir)) {
        const std::string n = e->d_name;
        // The match is case-sensitive and needs at least one character before the extension.
        if (n.size() > 4 && (n.compare(n.size() - 4, 4, ".ANM") == 0 || n.compare(n.size() - 4, 4, ".AN8") == 0))
            names.push_back(n);
    }
    closedir(dir);
    // readdir gives no fixed order; sorting keeps the messages in the same order from run to run.
    std::sort(names.begin(), names.end());
    if (!MakeDirs(outDir)) {
        std::fprintf(stderr, "datagen: cannot make %s\n", outDir.c_str());
        return 1;
    }
    int failures = 0;
    for (const std::string& n : names) {
        Bytes file;
        std::string lower = n, problem;
        // The extension stays in the sheet's name, so X.ANM and X.AN8 become x.anm.png and
        // x.an8.png and do not overwrite each other.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        // A failed file is counted and the loop goes on. When ReadFile fails, problem is still
        // empty, hence the fallback word.
        if (!ReadFile(data + n, file) || !WriteSheet(file, outDir + lower + ".png", problem)) {
            std::fprintf(stderr, "datagen: %s: %s\n", n.c_str(), problem.empty() ? "unreadable" : problem.c_str());
            ++failures;
        }
    }
    std::printf("datagen: %zu contact sheets in %s\n", names.size() - size_t(failures), outDir.c_str());
    return failures ? 1 : 0;
}

}  // namespace DataGen
