// The solids a lesson draws: boxes, pyramids and prisms as their edges,
// corners and nets, and the round ones (sphere, cylinder, cone); with the
// pictures of their parts that a sentence lights.
#pragma once
#include <utility>
#include <vector>

#include "LessonModel.h"
#include "LessonShapes.h"

namespace DataGen {
namespace Lessons {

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
std::vector<Prim> FacesInSight(const Solid& s);
std::vector<Prim> EdgeLines(const Solid& s);
std::vector<Prim> CornerDots(const Solid& s);
// The face a solid stands on, lit where it lies in the drawing, in front of
// what hides it.
std::vector<Prim> BaseFace(const Solid& s);
// Each net face with the drawn face it folds into, where that is in sight.
std::vector<std::vector<Prim>> NetFaces(const Solid& s);
std::vector<Prim> NetOutline(const Solid& s);

// A solid with its net: its faces, edges and corners counted as asked, the
// net lit whole.
Model SolidModel(const Solid& s, bool faces, bool edges, bool corners);
// The solid's base edges alone, for a shape drawn beside a lesson's own.
Model Drawn(const Solid& s);

// A box w x h x d drawn at (x, y), its depth going up and right; its net,
// when netS is not 0, at (netX, netY), netS times its measures.
Solid BoxSolid(double x, double y, double w, double h, double d, double netX = 0, double netY = 0, double netS = 0);
// The base is drawn with its depth going up and right, far enough that the
// hidden back edge to the apex stays clear of the front one; the apex stands
// right over the base's centre, so the drawn height from that centre to the
// apex is the true one. A small pyramid's base is drawn deeper (tilt), so
// that it shows as more than a line.
Solid SquarePyramid(double x, double y, double w, double h, double netX = 0, double netY = 0, double netS = 0,
                    double tilt = 0.2);
// A triangular pyramid: a base of three corners, two at the front and one
// behind, and the apex over the base's middle.
Solid TriangularPyramid(double x, double y, double w, double h);
Solid TriangularPrism(double x, double y, double w, double h, double d, double netX = 0, double netY = 0,
                      double netS = 0);
// A prism whose ends are regular n-gons, the front end facing us and the
// back one offset by (dx, dy): a side face is in sight when it leans out
// towards the offset. Drawn small, its hidden edges are left out; drawn
// to have its corners counted, they are dashed.
Solid RegularPrism(int n, P c, double r, double dx, double dy, bool dashHidden = false);

// Shaded so it looks round, with its equator half hidden behind it.
Model SphereModel(P c, double r);
// A cylinder standing on its base: the flat circles counted, top then
// bottom (its base), and the curved surface in sight, which runs from the
// front of the bottom circle up to the front of the top one and covers
// nothing of the top.
Model CylinderModel(P top, double rx, double h);
// What a round solid's groups hold: its flat circles, top first, and its
// base, the circle it stands on.
std::vector<Prim> FlatCircles(const Model& round);
std::vector<Prim> RoundBase(const Model& round);
// A cone standing on its flat circle, its groups the circle, the curved
// surface and the point.
Model ConeModel(P apex, double rx, double h);

}  // namespace Lessons
}  // namespace DataGen
