// The engine's main: start-up, the per-frame loop with the game-state switch,
// the emulated vertical-blank handlers and shut-down.
#pragma once
#include "AmbrelTypes.h"

typedef u32 GameStateId;
// The current and pending ids hold this when there is no state (before the
// first switch, while a switch is in progress) or no request.
const GameStateId kNoGameState = static_cast<GameStateId>(-1);

namespace Game {

// Base of every game state; the state owns its screen.
class State {
public:
    virtual ~State() {}
    virtual void Update() = 0;
    virtual void VBlank() = 0;
    virtual void HBlank() = 0;
    virtual void Sleep() = 0;
    virtual void Awaken() = 0;
};

void Init();
void Shutdown();
// One engine frame.
void Loop();

// The engine modules' parts of a frame, in the order the loop runs them (kept
// in Frame.cpp, without the state table, so that tests run the same order):
// the frame-begin hooks before input and the state's Update, the frame-end
// hooks after it, and the vertical blank's commits before the state's VBlank.
void BeginFrameHooks();
void EndFrameHooks();
void VBlankHooks();

// The current state's Update, VBlank or HBlank; nothing without a state.
void Update();
void VBlank();
void HBlank();

// The one way to change screens: logged at once, carried out in the next frame
// after Input::Update and before the state's Update.
void SetState(GameStateId id);
GameStateId GetState();
void KillState();

}  // namespace Game

// Supplied by the game module: its state table and its learning-log records of
// state changes.
namespace GameState {
Game::State* Create(GameStateId id);
}
void Ambrel_LogStateChange(GameStateId from, GameStateId to);

extern u32 g_vblankCounter;
extern u8 g_bFrameEndVBlank;
extern u32 g_frameInterval;
void SetFrameInterval(u32 interval);
u32 GetFrameInterval();

namespace Time {
extern u32 g_systemTicks;
extern u32 g_instanceATicks;
extern u32 g_instanceBTicks;
}  // namespace Time

void NitroMain();
void NitroShutdown();

namespace Main {
void UseEngineVBlank();
void UseNullVBlank();
void UseEngineHBlank();
void UseNullHBlank();
void ReInit();
}  // namespace Main

void EngineVBlankIntr();
void EngineHBlankIntr();
void NullVBlankIntr();
void NullHBlankIntr();
