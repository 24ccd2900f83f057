// The regular enemies, each a short drawing over the sprite painter and the
// creatures' shared steps (Creatures.h), facing right; Creatures.cpp names
// each beside its colours and turns and mirrors its picture.
#include <algorithm>
#include <cmath>

#include "Creatures.h"

namespace DataGen {
namespace Sprite {

// The eel: a long green body in waves, a yellow belly, a fin along its back;
// its bite lunges forward with the jaws open.
void DrawEel(Art& a, const Moment& m) {
    const int w = a.W(), h = a.H();
    const double lunge = BlowReach(m, Blow::Front);
    const double speed = m.act == Act::Walk ? 1.6 : 0.8;
    const double headX = w - 10 + 4 * lunge, headY = h * 0.55;
    for (int i = 0; i <= 14; ++i) {
        const double k = i / 14.0;
        const double x = 4 + k * (headX - 8), y = headY + 3 + 4 * std::sin(k * 2.5 * kPi + m.frame * speed) * (1 - k);
        a.Ellipse(x, y, 2.5 + 3.5 * k, 2.5 + 3.5 * k, 0);
        if (i % 3 == 1)
            a.Poly({{x - 2, y - 2 - 3 * k}, {x + 1, y - 5 - 4 * k}, {x + 3, y - 2 - 3 * k}}, 2);
    }
    a.Ellipse(headX - 1, headY + 1, 7.5, 6, 0);
    a.Oval(headX - 2, headY + 4, 5, 2, 0, 1, false);
    if (lunge > 0.5) {
        a.Poly({{headX + 2, headY}, {w - 1.0, headY - 4}, {w - 1.0, headY + 1}}, 3);
        a.Poly({{headX + 2, headY + 3}, {w - 1.0, headY + 7}, {w - 1.0, headY + 3}}, 3);
        a.Line(headX + 3, headY + 1, w - 2.0, headY + 5, kPupil);
    } else {
        a.Line(headX + 1, headY + 3, headX + 6, headY + 2, kInk);
    }
    EyeOrDazed(a, m, headX + 1, headY - 2, 2.6, 2);
}

// The red snapper: a deep red body, a big jaw full of teeth, fin feet.
void DrawSnapper(Art& a, const Moment& m) {
    const int h = a.H();
    const double snap = BlowReach(m, Blow::Front);
    const double low = 4 * BlowReach(m, Blow::Under);
    const double step = WalkStep(m);
    const double cx = 21, cy = 19 + low + (m.act == Act::Stand ? Wave(m.frame, 8) * 0.6 : 0);
    Feet(a, 16, 25, h - 3.0, 3 * step, 4, 2.2, 1);
    TailFin(a, {cx - 10, cy}, 1, cy - 10, cy + 10, {5, cy}, 1);
    a.Poly({{cx - 8, cy - 9}, {cx, cy - 18}, {cx + 8, cy - 10}}, 1);
    a.Ellipse(cx, cy, 12.5, 12.5, 0);
    a.Oval(cx + 2, cy + 6, 9, 4.5, 0, 2, false);
    // The jaw: open on a snap, its teeth white.
    const double jx = cx + 10 + 8 * snap, open = 2 + 5 * snap;
    a.Poly({{cx + 6, cy + 1}, {jx + 4, cy - open}, {jx + 4, cy - open + 3}, {cx + 8, cy + 2}}, 0);
    a.Poly({{cx + 6, cy + 3}, {jx + 4, cy + 3 + open}, {jx + 4, cy + open}, {cx + 8, cy + 2}}, 0);
    for (int k = 0; k < 3; ++k) {
        a.Set(int(cx + 10 + k * (jx - cx - 6) / 3), int(cy - open / 2 + 1), kWhite);
        a.Set(int(cx + 10 + k * (jx - cx - 6) / 3), int(cy + 3 + open / 2), kWhite);
    }
    a.Fin(cx - 1, cy + 3, cx - 6, cy + 9, 4, 1);
    EyeOrDazed(a, m, cx + 5, cy - 5, 3.2, 2.5);
    a.Line(cx + 2, cy - 9, cx + 8, cy - 8, kInk);  // a cross brow
}

// The yoush: a blue squid standing on its tentacles; a tentacle whips out.
void DrawYoush(Art& a, const Moment& m) {
    const int h = a.H();
    const double whip = BlowReach(m, Blow::Front);
    const double step = m.act == Act::Walk ? Wave(m.step, m.steps) : Wave(m.frame, 10) * 0.3;
    for (int k = 0; k < 4; ++k) {
        const double rx = 9 + 4.5 * k;
        a.Limb(rx, 30, rx + 3 * step * (k % 2 ? 1 : -1) - 2, h - 2.0, 1.8, 1);
    }
    a.Poly({{8, 10}, {16, 0}, {24, 10}}, 2);
    a.Ellipse(16, 17, 9, 14, 0);
    a.Oval(18, 22, 4, 6, 0, 3, false);
    if (whip > 0)
        a.Limb(20, 28, 20 + 11 * whip, 28 - 6 * whip, 1.9, 1);
    if (whip > 0.5)
        a.Ellipse(30, 22, 2, 2, 3);
    EyeOrDazed(a, m, 13, 24, 2.6, 2, 0.2);
    EyeOrDazed(a, m, 21, 24, 2.6, 2, 0.2);
}

// The willie: a round yellow pufferfish covered in spikes; it puffs up and
// jabs a spike forward.
void DrawWillie(Art& a, const Moment& m) {
    const int w = a.W(), h = a.H();
    const double puff = BlowReach(m, Blow::Front);
    const double cx = w / 2.0 - 1, cy = h / 2.0 + Wave(m.frame, 8), r = 10 + 2 * puff;
    for (int k = 0; k < 12; ++k) {
        const double ang = 2 * kPi * k / 12 + 0.13;
        a.Poly({{cx + std::cos(ang - 0.18) * r, cy + std::sin(ang - 0.18) * r},
                {cx + std::cos(ang) * (r + 4 + 2 * puff), cy + std::sin(ang) * (r + 4 + 2 * puff)},
                {cx + std::cos(ang + 0.18) * r, cy + std::sin(ang + 0.18) * r}},
               2);
    }
    a.Poly({{cx - r + 1, cy}, {1, cy - 6}, {1, cy + 6}}, 1);
    a.Ellipse(cx, cy, r, r, 0);
    a.Ellipse(cx + 2, cy + 4, r * 0.6, r * 0.45, 3, false);
    if (puff > 0.5)
        a.Poly({{cx + r - 1, cy - 2}, {w - 1.0, cy + 1}, {cx + r - 1, cy + 4}}, 2);
    EyeOrDazed(a, m, cx + 4, cy - 3, 3.4, 2.5);
    a.FlatEllipse(cx + r - 3, cy + 3, 1.5, 1.2 + puff, kPupil);
}

// The jellyfish ghost: a pale violet bell with a ghost's face and wavy
// tentacles; it zaps the water round it.
void DrawJelly(Art& a, const Moment& m) {
    const int w = a.W();
    const double cx = w / 2.0, by = 16;
    for (int k = 0; k < 5; ++k) {
        const double x0 = 8 + 6 * k;
        double px = x0, py = by + 8;
        for (int s = 1; s <= 5; ++s) {
            const double nx = x0 + 2.5 * std::sin(s * 1.3 + m.frame * 0.9 + k), ny = by + 8 + s * 4.5;
            a.Limb(px, py, nx, ny, 1.3, 1);
            px = nx, py = ny;
        }
    }
    a.Fill(
        [&](double x, double y) {
            const double u = (x - cx) / 17, v = (y - by) / 14;
            return (v <= 0 && u * u + v * v <= 1) || (v > 0 && v < 0.6 + 0.15 * std::sin(x * 1.2) && std::fabs(u) <= 1);
        },
        cx - 17, by - 14, cx + 17, by + 9, 0);
    a.Oval(cx - 6, by - 7, 4, 2.5, -0.5, 2, false);
    if (Dazed(m)) {
        a.CrossEye(cx - 5, by, 2.5);
        a.CrossEye(cx + 6, by, 2.5);
    } else {
        a.FlatEllipse(cx - 5, by, 3, 3.8, kPupil);
        a.FlatEllipse(cx + 6, by, 3, 3.8, kPupil);
        a.Set(int(cx - 6), int(by - 2), kWhite);
        a.Set(int(cx + 5), int(by - 2), kWhite);
    }
    a.Line(cx - 3, by + 6, cx + 4, by + 6, kPupil);
}

// The skeleton tuna: bones standing on bone legs, a skull with a red glint
// in its eye, swinging a bone club.
void DrawTuna(Art& a, const Moment& m) {
    const int w = a.W(), h = a.H();
    const double swing = BlowReach(m, Blow::Front);
    const double step = WalkStep(m);
    WalkingLegs(a, 17, 21, 34, 14, 24, h - 2.0, 3 * step, 1.5, 0);
    // Tail fin, spine and ribs.
    TailFin(a, {12, 34}, 4, 28, 44, {6, 36}, 0);
    a.Limb(13, 34, 25, 16, 1.4, 0);
    for (int k = 0; k < 4; ++k) {
        const double sx = 15 + 2.6 * k, sy = 31 - 4 * k;
        a.Limb(sx, sy, sx - 5, sy + 5, 0.9, 0);
        a.Limb(sx, sy, sx + 6, sy + 3, 0.9, 0);
    }
    // The skull, the club and the arm.
    a.Ellipse(27, 12, 9, 8, 0);
    a.Poly({{30, 16}, {w - 3.0, 14}, {33, 19}}, 0);
    a.FlatEllipse(29, 10, 3, 3, kPupil);
    if (!Dazed(m))
        a.Set(29, 10, Shade(2, 7));
    const double hx = 27 + 6 * swing, hy = 26 - 2 * swing;
    a.Limb(21, 22, hx, hy, 1.2, 0);
    const double ang = -1.2 + 1.3 * swing;
    a.Limb(hx, hy, hx + 10 * std::cos(ang), hy + 10 * std::sin(ang), 1.7, 1);
    a.Ellipse(hx + 11 * std::cos(ang), hy + 11 * std::sin(ang), 2.6, 2.6, 1);
}

// The carp: a white koi with red patches, whiskers and big lips, standing
// on two fins; its punch is a fin thrown forward.
void DrawCarp(Art& a, const Moment& m) {
    const int h = a.H();
    const double punch = BlowReach(m, Blow::Front);
    const double step = WalkStep(m);
    const double cx = 21, cy = 19 + (m.act == Act::Stand ? Wave(m.frame, 10) : 0);
    Feet(a, 16, 26, h - 3.0, 3 * step, 4, 2.2, 1);
    TailFin(a, {cx - 10, cy}, 0, cy - 11, cy + 11, {5, cy}, 1);
    a.Ellipse(cx, cy, 12.5, 11, 0);
    a.Ellipse(cx - 5, cy - 4, 5, 4, 1, false);
    a.Ellipse(cx + 3, cy + 5, 4, 3, 1, false);
    a.Ellipse(cx + 9, cy - 6, 3, 2.5, 1, false);
    a.Ellipse(cx + 13, cy + 2, 2.5, 2.5, 2);
    a.Line(cx + 12, cy + 4, cx + 15, cy + 10, kInk);
    a.Line(cx + 13, cy + 4, cx + 17, cy + 8, kInk);
    EyeOrDazed(a, m, cx + 7, cy - 3, 3, 2.2);
    a.Fin(cx + 2, cy + 4, cx + 8 + 12 * punch, cy + 6 - 2 * punch, 5, 1);
}

// The ikuzo: a purple octopus ninja in a red headband with a spear.
void DrawIkuzo(Art& a, const Moment& m) {
    const int w = a.W(), h = a.H();
    const double thrust = BlowReach(m, Blow::Front);
    const double step = m.act == Act::Walk ? Wave(m.step, m.steps) : Wave(m.frame, 12) * 0.4;
    for (int k = 0; k < 4; ++k) {
        const double x0 = 9 + 5 * k, s = step * (k % 2 ? 1 : -1);
        BentLeg(a, x0, 26, x0 - 2 + 3 * s, h - 6.0, x0 + 1 + 3 * s, h - 2.0, 1.9, 1.7, 0);
    }
    a.Ellipse(16, 15, 11, 12, 0);
    a.Box(5, 11, 27, 14, 1);
    a.Poly({{6, 12}, {1, 8}, {2, 15}}, 1);
    EyeOrDazed(a, m, 14, 19, 2.4, 2);
    EyeOrDazed(a, m, 21, 19, 2.4, 2);
    // The spear, held across; thrust forward its tip reaches the front.
    const double sx = 8 + 6 * thrust;
    a.Limb(sx, 30, sx + 19, 26, 1.0, 2);
    a.Poly({{sx + 18, 23.5}, {std::min(w - 1.0, sx + 25), 25.5}, {sx + 18, 28.5}}, 3);
    a.Ellipse(sx + 10, 28, 2.2, 2.2, 0);
}

// The anchovy punk: a small silver fish in a black jacket with a pink
// mohawk, fists up.
void DrawPunk(Art& a, const Moment& m) {
    const int h = a.H();
    const double punch = BlowReach(m, Blow::Front);
    const double step = WalkStep(m);
    WalkingLegs(a, 13, 19, 34, 11, 21, h - 3.0, 3 * step, 1.8, 1);
    Feet(a, 11, 22, h - 2.0, 3 * step, 3, 1.6, 3);
    for (int k = 0; k < 4; ++k)
        a.Poly({{9.0 + 3 * k, 8}, {7.0 + 3 * k, 0}, {12.0 + 3 * k, 7}}, 2);
    a.Poly({{8, 20}, {2, 14}, {3, 22}}, 0);
    a.Oval(16, 18, 8, 11, 0.15, 0);
    a.Box(9, 24, 23, 35, 1);
    a.Line(16, 25, 16, 35, Shade(0, 6));
    EyeOrDazed(a, m, 19, 14, 2.6, 2);
    a.Line(20, 19, 23, 19, kInk);
    a.Glove(9 + 2 * punch, 28, 2.8, 0);
    a.Limb(18, 27, 22 + 6 * punch, 26 - 2 * punch, 1.5, 1);
    a.Glove(24 + 5 * punch, 26 - 2 * punch, 3, 0);
}

}  // namespace Sprite
}  // namespace DataGen
