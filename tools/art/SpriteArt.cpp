/*
 * Paints shapes into a buffer of palette indexes and builds the 15-bit palette those indexes point
 * into. The solid shapes come down to an inside test and a box handed to Fill, which picks ink or
 * a ramp shade for a pixel; the flat ones go through Flat or Set. Later calls paint over earlier
 * ones, so parts are drawn back to front, and Silhouette belongs after the shapes it is to ring.
 * Turned resamples a finished picture into a new one. A shape's ramp number is the colour's place
 * in the list given to RampPalette.
 */
#include "SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace DataGen {
namespace Sprite {

namespace {

// Packs five bits a channel with red lowest: (28, 22, 44) becomes 3, 2 and 5, which is 0x1443.
// Values outside 0..255 are clamped first, so they cannot spill into the next channel.
uint16_t Bgr555(int r, int g, int b) {
    auto c = [](int v) { return v < 0 ? 0 : v > 255 ? 31 : v >> 3; };
    return uint16_t(c(r) | c(g) << 5 | c(b) << 10);
}

// The eight shades of a ramp: darker below the base (shade 5), lighter
// above, mixed towards white rather than brightened past the base, so a
// light colour keeps its hue.
Rgb ShadeOf(const Rgb& base, int s) {
    static const double kScale[kRampShades] = {0.40, 0.53, 0.66, 0.78, 0.89, 1.0, 1.0, 1.0};
    static const double kWhiteMix[kRampShades] = {0, 0, 0, 0, 0, 0, 0.22, 0.45};
    // For a channel of 100, shade 0 gives 40, shade 5 gives 100, shade 6 gives 134 and shade 7
    // gives 170.
    const double k = kScale[s], m = kWhiteMix[s];
    auto ch = [&](int v) { return int(std::lround(v * k * (1 - m) + 255 * m)); };
    return {ch(base.r), ch(base.g), ch(base.b)};
}

}  // namespace

std::vector<uint16_t> RampPalette(const std::vector<Rgb>& ramps) {
    std::vector<uint16_t> pal(256, 0);
    pal[kInk] = Bgr555(28, 22, 44);
    pal[kPupil] = Bgr555(12, 12, 20);
    pal[kShine] = Bgr555(232, 244, 255);
    pal[kWhite] = 0x7FFF;
    for (int i = 5; i < kRampFirst; ++i)
        pal[i] = Bgr555(128, 128, 128);
    // Thirty ramps of eight starting at 16 end exactly at entry 255; colours past the thirtieth
    // are ignored, and the entries of unused ramps stay 0.
    for (size_t k = 0; k < ramps.size() && k < size_t(kMaxRamps); ++k)
        for (int s = 0; s < kRampShades; ++s) {
            const Rgb c = ShadeOf(ramps[k], s);
            pal[kRampFirst + k * kRampShades + s] = Bgr555(c.r, c.g, c.b);
        }
    return pal;
}

// The box limits which pixels are scanned and sets the shading, while inside alone decides the
// shape. A box that is too small therefore cuts the shape off.
void Art::Fill(const std::function<bool(double, double)>& inside, double x0, double y0, double x1, double y1, int ramp,
               bool outline) {
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // Half sizes of at least 1 keep the divisions below finite for a box with no width or height.
    const double hw = std::max(1.0, (x1 - x0) / 2), hh = std::max(1.0, (y1 - y0) / 2);
    const int ix0 = std::max(0, int(std::floor(x0)) - 1), iy0 = std::max(0, int(std::floor(y0)) - 1);
    const int ix1 = std::min(w_ - 1, int(std::ceil(x1)) + 1), iy1 = std::min(h_ - 1, int(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            const double fx = x + 0.5, fy = y + 0.5;
            if (!inside(fx, fy))
                continue;
            // The edge is found by asking inside about the four neighbours, not by looking at the
            // picture, so a shape cut off by the picture's border gets no ink there. A shape only
            // two pixels thick comes out entirely in ink.
            if (outline && (!inside(fx - 1, fy) || !inside(fx + 1, fy) || !inside(fx, fy - 1) || !inside(fx, fy + 1))) {
                Set(x, y, kInk);
                continue;
            }
            // u and v run from -1 to 1 across the box. The centre gets shade 4; at u = 0, v = 0.9
            // the light is -0.72, which rounds to shade 3, and the rim step below lowers it to 2.
            const double u = (fx - cx) / hw, v = (fy - cy) / hh;
            const double light = -(0.45 * u + 0.8 * v);
            int s = int(std::lround(4.3 + 2.4 * light));
            if (u * u + v * v > 0.8)
                --s;
            // A small highlight up and left of the centre takes the lightest shade, whatever the
            // steps above chose.
            if ((u + 0.35) * (u + 0.35) + (v + 0.5) * (v + 0.5) < 0.04)
                s = kRampShades - 1;
            Set(x, y, Shade(ramp, s));
        }
}

void Art::Flat(const std::function<bool(double, double)>& inside, uint8_t colour) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (inside(x + 0.5, y + 0.5))
                Set(x, y, colour);
}

void Art::Ellipse(double cx, double cy, double rx, double ry, int ramp, bool outline) {
    Oval(cx, cy, rx, ry, 0, ramp, outline);
}

void Art::Oval(double cx, double cy, double rx, double ry, double angle, int ramp, bool outline) {
    const double c = std::cos(angle), s = std::sin(angle);
    // A square box of the larger radius holds the oval at any angle. Shading runs over that square
    // too, so a flat oval of 10 by 3 only uses v from about -0.3 to 0.3 and varies little from top
    // to bottom.
    const double r = std::max(rx, ry);
    Fill(
        [=](double x, double y) {
            // The offset is turned back by the angle into the oval's own axes, where the plain
            // ellipse test applies.
            const double dx = x - cx, dy = y - cy;
            const double u = (dx * c + dy * s) / rx, v = (-dx * s + dy * c) / ry;
            return u * u + v * v <= 1.0;
        },
        cx - r, cy - r, cx + r, cy + r, ramp, outline);
}

void Art::Poly(const std::vector<Pt>& p, int ramp, bool outline) {
    if (p.size() < 3)
        return;
    double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Pt& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    Fill(
        [&](double x, double y) {
            // Even-odd rule: each edge crossed to the right of the point flips the answer, so
            // areas a self-crossing outline covers twice are holes. Comparing both ends with the
            // same > counts a shared corner once and skips level edges, which would divide by
            // zero.
            bool in = false;
            for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
                if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
                    in = !in;
            return in;
        },
        x0, y0, x1, y1, ramp, outline);
}

void Art::Box(double x0, double y0, double x1, double y1, int ramp, bool outline) {
    Fill([=](double x, double y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }, x0, y0, x1, y1, ramp, outline);
}

void Art::Limb(double x0, double y0, double x1, double y1, double radius, int ramp, bool outline) {
    // The tiny minimum lets a limb of no length come out as a disc instead of dividing by zero.
    const double dx = x1 - x0, dy = y1 - y0, len2 = std::max(1e-9, dx * dx + dy * dy);
    Fill(
        [=](double x, double y) {
            double t = ((x - x0) * dx + (y - y0) * dy) / len2;
            // Clamping to the segment makes the distance run to the nearest end beyond it, which
            // rounds the ends.
            t = std::max(0.0, std::min(1.0, t));
            const double ex = x - (x0 + t * dx), ey = y - (y0 + t * dy);
            return ex * ex + ey * ey <= radius * radius;
        },
        std::min(x0, x1) - radius, std::min(y0, y1) - radius, std::max(x0, x1) + radius, std::max(y0, y1) + radius,
        ramp, outline);
}

void Art::FlatEllipse(double cx, double cy, double rx, double ry, uint8_t colour) {
    Flat(
        [=](double x, double y) {
            const double u = (x - cx) / rx, v = (y - cy) / ry;
            return u * u + v * v <= 1.0;
        },
        colour);
}

void Art::Line(double x0, double y0, double x1, double y1, uint8_t colour) {
    // One step more than the longer side needs keeps steps under a pixel, so the line has no gaps,
    // and n is at least 1 even for a single point.
    const int n = int(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)))) + 1;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        Set(int(std::floor(x0 + (x1 - x0) * t)), int(std::floor(y0 + (y1 - y0) * t)), colour);
    }
}

