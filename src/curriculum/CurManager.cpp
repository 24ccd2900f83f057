/*
 * Runs the math questions of three subjects and moves the player up and down their sublevels. Each
 * question set has a shuffled order and a position in it; a question is found by going from the
 * subject's level and sublevel to a set, from the position to an index in the order, and from
 * there to a table entry whose address the subject record keeps. The copying getters read only
 * that address. Answers raise counters in the record, and the next full NextQuestion moves the
 * position, judges the counters, may change the sublevel, and only then sets up the new question.
 * Setup has to run before play, because the constructor leaves the orders unshuffled.
 */
#include "curriculum/CurManager.h"

#include <cstdio>
#include <cstring>

#include "AmbrelBaseGlue.h"
#include "GlobalUser.h"
#include "Math.h"
#include "VMZ_Logging.h"

CurManager gCurManager;

// clang-format off
const CurManager::SpecialBadge CurManager::SPECIAL_BADGES[9] = {
    {kMilestoneRow, 25, kFractions, 1, 2, "M_NEW_MATH(1993)"},
    {kMilestoneRow, 26, kFractions, 3, 2, "M_NEW_MATH(1995)"},
    {kMilestoneRow, 27, kGeometry, 1, 1, "M_NEW_MATH(2238)"},
    {kMilestoneRow, 28, kPlaceValue, 1, 2, "M_NEW_MATH(2016)"},
    {kAchievementRow, 29, kFractions, 1, 1, "none"},
    {kAchievementRow, 30, kGeometry, 1, 1, "none"},
    {kAchievementRow, 31, kGeometry, 2, 1, "none"},
    {kAchievementRow, 32, kPlaceValue, 2, 5, "none"},
    {kNoRow, 33, 255, 255, 255, "none"},
};
// clang-format on

namespace {

// Where each set's order starts in the orders block: the sets' orders lie
// back to back in the order of g_CurQuestionSets.
struct OrderOffsets {
    // 16 bits are needed because the orders take 785 bytes together, more than a u8 can address.
    u16 offset[CUR_QUESTION_SET_COUNT];
    // A running sum of the set sizes: sets of 10, 20 and 20 questions would start at 0, 10 and 30.
    OrderOffsets() {
        u32 at = 0;
        for (unsigned set = 0; set < CUR_QUESTION_SET_COUNT; ++set) {
            offset[set] = u16(at);
            at += g_CurQuestionSets[set].count;
        }
    }
};

// The offsets are built on the first call and kept. There is no range check, so a caller must rule
// out the -1 of SetIndex first.
u16 OrderOffset(int set) {
    static const OrderOffsets offsets;
    return offsets.offset[set];
}

// Indexed by m_curSubject, so the order has to follow kFractions, kPlaceValue, kGeometry.
// kNoSubject has no name here; SetupTheQuestion returns before the lookup in that case.
const char* const kSubjectNames[CurManager::CUR_SUBJECT_COUNT] = {"Fractions", "Place Value", "Geometry"};

// Copies a constant text into a fixed field, cut to fit and always
// terminated; a null text leaves the (cleared) field empty.
void CopyText(char* out, size_t size, const char* text) {
    // A size of 0 must stop here, as size - 1 would wrap around to a huge length.
    if (!text || size == 0)
        return;
    // One byte is held back for the terminator: a 64-byte clip field takes at most 63 characters.
    size_t n = strnlen(text, size - 1);
    memcpy(out, text, n);
    out[n] = 0;
}

// A null text writes nothing, so the caller has to clear the record first, as GetRightAnswer and
// GetWrongAnswer do.
void CopyAnswer(const CUR_ANSWER& a, CurManager::ANSWER_DATA* out) {
    out->kind = a.kind;
    out->value = a.value;
    CopyText(out->text, sizeof out->text, a.text);
    out->pictureResource = a.pictureResource;
    out->pictureFrame = a.pictureFrame;
}

// A null text is printed as an empty string, because %s must not be given a null pointer.
void PrintAnswer(const char* label, const CUR_ANSWER& a) {
    printf("%s - %d, %d, %s, %d, %d\n", label, a.kind, a.value, a.text ? a.text : "", a.pictureResource,
           a.pictureFrame);
}

}  // namespace

