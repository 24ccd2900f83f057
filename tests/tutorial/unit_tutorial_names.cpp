// Lesson ids of questions: the naming table, the current question through the
// curriculum manager, and that every id any question can yield is one the
// launcher knows.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "GlobalUser.h"
#include "HostRuntime.h"
#include "RunConsole.h"
#include "TutorialTestSupport.h"
#include "curriculum/CurManager.h"
#include "curriculum/TutorialManager.h"
#include "curriculum/TutorialNames.h"

namespace {

struct NameCase {
    u8 subject, level, sublevel, index;
    const char* expected;
};

// Geometry goes by the lessons' own bands: where they part from the sets'
// topic bands (set 1-1 splits 0-7 into 0-6 and 7, and index 7 goes to the
// lesson of 16-23) and where a level-2 set reuses level-1 lessons.
// clang-format off
const NameCase kNameCases[] = {
    {2, 1, 1, 0, "G.1.1.1"},   {2, 1, 1, 6, "G.1.1.1"},   {2, 1, 1, 7, "G.1.1.3"},   {2, 1, 1, 8, "G.1.1.2"},
    {2, 1, 1, 15, "G.1.1.2"},  {2, 1, 1, 16, "G.1.1.3"},  {2, 1, 1, 23, "G.1.1.3"},  {2, 1, 1, 24, "G.1.1.4"},
    {2, 1, 1, 31, "G.1.1.4"},  {2, 1, 1, 32, "G.1.1.5"},  {2, 1, 1, 40, "G.1.1.5"},  {2, 1, 1, 41, ""},
    {2, 1, 2, 7, "G.1.2.1"},   {2, 1, 2, 8, "G.1.2.2"},   {2, 1, 2, 17, "G.1.2.2"},  {2, 1, 2, 18, "G.1.2.3"},
    {2, 1, 2, 28, "G.1.2.3"},  {2, 1, 2, 29, "G.1.2.4"},  {2, 1, 2, 39, "G.1.2.4"},  {2, 1, 2, 40, ""},
    {2, 2, 1, 0, "G.1.1.1"},   {2, 2, 1, 12, "G.1.1.1"},  {2, 2, 1, 13, "G.1.1.2"},  {2, 2, 1, 19, "G.1.1.2"},
    {2, 2, 1, 20, "G.1.1.5"},  {2, 2, 1, 24, "G.1.1.5"},  {2, 2, 1, 25, "G.2.1.1"},  {2, 2, 1, 33, "G.2.1.2"},
    {2, 2, 1, 40, "G.2.1.3"},  {2, 2, 1, 47, "G.2.1.4"},  {2, 2, 1, 53, "G.2.1.4"},  {2, 2, 1, 54, "G.2.1.5"},
    {2, 2, 1, 61, "G.2.1.5"},  {2, 2, 2, 0, "G.1.2.1"},   {2, 2, 2, 5, "G.1.2.1"},   {2, 2, 2, 6, "G.2.2.1"},
    {2, 2, 2, 10, "G.2.2.1"},  {2, 2, 2, 11, "G.1.2.1"},  {2, 2, 2, 16, "G.1.2.1"},  {2, 2, 2, 17, "G.2.2.2"},
    {2, 2, 2, 24, "G.2.2.3"},  {2, 2, 2, 30, "G.2.2.4"},  {2, 2, 2, 36, "G.2.2.5"},  {2, 2, 2, 44, "G.2.2.5"},
    {2, 2, 2, 45, "G.2.2.6"},  {2, 2, 2, 49, "G.2.2.6"},  {2, 2, 2, 50, ""},         {2, 3, 1, 6, "G.3.1.1"},
    {2, 3, 1, 7, "G.3.1.2"},   {2, 3, 1, 12, "G.3.1.3"},  {2, 3, 1, 17, "G.3.1.4"},  {2, 3, 1, 22, "G.3.1.5"},
    {2, 3, 1, 32, "G.3.1.6"},  {2, 3, 1, 41, "G.3.1.6"},  {2, 3, 2, 5, "G.3.2.1"},   {2, 3, 2, 6, "G.3.2.2"},
    {2, 3, 2, 12, "G.3.2.3"},  {2, 3, 2, 21, "G.3.2.4"},  {2, 3, 2, 29, "G.3.2.5"},  {2, 3, 2, 35, "G.3.2.6"},
    {2, 3, 2, 46, "G.3.2.6"},  {2, 3, 2, 47, "G.3.2.7"},  {2, 3, 2, 53, "G.3.2.8"},  {2, 3, 2, 61, "G.3.2.9"},
    {2, 3, 2, 65, "G.3.2.9"},  {2, 3, 2, 66, ""},         {2, 1, 3, 0, ""},          {2, 0, 1, 0, ""},
    {2, 4, 1, 0, ""},
    // Place value: by level and sublevel alone; the index is not read.
    {1, 1, 1, 9, "PV.1.1.1"},  {1, 1, 2, 0, "PV.1.1.1"},  {1, 1, 3, 0, "PV.1.1.2"},  {1, 1, 4, 19, "PV.1.1.2"},
    {1, 1, 5, 0, ""},          {1, 2, 1, 0, "PV.2.1.1"},  {1, 2, 2, 0, "PV.2.1.1"},  {1, 2, 3, 0, "PV.2.1.2"},
    {1, 2, 4, 0, "PV.2.1.2"},  {1, 2, 5, 0, "PV.2.1.2"},  {1, 2, 6, 0, ""},          {1, 3, 1, 0, "PV.3.1.1"},
    {1, 3, 2, 0, "PV.3.1.1"},  {1, 3, 3, 0, "PV.3.1.2"},  {1, 3, 4, 0, "PV.3.1.2"},  {1, 3, 5, 0, "PV.3.1.3"},
    {1, 3, 6, 0, "PV.3.1.3"},  {1, 3, 7, 0, ""},          {1, 0, 1, 0, ""},          {1, 4, 1, 0, ""},
    // No subject.
    {3, 1, 1, 0, ""},          {255, 1, 1, 0, ""},
};
// clang-format on

TEST(TutorialNames, NamingTable) {
    for (const NameCase& c : kNameCases) {
        EXPECT_STREQ(TutorialNameFor(c.subject, c.level, c.sublevel, c.index, nullptr), c.expected)
            << "subject " << int(c.subject) << ", " << int(c.level) << "-" << int(c.sublevel) << ", index "
            << int(c.index);
    }
}

TEST(TutorialNames, FractionsTakeTheRecordsOwnIdAndNoRecordNamesNone) {
    CUR_QUESTION q = g_CurFractions_3_2[4];
    q.lessonId = "FS.3.1.40";
    // Level, sublevel and index do not matter for fractions.
    EXPECT_STREQ(TutorialNameFor(0, 1, 1, 0, &q), "FS.3.1.40");
    q.lessonId = nullptr;
    EXPECT_STREQ(TutorialNameFor(0, 3, 2, 4, &q), "");
    EXPECT_STREQ(TutorialNameFor(0, 3, 2, 4, nullptr), "");
    // Geometry and place value never read the record.
    EXPECT_STREQ(TutorialNameFor(2, 1, 1, 7, &g_CurFractions_1_1[0]), "G.1.1.3");
}

// A headless platform for the curriculum manager (it asks the facade for the
// locale) and a manager of our own.
class CurrentQuestion : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Options o;
        o.headless = true;
        o.profileDir = testsupport::MakeTempDir("tutorial-names") + "profiles/";
        o.titleDir = BRINEHOLD_TITLE_DIR;
        o.locale = "en-us";
        ASSERT_TRUE(Host::Init(o));
        m.reset(new CurManager());
        m->SetAutoLevel(false);
        m->SetRandomCur(false);  // each set is asked in index order
    }
    void TearDown() override {
        m.reset();
        Host::Shutdown();
    }

    // The name the hint would ask for now, from a buffer the size the caller
    // passes, filled with a mark first.
    std::string Name() { return Name(*m); }
    static std::string Name(CurManager& manager) {
        char buffer[64];
        memset(buffer, 'x', sizeof buffer);
        manager.CreateTutorialName(buffer);
        EXPECT_NE(memchr(buffer, '\0', sizeof buffer), nullptr);
        return buffer;
    }

    void GoTo(u8 subject, u8 level, u8 sublevel, u8 position) {
        m->SetCurType(subject);
        m->SetLevel(subject, level);
        m->SetSubLevel(subject, sublevel);
        m->SetCurIndex(subject, position);
        m->NextQuestion(true);
    }

    std::unique_ptr<CurManager> m;
};

