// The sample bitmap fonts (".dsfont") in the title's data folder, rasterised
// from a free font with FreeType: the game's four fonts with printable ASCII,
// the no-break space, and the place-value questions' ten substitute
// characters drawn as singled-out digits.
#pragma once
#include "DataGen.h"

namespace DataGen {

void WriteFonts(const Layout& layout, Report& report);
void CheckFonts(const Layout& layout, Report& report);

}  // namespace DataGen
