// The whole story played headless by the playthrough driver, from a fresh
// profile to the quit after the credits: judged by the learning log, the
// audio log and the save file it leaves, then its fed script replayed from a
// file must give the same run byte for byte, with captures at the points the
// driver marked.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "../player/GoldenSave.h"
#include "Playthrough.h"
#include "RunConsole.h"

using nlohmann::json;

namespace {

std::vector<json> ReadRecords(const std::string& path) {
    std::vector<json> out;
    for (const std::string& line : testsupport::ReadLines(path))
        if (!line.empty())
            out.push_back(json::parse(line));
    return out;
}

// The one save file under a profile folder ("" when there is none).
std::string SaveOf(const std::string& profiles) {
    std::error_code ec;
    if (!std::filesystem::exists(profiles, ec))
        return "";
    for (const auto& e : std::filesystem::recursive_directory_iterator(profiles))
        if (e.path().filename() == "WMG_USERD_1")
            return testsupport::ReadFile(e.path().string());
    return "";
}

uint32_t ReadLE32(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) | uint32_t(uint8_t(s[at + 1])) << 8 | uint32_t(uint8_t(s[at + 2])) << 16 |
           uint32_t(uint8_t(s[at + 3])) << 24;
}

std::string Type(const json& r) { return r.value("type", ""); }

std::string FileName(const json& a) {
    const std::string f = a.value("file", "");
    return f.substr(f.rfind('/') + 1);
}

struct Played {
    playthrough::Outcome out;
    std::vector<json> log, audio;
    std::string save, output;
};

class Playthrough : public testing::Test {
protected:
    static void SetUpTestSuite() {
        playthrough::Options options;
        options.console = CONSOLE_PATH;
        options.title = BRINEHOLD_TITLE_DIR;
        options.work = testsupport::MakeTempDir("playthrough");
        s_run = new Played;
        s_run->out = playthrough::Play(options);
        s_run->log = ReadRecords(s_run->out.learningLog);
        s_run->audio = ReadRecords(s_run->out.audioLog);
        s_run->save = SaveOf(s_run->out.profiles);
        s_run->output = testsupport::ReadFile(s_run->out.output);
        s_work = options.work;
    }
    static void TearDownTestSuite() {
        delete s_run;
        s_run = nullptr;
    }
    const Played& Run() const { return *s_run; }

    static Played* s_run;
    static std::string s_work;
};

Played* Playthrough::s_run = nullptr;
std::string Playthrough::s_work;

const char* const kAreas[] = {"11", "12", "13", "14", "21", "22", "23", "24", "31", "32",
                              "33", "34", "41", "42", "43", "44", "51", "52", "53", "54"};

struct Rounds {
    std::vector<int> outcomes;  // of each Gadget round, in order
    std::set<std::string> kinds;
    int lost = 0;
};

// The Gadget rounds of a learning log: each with its activity and level
// code, six or more answer records and an end with outcome 1 or 2; a round
// of outcome 2 (no first try right) followed by the level before it again.
Rounds CheckRounds(const std::vector<json>& log) {
    const std::set<std::string> activities = {"PP", "BB", "SF", "LK", "SS"};
    Rounds out;
    for (size_t i = 0; i < log.size(); ++i) {
        if (Type(log[i]) != "CActivityStart")
            continue;
        const std::string activity = log[i].value("activity", "");
        EXPECT_TRUE(activities.count(activity)) << log[i].dump();
        EXPECT_FALSE(log[i].value("level", "").empty()) << log[i].dump();
        out.kinds.insert(activity);
        int answers = 0;
        size_t j = i + 1;
        for (; j < log.size() && Type(log[j]) != "CActivityExit"; ++j)
            answers += Type(log[j]) == "CCorrectAnswer" || Type(log[j]) == "CWrongAnswer";
        if (j == log.size()) {
            ADD_FAILURE() << "round at tick " << log[i].value("tick", -1L) << " never ends";
            break;
        }
        const int outcome = log[j].value("outcome", -1);
        EXPECT_TRUE(outcome == 1 || outcome == 2) << log[j].dump();
        EXPECT_GE(answers, 6) << log[i].dump();
        out.outcomes.push_back(outcome);
        if (outcome != 2)
            continue;
        ++out.lost;
        std::string before;
        for (size_t k = i; k-- > 0;)
            if (Type(log[k]) == "CGameAreaStart") {
                before = log[k].value("area", "");
                break;
            }
        size_t k = j + 1;
        while (k < log.size() && Type(log[k]) != "CGameAreaStart")
            ++k;
        if (k == log.size())
            ADD_FAILURE() << "no level after the lost round at " << log[j].dump();
        else
            EXPECT_EQ(log[k].value("area", ""), before) << "after the lost round at " << log[j].dump();
    }
    return out;
}

}  // namespace

