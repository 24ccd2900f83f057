// Fixed-point vector functions.
#include "AmbrelVEC.h"

#include "AmbrelCP.h"

namespace {

// The handheld's arithmetic wraps; doing it in unsigned types keeps that
// wrap-around well defined here.
inline fx32 Wrap32(s64 v) { return static_cast<fx32>(static_cast<u32>(static_cast<u64>(v))); }
// Keeps the low 16 bits only: 32767 + 1 comes out as -32768, with no clamping.
inline fx16 Wrap16(s64 v) { return static_cast<fx16>(static_cast<u16>(static_cast<u64>(v))); }

// Adds half of 4096 before the shift, so products of two 12-bit fractions round to nearest and
// ties go up: 2048 gives 1, -2048 gives 0. The addition is unsigned because a signed one could
// overflow.
inline s64 Round12(s64 v) { return static_cast<s64>(static_cast<u64>(v) + 0x800) >> FX32_SHIFT; }

// Asks the unit for the root of 4 * s; the magnitude is (root + 1) / 2.
fx32 MagFromSquares(u64 s) {
    // Quadrupling s doubles its root, which leaves one extra bit to round with: s = 3 asks for the
    // root of 12, and an integer root of 3 gives (3 + 1) >> 1 = 2, the nearest to 1.73. The shift
    // drops the top two bits, so s has to stay below 2^62. A root of 0 gives 0.
    const u64 s4 = s << 2;
    CP_SetSqrt64(static_cast<u32>(s4), static_cast<u32>(s4 >> 32));
    return static_cast<fx32>((CP_GetSqrtResult32() + 1) >> 1);
}

// The factor t that scales each component: t = (2^56 / s) * sqrt(4 * s).
s64 NormalizeFactor(u64 s) {
    // The product amounts to 2^57 / sqrt(s), and ScaleComponent takes 45 bits off again, leaving v
    // * 4096 / sqrt(s). For a vector of 4096 along one axis, s is 2^24, the quotient 2^32 and the
    // root 2^13, so t is 2^45 and the component returns as 4096.
    CP_SetDiv64_64(static_cast<u64>(1) << 56, s);
    const u64 s4 = s << 2;
    CP_SetSqrt64(static_cast<u32>(s4), static_cast<u32>(s4 >> 32));
    const u64 q = CP_GetSqrtResult32();
    const u64 d = static_cast<u64>(CP_GetDivResult64());
    return static_cast<s64>(d * q);
}

inline s64 ScaleComponent(s64 v, s64 t) {
    // 2^44 is half of the final divisor and rounds to nearest. A zero component gives 0 whatever t
    // is, so a zero vector stays zero.
    const u64 p = static_cast<u64>(v) * static_cast<u64>(t) + (static_cast<u64>(1) << 44);
    return static_cast<s64>(p) >> 45;
}

inline u64 Squares(s64 x, s64 y, s64 z) {
    // Squaring in unsigned form is right for negative values too, modulo 2^64. Three fx32
    // components sum to at most 3 * 2^62, which fits.
    return static_cast<u64>(x) * static_cast<u64>(x) + static_cast<u64>(y) * static_cast<u64>(y) +
           static_cast<u64>(z) * static_cast<u64>(z);
}

// 32-bit sum of squares for the fx16 forms.
inline u32 Squares16(s32 x, s32 y, s32 z) {
    // Three fx16 components sum to at most 3 * 2^30, which fits in 32 bits; the wider differences
    // from VEC_Fx16Distance can wrap.
    const u32 ux = static_cast<u32>(x), uy = static_cast<u32>(y), uz = static_cast<u32>(z);
    return ux * ux + uy * uy + uz * uz;
}

}  // namespace

// Each component is read before it is written, so out may be a or b.
void VEC_Add(const VecFx32* a, const VecFx32* b, VecFx32* out) {
    out->x = Wrap32(static_cast<s64>(a->x) + b->x);
    out->y = Wrap32(static_cast<s64>(a->y) + b->y);
    out->z = Wrap32(static_cast<s64>(a->z) + b->z);
}

void VEC_Subtract(const VecFx32* a, const VecFx32* b, VecFx32* out) {
    out->x = Wrap32(static_cast<s64>(a->x) - b->x);
    out->y = Wrap32(static_cast<s64>(a->y) - b->y);
    out->z = Wrap32(static_cast<s64>(a->z) - b->z);
}

void VEC_Fx16Add(const VecFx16* a, const VecFx16* b, VecFx16* out) {
    out->x = Wrap16(a->x + b->x);
    out->y = Wrap16(a->y + b->y);
    out->z = Wrap16(a->z + b->z);
}

void VEC_Fx16Subtract(const VecFx16* a, const VecFx16* b, VecFx16* out) {
    out->x = Wrap16(a->x - b->x);
    out->y = Wrap16(a->y - b->y);
    out->z = Wrap16(a->z - b->z);
}

