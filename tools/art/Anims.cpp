// The sample sprite animations. The characters, props, pickups and Gadget
// objects are drawn by Sprites.h; the plain looks here (a shaded shape in the
// animation's colour with a dark outline) are the screen furniture's and the
// place-value art's.
//
// All frames are 256-colour; each cell's characters are contiguous, in 8 x 8
// characters row by row. Frame records whose picture repeats share that
// picture's data.
#include "Anims.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PanelText.h"
#include "Sprites.h"
#include "enemies/EnemyFrames.h"
#include "formats/FmtAnim.h"

namespace DataGen {

namespace {

// Sign: an octagon reading STOP. Box: a panel with its picture number.
// Blob: a body on legs with its number. Ellipse: a dark ellipse growing with
// the picture number. Segments: a bar of as many lit segments as the picture
// number out of 10, the last picture every segment white (a mirrored bar
// reads the same). Panel: a plain framed panel. Message: a dark panel with
// the bonus menu's words for a row with nothing owned. Medal: the badge
// pop-up's light panel with a medal on its ribbon left of the text.
enum class Look { Sign, Box, Blob, Ellipse, Segments, Panel, Message, Medal };

// Where the picture's top-left lies about the frame's origin.
enum class Anchor {
    BottomCentre,  // feet at the origin: standing actors
    Centre,        // shadows and sparks
    TopLeft,       // screen furniture placed by its corner
    PopupPanel,    // under the text rectangle 75-235 x 10-80 of the origin
    // A bar at the screen's right edge drawn mirrored, its corner at the
    // origin; its last picture, drawn unmirrored, lies left of the origin
    // so it covers the same place.
    MirroredBar,
};

// Where the attack box (rect 2) lies: in front of the body, the whole body
// (bubbles, which hit with all of themselves), or the bottom eight rows (a
// hook's point).
enum class HitBox { Front, Body, Point };

// One animation. Frame f shows picture f % pictures; width and height are
// multiples of 8.
struct AnimDef {
    const char* name;  // as the game's resource names spell it
    int frames;
    int pictures;
    int width, height;
    Look look;
    uint16_t colour;  // BGR555
    Anchor anchor = Anchor::BottomCentre;
    HitBox hit = HitBox::Front;
    // How far below the origin the feet box ends: a boss's bubble starts at
    // its mouth and flies on the boss's ground line, that far below.
    int feetBelow = 0;
};

// The sample animations; adding one is one line. "stop.an8" is the stop sign
// that every platformer level loads first.
// clang-format off
const AnimDef kAnims[] = {
    {"stop.an8", 2, 1, 48, 48, Look::Sign, 0x0C1B},
    // "temp_numbers.anm" and "temp_block.anm" are the place-value art's (OctoArt).
    {"temp_octopus.anm", 4, 2, 40, 56, Look::Blob, 0x6012},
    // Props, pickups, hooks and the bosses' bubbles: every frame its own
    // numbered picture, so a capture shows which frame a state chose.
    {"breakables.anm", 52, 52, 32, 32, Look::Box, 0x1D4E},
    {"collect.anm", 23, 23, 24, 24, Look::Box, 0x03E0},
    {"fishhook.anm", 12, 12, 16, 32, Look::Box, 0x4E73, Anchor::BottomCentre, HitBox::Point},
    // The bubbles start at their bosses' mouths: the Zevovode's 32 px above
    // its feet, the Duzoda Zive's 40.
    {"lf_bubble.anm", 9, 9, 32, 32, Look::Box, 0x7EC0, Anchor::BottomCentre, HitBox::Body, 32},
    {"fp_bubble.anm", 13, 13, 32, 32, Look::Box, 0x7C1F, Anchor::BottomCentre, HitBox::Body, 40},
    // The enemies and bosses: a numbered body on legs, the bosses larger.
    {"shadows.anm", 6, 6, 64, 16, Look::Ellipse, 0x0842, Anchor::Centre},
    {"effects.anm", 11, 11, 32, 32, Look::Box, 0x03FF, Anchor::Centre},
    {"hud_health.an8", 11, 11, 64, 16, Look::Box, 0x001F, Anchor::TopLeft},
    {"hud_attack.an8", 12, 12, 80, 16, Look::Segments, 0x7C00, Anchor::MirroredBar},
    {"badge_popup.an8", 1, 1, 240, 80, Look::Medal, 0x6B9F, Anchor::PopupPanel},
    {"pyl_bg.anm", 2, 2, 136, 32, Look::Box, 0x3DEF, Anchor::TopLeft},
    {"pyl_lightbulb.anm", 20, 20, 24, 24, Look::Box, 0x03FF, Anchor::TopLeft},
    // The hero in the four glove colours and in the power gloves, the called
    // sidekick and the hero's bubbles; every frame shows its own number.
    // The hero walks on the collision layer, whose side tests sample the
    // object's position first: its feet box ends on the position's row, or a
    // hero pushed up out of the floor would find the floor at its position
    // and be pushed back from every step along it.
    {"wembit.anm", 266, 266, 32, 48, Look::Blob, 0x029F, Anchor::BottomCentre, HitBox::Front, 1},
    {"wembit_gr.anm", 266, 266, 32, 48, Look::Blob, 0x03E0, Anchor::BottomCentre, HitBox::Front, 1},
    {"wembit_bg.anm", 266, 266, 32, 48, Look::Blob, 0x7D00, Anchor::BottomCentre, HitBox::Front, 1},
    {"wembit_og.anm", 266, 266, 32, 48, Look::Blob, 0x01DF, Anchor::BottomCentre, HitBox::Front, 1},
    {"wembit_gg.anm", 252, 252, 32, 48, Look::Blob, 0x03FF, Anchor::BottomCentre, HitBox::Front, 1},
    {"dorvin_jumpin.anm", 10, 10, 48, 32, Look::Blob, 0x4A1F},
    {"wem_bb_bubble.anm", 5, 5, 16, 16, Look::Box, 0x7F00},
    // The bonus menu's box for a row with nothing unlocked: it stands on its
    // position, so at y 235 it shows and at 310 it is below the screen.
    {"qel_textbox.anm", 1, 1, 160, 64, Look::Message, 0x4104},
};
// clang-format on

// The picture's top-left about the origin.
struct Origin {
    int x, y;
};
Origin TopLeftOf(const AnimDef& def, int picture) {
    switch (def.anchor) {
    case Anchor::MirroredBar:
        return {picture == def.pictures - 1 ? -def.width : 0, 0};
    case Anchor::Centre:
        return {-def.width / 2, -def.height / 2};
    case Anchor::TopLeft:
        return {0, 0};
    case Anchor::PopupPanel:
        // 8 pixels of border round the text rectangle, and the medal's
        // 64 pixels left of it.
        return {3, 5};
    case Anchor::BottomCentre:
        break;
    }
    return {-def.width / 2, -def.height};
}

// ---- Pictures -------------------------------------------------------------

// Palette indexes of the pictures.
enum : uint8_t {
    kClear = 0,
    kOutline = 1,
    kWhite = 4,
    // The medal panel's own colours.
    kGold = 6,
    kGoldLight = 7,
    kGoldDark = 8,
    kRibbonRed = 9,
    kRibbonBlue = 10,
    kShadeFirst = 16,  // 32 shades of the colour, darker to lighter
    kShades = 32,
};

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    uint8_t& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
};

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

// Text centred at (cx, cy), each glyph pixel scale x scale, glyphs a pixel of
// scale apart.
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

// A gold medal round (cx, cy) hanging from a red and blue ribbon, a star
// stamped on it.
void DrawMedal(Picture& p, int cx, int cy) {
    const double kPi = 3.14159265358979323846;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const int dx = x - cx, dy = y - cy;
            // The ribbon's two tails from the top edge down behind the medal.
            const int along = y - 4;
            if (along >= 0 && y < cy + 40) {
                const int left = cx - 14 + along / 3, right = cx + 14 - along / 3;
                if (x >= left - 6 && x < left + 2 && y < cy)
                    p.at(x, y) = kRibbonRed;
                if (x > right - 2 && x <= right + 6 && y < cy)
                    p.at(x, y) = kRibbonBlue;
            }
            const int d2 = dx * dx + dy * dy;
            if (d2 <= 22 * 22)
                p.at(x, y) = d2 > 20 * 20 ? kGoldDark : d2 > 17 * 17 ? kGoldLight : kGold;
            // Two tails below the medal.
            if (y > cy + 18 && y < cy + 44 && d2 > 22 * 22) {
                const int t = y - (cy + 18);
                if ((x >= cx - 16 + t / 4 && x < cx - 6 + t / 4) || (x > cx + 6 - t / 4 && x <= cx + 16 - t / 4))
                    p.at(x, y) = x < cx ? kRibbonRed : kRibbonBlue;
            }
        }
    // A five-pointed star on the medal.
    for (int y = cy - 14; y <= cy + 14; ++y)
        for (int x = cx - 14; x <= cx + 14; ++x) {
            const double ax = x + 0.5 - (cx + 0.5), ay = y + 0.5 - (cy + 0.5);
            const double r = std::hypot(ax, ay), a = std::atan2(ay, ax) + kPi / 2;
            // 0 at a point's tip, 0.5 half-way to the next.
            const double sector = std::fmod(a + 4 * kPi, 2 * kPi / 5) / (2 * kPi / 5);
            const double reach = 13 - 7 * 2 * (sector < 0.5 ? sector : 1 - sector);
            if (r < reach)
                p.at(x, y) = kGoldLight;
        }
}

