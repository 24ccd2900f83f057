/*
 * Turns a table of geometry lessons into spoken clips, pictures and JSON frame lists, and checks
 * the results on disk. AllLessons pairs rows of the lesson table with their words and a Model;
 * ScriptOf turns these into numbered clips and Draw into pictures. Clips, part pictures and part
 * frames all follow the order of the model's groups, and that shared index ties the voice to the
 * picture. Frames reads the length of each clip from disk, so WriteLessons has the narration made
 * before it writes any JSON. LessonFacts gives the same lessons out as text.
 */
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

#include "FmtLesson.h"
#include "FmtPng.h"
#include "LessonTable.h"
#include "Narration.h"
#include "OggVorbis.h"
#include "Synth.h"

namespace DataGen {

namespace {

// ---- Where things go on the 320 x 240 screen ---------------------------------------
// The application draws its replay and quit buttons at x 234 to 300, rows 18
// to 49, under the lesson: no picture reaches that far right.
const int kPictureX = 10, kPictureY = 62, kPictureW = 216, kPictureH = 148;
// The caption ends at y 56, above the picture at 62, and the picture ends at 210, above the tally
// at 214. A full tally row ends at x 12 + 25 * 8 + 6 = 218, so it too stays left of the buttons at
// 234.
const int kCaptionX = 10, kCaptionY = 6, kCaptionW = 216, kCaptionH = 50;
const int kTallyX = 12, kTallyY = 214, kTallySize = 6, kTallyStep = 8, kTallyPerRow = 26;
// In a lesson file a child's posY grows upward from the bottom of the screen, while the constants
// above count down from the top. Place and the checker convert between the two with this value.
const int kOriginY = 240;

// The low byte of a colour is its opacity, which is what the checker tests. kClear has opacity 0,
// so a part picture leaves the base under it visible wherever nothing is drawn.
const uint32_t kPaper = 0xFFFFFFFF;
const uint32_t kInk = 0x202040FF;
const uint32_t kOrange = 0xFF8000FF;
const uint32_t kCaptionPaper = 0xE8F0FFFF;
const uint32_t kClear = 0x00000000;

// Absolute paths: the machine that runs the generator must have these fonts installed. If one
// cannot be opened, Draw reports it for each lesson and leaves text out of the caption.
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
// Silence added to the length of a clip, so that one sentence does not run straight into the next.
const unsigned kClipGapMs = 150;

// ---- Drawing --------------------------------------------------------------------------

struct P {
    // A position in picture pixels, with y growing downward. Fractions are kept until something is
    // drawn.
    double x, y;
};

// Sets a square of 2 * half + 1 pixels a side around the nearest whole pixel: half 0 gives one
// pixel, half 1 gives 3 x 3 and half 2 gives 5 x 5. This is what gives lines their thickness.
void Stamp(RgbaImage& img, double x, double y, int half, uint32_t c) {
    const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx)
            img.Set(cx + dx, cy + dy, c);
}

void Line(RgbaImage& img, P a, P b, int half, uint32_t c, bool dashed = false) {
    const double len = std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    // One step per pixel along the longer axis, so neighbouring stamps touch and the line has no
    // holes. At least one step is taken because t divides by steps; when a equals b the same spot
    // is stamped twice.
    const int steps = std::max(1, static_cast<int>(std::ceil(len)));
    for (int i = 0; i <= steps; ++i) {
        // Steps 0 to 4 are drawn, 5 to 9 skipped, 10 to 14 drawn, and so on. With half 1 the
        // stamps at 4 and 10 reach one pixel into the gap, so on a level line three pixels stay
        // open.
        if (dashed && (i / 5) % 2)
            continue;
        const double t = static_cast<double>(i) / steps;
        Stamp(img, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, half, c);
    }
}

// Even-odd test: counts the polygon edges that lie to the right of the point and flips in at each
// one, so an odd count means inside. The edge from the last point to the first is included, so an
// open list of points is closed here.
bool Inside(const std::vector<P>& poly, double x, double y) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        // One end must be strictly below y and the other not, so a corner shared by two edges is
        // not counted twice. A level edge never passes this test, which also keeps the division
        // below from dividing by zero.
        if ((poly[i].y > y) != (poly[j].y > y) &&
            x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    }
    return in;
}

// Tests the centre of each pixel of the whole image, hence the 0.5. The cost is the image's area
// times the number of corners, which is small at this picture size.
void Fill(RgbaImage& img, const std::vector<P>& poly, uint32_t c) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (Inside(poly, x + 0.5, y + 0.5))
                img.Set(x, y, c);
}

// Gives 97 points, both ends of the arc included, so a full turn repeats its first point and
// closes even when drawn as an open path. As y grows downward, 0 to 180 degrees is the lower half,
// running from the right end to the left; the solids use it as the edge facing the viewer.
std::vector<P> EllipsePoints(P c, double rx, double ry, double from = 0, double to = 360) {
    std::vector<P> pts;
    const double pi = 3.14159265358979323846;
    for (int i = 0; i <= 96; ++i) {
        const double a = (from + (to - from) * i / 96) * pi / 180;
        pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return pts;
}

// Corners at equal angles, the first straight above the centre and the rest clockwise on the
// screen. turnDegrees moves them on: a hexagon turned by 30 starts at -60 degrees, which gives it
// a level top and bottom.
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
    // Outline joins its last point to its first, Path stays open. Hidden is a path that is dashed
    // in the base picture and solid in a part. Area shows in parts only, and Dot uses just pts[0].
    enum Kind { Outline, Path, Hidden, Area, Dot, Ticks } kind;
    std::vector<P> pts;
    int count = 0;  // tick marks on the segment pts[0]-pts[1]
};

Prim Outline(const std::vector<P>& pts) { return {Prim::Outline, pts}; }
Prim Seg(P a, P b) { return {Prim::Path, {a, b}}; }
Prim HiddenSeg(P a, P b) { return {Prim::Hidden, {a, b}}; }
Prim Curve(const std::vector<P>& pts) { return {Prim::Path, pts}; }
Prim HiddenCurve(const std::vector<P>& pts) { return {Prim::Hidden, pts}; }
Prim Area(const std::vector<P>& pts) { return {Prim::Area, pts}; }
Prim Dot(P p) { return {Prim::Dot, {p}}; }
Prim TickMarks(P a, P b, int n) { return {Prim::Ticks, {a, b}, n}; }

// Draws one Prim either into the dark base picture or, with part set, into a highlight. A
// highlight line is five pixels thick against three in the base, so it covers the dark line below
// it completely.
void Draw(RgbaImage& img, const Prim& p, bool part) {
    const uint32_t c = part ? kOrange : kInk;
    const int half = part ? 2 : 1;
    switch (p.kind) {
    case Prim::Outline:
        for (size_t i = 0; i < p.pts.size(); ++i)
            Line(img, p.pts[i], p.pts[(i + 1) % p.pts.size()], half, c);
        break;
    case Prim::Path:
    case Prim::Hidden:
        for (size_t i = 0; i + 1 < p.pts.size(); ++i)
            Line(img, p.pts[i], p.pts[i + 1], half, c, p.kind == Prim::Hidden && !part);
        break;
    case Prim::Area:
        if (part)
            Fill(img, p.pts, c);
        break;
    case Prim::Dot:
        // The limit is the squared radius: 8 gives a dot reaching two pixels each way, 20 one
        // reaching four. The loops run to 4, which is enough for both.
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                if (dx * dx + dy * dy <= (part ? 20 : 8))
                    img.Set(static_cast<int>(std::lround(p.pts[0].x)) + dx,
                            static_cast<int>(std::lround(p.pts[0].y)) + dy, c);
        break;
    case Prim::Ticks: {
        // u runs along the segment and n across it, both of length 1, and m is the middle. The two
        // ends must differ, because u divides by their distance.
        const P a = p.pts[0], b = p.pts[1];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        const P u = {(b.x - a.x) / len, (b.y - a.y) / len}, n = {-u.y, u.x};
        const P m = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        for (int i = 0; i < p.count; ++i) {
            // Centres the marks on the middle, five pixels apart: one mark sits at 0, two at -2.5
            // and 2.5, three at -5, 0 and 5. Each mark is a thin ink line reaching six pixels to
            // either side.
            const double off = (i - (p.count - 1) / 2.0) * 5;
            const P c0 = {m.x + u.x * off - n.x * 6, m.y + u.y * off - n.y * 6};
            const P c1 = {m.x + u.x * off + n.x * 6, m.y + u.y * off + n.y * 6};
            Line(img, c0, c1, 0, kInk);
        }
        break;
    }
    }
}

