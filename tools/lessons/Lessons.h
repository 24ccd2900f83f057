// The geometry lessons of the tutorial module: for each of the 42 lesson
// files of the lesson table, the JSON file with its pictures in the title's
// Tutorials/Art/<folder>/, and its narration, spoken with espeak-ng, in the
// platform's Tutorials/Audio/.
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

}  // namespace DataGen
