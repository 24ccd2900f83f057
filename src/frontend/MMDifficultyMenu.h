// The two menus on the way into the story: the difficulty menu (menu id 5)
// and the level select (menu id 1), which offers every level up to the
// furthest one reached on the chosen difficulty.
#pragma once
#include "GenericMenu.h"

class DifficultyMenu : public menu::BasicMenu {
public:
    DifficultyMenu();
    bool Update() override;
    void DoSelect() override;
    void DoLeft() override;
    void DoRight() override;
    void DoBack() override;
    void DoTouch(int x, int y) override;

    s32 m_selected = 0;  // 0 "Hero", 1 "Super Hero"
    menu::Font m_titleFont;
    menu::Font m_textFont;
    menu::Anim m_backButton;
    menu::Sign m_title;
    menu::Sign m_superHero;
    menu::Sign m_hero;
    s32 m_delay = 0;

private:
    void Choose(int choice);
};

class PlayGameMenu : public menu::BasicMenu {
public:
    enum : int { kLevelRows = 20 };
    struct LEVEL_ROW {
        s32 levelId;
        s32 stageText;
    };
    static const LEVEL_ROW sLevelData[kLevelRows];

    PlayGameMenu();
    bool Update() override;
    void DoSelect() override;
    void DoLeft() override;
    void DoRight() override;
    void DoBack() override;
    void DoTouch(int x, int y) override;

    s32 m_lastRow;
    s32 m_row;
    menu::Font m_titleFont;
    menu::Font m_textFont;
    menu::Sign m_levelSign;
    menu::Anim m_leftArrow;
    menu::Anim m_rightArrow;
    menu::Anim m_backButton;
    s32 m_backDelay = 0;

private:
    void ShowRow();
};
