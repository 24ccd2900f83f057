/*
 * Holds two menus on the way into a story level: the choice of difficulty and the choice of level.
 * DifficultyMenu stores the difficulty and then goes by the furthest level reached, to the opening
 * cut-scene, straight into the first level or to the level menu. PlayGameMenu offers the rows up
 * to that furthest level and starts the chosen one. Neither builds the other: they request a state
 * and leave the id of the next menu for GenericMenu. A touched back button acts only after a
 * countdown, which each Update checks before it draws.
 */
#include "MMDifficultyMenu.h"

#include "GlobalUser.h"

using menu::PlaySound;

namespace {
using menu::kTextFontFile;
using menu::kTitleFontFile;

const char kMenuBackground[] = "standard_menu_bg.lyr";

enum : u8 { kHero = 0, kSuperHero = 1 };
// The opening cut-scene and the first level.
const u8 kOpeningLevel = 5;
const u8 kFirstLevel = 6;
const s32 kTouchDelay = 2;
const s32 kBackTouchDelay = 4;

using menu::InitBackButton;
using menu::PressBackButton;

void SetMenuPalettes() {
    menu::Font::SetPaletteColor(menu::kTitleColour, menu::kTitlePalette, 0);
    menu::Font::SetPaletteColor(menu::kBodyColour, menu::kBodyPalette, 0);
}
}  // namespace

// ---- Difficulty --------------------------------------------------------------------

DifficultyMenu::DifficultyMenu() : BasicMenu("difficultymenu.scn", kMenuBackground, nullptr) {
    SetMenuPalettes();
    menu::Font::SetTextureColor(menu::kTitleColour, menu::kFontShade);
    m_titleFont.SetFont(kTitleFontFile);
    menu::Font::SetTextureColor(menu::kBodyColour, menu::kFontShade);
    m_textFont.SetFont(kTextFontFile);

    InitBackButton(m_backButton);
    m_title.Init("binarymenu.anm", 160, 66, 2, 2);
    m_title.SetText(mmTxData[55], m_titleFont, menu::kTitlePalette);
    m_title.m_mainLine.m_offsetY = -24;
    // The body takes texts 56 and 57, which follow the title's 55 in the table.
    m_title.SetBodyLines(&mmTxData[56], 2, m_textFont, 15);
    m_superHero.Init("std_menusign.anm", 245, 154, 2, 2);
    m_superHero.SetText(mmTxData[59], m_titleFont, menu::kTitlePalette);
    m_hero.Init("std_menusign.anm", 75, 154, 2, 2);
    m_hero.SetText(mmTxData[58], m_titleFont, menu::kTitlePalette);
    m_title.PositionText();
    m_superHero.PositionText();
    m_hero.PositionText();

    // Any stored value other than kSuperHero starts on Hero, so one of the two signs is lit from
    // the start.
    m_selected = gGlobalUser.GetDifficulty() == kSuperHero ? kSuperHero : kHero;
    (m_selected == kSuperHero ? m_superHero : m_hero).m_frame = 1;
}

bool DifficultyMenu::Update() {
    // Carries out a touch from an earlier frame. DoBack refuses while m_delay is not 0, so the
    // countdown has to be over by the time kDelayBack is answered.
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
    m_title.Draw();
    m_hero.Draw();
    m_superHero.Draw();
    m_backButton.Draw();
    // Input comes after the drawing, so what it changes is seen in the next frame.
    GetInput();
    return false;
}

