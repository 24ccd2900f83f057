// The game's one platform state: each tick it hands the platform's buttons and
// touch to the engine and runs one engine frame.
#pragma once
#include "AmbrelTypes.h"
#include "GameStateHandler.h"
#include "TouchEventQueue.h"

class ZelMainState : public CGameStateBase {
public:
    static ZelMainState* mState;

    ZelMainState();
    ~ZelMainState() override {}

    void Suspend() override {}
    void Resume() override {}
    void Enter(void* userData) override;
    void Update(CGameStateHandler* handler) override;
    void Exit() override;

    // Refreshes the facade's touch state from the touch events of this tick.
    void DoTouchEventLoop();

    // The engine's pad word for the platform's held-button word.
    static u16 PadFromButtons(U32 buttons);

    Corvane::Tessel::CTouchEventQueue& GetTouchQueue() { return m_touchQueue; }

private:
    Corvane::Tessel::CTouchEventQueue m_touchQueue;
    u32 m_previousTouchState;
    u32 m_currentTouchState;
};
