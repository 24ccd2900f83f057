// The geometry lessons of the tutorial module: for each of the 42 lesson
// files of the lesson table, the JSON file with its pictures in the title's
// Tutorials/Art/<folder>/, and its narration, spoken with espeak-ng, in the
// platform's Tutorials/Audio/.
//
// The folder's units: the drawn things and how they are drawn
// (LessonShapes), a picture's model and a flat shape's parts (LessonModel),
// the solids (LessonSolids), each lesson's picture (LessonDrawings), what
// each lesson says and lights (LessonScript), the frame planner
// (LessonFrames), the pictures written (LessonPictures), and, behind this
// header, the writer and checker (Lessons.cpp), the facts (LessonFacts.cpp)
// and the contact sheets (LessonSheets.cpp).
#pragma once
#include <string>

#include "DataGen.h"

namespace DataGen {

void WriteLessons(const Layout& layout, Report& report);
void CheckLessons(const Layout& layout, Report& report);

// What every lesson says and draws, as JSON: its clips' words by section,
// its counted groups, the corners of each flat shape it names and the faces
// of each net beside its solid's true measures. The tests hold these
// against the shapes' definitions; the lesson files carry none of it.
std::string LessonFacts();

// Writes one contact sheet a lesson into outDir (<id>-<name>.png): every frame
// of the lesson file in titleDir composed as the player shows it, with its
// number, its start and its words. only: a part of the folder names to
// write, or empty for all. Returns the exit status.
int WriteLessonSheets(const std::string& titleDir, const std::string& outDir, const std::string& only);

}  // namespace DataGen
