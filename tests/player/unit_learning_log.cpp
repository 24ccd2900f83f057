// The learning log written from game-state changes and by the Gadgets and the
// curriculum: the JSON lines of a story path, a practice Gadget and an exit
// forced during a Gadget, driven through Game::SetState over the game's
// screens.
#include <cstdio>

#include "AmbrelBaseGlue.h"
#include "AmbrelFS.h"
#include "File.h"
#include "PlayerTestSupport.h"
#include "VMZ_Logging.h"

using namespace playertest;
using nlohmann::json;

namespace {

json Rec(const char* type) { return json{{"type", type}}; }
json GameStart(const char* mode) { return json{{"type", "CGameStart"}, {"mode", mode}}; }
json AreaStart(const char* area) { return json{{"type", "CGameAreaStart"}, {"area", area}}; }
json ActivityStart(const std::string& activity, const char* level) {
    return json{{"type", "CActivityStart"}, {"activity", activity}, {"detail", ""}, {"level", level}};
}
json ActivityExit(int outcome) { return json{{"type", "CActivityExit"}, {"value", 0}, {"outcome", outcome}}; }

// The activity code of each Gadget state.
std::string ActivityOf(GameStateId gadget) {
    switch (gadget) {
    case 8:
        return "LK";
    case 9:
        return "PP";
    case 10:
        return "SS";
    case 12:
        return "SF";
    case 13:
        return "BB";
    }
    return "?";
}

class LearningLog : public PlayerTest {
protected:
    void SetUp() override {
        Start(1);
        StartFrameModulesOnce();
        // The title screen loads its picture from the generated data.
        std::snprintf(g_pathprefix, sizeof g_pathprefix, "%sdata/", BRINEHOLD_TITLE_DIR);
        FileManager::Init();
        // Into the menus the way the boot does: nothing is logged before the
        // title has been left.
        Switch(5);
        Switch(6);
        ASSERT_TRUE(LogRecords().empty());
    }
    void TearDown() override {
        Game::KillState();
        FileManager::Shutdown();
        PlayerTest::TearDown();
    }
    void Switch(GameStateId id) {
        Game::SetState(id);
        ASSERT_TRUE(RunUntilState(id)) << "state " << id;
    }
    // The screen that is on calls StartNextLevel; the switch follows.
    void NextLevel() {
        gGlobalUser.StartNextLevel();
        Game::Loop();
        Game::Loop();
    }
};

}  // namespace

TEST_F(LearningLog, StoryPathThroughALevelItsGadgetAndTheNextLevel) {
    gCurManager.SetLevel(1, 2);  // place value, the subject the Gadget asks
    gCurManager.SetSubLevel(1, 3);

    gGlobalUser.SetCurrentLevel(5);  // a new game starts with its cut-scene
    Switch(14);
    NextLevel();  // cut-scene 5 -> level 6
    EXPECT_EQ(Game::GetState(), 7u);
    // Level 6 -> its Gadget's tutorial. The cut-scene player takes the
    // queued tutorial when it is built, so it is read before the switch.
    gGlobalUser.StartNextLevel();
    const u8 tutorial = gGlobalUser.GetGadgetTutorial();
    Game::Loop();
    Game::Loop();
    EXPECT_EQ(Game::GetState(), 15u);
    EXPECT_EQ(gGlobalUser.GetGadgetTutorial(), 0);
    // The cut-scene player plays the queued tutorial, then starts its Gadget.
    const GameStateId gadgetOfTutorial[5] = {13, 8, 9, 10, 12};  // codes 34 to 38
    ASSERT_TRUE(tutorial >= 34 && tutorial <= 38) << int(tutorial);
    const GameStateId gadget = gadgetOfTutorial[tutorial - 34];
    gGlobalUser.QueueGadgetTutorial(0);
    Switch(gadget);
    gGlobalUser.m_gadgetRatingSecond = 1;
    NextLevel();  // Gadget -> level 7
    EXPECT_EQ(gGlobalUser.GetCurrentLevel(), 7);
    Switch(6);  // quit to the menus

    // clang-format off
    const std::vector<json> expected = {
        GameStart("PM"),
        AreaStart("11"),
        ActivityStart(ActivityOf(gadget), "P2.3"),
        ActivityExit(1),
        Rec("CGameAreaExit"),
        AreaStart("12"),
        Rec("CGameAreaExit"),
        Rec("CGameExit"),
    };
    // clang-format on
    EXPECT_EQ(LogRecords(), expected);
}

TEST_F(LearningLog, PracticeGadgetFromTheTrainingRoom) {
    gGlobalUser.m_playMode = GlobalUser::kPlayModePractice;
    gGlobalUser.SetCurriculumLevel(41);
    gCurManager.SetLevel(0, 3);
    Switch(9);
    gGlobalUser.m_gadgetNoFirstTryRight = 1;
    gGlobalUser.m_gadgetRatingLowest = 1;
    Switch(6);  // back to the training room

    const std::vector<json> expected = {
        GameStart("TRM"), AreaStart("PP"),      ActivityStart("PP", "F3.1"),
        ActivityExit(2),  Rec("CGameAreaExit"), Rec("CGameExit"),
    };
    EXPECT_EQ(LogRecords(), expected);
}