Picture Draw(const AnimDef& def, int picture) {
    Picture p;
    p.w = def.width;
    p.h = def.height;
    p.px.assign(static_cast<size_t>(p.w) * p.h, kClear);
    const int w = p.w, h = p.h;
    switch (def.look) {
    case Look::Sign: {
        // An octagon with "STOP" across it.
        const int cut = w * 3 / 10;
        FillShape(p, picture, [&](int x, int y) {
            if (x < 0 || y < 0 || x >= w || y >= h)
                return false;
            const int dx = x < w - 1 - x ? x : w - 1 - x, dy = y < h - 1 - y ? y : h - 1 - y;
            return dx + dy >= cut;
        });
        DrawText(p, "STOP", w / 2, h / 2, 2);
        break;
    }
    case Look::Box:
        // A framed panel with its picture number.
        FillShape(p, picture, [&](int x, int y) { return x >= 1 && y >= 1 && x < w - 1 && y < h - 1; });
        DrawText(p, std::to_string(picture), w / 2, h / 2, h >= 32 ? 4 : 2);
        break;
    case Look::Ellipse: {
        const int rx = 10 + 4 * picture, ry = 3 + picture, cx = w / 2, cy = h / 2;
        FillShape(p, picture, [&](int x, int y) {
            const long ex = x - cx, ey = y - cy;
            return x >= 0 && y >= 0 && x < w && y < h &&
                   ex * ex * ry * ry + ey * ey * rx * rx <= long(rx) * rx * ry * ry;
        });
        break;
    }
    case Look::Segments: {
        // Ten segments of 6 pixels, 7 apart, from x 5; the full look lights
        // them all white.
        FillShape(p, picture, [&](int x, int y) { return x >= 1 && y >= 1 && x < w - 1 && y < h - 1; });
        const bool full = picture > 10;
        for (int seg = 0; seg < 10; ++seg)
            for (int y = 4; y < h - 4; ++y)
                for (int x = 5 + 7 * seg; x < 11 + 7 * seg; ++x)
                    p.at(x, y) = full ? uint8_t(kWhite) : seg < picture ? uint8_t(3) : uint8_t(kOutline);
        break;
    }
    case Look::Panel:
        FillShape(p, picture, [&](int x, int y) { return x >= 1 && y >= 1 && x < w - 1 && y < h - 1; });
        break;
    case Look::Message:
        FillShape(p, picture, [&](int x, int y) { return x >= 1 && y >= 1 && x < w - 1 && y < h - 1; });
        DrawWords(p, "You do not have", w / 2, 27, 15, kWhite);
        DrawWords(p, "this bonus yet", w / 2, 46, 15, kWhite);
        break;
    case Look::Medal:
        FillShape(p, picture, [&](int x, int y) { return x >= 1 && y >= 1 && x < w - 1 && y < h - 1; });
        DrawMedal(p, 38, 30);
        break;
    case Look::Blob: {
        // A round body on legs that shift from picture to picture, its
        // picture number on the body.
        const int rx = w / 2 - 1, ry = h * 3 / 8, cx = w / 2, cy = ry + 1;
        FillShape(p, picture, [&](int x, int y) {
            if (x < 0 || y < 0 || x >= w || y >= h)
                return false;
            const long ex = x - cx, ey = y - cy;
            if (ex * ex * ry * ry + ey * ey * rx * rx <= long(rx) * rx * ry * ry)
                return true;
            if (y <= cy || y >= h - 1)
                return false;
            for (int leg = 0; leg < 4; ++leg) {
                const int lx = 4 + leg * (w - 8) / 3 + ((leg + picture) % 2 ? 2 : -2) * (y - cy) / 8;
                if (x >= lx - 2 && x <= lx + 2)
                    return true;
            }
            return false;
        });
        DrawText(p, std::to_string(picture), cx, cy, 2);
        break;
    }
    }
    return p;
}

// Shade i (0-31) of a light panel: the colour, lighter towards white.
uint16_t LightShade(uint16_t colour, int i) {
    auto ch = [&](int c) { return c + (31 - c) * i / (2 * kShades); };
    return static_cast<uint16_t>(ch(colour & 31) | ch((colour >> 5) & 31) << 5 | ch((colour >> 10) & 31) << 10);
}

std::vector<uint16_t> Palette(const AnimDef& def) {
    std::vector<uint16_t> pal(256);
    const int r = def.colour & 31, g = (def.colour >> 5) & 31, b = (def.colour >> 10) & 31;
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
    if (def.look == Look::Medal) {
        // A light panel for the pop-up's dark text: shades from the colour
        // up to white, a brown edge, gold and the ribbon's red and blue.
        for (int i = 0; i < kShades; ++i)
            pal[kShadeFirst + i] = LightShade(def.colour, i);
        pal[kOutline] = 0x1D4D;
        pal[kGold] = 0x033F;
        pal[kGoldLight] = 0x2BFF;
        pal[kGoldDark] = 0x0196;
        pal[kRibbonRed] = 0x0CDB;
        pal[kRibbonBlue] = 0x6944;
    }
    return pal;
}

// ---- The drawn sprites ---------------------------------------------------------
//
// Every animation a child sees in play is drawn as what it is (Sprites.h);
// the plain looks above stay for the screen furniture that shows no thing.

// Set for the tagged copy of the art that tests read frame numbers from.
bool s_tagged = false;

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

bool HeroGloves(const std::string& name, Sprite::Gloves& gloves) {
    static const struct {
        const char* name;
        Sprite::Gloves gloves;
    } kHeroes[] = {{"wembit.anm", Sprite::Gloves::Red},
                   {"wembit_gr.anm", Sprite::Gloves::Green},
                   {"wembit_bg.anm", Sprite::Gloves::Blue},
                   {"wembit_og.anm", Sprite::Gloves::Orange},
                   {"wembit_gg.anm", Sprite::Gloves::Power}};
    for (const auto& h : kHeroes)
        if (name == h.name) {
            gloves = h.gloves;
            return true;
        }
    return false;
}

const char kDorvinAnim[] = "dorvin_jumpin.anm";

// The drawn picture of a table animation; false for the plain looks.
bool DrawnPicture(const AnimDef& def, int picture, Picture& out) {
    Sprite::Gloves gloves;
    Sprite::Art art(def.width, def.height);
    if (HeroGloves(def.name, gloves))
        art = Sprite::DrawHero(gloves, picture);
    else if (std::string(def.name) == kDorvinAnim)
        art = Sprite::DrawDorvin(picture, def.width, def.height);
    else if (!Sprite::DrawObject(def.name, picture, def.pictures, def.width, def.height, def.width, def.height, art))
        return false;
    out = FromArt(art);
    Tag(out, picture);
    return true;
}

std::vector<uint16_t> AnimPalette(const AnimDef& def) {
    Sprite::Gloves gloves;
    if (HeroGloves(def.name, gloves))
        return Sprite::RampPalette(Sprite::HeroRamps(gloves));
    if (std::string(def.name) == kDorvinAnim)
        return Sprite::RampPalette(Sprite::DorvinRamps());
    const std::vector<Sprite::Rgb> ramps = Sprite::ObjectRamps(def.name);
    return ramps.empty() ? Palette(def) : Sprite::RampPalette(ramps);
}

Picture DrawAny(const AnimDef& def, int picture) {
    Picture p;
    return DrawnPicture(def, picture, p) ? p : Draw(def, picture);
}

// ---- Cells ----------------------------------------------------------------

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

// A picture in hardware cells with its top-left at origin, and its rects.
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

AnimFrameBlock BuildFrame(const AnimDef& def, int picture) {
    Picture p = DrawAny(def, picture);
    // Collision rects about the origin at the bottom centre: 0 the feet (never
    // empty), 1 the body, 2 the attack box.
    const AnimRect body{int16_t(-p.w / 2), int16_t(p.w / 2 - 1), int16_t(-p.h), -1};
    AnimRect attack{int16_t(p.w / 4), int16_t(p.w / 2 + 7), int16_t(-p.h * 3 / 4), int16_t(-p.h / 4)};
    if (def.hit == HitBox::Body)
        attack = body;
    else if (def.hit == HitBox::Point)
        attack = {body.left, body.right, -8, -1};
    const AnimRect feet{int16_t(-p.w / 4), int16_t(p.w / 4 - 1), int16_t(-6 + def.feetBelow),
                        int16_t(-1 + def.feetBelow)};
    const AnimRect rects[3] = {feet, body, attack};
    return CellBlock(p, TopLeftOf(def, picture), rects);
}

Bytes BuildAnim(const AnimDef& def) {
    std::vector<AnimFrameBlock> blocks;
    for (int pic = 0; pic < def.pictures; ++pic)
        blocks.push_back(BuildFrame(def, pic));
    std::vector<size_t> recordBlocks;
    for (int f = 0; f < def.frames; ++f)
        recordBlocks.push_back(size_t(f % def.pictures));
    return AssembleAnim(AnimPalette(def), blocks, recordBlocks);
}

