// Geometry, level 1: flat shapes (sides, corners, circles, squares, rectangles,
// triangles) and solids (faces, spheres, cubes, rectangular prisms).
// Columns: kind, question, picture file, frame, reserved, reserved,
// wrong answers, narration clips, clip count, skill id, picture label,
// lesson id, right answer, wrong answers.
#include "curriculum/CurQuestions.h"

using namespace CurTableHelpers;

// Geometry 1-1.
// clang-format off
const CUR_QUESTION g_CurGeomtry_1_1[41] = {
    // Band 1: questions 0-7.
    {4, "How many sides does this shape have?", SHAPES, 144, {0, 0}, 0, 3, {"A_NA_HwMnySidesDsThsShpHv_4.ogg"}, 1, 35010101, "Triangle", "", Number(3, "3"), {Number(4, "4"), Number(2, "2"), Number(5, "5")}},
    {4, "How many corners does this shape have?", SHAPES, 145, {0, 0}, 0, 3, {"A_NA_HwMnyCornersDsThsShpHv_4.ogg"}, 1, 36010101, "Square", "", Number(4, "4"), {Number(3, "3"), Number(5, "5"), Number(2, "2")}},
    {4, "How many sides does this shape have?", SHAPES, 146, {0, 0}, 0, 3, {"A_NA_HwMnySidesDsThsShpHv_4.ogg"}, 1, 35010101, "Rectangle", "", Number(4, "4"), {Number(6, "6"), Number(5, "5"), Number(3, "3")}},
    {4, "How many corners does this shape have?", SHAPES, 147, {0, 0}, 0, 3, {"A_NA_HwMnyCornersDsThsShpHv_4.ogg"}, 1, 36010101, "TurnedTriangle", "", Number(3, "3"), {Number(4, "4"), Number(5, "5"), Number(2, "2")}},
    {4, "How many sides does this shape have?", SHAPES, 148, {0, 0}, 0, 3, {"A_NA_HwMnySidesDsThsShpHv_4.ogg"}, 1, 35010101, "Pentagon", "", Number(5, "5"), {Number(6, "6"), Number(4, "4"), Number(7, "7")}},
    {4, "How many corners does this shape have?", SHAPES, 149, {0, 0}, 0, 3, {"A_NA_HwMnyCornersDsThsShpHv_4.ogg"}, 1, 36010101, "TallRectangle", "", Number(4, "4"), {Number(3, "3"), Number(5, "5"), Number(2, "2")}},
    {4, "How many sides does this shape have?", SHAPES, 150, {0, 0}, 0, 3, {"A_NA_HwMnySidesDsThsShpHv_4.ogg"}, 1, 35010101, "Hexagon", "", Number(6, "6"), {Number(8, "8"), Number(7, "7"), Number(5, "5")}},
    {4, "How many corners does this shape have?", SHAPES, 151, {0, 0}, 0, 3, {"A_NA_HwMnyCornersDsThsShpHv_4.ogg"}, 1, 36010101, "TurnedSquare", "", Number(4, "4"), {Number(5, "5"), Number(6, "6"), Number(3, "3")}},
    // Band 2: questions 8-15.
    {2, "Which shape is a circle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACircleQ_4.ogg"}, 2, 41010102, "", "", Picture(152, "Circle"), {Picture(153, "Oval"), Picture(145, "Square"), Picture(144, "Triangle")}},
    {2, "Which shape is a circle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACircleQ_4.ogg"}, 2, 41010102, "", "", Picture(154, "SmlCircle"), {Picture(150, "Hexagon"), Picture(153, "Oval"), Picture(146, "Rectangle")}},
    {2, "Which shape is round?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIsRnd_4.ogg"}, 1, 39010102, "", "", Picture(152, "Circle"), {Picture(145, "Square"), Picture(144, "Triangle"), Picture(146, "Rectangle")}},
    {2, "Which shape is a circle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACircleQ_4.ogg"}, 2, 41010102, "", "", Picture(152, "Circle"), {Picture(155, "Octagon"), Picture(148, "Pentagon"), Picture(156, "SmlSquare")}},
    {2, "Which shape has no corners?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpHsNCrnrs_4.ogg"}, 1, 39010102, "", "", Picture(153, "Oval"), {Picture(144, "Triangle"), Picture(145, "Square"), Picture(150, "Hexagon")}},
    {2, "Which shape is a circle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACircleQ_4.ogg"}, 2, 41010102, "", "", Picture(154, "SmlCircle"), {Picture(153, "Oval"), Picture(151, "TurnedSquare"), Picture(148, "Pentagon")}},
    {2, "Which shape is round?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIsRnd_4.ogg"}, 1, 39010102, "", "", Picture(154, "SmlCircle"), {Picture(157, "Rhombus"), Picture(150, "Hexagon"), Picture(158, "LongRectangle")}},
    {4, "How many corners does this shape have?", SHAPES, 152, {0, 0}, 0, 3, {"A_NA_HwMnyCornersDsThsShpHv_4.ogg"}, 1, 36010102, "Circle", "", Number(0, "0"), {Number(1, "1"), Number(2, "2"), Number(3, "3")}},
    // Band 3: questions 16-23.
    {2, "Which shape is a square?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASquareQ_4.ogg"}, 2, 42010103, "", "", Picture(145, "Square"), {Picture(146, "Rectangle"), Picture(157, "Rhombus"), Picture(152, "Circle")}},
    {2, "Which shape is a square?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASquareQ_4.ogg"}, 2, 42010103, "", "", Picture(156, "SmlSquare"), {Picture(144, "Triangle"), Picture(158, "LongRectangle"), Picture(148, "Pentagon")}},
    {2, "How many sides does a square have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnySidesDs_4.ogg", "A_NA_ASquareHv_4.ogg"}, 2, 35010103, "", "", Number(4, "4"), {Number(3, "3"), Number(5, "5"), Number(2, "2")}},
    {2, "Which shape is a square?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASquareQ_4.ogg"}, 2, 42010103, "", "", Picture(151, "TurnedSquare"), {Picture(157, "Rhombus"), Picture(159, "Trapezoid"), Picture(149, "TallRectangle")}},
    {2, "Which shape is flat?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIsFlt_4.ogg"}, 1, 37010103, "", "", Picture(145, "Square"), {Picture(160, "Cube"), Picture(161, "Sphere"), Picture(162, "Cylinder")}},
    {2, "Which shape is a square?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASquareQ_4.ogg"}, 2, 42010103, "", "", Picture(145, "Square"), {Picture(163, "Kite"), Picture(146, "Rectangle"), Picture(150, "Hexagon")}},
    {2, "Which shape is not flat?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIsNtFlt_4.ogg"}, 1, 38010103, "", "", Picture(160, "Cube"), {Picture(145, "Square"), Picture(146, "Rectangle"), Picture(144, "Triangle")}},
    {2, "How many corners does a square have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyCornersDs_4.ogg", "A_NA_ASquareHv_4.ogg"}, 2, 36010103, "", "", Number(4, "4"), {Number(6, "6"), Number(5, "5"), Number(3, "3")}},
    // Band 4: questions 24-31.
    {2, "Which shape is a rectangle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ARectangleQ_4.ogg"}, 2, 43010104, "", "", Picture(146, "Rectangle"), {Picture(157, "Rhombus"), Picture(153, "Oval"), Picture(159, "Trapezoid")}},
    {2, "Which shape is a rectangle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ARectangleQ_4.ogg"}, 2, 43010104, "", "", Picture(158, "LongRectangle"), {Picture(164, "Parallelogram"), Picture(163, "Kite"), Picture(144, "Triangle")}},
    {2, "How many sides does a rectangle have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnySidesDs_4.ogg", "A_NA_ARectangleHv_4.ogg"}, 2, 35010104, "", "", Number(4, "4"), {Number(5, "5"), Number(6, "6"), Number(3, "3")}},
    {2, "Which shape is a rectangle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ARectangleQ_4.ogg"}, 2, 43010104, "", "", Picture(149, "TallRectangle"), {Picture(159, "Trapezoid"), Picture(157, "Rhombus"), Picture(152, "Circle")}},
    {2, "Which shape is a rectangle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ARectangleQ_4.ogg"}, 2, 43010104, "", "", Picture(146, "Rectangle"), {Picture(159, "Trapezoid"), Picture(163, "Kite"), Picture(148, "Pentagon")}},
    {4, "How many corners does this shape have?", SHAPES, 158, {0, 0}, 0, 3, {"A_NA_HwMnyCornersDsThsShpHv_4.ogg"}, 1, 36010104, "LongRectangle", "", Number(4, "4"), {Number(5, "5"), Number(3, "3"), Number(6, "6")}},
    {2, "Which shape is a rectangle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ARectangleQ_4.ogg"}, 2, 43010104, "", "", Picture(158, "LongRectangle"), {Picture(153, "Oval"), Picture(164, "Parallelogram"), Picture(150, "Hexagon")}},
    {2, "Which shape is a rectangle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ARectangleQ_4.ogg"}, 2, 43010104, "", "", Picture(149, "TallRectangle"), {Picture(164, "Parallelogram"), Picture(163, "Kite"), Picture(147, "TurnedTriangle")}},
    // Band 5: questions 32-40.
    {2, "Which shape is a triangle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ATriangleQ_4.ogg"}, 2, 40010105, "", "", Picture(144, "Triangle"), {Picture(145, "Square"), Picture(152, "Circle"), Picture(146, "Rectangle")}},
    {2, "Which shape is a triangle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ATriangleQ_4.ogg"}, 2, 40010105, "", "", Picture(165, "SmlTriangle"), {Picture(148, "Pentagon"), Picture(157, "Rhombus"), Picture(153, "Oval")}},
    {2, "How many sides does a triangle have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnySidesDs_4.ogg", "A_NA_ATriangleHv_4.ogg"}, 2, 35010105, "", "", Number(3, "3"), {Number(2, "2"), Number(4, "4"), Number(1, "1")}},
    {2, "Which shape is a triangle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ATriangleQ_4.ogg"}, 2, 40010105, "", "", Picture(147, "TurnedTriangle"), {Picture(163, "Kite"), Picture(159, "Trapezoid"), Picture(150, "Hexagon")}},
    {2, "Which shape is a triangle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ATriangleQ_4.ogg"}, 2, 40010105, "", "", Picture(166, "RightTriangle"), {Picture(145, "Square"), Picture(164, "Parallelogram"), Picture(154, "SmlCircle")}},
    {2, "How many corners does a triangle have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyCornersDs_4.ogg", "A_NA_ATriangleHv_4.ogg"}, 2, 36010105, "", "", Number(3, "3"), {Number(5, "5"), Number(4, "4"), Number(2, "2")}},
    {2, "Which shape is a triangle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ATriangleQ_4.ogg"}, 2, 40010105, "", "", Picture(144, "Triangle"), {Picture(157, "Rhombus"), Picture(155, "Octagon"), Picture(149, "TallRectangle")}},
    {2, "Which shape is a triangle?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ATriangleQ_4.ogg"}, 2, 40010105, "", "", Picture(167, "IsoTriangle"), {Picture(163, "Kite"), Picture(148, "Pentagon"), Picture(146, "Rectangle")}},
    {4, "How many sides does this shape have?", SHAPES, 165, {0, 0}, 0, 3, {"A_NA_HwMnySidesDsThsShpHv_4.ogg"}, 1, 35010105, "SmlTriangle", "", Number(3, "3"), {Number(4, "4"), Number(5, "5"), Number(2, "2")}},
};
// clang-format on

