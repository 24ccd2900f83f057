// The spoken narration of the question tables ("A_NA_" clips), in the title's
// sound folder under the exact names the tables give.
#pragma once
#include "DataGen.h"

namespace DataGen {

void WriteNarration(const Layout& layout, Report& report);
void CheckNarration(const Layout& layout, Report& report);

}  // namespace DataGen