// ---- The regular enemies' art ------------------------------------------------------
//
// Each frame shows the pose of the sequences that play it, the class's name
// tag and the frame number, in the class's colour. Unflipped, an enemy faces
// left (its class flips it when the hero is to its right). The feet are at
// the origin: rect 0 a feet box whose bottom is 0, rect 1 the body with its
// bottom on the hero's body bottom, so an enemy on the hero's line stands
// level with it; rect 2 the attack box on the frames an attack plays.

// WindUp: the frames before a blow, where the creature gathers itself for
// it (drawn as a striking creature whose blow is not out yet).
enum class Pose { Stand, Walk, WindUp, Punch, Hurt, Fall, Lie };
// Where rect 2 lies: nowhere to speak of, in front, far in front (a blade
// that strikes from a step away), under the body (a jump lands there),
// round the body (a zap reaches out of it), at the mouth (a bite or a grab;
// bubbles start there), or further in front (a long arm).
enum class Strike { None, Front, Long, Under, Around, Mouth, Reach };

// A range of frames (src/enemies/EnemyFrames.h) and the pose it is drawn in.
struct PoseRange {
    anim::Frames frames;
    Pose pose;
    Strike strike;
    // In front: how far ahead of the centre the box reaches; round the body:
    // how far past it. 0 for the usual short reach.
    // A class that strikes from a distance needs the box to reach the hero's
    // near side from the farthest body-centre gap its states attack from,
    // less the hero's half width (16): the punk from its waiting point 40
    // (+5) px off the hero's centre, the yoush from touch + 20, the snapper
    // from touch + 20, the eel from touch + 15, the ikuzo from touch + 30
    // (touch is both half widths, 30 to 35 px).
    int reach = 0;
    // The blow is out on every frame of the range, not swung out and back
    // across it: a range of the frames a blow lands on, its wind-up and
    // follow-through in the ranges beside it.
    bool out = false;
};

struct EnemyAnimDef {
    const char* name;
    const char* tag;
    int frames;
    int width, height;
    uint16_t colour;  // BGR555
    std::vector<PoseRange> ranges;
    int hover = 0;  // pixels the picture and the body float above the feet
};

