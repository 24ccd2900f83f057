// The engine's three-component fixed-point vector (fx32: 12 fraction bits),
// laid out like the SDK's VecFx32, with its arithmetic, length and transform
// functions.
//
// Lengths and normalisation take their roots and quotients from the divider
// and square-root unit, which computes nothing on this console: Mag, Distance
// and Normalize give 0 and the zero vector here.
#pragma once
#include "AmbrelFX.h"
#include "AmbrelTypes.h"

struct Vec3D {
    fx32 x, y, z;

    static const Vec3D ZERO;
    static const Vec3D XAXIS;
    static const Vec3D YAXIS;
    static const Vec3D ZAXIS;
    static const Vec3D NEGXAXIS;
    static const Vec3D NEGYAXIS;
    static const Vec3D NEGZAXIS;
    static const Vec3D ONE;

    // Leaves the components as they are.
    Vec3D() {}
    constexpr Vec3D(fx32 x_, fx32 y_, fx32 z_) : x(x_), y(y_), z(z_) {}
    explicit constexpr Vec3D(long v) : x(fx32(v)), y(fx32(v)), z(fx32(v)) {}
    Vec3D(const VecFx32& v) : x(v.x), y(v.y), z(v.z) {}
    // a - b, per component with 32-bit wrap-around.
    Vec3D(const Vec3D& a, const Vec3D& b)
        : x(fx32(u32(a.x) - u32(b.x))), y(fx32(u32(a.y) - u32(b.y))), z(fx32(u32(a.z) - u32(b.z))) {}

    static bool IsZero(const Vec3D& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

    // Per component, 32-bit wrap-around; out may be an input.
    static void Add(const Vec3D& a, const Vec3D& b, Vec3D& out);
    static void Subtract(const Vec3D& a, const Vec3D& b, Vec3D& out);
    static void Negate(const Vec3D& v, Vec3D& out);
    static void Abs(const Vec3D& v, Vec3D& out);
    // (a + b) / 2: the 32-bit sum divided truncating toward zero.
    static void Average(const Vec3D& a, const Vec3D& b, Vec3D& out);

    // The three products summed in 64 bits, rounded once: (sum + 2048) >> 12.
    static fx32 DotProduct(const Vec3D& a, const Vec3D& b);
    // Each component rounded: (c * s + 2048) >> 12.
    static void Scale(const Vec3D& v, long s, Vec3D& out);
    static void Scale(const Vec3D& v, const Vec3D& s, Vec3D& out);

    // (x² + y² + z² + 2048) >> 12 from the 64-bit sum, as 32 bits.
    static fx32 MagSq(const Vec3D& v);
    // The same shifted arithmetically, as 64 bits. The sum wraps modulo 2^64
    // for components near the ends of the range, which can make it negative;
    // callers that need a length check for that.
    static s64 MagSq64(const Vec3D& v) {
        u64 sum = u64(s64(v.x) * v.x) + u64(s64(v.y) * v.y) + u64(s64(v.z) * v.z) + 2048u;
        return s64(sum) >> 12;
    }

    // Each difference of products taken in 64 bits, then rounded.
    static void CrossProduct(const Vec3D& a, const Vec3D& b, Vec3D& out);

    // (s + 1) >> 1 with s the unit's root of 4 (x² + y² + z²).
    static fx32 Mag(const Vec3D& v);
    // Mag of a - b (differences in 32 bits).
    static fx32 Distance(const Vec3D& a, const Vec3D& b);
    // v / |v| from the unit's quotient 2^56 / |v|² and root of 4 |v|²; with
    // exact results each component is c * 4096 / |v| rounded.
    static void Normalize(const Vec3D& v, Vec3D& out);

    // a + FX_MulFunc(b, s) per component.
    static void MAdd(const Vec3D& a, const Vec3D& b, long s, Vec3D& out);
    // Row vector times m, each product rounded on its own; the second form
    // adds t. out may be v.
    static void Transform(const Vec3D& v, const MtxFx33& m, Vec3D& out);
    static void Transform(const Vec3D& v, const MtxFx33& m, const Vec3D& t, Vec3D& out);

    // Each component moves toward its target by step, or lands on it when it
    // is closer than step.
    static void RotateToward(const Vec3D& from, const Vec3D& to, long step, Vec3D& out);

    // Writes "(x, y, z)" with the components as decimals and returns buffer,
    // which must hold kToStringSize bytes.
    enum : u32 { kToStringSize = 96 };
    static char* ToString(const Vec3D& v, char* buffer);
};
