// Engine mathematics: the game's one random-number generator, a 64-bit square,
// a sphere test, a fixed-point rounding function and a rotation-matrix builder;
// and Vec2D, the engine's 2D vector of fx32 components.
#pragma once
#include "AmbrelFX.h"
#include "AmbrelTypes.h"
#include "Vec3D.h"

// Three 16-bit rotations (65536 to a turn).
struct VecU16 {
    u16 x, y, z;
};

struct Vec2D {
    fx32 x, y;

    static const Vec2D ZERO;
    static const Vec2D ONE;
    static const Vec2D XAXIS;
    static const Vec2D YAXIS;
    static const Vec2D NEGXAXIS;
    static const Vec2D NEGYAXIS;
    static const Vec2D MAX;
    static const Vec2D MIN;

    // Writes "(x, y)" with both components as decimals and returns buffer,
    // which must hold the text (a few dozen characters).
    static char* ToString(const Vec2D& v, char* buffer);
};

namespace Math {

// The generator's state: x is stepped as x * M + A modulo 2^64.
struct RandContext {
    u64 x;
    u64 mul;
    u64 add;
};
extern RandContext s_randContext;

// Seeds the generator from the platform clock (milliseconds since start, which
// runs on the virtual clock in headless runs).
void Init();
void Shutdown();

// Steps the generator. bound 0: the high 32 bits of the new state; otherwise a
// number from 0 to bound - 1, (high * bound) >> 32.
u32 Rand(u32 bound = 0);

// (x * x + 2048) >> 12 in 64 bits: the square of an fx32 with 12 fraction bits.
s64 Square64(fx32 x);

// Whether the spheres overlap; contained tells that sphere B lies inside A.
bool SphereSphereIntersection64(const Vec3D& centreA, fx32 radiusA, const Vec3D& centreB, fx32 radiusB,
                                bool& contained);

// |x| / (1 << shift) truncated, plus one, with the sign of x (0 stays 0); the
// result must fit in 16 bits.
s16 RoundedWhole(fx32 x, u32 shift);

// RotX(angles.x) * RotY(angles.y) * RotZ(angles.z), row vectors.
void BuildRotationMatrix33(const VecU16& angles, MtxFx33& m);

// m with its first row negated when flipFirst is set and its second when
// flipSecond is: the mirror of a drawn frame (horizontal, vertical).
inline MtxFx22 NegateRows(const MtxFx22& m, bool flipFirst, bool flipSecond) {
    MtxFx22 r = m;
    if (flipFirst) {
        r._00 = -r._00;
        r._01 = -r._01;
    }
    if (flipSecond) {
        r._10 = -r._10;
        r._11 = -r._11;
    }
    return r;
}

}  // namespace Math

// Arc cosine tables of 2049 entries: entry i belongs to the cosine
// (4i - 4096) / 4096, from -1.0 (entry 0) through 0 (1024) to 1.0 (2048).
// math_acos_idx_table holds the angle in 16-bit turn units (65536 to a turn),
// math_acos_table in radians as fx32; both are rounded down.
enum : u32 { kACosTableSize = 2049 };
extern const u16 (&math_acos_idx_table)[kACosTableSize];
extern const u16 (&math_acos_table)[kACosTableSize];

// False for c outside -1.0 .. 1.0 (outputs untouched); otherwise the table
// entries at (c + 4096) >> 2.
bool FX_ACos(fx32 c, u16& angle, fx32& radians);
