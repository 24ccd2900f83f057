// Geometry, level 2: sides and corners, naming flat shapes; faces, edges,
// vertices and bases of solids.
// Columns: kind, question, picture file, frame, reserved, reserved,
// wrong answers, narration clips, clip count, skill id, picture label,
// lesson id, right answer, wrong answers.
#include "curriculum/CurQuestions.h"

using namespace CurTableHelpers;

// Geometry 2-1.
// clang-format off
const CUR_QUESTION g_CurGeomtry_2_1[62] = {
    // Band 1: questions 0-12.
    {4, "How many sides does this shape have?", SHAPES, 148, {0, 0}, 0, 3, {"A_NA_HwMnySidesDsThsShpHv_4.ogg"}, 1, 35020101, "Pentagon", "", Number(5, "5"), {Number(6, "6"), Number(4, "4"), Number(7, "7")}},
    {4, "How many corners does this shape have?", SHAPES, 150, {0, 0}, 0, 3, {"A_NA_HwMnyCornersDsThsShpHv_4.ogg"}, 1, 36020101, "Hexagon", "", Number(6, "6"), {Number(5, "5"), Number(7, "7"), Number(4, "4")}},
    {4, "How many sides does this shape have?", SHAPES, 155, {0, 0}, 0, 3, {"A_NA_HwMnySidesDsThsShpHv_4.ogg"}, 1, 35020101, "Octagon", "", Number(8, "8"), {Number(10, "10"), Number(9, "9"), Number(7, "7")}},
    {4, "How many corners does this shape have?", SHAPES, 159, {0, 0}, 0, 3, {"A_NA_HwMnyCornersDsThsShpHv_4.ogg"}, 1, 36020101, "Trapezoid", "", Number(4, "4"), {Number(5, "5"), Number(6, "6"), Number(3, "3")}},
    {2, "Which shape has 5 sides?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpHsFiveSds_4.ogg"}, 1, 55020101, "", "", Picture(148, "Pentagon"), {Picture(150, "Hexagon"), Picture(145, "Square"), Picture(144, "Triangle")}},
    {4, "How many sides does this shape have?", SHAPES, 157, {0, 0}, 0, 3, {"A_NA_HwMnySidesDsThsShpHv_4.ogg"}, 1, 35020101, "Rhombus", "", Number(4, "4"), {Number(5, "5"), Number(3, "3"), Number(6, "6")}},
    {4, "How many corners does this shape have?", SHAPES, 148, {0, 0}, 0, 3, {"A_NA_HwMnyCornersDsThsShpHv_4.ogg"}, 1, 36020101, "Pentagon", "", Number(5, "5"), {Number(4, "4"), Number(6, "6"), Number(3, "3")}},
    {4, "How many sides does this shape have?", SHAPES, 150, {0, 0}, 0, 3, {"A_NA_HwMnySidesDsThsShpHv_4.ogg"}, 1, 35020101, "Hexagon", "", Number(6, "6"), {Number(8, "8"), Number(7, "7"), Number(5, "5")}},
    {2, "Which shape has 3 sides?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpHsThreeSds_4.ogg"}, 1, 55020101, "", "", Picture(166, "RightTriangle"), {Picture(146, "Rectangle"), Picture(148, "Pentagon"), Picture(152, "Circle")}},
    {4, "How many corners does this shape have?", SHAPES, 155, {0, 0}, 0, 3, {"A_NA_HwMnyCornersDsThsShpHv_4.ogg"}, 1, 36020101, "Octagon", "", Number(8, "8"), {Number(9, "9"), Number(10, "10"), Number(7, "7")}},
    {4, "How many sides does this shape have?", SHAPES, 164, {0, 0}, 0, 3, {"A_NA_HwMnySidesDsThsShpHv_4.ogg"}, 1, 35020101, "Parallelogram", "", Number(4, "4"), {Number(5, "5"), Number(3, "3"), Number(6, "6")}},
    {2, "Which shape has 4 sides?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpHsFourSds_4.ogg"}, 1, 55020101, "", "", Picture(163, "Kite"), {Picture(144, "Triangle"), Picture(150, "Hexagon"), Picture(153, "Oval")}},
    {4, "How many corners does this shape have?", SHAPES, 175, {0, 0}, 0, 3, {"A_NA_HwMnyCornersDsThsShpHv_4.ogg"}, 1, 36020101, "Heptagon", "", Number(7, "7"), {Number(6, "6"), Number(8, "8"), Number(5, "5")}},
    // Band 2: questions 13-19.
    {2, "Which shape is a circle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACircleQ_4.ogg"}, 2, 41020102, "", "", Picture(152, "Circle"), {Picture(153, "Oval"), Picture(155, "Octagon"), Picture(150, "Hexagon")}},
    {4, "What is the name of this shape?", SHAPES, 152, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsShape_4.ogg"}, 1, 54020102, "Circle", "", Text("Circle"), {Text("Oval"), Text("Square"), Text("Hexagon")}},
    {2, "Which shape has no corners?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpHsNCrnrs_4.ogg"}, 1, 39020102, "", "", Picture(154, "SmlCircle"), {Picture(155, "Octagon"), Picture(148, "Pentagon"), Picture(157, "Rhombus")}},
    {2, "Which shape is a circle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACircleQ_4.ogg"}, 2, 41020102, "", "", Picture(154, "SmlCircle"), {Picture(153, "Oval"), Picture(161, "Sphere"), Picture(175, "Heptagon")}},
    {4, "What is the name of this shape?", SHAPES, 153, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsShape_4.ogg"}, 1, 54020102, "Oval", "", Text("Oval"), {Text("Circle"), Text("Rectangle"), Text("Octagon")}},
    {2, "Which shape has no straight sides?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpHsNStrghtSds_4.ogg"}, 1, 39020102, "", "", Picture(153, "Oval"), {Picture(163, "Kite"), Picture(150, "Hexagon"), Picture(144, "Triangle")}},
    {2, "Which shape is a circle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACircleQ_4.ogg"}, 2, 41020102, "", "", Picture(152, "Circle"), {Picture(161, "Sphere"), Picture(153, "Oval"), Picture(162, "Cylinder")}},
    // Band 3: questions 20-24.
    {2, "Which shape is a triangle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ATriangleQ_4.ogg"}, 2, 40020103, "", "", Picture(166, "RightTriangle"), {Picture(175, "Heptagon"), Picture(145, "Square"), Picture(163, "Kite")}},
    {4, "What is the name of this shape?", SHAPES, 144, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsShape_4.ogg"}, 1, 54020103, "Triangle", "", Text("Triangle"), {Text("Square"), Text("Rectangle"), Text("Pentagon")}},
    {2, "Which shape is a triangle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ATriangleQ_4.ogg"}, 2, 40020103, "", "", Picture(176, "ScaTriangle"), {Picture(164, "Parallelogram"), Picture(157, "Rhombus"), Picture(148, "Pentagon")}},
    {4, "How many corners does this shape have?", SHAPES, 176, {0, 0}, 0, 3, {"A_NA_HwMnyCornersDsThsShpHv_4.ogg"}, 1, 36020103, "ScaTriangle", "", Number(3, "3"), {Number(5, "5"), Number(4, "4"), Number(2, "2")}},
    {2, "Which shape is a triangle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ATriangleQ_4.ogg"}, 2, 40020103, "", "", Picture(147, "TurnedTriangle"), {Picture(163, "Kite"), Picture(150, "Hexagon"), Picture(175, "Heptagon")}},
    // Band 4: questions 25-32.
    {2, "Which shape is a square?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASquareQ_4.ogg"}, 2, 42020104, "", "", Picture(151, "TurnedSquare"), {Picture(157, "Rhombus"), Picture(163, "Kite"), Picture(146, "Rectangle")}},
    {4, "What is the name of this shape?", SHAPES, 145, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsShape_4.ogg"}, 1, 54020104, "Square", "", Text("Square"), {Text("Pentagon"), Text("Triangle"), Text("Circle")}},
    {2, "Which shape is a square?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASquareQ_4.ogg"}, 2, 42020104, "", "", Picture(145, "Square"), {Picture(146, "Rectangle"), Picture(164, "Parallelogram"), Picture(163, "Kite")}},
    {2, "How many sides does a square have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnySidesDs_4.ogg", "A_NA_ASquareHv_4.ogg"}, 2, 35020104, "", "", Number(4, "4"), {Number(5, "5"), Number(6, "6"), Number(3, "3")}},
    {2, "Which shape is a square?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASquareQ_4.ogg"}, 2, 42020104, "", "", Picture(156, "SmlSquare"), {Picture(157, "Rhombus"), Picture(149, "TallRectangle"), Picture(160, "Cube")}},
    {4, "What is the name of this shape?", SHAPES, 151, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsShape_4.ogg"}, 1, 54020104, "TurnedSquare", "", Text("Square"), {Text("Pentagon"), Text("Triangle"), Text("Hexagon")}},
    {2, "Which shape is flat?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIsFlt_4.ogg"}, 1, 37020104, "", "", Picture(156, "SmlSquare"), {Picture(160, "Cube"), Picture(172, "SmlCube"), Picture(171, "RectPrism")}},
    {2, "Which shape is a square?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASquareQ_4.ogg"}, 2, 42020104, "", "", Picture(145, "Square"), {Picture(163, "Kite"), Picture(158, "LongRectangle"), Picture(157, "Rhombus")}},
    // Band 5: questions 33-39.
    {2, "Which shape is a rectangle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ARectangleQ_4.ogg"}, 2, 43020105, "", "", Picture(146, "Rectangle"), {Picture(163, "Kite"), Picture(164, "Parallelogram"), Picture(175, "Heptagon")}},
    {4, "What is the name of this shape?", SHAPES, 146, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsShape_4.ogg"}, 1, 54020105, "Rectangle", "", Text("Rectangle"), {Text("Square"), Text("Oval"), Text("Kite")}},
    {2, "Which shape is a rectangle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ARectangleQ_4.ogg"}, 2, 43020105, "", "", Picture(149, "TallRectangle"), {Picture(157, "Rhombus"), Picture(175, "Heptagon"), Picture(163, "Kite")}},
    {2, "Which shape is not flat?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIsNtFlt_4.ogg"}, 1, 38020105, "", "", Picture(171, "RectPrism"), {Picture(146, "Rectangle"), Picture(145, "Square"), Picture(164, "Parallelogram")}},
    {2, "Which shape is a rectangle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ARectangleQ_4.ogg"}, 2, 43020105, "", "", Picture(158, "LongRectangle"), {Picture(164, "Parallelogram"), Picture(163, "Kite"), Picture(153, "Oval")}},
    {4, "What is the name of this shape?", SHAPES, 158, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsShape_4.ogg"}, 1, 54020105, "LongRectangle", "", Text("Rectangle"), {Text("Square"), Text("Kite"), Text("Rhombus")}},
    {2, "Which shape is a rectangle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ARectangleQ_4.ogg"}, 2, 43020105, "", "", Picture(146, "Rectangle"), {Picture(157, "Rhombus"), Picture(148, "Pentagon"), Picture(150, "Hexagon")}},
    // Band 6: questions 40-46.
    {2, "Which shape is a parallelogram?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_AParallelogramQ_4.ogg"}, 2, 53020106, "", "", Picture(164, "Parallelogram"), {Picture(175, "Heptagon"), Picture(163, "Kite"), Picture(144, "Triangle")}},
    {4, "What is the name of this shape?", SHAPES, 164, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsShape_4.ogg"}, 1, 54020106, "Parallelogram", "", Text("Parallelogram"), {Text("Rectangle"), Text("Kite"), Text("Rhombus")}},
    {2, "Which shape is a rhombus?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ARhombusQ_4.ogg"}, 2, 53020106, "", "", Picture(157, "Rhombus"), {Picture(146, "Rectangle"), Picture(163, "Kite"), Picture(175, "Heptagon")}},
    {2, "Which shape is a kite?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_AKiteQ_4.ogg"}, 2, 53020106, "", "", Picture(163, "Kite"), {Picture(164, "Parallelogram"), Picture(144, "Triangle"), Picture(146, "Rectangle")}},
    {4, "How many sides does this shape have?", SHAPES, 164, {0, 0}, 0, 3, {"A_NA_HwMnySidesDsThsShpHv_4.ogg"}, 1, 35020106, "Parallelogram", "", Number(4, "4"), {Number(3, "3"), Number(5, "5"), Number(2, "2")}},
    {4, "What is the name of this shape?", SHAPES, 157, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsShape_4.ogg"}, 1, 54020106, "Rhombus", "", Text("Rhombus"), {Text("Square"), Text("Pentagon"), Text("Rectangle")}},
    {2, "Which shape is a parallelogram?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_AParallelogramQ_4.ogg"}, 2, 53020106, "", "", Picture(164, "Parallelogram"), {Picture(175, "Heptagon"), Picture(148, "Pentagon"), Picture(163, "Kite")}},
    // Band 7: questions 47-53.
    {2, "Which shape is a pentagon?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_APentagonQ_4.ogg"}, 2, 51020107, "", "", Picture(148, "Pentagon"), {Picture(150, "Hexagon"), Picture(155, "Octagon"), Picture(145, "Square")}},
    {4, "What is the name of this shape?", SHAPES, 148, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsShape_4.ogg"}, 1, 54020107, "Pentagon", "", Text("Pentagon"), {Text("Hexagon"), Text("Octagon"), Text("Square")}},
    {2, "Which shape is a pentagon?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_APentagonQ_4.ogg"}, 2, 51020107, "", "", Picture(177, "SmlPentagon"), {Picture(175, "Heptagon"), Picture(163, "Kite"), Picture(150, "Hexagon")}},
    {4, "How many corners does this shape have?", SHAPES, 177, {0, 0}, 0, 3, {"A_NA_HwMnyCornersDsThsShpHv_4.ogg"}, 1, 36020107, "SmlPentagon", "", Number(5, "5"), {Number(7, "7"), Number(6, "6"), Number(4, "4")}},
    {2, "Which shape is a pentagon?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_APentagonQ_4.ogg"}, 2, 51020107, "", "", Picture(148, "Pentagon"), {Picture(163, "Kite"), Picture(178, "SmlHexagon"), Picture(155, "Octagon")}},
    {4, "What is the name of this shape?", SHAPES, 177, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsShape_4.ogg"}, 1, 54020107, "SmlPentagon", "", Text("Pentagon"), {Text("Hexagon"), Text("Triangle"), Text("Rectangle")}},
    {2, "Which shape is a pentagon?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_APentagonQ_4.ogg"}, 2, 51020107, "", "", Picture(177, "SmlPentagon"), {Picture(155, "Octagon"), Picture(157, "Rhombus"), Picture(152, "Circle")}},
    // Band 8: questions 54-61.
    {2, "Which shape is a hexagon?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_AHexagonQ_4.ogg"}, 2, 52020108, "", "", Picture(150, "Hexagon"), {Picture(148, "Pentagon"), Picture(155, "Octagon"), Picture(175, "Heptagon")}},
    {4, "What is the name of this shape?", SHAPES, 150, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsShape_4.ogg"}, 1, 54020108, "Hexagon", "", Text("Hexagon"), {Text("Pentagon"), Text("Octagon"), Text("Circle")}},
    {2, "Which shape has 6 sides?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpHsSixSds_4.ogg"}, 1, 55020108, "", "", Picture(150, "Hexagon"), {Picture(148, "Pentagon"), Picture(155, "Octagon"), Picture(146, "Rectangle")}},
    {2, "Which shape is a hexagon?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_AHexagonQ_4.ogg"}, 2, 52020108, "", "", Picture(178, "SmlHexagon"), {Picture(155, "Octagon"), Picture(152, "Circle"), Picture(148, "Pentagon")}},
    {4, "What is the name of this shape?", SHAPES, 155, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsShape_4.ogg"}, 1, 54020108, "Octagon", "", Text("Octagon"), {Text("Hexagon"), Text("Pentagon"), Text("Circle")}},
    {2, "Which shape has 8 sides?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpHsEightSds_4.ogg"}, 1, 55020108, "", "", Picture(155, "Octagon"), {Picture(150, "Hexagon"), Picture(175, "Heptagon"), Picture(152, "Circle")}},
    {2, "Which shape is a hexagon?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_AHexagonQ_4.ogg"}, 2, 52020108, "", "", Picture(150, "Hexagon"), {Picture(177, "SmlPentagon"), Picture(155, "Octagon"), Picture(163, "Kite")}},
    {2, "Which shape is a hexagon?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_AHexagonQ_4.ogg"}, 2, 52020108, "", "", Picture(178, "SmlHexagon"), {Picture(175, "Heptagon"), Picture(148, "Pentagon"), Picture(153, "Oval")}},
};
// clang-format on

