// The training room (menu id 4): the player picks a subject and a stage and
// practises in a Gadget drawn at random; in practice a Gadget adds no score
// and comes back here, to the same subject and stage.
#pragma once
#include "GenericMenu.h"

class CurriculumMenu : public menu::BasicMenu {
public:
    enum : int { kRows = 4, kStageRow = 3, kStages = 5, kGadgets = 5 };
    // row -> subject, stage -> the level record of its Gadget interlude.
    static const int sCurriculumType[3][2];
    static const int sCurriculumLevel[kStages][2];
    static const GameStateId sCurriculumGame[kGadgets];
    // The row and the stage of the last practice started, for the whole run.
    static int sCurCurriculum;
    static int sCurLocation;

    CurriculumMenu();
    bool Update() override;
    void DoSelect() override;
    void DoUp() override;
    void DoDown() override;
    void DoLeft() override;
    void DoRight() override;
    void DoBack() override;
    void DoTouch(int x, int y) override;

    static int Lookup(int key, const int table[][2], int count) { return menu::Lookup(key, table, count); }

    s32 m_row = 0;
    s32 m_stage = 0;
    menu::Font m_font;
    menu::Sign m_signs[kRows];
    menu::Anim m_leftArrow;
    menu::Anim m_rightArrow;
    menu::Anim m_backButton;
    menu::Sign* m_rows[kRows];
    s32 m_delay = 0;

private:
    void Highlight(int row);
    void ShowStage(int stage);
};
