// Game states: one screen wrapped into a state, the table that builds the
// state of each id, and the one way a test copy of the module builds a state
// of its own.
#pragma once
#include "Game.h"
#include "Screen.h"

// The game-state ids.
enum : GameStateId {
    kStateDebugMenu = 0,
    kStateLegalPage = 2,
    kStateLicensorLogo = 3,
    kStateDeveloperLogo = 4,
    kStateTitle = 5,
    kStateMenu = 6,
    kStatePlatformer = 7,
    kStateRuzidadAvedir = 8,
    kStateRudazIvuvu = 9,
    kStateDereruvaVerezede = 10,
    kStateDoruvodUzaruda = 12,
    kStateVurodiDaziri = 13,
    kStateStoryCutScene = 14,
    kStateGadgetTutorialCutScene = 15,
};

// Holds one T by value for the state's whole life. For a Screen subclass,
// Update is the screen's own and VBlank/HBlank are Screen's (which do
// nothing); the menu and the cut-scene player forward differently and
// specialise this template.
template <typename T>
class SimpleGameState : public Game::State {
public:
    void Update() override {
        if (m_object.Update())
            Game::SetState(kStateDebugMenu);
    }
    void VBlank() override { m_object.Screen::VBlank(); }
    void HBlank() override { m_object.Screen::HBlank(); }
    void Sleep() override {}
    void Awaken() override {}

    T& Get() { return m_object; }

private:
    T m_object;
};

namespace GameState {

// Builds the state for id, or returns null to leave id to the table.
typedef Game::State* (*StateMaker)(GameStateId id);

// Puts maker in front of the state table; null takes it away again.
//
// This is the seam for screens that only tests need. Such a screen never
// lives in the shipped module: it goes into a test-only unit under
// tests/testmodule/, which a test copy of the module links with the same game
// sources (brinehold_add_test_module in tests/CMakeLists.txt). The unit
// registers its maker from a static initialiser, which runs when the console
// loads the module, so the copy starts in the test's screen (the first state
// built is the legal page, kStateLegalPage). The shipped module registers
// nothing, and the table alone decides.
void SetStateMaker(StateMaker maker);

}  // namespace GameState
