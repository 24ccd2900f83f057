/*
 * Appends step names to a vector the caller owns, which must outlive its recording.
 */
#include "ShellTrace.h"

namespace ShellTrace {

namespace {
std::vector<std::string>* s_steps = nullptr;
}

void SetRecorder(std::vector<std::string>* steps) { s_steps = steps; }

void Step(const char* name) {
    if (s_steps)
        s_steps->emplace_back(name);
}

}  // namespace ShellTrace
