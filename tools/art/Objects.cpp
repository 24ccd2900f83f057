// The objects' pictures: props that break into pieces, pickups shown as what
// they give, hooks, bubbles, shadows and sparks, the HUD's life gauge, and
// the Gadgets' lanterns, boards, stars, scallops and answer bubbles, left
// plain where the game writes an answer on them.
#include <algorithm>
#include <cmath>

#include "Sprites.h"
#include "enemies/EnemyFrames.h"
#include "platformer/AutoStartTypes.h"

namespace DataGen {
namespace Sprite {

namespace {

const double kPi = 3.14159265358979323846;

// ---- Props -------------------------------------------------------------------------------------------

enum { kWood, kWoodDark, kMetal, kRock, kCoral, kGlass, kGold, kRope, kWeed, kClay };

// A breakable's whole picture, by the kind of prop (0-6 crate, barrel, chest,
// drum, rock, coral, jar; 7-12 the props that only stand).
void DrawProp(Art& a, int kind) {
    switch (kind) {
    case 0:  // a wooden crate
        a.Box(3, 6, 28, 31, kWood);
        a.Line(4, 7, 27, 30, Shade(kWoodDark, 1));
        a.Line(27, 7, 4, 30, Shade(kWoodDark, 1));
        a.Box(3, 6, 28, 9, kWoodDark);
        a.Box(3, 28, 28, 31, kWoodDark);
        break;
    case 1:  // a barrel with hoops
        a.Fill(
            [](double x, double y) {
                const double u = (x - 16) / (11 - 2 * std::pow((y - 18) / 14, 2) * 3), v = (y - 18) / 14;
                return std::fabs(u) <= 1 && std::fabs(v) <= 1;
            },
            5, 4, 27, 31, kWood);
        for (int y : {9, 24})
            a.Box(6, y, 25, y + 2, kMetal);
        for (int x : {11, 16, 21})
            a.Line(x, 5, x, 30, Shade(kWoodDark, 3));
        break;
    case 2:  // a treasure chest
        a.Box(3, 14, 28, 31, kWood);
        a.Fill(
            [](double x, double y) {
                const double u = (x - 16) / 13, v = (y - 15) / 10;
                return y <= 15 && u * u + v * v <= 1;
            },
            3, 5, 29, 15, kWoodDark);
        a.Box(3, 13, 28, 16, kGold);
        a.Box(13, 14, 18, 21, kGold);
        a.Set(15, 18, kPupil);
        a.Set(16, 18, kPupil);
        break;
    case 3:  // a steel drum with rivets
        a.Box(6, 4, 25, 31, kMetal);
        for (int y : {8, 27})
            a.Box(6, y, 25, y + 1, kRock, false);
        for (int x = 9; x < 25; x += 5)
            a.Set(x, 16, kShine);
        break;
    case 4:  // a boulder
        a.Fill(
            [](double x, double y) {
                const double u = (x - 16) / 14, v = (y - 19) / 12;
                return u * u + v * v <= 1 + 0.12 * std::sin(x * 0.9 + y * 0.4);
            },
            1, 6, 31, 31, kRock);
        a.Line(10, 14, 14, 20, kInk);
        break;
    case 5:  // a lump of coral
        for (int k = 0; k < 5; ++k)
            a.Limb(16, 29, 5 + 5.5 * k, 8 + 5 * std::fabs(k - 2.0), 3, kCoral);
        a.Ellipse(16, 27, 11, 5, kCoral);
        break;
    case 6:  // a glass jar
        a.Ellipse(16, 21, 11, 10, kGlass);
        a.Box(11, 5, 20, 12, kGlass);
        a.Box(10, 3, 21, 6, kRope);
        a.Line(10, 16, 10, 25, kWhite);
        break;
    case 7:  // an anchor
        a.Limb(16, 6, 16, 27, 2, kMetal);
        a.Limb(9, 11, 23, 11, 1.6, kMetal);
        a.Fill(
            [](double x, double y) {
                const double r = std::hypot(x - 16, y - 18);
                return y >= 22 && r >= 9 && r <= 12;
            },
            4, 22, 28, 31, kMetal);
        a.Ellipse(16, 5, 3, 3, kMetal);
        break;
    case 8:  // a ship's wheel
        for (int k = 0; k < 4; ++k) {
            const double ang = kPi * k / 4;
            a.Limb(16 - 14 * std::cos(ang), 17 - 14 * std::sin(ang), 16 + 14 * std::cos(ang), 17 + 14 * std::sin(ang),
                   1.4, kWood);
        }
        a.Fill(
            [](double x, double y) {
                const double r = std::hypot(x - 16, y - 17);
                return r >= 7.5 && r <= 11;
            },
            5, 6, 27, 28, kWood);
        a.Ellipse(16, 17, 3, 3, kWoodDark);
        break;
    case 9:  // a clay pot
        a.Ellipse(16, 22, 12, 9, kClay);
        a.Box(10, 7, 21, 14, kClay);
        a.Ellipse(16, 7, 7, 2.5, kClay);
        a.Line(6, 21, 26, 21, Shade(kClay, 2));
        break;
    case 10:  // a lobster pot
        a.Fill([](double x,
                  double y) { return y >= 10 && (x - 16) * (x - 16) / 196.0 + (y - 31) * (y - 31) / 441.0 <= 1; },
               2, 10, 30, 31, kRope);
        for (int x = 6; x < 28; x += 5)
            a.Line(x, 12, x, 30, kInk);
        for (int y = 16; y < 31; y += 5)
            a.Line(3, y, 29, y, kInk);
        break;
    case 11:  // a tyre
        a.Fill(
            [](double x, double y) {
                const double u = (x - 16) / 14, v = (y - 20) / 11, r = u * u + v * v;
                return r <= 1 && r >= 0.25;
            },
            2, 9, 30, 31, kRock);
        break;
    default:  // a rock with weed on it
        a.Ellipse(16, 24, 13, 7, kRock);
        for (int k = 0; k < 3; ++k)
            a.Limb(10 + 6 * k, 19, 8 + 7 * k, 4 + 4 * k, 1.6, kWeed);
        break;
    }
}

// A picture in pieces: cracked on the first frame of a break, then in six
// pieces flying out and falling, fewer and smaller as the break goes on.
Art Broken(const Art& whole, int t, int n) {
    const int w = whole.W(), h = whole.H();
    Art a(w, h);
    if (t == 1) {
        a = whole;
        a.Line(w * 0.3, h * 0.25, w * 0.5, h * 0.6, kInk);
        a.Line(w * 0.5, h * 0.6, w * 0.72, h * 0.45, kInk);
        a.Line(w * 0.5, h * 0.6, w * 0.45, h * 0.95, kInk);
        return a;
    }
    const double k = double(t - 1) / (n - 1);  // 0 to 1 across the break
    const int cols = 3, rows = 2;
    for (int py = 0; py < rows; ++py)
        for (int px = 0; px < cols; ++px) {
            const int piece = py * cols + px;
            if (k > 0.7 && piece % 2)
                continue;  // the last frames: only a few bits left
            const double dirX = (px - 1) * 1.0, dirY = py == 0 ? -1.0 : 0.2;
            const int x0 = px * w / cols, x1 = (px + 1) * w / cols, y0 = py * h / rows, y1 = (py + 1) * h / rows;
            // Out and down, but never past the picture's edge, which would
            // cut the piece.
            const double half = (x1 - x0) / 2.0 * (1 - 0.45 * k);
            const double room = px == 1 ? 0 : w / 2.0 - std::fabs((x0 + x1) / 2.0 - w / 2.0) - half - 1;
            const int dx = int(std::lround(dirX * std::min(10 * k, std::max(0.0, room))));
            const int dy = int(std::lround(dirY * 8 * k + 14 * k * k));
            // Each piece shrinks towards its middle as it goes.
            const double keep = 1 - 0.45 * k;
            const double mx = (x0 + x1) / 2.0, my = (y0 + y1) / 2.0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    // Never smaller than 6 x 6, so no outlined crumb reads as a glyph.
                    if (std::fabs(x - mx) > std::max(3.0, (x1 - x0) / 2.0 * keep) ||
                        std::fabs(y - my) > std::max(3.0, (y1 - y0) / 2.0 * keep))
                        continue;
                    const uint8_t c = whole.Get(x, y);
                    if (c != kClear)
                        a.Set(x + dx, std::min(h - 1, y + dy), c);
                }
        }
    a.Silhouette();
    return a;
}

// Breakables: (first frame, last break frame, kind).
struct PropRange {
    int first, last, kind;
};
const PropRange kPropRanges[] = {
    {0, 6, 0}, {7, 12, 1}, {13, 19, 2}, {20, 26, 3}, {27, 32, 4}, {33, 38, 5}, {39, 45, 6},
};

Art DrawBreakable(int picture) {
    Art whole(32, 32);
    for (const PropRange& r : kPropRanges)
        if (picture >= r.first && picture <= r.last) {
            DrawProp(whole, r.kind);
            return picture == r.first ? whole : Broken(whole, picture - r.first, r.last - r.first + 1);
        }
    DrawProp(whole, 7 + (picture - 46) % 6);
    return whole;
}

// ---- Pickups -----------------------------------------------------------------------------------------

enum { kHeart, kStar, kGloveGold, kSparkle };

void Heart(Art& a, double cx, double cy, double r, int ramp) {
    a.Fill(
        [=](double x, double y) {
            const double u = (x - cx) / r, v = (y - cy) / r;
            const double l = std::hypot(u + 0.5, v + 0.3), rr = std::hypot(u - 0.5, v + 0.3);
            return l <= 0.55 || rr <= 0.55 || (v >= -0.3 && v <= 1.0 - 0 && std::fabs(u) <= (1.0 - v) * 0.95);
        },
        cx - r, cy - r, cx + r, cy + r, ramp);
    a.Set(int(cx - r * 0.5), int(cy - r * 0.35), kWhite);
}

void Star(Art& a, double cx, double cy, double r, double turn, int points, double inner, int ramp) {
    std::vector<Pt> p;
    for (int k = 0; k < 2 * points; ++k) {
        const double ang = turn - kPi / 2 + kPi * k / points, rr = k % 2 ? r * inner : r;
        p.push_back({cx + rr * std::cos(ang), cy + rr * std::sin(ang)});
    }
    a.Poly(p, ramp);
}

// A boxing glove standing on its cuff: a big round fist, the thumb on its
// side under its own seam, and the padded cuff at the wrist, white with a
// red band round it.
void BoxingGlove(Art& a) {
    a.Box(5, 14.5, 17.5, 22.5, kSparkle);
    a.Box(5.5, 17.5, 17, 19.5, kHeart, false);
    a.Ellipse(11.5, 8.5, 8, 7.5, kGloveGold);
    a.Oval(18, 10.5, 3.2, 4.6, 0.35, kGloveGold);
    // The fingers' crease and a glint on the fist.
    a.Line(7, 11.5, 14, 11.5, Shade(kGloveGold, 2));
    a.Ellipse(8.5, 4.5, 1.8, 1.3, kSparkle, false);
}

Art DrawPickup(int picture) {
    Art a(24, 24);
    if (picture <= 3) {  // the power gloves: a golden boxing glove that glints
        static const int kGlint[4][2] = {{21, 20}, {3, 4}, {20, 21}, {4, 3}};
        BoxingGlove(a);
        a.Sparkle(kGlint[picture][0], kGlint[picture][1], 2, kWhite);
    } else if (picture <= 10) {  // a large heart, beating
        Heart(a, 12, 11, 10.5 - (picture % 3 == 0), kHeart);
    } else if (picture <= 14) {  // the special refill: a spinning gold star
        Star(a, 12, 12, 11, (picture - 11) * kPi / 10, 5, 0.45, kStar);
        a.Sparkle(4 + 4 * (picture % 4), 4, 1, kWhite);
    } else {  // a small heart, bobbing
        Heart(a, 12, 12 + ((picture - 15) % 4 < 2 ? 0 : 1), 7, kHeart);
    }
    return a;
}

// ---- Hooks, bubbles, shadows, sparks ---------------------------------------------------------------

Art DrawHook(int picture, int w, int h) {
    Art a(w, h);
    const double sway = 2 * std::sin(picture * kPi / 6);
    const double bx = w / 2.0 + sway;
    a.Line(w / 2.0, 0, bx, h - 13.0, Shade(1, 6));
    a.Fill(
        [=](double x, double y) {
            const double r = std::hypot(x - bx + 3, y - (h - 8.0));
            return y >= h - 8.0 && r >= 3 && r <= 5.2;
        },
        bx - 9, h - 9.0, bx + 3, h - 1.0, 0);
    a.Limb(bx, h - 14.0, bx, h - 7.0, 1.2, 0);
    a.Poly({{bx - 7.5, h - 8.0}, {bx - 8.5, h - 13.0}, {bx - 5, h - 9.0}}, 0);
    a.Ellipse(bx, h - 15.0, 1.8, 1.8, 0);
    return a;
}

// A round bubble with a glint; pops into a ring of drops from popFirst.
Art DrawBubble(int picture, int w, int h, double r, int popFirst, int popLast, int ramp) {
    Art a(w, h);
    const double cx = w / 2.0, cy = h / 2.0;
    if (picture >= popFirst && picture <= popLast) {
        const double k = double(picture - popFirst + 1) / (popLast - popFirst + 1);
        for (int d = 0; d < 8; ++d) {
            const double ang = 2 * kPi * d / 8;
            a.Ellipse(cx + std::cos(ang) * r * (0.6 + 0.5 * k), cy + std::sin(ang) * r * (0.6 + 0.5 * k),
                      2.2 * (1 - 0.5 * k), 2.2 * (1 - 0.5 * k), ramp);
        }
        return a;
    }
    const double wob = 0.6 * std::sin(picture * 1.7);
    a.Ellipse(cx, cy, r + wob, r - wob, ramp);
    a.Oval(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.18, -0.6, ramp, false);
    a.FlatEllipse(cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.13, kWhite);
    a.Set(int(cx + r * 0.45), int(cy + r * 0.4), kWhite);
    return a;
}

Art DrawShadow(int picture, int w, int h) {
    Art a(w, h);
    const double rx = 10 + 4 * picture, ry = 3 + picture;
    a.FlatEllipse(w / 2.0, h / 2.0, rx, ry, Shade(0, 1));
    a.FlatEllipse(w / 2.0, h / 2.0, rx * 0.7, ry * 0.6, Shade(0, 0));
    return a;
}

// The hit spark: a star burst that flashes open and fades.
Art DrawSpark(int picture, int w, int h, int pictures) {
    Art a(w, h);
    const double k = double(picture) / (pictures - 1);
    const double r = 5 + 10 * std::sin(std::min(1.0, k * 1.6) * kPi / 2) * (1 - 0.4 * k);
    if (k < 0.9)
        Star(a, w / 2.0, h / 2.0, r, picture * 0.35, 8, 0.45, 0);
    if (k < 0.6)
        Star(a, w / 2.0, h / 2.0, r * 0.5, picture * 0.35 + 0.2, 8, 0.5, 1);
    for (int d = 0; d < 4 && k > 0.3; ++d) {
        const double ang = kPi / 4 + kPi / 2 * d, rr = 6 + 9 * k;
        a.Sparkle(int(w / 2.0 + std::cos(ang) * rr), int(h / 2.0 + std::sin(ang) * rr), 1, Shade(1, 7));
    }
    return a;
}

// The HUD's life gauge: a heart and ten cells, as many lit as the picture.
Art DrawLifeGauge(int picture, int w, int h) {
    Art a(w, h);
    a.Box(1, 2, w - 2.0, h - 3.0, 1);
    for (int c = 0; c < 10; ++c) {
        const int x0 = 15 + 4 * c;
        for (int y = 5; y < h - 5; ++y)
            for (int x = x0; x < x0 + 3; ++x)
                a.Set(x, y, c < picture ? Shade(0, y < 7 ? 7 : 5) : uint8_t(kInk));
    }
    Heart(a, 7, 7, 6, 0);
    return a;
}

// ---- The Gadgets' objects -------------------------------------------------------------------------

// A red paper lantern on its cord with gold caps; the answer is written under it.
Art DrawLantern(int picture, int w, int h) {
    Art a(w, h);
    a.Line(w / 2.0, 0, w / 2.0, 5, kInk);
    a.Box(10, 4, 21, 8, 1);
    a.Fill(
        [=](double x, double y) {
            const double u = (x - w / 2.0) / 14, v = (y - 21) / 13;
            return u * u + v * v <= 1;
        },
        2, 8, 30, 34, 0);
    for (int x : {9, 16, 23})
        a.Line(x, 10, x, 32, Shade(0, 2));
    a.Oval(10, 15, 3, 5, 0.3, 0, false);
    a.Box(10, 32, 21, 36, 1);
    a.Limb(16, 36, 16, h - 2.0, 1, 1);
    if (picture % 4 == 1)
        a.Set(9, 14, kWhite);
    return a;
}

// The answer bubble: a large clear bubble, its middle plain for the answer.
Art DrawAnswerBubble(int picture, int w, int h, int fillW, int fillH) {
    Art a(w, h);
    const double cx = fillW / 2.0, cy = fillH / 2.0, rx = fillW / 2.0 - 0.5, ry = fillH / 2.0 - 0.5;
    a.Fill(
        [=](double x, double y) {
            const double u = (x - cx) / rx, v = (y - cy) / ry;
            return u * u + v * v <= 1;
        },
        cx - rx, cy - ry, cx + rx, cy + ry, 0);
    // A plain light middle and a glint at the top left.
    a.Flat(
        [=](double x, double y) {
            const double u = (x - cx) / (rx - 3), v = (y - cy) / (ry - 3);
            return u * u + v * v <= 1;
        },
        Shade(0, 6));
    a.FlatEllipse(cx - rx * 0.5, cy - ry * 0.5, rx * 0.18, ry * 0.14, kWhite);
    if (picture >= 4)
        for (int d = 0; d < 6; ++d) {
            const double ang = 2 * kPi * d / 6 + picture;
            a.Sparkle(int(cx + std::cos(ang) * (rx - 2)), int(cy + std::sin(ang) * (ry - 2)), 1, kWhite);
        }
    return a;
}

// The karate student: a green fish in a white suit and black belt with his
// wooden board, held up, shown, broken, put away, at rest, or blocking.
Art DrawStudent(int picture, int w, int h) {
    Art a(w, h);
    enum { kFish, kSuit, kBelt, kBoard };
    const int f = picture;
    // Legs, body, suit and head.
    a.Limb(12, 36, 10, h - 2.0, 2, kSuit);
    a.Limb(20, 36, 22, h - 2.0, 2, kSuit);
    a.Poly({{10, 20}, {2, 14}, {4, 24}}, kFish);
    a.Ellipse(16, 30, 9, 9, kSuit);
    a.Box(7, 33, 25, 35, kBelt);
    a.Ellipse(16, 15, 8, 8, kFish);
    a.Poly({{12, 8}, {15, 1}, {20, 8}}, kFish);
    a.Box(8, 10, 24, 12, kBelt);
    const bool blocking = f >= 31;
    if (f >= 13 && f <= 19) {
        a.ShutEye(19, 15, 2);
    } else {
        a.Eye(19, 15, 2.5, 1, 0);
    }
    a.Line(19, 19, 22, 19, kInk);
    // The board: above the head, held out, in two halves, at the side.
    auto board = [&](double x0, double y0, double x1, double y1) {
        a.Box(x0, y0, x1, y1, kBoard);
        a.Line(x0 + 2, y0 + 3, x1 - 2, y0 + 3, Shade(kBoard, 3));
    };
    if (f <= 5) {
        board(4, 0, 27, 7);
        a.Glove(6, 8, 2.5, kFish);
        a.Glove(25, 8, 2.5, kFish);
    } else if (f <= 12) {
        board(12, 18, 31, 34);
        a.Glove(14, 26, 2.5, kFish);
    } else if (f <= 19) {
        const int k = f - 13;
        board(12 + 0, 18 - k, 31, 24 - k);
        board(12 + 0, 29 + k, 31, 34 + std::min(k, 1));
        a.Sparkle(26, 27, 2 + k % 2, kWhite);
    } else if (f <= 24) {
        const int k = f - 20;
        board(12 - 2 * k, 18, 31 - 2 * k, 34);
    } else if (!blocking) {
        a.Glove(24, 30 + (f % 2), 2.5, kFish);
        a.Glove(8, 30, 2.5, kFish);
    } else {
        // Both fists up before the face.
        a.Limb(14, 28, 23, 20, 1.6, kSuit);
        a.Glove(24, 18, 2.8, kFish);
        a.Glove(22, 25, 2.8, kFish);
    }
    return a;
}

// The throwing star stuck in the ground (its point on the bottom row), or
// its puff of smoke.
Art DrawShuriken(int picture, int w, int h) {
    Art a(w, h);
    if (picture <= 2) {
        Star(a, w / 2.0, h - 13.0, 12.5, picture * kPi / 6 + kPi, 4, 0.32, 0);
        a.Ellipse(w / 2.0, h - 13.0, 3, 3, 1);
        a.FlatEllipse(w / 2.0, h - 13.0, 1.2, 1.2, kPupil);
        return a;
    }
    const double k = double(picture - 3) / 6;
    for (int d = 0; d < 5; ++d) {
        const double ang = 2 * kPi * d / 5 + k;
        const double r = 4 + 8 * k;
        const double pr = 5.5 * (1 - 0.6 * k);
        a.Ellipse(w / 2.0 + std::cos(ang) * r * 0.8, h - 12 - 6 * k + std::sin(ang) * r * 0.6, pr, pr, 2);
    }
    return a;
}

// The scallop: a pink fan of a shell, ribbed, with its two ears at the
// hinge and a pair of eyes, swimming under the answer it carries. The
// Gadget writes that answer in the rows just above the scallop's origin (a
// long one 20 pixels higher still) while the scallops rest and while they
// swap places along one row, passing through each other; so every frame
// that shows with an answer keeps to the rows below those, the bottom 24 of
// the picture, and no passing answer ever lies on another scallop. Frames 1
// to 4 open the shell, its cream lid lifting off the bowl into the rows
// above (they show only once the answers are gone); 5 to 9 flutter, the fan
// squashing and stretching as it claps.
Art DrawScallop(int picture, int w, int h, int /*fillH*/) {
    Art a(w, h);
    const double hinge = h - 3.5, cx = w / 2.0;
    const double open = picture >= 1 && picture <= 4 ? picture / 4.0 : 0;
    const double flap = picture >= 5 ? 1.5 * std::sin(picture * 1.9) : 0;
    const double r = 20.5 - flap, spread = (62 + 3 * flap) * kPi / 180;
    // The fan from the hinge, its rim waved between the ribs.
    const int ribs = 9;
    auto fan = [=](double lift) {
        return [=](double x, double y) {
            const double dx = x - cx, dy = hinge - lift - y;
            const double ang = std::atan2(dx, dy), d = std::sqrt(dx * dx + dy * dy);
            if (std::fabs(ang) > spread || dy < -1)
                return false;
            const double rib = (ang + spread) / (2 * spread) * ribs;
            return d <= r * (1 - 0.07 * std::fabs(std::sin(kPi * rib)));
        };
    };
    if (open > 0) {
        // The lid lifted above the bowl, and the dark inside between.
        const double lift = 14 * open;
        a.FlatEllipse(cx, hinge - r * 0.75, r * 0.85, lift * 0.45 + 1.5, kPupil);
        a.Fill(fan(lift), cx - r, 0, cx + r, hinge - lift, 1);
    }
    a.Fill(fan(0), cx - r, hinge - r, cx + r, hinge, 0);
    for (int k = 1; k < ribs; ++k) {
        const double ang = -spread + 2 * spread * k / ribs;
        a.Line(cx + std::sin(ang) * 4, hinge - std::cos(ang) * 4, cx + std::sin(ang) * (r - 2.5),
               hinge - std::cos(ang) * (r - 2.5), Shade(0, 2));
    }
    // The ears: the straight hinge the fan grows from.
    a.Poly({{cx - 10, hinge + 2.5}, {cx + 10, hinge + 2.5}, {cx + 6, hinge - 3}, {cx - 6, hinge - 3}}, 0);
    const double eyes = hinge - r * 0.55;
    if (open < 1) {
        a.Eye(cx - 5, eyes, 2.4, 0, 0.3);
        a.Eye(cx + 5, eyes, 2.4, 0, 0.3);
    } else {
        a.ShutEye(cx - 5, eyes, 2.4);
        a.ShutEye(cx + 5, eyes, 2.4);
    }
    return a;
}

Art DrawStop(int w, int h) {
    Art a(w, h);
    const double cut = w * 0.3;
    a.Fill(
        [=](double x, double y) {
            const double dx = std::min(x, w - x), dy = std::min(y, h - y);
            return x >= 0 && y >= 0 && x < w && y < h && dx + dy >= cut;
        },
        0, 0, w, h, 0);
    a.Box(9, h / 2.0 - 4, w - 10.0, h / 2.0 + 4, 1);
    return a;
}

// The place-value screen's octopus friend.
Art DrawOctopus(int picture, int w, int h) {
    Art a(w, h);
    for (int k = 0; k < 6; ++k) {
        const double x0 = 6 + 5.6 * k, s = (k + picture) % 2 ? 2.5 : -2.5;
        a.Limb(x0, 32, x0 + s, h - 10.0, 2.6, 0);
        a.Limb(x0 + s, h - 10.0, x0 - s * 0.5, h - 3.0, 2.2, 0);
    }
    a.Ellipse(w / 2.0, 20, 17, 17, 0);
    a.Eye(w / 2.0 - 6, 22, 4, 0.3, 0.3);
    a.Eye(w / 2.0 + 6, 22, 4, 0.3, 0.3);
    a.Line(w / 2.0 - 4, 31, w / 2.0 + 4, 31, kInk);
    a.Set(int(w / 2.0 - 5), 30, kInk);
    a.Set(int(w / 2.0 + 4), 30, kInk);
    a.Ellipse(w / 2.0 - 8, 12, 3, 2, 1, false);
    return a;
}

Art DrawBulb(int picture, int w, int h) {
    Art a(w, h);
    const bool lit = picture % 2 == 1;
    a.Ellipse(12, 9, 8, 8, lit ? 1 : 0);
    a.Box(8, 16, 15, 22, 2);
    a.Line(9, 18, 14, 18, kInk);
    a.Line(9, 20, 14, 20, kInk);
    if (lit) {
        a.Sparkle(3, 3, 2, kWhite);
        a.Sparkle(21, 4, 2, kWhite);
    }
    return a;
}

// A plain rounded panel.
Art DrawPlainPanel(int w, int h) {
    Art a(w, h);
    a.Fill(
        [=](double x, double y) {
            const double dx = std::max(0.0, std::max(6 - x, x - (w - 6))),
                         dy = std::max(0.0, std::max(6 - y, y - (h - 6)));
            return x > 0 && y > 0 && x < w && y < h && dx * dx + dy * dy <= 36;
        },
        0, 0, w, h, 0);
    return a;
}

struct ObjectRamps_ {
    const char* anim;
    std::vector<Rgb> ramps;
};

// clang-format off
const ObjectRamps_ kObjectRamps[] = {
    {AutoStartType::kBreakablesFile,
     {{180, 120, 60}, {120, 75, 40}, {150, 160, 175}, {140, 130, 120}, {250, 120, 140}, {150, 220, 235},
      {240, 200, 60}, {200, 170, 110}, {60, 160, 70}, {200, 100, 60}}},
    {"collect.anm", {{235, 40, 60}, {255, 215, 40}, {255, 205, 40}, {255, 255, 200}}},
    {AutoStartType::kHookFile, {{200, 205, 215}, {230, 230, 230}}},
    {anim::zevovode::kBubbleFile, {{150, 215, 255}}},
    {anim::duzoda_zive::kBubbleFile, {{200, 130, 235}}},
    {"wem_bb_bubble.anm", {{140, 210, 255}}},
    {"shadows.anm", {{20, 30, 50}}},
    {"effects.anm", {{255, 220, 60}, {255, 255, 230}}},
    {"hud_health.an8", {{235, 40, 60}, {40, 50, 90}}},
    {AutoStartType::kLockFile, {{220, 40, 40}, {250, 250, 250}}},
    {"temp_octopus.anm", {{245, 130, 170}, {255, 200, 215}}},
    {"pyl_bg.anm", {{70, 110, 170}}},
    {"pyl_lightbulb.anm", {{170, 170, 160}, {255, 240, 120}, {130, 130, 140}}},
    {"lantern.anm", {{225, 50, 40}, {235, 190, 60}}},
    {"bubble.anm", {{150, 205, 250}}},
    {"karate_fish.anm", {{60, 180, 160}, {245, 245, 245}, {40, 40, 45}, {215, 170, 110}}},
    {"Shuriken.anm", {{175, 185, 200}, {90, 95, 110}, {220, 225, 230}}},
    {"scallop.anm", {{250, 170, 180}, {250, 225, 195}}},
};
// clang-format on

}  // namespace

std::vector<Rgb> ObjectRamps(const std::string& anim) {
    for (const ObjectRamps_& o : kObjectRamps)
        if (anim == o.anim)
            return o.ramps;
    return {};
}

bool DrawObject(const std::string& anim, int picture, int pictures, int w, int h, int fillW, int fillH, Art& out) {
    if (anim == AutoStartType::kBreakablesFile)
        out = DrawBreakable(picture);
    else if (anim == "collect.anm")
        out = DrawPickup(picture);
    else if (anim == AutoStartType::kHookFile)
        out = DrawHook(picture, w, h);
    else if (anim == anim::zevovode::kBubbleFile)
        out = DrawBubble(picture, w, h, 13, 4, 8, 0);
    else if (anim == anim::duzoda_zive::kBubbleFile)
        out = DrawBubble(picture, w, h, 13, 4, 8, 0);
    else if (anim == "wem_bb_bubble.anm")
        out = DrawBubble(picture, w, h, 6, pictures, pictures, 0);
    else if (anim == "shadows.anm")
        out = DrawShadow(picture, w, h);
    else if (anim == "effects.anm")
        out = DrawSpark(picture, w, h, pictures);
    else if (anim == "hud_health.an8")
        out = DrawLifeGauge(picture, w, h);
    else if (anim == AutoStartType::kLockFile)
        out = DrawStop(w, h);
    else if (anim == "temp_octopus.anm")
        out = DrawOctopus(picture, w, h);
    else if (anim == "pyl_bg.anm")
        out = DrawPlainPanel(w, h);
    else if (anim == "pyl_lightbulb.anm")
        out = DrawBulb(picture, w, h);
    else if (anim == "lantern.anm")
        out = DrawLantern(picture, w, h);
    else if (anim == "bubble.anm")
        out = DrawAnswerBubble(picture, w, h, fillW, fillH);
    else if (anim == "karate_fish.anm")
        out = DrawStudent(picture, w, h);
    else if (anim == "Shuriken.anm")
        out = DrawShuriken(picture, w, h);
    else if (anim == "scallop.anm")
        out = DrawScallop(picture, w, h, fillH);
    else
        return false;
    return true;
}

}  // namespace Sprite
}  // namespace DataGen
