/*
 * Writes a tightly packed 8-bit RGBA image, top row first, to a PNG file through libpng, returning
 * false with a short reason on failure.
 */
#include <png.h>
#include <cstdio>
#include "HostInternal.h"

namespace Host {

bool WritePng(const std::string& path, int width, int height, const unsigned char* rgba, std::string& error) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot create the file";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        fclose(f);
        error = "libpng could not start";
        return false;
    }
    // libpng reports an error by jumping back here, so this must be set before the first call that
    // writes. It covers every png_ call down to png_write_end.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(f);
        error = "libpng failed while writing";
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(rgba + static_cast<size_t>(y) * width * 4));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only now, so a full disk can first show here.
    if (fclose(f) != 0) {
        error = "cannot finish the file";
        return false;
    }
    return true;
}

}  // namespace Host
