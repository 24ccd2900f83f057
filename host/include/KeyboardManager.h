// The platform's shared button listener: the held-button word and the masks of
// buttons pressed and released since they were last cleared.
#pragma once
#include "ButtonMPI.h"

class KeyboardManager : public Corvane::Tessel::IEventListener {
public:
    // The one key manager; modules create it when it does not exist yet.
    static KeyboardManager* keyManager;

    KeyboardManager();
    ~KeyboardManager() override;

    Corvane::Tessel::tEventStatus Notify(const Corvane::Tessel::IEventMessage& msg) override;

    U32 getButtonState() const { return held_; }
    U32 getButtonPressedMask() const { return pressed_; }
    U32 getButtonReleasedMask() const { return released_; }
    void clearButtonPressedMask(U32 mask) { pressed_ &= ~mask; }
    void clearButtonReleasedMask(U32 mask) { released_ &= ~mask; }

private:
    U32 held_;
    U32 pressed_;
    U32 released_;
};
