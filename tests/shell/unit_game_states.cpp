// The game's state table and the state wrapper of a screen.
#include <gtest/gtest.h>

#include <cstdio>

#include "AmbrelFS.h"
#include "File.h"
#include "GameState.h"
#include "GlobalUser.h"
#include "Screen.h"
#include "ShellTestSupport.h"
#include "ShellTrace.h"

using ::testing::ExitedWithCode;

TEST(GameStateTable, EveryValidIdBuildsAState) {
    // The start-up screens load their pictures from the generated data.
    StartFrameModulesOnce();
    std::snprintf(g_pathprefix, sizeof g_pathprefix, "%sdata/", BRINEHOLD_TITLE_DIR);
    FileManager::Init();
    gGlobalUser.SetCurrentLevel(6);  // the level state 7 plays
    // A Gadget's screen is built only once a Gadget record is the
    // curriculum level; its files come from the generated data.
    gGlobalUser.SetCurriculumLevel(39);
    const GameStateId valid[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15};
    for (GameStateId id : valid) {
        Game::State* state = GameState::Create(id);
        EXPECT_NE(state, nullptr) << "id " << id;
        delete state;
    }
    FileManager::Shutdown();
}

TEST(GameStateTable, InvalidIdStopsTheGame) {
    const GameStateId invalid[] = {1, 11, 16, 200, kNoGameState};
    for (GameStateId id : invalid) {
        EXPECT_EXIT(GameState::Create(id), ExitedWithCode(1), "^src/GameState.cpp, 92: 0\n$") << "id " << id;
    }
}

namespace {
// A screen that stays until something switches away.
class MarkerScreen : public Screen {};
class MarkerState : public SimpleGameState<MarkerScreen> {};

Game::State* MakeMarkerForMenu(GameStateId id) { return id == 6 ? new MarkerState : nullptr; }
}  // namespace

// A test copy's maker builds the ids it wants; every other id, an invalid
// one included, is the table's as before, and taking the maker away restores
// the table for all.
TEST(GameStateTable, ARegisteredMakerGoesBeforeTheTable) {
    StartFrameModulesOnce();
    // The table's own menu state loads the main menu's pictures.
    std::snprintf(g_pathprefix, sizeof g_pathprefix, "%sdata/", BRINEHOLD_TITLE_DIR);
    FileManager::Init();
    GameState::SetStateMaker(MakeMarkerForMenu);
    Game::State* menu = GameState::Create(6);
    EXPECT_NE(dynamic_cast<MarkerState*>(menu), nullptr);
    delete menu;
    Game::State* debug = GameState::Create(0);
    EXPECT_EQ(dynamic_cast<MarkerState*>(debug), nullptr);
    EXPECT_NE(debug, nullptr);
    delete debug;
    EXPECT_EXIT(GameState::Create(1), ExitedWithCode(1), "^src/GameState.cpp, 92: 0\n$");
    GameState::SetStateMaker(nullptr);
    menu = GameState::Create(6);
    EXPECT_EQ(dynamic_cast<MarkerState*>(menu), nullptr);
    delete menu;
    FileManager::Shutdown();
}

namespace {
class DoneScreen : public Screen {
public:
    bool Update() override { return true; }
};
}  // namespace

TEST(SimpleGameState, ScreenThatIsDoneLandsInTheDebugMenu) {
    StartFrameModulesOnce();
    // The debug menu loads its font from the generated data.
    std::snprintf(g_pathprefix, sizeof g_pathprefix, "%sdata/", BRINEHOLD_TITLE_DIR);
    FileManager::Init();
    SimpleGameState<DoneScreen> state;
    std::vector<std::string> steps;
    ShellTrace::SetRecorder(&steps);
    state.Update();
    ShellTrace::SetRecorder(nullptr);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].substr(steps[0].rfind(", ")), ", 0)");  // Ambrel_LogStateChange(current, 0)
    Game::Loop();
    EXPECT_EQ(Game::GetState(), 0u);
    Game::KillState();
    FileManager::Shutdown();
}
