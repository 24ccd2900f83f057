#include "EngineTestSupport.h"

#include "Game.h"

namespace enginetest {
GameStateId g_requestInUpdate = kNoGameState;
}

namespace {

// Stands in for the game module's states: its Update may request a switch,
// the way a screen that moves on does.
class TestState : public Game::State {
public:
    void Update() override {
        if (enginetest::g_requestInUpdate != kNoGameState) {
            Game::SetState(enginetest::g_requestInUpdate);
            enginetest::g_requestInUpdate = kNoGameState;
        }
    }
    void VBlank() override {}
    void HBlank() override {}
    void Sleep() override {}
    void Awaken() override {}
};

}  // namespace

// The game module's state table and log records.
Game::State* GameState::Create(GameStateId) { return new TestState; }
void Ambrel_LogStateChange(GameStateId, GameStateId) {}

// The render glue without a GL context.
extern "C" {
void __wrap__Z14transferBGVRAMPKvjj(const void*, u32, u32) {}
void __wrap__Z16renderARenderersv() {}
}
