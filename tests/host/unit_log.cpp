// The learning log: every record the modules write, as JSON lines in order.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>
#include "AppManager.h"
#include "HostRuntime.h"
#include "LogData.h"
#include "RunConsole.h"

using namespace testsupport;
using namespace LogData::Ambrel;
using Json = nlohmann::ordered_json;

namespace {

class LearningLog : public ::testing::Test {
protected:
    void Start(int player) {
        profiles_ = MakeTempDir("log");
        extra_ = profiles_ + "/extra.log";
        Host::Options o;
        o.headless = true;
        o.profileDir = profiles_;
        o.player = player;
        o.titleDir = BRINEHOLD_TITLE_DIR;
        o.logPath = extra_;
        ASSERT_TRUE(Host::Init(o));
    }
    void TearDown() override { Host::Shutdown(); }

    static std::vector<Json> Parse(const std::vector<std::string>& lines) {
        std::vector<Json> out;
        for (const std::string& l : lines)
            out.push_back(Json::parse(l, nullptr, false));
        return out;
    }

    std::string profiles_, extra_;
};

TEST_F(LearningLog, EveryRecordIsOneJsonLineWithItsFieldsInOrder) {
    Start(1);
    CLogFile* log = CAppManager::Instance()->GetLogFile();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log, CAppManager::Instance()->GetLogFile());
    ASSERT_TRUE(log->IsProfileSet());

    char question[] = "3 [3] 4";
    Glib::ustring lesson = "G.1.1.1";
    std::vector<CLogData*> records = {
        new CTitleStart(0x0042B701, "152-11701", "1.0.0.1", 1),
        new CGameStart("PM"),
        new CGameAreaStart("11"),
        new CActivityStart("LK", "", "F2.3"),
        new CHintRequest(17, question),
        new CCorrectAnswer(17, "1/2 of 4", "2"),
        new CWrongAnswer(18, "1/3 of 9", "2"),
        new CSemiCorrectAnswer(19, "q", "a"),
        new CCorrectAnswerTimed(20, "q", "a", 1500),
        new CWrongAnswerTimed(21, "q", "a", 65535),
        new CSemiCorrectAnswerTimed(22, "q", "a", 0),
        new CActivityPause(),
        new CActivityUnpause(),
        new CLevelUp("F2.4"),
        new CLevelDown("P1.1"),
        new CAchievementEarned(23),
        new CTutorialStart(lesson),
        new CTutorialExit(),
        new CDebugInfo(0, static_cast<const char*>(nullptr)),
        new CActivityExit(0, 5),
        new CGameAreaExit(),
        new CGameExit(),
        new CTitleExit(3),
    };
    for (CLogData* r : records) {
        EXPECT_TRUE(log->Append(*r));
        delete r;
    }
    // Written out by hand: type, then the fields in the order they are given.
    const char* expected[] = {
        R"({"tick":-1,"type":"CTitleStart","productId":4372225,"partNumber":"152-11701","packageVersion":"1.0.0.1","flag":1})",
        R"({"tick":-1,"type":"CGameStart","mode":"PM"})",
        R"({"tick":-1,"type":"CGameAreaStart","area":"11"})",
        R"({"tick":-1,"type":"CActivityStart","activity":"LK","detail":"","level":"F2.3"})",
        R"({"tick":-1,"type":"CHintRequest","skill":17,"question":"3 [3] 4"})",
        R"({"tick":-1,"type":"CCorrectAnswer","skill":17,"question":"1/2 of 4","answer":"2"})",
        R"({"tick":-1,"type":"CWrongAnswer","skill":18,"question":"1/3 of 9","answer":"2"})",
        R"({"tick":-1,"type":"CSemiCorrectAnswer","skill":19,"question":"q","answer":"a"})",
        R"({"tick":-1,"type":"CCorrectAnswerTimed","skill":20,"question":"q","answer":"a","time":1500})",
        R"({"tick":-1,"type":"CWrongAnswerTimed","skill":21,"question":"q","answer":"a","time":65535})",
        R"({"tick":-1,"type":"CSemiCorrectAnswerTimed","skill":22,"question":"q","answer":"a","time":0})",
        R"({"tick":-1,"type":"CActivityPause"})",
        R"({"tick":-1,"type":"CActivityUnpause"})",
        R"({"tick":-1,"type":"CLevelUp","level":"F2.4"})",
        R"({"tick":-1,"type":"CLevelDown","level":"P1.1"})",
        R"({"tick":-1,"type":"CAchievementEarned","achievement":23})",
        R"({"tick":-1,"type":"CTutorialStart","name":"G.1.1.1"})",
        R"({"tick":-1,"type":"CTutorialExit"})",
        R"({"tick":-1,"type":"CDebugInfo","code":0,"text":""})",
        R"({"tick":-1,"type":"CActivityExit","value":0,"outcome":5})",
        R"({"tick":-1,"type":"CGameAreaExit"})",
        R"({"tick":-1,"type":"CGameExit"})",
        R"({"tick":-1,"type":"CTitleExit","reason":3})",
    };
    std::vector<std::string> mine = ReadLines(log->GetPath());
    EXPECT_EQ(log->GetPath(), profiles_ + "/player1/learning.log");
    ASSERT_EQ(mine.size(), sizeof expected / sizeof expected[0]);
    for (size_t i = 0; i < mine.size(); ++i)
        EXPECT_EQ(mine[i], expected[i]) << "record " << i;
    EXPECT_EQ(ReadLines(extra_), mine) << "--log gets the same lines";
}

