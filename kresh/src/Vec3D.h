// The engine's three-component fixed-point vector (fx32: 12 fraction bits).
//
// Only the parts the engine maths use are here so far: construction and the
// 64-bit squared length.
#pragma once
#include "AmbrelFX.h"
#include "AmbrelTypes.h"

struct Vec3D {
    fx32 x, y, z;

    // Leaves the components as they are.
    Vec3D() {}
    Vec3D(fx32 x_, fx32 y_, fx32 z_) : x(x_), y(y_), z(z_) {}
    explicit Vec3D(long v) : x(fx32(v)), y(fx32(v)), z(fx32(v)) {}
    Vec3D(const VecFx32& v) : x(v.x), y(v.y), z(v.z) {}
    // a - b, per component with 32-bit wrap-around.
    Vec3D(const Vec3D& a, const Vec3D& b)
        : x(fx32(u32(a.x) - u32(b.x))), y(fx32(u32(a.y) - u32(b.y))), z(fx32(u32(a.z) - u32(b.z))) {}

    // (x² + y² + z² + 2048) >> 12 from the 64-bit sum, shifted arithmetically.
    // The sum wraps modulo 2^64 for components near the ends of the range,
    // which can make it negative; callers that need a length check for that.
    static s64 MagSq64(const Vec3D& v) {
        u64 sum = u64(s64(v.x) * v.x) + u64(s64(v.y) * v.y) + u64(s64(v.z) * v.z) + 2048u;
        return s64(sum) >> 12;
    }
};