// clang-format off
const EnemyAnimDef kEnemyAnims[] = {
    {anim::eel::kFile, "EEL", anim::eel::kFrameCount, 48, 32, 0x0AA5, {
        {anim::eel::kHurt, Pose::Hurt, Strike::None},
        {anim::eel::kWait, Pose::Stand, Strike::None},
        {anim::eel::kPunch1, Pose::Punch, Strike::Front, 40},
        {anim::eel::kSpareStand, Pose::Stand, Strike::None},
        {anim::eel::kKnockedOutFall, Pose::Fall, Strike::None},
        {anim::eel::kLieStill, Pose::Lie, Strike::None},
        {anim::eel::kFall, Pose::Fall, Strike::None},
        {anim::eel::kSpareLie, Pose::Lie, Strike::None},
        {anim::eel::kGetUp, Pose::Hurt, Strike::None},
        {anim::eel::kLieElectrified, Pose::Lie, Strike::Around},
        {anim::eel::kPunch2, Pose::Punch, Strike::Front, 40},
        {anim::eel::kWalk, Pose::Walk, Strike::None},
    }, 0},
    {anim::red_snapper::kFile, "SNAP", anim::red_snapper::kFrameCount, 40, 40, 0x001A, {
        {anim::red_snapper::kSwipe, Pose::Punch, Strike::Front, 42},
        {anim::red_snapper::kJumpUp, Pose::Stand, Strike::None},
        {anim::red_snapper::kJumpFall, Pose::Punch, Strike::Under},
        {anim::red_snapper::kJumpLand, Pose::Stand, Strike::None},
        {anim::red_snapper::kHurt, Pose::Hurt, Strike::None},
        {anim::Join(anim::red_snapper::kWait, anim::red_snapper::kSpareStand), Pose::Stand, Strike::None},
        {anim::red_snapper::kKnockedOutFall, Pose::Fall, Strike::None},
        {anim::red_snapper::kLieStill, Pose::Lie, Strike::None},
        {anim::red_snapper::kWalk, Pose::Walk, Strike::None},
    }, 0},
    {anim::yoush::kFile, "YOUSH", anim::yoush::kFrameCount, 32, 48, 0x7E00, {
        {anim::Join(anim::yoush::kSwing1, anim::yoush::kSwing2), Pose::Punch, Strike::Front, 38},
        {anim::yoush::kHurt, Pose::Hurt, Strike::None},
        {anim::Join(anim::yoush::kWait, anim::yoush::kSpareStand), Pose::Stand, Strike::None},
        {anim::yoush::kKnockedOut, Pose::Fall, Strike::None},
        {anim::yoush::kLieStill, Pose::Lie, Strike::None},
        {anim::yoush::kWalk, Pose::Walk, Strike::None},
    }},
    // The bosses, larger. Ziro's body slam strikes as he lands (10-11); on
    // the rest of it (12-17) he lies where he fell, a hero beside him
    // unhurt, so one who stepped off his lane comes back to hit him.
    {anim::ziro::kFile, "ZIRO", anim::ziro::kFrameCount, 64, 64, 0x0010, {
        {anim::ziro::kPhaseChange2, Pose::Hurt, Strike::None},
        {anim::Join(anim::ziro::kLeap, anim::ziro::kDrop), Pose::Stand, Strike::None},
        {anim::ziro::kSlamStrike, Pose::Fall, Strike::Around},
        {anim::ziro::kSlamLie, Pose::Fall, Strike::None},
        {anim::ziro::kPhaseChange1, Pose::Hurt, Strike::None},
        {anim::ziro::kRest, Pose::Stand, Strike::None},
        {anim::Join(anim::ziro::kHurt, anim::ziro::kBallHurt), Pose::Hurt, Strike::None},
        {anim::Join(anim::ziro::kStand, anim::ziro::kHover), Pose::Stand, Strike::None},
        {anim::ziro::kSwing3, Pose::Punch, Strike::Front},
        {anim::ziro::kHurtLow, Pose::Hurt, Strike::None},
        {anim::ziro::kDefeated, Pose::Fall, Strike::None},
        {anim::ziro::kLyingDefeated, Pose::Lie, Strike::None},
        {anim::ziro::kDizzy, Pose::Stand, Strike::None},
        {anim::Join(anim::ziro::kSwing1, anim::ziro::kSwing2), Pose::Punch, Strike::Front},
        {anim::Join(anim::ziro::kRollSpare, anim::ziro::kRoll), Pose::Fall, Strike::Around},
        {anim::ziro::kSpareStand, Pose::Stand, Strike::None},
        {anim::Join(anim::ziro::kWalk, anim::ziro::kCharge), Pose::Walk, Strike::None},
    }},
    // Wide: its body reaches the hero it keeps 75 px away.
    {anim::duzoda_zive::kFile, "DUZODA", anim::duzoda_zive::kFrameCount, 112, 80, 0x4010, {
        {anim::Join(anim::duzoda_zive::kChange, anim::duzoda_zive::kSpareChange), Pose::Hurt, Strike::None},
        {anim::Join(anim::duzoda_zive::kWind, anim::duzoda_zive::kBelch), Pose::Stand, Strike::None},
        {anim::duzoda_zive::kBurp, Pose::Punch, Strike::Mouth},
        {anim::duzoda_zive::kGulpHurt, Pose::Hurt, Strike::None},
        {anim::duzoda_zive::kSwipeLow, Pose::Punch, Strike::Reach},
        {anim::duzoda_zive::kSpareStand, Pose::Stand, Strike::None},
        {anim::duzoda_zive::kSwipeHigh, Pose::Punch, Strike::Reach},
        {anim::duzoda_zive::kHurt, Pose::Hurt, Strike::None},
        {anim::duzoda_zive::kIdle, Pose::Stand, Strike::None},
        {anim::duzoda_zive::kDefeated, Pose::Fall, Strike::None},
        {anim::duzoda_zive::kLie, Pose::Lie, Strike::None},
        {anim::Join(anim::duzoda_zive::kRest, anim::duzoda_zive::kFall), Pose::Stand, Strike::None},
        {anim::duzoda_zive::kSlam, Pose::Fall, Strike::Around},
    }},
    {anim::zevovode::kFile, "ZEVO", anim::zevovode::kFrameCount, 64, 64, 0x3C0F, {
        {anim::Join(anim::zevovode::kPhaseChangeEnd, anim::zevovode::kPhaseChange), Pose::Hurt, Strike::None},
        {anim::Join(anim::zevovode::kBlowEnd, anim::zevovode::kBlow), Pose::Stand, Strike::None},
        {anim::Join(anim::zevovode::kSuckHold, anim::zevovode::kSpit), Pose::Punch, Strike::Mouth},
        {anim::Join(anim::zevovode::kChew, anim::zevovode::kSwallow), Pose::Stand, Strike::None},
        {anim::zevovode::kBite, Pose::Punch, Strike::Front},
        {anim::zevovode::kGape, Pose::Stand, Strike::None},
        {anim::zevovode::kHurt, Pose::Hurt, Strike::None},
        {anim::zevovode::kHover, Pose::Stand, Strike::None},
        {anim::zevovode::kHurtGetUp, Pose::Hurt, Strike::None},
        {anim::zevovode::kHurtFall, Pose::Fall, Strike::None},
        {anim::zevovode::kLyingDefeated, Pose::Lie, Strike::None},
        {anim::zevovode::kSpareStand, Pose::Stand, Strike::None},
        {anim::Join(anim::zevovode::kRebound, anim::zevovode::kCharge), Pose::Walk, Strike::Around},
        {anim::zevovode::kLaunch, Pose::Stand, Strike::None},
        {anim::Join(anim::zevovode::kSwim, anim::zevovode::kSpitOut), Pose::Walk, Strike::None},
    }},
    // Two bosses that fight from their body's whole width away: the slashes,
    // knock-down and spin reach the hero there; the lip thrust from 164 px.
    // Each slash strikes once, on the frame after its long wind-up (14 and
    // 24), and the knock-down on the middle of its swing: a box on every
    // frame of a slash would hit a hero left open by it again each update.
    {anim::tickler::kFile, "TICKLER", anim::tickler::kFrameCount, 64, 64, 0x025F, {
        {anim::tickler::kPhaseChange, Pose::Stand, Strike::None},
        {anim::tickler::kSlash1WindUp, Pose::WindUp, Strike::None},
        {anim::tickler::kSlash1Strike, Pose::Punch, Strike::Front, 72},
        {anim::tickler::kSlash1Follow, Pose::Punch, Strike::None},
        {anim::tickler::kSlash2WindUp, Pose::WindUp, Strike::None},
        {anim::tickler::kSlash2Strike, Pose::Punch, Strike::Front, 72},
        {anim::tickler::kSlash2Follow, Pose::Punch, Strike::None},
        {anim::tickler::kBlock, Pose::Stand, Strike::None},
        {anim::tickler::kHurt, Pose::Hurt, Strike::None},
        {anim::Join(anim::tickler::kStand, anim::tickler::kSpareStand), Pose::Stand, Strike::None},
        {anim::tickler::kKnockedOut, Pose::Fall, Strike::None},
        {anim::tickler::kLying, Pose::Lie, Strike::None},
        {anim::tickler::kWalk, Pose::Walk, Strike::None},
        {anim::tickler::kSpin, Pose::Punch, Strike::Around, 40},
        {anim::tickler::kKnockDownWindUp, Pose::WindUp, Strike::None},
        {anim::tickler::kKnockDownStrike, Pose::Punch, Strike::Front, 72, true},
        {anim::tickler::kKnockDownFollow, Pose::Punch, Strike::None},
    }},
    // The lip thrust strikes once it is out (52-55), the strike on its last
    // two frames, so a hero sees both coming.
    {anim::vozi::kFile, "VOZI", anim::vozi::kFrameCount, 64, 64, 0x1CE7, {
        {anim::Join(anim::vozi::kModeChange, anim::vozi::kBlock), Pose::Stand, Strike::None},
        {anim::vozi::kHurt, Pose::Hurt, Strike::None},
        {anim::Join(anim::vozi::kStand, anim::vozi::kSpareStand), Pose::Stand, Strike::None},
        {anim::vozi::kKnockedOut, Pose::Fall, Strike::None},
        {anim::vozi::kLying, Pose::Lie, Strike::None},
        {anim::vozi::kLipThrustWindUp, Pose::WindUp, Strike::None},
        {anim::vozi::kLipThrustOut, Pose::Punch, Strike::Front, 160, true},
        {anim::vozi::kStrikeWindUp, Pose::WindUp, Strike::None},
        {anim::vozi::kStrikeOut, Pose::Punch, Strike::Front, 0, true},
        {anim::vozi::kWalk, Pose::Walk, Strike::None},
        {anim::vozi::kChomp, Pose::Punch, Strike::Front},
    }},
    {anim::willie::kFile, "WILLIE", anim::willie::kFrameCount, 32, 48, 0x2E8B, {
        {anim::Join(anim::willie::kSwing1, anim::willie::kSwing2), Pose::Punch, Strike::Long},
        {anim::willie::kHurt, Pose::Hurt, Strike::None},
        {anim::Join(anim::willie::kWait, anim::willie::kSpareStand), Pose::Stand, Strike::None},
        {anim::willie::kKnockedOut, Pose::Fall, Strike::None},
        {anim::willie::kLying, Pose::Lie, Strike::None},
        {anim::willie::kWalk, Pose::Walk, Strike::None},
    }, 10},
    {anim::jellyfish::kFile, "JELLY", anim::jellyfish::kFrameCount, 40, 48, 0x7D7F, {
        {anim::jellyfish::kZap, Pose::Stand, Strike::Around},
        {anim::jellyfish::kHurt, Pose::Hurt, Strike::None},
        {anim::jellyfish::kHover, Pose::Stand, Strike::None},
        {anim::jellyfish::kKnockedOutFall, Pose::Fall, Strike::None},
        {anim::jellyfish::kKnockedOutLie, Pose::Lie, Strike::None},
        {anim::jellyfish::kWalk, Pose::Walk, Strike::None},
    }, 10},
    {anim::skeleton_tuna::kFile, "TUNA", anim::skeleton_tuna::kFrameCount, 40, 48, 0x6B5A, {
        {anim::Join(anim::skeleton_tuna::kSlash, anim::skeleton_tuna::kLunge), Pose::Punch, Strike::Long},
        {anim::skeleton_tuna::kHurt, Pose::Hurt, Strike::None},
        {anim::skeleton_tuna::kWait, Pose::Stand, Strike::None},
        {anim::skeleton_tuna::kKnockedOutFall, Pose::Fall, Strike::None},
        {anim::skeleton_tuna::kKnockedOutLie, Pose::Lie, Strike::None},
        {anim::skeleton_tuna::kWalk, Pose::Walk, Strike::None},
    }, 0},
    {anim::carp::kFile, "CARP", anim::carp::kFrameCount, 40, 40, 0x02BF, {
        {anim::carp::kCharge, Pose::Punch, Strike::Front},
        {anim::carp::kGuard, Pose::Stand, Strike::None},
        {anim::carp::kHurt, Pose::Hurt, Strike::None},
        {anim::carp::kIdle, Pose::Stand, Strike::None},
        {anim::Join(anim::carp::kFallOver, anim::carp::kKnockedOut), Pose::Fall, Strike::None},
        {anim::carp::kLie, Pose::Lie, Strike::None},
        {anim::carp::kWalk, Pose::Walk, Strike::None},
    }},
    {anim::ikuzo::kFile, "IKUZO", anim::ikuzo::kFrameCount, 32, 48, 0x5C0F, {
        {anim::Join(anim::ikuzo::kPunch, anim::ikuzo::kDashPunch), Pose::Punch, Strike::Front, 48},
        {anim::ikuzo::kHurt, Pose::Hurt, Strike::None},
        {anim::Join(anim::ikuzo::kWait, anim::ikuzo::kSpareStand), Pose::Stand, Strike::None},
        {anim::ikuzo::kKnockedOut, Pose::Fall, Strike::None},
        {anim::ikuzo::kLieStill, Pose::Lie, Strike::None},
        {anim::ikuzo::kWalk, Pose::Walk, Strike::None},
    }},
    {anim::anchovy_punk::kFile, "PUNK", anim::anchovy_punk::kFrameCount, 32, 48, 0x4A52, {
        {anim::anchovy_punk::kDodge, Pose::Stand, Strike::None},
        {anim::anchovy_punk::kHurt, Pose::Hurt, Strike::None},
        {anim::anchovy_punk::kWait, Pose::Stand, Strike::None},
        {anim::anchovy_punk::kKick, Pose::Punch, Strike::Front, 34},
        {anim::anchovy_punk::kKnockedDown, Pose::Fall, Strike::None},
        {anim::anchovy_punk::kLie, Pose::Lie, Strike::None},
        {anim::anchovy_punk::kPunch, Pose::Punch, Strike::Front, 34},
        {anim::anchovy_punk::kWalk, Pose::Walk, Strike::None},
    }},
};
// clang-format on

const PoseRange* RangeOf(const EnemyAnimDef& def, int frame) {
    for (const PoseRange& r : def.ranges)
        if (frame >= r.frames.first && frame <= r.frames.last)
            return &r;
    return nullptr;
}

Picture DrawEnemyPose(const EnemyAnimDef& def, Pose pose, int frame) {
    const PoseRange* range = RangeOf(def, frame);
    Sprite::Moment m{Sprite::Act::Stand, Sprite::Blow::None, 0, 1, frame};
    switch (pose) {
    case Pose::Stand:
        m.act = Sprite::Act::Stand;
        break;
    case Pose::Walk:
        m.act = Sprite::Act::Walk;
        break;
    case Pose::WindUp:
        m.act = Sprite::Act::Strike;
        m.windUp = true;
        break;
    case Pose::Punch:
        m.act = Sprite::Act::Strike;
        break;
    case Pose::Hurt:
        m.act = Sprite::Act::Hurt;
        break;
    case Pose::Fall:
        m.act = Sprite::Act::Fall;
        break;
    case Pose::Lie:
        m.act = Sprite::Act::Lie;
        break;
    }
    // The blow is drawn where rect 2 lies (BuildEnemyFrame).
    switch (range ? range->strike : Strike::None) {
    case Strike::None:
        break;
    case Strike::Front:
    case Strike::Long:
        m.blow = Sprite::Blow::Front;
        break;
    case Strike::Under:
        m.blow = Sprite::Blow::Under;
        break;
    case Strike::Around:
        m.blow = Sprite::Blow::Around;
        break;
    case Strike::Mouth:
        m.blow = Sprite::Blow::Mouth;
        break;
    case Strike::Reach:
        m.blow = Sprite::Blow::Reach;
        break;
    }
    if (range && !range->out) {
        m.step = frame - range->frames.first;
        m.steps = range->frames.last - range->frames.first + 1;
    }
    Sprite::Art art(def.width, def.height);
    Sprite::DrawCreature(def.name, def.width, def.height, m, art);
    Picture p = FromArt(art);
    Tag(p, frame);
    return p;
}

