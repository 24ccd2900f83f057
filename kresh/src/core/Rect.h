// A rectangle in screen pixels: left and top inclusive, right and bottom the
// far edges, as text layout and drawing pass them.
#pragma once
#include "AmbrelTypes.h"

struct Rect {
    s32 left;
    s32 top;
    s32 right;
    s32 bottom;
};
