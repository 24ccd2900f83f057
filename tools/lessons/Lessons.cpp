#include "Lessons.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "LessonTable.h"
#include "audio/Narration.h"
#include "audio/Synth.h"
#include "formats/FmtLesson.h"
#include "formats/FmtPng.h"
#include "formats/OggVorbis.h"

namespace DataGen {

namespace {

// ---- Where things go on the 320 x 240 screen ---------------------------------------
// The application draws its replay and quit buttons at x 234 to 300, rows 18
// to 49, under the lesson: no picture reaches that far right.
const int kPictureX = 10, kPictureY = 62, kPictureW = 216, kPictureH = 148;
const int kCaptionX = 10, kCaptionY = 6, kCaptionW = 216, kCaptionH = 50;
const int kTallyX = 12, kTallyY = 214, kTallySize = 6, kTallyStep = 8, kTallyPerRow = 26;
const int kOriginY = 240;

const uint32_t kPaper = 0xFFFFFFFF;
const uint32_t kInk = 0x202040FF;
const uint32_t kOrange = 0xFF8000FF;
const uint32_t kCaptionPaper = 0xE8F0FFFF;
const uint32_t kClear = 0x00000000;

const char* const kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

const char* const kArtFolder = "Tutorials/Art/";
const char* const kAudioFolder = "Tutorials/Audio/";
const char* const kClipPrefix = "TUT_GEO.";

const std::vector<std::string> kPlainVoice = {"-v", "en-us", "-s", "150", "-p", "50", "-a", "100"};
const std::vector<std::string> kBritishVoice = {"-v", "en-gb", "-s", "150", "-p", "50", "-a", "100"};

// A frame lasts as long as its sentence needs; a lesson stays short enough
// for a child to follow to its end.
const unsigned kFirstFrameMs = 1000, kMinFrameMs = 400, kMaxFrameMs = 9000, kMaxLessonMs = 60000;
const unsigned kClipGapMs = 150;

// ---- Drawing --------------------------------------------------------------------------

struct P {
    double x, y;
};

void Stamp(RgbaImage& img, double x, double y, int half, uint32_t c) {
    const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx)
            img.Set(cx + dx, cy + dy, c);
}

// A dashed line keeps its dashes' rhythm through *phase, so that a curve
// made of short segments is dashed along its whole length.
void Line(RgbaImage& img, P a, P b, int half, uint32_t c, bool dashed = false, int* phase = nullptr) {
    const double len = std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    const int steps = std::max(1, static_cast<int>(std::ceil(len)));
    const int start = phase ? *phase : 0;
    if (phase)
        *phase += steps;
    for (int i = 0; i <= steps; ++i) {
        if (dashed && ((start + i) / 5) % 2)
            continue;
        const double t = static_cast<double>(i) / steps;
        Stamp(img, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, half, c);
    }
}

bool Inside(const std::vector<P>& poly, double x, double y) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        if ((poly[i].y > y) != (poly[j].y > y) &&
            x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    }
    return in;
}

void Fill(RgbaImage& img, const std::vector<P>& poly, uint32_t c) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (Inside(poly, x + 0.5, y + 0.5))
                img.Set(x, y, c);
}

std::vector<P> EllipsePoints(P c, double rx, double ry, double from = 0, double to = 360) {
    std::vector<P> pts;
    const double pi = 3.14159265358979323846;
    for (int i = 0; i <= 96; ++i) {
        const double a = (from + (to - from) * i / 96) * pi / 180;
        pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return pts;
}

std::vector<P> Regular(int n, P c, double r, double turnDegrees = 0) {
    std::vector<P> pts;
    const double pi = 3.14159265358979323846;
    for (int i = 0; i < n; ++i) {
        const double a = (turnDegrees - 90 + 360.0 * i / n) * pi / 180;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

std::vector<P> Box(double x, double y, double w, double h) { return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}; }

// One drawn thing: outlines are dark in the base picture; a part draws it in
// orange, thicker, or filled.
struct Prim {
    enum Kind { Outline, Path, Hidden, Area, Dot, Ticks, Arrows, Shade, Edges } kind;
    std::vector<P> pts;
    int count = 0;  // tick marks or arrowheads on the segment pts[0]-pts[1]
};

Prim Outline(const std::vector<P>& pts) { return {Prim::Outline, pts}; }
Prim Seg(P a, P b) { return {Prim::Path, {a, b}}; }
Prim HiddenSeg(P a, P b) { return {Prim::Hidden, {a, b}}; }
Prim Curve(const std::vector<P>& pts) { return {Prim::Path, pts}; }
Prim HiddenCurve(const std::vector<P>& pts) { return {Prim::Hidden, pts}; }
Prim Area(const std::vector<P>& pts) { return {Prim::Area, pts}; }
// A face's outline, thin and dark even when the face is lit, so that the
// faces lit side by side stay apart.
Prim Edges(const std::vector<P>& pts) { return {Prim::Edges, pts}; }
Prim Dot(P p) { return {Prim::Dot, {p}}; }
Prim TickMarks(P a, P b, int n) { return {Prim::Ticks, {a, b}, n}; }
// Arrowheads pointing from a to b: sides with the same marks are parallel.
Prim ParallelMarks(P a, P b, int n) { return {Prim::Arrows, {a, b}, n}; }
// A ball lit from the top left, so that it looks round and not flat.
Prim Shade(P c, double r) { return {Prim::Shade, {c, {r, 0}}}; }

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
        int phase = 0;
        for (size_t i = 0; i + 1 < p.pts.size(); ++i)
            Line(img, p.pts[i], p.pts[i + 1], half, c, p.kind == Prim::Hidden && !part, &phase);
        break;
    }
    case Prim::Area:
        if (part)
            Fill(img, p.pts, c);
        break;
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
        const P u = {(b.x - a.x) / len, (b.y - a.y) / len}, n = {-u.y, u.x};
        const P m = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        for (int i = 0; i < p.count; ++i) {
            if (p.kind == Prim::Ticks) {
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
        const double r = p.pts[1].x;
        const P light = {ctr.x - 0.4 * r, ctr.y - 0.4 * r};
        const uint32_t bright = part ? 0xFFE2C4FF : 0xF6FAFFFF, dark = part ? 0xC85A00FF : 0x7088B0FF;
        for (int y = static_cast<int>(ctr.y - r) - 1; y <= ctr.y + r + 1; ++y)
            for (int x = static_cast<int>(ctr.x - r) - 1; x <= ctr.x + r + 1; ++x) {
                if (std::hypot(x + 0.5 - ctr.x, y + 0.5 - ctr.y) > r)
                    continue;
                const double t = std::min(1.0, std::hypot(x + 0.5 - light.x, y + 0.5 - light.y) / (1.4 * r));
                img.Set(x, y, Mix(bright, dark, t * t));
            }
        break;
    }
    }
}

// ---- What a lesson shows -----------------------------------------------------------

// The parts a lesson lights, under the name a sentence gives them. A counted
// group is counted aloud, one part a frame, after its heading; the tally
// grows with it and every part counted so far stays lit. Any group is lit
// whole by a sentence that names its label.
struct Group {
    Group() {}
    Group(const std::string& h, const std::vector<std::vector<Prim>>& p, bool c = true, const std::string& l = "")
        : heading(h), parts(p), counted(c), label(l) {}
    std::string heading;  // spoken before the group's first count
    std::vector<std::vector<Prim>> parts;
    bool counted = true;
    std::string label;  // what a sentence calls it; empty: the heading
};

std::string LabelOf(const Group& g) { return g.label.empty() ? g.heading : g.label; }

// A group no count speaks, lit when a sentence names it.
Group Shown(const std::string& label, const std::vector<Prim>& prims) { return {label, {prims}, false, label}; }
Group Whole(const std::string& label, const std::vector<P>& pts) { return Shown(label, {Area(pts), Outline(pts)}); }

// A flat shape a lesson names, with the corners it is drawn from, so that
// its measures can be held against what its name means.
struct Named {
    std::string kind;  // "square", "rhombus", "scalene", "regular 6", ...
    std::vector<P> pts;
};

// A solid drawn with its true measures (the front face at its true shape,
// the depth the length the net must give) and, when a net is drawn beside
// it, the net's faces, at scale times those measures.
struct NetFact {
    std::string solid;  // "cube", "cuboid", "triangular prism", "square pyramid"
    double w = 0, h = 0, d = 0, scale = 0;
    std::vector<std::vector<P>> faces;
};

struct Model {
    std::vector<Prim> base;
    std::vector<Group> groups;
    std::vector<Named> shapes;
    std::vector<NetFact> nets;
    std::vector<NetFact> solids;  // every box drawn, net or not
};

// Each shape's parts are counted on their own: groups are never merged, and
// a prefix names whose parts they are ("triangle sides").
void Add(Model& m, const Model& other, const std::string& prefix = "") {
    m.base.insert(m.base.end(), other.base.begin(), other.base.end());
    for (Group g : other.groups) {
        g.heading = prefix + g.heading;
        if (!g.label.empty())
            g.label = prefix + g.label;
        m.groups.push_back(g);
    }
    m.shapes.insert(m.shapes.end(), other.shapes.begin(), other.shapes.end());
    m.nets.insert(m.nets.end(), other.nets.begin(), other.nets.end());
    m.solids.insert(m.solids.end(), other.solids.begin(), other.solids.end());
}

// Draws another shape in a lesson, lit whole when a sentence names it.
void AddShown(Model& m, const Model& other, const std::string& label) {
    m.base.insert(m.base.end(), other.base.begin(), other.base.end());
    m.groups.push_back(Shown(label, other.base));
    m.shapes.insert(m.shapes.end(), other.shapes.begin(), other.shapes.end());
    m.solids.insert(m.solids.end(), other.solids.begin(), other.solids.end());
}

// Draws another shape in a lesson without any of its groups.
void AddDrawing(Model& m, Model other) {
    other.groups.clear();
    Add(m, other);
}

P Unit(P from, P to) {
    const double len = std::hypot(to.x - from.x, to.y - from.y);
    return {(to.x - from.x) / len, (to.y - from.y) / len};
}

