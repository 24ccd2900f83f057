/*
 * Keeps a window of four badges, m_top to m_top + 3, over the 24 listed ones and redraws it every
 * update for two hosts, a front-end menu and a pause page. A button or touch reaches DoUp or
 * DoDown, Turn moves window, page number and arrow together, and UpdateCurrentItems refills the
 * static row table that DrawForeground reads. The list's constructor leaves its texts without a
 * font, and a text without one draws nothing, so each host calls SetFont. Both hosts draw before
 * they read input, so a page turn shows in the next update.
 */
#include "BadgesMenu.h"

#include <initializer_list>

#include "GlobalUser.h"
#include "InGameMenu.h"

using menu::PlaySound;

// clang-format off
const int BasicBadgesMenu::sBadgeValue[kBadgeRows][2] = {
    {0, 20}, {1, 15}, {2, 20}, {3, 15}, {4, 20}, {5, 15}, {6, 20}, {7, 15}, {8, 20}, {9, 35},
    {10, 15}, {11, 15}, {12, 20}, {13, 15}, {14, 15}, {15, 25}, {16, 50}, {17, 15}, {18, 35}, {19, 50},
    {20, 20}, {21, 40}, {22, 15}, {23, 25}, {24, 50},
};
// Only the last column, the row's y, keeps its value; UpdateCurrentItems overwrites the other
// three. As the table is static, two lists alive together would overwrite each other's rows.
BasicBadgesMenu::ITEM BasicBadgesMenu::sItems[kRowsAPage] = {
    {0, 83, 0, 73}, {1, 84, 0, 101}, {2, 85, 0, 129}, {3, 86, 0, 156},
};
// clang-format on

namespace {
const char kBadgeArt[] = "badgesmenu.anm";
const char kPanelArt[] = "badgesoverlay.anm";
// Text index of badge 0; the rest follow in id order, so badge 23 has text 106.
const u32 kFirstBadgeText = 83;
const s32 kBackTouchDelay = 4;
// The arrows are a small target: a touch this close counts.
const short kArrowMargin = 3;

void PlaceText(menu::Text& text, const char* s, u32 palette, s32 x, s32 y) {
    text.m_text = s;
    text.m_palette = palette;
    text.m_x = x;
    text.m_y = y;
}
}  // namespace

// ---- The list ------------------------------------------------------------------------

BasicBadgesMenu::BasicBadgesMenu() {
    PlaceText(m_totalLabel, mmTxData[81], menu::kBodyPalette, 115, 219);
    PlaceText(m_pageLabel, mmTxData[82], menu::kBodyPalette, 128, 178);
    // These two texts point at the digit buffers, so rewriting a buffer changes what is drawn
    // without touching the text.
    PlaceText(m_totalText, m_totalDigits, menu::kBodyPalette, 248, 219);
    PlaceText(m_pageText, m_pageDigit, menu::kBodyPalette, 170, 178);
    PlaceText(m_badgeText, nullptr, menu::kBodyPalette, 42, 0);
    PlaceText(m_valueText, nullptr, menu::kTitlePalette, 266, 73);
    IntToString(m_pageDigit, m_page, 1, false);
    m_badgeIcon.Init(kBadgeArt, 30, 0, 4, 4);
    m_upArrow.Init(kBadgeArt, 193, 173, 2, 3);
    m_downArrow.Init(kBadgeArt, 209, 176, 0, 1);
    // SetSpeed(3) gives two draws a step. After Turn the arrow shows its second frame for two
    // draws, then the rewind puts it back to its first.
    for (menu::Anim* arrow : {&m_upArrow, &m_downArrow}) {
        arrow->m_rewind = 1;
        arrow->SetSpeed(3);
    }
    // Badge 24 has a value but is not listed, so it does not count. All 24 listed badges together
    // make 550, which fits the three digits.
    s32 total = 0;
    for (int id = 0; id < kListed; ++id)
        if (gGlobalUser.GetBadge(static_cast<u8>(id)))
            total += Lookup(id, sBadgeValue, kBadgeRows);
    SetTotalDigits(total);
    UpdateCurrentItems();
}

