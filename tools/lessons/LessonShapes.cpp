/*
 * Builds the point lists of lesson shapes and paints them into an image pixel by pixel, without
 * smoothing. The helpers give corners, arcs and marks in screen coordinates, with y growing
 * downwards, and Draw turns one such thing into calls to Line, Fill and Stamp or sets the pixels
 * itself. Later pixels replace earlier ones, so the order of the Draw calls decides what stays
 * visible. Colours are packed as red, green, blue, alpha from the highest byte down.
 */
#include "LessonShapes.h"

#include <algorithm>
#include <cmath>

namespace DataGen {
namespace Lessons {

namespace {

// Paints a square of 2 * half + 1 pixels a side: 0 gives one pixel, 1 gives 3 by 3 and 2 gives 5
// by 5.
void Stamp(RgbaImage& img, double x, double y, int half, uint32_t c) {
    const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx)
            img.Set(cx + dx, cy + dy, c);
}

// A dashed line keeps its dashes' rhythm through *phase, so that a curve
// made of short segments is dashed along its whole length.
void Line(RgbaImage& img, P a, P b, int half, uint32_t c, bool dashed = false, int* phase = nullptr) {
    // The longer of the two distances sets the number of steps, so neighbouring stamps are at most
    // a pixel apart on either axis and the line has no holes.
    const double len = std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    // At least one step, so that a line between two equal points paints a spot and the division by
    // steps below is never by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(len)));
    const int start = phase ? *phase : 0;
    // Advances by steps, not steps + 1, because the last stamp of one segment is the first of the
    // next.
    if (phase)
        *phase += steps;
    for (int i = 0; i <= steps; ++i) {
        // Five steps are painted and five skipped: 0 to 4 on, 5 to 9 off. Along an axis, with half
        // at 1, the stamps reach a pixel further each way, which leaves gaps of three pixels.
        if (dashed && ((start + i) / 5) % 2)
            continue;
        const double t = static_cast<double>(i) / steps;
        Stamp(img, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, half, c);
    }
}

bool Inside(const std::vector<P>& poly, double x, double y) {
    bool in = false;
    // j trails i by one, starting at the last corner, so the closing side is tested too. An empty
    // list never enters the loop.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        // Counts the sides crossed to the right of the point; an odd count means inside. A level
        // side never passes this test, which also keeps the division below from being by zero.
        if ((poly[i].y > y) != (poly[j].y > y) &&
            x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    }
    return in;
}

void Fill(RgbaImage& img, const std::vector<P>& poly, uint32_t c) {
    // Tests pixel centres, so a box from 0 to 2 fills pixels 0 and 1 and not 2.
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (Inside(poly, x + 0.5, y + 0.5))
                img.Set(x, y, c);
}

}  // namespace

std::vector<P> EllipsePoints(P c, double rx, double ry, double from, double to) {
    std::vector<P> pts;
    const double pi = 3.14159265358979323846;
    // Gives 97 points with both ends included; on a full turn the last falls on the first, so the
    // curve closes even when drawn as an open path.
    for (int i = 0; i <= 96; ++i) {
        const double a = (from + (to - from) * i / 96) * pi / 180;
        pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return pts;
}

std::vector<P> Regular(int n, P c, double r, double turnDegrees) {
    std::vector<P> pts;
    const double pi = 3.14159265358979323846;
    for (int i = 0; i < n; ++i) {
        // The 90 degrees taken off put the first corner at the top. With n = 4 that makes a
        // diamond; a turn of 45 gives an upright square.
        const double a = (turnDegrees - 90 + 360.0 * i / n) * pi / 180;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

std::vector<P> Box(double x, double y, double w, double h) { return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}; }

P Unit(P from, P to) {
    // The two points must differ, as a length of zero would be divided by.
    const double len = std::hypot(to.x - from.x, to.y - from.y);
    return {(to.x - from.x) / len, (to.y - from.y) / len};
}

Prim RightAngleMark(P p, P u, P v) {
    // Draws just the two inner sides of the square. From (0, 0) along x and y the points are (9,
    // 0), (9, 9) and (0, 9).
    const double s = 9;
    return Curve({{p.x + u.x * s, p.y + u.y * s},
                  {p.x + u.x * s + v.x * s, p.y + u.y * s + v.y * s},
                  {p.x + v.x * s, p.y + v.y * s}});
}
Prim RightAngleAt(const std::vector<P>& pts, size_t i) {
    const P p = pts[i];
    // Adding size - 1 steps back one corner without going below zero: corner 0 of 4 gives 3.
    return RightAngleMark(p, Unit(p, pts[(i + 1) % pts.size()]), Unit(p, pts[(i + pts.size() - 1) % pts.size()]));
}
Prim AngleArc(const std::vector<P>& pts, size_t i, double r) {
    const P p = pts[i];
    const P u = Unit(p, pts[(i + 1) % pts.size()]), v = Unit(p, pts[(i + pts.size() - 1) % pts.size()]);
    double a = std::atan2(u.y, u.x), b = std::atan2(v.y, v.x);
    const double pi = 3.14159265358979323846;
    // Picks the shorter way round. For 170 and -170 degrees, b becomes 190 and the arc spans 20
    // degrees, not 340.
    if (b - a > pi)
        b -= 2 * pi;
    else if (a - b > pi)
        b += 2 * pi;
    std::vector<P> arc;
    for (int k = 0; k <= 12; ++k) {
        const double t = a + (b - a) * k / 12;
        arc.push_back({p.x + r * std::cos(t), p.y + r * std::sin(t)});
    }
    return Curve(arc);
}

// t must lie between 0 and 1, or a channel could leave its byte and spill into its neighbour. The
// alpha of both colours is ignored.
uint32_t Mix(uint32_t a, uint32_t b, double t) {
    uint32_t out = 0xFF;
    for (int shift = 8; shift <= 24; shift += 8) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

void Draw(RgbaImage& img, const Prim& p, bool part) {
    const uint32_t c = part ? kOrange : kInk;
    const int half = part ? 2 : 1;
    switch (p.kind) {
    case Prim::Outline:
        for (size_t i = 0; i < p.pts.size(); ++i)
            Line(img, p.pts[i], p.pts[(i + 1) % p.pts.size()], half, c);
        break;
    case Prim::Path:
    case Prim::Hidden: {
        // One phase for the whole path keeps the dashes even across its corners. A hidden line is
        // dashed in the base picture and solid when lit.
        int phase = 0;
        for (size_t i = 0; i + 1 < p.pts.size(); ++i)
            Line(img, p.pts[i], p.pts[i + 1], half, c, p.kind == Prim::Hidden && !part, &phase);
        break;
    }
    // An area leaves no trace in the base picture; its outline has to come from another Prim.
    case Prim::Area:
        if (part)
            Fill(img, p.pts, c);
        break;
    // One pixel wide and always ink. It has to be drawn after the fill it borders, or the fill
    // would cover it.
    case Prim::Edges:
        for (size_t i = 0; i < p.pts.size(); ++i)
            Line(img, p.pts[i], p.pts[(i + 1) % p.pts.size()], 0, kInk);
        break;
    case Prim::Dot:
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                if (dx * dx + dy * dy <= (part ? 20 : 8))
                    img.Set(static_cast<int>(std::lround(p.pts[0].x)) + dx,
                            static_cast<int>(std::lround(p.pts[0].y)) + dy, c);
        break;
    // The marks a sentence relies on are drawn in the outline's ink and
    // stroke, lit or not, so that they stay in sight on an orange side.
    case Prim::Ticks:
    case Prim::Arrows: {
        const P a = p.pts[0], b = p.pts[1];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        // n is u turned by a quarter, so it points across the side. The two ends must differ for u
        // to exist.
        const P u = {(b.x - a.x) / len, (b.y - a.y) / len}, n = {-u.y, u.x};
        const P m = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        for (int i = 0; i < p.count; ++i) {
            if (p.kind == Prim::Ticks) {
                // Centres the ticks on the middle of the side: two sit at -3 and 3, three at -6, 0
                // and 6.
                const double off = (i - (p.count - 1) / 2.0) * 6;
                const P c0 = {m.x + u.x * off - n.x * 5, m.y + u.y * off - n.y * 5};
                const P c1 = {m.x + u.x * off + n.x * 5, m.y + u.y * off + n.y * 5};
                Line(img, c0, c1, 1, kInk);
            } else {
                const double off = (i - (p.count - 1) / 2.0) * 8;
                const P tip = {m.x + u.x * (off + 4), m.y + u.y * (off + 4)};
                Line(img, tip, {tip.x - u.x * 7 + n.x * 6, tip.y - u.y * 7 + n.y * 6}, 1, kInk);
                Line(img, tip, {tip.x - u.x * 7 - n.x * 6, tip.y - u.y * 7 - n.y * 6}, 1, kInk);
            }
        }
        break;
    }
    case Prim::Shade: {
        const P ctr = p.pts[0];
        // The second point is no position: its x holds the radius.
        const double r = p.pts[1].x;
        const P light = {ctr.x - 0.4 * r, ctr.y - 0.4 * r};
        const uint32_t bright = part ? 0xFFE2C4FF : 0xF6FAFFFF, dark = part ? 0xC85A00FF : 0x7088B0FF;
        for (int y = static_cast<int>(ctr.y - r) - 1; y <= ctr.y + r + 1; ++y)
            for (int x = static_cast<int>(ctr.x - r) - 1; x <= ctr.x + r + 1; ++x) {
                if (std::hypot(x + 0.5 - ctr.x, y + 0.5 - ctr.y) > r)
                    continue;
                // The far rim is about 1.57 r from the light, beyond the 1.4 r divisor, so the
                // ratio is capped at 1. Squaring it keeps the bright spot wide: halfway gives a
                // quarter of the dark.
                const double t = std::min(1.0, std::hypot(x + 0.5 - light.x, y + 0.5 - light.y) / (1.4 * r));
                img.Set(x, y, Mix(bright, dark, t * t));
            }
        break;
    }
    }
}

}  // namespace Lessons
}  // namespace DataGen
