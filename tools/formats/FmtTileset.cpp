/*
 * Builds tileset files from cell pictures and reads them back for checking. The builder collects
 * distinct characters and matrices in vectors, with maps from content to number beside them, and
 * Build lays these out behind the palette and counts. The view checks the layout and each
 * character number before it keeps the file, and Pixel relies on those checks when it follows a
 * matrix to its character.
 */
#include "FmtTileset.h"

#include <cstring>

namespace DataGen {

namespace {

const size_t kHeader = 520;
// A matrix entry's character number; the bits above it are not a number.
const uint32_t kCharMask = 0x3FFFFFF;

}  // namespace

// Entry 0 of both tables is made blank up front, so an all-zero picture gets matrix 0 and Read
// finds character 0 blank.
TilesetBuilder::TilesetBuilder(const Palette& palette) : palette_(palette) {
    chars_.push_back(Character{});
    charIds_[Character{}] = 0;
    matrices_.push_back(Matrix{});
    matrixIds_[Matrix{}] = 0;
}

uint16_t TilesetBuilder::Add(const CellPicture& picture) {
    Matrix m;
    for (int q = 0; q < 4; ++q) {
        Character c;
        // Bit 0 of q picks the right half and bit 1 the lower half: q = 3 starts at (8, 8), which
        // is picture index 136.
        const int ox = (q & 1) * 8, oy = (q >> 1) * 8;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                c[y * 8 + x] = picture[(oy + y) * 16 + ox + x];
        auto it = charIds_.find(c);
        if (it == charIds_.end()) {
            // The number is the vector's size before the push, so map and vector must grow
            // together.
            it = charIds_.emplace(c, static_cast<uint32_t>(chars_.size())).first;
            chars_.push_back(c);
        }
        m[q] = it->second;
    }
    auto it = matrixIds_.find(m);
    if (it == matrixIds_.end()) {
        it = matrixIds_.emplace(m, static_cast<uint16_t>(matrices_.size())).first;
        matrices_.push_back(m);
    }
    return it->second;
}

// Both counts go out as 16-bit fields, and Read refuses more than 1023 characters, so callers need
// to keep CharCount within that. A builder with nothing added gives 520 + 16 + 64 = 600 bytes.
Bytes TilesetBuilder::Build() const {
    Bytes b(kHeader + 16 * matrices_.size() + 64 * chars_.size(), 0);
    for (int i = 0; i < 256; ++i)
        Put16(b, 2 * i, palette_[i]);
    Put16(b, 512, 1);
    Put16(b, 514, static_cast<uint32_t>(matrices_.size()));
    Put16(b, 516, static_cast<uint32_t>(chars_.size()));
    for (size_t m = 0; m < matrices_.size(); ++m)
        for (int q = 0; q < 4; ++q)
            Put32(b, kHeader + 16 * m + 4 * q, matrices_[m][q]);
    const size_t charsAt = kHeader + 16 * matrices_.size();
    for (size_t c = 0; c < chars_.size(); ++c)
        std::memcpy(&b[charsAt + 64 * c], chars_[c].data(), 64);
    return b;
}

bool TilesetView::Read(const std::string& path, const Bytes& file, Report& report) {
    // Cleared first, so a failed read leaves no matrix number valid for Pixel.
    matrices_ = 0;
    if (file.size() < kHeader) {
        report.Problem(path, "shorter than the tileset header");
        return false;
    }
    const uint32_t m = Get16(file, 514), t = Get16(file, 516);
    bool ok = true;
    if (!(Get16(file, 512) & 1)) {
        report.Problem(path, "not 8 bits a pixel");
        ok = false;
    }
    if (t == 0 || t > kMaxTilesetChars) {
        report.Problem(path, "character count " + std::to_string(t) + " not between 1 and 1023");
        ok = false;
    }
    const size_t need = kHeader + 16 * size_t(m) + 64 * size_t(t);
    // Returns at once, because the loops below index the file up to this size; milder problems
    // only clear ok so that more can be reported.
    if (file.size() < need) {
        report.Problem(path, "matrices and characters run past the end");
        return false;
    }
    if (file.size() > need) {
        report.Problem(path, "longer than its matrices and characters");
        ok = false;
    }
    for (uint32_t i = 0; i < 4 * m; ++i)
        if ((Get32(file, kHeader + 4 * i) & kCharMask) >= t) {
            report.Problem(path, "matrix " + std::to_string(i / 4) + " names a missing character");
            return false;
        }
    const size_t charsAt = kHeader + 16 * size_t(m);
    for (int i = 0; i < 64 && t > 0; ++i)
        if (file[charsAt + i] != 0) {
            report.Problem(path, "character 0 is not blank");
            ok = false;
            break;
        }
    if (!ok)
        return false;
    file_ = file;
    matrices_ = m;
    return true;
}

uint8_t TilesetView::Pixel(uint32_t m, int x, int y) const {
    // Pixel (9, 3) lies in quarter 1, the top right, at byte 8 * 3 + 1 = 25 of its character.
    const uint32_t ch = Get32(file_, kHeader + 16 * size_t(m) + 4 * ((y / 8) * 2 + x / 8)) & kCharMask;
    return file_[kHeader + 16 * size_t(matrices_) + 64 * size_t(ch) + 8 * (y % 8) + x % 8];
}

}  // namespace DataGen
