/*
 * Runs the main menu: six sign rows, one of them highlighted, each leading to another menu or to a
 * yes-or-no question. Keys move the highlight at once, while a touch moves it and leaves Update to
 * select the row two frames later. An open question lives in m_confirm, with m_deleteMode or
 * m_quitMode telling whose it is; the Start and End methods change pointer and flag together.
 * While one is open, Update runs the question in place of the rows, so the menu neither draws them
 * nor reads input for them.
 */
#include "MMMainMenu.h"

#include "GlobalUser.h"

using menu::PlaySound;

namespace {

using menu::kTextFontFile;
using menu::kTitleFontFile;

const char kRowSign[] = "std_menusign4.anm";

const int kRowX = 160;
// clang-format off
const struct { int y; int text; } kRowDefs[MainMenu::kRows] = {
    {23, 19},   // Start New Game
    {61, 20},   // Continue Saved Game
    {99, 21},   // Bonzels
    {137, 5},   // Badges
    {175, 22},  // Training Room
    {213, 2},   // Exit Game
};
// clang-format on
enum : int { kRowNewGame = 0, kRowContinue, kRowBonus, kRowBadges, kRowTraining, kRowQuit };

// The opening cut-scene's level: a player whose furthest level is this has no
// progress to lose.
const u8 kOpeningLevel = 5;
const s32 kTouchDelay = 2;

}  // namespace

// ---- The questions -----------------------------------------------------------------

NewGameConfirm::NewGameConfirm(menu::Font& title, menu::Font& text) {
    SetTitle(mmTxData[23], title);
    // Entries 24 to 26 of the text table are passed as one run, so they have to stay next to each
    // other; 27 and 28 are the answers LabelChoices fetches.
    m_title.SetBodyLines(&mmTxData[24], 3, text, 15);
    m_title.PositionText();
    LabelChoices(title);
}

// ---- The main menu -----------------------------------------------------------------

MainMenu::MainMenu() : BasicMenu("mainmenu.scn", "mainmenu_bg.lyr", nullptr) {
    menu::Font::InitPalette(0);
    menu::Font::SetPaletteColor(menu::kTitleColour, menu::kTitlePalette, 0);
    menu::Font::SetPaletteColor(menu::kBodyColour, menu::kBodyPalette, 0);
    // The texture colour is a static setting shared by all fonts, so keep each SetTextureColor
    // call directly before the SetFont it is meant for.
    menu::Font::SetTextureColor(menu::kTitleColour, menu::kFontShade);
    m_titleFont.SetFont(kTitleFontFile);
    menu::Font::SetTextureColor(menu::kBodyColour, menu::kFontShade);
    m_textFont.SetFont(kTextFontFile);
    for (int row = 0; row < kRows; ++row) {
        m_rows[row].Init(kRowSign, kRowX, kRowDefs[row].y, 0, 0);
        m_rows[row].SetText(mmTxData[kRowDefs[row].text], m_titleFont, menu::kTitlePalette);
        m_rows[row].PositionText();
    }
    Highlight(m_selected, true);
}

// A question can still be open here: "Yes" to quitting leaves it in place.
MainMenu::~MainMenu() {
    delete m_confirm;
    m_confirm = nullptr;
}

bool MainMenu::Update() {
    // Counted down before the modes are tested, so a touch that opens a question gets that
    // question updated and drawn in the same frame.
    if (m_touchDelay != 0) {
        --m_touchDelay;
        if (m_touchDelay == 0)
            DoSelect();
    }
    BasicMenu::Update();
    if (m_deleteMode) {
        if (m_confirm->Update()) {
            // The answer must be read before EndDeleteMode frees the question. "No" and the back
            // button both give choice 0, which leaves the save as it is.
            if (m_confirm->m_choice == 1)
                StartNewGame();
            EndDeleteMode();
        }
    } else if (m_quitMode) {
        if (m_confirm->Update()) {
            // "Yes" leaves the question open and answered, so every further
            // frame asks the platform to close the title again until it has.
            if (m_confirm->m_choice == 1)
                gGlobalUser.ExitToBase();
            else
                EndQuitMode();
        }
    } else {
        for (menu::Sign& row : m_rows)
            row.Draw();
        GetInput();
    }
    return false;
}