// The texts keep the address of font, so it must outlive the list.
void BasicBadgesMenu::SetFont(const menu::Font& font) {
    for (menu::Text* text : {&m_totalLabel, &m_pageLabel, &m_totalText, &m_pageText, &m_badgeText, &m_valueText})
        text->m_font = &font;
}

void BasicBadgesMenu::SetTotalDigits(s32 total) {
    m_total = total;
    IntToString(m_totalDigits, total, 3, false);
}

void BasicBadgesMenu::UpdateCurrentItems() {
    for (int i = 0; i < kRowsAPage; ++i) {
        sItems[i].badge = m_top + i;
        sItems[i].text = static_cast<s32>(kFirstBadgeText) + m_top + i;
        sItems[i].earned = gGlobalUser.GetBadge(static_cast<u8>(m_top + i)) ? 1 : 0;
    }
}

void BasicBadgesMenu::DrawForeground() {
    for (int i = 0; i < kRowsAPage && m_top + i < kListed; ++i) {
        m_badgeText.m_text = mmTxData[sItems[i].text];
        m_badgeText.m_y = sItems[i].y;
        m_badgeText.Draw();
        m_badgeIcon.m_y = sItems[i].y;
        m_badgeIcon.m_frame = sItems[i].earned ? 1 : 0;  // frame 5 earned, 4 not
        m_badgeIcon.Draw();
    }
    m_pageLabel.Draw();
    m_pageText.Draw();
    m_upArrow.Draw();
    m_downArrow.Draw();
}

// Callers check the range first, so m_top stays a multiple of 4 from 0 to 20 and the page from 1
// to 6, one digit.
void BasicBadgesMenu::Turn(s32 step, menu::Anim& arrow) {
    m_top += kRowsAPage * step;
    m_page += step;
    IntToString(m_pageDigit, m_page, 1, false);
    arrow.Play();
    // Set after Play, which resets the frame to 0.
    arrow.m_frame = 1;
    PlaySound(menu::kDefaultClickSfx);
}

void BasicBadgesMenu::DoDown() {
    // From m_top 16 this turns to 20, page 6; there a further press makes no sound and moves
    // nothing.
    if (m_top < kLastTop)
        Turn(1, m_downArrow);
    UpdateCurrentItems();
}

void BasicBadgesMenu::DoUp() {
    if (m_top >= kRowsAPage)
        Turn(-1, m_upArrow);
    UpdateCurrentItems();
}

void BasicBadgesMenu::DoTouch(int x, int y) {
    const short tx = static_cast<short>(x), ty = static_cast<short>(y);
    if (m_upArrow.CollideWithOffset(tx, ty, kArrowMargin))
        DoUp();
    if (m_downArrow.CollideWithOffset(tx, ty, kArrowMargin))
        DoDown();
}

