// The curriculum manager: per subject the player's level and sublevel, the
// answer counters of the automatic levelling and the current question; per
// question set a shuffled order and the player's position in it. The one
// instance is gCurManager; callers take copies of the current question in
// records they own.
#pragma once
#include "AmbrelTypes.h"
#include "curriculum/CurQuestions.h"
#include "curriculum/TutorialManager.h"

class CurManager {
public:
    // A caller's copy of a question without its answers. The manager clears
    // the whole record before filling it, so unfilled texts stay empty.
    struct QUESTION_DATA {
        u8 kind;
        char text[257];
        u16 pictureResource;
        u16 pictureFrame;
        u16 reserved[2];
        u8 reservedByte;
        u8 wrongAnswerCount;
        char clips[7][64];
        u32 clipCount;
        u32 skillId;
        char pictureLabel[256];
        char lessonId[64];
    };

    // A caller's copy of one answer slot.
    struct ANSWER_DATA {
        u8 kind;
        s16 value;
        char text[128];
        u16 pictureResource;
        u16 pictureFrame;
    };

    // One row of the curriculum badge table.
    struct SpecialBadge {
        u8 kind;  // kMilestoneRow, kAchievementRow or kNoRow
        u8 badge;
        u8 subject;
        u8 level;
        u8 sublevel;
        char milestone[32];
    };
    enum : u8 { kMilestoneRow = 0, kAchievementRow = 1, kNoRow = 255 };
    static const SpecialBadge SPECIAL_BADGES[9];

    enum : u8 {
        kFractions = 0,
        kPlaceValue = 1,
        kGeometry = 2,
        kNoSubject = 3,
        CUR_SUBJECT_COUNT = 3,
        CUR_MAX_LEVEL = 3,
        CUR_MAX_SUBLEVELS = 6,  // the most sublevels any level has
        CUR_SET_COUNT = 31,
    };
    // The pool of a shuffle holds this many indices: the size of the largest
    // set.
    static const u8 CUR_SUBLEVEL_SIZE = 66;
    // The 31 orders back to back.
    static const u32 CUR_ORDER_TOTAL = 785;

    CurManager();
    ~CurManager();

    // Start of play: fresh positions and orders, each subject's milestone
    // state, and the current subject's question.
    void Setup();
    void SetupTheQuestion();
    void NextQuestion(bool generateOnly);
    void AdvanceCurriculum();
    void ShuffleTheIndex(u8* order, u8 count);
    void ShuffleAllIndexes();
    void ClearUsersIndexes();

    // Copies of the current question. With no current question the record is
    // cleared and false returned.
    bool GetQuestion(QUESTION_DATA* out);
    bool GetRightAnswer(ANSWER_DATA* out);
    bool GetWrongAnswer(u8 slot, ANSWER_DATA* out);

    // Count the first answer given to the current question; later ones only
    // print.
    void AnsweredRight();
    void AnsweredWrong();

    void NextLessonType();
    void CanChangeQuestionType(bool allow) { m_mayChangeSubject = allow; }
    void SetCurType(u8 subject);
    u8 GetCurType() const { return m_curSubject; }
    u8 GetCurTypeMax() const { return CUR_SUBJECT_COUNT; }
    char GetCurTypeChar(u8 ignored) const;
    TutorialCurriculumType GetCurTypeGlue() const;

    u8 GetLevel(u8 subject) const;
    u8 GetSubLevel(u8 subject) const;
    u8 GetMaxLevel(u8) const { return CUR_MAX_LEVEL; }
    u8 GetMaxSubLevel(u8 subject) const;
    void SetLevel(u8 subject, u8 level);
    void SetSubLevel(u8 subject, u8 sublevel);
    u8 GetCurIndex(u8 subject) const;
    u8 GetCurIndexMax(u8 subject) const;
    void SetCurIndex(u8 subject, u8 position);

    bool IsAutoLevelOn() const { return m_autoLevel; }
    void SetAutoLevel(bool on);
    bool IsRandomCurOn() const { return m_randomOrder; }
    void SetRandomCur(bool on);

    // Band 0: first 0 and the set's size; a band of a geometry set: its first
    // and last index. Anything else writes nothing.
    void SubSubLevelRange(u8 subject, u8 level, u8 sublevel, u8 band, u8& first, u8& last) const;

    // Automatic levelling, milestones and curriculum badges.
    void CheckForSubLevelChange();
    void AutoLevelUp();
    void AutoLevelDown();
    void ResetAutoLevelingVars(u8 subject);
    bool IsLevelSublevelAMilestone(u8 subject, u8 level, u8 sublevel, u8 kind) const;
    void DoAchievement(u8 subject, u8 level, u8 sublevel);
    void MarkMileStoneComplete(u8 subject, u8 level, u8 sublevel);
    void AdjustLevelByMilestoneDone(u8 subject, u8& level, u8& sublevel) const;
    void AdjustLevelByMilestoneDone(u8 subject, u8* level, u8* sublevel) const {
        AdjustLevelByMilestoneDone(subject, *level, *sublevel);
    }

    // Parent-made lists: the platform feature is never active in this game,
    // so these hooks do nothing or report it off.
    void PYLSetup() {}
    void PYLLevelUp() {}
    void PYLLevelDown() {}
    bool IsPYLOn() const { return false; }
    u8 GetTypeActivePYL() const { return m_pylSubject; }
    void PYLReset();

    // The lesson id of the current question for the hint's tutorial; out
    // holds 64 bytes (TutorialNames.cpp).
    void CreateTutorialName(char* out);

    // Set table lookups, shared with the tests.
    // The set of (subject, level, sublevel), or -1 when there is none.
    static int SetIndex(u8 subject, u8 level, u8 sublevel);
    // Whether the platform's locale selects the British geometry tables.
    static bool UseBritishTables();
    // The table a set is asked from (the British one where it applies).
    static const CUR_QUESTION* SetTable(int set, bool british);
    static u8 SetSize(int set);

    // The current question of a subject; null until one was set up.
    const CUR_QUESTION* GetCurrentQuestion(u8 subject) const;
    bool IsMilestonePending(u8 subject) const;
    bool IsAnswerNotYetCounted() const { return m_answerNotCounted; }

    // The subject's standing and answer counters.
    struct SubjectRecord {
        u8 level;
        u8 sublevel;
        u8 rightInARow;
        u8 wrongInARow;
        u8 rightTotal;
        u8 wrongTotal;
        u8 answered;
        const CUR_QUESTION* question;
        bool milestonePending;
    };
    const SubjectRecord& GetSubjectRecord(u8 subject) const { return m_subjects[subject < 3 ? subject : 0]; }
    const u8* GetOrder(int set) const;

private:
    u8& Position(int set);
    u8* Order(int set);
    SubjectRecord* Current();

    u8 m_orders[CUR_ORDER_TOTAL];
    u8 m_positions[CUR_SUBJECT_COUNT][CUR_MAX_LEVEL][CUR_MAX_SUBLEVELS];
    u8 m_pylPositions[CUR_SUBJECT_COUNT][CUR_MAX_LEVEL][CUR_MAX_SUBLEVELS];
    bool m_autoLevel;
    bool m_answerNotCounted;
    bool m_randomOrder;
    SubjectRecord m_subjects[CUR_SUBJECT_COUNT];
    SubjectRecord m_pylSubjects[CUR_SUBJECT_COUNT];
    u8 m_curSubject;
    u8 m_pylSubject;
    bool m_mayChangeSubject;
};

extern CurManager gCurManager;