void MainMenu::DoSelect() {
    // A touched row selects itself two frames later; when A opened its
    // question in between, that second request is dropped, so the open
    // question is neither replaced nor lost.
    if (m_confirm)
        return;
    // m_selected also indexes kRowDefs and m_rows, so the kRow values must keep the order of that
    // table.
    switch (m_selected) {
    case kRowNewGame:
        // With the furthest level at 5 the new game starts straight away; from 6 on the player is
        // asked first.
        if (gGlobalUser.GetMaxLevel() <= kOpeningLevel)
            StartNewGame();
        else
            StartDeleteMode();
        break;
    case kRowContinue:
        Game::SetState(kStateMenu);
        menu::GenericMenu::SetNextMenu(kMenuDifficulty);
        break;
    case kRowBonus:
        Game::SetState(kStateMenu);
        menu::GenericMenu::SetNextMenu(kMenuBonusContent);
        break;
    case kRowBadges:
        Game::SetState(kStateMenu);
        menu::GenericMenu::SetNextMenu(kMenuBadges);
        break;
    case kRowTraining:
        Game::SetState(kStateMenu);
        menu::GenericMenu::SetNextMenu(kMenuTrainingRoom);
        break;
    case kRowQuit:
        StartQuitMode();
        break;
    default:
        break;
    }
    PlaySound(menu::kMenuSelectSfx);
}

void MainMenu::MoveTo(int row) {
    // Clearing comes before lighting, so a move to the row already selected leaves it lit.
    Highlight(m_selected, false);
    m_selected = row;
    Highlight(m_selected, true);
    PlaySound(menu::kDefaultClickSfx);
}

void MainMenu::DoUp() {
    // Keys are ignored while a touch is pending; otherwise Update would select another row than
    // the one touched.
    if (m_touchDelay == 0)
        MoveTo(m_selected == 0 ? kRows - 1 : m_selected - 1);
}

void MainMenu::DoDown() {
    if (m_touchDelay == 0)
        MoveTo(m_selected == kRows - 1 ? 0 : m_selected + 1);
}

void MainMenu::DoTouch(int x, int y) {
    for (int row = 0; row < kRows; ++row)
        if (m_rows[row].CollideWith(static_cast<short>(x), static_cast<short>(y))) {
            MoveTo(row);
            // From 2 the delay falls to 1 in the next Update and to 0 in the one after, which
            // selects the row.
            m_touchDelay = kTouchDelay;
        }
}

int MainMenu::DoComboLR() {
    if (!gGlobalUser.CanCheat())
        return 0;
    // Asks even when the save has no progress, unlike the first row. StartDeleteMode itself
    // ignores the request while a question is open.
    StartDeleteMode();
    return 1;
}

// Replaces the save without asking, so the caller must have settled that first. It then goes to
// the difficulty menu, just as Continue does.
void MainMenu::StartNewGame() {
    gGlobalUser.NewSaveGame();
    gGlobalUser.SetCurrentLevel(kOpeningLevel);
    Game::SetState(kStateMenu);
    menu::GenericMenu::SetNextMenu(kMenuDifficulty);
}

void MainMenu::StartDeleteMode() {
    if (m_confirm)
        return;  // one question at a time
    m_deleteMode = 1;
    m_confirm = new NewGameConfirm(m_titleFont, m_textFont);
}

void MainMenu::StartQuitMode() {
    if (m_confirm)
        return;
    m_quitMode = 1;
    m_confirm = new QuitConfirm(m_titleFont);
}

void MainMenu::EndDeleteMode() {
    m_deleteMode = 0;
    delete m_confirm;
    m_confirm = nullptr;
}

void MainMenu::EndQuitMode() {
    m_quitMode = 0;
    delete m_confirm;
    m_confirm = nullptr;
}
