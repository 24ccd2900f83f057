// Geometry, level 3: polygons, triangles, quadrilaterals; two- and
// three-dimensional shapes, prisms and pyramids; no narration.
// Columns: kind, question, picture file, frame, reserved, reserved,
// wrong answers, narration clips, clip count, skill id, picture label,
// lesson id, right answer, wrong answers.
#include "curriculum/CurQuestions.h"

using namespace CurTableHelpers;

// Geometry 3-1.
// clang-format off
const CUR_QUESTION g_CurGeomtry_3_1[42] = {
    // Band 1: questions 0-6.
    {2, "Which shape is a polygon?", 0, 0, {0, 0}, 0, 3, {}, 0, 37030101, "", "", Picture(148, "Pentagon"), {Picture(152, "Circle"), Picture(153, "Oval"), Picture(161, "Sphere")}},
    {4, "How many sides does this shape have?", SHAPES, 175, {0, 0}, 0, 3, {}, 0, 35030101, "Heptagon", "", Number(7, "7"), {Number(8, "8"), Number(6, "6"), Number(9, "9")}},
    {2, "Which shape is a polygon?", 0, 0, {0, 0}, 0, 3, {}, 0, 37030101, "", "", Picture(155, "Octagon"), {Picture(153, "Oval"), Picture(162, "Cylinder"), Picture(154, "SmlCircle")}},
    {4, "How many corners does this shape have?", SHAPES, 155, {0, 0}, 0, 3, {}, 0, 36030101, "Octagon", "", Number(8, "8"), {Number(7, "7"), Number(9, "9"), Number(6, "6")}},
    {2, "Which shape is not a polygon?", 0, 0, {0, 0}, 0, 3, {}, 0, 38030101, "", "", Picture(152, "Circle"), {Picture(150, "Hexagon"), Picture(144, "Triangle"), Picture(159, "Trapezoid")}},
    {4, "How many sides does this shape have?", SHAPES, 150, {0, 0}, 0, 3, {}, 0, 35030101, "Hexagon", "", Number(6, "6"), {Number(8, "8"), Number(7, "7"), Number(5, "5")}},
    {2, "Which shape is a polygon?", 0, 0, {0, 0}, 0, 3, {}, 0, 37030101, "", "", Picture(150, "Hexagon"), {Picture(152, "Circle"), Picture(168, "Cone"), Picture(153, "Oval")}},
    // Band 2: questions 7-11.
    {2, "Which triangle has three equal sides?", 0, 0, {0, 0}, 0, 3, {}, 0, 63030102, "", "", Picture(183, "EquTriangle"), {Picture(176, "ScaTriangle"), Picture(166, "RightTriangle"), Picture(167, "IsoTriangle")}},
    {2, "How many equal sides does an equilateral triangle have?", 0, 0, {0, 0}, 0, 3, {}, 0, 35030102, "", "", Number(3, "3"), {Number(4, "4"), Number(2, "2"), Number(5, "5")}},
    {2, "Which shape is an equilateral triangle?", 0, 0, {0, 0}, 0, 3, {}, 0, 63030102, "", "", Picture(183, "EquTriangle"), {Picture(167, "IsoTriangle"), Picture(176, "ScaTriangle"), Picture(145, "Square")}},
    {2, "Which shape is a triangle?", 0, 0, {0, 0}, 0, 3, {}, 0, 40030102, "", "", Picture(183, "EquTriangle"), {Picture(148, "Pentagon"), Picture(157, "Rhombus"), Picture(163, "Kite")}},
    {2, "Which triangle has three equal angles?", 0, 0, {0, 0}, 0, 3, {}, 0, 63030102, "", "", Picture(183, "EquTriangle"), {Picture(166, "RightTriangle"), Picture(176, "ScaTriangle"), Picture(167, "IsoTriangle")}},
    // Band 3: questions 12-16.
    {2, "Which triangle has exactly two equal sides?", 0, 0, {0, 0}, 0, 3, {}, 0, 63030103, "", "", Picture(167, "IsoTriangle"), {Picture(183, "EquTriangle"), Picture(176, "ScaTriangle"), Picture(166, "RightTriangle")}},
    {2, "How many equal sides does an isosceles triangle have?", 0, 0, {0, 0}, 0, 3, {}, 0, 35030103, "", "", Number(2, "2"), {Number(1, "1"), Number(3, "3"), Number(0, "0")}},
    {2, "Which shape is an isosceles triangle?", 0, 0, {0, 0}, 0, 3, {}, 0, 63030103, "", "", Picture(167, "IsoTriangle"), {Picture(176, "ScaTriangle"), Picture(166, "RightTriangle"), Picture(163, "Kite")}},
    {2, "Which shape is a triangle?", 0, 0, {0, 0}, 0, 3, {}, 0, 40030103, "", "", Picture(167, "IsoTriangle"), {Picture(159, "Trapezoid"), Picture(163, "Kite"), Picture(164, "Parallelogram")}},
    {4, "How many corners does this shape have?", SHAPES, 167, {0, 0}, 0, 3, {}, 0, 36030103, "IsoTriangle", "", Number(3, "3"), {Number(5, "5"), Number(4, "4"), Number(2, "2")}},
    // Band 4: questions 17-21.
    {2, "Which triangle has no equal sides?", 0, 0, {0, 0}, 0, 3, {}, 0, 63030104, "", "", Picture(176, "ScaTriangle"), {Picture(183, "EquTriangle"), Picture(167, "IsoTriangle"), Picture(145, "Square")}},
    {2, "How many equal sides does a scalene triangle have?", 0, 0, {0, 0}, 0, 3, {}, 0, 35030104, "", "", Number(0, "0"), {Number(2, "2"), Number(1, "1"), Number(3, "3")}},
    {2, "Which shape is a scalene triangle?", 0, 0, {0, 0}, 0, 3, {}, 0, 63030104, "", "", Picture(176, "ScaTriangle"), {Picture(183, "EquTriangle"), Picture(167, "IsoTriangle"), Picture(157, "Rhombus")}},
    {2, "Which triangle has a right angle?", 0, 0, {0, 0}, 0, 3, {}, 0, 63030104, "", "", Picture(166, "RightTriangle"), {Picture(183, "EquTriangle"), Picture(167, "IsoTriangle"), Picture(147, "TurnedTriangle")}},
    {4, "How many sides does this shape have?", SHAPES, 176, {0, 0}, 0, 3, {}, 0, 35030104, "ScaTriangle", "", Number(3, "3"), {Number(4, "4"), Number(5, "5"), Number(2, "2")}},
    // Band 5: questions 22-31.
    {2, "Which shape is a quadrilateral?", 0, 0, {0, 0}, 0, 3, {}, 0, 64030105, "", "", Picture(159, "Trapezoid"), {Picture(148, "Pentagon"), Picture(144, "Triangle"), Picture(152, "Circle")}},
    {2, "Which shape is a quadrilateral?", 0, 0, {0, 0}, 0, 3, {}, 0, 64030105, "", "", Picture(163, "Kite"), {Picture(150, "Hexagon"), Picture(176, "ScaTriangle"), Picture(153, "Oval")}},
    {2, "How many sides does a quadrilateral have?", 0, 0, {0, 0}, 0, 3, {}, 0, 35030105, "", "", Number(4, "4"), {Number(5, "5"), Number(3, "3"), Number(6, "6")}},
    {2, "Which quadrilateral is a square?", 0, 0, {0, 0}, 0, 3, {}, 0, 42030105, "", "", Picture(145, "Square"), {Picture(157, "Rhombus"), Picture(146, "Rectangle"), Picture(159, "Trapezoid")}},
    {2, "Which shape is not a quadrilateral?", 0, 0, {0, 0}, 0, 3, {}, 0, 64030105, "", "", Picture(148, "Pentagon"), {Picture(145, "Square"), Picture(163, "Kite"), Picture(159, "Trapezoid")}},
    {2, "Which quadrilateral is a rectangle?", 0, 0, {0, 0}, 0, 3, {}, 0, 43030105, "", "", Picture(146, "Rectangle"), {Picture(164, "Parallelogram"), Picture(157, "Rhombus"), Picture(163, "Kite")}},
    {4, "How many corners does this shape have?", SHAPES, 163, {0, 0}, 0, 3, {}, 0, 36030105, "Kite", "", Number(4, "4"), {Number(3, "3"), Number(5, "5"), Number(2, "2")}},
    {2, "Which quadrilateral has only one pair of parallel sides?", 0, 0, {0, 0}, 0, 3, {}, 0, 64030105, "", "", Picture(159, "Trapezoid"), {Picture(164, "Parallelogram"), Picture(146, "Rectangle"), Picture(145, "Square")}},
    {2, "Which shape is a quadrilateral?", 0, 0, {0, 0}, 0, 3, {}, 0, 64030105, "", "", Picture(157, "Rhombus"), {Picture(144, "Triangle"), Picture(155, "Octagon"), Picture(152, "Circle")}},
    {2, "Which shape is not a quadrilateral?", 0, 0, {0, 0}, 0, 3, {}, 0, 64030105, "", "", Picture(166, "RightTriangle"), {Picture(146, "Rectangle"), Picture(157, "Rhombus"), Picture(164, "Parallelogram")}},
    // Band 6: questions 32-41.
    {2, "Which shape is a parallelogram?", 0, 0, {0, 0}, 0, 3, {}, 0, 64030106, "", "", Picture(164, "Parallelogram"), {Picture(159, "Trapezoid"), Picture(163, "Kite"), Picture(144, "Triangle")}},
    {2, "Which shape is a rhombus?", 0, 0, {0, 0}, 0, 3, {}, 0, 64030106, "", "", Picture(157, "Rhombus"), {Picture(146, "Rectangle"), Picture(163, "Kite"), Picture(159, "Trapezoid")}},
    {2, "How many pairs of parallel sides does a parallelogram have?", 0, 0, {0, 0}, 0, 3, {}, 0, 35030106, "", "", Number(2, "2"), {Number(1, "1"), Number(3, "3"), Number(0, "0")}},
    {2, "Which shape is a parallelogram?", 0, 0, {0, 0}, 0, 3, {}, 0, 64030106, "", "", Picture(146, "Rectangle"), {Picture(159, "Trapezoid"), Picture(163, "Kite"), Picture(148, "Pentagon")}},
    {2, "Which parallelogram has four equal sides and square corners?", 0, 0, {0, 0}, 0, 3, {}, 0, 42030106, "", "", Picture(145, "Square"), {Picture(157, "Rhombus"), Picture(146, "Rectangle"), Picture(164, "Parallelogram")}},
    {2, "Which shape is not a parallelogram?", 0, 0, {0, 0}, 0, 3, {}, 0, 64030106, "", "", Picture(159, "Trapezoid"), {Picture(157, "Rhombus"), Picture(145, "Square"), Picture(146, "Rectangle")}},
    {4, "How many corners does this shape have?", SHAPES, 164, {0, 0}, 0, 3, {}, 0, 36030106, "Parallelogram", "", Number(4, "4"), {Number(6, "6"), Number(5, "5"), Number(3, "3")}},
    {2, "Which parallelogram has four square corners?", 0, 0, {0, 0}, 0, 3, {}, 0, 43030106, "", "", Picture(158, "LongRectangle"), {Picture(157, "Rhombus"), Picture(164, "Parallelogram"), Picture(159, "Trapezoid")}},
    {2, "Which shape is a rhombus?", 0, 0, {0, 0}, 0, 3, {}, 0, 64030106, "", "", Picture(157, "Rhombus"), {Picture(164, "Parallelogram"), Picture(163, "Kite"), Picture(146, "Rectangle")}},
    {2, "Which shape is a parallelogram?", 0, 0, {0, 0}, 0, 3, {}, 0, 64030106, "", "", Picture(157, "Rhombus"), {Picture(163, "Kite"), Picture(159, "Trapezoid"), Picture(150, "Hexagon")}},
};
// clang-format on