CurManager::CurManager()
    : m_autoLevel(true),
      m_answerNotCounted(true),
      m_randomOrder(true),
      m_curSubject(kFractions),
      m_pylSubject(0),
      m_mayChangeSubject(true) {
    // The fields add up with no padding: 258 bytes up to the end of text, 10 up to reservedByte
    // and wrongAnswerCount, 448 of clips, 8 for the two counters, then 256 and 64 make 1044. A
    // changed field size or order can break callers that hold such records.
    static_assert(sizeof(QUESTION_DATA) == 1044, "callers' question copies are 1044 bytes");
    static_assert(sizeof(ANSWER_DATA) == 136, "callers' answer copies are 136 bytes");
    memset(m_orders, 0, sizeof m_orders);
    memset(m_positions, 0, sizeof m_positions);
    memset(m_pylPositions, 0, sizeof m_pylPositions);
    for (int s = 0; s < CUR_SUBJECT_COUNT; ++s) {
        // Each subject starts at 1-1 without a question. The milestone flag stays false until
        // Setup, which is the first to ask the platform about it.
        m_subjects[s] = SubjectRecord{1, 1, 0, 0, 0, 0, 0, nullptr, false};
        m_pylSubjects[s] = SubjectRecord{0, 0, 0, 0, 0, 0, 0, nullptr, false};
    }
}

CurManager::~CurManager() { gAmbrelBase.PYLReleaseFile(); }

// ---- Sets ------------------------------------------------------------------

int CurManager::SetIndex(u8 subject, u8 level, u8 sublevel) {
    // The set's index in g_CurQuestionSets is the key to everything kept per set: its size, its
    // tables, its order and its position.
    const CUR_QUESTION_SET* set = CurFindQuestionSet(subject, level, sublevel);
    return set ? int(set - g_CurQuestionSets) : -1;
}

bool CurManager::UseBritishTables() {
    // The platform's text is taken as it is: only exactly "en-gb" counts.
    const char* locale = gAmbrelBase.GetLocale();
    // A null locale counts as not British. The comparison is case-sensitive, so "en-GB" gives
    // false.
    return locale && strcmp(locale, "en-gb") == 0;
}

// The same order serves both tables of a set, so a British table needs at least as many entries as
// the set's count. A geometry set without one falls back to the common table.
const CUR_QUESTION* CurManager::SetTable(int set, bool british) {
    if (set < 0 || set >= CUR_SET_COUNT)
        return nullptr;
    const CUR_QUESTION_SET& info = g_CurQuestionSets[set];
    // Only the geometry sets switch to their British wording; the British
    // fractions tables are never asked.
    if (british && info.subject == CUR_GEOMETRY && info.britishTable)
        return info.britishTable;
    return info.table;
}

// An unknown set has size 0, so a test such as position < SetSize(set) fails for it.
u8 CurManager::SetSize(int set) { return set >= 0 && set < CUR_SET_COUNT ? g_CurQuestionSets[set].count : 0; }

const u8* CurManager::GetOrder(int set) const {
    return set >= 0 && set < CUR_SET_COUNT ? m_orders + OrderOffset(set) : nullptr;
}

// The unchecked, writable twin of GetOrder; set must be a valid index.
u8* CurManager::Order(int set) { return m_orders + OrderOffset(set); }

// Levels and sublevels count from 1 but the array from 0: place value 1-3 is m_positions[1][0][2].
// The reference lets callers write the position, and set must be valid.
u8& CurManager::Position(int set) {
    const CUR_QUESTION_SET& info = g_CurQuestionSets[set];
    return m_positions[info.subject][info.level - 1][info.sublevel - 1];
}

