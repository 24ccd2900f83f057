// What a lesson's picture holds: what is drawn, the groups of parts its
// sentences light or count, and the facts the tests measure (each flat
// shape it names, each solid's true measures and nets); and the groups a
// flat shape brings, its sides and corners.
#pragma once
#include <string>
#include <vector>

#include "LessonShapes.h"

namespace DataGen {
namespace Lessons {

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

std::string LabelOf(const Group& g);

// A group no count speaks, lit when a sentence names it.
Group Shown(const std::string& label, const std::vector<Prim>& prims);
Group Whole(const std::string& label, const std::vector<P>& pts);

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
void Add(Model& m, const Model& other, const std::string& prefix = "");
// Draws another shape in a lesson, lit whole when a sentence names it.
void AddShown(Model& m, const Model& other, const std::string& label);
// Draws another shape in a lesson without any of its groups.
void AddDrawing(Model& m, Model other);

// The parts of several pictures as one picture.
std::vector<Prim> Joined(const std::vector<std::vector<Prim>>& parts);

Group Sides(const std::vector<P>& pts, const char* heading = "sides");
// Square corners carry their right-angle mark, lit with the corner.
Group Corners(const std::vector<P>& pts, bool square = false);
// A flat shape's sides, or its corners, as one picture, lit whole.
std::vector<Prim> SideSegs(const std::vector<P>& pts);
std::vector<Prim> CornerDots(const std::vector<P>& pts);
void RightAngles(Model& m, const std::vector<P>& pts);
Model Flat(const std::vector<P>& pts, const std::string& kind, bool corners = true);
// Each shape is one part, named by its own group; small dots on a shape's
// corners make them easy to count.
Model Sorted(const std::vector<std::vector<P>>& shapes, const std::vector<std::string>& words,
             const std::vector<std::string>& kinds, bool dots = false);
// A circle, its one curved line counted.
Model CircleModel(P c, double r);

}  // namespace Lessons
}  // namespace DataGen
