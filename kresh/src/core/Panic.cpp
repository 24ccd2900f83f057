#include "Panic.h"

#include <cstdio>
#include <cstdlib>

#include "AmbrelMI.h"
#include "AmbrelOS.h"
#include "AmbrelOSi.h"
#include "FatalScreen.h"
#include "FatalStop.h"
#include "TempBuffer.h"

namespace {

// The message is formatted into the scratch buffer after the 2048 bytes that
// the screen's background map takes.
const u32 kMessageOffset = 2048;
const u32 kMessageSize = kSharedTempBufferSize - kMessageOffset;

void StopInterruptsAndDma() {
    OS_DisableIrq();
    for (u32 channel = 0; channel < 4; ++channel)
        MI_StopDma(channel);
}

}  // namespace

bool IsOnDebugger() { return false; }

void Panic(const char* message) {
    if (IsOnDebugger())
        OS_Terminate();
    BlueScreen(message);
}

void Panicf(const char* format, ...) {
    if (IsOnDebugger())
        OS_Terminate();
    va_list args;
    va_start(args, format);
    BlueScreenv(format, args);
}

void BlueScreenv(const char* format, va_list args) {
    StopInterruptsAndDma();
    char* message = reinterpret_cast<char*>(g_sharedTempBuffer + kMessageOffset);
    // Always terminated within the size it is given.
    OS_VSNPrintf(message, kMessageSize, format, args);
    BlueScreen(message);
}

void BlueScreenf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    BlueScreenv(format, args);
}

void BlueScreen(const char* message) {
    StopInterruptsAndDma();
    // The message also goes to standard error. Inside a running host the
    // screen then stays up until the platform ends the run; without a display
    // (unit tests) the run ends here with a failure status.
    fflush(stdout);
    fputs(message, stderr);
    fflush(stderr);
    FatalScreenShow(message);
    FatalStop(message);
}