// ---- What a lesson shows -----------------------------------------------------------

struct Group {
    std::string heading;  // spoken before the group's first count
    // Each inner list is one part: one clip, one picture and one frame. The Prims within it light
    // up together.
    std::vector<std::vector<Prim>> parts;
};

// A flat shape a lesson names, with the corners it is drawn from, so that
// its measures can be held against what its name means.
struct Named {
    std::string kind;  // "square", "rhombus", "scalene", "regular 6", ...
    std::vector<P> pts;
};

// A net drawn beside its solid: the solid's true measures (the front face
// is drawn at its true shape, the depth is the length the net must give)
// and the net's faces, drawn at scale times those measures.
struct NetFact {
    std::string solid;  // "cube", "cuboid", "triangular prism", "square pyramid"
    double w = 0, h = 0, d = 0, scale = 0;
    std::vector<std::vector<P>> faces;
};

// Everything a lesson draws and counts. base becomes one dark picture; groups decide the
// highlights and the words spoken with them. shapes and nets are not drawn from here: they carry
// the measures that LessonFacts prints, so a model that changes its drawing must change them too.
struct Model {
    std::vector<Prim> base;
    std::vector<Group> groups;
    std::vector<Named> shapes;
    std::vector<NetFact> nets;
};

// Each shape's parts are counted on their own: groups are never merged, and
// a prefix names whose parts they are ("triangle sides").
void Add(Model& m, const Model& other, const std::string& prefix = "") {
    m.base.insert(m.base.end(), other.base.begin(), other.base.end());
    for (Group g : other.groups) {
        g.heading = prefix + g.heading;
        m.groups.push_back(g);
    }
    m.shapes.insert(m.shapes.end(), other.shapes.begin(), other.shapes.end());
    m.nets.insert(m.nets.end(), other.nets.begin(), other.nets.end());
}

// One part per edge, in the order of pts, with the modulo closing the shape: a triangle gives the
// edges 0-1, 1-2 and 2-0. That order is also the order in which the voice counts them.
Group Sides(const std::vector<P>& pts, const char* heading = "sides") {
    Group g{heading, {}};
    for (size_t i = 0; i < pts.size(); ++i)
        g.parts.push_back({Seg(pts[i], pts[(i + 1) % pts.size()])});
    return g;
}
// One dot per corner. The dots are not added to the base, so a corner is marked only from the
// moment it is counted.
Group Corners(const std::vector<P>& pts) {
    Group g{"corners", {}};
    for (const P& p : pts)
        g.parts.push_back({Dot(p)});
    return g;
}
// The usual model of a single flat shape: its outline, its sides counted first and then, unless
// corners is false, its corners. Callers that count something else replace the groups or take only
// base and shapes.
Model Flat(const std::vector<P>& pts, const std::string& kind, bool corners = true) {
    Model m{{Outline(pts)}, {Sides(pts)}, {{kind, pts}}, {}};
    if (corners)
        m.groups.push_back(Corners(pts));
    return m;
}
// Each shape is one part, named by its own group.
Model Sorted(const std::vector<std::vector<P>>& shapes, const std::vector<std::string>& words,
             const std::vector<std::string>& kinds) {
    Model m;
    // The three lists run in step, so words and kinds need at least as many entries as shapes. As
    // each group has just one part, the voice says its word alone, without a number.
    for (size_t i = 0; i < shapes.size(); ++i) {
        m.base.push_back(Outline(shapes[i]));
        Group g{words[i], {{Area(shapes[i]), Outline(shapes[i])}}};
        m.groups.push_back(g);
        m.shapes.push_back({kinds[i], shapes[i]});
    }
    return m;
}

// A solid drawn as its edges, hidden ones dashed, with its corners and, in
// a net beside it, its faces.
struct Solid {
    NetFact fact;  // what the net must fold into
    std::vector<P> corners;
    // Each pair holds two indices into corners, so reordering corners means rewriting the edges.
    std::vector<std::pair<int, int>> edges;
    // hidden[i] belongs to edges[i]; both lists must have the same length.
    std::vector<bool> hidden;
    std::vector<std::vector<P>> net;
};

// Builds the lesson model of a solid. The flags choose which groups are counted, in the fixed
// order faces, edges, corners, which FacesCornersModel relies on. Without faces the net is neither
// drawn nor recorded, so such callers may pass zeros for its place and scale.
Model SolidModel(const Solid& s, bool faces, bool edges, bool corners) {
    Model m;
    Group f{"faces", {}}, e{"edges", {}}, c{"corners", {}};
    for (size_t i = 0; i < s.edges.size(); ++i) {
        const P a = s.corners[s.edges[i].first], b = s.corners[s.edges[i].second];
        // The base dashes a hidden edge, but its highlight is a plain segment, so an edge at the
        // back can still be seen clearly when it is counted.
        m.base.push_back(s.hidden[i] ? HiddenSeg(a, b) : Seg(a, b));
        e.parts.push_back({Seg(a, b)});
    }
    if (faces) {
        // Faces are counted on the net, not on the solid, because there each face lies open and at
        // its true shape.
        for (const auto& face : s.net) {
            m.base.push_back(Outline(face));
            f.parts.push_back({Area(face), Outline(face)});
        }
        m.groups.push_back(f);
        NetFact net = s.fact;
        net.faces = s.net;
        m.nets.push_back(net);
    }
    for (const P& p : s.corners)
        c.parts.push_back({Dot(p)});
    if (edges)
        m.groups.push_back(e);
    if (corners)
        m.groups.push_back(c);
    return m;
}

// A box w x h x d drawn at (x, y), its depth going up and right.
Solid BoxSolid(double x, double y, double w, double h, double d, double netX, double netY, double netS) {
    Solid s;
    // The name comes from exact equality of the three measures: 60, 60, 60 gives a cube and 80,
    // 44, 40 a cuboid.
    s.fact = {w == h && h == d ? "cube" : "cuboid", w, h, d, netS, {}};
    const double dx = d * 0.6, dy = -d * 0.6;
    // Corners 0 to 3 are the front face, clockwise from its top left, and 4 to 7 the back face in
    // the same order. A depth of 60 moves the back by 36 pixels right and 36 up, so the cube at
    // (14, 56) spans x 14 to 110 and y 20 to 116.
    s.corners = {{x, y},           {x + w, y},           {x + w, y + h},           {x, y + h},
                 {x + dx, y + dy}, {x + w + dx, y + dy}, {x + w + dx, y + h + dy}, {x + dx, y + h + dy}};
    s.edges = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    // The three hidden edges are those that meet at corner 7, the bottom left of the back face.
    s.hidden = {false, false, false, false, false, false, true, true, false, false, false, true};
    // The net: a cross of the six faces, scaled to fit.
    const double a = w * netS, b = h * netS, c = d * netS;
    // The front face is the middle of the cross, with its neighbours around it and the back face
    // at the far right. The net is 2 * (a + c) wide and b + 2 * c tall: a cube of 60 at scale 0.35
    // has squares of 21, so it takes 84 x 63 pixels.
    s.net = {Box(netX + c, netY, a, c),
             Box(netX, netY + c, c, b),
             Box(netX + c, netY + c, a, b),
             Box(netX + c + a, netY + c, c, b),
             Box(netX + 2 * c + a, netY + c, a, b),
             Box(netX + c, netY + c + b, a, c)};
    return s;
}

