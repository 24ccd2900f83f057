#include "LessonDrawings.h"

#include <cmath>
#include <string>
#include <vector>

#include "LessonSolids.h"

namespace DataGen {
namespace Lessons {

namespace {

// Equal sides carry the same number of ticks, which stay in sight when the
// side is lit.
void MarkEqualSides(Model& m, const std::vector<P>& pts, const std::vector<int>& ticks) {
    for (size_t i = 0; i < pts.size(); ++i)
        m.base.push_back(TickMarks(pts[i], pts[(i + 1) % pts.size()], ticks[i]));
}

// A kite's two pairs of equal sides: one tick on the pair from its first
// corner, two on the other.
void MarkKite(Model& m, const std::vector<P>& kite) { MarkEqualSides(m, kite, {1, 2, 2, 1}); }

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

std::string BoxWord(bool uk) { return uk ? "cuboid" : "rectangular prism"; }

Model CuboidModel(bool uk, bool all) {
    const Solid s = BoxSolid(8, 66, 80, 44, 40, 118, 40, 0.33);
    Model m = SolidModel(s, true, all, all);
    m.groups.push_back(Shown(BoxWord(uk), Drawn(s).base));
    if (all)
        m.groups.push_back(Shown("rectangle base", Joined({m.groups[0].parts[5], BaseFace(s)})));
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

}  // namespace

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
    m.groups.push_back(Shown("cube net", NetOutline(cube)));
    // The six faces are counted on the net, where all of them show, each lit
    // on the cube too where it is in sight.
    m.groups.push_back({"Count its faces", NetFaces(cube), true, "faces"});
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
    m.groups.push_back(Shown("six-sided end prism faces", FacesInSight(six)));
    m.groups.push_back(Shown("five-sided end prism faces", FacesInSight(five)));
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

}  // namespace Lessons
}  // namespace DataGen
