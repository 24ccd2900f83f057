// An optional record of the shell's steps (start-up, frames, switches,
// shut-down), so that tests can check their order. Nothing is recorded unless a
// recorder is set; the cost is one pointer test per step.
#pragma once
#include <string>
#include <vector>

namespace ShellTrace {

// Starts recording into steps; null stops.
void SetRecorder(std::vector<std::string>* steps);
void Step(const char* name);

}  // namespace ShellTrace

// Records the call's own text, then makes the call.
#define SHELL_STEP(...) (ShellTrace::Step(#__VA_ARGS__), (__VA_ARGS__))
