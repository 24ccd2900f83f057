// Buttons, the key manager, touch and power notices.
#include <sys/time.h>
#include "HostInternal.h"
#include "KeyboardManager.h"
#include "PowerMPI.h"
#include "TouchEventQueue.h"

using namespace Corvane::Tessel;

namespace {

// The state as last set by SetButtons. CButtonMPI reads it at once, while KeyboardManager's held_
// follows only when the queued message is delivered.
U32 s_held = 0;
bool s_penDown = false;
int s_penX = 0;
int s_penY = 0;
bool s_powerOff = false;

const tEventType kButtonTypes[] = {kAllButtonEvents};
const tEventType kTouchTypes[] = {kAllTouchEvents};

}  // namespace

KeyboardManager* KeyboardManager::keyManager = nullptr;

KeyboardManager::KeyboardManager() : IEventListener(kButtonTypes, 1), held_(0), pressed_(0), released_(0) {}

KeyboardManager::~KeyboardManager() {
    // Another manager may have taken the pointer since; only the current one clears it.
    if (keyManager == this)
        keyManager = nullptr;
}

// Adds the edges of each message to those already noted, so a press and a release in one delivery
// both show. With held_ going from 0b01 to 0b10, pressed_ gains 0b10 and released_ gains 0b01.
tEventStatus KeyboardManager::Notify(const IEventMessage& msg) {
    if (msg.GetEventType() != kButtonStateChanged)
        return kEventStatusOK;
    tButtonData d = static_cast<const CButtonMessage&>(msg).GetButtonState();
    U32 old = held_;
    held_ = d.buttonState;
    pressed_ |= held_ & ~old;
    released_ |= old & ~held_;
    return kEventStatusOK;
}

tButtonData CButtonMPI::GetButtonState() const {
    tButtonData d;
    d.buttonState = s_held;
    d.buttonTransition = 0;
    d.timeMs = Host::NowMs();
    return d;
}

CTouchEventQueue::CTouchEventQueue() : IEventListener(kTouchTypes, 1) {}
CTouchEventQueue::~CTouchEventQueue() {}

tEventStatus CTouchEventQueue::Notify(const IEventMessage& msg) {
    if (msg.GetEventType() == kTouchStateChanged)
        pending_.push_back(static_cast<const CTouchMessage&>(msg).GetTouchState());
    return kEventStatusOK;
}

// Hands over the touches gathered since the last call. The vector stays owned by this object, and
// the next call replaces its contents.
std::vector<tTouchData>* CTouchEventQueue::GetQueue() {
    handedOut_.swap(pending_);
    // After the swap pending_ holds the batch handed out last time, which must not be returned
    // again.
    pending_.clear();
    return &handedOut_;
}

tErrType CPowerMPI::RegisterEventListener(const IEventListener* listener) {
    // A temporary will do, because the registrations live in one shared registry and not in the
    // CEventMPI object.
    return CEventMPI().RegisterEventListener(listener, 0);
}

tErrType CPowerMPI::UnregisterEventListener(const IEventListener* listener) {
    return CEventMPI().UnregisterEventListener(listener);
}

tPowerState CPowerMPI::GetPowerState() const { return s_powerOff ? kPowerShutdown : kPowerBatteryOk; }

namespace Host {

namespace {

void PostTouch(U16 state, int x, int y) {
    tTouchData d = {};
    d.touchState = state;
    d.x = static_cast<S16>(x);
    d.y = static_cast<S16>(y);
    // One clock reading feeds both fields, so they agree: 2500000 us becomes 2 s and 500000 us.
    U64 us = NowUs();
    d.timeSeconds = static_cast<S32>(us / 1000000u);
    d.timeMicroSeconds = static_cast<S32>(us % 1000000u);
    QueueEvent(CTouchMessage(d));
}

}  // namespace

void SetButtons(U32 held) {
    // Masked before the comparison, so a change in unknown bits alone posts nothing.
    held &= kButtonsAll;
    if (held == s_held)
        return;
    tButtonData d;
    d.buttonState = held;
    // The bits that differ, which needs the old s_held: from 0b001 to 0b011 gives 0b010.
    d.buttonTransition = held ^ s_held;
    d.timeMs = NowMs();
    s_held = held;
    QueueEvent(CButtonMessage(d));
}

U32 GetHeldButtons() { return s_held; }

void TouchDown(int x, int y) {
    s_penDown = true;
    s_penX = x;
    s_penY = y;
    PostTouch(1, x, y);
}

// Without a pen down nothing is posted. The release carries the position of the last TouchDown.
void TouchUp() {
    if (!s_penDown)
        return;
    s_penDown = false;
    PostTouch(0, s_penX, s_penY);
}

void RequestPowerOff() {
    if (s_powerOff)
        return;
    // GetPowerState reports the shutdown from here on, before the message is delivered. The flag
    // also keeps a second request from posting again.
    s_powerOff = true;
    QueueEvent(CPowerMessage(kPowerShutdown));
}

}  // namespace Host
