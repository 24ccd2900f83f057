/*
 * Works out solids as flat drawings, with y growing downward, and turns them into the lines, areas
 * and dots a lesson shows. A builder such as BoxSolid fills a Solid whose lists are tied by
 * position: hidden runs beside edges, seen beside net, and edges hold indexes into corners.
 * SolidModel reads a Solid into a Model, a base drawing plus the groups asked for, while smaller
 * functions pick out one kind of part. The sphere, cylinder and cone build their Model directly,
 * and FlatCircles and RoundBase rely on the order of its groups.
 */
#include "LessonSolids.h"

#include <cmath>

namespace DataGen {
namespace Lessons {

std::vector<Prim> FacesInSight(const Solid& s) {
    std::vector<Prim> out;
    for (const std::vector<P>& f : s.sight) {
        out.push_back(Area(f));
        out.push_back(Edges(f));
    }
    return out;
}

// Does not look at hidden, so a dashed edge of the drawing comes out here as a plain line like the
// others.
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

std::vector<Prim> BaseFace(const Solid& s) { return {Area(s.base), Edges(s.base)}; }

std::vector<std::vector<Prim>> NetFaces(const Solid& s) {
    std::vector<std::vector<Prim>> out;
    for (size_t i = 0; i < s.net.size(); ++i) {
        std::vector<Prim> part = {Area(s.net[i]), Edges(s.net[i])};
        // The size test lets a builder leave seen empty or short; a face without a drawn partner
        // then gives its net picture alone.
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

// The base lines are made whatever the flags say; the flags only add groups, in the fixed order
// faces, net, edges, corners. The net's outlines join the base only with faces, so a solid without
// a net should not ask for them.
Model SolidModel(const Solid& s, bool faces, bool edges, bool corners) {
    Model m;
    Group f{"faces", {}}, e{"edges", {}}, c{"corners", {}};
    // Needs one hidden entry for each edge, since both lists are read at the same index.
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
        // Builders leave the fact's face list empty; it is filled in a copy here, so the caller's
        // Solid stays as it was.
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
    // Independent of the flags, so even Drawn hands on the measures of a cube or cuboid.
    if (s.fact.solid == "cube" || s.fact.solid == "cuboid")
        m.solids.push_back(s.fact);
    return m;
}

Model Drawn(const Solid& s) { return SolidModel(s, false, false, false); }

Solid BoxSolid(double x, double y, double w, double h, double d, double netX, double netY, double netS) {
    Solid s;
    // Sides less than 0.5 apart count as equal, so 100 x 100.4 x 100 is a cube and 100 x 101 x 100
    // a cuboid.
    s.fact = {std::fabs(w - h) < 0.5 && std::fabs(h - d) < 0.5 ? "cube" : "cuboid", w, h, d, netS, {}};
    const double dx = d * 0.6, dy = -d * 0.6;
    // Corners 0 to 3 go round the front from its top left, and 4 to 7 are the same four moved by
    // (dx, dy). With d = 50 that move is (30, -30).
    s.corners = {{x, y},           {x + w, y},           {x + w, y + h},           {x, y + h},
                 {x + dx, y + dy}, {x + w + dx, y + dy}, {x + w + dx, y + h + dy}, {x + dx, y + h + dy}};
    s.edges = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    // The three hidden edges, 6-7, 7-4 and 3-7, are those that meet at corner 7, the back one at
    // the bottom left.
    s.hidden = {false, false, false, false, false, false, true, true, false, false, false, true};
    // The net: a cross of the six faces (top, left, front, right, back,
    // bottom), scaled to fit.
    const double a = w * netS, b = h * netS, c = d * netS;
    // With w 100, h 60, d 40 and netS 0.5, a, b and c are 50, 30 and 20: the middle row starts at
    // netX, +20, +70 and +90, and the whole net is 140 by 70.
    s.net = {Box(netX + c, netY, a, c),
             Box(netX, netY + c, c, b),
             Box(netX + c, netY + c, a, b),
             Box(netX + c + a, netY + c, c, b),
             Box(netX + 2 * c + a, netY + c, a, b),
             Box(netX + c, netY + c + b, a, c)};
    const std::vector<P>& k = s.corners;
    // Must keep the net's order: top, front and right have a drawn face, while left, back and
    // bottom stay empty.
    s.seen = {{k[0], k[1], k[5], k[4]}, {}, {k[0], k[1], k[2], k[3]}, {k[1], k[5], k[6], k[2]}, {}, {}};
    s.sight = {s.seen[0], s.seen[2], s.seen[3]};
    s.base = {k[3], k[2], k[6], k[7]};
    return s;
}

Solid SquarePyramid(double x, double y, double w, double h, double netX, double netY, double netS, double tilt) {
    Solid s;
    const double dx = 0.45 * w, dy = -tilt * w;
    // The base's centre lies dy / 2 above its front edge, so the height is less than h. For w =
    // 100, h = 120 and tilt 0.2, dy is -20 and the height 110.
    const double height = h + dy / 2;
    s.fact = {"square pyramid", w, height, w, netS, {}};
    s.corners = {{x, y + h}, {x + w, y + h}, {x + w + dx, y + h + dy}, {x + dx, y + h + dy}, {x + w / 2 + dx / 2, y}};
    s.edges = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 4}, {2, 4}, {3, 4}};
    // Edges 2-3, 3-0 and 3-4 are hidden, the ones that meet at the back left corner 3.
    s.hidden = {false, false, true, true, false, false, false, true};
    // The net's triangles are the faces' true shape: as tall as a face's
    // slant height, from the apex down to the middle of a base edge.
    const double a = w * netS, t = std::hypot(height, w / 2) * netS;
    // The square starts t in from netX and netY to leave room for the left and top triangles; the
    // whole net is a + 2t each way.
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

// Gives no net: net and seen stay empty and the fact's scale is 0, so NetFaces and NetOutline
// return nothing for it.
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

Solid TriangularPrism(double x, double y, double w, double h, double d, double netX, double netY, double netS) {
    Solid s;
    const double dx = d * 0.7, dy = -d * 0.4;
    s.corners = {{x, y + h},           {x + w, y + h},           {x + w / 2, y},
                 {x + dx, y + h + dy}, {x + w + dx, y + h + dy}, {x + w / 2 + dx, y + dy}};
    // Corners 0 to 2 are the front triangle and i + 3 is the back partner of i. The edges listed
    // go round the front, round the back, then join the two.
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
    // For w 60, h 40, d 50 and netS 1 the slant is 50, so the side faces start at netX, +50 and
    // +110, and the net is 160 wide and 40 + 50 + 40 tall.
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

Solid RegularPrism(int n, P c, double r, double dx, double dy, bool dashHidden) {
    Solid s;
    s.fact = {"prism", 0, 0, 0, 0, {}};
    const std::vector<P> front = Regular(n, c, r, n % 2 ? 0 : 180.0 / n);
    s.corners = front;
    // Back corner n + i belongs to front corner i. All 2n corners are kept, even where edges are
    // left out below.
    for (const P& p : front)
        s.corners.push_back({p.x + dx, p.y + dy});
    std::vector<bool> faceSeen;
    for (int i = 0; i < n; ++i) {
        const P a = front[i], b = front[(i + 1) % n];
        // A right angle to edge a-b, turned to point away from the centre, so the test works
        // whichever way round the corners run. For a (0, 0), b (10, 0) and centre (5, 5) it is (0,
        // -10), and an offset of (8, -6) gives 60: in sight. A face parallel to the offset gives 0
        // and counts as hidden.
        P normal = {b.y - a.y, a.x - b.x};
        if (normal.x * ((a.x + b.x) / 2 - c.x) + normal.y * ((a.y + b.y) / 2 - c.y) < 0)
            normal = {-normal.x, -normal.y};
        faceSeen.push_back(normal.x * dx + normal.y * dy > 0);
    }
    s.sight = {front};
    for (int i = 0; i < n; ++i) {
        // A back edge borders one side face and the back end, so it shows only with that face. The
        // edge from front to back at corner i borders side faces i - 1 and i, and either is
        // enough; adding n keeps the index from going negative at i = 0.
        const bool back = faceSeen[i], side = faceSeen[i] || faceSeen[(i + n - 1) % n];
        if (back || dashHidden) {
            // Each edge is pushed together with its hidden flag, which keeps the two lists in step
            // when some edges are skipped.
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

Model SphereModel(P c, double r) {
    Model m;
    // Angles 0 to 180 give the lower, nearer half of an ellipse because y grows downward; 180 to
    // 360 is the far half, dashed.
    m.base = {Shade(c, r), Curve(EllipsePoints(c, r, r)), Curve(EllipsePoints(c, r, r * 0.3, 0, 180)),
              HiddenCurve(EllipsePoints(c, r, r * 0.3, 180, 360))};
    m.groups = {{"curved surface", {{Shade(c, r), Curve(EllipsePoints(c, r, r))}}}};
    return m;
}

Model CylinderModel(P top, double rx, double h) {
    const double ry = rx * 0.35;
    const P bottom = {top.x, top.y + h};
    Model m;
    m.base = {Curve(EllipsePoints(top, rx, ry)), Curve(EllipsePoints(bottom, rx, ry, 0, 180)),
              HiddenCurve(EllipsePoints(bottom, rx, ry, 180, 360)), Seg({top.x - rx, top.y}, {bottom.x - rx, bottom.y}),
              Seg({top.x + rx, top.y}, {bottom.x + rx, bottom.y})};
    std::vector<P> side = EllipsePoints(bottom, rx, ry, 0, 180);
    const std::vector<P> topFront = EllipsePoints(top, rx, ry, 0, 180);
    // The top arc is added backwards so the outline runs along the bottom and returns along the
    // top; in the same direction the sides would cross.
    side.insert(side.end(), topFront.rbegin(), topFront.rend());
    m.groups = {{"flat circles",
                 {{Area(EllipsePoints(top, rx, ry)), Curve(EllipsePoints(top, rx, ry))},
                  {Area(EllipsePoints(bottom, rx, ry)), Curve(EllipsePoints(bottom, rx, ry))}}},
                {"curved surface", {{Area(side), Edges(side)}}}};
    return m;
}

std::vector<Prim> FlatCircles(const Model& round) { return Joined(round.groups[0].parts); }

// Needs a first group with at least one part. The last flat circle is the cylinder's bottom or the
// cone's only one; a sphere's first group is its curved surface, so it does not belong here.
std::vector<Prim> RoundBase(const Model& round) { return round.groups[0].parts.back(); }

Model ConeModel(P apex, double rx, double h) {
    const double ry = rx * 0.35;
    const P base = {apex.x, apex.y + h};
    Model m;
    m.base = {Curve(EllipsePoints(base, rx, ry, 0, 180)), HiddenCurve(EllipsePoints(base, rx, ry, 180, 360)),
              Seg(apex, {base.x - rx, base.y}), Seg(apex, {base.x + rx, base.y})};
    std::vector<P> side = EllipsePoints(base, rx, ry, 0, 180);
    // The apex closes the front arc into one shape, its two straight sides running to the ends of
    // the arc.
    side.push_back(apex);
    m.groups = {{"flat circle", {{Area(EllipsePoints(base, rx, ry)), Curve(EllipsePoints(base, rx, ry))}}},
                {"curved surface", {{Area(side)}}},
                {"point", {{Dot(apex)}}}};
    m.base.push_back(Dot(apex));
    return m;
}

}  // namespace Lessons
}  // namespace DataGen
