#include "Math.h"

#include <cstdio>

#include "AmbrelOS.h"
#include "Panic.h"

namespace {
const char* const kPath = "kresh/src/Math.cpp";
}

const Vec2D Vec2D::ZERO = {0, 0};
const Vec2D Vec2D::ONE = {FX32_ONE, FX32_ONE};
const Vec2D Vec2D::XAXIS = {FX32_ONE, 0};
const Vec2D Vec2D::YAXIS = {0, FX32_ONE};
const Vec2D Vec2D::NEGXAXIS = {-FX32_ONE, 0};
const Vec2D Vec2D::NEGYAXIS = {0, -FX32_ONE};
const Vec2D Vec2D::MAX = {0x7FFFFFFF, 0x7FFFFFFF};
const Vec2D Vec2D::MIN = {-0x7FFFFFFF - 1, -0x7FFFFFFF - 1};

char* Vec2D::ToString(const Vec2D& v, char* buffer) {
    // 64 bytes hold the longest text two fx32 can give.
    snprintf(buffer, 64, "(%f, %f)", double(v.x) / 4096.0, double(v.y) / 4096.0);
    return buffer;
}

namespace Math {

RandContext s_randContext = {0, 0x5D588B656C078965ull, 0x269EC3ull};

void Init() {
    s_randContext.x = OS_GetTick();
    s_randContext.mul = 0x5D588B656C078965ull;
    s_randContext.add = 0x269EC3ull;
}

void Shutdown() {}

u32 Rand(u32 bound) {
    s_randContext.x = s_randContext.x * s_randContext.mul + s_randContext.add;
    u32 high = u32(s_randContext.x >> 32);
    if (bound == 0)
        return high;
    return u32((u64(high) * bound) >> 32);
}

s64 Square64(fx32 x) { return (s64(x) * x + 2048) >> 12; }

bool SphereSphereIntersection64(const Vec3D& centreA, fx32 radiusA, const Vec3D& centreB, fx32 radiusB,
                                bool& contained) {
    Vec3D d(centreB, centreA);
    s64 distSq = Vec3D::MagSq64(d);
    PanicUnless(distSq >= 0, kPath, 53, "distSq >= 0");
    contained = false;
    if (radiusA >= radiusB && distSq <= Square64(fx32(u32(radiusA) - u32(radiusB)))) {
        contained = true;
        return true;
    }
    return distSq <= Square64(fx32(u32(radiusA) + u32(radiusB)));
}

s16 RoundedWhole(fx32 x, u32 shift) {
    if (x == 0)
        return 0;
    s64 unit = s64(1) << shift;
    if (x > 0) {
        s64 r = (s64(x) + unit) >> shift;
        PanicUnless((r & ~s64(0xFFFF)) == 0, kPath, 68, "!( x & 0xFFFF0000 )");
        return s16(r);
    }
    s64 r = (unit - s64(x)) >> shift;
    PanicUnless((r & ~s64(0xFFFF)) == 0, kPath, 72, "!( -x & 0xFFFF0000 )");
    return s16(-r);
}

void BuildRotationMatrix33(const VecU16& angles, MtxFx33& m) {
    // The table holds {sin, cos} pairs; an angle a is looked up at pair a >> 4.
    fx32 sx = FX_SinCosTable_[(angles.x >> 4) * 2], cx = FX_SinCosTable_[(angles.x >> 4) * 2 + 1];
    fx32 sy = FX_SinCosTable_[(angles.y >> 4) * 2], cy = FX_SinCosTable_[(angles.y >> 4) * 2 + 1];
    fx32 sz = FX_SinCosTable_[(angles.z >> 4) * 2], cz = FX_SinCosTable_[(angles.z >> 4) * 2 + 1];
    // The written-out product RotX * RotY * RotZ. A zero angle has sine 0 and
    // cosine exactly 1.0, which FX_Mul passes through unchanged, so zero angles
    // drop out of the product by themselves: all three zero give the identity,
    // one non-zero angle gives that axis's rotation.
    fx32 sxsy = FX_Mul(sx, sy);
    fx32 cxsy = FX_Mul(cx, sy);
    m._00 = FX_Mul(cy, cz);
    m._01 = FX_Mul(cy, sz);
    m._02 = -sy;
    m._10 = FX_Mul(sxsy, cz) - FX_Mul(cx, sz);
    m._11 = FX_Mul(sxsy, sz) + FX_Mul(cx, cz);
    m._12 = FX_Mul(sx, cy);
    m._20 = FX_Mul(cxsy, cz) + FX_Mul(sx, sz);
    m._21 = FX_Mul(cxsy, sz) - FX_Mul(sx, cz);
    m._22 = FX_Mul(cx, cy);
}

}  // namespace Math

// ---- Arc cosine ----------------------------------------------------------------

namespace {

typedef long double Real;

constexpr Real kPi = 3.14159265358979323846264338327950288L;

constexpr Real ConstSqrt(Real x) {
    if (x <= 0)
        return 0;
    Real r = x < 1 ? 1 : x;
    for (int i = 0; i < 80; ++i)
        r = (r + x / r) / 2;
    return r;
}

// The series of asin, for |x| <= 0.5, where each term is at most a quarter of
// the one before.
constexpr Real SeriesAsin(Real x) {
    Real term = x, sum = x;
    for (int n = 1; n < 60; ++n) {
        term *= x * x * (2 * n - 1) * (2 * n - 1) / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

// acos k, keeping the series argument at or below 0.5: acos k = 2 asin
// sqrt((1 - k) / 2) above 0.5, and the mirror image below -0.5. The points
// 0, 1 and -1 come out as pi / 2, 0 and pi exactly.
constexpr Real ConstAcos(Real k) {
    if (k > 0.5L)
        return 2 * SeriesAsin(ConstSqrt((1 - k) / 2));
    if (k < -0.5L)
        return kPi - 2 * SeriesAsin(ConstSqrt((1 + k) / 2));
    return kPi / 2 - SeriesAsin(k);
}

struct ACosTables {
    u16 angle[kACosTableSize];
    u16 radians[kACosTableSize];
};

constexpr ACosTables BuildACosTables() {
    ACosTables t{};
    for (u32 i = 0; i < kACosTableSize; ++i) {
        const Real a = ConstAcos(Real(s32(4 * i) - 4096) / 4096);
        t.angle[i] = u16(a * 65536 / (2 * kPi));
        t.radians[i] = u16(a * 4096);
    }
    // Kept: this one entry stands one below the rest of the table's rule;
    // angles looked up by code written against the table rely on its values.
    t.angle[70] -= 1;
    return t;
}

constexpr ACosTables kACosTables = BuildACosTables();

}  // namespace

const u16 (&math_acos_idx_table)[kACosTableSize] = kACosTables.angle;
const u16 (&math_acos_table)[kACosTableSize] = kACosTables.radians;

bool FX_ACos(fx32 c, u16& angle, fx32& radians) {
    if (c < -FX32_ONE || c > FX32_ONE)
        return false;
    const u32 i = u32(c + FX32_ONE) >> 2;
    angle = math_acos_idx_table[i];
    radians = math_acos_table[i];
    return true;
}