AnimFrameBlock BuildEnemyFrame(const EnemyAnimDef& def, int frame) {
    const PoseRange* range = RangeOf(def, frame);
    const Pose pose = range ? range->pose : Pose::Stand;
    const Strike strike = range ? range->strike : Strike::None;
    const Picture p = DrawEnemyPose(def, pose, frame);
    const int16_t w = int16_t(def.width), h = int16_t(def.height);
    // A floating enemy's picture, body and attack lift off the feet line;
    // its feet box stays on it.
    const int16_t up = int16_t(def.hover);
    const AnimRect body{int16_t(-w / 2), int16_t(w / 2 - 1), int16_t(-h - up), int16_t(-1 - up)};
    AnimRect attack{0, 0, 0, 0};
    switch (strike) {
    case Strike::None:
        break;
    case Strike::Front:
        attack = {int16_t(-w / 2 - 7), int16_t(-w / 4), int16_t(-h * 3 / 4 - up), int16_t(-h / 4 - up)};
        break;
    case Strike::Long:
        attack = {int16_t(-w / 2 - 24), int16_t(-w / 4), int16_t(-h * 3 / 4 - up), int16_t(-h / 4 - up)};
        break;
    case Strike::Under:
        attack = {body.left, body.right, int16_t(-h / 2 - up), int16_t(-up)};
        break;
    case Strike::Around:
        attack = {int16_t(body.left - 4), int16_t(body.right + 4), int16_t(-h - 4 - up), int16_t(4 - up)};
        break;
    case Strike::Mouth:
        attack = {int16_t(-w / 2 - 8), int16_t(-w / 2 + 8), int16_t(-40 - up), int16_t(-24 - up)};
        break;
    case Strike::Reach:
        attack = {-90, int16_t(-w / 4), int16_t(-h * 3 / 4 - up), int16_t(-h / 4 - up)};
        break;
    }
    if (range && range->reach > 0) {
        if (strike == Strike::Front)
            attack.left = int16_t(-range->reach);
        else if (strike == Strike::Around)
            attack = {int16_t(body.left - range->reach), int16_t(body.right + range->reach), int16_t(-h - 4 - up),
                      int16_t(4 - up)};
    }
    const AnimRect rects[3] = {{int16_t(-w / 4), int16_t(w / 4 - 1), -6, 0}, body, attack};
    return CellBlock(p, Origin{-w / 2, -h - up}, rects);
}

Bytes BuildEnemyAnim(const EnemyAnimDef& def) {
    std::vector<AnimFrameBlock> blocks;
    std::vector<size_t> records;
    for (int f = 0; f < def.frames; ++f) {
        records.push_back(blocks.size());
        blocks.push_back(BuildEnemyFrame(def, f));
    }
    return AssembleAnim(Sprite::RampPalette(Sprite::CreatureRamps(def.name)), blocks, records);
}

// ---- The Gadgets' sprites ------------------------------------------------------
//
// Pictures whose frames move their art and rects about a fixed origin, so one
// object can hang, swing and fall in place.

struct PlacedFrame {
    int w, h;          // the picture, multiples of 8
    int fillW, fillH;  // the filled part from its top-left; the rest clear
    Origin topLeft;    // the picture's top-left about the origin
    AnimRect rects[3];
    bool label;          // the frame number on it in the tagged copy
    bool round = false;  // the filled part an ellipse rather than a box
};

struct PlacedAnimDef {
    const char* name;
    uint16_t colour;
    std::vector<PlacedFrame> frames;
    // Shaded from the colour up towards white rather than round it: a panel
    // that dark text is written on.
    bool light = false;
};

// The lantern hangs with its origin 70 pixels above the ground line it is
// told of. Frame 5 is up; 5 to 9 lower it by 40 pixels, 10 to 12 shake it
// while down and 13 to 17 raise it again. Its body (rect 1) ends low enough
// when down (frame 9) for a standing hero's kick to reach its lowest 40
// pixels, and high enough when up for no kick to reach them; its feet
// (rect 0) end 7 pixels below the ground line, within a standing hero's feet
// reach, and the answer under the lantern is written from their bottom.
const int kLanternDrop[18] = {0, 0, 0, 0, 0, 0, 10, 20, 30, 40, 40, 40, 40, 40, 30, 20, 10, 0};
const int kLanternShake[18] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2, 0, 2, 0, 0, 0, 0, 0};

PlacedFrame LanternFrame(int f) {
    const int d = kLanternDrop[f], x = -16 + kLanternShake[f];
    PlacedFrame p{32, 40, 32, 40, {x, d - 30}, {}, true};
    p.rects[0] = {-8, 7, 72, 77};
    p.rects[1] = {int16_t(x), int16_t(x + 31), int16_t(d - 30), int16_t(d + 9)};
    p.rects[2] = p.rects[1];
    return p;
}

std::vector<PlacedFrame> LanternFrames() {
    std::vector<PlacedFrame> v;
    for (int f = 0; f < 18; ++f)
        v.push_back(LanternFrame(f));
    return v;
}

// The bubble floats with its origin on the ground point under it, drawn
// lifted by its height, which the world reads when judging a jump into it.
// Frames 0 to 3 float (the same ball), 4 to 9 burst (a ball that swells
// from two thirds of its size back to full). Its body (rect 1) is 56 pixels
// wide, so two bubbles can touch while their left edges are more than 40
// apart, and reaches from 24 pixels above the origin to 7 below: sunk to 70
// pixels above its shadow it meets a hero jumping from the hero start (apex
// 57 pixels) or from under its own ground point, and never a standing hero
// in either place; at its starting height of 135 pixels no jump reaches it.
// Its feet (rect 0) end at the ground point, where the shadow lies. The ball
// is drawn 44 pixels wide inside that body: bubbles that meet keep some 10
// pixels of clear water between them, where a neighbour's answer reaches
// (the Gadget starts an answer 5 pixels a letter left of its bubble's
// middle, so six letters reach 28 pixels out) and stays off this ball.
PlacedFrame BubbleFrame(int f) {
    const int shrink = f < 4 ? 0 : 9 - f;
    PlacedFrame p{48, 32, 44 - 3 * shrink, 32 - 2 * shrink, {-22, -24}, {}, true, true};
    p.rects[0] = {-8, 7, -4, -1};
    p.rects[1] = {-28, 27, -24, 7};
    p.rects[2] = p.rects[1];
    return p;
}

std::vector<PlacedFrame> BubbleFrames() {
    std::vector<PlacedFrame> v;
    for (int f = 0; f < 10; ++f)
        v.push_back(BubbleFrame(f));
    return v;
}

// A karate student stands on his origin at his feet: 41 frames of one size,
// 0 to 5 holding his board up, 6 to 12 presenting it (or reaching for one),
// 13 to 19 the board breaking, 20 to 24 withdrawing it, 25 to 30 idle and 31
// to 40 blocking. Rect 0 is his feet, rects 1 and 2 his body.
PlacedFrame StudentFrame() {
    PlacedFrame p{32, 48, 32, 48, {-16, -48}, {}, true};
    p.rects[0] = {-8, 7, -6, -1};
    p.rects[1] = p.rects[2] = {-16, 15, -48, -1};
    return p;
}

// The throwing star stands with its origin at its point in the ground.
// Frames 0 to 2 spin (and each is one stuck look), 3 to 9 are its smoke. Its
// feet (rect 0) end level with a hero standing beside it, and its body
// (rect 1) ends 24 pixels up, at the middle of the hero's attack box, so the
// band about that bottom is reached by a strike from beside it with the
// hero's feet within a few pixels of the point, and not from 20 above or below.
std::vector<PlacedFrame> ShurikenFrames() {
    std::vector<PlacedFrame> v;
    for (int f = 0; f < 10; ++f) {
        PlacedFrame p{32, 32, 32, 32, {-16, -32}, {}, true};
        p.rects[0] = {-4, 3, -6, -1};
        p.rects[1] = {-16, 15, -32, -24};
        p.rects[2] = p.rects[1];
        v.push_back(p);
    }
    return v;
}

// The scallop stands with its origin on the ground point under it (its
// shadow, rect 0) and is drawn as high above it as the Gadget lifts it; its
// body (rect 1) is the 32 by 24 pixels just above the origin. Hovering 80
// pixels up from a ground point 20 pixels above a hero's feet, the body's
// bottom is 101 pixels above those feet: a standing hero (48 high, reaching
// 10 more) stays 43 pixels short, one at the top of its jump (about 57
// pixels) reaches 14 into it. Frame 0 is the shell at rest, 1 to 4 open it,
// 5 to 9 flutter. The Gadget writes the answer in the rows above the origin,
// where the body is; the shell swims in the 24 rows below them (from 3 to 26
// below the origin), and only the opening lifts its lid into the rows above.
PlacedFrame ScallopFrame(int f) {
    const bool opening = f >= 1 && f <= 4;
    PlacedFrame p{64, opening ? 48 : 24, 64, opening ? 48 : 24, {-32, opening ? -21 : 3}, {}, true};
    p.rects[0] = {-8, 7, -2, 0};
    p.rects[1] = {-16, 15, -24, -1};
    p.rects[2] = p.rects[1];
    return p;
}

