/*
 * Opens font files through FreeType and keeps the current font handle and colour. FreeType starts
 * at the first LoadFont, and each face that loads stays open until the destructor.
 */
#include "FontMPI.h"
#include <ft2build.h>
#include FT_FREETYPE_H
#include <cstdio>

namespace Corvane {
namespace Tessel {

CFontMPI::CFontMPI() : library_(nullptr), current_(kInvalidFontHndl), color_(0xFFFFFFFFu) {}

CFontMPI::~CFontMPI() {
    // Faces go before the library, because FT_Done_FreeType frees the faces it still has and they
    // would then be freed twice.
    for (void* f : faces_)
        FT_Done_Face(static_cast<FT_Face>(f));
    if (library_)
        FT_Done_FreeType(static_cast<FT_Library>(library_));
}

tFontHndl CFontMPI::LoadFont(const Glib::ustring& path, U8 size) {
    if (size == 0) {
        fprintf(stderr, "console: font %s asked for at size 0\n", path.c_str());
        return kInvalidFontHndl;
    }
    if (!library_) {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            fprintf(stderr, "console: FreeType could not start\n");
            return kInvalidFontHndl;
        }
        library_ = lib;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(static_cast<FT_Library>(library_), path.c_str(), 0, &face) != 0) {
        fprintf(stderr, "console: cannot load font %s\n", path.c_str());
        return kInvalidFontHndl;
    }
    if (FT_Set_Pixel_Sizes(face, 0, size) != 0) {
        fprintf(stderr, "console: font %s has no size %u\n", path.c_str(), static_cast<unsigned>(size));
        // The face is not in faces_ yet, so the destructor would not release it.
        FT_Done_Face(face);
        return kInvalidFontHndl;
    }
    faces_.push_back(face);
    // A handle is the face's index plus one: the first font loaded gets 1, at faces_[0].
    current_ = static_cast<tFontHndl>(faces_.size());
    return current_;
}

bool CFontMPI::SetFontColor(U32 color) {
    color_ = color;
    return true;
}

}  // namespace Tessel
}  // namespace Corvane