// Null stands for kNoSubject, so each user of the record has to test for it before reading a level
// or counter.
CurManager::SubjectRecord* CurManager::Current() {
    return m_curSubject < CUR_SUBJECT_COUNT ? &m_subjects[m_curSubject] : nullptr;
}

void CurManager::SubSubLevelRange(u8 subject, u8 level, u8 sublevel, u8 band, u8& first, u8& last) const {
    CurSubSubLevelRange(subject, level, sublevel, band, first, last);
}

// ---- Start of play, orders, positions ----------------------------------------

void CurManager::Setup() {
    // Positions and orders must be ready before SetupTheQuestion reads them. Levels, sublevels and
    // answer counters are kept as they are.
    ClearUsersIndexes();
    ShuffleAllIndexes();
    for (u8 s = 0; s < CUR_SUBJECT_COUNT; ++s)
        m_subjects[s].milestonePending = IsLevelSublevelAMilestone(s, m_subjects[s].level, m_subjects[s].sublevel, 0);
    SetupTheQuestion();
    printf("Is PYL enabled: %d\n", 0);
}

void CurManager::ShuffleTheIndex(u8* order, u8 count) {
    // The pool below has a fixed size, so a larger set is refused and its order left unchanged.
    if (count > CUR_SUBLEVEL_SIZE) {
        printf("CurManager::CUR_SUBLEVEL_SIZE is too small. %d should be %d\n", CUR_SUBLEVEL_SIZE, count);
        return;
    }
    u8 pool[CUR_SUBLEVEL_SIZE];
    for (u8 i = 0; i < count; ++i)
        pool[i] = i;
    // With random order off, the order is the identity and questions come as they stand in the
    // table.
    if (!m_randomOrder) {
        for (u8 i = 0; i < count; ++i)
            order[i] = i;
        return;
    }
    // Each slot draws from the whole pool and draws again on a taken entry;
    // the number of draws is part of the generator's sequence that the rest
    // of the game sees, so it stays this way.
    const u8 kTaken = 255;
    // An index is at most 65, so 255 can't be mistaken for one. When slot i is drawn, count - i
    // entries are still free, so there is one left to find. With 4 entries, the draws 2, 2, 0, 3,
    // 1 give the order 2, 0, 3, 1 after five draws.
    for (u8 i = 0; i < count; ++i) {
        u32 r;
        do {
            r = Math::Rand(count);
        } while (pool[r] == kTaken);
        order[i] = pool[r];
        pool[r] = kTaken;
    }
}

// Positions are not touched, so a position kept across this call points at another question. Setup
// and SetRandomCur clear the positions as well.
void CurManager::ShuffleAllIndexes() {
    for (int set = 0; set < CUR_SET_COUNT; ++set)
        ShuffleTheIndex(Order(set), g_CurQuestionSets[set].count);
}

void CurManager::ClearUsersIndexes() {
    memset(m_positions, 0, sizeof m_positions);
    memset(m_pylPositions, 0, sizeof m_pylPositions);
}

// ---- Question choice ---------------------------------------------------------

