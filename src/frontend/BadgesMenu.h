// The player's badges listed four to a page with an icon that shows which
// are earned: the list itself (BasicBadgesMenu), the front end's badges menu
// (menu id 3) and the pause menu's badges page, which both embed it.
#pragma once
#include "GenericMenu.h"

class BasicBadgesMenu {
public:
    enum : int { kBadgeRows = 25, kListed = 24, kRowsAPage = 4, kLastTop = 20 };
    struct ITEM {
        s32 badge;
        s32 text;
        u8 earned;
        s32 y;
    };
    // {badge id, Vosk value}; the row index is the badge id.
    static const int sBadgeValue[kBadgeRows][2];
    // The page's four rows, shared by both screens.
    static ITEM sItems[kRowsAPage];

    BasicBadgesMenu();
    virtual ~BasicBadgesMenu() {}
    // Every text of the list in font.
    void SetFont(const menu::Font& font);
    void UpdateCurrentItems();
    void DrawForeground();
    void DoUp();
    void DoDown();
    void DoTouch(int x, int y);
    void SetTotalDigits(s32 total);
    // The last digits (at most 9) decimal digits of value and a NUL; unless
    // keepZeros, leading zeros become spaces (the last digit always stays).
    static void IntToString(char* buffer, s32 value, int digits, bool keepZeros);
    static int Lookup(int id, const int table[][2], int count) { return menu::Lookup(id, table, count); }

    s32 m_top = 0;
    s32 m_page = 1;
    s32 m_total = 0;
    char m_totalDigits[4] = {};
    char m_pageDigit[4] = {};
    menu::Anim m_badgeIcon;
    menu::Anim m_upArrow;
    menu::Anim m_downArrow;
    menu::Text m_totalLabel;
    menu::Text m_pageLabel;
    menu::Text m_totalText;
    menu::Text m_pageText;
    menu::Text m_badgeText;
    menu::Text m_valueText;

private:
    void Turn(s32 step, menu::Anim& arrow);
};

class BadgesMenu : public menu::BasicMenu, public BasicBadgesMenu {
public:
    BadgesMenu();
    bool Update() override;
    void DoUp() override { BasicBadgesMenu::DoUp(); }
    void DoDown() override { BasicBadgesMenu::DoDown(); }
    void DoBack() override;
    void DoTouch(int x, int y) override;

    menu::Font m_font;
    menu::Anim m_backButton;
    s32 m_backDelay = 0;
};

class BadgesOverlay : public menu::InGameMenuBase, public BasicBadgesMenu {
public:
    BadgesOverlay();
    bool Update() override;
    void DoUp() override { BasicBadgesMenu::DoUp(); }
    void DoDown() override { BasicBadgesMenu::DoDown(); }
    void DoBack() override;
    void DoTouch(int x, int y) override;

    u8 m_done = 0;
    menu::Anim m_titlePanel;
    menu::Anim m_rowPanel;
    menu::Anim m_bottomPanel;
    menu::Anim m_backButton;
    s32 m_backDelay = 0;
};
