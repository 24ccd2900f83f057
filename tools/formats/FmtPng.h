// PNG pictures in 8-bit RGBA through libpng: the writer every picture of the
// generator goes through and the reader its checks use.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "DataGen.h"

namespace DataGen {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // rows top-down, 4 bytes a pixel

    RgbaImage() {}
    RgbaImage(int w, int h, uint32_t rgba) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                Set(x, y, rgba);
    }
    // Colours as 0xRRGGBBAA. Points outside are left out.
    void Set(int x, int y, uint32_t rgba) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        p[0] = static_cast<uint8_t>(rgba >> 24);
        p[1] = static_cast<uint8_t>(rgba >> 16);
        p[2] = static_cast<uint8_t>(rgba >> 8);
        p[3] = static_cast<uint8_t>(rgba);
    }
    uint32_t Get(int x, int y) const {
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    }
};

// The same image always gives the same bytes. False when libpng fails.
bool EncodePng(const RgbaImage& image, Bytes& out);
// Reads any PNG into RGBA. Empty on success, else the problem.
std::string DecodePng(const Bytes& file, RgbaImage& out);

}  // namespace DataGen