// A small square in the corner at p, its sides along the unit vectors u
// and v: the mark of a right angle.
Prim RightAngleMark(P p, P u, P v) {
    const double s = 9;
    return Curve({{p.x + u.x * s, p.y + u.y * s},
                  {p.x + u.x * s + v.x * s, p.y + u.y * s + v.y * s},
                  {p.x + v.x * s, p.y + v.y * s}});
}
Prim RightAngleAt(const std::vector<P>& pts, size_t i) {
    const P p = pts[i];
    return RightAngleMark(p, Unit(p, pts[(i + 1) % pts.size()]), Unit(p, pts[(i + pts.size() - 1) % pts.size()]));
}
// An arc inside the corner at i: the mark of an angle.
Prim AngleArc(const std::vector<P>& pts, size_t i, double r = 14) {
    const P p = pts[i];
    const P u = Unit(p, pts[(i + 1) % pts.size()]), v = Unit(p, pts[(i + pts.size() - 1) % pts.size()]);
    double a = std::atan2(u.y, u.x), b = std::atan2(v.y, v.x);
    const double pi = 3.14159265358979323846;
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

Group Sides(const std::vector<P>& pts, const char* heading = "sides") {
    Group g{heading, {}};
    for (size_t i = 0; i < pts.size(); ++i)
        g.parts.push_back({Seg(pts[i], pts[(i + 1) % pts.size()])});
    return g;
}
// Square corners carry their right-angle mark, lit with the corner.
Group Corners(const std::vector<P>& pts, bool square = false) {
    Group g{"corners", {}};
    for (size_t i = 0; i < pts.size(); ++i) {
        if (square)
            g.parts.push_back({Dot(pts[i]), RightAngleAt(pts, i)});
        else
            g.parts.push_back({Dot(pts[i])});
    }
    return g;
}
void RightAngles(Model& m, const std::vector<P>& pts) {
    for (size_t i = 0; i < pts.size(); ++i)
        m.base.push_back(RightAngleAt(pts, i));
}
Model Flat(const std::vector<P>& pts, const std::string& kind, bool corners = true) {
    Model m{{Outline(pts)}, {Sides(pts)}, {{kind, pts}}, {}, {}};
    if (corners)
        m.groups.push_back(Corners(pts));
    return m;
}
// Each shape is one part, named by its own group; small dots on a shape's
// corners make them easy to count.
Model Sorted(const std::vector<std::vector<P>>& shapes, const std::vector<std::string>& words,
             const std::vector<std::string>& kinds, bool dots = false) {
    Model m;
    for (size_t i = 0; i < shapes.size(); ++i) {
        m.base.push_back(Outline(shapes[i]));
        if (dots)
            for (const P& p : shapes[i])
                m.base.push_back(Dot(p));
        Group g{words[i], {{Area(shapes[i]), Outline(shapes[i])}}};
        m.groups.push_back(g);
        m.shapes.push_back({kinds[i], shapes[i]});
    }
    return m;
}

// A solid drawn as its edges, hidden ones dashed, with its corners and, in
// a net beside it, its faces; each net face beside the face of the solid it
// folds into, where that face is in sight.
struct Solid {
    NetFact fact;  // what the net must fold into
    std::vector<P> corners;
    std::vector<std::pair<int, int>> edges;
    std::vector<bool> hidden;
    std::vector<std::vector<P>> net;
    std::vector<std::vector<P>> seen;   // for each net face, the drawn face; empty: out of sight
    std::vector<std::vector<P>> sight;  // every face in sight, as drawn
    std::vector<P> base;                // the face it stands on, as drawn (in sight or not)
};

// Pictures made of one solid's parts, each lit whole: a sentence that names
// several kinds of part lights one kind a frame, never faces together with
// edges or corners.
std::vector<Prim> FacesInSight(const Solid& s) {
    std::vector<Prim> out;
    for (const std::vector<P>& f : s.sight) {
        out.push_back(Area(f));
        out.push_back(Edges(f));
    }
    return out;
}
std::vector<Prim> EdgeLines(const Solid& s) {
    std::vector<Prim> out;
    for (const auto& e : s.edges)
        out.push_back(Seg(s.corners[e.first], s.corners[e.second]));
    return out;
}
std::vector<Prim> CornerDots(const Solid& s) {
    std::vector<Prim> out;
    for (const P& p : s.corners)
        out.push_back(Dot(p));
    return out;
}
// The face a solid stands on, lit where it lies in the drawing, in front of
// what hides it.
std::vector<Prim> BaseFace(const Solid& s) { return {Area(s.base), Edges(s.base)}; }
// The parts of several pictures as one picture.
std::vector<Prim> Joined(const std::vector<std::vector<Prim>>& parts) {
    std::vector<Prim> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Each net face with the drawn face it folds into, where that is in sight.
std::vector<std::vector<Prim>> NetFaces(const Solid& s) {
    std::vector<std::vector<Prim>> out;
    for (size_t i = 0; i < s.net.size(); ++i) {
        std::vector<Prim> part = {Area(s.net[i]), Edges(s.net[i])};
        if (i < s.seen.size() && !s.seen[i].empty()) {
            part.push_back(Area(s.seen[i]));
            part.push_back(Edges(s.seen[i]));
        }
        out.push_back(part);
    }
    return out;
}
std::vector<Prim> NetOutline(const Solid& s) {
    std::vector<Prim> out;
    for (const std::vector<P>& f : s.net)
        out.push_back(Outline(f));
    return out;
}

// A solid with its net: its faces, edges and corners counted as asked, the
// net lit whole.
Model SolidModel(const Solid& s, bool faces, bool edges, bool corners) {
    Model m;
    Group f{"faces", {}}, e{"edges", {}}, c{"corners", {}};
    for (size_t i = 0; i < s.edges.size(); ++i) {
        const P a = s.corners[s.edges[i].first], b = s.corners[s.edges[i].second];
        m.base.push_back(s.hidden[i] ? HiddenSeg(a, b) : Seg(a, b));
        e.parts.push_back({Seg(a, b)});
    }
    if (faces) {
        for (const std::vector<P>& face : s.net)
            m.base.push_back(Outline(face));
        f.parts = NetFaces(s);
        m.groups.push_back(f);
        NetFact fact = s.fact;
        fact.faces = s.net;
        m.nets.push_back(fact);
        m.groups.push_back(Shown("net", NetOutline(s)));
    }
    for (const P& p : s.corners)
        c.parts.push_back({Dot(p)});
    if (edges)
        m.groups.push_back(e);
    if (corners)
        m.groups.push_back(c);
    if (s.fact.solid == "cube" || s.fact.solid == "cuboid")
        m.solids.push_back(s.fact);
    return m;
}

// The solid's base edges alone, for a shape drawn beside a lesson's own.
Model Drawn(const Solid& s) { return SolidModel(s, false, false, false); }

// A box w x h x d drawn at (x, y), its depth going up and right.
Solid BoxSolid(double x, double y, double w, double h, double d, double netX = 0, double netY = 0, double netS = 0) {
    Solid s;
    s.fact = {std::fabs(w - h) < 0.5 && std::fabs(h - d) < 0.5 ? "cube" : "cuboid", w, h, d, netS, {}};
    const double dx = d * 0.6, dy = -d * 0.6;
    s.corners = {{x, y},           {x + w, y},           {x + w, y + h},           {x, y + h},
                 {x + dx, y + dy}, {x + w + dx, y + dy}, {x + w + dx, y + h + dy}, {x + dx, y + h + dy}};
    s.edges = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    s.hidden = {false, false, false, false, false, false, true, true, false, false, false, true};
    // The net: a cross of the six faces (top, left, front, right, back,
    // bottom), scaled to fit.
    const double a = w * netS, b = h * netS, c = d * netS;
    s.net = {Box(netX + c, netY, a, c),
             Box(netX, netY + c, c, b),
             Box(netX + c, netY + c, a, b),
             Box(netX + c + a, netY + c, c, b),
             Box(netX + 2 * c + a, netY + c, a, b),
             Box(netX + c, netY + c + b, a, c)};
    const std::vector<P>& k = s.corners;
    s.seen = {{k[0], k[1], k[5], k[4]}, {}, {k[0], k[1], k[2], k[3]}, {k[1], k[5], k[6], k[2]}, {}, {}};
    s.sight = {s.seen[0], s.seen[2], s.seen[3]};
    s.base = {k[3], k[2], k[6], k[7]};
    return s;
}

// The base is drawn with its depth going up and right, far enough that the
// hidden back edge to the apex stays clear of the front one; the apex stands
// right over the base's centre, so the drawn height from that centre to the
// apex is the true one. A small pyramid's base is drawn deeper (tilt), so
// that it shows as more than a line.
Solid SquarePyramid(double x, double y, double w, double h, double netX = 0, double netY = 0, double netS = 0,
                    double tilt = 0.2) {
    Solid s;
    const double dx = 0.45 * w, dy = -tilt * w;
    const double height = h + dy / 2;
    s.fact = {"square pyramid", w, height, w, netS, {}};
    s.corners = {{x, y + h}, {x + w, y + h}, {x + w + dx, y + h + dy}, {x + dx, y + h + dy}, {x + w / 2 + dx / 2, y}};
    s.edges = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 4}, {2, 4}, {3, 4}};
    s.hidden = {false, false, true, true, false, false, false, true};
    // The net's triangles are the faces' true shape: as tall as a face's
    // slant height, from the apex down to the middle of a base edge.
    const double a = w * netS, t = std::hypot(height, w / 2) * netS;
    const P c0 = {netX + t, netY + t}, c1 = {c0.x + a, c0.y}, c2 = {c0.x + a, c0.y + a}, c3 = {c0.x, c0.y + a};
    s.net = {Box(c0.x, c0.y, a, a),
             {c0, c1, {c0.x + a / 2, c0.y - t}},
             {c1, c2, {c1.x + t, c1.y + a / 2}},
             {c2, c3, {c3.x + a / 2, c3.y + t}},
             {c3, c0, {c0.x - t, c0.y + a / 2}}};
    const std::vector<P>& k = s.corners;
    // In sight: the front face and the right one (the net's bottom and right triangles).
    s.seen = {{}, {}, {k[1], k[2], k[4]}, {k[0], k[1], k[4]}, {}};
    s.sight = {s.seen[2], s.seen[3]};
    s.base = {k[0], k[1], k[2], k[3]};
    return s;
}

// A triangular pyramid: a base of three corners, two at the front and one
// behind, and the apex over the base's middle.
Solid TriangularPyramid(double x, double y, double w, double h) {
    Solid s;
    s.fact = {"triangular pyramid", w, h, w, 0, {}};
    s.corners = {{x, y + h}, {x + w, y + h}, {x + w * 0.7, y + h - w * 0.35}, {x + w * 0.56, y}};
    s.edges = {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 3}, {2, 3}};
    s.hidden = {false, false, true, false, false, false};
    const std::vector<P>& k = s.corners;
    s.sight = {{k[0], k[1], k[3]}, {k[1], k[2], k[3]}};
    s.base = {k[0], k[1], k[2]};
    return s;
}

Solid TriangularPrism(double x, double y, double w, double h, double d, double netX = 0, double netY = 0,
                      double netS = 0) {
    Solid s;
    const double dx = d * 0.7, dy = -d * 0.4;
    s.corners = {{x, y + h},           {x + w, y + h},           {x + w / 2, y},
                 {x + dx, y + h + dy}, {x + w + dx, y + h + dy}, {x + w / 2 + dx, y + dy}};
    s.edges = {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {0, 3}, {1, 4}, {2, 5}};
    // Seen from the front, up and right: the back face, the bottom and the
    // left face are hidden, and so is every edge between two of them.
    s.hidden = {false, false, false, true, false, true, true, false, false};
    s.fact = {"triangular prism", w, h, d, netS, {}};
    // The net: the three side faces in a row, as wide as the end triangle's
    // sides (slanted, base, slanted) and as long as the prism; the two end
    // triangles, the drawn front face's true shape, on the base's face.
    const double base = w * netS, tall = h * netS, len = d * netS;
    const double slant = std::hypot(w / 2, h) * netS;
    const double x0 = netX, x1 = x0 + slant, x2 = x1 + base, top = netY + tall;
    s.net = {Box(x0, top, slant, len),
             Box(x1, top, base, len),
             Box(x2, top, slant, len),
             {{x1, top}, {x2, top}, {x1 + base / 2, netY}},
             {{x1, top + len}, {x2, top + len}, {x1 + base / 2, top + len + tall}}};
    const std::vector<P>& k = s.corners;
    s.seen = {{}, {}, {k[1], k[4], k[5], k[2]}, {k[0], k[1], k[2]}, {}};
    s.sight = {s.seen[2], s.seen[3]};
    // It stands on an end, as a prism is named by its ends.
    s.base = {k[0], k[1], k[2]};
    return s;
}

// A prism whose ends are regular n-gons, the front end facing us and the
// back one offset by (dx, dy): a side face is in sight when it leans out
// towards the offset. Drawn small, its hidden edges are left out; drawn
// to have its corners counted, they are dashed.
Solid RegularPrism(int n, P c, double r, double dx, double dy, bool dashHidden = false) {
    Solid s;
    s.fact = {"prism", 0, 0, 0, 0, {}};
    const std::vector<P> front = Regular(n, c, r, n % 2 ? 0 : 180.0 / n);
    s.corners = front;
    for (const P& p : front)
        s.corners.push_back({p.x + dx, p.y + dy});
    std::vector<bool> faceSeen;
    for (int i = 0; i < n; ++i) {
        const P a = front[i], b = front[(i + 1) % n];
        P normal = {b.y - a.y, a.x - b.x};
        if (normal.x * ((a.x + b.x) / 2 - c.x) + normal.y * ((a.y + b.y) / 2 - c.y) < 0)
            normal = {-normal.x, -normal.y};
        faceSeen.push_back(normal.x * dx + normal.y * dy > 0);
    }
    s.sight = {front};
    for (int i = 0; i < n; ++i) {
        const bool back = faceSeen[i], side = faceSeen[i] || faceSeen[(i + n - 1) % n];
        if (back || dashHidden) {
            s.edges.push_back({n + i, n + (i + 1) % n});
            s.hidden.push_back(!back);
        }
        s.edges.push_back({i, (i + 1) % n});
        s.hidden.push_back(false);
        if (side || dashHidden) {
            s.edges.push_back({i, n + i});
            s.hidden.push_back(!side);
        }
        if (faceSeen[i])
            s.sight.push_back({s.corners[i], s.corners[(i + 1) % n], s.corners[n + (i + 1) % n], s.corners[n + i]});
    }
    s.base = front;
    return s;
}

Model CircleModel(P c, double r) {
    Model m;
    m.base = {Curve(EllipsePoints(c, r, r))};
    m.groups = {{"curved line", {{Curve(EllipsePoints(c, r, r))}}}};
    return m;
}

// Shaded so it looks round, with its equator half hidden behind it.
Model SphereModel(P c, double r) {
    Model m;
    m.base = {Shade(c, r), Curve(EllipsePoints(c, r, r)), Curve(EllipsePoints(c, r, r * 0.3, 0, 180)),
              HiddenCurve(EllipsePoints(c, r, r * 0.3, 180, 360))};
    m.groups = {{"curved surface", {{Shade(c, r), Curve(EllipsePoints(c, r, r))}}}};
    return m;
}

