// ==== TEMPORARY STAND-INS (see StandIns.h) ====================================
#include "StandIns.h"

#include <cstdio>

#include "GlobalUser.h"

namespace StandIn {

bool LegalPage::Update() {
    if (!m_loaded) {
        m_loaded = true;
        gGlobalUser.LoadSaveGame();
    }
    return BootScreen<kStateLicensorLogo>::Update();
}

}  // namespace StandIn

// ==== END OF TEMPORARY STAND-INS ============================================
