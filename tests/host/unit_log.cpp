// The learning log: every record the modules write, as JSON lines in order.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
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

// Unlike a SetUp, Start is called by the test, which picks the player; it has to come before the
// log is used. One test needs other options and starts the platform itself.
class LearningLog : public ::testing::Test {
protected:
    void Start(int player) {
        // A new folder for each start means that the logs begin empty, so tests can count lines
        // from 0.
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

    // Parses without exceptions: a line that isn't JSON becomes a discarded value, so the results
    // keep the same indexes as the lines.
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
    // The log is one object for the whole run; asking again must not open another one.
    EXPECT_EQ(log, CAppManager::Instance()->GetLogFile());
    ASSERT_TRUE(log->IsProfileSet());

    char question[] = "3 [3] 4";
    Glib::ustring lesson = "G.1.1.1";
    // Some fields change form on the way to the file: the product id 0x0042B701 is written in
    // decimal as 4372225, and the null text of CDebugInfo becomes an empty string. The timed
    // records reach up to 65535 and down to 0.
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
        // The record is freed as soon as Append returns, so the log can't hold on to it or write
        // it later.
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
    // An ASSERT, because the loop below uses the indexes of mine on expected: with more lines than
    // the 23 expected it would read past the end of the array.
    ASSERT_EQ(mine.size(), sizeof expected / sizeof expected[0]);
    // The lines are compared as text, not as parsed JSON, so the order of the fields and the lack
    // of spaces count as well.
    for (size_t i = 0; i < mine.size(); ++i)
        EXPECT_EQ(mine[i], expected[i]) << "record " << i;
    EXPECT_EQ(ReadLines(extra_), mine) << "--log gets the same lines";
}

TEST_F(LearningLog, RecordsCarryTheTickTheyWereWrittenIn) {
    Start(2);
    CLogFile* log = CAppManager::Instance()->GetLogFile();
    CGameStart start("TRM");
    // Written before the first pump, when no tick has begun; such records carry -1.
    log->Append(start);
    ASSERT_TRUE(PlatformPumpTick());  // tick 0
    ASSERT_TRUE(PlatformPumpTick());  // tick 1
    CGameExit exit;
    // Two ticks have been pumped, numbered 0 and 1, so this record carries the later of them.
    log->Append(exit);
    std::vector<Json> lines = Parse(ReadLines(profiles_ + "/player2/learning.log"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["tick"], -1);
    EXPECT_EQ(lines[1]["tick"], 1);
    EXPECT_EQ(lines[1]["type"], "CGameExit");
}

TEST_F(LearningLog, WithoutAProfileRecordsGoToTheExtraLogOnly) {
    // Player 3 is the guest, who has no profile and so no log file: the path is empty, while the
    // log object itself is still there to be called.
    Start(3);
    CLogFile* log = CAppManager::Instance()->GetLogFile();
    EXPECT_FALSE(log->IsProfileSet());
    EXPECT_EQ(log->GetPath(), "");
    CTitleExit exit(1);  // the title exit is written without the profile check
    // Having no player's log doesn't count as a failure. Append returns true because the extra log
    // took the record.
    EXPECT_TRUE(log->Append(exit));
    std::vector<Json> lines = Parse(ReadLines(extra_));
    ASSERT_EQ(lines.size(), 1u);
    // dump gives the fields back in file order because Json is the ordered kind; nlohmann's
    // default type would sort them by name.
    EXPECT_EQ(lines[0].dump(), R"({"tick":-1,"type":"CTitleExit","reason":1})");
    EXPECT_TRUE(ReadLines(profiles_ + "/player3/learning.log").empty());
}

TEST_F(LearningLog, TextsThatAreNotUtf8OrNeedEscapesStayOneValidLine) {
    Start(1);
    CLogFile* log = CAppManager::Instance()->GetLogFile();
    // The question holds a line break, quotes, a backslash and a tab, all valid in JSON once
    // escaped. The answer starts with two bytes that can't occur in UTF-8 at all.
    CCorrectAnswer a(1, "line\nbreak \"quoted\" \\ tab\t", "\xff\xfe bad bytes");
    EXPECT_TRUE(log->Append(a));
    std::vector<std::string> raw = ReadLines(log->GetPath());
    // A line break written as it is would have made two lines of this record.
    ASSERT_EQ(raw.size(), 1u);
    Json j = Json::parse(raw[0], nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << raw[0];
    EXPECT_EQ(j["question"], "line\nbreak \"quoted\" \\ tab\t");
    // The bad bytes can't come back as they were, so the check asks just for a string and leaves
    // open what stands in their place.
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
    // The result covers both files: one failed write makes it false, though the player's log got
    // its line, as the next check shows.
    EXPECT_FALSE(CAppManager::Instance()->GetLogFile()->Append(up));
    EXPECT_EQ(ReadLines(profiles_ + "/player1/learning.log").size(), 1u);
}

// A disk that fills up in the middle of a record: the record does not reach
// the file at all (what did is cut back off), and the next run's records
// stand on lines of their own; every line is one whole record.
TEST_F(LearningLog, ARecordThatDoesNotFitLeavesNothingAndTheNextRunWritesWholeLines) {
    Start(1);
    const std::string path = profiles_ + "/player1/learning.log";
    CGameAreaStart first("11");
    ASSERT_TRUE(CAppManager::Instance()->GetLogFile()->Append(first));
    const std::string before = ReadFile(path);

    // The first run: the file may grow by only 20 more bytes, less than a
    // record, so the write falls short half-way.
    pid_t pid = fork();
    // The child has the running platform from the parent and does the short write in its place, so
    // the size limit falls on the child alone and the parent can go on writing afterwards.
    if (pid == 0) {
        // By default this signal ends the process when a write passes the size limit. Ignored, the
        // write fails with an error that Append can report.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit;
        // The limit is on the size of the whole file, not on what is added, so the bytes already
        // there are counted in. The first 20 bytes of the record would fit and the rest would not.
        limit.rlim_cur = limit.rlim_max = before.size() + 20;
        setrlimit(RLIMIT_FSIZE, &limit);
        CWrongAnswer wrong(18, "How many corners has a hexagon?", "6");
        const bool written = CAppManager::Instance()->GetLogFile()->Append(wrong);
        // _exit leaves at once, without running the exit handlers and flushing the buffers copied
        // from the parent, which the parent will deal with itself. Code 0 means that Append
        // reported the failure.
        _exit(written ? 1 : 0);
    }
    int status = -1;
    waitpid(pid, &status, 0);
    // Rules out that the child was killed by a signal; the exit code below has a meaning only
    // after a normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the short write is reported";
    EXPECT_EQ(ReadFile(path), before) << "nothing of the record that did not fit";

    // The second run.
    CGameAreaExit exit;
    // The parent knows nothing of the child's failed write. It finds the file as the child left
    // it, so any remains of the torn record would show up in front of this one.
    ASSERT_TRUE(CAppManager::Instance()->GetLogFile()->Append(exit));
    std::vector<std::string> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines)
        EXPECT_FALSE(Json::parse(line, nullptr, false).is_discarded()) << line;
    EXPECT_EQ(Json::parse(lines[1])["type"], "CGameAreaExit");
}

// A log whose last line has no end (written by some other program, or by a
// run killed in the middle of a write on another system): the first new
// record starts a line of its own instead of being glued onto it.
TEST_F(LearningLog, ALastLineWithoutItsEndIsEndedBeforeTheNextRecord) {
    Start(1);
    const std::string path = profiles_ + "/player1/learning.log";
    CGameAreaStart first("11");
    ASSERT_TRUE(CAppManager::Instance()->GetLogFile()->Append(first));
    const std::string whole = ReadFile(path);
    // Replaces the log with its old text plus half a record and no line end, while the platform is
    // running and has already written to it.
    WriteFile(path, whole + "{\"tick\":5,\"type\":\"CWro");
    CGameAreaExit exit;
    // The log must look at the end of the file as it is now. Going by its own last write, which
    // did end in a line break, it would glue this record onto the torn line.
    ASSERT_TRUE(CAppManager::Instance()->GetLogFile()->Append(exit));
    CGameExit gameExit;
    ASSERT_TRUE(CAppManager::Instance()->GetLogFile()->Append(gameExit));
    std::vector<std::string> lines = ReadLines(path);
    // The four lines are the first record, the torn one and the two new ones.
    ASSERT_EQ(lines.size(), 4u) << ReadFile(path);
    // The torn line isn't valid JSON, so it is compared as text and is the one line here that no
    // record may have changed.
    EXPECT_EQ(lines[1], "{\"tick\":5,\"type\":\"CWro") << "the torn line stays as it was";
    EXPECT_EQ(Json::parse(lines[2], nullptr, false)["type"], "CGameAreaExit");
    EXPECT_EQ(Json::parse(lines[3], nullptr, false)["type"], "CGameExit");
}

}  // namespace