void DifficultyMenu::DoSelect() {
    if (m_selected != kHero && m_selected != kSuperHero)
        return;
    gGlobalUser.SetDifficulty(static_cast<u8>(m_selected));
    // A furthest level up to 5 plays the opening scene as level 5. Exactly 6 starts level 6
    // directly, since the level menu would have a single row. From 7 on there is a choice, so the
    // level menu opens.
    const u8 furthest = gGlobalUser.GetMaxLevel();
    if (furthest <= kOpeningLevel) {
        gGlobalUser.SetCurrentLevel(kOpeningLevel);
        Game::SetState(kStateStoryCutScene);
    } else if (furthest == kFirstLevel) {
        gGlobalUser.SetCurrentLevel(kFirstLevel);
        gGlobalUser.StartPlatformer();
    } else {
        // SetState only requests the switch, so an id set after it is still in time for the
        // constructor of the next GenericMenu.
        Game::SetState(kStateMenu);
        menu::GenericMenu::SetNextMenu(kMenuLevelSelect);
    }
    PlaySound(menu::kMenuSelectSfx);
}

// Writes both frames, so it also works when choice is already selected. The keys filter that case
// out; a touch does not, and clicks again.
void DifficultyMenu::Choose(int choice) {
    m_selected = choice;
    m_hero.m_frame = choice == kHero ? 1 : 0;
    m_superHero.m_frame = choice == kSuperHero ? 1 : 0;
    PlaySound(menu::kDefaultClickSfx);
}

void DifficultyMenu::DoLeft() {
    // While a touch counts down, the keys cannot move the selection away from the touched sign
    // before DoSelect stores it.
    if (m_delay == 0 && m_selected != kHero)
        Choose(kHero);
}

void DifficultyMenu::DoRight() {
    if (m_delay == 0 && m_selected != kSuperHero)
        Choose(kSuperHero);
}

void DifficultyMenu::DoBack() {
    if (m_delay != 0)
        return;
    Game::SetState(kStateMenu);
    menu::GenericMenu::SetNextMenu(kMenuMain);
    PlaySound(menu::kBackSfx);
}

void DifficultyMenu::DoTouch(int x, int y) {
    const short tx = static_cast<short>(x), ty = static_cast<short>(y);
    if (m_hero.CollideWith(tx, ty)) {
        Choose(kHero);
        m_delay = kTouchDelay;
    } else if (m_superHero.CollideWith(tx, ty)) {
        Choose(kSuperHero);
        m_delay = kTouchDelay;
    }
    // Tested apart from the two signs: if the point hits this button as well, its countdown
    // replaces theirs.
    if (m_backButton.CollideWith(tx, ty)) {
        PressBackButton(m_backButton);
        m_delay = kBackTouchDelay;
    }
}

// ---- Level select ------------------------------------------------------------------

// clang-format off
const PlayGameMenu::LEVEL_ROW PlayGameMenu::sLevelData[kLevelRows] = {
    {6, 49}, {7, 49}, {8, 49}, {9, 54},
    {11, 50}, {12, 50}, {13, 50}, {14, 54},
    {16, 51}, {17, 51}, {18, 51}, {19, 54},
    {21, 52}, {22, 52}, {23, 52}, {24, 54},
    {26, 53}, {27, 53}, {28, 53}, {30, 54},
};
// clang-format on

namespace {
// The row's level name: "Level 1" ... and the bosses' names, in row order.
const u32 kFirstLevelText = 29;
}  // namespace

