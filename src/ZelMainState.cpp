#include "ZelMainState.h"

#include "AmbrelBaseGlue.h"
#include "AmbrelMisc.h"
#include "ButtonMPI.h"
#include "EventMPI.h"
#include "Game.h"
#include "Input.h"
#include "KeyboardManager.h"

using namespace Corvane::Tessel;

ZelMainState* ZelMainState::mState = nullptr;

namespace {

// Each platform button sets its own pad bit. The pause button arrives as Y
// (which opens the in-game menu) and the hint button as SELECT; no platform
// button sets X.
const struct {
    U32 button;
    u16 pad;
} kButtonToPad[] = {
    {kButtonUp, PAD_KEY_UP},
    {kButtonDown, PAD_KEY_DOWN},
    {kButtonRight, PAD_KEY_RIGHT},
    {kButtonLeft, PAD_KEY_LEFT},
    {kButtonA, PAD_BUTTON_A},
    {kButtonB, PAD_BUTTON_B},
    {kButtonLeftShoulder, PAD_BUTTON_L},
    {kButtonRightShoulder, PAD_BUTTON_R},
    {kButtonPause, PAD_BUTTON_Y},
    {kButtonHint, PAD_BUTTON_SELECT},
    {kButtonMenu, PAD_BUTTON_START},
};

KeyboardManager* KeyManager() {
    if (!KeyboardManager::keyManager)
        KeyboardManager::keyManager = new KeyboardManager();
    return KeyboardManager::keyManager;
}

}  // namespace

ZelMainState::ZelMainState() : m_previousTouchState(0), m_currentTouchState(0) {}

u16 ZelMainState::PadFromButtons(U32 buttons) {
    u16 pad = 0;
    for (const auto& entry : kButtonToPad) {
        if (buttons & entry.button)
            pad |= entry.pad;
    }
    return pad;
}

void ZelMainState::Enter(void*) {
    KeyManager()->clearButtonPressedMask(kButtonsAll);
    CEventMPI().RegisterEventListener(&m_touchQueue, 0);
}

void ZelMainState::Update(CGameStateHandler*) {
    g_padstatus = 0;
    KeyboardManager* keys = KeyManager();
    // Only the held state reaches the engine; Input::Update derives this
    // frame's presses and releases from it.
    g_padstatus = PadFromButtons(keys->getButtonState());

    // Clear exactly the bits read, so a change that arrives later is kept.
    const U32 pressed = keys->getButtonPressedMask();
    const U32 released = keys->getButtonReleasedMask();
    keys->clearButtonPressedMask(pressed);
    keys->clearButtonReleasedMask(released);

    DoTouchEventLoop();
    Game::Loop();
}

void ZelMainState::DoTouchEventLoop() {
    gAmbrelBase.m_touchX = 0;
    gAmbrelBase.m_touchY = 0;
    gAmbrelBase.m_penHeld = 0;
    gAmbrelBase.m_penLifted = 0;
    gAmbrelBase.m_penTouched = 0;

    for (const tTouchData& touch : *m_touchQueue.GetQueue()) {
        m_currentTouchState = touch.touchState;
        gAmbrelBase.m_touchX = touch.x;
        gAmbrelBase.m_touchY = touch.y;
    }

    // Edges compare the tick's last state with the previous tick's: a pen-down
    // and pen-up within one tick give none.
    if (m_currentTouchState != m_previousTouchState) {
        if (m_previousTouchState == 0)
            gAmbrelBase.m_penTouched = 1;
        else
            gAmbrelBase.m_penLifted = 1;
        m_previousTouchState = m_currentTouchState;
    }
    gAmbrelBase.m_penHeld = m_currentTouchState == 1 ? 1 : 0;
}

void ZelMainState::Exit() { CEventMPI().UnregisterEventListener(&m_touchQueue); }