// Geometry 2-2.
// clang-format off
const CUR_QUESTION g_CurGeomtry_2_2[50] = {
    // Band 1: questions 0-5.
    {4, "How many flat faces does this shape have?", SHAPES, 160, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48020201, "Cube", "", Number(6, "6"), {Number(7, "7"), Number(5, "5"), Number(8, "8")}},
    {4, "How many flat faces does this shape have?", SHAPES, 162, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48020201, "Cylinder", "", Number(2, "2"), {Number(1, "1"), Number(3, "3"), Number(0, "0")}},
    {4, "How many flat faces does this shape have?", SHAPES, 169, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48020201, "SqPyramid", "", Number(5, "5"), {Number(7, "7"), Number(6, "6"), Number(4, "4")}},
    {4, "How many flat faces does this shape have?", SHAPES, 168, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48020201, "Cone", "", Number(1, "1"), {Number(2, "2"), Number(3, "3"), Number(0, "0")}},
    {4, "How many flat faces does this shape have?", SHAPES, 179, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48020201, "TriPrism", "", Number(5, "5"), {Number(6, "6"), Number(4, "4"), Number(7, "7")}},
    {4, "How many flat faces does this shape have?", SHAPES, 171, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48020201, "RectPrism", "", Number(6, "6"), {Number(5, "5"), Number(7, "7"), Number(4, "4")}},
    // Band 2: questions 6-10.
    {4, "What is the name of this solid?", SHAPES, 161, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsSolid_4.ogg"}, 1, 54020202, "Sphere", "", Text("Sphere"), {Text("Circle"), Text("Cylinder"), Text("Cone")}},
    {2, "Which shape is a solid shape?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIsASldShp_4.ogg"}, 1, 38020202, "", "", Picture(168, "Cone"), {Picture(144, "Triangle"), Picture(152, "Circle"), Picture(145, "Square")}},
    {4, "What is the name of this solid?", SHAPES, 160, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsSolid_4.ogg"}, 1, 54020202, "Cube", "", Text("Cube"), {Text("Square"), Text("Sphere"), Text("Cone")}},
    {2, "Which shape is a sphere?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASphereQ_4.ogg"}, 2, 45020202, "", "", Picture(170, "SmlSphere"), {Picture(152, "Circle"), Picture(162, "Cylinder"), Picture(153, "Oval")}},
    {2, "Which shape is a solid shape?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIsASldShp_4.ogg"}, 1, 38020202, "", "", Picture(179, "TriPrism"), {Picture(144, "Triangle"), Picture(146, "Rectangle"), Picture(150, "Hexagon")}},
    // Band 3: questions 11-16.
    {4, "What shape is the base of this solid?", SHAPES, 162, {0, 0}, 0, 3, {"A_NA_WhtShpIsThBsOfThsSld_4.ogg"}, 1, 62020203, "Cylinder", "", Picture(152, "Circle"), {Picture(145, "Square"), Picture(144, "Triangle"), Picture(153, "Oval")}},
    {4, "How many flat faces does this shape have?", SHAPES, 180, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48020203, "TriPyramid", "", Number(4, "4"), {Number(6, "6"), Number(5, "5"), Number(3, "3")}},
    {4, "What shape is the base of this solid?", SHAPES, 169, {0, 0}, 0, 3, {"A_NA_WhtShpIsThBsOfThsSld_4.ogg"}, 1, 62020203, "SqPyramid", "", Picture(145, "Square"), {Picture(152, "Circle"), Picture(150, "Hexagon"), Picture(148, "Pentagon")}},
    {4, "How many flat faces does this shape have?", SHAPES, 181, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48020203, "HexPrism", "", Number(8, "8"), {Number(9, "9"), Number(10, "10"), Number(7, "7")}},
    {4, "What shape is the base of this solid?", SHAPES, 179, {0, 0}, 0, 3, {"A_NA_WhtShpIsThBsOfThsSld_4.ogg"}, 1, 62020203, "TriPrism", "", Picture(144, "Triangle"), {Picture(152, "Circle"), Picture(150, "Hexagon"), Picture(148, "Pentagon")}},
    {4, "How many flat faces does this shape have?", SHAPES, 182, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48020203, "PentPrism", "", Number(7, "7"), {Number(8, "8"), Number(6, "6"), Number(9, "9")}},
    // Band 4: questions 17-23.
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44020204, "", "", Picture(160, "Cube"), {Picture(171, "RectPrism"), Picture(145, "Square"), Picture(169, "SqPyramid")}},
    {2, "How many edges does a cube have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyEdgesDs_4.ogg", "A_NA_ACubeHv_4.ogg"}, 2, 56020204, "", "", Number(12, "12"), {Number(11, "11"), Number(13, "13"), Number(10, "10")}},
    {2, "How many vertices does a cube have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyVerticesDs_4.ogg", "A_NA_ACubeHv_4.ogg"}, 2, 57020204, "", "", Number(8, "8"), {Number(10, "10"), Number(9, "9"), Number(7, "7")}},
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44020204, "", "", Picture(172, "SmlCube"), {Picture(145, "Square"), Picture(179, "TriPrism"), Picture(161, "Sphere")}},
    {4, "How many edges does this shape have?", SHAPES, 173, {0, 0}, 0, 3, {"A_NA_HwMnyEdgesDsThsShpHv_4.ogg"}, 1, 56020204, "LrgCube", "", Number(12, "12"), {Number(13, "13"), Number(14, "14"), Number(11, "11")}},
    {4, "How many vertices does this shape have?", SHAPES, 172, {0, 0}, 0, 3, {"A_NA_HwMnyVerticesDsThsShpHv_4.ogg"}, 1, 57020204, "SmlCube", "", Number(8, "8"), {Number(9, "9"), Number(7, "7"), Number(10, "10")}},
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44020204, "", "", Picture(173, "LrgCube"), {Picture(174, "LongRectPrism"), Picture(169, "SqPyramid"), Picture(162, "Cylinder")}},
    // Band 5: questions 24-29.
    {2, "How many edges does a rectangular prism have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyEdgesDs_4.ogg", "A_NA_ARectangularPrismHv_4.ogg"}, 2, 56020205, "", "", Number(12, "12"), {Number(11, "11"), Number(13, "13"), Number(10, "10")}},
    {2, "How many vertices does a rectangular prism have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyVerticesDs_4.ogg", "A_NA_ARectangularPrismHv_4.ogg"}, 2, 57020205, "", "", Number(8, "8"), {Number(10, "10"), Number(9, "9"), Number(7, "7")}},
    {4, "What shape is the base of this solid?", SHAPES, 171, {0, 0}, 0, 3, {"A_NA_WhtShpIsThBsOfThsSld_4.ogg"}, 1, 62020205, "RectPrism", "", Picture(146, "Rectangle"), {Picture(152, "Circle"), Picture(144, "Triangle"), Picture(148, "Pentagon")}},
    {2, "How many flat faces does a rectangular prism have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDs_4.ogg", "A_NA_ARectangularPrismHv_4.ogg"}, 2, 48020205, "", "", Number(6, "6"), {Number(7, "7"), Number(8, "8"), Number(5, "5")}},
    {4, "How many edges does this shape have?", SHAPES, 174, {0, 0}, 0, 3, {"A_NA_HwMnyEdgesDsThsShpHv_4.ogg"}, 1, 56020205, "LongRectPrism", "", Number(12, "12"), {Number(13, "13"), Number(11, "11"), Number(14, "14")}},
    {4, "What shape is the base of this solid?", SHAPES, 174, {0, 0}, 0, 3, {"A_NA_WhtShpIsThBsOfThsSld_4.ogg"}, 1, 62020205, "LongRectPrism", "", Picture(146, "Rectangle"), {Picture(144, "Triangle"), Picture(150, "Hexagon"), Picture(152, "Circle")}},
    // Band 6: questions 30-35.
    {2, "Which shape is a cone?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_AConeQ_4.ogg"}, 2, 59020206, "", "", Picture(168, "Cone"), {Picture(162, "Cylinder"), Picture(169, "SqPyramid"), Picture(144, "Triangle")}},
    {2, "How many flat faces does a cone have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDs_4.ogg", "A_NA_AConeHv_4.ogg"}, 2, 48020206, "", "", Number(1, "1"), {Number(0, "0"), Number(2, "2"), Number(4, "4")}},
    {2, "Which shape can roll?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpCnRl_4.ogg"}, 1, 49020206, "", "", Picture(168, "Cone"), {Picture(160, "Cube"), Picture(169, "SqPyramid"), Picture(179, "TriPrism")}},
    {2, "Which shape is a cone?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_AConeQ_4.ogg"}, 2, 59020206, "", "", Picture(168, "Cone"), {Picture(180, "TriPyramid"), Picture(144, "Triangle"), Picture(161, "Sphere")}},
    {4, "What shape is the base of this solid?", SHAPES, 168, {0, 0}, 0, 3, {"A_NA_WhtShpIsThBsOfThsSld_4.ogg"}, 1, 62020206, "Cone", "", Picture(152, "Circle"), {Picture(144, "Triangle"), Picture(145, "Square"), Picture(153, "Oval")}},
    {2, "Which shape has a curved surface?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpHsACrvdSrfc_4.ogg"}, 1, 49020206, "", "", Picture(168, "Cone"), {Picture(179, "TriPrism"), Picture(160, "Cube"), Picture(180, "TriPyramid")}},
    // Band 7: questions 36-44.
    {2, "Which shape is a pyramid?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_APyramidQ_4.ogg"}, 2, 60020207, "", "", Picture(169, "SqPyramid"), {Picture(168, "Cone"), Picture(179, "TriPrism"), Picture(160, "Cube")}},
    {2, "How many vertices does a square pyramid have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyVerticesDs_4.ogg", "A_NA_ASquarePyramidHv_4.ogg"}, 2, 57020207, "", "", Number(5, "5"), {Number(7, "7"), Number(6, "6"), Number(4, "4")}},
    {2, "Which shape is a pyramid?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_APyramidQ_4.ogg"}, 2, 60020207, "", "", Picture(180, "TriPyramid"), {Picture(179, "TriPrism"), Picture(168, "Cone"), Picture(144, "Triangle")}},
    {4, "How many edges does this shape have?", SHAPES, 169, {0, 0}, 0, 3, {"A_NA_HwMnyEdgesDsThsShpHv_4.ogg"}, 1, 56020207, "SqPyramid", "", Number(8, "8"), {Number(9, "9"), Number(10, "10"), Number(7, "7")}},
    {4, "What shape is the base of this solid?", SHAPES, 169, {0, 0}, 0, 3, {"A_NA_WhtShpIsThBsOfThsSld_4.ogg"}, 1, 62020207, "SqPyramid", "", Picture(145, "Square"), {Picture(152, "Circle"), Picture(150, "Hexagon"), Picture(148, "Pentagon")}},
    {2, "How many flat faces does a square pyramid have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDs_4.ogg", "A_NA_ASquarePyramidHv_4.ogg"}, 2, 48020207, "", "", Number(5, "5"), {Number(6, "6"), Number(4, "4"), Number(7, "7")}},
    {2, "Which shape is a pyramid?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_APyramidQ_4.ogg"}, 2, 60020207, "", "", Picture(169, "SqPyramid"), {Picture(160, "Cube"), Picture(144, "Triangle"), Picture(162, "Cylinder")}},
    {4, "What shape is the base of this solid?", SHAPES, 180, {0, 0}, 0, 3, {"A_NA_WhtShpIsThBsOfThsSld_4.ogg"}, 1, 62020207, "TriPyramid", "", Picture(144, "Triangle"), {Picture(145, "Square"), Picture(152, "Circle"), Picture(150, "Hexagon")}},
    {2, "Which shape is a pyramid?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_APyramidQ_4.ogg"}, 2, 60020207, "", "", Picture(180, "TriPyramid"), {Picture(168, "Cone"), Picture(160, "Cube"), Picture(179, "TriPrism")}},
    // Band 8: questions 45-49.
    {4, "What is the name of this solid?", SHAPES, 162, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsSolid_4.ogg"}, 1, 54020208, "Cylinder", "", Text("Cylinder"), {Text("Cone"), Text("Circle"), Text("Sphere")}},
    {2, "How many flat faces does a cylinder have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDs_4.ogg", "A_NA_ACylinderHv_4.ogg"}, 2, 48020208, "", "", Number(2, "2"), {Number(1, "1"), Number(3, "3"), Number(0, "0")}},
    {4, "What shape is the base of this solid?", SHAPES, 162, {0, 0}, 0, 3, {"A_NA_WhtShpIsThBsOfThsSld_4.ogg"}, 1, 62020208, "Cylinder", "", Picture(152, "Circle"), {Picture(146, "Rectangle"), Picture(153, "Oval"), Picture(145, "Square")}},
    {2, "Which shape can roll?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpCnRl_4.ogg"}, 1, 49020208, "", "", Picture(162, "Cylinder"), {Picture(171, "RectPrism"), Picture(180, "TriPyramid"), Picture(172, "SmlCube")}},
    {4, "What is the name of this solid?", SHAPES, 168, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsSolid_4.ogg"}, 1, 54020208, "Cone", "", Text("Cone"), {Text("Cylinder"), Text("Triangle"), Text("Sphere")}},
};
// clang-format on

