// ==== TEMPORARY STAND-INS (see StandIns.h) ====================================
#include "StandIns.h"

#include <cstdio>

#include "AppManager.h"
#include "ShellTrace.h"
#include "SystemData.h"

namespace StandIn {

std::vector<StateChange>& StateChanges() {
    static std::vector<StateChange> changes;
    return changes;
}

int& SaveCount() {
    static int count = 0;
    return count;
}

}  // namespace StandIn

void Ambrel_LogStateChange(GameStateId from, GameStateId to) {
    StandIn::StateChanges().push_back({from, to});
    char step[64];
    snprintf(step, sizeof step, "Ambrel_LogStateChange(%d, %d)", static_cast<int>(from), static_cast<int>(to));
    ShellTrace::Step(step);
}

GlobalUser gGlobalUser;

void GlobalUser::SaveSaveGame() {
    ++StandIn::SaveCount();
    ShellTrace::Step("GlobalUser::SaveSaveGame()");
}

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
