// The start-up pictures: the legal text page, the licensor and developer
// logos and the title picture, each a scene, a full-screen layer and its
// tileset, under the names the start-up screens load.
#pragma once
#include "DataGen.h"

namespace DataGen {

void WriteFrontEndArt(const Layout& layout, Report& report);
void CheckFrontEndArt(const Layout& layout, Report& report);

}  // namespace DataGen
