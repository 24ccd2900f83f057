// ==== TEMPORARY STAND-INS ====================================================
// What the shell needs of parts of the game that are not built yet: screens
// for every game state. Each is replaced by the real thing when its part is
// built; nothing else should grow here.
#pragma once

#include "GameState.h"
#include "Screen.h"

namespace StandIn {

// The states without their own screen yet: a screen that stays until
// something switches away.
class IdleScreen : public Screen {};

}  // namespace StandIn

// ==== END OF TEMPORARY STAND-INS ============================================
