// ==== MINIMAL CURRICULUM MANAGER (see CurManager.h) ==========================
#include "CurManager.h"

CurManager gCurManager;

// Both levels count from 1, which leaves 0 free as the getters' answer for an unknown subject.
CurManager::CurManager() : m_curSubject(kFractions), m_mayChangeSubject(false) {
    for (int s = 0; s < CUR_SUBJECT_COUNT; ++s) {
        m_level[s] = 1;
        m_subLevel[s] = 1;
    }
}

u8 CurManager::GetLevel(u8 subject) const { return subject < CUR_SUBJECT_COUNT ? m_level[subject] : 0; }

u8 CurManager::GetSubLevel(u8 subject) const { return subject < CUR_SUBJECT_COUNT ? m_subLevel[subject] : 0; }

// An out-of-range level is ignored and the old one stays, whereas SetSubLevel raises 0 to 1 and
// has no upper limit.
void CurManager::SetLevel(u8 subject, u8 level) {
    if (subject < CUR_SUBJECT_COUNT && level >= 1 && level <= CUR_MAX_LEVEL)
        m_level[subject] = level;
}

void CurManager::SetSubLevel(u8 subject, u8 sublevel) {
    if (subject < CUR_SUBJECT_COUNT)
        m_subLevel[subject] = sublevel >= 1 ? sublevel : 1;
}

// Writes nothing through the pointers, so a caller's values stay as they were.
void CurManager::AdjustLevelByMilestoneDone(u8, u8*, u8*) const {}

void CurManager::Setup() {}

// Steps to the next subject and wraps to 0 after the last; does nothing while m_mayChangeSubject
// is false, as the constructor leaves it.
void CurManager::NextLessonType() {
    if (m_mayChangeSubject)
        m_curSubject = static_cast<u8>((m_curSubject + 1) % CUR_SUBJECT_COUNT);
}

// The argument is ignored: the current subject decides, and any other than the two tested gives
// 'F'.
char CurManager::GetCurTypeChar(u8) const {
    if (m_curSubject == kPlaceValue)
        return 'P';
    if (m_curSubject == kGeometry)
        return 'G';
    return 'F';
}

TutorialCurriculumType CurManager::GetCurTypeGlue() const {
    switch (m_curSubject) {
    case kFractions:
        return kTutorialFractions;
    case kPlaceValue:
        return kTutorialPlaceValue;
    case kGeometry:
        return kTutorialGeometry;
    default:
        return kTutorialNone;
    }
}

// Yields an empty name, so out needs room for at least one byte.
void CurManager::CreateTutorialName(char* out) { out[0] = '\0'; }
// ==== END OF MINIMAL CURRICULUM MANAGER ======================================
