// Whole runs of the application object in this process, headless, with the
// shell's steps recorded: the order of start-up, one engine frame a tick, the
// boot sequence of states, and the order of shut-down.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "AmbrelBaseGlue.h"
#include "ButtonMPI.h"
#include "Game.h"
#include "HostRuntime.h"
#include "RunConsole.h"
#include "ShellTrace.h"
#include "ZelApp.h"

namespace {

typedef std::vector<std::string> Steps;

struct AppRun {
    Steps enter;                      // the steps of Enter
    std::vector<Steps> ticks;         // the steps of each tick
    Steps exit;                       // the steps of Exit
    std::vector<GameStateId> states;  // Game::GetState after each tick
    int savesBeforeExit = 0;
    int savesInExit = 0;
};

int Count(const Steps& steps, const std::string& step) {
    return static_cast<int>(std::count(steps.begin(), steps.end(), step));
}

// Runs the application for the given ticks; before each tick, beforeTick(i)
// may act on the platform.
AppRun RunApp(int ticks, const std::function<void(int)>& beforeTick = nullptr) {
    Host::Options options;
    options.headless = true;
    options.titleDir = BRINEHOLD_TITLE_DIR;
    options.profileDir = testsupport::MakeTempDir("profiles");
    options.platformDir = testsupport::MakeTempDir("platform");
    EXPECT_TRUE(Host::Init(options));
    g_HackQuitFlag = 0;
    g_HackSystemForcedQuit = 0;

    AppRun run;
    Steps steps;
    ShellTrace::SetRecorder(&steps);
    {
        ZelApp app(nullptr);
        app.Enter();
        run.enter.swap(steps);
        for (int i = 0; i < ticks; ++i) {
            EXPECT_TRUE(PlatformPumpTick());
            if (beforeTick)
                beforeTick(i);
            app.Update();
            run.ticks.push_back(Steps());
            run.ticks.back().swap(steps);
            run.states.push_back(Game::GetState());
        }
        for (const Steps& tick : run.ticks)
            run.savesBeforeExit += Count(tick, "GlobalUser::SaveSaveGame()");
        app.Exit();
        run.exit.swap(steps);
        run.savesInExit = Count(run.exit, "GlobalUser::SaveSaveGame()");
    }
    ShellTrace::SetRecorder(nullptr);
    Host::Shutdown();
    return run;
}

}  // namespace

