// ==== TEMPORARY STAND-INS ====================================================
#include "StandIns.h"

#include "GlobalUser.h"

namespace StandIn {

PlaceholderMenu::PlaceholderMenu(u32 titleText) : BasicMenu("playgamemenu.scn", "standard_menu_bg.lyr", nullptr) {
    menu::Font::SetPaletteColor(menu::kTitleColour, menu::kTitlePalette, 0);
    menu::Font::SetTextureColor(menu::kTitleColour, menu::kFontShade);
    m_font.SetFont(menu::kTitleFontFile);
    m_title.m_text = mmTxData[titleText < kMenuTextCount ? titleText : 0];
    m_title.m_font = &m_font;
    m_title.m_palette = menu::kTitlePalette;
    m_title.SetXPositionCenter();
    m_title.m_x += 160;
    m_title.m_y = 40;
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

}  // namespace StandIn
// ==== END OF TEMPORARY STAND-INS ============================================
