// Smoothing filters that move a value, or an angle, toward a target with
// bounded acceleration and speed, one 1/60-second step an update.
#pragma once
#include "AmbrelTypes.h"

class MotionFilter1D {
public:
    enum : s32 { kTimeStep = 68 };  // fx32, about 1/60

    // Accelerates toward the target, no faster than maxSpeed nor than the
    // distance times gain; a step that would pass the target lands on it with
    // velocity 0. Returns what is left to the target along the way moved
    // (negative: the overshoot that was cut off).
    fx32 Update(fx32 acceleration, fx32 maxSpeed, fx32 gain);

    fx32 value = 0;
    fx32 target = 0;
    fx32 velocity = 0;
};

// Angles of 8192 units to a turn, kept in -4096 .. 4095; the filter turns the
// short way round.
class AngularFilter {
public:
    // As MotionFilter1D; returns the step taken along the way turned.
    fx32 Update(fx32 acceleration, fx32 maxSpeed, fx32 gain);
    static fx32 Wrap(fx32 angle);

    fx32 value = 0;
    fx32 target = 0;
    fx32 velocity = 0;
};
