// ==== MINIMAL CURRICULUM MANAGER =============================================
// Only what the player state, the level progression and the learning log call
// of the curriculum manager: each subject's level and sublevel, the current
// subject and its letters and tutorial type. There are no question tables,
// milestones, shuffles or tutorial names here yet; the curriculum manager
// replaces this unit whole, with the same calls.
#pragma once
#include "AmbrelTypes.h"
#include "StandIns.h"

class CurManager {
public:
    enum : u8 {
        kFractions = 0,
        kPlaceValue = 1,
        kGeometry = 2,
        CUR_SUBJECT_COUNT = 3,
        CUR_MAX_LEVEL = 3,
    };

    CurManager();

    // Levels 1 to 3; other values leave the level as it is.
    u8 GetLevel(u8 subject) const;
    u8 GetSubLevel(u8 subject) const;
    void SetLevel(u8 subject, u8 level);
    // Without the question tables every sublevel of at least 1 is taken; 0
    // becomes 1.
    void SetSubLevel(u8 subject, u8 sublevel);
    // Without milestone tables there is nothing to raise them to.
    void AdjustLevelByMilestoneDone(u8 subject, u8* level, u8* sublevel) const;
    void Setup();

    void CanChangeQuestionType(bool allow) { m_mayChangeSubject = allow; }
    // When allowed, the next subject: 0, 1, 2, then 0 again.
    void NextLessonType();
    u8 GetCurType() const { return m_curSubject; }
    // 'P' place value, 'G' geometry, 'F' otherwise; the argument is not read.
    char GetCurTypeChar(u8 ignored) const;
    // 2 fractions, 3 place value, 5 geometry.
    TutorialCurriculumType GetCurTypeGlue() const;
    // No parent-made list is ever active: the fractions subject.
    u8 GetTypeActivePYL() const { return kFractions; }
    // Writes the empty text: there are no lesson ids without the tables. out
    // holds 64 bytes.
    void CreateTutorialName(char* out);

private:
    u8 m_level[CUR_SUBJECT_COUNT];
    u8 m_subLevel[CUR_SUBJECT_COUNT];
    u8 m_curSubject;
    bool m_mayChangeSubject;
};

extern CurManager gCurManager;
// ==== END OF MINIMAL CURRICULUM MANAGER ======================================