void Art::Eye(double cx, double cy, double r, double dx, double dy) {
    FlatEllipse(cx, cy, r + 0.8, r + 0.8, kInk);
    FlatEllipse(cx, cy, r, r, kWhite);
    const double pr = std::max(0.9, r * 0.55);
    // The pupil moves a little less than the free room: with r = 4 its radius is 2.2 and a full
    // look sideways shifts it 1.62, reaching 3.82, still within the white.
    FlatEllipse(cx + dx * (r - pr) * 0.9, cy + dy * (r - pr) * 0.9, pr, pr, kPupil);
    if (r >= 2.5)
        Set(int(cx + dx * (r - pr) * 0.9 - pr * 0.4), int(cy + dy * (r - pr) * 0.9 - pr * 0.5), kShine);
}

void Art::ShutEye(double cx, double cy, double r) {
    Line(cx - r, cy, cx + r, cy, kInk);
    Line(cx - r, cy + 1, cx + r, cy + 1, kInk);
}

void Art::CrossEye(double cx, double cy, double r) {
    Line(cx - r, cy - r, cx + r, cy + r, kInk);
    Line(cx - r, cy + r, cx + r, cy - r, kInk);
}

void Art::Glove(double cx, double cy, double r, int ramp) {
    Ellipse(cx, cy, r, r * 0.9, ramp);
    // The thumb and the cuff.
    Ellipse(cx - r * 0.2, cy - r * 0.75, r * 0.45, r * 0.35, ramp);
    const int ix = int(cx), iy = int(cy);
    Set(ix + 1, iy - 1, Shade(ramp, 7));
    Set(ix, iy - 1, Shade(ramp, 7));
}

