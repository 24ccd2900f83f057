/*
 * Turns a choice of subject and stage into a practice round. The first three signs are subjects
 * and the fourth holds the stage, which the arrows change. DoSelect stores the play mode, level
 * and subject in the global user and curriculum managers, then switches the game state to a random
 * Gadget or to its tutorial. A touch acts late: it sets m_delay, and Update calls DoSelect or
 * DoBack when the countdown says so. The static row and stage outlive the menu object, which lets
 * the next constructor restore them.
 */
#include "CurriculumMenu.h"

#include "GlobalUser.h"
#include "Math.h"
#include "curriculum/CurManager.h"

using menu::PlaySound;

// clang-format off
const int CurriculumMenu::sCurriculumType[3][2] = {
    {0, 1},  // Place Value: place value
    {1, 2},  // Geometry: geometry
    {2, 0},  // Fractions: fractions
};
// Pairs of key and result for Lookup: stage 2 gives level 41.
const int CurriculumMenu::sCurriculumLevel[kStages][2] = {
    {0, 39}, {1, 40}, {2, 41}, {3, 42}, {4, 43},
};
const GameStateId CurriculumMenu::sCurriculumGame[kGadgets] = {
    kStateVurodiDaziri, kStateRuzidadAvedir, kStateRudazIvuvu, kStateDereruvaVerezede, kStateDoruvodUzaruda,
};
// clang-format on

int CurriculumMenu::sCurCurriculum = 0;
int CurriculumMenu::sCurLocation = 0;

namespace {
const int kRowY[CurriculumMenu::kRows] = {22, 62, 102, 142};
const u32 kFirstSubjectText = 60;  // Place Value, Geometry, Fractions
const u32 kFirstStageText = 49;    // Fuzmire ... Ninja Castle
const s32 kTouchDelay = 2;
const s32 kBackTouchDelay = 4;
// After a step the stage's name sits this far below the sign's centre.
const s32 kStageTextDrop = 13;
}  // namespace

CurriculumMenu::CurriculumMenu() : BasicMenu("curriculummenu.scn", "standard_menu_bg.lyr", nullptr) {
    menu::Font::InitPalette(0);
    menu::Font::SetPaletteColor(menu::kTitleColour, menu::kTitlePalette, 0);
    menu::Font::SetTextureColor(menu::kTitleColour, menu::kFontShade);
    m_font.SetFont(menu::kTitleFontFile);
    for (int row = 0; row < kRows; ++row) {
        m_rows[row] = &m_signs[row];
        m_signs[row].Init("std_menusign3.anm", 160, kRowY[row], 0, 0);
        // Subject rows 0 to 2 take texts 60 to 62. The stage row takes 49 plus m_stage, which is
        // still 0 here and is corrected below after a practice.
        const u32 text = row < kStageRow ? kFirstSubjectText + row : kFirstStageText + m_stage;
        m_signs[row].SetText(mmTxData[text], m_font, menu::kTitlePalette);
        m_signs[row].PositionText();
    }
    m_leftArrow.Init("std_menu.anm", 34, 157, 4, 5);
    m_rightArrow.Init("std_menu.anm", 286, 157, 6, 7);
    m_leftArrow.m_framesPerStep = m_rightArrow.m_framesPerStep = 3;
    menu::InitBackButton(m_backButton);
    if (gGlobalUser.m_playMode == GlobalUser::kPlayModePractice) {
        // Back from a practice Gadget: the same subject and stage.
        m_row = sCurCurriculum;
        m_stage = sCurLocation;
        m_rows[kStageRow]->m_mainLine.m_text = mmTxData[kFirstStageText + m_stage];
        m_rows[kStageRow]->PositionText();
        // DoSelect set practice mode, and it is cleared here so that a later opening without a new
        // practice starts at the first row and stage.
        gGlobalUser.m_playMode = GlobalUser::kPlayModeStory;
    }
    // Done last because the restore above may have moved m_row.
    m_rows[m_row]->m_frame = 1;
}

bool CurriculumMenu::Update() {
    switch (menu::CountDownDelay(m_delay)) {
    case menu::kDelaySelect:
        DoSelect();
        break;
    case menu::kDelayBack:
        DoBack();
        break;
    case menu::kDelayIdle:
        break;
    }
    BasicMenu::Update();
    for (menu::Sign* sign : m_rows)
        sign->Draw();
    m_leftArrow.Draw();
    m_rightArrow.Draw();
    m_backButton.Draw();
    GetInput();
    return false;
}

void CurriculumMenu::Highlight(int row) {
    // The old sign is reset before m_row changes. Highlighting the current row again is harmless,
    // since its frame ends at 1 either way.
    m_rows[m_row]->m_frame = 0;
    m_row = row;
    m_rows[m_row]->m_frame = 1;
}