Solid SquarePyramid(double x, double y, double w, double h, double netX, double netY, double netS) {
    Solid s;
    // The base is drawn with its depth at half scale, so its centre is
    // 0.15 w up and right of the front edge's middle, right under the apex:
    // the drawn height from that centre to the apex is the true one.
    const double height = h - 0.15 * w;
    s.fact = {"square pyramid", w, height, w, netS, {}};
    const double d = w * 0.5;
    // Corners 0 to 3 go round the base from the front left, and corner 4 is the apex. With w 70
    // and h 84 the apex stands 84 - 10.5 = 73.5 above the centre of the drawn base.
    s.corners = {{x, y + h},
                 {x + w, y + h},
                 {x + w + d * 0.6, y + h - d * 0.6},
                 {x + d * 0.6, y + h - d * 0.6},
                 {x + w / 2 + d * 0.3, y}};
    s.edges = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 4}, {2, 4}, {3, 4}};
    // Hidden are the three edges that meet at corner 3, the back left one.
    s.hidden = {false, false, true, true, false, false, false, true};
    // The net's triangles are the faces' true shape: as tall as a face's
    // slant height, from the apex down to the middle of a base edge.
    const double a = w * netS, t = std::hypot(height, w / 2) * netS;
    // For w 70, height 73.5 and scale 0.42, a is 29.4 and the slant height t about 34.2. The base
    // square is set in by t on both axes to leave room for the triangles, so the whole net is 2 *
    // t + a, about 98 pixels, each way.
    const P c0 = {netX + t, netY + t}, c1 = {c0.x + a, c0.y}, c2 = {c0.x + a, c0.y + a}, c3 = {c0.x, c0.y + a};
    // The base must stay first: PyramidBaseModel splits the faces into the first one and the other
    // four.
    s.net = {Box(c0.x, c0.y, a, a),
             {c0, c1, {c0.x + a / 2, c0.y - t}},
             {c1, c2, {c1.x + t, c1.y + a / 2}},
             {c2, c3, {c3.x + a / 2, c3.y + t}},
             {c3, c0, {c0.x - t, c0.y + a / 2}}};
    return s;
}

Solid TriangularPrism(double x, double y, double w, double h, double d, double netX, double netY, double netS) {
    Solid s;
    const double dx = d * 0.7, dy = -d * 0.4;
    // Corners 0 to 2 are the front triangle (left, right, top) and 3 to 5 the back one in the same
    // order, moved right and up by the depth.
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
    // With w 60, h 60 and scale 0.5, base is 30 and slant about 33.5, so the row of side faces is
    // about 97 pixels wide. top leaves room above the row for the upper triangle.
    const double x0 = netX, x1 = x0 + slant, x2 = x1 + base, top = netY + tall;
    s.net = {Box(x0, top, slant, len),
             Box(x1, top, base, len),
             Box(x2, top, slant, len),
             {{x1, top}, {x2, top}, {x1 + base / 2, netY}},
             {{x1, top + len}, {x2, top + len}, {x1 + base / 2, top + len + tall}}};
    return s;
}

Model CircleModel(P c, double r) {
    Model m;
    m.base = {Curve(EllipsePoints(c, r, r))};
    m.groups = {{"curved line", {{Curve(EllipsePoints(c, r, r))}}}};
    return m;
}

Model SphereModel(P c, double r) {
    Model m;
    // The flattened ellipse is the sphere's middle line: its lower half is in front and drawn
    // solid, its upper half is behind and dashed.
    m.base = {Curve(EllipsePoints(c, r, r)), Curve(EllipsePoints(c, r, r * 0.3, 0, 180)),
              HiddenCurve(EllipsePoints(c, r, r * 0.3, 180, 360))};
    m.groups = {{"curved surface", {{Area(EllipsePoints(c, r, r)), Curve(EllipsePoints(c, r, r))}}}};
    return m;
}

Model CylinderModel(P top, double rx, double h) {
    const double ry = rx * 0.35;
    const P bottom = {top.x, top.y + h};
    Model m;
    m.base = {Curve(EllipsePoints(top, rx, ry)), Curve(EllipsePoints(bottom, rx, ry, 0, 180)),
              HiddenCurve(EllipsePoints(bottom, rx, ry, 180, 360)), Seg({top.x - rx, top.y}, {bottom.x - rx, bottom.y}),
              Seg({top.x + rx, top.y}, {bottom.x + rx, bottom.y})};
    // The arc runs from the right end of the bottom ellipse round the front to the left end.
    // Adding the top left and then the top right walks the wall once round without crossing, and
    // Inside closes the last edge. The other order of the two points would give a crossed shape.
    std::vector<P> side = EllipsePoints(bottom, rx, ry, 0, 180);
    side.push_back({top.x - rx, top.y});
    side.push_back({top.x + rx, top.y});
    m.groups = {{"flat circles",
                 {{Area(EllipsePoints(top, rx, ry)), Curve(EllipsePoints(top, rx, ry))},
                  {Area(EllipsePoints(bottom, rx, ry)), Curve(EllipsePoints(bottom, rx, ry))}}},
                {"curved surface", {{Area(side)}}}};
    return m;
}

Model ConeModel(P apex, double rx, double h) {
    const double ry = rx * 0.35;
    const P base = {apex.x, apex.y + h};
    Model m;
    m.base = {Curve(EllipsePoints(base, rx, ry, 0, 180)), HiddenCurve(EllipsePoints(base, rx, ry, 180, 360)),
              Seg(apex, {base.x - rx, base.y}), Seg(apex, {base.x + rx, base.y})};
    // The front arc runs from right to left, so the apex alone closes it into the visible side of
    // the cone.
    std::vector<P> side = EllipsePoints(base, rx, ry, 0, 180);
    side.push_back(apex);
    // Three groups of one part each, so each is named and none is counted. The short line beside
    // the apex makes the point easier to see when it lights up.
    m.groups = {{"flat circle", {{Area(EllipsePoints(base, rx, ry)), Curve(EllipsePoints(base, rx, ry))}}},
                {"curved surface", {{Area(side)}}},
                {"point", {{Dot(apex), Seg(apex, {apex.x + 18, apex.y - 10})}}}};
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
    // Points at a row of gLessonRows and does not own it.
    const tLessonRow* row;
    bool uk;
    LessonText text;
    Model model;
};

// The centre of the 216 x 148 picture, not of the screen.
const P kMid = {108, 74};

// A small square in the corner at p, its sides along the unit vectors u
// and v: the mark of a right angle.
Prim RightAngleMark(P p, P u, P v) {
    // Draws only the two sides of the small square that lie inside the angle; the other two fall
    // on the shape's own sides. u and v must have length 1 and point along those sides, or the
    // mark is not nine pixels wide.
    const double s = 9;
    return Curve({{p.x + u.x * s, p.y + u.y * s},
                  {p.x + u.x * s + v.x * s, p.y + u.y * s + v.y * s},
                  {p.x + v.x * s, p.y + v.y * s}});
}