// A cylinder standing on its base: the flat circles counted, top then
// bottom (its base), and the curved surface in sight, which runs from the
// front of the bottom circle up to the front of the top one and covers
// nothing of the top.
Model CylinderModel(P top, double rx, double h) {
    const double ry = rx * 0.35;
    const P bottom = {top.x, top.y + h};
    Model m;
    m.base = {Curve(EllipsePoints(top, rx, ry)), Curve(EllipsePoints(bottom, rx, ry, 0, 180)),
              HiddenCurve(EllipsePoints(bottom, rx, ry, 180, 360)), Seg({top.x - rx, top.y}, {bottom.x - rx, bottom.y}),
              Seg({top.x + rx, top.y}, {bottom.x + rx, bottom.y})};
    std::vector<P> side = EllipsePoints(bottom, rx, ry, 0, 180);
    const std::vector<P> topFront = EllipsePoints(top, rx, ry, 0, 180);
    side.insert(side.end(), topFront.rbegin(), topFront.rend());
    m.groups = {{"flat circles",
                 {{Area(EllipsePoints(top, rx, ry)), Curve(EllipsePoints(top, rx, ry))},
                  {Area(EllipsePoints(bottom, rx, ry)), Curve(EllipsePoints(bottom, rx, ry))}}},
                {"curved surface", {{Area(side), Edges(side)}}}};
    return m;
}
// What a round solid's groups hold: its flat circles, top first, and its
// base, the circle it stands on.
std::vector<Prim> FlatCircles(const Model& round) { return Joined(round.groups[0].parts); }
std::vector<Prim> RoundBase(const Model& round) { return round.groups[0].parts.back(); }

Model ConeModel(P apex, double rx, double h) {
    const double ry = rx * 0.35;
    const P base = {apex.x, apex.y + h};
    Model m;
    m.base = {Curve(EllipsePoints(base, rx, ry, 0, 180)), HiddenCurve(EllipsePoints(base, rx, ry, 180, 360)),
              Seg(apex, {base.x - rx, base.y}), Seg(apex, {base.x + rx, base.y})};
    std::vector<P> side = EllipsePoints(base, rx, ry, 0, 180);
    side.push_back(apex);
    m.groups = {{"flat circle", {{Area(EllipsePoints(base, rx, ry)), Curve(EllipsePoints(base, rx, ry))}}},
                {"curved surface", {{Area(side)}}},
                {"point", {{Dot(apex)}}}};
    m.base.push_back(Dot(apex));
    return m;
}

// ---- The lessons -------------------------------------------------------------------

struct LessonText {
    std::string title;  // the caption's first line
    std::string intro;  // spoken first
    std::string rule;   // spoken last, in short clips
};

struct Lesson {
    const tLessonRow* row;
    bool uk;
    LessonText text;
    Model model;
};

const P kMid = {108, 74};

// Equal sides carry the same number of ticks, which stay in sight when the
// side is lit.
void MarkEqualSides(Model& m, const std::vector<P>& pts, const std::vector<int>& ticks) {
    for (size_t i = 0; i < pts.size(); ++i)
        m.base.push_back(TickMarks(pts[i], pts[(i + 1) % pts.size()], ticks[i]));
}
// A kite's two pairs of equal sides: one tick on the pair from its first
// corner, two on the other.
void MarkKite(Model& m, const std::vector<P>& kite) { MarkEqualSides(m, kite, {1, 2, 2, 1}); }
std::vector<Prim> SideSegs(const std::vector<P>& pts) {
    std::vector<Prim> out;
    for (size_t i = 0; i < pts.size(); ++i)
        out.push_back(Seg(pts[i], pts[(i + 1) % pts.size()]));
    return out;
}
std::vector<Prim> CornerDots(const std::vector<P>& pts) {
    std::vector<Prim> out;
    for (const P& p : pts)
        out.push_back(Dot(p));
    return out;
}

// The triangle's and the square's sides and corners counted, then a
// pentagon and a kite, whose sides the rule names.
Model SidesCornersModel(bool) {
    Model m;
    Add(m, Flat(Regular(3, {50, 62}, 46), "equilateral"), "triangle ");
    Add(m, Flat(Box(108, 18, 66, 66), "square"), "square ");
    const std::vector<P> pent = Regular(5, {60, 118}, 24), kite = {{150, 92}, {168, 108}, {150, 140}, {132, 108}};
    m.base.push_back(Outline(pent));
    m.base.push_back(Outline(kite));
    MarkKite(m, kite);
    m.groups.push_back(Shown("pentagon sides", SideSegs(pent)));
    m.groups.push_back(Shown("kite sides", SideSegs(kite)));
    m.shapes.push_back({"regular 5", pent});
    m.shapes.push_back({"kite", kite});
    return m;
}
// A circle and, beside it, an oval: longer one way.
Model CircleLesson(bool) {
    Model m = CircleModel({66, 74}, 52);
    m.groups.push_back(
        Shown("circle", {Area(EllipsePoints({66, 74}, 52, 52)), Curve(EllipsePoints({66, 74}, 52, 52))}));
    m.base.push_back(Curve(EllipsePoints({168, 74}, 42, 24)));
    m.groups.push_back(
        Shown("oval", {Area(EllipsePoints({168, 74}, 42, 24)), Curve(EllipsePoints({168, 74}, 42, 24))}));
    return m;
}
// A square standing on a side, the same shape turned onto a corner, each
// corner marked as a right angle, and a cube, which is not flat.
Model SquareModel(bool) {
    const std::vector<P> sq = Box(12, 26, 78, 78);
    const std::vector<P> turned = {{138, 24}, {174, 60}, {138, 96}, {102, 60}};
    Model m{{Outline(sq)}, {Sides(sq), Corners(sq, true)}, {{"square", sq}, {"square", turned}}, {}, {}};
    MarkEqualSides(m, sq, {1, 1, 1, 1});
    RightAngles(m, sq);
    m.base.push_back(Outline(turned));
    RightAngles(m, turned);
    m.groups.push_back(Whole("square", sq));
    m.groups.push_back(Whole("turned square", turned));
    AddShown(m, Drawn(BoxSolid(168, 106, 26, 26, 26)), "cube");
    return m;
}
// A rectangle, and a box, which is not flat.
Model RectangleModel(bool) {
    const std::vector<P> r = Box(12, 16, 140, 70);
    Model m;
    m.base = {Outline(r)};
    RightAngles(m, r);
    m.groups = {{"long sides", {{Seg(r[0], r[1])}, {Seg(r[2], r[3])}}},
                {"short sides", {{Seg(r[1], r[2])}, {Seg(r[3], r[0])}}},
                Corners(r, true),
                Whole("rectangle", r)};
    m.shapes = {{"rectangle", r}};
    AddShown(m, Drawn(BoxSolid(136, 112, 50, 26, 22)), "box");
    return m;
}
Model TriangleModel(bool) {
    const std::vector<P> t = {{108, 14}, {188, 134}, {28, 134}};
    Model m = Flat(t, "triangle");
    m.groups.push_back(Whole("triangle", t));
    return m;
}
Model PentagonModel(bool) {
    const std::vector<P> p = Regular(5, {108, 78}, 66);
    Model m = Flat(p, "regular 5");
    m.groups.push_back(Whole("pentagon", p));
    return m;
}
// The hexagon counted, an octagon beside it.
Model HexagonModel(bool) {
    const std::vector<P> hex = Regular(6, {64, 74}, 56, 30), oct = Regular(8, {168, 74}, 42, 22.5);
    Model m = Flat(hex, "regular 6");
    m.groups.push_back(Whole("hexagon", hex));
    m.base.push_back(Outline(oct));
    m.groups.push_back(Whole("octagon", oct));
    m.groups.push_back(Shown("octagon corners", CornerDots(oct)));
    m.shapes.push_back({"regular 8", oct});
    return m;
}
// A parallelogram's sides with arrowheads: one on one pair, two on the
// other, pointing the same way along each pair.
void MarkParallel(Model& m, const std::vector<P>& q) {
    m.base.push_back(ParallelMarks(q[0], q[1], 1));
    m.base.push_back(ParallelMarks(q[3], q[2], 1));
    m.base.push_back(ParallelMarks(q[3], q[0], 2));
    m.base.push_back(ParallelMarks(q[2], q[1], 2));
}
Group ParallelSides(const std::vector<P>& q) {
    return {"parallel sides", {{Seg(q[0], q[1]), Seg(q[2], q[3])}, {Seg(q[1], q[2]), Seg(q[3], q[0])}}};
}
// A long parallelogram with its parallel sides counted, beside a rhombus
// (four equal sides), a rectangle (square corners) and, apart from them, a
// kite, which is no parallelogram.
Model ParallelogramModel(bool) {
    const std::vector<P> q = {{34, 14}, {124, 14}, {100, 62}, {10, 62}};
    const double h = 23 * std::sqrt(3.0);
    const std::vector<P> rhombus = {{142, 62}, {188, 62}, {211, 62 - h}, {165, 62 - h}};
    const std::vector<P> rect = Box(14, 88, 84, 48);
    const std::vector<P> kite = {{172, 78}, {198, 98}, {172, 142}, {146, 98}};
    Model m;
    m.base = {Outline(q), Outline(rhombus), Outline(rect), Outline(kite)};
    MarkParallel(m, q);
    MarkEqualSides(m, rhombus, {1, 1, 1, 1});
    MarkKite(m, kite);
    RightAngles(m, rect);
    m.groups = {ParallelSides(q),
                {"a rhombus", {{Area(rhombus), Outline(rhombus)}}, true, "rhombus"},
                {"a rectangle", {{Area(rect), Outline(rect)}}, true, "rectangle"},
                {"a kite, not a parallelogram", {{Area(kite), Outline(kite)}}, true, "kite"},
                Whole("parallelogram", q),
                Shown("rhombus sides", SideSegs(rhombus)),
                Shown("rectangle corners", Joined(Corners(rect, true).parts)),
                Shown("kite sides", SideSegs(kite))};
    m.shapes = {{"parallelogram", q}, {"rhombus", rhombus}, {"rectangle", rect}, {"kite", kite}};
    return m;
}
// The parallelograms along the top (a parallelogram, a rhombus, a square)
// and the rectangle below them; the kite and the shape with one pair of
// parallel sides, which are not parallelograms, beside it.
Model ParallelogramsModel(bool) {
    const std::vector<P> q = {{24, 14}, {84, 14}, {64, 56}, {4, 56}};
    const double h = 20 * std::sqrt(3.0);
    const std::vector<P> rhombus = {{94, 56}, {134, 56}, {154, 56 - h}, {114, 56 - h}};
    const std::vector<P> square = Box(166, 16, 40, 40);
    const std::vector<P> rect = Box(6, 92, 70, 40);
    const std::vector<P> kite = {{110, 80}, {130, 96}, {110, 140}, {90, 96}};
    const std::vector<P> trap = {{160, 92}, {194, 92}, {210, 134}, {144, 134}};
    Model m;
    m.base = {Outline(q), Outline(rhombus), Outline(square), Outline(rect), Outline(kite), Outline(trap)};
    MarkParallel(m, q);
    MarkEqualSides(m, rhombus, {1, 1, 1, 1});
    MarkKite(m, kite);
    RightAngles(m, square);
    RightAngles(m, rect);
    m.base.push_back(ParallelMarks(trap[0], trap[1], 1));
    m.base.push_back(ParallelMarks(trap[3], trap[2], 1));
    m.groups = {ParallelSides(q),
                Whole("parallelogram", q),
                Shown("rhombus", {Area(rhombus), Outline(rhombus)}),
                Shown("rectangle", {Area(rect), Outline(rect)}),
                Shown("square", {Area(square), Outline(square)}),
                Whole("kite", kite),
                Whole("one pair of parallel sides", trap)};
    m.shapes = {{"parallelogram", q}, {"rhombus", rhombus}, {"square", square},
                {"rectangle", rect},  {"kite", kite},       {"trapezoid", trap}};
    return m;
}
// Three to eight sides, each shape named with the number of its sides, every
// corner dotted so that it can be counted, and a circle.
Model PolygonModel(bool) {
    std::vector<std::vector<P>> shapes;
    std::vector<std::string> words, kinds;
    const char* const names[] = {"a triangle", "a square", "a pentagon", "a hexagon", "a heptagon", "an octagon"};
    const char* counts[] = {"three", "four", "five", "six", "seven", "eight"};
    for (int n = 3; n <= 8; ++n) {
        const P c = n <= 6 ? P{28 + 52.0 * (n - 3), 34} : P{40 + 80.0 * (n - 7), 106};
        shapes.push_back(Regular(n, c, n <= 6 ? 24 : 34, n % 2 ? 0 : 180.0 / n));
        words.push_back(std::string(names[n - 3]) + ", " + counts[n - 3] + " sides");
        kinds.push_back("regular " + std::to_string(n));
    }
    Model m = Sorted(shapes, words, kinds, true);
    Group all = Shown("polygon", {});
    for (const auto& shape : shapes)
        all.parts[0].push_back(Outline(shape));
    m.groups.push_back(all);
    m.base.push_back(Curve(EllipsePoints({184, 106}, 24, 24)));
    m.groups.push_back(
        Shown("circle", {Area(EllipsePoints({184, 106}, 24, 24)), Curve(EllipsePoints({184, 106}, 24, 24))}));
    return m;
}
// The shape with one pair of parallel sides has different names in American
// and British English, so it is described, in words right in both. A
// triangle and a pentagon beside them are no quadrilaterals.
Model QuadrilateralModel(bool) {
    const double h = 17 * std::sqrt(3.0);
    const std::vector<P> square = Box(12, 14, 52, 52), rect = Box(76, 20, 76, 42),
                         rhombus = {{160, 62}, {194, 62}, {211, 62 - h}, {177, 62 - h}},
                         trap = {{30, 86}, {70, 86}, {90, 136}, {10, 136}},
                         kite = {{140, 80}, {166, 104}, {140, 142}, {114, 104}};
    Model m = Sorted({square, rect, rhombus, trap, kite},
                     {"a square", "a rectangle", "a rhombus", "a shape with one pair of parallel sides", "a kite"},
                     {"square", "rectangle", "rhombus", "trapezoid", "kite"});
    Group all = Shown("quadrilateral", {});
    for (const auto& shape : {square, rect, rhombus, trap, kite})
        all.parts[0].push_back(Outline(shape));
    m.groups.push_back(all);
    const std::vector<P> tri = Regular(3, {194, 94}, 18), pent = Regular(5, {194, 128}, 16);
    m.base.push_back(Outline(tri));
    m.base.push_back(Outline(pent));
    m.groups.push_back(Whole("triangle", tri));
    m.groups.push_back(Whole("pentagon", pent));
    m.shapes.push_back({"equilateral", tri});
    m.shapes.push_back({"regular 5", pent});
    RightAngles(m, square);
    RightAngles(m, rect);
    MarkEqualSides(m, rhombus, {1, 1, 1, 1});
    MarkKite(m, kite);
    m.base.push_back(ParallelMarks(trap[0], trap[1], 1));
    m.base.push_back(ParallelMarks(trap[3], trap[2], 1));
    return m;
}
// A triangle whose equal sides carry tick marks.
Model MarkedTriangle(const std::vector<P>& tri, const int (&ticks)[3], const std::string& kind) {
    Model m = Flat(tri, kind, false);
    for (int i = 0; i < 3; ++i) {
        if (ticks[i])
            m.base.push_back(TickMarks(tri[i], tri[(i + 1) % 3], ticks[i]));
    }
    m.groups.push_back(Whole("triangle", tri));
    return m;
}
Model EquilateralModel(bool) {
    const std::vector<P> tri = Regular(3, {108, 84}, 70);
    Model m = MarkedTriangle(tri, {1, 1, 1}, "equilateral");
    Group angles = Shown("angles", {});
    for (size_t i = 0; i < 3; ++i) {
        m.base.push_back(AngleArc(tri, i));
        angles.parts[0].push_back(AngleArc(tri, i));
    }
    m.groups.push_back(angles);
    return m;
}
// Only the two equal sides are counted: the count ends on the rule's "two".
Model IsoscelesModel(bool) {
    const std::vector<P> tri = {{108, 10}, {158, 138}, {58, 138}};
    Model m = MarkedTriangle(tri, {1, 0, 1}, "isosceles");
    m.groups[0] = {"equal sides", {{Seg(tri[0], tri[1])}, {Seg(tri[2], tri[0])}}};
    Group corners = Corners(tri);
    corners.counted = false;
    m.groups.push_back(corners);
    return m;
}
// Sides of about 110, 140 and 165 pixels, marked with one, two and three
// ticks; beside it a right-angled triangle, named before its square corner.
Model ScaleneModel(bool) {
    const std::vector<P> tri = {{20, 134}, {185, 134}, {79.8, 41.7}};
    Model m = MarkedTriangle(tri, {3, 2, 1}, "scalene");
    const std::vector<P> right = {{150, 54}, {206, 54}, {150, 14}};
    const Prim mark = RightAngleMark(right[0], {1, 0}, {0, -1});
    m.base.push_back(Outline(right));
    m.base.push_back(mark);
    m.groups.push_back(Whole("right-angled triangle", right));
    m.groups.push_back(Shown("right angle", {mark, Dot(right[0])}));
    m.shapes.push_back({"right triangle", right});
    return m;
}
// What the flat shapes and the solid shapes of a lesson are lit by together.
void FlatAndSolidGroups(Model& m, const std::vector<Prim>& flat, const std::vector<Prim>& solid) {
    m.groups.push_back(Shown("flat shapes", flat));
    m.groups.push_back(Shown("solid shapes", solid));
}
// Flat shapes along the top and solid shapes along the bottom, each named
// in turn, lit alone.
Model FlatOverSolid(const std::vector<std::vector<P>>& flat, const std::vector<std::string>& flatWords,
                    const std::vector<std::string>& flatKinds, const std::vector<Model>& solid,
                    const std::vector<std::string>& solidWords) {
    Model m;
    std::vector<Prim> flatAll, solidAll;
    for (size_t i = 0; i < flat.size(); ++i) {
        const std::vector<Prim> drawn =
            flatKinds[i] == "circle" ? std::vector<Prim>{Curve(flat[i])} : std::vector<Prim>{Outline(flat[i])};
        m.base.insert(m.base.end(), drawn.begin(), drawn.end());
        std::vector<Prim> lit = drawn;
        lit.insert(lit.begin(), Area(flat[i]));
        m.groups.push_back({flatWords[i], {lit}});
        if (flatKinds[i] != "circle")
            m.shapes.push_back({flatKinds[i], flat[i]});
        flatAll.insert(flatAll.end(), lit.begin(), lit.end());
    }
    for (size_t i = 0; i < solid.size(); ++i) {
        m.base.insert(m.base.end(), solid[i].base.begin(), solid[i].base.end());
        m.groups.push_back({solidWords[i], {solid[i].base}});
        m.solids.insert(m.solids.end(), solid[i].solids.begin(), solid[i].solids.end());
        solidAll.insert(solidAll.end(), solid[i].base.begin(), solid[i].base.end());
    }
    FlatAndSolidGroups(m, flatAll, solidAll);
    return m;
}
Model ShapeModel(bool) {
    return FlatOverSolid(
        {Regular(3, {28, 38}, 24), Box(62, 16, 38, 38), Regular(6, {132, 35}, 22, 30), Regular(8, {182, 35}, 22, 22.5)},
        {"a triangle", "a square", "a hexagon", "an octagon"}, {"equilateral", "square", "regular 6", "regular 8"},
        {Drawn(BoxSolid(6, 114, 24, 24, 24)), SphereModel({68, 118}, 17), ConeModel({108, 84}, 17, 52),
         CylinderModel({148, 94}, 16, 40), Drawn(TriangularPrism(172, 100, 28, 30, 16))},
        {"a cube", "a sphere", "a cone", "a cylinder", "a triangular prism"});
}
Model FlatAndSolidModel(bool) {
    return FlatOverSolid({EllipsePoints({28, 36}, 20, 20), Box(58, 18, 50, 34), Regular(6, {134, 36}, 20, 30),
                          Regular(3, {186, 40}, 22)},
                         {"a circle", "a rectangle", "a hexagon", "a triangle"},
                         {"circle", "rectangle", "regular 6", "equilateral"},
                         {ConeModel({28, 84}, 19, 50), Drawn(TriangularPrism(56, 102, 36, 32, 18)),
                          Drawn(RegularPrism(6, {132, 116}, 18, 12, -8)), Drawn(BoxSolid(172, 108, 24, 24, 24))},
                         {"a cone", "a triangular prism", "a hexagonal prism", "a cube"});
}
std::string BoxWord(bool uk) { return uk ? "cuboid" : "rectangular prism"; }

