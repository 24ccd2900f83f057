// The sample levels: for every record of the game's level table its scene,
// both layers and their tilesets, and the collision type set "types.typ".
#pragma once
#include "DataGen.h"

namespace DataGen {

void WriteLevels(const Layout& layout, Report& report);
void CheckLevels(const Layout& layout, Report& report);

}  // namespace DataGen