void CurManager::SetupTheQuestion() {
    // Neither the position nor the counters change here, so a repeated call chooses the same
    // question again as long as subject, level and order stay the same.
    puts("CurManager::SetupTheQuestion()");
    printf("LOCALE IS: '%s'\n", gAmbrelBase.GetLocale());
    bool british = UseBritishTables();

    SubjectRecord* rec = Current();
    if (!rec)
        return;  // no subject: nothing is chosen or shown
    u8 level = rec->level;
    u8 sublevel = rec->sublevel;
    printf("CurManager::GenerateTheQuestion() Problem Generation Start. %s: Level - %d-%d (PYL Not Active)\n",
           kSubjectNames[m_curSubject], level, sublevel);
    int set = SetIndex(m_curSubject, level, sublevel);
    // A sublevel beyond the level's count (SetLevel can leave one behind)
    // still has a position slot, never set.
    u8 position = 0;
    if (set >= 0)
        position = Position(set);
    else if (level >= 1 && level <= CUR_MAX_LEVEL && sublevel >= 1 && sublevel <= CUR_MAX_SUBLEVELS)
        position = m_positions[m_curSubject][level - 1][sublevel - 1];
    printf("CurManager::SetupTheQuestion(): Question Index should be: %d\n", position);

    if (set >= 0) {
        // The position picks a slot of the order, and the slot holds the table index: if slot 3
        // holds 17, table entry 17 is asked. The position is below the set's size because
        // AdvanceCurriculum wraps it, SetCurIndex checks it and clearing makes it 0.
        u8 index = Order(set)[position];
        printf("Question Index: %d\n", index);
        // The player state keeps the index of the question set up last, in
        // any subject, for the tutorial naming.
        gGlobalUser.m_diagIndex = index;
        // Only the address is kept; the getters read the table entry through it later.
        rec->question = SetTable(set, british) + index;
    }
    // Without a set the subject keeps its previous question, which is null
    // when none was ever set up; the copies then come back empty.
    const CUR_QUESTION* q = rec->question;
    if (!q)
        return;
    printf("Question - %d, %s, %d, %d, %d, %d, %d, %d\n", q->kind, q->text ? q->text : "", q->pictureResource,
           q->pictureFrame, q->reserved[0], q->reserved[1], q->reservedByte, q->wrongCount);
    PrintAnswer("CA", q->right);
    PrintAnswer("WA(0)", q->wrong[0]);
    PrintAnswer("WA(1)", q->wrong[1]);
    PrintAnswer("WA(2)", q->wrong[2]);
}

void CurManager::AdvanceCurriculum() {
    fputs("CurManager::AdvanceCurriculum() - ", stdout);
    SubjectRecord* rec = Current();
    u8 level = rec ? rec->level : 0;
    u8 sublevel = rec ? rec->sublevel : 0;
    printf("Level - %d-%d (PYL Not Active)\n", level, sublevel);
    int set = SetIndex(m_curSubject, level, sublevel);
    u8 position = 0;
    if (set >= 0) {
        u8 first = 0, size = 0;
        // For band 0 the last argument receives the set's size, not its last index, which is why
        // the test below is >= size.
        SubSubLevelRange(m_curSubject, level, sublevel, 0, first, size);
        u8& p = Position(set);
        // In a set of 20, position 19 becomes 20, which ends the pass: the position returns to 0
        // and the set is shuffled again. The new pass may open with the question that closed the
        // old one.
        p = u8(p + 1);
        if (p >= size) {
            // A pass is over: start again in a fresh order.
            p = first;
            ShuffleTheIndex(Order(set), size);
        }
        position = p;
    }
    printf("AdvanceCurriculum(): Question Index should be: %d\n", position);
}

void CurManager::NextQuestion(bool generateOnly) {
    puts("CurManager::NextQuestion()");
    puts("NO PYL");
    puts("PYL is not used");
    puts(m_curSubject == m_pylSubject ? "PYL IS the SAME as active" : "PYL is not the same as active");
    // The setters pass true: the question is set up again for the changed state, but no position
    // moves and no level is judged.
    if (!generateOnly) {
        puts("Not Generate only!");
        // The position moves before the level is judged, so the step belongs to the sublevel just
        // played. A player who comes back to it later goes on with the next question instead of
        // the one already answered.
        AdvanceCurriculum();
        CheckForSubLevelChange();
    }
    // Opens the counting for one answer, also when the question was only set up again.
    m_answerNotCounted = true;
    SetupTheQuestion();
}

// ---- Copies --------------------------------------------------------------------

const CUR_QUESTION* CurManager::GetCurrentQuestion(u8 subject) const {
    return subject < CUR_SUBJECT_COUNT ? m_subjects[subject].question : nullptr;
}

bool CurManager::IsMilestonePending(u8 subject) const {
    return subject < CUR_SUBJECT_COUNT && m_subjects[subject].milestonePending;
}

