/*
 * Steps a value toward its target once per call in fixed-point numbers, where FX32_ONE is 1. Both
 * filters take the direction s as plus or minus one, let Accelerate change the velocity, then move
 * and stop at the target. Sums go through u32 so that overflow wraps instead of being undefined.
 */
#include "MotionFilter.h"

#include "AmbrelFX.h"

namespace {

fx32 Abs(fx32 v) { return v < 0 ? fx32(0u - u32(v)) : v; }

// Steps 2 and 3 of both filters: accelerate along s, then limit the speed.
void Accelerate(fx32& velocity, fx32 distance, fx32 s, fx32 acceleration, fx32 maxSpeed, fx32 gain) {
    velocity = fx32(u32(velocity) + u32(FX_MulFunc(FX_MulFunc(acceleration, MotionFilter1D::kTimeStep), s)));
    fx32 limit = FX_MulFunc(distance, gain);
    if (limit > maxSpeed)
        limit = maxSpeed;
    // Only speed toward the target is capped; motion away from it is left to the acceleration.
    if (FX_MulFunc(velocity, s) > limit)
        velocity = FX_MulFunc(limit, s);
}

}  // namespace

fx32 MotionFilter1D::Update(fx32 acceleration, fx32 maxSpeed, fx32 gain) {
    const fx32 d = fx32(u32(target) - u32(value));
    const fx32 s = d >= 0 ? FX32_ONE : -FX32_ONE;
    Accelerate(velocity, Abs(d), s, acceleration, maxSpeed, gain);
    value = fx32(u32(value) + u32(FX_MulFunc(velocity, kTimeStep)));
    const fx32 r = FX_MulFunc(fx32(u32(target) - u32(value)), s);
    if (r < 0) {
        value = target;
        velocity = 0;
    }
    return r;
}

fx32 AngularFilter::Wrap(fx32 angle) { return fx32(((u32(angle) + 4096u) & 8191u)) - 4096; }

fx32 AngularFilter::Update(fx32 acceleration, fx32 maxSpeed, fx32 gain) {
    // From 4000 to -4000 the difference -8000 wraps to 192, the short way.
    const fx32 d = Wrap(fx32(u32(target) - u32(value)));
    const fx32 s = d >= 0 ? FX32_ONE : -FX32_ONE;
    Accelerate(velocity, Abs(d), s, acceleration, maxSpeed, gain);
    const fx32 step = FX_MulFunc(velocity, MotionFilter1D::kTimeStep);
    const fx32 along = FX_MulFunc(step, s);
    if (Abs(d) < along) {
        value = target;
        velocity = 0;
    } else {
        value = fx32(u32(value) + u32(step));
    }
    value = Wrap(value);
    return along;
}
