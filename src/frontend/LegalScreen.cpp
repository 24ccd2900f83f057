#include "LegalScreen.h"

#include "FrontEndPage.h"
#include "GameState.h"
#include "GlobalUser.h"
#include "Input.h"

namespace {
const float kPageSeconds = 2.0f;
const u8 kFrameCountLimit = 10;
// The level a new game starts on.
const u8 kFirstLevel = 4;
}  // namespace

LegalPage::LegalPage() : m_objVram(GX_VRAM_OBJ_128_B), m_bgVram(GX_VRAM_BG_128_A), m_layer(), m_timer(), m_frames(0) {
    m_timer.StartTimer(kPageSeconds);
    FrontEnd::EndPage(FrontEnd::BeginPage("legal_start.scn", "legal_start.scn", "legaltext_bg.lyr", m_layer));
}

LegalPage::~LegalPage() {}

bool LegalPage::Update() {
    // Not on the first frame: the page is on show before the card is read.
    // Loading also takes the cheats flag, so no skip can come before it.
    if (m_frames == 1)
        gGlobalUser.LoadSaveGame();
    if (m_timer.Update()) {
        gGlobalUser.SetCurrentLevel(kFirstLevel);
        Game::SetState(kStateLicensorLogo);
    }
    m_layer.Draw(0, 0);
    // Requested after the timed exit, so a skip in the same frame wins.
    Input();
    if (m_frames < kFrameCountLimit)
        ++m_frames;
    return false;
}

void LegalPage::Input() {
    if (gGlobalUser.CanCheat() && (::Input::g_padStateDown & PAD_BUTTON_A))
        Game::SetState(kStateDeveloperLogo);
}
