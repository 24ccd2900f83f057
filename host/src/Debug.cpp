/*
 * Prints assertion and debug text, switches game states and ends the process on request. Request
 * stores the wanted state without touching the current one. The next Run exits the old state,
 * enters the new one and updates it in the same call.
 */
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include "DebugMPI.h"
#include "GameStateHandler.h"

namespace Corvane {
namespace Tessel {

void CDebugMPI::Assert(int condition, const char* format, ...) const {
    if (condition)
        return;
    fprintf(stderr, "[assert] ");
    va_list ap;
    va_start(ap, format);
    vfprintf(stderr, format, ap);
    va_end(ap);
    fflush(stderr);
}

void CDebugMPI::DebugOut(int level, const char* format, ...) const {
    va_list ap;
    va_start(ap, format);
    vfprintf(stdout, format, ap);
    va_end(ap);
}

}  // namespace Tessel
}  // namespace Corvane

void CGameStateHandler::Request(CGameStateBase* state, void* userData) {
    pending_ = state;
    pendingArg_ = userData;
    hasPending_ = true;
}

void CGameStateHandler::Run() {
    if (hasPending_) {
        // Cleared before Enter, so a Request made inside Enter stays queued for the next Run.
        hasPending_ = false;
        CGameStateBase* next = pending_;
        if (current_)
            current_->Exit();
        current_ = next;
        if (current_)
            current_->Enter(pendingArg_);
    }
    if (current_)
        current_->Update(this);
}

// The symbol outside the modules that their fatal paths call: the run ends at
// once, with no orderly shut-down.
extern "C" __attribute__((visibility("default"))) void OS_Terminate() {
    // _Exit need not flush stdio, so buffered output is written out first.
    fflush(stdout);
    fflush(stderr);
    _Exit(3);
}
