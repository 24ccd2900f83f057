// Touch screen events, collected between ticks.
#pragma once
#include <vector>
#include "EventMPI.h"

namespace Corvane {
namespace Tessel {

// 16 bytes: state (1 pen down or moving while down, 0 pen up), the position in
// 320 x 240 screen coordinates, then the time stamp.
struct tTouchData {
    U16 touchState;
    S16 x;
    S16 y;
    U16 reserved;
    S32 timeSeconds;
    S32 timeMicroSeconds;
};
static_assert(sizeof(tTouchData) == 16, "touch record is 16 bytes");

class CTouchMessage : public IEventMessage {
public:
    explicit CTouchMessage(const tTouchData& data) : IEventMessage(kTouchStateChanged), data_(data) {}
    tTouchData GetTouchState() const { return data_; }
    IEventMessage* Clone() const override { return new CTouchMessage(*this); }

private:
    tTouchData data_;
};

class CTouchEventQueue : public IEventListener {
public:
    CTouchEventQueue();
    ~CTouchEventQueue() override;
    tEventStatus Notify(const IEventMessage& msg) override;
    // The touch records received since the previous call, oldest first. The
    // vector stays valid until the next call.
    std::vector<tTouchData>* GetQueue();

private:
    std::vector<tTouchData> pending_;
    std::vector<tTouchData> handedOut_;
};

}  // namespace Tessel
}  // namespace Corvane