TEST_F(CurrentQuestion, NamesTheQuestionSetUpLast) {
    GoTo(2, 1, 1, 7);
    ASSERT_EQ(gGlobalUser.m_diagIndex, 7);
    EXPECT_EQ(Name(), "G.1.1.3");
    GoTo(2, 1, 1, 6);
    EXPECT_EQ(Name(), "G.1.1.1");
    GoTo(2, 2, 2, 11);
    EXPECT_EQ(Name(), "G.1.2.1");
    GoTo(1, 2, 5, 3);
    EXPECT_EQ(Name(), "PV.2.1.2");
    GoTo(0, 3, 3, 12);
    ASSERT_NE(m->GetCurrentQuestion(0), nullptr);
    EXPECT_EQ(m->GetCurrentQuestion(0), &g_CurFractions_3_3[12]);
    EXPECT_EQ(Name(), g_CurFractions_3_3[12].lessonId);
    EXPECT_EQ(m->GetCurTypeGlue(), kTutorialFractions);
}

TEST_F(CurrentQuestion, PrintsTheIndexAndTheName) {
    GoTo(2, 2, 2, 45);
    testing::internal::CaptureStdout();
    std::string name = Name();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(name, "G.2.2.6");
    EXPECT_EQ(out, "Index 45\nCalling tutorial: 'G.2.2.6'\n");
}

