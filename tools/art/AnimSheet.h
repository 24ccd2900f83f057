// Contact sheets for people who review the art: one PNG an animation file,
// every frame in a grid at twice its size with its number under it (outside
// the frame), its rects outlined (0 the feet green, 1 the body blue, 2 the
// attack red) and its origin marked.
#pragma once
#include <string>

namespace DataGen {

// Writes a sheet for every .ANM/.AN8 file in titleDir's data folder into
// outDir (both ending in "/"); 0 when all were written.
int WriteAnimSheets(const std::string& titleDir, const std::string& outDir);

}  // namespace DataGen