bool CurManager::GetQuestion(QUESTION_DATA* out) {
    memset(out, 0, sizeof *out);
    const CUR_QUESTION* q = GetCurrentQuestion(m_curSubject);
    if (!q)
        return false;
    out->kind = q->kind;
    CopyText(out->text, sizeof out->text, q->text);
    out->pictureResource = q->pictureResource;
    out->pictureFrame = q->pictureFrame;
    out->reserved[0] = u16(q->reserved[0]);
    out->reserved[1] = u16(q->reserved[1]);
    out->reservedByte = q->reservedByte;
    out->wrongAnswerCount = q->wrongCount;
    // The record has seven clip fields; those beyond the question's clips stay empty from the
    // memset.
    u32 clips = q->clipCount < 7 ? q->clipCount : 7;
    for (u32 i = 0; i < clips; ++i)
        CopyText(out->clips[i], sizeof out->clips[i], q->clips[i]);
    out->clipCount = q->clipCount;
    out->skillId = q->skillId;
    CopyText(out->pictureLabel, sizeof out->pictureLabel, q->pictureLabel);
    CopyText(out->lessonId, sizeof out->lessonId, q->lessonId);
    return true;
}

bool CurManager::GetRightAnswer(ANSWER_DATA* out) {
    memset(out, 0, sizeof *out);
    const CUR_QUESTION* q = GetCurrentQuestion(m_curSubject);
    if (!q)
        return false;
    CopyAnswer(q->right, out);
    return true;
}

bool CurManager::GetWrongAnswer(u8 slot, ANSWER_DATA* out) {
    memset(out, 0, sizeof *out);
    const CUR_QUESTION* q = GetCurrentQuestion(m_curSubject);
    // True means that a question exists, not that the slot is in use: a question with two wrong
    // answers still returns true for slot 2. The question's wrongAnswerCount tells them apart.
    if (!q || slot > 2)
        return false;
    CopyAnswer(q->wrong[slot], out);
    return true;
}

// ---- Answers ---------------------------------------------------------------------

void CurManager::AnsweredRight() {
    puts("CurManager::AnsweredRight()");
    SubjectRecord* rec = Current();
    // Only the first answer after NextQuestion counts, be it right or wrong, since both methods
    // share this flag.
    if (!m_answerNotCounted || !rec)
        return;
    m_answerNotCounted = false;
    ++rec->rightInARow;
    rec->wrongInARow = 0;
    ++rec->rightTotal;
    // Each counted answer raises answered and one of the two totals, so answered is their sum.
    // CheckForSubLevelChange relies on this.
    ++rec->answered;
}

void CurManager::AnsweredWrong() {
    puts("CurManager::AnsweredWrong()");
    SubjectRecord* rec = Current();
    if (!m_answerNotCounted || !rec)
        return;
    m_answerNotCounted = false;
    ++rec->wrongInARow;
    // A wrong answer ends the run of right ones, and AnsweredRight does the reverse, so at most
    // one of the two runs is above 0.
    rec->rightInARow = 0;
    ++rec->wrongTotal;
    ++rec->answered;
}

// ---- Subject, level, sublevel, position ------------------------------------------------

void CurManager::NextLessonType() {
    // Geometry is followed by fractions. From kNoSubject the step gives 4, which also ends at
    // fractions. When changes are not allowed, the current question is just set up again.
    if (m_mayChangeSubject) {
        ++m_curSubject;
        if (m_curSubject > 2)
            m_curSubject = 0;
    }
    NextQuestion(true);
}

void CurManager::SetCurType(u8 subject) {
    // An unknown subject selects kNoSubject; no question is chosen then, and the copying getters
    // return false.
    m_curSubject = subject < CUR_SUBJECT_COUNT ? subject : u8(kNoSubject);
    NextQuestion(true);
}

// The argument is ignored; the letter is that of the current subject, and kNoSubject also gives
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