Model SidesCornersModel(bool) {
    Model m;
    // Each shape counted on its own: the triangle's sides and corners, then the square's.
    Add(m, Flat(Regular(3, {55, 82}, 50), "equilateral"), "triangle ");
    Add(m, Flat(Box(120, 34, 80, 80), "square"), "square ");
    return m;
}
Model CircleLesson(bool) { return CircleModel(kMid, 62); }
Model SquareModel(bool) {
    const std::vector<P> sq = Box(58, 24, 100, 100);
    Model m = Flat(sq, "square");
    // One tick on each side, the usual sign that all four are equal. The marks belong to the base,
    // so they stay in ink while the sides are counted.
    for (size_t i = 0; i < 4; ++i)
        m.base.push_back(TickMarks(sq[i], sq[(i + 1) % 4], 1));
    return m;
}
Model RectangleModel(bool) {
    // Corners go clockwise from the top left, so sides 0-1 and 2-3 are the long ones of 160 and
    // the other two the short ones of 80. Flat would count all four as one run, so the two groups
    // are set up by hand.
    const std::vector<P> r = Box(28, 34, 160, 80);
    Model m;
    m.base = {Outline(r)};
    m.groups = {{"long sides", {{Seg(r[0], r[1])}, {Seg(r[2], r[3])}}},
                {"short sides", {{Seg(r[1], r[2])}, {Seg(r[3], r[0])}}},
                Corners(r)};
    m.shapes = {{"rectangle", r}};
    return m;
}
Model TriangleModel(bool) { return Flat({{108, 14}, {188, 134}, {28, 134}}, "triangle"); }
Model PentagonModel(bool) { return Flat(Regular(5, {108, 78}, 66), "regular 5"); }
Model HexagonModel(bool) { return Flat(Regular(6, kMid, 66, 30), "regular 6"); }
// A parallelogram whose two pairs of parallel sides are counted, beside a
// rhombus, a rectangle and a kite, each named.
Model ParallelogramModel(bool) {
    const std::vector<P> q = {{40, 14}, {110, 14}, {90, 62}, {20, 62}};
    // The height that makes the slanted sides as long as the level ones: 25 across and 25 *
    // sqrt(3) up give a length of 50.
    const double h = 25 * std::sqrt(3.0);
    const std::vector<P> rhombus = {{128, 62}, {178, 62}, {203, 62 - h}, {153, 62 - h}};
    const std::vector<P> rect = Box(120, 88, 84, 48);
    const std::vector<P> kite = {{56, 78}, {82, 98}, {56, 144}, {30, 98}};
    Model m;
    m.base = {Outline(q),
              TickMarks(q[0], q[1], 1),
              TickMarks(q[2], q[3], 1),
              TickMarks(q[1], q[2], 2),
              TickMarks(q[3], q[0], 2),
              Outline(rhombus),
              Outline(rect),
              Outline(kite)};
    for (size_t i = 0; i < 4; ++i)
        m.base.push_back(TickMarks(rhombus[i], rhombus[(i + 1) % 4], 1));
    // Each part of the first group holds two opposite sides, so the count is of pairs and ends on
    // "two", as in the rule. The three shapes after it are single parts and are only named.
    m.groups = {{"parallel sides", {{Seg(q[0], q[1]), Seg(q[2], q[3])}, {Seg(q[1], q[2]), Seg(q[3], q[0])}}},
                {"a rhombus", {{Area(rhombus), Outline(rhombus)}}},
                {"a rectangle", {{Area(rect), Outline(rect)}}},
                {"a kite", {{Area(kite), Outline(kite)}}}};
    m.shapes = {{"parallelogram", q}, {"rhombus", rhombus}, {"rectangle", rect}, {"kite", kite}};
    return m;
}
Model PolygonModel(bool) {
    std::vector<std::vector<P>> shapes;
    std::vector<std::string> words, kinds;
    const char* counts[] = {"three", "four", "five", "six", "seven", "eight"};
    for (int n = 3; n <= 8; ++n) {
        // Places the shapes on a grid of three columns and two rows: n = 7 gives column 1 and row
        // 1, so its centre is (108, 112).
        shapes.push_back(Regular(n, {38 + 70.0 * ((n - 3) % 3), 38 + 74.0 * ((n - 3) / 3)}, 30));
        words.push_back(std::string(counts[n - 3]) + " sides");
        kinds.push_back("regular " + std::to_string(n));
    }
    return Sorted(shapes, words, kinds);
}
// The shape with one pair of parallel sides has different names in American
// and British English, so it is described, in words right in both.
Model QuadrilateralModel(bool) {
    // Makes the third shape a true rhombus: 17 across and 17 * sqrt(3) up give slanted sides of
    // 34, the length of its level ones.
    const double h = 17 * std::sqrt(3.0);
    return Sorted({Box(12, 14, 52, 52),
                   Box(76, 20, 76, 42),
                   {{160, 62}, {194, 62}, {211, 62 - h}, {177, 62 - h}},
                   {{30, 86}, {70, 86}, {90, 136}, {10, 136}},
                   {{140, 80}, {166, 104}, {140, 142}, {114, 104}}},
                  {"a square", "a rectangle", "a rhombus", "a shape with one pair of parallel sides", "a kite"},
                  {"square", "rectangle", "rhombus", "trapezoid", "kite"});
}
// A triangle whose equal sides carry tick marks.
Model MarkedTriangle(const std::vector<P>& tri, const int (&ticks)[3], const std::string& kind) {
    // ticks[i] is the number of marks on the side from corner i to the next one, and 0 leaves that
    // side bare. The corners are not counted in these lessons, hence the false.
    Model m = Flat(tri, kind, false);
    for (int i = 0; i < 3; ++i) {
        if (ticks[i])
            m.base.push_back(TickMarks(tri[i], tri[(i + 1) % 3], ticks[i]));
    }
    return m;
}
Model EquilateralModel(bool) { return MarkedTriangle(Regular(3, {108, 84}, 70), {1, 1, 1}, "equilateral"); }
// Only the two equal sides are counted: the count ends on the rule's "two".
Model IsoscelesModel(bool) {
    // The sides 0-1 and 2-0 both run 50 across and 128 down, about 137 pixels each; the base is
    // 100. The ticks {1, 0, 1} mark the same two sides.
    const std::vector<P> tri = {{108, 10}, {158, 138}, {58, 138}};
    Model m = MarkedTriangle(tri, {1, 0, 1}, "isosceles");
    m.groups = {{"equal sides", {{Seg(tri[0], tri[1])}, {Seg(tri[2], tri[0])}}}};
    return m;
}
// Sides of about 110, 140 and 165 pixels, marked with one, two and three
// ticks; beside it a right-angled triangle with its square corner marked.
Model ScaleneModel(bool) {
    const std::vector<P> tri = {{20, 140}, {185, 140}, {79.8, 47.7}};
    Model m = MarkedTriangle(tri, {3, 2, 1}, "scalene");
    const std::vector<P> right = {{150, 54}, {206, 54}, {150, 14}};
    const Prim mark = RightAngleMark(right[0], {1, 0}, {0, -1});
    m.base.push_back(Outline(right));
    m.base.push_back(mark);
    // Comes after the group of sides, so the three sides are counted first and the right angle is
    // named last.
    m.groups.push_back({"a right angle", {{Outline(right), mark, Dot(right[0])}}});
    m.shapes.push_back({"right triangle", right});
    return m;
}
// Flat shapes along the top, solid shapes along the bottom, each named.
Model ShapeModel(bool) {
    Model m;
    const std::vector<std::vector<P>> flat = {Regular(3, {30, 36}, 26), Box(64, 14, 40, 40),
                                              Regular(6, {140, 34}, 24, 30), Regular(8, {192, 34}, 23, 22.5)};
    const char* const flatWords[] = {"a triangle", "a square", "a hexagon", "an octagon"};
    const char* const flatKinds[] = {"equilateral", "square", "regular 6", "regular 8"};
    for (size_t i = 0; i < flat.size(); ++i) {
        m.base.push_back(Outline(flat[i]));
        m.groups.push_back({flatWords[i], {{Area(flat[i]), Outline(flat[i])}}});
        m.shapes.push_back({flatKinds[i], flat[i]});
    }
    const Model solid[] = {SolidModel(BoxSolid(8, 102, 34, 34, 22, 0, 0, 0), false, false, false),
                           SphereModel({82, 114}, 23), ConeModel({136, 78}, 23, 56), CylinderModel({188, 86}, 22, 48)};
    const char* const solidWords[] = {"a cube", "a sphere", "a cone", "a cylinder"};
    for (int i = 0; i < 4; ++i) {
        m.base.insert(m.base.end(), solid[i].base.begin(), solid[i].base.end());
        // The solid's own base is reused as its highlight. Drawn as a part, its dashed lines come
        // out solid and orange, so the whole figure lights up at once.
        m.groups.push_back({solidWords[i], {solid[i].base}});
    }
    return m;
}
Model FlatAndSolidModel(bool) {
    const Model flat[] = {Flat(Box(10, 8, 36, 36), "square", false), CircleModel({28, 74}, 18),
                          Flat(Regular(3, {28, 124}, 20), "equilateral", false)};
    const Model solid[] = {SolidModel(BoxSolid(70, 14, 30, 30, 20, 0, 0, 0), false, false, false),
                           SphereModel({98, 74}, 20),
                           SolidModel(SquarePyramid(74, 104, 36, 36, 0, 0, 0), false, false, false)};
    const char* const said[] = {"square and cube", "circle and sphere", "triangle and pyramid"};
    Model m;
    for (int i = 0; i < 3; ++i) {
        // Joins the flat shape and its solid into one part, so both light up while the pair is
        // named. The groups inside the small models are dropped; their drawings and flat shapes
        // are kept.
        std::vector<Prim> both = flat[i].base;
        both.insert(both.end(), solid[i].base.begin(), solid[i].base.end());
        m.base.insert(m.base.end(), both.begin(), both.end());
        m.groups.push_back({said[i], {both}});
        m.shapes.insert(m.shapes.end(), flat[i].shapes.begin(), flat[i].shapes.end());
    }
    return m;
}
Model CubeFacesModel(bool) { return SolidModel(BoxSolid(14, 56, 60, 60, 60, 118, 30, 0.35), true, false, false); }
Model FacesCornersModel(bool) {
    Model m;
    Add(m, SolidModel(BoxSolid(10, 50, 50, 50, 40, 0, 112, 0.2), true, true, true));
    Add(m, SolidModel(TriangularPrism(118, 34, 56, 56, 40, 140, 108, 0.2), true, true, true), "prism ");
    // Too many to count one by one: each kind of part shows at once.
    const char* const said[] = {"a cube has six faces", "twelve edges",
                                "eight corners",        "a triangular prism has five faces",
                                "nine edges",           "six corners"};
    // said follows the order in which the two solids were added: faces, edges and corners of the
    // first, then of the prism. Each group's parts are joined into one, which makes the voice say
    // the heading with no number after it. The twelve edges, for example, take one frame instead
    // of twelve.
    for (size_t g = 0; g < m.groups.size() && g < 6; ++g) {
        std::vector<Prim> all;
        for (const auto& part : m.groups[g].parts)
            all.insert(all.end(), part.begin(), part.end());
        m.groups[g].heading = said[g];
        m.groups[g].parts = {all};
    }
    return m;
}
Model SphereLesson(bool) { return SphereModel(kMid, 62); }
Model CubeModel(bool) { return SolidModel(BoxSolid(14, 56, 60, 60, 60, 118, 30, 0.35), true, true, true); }
Model CuboidFacesModel(bool) { return SolidModel(BoxSolid(8, 66, 80, 44, 40, 118, 40, 0.33), true, false, false); }
Model CuboidModel(bool) { return SolidModel(BoxSolid(8, 66, 80, 44, 40, 118, 40, 0.33), true, true, true); }
Model PrismModel(bool) { return SolidModel(TriangularPrism(8, 50, 60, 60, 50, 110, 30, 0.5), true, false, false); }
Model ConeLesson(bool) { return ConeModel({90, 14}, 54, 110); }
Solid PyramidSolid() { return SquarePyramid(12, 40, 70, 84, 108, 24, 0.42); }
Model PyramidBaseModel(bool) {
    Model m = SolidModel(PyramidSolid(), true, false, false);
    Group sides{"triangular faces", {}};
    // The net's first face is the base and the rest are the triangles. They must be copied out
    // before resize cuts the first group down to the base alone.
    sides.parts.assign(m.groups[0].parts.begin() + 1, m.groups[0].parts.end());
    m.groups[0].heading = "the base";
    m.groups[0].parts.resize(1);
    m.groups.push_back(sides);
    return m;
}
Model PyramidModel(bool) { return SolidModel(PyramidSolid(), true, true, true); }
Model CylinderLesson(bool) { return CylinderModel({80, 22}, 50, 100); }

