// The sample sounds: the game's effects and music ("A_SX_") in the title's
// sound folder, and the platform's interface sounds ("A_KROX_") in the
// platform's own sound folder.
#pragma once
#include "DataGen.h"

namespace DataGen {

void WriteSounds(const Layout& layout, Report& report);
void CheckSounds(const Layout& layout, Report& report);

}  // namespace DataGen
