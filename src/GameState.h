// Game states: one screen wrapped into a state, and the table that builds the
// state of each id.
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