// Geometry 1-2.
// clang-format off
const CUR_QUESTION g_CurGeomtry_1_2[40] = {
    // Band 1: questions 0-7.
    {4, "How many flat faces does this shape have?", SHAPES, 160, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48010201, "Cube", "", Number(6, "6"), {Number(7, "7"), Number(5, "5"), Number(8, "8")}},
    {4, "How many flat faces does this shape have?", SHAPES, 162, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48010201, "Cylinder", "", Number(2, "2"), {Number(1, "1"), Number(3, "3"), Number(0, "0")}},
    {2, "Which shape is flat?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIsFlt_4.ogg"}, 1, 37010201, "", "", Picture(152, "Circle"), {Picture(161, "Sphere"), Picture(168, "Cone"), Picture(160, "Cube")}},
    {4, "How many flat faces does this shape have?", SHAPES, 168, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48010201, "Cone", "", Number(1, "1"), {Number(3, "3"), Number(2, "2"), Number(0, "0")}},
    {2, "Which shape is not flat?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIsNtFlt_4.ogg"}, 1, 38010201, "", "", Picture(162, "Cylinder"), {Picture(152, "Circle"), Picture(146, "Rectangle"), Picture(145, "Square")}},
    {4, "How many flat faces does this shape have?", SHAPES, 161, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48010201, "Sphere", "", Number(0, "0"), {Number(1, "1"), Number(2, "2"), Number(3, "3")}},
    {2, "Which shape is flat?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIsFlt_4.ogg"}, 1, 37010201, "", "", Picture(144, "Triangle"), {Picture(162, "Cylinder"), Picture(160, "Cube"), Picture(169, "SqPyramid")}},
    {2, "Which shape is not flat?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIsNtFlt_4.ogg"}, 1, 38010201, "", "", Picture(161, "Sphere"), {Picture(152, "Circle"), Picture(153, "Oval"), Picture(145, "Square")}},
    // Band 2: questions 8-17.
    {2, "Which shape is a sphere?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASphereQ_4.ogg"}, 2, 45010202, "", "", Picture(161, "Sphere"), {Picture(152, "Circle"), Picture(162, "Cylinder"), Picture(160, "Cube")}},
    {2, "Which shape is a sphere?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASphereQ_4.ogg"}, 2, 45010202, "", "", Picture(170, "SmlSphere"), {Picture(168, "Cone"), Picture(153, "Oval"), Picture(171, "RectPrism")}},
    {2, "Which shape can roll?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpCnRl_4.ogg"}, 1, 49010202, "", "", Picture(161, "Sphere"), {Picture(160, "Cube"), Picture(171, "RectPrism"), Picture(169, "SqPyramid")}},
    {2, "Which shape is a sphere?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASphereQ_4.ogg"}, 2, 45010202, "", "", Picture(161, "Sphere"), {Picture(172, "SmlCube"), Picture(168, "Cone"), Picture(154, "SmlCircle")}},
    {2, "How many flat faces does a sphere have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDs_4.ogg", "A_NA_ASphereHv_4.ogg"}, 2, 48010202, "", "", Number(0, "0"), {Number(1, "1"), Number(2, "2"), Number(3, "3")}},
    {2, "Which shape is a sphere?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASphereQ_4.ogg"}, 2, 45010202, "", "", Picture(170, "SmlSphere"), {Picture(162, "Cylinder"), Picture(152, "Circle"), Picture(173, "LrgCube")}},
    {2, "Which shape has no flat faces?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpHsNFltFcs_4.ogg"}, 1, 49010202, "", "", Picture(161, "Sphere"), {Picture(162, "Cylinder"), Picture(168, "Cone"), Picture(160, "Cube")}},
    {2, "Which shape is a sphere?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASphereQ_4.ogg"}, 2, 45010202, "", "", Picture(161, "Sphere"), {Picture(171, "RectPrism"), Picture(153, "Oval"), Picture(168, "Cone")}},
    {2, "Which shape can roll?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpCnRl_4.ogg"}, 1, 49010202, "", "", Picture(162, "Cylinder"), {Picture(160, "Cube"), Picture(169, "SqPyramid"), Picture(174, "LongRectPrism")}},
    {2, "Which shape is a sphere?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASphereQ_4.ogg"}, 2, 45010202, "", "", Picture(170, "SmlSphere"), {Picture(172, "SmlCube"), Picture(152, "Circle"), Picture(162, "Cylinder")}},
    // Band 3: questions 18-28.
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44010203, "", "", Picture(160, "Cube"), {Picture(145, "Square"), Picture(171, "RectPrism"), Picture(162, "Cylinder")}},
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44010203, "", "", Picture(172, "SmlCube"), {Picture(161, "Sphere"), Picture(169, "SqPyramid"), Picture(145, "Square")}},
    {2, "How many flat faces does a cube have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDs_4.ogg", "A_NA_ACubeHv_4.ogg"}, 2, 48010203, "", "", Number(6, "6"), {Number(5, "5"), Number(7, "7"), Number(4, "4")}},
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44010203, "", "", Picture(173, "LrgCube"), {Picture(174, "LongRectPrism"), Picture(168, "Cone"), Picture(146, "Rectangle")}},
    {2, "What shape is each face of a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhtShpIsEchFcOfACb_4.ogg"}, 1, 37010203, "", "", Picture(145, "Square"), {Picture(152, "Circle"), Picture(144, "Triangle"), Picture(148, "Pentagon")}},
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44010203, "", "", Picture(160, "Cube"), {Picture(170, "SmlSphere"), Picture(162, "Cylinder"), Picture(151, "TurnedSquare")}},
    {4, "How many flat faces does this shape have?", SHAPES, 173, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48010203, "LrgCube", "", Number(6, "6"), {Number(8, "8"), Number(7, "7"), Number(5, "5")}},
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44010203, "", "", Picture(172, "SmlCube"), {Picture(171, "RectPrism"), Picture(145, "Square"), Picture(168, "Cone")}},
    {2, "Which flat shape is on every face of a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchFltShpIsOnEvryFcCb_4.ogg"}, 1, 37010203, "", "", Picture(156, "SmlSquare"), {Picture(144, "Triangle"), Picture(153, "Oval"), Picture(148, "Pentagon")}},
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44010203, "", "", Picture(173, "LrgCube"), {Picture(161, "Sphere"), Picture(169, "SqPyramid"), Picture(162, "Cylinder")}},
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44010203, "", "", Picture(160, "Cube"), {Picture(174, "LongRectPrism"), Picture(161, "Sphere"), Picture(145, "Square")}},
    // Band 4: questions 29-39.
    {2, "Which shape is a rectangular prism?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ARectangularPrismQ_4.ogg"}, 2, 46010204, "", "", Picture(171, "RectPrism"), {Picture(169, "SqPyramid"), Picture(162, "Cylinder"), Picture(146, "Rectangle")}},
    {2, "Which shape is a rectangular prism?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ARectangularPrismQ_4.ogg"}, 2, 46010204, "", "", Picture(174, "LongRectPrism"), {Picture(161, "Sphere"), Picture(168, "Cone"), Picture(145, "Square")}},
    {2, "How many flat faces does a rectangular prism have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDs_4.ogg", "A_NA_ARectangularPrismHv_4.ogg"}, 2, 48010204, "", "", Number(6, "6"), {Number(7, "7"), Number(8, "8"), Number(5, "5")}},
    {2, "Which shape is a rectangular prism?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ARectangularPrismQ_4.ogg"}, 2, 46010204, "", "", Picture(171, "RectPrism"), {Picture(146, "Rectangle"), Picture(169, "SqPyramid"), Picture(170, "SmlSphere")}},
    {2, "Which shape looks like a shoe box?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpLksLkAShBx_4.ogg"}, 1, 46010204, "", "", Picture(171, "RectPrism"), {Picture(161, "Sphere"), Picture(168, "Cone"), Picture(162, "Cylinder")}},
    {2, "Which shape is a rectangular prism?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ARectangularPrismQ_4.ogg"}, 2, 46010204, "", "", Picture(174, "LongRectPrism"), {Picture(168, "Cone"), Picture(146, "Rectangle"), Picture(162, "Cylinder")}},
    {2, "How many flat faces does a rectangular prism have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDs_4.ogg", "A_NA_ARectangularPrismHv_4.ogg"}, 2, 48010204, "", "", Number(6, "6"), {Number(7, "7"), Number(5, "5"), Number(8, "8")}},
    {2, "Which shape is a rectangular prism?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ARectangularPrismQ_4.ogg"}, 2, 46010204, "", "", Picture(171, "RectPrism"), {Picture(170, "SmlSphere"), Picture(168, "Cone"), Picture(158, "LongRectangle")}},
    {4, "How many flat faces does this shape have?", SHAPES, 171, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48010204, "RectPrism", "", Number(6, "6"), {Number(5, "5"), Number(7, "7"), Number(4, "4")}},
    {2, "Which shape is a rectangular prism?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ARectangularPrismQ_4.ogg"}, 2, 46010204, "", "", Picture(174, "LongRectPrism"), {Picture(161, "Sphere"), Picture(169, "SqPyramid"), Picture(146, "Rectangle")}},
    {2, "How many flat faces does a rectangular prism have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDs_4.ogg", "A_NA_ARectangularPrismHv_4.ogg"}, 2, 48010204, "", "", Number(6, "6"), {Number(8, "8"), Number(7, "7"), Number(5, "5")}},
};
// clang-format on