void Art::Fin(double x, double y, double tipX, double tipY, double width, int ramp) {
    const double dx = tipX - x, dy = tipY - y, len = std::max(1.0, std::hypot(dx, dy));
    // Half the width at right angles to the fin. The tip edge gets the full width and the root 0.4
    // of it, so a width of 10 starts 4 wide.
    const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    Poly({{x - nx * 0.4, y - ny * 0.4}, {tipX - nx, tipY - ny}, {tipX + nx, tipY + ny}, {x + nx * 0.4, y + ny * 0.4}},
         ramp);
}

void Art::Sparkle(int cx, int cy, int r, uint8_t colour) {
    // A small diamond with a white heart: a glint, never a plus sign.
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (std::abs(dx) + std::abs(dy) <= r)
                Set(cx + dx, cy + dy, colour);
    // Set last, since the diamond has just covered the centre.
    Set(cx, cy, kWhite);
}

void Art::FlipVertical() {
    for (int y = 0; y < h_ / 2; ++y)
        std::swap_ranges(px_.begin() + size_t(y) * w_, px_.begin() + size_t(y + 1) * w_,
                         px_.begin() + size_t(h_ - 1 - y) * w_);
}

// The corners are inclusive. With nothing drawn they come back inverted (x1 and y1 at -1), so use
// them only when the result is true.
bool Art::Bounds(int& x0, int& y0, int& x1, int& y1) const {
    x0 = w_, y0 = h_, x1 = -1, y1 = -1;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (Get(x, y) != kClear) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    return x1 >= 0;
}

void Art::Mirror() {
    for (int y = 0; y < h_; ++y)
        std::reverse(px_.begin() + size_t(y) * w_, px_.begin() + size_t(y + 1) * w_);
}

// Recolours the outermost pixels instead of adding a ring outside them, so the drawing keeps its
// size but parts one pixel wide turn wholly to ink. Pixels on the picture's border count as edge.
void Art::Silhouette() {
    std::vector<uint8_t> out = px_;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (Get(x, y) == kClear)
                continue;
            if (x == 0 || y == 0 || x == w_ - 1 || y == h_ - 1 || Get(x - 1, y) == kClear || Get(x + 1, y) == kClear ||
                Get(x, y - 1) == kClear || Get(x, y + 1) == kClear)
                out[size_t(y) * w_ + x] = kInk;
        }
    px_ = out;
}