std::vector<PlacedFrame> ScallopFrames() {
    std::vector<PlacedFrame> v;
    for (int f = 0; f < 10; ++f)
        v.push_back(ScallopFrame(f));
    return v;
}

// The two lower banners, each placed by its top-left: frame 0 the question
// panel (251 pixels wide), frame 1 the picture panel (68 wide); 80 high.
PlacedFrame BannerFrame(int w, int fillW) {
    PlacedFrame p{w, 80, fillW, 80, {0, 0}, {}, false};
    const AnimRect box{0, int16_t(fillW - 1), 0, 79};
    p.rects[0] = p.rects[1] = p.rects[2] = box;
    return p;
}

// clang-format off
const PlacedAnimDef kPlacedAnims[] = {
    {"lantern.anm", 0x03FF, LanternFrames()},
    {"bubble.anm", 0x7E8C, BubbleFrames()},
    {"karate_fish.anm", 0x029F, std::vector<PlacedFrame>(41, StudentFrame())},
    {"Shuriken.anm", 0x4210, ShurikenFrames()},
    {"scallop.anm", 0x5ADF, ScallopFrames()},
    // The Gadgets write their questions in black on the question panel.
    {"large_banner.anm", 0x5B9F, {BannerFrame(256, 251), BannerFrame(72, 68)}, true},
};
// clang-format on

Bytes BuildPlacedAnim(const PlacedAnimDef& def) {
    AnimDef look{def.name, 1, 1, 8, 8, Look::Panel, def.colour};
    const std::vector<Sprite::Rgb> ramps = Sprite::ObjectRamps(def.name);
    std::vector<AnimFrameBlock> blocks;
    std::vector<size_t> records;
    for (size_t i = 0; i < def.frames.size(); ++i) {
        const PlacedFrame& f = def.frames[i];
        Picture p;
        p.w = f.w;
        p.h = f.h;
        p.px.assign(static_cast<size_t>(p.w) * p.h, kClear);
        Sprite::Art art(f.w, f.h);
        if (Sprite::DrawObject(def.name, int(i), int(def.frames.size()), f.w, f.h, f.fillW, f.fillH, art))
            p = FromArt(art);
        else if (f.round)
            FillShape(p, int(i), [&](int x, int y) {
                const double dx = (x + 0.5) / f.fillW * 2 - 1, dy = (y + 0.5) / f.fillH * 2 - 1;
                return x >= 0 && y >= 0 && x < f.fillW && y < f.fillH && dx * dx + dy * dy <= 1;
            });
        else
            FillShape(p, int(i), [&](int x, int y) { return x >= 0 && y >= 0 && x < f.fillW && y < f.fillH; });
        if (f.label)
            Tag(p, int(i));
        blocks.push_back(CellBlock(p, f.topLeft, f.rects));
        records.push_back(i);
    }
    if (!ramps.empty())
        return AssembleAnim(Sprite::RampPalette(ramps), blocks, records);
    std::vector<uint16_t> palette = Palette(look);
    if (def.light)
        for (int k = 0; k < kShades; ++k)
            palette[kShadeFirst + k] = LightShade(def.colour, k);
    return AssembleAnim(palette, blocks, records);
}

// ---- The menus' sprites ---------------------------------------------------------
//
// Unlike the game objects' art, a menu picture stands about the sprite's
// position (centred unless its offset says otherwise), and rect 0 of each
// frame is the box the menus' touch tests use; here the box is the picture.

// HalfLeft and HalfRight: the two halves of one wide panel, which the badges
// page draws side by side (the right one a pixel further right); each is open
// on its inner side and the right one reaches 8 pixels under the left one,
// so together they show one panel without a seam.
enum class MenuLook {
    Plate,
    LitPlate,
    Panel,
    HalfLeft,
    HalfRight,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    Back,
    Blank,
    Slider,
    Ring,
    Device
};

struct MenuFrame {
    MenuLook look;
    int16_t left, top;  // the picture's top-left about the position
    int w, h;           // multiples of 8
    bool pressed;       // drawn darker
    int steps = 0;      // a slider's filled steps
    // The touch box when it is not the picture (right and bottom inclusive).
    bool ownBox = false;
    AnimRect box = {0, 0, 0, 0};
    const char* words = nullptr;  // a title written on a panel
};

struct MenuAnimDef {
    const char* name;
    uint16_t colour, light;  // BGR555: the plain and the highlighted colour
    std::vector<MenuFrame> frames;
};

// The highlighted plates' colour: the menus write yellow and white on it, so
// it stays dark (a deep crimson) while its light rim marks the choice.
const uint16_t kMenuLit = 0x2052;

const MenuFrame kRowPlain{MenuLook::Plate, -120, -16, 240, 32, false};
const MenuFrame kRowLit{MenuLook::LitPlate, -120, -16, 240, 32, false};
const MenuFrame kChoicePlain{MenuLook::Plate, -56, -20, 112, 40, false};
const MenuFrame kChoiceLit{MenuLook::LitPlate, -56, -20, 112, 40, false};
const MenuFrame kDifficultyPlain{MenuLook::Plate, -64, -20, 128, 40, false};
const MenuFrame kDifficultyLit{MenuLook::LitPlate, -64, -20, 128, 40, false};

const MenuFrame kSubjectPlain{MenuLook::Plate, -100, -16, 200, 32, false};
const MenuFrame kSubjectLit{MenuLook::LitPlate, -100, -16, 200, 32, false};
const MenuFrame kSmallBlank{MenuLook::Blank, -8, -8, 16, 16, false};

// The sound page's slider with n of its nine steps filled; its box is what
// the touch turns into a volume (x 130-250 at the page's x 190).
MenuFrame Slider(int n) {
    MenuFrame f{MenuLook::Slider, -64, -12, 128, 24, false, n, true};
    f.box = {-60, 60, -12, 12};
    return f;
}

// A ring round one control of the console picture, w x h about its centre.
MenuFrame Ring(int w, int h) { return {MenuLook::Ring, int16_t(-w / 2), int16_t(-h / 2), w, h, false}; }

// The console picture about the controls page's (152, 193): two halves of
// 88 x 56 pixels, the controls where the page puts its highlights.
const int kDeviceTop = -120, kDeviceHalfW = 88, kDeviceH = 56;
// Under the picture, the panel for the page's two lines of text (written
// from the page's (46, 163)), about the same position.
const AnimRect kTextPanel{-114, 121, -47, 7};
const int kDeviceFrameH = 128;

// clang-format off
const MenuAnimDef kMenuAnims[] = {
    {"std_menusign4.anm", 0x4900, kMenuLit, {kRowPlain, kRowLit}},
    {"std_menusign2.anm", 0x4D08, kMenuLit, {kRowPlain, kRowLit}},
    {"std_menusign3.anm", 0x5104, kMenuLit, {kSubjectPlain, kSubjectLit}},
    {"std_menu.anm", 0x4D20, kMenuLit,
     {kSmallBlank, kSmallBlank, kSmallBlank, kSmallBlank,
      {MenuLook::ArrowLeft, -16, -16, 32, 32, false}, {MenuLook::ArrowLeft, -16, -16, 32, 32, true},
      {MenuLook::ArrowRight, -16, -16, 32, 32, false}, {MenuLook::ArrowRight, -16, -16, 32, 32, true}}},
    {"audiomenu.anm", 0x3D08, 0x03FF,
     {Slider(0), Slider(1), Slider(2), Slider(3), Slider(4), Slider(5), Slider(6), Slider(7), Slider(8), Slider(9)}},
    // Highlights by frame: 0 A, 1 B, 2 the pad, 3 the hint button, 4 the menu
    // button, 5 L, 7 freeze, 8 R; 6 and 9 the paging arrows.
    {"controlsmenu.anm", 0x4D20, 0x03FF,
     {Ring(16, 16), Ring(16, 16), Ring(24, 24), Ring(8, 8), Ring(16, 8), Ring(32, 8),
      {MenuLook::ArrowLeft, -12, -12, 24, 24, false}, Ring(8, 8), Ring(32, 8),
      {MenuLook::ArrowRight, -12, -12, 24, 24, false}}},
    // The badges list: 0-1 the down arrow, 2-3 the up arrow, 4 a badge not
    // earned, 5 an earned one (both standing on the row's baseline). The
    // arrows stand 16 pixels apart: each fills a box 16 wide and 32 high, in
    // a bright blue that shows on the dark panels.
    {"badgesmenu.anm", 0x7EE0, 0x03FF,
     {{MenuLook::ArrowDown, -8, -16, 16, 32, false}, {MenuLook::ArrowDown, -8, -16, 16, 32, true},
      {MenuLook::ArrowUp, -8, -16, 16, 32, false}, {MenuLook::ArrowUp, -8, -16, 16, 32, true},
      {MenuLook::Ring, -8, -16, 16, 16, false}, {MenuLook::LitPlate, -8, -16, 16, 16, false}}},
    // The pause menu's badges page: 0-1 a row's panel in two halves, 2-3 the
    // bottom panel's, 4 the title panel with the page's title.
    {"badgesoverlay.anm", 0x3D08, kMenuLit,
     {{MenuLook::HalfLeft, -144, -24, 144, 24, false}, {MenuLook::HalfRight, -8, -24, 152, 24, false},
      {MenuLook::HalfLeft, -80, -64, 80, 56, false}, {MenuLook::HalfRight, -8, -64, 88, 56, false},
      {MenuLook::Panel, -96, -16, 192, 32, false, 0, false, {0, 0, 0, 0}, "Badges"}}},
    {"controls.anm", 0x5294, 0x1084,
     {{MenuLook::Device, -120, kDeviceTop, 120, kDeviceFrameH, false},
      {MenuLook::Device, 0, kDeviceTop, 128, kDeviceFrameH, false}}},
    {"binarymenu.anm", 0x3D08, kMenuLit, {kChoicePlain, kChoiceLit, {MenuLook::Panel, -120, -48, 240, 96, false}}},
    {"std_menusign.anm", 0x5D45, kMenuLit, {kDifficultyPlain, kDifficultyLit, kDifficultyPlain, kDifficultyLit}},
    {"playgamemenu.anm", 0x4D20, kMenuLit,
     {{MenuLook::ArrowLeft, -24, -24, 48, 48, true}, {MenuLook::ArrowLeft, -24, -24, 48, 48, false},
      {MenuLook::Blank, -8, -8, 16, 16, false}, {MenuLook::ArrowRight, -24, -24, 48, 48, true},
      {MenuLook::ArrowRight, -24, -24, 48, 48, false}, {MenuLook::Panel, -80, -32, 160, 64, false}}},
    {"back_button.anm", 0x1CDF, 0x3FFF,
     {{MenuLook::Back, -24, -28, 32, 32, false}, {MenuLook::Back, -24, -28, 32, 32, false},
      {MenuLook::Back, -24, -28, 32, 32, true}}},
};
// clang-format on