TEST(RecordedRun, StartsInOrderRunsOneFramePerTickAndShutsDownInOrder) {
    AppRun run = RunApp(150);

    // clang-format off
    const Steps expectedEnter = {
        "LogTitleStart()",
        "CreateGLConfig()",
        "ThreeBlackFrames()",
        "SetUpProjection()",
        "events.RegisterEventListener(m_keyManager, 0)",
        "SetPathPrefix()",
        "CreateTutorialManager()",
        "NitroMain()",
        "InitNitro()",
        "Memory::Init()",
        "InitFileSystem()",
        "FileManager::Init()",
        "CardPullout::Init()",
        "Input::Init()",
        "Transition::Init()",
        "Sleep::Init()",
        "Math::Init()",
        "InitDynamicDLs(0x10000)",
        "Oam::Init()",
        "GfxRegs::Init()",
        "HwPalette::Init()",
        "VBlankDma::Init()",
        "Sound::Init()",
        "AmbrelSound::Init()",
        "Game::Init()",
        "EntityManager::Create2DFactory(1)",
        "Game::SetState(2)",
        "Ambrel_LogStateChange(-1, 2)",
        "Main::UseEngineVBlank()",
        "RegisterPowerListener()",
        "m_stateHandler->Request(ZelMainState::mState, nullptr)",
    };
    // clang-format on
    EXPECT_EQ(run.enter, expectedEnter);

    for (size_t i = 0; i < run.ticks.size(); ++i)
        EXPECT_EQ(Count(run.ticks[i], "Game::Loop()"), 1) << "tick " << i;
    // The first frame finds state 2 pending and builds it; the legal page
    // loads the save game in its second frame, and a fresh profile gets its
    // first save at once.
    EXPECT_EQ(run.ticks[0], (Steps{"Game::Loop()", "ApplyPendingState()"}));
    EXPECT_EQ(run.ticks[1], (Steps{"Game::Loop()", "GlobalUser::SaveSaveGame()"}));

    // The manager ended the run by itself: the game saves and goes to the
    // menu state first (from the developer logo, on show at 150 ticks), then
    // the title exit is written with reason 3.
    // clang-format off
    const Steps expectedExit = {
        "UnregisterPowerListener()",
        "ForceLogMessage()",
        "GlobalUser::SaveSaveGame()",
        "Ambrel_LogStateChange(4, 6)",
        "LogTitleExit(kTitleExitEndedForTitle)",
        "NitroShutdown()",
        "Game::Shutdown()",
        "Game::KillState()",
        "EntityManager::Destroy2DFactory()",
        "AmbrelSound::Shutdown()",
        "ShutdownDynamicDLs()",
        "Math::Shutdown()",
        "Transition::Shutdown()",
        "Input::Shutdown()",
        "CardPullout::Shutdown()",
        "FileManager::Shutdown()",
        "ShutdownFileSystem()",
        "killARenderers()",
        "ThreeBlackFrames()",
        "delete g_GLconfig",
        "events.UnregisterEventListener(m_keyManager)",
    };
    // clang-format on
    EXPECT_EQ(run.exit, expectedExit);
    EXPECT_EQ(run.savesInExit, 1);
}

TEST(RecordedRun, BootSequenceVisitsTheStatesInOrder) {
    // The logos take 2 seconds each; the title waits for A.
    AppRun run = RunApp(260, [](int tick) {
        if (tick == 250 || tick == 251) {
            Host::SetButtons(tick == 250 ? Corvane::Tessel::kButtonA : 0);
            Host::DeliverEvents();
        }
    });
    std::vector<GameStateId> visited;
    for (GameStateId id : run.states) {
        if (visited.empty() || visited.back() != id)
            visited.push_back(id);
    }
    EXPECT_EQ(visited, (std::vector<GameStateId>{2, 3, 4, 5, 6}));
}

TEST(RecordedRun, TickWithAPendingTutorialRunsNoGameFrame) {
    AppRun run = RunApp(5, [](int tick) {
        if (tick == 2)
            gAmbrelBase.LaunchTutorial(kTutorialFractions, "F.1.1.1", 0, 0, 0, nullptr);
    });
    EXPECT_EQ(run.ticks[2], (Steps{"TutorialManager::ReallyLaunchTutorial() pushed a tutorial"}));
    EXPECT_EQ(Count(run.ticks[1], "Game::Loop()"), 1);
    EXPECT_EQ(Count(run.ticks[3], "Game::Loop()"), 1);
}

TEST(RecordedRun, PowerOffSavesBeforeExitAndExitDoesNotSaveAgain) {
    AppRun run = RunApp(10, [](int tick) {
        if (tick == 4)
            Host::RequestPowerOff();
    });
    EXPECT_EQ(run.savesBeforeExit, 2);  // the first save at start-up, then the power-off's
    EXPECT_EQ(run.savesInExit, 0);
    // The notice arrives before tick 5's frame: the change is logged at once,
    // and the switch follows once its blank frame has been shown.
    EXPECT_EQ(run.ticks[5], (Steps{"Ambrel_LogStateChange(2, 6)", "GlobalUser::SaveSaveGame()", "Game::Loop()",
                                   "switch waits for its blank frame"}));
    EXPECT_EQ(run.states[5], 2u);
    EXPECT_EQ(run.states[6], 6u);
    EXPECT_EQ(run.exit[1], "LogTitleExit(kTitleExitPlayerQuit)");
}