// Geometry 1-2, British wording.
// clang-format off
const CUR_QUESTION g_CurGeomtry_1_2_UK[40] = {
    // Band 1: questions 0-7.
    {4, "How many flat faces does this shape have?", SHAPES, 160, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48010201, "Cube", "", Number(6, "6"), {Number(7, "7"), Number(5, "5"), Number(8, "8")}},
    {4, "How many flat faces does this shape have?", SHAPES, 162, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48010201, "Cylinder", "", Number(2, "2"), {Number(1, "1"), Number(3, "3"), Number(0, "0")}},
    {2, "Which shape is flat?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIsFlt_4.ogg"}, 1, 37010201, "", "", Picture(152, "Circle"), {Picture(161, "Sphere"), Picture(168, "Cone"), Picture(160, "Cube")}},
    {4, "How many flat faces does this shape have?", SHAPES, 168, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48010201, "Cone", "", Number(1, "1"), {Number(3, "3"), Number(2, "2"), Number(0, "0")}},
    {2, "Which shape is not flat?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIsNtFlt_4.ogg"}, 1, 38010201, "", "", Picture(162, "Cylinder"), {Picture(152, "Circle"), Picture(146, "Rectangle"), Picture(145, "Square")}},
    {4, "How many flat faces does this shape have?", SHAPES, 161, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48010201, "Sphere", "", Number(0, "0"), {Number(1, "1"), Number(2, "2"), Number(3, "3")}},
    {2, "Which shape is flat?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIsFlt_4.ogg"}, 1, 37010201, "", "", Picture(144, "Triangle"), {Picture(162, "Cylinder"), Picture(160, "Cube"), Picture(169, "SqPyramid")}},
    {2, "Which shape is not flat?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIsNtFlt_4.ogg"}, 1, 38010201, "", "", Picture(161, "Sphere"), {Picture(152, "Circle"), Picture(153, "Oval"), Picture(145, "Square")}},
    // Band 2: questions 8-17.
    {2, "Which shape is a sphere?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASphereQ_4.ogg"}, 2, 45010202, "", "", Picture(161, "Sphere"), {Picture(152, "Circle"), Picture(162, "Cylinder"), Picture(160, "Cube")}},
    {2, "Which shape is a sphere?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASphereQ_4.ogg"}, 2, 45010202, "", "", Picture(170, "SmlSphere"), {Picture(168, "Cone"), Picture(153, "Oval"), Picture(171, "RectPrism")}},
    {2, "Which shape can roll?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpCnRl_4.ogg"}, 1, 49010202, "", "", Picture(161, "Sphere"), {Picture(160, "Cube"), Picture(171, "RectPrism"), Picture(169, "SqPyramid")}},
    {2, "Which shape is a sphere?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASphereQ_4.ogg"}, 2, 45010202, "", "", Picture(161, "Sphere"), {Picture(172, "SmlCube"), Picture(168, "Cone"), Picture(154, "SmlCircle")}},
    {2, "How many flat faces does a sphere have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDs_4.ogg", "A_NA_ASphereHv_4.ogg"}, 2, 48010202, "", "", Number(0, "0"), {Number(1, "1"), Number(2, "2"), Number(3, "3")}},
    {2, "Which shape is a sphere?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASphereQ_4.ogg"}, 2, 45010202, "", "", Picture(170, "SmlSphere"), {Picture(162, "Cylinder"), Picture(152, "Circle"), Picture(173, "LrgCube")}},
    {2, "Which shape has no flat faces?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpHsNFltFcs_4.ogg"}, 1, 49010202, "", "", Picture(161, "Sphere"), {Picture(162, "Cylinder"), Picture(168, "Cone"), Picture(160, "Cube")}},
    {2, "Which shape is a sphere?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASphereQ_4.ogg"}, 2, 45010202, "", "", Picture(161, "Sphere"), {Picture(171, "RectPrism"), Picture(153, "Oval"), Picture(168, "Cone")}},
    {2, "Which shape can roll?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpCnRl_4.ogg"}, 1, 49010202, "", "", Picture(162, "Cylinder"), {Picture(160, "Cube"), Picture(169, "SqPyramid"), Picture(174, "LongRectPrism")}},
    {2, "Which shape is a sphere?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ASphereQ_4.ogg"}, 2, 45010202, "", "", Picture(170, "SmlSphere"), {Picture(172, "SmlCube"), Picture(152, "Circle"), Picture(162, "Cylinder")}},
    // Band 3: questions 18-28.
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44010203, "", "", Picture(160, "Cube"), {Picture(145, "Square"), Picture(171, "RectPrism"), Picture(162, "Cylinder")}},
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44010203, "", "", Picture(172, "SmlCube"), {Picture(161, "Sphere"), Picture(169, "SqPyramid"), Picture(145, "Square")}},
    {2, "How many flat faces does a cube have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDs_4.ogg", "A_NA_ACubeHv_4.ogg"}, 2, 48010203, "", "", Number(6, "6"), {Number(5, "5"), Number(7, "7"), Number(4, "4")}},
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44010203, "", "", Picture(173, "LrgCube"), {Picture(174, "LongRectPrism"), Picture(168, "Cone"), Picture(146, "Rectangle")}},
    {2, "What shape is each face of a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhtShpIsEchFcOfACb_4.ogg"}, 1, 37010203, "", "", Picture(145, "Square"), {Picture(152, "Circle"), Picture(144, "Triangle"), Picture(148, "Pentagon")}},
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44010203, "", "", Picture(160, "Cube"), {Picture(170, "SmlSphere"), Picture(162, "Cylinder"), Picture(151, "TurnedSquare")}},
    {4, "How many flat faces does this shape have?", SHAPES, 173, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48010203, "LrgCube", "", Number(6, "6"), {Number(8, "8"), Number(7, "7"), Number(5, "5")}},
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44010203, "", "", Picture(172, "SmlCube"), {Picture(171, "RectPrism"), Picture(145, "Square"), Picture(168, "Cone")}},
    {2, "Which flat shape is on every face of a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchFltShpIsOnEvryFcCb_4.ogg"}, 1, 37010203, "", "", Picture(156, "SmlSquare"), {Picture(144, "Triangle"), Picture(153, "Oval"), Picture(148, "Pentagon")}},
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44010203, "", "", Picture(173, "LrgCube"), {Picture(161, "Sphere"), Picture(169, "SqPyramid"), Picture(162, "Cylinder")}},
    {2, "Which shape is a cube?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACubeQ_4.ogg"}, 2, 44010203, "", "", Picture(160, "Cube"), {Picture(174, "LongRectPrism"), Picture(161, "Sphere"), Picture(145, "Square")}},
    // Band 4: questions 29-39.
    {2, "Which shape is a cuboid?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACuboidQ_4.ogg"}, 2, 46010204, "", "", Picture(171, "RectPrism"), {Picture(169, "SqPyramid"), Picture(162, "Cylinder"), Picture(146, "Rectangle")}},
    {2, "Which shape is a cuboid?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACuboidQ_4.ogg"}, 2, 46010204, "", "", Picture(174, "LongRectPrism"), {Picture(161, "Sphere"), Picture(168, "Cone"), Picture(145, "Square")}},
    {2, "How many flat faces does a cuboid have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDs_4.ogg", "A_NA_ACuboidHv_4.ogg"}, 2, 48010204, "", "", Number(6, "6"), {Number(7, "7"), Number(8, "8"), Number(5, "5")}},
    {2, "Which shape is a cuboid?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACuboidQ_4.ogg"}, 2, 46010204, "", "", Picture(171, "RectPrism"), {Picture(146, "Rectangle"), Picture(169, "SqPyramid"), Picture(170, "SmlSphere")}},
    {2, "Which shape looks like a shoe box?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpLksLkAShBx_4.ogg"}, 1, 46010204, "", "", Picture(171, "RectPrism"), {Picture(161, "Sphere"), Picture(168, "Cone"), Picture(162, "Cylinder")}},
    {2, "Which shape is a cuboid?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACuboidQ_4.ogg"}, 2, 46010204, "", "", Picture(174, "LongRectPrism"), {Picture(168, "Cone"), Picture(146, "Rectangle"), Picture(162, "Cylinder")}},
    {2, "How many flat faces does a cuboid have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDs_4.ogg", "A_NA_ACuboidHv_4.ogg"}, 2, 48010204, "", "", Number(6, "6"), {Number(7, "7"), Number(5, "5"), Number(8, "8")}},
    {2, "Which shape is a cuboid?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACuboidQ_4.ogg"}, 2, 46010204, "", "", Picture(171, "RectPrism"), {Picture(170, "SmlSphere"), Picture(168, "Cone"), Picture(158, "LongRectangle")}},
    {4, "How many flat faces does this shape have?", SHAPES, 171, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDsThsShpHv_4.ogg"}, 1, 48010204, "RectPrism", "", Number(6, "6"), {Number(5, "5"), Number(7, "7"), Number(4, "4")}},
    {2, "Which shape is a cuboid?", 0, 0, {0, 0}, 0, 3, {"A_NA_WhchShpIs_4.ogg", "A_NA_ACuboidQ_4.ogg"}, 2, 46010204, "", "", Picture(174, "LongRectPrism"), {Picture(161, "Sphere"), Picture(169, "SqPyramid"), Picture(146, "Rectangle")}},
    {2, "How many flat faces does a cuboid have?", 0, 0, {0, 0}, 0, 3, {"A_NA_HwMnyFlatFacesDs_4.ogg", "A_NA_ACuboidHv_4.ogg"}, 2, 48010204, "", "", Number(6, "6"), {Number(8, "8"), Number(7, "7"), Number(5, "5")}},
};
// clang-format on
