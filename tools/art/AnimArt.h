// What the units of the sprite animations share (Anims.cpp, the props, HUD
// and hero's table; EnemyAnims.cpp; GadgetAnims.cpp; MenuAnims.cpp): a
// frame's picture, the plain painter and its palette, the tagged copy's mark,
// the cover of a picture in hardware cells, and the check of a written file.
// The other art units use the drawing through Anims.h.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DataGen.h"
#include "Sprites.h"
#include "formats/FmtAnim.h"

namespace DataGen {
namespace AnimArt {

// Palette indexes of the pictures.
enum : uint8_t {
    kClear = 0,
    kOutline = 1,
    kWhite = 4,
    kShadeFirst = 16,  // 32 shades of the colour, darker to lighter
    kShades = 32,
};

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    uint8_t& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
};

// The picture's top-left about the origin.
struct Origin {
    int x, y;
};

// Text centred at (cx, cy), each glyph pixel scale x scale, glyphs a pixel of
// scale apart.
void DrawText(Picture& p, const std::string& text, int cx, int cy, int scale);

// Fills the shape given by inside(x, y): a two-pixel outline where a
// neighbour two pixels away is outside, shades elsewhere.
template <typename Inside>
void FillShape(Picture& p, int picture, Inside inside) {
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            if (!inside(x, y))
                continue;
            bool edge = false;
            for (int d = 1; d <= 2 && !edge; ++d)
                edge = !inside(x - d, y) || !inside(x + d, y) || !inside(x, y - d) || !inside(x, y + d);
            // Shades rise and fall along a diagonal, so no seam shows.
            const int t = ((x + 2 * y) / 3 + 5 * picture) % (2 * kShades);
            p.at(x, y) =
                edge ? uint8_t(kOutline) : static_cast<uint8_t>(kShadeFirst + (t < kShades ? t : 2 * kShades - 1 - t));
        }
}

// A line of words centred on cx with its baseline at y.
void DrawWords(Picture& p, const std::string& text, int cx, int baseline, int pixels, uint8_t colour);

// Shade i (0-31) of a light panel: the colour, lighter towards white.
uint16_t LightShade(uint16_t colour, int i);
// 256 colours for the plain looks: clear, the outline and two darker shades,
// white and 32 shades of the colour (BGR555).
std::vector<uint16_t> ColourPalette(uint16_t colour);

// The tagged copy of the art: whether it is being written, and its mark on a
// drawn picture (the frame's number; nothing in the shipped art).
void SetTagged(bool tagged);
void Tag(Picture& p, int number);
Picture FromArt(const Sprite::Art& a);

// A picture in hardware cells with its top-left at origin, and its rects.
AnimFrameBlock CellBlock(const Picture& p, Origin origin, const AnimRect (&rects)[3]);

// Reads an animation and checks its format and frame count; false (with the
// problem reported) when the file is missing or damaged.
bool ReadCheckedAnim(const Layout& layout, const char* name, size_t frames, Bytes& file, Report& report);
// Whether rect `rect` (0-2) of frame `frame` reads back from the file as want.
bool RectReadsBack(const Bytes& file, size_t frame, int rect, const AnimRect& want);

}  // namespace AnimArt

// ---- The families of animations, each in its own unit ------------------------------
//
// WriteAnims and CheckAnims (Anims.h) call them in turn.

// The regular enemies and the bosses (EnemyAnims.cpp).
void WriteEnemyAnims(const Layout& layout, Report& report);
void CheckEnemyAnims(const Layout& layout, Report& report);
// The Gadgets' objects and banners (GadgetAnims.cpp).
void WriteGadgetAnims(const Layout& layout, Report& report);
void CheckGadgetAnims(const Layout& layout, Report& report);
// The menus' plates, arrows, sliders and panels (MenuAnims.cpp).
void WriteMenuAnims(const Layout& layout, Report& report);
void CheckMenuAnims(const Layout& layout, Report& report);

}  // namespace DataGen
