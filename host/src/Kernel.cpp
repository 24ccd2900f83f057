// The platform clock. Headless (or a window asked to run on it): a virtual
// clock in microseconds that only the start of a tick and TaskSleep move, so
// every run with the same input is the same. Window: the real monotonic
// clock.
#include <time.h>
#include "HostInternal.h"
#include "KernelMPI.h"

namespace Host {

namespace {

U64 s_virtualUs = 0;
U64 s_realBaseUs = 0;
U64 s_lastTickStartUs = 0;
long s_lastTick = -1;

U64 MonotonicUs() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<U64>(ts.tv_sec) * 1000000u + static_cast<U64>(ts.tv_nsec) / 1000u;
}

// Tick k starts 33, 33, 34 ms after tick k - 1: three ticks are 100 ms.
U64 TickStepUs(long tick) { return (tick % 3 == 0) ? 34000u : 33000u; }

}  // namespace

void ClockReset() {
    s_virtualUs = 0;
    s_realBaseUs = MonotonicUs();
    s_lastTickStartUs = 0;
    s_lastTick = -1;
}

U64 NowUs() {
    if (UsesVirtualClock())
        return s_virtualUs;
    return MonotonicUs() - s_realBaseUs;
}

U32 NowMs() { return static_cast<U32>(NowUs() / 1000u); }

void SleepMs(U32 ms) {
    if (UsesVirtualClock()) {
        s_virtualUs += static_cast<U64>(ms) * 1000u;
        return;
    }
    struct timespec ts;
    ts.tv_sec = ms / 1000;
    ts.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
    while (nanosleep(&ts, &ts) != 0) {}
}

void ClockStartTick(long tick) {
    if (!UsesVirtualClock())
        return;
    if (s_lastTick < 0) {
        s_lastTickStartUs = s_virtualUs;
    } else {
        U64 due = s_lastTickStartUs + TickStepUs(tick);
        s_lastTickStartUs = due > s_virtualUs ? due : s_virtualUs;
        s_virtualUs = s_lastTickStartUs;
    }
    s_lastTick = tick;
}

void ClockWaitForTick(long tick) {
    if (UsesVirtualClock())
        return;
    // 30 ticks a second, measured from the first tick; a late tick runs at
    // once and the schedule moves with it rather than racing to catch up.
    static U64 due = 0;
    U64 now = MonotonicUs();
    if (s_lastTick < 0 || due == 0) {
        due = now;
    } else {
        due += 1000000u / 30u;
        if (now > due + 100000u)
            due = now;
        if (now < due) {
            U64 wait = due - now;
            struct timespec ts;
            ts.tv_sec = static_cast<time_t>(wait / 1000000u);
            ts.tv_nsec = static_cast<long>(wait % 1000000u) * 1000L;
            while (nanosleep(&ts, &ts) != 0) {}
        }
    }
    s_lastTick = tick;
}

}  // namespace Host

namespace Corvane {
namespace Tessel {

U32 CKernelMPI::GetElapsedTimeAsMSecs() const { return Host::NowMs(); }
void CKernelMPI::GetElapsedAsSec(U32& seconds) const { seconds = static_cast<U32>(Host::NowUs() / 1000000u); }
void CKernelMPI::GetHRTAsUsec(U32& microSeconds) const { microSeconds = static_cast<U32>(Host::NowUs()); }
void CKernelMPI::TaskSleep(U32 milliseconds) const { Host::SleepMs(milliseconds); }

}  // namespace Tessel
}  // namespace Corvane
