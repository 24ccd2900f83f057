/*
 * Builds lesson pictures as models and joins them. Flat, Sorted and CircleModel each start a new
 * model; Add, AddShown and AddDrawing append another's content to one that exists. Order carries
 * meaning: parts are numbered and counted in the order their groups were appended. The base and
 * the groups hold separate prims, so a line that is drawn and can also be lit stands in both.
 */
#include "LessonModel.h"

namespace DataGen {
namespace Lessons {

std::string LabelOf(const Group& g) { return g.label.empty() ? g.heading : g.label; }

// All the prims form a single part, so they light together.
Group Shown(const std::string& label, const std::vector<Prim>& prims) { return {label, {prims}, false, label}; }
// Prims are drawn in list order, so the outline comes after the area and stays visible on it.
Group Whole(const std::string& label, const std::vector<P>& pts) { return Shown(label, {Area(pts), Outline(pts)}); }

// other must not be m itself, since a vector cannot insert its own range. The prefix brings its
// own space: "triangle " and "sides" make "triangle sides".
void Add(Model& m, const Model& other, const std::string& prefix) {
    m.base.insert(m.base.end(), other.base.begin(), other.base.end());
    for (Group g : other.groups) {
        g.heading = prefix + g.heading;
        // An empty label stays empty so that LabelOf falls back on the prefixed heading; prefixed,
        // it would be the bare prefix.
        if (!g.label.empty())
            g.label = prefix + g.label;
        m.groups.push_back(g);
    }
    m.shapes.insert(m.shapes.end(), other.shapes.begin(), other.shapes.end());
    m.nets.insert(m.nets.end(), other.nets.begin(), other.nets.end());
    m.solids.insert(m.solids.end(), other.solids.begin(), other.solids.end());
}

// The other model's whole base becomes one part; its own groups and its nets are not taken over.
void AddShown(Model& m, const Model& other, const std::string& label) {
    m.base.insert(m.base.end(), other.base.begin(), other.base.end());
    m.groups.push_back(Shown(label, other.base));
    m.shapes.insert(m.shapes.end(), other.shapes.begin(), other.shapes.end());
    m.solids.insert(m.solids.end(), other.solids.begin(), other.solids.end());
}

// Takes a copy, so clearing the groups leaves the caller's model whole.
void AddDrawing(Model& m, Model other) {
    other.groups.clear();
    Add(m, other);
}

std::vector<Prim> Joined(const std::vector<std::vector<Prim>>& parts) {
    std::vector<Prim> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

Group Sides(const std::vector<P>& pts, const char* heading) {
    Group g{heading, {}};
    // The remainder closes the shape: with 4 corners, the last side runs from corner 3 back to
    // corner 0.
    for (size_t i = 0; i < pts.size(); ++i)
        g.parts.push_back({Seg(pts[i], pts[(i + 1) % pts.size()])});
    return g;
}
Group Corners(const std::vector<P>& pts, bool square) {
    Group g{"corners", {}};
    for (size_t i = 0; i < pts.size(); ++i) {
        if (square)
            g.parts.push_back({Dot(pts[i]), RightAngleAt(pts, i)});
        else
            g.parts.push_back({Dot(pts[i])});
    }
    return g;
}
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

void RightAngles(Model& m, const std::vector<P>& pts) {
    for (size_t i = 0; i < pts.size(); ++i)
        m.base.push_back(RightAngleAt(pts, i));
}
// Sides go in before corners and so are counted first.
Model Flat(const std::vector<P>& pts, const std::string& kind, bool corners) {
    Model m{{Outline(pts)}, {Sides(pts)}, {{kind, pts}}, {}, {}};
    if (corners)
        m.groups.push_back(Corners(pts));
    return m;
}
// words and kinds need an entry for each shape; they are read by the shape's index without a
// check.
Model Sorted(const std::vector<std::vector<P>>& shapes, const std::vector<std::string>& words,
             const std::vector<std::string>& kinds, bool dots) {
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

// Enters no named shape, so the facts list none for a circle made here.
Model CircleModel(P c, double r) {
    Model m;
    m.base = {Curve(EllipsePoints(c, r, r))};
    m.groups = {{"curved line", {{Curve(EllipsePoints(c, r, r))}}}};
    return m;
}

}  // namespace Lessons
}  // namespace DataGen
