#include "CommonTimer.h"

#include <cmath>

#include "KernelMPI.h"

namespace {
// The platform's clock in milliseconds since the title started.
u32 ElapsedMs() { return Corvane::Tessel::CKernelMPI().GetElapsedTimeAsMSecs(); }
}  // namespace

CommonTimer::CommonTimer() : m_running(0), m_start(0), m_duration(0) {}

CommonTimer::CommonTimer(float seconds) : CommonTimer() { StartTimer(seconds); }

void CommonTimer::StartTimer(float seconds) {
    m_start = ElapsedMs();
    const float ms = std::fabs(seconds) * 1000.0f;
    // A duration past the clock's range (or not a number) would be undefined
    // to convert; it counts as the longest the clock can tell.
    m_duration = (ms < 4294967040.0f) ? static_cast<u32>(ms) : 0xFFFFFFFFu;
    m_running = 1;
}

bool CommonTimer::Update() {
    if (!m_running)
        return true;
    const u32 now = ElapsedMs();
    if (now - m_start < m_duration)
        return false;
    m_running = 0;
    return false;
}
