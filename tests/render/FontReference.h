// Tells the compositor the 16-colour characters of every glyph of a sprite
// font, tiled by this code from the font file (not by the engine): the bitmap
// laid into cells of the file's sprite width, through the grey shades that
// stand in sprite palette 0 while fonts upload. The bytes go into HW_OBJ_VRAM
// from vramBase on, where the renderer does not read fonts; a test that also
// draws 256-colour art puts them above the art's characters.
#pragma once
#include "AmbrelTypes.h"
#include "RenderFixture.h"

class ObjFont;

namespace rendertest {

void NoteFontGlyphs(Reference& ref, const ObjFont* font, const u8* file, u32 vramBase);

}  // namespace rendertest
