/*
 * Runs the pause menu as a small state machine with one page alive at a time. A page's Update
 * answers true once the player has decided; the controller then reads the page's m_choice and ends
 * the pause, requests a state change, or closes the page and notes the next one in m_wantedPage.
 * The following Update sees that wanted and current differ and builds the new page. The fonts are
 * static, so they outlast a single pause.
 */
#include "InGameMenu.h"

#include "AmbrelSound.h"
#include "BadgesMenu.h"
#include "GameState.h"
#include "GlobalUser.h"
#include "PauseOptions.h"

using menu::PlaySound;

// Null means not made yet: the constructor tests for it, and DeleteFonts restores it so that a
// later controller can make the fonts again.
menu::Font* InGameMenuCtrl::BigFontPtr = nullptr;
menu::Font* InGameMenuCtrl::LittleFontPtr = nullptr;

// ---- The controller ----------------------------------------------------------------

InGameMenuCtrl::InGameMenuCtrl() {
    if (!BigFontPtr) {
        BigFontPtr = new menu::Font();
        // The colours are static settings, not the font's own, so each font's pair is set just
        // before its SetFont.
        menu::Font::SetTextureColor(menu::kTitleColour, menu::kFontShade);
        BigFontPtr->SetFont(menu::kTitleFontFile);
    }
    if (!LittleFontPtr) {
        LittleFontPtr = new menu::Font();
        menu::Font::SetTextureColor(menu::kBodyColour, menu::kFontShade);
        LittleFontPtr->SetFont(menu::kTextFontFile);
    }
    // Outside the null tests: the fonts are made once, but the palette entries are written for
    // each new controller.
    menu::Font::SetPaletteColor(menu::kTitleColour, menu::kTitlePalette, 0);
    menu::Font::SetPaletteColor(menu::kBodyColour, menu::kBodyPalette, 0);
    m_page = new InGameMenu();
    PlaySound(menu::kStartMenuSfx);
}

InGameMenuCtrl::~InGameMenuCtrl() {
    delete m_page;
    m_page = nullptr;
}

void InGameMenuCtrl::DeleteFonts() {
    delete BigFontPtr;
    delete LittleFontPtr;
    BigFontPtr = LittleFontPtr = nullptr;
}

menu::InGameMenuBase* InGameMenuCtrl::CreatePage(u32 id) {
    switch (id) {
    case kPageMenu:
        return new InGameMenu();
    case kPageBadges:
        return new BadgesOverlay();
    case kPageControls:
        return new ControlsMenu();
    case kPageSound:
        return new AudioMenu();
    case kPageQuit:
        return new InGameQuitConfirmOverlay();
    // Update takes a null page as the end of the pause and answers true.
    default:
        return nullptr;
    }
}

// Leaves m_currentPage as it is, because the difference from m_wantedPage is what makes the next
// Update build a page. So next must not be the page being closed, or Update would find no page and
// answer false from then on.
void InGameMenuCtrl::ClosePage(u32 next) {
    delete m_page;
    m_page = nullptr;
    m_wantedPage = next;
}

bool InGameMenuCtrl::Update() {
    if (m_wantedPage != m_currentPage) {
        delete m_page;  // never set here; a page is closed before another is wanted
        m_page = CreatePage(m_wantedPage);
        if (m_page) {
            // The new page takes input from the next frame.
            m_currentPage = m_wantedPage;
            return false;
        }
        gGlobalUser.m_pauseMenuLatch = 1;
        return true;
    }
    if (!m_page || !m_page->Update())
        return false;

    const s32 choice = m_page->m_choice;
    switch (m_currentPage) {
    case kPageMenu:
        switch (choice) {
        case InGameMenu::kReturnToGame:
            gGlobalUser.m_pauseMenuLatch = 1;
            return true;
        case InGameMenu::kBadges:
        case InGameMenu::kControls:
        case InGameMenu::kSoundOptions:
            // Items 1 to 3 have the same numbers as the page ids of badges, controls and sound, so
            // the choice serves as the id. Exit Game is item 5 but page 4, hence its own case.
            ClosePage(static_cast<u32>(choice));
            return false;
        case InGameMenu::kExitToMainMenu:
            // The page stays until the state switch deletes the owning screen
            // and this controller with it.
            Game::SetState(kStateMenu);
            AmbrelSound::StopAllAudio();
            PlaySound(menu::kStartMenuSfx);
            return false;
        case InGameMenu::kExitGame:
            ClosePage(kPageQuit);
            return false;
        default:
            return false;
        }
    case kPageQuit:
        if (choice == 1) {
            // The question stays answered: every further frame asks again
            // until the platform has closed the title.
            Game::SetState(kStateMenu);
            gGlobalUser.ExitToBase();
        } else {
            ClosePage(kPageMenu);
        }
        return false;
    default:
        // Badges, controls and sound lead back to the pause menu whatever their choice was.
        ClosePage(kPageMenu);
        return false;
    }
}

// ---- The pause menu's items ----------------------------------------------------------

namespace {
const char kItemSign[] = "std_menusign2.anm";
// clang-format off
const int sSigns[InGameMenu::kItems][2] = {
    {1, 21},   // Return To Game
    {5, 60},   // Badges
    {6, 99},   // Controls
    {4, 138},  // Sound Options
    {3, 177},  // Exit To Main Menu
    {2, 216},  // Exit Game
};
// clang-format on
}  // namespace

// Row i of sSigns gives item i its text index and height, so the rows must stay in the order of
// the item enum: item 2, Controls, shows text 6 at height 99.
InGameMenu::InGameMenu() {
    for (int i = 0; i < kItems; ++i) {
        m_items[i].Init(kItemSign, 160, sSigns[i][1], 0, 0);
        m_items[i].SetText(mmTxData[sSigns[i][0]], *InGameMenuCtrl::BigFontPtr, menu::kTitlePalette);
        m_items[i].PositionText();
    }
    m_items[m_choice].m_frame = 1;
}

bool InGameMenu::Update() {
    BasicMenuOverlay::Update();
    GetInput();
    // Drawn after the input, so a cursor move shows in the same frame.
    for (menu::Sign& item : m_items)
        item.Draw();
    return m_done != 0;
}

// The old item is cleared before the new one is lit. The order matters when both are the same, as
// on a touch of the lit sign: reversed, it would leave no item lit.
void InGameMenu::MoveTo(int item) {
    m_items[m_choice].m_frame = 0;
    m_choice = item;
    m_items[m_choice].m_frame = 1;
    PlaySound(menu::kDefaultClickSfx);
}

void InGameMenu::DoSelect() {
    PlaySound(menu::kMenuSelectSfx);
    m_done = 1;
}

// Gives the same answer as Return To Game, but sets the choice without MoveTo, so the back sound
// plays without a click.
void InGameMenu::DoBack() {
    m_choice = kReturnToGame;
    m_done = 1;
    PlaySound(menu::kBackSfx);
}

// Wraps at the ends: up from item 0 goes to 5, down from 5 goes to 0.
void InGameMenu::DoUp() { MoveTo(m_choice == 0 ? kItems - 1 : m_choice - 1); }

void InGameMenu::DoDown() { MoveTo(m_choice == kItems - 1 ? 0 : m_choice + 1); }

void InGameMenu::DoHome() {
    if (m_choice < kItems - 1)
        MoveTo(m_choice + 1);
}

void InGameMenu::DoTouch(int x, int y) {
    for (int i = 0; i < kItems; ++i)
        if (m_items[i].CollideWith(static_cast<short>(x), static_cast<short>(y))) {
            MoveTo(i);
            DoSelect();
        }
}
