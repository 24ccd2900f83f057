/*
 * Keeps the registered event listeners and the queue of posted messages, and brings the two
 * together. Posting only clones a message onto the queue; DeliverEvents later takes the whole
 * queue and notifies, in registration order, the listeners whose type lists match. A listener's
 * destructor removes its registration and runs the forget hooks, so the raw pointers held here are
 * dropped with it.
 */
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <vector>
#include "EventHooks.h"
#include "HostInternal.h"

namespace Corvane {
namespace Tessel {

namespace {

struct Registry {
    // Registration counts per listener, in registration order.
    std::vector<std::pair<const IEventListener*, int>> listeners;
    std::deque<std::unique_ptr<IEventMessage>> queue;
};

Registry& registry() {
    static Registry* r = new Registry;  // outlives every static listener
    return *r;
}

}  // namespace

// A null types leaves the list empty, and HandlesEvent then returns false for every event.
IEventListener::IEventListener(const tEventType* types, U32 numTypes) {
    if (types)
        types_.assign(types, types + numTypes);
}

IEventListener::~IEventListener() { Host::ForgetListener(this); }

bool IEventListener::HandlesEvent(tEventType type) const {
    for (tEventType t : types_) {
        if (t == type)
            return true;
        // A listed type whose low byte is 0xFF is a wildcard: it matches any type with the same
        // kGroupMask bits.
        if ((t & 0xFFu) == 0xFFu && (t & kGroupMask) == (type & kGroupMask))
            return true;
    }
    return false;
}

tErrType CEventMPI::RegisterEventListener(const IEventListener* listener, tEventPriority) {
    if (!listener)
        return -1;
    auto& ls = registry().listeners;
    for (auto& e : ls) {
        if (e.first == listener) {
            // A repeated registration raises the count instead of adding an entry, so the listener
            // still gets each message once.
            ++e.second;
            return kNoErr;
        }
    }
    ls.emplace_back(listener, 1);
    return kNoErr;
}

tErrType CEventMPI::UnregisterEventListener(const IEventListener* listener) {
    auto& ls = registry().listeners;
    for (auto it = ls.begin(); it != ls.end(); ++it) {
        if (it->first == listener) {
            // Registered twice, a listener stays after the first call (count 1) and goes at the
            // second (count 0). The erase invalidates the iterator, hence the return straight
            // after.
            if (--it->second <= 0)
                ls.erase(it);
            return kNoErr;
        }
    }
    return -1;
}

tErrType CEventMPI::PostEvent(const IEventMessage& msg, tEventPriority) {
    Host::QueueEvent(msg);
    return kNoErr;
}

}  // namespace Tessel
}  // namespace Corvane

namespace Host {

using namespace Corvane::Tessel;

void QueueEvent(const IEventMessage& msg) { registry().queue.emplace_back(msg.Clone()); }

namespace {
std::vector<std::function<void(const IEventListener*)>>& forgetHooks() {
    static auto* hooks = new std::vector<std::function<void(const IEventListener*)>>;
    return *hooks;
}
}  // namespace

void AddForgetListenerHook(const std::function<void(const IEventListener*)>& hook) { forgetHooks().push_back(hook); }

// Drops the listener whatever its count. The call comes from the base class destructor, when the
// derived part is already gone, so a hook may use the pointer as an identity only.
void ForgetListener(const IEventListener* listener) {
    for (auto& hook : forgetHooks())
        hook(listener);
    auto& ls = registry().listeners;
    ls.erase(std::remove_if(ls.begin(), ls.end(),
                            [&](const std::pair<const IEventListener*, int>& e) { return e.first == listener; }),
             ls.end());
}

void ClearEventQueue() { registry().queue.clear(); }

void DeliverEvents() {
    Registry& r = registry();
    // Events posted while delivering wait for the next tick.
    std::deque<std::unique_ptr<IEventMessage>> batch;
    // The swap also keeps this batch out of reach of a ClearEventQueue called from a Notify.
    batch.swap(r.queue);
    for (auto& msg : batch) {
        // A snapshot, checked again before each call: a listener may unregister
        // itself or another during Notify.
        std::vector<const IEventListener*> targets;
        for (auto& e : r.listeners)
            targets.push_back(e.first);
        for (const IEventListener* l : targets) {
            // Compares addresses only, since l may have been destroyed by an earlier Notify and
            // must not be dereferenced before it is found here.
            bool still = std::any_of(r.listeners.begin(), r.listeners.end(),
                                     [&](const std::pair<const IEventListener*, int>& e) { return e.first == l; });
            if (still && l->HandlesEvent(msg->GetEventType()))
                const_cast<IEventListener*>(l)->Notify(*msg);
        }
    }
}

}  // namespace Host