// Geometry 2-2, British wording.
// clang-format off
const CUR_QUESTION g_CurGeomtry_2_2_UK[50] = {
    // Band 1: questions 0-5.
    {4, "How many flat faces does this shape have?", SHAPES, 160, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48020201, "Cube", "", Number(6, "6"), {Number(7, "7"), Number(5, "5"), Number(8, "8")}},
    {4, "How many flat faces does this shape have?", SHAPES, 162, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48020201, "Cylinder", "", Number(2, "2"), {Number(1, "1"), Number(3, "3"), Number(0, "0")}},
    {4, "How many flat faces does this shape have?", SHAPES, 169, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48020201, "SqPyramid", "", Number(5, "5"), {Number(7, "7"), Number(6, "6"), Number(4, "4")}},
    {4, "How many flat faces does this shape have?", SHAPES, 168, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48020201, "Cone", "", Number(1, "1"), {Number(2, "2"), Number(3, "3"), Number(0, "0")}},
    {4, "How many flat faces does this shape have?", SHAPES, 179, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48020201, "TriPrism", "", Number(5, "5"), {Number(6, "6"), Number(4, "4"), Number(7, "7")}},
    {4, "How many flat faces does this shape have?", SHAPES, 171, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48020201, "RectPrism", "", Number(6, "6"), {Number(5, "5"), Number(7, "7"), Number(4, "4")}},
    // Band 2: questions 6-10.
    {4, "What is the name of this solid?", SHAPES, 161, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsSolid_4.ogg"}, 1, 54020202, "Sphere", "", Text("Sphere"), {Text("Circle"), Text("Cylinder"), Text("Cone")}},
    {2, "Which shape is a solid shape?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIsASldShp_4.ogg"}, 1, 38020202, "", "", Picture(168, "Cone"), {Picture(144, "Triangle"), Picture(152, "Circle"), Picture(145, "Square")}},
    {4, "What is the name of this solid?", SHAPES, 160, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsSolid_4.ogg"}, 1, 54020202, "Cube", "", Text("Cube"), {Text("Square"), Text("Sphere"), Text("Cone")}},
    {2, "Which shape is a sphere?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASphereQ_4.ogg"}, 2, 45020202, "", "", Picture(170, "SmlSphere"), {Picture(152, "Circle"), Picture(162, "Cylinder"), Picture(153, "Oval")}},
    {2, "Which shape is a solid shape?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIsASldShp_4.ogg"}, 1, 38020202, "", "", Picture(179, "TriPrism"), {Picture(144, "Triangle"), Picture(146, "Rectangle"), Picture(150, "Hexagon")}},
    // Band 3: questions 11-16.
    {4, "What shape is the base of this solid?", SHAPES, 162, {0, 0}, 0, 3, {"A_NA_WhtShpIsThBsOfThsSld_4.ogg"}, 1, 62020203, "Cylinder", "", Picture(152, "Circle"), {Picture(145, "Square"), Picture(144, "Triangle"), Picture(153, "Oval")}},
    {4, "How many flat faces does this shape have?", SHAPES, 180, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48020203, "TriPyramid", "", Number(4, "4"), {Number(6, "6"), Number(5, "5"), Number(3, "3")}},
    {4, "What shape is the base of this solid?", SHAPES, 169, {0, 0}, 0, 3, {"A_NA_WhtShpIsThBsOfThsSld_4.ogg"}, 1, 62020203, "SqPyramid", "", Picture(145, "Square"), {Picture(152, "Circle"), Picture(150, "Hexagon"), Picture(148, "Pentagon")}},
    {4, "How many flat faces does this shape have?", SHAPES, 181, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48020203, "HexPrism", "", Number(8, "8"), {Number(9, "9"), Number(10, "10"), Number(7, "7")}},
    {4, "What shape is the base of this solid?", SHAPES, 179, {0, 0}, 0, 3, {"A_NA_WhtShpIsThBsOfThsSld_4.ogg"}, 1, 62020203, "TriPrism", "", Picture(144, "Triangle"), {Picture(152, "Circle"), Picture(150, "Hexagon"), Picture(148, "Pentagon")}},
    {4, "How many flat faces does this shape have?", SHAPES, 182, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48020203, "PentPrism", "", Number(7, "7"), {Number(8, "8"), Number(6, "6"), Number(9, "9")}},
    // Band 4: questions 17-23.
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44020204, "", "", Picture(160, "Cube"), {Picture(171, "RectPrism"), Picture(145, "Square"), Picture(169, "SqPyramid")}},
    {2, "How many edges does a cube have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyEdgesDs_4.ogg", "A_NA_ACubeHv_4.ogg"}, 2, 56020204, "", "", Number(12, "12"), {Number(11, "11"), Number(13, "13"), Number(10, "10")}},
    {2, "How many vertices does a cube have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyVerticesDs_4.ogg", "A_NA_ACubeHv_4.ogg"}, 2, 57020204, "", "", Number(8, "8"), {Number(10, "10"), Number(9, "9"), Number(7, "7")}},
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44020204, "", "", Picture(172, "SmlCube"), {Picture(145, "Square"), Picture(179, "TriPrism"), Picture(161, "Sphere")}},
    {4, "How many edges does this shape have?", SHAPES, 173, {0, 0}, 0, 3, {"A_NA_HwMnyEdgesDsThsShpHv_4.ogg"}, 1, 56020204, "LrgCube", "", Number(12, "12"), {Number(13, "13"), Number(14, "14"), Number(11, "11")}},
    {4, "How many vertices does this shape have?", SHAPES, 172, {0, 0}, 0, 3, {"A_NA_HwMnyVerticesDsThsShpHv_4.ogg"}, 1, 57020204, "SmlCube", "", Number(8, "8"), {Number(9, "9"), Number(7, "7"), Number(10, "10")}},
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44020204, "", "", Picture(173, "LrgCube"), {Picture(174, "LongRectPrism"), Picture(169, "SqPyramid"), Picture(162, "Cylinder")}},
    // Band 5: questions 24-29.
    {2, "How many edges does a cuboid have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyEdgesDs_4.ogg", "A_NA_ACuboidHv_4.ogg"}, 2, 56020205, "", "", Number(12, "12"), {Number(11, "11"), Number(13, "13"), Number(10, "10")}},
    {2, "How many vertices does a cuboid have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyVerticesDs_4.ogg", "A_NA_ACuboidHv_4.ogg"}, 2, 57020205, "", "", Number(8, "8"), {Number(10, "10"), Number(9, "9"), Number(7, "7")}},
    {4, "What shape is the base of this solid?", SHAPES, 171, {0, 0}, 0, 3, {"A_NA_WhtShpIsThBsOfThsSld_4.ogg"}, 1, 62020205, "RectPrism", "", Picture(146, "Rectangle"), {Picture(152, "Circle"), Picture(144, "Triangle"), Picture(148, "Pentagon")}},
    {2, "How many flat faces does a cuboid have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDs_4.ogg", "A_NA_ACuboidHv_4.ogg"}, 2, 48020205, "", "", Number(6, "6"), {Number(7, "7"), Number(8, "8"), Number(5, "5")}},
    {4, "How many edges does this shape have?", SHAPES, 174, {0, 0}, 0, 3, {"A_NA_HwMnyEdgesDsThsShpHv_4.ogg"}, 1, 56020205, "LongRectPrism", "", Number(12, "12"), {Number(13, "13"), Number(11, "11"), Number(14, "14")}},
    {4, "What shape is the base of this solid?", SHAPES, 174, {0, 0}, 0, 3, {"A_NA_WhtShpIsThBsOfThsSld_4.ogg"}, 1, 62020205, "LongRectPrism", "", Picture(146, "Rectangle"), {Picture(144, "Triangle"), Picture(150, "Hexagon"), Picture(152, "Circle")}},
    // Band 6: questions 30-35.
    {2, "Which shape is a cone?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_AConeQ_4.ogg"}, 2, 59020206, "", "", Picture(168, "Cone"), {Picture(162, "Cylinder"), Picture(169, "SqPyramid"), Picture(144, "Triangle")}},
    {2, "How many flat faces does a cone have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDs_4.ogg", "A_NA_AConeHv_4.ogg"}, 2, 48020206, "", "", Number(1, "1"), {Number(0, "0"), Number(2, "2"), Number(4, "4")}},
    {2, "Which shape can roll?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpCnRl_4.ogg"}, 1, 49020206, "", "", Picture(168, "Cone"), {Picture(160, "Cube"), Picture(169, "SqPyramid"), Picture(179, "TriPrism")}},
    {2, "Which shape is a cone?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_AConeQ_4.ogg"}, 2, 59020206, "", "", Picture(168, "Cone"), {Picture(180, "TriPyramid"), Picture(144, "Triangle"), Picture(161, "Sphere")}},
    {4, "What shape is the base of this solid?", SHAPES, 168, {0, 0}, 0, 3, {"A_NA_WhtShpIsThBsOfThsSld_4.ogg"}, 1, 62020206, "Cone", "", Picture(152, "Circle"), {Picture(144, "Triangle"), Picture(145, "Square"), Picture(153, "Oval")}},
    {2, "Which shape has a curved surface?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpHsACrvdSrfc_4.ogg"}, 1, 49020206, "", "", Picture(168, "Cone"), {Picture(179, "TriPrism"), Picture(160, "Cube"), Picture(180, "TriPyramid")}},
    // Band 7: questions 36-44.
    {2, "Which shape is a pyramid?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_APyramidQ_4.ogg"}, 2, 60020207, "", "", Picture(169, "SqPyramid"), {Picture(168, "Cone"), Picture(179, "TriPrism"), Picture(160, "Cube")}},
    {2, "How many vertices does a square-based pyramid have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyVerticesDs_4.ogg", "A_NA_ASquareBasedPyramidHv_4.ogg"}, 2, 57020207, "", "", Number(5, "5"), {Number(7, "7"), Number(6, "6"), Number(4, "4")}},
    {2, "Which shape is a pyramid?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_APyramidQ_4.ogg"}, 2, 60020207, "", "", Picture(180, "TriPyramid"), {Picture(179, "TriPrism"), Picture(168, "Cone"), Picture(144, "Triangle")}},
    {4, "How many edges does this shape have?", SHAPES, 169, {0, 0}, 0, 3, {"A_NA_HwMnyEdgesDsThsShpHv_4.ogg"}, 1, 56020207, "SqPyramid", "", Number(8, "8"), {Number(9, "9"), Number(10, "10"), Number(7, "7")}},
    {4, "What shape is the base of this solid?", SHAPES, 169, {0, 0}, 0, 3, {"A_NA_WhtShpIsThBsOfThsSld_4.ogg"}, 1, 62020207, "SqPyramid", "", Picture(145, "Square"), {Picture(152, "Circle"), Picture(150, "Hexagon"), Picture(148, "Pentagon")}},
    {2, "How many flat faces does a square-based pyramid have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDs_4.ogg", "A_NA_ASquareBasedPyramidHv_4.ogg"}, 2, 48020207, "", "", Number(5, "5"), {Number(6, "6"), Number(4, "4"), Number(7, "7")}},
    {2, "Which shape is a pyramid?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_APyramidQ_4.ogg"}, 2, 60020207, "", "", Picture(169, "SqPyramid"), {Picture(160, "Cube"), Picture(144, "Triangle"), Picture(162, "Cylinder")}},
    {4, "What shape is the base of this solid?", SHAPES, 180, {0, 0}, 0, 3, {"A_NA_WhtShpIsThBsOfThsSld_4.ogg"}, 1, 62020207, "TriPyramid", "", Picture(144, "Triangle"), {Picture(145, "Square"), Picture(152, "Circle"), Picture(150, "Hexagon")}},
    {2, "Which shape is a pyramid?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_APyramidQ_4.ogg"}, 2, 60020207, "", "", Picture(180, "TriPyramid"), {Picture(168, "Cone"), Picture(160, "Cube"), Picture(179, "TriPrism")}},
    // Band 8: questions 45-49.
    {4, "What is the name of this solid?", SHAPES, 162, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsSolid_4.ogg"}, 1, 54020208, "Cylinder", "", Text("Cylinder"), {Text("Cone"), Text("Circle"), Text("Sphere")}},
    {2, "How many flat faces does a cylinder have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDs_4.ogg", "A_NA_ACylinderHv_4.ogg"}, 2, 48020208, "", "", Number(2, "2"), {Number(1, "1"), Number(3, "3"), Number(0, "0")}},
    {4, "What shape is the base of this solid?", SHAPES, 162, {0, 0}, 0, 3, {"A_NA_WhtShpIsThBsOfThsSld_4.ogg"}, 1, 62020208, "Cylinder", "", Picture(152, "Circle"), {Picture(146, "Rectangle"), Picture(153, "Oval"), Picture(145, "Square")}},
    {2, "Which shape can roll?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpCnRl_4.ogg"}, 1, 49020208, "", "", Picture(162, "Cylinder"), {Picture(171, "RectPrism"), Picture(180, "TriPyramid"), Picture(172, "SmlCube")}},
    {4, "What is the name of this solid?", SHAPES, 168, {0, 0}, 0, 3, {"A_NA_WhtIsThNmOfThsSolid_4.ogg"}, 1, 54020208, "Cone", "", Text("Cone"), {Text("Cylinder"), Text("Triangle"), Text("Sphere")}},
};
// clang-format on
