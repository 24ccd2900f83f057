/*
 * Shows two timed logo pages that differ only in their files and in the state they lead to. Each
 * constructor starts the timer and builds the page; each Update runs the shared LogoFrame and then
 * its own Input, so a page ends by the timer or, with cheats allowed, by A.
 */
#include "LogoScreen.h"

#include "FrontEndPage.h"
#include "GameState.h"
#include "GlobalUser.h"
#include "Input.h"

namespace {
const float kPageSeconds = 2.0f;
const u8 kFirstLevel = 4;

// The shared frame of both logos: the timed exit sets the level of a new
// game; the cheat skip goes to the same state without it.
void LogoFrame(CommonTimer& timer, const Sp::BgLayer& layer, GameStateId next) {
    if (timer.Update()) {
        gGlobalUser.SetCurrentLevel(kFirstLevel);
        Game::SetState(next);
    }
    // Reached in the exit frame too, so the page is still drawn while the next state is being
    // requested.
    layer.Draw(0, 0);
}

void LogoInput(GameStateId next) {
    if (gGlobalUser.CanCheat() && (::Input::g_padStateDown & PAD_BUTTON_A))
        Game::SetState(next);
}
}  // namespace

TelvLogo::TelvLogo() : m_objVram(GX_VRAM_OBJ_128_B), m_bgVram(GX_VRAM_BG_128_A), m_layer(), m_timer() {
    m_timer.StartTimer(kPageSeconds);
    // BeginPage runs first, as EndPage's argument, and its temporary result lasts until EndPage
    // has released the scenes.
    FrontEnd::EndPage(FrontEnd::BeginPage("kvt_logo.scn", "kvt_logo.scn", "kvt_logo_bg.lyr", m_layer));
}

TelvLogo::~TelvLogo() {}

bool TelvLogo::Update() {
    LogoFrame(m_timer, m_layer, kStateDeveloperLogo);
    Input();
    return false;
}

void TelvLogo::Input() { LogoInput(kStateDeveloperLogo); }

QvtLogo::QvtLogo() : m_objVram(GX_VRAM_OBJ_128_B), m_bgVram(GX_VRAM_BG_128_A), m_layer(), m_timer() {
    m_timer.StartTimer(kPageSeconds);
    FrontEnd::EndPage(FrontEnd::BeginPage("qvtlogo_start.scn", "qvtlogo_start.scn", "qvtlogo_bg.lyr", m_layer));
}

QvtLogo::~QvtLogo() {}

bool QvtLogo::Update() {
    LogoFrame(m_timer, m_layer, kStateTitle);
    Input();
    return false;
}

void QvtLogo::Input() { LogoInput(kStateTitle); }