TEST_F(LearningLog, AnExitForcedDuringAGadgetEndsItWithOutcome5) {
    // The save game was loaded at the start of the run (a new one here); the
    // file it wrote goes, so that the forced exit's own save shows.
    ASSERT_FALSE(gGlobalUser.LoadSaveGame());
    ASSERT_EQ(std::remove(SavePath().c_str()), 0);
    gGlobalUser.SetCurrentLevel(40);
    Switch(7);
    Switch(15);
    // A Gadget's screen loads the level its Gadget record names.
    gGlobalUser.SetCurriculumLevel(39);
    Switch(12);
    gGlobalUser.m_gadgetRatingBest = 1;  // the forced exit takes precedence
    ForceLogMessage();
    ASSERT_TRUE(RunUntilState(6));

    const std::vector<json> expected = {
        GameStart("PM"),  // from the menu into the platformer
        ActivityStart("SF", "F1.1"),
        ActivityExit(5),
        Rec("CGameAreaExit"),
        Rec("CGameExit"),
    };
    EXPECT_EQ(LogRecords(), expected);
    // The run's save was written as well.
    EXPECT_EQ(ReadSave().size(), 176u);
}

TEST_F(LearningLog, ActivityOutcomesAndChangesThatWriteNothing) {
    struct Case {
        const char* name;
        u8 noFirstTry, rated;
        int outcome;
    };
    const Case cases[] = {{"rated", 0, 1, 1}, {"no first-try right", 1, 1, 2}, {"left before the summary", 0, 0, 3}};
    gGlobalUser.m_playMode = GlobalUser::kPlayModePractice;
    // A Gadget's screen loads the level its Gadget record names.
    gGlobalUser.SetCurriculumLevel(39);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Switch(13);
        std::vector<json> before = LogRecords();
        Switch(13);  // the same Gadget again: nothing
        EXPECT_EQ(LogRecords().size(), before.size());
        gGlobalUser.m_gadgetNoFirstTryRight = c.noFirstTry;
        gGlobalUser.m_gadgetRatingThird = c.rated;
        Switch(6);
        std::vector<json> after = LogRecords();
        ASSERT_EQ(after.size(), before.size() + 3);
        EXPECT_EQ(after[before.size()], ActivityExit(c.outcome));
    }
    // Entering the platformer on a level without an area code.
    std::vector<json> before = LogRecords();
    gGlobalUser.SetCurrentLevel(32);
    Switch(7);
    std::vector<json> after = LogRecords();
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.back(), GameStart("PM"));
}

TEST_F(LearningLog, QuestionTextsAreEscapedAnswersAndLevelCodesAreNot) {
    Ambrel_LogCorrectAnswer(17, "3 # 4 (x)", "#2");
    Ambrel_LogWrongAnswer(18, "50%", "1/2");
    Ambrel_LogHintRequest(19, "#$%()*@^}~{");
    Ambrel_LogLevelUp('G', 2, 3);
    Ambrel_LogLevelDown('F', 1, 12);
    Ambrel_LogPYLStart('F', 1, 1);
    Ambrel_LogPYLEnd('F', 1, 1);
    // clang-format off
    const std::vector<json> expected = {
        {{"type", "CCorrectAnswer"}, {"skill", 17}, {"question", "3 [3] 4 [9]x[0]"}, {"answer", "#2"}},
        {{"type", "CWrongAnswer"}, {"skill", 18}, {"question", "50[5]"}, {"answer", "1/2"}},
        {{"type", "CHintRequest"}, {"skill", 19}, {"question", "[3][4][5][9][0][8][2][6][7][1]{"}},
        {{"type", "CLevelUp"}, {"level", "G2.3"}},
        {{"type", "CLevelDown"}, {"level", "F1.12"}},
    };
    // clang-format on
    EXPECT_EQ(LogRecords(), expected);
}

TEST(LogParse, AnAllSpecialTextGrowsThreefold) {
    std::string text(200, '~');
    char* out = nullptr;
    Ambrel_LogParse(text.c_str(), &out);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(strlen(out), 600u);
    EXPECT_EQ(std::string(out, 6), "[1][1]");
    delete[] out;
    Ambrel_LogParse("", &out);
    EXPECT_STREQ(out, "");
    delete[] out;
}

TEST(LogTables, AreaAndActivityCodes) {
    const std::pair<int, const char*> areas[] = {
        {6, "11"},  {9, "14"},    {14, "24"},    {19, "34"},    {24, "44"},    {26, "51"},   {28, "53"},
        {30, "54"}, {5, nullptr}, {29, nullptr}, {32, nullptr}, {44, nullptr}, {39, nullptr}};
    for (const auto& a : areas) {
        const char* code = GamePlayAreaCode(a.first);
        if (a.second)
            EXPECT_STREQ(code, a.second) << a.first;
        else
            EXPECT_EQ(code, nullptr) << a.first;
    }
    for (GameStateId g : {8u, 9u, 10u, 12u, 13u})
        EXPECT_EQ(ActivityCode(g), ActivityOf(g));
    EXPECT_EQ(ActivityCode(11), nullptr);
    EXPECT_STREQ(GamePlayModeTable[0], "PM");
    EXPECT_STREQ(GamePlayModeTable[1], "TRM");
}
