// ==== TEMPORARY STAND-INS ====================================================
// What the shell needs of parts of the game that are not built yet: screens
// for every game state. Each is replaced by the real thing when its part is
// built; nothing else should grow here.
#pragma once
#include <string>

#include "CommonBgCollideObject.h"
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

// ---- Stand-ins of the two bosses that throw bubbles -------------------------
// Only what their bubbles reach: the boss's sprite (its facing and draw
// priority) and, for the Zevovode, the bubble slots a bubble frees when it
// goes. The real bosses replace both classes.
class ZevovodeBubbleObj;

class ZevovodeObj {
public:
    enum : u8 { kBubbleSlots = 3 };
    ZevovodeObj(u16 objectID, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer);
    CommonBgCollideObject* GetObjectPtr() { return &m_object; }
    // Clears bubble slot 0-2; other slots are ignored.
    void MarkBubbleGone(int slot);

    ZevovodeBubbleObj* m_bubbles[kBubbleSlots];

private:
    CommonBgCollideObject m_object;
};

class DuzodaZiveObj {
public:
    DuzodaZiveObj(u16 objectID, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer);
    CommonBgCollideObject* GetObjectPtr() { return &m_object; }

private:
    CommonBgCollideObject m_object;
};

// ==== END OF TEMPORARY STAND-INS ============================================
