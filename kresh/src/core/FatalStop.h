// The very end of the fatal error, after its message is out and its screen
// (if any) is down: the run stops with a failure status. A unit of its own so
// that a program that must go on after a bad file (the loader fuzzers) links
// its own in its place.
#pragma once

[[noreturn]] void FatalStop(const char* message);
