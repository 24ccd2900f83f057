// The Gadgets' animations: the lantern, the answer bubble, the karate
// student, the throwing star, the scallop and the lower banners. Their frames
// move their art and rects about a fixed origin, so one object can hang,
// swing and fall in place; each frame's rects are what its Gadget's rules
// read, written down beside the frames.
#include <string>
#include <vector>

#include "AnimArt.h"

namespace DataGen {

using namespace AnimArt;

namespace {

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
    std::vector<uint16_t> palette = ColourPalette(def.colour);
    if (def.light)
        for (int k = 0; k < kShades; ++k)
            palette[kShadeFirst + k] = LightShade(def.colour, k);
    return AssembleAnim(palette, blocks, records);
}

}  // namespace

void WriteGadgetAnims(const Layout& layout, Report& report) {
    for (const PlacedAnimDef& def : kPlacedAnims)
        WriteFile(DataPath(layout, def.name), BuildPlacedAnim(def), report);
}

// Every frame's rects as the Gadgets expect them.
void CheckGadgetAnims(const Layout& layout, Report& report) {
    for (const PlacedAnimDef& def : kPlacedAnims) {
        Bytes file;
        if (!ReadCheckedAnim(layout, def.name, def.frames.size(), file, report))
            continue;
        for (size_t i = 0; i < def.frames.size(); ++i)
            for (int r = 0; r < 3; ++r)
                if (!RectReadsBack(file, i, r, def.frames[i].rects[r]))
                    report.Problem(DataPath(layout, def.name), "frame " + std::to_string(i) + ": rect " +
                                                                   std::to_string(r) + " is not the Gadget's");
    }
}

}  // namespace DataGen
