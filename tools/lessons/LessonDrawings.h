// What each geometry lesson draws: one function a lesson's picture, named
// by the lesson's line in the script (LessonScript.cpp). uk: the British
// version, whose groups some lessons label in its own words ("cuboid").
#pragma once
#include "LessonModel.h"

namespace DataGen {
namespace Lessons {

// Flat shapes.
Model SidesCornersModel(bool uk);
Model CircleLesson(bool uk);
Model SquareModel(bool uk);
Model RectangleModel(bool uk);
Model TriangleModel(bool uk);
Model PentagonModel(bool uk);
Model HexagonModel(bool uk);
Model ParallelogramModel(bool uk);
Model ParallelogramsModel(bool uk);
Model PolygonModel(bool uk);
Model QuadrilateralModel(bool uk);
Model EquilateralModel(bool uk);
Model IsoscelesModel(bool uk);
Model ScaleneModel(bool uk);

// Flat and solid shapes side by side.
Model ShapeModel(bool uk);
Model FlatAndSolidModel(bool uk);

// Solids.
Model CubeFacesModel(bool uk);
Model FacesCornersModel(bool uk);
Model SphereLesson(bool uk);
Model CubeModel(bool uk);
Model CuboidFacesModel(bool uk);
Model CuboidAllModel(bool uk);
Model PrismModel(bool uk);
Model ConeLesson(bool uk);
Model PyramidBaseModel(bool uk);
Model PyramidModel(bool uk);
Model CylinderLesson(bool uk);

}  // namespace Lessons
}  // namespace DataGen
