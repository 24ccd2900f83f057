// The drawn things a lesson's pictures are made of (outlines, sides, dots,
// filled areas, the marks on sides and corners) and how one lands on a
// picture: dark and thin in the lesson's base picture, orange and thicker,
// or filled, in a lit part.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/FmtPng.h"

namespace DataGen {
namespace Lessons {

const uint32_t kInk = 0x202040FF;
const uint32_t kOrange = 0xFF8000FF;

struct P {
    double x, y;
};

// One drawn thing: outlines are dark in the base picture; a part draws it in
// orange, thicker, or filled.
struct Prim {
    enum Kind { Outline, Path, Hidden, Area, Dot, Ticks, Arrows, Shade, Edges } kind;
    std::vector<P> pts;
    int count = 0;  // tick marks or arrowheads on the segment pts[0]-pts[1]
};

inline Prim Outline(const std::vector<P>& pts) { return {Prim::Outline, pts}; }
inline Prim Seg(P a, P b) { return {Prim::Path, {a, b}}; }
inline Prim HiddenSeg(P a, P b) { return {Prim::Hidden, {a, b}}; }
inline Prim Curve(const std::vector<P>& pts) { return {Prim::Path, pts}; }
inline Prim HiddenCurve(const std::vector<P>& pts) { return {Prim::Hidden, pts}; }
inline Prim Area(const std::vector<P>& pts) { return {Prim::Area, pts}; }
// A face's outline, thin and dark even when the face is lit, so that the
// faces lit side by side stay apart.
inline Prim Edges(const std::vector<P>& pts) { return {Prim::Edges, pts}; }
inline Prim Dot(P p) { return {Prim::Dot, {p}}; }
inline Prim TickMarks(P a, P b, int n) { return {Prim::Ticks, {a, b}, n}; }
// Arrowheads pointing from a to b: sides with the same marks are parallel.
inline Prim ParallelMarks(P a, P b, int n) { return {Prim::Arrows, {a, b}, n}; }
// A ball lit from the top left, so that it looks round and not flat.
inline Prim Shade(P c, double r) { return {Prim::Shade, {c, {r, 0}}}; }

// The points of an ellipse's arc from one angle to another (degrees,
// clockwise on screen from the right).
std::vector<P> EllipsePoints(P c, double rx, double ry, double from = 0, double to = 360);
// The corners of a regular n-gon, its first corner straight above the
// centre, turned clockwise by turnDegrees.
std::vector<P> Regular(int n, P c, double r, double turnDegrees = 0);
std::vector<P> Box(double x, double y, double w, double h);

// The unit vector from one point towards another.
P Unit(P from, P to);
// A small square in the corner at p, its sides along the unit vectors u
// and v: the mark of a right angle.
Prim RightAngleMark(P p, P u, P v);
Prim RightAngleAt(const std::vector<P>& pts, size_t i);
// An arc inside the corner at i: the mark of an angle.
Prim AngleArc(const std::vector<P>& pts, size_t i, double r = 14);

// The colour t of the way from a to b (0: a, 1: b), opaque.
uint32_t Mix(uint32_t a, uint32_t b, double t);
// Draws one thing as the base picture shows it, or as a lit part.
void Draw(RgbaImage& img, const Prim& p, bool part);

}  // namespace Lessons
}  // namespace DataGen