// One line a lesson: its name in the lesson table, the tutorial level it is
// for (0: every level), its words, the UK words where they differ (null: the
// same), and what it shows. Intro and rule are spoken a sentence a clip; a
// "|" marks where a long sentence may break between two phrases.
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
    {"Sides_Corners", 0, "Sides and corners", "Let us count sides and corners.", "A triangle has three sides and three corners. A square has four sides and four corners. Count the sides of any shape the same way.", nullptr, nullptr, nullptr, SidesCornersModel},
    {"Circle", 0, "Circle", "This is a circle.", "A circle has one curved line. It has no sides and no corners. An oval is longer one way, so it is not a circle.", nullptr, nullptr, nullptr, CircleLesson},
    {"Square", 0, "Square", "This is a square. It is a flat shape.", "A square has four equal sides and four corners. All its corners are square corners, even when it is turned.", nullptr, nullptr, nullptr, SquareModel},
    {"Rectangle", 0, "Rectangle", "This is a rectangle. It is a flat shape.", "A rectangle has two long sides, two short sides and four corners. All its corners are square corners.", nullptr, nullptr, nullptr, RectangleModel},
    {"Triangle", 0, "Triangle", "This is a triangle.", "A triangle has three sides and three corners. Every flat shape with three straight sides is a triangle.", nullptr, nullptr, nullptr, TriangleModel},
    {"Pentagon", 0, "Pentagon", "This is a pentagon.", "A pentagon has five sides and five corners.", nullptr, nullptr, nullptr, PentagonModel},
    {"Hexagon", 0, "Hexagon", "This is a hexagon.", "A hexagon has six sides and six corners. An octagon has eight sides and eight corners.", nullptr, nullptr, nullptr, HexagonModel},
    {"Parallelogram", 2, "Parallelogram", "This is a parallelogram.", "A parallelogram has two pairs of parallel sides. A rhombus is a parallelogram with four equal sides. A rectangle is a parallelogram with square corners. A kite has two pairs of equal sides next to each other.", nullptr, nullptr, nullptr, ParallelogramModel},
    {"Parallelogram", 3, "Parallelogram", "This is a parallelogram.", "A parallelogram has two pairs of parallel sides. Rhombuses, rectangles and squares are parallelograms too. A kite is not a parallelogram, | and nor is a shape with only one pair of parallel sides.", nullptr, nullptr, nullptr, ParallelogramModel},
    {"Polygon", 0, "Polygons", "These are polygons.", "A polygon is a closed shape with straight sides. A circle is not a polygon.", nullptr, nullptr, nullptr, PolygonModel},
    {"Quadrilateral", 0, "Quadrilaterals", "These are quadrilaterals.", "A quadrilateral is a closed shape with four straight sides. A shape with three or five sides is not a quadrilateral.", nullptr, nullptr, nullptr, QuadrilateralModel},
    {"Equ_Triangle", 0, "Equilateral triangle", "This is an equilateral triangle.", "An equilateral triangle has three equal sides. Its three angles are equal too.", nullptr, nullptr, nullptr, EquilateralModel},
    {"Iso_Triangle", 0, "Isosceles triangle", "This is an isosceles triangle.", "An isosceles triangle has two equal sides. It has three corners.", nullptr, nullptr, nullptr, IsoscelesModel},
    {"Sca_Triangle", 0, "Scalene triangle", "This is a scalene triangle.", "A scalene triangle has three sides of different lengths. No two of its sides are equal. A right-angled triangle has one square corner, | called a right angle.", nullptr, nullptr, nullptr, ScaleneModel},
    {"Shape", 0, "Flat and solid shapes", "Flat shapes are at the top. Solid shapes are at the bottom.", "Flat shapes lie flat on the page. Solid shapes are not flat: you can hold them in your hand.", nullptr, nullptr, nullptr, ShapeModel},
    {"2D_3D", 0, "Flat and solid", "Flat shapes and solid shapes.", "Flat shapes are two-dimensional. Solid shapes are three-dimensional.", nullptr, nullptr, nullptr, FlatAndSolidModel},
    {"Faces", 0, "Faces of a cube", "A cube has flat faces.", "A cube has six flat faces. Each face is a square. A cylinder has two flat faces, a cone has one, and a sphere has none.", nullptr, nullptr, nullptr, CubeFacesModel},
    {"Faces_Corners", 0, "Faces, edges, corners", "Faces, edges and corners.", "A cube has six faces, twelve edges and eight corners. A triangular prism has five faces, nine edges and six corners. Every prism has two end faces, and one more face for each side of an end. Corners are also called vertices.", nullptr, nullptr, nullptr, FacesCornersModel},
    {"Sphere", 0, "Sphere", "This is a sphere.", "A sphere has one curved surface. It has no flat faces, no edges and no corners. It can roll in any direction. A circle is flat, but a sphere is solid.", nullptr, nullptr, nullptr, SphereLesson},
    {"Cube", 0, "Cube", "This is a cube.", "A cube has six faces, twelve edges and eight corners. Each face is a square. Corners are also called vertices.", nullptr, nullptr, nullptr, CubeModel},
    {"Rec_Prism", 1, "Rectangular prism", "This is a rectangular prism. It looks like a shoe box.", "A rectangular prism has six rectangular faces.", "Cuboid", "This is a cuboid. It looks like a shoe box.", "A cuboid has six rectangular faces.", CuboidFacesModel},
    {"Rec_Prism", 2, "Rectangular prism", "This is a rectangular prism.", "A rectangular prism has six rectangular faces. It has twelve edges and eight corners. Corners are also called vertices.", "Cuboid", "This is a cuboid.", "A cuboid has six rectangular faces. It has twelve edges and eight corners. Corners are also called vertices.", CuboidModel},
    {"Prism", 0, "Triangular prism", "This is a triangular prism.", "A triangular prism has five faces. Two are triangles and three are rectangles. A prism has the same flat shape at both ends. A rectangular prism is a prism too.", nullptr, nullptr, "A triangular prism has five faces. Two are triangles and three are rectangles. A prism has the same flat shape at both ends. A cuboid is a prism too.", PrismModel},
    {"Cone", 0, "Cone", "This is a cone.", "A cone has one flat circle, one curved surface and one point. The point is called its vertex. A cone can roll, but nothing stacks on its point.", nullptr, nullptr, nullptr, ConeLesson},
    {"Pyramid", 2, "Pyramid", "This is a pyramid.", "A pyramid has a square base and four triangular faces. Some pyramids have a triangle for their base.", "Square-based pyramid", "This is a square-based pyramid.", "It has a square base and four triangular faces. Some pyramids have a triangle for their base.", PyramidBaseModel},
    {"Pyramid", 3, "Pyramid", "This is a pyramid.", "It has five faces, eight edges and five corners. A triangular pyramid has four faces and four corners. Corners are also called vertices.", "Square-based pyramid", "This is a square-based pyramid.", "It has five faces, eight edges and five corners. A tetrahedron is a triangular pyramid: it has four faces and four corners. Corners are also called vertices.", PyramidModel},
    {"Cylinder", 0, "Cylinder", "This is a cylinder.", "A cylinder has two flat circles and one curved surface. It can roll, and it can stack.", nullptr, nullptr, nullptr, CylinderLesson},
};
// clang-format on