// Geometry 3-2.
// clang-format off
const CUR_QUESTION g_CurGeomtry_3_2[66] = {
    // Band 1: questions 0-5.
    {2, "Which shape is two-dimensional?", 0, 0, {0, 0}, 0, 3, {}, 0, 37030201, "", "", Picture(150, "Hexagon"), {Picture(160, "Cube"), Picture(162, "Cylinder"), Picture(161, "Sphere")}},
    {2, "Which shape is three-dimensional?", 0, 0, {0, 0}, 0, 3, {}, 0, 38030201, "", "", Picture(179, "TriPrism"), {Picture(144, "Triangle"), Picture(146, "Rectangle"), Picture(152, "Circle")}},
    {2, "Which shape is two-dimensional?", 0, 0, {0, 0}, 0, 3, {}, 0, 37030201, "", "", Picture(152, "Circle"), {Picture(161, "Sphere"), Picture(168, "Cone"), Picture(169, "SqPyramid")}},
    {2, "Which shape is three-dimensional?", 0, 0, {0, 0}, 0, 3, {}, 0, 38030201, "", "", Picture(168, "Cone"), {Picture(144, "Triangle"), Picture(152, "Circle"), Picture(153, "Oval")}},
    {2, "Which shape is two-dimensional?", 0, 0, {0, 0}, 0, 3, {}, 0, 37030201, "", "", Picture(146, "Rectangle"), {Picture(171, "RectPrism"), Picture(160, "Cube"), Picture(179, "TriPrism")}},
    {2, "Which shape is three-dimensional?", 0, 0, {0, 0}, 0, 3, {}, 0, 38030201, "", "", Picture(181, "HexPrism"), {Picture(150, "Hexagon"), Picture(155, "Octagon"), Picture(146, "Rectangle")}},
    // Band 2: questions 6-11.
    {4, "What is the name of this solid?", SHAPES, 168, {0, 0}, 0, 3, {}, 0, 67030202, "Cone", "", Text("Cone"), {Text("Pyramid"), Text("Cylinder"), Text("Triangle")}},
    {4, "What is the name of this shape?", SHAPES, 150, {0, 0}, 0, 3, {}, 0, 54030202, "Hexagon", "", Text("Hexagon"), {Text("Pentagon"), Text("Octagon"), Text("Heptagon")}},
    {4, "What is the name of this solid?", SHAPES, 162, {0, 0}, 0, 3, {}, 0, 67030202, "Cylinder", "", Text("Cylinder"), {Text("Circle"), Text("Cone"), Text("Pyramid")}},
    {2, "Which shape is a triangle?", 0, 0, {0, 0}, 0, 3, {}, 0, 40030202, "", "", Picture(176, "ScaTriangle"), {Picture(180, "TriPyramid"), Picture(179, "TriPrism"), Picture(168, "Cone")}},
    {4, "What is the name of this shape?", SHAPES, 155, {0, 0}, 0, 3, {}, 0, 54030202, "Octagon", "", Text("Octagon"), {Text("Hexagon"), Text("Heptagon"), Text("Pentagon")}},
    {4, "What is the name of this solid?", SHAPES, 160, {0, 0}, 0, 3, {}, 0, 67030202, "Cube", "", Text("Cube"), {Text("Square"), Text("Sphere"), Text("Pyramid")}},
    // Band 3: questions 12-20.
    {2, "How many faces does a triangular prism have?", 0, 0, {0, 0}, 0, 3, {}, 0, 65030203, "", "", Number(5, "5"), {Number(6, "6"), Number(4, "4"), Number(7, "7")}},
    {4, "How many edges does this shape have?", SHAPES, 179, {0, 0}, 0, 3, {}, 0, 56030203, "TriPrism", "", Number(9, "9"), {Number(8, "8"), Number(10, "10"), Number(7, "7")}},
    {4, "How many vertices does this shape have?", SHAPES, 182, {0, 0}, 0, 3, {}, 0, 57030203, "PentPrism", "", Number(10, "10"), {Number(12, "12"), Number(11, "11"), Number(9, "9")}},
    {2, "How many faces does a pentagonal prism have?", 0, 0, {0, 0}, 0, 3, {}, 0, 65030203, "", "", Number(7, "7"), {Number(8, "8"), Number(9, "9"), Number(6, "6")}},
    {4, "How many edges does this shape have?", SHAPES, 181, {0, 0}, 0, 3, {}, 0, 56030203, "HexPrism", "", Number(18, "18"), {Number(19, "19"), Number(17, "17"), Number(20, "20")}},
    {2, "How many flat faces does a rectangular prism have?", 0, 0, {0, 0}, 0, 3, {}, 0, 48030203, "", "", Number(6, "6"), {Number(5, "5"), Number(7, "7"), Number(4, "4")}},
    {4, "How many vertices does this shape have?", SHAPES, 179, {0, 0}, 0, 3, {}, 0, 57030203, "TriPrism", "", Number(6, "6"), {Number(8, "8"), Number(7, "7"), Number(5, "5")}},
    {2, "How many faces does a hexagonal prism have?", 0, 0, {0, 0}, 0, 3, {}, 0, 65030203, "", "", Number(8, "8"), {Number(9, "9"), Number(10, "10"), Number(7, "7")}},
    {4, "How many flat faces does this shape have?", SHAPES, 162, {0, 0}, 0, 3, {}, 0, 48030203, "Cylinder", "", Number(2, "2"), {Number(3, "3"), Number(1, "1"), Number(4, "4")}},
    // Band 4: questions 21-28.
    {2, "Which shape is a sphere?", 0, 0, {0, 0}, 0, 3, {}, 0, 45030204, "", "", Picture(161, "Sphere"), {Picture(152, "Circle"), Picture(162, "Cylinder"), Picture(168, "Cone")}},
    {2, "Which shape has only a curved surface?", 0, 0, {0, 0}, 0, 3, {}, 0, 49030204, "", "", Picture(161, "Sphere"), {Picture(162, "Cylinder"), Picture(168, "Cone"), Picture(160, "Cube")}},
    {2, "Which shape is a circle?", 0, 0, {0, 0}, 0, 3, {}, 0, 41030204, "", "", Picture(152, "Circle"), {Picture(161, "Sphere"), Picture(162, "Cylinder"), Picture(153, "Oval")}},
    {2, "How many flat faces does a sphere have?", 0, 0, {0, 0}, 0, 3, {}, 0, 48030204, "", "", Number(0, "0"), {Number(1, "1"), Number(3, "3"), Number(4, "4")}},
    {2, "Which shape is a sphere?", 0, 0, {0, 0}, 0, 3, {}, 0, 45030204, "", "", Picture(170, "SmlSphere"), {Picture(154, "SmlCircle"), Picture(168, "Cone"), Picture(153, "Oval")}},
    {2, "Which shape will roll in any direction?", 0, 0, {0, 0}, 0, 3, {}, 0, 49030204, "", "", Picture(170, "SmlSphere"), {Picture(162, "Cylinder"), Picture(168, "Cone"), Picture(171, "RectPrism")}},
    {4, "What is the name of this solid?", SHAPES, 161, {0, 0}, 0, 3, {}, 0, 67030204, "Sphere", "", Text("Sphere"), {Text("Circle"), Text("Cylinder"), Text("Oval")}},
    {2, "Which shape has no edges and no vertices?", 0, 0, {0, 0}, 0, 3, {}, 0, 49030204, "", "", Picture(161, "Sphere"), {Picture(160, "Cube"), Picture(180, "TriPyramid"), Picture(179, "TriPrism")}},
    // Band 5: questions 29-34.
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {}, 0, 44030205, "", "", Picture(160, "Cube"), {Picture(145, "Square"), Picture(171, "RectPrism"), Picture(179, "TriPrism")}},
    {4, "How many edges does this shape have?", SHAPES, 160, {0, 0}, 0, 3, {}, 0, 56030205, "Cube", "", Number(12, "12"), {Number(14, "14"), Number(13, "13"), Number(11, "11")}},
    {4, "How many vertices does this shape have?", SHAPES, 173, {0, 0}, 0, 3, {}, 0, 57030205, "LrgCube", "", Number(8, "8"), {Number(9, "9"), Number(10, "10"), Number(7, "7")}},
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {}, 0, 44030205, "", "", Picture(172, "SmlCube"), {Picture(174, "LongRectPrism"), Picture(169, "SqPyramid"), Picture(145, "Square")}},
    {2, "How many faces does a cube have?", 0, 0, {0, 0}, 0, 3, {}, 0, 65030205, "", "", Number(6, "6"), {Number(7, "7"), Number(5, "5"), Number(8, "8")}},
    {2, "Which solid has six square faces?", 0, 0, {0, 0}, 0, 3, {}, 0, 44030205, "", "", Picture(173, "LrgCube"), {Picture(171, "RectPrism"), Picture(179, "TriPrism"), Picture(181, "HexPrism")}},
    // Band 6: questions 35-46.
    {2, "Which shape is a prism?", 0, 0, {0, 0}, 0, 3, {}, 0, 61030206, "", "", Picture(179, "TriPrism"), {Picture(169, "SqPyramid"), Picture(168, "Cone"), Picture(161, "Sphere")}},
    {2, "Which shape is a triangular prism?", 0, 0, {0, 0}, 0, 3, {}, 0, 61030206, "", "", Picture(179, "TriPrism"), {Picture(180, "TriPyramid"), Picture(171, "RectPrism"), Picture(144, "Triangle")}},
    {2, "Which shape is a rectangular prism?", 0, 0, {0, 0}, 0, 3, {}, 0, 61030206, "", "", Picture(171, "RectPrism"), {Picture(180, "TriPyramid"), Picture(162, "Cylinder"), Picture(146, "Rectangle")}},
    {2, "Which shape is a prism?", 0, 0, {0, 0}, 0, 3, {}, 0, 61030206, "", "", Picture(181, "HexPrism"), {Picture(168, "Cone"), Picture(162, "Cylinder"), Picture(180, "TriPyramid")}},
    {4, "What is the name of this solid?", SHAPES, 171, {0, 0}, 0, 3, {}, 0, 67030206, "RectPrism", "", Text("Rectangular prism"), {Text("Cube"), Text("Cylinder"), Text("Pyramid")}},
    {2, "How many faces does a rectangular prism have?", 0, 0, {0, 0}, 0, 3, {}, 0, 65030206, "", "", Number(6, "6"), {Number(5, "5"), Number(7, "7"), Number(4, "4")}},
    {2, "Which shape is a triangular prism?", 0, 0, {0, 0}, 0, 3, {}, 0, 61030206, "", "", Picture(179, "TriPrism"), {Picture(182, "PentPrism"), Picture(169, "SqPyramid"), Picture(168, "Cone")}},
    {2, "How many edges does a rectangular prism have?", 0, 0, {0, 0}, 0, 3, {}, 0, 56030206, "", "", Number(12, "12"), {Number(14, "14"), Number(13, "13"), Number(11, "11")}},
    {2, "Which shape is a prism?", 0, 0, {0, 0}, 0, 3, {}, 0, 61030206, "", "", Picture(182, "PentPrism"), {Picture(169, "SqPyramid"), Picture(161, "Sphere"), Picture(168, "Cone")}},
    {2, "How many vertices does a rectangular prism have?", 0, 0, {0, 0}, 0, 3, {}, 0, 57030206, "", "", Number(8, "8"), {Number(9, "9"), Number(10, "10"), Number(7, "7")}},
    {2, "Which shape is a rectangular prism?", 0, 0, {0, 0}, 0, 3, {}, 0, 61030206, "", "", Picture(174, "LongRectPrism"), {Picture(169, "SqPyramid"), Picture(168, "Cone"), Picture(158, "LongRectangle")}},
    {2, "How many faces does a hexagonal prism have?", 0, 0, {0, 0}, 0, 3, {}, 0, 65030206, "", "", Number(8, "8"), {Number(9, "9"), Number(7, "7"), Number(10, "10")}},
    // Band 7: questions 47-52.
    {2, "Which shape is a cone?", 0, 0, {0, 0}, 0, 3, {}, 0, 59030207, "", "", Picture(168, "Cone"), {Picture(180, "TriPyramid"), Picture(162, "Cylinder"), Picture(144, "Triangle")}},
    {2, "How many flat faces does a cone have?", 0, 0, {0, 0}, 0, 3, {}, 0, 48030207, "", "", Number(1, "1"), {Number(0, "0"), Number(2, "2"), Number(4, "4")}},
    {4, "What is the name of this solid?", SHAPES, 168, {0, 0}, 0, 3, {}, 0, 67030207, "Cone", "", Text("Cone"), {Text("Cylinder"), Text("Pyramid"), Text("Sphere")}},
    {2, "Which solid has one circular face and one vertex?", 0, 0, {0, 0}, 0, 3, {}, 0, 59030207, "", "", Picture(168, "Cone"), {Picture(162, "Cylinder"), Picture(169, "SqPyramid"), Picture(161, "Sphere")}},
    {2, "Which shape can both roll and stack?", 0, 0, {0, 0}, 0, 3, {}, 0, 49030207, "", "", Picture(162, "Cylinder"), {Picture(168, "Cone"), Picture(161, "Sphere"), Picture(160, "Cube")}},
    {2, "Which shape is a cone?", 0, 0, {0, 0}, 0, 3, {}, 0, 59030207, "", "", Picture(168, "Cone"), {Picture(169, "SqPyramid"), Picture(161, "Sphere"), Picture(144, "Triangle")}},
    // Band 8: questions 53-60.
    {2, "Which shape is a pyramid?", 0, 0, {0, 0}, 0, 3, {}, 0, 60030208, "", "", Picture(169, "SqPyramid"), {Picture(179, "TriPrism"), Picture(168, "Cone"), Picture(160, "Cube")}},
    {2, "Which shape is a triangular pyramid?", 0, 0, {0, 0}, 0, 3, {}, 0, 66030208, "", "", Picture(180, "TriPyramid"), {Picture(169, "SqPyramid"), Picture(179, "TriPrism"), Picture(144, "Triangle")}},
    {2, "How many faces does a triangular pyramid have?", 0, 0, {0, 0}, 0, 3, {}, 0, 65030208, "", "", Number(4, "4"), {Number(6, "6"), Number(5, "5"), Number(3, "3")}},
    {4, "How many edges does this shape have?", SHAPES, 169, {0, 0}, 0, 3, {}, 0, 56030208, "SqPyramid", "", Number(8, "8"), {Number(9, "9"), Number(10, "10"), Number(7, "7")}},
    {2, "How many vertices does a triangular pyramid have?", 0, 0, {0, 0}, 0, 3, {}, 0, 57030208, "", "", Number(4, "4"), {Number(5, "5"), Number(3, "3"), Number(6, "6")}},
    {2, "Which shape is a pyramid?", 0, 0, {0, 0}, 0, 3, {}, 0, 60030208, "", "", Picture(180, "TriPyramid"), {Picture(168, "Cone"), Picture(179, "TriPrism"), Picture(144, "Triangle")}},
    {2, "Which shape is a triangular pyramid?", 0, 0, {0, 0}, 0, 3, {}, 0, 66030208, "", "", Picture(180, "TriPyramid"), {Picture(168, "Cone"), Picture(144, "Triangle"), Picture(169, "SqPyramid")}},
    {4, "How many vertices does this shape have?", SHAPES, 169, {0, 0}, 0, 3, {}, 0, 57030208, "SqPyramid", "", Number(5, "5"), {Number(4, "4"), Number(6, "6"), Number(3, "3")}},
    // Band 9: questions 61-65.
    {2, "Which shape is a cylinder?", 0, 0, {0, 0}, 0, 3, {}, 0, 47030209, "", "", Picture(162, "Cylinder"), {Picture(168, "Cone"), Picture(152, "Circle"), Picture(171, "RectPrism")}},
    {2, "How many flat faces does a cylinder have?", 0, 0, {0, 0}, 0, 3, {}, 0, 48030209, "", "", Number(2, "2"), {Number(4, "4"), Number(3, "3"), Number(1, "1")}},
    {4, "What is the name of this solid?", SHAPES, 162, {0, 0}, 0, 3, {}, 0, 67030209, "Cylinder", "", Text("Cylinder"), {Text("Cone"), Text("Sphere"), Text("Circle")}},
    {2, "Which shape is a cylinder?", 0, 0, {0, 0}, 0, 3, {}, 0, 47030209, "", "", Picture(162, "Cylinder"), {Picture(161, "Sphere"), Picture(181, "HexPrism"), Picture(146, "Rectangle")}},
    {2, "Which solid has two circular faces and a curved surface?", 0, 0, {0, 0}, 0, 3, {}, 0, 47030209, "", "", Picture(162, "Cylinder"), {Picture(168, "Cone"), Picture(161, "Sphere"), Picture(179, "TriPrism")}},
};
// clang-format on

