// Event delivery: listeners register for event types and are notified on the
// application manager's thread at the start of each tick.
#pragma once
#include <cstddef>
#include <vector>
#include "TesselTypes.h"

namespace Corvane {
namespace Tessel {

class IEventMessage {
public:
    explicit IEventMessage(tEventType type) : type_(type) {}
    virtual ~IEventMessage() {}
    tEventType GetEventType() const { return type_; }
    // A copy of the message, so that queued events outlive their sender.
    virtual IEventMessage* Clone() const = 0;

private:
    tEventType type_;
};

class IEventListener {
public:
    IEventListener(const tEventType* types, U32 numTypes);
    // A listener that goes away is unregistered everywhere, so no event can
    // reach a destroyed object.
    virtual ~IEventListener();
    virtual tEventStatus Notify(const IEventMessage& msg) = 0;

    bool HandlesEvent(tEventType type) const;

private:
    std::vector<tEventType> types_;
};

class CEventMPI {
public:
    CEventMPI() {}
    bool IsValid() const { return true; }
    // Registration is counted: a listener registered twice stays registered
    // until it has been unregistered twice.
    tErrType RegisterEventListener(const IEventListener* listener, tEventPriority priority = 0);
    tErrType UnregisterEventListener(const IEventListener* listener);
    // Queue an event for delivery at the start of the next tick.
    tErrType PostEvent(const IEventMessage& msg, tEventPriority priority = 0);
};

}  // namespace Tessel
}  // namespace Corvane