// A cube and its net along the top, with a flat circle and triangle; below
// them every solid whose flat faces the lesson names, each lit by its faces
// in sight, its base, or whole.
Model CubeFacesModel(bool uk) {
    const Solid cube = BoxSolid(4, 24, 32, 32, 32, 62, 6, 0.5);
    Model m = Drawn(cube);
    for (const std::vector<P>& face : cube.net)
        m.base.push_back(Outline(face));
    NetFact fact = cube.fact;
    fact.faces = cube.net;
    m.nets.push_back(fact);
    m.groups.push_back(Shown("cube faces", Joined(NetFaces(cube))));
    // The one part shown under its own heading: the net, lit whole.
    m.groups.push_back({"its net, the cube opened out flat", {NetOutline(cube)}, true, "cube net"});
    const std::vector<P> tri = Regular(3, {190, 32}, 17);
    m.base.push_back(Curve(EllipsePoints({150, 30}, 13, 13)));
    m.base.push_back(Outline(tri));
    m.groups.push_back(
        Shown("circle", {Area(EllipsePoints({150, 30}, 13, 13)), Curve(EllipsePoints({150, 30}, 13, 13))}));
    m.groups.push_back(Whole("flat triangle", tri));
    m.shapes.push_back({"equilateral", tri});
    const Model cylinder = CylinderModel({28, 68}, 16, 30), cone = ConeModel({80, 64}, 16, 34);
    AddShown(m, cylinder, "cylinder");
    m.groups.push_back(Shown("cylinder faces", FlatCircles(cylinder)));
    m.groups.push_back(Shown("circle base", RoundBase(cylinder)));
    AddDrawing(m, cone);
    m.groups.push_back(Shown("cone face", cone.groups[0].parts[0]));
    AddShown(m, SphereModel({130, 84}, 19), "sphere");
    const Solid pyramid = SquarePyramid(164, 66, 32, 36, 0, 0, 0, 0.35), prism = TriangularPrism(4, 118, 26, 24, 16),
                box = BoxSolid(50, 124, 28, 16, 14), triangular = TriangularPyramid(94, 112, 32, 30),
                six = RegularPrism(6, {146, 128}, 14, 10, -6), five = RegularPrism(5, {184, 128}, 14, 10, -6);
    Add(m, Drawn(pyramid));
    Add(m, Drawn(prism));
    Add(m, Drawn(box));
    Add(m, Drawn(triangular));
    Add(m, Drawn(six));
    Add(m, Drawn(five));
    m.groups.push_back(Shown(BoxWord(uk) + " faces", FacesInSight(box)));
    m.groups.push_back(Shown("pyramid faces", FacesInSight(pyramid)));
    m.groups.push_back(Shown("prism faces", FacesInSight(prism)));
    m.groups.push_back(Shown("square base", BaseFace(pyramid)));
    m.groups.push_back(Shown("triangle base", BaseFace(prism)));
    m.groups.push_back(Shown("triangle pyramid faces", FacesInSight(triangular)));
    m.groups.push_back(Shown("six-sided prism faces", FacesInSight(six)));
    m.groups.push_back(Shown("five-sided prism faces", FacesInSight(five)));
    return m;
}
// A triangular prism and its net, its parts counted, and a cylinder; below
// them a rectangular prism, a pentagonal and a hexagonal prism with their
// hidden edges dashed, whose corners and edges are said, each lit by the
// parts a sentence names.
Model FacesCornersModel(bool) {
    const Solid prism = TriangularPrism(6, 26, 60, 52, 44, 106, 4, 0.45);
    Model m;
    Add(m, SolidModel(prism, true, true, true), "prism ");
    const std::vector<std::vector<Prim>> faces = m.groups[0].parts;
    m.groups.push_back(Shown("triangular prism", Drawn(prism).base));
    m.groups.push_back(Shown("prism end faces", Joined({faces[3], faces[4]})));
    m.groups.push_back(Shown("prism side faces", Joined({faces[0], faces[1], faces[2]})));
    const Solid box = BoxSolid(6, 108, 44, 28, 22), five = RegularPrism(5, {94, 118}, 22, 14, -9, true),
                six = RegularPrism(6, {158, 116}, 24, 16, -10, true);
    Add(m, Drawn(box));
    Add(m, Drawn(five));
    Add(m, Drawn(six));
    m.groups.push_back(Shown("rectangular prism faces", FacesInSight(box)));
    m.groups.push_back(Shown("pentagonal prism faces", FacesInSight(five)));
    m.groups.push_back(Shown("pentagonal prism vertices", CornerDots(five)));
    m.groups.push_back(Shown("hexagonal prism faces", FacesInSight(six)));
    m.groups.push_back(Shown("hexagonal prism edges", EdgeLines(six)));
    const Model cylinder = CylinderModel({202, 12}, 9, 40);
    AddDrawing(m, cylinder);
    m.groups.push_back(Shown("cylinder faces", FlatCircles(cylinder)));
    return m;
}
// A shaded sphere, a flat circle beside it and a cylinder, which rolls too.
Model SphereLesson(bool) {
    Model m = SphereModel({64, 78}, 48);
    m.groups.push_back(Shown("sphere", m.groups[0].parts[0]));
    m.base.push_back(Curve(EllipsePoints({172, 36}, 22, 22)));
    m.groups.push_back(
        Shown("circle", {Area(EllipsePoints({172, 36}, 22, 22)), Curve(EllipsePoints({172, 36}, 22, 22))}));
    AddShown(m, CylinderModel({172, 86}, 20, 44), "cylinder");
    return m;
}
// The cube's faces, edges and corners counted; every face lit again as the
// square it is.
Model CubeModel(bool) {
    const Solid s = BoxSolid(14, 56, 60, 60, 60, 118, 30, 0.35);
    Model m = SolidModel(s, true, true, true);
    m.groups.push_back(Shown("cube", Drawn(s).base));
    m.groups.push_back(Shown("square face", Joined(m.groups[0].parts)));
    return m;
}
Model CuboidModel(bool uk, bool all) {
    const Solid s = BoxSolid(8, 66, 80, 44, 40, 118, 40, 0.33);
    Model m = SolidModel(s, true, all, all);
    m.groups.push_back(Shown(BoxWord(uk), Drawn(s).base));
    if (all)
        m.groups.push_back(Shown("rectangle base", Joined({m.groups[0].parts[5], BaseFace(s)})));
    return m;
}
Model CuboidFacesModel(bool uk) { return CuboidModel(uk, false); }
Model CuboidAllModel(bool uk) { return CuboidModel(uk, true); }
// A triangular prism and its net; a rectangular prism, a pentagonal prism
// and a hexagonal prism below, prisms too.
Model PrismModel(bool uk) {
    const Solid s = TriangularPrism(8, 40, 56, 50, 40, 124, 8, 0.4);
    Model m = SolidModel(s, true, false, false);
    const std::vector<std::vector<Prim>> faces = m.groups[0].parts;
    m.groups.push_back(Shown("triangular prism", Drawn(s).base));
    m.groups.push_back(Shown("triangles", Joined({faces[3], faces[4]})));
    m.groups.push_back(Shown("rectangles", Joined({faces[0], faces[1], faces[2]})));
    m.groups.push_back(Shown("ends", Joined({faces[3], faces[4]})));
    const Solid box = BoxSolid(8, 112, 40, 24, 20), five = RegularPrism(5, {90, 120}, 18, 14, -9),
                six = RegularPrism(6, {150, 120}, 18, 14, -9);
    AddShown(m, Drawn(box), BoxWord(uk));
    m.groups.push_back(Shown(BoxWord(uk) + " edges", EdgeLines(box)));
    m.groups.push_back(Shown(BoxWord(uk) + " vertices", CornerDots(box)));
    Add(m, Drawn(five));
    Add(m, Drawn(six));
    m.groups.push_back(Shown("pentagonal prism faces", FacesInSight(five)));
    m.groups.push_back(Shown("hexagonal prism faces", FacesInSight(six)));
    return m;
}
// The cone with a cylinder beside it: the cylinder rolls and stacks.
Model ConeLesson(bool) {
    Model m = ConeModel({70, 16}, 50, 104);
    m.groups.push_back(Shown("cone", m.base));
    m.groups.push_back(Shown("circle base", m.groups[0].parts[0]));
    AddShown(m, CylinderModel({176, 60}, 26, 56), "cylinder");
    return m;
}
Solid PyramidSolid() { return SquarePyramid(8, 14, 60, 72, 108, 18, 0.42); }
// The square pyramid and its net, and a triangular pyramid below it.
Model PyramidWithTriangular(bool all) {
    Model m = SolidModel(PyramidSolid(), true, all, all);
    m.groups.push_back(Shown("pyramid", Drawn(PyramidSolid()).base));
    const Solid triangular = TriangularPyramid(14, 92, 56, 48);
    AddShown(m, Drawn(triangular), "triangular pyramid");
    m.groups.push_back(Shown("triangle base", BaseFace(triangular)));
    m.groups.push_back(Shown("triangular pyramid faces", FacesInSight(triangular)));
    m.groups.push_back(Shown("triangular pyramid corners", CornerDots(triangular)));
    return m;
}
Model PyramidBaseModel(bool) {
    Model m = PyramidWithTriangular(false);
    Group sides{"triangular faces", {}};
    sides.parts.assign(m.groups[0].parts.begin() + 1, m.groups[0].parts.end());
    m.groups[0].heading = "the square base";
    m.groups[0].parts.resize(1);
    const std::vector<Prim> base = BaseFace(PyramidSolid());
    m.groups[0].parts[0].insert(m.groups[0].parts[0].end(), base.begin(), base.end());
    m.groups.insert(m.groups.begin() + 1, sides);
    Model edges = SolidModel(PyramidSolid(), false, true, true);
    for (const Group& g : edges.groups)
        m.groups.push_back(Shown(g.heading, Joined(g.parts)));
    return m;
}
Model PyramidModel(bool) { return PyramidWithTriangular(true); }
// The cylinder with a cone beside it, named so that it is told apart.
Model CylinderLesson(bool) {
    Model m = CylinderModel({70, 22}, 48, 100);
    m.groups.push_back(Shown("cylinder", m.base));
    m.groups.push_back(Shown("circle base", RoundBase(m)));
    const Model cone = ConeModel({176, 44}, 26, 64);
    AddShown(m, cone, "cone");
    m.groups.push_back(Shown("cone flat circle", cone.groups[0].parts[0]));
    m.groups.push_back(Shown("cone point", cone.groups[2].parts[0]));
    return m;
}

