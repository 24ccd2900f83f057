// The licensor logo (game state 3) and the developer logo (game state 4):
// each shows its page for 2.0 seconds and moves on, to the developer logo and
// to the title.
#pragma once
#include "CommonTimer.h"
#include "Screen.h"
#include "SpBgLayer.h"
#include "VRamBank.h"

class TelvLogo : public Screen {
public:
    TelvLogo();
    ~TelvLogo() override;
    bool Update() override;

    // While cheats are allowed, A moves on at once.
    void Input();

    // ---- Fields, in this order. ----
    VRamBank m_objVram;
    VRamBank m_bgVram;
    Sp::BgLayer m_layer;
    CommonTimer m_timer;
};

class QvtLogo : public Screen {
public:
    QvtLogo();
    ~QvtLogo() override;
    bool Update() override;

    // While cheats are allowed, A moves on at once.
    void Input();

    // ---- Fields, in this order. ----
    VRamBank m_objVram;
    VRamBank m_bgVram;
    Sp::BgLayer m_layer;
    CommonTimer m_timer;
};
