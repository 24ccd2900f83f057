/*
 * Ends the process with status 1, skipping atexit handlers and static destructors.
 */
#include "FatalStop.h"

#include <cstdlib>

void FatalStop(const char*) { std::_Exit(1); }
