// Console buttons.
#pragma once
#include "EventMPI.h"

namespace Corvane {
namespace Tessel {

const U32 kButtonUp = 0x001;
const U32 kButtonDown = 0x002;
const U32 kButtonRight = 0x004;
const U32 kButtonLeft = 0x008;
const U32 kButtonA = 0x010;
const U32 kButtonB = 0x020;
const U32 kButtonLeftShoulder = 0x040;
const U32 kButtonRightShoulder = 0x080;
const U32 kButtonPause = 0x100;
const U32 kButtonHint = 0x200;
const U32 kButtonMenu = 0x400;
const U32 kButtonsAll = 0x7FF;

struct tButtonData {
    U32 buttonState;       // buttons held down now
    U32 buttonTransition;  // buttons that changed with this event
    U32 timeMs;
};

class CButtonMessage : public IEventMessage {
public:
    explicit CButtonMessage(const tButtonData& data) : IEventMessage(kButtonStateChanged), data_(data) {}
    tButtonData GetButtonState() const { return data_; }
    IEventMessage* Clone() const override { return new CButtonMessage(*this); }

private:
    tButtonData data_;
};

class CButtonMPI {
public:
    CButtonMPI() {}
    bool IsValid() const { return true; }
    // The buttons held at the moment of the call.
    tButtonData GetButtonState() const;
};

}  // namespace Tessel
}  // namespace Corvane
