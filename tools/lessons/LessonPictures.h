// The pictures of a lesson file, written into the title's
// Tutorials/Art/<folder>/: the base picture, each part it lights drawn
// alone, the caption and the tally's mark; and the font their words are
// written in.
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string>
#include <vector>

#include "DataGen.h"
#include "LessonScript.h"
#include "formats/FmtPng.h"

namespace DataGen {
namespace Lessons {

const char* const kArtFolder = "Tutorials/Art/";

const char* const kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class Font {
public:
    Font(FT_Library lib, const char* path, int pixels);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    bool Ok() const { return face_ != nullptr; }
    int Width(const std::string& text);
    // Draws the text one bit a pixel (no smoothing) from (x, baseline).
    void Write(RgbaImage& img, const std::string& text, int x, int baseline, uint32_t colour);

private:
    FT_Face face_ = nullptr;
};

// The caption's second line: words right in every locale, and the British
// lessons' own.
std::string CaptionHint(const Lesson& l);

struct Pictures {
    RgbaImage base, caption, tally;
    std::vector<RgbaImage> parts;  // in speaking order, each its part alone
};

// Draws a lesson's pictures; a font that cannot be loaded is reported, and
// the pictures are left unfinished.
Pictures DrawPictures(const Lesson& l, FT_Library ft, Report& report);

}  // namespace Lessons
}  // namespace DataGen
