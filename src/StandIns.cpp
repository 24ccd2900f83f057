// ==== TEMPORARY STAND-INS (see StandIns.h) ====================================
#include "StandIns.h"

#include <cstdio>

#include "AppManager.h"
#include "GlobalUser.h"
#include "SystemData.h"

namespace StandIn {

bool LegalPage::Update() {
    if (!m_loaded) {
        m_loaded = true;
        gGlobalUser.LoadSaveGame();
    }
    return BootScreen<kStateLicensorLogo>::Update();
}

}  // namespace StandIn

TutorialManager* TutorialManager::mState = nullptr;

TutorialManager::TutorialManager() : m_pending(false), m_type(kTutorialNone) {}

TutorialManager::~TutorialManager() {}

void TutorialManager::LaunchTutorial(TutorialCurriculumType type, const char* id, int, int, int, char*) {
    if (type != kTutorialFractions && type != kTutorialPlaceValue && type != kTutorialGeometry)
        return;
    if (!id)
        return;
    m_pending = true;
    m_type = type;
    m_id = id;
}

bool TutorialManager::ReallyLaunchTutorial() {
    if (!m_pending)
        return false;
    m_pending = false;
    if (m_type == kTutorialGeometry) {
        Glib::ustring arg = m_id;
        CAppManager::Instance()->PushApp(CSystemData::GetCurrentTitlePath() + "Plenwick.so", &arg);
    } else {
        Glib::ustring arg = "tutorialId=" + m_id;
        CAppManager::Instance()->PushApp(CSystemData::GetBaseTutorialPath() + "Tuvory.so", &arg);
    }
    return true;
}
// ==== END OF TEMPORARY STAND-INS ============================================
