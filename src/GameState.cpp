// The game-state table: which screen each state id builds.
#include "GameState.h"

#include "Memory.h"
#include "Panic.h"
#include "frontend/CutScenes.h"
#include "frontend/GenericMenu.h"
#include "frontend/LegalScreen.h"
#include "frontend/LogoScreen.h"
#include "frontend/ScreenMenu.h"
#include "frontend/TitleScreen.h"
#include "gadgets/BBGameScreen.h"
#include "gadgets/LanternGameScreen.h"
#include "gadgets/PPGameScreen.h"
#include "gadgets/SFGameScreen.h"
#include "gadgets/SSGameScreen.h"
#include "platformer/PlatformerScreen.h"

namespace {
// Constant-initialised, so it is null before any static initialiser runs and cannot overwrite a
// maker registered by one.
GameState::StateMaker s_stateMaker = nullptr;
}

// Holds a single maker: a later call replaces the earlier one.
void GameState::SetStateMaker(StateMaker maker) { s_stateMaker = maker; }

// Returns a newly allocated state. The maker is asked before the table, so it can also replace a
// screen whose id the table knows.
Game::State* GameState::Create(GameStateId id) {
    Memory::DumpHeap();
    // A null answer from the maker falls through to the table, so a maker need only handle its own
    // ids.
    if (s_stateMaker)
        if (Game::State* state = s_stateMaker(id))
            return state;
    // Each screen lives by value inside its SimpleGameState, so building the state constructs the
    // screen as well.
    switch (id) {
    case kStateDebugMenu:
        return new SimpleGameState<ScreenMenu>();
    case kStateLegalPage:  // LegalPage (loads the save game)
        return new SimpleGameState<LegalPage>();
    case kStateLicensorLogo:  // TelvLogo
        return new SimpleGameState<TelvLogo>();
    case kStateDeveloperLogo:  // QvtLogo
        return new SimpleGameState<QvtLogo>();
    case kStateTitle:  // VMZTitle
        return new SimpleGameState<VMZTitle>();
    case kStateMenu:  // the menu chosen with SetNextMenu
        return new SimpleGameState<menu::GenericMenu>();
    case kStatePlatformer:
        return new SimpleGameState<PlatformerGame::PlatformerScreen>();
    case kStateRuzidadAvedir:
        return new SimpleGameState<LanternGameScreen>();
    case kStateRudazIvuvu:
        return new SimpleGameState<PPGameScreen>();
    case kStateDereruvaVerezede:
        return new SimpleGameState<SSGameScreen>();
    case kStateDoruvodUzaruda:
        return new SimpleGameState<SFGameScreen>();
    case kStateVurodiDaziri:
        return new SimpleGameState<BBGameScreen>();
    // Both ids build the same player type, and the id is not passed on to it.
    case kStateStoryCutScene:
    case kStateGadgetTutorialCutScene:  // the same player decides what to show
        return new SimpleGameState<WemCutScenePlayer>();
    // Ids outside the table, such as the unassigned 1 and 11, end here unless the maker took them.
    default:
        Panicf("%s, %d: %s\n", "src/GameState.cpp", 92, "0");
    }
}
