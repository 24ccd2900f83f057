// For platform units that keep listener pointers of their own (sounds waiting
// to report their completion): they learn here when a listener goes away.
#pragma once
#include <functional>
#include "EventMPI.h"

namespace Host {

// hook is called from every IEventListener's destructor, with the listener.
void AddForgetListenerHook(const std::function<void(const Corvane::Tessel::IEventListener*)>& hook);

}  // namespace Host
