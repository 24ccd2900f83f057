// The title screen (game state 5): the title picture and its song. A or a
// touch starts the game's menus; Y quits to the console.
#pragma once
#include "ObjFont.h"
#include "Screen.h"
#include "SpBgLayer.h"
#include "VRamBank.h"

class VMZTitle : public Screen {
public:
    VMZTitle();
    ~VMZTitle() override;
    bool Update() override;

    void Input();

    // ---- Fields, in this order. ----
    VRamBank m_objVram;
    VRamBank m_bgVram;
    Sp::BgLayer m_layer;
    // Held for the screen's life; nothing is drawn with it here.
    ObjFont* m_font;
};