// Palette indexes of the menu pictures: the outline, a light rim, and 32
// shades each of the plain and the highlighted colour.
enum : uint8_t { kMenuPlainShades = 16, kMenuLitShades = 48, kMenuRim = 5 };

std::vector<uint16_t> MenuPalette(const MenuAnimDef& def) {
    std::vector<uint16_t> pal(256, 0);
    auto scaled = [](uint16_t colour, int num, int den) {
        auto ch = [&](int c) { return c * num / den > 31 ? 31 : c * num / den; };
        return static_cast<uint16_t>(ch(colour & 31) | ch((colour >> 5) & 31) << 5 | ch((colour >> 10) & 31) << 10);
    };
    pal[kOutline] = scaled(def.colour, 1, 4);
    pal[kWhite] = 0x7FFF;
    pal[kMenuRim] = 0x6B5A;
    for (int i = 0; i < kShades; ++i) {
        pal[kMenuPlainShades + i] = scaled(def.colour, 16 + i, 40);
        pal[kMenuLitShades + i] = scaled(def.light, 16 + i, 40);
    }
    return pal;
}

// One half of the console picture, in coordinates about the page's picture
// position: a body with rounded ends, a screen, the pad, A and B, three small
// buttons and the shoulders, each centred where the page's highlight is.
void DrawDeviceHalf(const MenuFrame& f, Picture& p) {
    const int body = kMenuPlainShades + kShades / 2, dark = kOutline, light = kMenuLitShades + kShades - 1;
    auto inBody = [](int x, int y) {
        const int top = kDeviceTop + 8, bottom = kDeviceTop + kDeviceH - 1;
        if (y < top || y > bottom || x < -kDeviceHalfW || x >= kDeviceHalfW)
            return false;
        const int end = 20;  // rounded ends
        const int dx = x < 0 ? x + kDeviceHalfW : kDeviceHalfW - 1 - x;
        if (dx >= end)
            return true;
        const int cy = (top + bottom) / 2, ry = (bottom - top) / 2;
        const int ddx = end - dx, ddy = y - cy;
        return ddx * ddx * ry * ry + ddy * ddy * end * end <= end * end * ry * ry;
    };
    auto box = [](int x, int y, int cx, int cy, int hw, int hh) {
        return x >= cx - hw && x < cx + hw && y >= cy - hh && y < cy + hh;
    };
    auto round = [](int x, int y, int cx, int cy, int r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
    for (int py = 0; py < p.h; ++py)
        for (int px = 0; px < p.w; ++px) {
            const int x = f.left + px, y = f.top + py;
            uint8_t c = kClear;
            // The panel the page's two lines of text stand on, between its
            // paging arrows, dark under the yellow words, a light rim round it.
            if (x >= kTextPanel.left && x <= kTextPanel.right && y >= kTextPanel.top && y <= kTextPanel.bottom) {
                const bool rim = x < kTextPanel.left + 2 || x > kTextPanel.right - 2 || y < kTextPanel.top + 2 ||
                                 y > kTextPanel.bottom - 2;
                c = rim ? uint8_t(kMenuRim) : uint8_t(dark);
            }
            if (box(x, y, -51, -113, 14, 3) || box(x, y, 58, -113, 14, 3))
                c = uint8_t(dark);  // the shoulders
            if (inBody(x, y)) {
                c = uint8_t(body);
                if (box(x, y, 0, -94, 22, 20))
                    c = uint8_t(light);  // the screen
                if (box(x, y, -44, -83, 10, 3) || box(x, y, -44, -83, 3, 10) || round(x, y, 37, -87, 5) ||
                    round(x, y, 49, -90, 5) || box(x, y, -32, -99, 6, 2) || box(x, y, 41, -102, 3, 2) ||
                    box(x, y, 48, -102, 3, 2))
                    c = uint8_t(dark);
            }
            p.at(px, py) = c;
        }
}

Picture DrawMenuFrame(const MenuFrame& f) {
    Picture p;
    p.w = f.w;
    p.h = f.h;
    p.px.assign(static_cast<size_t>(p.w) * p.h, kClear);
    const int w = p.w, h = p.h;
    const int corner = h / 4;
    // A plate with cut corners.
    auto plate = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return false;
        const int dx = x < w - 1 - x ? x : w - 1 - x, dy = y < h - 1 - y ? y : h - 1 - y;
        return dx + dy >= corner;
    };
    // Triangles pointing left or right, filling the middle of the box.
    auto arrow = [&](bool right, int x, int y) {
        if (x < 4 || x >= w - 4 || y < 4 || y >= h - 4)
            return false;
        const int along = right ? w - 5 - x : x - 4;  // 0 at the tip
        const int half = along * (h - 8) / (2 * (w - 8));
        return y - h / 2 >= -half - 1 && y - h / 2 <= half;
    };
    const uint8_t shades = f.look == MenuLook::LitPlate ? kMenuLitShades : kMenuPlainShades;
    auto fill = [&](auto inside) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!inside(x, y))
                    continue;
                bool edge = false;
                for (int d = 1; d <= 2 && !edge; ++d)
                    edge = !inside(x - d, y) || !inside(x + d, y) || !inside(x, y - d) || !inside(x, y + d);
                // Lighter at the top, darker towards the bottom; pressed
                // pictures a third darker.
                int shade = kShades - 1 - (y * (kShades - 1)) / (h > 1 ? h - 1 : 1);
                if (f.pressed)
                    shade = shade * 2 / 3;
                p.at(x, y) = edge ? uint8_t(kOutline) : static_cast<uint8_t>(shades + shade);
            }
    };
    switch (f.look) {
    case MenuLook::Plate:
    case MenuLook::Panel:
        fill(plate);
        if (f.words)
            DrawWords(p, f.words, w / 2, 16, 14, kWhite);  // above the first row, which covers the rest
        break;
    case MenuLook::HalfLeft:
    case MenuLook::HalfRight: {
        // The whole panel in this half's coordinates: the left half's
        // picture is its left part, the right half's (placed a pixel
        // further right) its right part.
        const int whole = f.look == MenuLook::HalfLeft ? 2 * w + 1 : 2 * (w - 8) + 1;
        const int from = f.look == MenuLook::HalfLeft ? 0 : whole - w;
        const int cut = h / 4;
        fill([&](int x, int y) {
            const int wx = x + from;
            if (x < 0 || y < 0 || x >= w || y >= h || wx < 0 || wx >= whole)
                return f.look == MenuLook::HalfLeft ? (x >= w && y >= 0 && y < h) : (x < 0 && y >= 0 && y < h);
            const int dx = wx < whole - 1 - wx ? wx : whole - 1 - wx, dy = y < h - 1 - y ? y : h - 1 - y;
            return dx + dy >= cut;
        });
        break;
    }
    case MenuLook::LitPlate:
        fill(plate);
        // A light rim inside the outline marks the highlight.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (plate(x, y) && p.at(x, y) != kOutline &&
                    (!plate(x - 4, y) || !plate(x + 4, y) || !plate(x, y - 4) || !plate(x, y + 4)))
                    p.at(x, y) = kMenuRim;
        break;
    case MenuLook::ArrowLeft:
    case MenuLook::ArrowRight: {
        const bool right = f.look == MenuLook::ArrowRight;
        fill([&](int x, int y) { return arrow(right, x, y); });
        break;
    }
    case MenuLook::ArrowUp:
    case MenuLook::ArrowDown: {
        // The same triangles turned a quarter.
        const bool down = f.look == MenuLook::ArrowDown;
        fill([&](int x, int y) {
            if (x < 0 || x >= w || y < 2 || y >= h - 2)
                return false;
            const int along = down ? h - 3 - y : y - 2;
            const int half = along * w / (2 * (h - 4));
            return x - w / 2 >= -half - 1 && x - w / 2 <= half;
        });
        break;
    }
    case MenuLook::Back:
        // A round button with a white arrow pointing back.
        fill([&](int x, int y) {
            const int dx = 2 * x - (w - 1), dy = 2 * y - (h - 1);
            return x >= 0 && y >= 0 && x < w && y < h && dx * dx + dy * dy <= (w - 2) * (w - 2);
        });
        for (int y = h / 2 - 2; y <= h / 2 + 1; ++y)
            for (int x = w / 4 + 4; x < w * 3 / 4; ++x)
                p.at(x, y) = kWhite;
        for (int d = 0; d < 6; ++d)
            for (int y = h / 2 - d - 1; y <= h / 2 + d; ++y)
                p.at(w / 4 + d, y) = kWhite;
        break;
    case MenuLook::Blank:
        p.at(w / 2, h / 2) = kOutline;
        break;
    case MenuLook::Slider: {
        // A trough with nine steps, the filled ones in the light colour. It
        // starts 24 pixels into the picture, clear of the label the page
        // writes left of it ("MUSIC" ends at the page's x 143).
        const int start = 24;
        fill([&](int x, int y) {
            if (x < start || y < 0 || x >= w || y >= h)
                return false;
            const int dx = x - start < w - 1 - x ? x - start : w - 1 - x, dy = y < h - 1 - y ? y : h - 1 - y;
            return dx + dy >= corner;
        });
        for (int i = 0; i < 9; ++i) {
            const int x0 = start + 5 + 11 * i;
            for (int y = 6; y < h - 6; ++y)
                for (int x = x0; x < x0 + 9; ++x)
                    p.at(x, y) = i < f.steps ? static_cast<uint8_t>(kMenuLitShades + kShades - 1 - (y - 6) * 2)
                                             : uint8_t(kOutline);
        }
        break;
    }
    case MenuLook::Ring:
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2)
                    p.at(x, y) = static_cast<uint8_t>(kMenuLitShades + kShades - 1);
        break;
    case MenuLook::Device:
        DrawDeviceHalf(f, p);
        break;
    }
    return p;
}