// The line for a row of the lesson table, or null.
const LessonDef* FindDef(const tLessonRow& row) {
    // The level is the digit at index 2 of the row's id. A line with level 0 fits each level, and
    // the first line that fits wins, so a line for one level would have to stand before a general
    // one of the same name.
    const int level = row.id[2] - '0';
    for (const LessonDef& d : kLessonDefs) {
        if (row.name == std::string(d.name) && (d.level == 0 || d.level == level))
            return &d;
    }
    return nullptr;
}

// Lists the lessons in the order of the lesson table, each row's plain version before its UK one.
// A row without a line in kLessonDefs is left out. The writer, the checker and LessonFacts all
// start from this list and so agree on which lessons exist.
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
            // Each text falls back on its own to the common one, so a lesson may change just its
            // rule for the UK, as the triangular prism does.
            l.text.title = uk && d->ukTitle ? d->ukTitle : d->title;
            l.text.intro = uk && d->ukIntro ? d->ukIntro : d->intro;
            l.text.rule = uk && d->ukRule ? d->ukRule : d->rule;
            out.push_back(l);
        }
    }
    return out;
}

// ScriptOf wraps round after the last word, so the index stays in range; a longer run would start
// again at "one".
const char* const kNumbers[] = {"one",  "two", "three",  "four",   "five",     "six",      "seven",   "eight",
                                "nine", "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen"};
const size_t kNumberCount = sizeof(kNumbers) / sizeof(kNumbers[0]);

// British spelling where the two differ.
std::string British(std::string s) {
    // The search minds upper and lower case, so these words are changed only when spelt in small
    // letters. Neither replacement contains the word it replaces, so going on at the next
    // character cannot find the same place again.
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
    // "A kite is not a parallelogram, | and nor is a shape ..." gives two clips: the first ends on
    // the comma, the second starts at "and". Spaces at both ends are trimmed, and a piece with
    // nothing but spaces is dropped rather than made into an empty clip.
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
        // A stop ends a sentence only before a space or at the end of the text, so a point inside
        // a number such as 2.5 does not split it.
        if (end && (i + 1 == text.size() || text[i + 1] == ' '))
            flush();
    }
    flush();
    return out;
}

struct Clip {
    std::string file;  // with ".ogg"
    std::string words;
};

// What is spoken in a lesson, in order: the intro's sentences, one clip a
// part, the rule's sentences.
struct Script {
    // All three lists share one run of file numbers, and parts holds one clip for each part of
    // each group, in the order Draw makes their pictures.
    std::vector<Clip> intro;
    std::vector<Clip> parts;
    std::vector<Clip> rule;
};

std::string FolderOf(const Lesson& l) { return LessonFolderName(*l.row, l.uk); }

// Works only from the lesson's words and model, so calling it again gives the same file names.
// WriteLessons depends on this: it calls it once to have the clips spoken and again to build the
// frames.
Script ScriptOf(const Lesson& l) {
    Script s;
    // Keeps what follows the folder name's leading part, which is cut off by length and not
    // compared. A name shorter than that would make substr throw.
    const std::string stem = kClipPrefix + FolderOf(l).substr(std::string("TUT_GeometryHANDLES_ZADADU_GEO.").size());
    int serial = 0;
    // Numbers clips in the order of the calls: _00, _01, up to _09 and then _10. The three loops
    // below must therefore run in spoken order, and one more sentence in the intro moves the
    // number of each clip after it.
    auto clip = [&](const std::string& words) {
        const std::string num = (serial < 10 ? "_0" : "_") + std::to_string(serial);
        ++serial;
        return Clip{stem + num + ".ogg", l.uk ? British(words) : words};
    };
    for (const std::string& sentence : Sentences(l.text.intro))
        s.intro.push_back(clip(sentence));
    // Each group is counted from one: its heading, then the numbers.
    for (const Group& g : l.model.groups) {
        for (size_t i = 0; i < g.parts.size(); ++i) {
            // A group with one part is only named. With more, the first clip carries the heading
            // and the number: three sides give "sides, one", "two", "three".
            std::string words = g.parts.size() == 1 ? g.heading : std::string(kNumbers[i % kNumberCount]);
            if (i == 0 && g.parts.size() > 1)
                words = g.heading + ", " + words;
            s.parts.push_back(clip(words));
        }
    }
    for (const std::string& sentence : Sentences(l.text.rule))
        s.rule.push_back(clip(sentence));
    return s;
}

