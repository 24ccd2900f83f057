// ==== TEMPORARY STAND-INS ====================================================
// What the shell needs of parts of the game that are not built yet: screens
// for every game state. Each is replaced by the real thing when its part is
// built; nothing else should grow here.
#pragma once
#include <string>

#include "GameState.h"
#include "Screen.h"
#include "frontend/GenericMenu.h"

namespace StandIn {

// The states without their own screen yet: a screen that stays until
// something switches away.
class IdleScreen : public Screen {};

// The menu of id 2 (bonus content): the standard menu background with the
// menu's title; B returns to the main menu, and Y does too, as in every menu.
class PlaceholderMenu : public menu::BasicMenu {
public:
    explicit PlaceholderMenu(u32 titleText);
    bool Update() override;
    void DoBack() override;

    menu::Font m_font;
    menu::Text m_title;
};

}  // namespace StandIn

// ==== END OF TEMPORARY STAND-INS ============================================
