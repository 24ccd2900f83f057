// The end credits: scrolled over the credits level from the bottom of the
// screen to the top, one pixel a frame at a 15-pixel line pitch, then level
// progression takes over. The credits level's world owns the object in place
// of the heads-up display and updates it once a frame.
#pragma once
#include "AmbrelTypes.h"

class ObjFont;

namespace PlatformerGame {

class Credits {
public:
    enum : u16 { kLineCount = 300, kLinesShown = 15, kLinePitch = 15, kMaxLineLength = 40 };

    // Loads the credits font and starts at the first line.
    Credits();
    // One frame: nothing at all while paused.
    void Update(bool paused);

    // The credit lines and a null entry after them: 15 empty lines first, so
    // the list rises into an empty screen, then groups of a role line and name
    // lines, one empty line between groups.
    static const char* const m_credits[kLineCount + 1];

    // ---- Fields, in this order. ----
    // A counted reference to the font. The owner releases it when it deletes
    // the credits; the class has no destructor of its own, so the reference
    // is given up exactly once.
    ObjFont* m_font;
    u16 m_topLine;
    u32 m_frames;
    u8 m_offset;
};

}  // namespace PlatformerGame
