// The pad words as the engine's input update sets them each frame: down now,
// and from the last word, pressed, held (down this frame and the last) and
// released.
#pragma once
#include "Input.h"

namespace testsupport {

inline void SetPadWord(u32 now) {
    Input::g_padStateOld = Input::g_padState;
    Input::g_padState = now;
    Input::g_padStateDown = now & ~Input::g_padStateOld;
    Input::g_padStateHeld = now & Input::g_padStateOld;
    Input::g_padStateUp = Input::g_padStateOld & ~now;
}

}  // namespace testsupport
