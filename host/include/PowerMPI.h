// Power notices.
#pragma once
#include "EventMPI.h"

namespace Corvane {
namespace Tessel {

enum tPowerState {
    kPowerNull = 0,
    kPowerBatteryOk = 1,
    kPowerBatteryLow = 2,
    kPowerBatteryCritical = 3,
    kPowerShutdown = 4,
};

// The event type is fixed to kPowerStateChanged, which belongs to the group that kAllPowerEvents
// covers. The state is set once at construction.
class CPowerMessage : public IEventMessage {
public:
    explicit CPowerMessage(tPowerState state) : IEventMessage(kPowerStateChanged), state_(state) {}
    tPowerState GetPowerState() const { return state_; }
    // Returns a heap copy with the same state, independent of this message's lifetime; whoever
    // receives it has to free it.
    IEventMessage* Clone() const override { return new CPowerMessage(*this); }

private:
    tPowerState state_;
};

class CPowerMPI {
public:
    CPowerMPI() {}
    bool IsValid() const { return true; }
    tErrType RegisterEventListener(const IEventListener* listener);
    tErrType UnregisterEventListener(const IEventListener* listener);
    tPowerState GetPowerState() const;
};

}  // namespace Tessel
}  // namespace Corvane
