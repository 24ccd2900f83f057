#include "curriculum/TutorialManager.h"

#include <cstdio>
#include <cstring>

#include "AppManager.h"
#include "KernelMPI.h"
#include "SystemData.h"

TutorialManager* TutorialManager::mState = nullptr;

namespace {

// One run of lesson ids: prefix.level.sublevel.1 to prefix.level.sublevel.count.
struct LessonRun {
    const char* prefix;
    int level;
    int sublevel;
    int count;
};

const LessonRun kFractionsRuns[] = {
    {"F", 1, 1, 3}, {"F", 2, 1, 8}, {"F", 3, 1, 66}, {"FS", 1, 1, 3}, {"FS", 2, 1, 8}, {"FS", 3, 1, 66},
};
const LessonRun kGeometryRuns[] = {
    {"G", 1, 1, 5}, {"G", 1, 2, 4}, {"G", 2, 1, 5}, {"G", 2, 2, 6}, {"G", 3, 1, 6}, {"G", 3, 2, 9},
};
const LessonRun kPlaceValueRuns[] = {
    {"PV", 1, 1, 2},
    {"PV", 2, 1, 2},
    {"PV", 3, 1, 3},
};

template <typename List, size_t N>
void FillList(List& list, const LessonRun (&runs)[N]) {
    list.clear();
    for (const LessonRun& run : runs) {
        for (int n = 1; n <= run.count; ++n) {
            char id[32];
            snprintf(id, sizeof id, "%s.%d.%d.%d", run.prefix, run.level, run.sublevel, n);
            list.push_back({Glib::ustring(id)});
        }
    }
}

}  // namespace

TutorialManager::TutorialManager()
    : m_fractionsSearch(0), m_geometrySearch(0), m_placeValueSearch(0), m_type(kTutorialNone), m_pending(false) {
    initTutorialData();
}

TutorialManager::~TutorialManager() {}

void TutorialManager::initTutorialData() {
    FillList(m_fractions, kFractionsRuns);
    FillList(m_geometry, kGeometryRuns);
    FillList(m_placeValue, kPlaceValueRuns);
}

template <typename List>
bool TutorialManager::Search(const List& list, u16& position, const char* id) {
    for (position = 0; position < list.size(); ++position) {
        printf("Geo %d : compare %s & %s\n", position, list[position].id.c_str(), id);
        if (list[position].id.raw() == id)
            return true;
    }
    return false;
}

void TutorialManager::LaunchTutorial(TutorialCurriculumType type, const char* id, int, int, int, char*) {
    if (!id)
        return;
    bool found = false;
    switch (type) {
    case kTutorialPlaceValue:
        found = Search(m_placeValue, m_placeValueSearch, id);
        break;
    case kTutorialGeometry:
        found = Search(m_geometry, m_geometrySearch, id);
        break;
    case kTutorialFractions:
        found = Search(m_fractions, m_fractionsSearch, id);
        break;
    default:
        return;
    }
    if (!found)
        return;
    // Kept: the kind is stored only with a found id, where the plain request
    // stores it whatever the search finds. Otherwise a request whose id is
    // in no list would leave an earlier pending lesson (a geometry one, say)
    // with the other kind, and the next tick would push it to the other
    // subject's lesson application.
    m_type = type;
    m_lessonId = id;
    m_pending = true;
}

int TutorialManager::ReallyLaunchTutorial() {
    if (!m_pending)
        return 0;
    Corvane::Tessel::CKernelMPI* kernel = new Corvane::Tessel::CKernelMPI();
    m_pending = false;
    switch (m_type) {
    case kTutorialFractions:
    case kTutorialPlaceValue:
        m_startUpText = "tutorialId=" + m_lessonId;
        CAppManager::Instance()->PushApp(CSystemData::GetBaseTutorialPath() + "Tuvory.so", &m_startUpText);
        break;
    case kTutorialGeometry:
        CAppManager::Instance()->PushApp(CSystemData::GetCurrentTitlePath() + "Plenwick.so", &m_lessonId);
        break;
    default:
        break;
    }
    kernel->TaskSleep(1);
    delete kernel;
    return 1;
}
