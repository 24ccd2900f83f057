// Whole boots of the application object in this process, headless on the
// virtual clock: when each start-up page is built against the clock, the one
// load of the save game, the title's buttons and the player's quit, with the
// shell's steps recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game.h"
#include "GlobalUser.h"
#include "HostRuntime.h"
#include "RunConsole.h"
#include "ShellTrace.h"
#include "TitleTestSupport.h"
#include "ZelApp.h"

// Every load of the save game, with the tick it came in.
static std::vector<long> s_loadTicks;
extern "C" bool __real__ZN10GlobalUser12LoadSaveGameEv(GlobalUser* self);
extern "C" bool __wrap__ZN10GlobalUser12LoadSaveGameEv(GlobalUser* self) {
    s_loadTicks.push_back(Host::CurrentTick());
    return __real__ZN10GlobalUser12LoadSaveGameEv(self);
}

namespace {

typedef std::vector<std::string> Steps;

struct BootRun {
    std::vector<Steps> ticks;
    std::vector<GameStateId> states;  // Game::GetState after each tick
    std::vector<long> clockMs;        // the clock at the start of each tick's frame
    std::vector<long> loadTicks;
    Steps exit;
    u8 quitFlag = 0;
};

int Count(const Steps& steps, const std::string& step) {
    return static_cast<int>(std::count(steps.begin(), steps.end(), step));
}

// Runs ticks ticks of the application with the input script's lines; cheats
// as the platform's setting. The platform's key manager outlives a run, so a
// script releases every button it presses.
BootRun Boot(int ticks, const std::vector<std::string>& script = {}, bool cheats = false) {
    const std::string dir = testsupport::MakeTempDir("boot");
    Host::Options options;
    options.headless = true;
    options.titleDir = BRINEHOLD_TITLE_DIR;
    options.profileDir = dir + "/profiles";
    options.platformDir = dir + "/platform";
    options.cheats = cheats;
    if (!script.empty()) {
        std::string text;
        for (const std::string& line : script)
            text += line + "\n";
        testsupport::WriteFile(dir + "/input.txt", text);
        options.inputScript = dir + "/input.txt";
    }
    EXPECT_TRUE(Host::Init(options));
    g_HackQuitFlag = 0;
    g_HackSystemForcedQuit = 0;
    gGlobalUser = GlobalUser();
    s_loadTicks.clear();

    BootRun run;
    Steps steps;
    ShellTrace::SetRecorder(&steps);
    {
        ZelApp app(nullptr);
        app.Enter();
        steps.clear();
        for (int i = 0; i < ticks; ++i) {
            EXPECT_TRUE(PlatformPumpTick());
            run.clockMs.push_back(static_cast<long>(Host::NowMs()));
            app.Update();
            run.ticks.push_back(Steps());
            run.ticks.back().swap(steps);
            run.states.push_back(Game::GetState());
        }
        run.quitFlag = g_HackQuitFlag;
        app.Exit();
        run.exit.swap(steps);
    }
    ShellTrace::SetRecorder(nullptr);
    run.loadTicks = s_loadTicks;
    Host::Shutdown();
    return run;
}

// The first tick after which the state is id; -1 if never.
long BuiltTick(const BootRun& run, GameStateId id) {
    for (size_t i = 0; i < run.states.size(); ++i)
        if (run.states[i] == id)
            return static_cast<long>(i);
    return -1;
}

}  // namespace

TEST(BootRun, EachTimedPageMovesOnTwoTicksAfterItsClockHasRunTwoSeconds) {
    const BootRun run = Boot(260);
    const GameStateId chain[] = {2, 3, 4, 5};
    ASSERT_EQ(BuiltTick(run, 2), 0);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(::testing::Message() << "state " << chain[k]);
        const long built = BuiltTick(run, chain[k]);
        ASSERT_GE(built, 0);
        // The first tick whose clock reads 2000 ms past the page's build.
        long due = built + 1;
        while (due < static_cast<long>(run.clockMs.size()) && run.clockMs[due] - run.clockMs[built] < 2000)
            ++due;
        ASSERT_LT(due + 2, static_cast<long>(run.states.size()));
        EXPECT_EQ(run.states[due + 1], chain[k]);
        EXPECT_EQ(BuiltTick(run, chain[k + 1]), due + 2);
        EXPECT_EQ(Count(run.ticks[due + 1], "Ambrel_LogStateChange(" + std::to_string(chain[k]) + ", " +
                                                std::to_string(chain[k + 1]) + ")"),
                  1);
    }
    // The clock kept its schedule, so the console runs can predict the ticks.
    const titletest::BootTicks expected = titletest::ExpectedBoot();
    EXPECT_EQ(BuiltTick(run, 3), expected.licensor);
    EXPECT_EQ(BuiltTick(run, 4), expected.developer);
    EXPECT_EQ(BuiltTick(run, 5), expected.title);
    // The title waits for the player.
    EXPECT_EQ(run.states.back(), 5u);
}