PlayGameMenu::PlayGameMenu() : BasicMenu("playgamemenu.scn", kMenuBackground, nullptr) {
    const s32 furthest = gGlobalUser.GetMaxLevel();
    m_lastRow = kLevelRows - 1;
    // Finds the first row at or past the furthest level. A level that has no row rounds up: 10
    // gives row 4, which is level 11. Past 30 no row matches and the last one stays. The cursor
    // then starts on the furthest row offered.
    for (int row = 0; row < kLevelRows; ++row)
        if (sLevelData[row].levelId >= furthest) {
            m_lastRow = row;
            break;
        }
    m_row = m_lastRow;

    SetMenuPalettes();
    // Both fonts in the title colours.
    menu::Font::SetTextureColor(menu::kTitleColour, menu::kFontShade);
    m_titleFont.SetFont(kTitleFontFile);
    menu::Font::SetTextureColor(menu::kTitleColour, menu::kFontShade);
    m_textFont.SetFont(kTextFontFile);

    m_levelSign.Init("playgamemenu.anm", 160, 120, 5, 5);
    // No text yet: ShowRow fills in both lines at the end of the constructor, so the extra line
    // has to exist by then.
    m_levelSign.SetText(nullptr, m_titleFont, menu::kTitlePalette);
    m_levelSign.m_mainLine.m_offsetY = -10;
    m_levelSign.CreateExtraLines(1);
    // The line keeps a pointer to this menu's font, so m_textFont must stay alive for as long as
    // the sign is drawn.
    m_levelSign.m_extraLines[0].m_font = &m_textFont;
    m_levelSign.m_extraLines[0].m_palette = menu::kBodyPalette;
    m_levelSign.m_extraLines[0].m_offsetY = 10;
    m_leftArrow.Init("playgamemenu.anm", 49, 120, 0, 1);
    m_leftArrow.m_frame = 1;
    m_leftArrow.SetSpeed(4);
    m_rightArrow.Init("playgamemenu.anm", 271, 120, 3, 4);
    m_rightArrow.m_frame = 1;
    m_rightArrow.SetSpeed(4);
    InitBackButton(m_backButton);
    ShowRow();
}

// Rows 0 to 19 take their names from texts 29 to 48, right before the first stage text, 49. Row 4,
// for example, shows stage text 50 and name 33. The sign is positioned again because the new texts
// may differ in width.
void PlayGameMenu::ShowRow() {
    m_levelSign.m_mainLine.m_text = mmTxData[sLevelData[m_row].stageText];
    m_levelSign.m_extraLines[0].m_text = mmTxData[kFirstLevelText + m_row];
    m_levelSign.PositionText();
}

bool PlayGameMenu::Update() {
    if (menu::BackButtonDue(m_backDelay))
        DoBack();
    BasicMenu::Update();
    m_levelSign.Draw();
    m_leftArrow.Draw();
    m_rightArrow.Draw();
    m_backButton.Draw();
    GetInput();
    return false;
}

void PlayGameMenu::DoLeft() {
    // Wraps within the rows on offer: with m_lastRow 4, left from row 0 goes to 4, and right from
    // 4 goes to 0. With a single row the result equals m_row, and nothing moves or sounds.
    const s32 row = m_row == 0 ? m_lastRow : m_row - 1;
    if (row == m_row)
        return;
    m_row = row;
    ShowRow();
    m_leftArrow.Play();
    PlaySound(menu::kDefaultClickSfx);
}

void PlayGameMenu::DoRight() {
    const s32 row = m_row >= m_lastRow ? 0 : m_row + 1;
    if (row == m_row)
        return;
    m_row = row;
    ShowRow();
    m_rightArrow.Play();
    PlaySound(menu::kDefaultClickSfx);
}

void PlayGameMenu::DoSelect() {
    // DoLeft and DoRight keep m_row between 0 and m_lastRow, so no row past the furthest one can
    // be started.
    gGlobalUser.SetCurrentLevel(static_cast<u8>(sLevelData[m_row].levelId));
    gGlobalUser.StartPlatformer();
    PlaySound(menu::kMenuSelectSfx);
}

void PlayGameMenu::DoBack() {
    Game::SetState(kStateMenu);
    menu::GenericMenu::SetNextMenu(kMenuDifficulty);
    PlaySound(menu::kBackSfx);
}

void PlayGameMenu::DoTouch(int x, int y) {
    const short tx = static_cast<short>(x), ty = static_cast<short>(y);
    // A touch on the sign starts the level at once, without the countdown of the back button.
    if (m_levelSign.CollideWith(tx, ty))
        DoSelect();
    if (m_leftArrow.CollideWith(tx, ty))
        DoLeft();
    if (m_rightArrow.CollideWith(tx, ty))
        DoRight();
    if (m_backButton.CollideWith(tx, ty)) {
        PressBackButton(m_backButton);
        // Update calls DoBack when BackButtonDue says so; until then the menu goes on drawing the
        // pressed button.
        m_backDelay = kBackTouchDelay;
    }
}
