// The geometry lessons of the tutorial module: for each of the 42 lesson
// files of the lesson table, the JSON file with its pictures in the title's
// Tutorials/Art/<folder>/, and its narration, spoken with espeak-ng, in the
// platform's Tutorials/Audio/.
#pragma once
#include "DataGen.h"

namespace DataGen {

void WriteLessons(const Layout& layout, Report& report);
void CheckLessons(const Layout& layout, Report& report);

}  // namespace DataGen