// Intro, parts, rule: the same order in which ScriptOf gave out the numbers.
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
    // Opens a font file at one pixel size. Ok must be asked before Width or Write, as both use the
    // face without testing it. The object must also be gone before FT_Done_FreeType, which frees
    // the library's faces; Draw keeps its fonts local, so they are.
    Font(FT_Library lib, const char* path, int pixels) {
        if (FT_New_Face(lib, path, 0, &face_) != 0 || FT_Set_Pixel_Sizes(face_, 0, pixels) != 0)
            face_ = nullptr;
    }
    ~Font() {
        if (face_)
            FT_Done_Face(face_);
    }
    // The destructor frees the face, so a copy would free it a second time.
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    bool Ok() const { return face_ != nullptr; }
    int Width(const std::string& text) {
        int w = 0;
        for (char ch : text) {
            // Each byte is taken as one character code, so texts must keep to plain ASCII.
            // advance.x counts in 64ths of a pixel: 704 >> 6 is 11. The same monochrome target as
            // in Write makes the measured width match the drawn one, and a glyph that cannot be
            // loaded adds nothing in either.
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
                // Eight pixels share a byte, the leftmost in the highest bit, and rows start pitch
                // bytes apart. Column 10 is in byte 1 under the mask 0x20. bitmap_top counts up
                // from the baseline, so it is subtracted.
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
    return l.uk ? "See each part in orange colour." : "See each part in orange.";
}

struct Pictures {
    RgbaImage base, caption, tally;
    // parts[i] belongs to the clip at parts[i] of the lesson's Script.
    std::vector<RgbaImage> parts;  // in speaking order, each its part alone
};

// Draws all pictures of a lesson. The base and the parts come first and need no font. If a font
// fails, the pictures made so far are returned, with a caption that lacks text and the tally
// square not yet drawn.
Pictures Draw(const Lesson& l, FT_Library ft, Report& report) {
    Pictures p;
    p.base = RgbaImage(kPictureW, kPictureH, kPaper);
    for (const Prim& prim : l.model.base)
        Draw(p.base, prim, false);
    for (const Group& g : l.model.groups)
        for (const auto& part : g.parts) {
            // Each part gets a clear picture as large as the base, so both go to the same screen
            // position and no offset has to be kept for a part.
            RgbaImage img(kPictureW, kPictureH, kClear);
            for (const Prim& prim : part)
                Draw(img, prim, true);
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
        // Leaves eight pixels free on each side, so the name has 200 of the 216. Size 12 is taken
        // whatever its width, which makes sure that the name is written even when it is too long.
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
    // Turns a distance from the top into one from the bottom: the base picture, 148 high at y 62,
    // gets 240 - 148 - 62 = 30. CheckLessons does the reverse sum.
    c.posY = kOriginY - h - y;
    return c;
}

// Gives part00.png to part09.png and then part10.png. Draw's order sets the number, and Frames and
// the writer both take the name from here.
std::string PartUrl(size_t i) { return std::string(i < 10 ? "part0" : "part") + std::to_string(i) + ".png"; }

// The milliseconds a clip plays, or 0 when it does not decode.
unsigned ClipMs(const std::string& path) {
    Bytes ogg;
    if (!ReadFile(path, ogg))
        return 0;
    OggVorbisInfo info = InspectOggVorbis(ogg);
    if (!info.error.empty() || info.rate <= 0)
        return 0;
    // Rounds up, so that a clip is never taken for shorter than it is: 1000 samples at a rate of
    // 44100 last 22.7 ms and count as 23.
    return static_cast<unsigned>((info.decodedSamples * 1000 + info.rate - 1) / info.rate);
}

unsigned FrameMs(unsigned clipMs) {
    // Adds the gap and rounds up to a multiple of ten: 1234 ms becomes 1384 and then 1390. A
    // broken clip, given as 0, comes to 150 and is lifted to the minimum of 400.
    unsigned ms = (clipMs + kClipGapMs + 9) / 10 * 10;
    return std::max(ms, kMinFrameMs);
}

// Builds the frame list: one silent frame, then one frame for each clip. It reads the clips from
// audioFolder to time the frames, so they must exist by now. A missing clip is reported and still
// gets a frame, so the later frames keep their places.
LessonFile Frames(const Lesson& l, const Script& s, const std::string& audioFolder, Report& report) {
    LessonFile f;
    f.originX = 0;
    f.originY = kOriginY;
    // Pool IDs in order of first appearance; a repeat carries only its ID.
    std::map<std::string, int> ids;
    // key names a thing on the screen, not a picture file: the tally marks all show tally.png but
    // need an ID each, because each has its own position. As a repeat carries no position, a key
    // must stand for the same place throughout the lesson.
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
        // The items of a braced list are evaluated from left to right, so the base gets ID 0 and
        // the caption 1. The checker requires the base to be the first child of each frame.
        return std::vector<LessonChild>{
            child("base", Place("base.png", kPictureX, kPictureY, kPictureW, kPictureH)),
            child("caption", Place("caption.png", kCaptionX, kCaptionY, kCaptionW, kCaptionH))};
    };
    // Makes the frame of one clip, with the base and the caption already in it. A caller passes a
    // label for the first frame of a section and an empty one for the rest.
    auto speaking = [&](const Clip& clip, const char* label) {
        LessonFrame fr;
        fr.label = label;
        const unsigned ms = ClipMs(audioFolder + clip.file);
        if (ms == 0)
            report.Problem(audioFolder + clip.file, "narration clip missing or broken");
        fr.duration = FrameMs(ms);
        if (fr.duration > kMaxFrameMs)
            report.Problem(audioFolder + clip.file, "clip too long for one frame (" + std::to_string(ms) + " ms)");
        LessonOperation op;
        // The lesson file names a clip without its ending, so the four characters of ".ogg" are
        // cut off; the checker puts them back.
        op.clips = {clip.file.substr(0, clip.file.size() - 4)};
        fr.operations = {op};
        fr.children = common();
        return fr;
    };

    // A frame without label or narration: the picture stands for a second before the voice starts.
    // CheckLessons insists on a first frame of this kind.
    LessonFrame first;
    first.duration = kFirstFrameMs;
    first.children = common();
    f.frames.push_back(first);
    for (size_t i = 0; i < s.intro.size(); ++i)
        f.frames.push_back(speaking(s.intro[i], i == 0 ? "intro" : ""));

    size_t part = 0;
    std::vector<size_t> groupStart;
    for (const Group& g : l.model.groups) {
        // part runs on through the whole lesson while i starts again with each group. In a
        // triangle with sides 0 to 2 and corners 3 to 5, the frame of the second corner has part 4
        // and i 1: it shows two tally marks and the pictures part03 and part04.
        const size_t start = part;
        for (size_t i = 0; i < g.parts.size(); ++i, ++part) {
            LessonFrame fr = speaking(s.parts[part], part == 0 ? "parts" : "");
            // The tally counts this group's parts only, as the voice does.
            for (size_t k = 0; k <= i; ++k) {
                // Fills rows of 26: mark 27 is the second of the second row, at x 20 and y 222.
                const int x = kTallyX + static_cast<int>(k % kTallyPerRow) * kTallyStep;
                const int y = kTallyY + static_cast<int>(k / kTallyPerRow) * kTallyStep;
                fr.children.push_back(
                    child("tally" + std::to_string(k), Place("tally.png", x, y, kTallySize, kTallySize)));
            }
            // Starts at this group's first part, so highlights pile up while a group is counted
            // and vanish when the next one begins.
            for (size_t k = start; k <= part; ++k)
                fr.children.push_back(child(PartUrl(k), Place(PartUrl(k), kPictureX, kPictureY, kPictureW, kPictureH)));
            f.frames.push_back(fr);
        }
    }
    for (size_t r = 0; r < s.rule.size(); ++r) {
        LessonFrame fr = speaking(s.rule[r], r == 0 ? "summary" : "");
        // part now holds the number of all parts, so the whole lesson's highlights show together
        // while the rule is spoken, without a tally.
        for (size_t k = 0; k < part; ++k)
            fr.children.push_back(child(PartUrl(k), Place(PartUrl(k), kPictureX, kPictureY, kPictureW, kPictureH)));
        f.frames.push_back(fr);
    }
    unsigned total = 0;
    for (const LessonFrame& fr : f.frames)
        total += fr.duration;
    // Only reported: the lesson is still returned and written in full.
    if (total > kMaxLessonMs)
        report.Problem(FolderOf(l), "lesson runs " + std::to_string(total) + " ms");
    return f;
}

// True when the last word, with closing stops, commas and spaces taken off, is a lone "a": "This
// is a." is caught, "a cube" is not. Empty words give false.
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
    // Escapes just quotes and backslashes. JSON allows no raw line breaks or other control
    // characters in a string, so the lesson texts must not hold them.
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
        // Four decimals keep the measures exact enough to compare equal sides, whose corners come
        // from sines and cosines.
        std::snprintf(buf, sizeof buf, "%s[%.4f, %.4f]", i ? ", " : "", pts[i].x, pts[i].y);
        out += buf;
    }
    return out + "]";
}

}  // namespace

