// The place-value screen's art: its digits, pop-up, bag and number panels
// (sprite animations) and its level (scene, play-field layer and tileset).
// The octopus stays with the other animations.
#pragma once
#include "DataGen.h"

namespace DataGen {

void WriteOctoArt(const Layout& layout, Report& report);
void CheckOctoArt(const Layout& layout, Report& report);

}  // namespace DataGen
