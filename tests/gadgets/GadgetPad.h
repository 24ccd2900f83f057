// The pad as the engine's input reads it, for tests that run a Gadget's
// world or screen in this process.
#pragma once
#include "Input.h"

namespace gadgettest {

// The pad as the engine's input reads it in the next update.
inline void SetPad(u32 now) {
    Input::g_padStateOld = Input::g_padState;
    Input::g_padState = now;
    Input::g_padStateDown = now & ~Input::g_padStateOld;
    Input::g_padStateHeld = now & Input::g_padStateOld;
    Input::g_padStateUp = Input::g_padStateOld & ~now;
}

}  // namespace gadgettest