// Geometry 3-2, British wording.
// clang-format off
const CUR_QUESTION g_CurGeomtry_3_2_UK[66] = {
    // Band 1: questions 0-5.
    {2, "Which shape is two-dimensional?", 0, 0, {0, 0}, 0, 3, {}, 0, 37030201, "", "", Picture(150, "Hexagon"), {Picture(160, "Cube"), Picture(162, "Cylinder"), Picture(161, "Sphere")}},
    {2, "Which shape is three-dimensional?", 0, 0, {0, 0}, 0, 3, {}, 0, 38030201, "", "", Picture(179, "TriPrism"), {Picture(144, "Triangle"), Picture(146, "Rectangle"), Picture(152, "Circle")}},
    {2, "Which shape is two-dimensional?", 0, 0, {0, 0}, 0, 3, {}, 0, 37030201, "", "", Picture(152, "Circle"), {Picture(161, "Sphere"), Picture(168, "Cone"), Picture(169, "SqPyramid")}},
    {2, "Which shape is three-dimensional?", 0, 0, {0, 0}, 0, 3, {}, 0, 38030201, "", "", Picture(168, "Cone"), {Picture(144, "Triangle"), Picture(152, "Circle"), Picture(153, "Oval")}},
    {2, "Which shape is two-dimensional?", 0, 0, {0, 0}, 0, 3, {}, 0, 37030201, "", "", Picture(146, "Rectangle"), {Picture(171, "RectPrism"), Picture(160, "Cube"), Picture(179, "TriPrism")}},
    {2, "Which shape is three-dimensional?", 0, 0, {0, 0}, 0, 3, {}, 0, 38030201, "", "", Picture(181, "HexPrism"), {Picture(150, "Hexagon"), Picture(155, "Octagon"), Picture(146, "Rectangle")}},
    // Band 2: questions 6-11.
    {4, "What is the name of this solid?", SHAPES, 168, {0, 0}, 0, 3, {}, 0, 67030202, "Cone", "", Text("Cone"), {Text("Pyramid"), Text("Cylinder"), Text("Triangle")}},
    {4, "What is the name of this shape?", SHAPES, 150, {0, 0}, 0, 3, {}, 0, 54030202, "Hexagon", "", Text("Hexagon"), {Text("Pentagon"), Text("Octagon"), Text("Heptagon")}},
    {4, "What is the name of this solid?", SHAPES, 162, {0, 0}, 0, 3, {}, 0, 67030202, "Cylinder", "", Text("Cylinder"), {Text("Circle"), Text("Cone"), Text("Pyramid")}},
    {2, "Which shape is a triangle?", 0, 0, {0, 0}, 0, 3, {}, 0, 40030202, "", "", Picture(176, "ScaTriangle"), {Picture(180, "TriPyramid"), Picture(179, "TriPrism"), Picture(168, "Cone")}},
    {4, "What is the name of this shape?", SHAPES, 155, {0, 0}, 0, 3, {}, 0, 54030202, "Octagon", "", Text("Octagon"), {Text("Hexagon"), Text("Heptagon"), Text("Pentagon")}},
    {4, "What is the name of this solid?", SHAPES, 160, {0, 0}, 0, 3, {}, 0, 67030202, "Cube", "", Text("Cube"), {Text("Square"), Text("Sphere"), Text("Pyramid")}},
    // Band 3: questions 12-20.
    {2, "How many faces does a triangular prism have?", 0, 0, {0, 0}, 0, 3, {}, 0, 65030203, "", "", Number(5, "5"), {Number(6, "6"), Number(4, "4"), Number(7, "7")}},
    {4, "How many edges does this shape have?", SHAPES, 179, {0, 0}, 0, 3, {}, 0, 56030203, "TriPrism", "", Number(9, "9"), {Number(8, "8"), Number(10, "10"), Number(7, "7")}},
    {4, "How many vertices does this shape have?", SHAPES, 182, {0, 0}, 0, 3, {}, 0, 57030203, "PentPrism", "", Number(10, "10"), {Number(12, "12"), Number(11, "11"), Number(9, "9")}},
    {2, "How many faces does a pentagonal prism have?", 0, 0, {0, 0}, 0, 3, {}, 0, 65030203, "", "", Number(7, "7"), {Number(8, "8"), Number(9, "9"), Number(6, "6")}},
    {4, "How many edges does this shape have?", SHAPES, 181, {0, 0}, 0, 3, {}, 0, 56030203, "HexPrism", "", Number(18, "18"), {Number(19, "19"), Number(17, "17"), Number(20, "20")}},
    {2, "How many flat faces does a cuboid have?", 0, 0, {0, 0}, 0, 3, {}, 0, 48030203, "", "", Number(6, "6"), {Number(5, "5"), Number(7, "7"), Number(4, "4")}},
    {4, "How many vertices does this shape have?", SHAPES, 179, {0, 0}, 0, 3, {}, 0, 57030203, "TriPrism", "", Number(6, "6"), {Number(8, "8"), Number(7, "7"), Number(5, "5")}},
    {2, "How many faces does a hexagonal prism have?", 0, 0, {0, 0}, 0, 3, {}, 0, 65030203, "", "", Number(8, "8"), {Number(9, "9"), Number(10, "10"), Number(7, "7")}},
    {4, "How many flat faces does this shape have?", SHAPES, 162, {0, 0}, 0, 3, {}, 0, 48030203, "Cylinder", "", Number(2, "2"), {Number(3, "3"), Number(1, "1"), Number(4, "4")}},
    // Band 4: questions 21-28.
    {2, "Which shape is a sphere?", 0, 0, {0, 0}, 0, 3, {}, 0, 45030204, "", "", Picture(161, "Sphere"), {Picture(152, "Circle"), Picture(162, "Cylinder"), Picture(168, "Cone")}},
    {2, "Which shape has only a curved surface?", 0, 0, {0, 0}, 0, 3, {}, 0, 49030204, "", "", Picture(161, "Sphere"), {Picture(162, "Cylinder"), Picture(168, "Cone"), Picture(160, "Cube")}},
    {2, "Which shape is a circle?", 0, 0, {0, 0}, 0, 3, {}, 0, 41030204, "", "", Picture(152, "Circle"), {Picture(161, "Sphere"), Picture(162, "Cylinder"), Picture(153, "Oval")}},
    {2, "How many flat faces does a sphere have?", 0, 0, {0, 0}, 0, 3, {}, 0, 48030204, "", "", Number(0, "0"), {Number(1, "1"), Number(3, "3"), Number(4, "4")}},
    {2, "Which shape is a sphere?", 0, 0, {0, 0}, 0, 3, {}, 0, 45030204, "", "", Picture(170, "SmlSphere"), {Picture(154, "SmlCircle"), Picture(168, "Cone"), Picture(153, "Oval")}},
    {2, "Which shape will roll in any direction?", 0, 0, {0, 0}, 0, 3, {}, 0, 49030204, "", "", Picture(170, "SmlSphere"), {Picture(162, "Cylinder"), Picture(168, "Cone"), Picture(171, "RectPrism")}},
    {4, "What is the name of this solid?", SHAPES, 161, {0, 0}, 0, 3, {}, 0, 67030204, "Sphere", "", Text("Sphere"), {Text("Circle"), Text("Cylinder"), Text("Oval")}},
    {2, "Which shape has no edges and no vertices?", 0, 0, {0, 0}, 0, 3, {}, 0, 49030204, "", "", Picture(161, "Sphere"), {Picture(160, "Cube"), Picture(180, "TriPyramid"), Picture(179, "TriPrism")}},
    // Band 5: questions 29-34.
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {}, 0, 44030205, "", "", Picture(160, "Cube"), {Picture(145, "Square"), Picture(171, "RectPrism"), Picture(179, "TriPrism")}},
    {4, "How many edges does this shape have?", SHAPES, 160, {0, 0}, 0, 3, {}, 0, 56030205, "Cube", "", Number(12, "12"), {Number(14, "14"), Number(13, "13"), Number(11, "11")}},
    {4, "How many vertices does this shape have?", SHAPES, 173, {0, 0}, 0, 3, {}, 0, 57030205, "LrgCube", "", Number(8, "8"), {Number(9, "9"), Number(10, "10"), Number(7, "7")}},
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {}, 0, 44030205, "", "", Picture(172, "SmlCube"), {Picture(174, "LongRectPrism"), Picture(169, "SqPyramid"), Picture(145, "Square")}},
    {2, "How many faces does a cube have?", 0, 0, {0, 0}, 0, 3, {}, 0, 65030205, "", "", Number(6, "6"), {Number(7, "7"), Number(5, "5"), Number(8, "8")}},
    {2, "Which solid has six square faces?", 0, 0, {0, 0}, 0, 3, {}, 0, 44030205, "", "", Picture(173, "LrgCube"), {Picture(171, "RectPrism"), Picture(179, "TriPrism"), Picture(181, "HexPrism")}},
    // Band 6: questions 35-46.
    {2, "Which shape is a prism?", 0, 0, {0, 0}, 0, 3, {}, 0, 61030206, "", "", Picture(179, "TriPrism"), {Picture(169, "SqPyramid"), Picture(168, "Cone"), Picture(161, "Sphere")}},
    {2, "Which shape is a triangular prism?", 0, 0, {0, 0}, 0, 3, {}, 0, 61030206, "", "", Picture(179, "TriPrism"), {Picture(180, "TriPyramid"), Picture(171, "RectPrism"), Picture(144, "Triangle")}},
    {2, "Which shape is a cuboid?", 0, 0, {0, 0}, 0, 3, {}, 0, 61030206, "", "", Picture(171, "RectPrism"), {Picture(180, "TriPyramid"), Picture(162, "Cylinder"), Picture(146, "Rectangle")}},
    {2, "Which shape is a prism?", 0, 0, {0, 0}, 0, 3, {}, 0, 61030206, "", "", Picture(181, "HexPrism"), {Picture(168, "Cone"), Picture(162, "Cylinder"), Picture(180, "TriPyramid")}},
    {4, "What is the name of this solid?", SHAPES, 171, {0, 0}, 0, 3, {}, 0, 67030206, "Cuboid", "", Text("Cuboid"), {Text("Cube"), Text("Cylinder"), Text("Pyramid")}},
    {2, "How many faces does a cuboid have?", 0, 0, {0, 0}, 0, 3, {}, 0, 65030206, "", "", Number(6, "6"), {Number(5, "5"), Number(7, "7"), Number(4, "4")}},
    {2, "Which shape is a triangular prism?", 0, 0, {0, 0}, 0, 3, {}, 0, 61030206, "", "", Picture(179, "TriPrism"), {Picture(182, "PentPrism"), Picture(169, "SqPyramid"), Picture(168, "Cone")}},
    {2, "How many edges does a cuboid have?", 0, 0, {0, 0}, 0, 3, {}, 0, 56030206, "", "", Number(12, "12"), {Number(14, "14"), Number(13, "13"), Number(11, "11")}},
    {2, "Which shape is a prism?", 0, 0, {0, 0}, 0, 3, {}, 0, 61030206, "", "", Picture(182, "PentPrism"), {Picture(169, "SqPyramid"), Picture(161, "Sphere"), Picture(168, "Cone")}},
    {2, "How many vertices does a cuboid have?", 0, 0, {0, 0}, 0, 3, {}, 0, 57030206, "", "", Number(8, "8"), {Number(9, "9"), Number(10, "10"), Number(7, "7")}},
    {2, "Which shape is a cuboid?", 0, 0, {0, 0}, 0, 3, {}, 0, 61030206, "", "", Picture(174, "LongRectPrism"), {Picture(169, "SqPyramid"), Picture(168, "Cone"), Picture(158, "LongRectangle")}},
    {2, "How many faces does a hexagonal prism have?", 0, 0, {0, 0}, 0, 3, {}, 0, 65030206, "", "", Number(8, "8"), {Number(9, "9"), Number(7, "7"), Number(10, "10")}},
    // Band 7: questions 47-52.
    {2, "Which shape is a cone?", 0, 0, {0, 0}, 0, 3, {}, 0, 59030207, "", "", Picture(168, "Cone"), {Picture(180, "TriPyramid"), Picture(162, "Cylinder"), Picture(144, "Triangle")}},
    {2, "How many flat faces does a cone have?", 0, 0, {0, 0}, 0, 3, {}, 0, 48030207, "", "", Number(1, "1"), {Number(0, "0"), Number(2, "2"), Number(4, "4")}},
    {4, "What is the name of this solid?", SHAPES, 168, {0, 0}, 0, 3, {}, 0, 67030207, "Cone", "", Text("Cone"), {Text("Cylinder"), Text("Pyramid"), Text("Sphere")}},
    {2, "Which solid has one circular face and one vertex?", 0, 0, {0, 0}, 0, 3, {}, 0, 59030207, "", "", Picture(168, "Cone"), {Picture(162, "Cylinder"), Picture(169, "SqPyramid"), Picture(161, "Sphere")}},
    {2, "Which shape can both roll and stack?", 0, 0, {0, 0}, 0, 3, {}, 0, 49030207, "", "", Picture(162, "Cylinder"), {Picture(168, "Cone"), Picture(161, "Sphere"), Picture(160, "Cube")}},
    {2, "Which shape is a cone?", 0, 0, {0, 0}, 0, 3, {}, 0, 59030207, "", "", Picture(168, "Cone"), {Picture(169, "SqPyramid"), Picture(161, "Sphere"), Picture(144, "Triangle")}},
    // Band 8: questions 53-60.
    {2, "Which shape is a pyramid?", 0, 0, {0, 0}, 0, 3, {}, 0, 60030208, "", "", Picture(169, "SqPyramid"), {Picture(179, "TriPrism"), Picture(168, "Cone"), Picture(160, "Cube")}},
    {2, "Which shape is a tetrahedron?", 0, 0, {0, 0}, 0, 3, {}, 0, 66030208, "", "", Picture(180, "TriPyramid"), {Picture(169, "SqPyramid"), Picture(179, "TriPrism"), Picture(144, "Triangle")}},
    {2, "How many faces does a tetrahedron have?", 0, 0, {0, 0}, 0, 3, {}, 0, 65030208, "", "", Number(4, "4"), {Number(6, "6"), Number(5, "5"), Number(3, "3")}},
    {4, "How many edges does this shape have?", SHAPES, 169, {0, 0}, 0, 3, {}, 0, 56030208, "SqPyramid", "", Number(8, "8"), {Number(9, "9"), Number(10, "10"), Number(7, "7")}},
    {2, "How many vertices does a tetrahedron have?", 0, 0, {0, 0}, 0, 3, {}, 0, 57030208, "", "", Number(4, "4"), {Number(5, "5"), Number(3, "3"), Number(6, "6")}},
    {2, "Which shape is a pyramid?", 0, 0, {0, 0}, 0, 3, {}, 0, 60030208, "", "", Picture(180, "TriPyramid"), {Picture(168, "Cone"), Picture(179, "TriPrism"), Picture(144, "Triangle")}},
    {2, "Which shape is a tetrahedron?", 0, 0, {0, 0}, 0, 3, {}, 0, 66030208, "", "", Picture(180, "TriPyramid"), {Picture(168, "Cone"), Picture(144, "Triangle"), Picture(169, "SqPyramid")}},
    {4, "How many vertices does this shape have?", SHAPES, 169, {0, 0}, 0, 3, {}, 0, 57030208, "SqPyramid", "", Number(5, "5"), {Number(4, "4"), Number(6, "6"), Number(3, "3")}},
    // Band 9: questions 61-65.
    {2, "Which shape is a cylinder?", 0, 0, {0, 0}, 0, 3, {}, 0, 47030209, "", "", Picture(162, "Cylinder"), {Picture(168, "Cone"), Picture(152, "Circle"), Picture(171, "RectPrism")}},
    {2, "How many flat faces does a cylinder have?", 0, 0, {0, 0}, 0, 3, {}, 0, 48030209, "", "", Number(2, "2"), {Number(4, "4"), Number(3, "3"), Number(1, "1")}},
    {4, "What is the name of this solid?", SHAPES, 162, {0, 0}, 0, 3, {}, 0, 67030209, "Cylinder", "", Text("Cylinder"), {Text("Cone"), Text("Sphere"), Text("Circle")}},
    {2, "Which shape is a cylinder?", 0, 0, {0, 0}, 0, 3, {}, 0, 47030209, "", "", Picture(162, "Cylinder"), {Picture(161, "Sphere"), Picture(181, "HexPrism"), Picture(146, "Rectangle")}},
    {2, "Which solid has two circular faces and a curved surface?", 0, 0, {0, 0}, 0, 3, {}, 0, 47030209, "", "", Picture(162, "Cylinder"), {Picture(168, "Cone"), Picture(161, "Sphere"), Picture(179, "TriPrism")}},
};
// clang-format on