u8 CurManager::GetLevel(u8 subject) const { return subject < CUR_SUBJECT_COUNT ? m_subjects[subject].level : 0; }

u8 CurManager::GetSubLevel(u8 subject) const { return subject < CUR_SUBJECT_COUNT ? m_subjects[subject].sublevel : 0; }

u8 CurManager::GetMaxSubLevel(u8 subject) const {
    if (subject >= CUR_SUBJECT_COUNT)
        return 0;
    // The table is flat with three levels a subject: place value level 2 is at 1 * 3 + 2 - 1 = 4.
    return CUR_MAX_SUBLEVEL[subject * 3 + m_subjects[subject].level - 1];
}

void CurManager::SetLevel(u8 subject, u8 level) {
    if (subject < CUR_SUBJECT_COUNT) {
        SubjectRecord& rec = m_subjects[subject];
        // A level outside 1 to 3 is ignored and the old one stays.
        if (level >= 1 && level <= CUR_MAX_LEVEL)
            rec.level = level;
        // Kept: the sublevel is left as it is, even beyond the new level's
        // count; the save's load sets the sublevel right after the level.
        rec.milestonePending = IsLevelSublevelAMilestone(subject, rec.level, rec.sublevel, 0);
    }
    NextQuestion(true);
}

void CurManager::SetSubLevel(u8 subject, u8 sublevel) {
    if (subject < CUR_SUBJECT_COUNT) {
        SubjectRecord& rec = m_subjects[subject];
        // The limit comes from the level now stored, so when both change, SetLevel has to be
        // called before SetSubLevel.
        u8 max = GetMaxSubLevel(subject);
        // Anything outside the range, 0 included, ends at the level's last sublevel.
        if (sublevel >= 1 && sublevel <= max) {
            rec.sublevel = sublevel;
        } else {
            printf("OH NOES, level %d in %d doesn't exist\n", sublevel, subject);
            rec.sublevel = max;
        }
        rec.milestonePending = IsLevelSublevelAMilestone(subject, rec.level, rec.sublevel, 0);
    }
    NextQuestion(true);
}

u8 CurManager::GetCurIndex(u8 subject) const {
    if (subject >= CUR_SUBJECT_COUNT)
        return 0;
    const SubjectRecord& rec = m_subjects[subject];
    int set = SetIndex(subject, rec.level, rec.sublevel);
    if (set < 0)
        return 0;
    // The same slot that Position returns, read directly because Position is not const.
    return m_positions[subject][rec.level - 1][rec.sublevel - 1];
}

// An exclusive limit by subject, separate from the set's own size. Geometry at level 3 gives 0, so
// SetCurIndex stores nothing there.
u8 CurManager::GetCurIndexMax(u8 subject) const {
    switch (subject) {
    case kFractions:
        return 21;
    case kPlaceValue:
        return 20;
    case kGeometry: {
        u8 level = m_subjects[kGeometry].level;
        return level == 1 ? 41 : level == 2 ? 50 : 0;
    }
    default:
        return 0;
    }
}

void CurManager::SetCurIndex(u8 subject, u8 position) {
    if (subject < CUR_SUBJECT_COUNT) {
        const SubjectRecord& rec = m_subjects[subject];
        int set = SetIndex(subject, rec.level, rec.sublevel);
        // The position must pass both limits: in place value 1-1, with 20 questions, 19 is the
        // last one accepted. A refused position leaves the old one in place.
        if (set >= 0 && position < GetCurIndexMax(subject) && position < SetSize(set))
            Position(set) = position;
    }
    NextQuestion(true);
}

void CurManager::SetRandomCur(bool on) {
    // The flag has to be set before the shuffle, which reads it. All sets then start again at
    // position 0, while levels and counters stay.
    m_randomOrder = on;
    ShuffleAllIndexes();
    ClearUsersIndexes();
    NextQuestion(true);
}

// ---- Automatic levelling -----------------------------------------------------------------

