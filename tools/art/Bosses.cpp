// The bosses, each a short drawing over the sprite painter and the
// creatures' shared steps (Creatures.h), facing right; Creatures.cpp names
// each beside its colours and turns and mirrors its picture.
#include <algorithm>
#include <cmath>

#include "Creatures.h"

namespace DataGen {
namespace Sprite {

// Ziro: a giant red crab with one huge claw that pinches forward.
void DrawZiro(Art& a, const Moment& m) {
    const int h = a.H();
    const double pinch = BlowReach(m, Blow::Front);
    const double step = m.act == Act::Walk ? Wave(m.step, 4) : 0;
    for (int k = 0; k < 3; ++k) {
        const double x0 = 18 + 10 * k, s = step * (k % 2 ? 2 : -2);
        BentLeg(a, x0, 40, x0 - 6 + s, 52, x0 - 4 + s, h - 2.0, 2, 1.8, 1);
    }
    a.Limb(16, 36, 10, 24, 2.5, 0);
    a.Ellipse(10, 20, 6, 6, 0);
    a.Ellipse(30, 36, 22, 13, 0);
    a.Ellipse(30, 42, 15, 5, 2, false);
    for (int k = 0; k < 2; ++k) {
        const double ex = 26 + 10 * k;
        a.Limb(ex, 26, ex, 16, 1.4, 0);
        EyeOrDazed(a, m, ex, 14, 3.4, 2.6);
    }
    a.Line(27, 33, 35, 33, kInk);
    // The big claw: its arm, then its two jaws apart while it pinches.
    const double cx = 48 + 8 * pinch, cy = 30 - 4 * pinch, open = 0.25 + 0.45 * pinch;
    a.Limb(44, 36, cx - 4, cy + 2, 3, 0);
    a.Oval(cx, cy - 3, 9, 4.5, -open, 0);
    a.Oval(cx, cy + 4, 9, 4, open, 0);
}

// The Duzoda Zive: a giant green sea turtle whose long neck shoots its
// beaked head forward.
void DrawDuzoda(Art& a, const Moment& m) {
    const int w = a.W(), h = a.H();
    const double bite = BlowReach(m, Blow::Mouth);
    const double lunge = BlowReach(m, Blow::Reach);
    const double step = m.act == Act::Walk || m.act == Act::Stand ? Wave(m.frame, 8) : 0;
    // Flippers for legs.
    a.Oval(28, h - 8.0, 12, 6, 0.3 + 0.1 * step, 1);
    a.Oval(70, h - 8.0, 12, 6, -0.3 - 0.1 * step, 1);
    a.Poly({{12, 50}, {2, 46}, {10, 56}}, 1);
    // The shell: dome, rim and plates.
    a.Fill(
        [&](double x, double y) {
            const double u = (x - 48) / 40, v = (y - 50) / 36;
            return v <= 0.25 && u * u + v * v <= 1;
        },
        8, 14, 88, 60, 0);
    a.Box(8, 55, 88, 62, 2);
    for (int k = 0; k < 3; ++k)
        a.Oval(30 + 18 * k, 34 - (k == 1 ? 6 : 0), 7, 6, 0, 3, false);
    // The neck and the head: forward on a lunge, the beak open on a bite.
    const double hx = 92 + 13 * lunge + 4 * bite, hy = 40 - 2 * bite;
    a.Limb(80, 50, hx - 6, hy + 4, 6, 1);
    a.Ellipse(hx, hy, 10, 8, 1);
    const double open = 1 + 5 * bite;
    a.Poly({{hx + 4, hy + 1}, {std::min(w - 1.0, hx + 15), hy + 2}, {hx + 4, hy + 2 + open}}, 2);
    a.Poly({{hx + 4, hy + 3 + open}, {std::min(w - 1.0, hx + 13), hy + 4 + open}, {hx + 4, hy + 7 + open}}, 2);
    EyeOrDazed(a, m, hx + 1, hy - 3, 3.4, 2.5);
    a.Line(hx - 5, hy - 7, hx + 3, hy - 5, kInk);
}

// The Zevovode: a purple anglerfish with a glowing lure on its head and a
// great mouth that blows bubbles.
void DrawZevovode(Art& a, const Moment& m) {
    const int h = a.H();
    const double blow = BlowReach(m, Blow::Mouth);
    const double bite = BlowReach(m, Blow::Front);
    const double step = WalkStep(m);
    Feet(a, 24, 40, h - 4.0, 4 * step, 7, 3, 1);
    TailFin(a, {14, 34}, 1, 22, 50, {5, 36}, 1);
    a.Oval(32, 36, 22, 22, 0, 0);
    a.Oval(35, 46, 14, 8, 0, 2, false);
    // The lure on its stalk.
    a.Limb(28, 15, 36, 4, 1.2, 1);
    a.Limb(36, 4, 46, 6, 1.2, 1);
    a.Ellipse(47, 9, 3 + (m.frame % 4 == 0), 3 + (m.frame % 4 == 0), 3);
    a.Set(46, 8, kWhite);
    // The mouth, open while it blows or bites, with teeth.
    const double open = 2 + 7 * std::max(blow, bite);
    a.Fill(
        [&](double x, double y) {
            const double u = (x - 50) / 10, v = (y - 34) / open;
            return u * u + v * v <= 1 && x > 41;
        },
        40, 34 - open, 60, 34 + open, 4);
    a.FlatEllipse(52, 34, 6, std::max(0.5, open - 2), kPupil);
    for (int k = 0; k < 4; ++k) {
        a.Set(45 + 3 * k, int(34 - open + 2), kWhite);
        a.Set(45 + 3 * k, int(34 + open - 2), kWhite);
    }
    if (blow > 0.5)
        for (int k = 0; k < 2; ++k)
            a.Ellipse(58 + 2 * k, 28 + 8 * k, 2.4, 2.4, 5);
    EyeOrDazed(a, m, 40, 22, 4, 3);
    a.Fin(28, 38, 20, 46, 6, 1);
}

// The Tickler: a blue swordfish standing tall, its long sword slashing
// forward and a feather on its tail.
void DrawTickler(Art& a, const Moment& m) {
    const int w = a.W(), h = a.H();
    const double slash = BlowReach(m, Blow::Front);
    const double step = WalkStep(m);
    WalkingLegs(a, 26, 36, 46, 22, 40, h - 3.0, 4 * step, 2.3, 1);
    Feet(a, 22, 41, h - 2.0, 4 * step, 5, 2, 1);
    TailFin(a, {18, 40}, 2, 30, 56, {8, 42}, 1);
    a.Poly({{4, 30}, {0, 22}, {8, 28}}, 3);  // the feather
    a.Poly({{22, 18}, {30, 2}, {40, 18}}, 1);
    a.Oval(31, 32, 15, 18, 0.1, 0);
    a.Oval(34, 38, 8, 11, 0.1, 2, false);
    for (int k = 0; k < 3; ++k)
        a.Line(24 + 4 * k, 22, 22 + 4 * k, 44, Shade(1, 3));
    // The sword: level when resting, swept up and forward on a slash, and
    // raised high over the head while it winds up, so the slash is seen
    // coming.
    const double ang = m.windUp ? -1.75 : -0.5 + 0.55 * slash, sx = 42, sy = 26;
    const double len = m.windUp ? 18 : 15 + 6 * slash;
    const double tx = std::min(w - 2.5, sx + len * std::cos(ang)), ty = sy + len * std::sin(ang);
    a.Limb(sx, sy, tx, ty, 2.2, 4);
    a.Line(sx + 1, sy - 1, tx - 1, ty - 1, kWhite);
    if (slash > 0.6)
        for (int k = 0; k < 3; ++k)
            a.Line(52, 18 + 6 * k, w - 2.0, 20 + 6 * k, kWhite);
    EyeOrDazed(a, m, 37, 22, 3.6, 2.6);
    if (m.windUp)
        a.Line(33, 17, 41, 19, kInk);  // a frown
    a.Line(36, 30, 41, 29, kInk);
}

// Vozi: a grey hammerhead shark in a pirate's striped shirt, who lunges
// headfirst and punches.
void DrawVozi(Art& a, const Moment& m) {
    const int w = a.W(), h = a.H();
    const double hit = BlowReach(m, Blow::Front);
    const double step = WalkStep(m);
    WalkingLegs(a, 26, 38, 46, 22, 42, h - 3.0, 4 * step, 3, 2);
    Feet(a, 21, 43, h - 2.0, 4 * step, 5, 2, 0);
    TailFin(a, {18, 30}, 4, 18, 44, {8, 32}, 0);
    a.Poly({{26, 12}, {30, 0}, {38, 12}}, 0);
    const double lean = 0.25 * hit;
    a.Oval(32 + 4 * hit, 30, 14, 18, lean, 0);
    // The striped shirt.
    a.Fill(
        [&](double x, double y) {
            const double u = (x - 32 - 4 * hit) / 14, v = (y - 34) / 14;
            return u * u + v * v <= 1 && y > 30;
        },
        18, 30, 46, 48, 1);
    for (int y = 34; y < 46; y += 4)
        a.Line(20 + 4 * hit, y, 44 + 4 * hit, y, Shade(3, 6));
    // The hammer head across the top of the body.
    const double hx = 40 + 10 * hit;
    a.Oval(hx, 14, 12, 4.5, 0, 0);
    EyeOrDazed(a, m, hx - 10, 13, 2.6, 2);
    EyeOrDazed(a, m, hx + 10, 13, 2.6, 2);
    a.Line(hx - 4, 22, hx + 4, 22, kInk);
    for (int k = 0; k < 3; ++k)
        a.Set(int(hx - 3 + 3 * k), 23, kWhite);
    if (m.windUp) {
        // Gathering itself: the fist drawn back up by the head, a frown.
        a.Limb(40, 30, 36, 22, 2.2, 0);
        a.Glove(36, 21, 4, 3);
        a.Line(hx - 13, 9, hx - 7, 10, kInk);
        a.Line(hx + 7, 10, hx + 13, 9, kInk);
        return;
    }
    a.Limb(40, 30, 46 + 8 * hit, 32 - 4 * hit, 2.2, 0);
    a.Glove(std::min(w - 4.0, 50 + 9 * hit), 31 - 4 * hit, 4, 3);
}

}  // namespace Sprite
}  // namespace DataGen
