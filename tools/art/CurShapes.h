// The curriculum's picture animation "cur_shapes.anm": one frame for each
// record of the picture table, drawn from what the record says it shows
// (fraction shapes with their orange parts, sets of objects, flat shapes and
// solids). Frame 0 is blank; questions number their pictures from 1.
#pragma once
#include "DataGen.h"

namespace DataGen {

void WriteCurShapes(const Layout& layout, Report& report);
void CheckCurShapes(const Layout& layout, Report& report);

}  // namespace DataGen
