/*
 * Does vector arithmetic on numbers with 12 fraction bits. Sums go through unsigned types so that
 * overflow wraps instead of being undefined, and the products formed here are 64 bits wide until
 * they are shifted back. Results are built whole before they are stored, so out may be an input.
 */
#include "Vec3D.h"

#include <cstdio>

#include "AmbrelCP.h"

namespace {

fx32 Wrap(s64 v) { return fx32(u32(u64(v))); }
fx32 AddWrap(fx32 a, fx32 b) { return fx32(u32(a) + u32(b)); }

// (a * b + 2048) >> 12 on the 64-bit product.
fx32 Rounded(fx32 a, fx32 b) { return Wrap((s64(a) * b + 2048) >> 12); }

// x² + y² + z² in 64 bits, wrapping for components near the ends of the range.
u64 SumOfSquares(const Vec3D& v) { return u64(s64(v.x) * v.x) + u64(s64(v.y) * v.y) + u64(s64(v.z) * v.z); }

// The unit's 32-bit root of a 64-bit operand.
u32 UnitSqrt64(u64 operand) {
    CP_SetSqrt64(u32(operand), u32(operand >> 32));
    return CP_GetSqrtResult32();
}

}  // namespace

const Vec3D Vec3D::ZERO(0, 0, 0);
const Vec3D Vec3D::XAXIS(FX32_ONE, 0, 0);
const Vec3D Vec3D::YAXIS(0, FX32_ONE, 0);
const Vec3D Vec3D::ZAXIS(0, 0, FX32_ONE);
const Vec3D Vec3D::NEGXAXIS(-FX32_ONE, 0, 0);
const Vec3D Vec3D::NEGYAXIS(0, -FX32_ONE, 0);
const Vec3D Vec3D::NEGZAXIS(0, 0, -FX32_ONE);
const Vec3D Vec3D::ONE(FX32_ONE, FX32_ONE, FX32_ONE);

void Vec3D::Add(const Vec3D& a, const Vec3D& b, Vec3D& out) {
    out = Vec3D(AddWrap(a.x, b.x), AddWrap(a.y, b.y), AddWrap(a.z, b.z));
}

void Vec3D::Subtract(const Vec3D& a, const Vec3D& b, Vec3D& out) { out = Vec3D(a, b); }

void Vec3D::Negate(const Vec3D& v, Vec3D& out) { out = Vec3D(ZERO, v); }

void Vec3D::Abs(const Vec3D& v, Vec3D& out) {
    // The most negative component stays itself, as its negation wraps.
    auto abs = [](fx32 c) { return c < 0 ? fx32(0u - u32(c)) : c; };
    out = Vec3D(abs(v.x), abs(v.y), abs(v.z));
}

void Vec3D::Average(const Vec3D& a, const Vec3D& b, Vec3D& out) {
    // Division truncates where a shift would round down: a sum of -3 gives -1, not -2.
    out = Vec3D(AddWrap(a.x, b.x) / 2, AddWrap(a.y, b.y) / 2, AddWrap(a.z, b.z) / 2);
}

fx32 Vec3D::DotProduct(const Vec3D& a, const Vec3D& b) {
    // Rounding once keeps small parts: three products of 1000 give 5048 >> 12 = 1, while rounded
    // separately each would give 0.
    const u64 sum = u64(s64(a.x) * b.x) + u64(s64(a.y) * b.y) + u64(s64(a.z) * b.z) + 2048u;
    return Wrap(s64(sum) >> 12);
}

void Vec3D::Scale(const Vec3D& v, long s, Vec3D& out) {
    const fx32 f = fx32(s);
    out = Vec3D(Rounded(v.x, f), Rounded(v.y, f), Rounded(v.z, f));
}

void Vec3D::Scale(const Vec3D& v, const Vec3D& s, Vec3D& out) {
    out = Vec3D(Rounded(v.x, s.x), Rounded(v.y, s.y), Rounded(v.z, s.z));
}

