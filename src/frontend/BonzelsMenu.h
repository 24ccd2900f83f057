// The bonus-content menu (menu id 2): the player switches on the bonus items
// their profile owns, a costume colour, an idle animation and three
// gameplay toggles; a text box slides up when the highlighted row offers
// nothing owned.
#pragma once
#include "CommonSimpleObject.h"
#include "GenericMenu.h"

// The box that slides up from below the screen and back.
class QelPopupText {
public:
    enum : s32 { kHidden = 0, kSlidingIn = 1, kShown = 2, kSlidingOut = 3 };
    QelPopupText();
    void ChangeState(s32 state);
    void Update();
    s32 GetState() const { return m_state; }
    bool IsMoving() const { return m_state == kSlidingIn || m_state == kSlidingOut; }

    s32 m_state = kHidden;
    s32 m_previousState = kHidden;
    s32 m_updates = 0;
    s32 m_time = 0;  // in state, seconds in 4.12
    s32 m_previousTime = -1;
    CommonSimpleObject m_sprite;
};

class BonzelsMenu : public menu::BasicMenu {
public:
    enum : int { kRows = 5, kChoices = 4 };
    struct CLOTHES {
        s32 text, item, palette;
    };
    struct IDLE {
        s32 text, item;
    };
    struct POSITION {
        s32 x, y;
    };
    static const CLOTHES sClothes[kChoices];
    static const IDLE sIdles[kChoices];
    static const POSITION sItems[kRows];

    BonzelsMenu();
    ~BonzelsMenu() override;
    bool Update() override;
    void DoSelect() override {}
    void DoUp() override;
    void DoDown() override;
    void DoLeft() override { Step(-1); }
    void DoRight() override { Step(1); }
    void DoBack() override;
    void DoTouch(int x, int y) override;

    static bool HasMod(int item);
    static bool IsModOn(int item);
    void HighlightClothes(int costume);
    void UpdateQelText();

    u8 m_changed = 0;
    s32 m_row = 0;
    s32 m_costume = 0;
    s32 m_idle = 0;
    s32 m_ownedIdles = 0;
    u8 m_moonJump = 0, m_speedy = 0, m_instantBubble = 0;
    menu::Font m_titleFont;
    menu::Font m_itemFont;
    menu::Anim m_backButton;
    s32 m_backDelay = 0;
    menu::Text m_labels[kRows];
    menu::Text m_title;
    menu::Text m_values[kRows];
    QelPopupText m_popup;

private:
    void MoveTo(int row);
    void Step(int direction);
    u8* Toggle(int row);
};