TEST(BootRun, TheSaveGameLoadsOnceOnTheLegalPagesSecondFrame) {
    const BootRun run = Boot(200);
    EXPECT_EQ(run.loadTicks, (std::vector<long>{1}));
    // A fresh profile gets its first save right after the load.
    EXPECT_EQ(Count(run.ticks[0], "GlobalUser::SaveSaveGame()"), 0);
    EXPECT_EQ(Count(run.ticks[1], "GlobalUser::SaveSaveGame()"), 1);
}

TEST(BootRun, AOrATouchOnTheTitleGoesToTheMenuStateAndYWithAIsIgnored) {
    const long title = titletest::ExpectedBoot().title;
    const long at = title + 5;
    const std::string t = "tick " + std::to_string(at) + " ", u = "tick " + std::to_string(at + 1) + " ";
    const struct {
        const char* name;
        std::vector<std::string> script;
    } cases[] = {
        {"A", {t + "press A", u + "release A"}},
        {"touch", {t + "touch 100 120", u + "untouch"}},
        {"A and Y", {t + "press A PAUSE", u + "release A PAUSE"}},
        {"A and touch", {t + "press A", t + "touch 40 40", u + "release A", u + "untouch"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BootRun run = Boot(static_cast<int>(at + 4), c.script);
        ASSERT_EQ(run.states[at - 1], 5u);
        EXPECT_EQ(Count(run.ticks[at], "Ambrel_LogStateChange(5, 6)"), 1);
        EXPECT_EQ(run.states[at + 1], 6u);
        EXPECT_EQ(run.states.back(), 6u);
        // No quit: no save in the frame, and the manager ends the run.
        EXPECT_EQ(Count(run.ticks[at], "GlobalUser::SaveSaveGame()"), 0);
        EXPECT_EQ(run.quitFlag, 0);
        EXPECT_EQ(Count(run.exit, "LogTitleExit(kTitleExitEndedForTitle)"), 1);
    }
}

TEST(BootRun, YOnTheTitleSavesOnceAndQuitsAsThePlayer) {
    const long at = titletest::ExpectedBoot().title + 3;
    const BootRun run = Boot(static_cast<int>(at + 3), {"tick " + std::to_string(at) + " press PAUSE",
                                                        "tick " + std::to_string(at + 1) + " release PAUSE"});
    EXPECT_EQ(run.ticks[at], (Steps{"Game::Loop()", "GlobalUser::SaveSaveGame()"}));
    for (long i = at + 1; i < static_cast<long>(run.ticks.size()); ++i)
        EXPECT_EQ(Count(run.ticks[i], "GlobalUser::SaveSaveGame()"), 0) << i;
    EXPECT_EQ(run.states.back(), 5u);
    EXPECT_EQ(run.quitFlag, 1);
    // The player's quit: no further save on the way out, reason 1.
    EXPECT_EQ(Count(run.exit, "GlobalUser::SaveSaveGame()"), 0);
    EXPECT_EQ(Count(run.exit, "LogTitleExit(kTitleExitPlayerQuit)"), 1);
}

TEST(BootRun, WithCheatsALeavesTheLegalPageAndTheLogosEarly) {
    const titletest::BootTicks boot = titletest::ExpectedBoot();
    const struct {
        const char* name;
        long pressAt;
        bool cheats;
        GameStateId from, to;  // the skip expected; to 0: none
    } cases[] = {
        // The first frame comes before the load, which takes the cheats flag.
        {"legal page, first frame", 0, true, 2, 0},
        {"legal page", 2, true, 2, 4},
        {"legal page without cheats", 2, false, 2, 0},
        {"licensor logo", boot.licensor + 3, true, 3, 4},
        {"licensor logo without cheats", boot.licensor + 3, false, 3, 0},
        {"developer logo", boot.developer + 3, true, 4, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BootRun run = Boot(
            static_cast<int>(c.pressAt + 3),
            {"tick " + std::to_string(c.pressAt) + " press A", "tick " + std::to_string(c.pressAt + 1) + " release A"},
            c.cheats);
        // A request takes effect in the next frame.
        EXPECT_EQ(run.states[c.pressAt], c.from);
        if (c.to) {
            EXPECT_EQ(run.states[c.pressAt + 1], c.to);
        } else {
            EXPECT_EQ(run.states[c.pressAt + 1], c.from);
            EXPECT_EQ(run.states.back(), c.from);
        }
    }
}

TEST(BootRun, ACheatSkipInTheFrameTheLegalPageTimesOutWins) {
    const long timedOut = titletest::ExpectedBoot().licensor - 1;  // the frame that requests state 3
    const BootRun run = Boot(
        static_cast<int>(timedOut + 3),
        {"tick " + std::to_string(timedOut) + " press A", "tick " + std::to_string(timedOut + 1) + " release A"}, true);
    EXPECT_EQ(Count(run.ticks[timedOut], "Ambrel_LogStateChange(2, 3)"), 1);
    EXPECT_EQ(Count(run.ticks[timedOut], "Ambrel_LogStateChange(2, 4)"), 1);
    EXPECT_EQ(run.states[timedOut + 1], 4u);
}