// One line a lesson: its name in the lesson table, the tutorial level it is
// for (0: every level), its words, the UK words where they differ (null: the
// same), and what it shows. Intro and rule are spoken a sentence a clip; a
// "|" marks where a long sentence may break between two phrases. A sentence
// or a phrase may open with "{label,...}": the groups it names, lit while it
// is said. A sentence that names several kinds of part lights one kind a
// phrase.
struct LessonDef {
    const char* name;
    int level;
    const char* title;
    const char* intro;
    const char* rule;
    const char* ukTitle;
    const char* ukIntro;
    const char* ukRule;
    Model (*model)(bool uk);
};
// clang-format off
const LessonDef kLessonDefs[] = {
    {"Sides_Corners", 0, "Sides and corners", "Let us count together.", "{triangle sides}A triangle has three sides, |{triangle corners}and three corners. {square sides}A square has four sides, |{square corners}and four corners. {pentagon sides}A pentagon has five sides. {kite sides}A kite has four sides. Count the sides of any shape the same way.", nullptr, nullptr, nullptr, SidesCornersModel},
    {"Circle", 0, "Circle", "{circle}This is a circle.", "{curved line}A circle has one curved line. {circle}A circle is round. {circle}A circle has no sides and no corners. {oval}An oval is longer one way, so it is not a circle. {oval}An oval has no straight sides and no corners either.", nullptr, nullptr, nullptr, CircleLesson},
    {"Square", 0, "Square", "{square}This is a square. It is a flat shape.", "{sides}A square has four equal sides, |{corners}and four corners. {corners}All its corners are square corners. {turned square}A turned square is still a square. {cube}A cube is not flat.", nullptr, nullptr, nullptr, SquareModel},
    {"Rectangle", 0, "Rectangle", "{rectangle}This is a rectangle. It is a flat shape.", "{long sides}A rectangle has two long sides, |{short sides}two short sides, |{corners}and four corners. {corners}All its corners are square corners. {box}A box is not flat.", nullptr, nullptr, nullptr, RectangleModel},
    {"Triangle", 0, "Triangle", "{triangle}This is a triangle.", "{sides}A triangle has three sides, |{corners}and three corners. {triangle}Every flat shape with three straight sides is a triangle.", nullptr, nullptr, nullptr, TriangleModel},
    {"Pentagon", 0, "Pentagon", "{pentagon}This is a pentagon.", "{sides}A pentagon has five sides, |{corners}and five corners.", nullptr, nullptr, nullptr, PentagonModel},
    {"Hexagon", 0, "Hexagon", "{hexagon}This is a hexagon.", "{sides}A hexagon has six sides, |{corners}and six corners. {octagon}An octagon has eight sides, |{octagon corners}and eight corners.", nullptr, nullptr, nullptr, HexagonModel},
    {"Parallelogram", 2, "Parallelogram", "{parallelogram}This is a parallelogram.", "{parallel sides}A parallelogram has two pairs of parallel sides. {parallel sides}Parallel sides go the same way and never meet, like train tracks. {rhombus}A rhombus is a parallelogram, |{rhombus sides}with four equal sides. {rectangle}A rectangle is a parallelogram, |{rectangle corners}with square corners. {kite sides}A kite has two pairs of equal sides next to each other. {kite}A kite is not a parallelogram.", nullptr, nullptr, nullptr, ParallelogramModel},
    {"Parallelogram", 3, "Parallelogram", "{parallelogram}This is a parallelogram.", "{parallel sides}A parallelogram has two pairs of parallel sides. {parallel sides}Parallel sides go the same way and never meet, like train tracks. {rhombus}Rhombuses are parallelograms, |{rectangle}rectangles are too, |{square}and so are squares. {kite}A kite is not a parallelogram. {one pair of parallel sides}A shape with only one pair of parallel sides is not a parallelogram either.", nullptr, nullptr, nullptr, ParallelogramsModel},
    {"Polygon", 0, "Polygons", "{polygon}These are polygons.", "{polygon}A polygon is a closed shape with straight sides. {circle}A circle is not a polygon.", nullptr, nullptr, nullptr, PolygonModel},
    {"Quadrilateral", 0, "Quadrilaterals", "{quadrilateral}These are quadrilaterals.", "{quadrilateral}A quadrilateral is a closed shape with four straight sides. {triangle}A triangle has three sides, |{pentagon}a pentagon has five, |{triangle,pentagon}so neither is a quadrilateral.", nullptr, nullptr, nullptr, QuadrilateralModel},
    {"Equ_Triangle", 0, "Equilateral triangle", "{triangle}This is an equilateral triangle.", "{sides}An equilateral triangle has three equal sides. {angles}Its three angles are equal too.", nullptr, nullptr, nullptr, EquilateralModel},
    {"Iso_Triangle", 0, "Isosceles triangle", "{triangle}This is an isosceles triangle.", "{equal sides}An isosceles triangle has two equal sides. {corners}It has three corners.", nullptr, nullptr, nullptr, IsoscelesModel},
    {"Sca_Triangle", 0, "Scalene triangle", "{triangle}This is a scalene triangle.", "{sides}A scalene triangle has three sides of different lengths. {sides}No two of its sides are equal. {right-angled triangle}Beside it is a right-angled triangle. {right angle}Its square corner is called a right angle.", nullptr, nullptr, nullptr, ScaleneModel},
    {"Shape", 0, "Flat and solid shapes", "{flat shapes}Flat shapes are at the top. {solid shapes}Solid shapes are at the bottom.", "{flat shapes}Flat shapes lie flat on the page. {solid shapes}Solid shapes are not flat: you can hold them in your hand.", nullptr, nullptr, nullptr, ShapeModel},
    {"2D_3D", 0, "Flat and solid", "{flat shapes}Here are flat shapes, |{solid shapes}and solid shapes.", "{flat shapes}Flat shapes are two-dimensional. {solid shapes}Solid shapes are three-dimensional.", nullptr, nullptr, nullptr, FlatAndSolidModel},
    // The grade-one facts come first and whole; the prism and pyramid facts
    // the second grade's questions ask follow them.
    {"Faces", 0, "Flat faces", "{cube faces}A cube has six flat faces.", "{cylinder faces}A cylinder has two flat faces, |{cone face}a cone has one, |{sphere}and a sphere has none. {circle,flat triangle}A circle and a triangle are flat, |{cylinder,sphere}a cylinder and a sphere are not. {rectangular prism faces}A rectangular prism has six flat faces. {pyramid faces,prism faces}The pyramid and the prism have five flat faces each. {square base}Their bases are a square, |{triangle base}and a triangle. {circle base}The cylinder's base is a circle. {triangle pyramid faces}A triangle pyramid has four flat faces, |{six-sided prism faces}a six-sided prism has eight, |{five-sided prism faces}and a five-sided prism has seven.", nullptr, nullptr, "{cylinder faces}A cylinder has two flat faces, |{cone face}a cone has one, |{sphere}and a sphere has none. {circle,flat triangle}A circle and a triangle are flat, |{cylinder,sphere}a cylinder and a sphere are not. {cuboid faces}A cuboid has six flat faces. {pyramid faces,prism faces}The pyramid and the prism have five flat faces each. {square base}Their bases are a square, |{triangle base}and a triangle. {circle base}The cylinder's base is a circle. {triangle pyramid faces}A triangle pyramid has four flat faces, |{six-sided prism faces}a six-sided prism has eight, |{five-sided prism faces}and a five-sided prism has seven.", CubeFacesModel},
    {"Faces_Corners", 0, "Faces, edges, corners", "{triangular prism}Let us count the parts of this triangular prism. {prism net}Beside it is its net, the prism opened out flat.", "{prism faces}This prism has five faces, |{prism edges}nine edges, |{prism corners}and six corners. {prism corners}A prism's corners are also called vertices. {prism end faces}Every prism has two end faces, |{prism side faces}and one more face for each side of an end. {rectangular prism faces}A rectangular prism, or cuboid, has six faces. {pentagonal prism faces}A pentagonal prism has seven faces, |{pentagonal prism vertices}and ten vertices. {hexagonal prism faces}A hexagonal prism has eight faces, |{hexagonal prism edges}and eighteen edges. {cylinder faces}A cylinder has two flat faces.", nullptr, nullptr, nullptr, FacesCornersModel},
    {"Sphere", 1, "Sphere", "{sphere}This is a sphere.", "{curved surface}A sphere has one curved surface. It has no flat faces, no edges and no corners. It can roll in any direction. {cylinder}A cylinder can roll too, but only one way. {circle}A circle is flat, |{sphere}but a sphere is solid.", nullptr, nullptr, nullptr, SphereLesson},
    {"Sphere", 3, "Sphere", "{sphere}This is a sphere.", "{curved surface}A sphere has one curved surface. It has no flat faces, no edges and no vertices. It can roll in any direction. {cylinder}A cylinder can roll too, but only one way. {circle}A circle is flat, |{sphere}but a sphere is solid.", nullptr, nullptr, nullptr, SphereLesson},
    {"Cube", 0, "Cube", "{cube}This is a cube. {net}Beside it is its net, the cube opened out flat.", "{faces}A cube has six faces, |{edges}twelve edges, |{corners}and eight corners. {square face}Each face is a square. {corners}Corners are also called vertices.", nullptr, nullptr, nullptr, CubeModel},
    {"Rec_Prism", 1, "Rectangular prism", "{rectangular prism}This is a rectangular prism. It looks like a shoe box. {net}Beside it is its net, the prism opened out flat.", "{faces}A rectangular prism has six rectangular faces.", "Cuboid", "{cuboid}This is a cuboid. It looks like a shoe box. {net}Beside it is its net, the cuboid opened out flat.", "{faces}A cuboid has six rectangular faces.", CuboidFacesModel},
    {"Rec_Prism", 2, "Rectangular prism", "{rectangular prism}This is a rectangular prism. {net}Beside it is its net, the prism opened out flat.", "{faces}A rectangular prism has six rectangular faces. {rectangle base}Its base is a rectangle. {edges}It has twelve edges, |{corners}and eight corners. {corners}Corners are also called vertices.", "Cuboid", "{cuboid}This is a cuboid. {net}Beside it is its net, the cuboid opened out flat.", "{faces}A cuboid has six rectangular faces. {rectangle base}Its base is a rectangle. {edges}It has twelve edges, |{corners}and eight corners. {corners}Corners are also called vertices.", CuboidAllModel},
    {"Prism", 0, "Triangular prism", "{triangular prism}This is a triangular prism. {net}Beside it is its net, the prism opened out flat.", "{faces}A triangular prism has five faces. {triangles}Two are triangles, |{rectangles}and three are rectangles. {ends}A prism has the same flat shape at both ends. {rectangular prism}A rectangular prism is a prism too, |{rectangular prism edges}with twelve edges, |{rectangular prism vertices}and eight vertices. {pentagonal prism faces}A pentagonal prism has seven faces. {hexagonal prism faces}A hexagonal prism has eight faces.", nullptr, nullptr, "{faces}A triangular prism has five faces. {triangles}Two are triangles, |{rectangles}and three are rectangles. {ends}A prism has the same flat shape at both ends. {cuboid}A cuboid is a prism too, |{cuboid edges}with twelve edges, |{cuboid vertices}and eight vertices. {pentagonal prism faces}A pentagonal prism has seven faces. {hexagonal prism faces}A hexagonal prism has eight faces.", PrismModel},
    {"Cone", 0, "Cone", "{cone}This is a cone.", "{flat circle}A cone has one flat circle, |{curved surface}one curved surface, |{point}and one point. {circle base}The flat circle is its base. {point}The point is called its vertex. {cone}A cone can roll, |{point}but nothing stacks on its point. {cylinder}A cylinder can roll, and it can stack.", nullptr, nullptr, nullptr, ConeLesson},
    {"Pyramid", 2, "Pyramid", "{pyramid}This is a pyramid. {net}Beside it is its net, the pyramid opened out flat.", "{the square base,triangular faces}This pyramid has a square base and four triangular faces: five flat faces in all. {edges}It has eight edges, |{corners}and five corners, called vertices. {triangular pyramid}This is a triangular pyramid, |{triangle base}with a triangle for its base.", "Square-based pyramid", "{pyramid}This is a square-based pyramid. {net}Beside it is its net, the pyramid opened out flat.", nullptr, PyramidBaseModel},
    {"Pyramid", 3, "Pyramid", "{pyramid}This is a pyramid. {net}Beside it is its net, the pyramid opened out flat.", "{faces}It has five faces, |{edges}eight edges, |{corners}and five corners. {triangular pyramid faces}A triangular pyramid has four faces, |{triangular pyramid corners}and four corners. {corners}Corners are also called vertices.", "Square-based pyramid", "{pyramid}This is a square-based pyramid. {net}Beside it is its net, the pyramid opened out flat.", "{faces}It has five faces, |{edges}eight edges, |{corners}and five corners. {triangular pyramid}A tetrahedron is a triangular pyramid, |{triangular pyramid faces}with four faces, |{triangular pyramid corners}and four corners. {corners}Corners are also called vertices.", PyramidModel},
    {"Cylinder", 0, "Cylinder", "{cylinder}This is a cylinder.", "{flat circles}A cylinder has two flat circles, |{curved surface}and one curved surface. {circle base}Its base is a flat circle. It can roll, and it can stack. {cone}Beside it is a cone, |{cone flat circle}with one flat circle, |{cone point}and one point.", nullptr, nullptr, nullptr, CylinderLesson},
};
// clang-format on