// Keeps the low 32 bits, so lengths from about 725.0 upward no longer fit and can come out
// negative.
fx32 Vec3D::MagSq(const Vec3D& v) { return Wrap(MagSq64(v)); }

void Vec3D::CrossProduct(const Vec3D& a, const Vec3D& b, Vec3D& out) {
    auto term = [](fx32 p, fx32 q, fx32 r, fx32 s) {
        const u64 d = u64(s64(p) * q) - u64(s64(r) * s) + 2048u;
        return Wrap(s64(d) >> 12);
    };
    out = Vec3D(term(a.y, b.z, a.z, b.y), term(a.z, b.x, a.x, b.z), term(a.x, b.y, a.y, b.x));
}

fx32 Vec3D::Mag(const Vec3D& v) {
    // The factor 4 gives the root one extra bit, which the halving rounds away. For (1, 1, 1) an
    // exact unit gives root 3 of 12, and (3 + 1) >> 1 = 2, the nearest to 1.73.
    const u32 s = UnitSqrt64(SumOfSquares(v) << 2);
    return fx32((u64(s) + 1) >> 1);
}

fx32 Vec3D::Distance(const Vec3D& a, const Vec3D& b) { return Mag(Vec3D(a, b)); }

void Vec3D::Normalize(const Vec3D& v, Vec3D& out) {
    const u64 s = SumOfSquares(v);
    CP_SetDiv64_64(u64(1) << 56, s);
    const u32 r = UnitSqrt64(s << 2);
    const u64 q = u64(CP_GetDivResult64());
    // q is 2^56 / |v|² and r is 2 |v|, so t is 2^57 / |v| and the shift by 45 leaves 12 fraction
    // bits. For (8192, 0, 0) exact results are q = 2^30, r = 2^14 and t = 2^44, giving x = 4096.
    const u64 t = q * r;  // the low 64 bits
    auto component = [t](fx32 c) { return Wrap(s64(t * u64(s64(c)) + (u64(1) << 44)) >> 45); };
    out = Vec3D(component(v.x), component(v.y), component(v.z));
}

void Vec3D::MAdd(const Vec3D& a, const Vec3D& b, long s, Vec3D& out) {
    const fx32 f = fx32(s);
    out = Vec3D(AddWrap(a.x, FX_MulFunc(b.x, f)), AddWrap(a.y, FX_MulFunc(b.y, f)), AddWrap(a.z, FX_MulFunc(b.z, f)));
}

void Vec3D::Transform(const Vec3D& v, const MtxFx33& m, Vec3D& out) {
    auto column = [&v](fx32 c0, fx32 c1, fx32 c2) {
        return AddWrap(AddWrap(Rounded(v.x, c0), Rounded(v.y, c1)), Rounded(v.z, c2));
    };
    out = Vec3D(column(m._00, m._10, m._20), column(m._01, m._11, m._21), column(m._02, m._12, m._22));
}

void Vec3D::Transform(const Vec3D& v, const MtxFx33& m, const Vec3D& t, Vec3D& out) {
    Vec3D r;
    Transform(v, m, r);
    Add(r, t, out);
}

void Vec3D::RotateToward(const Vec3D& from, const Vec3D& to, long step, Vec3D& out) {
    const s64 st = s64(fx32(step));
    auto move = [st](fx32 f, fx32 t) {
        // The difference is taken in 64 bits so that far ends of the range cannot overflow it.
        // From 100 to 130 by 20 gives 120, then 130.
        const s64 d = s64(t) - f;
        if ((d < 0 ? -d : d) < st)
            return t;
        return d > 0 ? Wrap(s64(f) + st) : Wrap(s64(f) - st);
    };
    out = Vec3D(move(from.x, to.x), move(from.y, to.y), move(from.z, to.z));
}

char* Vec3D::ToString(const Vec3D& v, char* buffer) {
    snprintf(buffer, kToStringSize, "(%f, %f, %f)", double(float(v.x) / 4096.0f), double(float(v.y) / 4096.0f),
             double(float(v.z) / 4096.0f));
    return buffer;
}
