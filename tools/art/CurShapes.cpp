// The curriculum's pictures, "cur_shapes.anm". Each frame is drawn from its
// record in the picture table, so that what a child sees is what the question
// asks about: a circle cut into 4 parts with 3 of them orange has exactly
// those parts, a set of 5 fish has 5 fish.
//
// Every frame is one 64 x 64 cell of 256-colour characters, centred on the
// frame's origin: the Gadgets draw a picture at a point and expect it around
// that point. The file holds the table's frames plus a blank frame 0.
//
// Drawing works on a region map: each pixel is outside, or inside one region
// (a part of a fraction shape, one object of a set or a piece of it, a face
// of a solid) with its fill colour. The outline is drawn where a region
// ends, on the pixels either side of the border (just outside the shape only
// where there is room), so neighbouring parts never touch, can always be told
// apart, and each loses the same border.
#include "CurShapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "curriculum/CurPictures.h"
#include "formats/FmtAnim.h"

namespace DataGen {

namespace {

const char kName[] = "cur_shapes.anm";  // as the game opens it

const int kSize = 64;  // one square 64 x 64 cell
const int kHeaderSize = 528;
const int kCellBytes = kSize * kSize;
const int kCellSizeIndex = 3;  // square, 64 x 64
const double kPi = 3.14159265358979323846;

// Palette indexes.
enum : uint8_t {
    kClear = 0,
    kOutline = 1,
    kPaper = 2,   // a part that is not coloured
    kOrange = 3,  // a coloured part or object
    kObject = 4,  // an object of a set that is not coloured
    kFlat = 5,    // a flat shape
    kCut = 6,     // the dashed line between the parts of a set
    kRamp = 16,   // 32 shades of the solids, darker to lighter
    kRampSteps = 32,
};

uint16_t Rgb(int r, int g, int b) { return static_cast<uint16_t>(r | g << 5 | b << 10); }

std::vector<uint16_t> Palette() {
    std::vector<uint16_t> pal(256, Rgb(31, 0, 31));  // unused: loud magenta
    pal[kClear] = 0;
    pal[kOutline] = Rgb(4, 4, 8);
    pal[kPaper] = Rgb(31, 31, 27);
    pal[kOrange] = Rgb(31, 15, 0);
    pal[kObject] = Rgb(8, 17, 31);
    pal[kFlat] = Rgb(9, 24, 18);
    pal[kCut] = Rgb(29, 3, 3);
    for (int i = 0; i < kRampSteps; ++i) {
        const double f = 0.3 + 0.9 * i / (kRampSteps - 1);
        auto ch = [&](int c) { return std::lround(c * f) > 31 ? 31 : static_cast<int>(std::lround(c * f)); };
        pal[kRamp + i] = Rgb(ch(13), ch(16), ch(30));
    }
    return pal;
}

// ---- Region maps --------------------------------------------------------------

struct Sketch {
    std::vector<int> region = std::vector<int>(kCellBytes, -1);
    std::vector<uint8_t> fill = std::vector<uint8_t>(kCellBytes, kClear);
    bool ring = true;       // an outline just outside the regions, too
    std::vector<int> cuts;  // pixels of lines drawn over the finished picture, in kCut
};

// Calls paint(x, y, region, fill) at every pixel centre, in picture
// coordinates about the centre (y down); a true return claims the pixel,
// over whatever was there.
template <typename Paint>
void PaintAll(Sketch& s, Paint paint) {
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) {
            const double x = px + 0.5 - kSize / 2, y = py + 0.5 - kSize / 2;
            int region = -1;
            uint8_t fill = kClear;
            if (paint(x, y, region, fill)) {
                s.region[py * kSize + px] = region;
                s.fill[py * kSize + px] = fill;
            }
        }
}

int RegionAt(const Sketch& s, int x, int y) {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize)
        return -1;
    return s.region[y * kSize + x];
}

std::vector<uint8_t> Finish(const Sketch& s) {
    static const int kDirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    std::vector<uint8_t> px(kCellBytes, kClear);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int r = RegionAt(s, x, y);
            bool edge = false;
            for (const auto& d : kDirs) {
                const int n = RegionAt(s, x + d[0], y + d[1]);
                // Inside, every region's border is a line, so each part loses
                // the same pixel all round and equal parts look equal. A ring
                // just outside doubles the outline against the outside.
                edge = edge || (r >= 0 ? n != r : s.ring && n >= 0);
            }
            if (edge)
                px[y * kSize + x] = kOutline;
            else if (r >= 0)
                px[y * kSize + x] = s.fill[y * kSize + x];
        }
    for (int at : s.cuts)
        px[at] = kCut;
    return px;
}

