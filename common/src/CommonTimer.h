// A countdown in milliseconds of the platform's elapsed-time clock, polled
// once a frame by the screens that hold a page for a fixed time.
#pragma once
#include "AmbrelTypes.h"

class CommonTimer {
public:
    // Idle.
    CommonTimer();
    // Idle, then started with seconds.
    explicit CommonTimer(float seconds);
    ~CommonTimer() {}

    // Counts |seconds| x 1000 milliseconds (single precision, truncated) from
    // now.
    void StartTimer(float seconds);
    // True while idle. While running: false, and also false in the call that
    // sees the time run out, which stops the timer; so a caller polling once a
    // frame sees true one frame after the duration. The clock difference is
    // unsigned, so a wrapped clock still counts.
    bool Update();

    // ---- Fields, in this order. ----
    u8 m_running;
    u32 m_start;     // ms of the platform clock
    u32 m_duration;  // ms
};