// The route ends by its own quit: the console's status 0, the title's exit
// with reason 1 last, no fatal screen on the way.
TEST_F(Playthrough, EndsWithTheQuitFromTheMainMenuAfterTheCredits) {
    const Played& r = Run();
    ASSERT_TRUE(r.out.finished) << r.out.failure << "\n"
                                << r.output.substr(r.output.size() > 4000 ? r.output.size() - 4000 : 0);
    EXPECT_EQ(r.out.exitStatus, 0);
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(Type(r.log.back()), "CTitleExit");
    EXPECT_EQ(r.log.back().value("reason", -1), 1);
    EXPECT_EQ(r.output.find("Fatal"), std::string::npos);
    fprintf(stderr, "playthrough: %ld ticks\n", r.out.ticks);
}

// The story in the learning log: every area in order of first appearance,
// each closed; the Gadget rounds with their answers, a round without a
// first-try right answer followed by its level again; one lesson asked for
// from a geometry question; after the last boss nothing but its way out.
TEST_F(Playthrough, TheLearningLogFollowsTheWholeCourse) {
    const Played& r = Run();
    ASSERT_TRUE(r.out.finished) << r.out.failure;
    std::vector<std::string> games;
    for (const json& e : r.log)
        if (Type(e) == "CGameStart")
            games.push_back(e.value("mode", ""));
    EXPECT_EQ(games, (std::vector<std::string>{"PM"}));

    // Areas: first appearances in order, and every start closed by an exit
    // before the next start. The credits run on the platformer's screen too:
    // they log no area of their own, but their end logs an area exit.
    std::vector<std::string> firsts;
    std::set<std::string> seen;
    int open = 0, unopened = 0;
    for (const json& e : r.log) {
        if (Type(e) == "CGameAreaStart") {
            EXPECT_EQ(open, 0) << e.dump();
            ++open;
            const std::string a = e.value("area", "");
            if (seen.insert(a).second)
                firsts.push_back(a);
        } else if (Type(e) == "CGameAreaExit") {
            unopened += open == 0;
            open = 0;
        }
    }
    EXPECT_EQ(firsts, std::vector<std::string>(std::begin(kAreas), std::end(kAreas)));
    EXPECT_EQ(open, 0);
    EXPECT_EQ(unopened, 1);

    const Rounds rounds = CheckRounds(r.log);
    EXPECT_GE(rounds.outcomes.size(), 15u);
    fprintf(stderr, "playthrough: %zu Gadget rounds of %zu kinds, %d lost\n", rounds.outcomes.size(),
            rounds.kinds.size(), rounds.lost);

    // The lesson: a hint request, then the tutorial's start and exit.
    std::vector<std::string> lesson;
    for (const json& e : r.log)
        if (Type(e) == "CHintRequest" || Type(e) == "CTutorialStart" || Type(e) == "CTutorialExit")
            lesson.push_back(Type(e));
    EXPECT_EQ(lesson, (std::vector<std::string>{"CHintRequest", "CTutorialStart", "CTutorialExit"}));
    for (const json& e : r.log) {
        if (Type(e) == "CTutorialStart") {
            EXPECT_FALSE(e.value("name", "").empty()) << e.dump();
        }
    }

    // After the last boss's area starts: its exit, then the credits' exit and
    // the game's (the cut-scene logs nothing of its own).
    size_t last = 0;
    for (size_t i = 0; i < r.log.size(); ++i)
        if (Type(r.log[i]) == "CGameAreaStart" && r.log[i].value("area", "") == "54")
            last = i;
    std::vector<std::string> after;
    for (size_t i = last + 1; i < r.log.size(); ++i)
        if (Type(r.log[i]) != "CAchievementEarned")
            after.push_back(Type(r.log[i]));
    EXPECT_EQ(after, (std::vector<std::string>{"CGameAreaExit", "CGameAreaExit", "CGameExit", "CTitleExit"}));
}

// The save: the finished story on "Hero", with its badges.
TEST_F(Playthrough, TheSaveHoldsTheFinishedStoryAndItsBadges) {
    const Played& r = Run();
    ASSERT_TRUE(r.out.finished) << r.out.failure;
    ASSERT_EQ(r.save.size(), 176u);
    EXPECT_EQ(ReadLE32(r.save, 172), playertest::Crc(reinterpret_cast<const uint8_t*>(r.save.data()), 172));
    EXPECT_EQ(uint8_t(r.save[6]), 31);
    EXPECT_EQ(uint8_t(r.save[119]) & 1, 0) << "Hero";
    for (int badge : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20})
        EXPECT_TRUE(playertest::HasBadge(reinterpret_cast<const uint8_t*>(r.save.data()), r.save.size(), badge))
            << "badge " << badge;
}