TEST_F(LearningLog, RecordsCarryTheTickTheyWereWrittenIn) {
    Start(2);
    CLogFile* log = CAppManager::Instance()->GetLogFile();
    CGameStart start("TRM");
    log->Append(start);
    ASSERT_TRUE(PlatformPumpTick());  // tick 0
    ASSERT_TRUE(PlatformPumpTick());  // tick 1
    CGameExit exit;
    log->Append(exit);
    std::vector<Json> lines = Parse(ReadLines(profiles_ + "/player2/learning.log"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["tick"], -1);
    EXPECT_EQ(lines[1]["tick"], 1);
    EXPECT_EQ(lines[1]["type"], "CGameExit");
}

TEST_F(LearningLog, WithoutAProfileRecordsGoToTheExtraLogOnly) {
    Start(3);
    CLogFile* log = CAppManager::Instance()->GetLogFile();
    EXPECT_FALSE(log->IsProfileSet());
    EXPECT_EQ(log->GetPath(), "");
    CTitleExit exit(1);  // the title exit is written without the profile check
    EXPECT_TRUE(log->Append(exit));
    std::vector<Json> lines = Parse(ReadLines(extra_));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].dump(), R"({"tick":-1,"type":"CTitleExit","reason":1})");
    EXPECT_TRUE(ReadLines(profiles_ + "/player3/learning.log").empty());
}

TEST_F(LearningLog, TextsThatAreNotUtf8OrNeedEscapesStayOneValidLine) {
    Start(1);
    CLogFile* log = CAppManager::Instance()->GetLogFile();
    CCorrectAnswer a(1, "line\nbreak \"quoted\" \\ tab\t", "\xff\xfe bad bytes");
    EXPECT_TRUE(log->Append(a));
    std::vector<std::string> raw = ReadLines(log->GetPath());
    ASSERT_EQ(raw.size(), 1u);
    Json j = Json::parse(raw[0], nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << raw[0];
    EXPECT_EQ(j["question"], "line\nbreak \"quoted\" \\ tab\t");
    EXPECT_TRUE(j["answer"].is_string());
}

TEST_F(LearningLog, AnUnwritableExtraLogIsReportedAndThePlayersLogStillWritten) {
    profiles_ = MakeTempDir("log-bad");
    Host::Options o;
    o.headless = true;
    o.profileDir = profiles_;
    o.logPath = profiles_ + "/no/such/folder/extra.log";
    ASSERT_TRUE(Host::Init(o));
    CLevelUp up("G1.2");
    EXPECT_FALSE(CAppManager::Instance()->GetLogFile()->Append(up));
    EXPECT_EQ(ReadLines(profiles_ + "/player1/learning.log").size(), 1u);
}

}  // namespace
