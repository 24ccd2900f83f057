// The menus' animations: plates, arrows, sliders, rings, panels and the
// console picture of the controls page. Unlike the game objects' art, a menu
// picture stands about the sprite's position (centred unless its offset says
// otherwise), and rect 0 of each frame is the box the menus' touch tests use;
// here the box is the picture.
#include <string>
#include <vector>

#include "AnimArt.h"

namespace DataGen {

using namespace AnimArt;

namespace {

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
    const AnimRect box = TouchBox(f);
    const AnimRect rects[3] = {box, box, box};
    return CellBlock(DrawMenuFrame(f), Origin{f.left, f.top}, rects);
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

void WriteMenuAnims(const Layout& layout, Report& report) {
    for (const MenuAnimDef& def : kMenuAnims)
        WriteFile(DataPath(layout, def.name), BuildMenuAnim(def), report);
}

// The touch boxes: rect 0 of every frame as the menus expect it.
void CheckMenuAnims(const Layout& layout, Report& report) {
    for (const MenuAnimDef& def : kMenuAnims) {
        Bytes file;
        if (!ReadCheckedAnim(layout, def.name, def.frames.size(), file, report))
            continue;
        for (size_t i = 0; i < def.frames.size(); ++i)
            if (!RectReadsBack(file, i, 0, TouchBox(def.frames[i])))
                report.Problem(DataPath(layout, def.name),
                               "frame " + std::to_string(i) + ": touch box is not the menu's");
    }
}

}  // namespace DataGen
