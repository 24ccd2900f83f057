// Linked into the libFuzzer programs only, in place of the engine's own
// FatalStop (kresh/src/core/FatalStop.cpp): the fatal error throws. Unwinding
// runs the destructors of what the load had built so far, which the target
// relies on to give back what it holds; what is left in the engine's caches
// the target's afterFatal puts back.
#include "FatalStop.h"

#include "FuzzFatalStop.h"

void FatalStop(const char* message) { throw fuzztest::FatalStopped{message ? message : ""}; }
