// The main menu (menu id 0) and the front end's confirmation questions: the
// new-game question over an advanced save and the quit question.
#pragma once
#include "GenericMenu.h"
#include "Question.h"

// The front end's question base.
class ConfirmOverlay : public menu::Question<menu::ChoiceOverlay> {};

class ConfirmQuestion : public menu::SpokenQuestion<ConfirmOverlay> {};

// "File Delete": whether to delete the saved game and start a new one.
class NewGameConfirm : public ConfirmQuestion {
public:
    NewGameConfirm(menu::Font& title, menu::Font& text);
};

// "Exit Game": whether to quit to the console.
class QuitConfirm : public ConfirmQuestion {
public:
    explicit QuitConfirm(menu::Font& font) { AskQuit(font); }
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
