// ==== TEMPORARY STAND-INS ====================================================
// What the shell needs of parts of the game that are not built yet: screens
// for every game state. Each is replaced by the real thing when its part is
// built; nothing else should grow here.
#pragma once
#include <string>

#include "GameState.h"
#include "Screen.h"

namespace StandIn {

// A boot screen that moves on to the next state after a fixed number of
// frames, as the real legal page, logos and title do: 2, 3, 4, 5, then 6.
enum : int { kBootScreenFrames = 30 };

template <GameStateId kNext>
class BootScreen : public Screen {
public:
    bool Update() override {
        if (++m_frames == kBootScreenFrames)
            Game::SetState(kNext);
        return false;
    }

private:
    int m_frames = 0;
};

// State 2: loads the save game on its first frame, as the real legal page
// does, so that a later save never overwrites the player's file with an
// unloaded block.
class LegalPage : public BootScreen<kStateLicensorLogo> {
public:
    bool Update() override;

private:
    bool m_loaded = false;
};
typedef BootScreen<kStateDeveloperLogo> LicensorLogo;  // state 3
typedef BootScreen<kStateTitle> DeveloperLogo;       // state 4
typedef BootScreen<kStateMenu> Title;                // state 5

// Every other state: a screen that stays until something switches away.
class IdleScreen : public Screen {};

}  // namespace StandIn

// ==== END OF TEMPORARY STAND-INS ============================================
