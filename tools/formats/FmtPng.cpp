/*
 * Converts between RgbaImage and PNG bytes in memory with libpng's simplified API. Both directions
 * fix the format at 8-bit RGBA and use tightly packed rows, so the pixel vector goes to and from
 * libpng without a copy per row.
 */
#include "FmtPng.h"

#include <png.h>

#include <cstring>

namespace DataGen {

bool EncodePng(const RgbaImage& image, Bytes& out) {
    out.clear();
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
        return false;
    png_image p;
    std::memset(&p, 0, sizeof p);
    p.version = PNG_IMAGE_VERSION;
    p.width = static_cast<png_uint_32>(image.width);
    p.height = static_cast<png_uint_32>(image.height);
    p.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call then writes into a
    // buffer of that size.
    if (!png_image_write_to_memory(&p, nullptr, &size, 0, image.pixels.data(), 0, nullptr))
        return false;
    out.resize(size);
    if (!png_image_write_to_memory(&p, out.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        out.clear();
        return false;
    }
    out.resize(size);
    return true;
}

std::string DecodePng(const Bytes& file, RgbaImage& out) {
    out = RgbaImage();
    png_image p;
    std::memset(&p, 0, sizeof p);
    p.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&p, file.data(), file.size()))
        return std::string("not a PNG (") + p.message + ")";
    // Must follow the begin call, which fills in the file's own format, and precede
    // PNG_IMAGE_SIZE, which depends on it.
    p.format = PNG_FORMAT_RGBA;
    // Checked before the buffer is allocated, which caps it at 4096 x 4096 x 4 bytes, 64 MiB.
    // Leaving here skips the finish call, so the read state has to be freed by hand.
    if (p.width == 0 || p.height == 0 || p.width > 4096 || p.height > 4096) {
        png_image_free(&p);
        return "picture size out of range";
    }
    std::vector<uint8_t> px(PNG_IMAGE_SIZE(p));
    if (!png_image_finish_read(&p, nullptr, px.data(), 0, nullptr))
        return std::string("broken PNG (") + p.message + ")";
    out.width = static_cast<int>(p.width);
    out.height = static_cast<int>(p.height);
    out.pixels.swap(px);
    return "";
}

}  // namespace DataGen
