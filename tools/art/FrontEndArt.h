// The start-up pictures: the legal text page, the licensor and developer
// logos and the title picture, each a scene, a full-screen layer and its
// tileset, under the names the start-up screens load.
#pragma once
#include "DataGen.h"

namespace DataGen {

void WriteFrontEndArt(const Layout& layout, Report& report);
void CheckFrontEndArt(const Layout& layout, Report& report);

// The cut-scenes' frame and the picture of every layer a played cut-scene
// record names, each on the tileset the resource name table gives it.
void WriteCutSceneArt(const Layout& layout, Report& report);
void CheckCutSceneArt(const Layout& layout, Report& report);

}  // namespace DataGen
