// The main menu (menu id 0) and the front end's confirmation questions: the
// new-game question over an advanced save and the quit question.
#pragma once
#include "GenericMenu.h"

// A yes-or-no question drawn over a menu: a title sign, "Yes" on the left,
// "No" on the right (highlighted when it opens) and the back button.
class ConfirmOverlay : public menu::BasicMenuOverlay {
public:
    ConfirmOverlay();
    // Runs the back button's delay, counts the frame, takes input and draws
    // the question; returns done.
    bool Update() override;
    void DoSelect() override { m_done = 1; }
    void DoLeft() override { HighlightChoice(1); }
    void DoRight() override { HighlightChoice(0); }
    void DoBack() override;
    void DoTouch(int x, int y) override;
    // 0 "No", 1 "Yes"; other values change nothing.
    virtual void HighlightChoice(int n);

    s32 m_choice = 0;
    u8 m_done = 0;
    menu::Sign m_title;
    menu::Sign m_no;
    menu::Sign m_yes;
    menu::Anim m_backButton;
    s32 m_backDelay = 0;

protected:
    // The title sign with its text in palette 9.
    void SetTitle(const char* text, const menu::Font& font);
};

// What both questions of the front end add: the select sound on an answer
// and a click when the highlight moves.
class ConfirmQuestion : public ConfirmOverlay {
public:
    void DoSelect() override;
    void HighlightChoice(int n) override;
};

// "File Delete": whether to delete the saved game and start a new one.
class NewGameConfirm : public ConfirmQuestion {
public:
    NewGameConfirm(menu::Font& title, menu::Font& text);
};

// "Exit Game": whether to quit to the console.
class QuitConfirm : public ConfirmQuestion {
public:
    explicit QuitConfirm(menu::Font& font);
};

class MainMenu : public menu::BasicMenu {
public:
    enum : int { kRows = 6 };
    MainMenu();
    ~MainMenu() override;
    bool Update() override;
    void DoSelect() override;
    void DoUp() override;
    void DoDown() override;
    void DoTouch(int x, int y) override;
    // L and R: the new-game question when cheats are allowed.
    int DoComboLR() override;

    void StartNewGame();
    void StartDeleteMode();
    void StartQuitMode();
    void EndDeleteMode();
    void EndQuitMode();

    s32 m_selected = 0;
    u8 m_deleteMode = 0;
    u8 m_quitMode = 0;
    ConfirmOverlay* m_confirm = nullptr;  // owned
    s32 m_touchDelay = 0;
    menu::Sign m_rows[kRows];
    menu::Font m_titleFont;
    menu::Font m_textFont;

private:
    void Highlight(int row, bool on) { m_rows[row].m_frame = on ? 1 : 0; }
    void MoveTo(int row);
};