fx32 VEC_DotProduct(const VecFx32* a, const VecFx32* b) {
    // Three products can together pass the signed 64-bit range, so they are summed as unsigned.
    const u64 sum = static_cast<u64>(static_cast<s64>(a->x) * b->x) + static_cast<u64>(static_cast<s64>(a->y) * b->y) +
                    static_cast<u64>(static_cast<s64>(a->z) * b->z);
    return Wrap32(Round12(static_cast<s64>(sum)));
}

fx32 VEC_Fx16DotProduct(const VecFx16* a, const VecFx16* b) {
    const s64 sum = static_cast<s64>(a->x) * b->x + static_cast<s64>(a->y) * b->y + static_cast<s64>(a->z) * b->z;
    return Wrap32(Round12(sum));
}

void VEC_CrossProduct(const VecFx32* a, const VecFx32* b, VecFx32* out) {
    const s64 ax = a->x, ay = a->y, az = a->z, bx = b->x, by = b->y, bz = b->z;
    // All three results are held in locals until the inputs have been read, so out may be a or b.
    // Crossing 4096 along x with 4096 along y gives 4096 along z.
    const fx32 x = Wrap32(Round12(ay * bz - az * by));
    const fx32 y = Wrap32(Round12(az * bx - ax * bz));
    const fx32 z = Wrap32(Round12(ax * by - ay * bx));
    out->x = x;
    out->y = y;
    out->z = z;
}

void VEC_Fx16CrossProduct(const VecFx16* a, const VecFx16* b, VecFx16* out) {
    // The same formula in 32-bit arithmetic (which can wrap at the extremes).
    auto cross = [](s32 p, s32 q, s32 r, s32 s) {
        const u32 d = static_cast<u32>(p * q) - static_cast<u32>(r * s) + 0x800u;
        // The cast back to s32 keeps the sign through the shift: a d of -4096 gives -1.
        return Wrap16(static_cast<s32>(d) >> FX32_SHIFT);
    };
    const fx16 x = cross(a->y, b->z, a->z, b->y);
    const fx16 y = cross(a->z, b->x, a->x, b->z);
    const fx16 z = cross(a->x, b->y, a->y, b->x);
    out->x = x;
    out->y = y;
    out->z = z;
}

void VEC_MultAdd(fx32 f, const VecFx32* a, const VecFx32* b, VecFx32* out) {
    // The shift rounds down, not toward zero: f = 1 with a component of -1 contributes -1.
    out->x = Wrap32(((static_cast<s64>(f) * a->x) >> FX32_SHIFT) + b->x);
    out->y = Wrap32(((static_cast<s64>(f) * a->y) >> FX32_SHIFT) + b->y);
    out->z = Wrap32(((static_cast<s64>(f) * a->z) >> FX32_SHIFT) + b->z);
}

void VEC_MultSubtract(fx32 f, const VecFx32* a, const VecFx32* b, VecFx32* out) {
    // b is taken from the scaled a, not the other way round.
    out->x = Wrap32(((static_cast<s64>(f) * a->x) >> FX32_SHIFT) - b->x);
    out->y = Wrap32(((static_cast<s64>(f) * a->y) >> FX32_SHIFT) - b->y);
    out->z = Wrap32(((static_cast<s64>(f) * a->z) >> FX32_SHIFT) - b->z);
}

// The root of squares with 24 fraction bits has 12, so the result is in the same scale as the
// components.
fx32 VEC_Mag(const VecFx32* v) { return MagFromSquares(Squares(v->x, v->y, v->z)); }

fx32 VEC_Fx16Mag(const VecFx16* v) { return MagFromSquares(Squares16(v->x, v->y, v->z)); }

fx32 VEC_Distance(const VecFx32* a, const VecFx32* b) {
    // The differences are taken in 64 bits, so distant points do not wrap before squaring.
    return MagFromSquares(
        Squares(static_cast<s64>(a->x) - b->x, static_cast<s64>(a->y) - b->y, static_cast<s64>(a->z) - b->z));
}

fx32 VEC_Fx16Distance(const VecFx16* a, const VecFx16* b) {
    return MagFromSquares(Squares16(a->x - b->x, a->y - b->y, a->z - b->z));
}

void VEC_Normalize(const VecFx32* v, VecFx32* out) {
    const s64 t = NormalizeFactor(Squares(v->x, v->y, v->z));
    const fx32 x = Wrap32(ScaleComponent(v->x, t));
    const fx32 y = Wrap32(ScaleComponent(v->y, t));
    const fx32 z = Wrap32(ScaleComponent(v->z, t));
    out->x = x;
    out->y = y;
    out->z = z;
}

void VEC_Fx16Normalize(const VecFx16* v, VecFx16* out) {
    const s64 t = NormalizeFactor(Squares16(v->x, v->y, v->z));
    // A unit vector's components lie within -4096 to 4096, so narrowing to 16 bits loses nothing.
    const fx16 x = Wrap16(ScaleComponent(v->x, t));
    const fx16 y = Wrap16(ScaleComponent(v->y, t));
    const fx16 z = Wrap16(ScaleComponent(v->z, t));
    out->x = x;
    out->y = y;
    out->z = z;
}
