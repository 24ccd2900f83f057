// The game-state table: which screen each state id builds.
#include "GameState.h"

#include "Memory.h"
#include "Panic.h"
#include "StandIns.h"
#include "frontend/GenericMenu.h"
#include "frontend/LegalScreen.h"
#include "frontend/LogoScreen.h"
#include "frontend/TitleScreen.h"
#include "gadgets/LanternGameScreen.h"
#include "gadgets/ScallopGameScreen.h"

namespace {
GameState::StateMaker s_stateMaker = nullptr;
}

void GameState::SetStateMaker(StateMaker maker) { s_stateMaker = maker; }

Game::State* GameState::Create(GameStateId id) {
    Memory::DumpHeap();
    if (s_stateMaker)
        if (Game::State* state = s_stateMaker(id))
            return state;
    // Screens that are not built yet are temporary stand-ins (StandIns.h);
    // the comment names the screen each of those states will hold.
    switch (id) {
    case kStateDebugMenu:  // ScreenMenu
        return new SimpleGameState<StandIn::IdleScreen>();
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
    case kStatePlatformer:  // PlatformerGame::PlatformerScreen
        return new SimpleGameState<StandIn::IdleScreen>();
    case kStateRuzidadAvedir:
        return new SimpleGameState<LanternGameScreen>();
    case kStateRudazIvuvu:  // PPGameScreen
        return new SimpleGameState<StandIn::IdleScreen>();
    case kStateDereruvaVerezede:  // SSGameScreen
        return new SimpleGameState<StandIn::IdleScreen>();
    case kStateDoruvodUzaruda:
        return new SimpleGameState<ScallopGameScreen>();
    case kStateVurodiDaziri:  // BBGameScreen
        return new SimpleGameState<StandIn::IdleScreen>();
    case kStateStoryCutScene:           // WemCutScenePlayer
    case kStateGadgetTutorialCutScene:  // WemCutScenePlayer (the same state)
        return new SimpleGameState<StandIn::IdleScreen>();
    default:
        Panicf("%s, %d: %s\n", "src/GameState.cpp", 92, "0");
    }
}