// The line for a row of the lesson table, or null.
const LessonDef* FindDef(const tLessonRow& row) {
    const int level = row.id[2] - '0';
    for (const LessonDef& d : kLessonDefs) {
        if (row.name == std::string(d.name) && (d.level == 0 || d.level == level))
            return &d;
    }
    return nullptr;
}

std::vector<Lesson> AllLessons() {
    std::vector<Lesson> out;
    for (unsigned i = 0; i < gLessonRowCount; ++i) {
        const tLessonRow& row = gLessonRows[i];
        const LessonDef* d = FindDef(row);
        if (!d)
            continue;  // the checker reports the lesson file as missing
        for (bool uk : {false, true}) {
            if (uk && !row.hasUK)
                continue;
            Lesson l{&row, uk, {}, d->model(uk)};
            l.text.title = uk && d->ukTitle ? d->ukTitle : d->title;
            l.text.intro = uk && d->ukIntro ? d->ukIntro : d->intro;
            l.text.rule = uk && d->ukRule ? d->ukRule : d->rule;
            out.push_back(l);
        }
    }
    return out;
}

const char* const kNumbers[] = {"one",  "two", "three",  "four",   "five",     "six",      "seven",   "eight",
                                "nine", "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen"};
const size_t kNumberCount = sizeof(kNumbers) / sizeof(kNumbers[0]);

// British spelling where the two differ.
std::string British(std::string s) {
    const std::pair<const char*, const char*> words[] = {{"color", "colour"}, {"center", "centre"}};
    for (const auto& w : words) {
        for (size_t at = s.find(w.first); at != std::string::npos; at = s.find(w.first, at + 1))
            s.replace(at, std::strlen(w.first), w.second);
    }
    return s;
}

// Spoken text in clips: one sentence a clip, so that the synthesiser says
// each as one utterance; a "|" inside a long sentence marks the one place
// where it may break, between two phrases, and is not spoken.
std::vector<std::string> Sentences(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    auto flush = [&]() {
        while (!cur.empty() && cur.back() == ' ')
            cur.pop_back();
        size_t start = cur.find_first_not_of(' ');
        if (start != std::string::npos)
            out.push_back(cur.substr(start));
        cur.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '|') {
            flush();
            continue;
        }
        cur += ch;
        const bool end = ch == '.' || ch == '?' || ch == '!';
        if (end && (i + 1 == text.size() || text[i + 1] == ' '))
            flush();
    }
    flush();
    return out;
}

struct Clip {
    std::string file;  // with ".ogg"
    std::string words;
    std::vector<std::string> names;  // the groups the words name, lit while they are said
};

// The text without its "{...}" labels and "|" marks: what is said.
std::string Spoken(const std::string& text) {
    std::string out;
    bool inLabel = false;
    for (char ch : text) {
        if (ch == '{')
            inLabel = true;
        else if (ch == '}')
            inLabel = false;
        else if (!inLabel)
            out += ch;
    }
    return out;
}

// A sentence's words, and the labels it opens with.
Clip Labelled(const std::string& sentence) {
    Clip c;
    std::string text = sentence;
    if (!text.empty() && text[0] == '{') {
        const size_t end = text.find('}');
        if (end != std::string::npos) {
            std::string label;
            for (size_t i = 1; i <= end; ++i) {
                if (text[i] == ',' || text[i] == '}') {
                    c.names.push_back(label);
                    label.clear();
                } else {
                    label += text[i];
                }
            }
            text = text.substr(end + 1);
        }
    }
    c.words = text;
    return c;
}

// What is spoken in a lesson, in order: the intro's sentences, one clip a
// counted part, the rule's sentences.
struct Script {
    std::vector<Clip> intro;
    std::vector<Clip> parts;
    std::vector<Clip> rule;
};

std::string FolderOf(const Lesson& l) { return LessonFolderName(*l.row, l.uk); }

Script ScriptOf(const Lesson& l) {
    Script s;
    const std::string stem = kClipPrefix + FolderOf(l).substr(std::string("TUT_GeometryHANDLES_ZADADU_GEO.").size());
    int serial = 0;
    auto clip = [&](Clip c) {
        const std::string num = (serial < 10 ? "_0" : "_") + std::to_string(serial);
        ++serial;
        c.file = stem + num + ".ogg";
        if (l.uk)
            c.words = British(c.words);
        return c;
    };
    // The second phrase of a broken sentence names what the first did.
    auto sentences = [&](const std::string& text, std::vector<Clip>& out) {
        for (const std::string& sentence : Sentences(text)) {
            Clip c = Labelled(sentence);
            if (c.names.empty() && !out.empty() && !out.back().words.empty() && out.back().words.back() == ',')
                c.names = out.back().names;
            out.push_back(clip(c));
        }
    };
    sentences(l.text.intro, s.intro);
    // Each counted group is counted from one: its heading, then the numbers.
    for (const Group& g : l.model.groups) {
        if (!g.counted)
            continue;
        for (size_t i = 0; i < g.parts.size(); ++i) {
            std::string words = g.parts.size() == 1 ? g.heading : std::string(kNumbers[i % kNumberCount]);
            if (i == 0 && g.parts.size() > 1)
                words = g.heading + ", " + words;
            s.parts.push_back(clip(Clip{"", words, {LabelOf(g)}}));
        }
    }
    sentences(l.text.rule, s.rule);
    return s;
}

std::vector<Clip> ClipsOf(const Script& s) {
    std::vector<Clip> all = s.intro;
    all.insert(all.end(), s.parts.begin(), s.parts.end());
    all.insert(all.end(), s.rule.begin(), s.rule.end());
    return all;
}

std::string AudioFolder(const Layout& layout) { return layout.platformDir + kAudioFolder; }
std::string ArtFolder(const Layout& layout, const Lesson& l) {
    return layout.titleDir + kArtFolder + FolderOf(l) + "/";
}

// ---- Pictures ----------------------------------------------------------------------