void CurManager::SetAutoLevel(bool on) {
    // Turning the levelling on or off clears the counters of all subjects, so earlier answers
    // don't count towards the next change.
    m_autoLevel = on;
    for (u8 s = 0; s < CUR_SUBJECT_COUNT; ++s)
        ResetAutoLevelingVars(s);
}

void CurManager::ResetAutoLevelingVars(u8 subject) {
    if (subject < CUR_SUBJECT_COUNT) {
        SubjectRecord& rec = m_subjects[subject];
        rec.rightInARow = 0;
        rec.wrongInARow = 0;
        rec.rightTotal = 0;
        rec.wrongTotal = 0;
        rec.answered = 0;
        // Asked again here because the sublevel or the milestone's state may have changed since
        // the flag was last set.
        rec.milestonePending = IsLevelSublevelAMilestone(subject, rec.level, rec.sublevel, 0);
    }
    // Done for an unknown subject too; the flag belongs to the current question, not to a subject.
    m_answerNotCounted = true;
}

void CurManager::CheckForSubLevelChange() {
    if (!m_autoLevel) {
        puts("CurManager::CheckForSubLevelChange() AutoLeveling is disabled!");
        return;
    }
    SubjectRecord* rec = Current();
    if (!rec)
        return;
    // The quick way up: five or more right and none wrong since the last reset, as answered equals
    // the run only then. A pending milestone closes this way, so that sublevel needs the longer
    // round of ten answers.
    if (rec->rightInARow >= 5 && rec->answered == rec->rightInARow && !rec->milestonePending) {
        DoAchievement(m_curSubject, rec->level, rec->sublevel);
        AutoLevelUp();
    } else if (rec->wrongInARow >= 4) {
        AutoLevelDown();
    } else if (rec->answered < 10) {
        // Not enough answers yet to judge.
    } else if (rec->rightTotal >= 8) {
        // Milestone and achievement are handled before AutoLevelUp, which changes the level and
        // sublevel in the record. Of ten answers, 8 right move up, 6 or 7 start a new round at the
        // same sublevel, and 5 or fewer move down.
        if (rec->milestonePending)
            MarkMileStoneComplete(m_curSubject, rec->level, rec->sublevel);
        DoAchievement(m_curSubject, rec->level, rec->sublevel);
        AutoLevelUp();
    } else if (rec->rightTotal >= 6) {
        ResetAutoLevelingVars(m_curSubject);
    } else {
        AutoLevelDown();
    }
}

void CurManager::AutoLevelUp() {
    SubjectRecord* rec = Current();
    if (!rec)
        return;
    puts("CurManager::AutoLevelUp() Autoleveling - SubLevel Up");
    char letter = GetCurTypeChar(m_curSubject);
    printf(">>>>>>>>>>>>> From %d-%d ", rec->level, rec->sublevel);
    bool moved = true;
    // Sublevels run out before the level changes: the last sublevel of level 1 is followed by 2-1.
    if (rec->sublevel < CUR_MAX_SUBLEVEL[m_curSubject * 3 + rec->level - 1]) {
        ++rec->sublevel;
    } else if (rec->level < CUR_MAX_LEVEL) {
        ++rec->level;
        rec->sublevel = 1;
    } else {
        moved = false;
        // At the top nothing is written and the counters keep running.
        puts("\nCurManager::AutoLevelUp() Reached max level / sublevel");
    }
    if (moved) {
        Ambrel_LogLevelUp(letter, rec->level, rec->sublevel);
        // The new sublevel starts with empty counters and its own milestone state.
        ResetAutoLevelingVars(m_curSubject);
    }
    printf("To %d-%d\n", rec->level, rec->sublevel);
}