void CurriculumMenu::ShowStage(int stage) {
    m_stage = stage;
    menu::Sign& sign = *m_rows[kStageRow];
    sign.m_mainLine.m_text = mmTxData[kFirstStageText + m_stage];
    sign.PositionText();
    // Set after PositionText so that this height is the one that stands.
    sign.m_mainLine.m_y = sign.m_y + kStageTextDrop;
}

void CurriculumMenu::DoUp() {
    // Moves are ignored while a touch is pending, so the row it picked is still the highlighted
    // one when DoSelect runs.
    if (m_delay != 0 || m_row == 0)
        return;
    Highlight(m_row - 1);
    PlaySound(menu::kDefaultClickSfx);
}

void CurriculumMenu::DoDown() {
    if (m_delay != 0 || m_row == kStageRow)
        return;
    Highlight(m_row + 1);
    PlaySound(menu::kDefaultClickSfx);
}

void CurriculumMenu::DoLeft() {
    if (m_delay != 0 || m_row != kStageRow)
        return;
    // The stages wrap: left from 0 goes to 4, and DoRight goes from 4 to 0.
    ShowStage(m_stage == 0 ? kStages - 1 : m_stage - 1);
    m_leftArrow.Play();
    PlaySound(menu::kDefaultClickSfx);
}

void CurriculumMenu::DoRight() {
    if (m_delay != 0 || m_row != kStageRow)
        return;
    ShowStage(m_stage == kStages - 1 ? 0 : m_stage + 1);
    m_rightArrow.Play();
    PlaySound(menu::kDefaultClickSfx);
}

void CurriculumMenu::DoSelect() {
    // Besides making select do nothing on the stage row, this keeps m_row within 0 to 2, the keys
    // of sCurriculumType and the range remembered in sCurCurriculum.
    if (m_row == kStageRow)
        return;
    gGlobalUser.m_playMode = GlobalUser::kPlayModePractice;
    gGlobalUser.SetCurriculumLevel(static_cast<u8>(Lookup(m_stage, sCurriculumLevel, kStages)));
    const u8 subject = static_cast<u8>(Lookup(m_row, sCurriculumType, 3));
    gGlobalUser.UsePYL(false);
    gCurManager.SetCurType(subject);
    gCurManager.CanChangeQuestionType(false);
    const GameStateId gadget = sCurriculumGame[Math::Rand(kGadgets)];
    if (!gGlobalUser.PlayedGadgetTutorial(gadget)) {
        // The Gadget's tutorial cut-scene first; it starts the Gadget.
        Game::SetState(kStateGadgetTutorialCutScene);
        // The cut-scene player reads the queued tutorial from gGlobalUser. With nothing queued it
        // would go by the current level's id instead.
        gGlobalUser.QueueGadgetTutorial(gadget);
    } else {
        Game::SetState(gadget);
    }
    sCurCurriculum = m_row;
    sCurLocation = m_stage;
    PlaySound(menu::kMenuSelectSfx);
}

void CurriculumMenu::DoBack() {
    if (m_delay != 0)
        return;
    Game::SetState(kStateMenu);
    menu::GenericMenu::SetNextMenu(kMenuMain);
    PlaySound(menu::kBackSfx);
}

void CurriculumMenu::DoTouch(int x, int y) {
    const short tx = static_cast<short>(x), ty = static_cast<short>(y);
    // A touched sign is highlighted now and selected when the delay ends. For the stage sign that
    // later DoSelect returns at once, so the touch only highlights it.
    for (int row = 0; row < kRows; ++row)
        if (m_rows[row]->CollideWith(tx, ty)) {
            Highlight(row);
            m_delay = kTouchDelay;
            PlaySound(menu::kDefaultClickSfx);
        }
    // Unlike DoRight and DoLeft, the touched arrows work whichever row is highlighted. Stopping
    // the other arrow keeps both from playing together.
    if (m_rightArrow.CollideWith(tx, ty)) {
        ShowStage(m_stage == kStages - 1 ? 0 : m_stage + 1);
        m_rightArrow.Play();
        m_leftArrow.Stop();
        PlaySound(menu::kDefaultClickSfx);
    } else if (m_leftArrow.CollideWith(tx, ty)) {
        ShowStage(m_stage == 0 ? kStages - 1 : m_stage - 1);
        m_leftArrow.Play();
        m_rightArrow.Stop();
        PlaySound(menu::kDefaultClickSfx);
    }
    if (m_backButton.CollideWith(tx, ty)) {
        menu::PressBackButton(m_backButton);
        // Tested last, so it replaces a delay that a sign set in the same touch.
        m_delay = kBackTouchDelay;
    }
}