TEST_F(CurrentQuestion, NoCurrentQuestionOrNoSubjectWritesTheEmptyName) {
    // A manager that never set up a question: fractions, with no record.
    CurManager fresh;
    ASSERT_EQ(fresh.GetCurType(), 0);
    ASSERT_EQ(fresh.GetCurrentQuestion(0), nullptr);
    EXPECT_EQ(Name(fresh), "");
    GoTo(2, 1, 1, 7);
    m->SetCurType(3);
    EXPECT_EQ(Name(), "");
    EXPECT_EQ(m->GetCurTypeGlue(), kTutorialNone);
}

// Whether the launcher takes this id for this kind; the search's lines are
// not wanted here.
bool Launches(TutorialCurriculumType type, const std::string& id) {
    TutorialManager fresh;
    testing::internal::CaptureStdout();
    fresh.LaunchTutorial(type, id.c_str(), 0, 0, 0, nullptr);
    testing::internal::GetCapturedStdout();
    return fresh.IsPending() && fresh.GetLessonId() == id && fresh.GetType() == type;
}

TutorialCurriculumType KindOf(u8 subject) {
    return subject == CUR_FRACTIONS     ? kTutorialFractions
           : subject == CUR_PLACE_VALUE ? kTutorialPlaceValue
                                        : kTutorialGeometry;
}

// Every record of every table, the British ones too, at every index of its
// set, names a lesson that the launcher takes for the record's subject; and
// no lesson of geometry or place value is left that no question asks for.
TEST(TutorialNames, EveryIdAnyRecordCanYieldIsInTheLaunchersLists) {
    std::set<std::string> yielded[3];
    int records = 0;
    for (const CUR_QUESTION_SET& set : g_CurQuestionSets) {
        for (const CUR_QUESTION* table : {set.table, set.britishTable}) {
            if (!table)
                continue;
            for (int i = 0; i < set.count; ++i) {
                const char* name = TutorialNameFor(set.subject, set.level, set.sublevel, u8(i), &table[i]);
                ++records;
                EXPECT_TRUE(Launches(KindOf(set.subject), name))
                    << "subject " << int(set.subject) << ", set " << int(set.level) << "-" << int(set.sublevel)
                    << (table == set.britishTable ? " (British)" : "") << ", index " << i << ": '" << name << "'";
                yielded[set.subject].insert(name);
            }
        }
    }
    EXPECT_EQ(records, 785 + 15 + 21 + 40 + 50 + 66);
    std::vector<std::string> g = tuttest::ExpectedGeometryIds(), pv = tuttest::ExpectedPlaceValueIds();
    EXPECT_EQ(yielded[CUR_GEOMETRY], std::set<std::string>(g.begin(), g.end()));
    EXPECT_EQ(yielded[CUR_PLACE_VALUE], std::set<std::string>(pv.begin(), pv.end()));
}

// The same through the manager itself: every question of every set, asked in
// turn, names a lesson that the launcher takes for the current kind.
TEST_F(CurrentQuestion, EveryQuestionTheManagerAsksNamesALaunchableLesson) {
    int asked = 0;
    for (const CUR_QUESTION_SET& set : g_CurQuestionSets) {
        testing::internal::CaptureStdout();
        GoTo(set.subject, set.level, set.sublevel, 0);
        testing::internal::GetCapturedStdout();
        for (int i = 0; i < set.count; ++i) {
            testing::internal::CaptureStdout();
            std::string name = Name();
            TutorialCurriculumType kind = m->GetCurTypeGlue();
            m->NextQuestion(false);
            testing::internal::GetCapturedStdout();
            ++asked;
            EXPECT_TRUE(Launches(kind, name)) << "subject " << int(set.subject) << ", set " << int(set.level) << "-"
                                              << int(set.sublevel) << ", question " << i << ": '" << name << "'";
        }
    }
    EXPECT_EQ(asked, 785);
}

}  // namespace