// Rect 0 of a menu frame: its own box, or the picture.
AnimRect TouchBox(const MenuFrame& f) {
    return f.ownBox ? f.box : AnimRect{f.left, int16_t(f.left + f.w - 1), f.top, int16_t(f.top + f.h - 1)};
}

AnimFrameBlock BuildMenuFrame(const MenuFrame& f) {
    const Picture p = DrawMenuFrame(f);
    const AnimRect box = TouchBox(f);
    const AnimRect rects[3] = {box, box, box};
    AnimFrameBlock block;
    std::vector<AnimCell> cells;
    for (const Cell& c : Cover(p.w, p.h)) {
        const int cw = kAnimCellW[c.index], ch = kAnimCellH[c.index];
        const size_t offset = RoundUp(block.chars.size(), kAnimNameBytes);
        block.chars.resize(offset, 0);
        for (int cy = 0; cy < ch / 8; ++cy)
            for (int cx = 0; cx < cw / 8; ++cx)
                for (int row = 0; row < 8; ++row)
                    for (int col = 0; col < 8; ++col)
                        block.chars.push_back(p.px[size_t(c.y + cy * 8 + row) * p.w + c.x + cx * 8 + col]);
        cells.push_back({int16_t(f.left + c.x), int16_t(f.top + c.y), c.index, offset});
    }
    block.data = AnimFrameData(rects, cells);
    return block;
}

Bytes BuildMenuAnim(const MenuAnimDef& def) {
    std::vector<AnimFrameBlock> blocks;
    std::vector<size_t> records;
    for (const MenuFrame& f : def.frames) {
        records.push_back(blocks.size());
        blocks.push_back(BuildMenuFrame(f));
    }
    return AssembleAnim(MenuPalette(def), blocks, records);
}

}  // namespace

void SetAnimTags(bool tagged) { s_tagged = tagged; }

void WriteAnims(const Layout& layout, Report& report) {
    if (!MakeDataFolder(layout, report))
        return;
    for (const AnimDef& def : kAnims)
        WriteFile(DataPath(layout, def.name), BuildAnim(def), report);
    for (const MenuAnimDef& def : kMenuAnims)
        WriteFile(DataPath(layout, def.name), BuildMenuAnim(def), report);
    for (const EnemyAnimDef& def : kEnemyAnims)
        WriteFile(DataPath(layout, def.name), BuildEnemyAnim(def), report);
    for (const PlacedAnimDef& def : kPlacedAnims)
        WriteFile(DataPath(layout, def.name), BuildPlacedAnim(def), report);
}

namespace {

// Reads an animation and checks its format and frame count; false (with the
// problem reported) when the file is missing or damaged.
bool ReadCheckedAnim(const Layout& layout, const char* name, size_t frames, Bytes& file, Report& report) {
    if (!ReadDataFile(layout, name, file, report))
        return false;
    const std::string problem = CheckAnimFile(file, uint32_t(frames));
    if (!problem.empty())
        report.Problem(DataPath(layout, name), problem);
    return problem.empty();
}

bool SameRect(const AnimRect& a, const AnimRect& b) {
    return a.left == b.left && a.right == b.right && a.top == b.top && a.bottom == b.bottom;
}

}  // namespace

void CheckAnims(const Layout& layout, Report& report) {
    for (const AnimDef& def : kAnims) {
        Bytes file;
        ReadCheckedAnim(layout, def.name, size_t(def.frames), file, report);
    }
    // The enemies: every frame their classes play, each standing on its feet.
    for (const EnemyAnimDef& def : kEnemyAnims) {
        Bytes file;
        if (!ReadDataFile(layout, def.name, file, report))
            continue;
        const std::string path = DataPath(layout, def.name);
        const std::string problem = CheckAnimFile(file, uint32_t(def.frames));
        if (!problem.empty()) {
            report.Problem(path, problem);
            continue;
        }
        for (int f = 0; f < def.frames; ++f) {
            AnimRect feet;
            if (!ReadAnimFrameRect(file, uint32_t(f), 0, feet) || feet.bottom != 0) {
                report.Problem(path, "frame " + std::to_string(f) + ": the feet box does not end at the feet");
                break;
            }
        }
    }
    // The menus' touch boxes: rect 0 of every frame as the menus expect it.
    for (const MenuAnimDef& def : kMenuAnims) {
        Bytes file;
        if (!ReadCheckedAnim(layout, def.name, def.frames.size(), file, report))
            continue;
        for (size_t i = 0; i < def.frames.size(); ++i) {
            AnimRect box;
            if (!ReadAnimFrameRect(file, uint32_t(i), 0, box) || !SameRect(box, TouchBox(def.frames[i])))
                report.Problem(DataPath(layout, def.name),
                               "frame " + std::to_string(i) + ": touch box is not the menu's");
        }
    }
    // The Gadgets' sprites: every frame's rects as the Gadgets expect them.
    for (const PlacedAnimDef& def : kPlacedAnims) {
        Bytes file;
        if (!ReadCheckedAnim(layout, def.name, def.frames.size(), file, report))
            continue;
        for (size_t i = 0; i < def.frames.size(); ++i)
            for (int r = 0; r < 3; ++r) {
                AnimRect got;
                if (!ReadAnimFrameRect(file, uint32_t(i), r, got) || !SameRect(got, def.frames[i].rects[r]))
                    report.Problem(DataPath(layout, def.name), "frame " + std::to_string(i) + ": rect " +
                                                                   std::to_string(r) + " is not the Gadget's");
            }
    }
}

// ---- Drawing for the other art units (Anims.h) ---------------------------------

static_assert(int(kAnimClear) == int(kClear) && int(kAnimOutline) == int(kOutline) && int(kAnimWhite) == int(kWhite) &&
                  int(kAnimShadeFirst) == int(kShadeFirst) && int(kAnimShades) == int(kShades),
              "the shared palette indexes are the animations' own");

namespace {

Picture AsPicture(const AnimPixels& pixels) {
    Picture p;
    p.w = pixels.w;
    p.h = pixels.h;
    p.px = pixels.px;
    return p;
}

}  // namespace

void AnimFillShape(AnimPixels& pixels, int shading, const std::function<bool(int, int)>& inside) {
    Picture p = AsPicture(pixels);
    FillShape(p, shading, inside);
    pixels.px = p.px;
}

void AnimDrawText(AnimPixels& pixels, const std::string& text, int cx, int cy, int scale) {
    Picture p = AsPicture(pixels);
    DrawText(p, text, cx, cy, scale);
    pixels.px = p.px;
}

std::vector<uint16_t> AnimColourPalette(uint16_t colour) {
    const AnimDef look{"", 1, 1, 8, 8, Look::Panel, colour};
    return Palette(look);
}

}  // namespace DataGen