class Font {
public:
    Font(FT_Library lib, const char* path, int pixels) {
        if (FT_New_Face(lib, path, 0, &face_) != 0 || FT_Set_Pixel_Sizes(face_, 0, pixels) != 0)
            face_ = nullptr;
    }
    ~Font() {
        if (face_)
            FT_Done_Face(face_);
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    bool Ok() const { return face_ != nullptr; }
    int Width(const std::string& text) {
        int w = 0;
        for (char ch : text) {
            if (FT_Load_Char(face_, static_cast<unsigned char>(ch), FT_LOAD_TARGET_MONO) == 0)
                w += static_cast<int>(face_->glyph->advance.x >> 6);
        }
        return w;
    }
    // Draws the text one bit a pixel (no smoothing) from (x, baseline).
    void Write(RgbaImage& img, const std::string& text, int x, int baseline, uint32_t colour) {
        for (char ch : text) {
            if (FT_Load_Char(face_, static_cast<unsigned char>(ch), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
                continue;
            const FT_GlyphSlot g = face_->glyph;
            const FT_Bitmap& bm = g->bitmap;
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
                for (unsigned r = 0; r < bm.rows; ++r)
                    for (unsigned c = 0; c < bm.width; ++c)
                        if (bm.buffer[r * bm.pitch + c / 8] & (0x80 >> (c % 8)))
                            img.Set(x + g->bitmap_left + static_cast<int>(c),
                                    baseline - g->bitmap_top + static_cast<int>(r), colour);
            }
            x += static_cast<int>(g->advance.x >> 6);
        }
    }

private:
    FT_Face face_ = nullptr;
};

// The caption's second line: words right in every locale, and the British
// lessons' own.
std::string CaptionHint(const Lesson& l) {
    return l.uk ? "Watch each part light up in orange." : "See each part in orange.";
}

struct Pictures {
    RgbaImage base, caption, tally;
    std::vector<RgbaImage> parts;  // in speaking order, each its part alone
};

Pictures Draw(const Lesson& l, FT_Library ft, Report& report) {
    Pictures p;
    p.base = RgbaImage(kPictureW, kPictureH, kPaper);
    for (const Prim& prim : l.model.base)
        Draw(p.base, prim, false);
    // A lit part covers the marks under it with orange; they are drawn
    // again on it, in ink, wherever it covers them.
    std::vector<RgbaImage> marks;
    for (const Prim& prim : l.model.base)
        if (prim.kind == Prim::Ticks || prim.kind == Prim::Arrows) {
            marks.emplace_back(kPictureW, kPictureH, kClear);
            Draw(marks.back(), prim, false);
        }
    for (const Group& g : l.model.groups)
        for (const auto& part : g.parts) {
            RgbaImage img(kPictureW, kPictureH, kClear);
            for (const Prim& prim : part)
                Draw(img, prim, true);
            for (const RgbaImage& mark : marks)
                for (int y = 0; y < img.height; ++y)
                    for (int x = 0; x < img.width; ++x)
                        if ((mark.Get(x, y) & 0xFF) && (img.Get(x, y) & 0xFF))
                            img.Set(x, y, kInk);
            p.parts.push_back(img);
        }
    p.caption = RgbaImage(kCaptionW, kCaptionH, kCaptionPaper);
    Font small(ft, kSans, 11);
    if (!small.Ok()) {
        report.Problem(kSans, "font cannot be loaded");
        return p;
    }
    // The largest size at which the name fits the caption.
    for (int size = 22; size >= 12; size -= 2) {
        Font bold(ft, kBold, size);
        if (!bold.Ok()) {
            report.Problem(kBold, "font cannot be loaded");
            return p;
        }
        if (bold.Width(l.text.title) <= kCaptionW - 16 || size == 12) {
            bold.Write(p.caption, l.text.title, 8, 26, kInk);
            break;
        }
    }
    small.Write(p.caption, CaptionHint(l), 8, 44, kInk);
    p.tally = RgbaImage(kTallySize, kTallySize, kOrange);
    return p;
}

// ---- Frames ------------------------------------------------------------------------

// Places an image with its top-left corner at screen (x, y).
LessonChild Place(const std::string& url, int x, int y, int w, int h) {
    LessonChild c;
    c.url = url;
    c.width = w;
    c.height = h;
    c.posX = x;
    c.posY = kOriginY - h - y;
    return c;
}

std::string PartUrl(size_t i) { return std::string(i < 10 ? "part0" : "part") + std::to_string(i) + ".png"; }

// The milliseconds a clip plays, or 0 when it does not decode.
unsigned ClipMs(const std::string& path) {
    Bytes ogg;
    if (!ReadFile(path, ogg))
        return 0;
    OggVorbisInfo info = InspectOggVorbis(ogg);
    if (!info.error.empty() || info.rate <= 0)
        return 0;
    return static_cast<unsigned>((info.decodedSamples * 1000 + info.rate - 1) / info.rate);
}

unsigned FrameMs(unsigned clipMs) {
    unsigned ms = (clipMs + kClipGapMs + 9) / 10 * 10;
    return std::max(ms, kMinFrameMs);
}

// What one frame of a lesson says and lights.
struct Step {
    const Clip* clip = nullptr;  // null: the silent first frame
    std::string label;           // the frame's label in the lesson file
    std::string section;         // "intro", "parts" or "rule"
    std::vector<size_t> lit;     // the parts lit, in drawing order
    size_t tally = 0;            // the tally's marks
    bool number = false;         // says a number of a count of more than one
};

std::vector<Step> Plan(const Lesson& l, const Script& s) {
    const std::vector<Group>& groups = l.model.groups;
    std::vector<size_t> start;  // each group's first part
    size_t n = 0;
    for (const Group& g : groups) {
        start.push_back(n);
        n += g.parts.size();
    }
    auto named = [&](const Clip& c) {
        std::vector<size_t> lit;
        for (size_t g = 0; g < groups.size(); ++g)
            if (std::find(c.names.begin(), c.names.end(), LabelOf(groups[g])) != c.names.end())
                for (size_t k = 0; k < groups[g].parts.size(); ++k)
                    lit.push_back(start[g] + k);
        return lit;
    };
    std::vector<Step> steps(1);
    for (size_t i = 0; i < s.intro.size(); ++i)
        steps.push_back({&s.intro[i], i == 0 ? "intro" : "", "intro", named(s.intro[i]), 0, false});
    size_t clip = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        if (!groups[g].counted)
            continue;
        for (size_t i = 0; i < groups[g].parts.size() && clip < s.parts.size(); ++i, ++clip) {
            Step st{&s.parts[clip], clip == 0 ? "parts" : "", "parts", {}, i + 1, groups[g].parts.size() > 1};
            for (size_t k = 0; k <= i; ++k)
                st.lit.push_back(start[g] + k);
            steps.push_back(st);
        }
    }
    for (size_t r = 0; r < s.rule.size(); ++r)
        steps.push_back({&s.rule[r], r == 0 ? "summary" : "", "rule", named(s.rule[r]), 0, false});
    return steps;
}

// The youngest children need about a second for each number counted.
const unsigned kYoungCountMs = 1000;
bool ForYoungest(const Lesson& l) { return l.row->id[2] == '1'; }

LessonFile Frames(const Lesson& l, const Script& s, const std::string& audioFolder, Report& report) {
    LessonFile f;
    f.originX = 0;
    f.originY = kOriginY;
    // Pool IDs in order of first appearance; a repeat carries only its ID.
    std::map<std::string, int> ids;
    auto child = [&](const std::string& key, const LessonChild& c) {
        auto it = ids.find(key);
        if (it != ids.end()) {
            LessonChild repeat;
            repeat.id = it->second;
            return repeat;
        }
        LessonChild fresh = c;
        fresh.id = static_cast<int>(ids.size());
        ids[key] = fresh.id;
        return fresh;
    };
    auto common = [&]() {
        return std::vector<LessonChild>{
            child("base", Place("base.png", kPictureX, kPictureY, kPictureW, kPictureH)),
            child("caption", Place("caption.png", kCaptionX, kCaptionY, kCaptionW, kCaptionH))};
    };
    for (const Clip& c : ClipsOf(s))
        for (const std::string& name : c.names) {
            bool found = false;
            for (const Group& g : l.model.groups)
                found |= LabelOf(g) == name;
            if (!found)
                report.Problem(FolderOf(l), "\"" + name + "\" names nothing drawn (" + c.file + ")");
        }
    for (const Step& st : Plan(l, s)) {
        LessonFrame fr;
        fr.label = st.label;
        fr.children = common();
        if (!st.clip) {
            fr.duration = kFirstFrameMs;
            f.frames.push_back(fr);
            continue;
        }
        const Clip& clip = *st.clip;
        const unsigned ms = ClipMs(audioFolder + clip.file);
        if (ms == 0)
            report.Problem(audioFolder + clip.file, "narration clip missing or broken");
        fr.duration = FrameMs(ms);
        if (st.number && ForYoungest(l))
            fr.duration = std::max(fr.duration, kYoungCountMs);
        if (fr.duration > kMaxFrameMs)
            report.Problem(audioFolder + clip.file, "clip too long for one frame (" + std::to_string(ms) + " ms)");
        LessonOperation op;
        op.clips = {clip.file.substr(0, clip.file.size() - 4)};
        fr.operations = {op};
        // The tally counts this group's parts only, as the voice does.
        for (size_t k = 0; k < st.tally; ++k) {
            const int x = kTallyX + static_cast<int>(k % kTallyPerRow) * kTallyStep;
            const int y = kTallyY + static_cast<int>(k / kTallyPerRow) * kTallyStep;
            fr.children.push_back(child("tally" + std::to_string(k), Place("tally.png", x, y, kTallySize, kTallySize)));
        }
        for (size_t k : st.lit)
            fr.children.push_back(child(PartUrl(k), Place(PartUrl(k), kPictureX, kPictureY, kPictureW, kPictureH)));
        f.frames.push_back(fr);
    }
    unsigned total = 0;
    for (const LessonFrame& fr : f.frames)
        total += fr.duration;
    if (total > kMaxLessonMs)
        report.Problem(FolderOf(l), "lesson runs " + std::to_string(total) + " ms");
    return f;
}

bool EndsOnA(const std::string& words) {
    std::string w = words;
    while (!w.empty() && (w.back() == '.' || w.back() == ',' || w.back() == ' '))
        w.pop_back();
    const size_t sp = w.find_last_of(' ');
    const std::string last = sp == std::string::npos ? w : w.substr(sp + 1);
    return last == "a" || last == "A";
}

// ---- What each lesson says and draws, for the tests ---------------------------------

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"' || ch == '\\')
            out += '\\';
        out += ch;
    }
    return out + "\"";
}

std::string Points(const std::vector<P>& pts) {
    std::string out = "[";
    char buf[64];
    for (size_t i = 0; i < pts.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%s[%.4f, %.4f]", i ? ", " : "", pts[i].x, pts[i].y);
        out += buf;
    }
    return out + "]";
}

}  // namespace

std::string Strings(const std::vector<std::string>& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i)
        out += (i ? ", " : "") + Quoted(list[i]);
    return out + "]";
}

std::string LessonFacts() {
    std::ostringstream out;
    out << "[\n";
    const std::vector<Lesson> lessons = AllLessons();
    for (size_t n = 0; n < lessons.size(); ++n) {
        const Lesson& l = lessons[n];
        const Script s = ScriptOf(l);
        out << " {\"folder\": " << Quoted(FolderOf(l)) << ", \"uk\": " << (l.uk ? "true" : "false")
            << ", \"title\": " << Quoted(l.text.title) << ", \"caption\": " << Quoted(CaptionHint(l))
            << ",\n  \"intro\": " << Quoted(Spoken(l.text.intro)) << ", \"rule\": " << Quoted(Spoken(l.text.rule))
            << ",\n  \"clips\": [";
        auto clips = [&](const std::vector<Clip>& list, const char* section, bool first) {
            for (size_t i = 0; i < list.size(); ++i)
                out << (first && i == 0 ? "" : ",") << "\n   {\"file\": " << Quoted(list[i].file) << ", \"section\": \""
                    << section << "\", \"words\": " << Quoted(list[i].words) << "}";
        };
        clips(s.intro, "intro", true);
        clips(s.parts, "parts", s.intro.empty());
        clips(s.rule, "rule", false);
        // The counted groups, in the order they are counted.
        out << "],\n  \"runs\": [";
        bool firstRun = true;
        for (const Group& g : l.model.groups) {
            if (!g.counted)
                continue;
            out << (firstRun ? "" : ", ") << "{\"heading\": " << Quoted(g.heading) << ", \"parts\": " << g.parts.size()
                << "}";
            firstRun = false;
        }
        // Every picture a frame may light, under the label of its group.
        out << "],\n  \"pictures\": [";
        size_t part = 0;
        for (const Group& g : l.model.groups)
            for (size_t i = 0; i < g.parts.size(); ++i, ++part)
                out << (part ? ", " : "") << "{\"url\": " << Quoted(PartUrl(part))
                    << ", \"label\": " << Quoted(LabelOf(g)) << "}";
        // Each frame of the lesson file in turn: what its sentence names and
        // what it lights.
        out << "],\n  \"frames\": [";
        const std::vector<Step> steps = Plan(l, s);
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& st = steps[i];
            std::vector<std::string> lit;
            for (size_t k : st.lit)
                lit.push_back(PartUrl(k));
            out << (i ? "," : "") << "\n   {\"section\": " << Quoted(st.section)
                << ", \"clip\": " << Quoted(st.clip ? st.clip->file : "")
                << ", \"words\": " << Quoted(st.clip ? st.clip->words : "")
                << ", \"names\": " << Strings(st.clip ? st.clip->names : std::vector<std::string>{})
                << ", \"lit\": " << Strings(lit) << ", \"tally\": " << st.tally
                << ", \"number\": " << (st.number ? "true" : "false") << "}";
        }
        out << "],\n  \"shapes\": [";
        for (size_t i = 0; i < l.model.shapes.size(); ++i)
            out << (i ? "," : "") << "\n   {\"kind\": " << Quoted(l.model.shapes[i].kind)
                << ", \"points\": " << Points(l.model.shapes[i].pts) << "}";
        auto solid = [&](const NetFact& net) {
            out << "{\"solid\": " << Quoted(net.solid) << ", \"w\": " << net.w << ", \"h\": " << net.h
                << ", \"d\": " << net.d;
        };
        // The marks sides carry: ticks on equal sides, arrowheads on
        // parallel ones, each on the side from "from" to "to".
        out << "],\n  \"marks\": [";
        bool firstMark = true;
        for (const Prim& p : l.model.base) {
            if (p.kind != Prim::Ticks && p.kind != Prim::Arrows)
                continue;
            out << (firstMark ? "" : ",") << "\n   {\"kind\": \"" << (p.kind == Prim::Ticks ? "ticks" : "arrows")
                << "\", \"count\": " << p.count << ", \"side\": " << Points(p.pts) << "}";
            firstMark = false;
        }
        out << "],\n  \"solids\": [";
        for (size_t i = 0; i < l.model.solids.size(); ++i) {
            out << (i ? ", " : "");
            solid(l.model.solids[i]);
            out << "}";
        }
        out << "],\n  \"nets\": [";
        for (size_t i = 0; i < l.model.nets.size(); ++i) {
            const NetFact& net = l.model.nets[i];
            out << (i ? "," : "") << "\n   ";
            solid(net);
            out << ", \"scale\": " << net.scale << ", \"faces\": [";
            for (size_t f = 0; f < net.faces.size(); ++f)
                out << (f ? ", " : "") << Points(net.faces[f]);
            out << "]}";
        }
        out << "]}" << (n + 1 < lessons.size() ? "," : "") << "\n";
    }
    out << "]\n";
    return out.str();
}

