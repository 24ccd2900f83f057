// The sample sprite animations ("ANIM" files, .anm and .an8) in the title's
// data folder: legible placeholder pictures, one table line per animation.
#pragma once
#include "DataGen.h"

namespace DataGen {

void WriteAnims(const Layout& layout, Report& report);
void CheckAnims(const Layout& layout, Report& report);

}  // namespace DataGen
