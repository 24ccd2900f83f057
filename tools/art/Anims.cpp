// The sample sprite animations: the table of the props, pickups, hooks,
// the bosses' bubbles, the HUD, the hero and his sidekick, and the screen
// furniture, and the writer and checker of every animation. The families
// with tables of their own stand in their own units: the enemies and bosses
// (EnemyAnims.cpp), the Gadgets' objects (GadgetAnims.cpp) and the menus
// (MenuAnims.cpp); the drawing they share is AnimArt's.
//
// The characters, props, pickups and Gadget objects are drawn by Sprites.h;
// the plain looks here (a shaded shape in the animation's colour with a dark
// outline) are the screen furniture's. Frame records whose picture repeats
// share that picture's data.
#include "Anims.h"

#include <cmath>
#include <string>
#include <vector>

#include "AnimArt.h"
#include "Sprites.h"
#include "enemies/EnemyFrames.h"
#include "formats/FmtAnim.h"
#include "platformer/AutoStartTypes.h"
#include "platformer/HeroFrames.h"

namespace DataGen {

using namespace AnimArt;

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

namespace hero = anim::hero;

// One of the hero's animations: the hero walks on the collision layer, whose
// side tests sample the object's position first: its feet box ends on the
// position's row, or a hero pushed up out of the floor would find the floor
// at its position and be pushed back from every step along it.
constexpr AnimDef HeroAnim(const char* name, int frames, uint16_t colour) {
    return {name, frames, frames, 32, 48, Look::Blob, colour, Anchor::BottomCentre, HitBox::Front, 1};
}

// The sample animations; adding one is one line. The first is the stop sign
// that every platformer level loads first.
// clang-format off
const AnimDef kAnims[] = {
    {AutoStartType::kLockFile, 2, 1, 48, 48, Look::Sign, 0x0C1B},
    // "temp_numbers.anm" and "temp_block.anm" are the place-value art's (OctoArt).
    {"temp_octopus.anm", 4, 2, 40, 56, Look::Blob, 0x6012},
    // Props, pickups, hooks and the bosses' bubbles: every frame its own
    // numbered picture, so a capture shows which frame a state chose.
    {AutoStartType::kBreakablesFile, 52, 52, 32, 32, Look::Box, 0x1D4E},
    {"collect.anm", 23, 23, 24, 24, Look::Box, 0x03E0},
    {AutoStartType::kHookFile, 12, 12, 16, 32, Look::Box, 0x4E73, Anchor::BottomCentre, HitBox::Point},
    // The bubbles start at their bosses' mouths: the Zevovode's 32 px above
    // its feet, the Duzoda Zive's 40.
    {anim::zevovode::kBubbleFile, 9, 9, 32, 32, Look::Box, 0x7EC0, Anchor::BottomCentre, HitBox::Body, 32},
    {anim::duzoda_zive::kBubbleFile, 13, 13, 32, 32, Look::Box, 0x7C1F, Anchor::BottomCentre, HitBox::Body, 40},
    // The enemies and bosses: a numbered body on legs, the bosses larger.
    {"shadows.anm", 6, 6, 64, 16, Look::Ellipse, 0x0842, Anchor::Centre},
    {"effects.anm", 11, 11, 32, 32, Look::Box, 0x03FF, Anchor::Centre},
    {"hud_health.an8", 11, 11, 64, 16, Look::Box, 0x001F, Anchor::TopLeft},
    {"hud_attack.an8", 12, 12, 80, 16, Look::Segments, 0x7C00, Anchor::MirroredBar},
    {"badge_popup.an8", 1, 1, 240, 80, Look::Medal, 0x6B9F, Anchor::PopupPanel},
    {"pyl_bg.anm", 2, 2, 136, 32, Look::Box, 0x3DEF, Anchor::TopLeft},
    {"pyl_lightbulb.anm", 20, 20, 24, 24, Look::Box, 0x03FF, Anchor::TopLeft},
    // The hero in the four glove colours and in the power gloves, the called
    // sidekick and the hero's bubbles.
    HeroAnim(hero::kGloveFiles[0], hero::kGlovesFrameCount, 0x029F),
    HeroAnim(hero::kGloveFiles[1], hero::kGlovesFrameCount, 0x03E0),
    HeroAnim(hero::kGloveFiles[2], hero::kGlovesFrameCount, 0x7D00),
    HeroAnim(hero::kGloveFiles[3], hero::kGlovesFrameCount, 0x01DF),
    HeroAnim(hero::kPowerFile, hero::kPowerFrameCount, 0x03FF),
    {hero::kSidekickFile, 10, 10, 48, 32, Look::Blob, 0x4A1F},
    {"wem_bb_bubble.anm", 5, 5, 16, 16, Look::Box, 0x7F00},
    // The bonus menu's box for a row with nothing unlocked: it stands on its
    // position, so at y 235 it shows and at 310 it is below the screen.
    {"qel_textbox.anm", 1, 1, 160, 64, Look::Message, 0x4104},
};
// clang-format on

// The picture's top-left about the origin.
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

// ---- The plain looks -------------------------------------------------------

// The medal panel's own palette indexes.
enum : uint8_t {
    kGold = 6,
    kGoldLight = 7,
    kGoldDark = 8,
    kRibbonRed = 9,
    kRibbonBlue = 10,
};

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

std::vector<uint16_t> Palette(const AnimDef& def) {
    std::vector<uint16_t> pal = ColourPalette(def.colour);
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

bool HeroGloves(const std::string& name, Sprite::Gloves& gloves) {
    static const struct {
        const char* name;
        Sprite::Gloves gloves;
    } kHeroes[] = {{hero::kGloveFiles[0], Sprite::Gloves::Red},
                   {hero::kGloveFiles[1], Sprite::Gloves::Green},
                   {hero::kGloveFiles[2], Sprite::Gloves::Blue},
                   {hero::kGloveFiles[3], Sprite::Gloves::Orange},
                   {hero::kPowerFile, Sprite::Gloves::Power}};
    for (const auto& h : kHeroes)
        if (name == h.name) {
            gloves = h.gloves;
            return true;
        }
    return false;
}

// The drawn picture of a table animation; false for the plain looks.
bool DrawnPicture(const AnimDef& def, int picture, Picture& out) {
    Sprite::Gloves gloves;
    Sprite::Art art(def.width, def.height);
    if (HeroGloves(def.name, gloves))
        art = Sprite::DrawHero(gloves, picture);
    else if (std::string(def.name) == hero::kSidekickFile)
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
    if (std::string(def.name) == hero::kSidekickFile)
        return Sprite::RampPalette(Sprite::DorvinRamps());
    const std::vector<Sprite::Rgb> ramps = Sprite::ObjectRamps(def.name);
    return ramps.empty() ? Palette(def) : Sprite::RampPalette(ramps);
}

Picture DrawAny(const AnimDef& def, int picture) {
    Picture p;
    return DrawnPicture(def, picture, p) ? p : Draw(def, picture);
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

}  // namespace

void SetAnimTags(bool tagged) { SetTagged(tagged); }

void WriteAnims(const Layout& layout, Report& report) {
    if (!MakeDataFolder(layout, report))
        return;
    for (const AnimDef& def : kAnims)
        WriteFile(DataPath(layout, def.name), BuildAnim(def), report);
    WriteMenuAnims(layout, report);
    WriteEnemyAnims(layout, report);
    WriteGadgetAnims(layout, report);
}

void CheckAnims(const Layout& layout, Report& report) {
    for (const AnimDef& def : kAnims) {
        Bytes file;
        ReadCheckedAnim(layout, def.name, size_t(def.frames), file, report);
    }
    CheckEnemyAnims(layout, report);
    CheckMenuAnims(layout, report);
    CheckGadgetAnims(layout, report);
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

std::vector<uint16_t> AnimColourPalette(uint16_t colour) { return ColourPalette(colour); }

}  // namespace DataGen
