// The console's font service: TrueType and OpenType fonts through FreeType.
#pragma once
#include <glibmm/ustring.h>
#include <vector>
#include "TesselTypes.h"

namespace Corvane {
namespace Tessel {

typedef U32 tFontHndl;
const tFontHndl kInvalidFontHndl = 0;

class CFontMPI {
public:
    CFontMPI();
    // Releases every font this object loaded.
    ~CFontMPI();
    bool IsValid() const { return true; }

    // Loads the font file at size pixels (1 to 255); the font loaded last is
    // the current one. kInvalidFontHndl when the file is missing or not a
    // font, or the size is 0.
    tFontHndl LoadFont(const Glib::ustring& path, U8 size);
    // The text colour, 0xAARRGGBB.
    bool SetFontColor(U32 color);
    U32 GetFontColor() const { return color_; }
    tFontHndl GetCurrentFont() const { return current_; }

private:
    void* library_;             // FT_Library
    std::vector<void*> faces_;  // FT_Face, handle n is faces_[n - 1]
    tFontHndl current_;
    U32 color_;

    CFontMPI(const CFontMPI&) = delete;
    CFontMPI& operator=(const CFontMPI&) = delete;
};

}  // namespace Tessel
}  // namespace Corvane