// The sounds: no start refused, each stage's song looping at priority 240,
// the start-menu sound after the credits.
TEST_F(Playthrough, TheAudioLogPlaysEveryStagesSong) {
    const Played& r = Run();
    ASSERT_TRUE(r.out.finished) << r.out.failure;
    std::set<std::string> songs;
    long creditsTick = -1, menuSoundAfter = -1;
    for (const json& a : r.audio) {
        if (a.value("call", "") != "StartAudio")
            continue;
        EXPECT_NE(a.value("id", 0L), -1) << a.dump();
        const std::string f = FileName(a);
        if (a.value("priority", -1) == 240 && a.value("flags", -1) == 2)
            songs.insert(f);
        if (f == "A_SX_KelpForestBossBattleSong_6.ogg")
            creditsTick = a.value("tick", -1L);
        if (f == "A_KROX_StartMenuSfx_6.ogg" && creditsTick >= 0)
            menuSoundAfter = a.value("tick", -1L);
    }
    for (const char* song : {"A_SX_FuzmireSong_6.ogg", "A_SX_PirateShipSong_6.ogg", "A_SX_PortTownSong_6.ogg",
                             "A_SX_KelpForestSong_6.ogg", "A_SX_NinjaCastleSong_6.ogg"})
        EXPECT_TRUE(songs.count(song)) << song;
    EXPECT_GT(menuSoundAfter, creditsTick);
}

// The fed script replayed from a file: the same learning log, audio log and
// save byte for byte; the captures at the driver's marks all differ and
// none is nearly blank.
TEST_F(Playthrough, ItsScriptReplayedGivesTheSameRun) {
    const Played& r = Run();
    ASSERT_TRUE(r.out.finished) << r.out.failure;
    std::vector<std::string> args = playthrough::ConsoleArgs(BRINEHOLD_TITLE_DIR, s_work, "replay");
    args.insert(args.begin(), {"--input", r.out.script});
    const std::string shots = testsupport::MakeTempDir("playthrough-captures");
    for (const playthrough::Mark& m : r.out.marks) {
        args.insert(args.begin(), "--capture");
        args.insert(args.begin() + 1, std::to_string(m.tick) + ":" + shots + "/" + std::to_string(m.tick) + ".png");
    }
    // Drawn in full for the captures: the longest part of the test.
    const testsupport::ConsoleRun replay = testsupport::RunConsole(args, {}, 4200);
    ASSERT_EQ(replay.exitStatus, 0) << replay.output;
    EXPECT_TRUE(testsupport::ReadFile(s_work + "/learning-replay.jsonl") == testsupport::ReadFile(r.out.learningLog));
    EXPECT_TRUE(testsupport::ReadFile(s_work + "/audio-replay.jsonl") == testsupport::ReadFile(r.out.audioLog));
    EXPECT_TRUE(SaveOf(s_work + "/profiles-replay") == r.save);

    std::map<std::vector<unsigned char>, std::string> frames;
    for (const playthrough::Mark& m : r.out.marks) {
        int w = 0, h = 0;
        std::vector<unsigned char> px;
        ASSERT_TRUE(testsupport::ReadPng(shots + "/" + std::to_string(m.tick) + ".png", w, h, px)) << m.what;
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < px.size(); i += 4)
            colours.insert(uint32_t(px[i]) << 16 | uint32_t(px[i + 1]) << 8 | px[i + 2]);
        EXPECT_GE(colours.size(), 8u) << m.what << " at tick " << m.tick;
        const auto known = frames.emplace(px, m.what);
        EXPECT_TRUE(known.second) << m.what << " looks like " << known.first->second;
    }
}

// A round without one right first try sends the course back to the level
// before it: the driver, set to lose the first round from a save before the
// first Gadget, plays that level again and then wins the round, and the
// whole story's checks accept the log.
TEST(PlaythroughLostRound, TheLevelBeforeIsPlayedAgainAndTheRoundWon) {
    playthrough::Options options;
    options.console = CONSOLE_PATH;
    options.title = BRINEHOLD_TITLE_DIR;
    options.work = testsupport::MakeTempDir("playthrough-lost");
    options.continueAt = 6;
    options.loseFirstRound = true;
    options.rounds = 2;
    const playthrough::Outcome out = playthrough::Play(options);
    const std::string output = testsupport::ReadFile(out.output);
    ASSERT_TRUE(out.finished) << out.failure << "\n" << output.substr(output.size() > 4000 ? output.size() - 4000 : 0);
    EXPECT_EQ(out.exitStatus, 0);
    EXPECT_EQ(output.find("Fatal"), std::string::npos);
    const std::vector<json> log = ReadRecords(out.learningLog);

    const Rounds rounds = CheckRounds(log);
    EXPECT_EQ(rounds.outcomes, (std::vector<int>{2, 1}));
    EXPECT_EQ(rounds.lost, 1);
    // The same level before each of the two rounds.
    std::vector<std::string> story;
    for (const json& e : log) {
        if (Type(e) == "CGameAreaStart")
            story.push_back("area " + e.value("area", ""));
        else if (Type(e) == "CActivityExit")
            story.push_back("round " + std::to_string(e.value("outcome", -1)));
    }
    // (The next level starts as the run powers off after the won round.)
    ASSERT_GE(story.size(), 4u);
    story.resize(4);
    EXPECT_EQ(story, (std::vector<std::string>{"area 11", "round 2", "area 11", "round 1"}));
    fprintf(stderr, "playthrough: the lost round took %d runs, %ld ticks\n", out.runs, out.ticks);
}