// The buffer needs digits + 1 bytes. With three digits and no kept zeros, 45 becomes " 45", 0
// becomes two spaces and "0", and 1234 becomes "234"; a minus sign is dropped.
void BasicBadgesMenu::IntToString(char* buffer, s32 value, int digits, bool keepZeros) {
    if (digits > 9)
        digits = 9;
    if (digits < 1) {
        buffer[0] = '\0';
        return;
    }
    // The magnitude, so a negative value cannot index past the digits.
    u32 v = value < 0 ? 0u - static_cast<u32>(value) : static_cast<u32>(value);
    for (int i = digits - 1; i >= 0; --i) {
        buffer[i] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    buffer[digits] = '\0';
    if (!keepZeros)
        for (int i = 0; i < digits - 1 && buffer[i] == '0'; ++i)
            buffer[i] = ' ';
}

// ---- The badges menu -------------------------------------------------------------------

BadgesMenu::BadgesMenu() : BasicMenu("badgesmenu.scn", "badgesmenu_bg.lyr", nullptr) {
    menu::Font::SetPaletteColor(menu::kBodyColour, menu::kBodyPalette, 0);
    menu::Font::SetPaletteColor(menu::kTitleColour, menu::kTitlePalette, 0);
    // Must come before the font is loaded, since a font takes its glyph colours from this ramp at
    // loading.
    menu::Font::SetTextureColor(menu::kBodyColour, menu::kFontShade);
    m_font.SetFont(menu::kTextFontFile);
    SetFont(m_font);
    menu::InitBackButton(m_backButton);
}

bool BadgesMenu::Update() {
    // The touch sets the delay to 4 in GetInput at the end of an update; the next update draws the
    // pressed button and the one after that leaves.
    if (menu::BackButtonDue(m_backDelay))
        DoBack();
    BasicMenu::Update();
    DrawForeground();
    m_backButton.Draw();
    GetInput();
    // This menu is left through the game state that DoBack sets, not through the return value.
    return false;
}

void BadgesMenu::DoBack() {
    Game::SetState(kStateMenu);
    menu::GenericMenu::SetNextMenu(kMenuMain);
    PlaySound(menu::kBackSfx);
}

void BadgesMenu::DoTouch(int x, int y) {
    BasicBadgesMenu::DoTouch(x, y);
    if (m_backButton.CollideWith(static_cast<short>(x), static_cast<short>(y))) {
        menu::PressBackButton(m_backButton);
        m_backDelay = kBackTouchDelay;
    }
}

// ---- The pause menu's badges page ---------------------------------------------------------

BadgesOverlay::BadgesOverlay() {
    m_titlePanel.Init(kPanelArt, 160, 45, 4, 4);
    m_rowPanel.Init(kPanelArt, 160, 0, 0, 0);
    m_bottomPanel.Init(kPanelArt, 160, 228, 2, 2);
    // The page label and page number are not in this list and keep their shadow.
    for (menu::Text* text : {&m_totalLabel, &m_totalText, &m_badgeText, &m_valueText})
        text->m_shadow = 0;
    menu::InitBackButton(m_backButton);
    m_backButton.m_softPriority = 0;
    // The pointer is dereferenced here, so the font must exist before this page is built; the page
    // only borrows it.
    SetFont(*InGameMenuCtrl::LittleFontPtr);
}

bool BadgesOverlay::Update() {
    // Counts the frame before GetInput, which ignores input while the counter is 0.
    BasicMenuOverlay::Update();
    m_backButton.Draw();
    if (menu::BackButtonDue(m_backDelay))
        DoBack();
    m_titlePanel.Draw();
    // Each panel comes in two halves, the second a frame further in the file.
    m_bottomPanel.m_x = 160;
    m_bottomPanel.m_frame = 0;
    m_bottomPanel.Draw();
    m_bottomPanel.m_x = 161;
    m_bottomPanel.m_frame = 1;
    m_bottomPanel.Draw();
    // The rows' panels follow the y of the shared table, so moving a row there moves its text,
    // icon and panel together.
    for (const ITEM& row : sItems) {
        m_rowPanel.m_y = row.y + 2;
        m_rowPanel.m_x = 159;
        m_rowPanel.m_frame = 0;
        m_rowPanel.Draw();
        m_rowPanel.m_x = 160;
        m_rowPanel.m_frame = 1;
        m_rowPanel.Draw();
    }
    DrawForeground();
    GetInput();
    // DoBack only sets m_done, so the page still draws in full in its last update. Nothing here
    // clears the flag again.
    return m_done != 0;
}

void BadgesOverlay::DoBack() {
    PlaySound(menu::kBackSfx);
    m_done = 1;
}

void BadgesOverlay::DoTouch(int x, int y) {
    BasicBadgesMenu::DoTouch(x, y);
    if (m_backButton.CollideWith(static_cast<short>(x), static_cast<short>(y))) {
        menu::PressBackButton(m_backButton);
        m_backDelay = kBackTouchDelay;
    }
}
