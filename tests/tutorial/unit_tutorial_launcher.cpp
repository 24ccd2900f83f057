// The launcher: its lists of lesson ids, which requests it keeps, and what it
// pushes at the next tick. The pushed applications are lesson recorders that
// stand where Plenwick (the title folder) and the platform's tutorial
// application (the platform's tutorial folder) would be; each writes its name
// and start-up text to a trace when it is created.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AmbrelBaseGlue.h"
#include "AppManager.h"
#include "HostRuntime.h"
#include "RunConsole.h"
#include "TutorialTestSupport.h"
#include "curriculum/TutorialManager.h"

namespace {

template <typename List>
std::vector<std::string> Ids(const List& list) {
    std::vector<std::string> out;
    for (const auto& record : list)
        out.push_back(record.id.raw());
    return out;
}

TEST(TutorialLists, HoldTheCatalogueInOrder) {
    TutorialManager t;
    EXPECT_EQ(Ids(t.GetFractionsIds()), tuttest::ExpectedFractionsIds());
    EXPECT_EQ(Ids(t.GetGeometryIds()), tuttest::ExpectedGeometryIds());
    EXPECT_EQ(Ids(t.GetPlaceValueIds()), tuttest::ExpectedPlaceValueIds());
    EXPECT_EQ(t.GetFractionsIds().size() + t.GetGeometryIds().size() + t.GetPlaceValueIds().size(), 196u);
    // Filling again starts from empty lists.
    t.initTutorialData();
    EXPECT_EQ(t.GetFractionsIds().size(), 154u);
    EXPECT_EQ(t.GetGeometryIds().size(), 35u);
    EXPECT_EQ(t.GetPlaceValueIds().size(), 7u);
}

struct RequestCase {
    TutorialCurriculumType type;
    const char* id;
    bool kept;
};

// clang-format off
const RequestCase kRequests[] = {
    {kTutorialFractions, "F.1.1.1", true},    {kTutorialFractions, "F.3.1.9", true},
    {kTutorialFractions, "F.3.1.10", true},   {kTutorialFractions, "FS.3.1.66", true},
    {kTutorialFractions, "FS.2.1.8", true},   {kTutorialGeometry, "G.1.1.1", true},
    {kTutorialGeometry, "G.3.2.9", true},     {kTutorialPlaceValue, "PV.1.1.2", true},
    {kTutorialPlaceValue, "PV.3.1.3", true},
    // Not in the catalogue.
    {kTutorialFractions, "F.3.1.67", false},  {kTutorialFractions, "F.3.1.09", false},
    {kTutorialFractions, "FS.1.1.4", false},  {kTutorialFractions, "F.1.2.1", false},
    {kTutorialGeometry, "G.1.1.6", false},    {kTutorialGeometry, "G.1.3.1", false},
    {kTutorialPlaceValue, "PV.2.1.3", false}, {kTutorialFractions, "", false},
    // Exact texts only.
    {kTutorialFractions, "f.1.1.1", false},   {kTutorialGeometry, "G.1.1.1 ", false},
    {kTutorialGeometry, "G.1.1", false},
    // A listed id of another kind.
    {kTutorialFractions, "G.1.1.1", false},   {kTutorialGeometry, "PV.1.1.1", false},
    {kTutorialPlaceValue, "F.1.1.1", false},
    // Kinds the launcher has no list for.
    {kTutorialNone, "F.1.1.1", false},        {TutorialCurriculumType(4), "G.1.1.1", false},
    {TutorialCurriculumType(1), "PV.1.1.1", false},
};
// clang-format on

TEST(TutorialRequests, KeepsOnlyListedIdsOfTheirKind) {
    for (const RequestCase& c : kRequests) {
        TutorialManager t;
        testing::internal::CaptureStdout();
        t.LaunchTutorial(c.type, c.id, 0, 0, 0, nullptr);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(t.IsPending(), c.kept) << int(c.type) << " '" << c.id << "'";
        EXPECT_EQ(t.GetType(), c.kept ? c.type : kTutorialNone) << int(c.type) << " '" << c.id << "'";
        EXPECT_EQ(t.GetLessonId().raw(), c.kept ? c.id : "") << int(c.type) << " '" << c.id << "'";
    }
    TutorialManager t;
    t.LaunchTutorial(kTutorialFractions, nullptr, 0, 0, 0, nullptr);
    EXPECT_FALSE(t.IsPending());
}

std::string CompareLine(int position, const std::string& listed, const std::string& asked) {
    return "Geo " + std::to_string(position) + " : compare " + listed + " & " + asked + "\n";
}

TEST(TutorialRequests, PrintsOneComparisonPerEntrySearched) {
    TutorialManager t;
    testing::internal::CaptureStdout();
    t.LaunchTutorial(kTutorialGeometry, "G.9.9.9", 0, 0, 0, nullptr);
    std::string unlisted = testing::internal::GetCapturedStdout();
    std::string expected;
    std::vector<std::string> geometry = tuttest::ExpectedGeometryIds();
    for (size_t i = 0; i < geometry.size(); ++i)
        expected += CompareLine(int(i), geometry[i], "G.9.9.9");
    EXPECT_EQ(unlisted, expected);

    testing::internal::CaptureStdout();
    t.LaunchTutorial(kTutorialPlaceValue, "PV.2.1.1", 0, 0, 0, nullptr);
    std::string listed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(listed, CompareLine(0, "PV.1.1.1", "PV.2.1.1") + CompareLine(1, "PV.1.1.2", "PV.2.1.1") +
                          CompareLine(2, "PV.2.1.1", "PV.2.1.1"));

    testing::internal::CaptureStdout();
    t.LaunchTutorial(kTutorialNone, "G.1.1.1", 0, 0, 0, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// A headless platform whose title folder holds the Plenwick recorder and whose
// tutorial folder holds the Tuvory recorder.
class Launching : public ::testing::Test {
protected:
    void SetUp() override {
        std::string dir = testsupport::MakeTempDir("tutorial-launch");
        trace_ = dir + "/pushed.txt";
        setenv("LESSON_RECORDER_TRACE", trace_.c_str(), 1);
        Host::Options o;
        o.headless = true;
        o.profileDir = dir + "/profiles/";
        o.titleDir = RECORDER_TITLE_DIR;
        o.platformDir = RECORDER_PLATFORM_DIR;
        ASSERT_TRUE(Host::Init(o));
    }
    void TearDown() override {
        unsetenv("LESSON_RECORDER_TRACE");
        Host::Shutdown();
    }

    // Runs the launch of the next tick and returns its result; what was
    // pushed is on the trace, and it leaves the stack again at once.
    int NextTick(TutorialManager& t) {
        U32 before = Host::NowMs();
        int launched = t.ReallyLaunchTutorial();
        slept_ = Host::NowMs() - before;
        CAppManager::Instance()->PopApp();
        return launched;
    }

    void Request(TutorialManager& t, TutorialCurriculumType type, const char* id) {
        testing::internal::CaptureStdout();
        t.LaunchTutorial(type, id, 0, 0, 0, nullptr);
        testing::internal::GetCapturedStdout();
    }

    std::vector<std::string> Pushed() const { return testsupport::ReadLines(trace_); }

    std::string trace_;
    U32 slept_ = 0;
};

TEST_F(Launching, EachKindPushesItsApplicationWithItsStartUpText) {
    struct Case {
        TutorialCurriculumType type;
        const char* id;
        const char* pushed;
    } cases[] = {
        {kTutorialGeometry, "G.1.2.1", "Plenwick 'G.1.2.1'"},
        {kTutorialFractions, "F.2.1.5", "Tuvory 'tutorialId=F.2.1.5'"},
        {kTutorialFractions, "FS.3.1.40", "Tuvory 'tutorialId=FS.3.1.40'"},
        {kTutorialPlaceValue, "PV.3.1.2", "Tuvory 'tutorialId=PV.3.1.2'"},
    };
    TutorialManager t;
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        Request(t, c.type, c.id);
        EXPECT_EQ(NextTick(t), 1) << c.id;
        EXPECT_FALSE(t.IsPending()) << c.id;
        EXPECT_EQ(slept_, 1u) << c.id << ": the launch sleeps 1 ms";
        expected.push_back(c.pushed);
        EXPECT_EQ(Pushed(), expected) << c.id;
        // Pending is cleared: the tick after runs as usual and pushes nothing.
        EXPECT_EQ(NextTick(t), 0) << c.id;
        EXPECT_EQ(slept_, 0u) << c.id;
        EXPECT_EQ(Pushed(), expected) << c.id;
    }
}

TEST_F(Launching, NothingPendingOrAnUnknownIdPushesNothing) {
    TutorialManager t;
    EXPECT_EQ(NextTick(t), 0);
    Request(t, kTutorialGeometry, "G.4.1.1");
    Request(t, kTutorialFractions, "tutorialId=F.1.1.1");
    EXPECT_EQ(NextTick(t), 0);
    EXPECT_TRUE(Pushed().empty());
}

TEST_F(Launching, ALaterRequestReplacesTheEarlierOne) {
    TutorialManager t;
    Request(t, kTutorialFractions, "F.1.1.1");
    Request(t, kTutorialGeometry, "G.2.2.6");
    EXPECT_EQ(NextTick(t), 1);
    EXPECT_EQ(Pushed(), (std::vector<std::string>{"Plenwick 'G.2.2.6'"}));
}

// A request that fails must not change the kind of the lesson still pending:
// the geometry lesson goes to Plenwick with its bare id, not to the platform's
// application as a fractions lesson.
TEST_F(Launching, AFailedRequestLeavesThePendingLessonAndItsKind) {
    TutorialManager t;
    Request(t, kTutorialGeometry, "G.1.1.3");
    Request(t, kTutorialFractions, "F.9.9.9");
    EXPECT_TRUE(t.IsPending());
    EXPECT_EQ(t.GetType(), kTutorialGeometry);
    EXPECT_EQ(NextTick(t), 1);

    Request(t, kTutorialPlaceValue, "PV.1.1.1");
    Request(t, kTutorialGeometry, "PV.1.1.1");
    Request(t, TutorialCurriculumType(7), "PV.1.1.1");
    EXPECT_EQ(NextTick(t), 1);
    EXPECT_EQ(Pushed(), (std::vector<std::string>{"Plenwick 'G.1.1.3'", "Tuvory 'tutorialId=PV.1.1.1'"}));
}

TEST_F(Launching, TheFacadeMakesTheManagerOnFirstUse) {
    delete TutorialManager::mState;
    TutorialManager::mState = nullptr;
    testing::internal::CaptureStdout();
    gAmbrelBase.LaunchTutorial(kTutorialGeometry, "G.3.1.6", 0, 0, 0, nullptr);
    testing::internal::GetCapturedStdout();
    ASSERT_NE(TutorialManager::mState, nullptr);
    TutorialManager* made = TutorialManager::mState;
    testing::internal::CaptureStdout();
    gAmbrelBase.LaunchTutorial(kTutorialGeometry, "G.1.1.1", 0, 0, 0, nullptr);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(TutorialManager::mState, made) << "the second request uses the same manager";
    EXPECT_EQ(NextTick(*made), 1);
    EXPECT_EQ(Pushed(), (std::vector<std::string>{"Plenwick 'G.1.1.1'"}));
    delete TutorialManager::mState;
    TutorialManager::mState = nullptr;
}

}  // namespace