// Works in two passes: the first finds where the turned picture lands, the second samples the
// source again with the shifts applied. Taking the nearest pixel, not a blend, keeps the values
// valid palette indexes. The scale must not be 0.
Art Turned(const Art& src, double angle, double scale) {
    const int w = src.W(), h = src.H();
    const double c = std::cos(angle), s = std::sin(angle), cx = w / 2.0, cy = h / 2.0;
    // Where the turned picture's lowest and its centre-most columns fall.
    Art tmp(w, h);
    int lowest = -1, minX = w, maxX = -1;
    auto source = [&](double x, double y, double shiftY) {
        // Inverse map from the destination pixel to the source.
        const double dx = (x - cx) / scale, dy = (y - cy - shiftY) / scale;
        const double sx = dx * c + dy * s + cx, sy = -dx * s + dy * c + cy;
        return src.Get(int(std::floor(sx)), int(std::floor(sy)));
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (source(x + 0.5, y + 0.5, 0) != kClear) {
                lowest = std::max(lowest, y);
                minX = std::min(minX, x), maxX = std::max(maxX, x);
            }
    if (lowest < 0)
        return tmp;
    // With w = 32 and columns 4 to 20 in use, shiftX is 3, giving 7 to 23. Only what landed inside
    // the frame was measured, so anything turned below the bottom row stays cut off.
    const int shiftY = h - 1 - lowest, shiftX = (w - 1 - maxX - minX) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            tmp.Set(x, y, source(x - shiftX + 0.5, y + 0.5, shiftY));
    return tmp;
}

// ---- Sign lettering -------------------------------------------------------------
//
// 4 x 5 letters, rows top-down, bit 3 the left column; every letter fills
// both outer columns somewhere, so no run of them reads as another glyph set.

namespace {

const uint8_t* SignGlyph(char c) {
    static const uint8_t kP[5] = {14, 9, 14, 8, 8}, kr[5] = {0, 11, 12, 8, 8}, ke[5] = {0, 6, 15, 8, 7},
                         ks[5] = {0, 7, 12, 3, 14}, ka[5] = {0, 7, 9, 9, 7}, kb[5] = {8, 14, 9, 9, 14},
                         ku[5] = {0, 9, 9, 9, 7}, kt[5] = {4, 15, 4, 4, 3}, ko[5] = {0, 6, 9, 9, 6},
                         kn[5] = {0, 14, 9, 9, 9};
    switch (c) {
    case 'P':
        return kP;
    case 'r':
        return kr;
    case 'e':
        return ke;
    case 's':
        return ks;
    case 'a':
        return ka;
    case 'b':
        return kb;
    case 'u':
        return ku;
    case 't':
        return kt;
    case 'o':
        return ko;
    case 'n':
        return kn;
    default:
        return nullptr;
    }
}

}  // namespace

// Five columns a character and two a space, less the gap after the last: "Press" is 24 wide. These
// advances must match those in SignText or centring drifts.
int SignTextWidth(const std::string& text) {
    int w = 0;
    for (char c : text)
        w += c == ' ' ? 2 : 5;
    return w > 0 ? w - 1 : 0;
}

void SignText(Art& a, const std::string& text, int cx, int y, uint8_t colour) {
    // "Press" at cx = 16 starts at column 4 and ends at 27.
    int x = cx - SignTextWidth(text) / 2;
    for (char c : text) {
        if (const uint8_t* g = SignGlyph(c))
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 4; ++col)
                    if (g[row] & (8 >> col))
                        a.Set(x + col, y + row, colour);
        // A character without a glyph draws nothing but still advances, leaving a gap as wide as a
        // letter.
        x += c == ' ' ? 2 : 5;
    }
}

}  // namespace Sprite
}  // namespace DataGen
