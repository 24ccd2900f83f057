// ==== TEMPORARY STAND-INS ====================================================
#include "StandIns.h"

#include "GlobalUser.h"
#include "frontend/InGameMenu.h"

namespace StandIn {

namespace {
// A stand-in's title, centred near the top of the screen.
void PlaceTitle(menu::Text& title, u32 text, const menu::Font* font) {
    title.m_text = mmTxData[text < kMenuTextCount ? text : 0];
    title.m_font = font;
    title.m_palette = menu::kTitlePalette;
    title.SetXPositionCenter();
    title.m_x += 160;
    title.m_y = 40;
}
}  // namespace

PlaceholderMenu::PlaceholderMenu(u32 titleText) : BasicMenu("playgamemenu.scn", "standard_menu_bg.lyr", nullptr) {
    menu::Font::SetPaletteColor(menu::kTitleColour, menu::kTitlePalette, 0);
    menu::Font::SetTextureColor(menu::kTitleColour, menu::kFontShade);
    m_font.SetFont(menu::kTitleFontFile);
    PlaceTitle(m_title, titleText, &m_font);
}

bool PlaceholderMenu::Update() {
    BasicMenu::Update();
    m_title.Draw();
    GetInput();
    return false;
}

void PlaceholderMenu::DoBack() {
    Game::SetState(kStateMenu);
    menu::GenericMenu::SetNextMenu(kMenuMain);
    menu::PlaySound(menu::kBackSfx);
}

BadgesOverlay::BadgesOverlay() { PlaceTitle(m_title, 5, InGameMenuCtrl::BigFontPtr); }

bool BadgesOverlay::Update() {
    BasicMenuOverlay::Update();
    GetInput();
    m_title.Draw();
    return m_done != 0;
}

void BadgesOverlay::DoBack() {
    m_done = 1;
    menu::PlaySound(menu::kBackSfx);
}

}  // namespace StandIn
// ==== END OF TEMPORARY STAND-INS ============================================
