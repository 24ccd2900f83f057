// The legal page, the first screen of a run (game state 2). Its second frame
// loads the player's save game; after 2.0 seconds it moves on to the licensor
// logo.
#pragma once
#include "CommonTimer.h"
#include "Screen.h"
#include "SpBgLayer.h"
#include "VRamBank.h"

class LegalPage : public Screen {
public:
    LegalPage();
    ~LegalPage() override;
    bool Update() override;

    // While cheats are allowed, A skips the licensor logo.
    void Input();

    // ---- Fields, in this order. ----
    VRamBank m_objVram;
    VRamBank m_bgVram;
    Sp::BgLayer m_layer;
    CommonTimer m_timer;
    u8 m_frames;  // frames shown, 0 to 10, then it stays at 10
};