// Puts the words, part counts, shapes and nets of all lessons into one JSON array. It takes no
// Layout and uses the same AllLessons, ScriptOf and CaptionHint as the writer, so what it prints
// is what the writer speaks and draws.
std::string LessonFacts() {
    std::ostringstream out;
    out << "[\n";
    const std::vector<Lesson> lessons = AllLessons();
    for (size_t n = 0; n < lessons.size(); ++n) {
        const Lesson& l = lessons[n];
        const Script s = ScriptOf(l);
        out << " {\"folder\": " << Quoted(FolderOf(l)) << ", \"uk\": " << (l.uk ? "true" : "false")
            << ", \"title\": " << Quoted(l.text.title) << ", \"caption\": " << Quoted(CaptionHint(l))
            << ",\n  \"intro\": " << Quoted(l.text.intro) << ", \"rule\": " << Quoted(l.text.rule)
            << ",\n  \"clips\": [";
        // The three calls fill one JSON list, so only the very first clip may go without a comma.
        // The parts come first only if there is no intro; the rule always puts a comma in front
        // and relies on an earlier clip.
        auto clips = [&](const std::vector<Clip>& list, const char* section, bool first) {
            for (size_t i = 0; i < list.size(); ++i)
                out << (first && i == 0 ? "" : ",") << "\n   {\"file\": " << Quoted(list[i].file) << ", \"section\": \""
                    << section << "\", \"words\": " << Quoted(list[i].words) << "}";
        };
        clips(s.intro, "intro", true);
        clips(s.parts, "parts", s.intro.empty());
        clips(s.rule, "rule", false);
        out << "],\n  \"runs\": [";
        for (size_t g = 0; g < l.model.groups.size(); ++g)
            out << (g ? ", " : "") << "{\"heading\": " << Quoted(l.model.groups[g].heading)
                << ", \"parts\": " << l.model.groups[g].parts.size() << "}";
        out << "],\n  \"shapes\": [";
        for (size_t i = 0; i < l.model.shapes.size(); ++i)
            out << (i ? "," : "") << "\n   {\"kind\": " << Quoted(l.model.shapes[i].kind)
                << ", \"points\": " << Points(l.model.shapes[i].pts) << "}";
        out << "],\n  \"nets\": [";
        for (size_t i = 0; i < l.model.nets.size(); ++i) {
            const NetFact& net = l.model.nets[i];
            out << (i ? "," : "") << "\n   {\"solid\": " << Quoted(net.solid) << ", \"w\": " << net.w
                << ", \"h\": " << net.h << ", \"d\": " << net.d << ", \"scale\": " << net.scale << ", \"faces\": [";
            for (size_t f = 0; f < net.faces.size(); ++f)
                out << (f ? ", " : "") << Points(net.faces[f]);
            out << "]}";
        }
        out << "]}" << (n + 1 < lessons.size() ? "," : "") << "\n";
    }
    out << "]\n";
    return out.str();
}

// Makes the narration of all lessons first, then each lesson's pictures and JSON. A problem in one
// lesson is reported and the others go on, so one run shows as many problems as it can.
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
                // Only intro and rule are tested: the clips of the parts are headings and numbers
                // such as "sides, one" and end without a stop. Empty words count as a space and
                // are reported.
                const char last = c.words.empty() ? ' ' : c.words.back();
                if (last != '.' && last != '?' && last != '!' && last != ',')
                    report.Problem(AudioFolder(layout) + c.file, "breaks inside a phrase: \"" + c.words + "\"");
            }
    }
    // The function passed along accepts file names that start with the clip prefix; with position
    // 0, rfind can match at the start only. This call must come before Frames, which measures the
    // finished clips.
    SpeakClips(
        AudioFolder(layout), clips, [](const std::string& name) { return name.rfind(kClipPrefix, 0) == 0; }, report);

    FT_Library ft = nullptr;
    // Without FreeType no captions can be drawn, so no lesson gets pictures or JSON in this run,
    // though the clips above have been handled.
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
        // Holds pointers into pics, which must not change or go away before the loop below has
        // written the files.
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
        // Comes last because it measures the clips on disk. The part names in it come from PartUrl
        // with the same numbers as the files just written.
        const std::string json = WriteLessonJson(Frames(l, ScriptOf(l), AudioFolder(layout), report));
        WriteFile(folder + FolderOf(l) + ".json", Bytes(json.begin(), json.end()), report);
    }
    FT_Done_FreeType(ft);
}

// Reads each lesson back from disk and tests it against the rules that Frames and Place keep. It
// starts from AllLessons, so it expects exactly the folders the writer fills, and most problems
// let the check go on to the next item.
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
        // An empty string means that the file was read; otherwise the text says what is wrong and
        // f is not used.
        const std::string problem = ReadLessonJson(text, f);
        if (!problem.empty()) {
            report.Problem(path, problem);
            continue;
        }
        if (f.originX != 0 || f.originY != kOriginY)
            report.Problem(path, "the origin is not [0, 240]");
        if (f.frames.empty() || !f.frames[0].label.empty() || !f.frames[0].operations.empty())
            report.Problem(path, "the first frame must have no label and no operations");
        // Collects the children that came with a picture, in order of appearance. An ID below its
        // size is a repeat and needs no second look, so each picture is decoded once per lesson.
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
                    // A clip longer than its frame would be cut off or run into the next one. 0
                    // means that it does not decode.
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
                // bad stays empty as long as the picture is fine. A wrong size matters because the
                // lesson file's width and height place the picture on the screen.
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
                        // The picture's pixel in screen coordinates. For the base, top is 240 -
                        // (148 + 30) = 62 when regY is 0, the y that Place was given.
                        const int sx = left + x, sy = top + y;
                        // The low byte is the opacity, so clear pixels may lie over the strip;
                        // only visible ones count.
                        if ((img.Get(x, y) & 0xFF) && sx >= 234 && sx <= 300 && sy >= 18 && sy <= 49) {
                            report.Problem(folder + c.url, "drawn over the button strip");
                            // Ends the outer loop too, so a picture is reported once and not for
                            // each pixel.
                            y = img.height;
                            break;
                        }
                    }
            }
        }
        // Compares the whole list, so a missing, repeated or misplaced label fails. A lesson
        // therefore needs at least one intro sentence, one part and one rule sentence.
        if (labels != std::vector<std::string>{"intro", "parts", "summary"})
            report.Problem(path, "the labels are not intro, parts, summary");
        if (total > kMaxLessonMs)
            report.Problem(
                path, "runs " + std::to_string(total) + " ms, more than " + std::to_string(kMaxLessonMs / 1000) + " s");
    }
}

}  // namespace DataGen