void WriteLessons(const Layout& layout, Report& report) {
    const std::vector<Lesson> lessons = AllLessons();
    std::vector<SpokenClip> clips;
    for (const Lesson& l : lessons) {
        const Script script = ScriptOf(l);
        for (const Clip& c : ClipsOf(script)) {
            if (EndsOnA(c.words))
                report.Problem(AudioFolder(layout) + c.file, "the words end on \"a\"");
            clips.push_back(SpokenClip{c.file, c.words, l.uk ? kBritishVoice : kPlainVoice});
        }
        // A sentence breaks only between phrases: a marked break follows a comma.
        for (const std::vector<Clip>* spoken : {&script.intro, &script.rule})
            for (const Clip& c : *spoken) {
                const char last = c.words.empty() ? ' ' : c.words.back();
                if (last != '.' && last != '?' && last != '!' && last != ',')
                    report.Problem(AudioFolder(layout) + c.file, "breaks inside a phrase: \"" + c.words + "\"");
            }
    }
    SpeakClips(
        AudioFolder(layout), clips, [](const std::string& name) { return name.rfind(kClipPrefix, 0) == 0; }, report);

    FT_Library ft = nullptr;
    if (FT_Init_FreeType(&ft) != 0) {
        report.Problem("lessons", "FreeType cannot start");
        return;
    }
    for (const Lesson& l : lessons) {
        const std::string folder = ArtFolder(layout, l);
        if (!MakeDirs(folder)) {
            report.Problem(folder, "folder cannot be created");
            continue;
        }
        const Pictures pics = Draw(l, ft, report);
        std::vector<std::pair<std::string, const RgbaImage*>> files = {
            {"base.png", &pics.base}, {"caption.png", &pics.caption}, {"tally.png", &pics.tally}};
        for (size_t i = 0; i < pics.parts.size(); ++i)
            files.push_back({PartUrl(i), &pics.parts[i]});
        for (const auto& file : files) {
            Bytes png;
            if (!EncodePng(*file.second, png)) {
                report.Problem(folder + file.first, "the PNG encoder failed");
                continue;
            }
            WriteFile(folder + file.first, png, report);
        }
        // Parts an earlier build drew beyond this lesson's count go.
        for (size_t i = pics.parts.size(); std::remove((folder + PartUrl(i)).c_str()) == 0; ++i) {}
        const std::string json = WriteLessonJson(Frames(l, ScriptOf(l), AudioFolder(layout), report));
        WriteFile(folder + FolderOf(l) + ".json", Bytes(json.begin(), json.end()), report);
    }
    FT_Done_FreeType(ft);
}

// ---- Contact sheets ----------------------------------------------------------------

namespace {

// Where a lesson file's child lands on the screen, top-left corner.
void Compose(RgbaImage& screen, const RgbaImage& img, int left, int top) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint32_t c = img.Get(x, y);
            const double a = (c & 0xFF) / 255.0;
            const int sx = left + x, sy = top + y;
            if (a == 0 || sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height)
                continue;
            screen.Set(sx, sy, Mix(screen.Get(sx, sy), c | 0xFF, a));
        }
}

// Words broken into lines of at most width pixels.
std::vector<std::string> Wrapped(Font& font, const std::string& text, int width) {
    std::vector<std::string> lines(1);
    std::istringstream words(text);
    for (std::string w; words >> w;) {
        const std::string longer = lines.back().empty() ? w : lines.back() + " " + w;
        if (font.Width(longer) > width && !lines.back().empty())
            lines.push_back(w);
        else
            lines.back() = longer;
    }
    return lines;
}

}  // namespace

int WriteLessonSheets(const std::string& titleDir, const std::string& outDir, const std::string& only) {
    // Each frame shows the lesson's side of the screen, left of the buttons,
    // with its number, its time and its words under it.
    const int cellW = kPictureX + kPictureW + 8, screenH = 240, textH = 44, pad = 6, columns = 5;
    FT_Library ft = nullptr;
    if (FT_Init_FreeType(&ft) != 0) {
        std::fprintf(stderr, "datagen: FreeType cannot start\n");
        return 1;
    }
    int failures = 0;
    {
        Font font(ft, kSans, 10);
        if (!font.Ok() || !MakeDirs(outDir)) {
            std::fprintf(stderr, "datagen: %s cannot be written\n", outDir.c_str());
            FT_Done_FreeType(ft);
            return 1;
        }
        for (const Lesson& l : AllLessons()) {
            const std::string folder = FolderOf(l);
            if (!only.empty() && folder.find(only) == std::string::npos)
                continue;
            const std::string dir = titleDir + kArtFolder + folder + "/";
            Bytes text;
            LessonFile f;
            if (!ReadFile(dir + folder + ".json", text) || !ReadLessonJson(text, f).empty()) {
                std::fprintf(stderr, "datagen: %s%s.json cannot be read\n", dir.c_str(), folder.c_str());
                ++failures;
                continue;
            }
            std::map<std::string, std::string> wordsOf;
            for (const Clip& c : ClipsOf(ScriptOf(l)))
                wordsOf[c.file.substr(0, c.file.size() - 4)] = c.words;
            const int rows = (static_cast<int>(f.frames.size()) + columns - 1) / columns;
            RgbaImage sheet(columns * (cellW + pad) + pad, rows * (screenH + textH + pad) + pad, 0xD0D4DCFF);
            std::map<int, LessonChild> pool;
            std::map<std::string, RgbaImage> pictures;
            unsigned ms = 0;
            for (size_t i = 0; i < f.frames.size(); ++i) {
                const LessonFrame& fr = f.frames[i];
                RgbaImage screen(cellW, screenH, 0xF4F4F4FF);
                for (const LessonChild& c : fr.children) {
                    if (!c.url.empty())
                        pool[c.id] = c;
                    const LessonChild& placed = pool[c.id];
                    auto it = pictures.find(placed.url);
                    if (it == pictures.end()) {
                        Bytes png;
                        RgbaImage img;
                        if (!ReadFile(dir + placed.url, png) || !DecodePng(png, img).empty())
                            ++failures;
                        it = pictures.emplace(placed.url, img).first;
                    }
                    Compose(screen, it->second, f.originX + placed.posX - placed.regX,
                            f.originY - (placed.height + placed.posY) + placed.regY);
                }
                const int x0 = pad + static_cast<int>(i % columns) * (cellW + pad);
                const int y0 = pad + static_cast<int>(i / columns) * (screenH + textH + pad);
                Compose(sheet, screen, x0, y0);
                std::string words;
                for (const LessonOperation& op : fr.operations)
                    for (const std::string& clip : op.clips)
                        words += wordsOf[clip];
                char head[48];
                std::snprintf(head, sizeof head, "%zu  %.1f s:", i, ms / 1000.0);
                int line = 0;
                for (const std::string& s : Wrapped(font, std::string(head) + " " + words, cellW - 4))
                    if (line < 4)
                        font.Write(sheet, s, x0 + 2, y0 + screenH + 11 + 11 * line++, kInk);
                ms += fr.duration;
            }
            Bytes png;
            Report report;
            if (!EncodePng(sheet, png)) {
                ++failures;
                continue;
            }
            WriteFile(outDir + folder.substr(folder.find("GEO.") + 4) + ".png", png, report);
            failures += report.Ok() ? 0 : 1;
        }
    }
    FT_Done_FreeType(ft);
    return failures ? 1 : 0;
}

void CheckLessons(const Layout& layout, Report& report) {
    const std::string audio = AudioFolder(layout);
    for (const Lesson& l : AllLessons()) {
        const std::string folder = ArtFolder(layout, l);
        const std::string path = folder + FolderOf(l) + ".json";
        Bytes text;
        LessonFile f;
        if (!ReadFile(path, text)) {
            report.Problem(path, "missing or unreadable");
            continue;
        }
        const std::string problem = ReadLessonJson(text, f);
        if (!problem.empty()) {
            report.Problem(path, problem);
            continue;
        }
        if (f.originX != 0 || f.originY != kOriginY)
            report.Problem(path, "the origin is not [0, 240]");
        if (f.frames.empty() || !f.frames[0].label.empty() || !f.frames[0].operations.empty())
            report.Problem(path, "the first frame must have no label and no operations");
        std::vector<LessonChild> pool;
        unsigned total = 0;
        std::vector<std::string> labels;
        for (size_t i = 0; i < f.frames.size(); ++i) {
            const LessonFrame& fr = f.frames[i];
            const std::string where = path + " frame " + std::to_string(i);
            total += fr.duration;
            if (!fr.label.empty())
                labels.push_back(fr.label);
            if (i > 0 && (fr.duration < kMinFrameMs || fr.duration > kMaxFrameMs))
                report.Problem(where, "duration " + std::to_string(fr.duration) + " ms out of range");
            for (const LessonOperation& op : fr.operations) {
                if (op.opcode != 5) {
                    report.Problem(where, "operation " + std::to_string(op.opcode) + " is not narration");
                    continue;
                }
                for (const std::string& clip : op.clips) {
                    const std::string clipPath = audio + clip + ".ogg";
                    OggVorbisInfo info;
                    if (!InspectMonoClip(clipPath, kSoundRate, report, info))
                        continue;
                    const unsigned ms = ClipMs(clipPath);
                    if (ms == 0 || ms > fr.duration)
                        report.Problem(clipPath, "plays " + std::to_string(ms) + " ms, longer than its frame");
                }
            }
            if (fr.children.empty() || fr.children[0].id != 0)
                report.Problem(where, "the base picture is not the first child");
            for (const LessonChild& c : fr.children) {
                if (c.id >= 0 && static_cast<size_t>(c.id) < pool.size())
                    continue;
                if (c.url.empty()) {
                    report.Problem(where, "a new child has no picture");
                    continue;
                }
                Bytes png;
                RgbaImage img;
                std::string bad = ReadFile(folder + c.url, png) ? DecodePng(png, img) : "missing or unreadable";
                if (bad.empty() && (img.width != c.width || img.height != c.height))
                    bad = "its size is not the one the lesson gives";
                // The pool keeps its place even for a bad picture, so later
                // repeats of it are not blamed as well.
                pool.push_back(c);
                if (!bad.empty()) {
                    report.Problem(folder + c.url, bad);
                    continue;
                }
                // Nothing lands on the application's buttons.
                const int left = f.originX + c.posX - c.regX, top = f.originY - (c.height + c.posY) + c.regY;
                for (int y = 0; y < img.height; ++y)
                    for (int x = 0; x < img.width; ++x) {
                        const int sx = left + x, sy = top + y;
                        if ((img.Get(x, y) & 0xFF) && sx >= 234 && sx <= 300 && sy >= 18 && sy <= 49) {
                            report.Problem(folder + c.url, "drawn over the button strip");
                            y = img.height;
                            break;
                        }
                    }
            }
        }
        if (labels != std::vector<std::string>{"intro", "parts", "summary"})
            report.Problem(path, "the labels are not intro, parts, summary");
        if (total > kMaxLessonMs)
            report.Problem(
                path, "runs " + std::to_string(total) + " ms, more than " + std::to_string(kMaxLessonMs / 1000) + " s");
    }
}

}  // namespace DataGen