struct Pt {
    double x, y;
};

// Even-odd rule, so stars work as well as convex shapes.
bool InPolygon(const std::vector<Pt>& poly, double x, double y) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Pt& a = poly[i];
        const Pt& b = poly[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

// A regular polygon: odd ones with a corner at the top, even ones with a
// flat top.
std::vector<Pt> Regular(int n, double radius) {
    std::vector<Pt> pts;
    const double start = -kPi / 2 + (n % 2 == 0 ? kPi / n : 0.0);
    for (int i = 0; i < n; ++i) {
        const double a = start + 2 * kPi * i / n;
        pts.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return pts;
}

std::vector<Pt> Scaled(std::vector<Pt> pts, double f) {
    for (Pt& p : pts)
        p = {p.x * f, p.y * f};
    return pts;
}

std::vector<Pt> Turned(std::vector<Pt> pts, int degrees) {
    const double a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    for (Pt& p : pts)
        p = {p.x * c - p.y * s, p.x * s + p.y * c};
    return pts;
}

// Angle clockwise on screen from straight up, in [0, 2 pi).
double ClockAngle(double x, double y) {
    double a = std::atan2(x, -y);
    return a < 0 ? a + 2 * kPi : a;
}

// ---- Fraction shapes ----------------------------------------------------------------

// part(x, y) gives the part a point lies in, or -1 outside the shape. The
// first `orange` parts are orange.
// The shapes are laid out for the whole cell and drawn at kFractionScale of
// it, so an answer carried beside its neighbours in a Gadget keeps clear of
// theirs.
const double kFractionScale = 0.75;

// Shapes cut into strips or cells (bars and grids) are laid out in whole
// pixels instead (scale 1), so their parts stay equal.
template <typename Part>
void DrawParts(Sketch& s, const CUR_PICTURE& p, Part part, double scale = kFractionScale) {
    PaintAll(s, [&](double x, double y, int& region, uint8_t& fill) {
        const int k = part(x / scale, y / scale);
        if (k < 0)
            return false;
        region = k;
        fill = k >= p.parts ? kOutline : k < p.orange ? kOrange : kPaper;
        return true;
    });
}

int Strip(double x, double left, double width, int n) {
    int k = static_cast<int>((x - left) * n / width);
    return k < 0 ? 0 : k >= n ? n - 1 : k;
}

std::string DrawFraction(Sketch& s, const CUR_PICTURE& p) {
    const int n = p.parts;
    const std::string shape = p.shape;
    if (n < 1 || p.orange > n)
        return "has " + std::to_string(p.orange) + " orange parts of " + std::to_string(n);
    if (shape == "circle") {
        const double r = 28;
        // Where thin parts meet in the middle they would break into specks:
        // a dark hub covers that.
        const double hub = n >= 5 ? 0.5 * n : 0;
        DrawParts(s, p, [&](double x, double y) {
            if (x * x + y * y > r * r)
                return -1;
            if (x * x + y * y < hub * hub)
                return n;
            const int k = static_cast<int>(ClockAngle(x, y) / (2 * kPi / n));
            return k >= n ? n - 1 : k;
        });
    } else if (shape == "square") {
        const double h = 25;
        DrawParts(s, p, [&](double x, double y) {
            if (x < -h || x >= h || y < -h || y >= h)
                return -1;
            if (n == 4)  // quarters, reading order
                return (x >= 0 ? 1 : 0) + (y >= 0 ? 2 : 0);
            return Strip(x, -h, 2 * h, n);
        });
    } else if (shape == "bar") {
        const double w = std::max(4, 45 / n) * n;
        DrawParts(
            s, p,
            [&](double x, double y) {
                if (x < -w / 2 || x >= w / 2 || y < -8 || y >= 8)
                    return -1;
                return Strip(x, -w / 2, w, n);
            },
            1.0);
    } else if (shape == "grid") {
        // The squarest grid: rows the largest divisor up to the square root.
        int rows = 1;
        for (int r = 1; r * r <= n; ++r)
            if (n % r == 0)
                rows = r;
        const int cols = n / rows;
        const int cell = std::min(44 / cols, 34 / rows);
        const double w = cell * cols, h = cell * rows;
        DrawParts(
            s, p,
            [&](double x, double y) {
                if (x < -w / 2 || x >= w / 2 || y < -h / 2 || y >= h / 2)
                    return -1;
                return Strip(y, -h / 2, h, rows) * cols + Strip(x, -w / 2, w, cols);
            },
            1.0);
    } else if (shape == "hexagon") {
        if (6 % n != 0)
            return "a hexagon cannot be cut into " + std::to_string(n) + " equal parts";
        const std::vector<Pt> hex = Regular(6, 29);
        DrawParts(s, p, [&](double x, double y) {
            if (!InPolygon(hex, x, y))
                return -1;
            // Parts start at the upper left corner and go clockwise; their
            // cuts run from the centre to corners.
            const double a = ClockAngle(x, y) + kPi / 6;
            const int k = static_cast<int>(a / (2 * kPi / n)) % n;
            return k;
        });
    } else if (shape == "triangle") {
        const Pt t{0, -25}, l{-27, 22}, r{27, 22};
        auto mid = [](Pt a, Pt b) { return Pt{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
        const Pt tl = mid(t, l), tr = mid(t, r), lr = mid(l, r);
        const Pt g{(t.x + l.x + r.x) / 3, (t.y + l.y + r.y) / 3};
        std::vector<std::vector<Pt>> parts;
        if (n == 1)
            parts = {{t, l, r}};
        else if (n == 2)  // halves either side of the line from the top
            parts = {{t, l, lr}, {t, lr, r}};
        else if (n == 3)  // from the centre to the middle of each side
            parts = {{t, tl, g, tr}, {l, lr, g, tl}, {r, tr, g, lr}};
        else if (n == 4)  // the corner triangles and the middle one
            parts = {{t, tl, tr}, {l, lr, tl}, {r, tr, lr}, {tl, lr, tr}};
        else
            return "a triangle is cut into 1 to 4 parts, not " + std::to_string(n);
        const std::vector<Pt> whole{t, l, r};
        DrawParts(s, p, [&](double x, double y) {
            if (!InPolygon(whole, x, y))
                return -1;
            for (size_t k = 0; k < parts.size(); ++k)
                if (InPolygon(parts[k], x, y))
                    return static_cast<int>(k);
            return static_cast<int>(parts.size()) - 1;  // on a cut
        });
    } else {
        return "unknown fraction shape \"" + shape + "\"";
    }
    return std::string();
}

// ---- Sets of objects -------------------------------------------------------------------

// The largest an object of a set is drawn (boxes, which come in sets of up
// to 16, a little smaller), and the clear pixels between two objects. The
// smallest, four in a row, is 13 pixels; five boxes in a row are 10: sets of
// one kind of object look alike from frame to frame.
const double kMaxObject = 18;
const double kMaxBox = 15;
// The sets keep a clear pixel at the picture's edge.
const double kSetArea = kSize - 2;
const double kObjectGap = 2;
// Extra room between the rows of a set that is cut into its rows.
const double kPartGap = 4;

// Which piece of an object a point (u, v) in the object's unit square
// (-0.5 to 0.5, v down) lies in: -1 outside, 0 the body, above 0 details
// with their own outline. fill is set for a pixel with its own colour;
// pixel is the size of one pixel in the unit square. Details are drawn when
// the object is large enough.
int ObjectPiece(const std::string& kind, double u, double v, double pixel, bool detailed, uint8_t& fill) {
    if (kind == "box") {
        if (std::fabs(u) >= 0.5 || std::fabs(v) >= 0.5)
            return -1;
        if (detailed && std::fabs(v + 0.2) < 0.5 * pixel)
            fill = kOutline;  // the lid's edge
        return 0;
    }
    if (kind == "ball") {
        if (u * u + v * v > 0.47 * 0.47)
            return -1;
        if (detailed && std::fabs(v) < 0.6 * pixel)
            fill = kOutline;  // a stripe round it
        return 0;
    }
    if (kind == "star") {
        static std::vector<Pt> star;
        if (star.empty())
            for (int i = 0; i < 10; ++i) {
                const double a = -kPi / 2 + kPi * i / 5, r = i % 2 ? 0.27 : 0.52;
                star.push_back({r * std::cos(a), r * std::sin(a) + 0.04});
            }
        return InPolygon(star, u, v) ? 0 : -1;
    }
    if (kind == "fish") {
        const double bu = (u + 0.12) / 0.37, bv = v / 0.34;
        const std::vector<Pt> tail{{0.14, 0}, {0.5, -0.3}, {0.5, 0.3}};
        if (bu * bu + bv * bv > 1 && !InPolygon(tail, u, v))
            return -1;
        if (detailed && (u + 0.3) * (u + 0.3) + (v + 0.06) * (v + 0.06) < 0.07 * 0.07) {
            fill = kOutline;  // the eye
            return 1;
        }
        return 0;
    }
    if (kind == "shell") {
        // A fan from a hinge at the bottom with a scalloped edge, and thin
        // ribs in the shell's own region so its colour stays most of it.
        const double hy = v - 0.42;
        const double a = std::atan2(u, -hy);  // from straight up
        const double spread = 40 * kPi / 180, radius = 0.86;
        const double d = std::sqrt(u * u + hy * hy);
        const double rib = (a + spread) / (2 * spread) * 4;  // 0 to 4 across the fan
        const double scallop = 1 - 0.08 * std::fabs(std::sin(kPi * rib));
        if (std::fabs(a) > spread || d > radius * scallop || v < -0.5 || v > 0.5)
            return -1;
        if (detailed && d > 0.3) {
            const double off = std::fabs(rib - std::round(rib)) * (2 * spread / 4) * d;
            if (rib > 0.5 && rib < 3.5 && off < 0.5 * pixel)
                fill = kOutline;
        }
        return 0;
    }
    return -2;
}

std::string DrawSet(Sketch& s, const CUR_PICTURE& p) {
    const int n = p.parts, rows = p.rows;
    if (n < 1 || rows < 1 || rows > n || p.orange > n)
        return "has " + std::to_string(n) + " objects in " + std::to_string(rows) + " rows, " +
               std::to_string(p.orange) + " orange";
    uint8_t probe = 0;
    if (ObjectPiece(p.shape, 0, 0, 0.1, false, probe) == -2)
        return std::string("unknown object \"") + p.shape + "\"";
    const bool box = std::strcmp(p.shape, "box") == 0;
    // A set with nothing coloured is cut into its rows: the rows stand
    // apart, the objects of a row close together.
    const bool parts = p.orange == 0 && rows > 1;
    // The first rows take one more object when they do not share out evenly.
    const int cols = (n + rows - 1) / rows;
    const double cellX = kSetArea / cols, cellY = kSetArea / rows;
    const double largest = box ? kMaxBox : kMaxObject;
    double w = std::min(largest, std::floor(cellX - kObjectGap));
    double h = std::min(largest, std::floor(cellY - kObjectGap - (parts && rows <= 4 ? kPartGap : 0)));
    // Boxes may lie flatter to fit many rows; other objects keep their shape.
    if (box)
        h = std::min(h, w);
    else
        w = h = std::min(w, h);
    if (w < 10 || h < 8)
        return "has no room for " + std::to_string(n) + " objects in " + std::to_string(rows) + " rows";
    s.ring = false;  // the gap between two objects stays clear
    // Lines across a box or a ball still leave it mostly its colour at 12
    // pixels; a fish's eye and a shell's ribs need more room.
    const bool fine = box || std::strcmp(p.shape, "ball") == 0;
    const bool detailed = std::min(w, h) >= (fine ? 12 : 16);
    // One more clear pixel between objects where the picture has room.
    const double pitchX = std::min(cellX, w + kObjectGap + 1);
    const double pitchY = parts ? cellY : std::min(cellY, h + kObjectGap + 3);
    struct Obj {
        double cx, cy;
    };
    // Middles on whole pixels for an even size, half pixels for an odd
    // one, so that every object covers the same pixels.
    auto snap = [](double c, double size) { return std::floor(c) + (static_cast<int>(size) % 2 ? 0.5 : 0.0); };
    std::vector<Obj> objs;
    for (int row = 0, placed = 0; row < rows; ++row) {
        const int inRow = n / rows + (row < n % rows ? 1 : 0);
        for (int i = 0; i < inRow; ++i, ++placed)
            objs.push_back({snap((i - (inRow - 1) / 2.0) * pitchX, w), snap((row - (rows - 1) / 2.0) * pitchY, h)});
    }
    // A dashed line across the gap between two parts, where the gap has
    // room for it with clear pixels either side.
    if (parts && rows <= 4) {
        for (int row = 1; row < rows; ++row) {
            const int y = static_cast<int>(std::floor((row - rows / 2.0) * pitchY)) + kSize / 2;
            for (int x = 3; x < kSize - 3; ++x) {
                if ((x - 3) % 5 < 3)
                    s.cuts.push_back(y * kSize + x);
            }
        }
    }
    PaintAll(s, [&](double x, double y, int& region, uint8_t& fill) {
        for (size_t k = 0; k < objs.size(); ++k) {
            const double u = (x - objs[k].cx) / w, v = (y - objs[k].cy) / h;
            if (std::fabs(u) > 0.5 || std::fabs(v) > 0.5)
                continue;
            uint8_t own = static_cast<int>(k) < p.orange ? kOrange : kObject;
            const int piece = ObjectPiece(p.shape, u, v, 1.0 / std::min(w, h), detailed, own);
            if (piece < 0)
                continue;
            region = static_cast<int>(k) * 8 + piece;
            fill = own;
            return true;
        }
        return false;
    });
    return std::string();
}

// ---- Flat shapes -----------------------------------------------------------------------

std::string DrawFlat(Sketch& s, const CUR_PICTURE& p) {
    const std::string shape = p.shape;
    // A flat shape fills about 44 of the cell's 64 pixels (a small one 26),
    // so an answer carried beside its neighbours in a Gadget keeps clear of
    // theirs.
    const double small = p.size == 1 ? 0.42 : 0.72;
    if (shape == "circle" || shape == "oval") {
        const double rx = (shape == "oval" ? 29 : 27) * small, ry = (shape == "oval" ? 18 : 27) * small;
        PaintAll(s, [&](double x, double y, int& region, uint8_t& fill) {
            region = 0;
            fill = kFlat;
            return (x / rx) * (x / rx) + (y / ry) * (y / ry) <= 1;
        });
        return std::string();
    }
    std::vector<Pt> poly;
    if (shape == "triangle" || shape == "equilateral triangle")
        poly = {{0, -25}, {27, 22}, {-27, 22}};
    else if (shape == "square")
        poly = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    else if (shape == "rectangle" && p.size == 2)
        poly = {{-30, -7}, {30, -7}, {30, 7}, {-30, 7}};
    else if (shape == "rectangle")
        poly = {{-27, -16}, {27, -16}, {27, 16}, {-27, 16}};
    else if (shape == "pentagon")
        poly = Regular(5, 28);
    else if (shape == "hexagon")
        poly = Regular(6, 29);
    else if (shape == "heptagon")
        poly = Regular(7, 28);
    else if (shape == "octagon")
        poly = Regular(8, 29);
    else if (shape == "rhombus")
        poly = {{0, -29}, {20, 0}, {0, 29}, {-20, 0}};
    else if (shape == "kite")
        poly = {{0, -28}, {20, -10}, {0, 28}, {-20, -10}};
    else if (shape == "trapezoid")
        poly = {{-15, -17}, {15, -17}, {28, 17}, {-28, 17}};
    else if (shape == "parallelogram")
        poly = {{-12, -15}, {28, -15}, {12, 15}, {-28, 15}};
    else if (shape == "right triangle")
        poly = {{-24, -18}, {24, 20}, {-24, 20}};
    else if (shape == "isosceles triangle")
        poly = {{0, -29}, {15, 27}, {-15, 27}};
    else if (shape == "scalene triangle")
        poly = {{-18, -24}, {28, 18}, {-28, 18}};
    else
        return "unknown flat shape \"" + shape + "\"";
    if (static_cast<int>(poly.size()) != p.sides || p.sides != p.corners)
        return "a " + shape + " is drawn with " + std::to_string(poly.size()) + " sides, not " +
               std::to_string(p.sides);
    poly = Turned(Scaled(poly, small), p.turn);
    PaintAll(s, [&](double x, double y, int& region, uint8_t& fill) {
        region = 0;
        fill = kFlat;
        return InPolygon(poly, x, y);
    });
    return std::string();
}

// ---- Solids ------------------------------------------------------------------------------

// Seen from the front right and a little above, lit from the upper left.
const double kYaw = -30 * kPi / 180, kPitch = 22 * kPi / 180;

struct V3 {
    double x, y, z;
};
V3 Sub(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Normalised(V3 v) {
    const double l = std::sqrt(Dot(v, v));
    return {v.x / l, v.y / l, v.z / l};
}

// World (x right, y up, z towards the viewer) to view space, z towards the
// viewer.
V3 View(V3 p) {
    const double x1 = p.x * std::cos(kYaw) + p.z * std::sin(kYaw);
    const double z1 = -p.x * std::sin(kYaw) + p.z * std::cos(kYaw);
    return {x1, p.y * std::cos(kPitch) - z1 * std::sin(kPitch), p.y * std::sin(kPitch) + z1 * std::cos(kPitch)};
}

uint8_t Shade(V3 viewNormal) {
    static const V3 light = Normalised({-0.4, 0.7, 0.6});
    double lit = Dot(viewNormal, light);
    lit = 0.25 + 0.75 * (lit < 0 ? 0 : lit);
    return static_cast<uint8_t>(kRamp + std::lround(lit * (kRampSteps - 1)));
}

struct Solid {
    std::vector<V3> verts;
    std::vector<std::vector<int>> faces;
};

// A prism: the cross-section in the x-y plane, extruded along z.
Solid Prism(const std::vector<Pt>& section, double depth) {
    Solid s;
    const int n = static_cast<int>(section.size());
    for (int end = 0; end < 2; ++end)
        for (const Pt& p : section)
            s.verts.push_back({p.x, -p.y, end ? -depth / 2 : depth / 2});
    std::vector<int> front, back;
    for (int i = 0; i < n; ++i) {
        front.push_back(i);
        back.push_back(n + i);
        s.faces.push_back({i, (i + 1) % n, n + (i + 1) % n, n + i});
    }
    s.faces.push_back(front);
    s.faces.push_back(back);
    return s;
}

// A pyramid: the base in the x-z plane at the bottom, the apex above its
// centre.
Solid Pyramid(const std::vector<Pt>& base, double height) {
    Solid s;
    const int n = static_cast<int>(base.size());
    std::vector<int> bottom;
    for (int i = 0; i < n; ++i) {
        s.verts.push_back({base[i].x, -height / 2, base[i].y});
        bottom.push_back(i);
    }
    s.verts.push_back({0, height / 2, 0});
    for (int i = 0; i < n; ++i)
        s.faces.push_back({i, (i + 1) % n, n});
    s.faces.push_back(bottom);
    return s;
}

// Draws the faces that look towards the viewer (of a convex solid they never
// overlap), centred in the picture, each face one region in its own shade.
void DrawSolid(Sketch& s, const Solid& solid) {
    V3 centre{0, 0, 0};
    for (const V3& v : solid.verts)
        centre = {centre.x + v.x, centre.y + v.y, centre.z + v.z};
    const double count = static_cast<double>(solid.verts.size());
    centre = {centre.x / count, centre.y / count, centre.z / count};

    std::vector<Pt> screen;
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const V3& v : solid.verts) {
        const V3 w = View(v);
        screen.push_back({w.x, -w.y});
        minX = std::min(minX, w.x), maxX = std::max(maxX, w.x);
        minY = std::min(minY, -w.y), maxY = std::max(maxY, -w.y);
    }
    for (Pt& p : screen)
        p = {p.x - (minX + maxX) / 2, p.y - (minY + maxY) / 2};

    struct Face {
        std::vector<Pt> poly;
        uint8_t shade;
    };
    std::vector<Face> shown;
    for (const std::vector<int>& f : solid.faces) {
        // Newell's normal, turned outwards.
        V3 n{0, 0, 0};
        V3 mid{0, 0, 0};
        for (size_t i = 0; i < f.size(); ++i) {
            const V3 a = solid.verts[f[i]], b = solid.verts[f[(i + 1) % f.size()]];
            n = {n.x + (a.y - b.y) * (a.z + b.z), n.y + (a.z - b.z) * (a.x + b.x), n.z + (a.x - b.x) * (a.y + b.y)};
            mid = {mid.x + a.x, mid.y + a.y, mid.z + a.z};
        }
        mid = {mid.x / f.size(), mid.y / f.size(), mid.z / f.size()};
        if (Dot(n, Sub(mid, centre)) < 0)
            n = {-n.x, -n.y, -n.z};
        const V3 vn = Normalised(View(n));
        if (vn.z <= 1e-6)
            continue;
        Face face;
        for (int i : f)
            face.poly.push_back(screen[i]);
        face.shade = Shade(vn);
        shown.push_back(face);
    }
    PaintAll(s, [&](double x, double y, int& region, uint8_t& fill) {
        for (size_t k = 0; k < shown.size(); ++k)
            if (InPolygon(shown[k].poly, x, y)) {
                region = static_cast<int>(k);
                fill = shown[k].shade;
                return true;
            }
        return false;
    });
}

std::string DrawSolidPicture(Sketch& s, const CUR_PICTURE& p) {
    const std::string shape = p.shape;
    auto rect = [](double w, double h) {
        return std::vector<Pt>{{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    };
    const double sinP = std::sin(kPitch), cosP = std::cos(kPitch);
    if (shape == "sphere") {
        const double r = p.size == 1 ? 11 : 26;
        PaintAll(s, [&](double x, double y, int& region, uint8_t& fill) {
            const double d = (x * x + y * y) / (r * r);
            if (d > 1)
                return false;
            region = 0;
            fill = Shade({x / r, -y / r, std::sqrt(1 - d)});
            return true;
        });
    } else if (shape == "cylinder") {
        // Standing: the top an ellipse, the side a shaded band below it.
        const double r = 20, h = 36 * cosP, b = r * sinP;
        const double top = -h / 2, bottom = h / 2;
        PaintAll(s, [&](double x, double y, int& region, uint8_t& fill) {
            const double ex = x / r;
            const double et = (y - top) / b, eb = (y - bottom) / b;
            if (ex * ex + et * et <= 1) {
                region = 1;
                fill = Shade({0, cosP, sinP});
                return true;
            }
            if (std::fabs(ex) > 1 || y < top || (y > bottom && ex * ex + eb * eb > 1))
                return false;
            const double nz = std::sqrt(1 - ex * ex);
            region = 0;
            fill = Shade({ex, -nz * sinP, nz * cosP});
            return true;
        });
    } else if (shape == "cone") {
        // Standing on its circle: a shaded side from the point to the rim.
        const double r = 22, h = 40 * cosP, b = r * sinP;
        const double apex = -(h + b) / 2, rim = apex + h;
        const double slope = std::atan2(r, 40.0);
        const std::vector<Pt> side{{0, apex}, {r, rim}, {-r, rim}};
        PaintAll(s, [&](double x, double y, int& region, uint8_t& fill) {
            const double ex = x / r, eb = (y - rim) / b;
            if (!InPolygon(side, x, y) && !(y >= rim && ex * ex + eb * eb <= 1))
                return false;
            const double across = y > apex ? (y < rim ? (y - apex) / (rim - apex) : 1.0) : 0.0;
            double u = across > 0 ? x / (r * across) : 0;
            u = u > 1 ? 1 : u < -1 ? -1 : u;
            const double nz = std::sqrt(1 - u * u);
            const V3 n{u * std::cos(slope), std::sin(slope), nz * std::cos(slope)};
            region = 0;
            fill = Shade({n.x, n.y * cosP - n.z * sinP, n.y * sinP + n.z * cosP});
            return true;
        });
    } else if (shape == "cube") {
        const double e = p.size == 1 ? 16 : p.size == 2 ? 38 : 30;
        DrawSolid(s, Prism(rect(e, e), e));
    } else if (shape == "rectangular prism") {
        DrawSolid(s, p.size == 2 ? Prism(rect(60, 12), 12) : Prism(rect(40, 24), 24));
    } else if (shape == "triangular prism") {
        DrawSolid(s, Prism({{0, -16}, {18, 15}, {-18, 15}}, 30));
    } else if (shape == "pentagonal prism") {
        DrawSolid(s, Prism(Regular(5, 19), 24));
    } else if (shape == "hexagonal prism") {
        DrawSolid(s, Prism(Regular(6, 19), 24));
    } else if (shape == "square pyramid") {
        DrawSolid(s, Pyramid(rect(40, 40), 36));
    } else if (shape == "triangular pyramid") {
        // One corner of the base points away, so two faces show.
        DrawSolid(s, Pyramid(Turned(Regular(3, 26), 165), 38));
    } else {
        return "unknown solid \"" + shape + "\"";
    }
    return std::string();
}

// ---- The file ----------------------------------------------------------------------------

// The picture of one record, as palette indexes, rows top-down; a problem
// names what the record asks for that cannot be drawn.
std::vector<uint8_t> DrawPicture(const CUR_PICTURE& p, std::string& problem) {
    Sketch s;
    switch (p.kind) {
    case CurPictureKind::FractionShape:
        problem = DrawFraction(s, p);
        break;
    case CurPictureKind::Set:
        problem = DrawSet(s, p);
        break;
    case CurPictureKind::FlatShape:
        problem = DrawFlat(s, p);
        break;
    case CurPictureKind::Solid:
        problem = DrawSolidPicture(s, p);
        break;
    default:
        problem = "unknown picture kind";
        break;
    }
    return Finish(s);
}

Bytes BuildFile(std::vector<std::string>& problems) {
    const size_t frames = g_CurPictureCount + 1;
    std::vector<std::vector<uint8_t>> pictures(1, std::vector<uint8_t>(kCellBytes, kClear));
    for (unsigned i = 0; i < g_CurPictureCount; ++i) {
        const CUR_PICTURE& p = g_CurPictures[i];
        std::string problem;
        pictures.push_back(DrawPicture(p, problem));
        if (p.frame != i + 1)  // frames are found by their place in the table
            problem = "stands at line " + std::to_string(i + 1) + " of the picture table";
        if (!problem.empty())
            problems.push_back("frame " + std::to_string(p.frame) + " (" + p.label + "): " + problem);
    }

    std::vector<AnimFrameBlock> blocks(frames);
    std::vector<size_t> recordBlocks;
    for (size_t f = 0; f < frames; ++f) {
        // All three collision rects are the picture's square, which one cell
        // covers.
        const int16_t lo = int16_t(-kSize / 2), hi = int16_t(kSize / 2 - 1);
        const AnimRect rects[3] = {{lo, hi, lo, hi}, {lo, hi, lo, hi}, {lo, hi, lo, hi}};
        blocks[f].data = AnimFrameData(rects, {{lo, lo, kCellSizeIndex, 0}});
        // 8 x 8 characters of the cell, row by row.
        Bytes& chars = blocks[f].chars;
        chars.reserve(kCellBytes);
        for (int cy = 0; cy < kSize / 8; ++cy)
            for (int cx = 0; cx < kSize / 8; ++cx)
                for (int row = 0; row < 8; ++row)
                    for (int col = 0; col < 8; ++col)
                        chars.push_back(pictures[f][(cy * 8 + row) * kSize + cx * 8 + col]);
        recordBlocks.push_back(f);
    }
    return AssembleAnim(Palette(), blocks, recordBlocks);
}

}  // namespace

void WriteCurShapes(const Layout& layout, Report& report) {
    const std::string path = DataPath(layout, kName);
    if (!MakeDataFolder(layout, report))
        return;
    std::vector<std::string> problems;
    const Bytes file = BuildFile(problems);
    for (const std::string& p : problems)
        report.Problem(path, p);
    if (problems.empty())
        WriteFile(path, file, report);
}

void CheckCurShapes(const Layout& layout, Report& report) {
    const std::string path = DataPath(layout, kName);
    Bytes file;
    if (!ReadFile(path, file)) {
        report.Problem(path, "missing or unreadable");
        return;
    }
    std::vector<std::string> problems;
    const Bytes expected = BuildFile(problems);
    for (const std::string& p : problems)
        report.Problem(path, p);
    if (file.size() < size_t(kHeaderSize)) {
        report.Problem(path, "shorter than the 528-byte header");
        return;
    }
    const unsigned frames = file[518] | file[519] << 8;
    if (frames != g_CurPictureCount + 1) {
        report.Problem(path, "has " + std::to_string(frames) + " frames, the picture table " +
                                 std::to_string(g_CurPictureCount + 1));
        return;
    }
    if (file != expected)
        report.Problem(path, "differs from the pictures the picture table gives");
}

}  // namespace DataGen
