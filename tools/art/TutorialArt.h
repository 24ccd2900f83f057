// The geometry tutorial's interface pictures in the platform's tutorial
// folder (Tutorials/Art/): the backdrop and the replay and quit buttons,
// released and pressed.
#pragma once
#include "DataGen.h"

namespace DataGen {

void WriteTutorialArt(const Layout& layout, Report& report);
void CheckTutorialArt(const Layout& layout, Report& report);

}  // namespace DataGen