void CurManager::AutoLevelDown() {
    SubjectRecord* rec = Current();
    if (!rec)
        return;
    puts("CurManager::AutoLevelDown() Autoleveling - SubLevel Down");
    char letter = GetCurTypeChar(m_curSubject);
    printf("From %d-%d ", rec->level, rec->sublevel);
    if (rec->sublevel > 1) {
        --rec->sublevel;
    } else if (rec->level > 1) {
        --rec->level;
        // The level is already lowered here, so this is the last sublevel of the level below.
        rec->sublevel = CUR_MAX_SUBLEVEL[m_curSubject * 3 + rec->level - 1];
    } else {
        puts("\nCurManager::AutoLevelDown() Reached lowest level / sublevel");
    }
    // Written at the floor too, with the unchanged level.
    Ambrel_LogLevelDown(letter, rec->level, rec->sublevel);
    printf("To %d-%d\n", rec->level, rec->sublevel);
    // Reset at the lowest sublevel too; otherwise a run of four wrong answers would stay and cause
    // another step down at the next check.
    ResetAutoLevelingVars(m_curSubject);
}

// ---- Milestones and curriculum badges ------------------------------------------------------

bool CurManager::IsLevelSublevelAMilestone(u8 subject, u8 level, u8 sublevel, u8 kind) const {
    if (kind != kMilestoneRow)
        return false;
    for (const SpecialBadge& row : SPECIAL_BADGES) {
        // True only while the milestone is still open: fractions 1-2 is one until M_NEW_MATH(1993)
        // is done, and an ordinary sublevel from then on.
        if (row.kind == kMilestoneRow && row.subject == subject && row.level == level && row.sublevel == sublevel)
            return !gAmbrelBase.GetMilestoneDone(row.milestone);
    }
    return false;
}

void CurManager::DoAchievement(u8 subject, u8 level, u8 sublevel) {
    for (const SpecialBadge& row : SPECIAL_BADGES) {
        // A badge the player already has is not set again, so passing the same sublevel repeatedly
        // does no harm. Passing place value 2-5 for the first time gives badge 32.
        if (row.kind == kAchievementRow && row.subject == subject && row.level == level && row.sublevel == sublevel &&
            !gGlobalUser.GetBadge(row.badge))
            gGlobalUser.SetSpecialBadge(row.badge);
    }
}

void CurManager::MarkMileStoneComplete(u8 subject, u8 level, u8 sublevel) {
    for (const SpecialBadge& row : SPECIAL_BADGES) {
        if (row.kind == kMilestoneRow && row.subject == subject && row.level == level && row.sublevel == sublevel) {
            gGlobalUser.SetSpecialBadge(row.badge);
            // From here on IsLevelSublevelAMilestone returns false for this sublevel. The record's
            // milestonePending is not changed here; ResetAutoLevelingVars brings it up to date.
            gAmbrelBase.SetMilestoneDone(row.milestone);
        }
    }
}

void CurManager::AdjustLevelByMilestoneDone(u8 subject, u8& level, u8& sublevel) const {
    for (const SpecialBadge& row : SPECIAL_BADGES) {
        if (row.kind != kMilestoneRow || row.subject != subject || !gAmbrelBase.GetMilestoneDone(row.milestone))
            continue;
        // Only ever raises the pair, so the highest finished milestone wins whatever the row
        // order. With both fractions milestones done, 1-1 becomes 1-2 and then 3-2. A higher level
        // replaces the sublevel as well, so 2-5 becomes 3-2, not 3-5.
        if (level < row.level) {
            level = row.level;
            sublevel = row.sublevel;
        } else if (level == row.level && sublevel < row.sublevel) {
            sublevel = row.sublevel;
        }
    }
}

// ---- Parent-made lists ------------------------------------------------------------------------

void CurManager::PYLReset() {
    // Resets the list state kept with the player; the manager's own m_pyl members are not touched.
    puts("**** PYL, RESET ****");
    gGlobalUser.SetPYLActive(false);
    gGlobalUser.SetPYLIndex(0);
    gGlobalUser.SetPYLIDNum("000");
    gGlobalUser.SetPYLLevel(0);
    gGlobalUser.SetPYLSubLevel(0, 0);
}
