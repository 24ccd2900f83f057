// Fixed-point arithmetic, the sine/cosine table and the matrix functions.
#include "AmbrelFX.h"

#include "AmbrelCP.h"
#include "AmbrelMI.h"

namespace {

// ---- The sine/cosine table, built by the compiler -----------------------

struct SinCosTable {
    fx16 v[4096 * 2];
};

constexpr double kTwoPi = 6.283185307179586476925286766559;

// Taylor series; |x| <= pi/4 here, where 14 terms are far below double's
// rounding error.
constexpr double SeriesSin(double x) {
    double term = x, sum = x;
    for (int n = 1; n < 14; ++n) {
        term *= -x * x / ((2.0 * n) * (2.0 * n + 1.0));
        sum += term;
    }
    return sum;
}

constexpr double SeriesCos(double x) {
    double term = 1.0, sum = 1.0;
    for (int n = 1; n < 14; ++n) {
        term *= -x * x / ((2.0 * n - 1.0) * (2.0 * n));
        sum += term;
    }
    return sum;
}

// sin and cos of the first-quadrant angle r / 4096 turns, 0 <= r <= 1024.
// Angles past an eighth turn use the complement so the series argument stays
// small, and the quadrant boundaries come out exact.
constexpr void QuarterSinCos(int r, double& s, double& c) {
    if (r <= 512) {
        const double x = kTwoPi * r / 4096.0;
        s = SeriesSin(x);
        c = SeriesCos(x);
    } else {
        // At r = 1024 the complement is 0, so the series return exactly 1 and 0 and no rounding
        // error reaches the axis.
        const double x = kTwoPi * (1024 - r) / 4096.0;
        s = SeriesCos(x);
        c = SeriesSin(x);
    }
}

constexpr fx16 RoundToFx16(double v) {
    const double scaled = v * 4096.0;
    // The cast truncates toward zero, so negative values are rounded by magnitude: -1.6 becomes
    // -(int)(2.1), that is -2.
    return static_cast<fx16>(scaled >= 0 ? static_cast<int>(scaled + 0.5) : -static_cast<int>(-scaled + 0.5));
}

constexpr SinCosTable BuildSinCosTable() {
    SinCosTable t{};
    for (int k = 0; k < 4096; ++k) {
        // Each quadrant reuses the first one's values with signs and roles changed. k = 3072 gives
        // quadrant 3 and r = 0, so s = 0, c = 1 and the pair is {-4096, 0}.
        const int quadrant = k / 1024;
        double s = 0, c = 0;
        QuarterSinCos(k % 1024, s, c);
        double sinK = 0, cosK = 0;
        switch (quadrant) {
        case 0:
            sinK = s;
            cosK = c;
            break;
        case 1:
            sinK = c;
            cosK = -s;
            break;
        case 2:
            sinK = -s;
            cosK = -c;
            break;
        default:
            sinK = -c;
            cosK = s;
            break;
        }
        t.v[k * 2] = RoundToFx16(sinK);
        t.v[k * 2 + 1] = RoundToFx16(cosK);
    }
    return t;
}

constexpr SinCosTable kSinCosTable = BuildSinCosTable();
static_assert(kSinCosTable.v[1024 * 2] == 4096 && kSinCosTable.v[1024 * 2 + 1] == 0,
              "a quarter turn is exactly (1, 0)");

// Holds the last quotient of FX_DivAsync until FX_GetDivResult fetches it; a second divide in
// between replaces it.
fx32 sDivResult = 0;
fx32 sSqrtResult = 0;

// Narrowing to 32 bits keeps the low word, as the handheld's registers do.
inline fx32 Low32(s64 v) { return static_cast<fx32>(static_cast<u32>(static_cast<u64>(v))); }

}  // namespace

const fx16 (&FX_SinCosTable_)[4096 * 2] = kSinCosTable.v;

// ---- Software fixed point -----------------------------------------------

void FX_Init() {}

// 0x800 is half of the 4096 the shift divides by. For 1.5 * 1.5, 6144 * 6144 + 2048 shifts down to
// 9216, which is 2.25.
fx32 FX_MulFunc(fx32 a, fx32 b) { return Low32((static_cast<s64>(a) * b + 0x800) >> FX32_SHIFT); }

fx32 FX_Mul32x64cFunc(fx32 a, fx64c b) {
    // Only the low 64 bits of the product survive; form it without overflow.
    const u64 product = static_cast<u64>(static_cast<s64>(a)) * static_cast<u64>(b);
    // Adds half of 2^32, then shifts as signed so a negative product keeps its sign: 4096 times
    // 0x80000000 (0.5) gives 2048.
    return Low32(static_cast<s64>(product + 0x80000000ull) >> 32);
}

s32 FX_DivAsync(fx32 a, fx32 b) {
    // a * 2^32 always fits a signed 64-bit value; C++ truncates toward zero.
    const s64 q = (static_cast<s64>(a) * (static_cast<s64>(1) << 32)) / b;
    // q has 32 fraction bits and the shift leaves 12: 4096 / 8192 gives q = 2^31 and a stored
    // 2048, or 0.5. b must not be 0, since this is a plain C++ division.
    sDivResult = Low32(q >> 20);
    return Low32(q);
}

fx32 FX_GetDivResult() { return sDivResult; }

fx32 FX_Div(fx32 a, fx32 b) {
    FX_DivAsync(a, b);
    return FX_GetDivResult();
}

fx32 FX_Inv(fx32 x) {
    // Sign extension makes a negative x larger than 2^44, hence the quotient of 0. x = 8192 gives
    // 2^31, then 2048. x must not be 0.
    const u64 d = static_cast<u64>(static_cast<s64>(x));
    return Low32(static_cast<s64>(((static_cast<u64>(1) << 44) / d) >> 20));
}

fx32 FX_Sqrt(fx32 x) {
    u32 y = static_cast<u32>(x) << 4;
    u64 root = 0, rem = 0;
    for (int i = 0; i < 24; ++i) {
        // Digit-by-digit root: two bits of y enter per pass. The first 16 passes use up y and the
        // last 8 bring in zeros, which adds 8 fraction bits to root.
        rem = (rem << 2) | (y >> 30);
        y <<= 2;
        root <<= 1;
        // With root already doubled, 2 * root + 1 is the gap between its square and the next one.
        // For x = 16384 (4.0) root ends at 131072, and the shift by 4 returns 8192 (2.0).
        if (rem >= 2 * root + 1) {
            rem -= 2 * root + 1;
            root += 1;
        }
    }
    sSqrtResult = static_cast<fx32>(root >> 4);
    return sSqrtResult;
}

fx32 FX_InvSqrt(fx32 x) { return 0; }

fx32 FX_Modf(fx32 x, fx32* intPart) {
    // Masking -1.5 directly would round down to -2.0, so negatives are split by magnitude: -6144
    // gives -4096 and -2048.
    if (x >= 0) {
        *intPart = x & 0x7FFFF000;
        return x & 0xFFF;
    }
    // Negate in unsigned arithmetic: the most negative value stays itself.
    const u32 m = 0u - static_cast<u32>(x);
    *intPart = static_cast<fx32>(0u - (m & 0x7FFFF000u));
    return static_cast<fx32>(0u - (m & 0xFFFu));
}

// ---- Through the divider and square-root unit ---------------------------

s32 FX_DivS32(s32 a, s32 b) {
    CP_SetDiv32_32(static_cast<u32>(a), static_cast<u32>(b));
    return CP_GetDivResult32();
}

s32 FX_ModS32(s32 a, s32 b) {
    CP_SetDiv32_32(static_cast<u32>(a), static_cast<u32>(b));
    return CP_GetDivRemainder32();
}

// The numerator is 1.0 with 32 more fraction bits, so the quotient has 32 of them; 64/32 mode
// sign-extends the divisor's word, which keeps the sign of x.
void FX_InvAsync(fx32 x) { CP_SetDiv64_32(static_cast<u64>(4096) << 32, static_cast<u32>(x)); }

fx64c FX_InvFx64c(fx32 x) {
    FX_InvAsync(x);
    return CP_GetDivResult64();
}

fx64c FX_DivFx64c(fx32 a, fx32 b) {
    FX_DivAsync(a, b);
    return CP_GetDivResult64();
}

fx64c FX_GetDivResultFx64c() { return CP_GetDivResult64(); }

void FX_SqrtAsync(fx32 x) {
    // x * 2^32: the low word is 0 and the high word is x.
    CP_SetSqrt64(0, x > 0 ? static_cast<u32>(x) : 0);
}

// Writes only the operand, so the control word must already select 64-bit mode, as a call to
// FX_SqrtAsync leaves it.
void FX_SqrtAsyncImm(fx32 x) { CP_SetSqrtImm64(0, x > 0 ? static_cast<u32>(x) : 0); }

// The root of x * 2^32 has 22 fraction bits. Adding 512, half of 1024, rounds it to 12: x = 16384
// gives 2^23, then 8192.
fx32 FX_GetSqrtResult() { return static_cast<fx32>((CP_GetSqrtResult32() + 512) >> 10); }

// ---- Matrices -------------------------------------------------------------

void MTX_Identity22(MtxFx22* m) {
    m->_00 = FX32_ONE;
    m->_01 = 0;
    m->_10 = 0;
    m->_11 = FX32_ONE;
}

void MTX_Identity33(MtxFx33* m) {
    m->_00 = FX32_ONE;
    m->_01 = 0;
    m->_02 = 0;
    m->_10 = 0;
    m->_11 = FX32_ONE;
    m->_12 = 0;
    m->_20 = 0;
    m->_21 = 0;
    m->_22 = FX32_ONE;
}

void MTX_Concat33(const MtxFx33* a, const MtxFx33* b, MtxFx33* ab) {
    const fx32 A[3][3] = {{a->_00, a->_01, a->_02}, {a->_10, a->_11, a->_12}, {a->_20, a->_21, a->_22}};
    const fx32 B[3][3] = {{b->_00, b->_01, b->_02}, {b->_10, b->_11, b->_12}, {b->_20, b->_21, b->_22}};
    // Built in a temporary from copies of both inputs, so ab may be a or b.
    fx32 r[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[i][j] = Low32((static_cast<s64>(A[i][0]) * B[0][j] + static_cast<s64>(A[i][1]) * B[1][j] +
                             static_cast<s64>(A[i][2]) * B[2][j]) >>
                            FX32_SHIFT);
    ab->_00 = r[0][0];
    ab->_01 = r[0][1];
    ab->_02 = r[0][2];
    ab->_10 = r[1][0];
    ab->_11 = r[1][1];
    ab->_12 = r[1][2];
    ab->_20 = r[2][0];
    ab->_21 = r[2][1];
    ab->_22 = r[2][2];
}

void MTX_RotAxis33(MtxFx33* m, const VecFx32* axis, fx32 s, fx32 c) {
    const s64 t = FX32_ONE - static_cast<s64>(c);
    const s64 x = axis->x, y = axis->y, z = axis->z;
    auto triple = [t](s64 u, s64 v) { return (t * (u * v)) >> 24; };
    auto sprod = [s](s64 u) { return (static_cast<s64>(s) * u) >> FX32_SHIFT; };
    m->_00 = Low32(c + triple(x, x));
    m->_11 = Low32(c + triple(y, y));
    m->_22 = Low32(c + triple(z, z));
    // A quarter turn about z (s = 4096, c = 0) gives _01 = 4096 and _10 = -4096, the layout
    // G3_RotZ uses too.
    m->_01 = Low32(triple(x, y) + sprod(z));
    m->_10 = Low32(triple(x, y) - sprod(z));
    m->_02 = Low32(triple(x, z) - sprod(y));
    m->_20 = Low32(triple(x, z) + sprod(y));
    m->_12 = Low32(triple(y, z) + sprod(x));
    m->_21 = Low32(triple(y, z) - sprod(x));
}

int MTX_Inverse22(const MtxFx22* m, MtxFx22* out) {
    const s64 det = (static_cast<s64>(m->_00) * m->_11 - static_cast<s64>(m->_01) * m->_10 + 0x800) >> FX32_SHIFT;
    if (det == 0)
        return -1;
    const s64 r = FX_Div(FX32_ONE, Low32(det));
    MtxFx22 inv;
    // The swapped diagonal and negated off-diagonal are scaled by 1 / det. A diagonal of 2.0 and
    // 1.0 has r = 2048 and inverts to 0.5 and 1.0.
    inv._00 = Low32((r * m->_11) >> FX32_SHIFT);
    inv._01 = Low32(-((r * m->_01) >> FX32_SHIFT));
    inv._10 = Low32(-((r * m->_10) >> FX32_SHIFT));
    inv._11 = Low32((r * m->_00) >> FX32_SHIFT);
    if (out == m)
        MI_Copy16B(&inv, out);
    else
        *out = inv;
    return 0;
}

void MTX_RotX33(MtxFx33* m, fx32 s, fx32 c) {}
void MTX_RotY33(MtxFx33* m, fx32 s, fx32 c) {}
void MTX_RotZ33(MtxFx33* m, fx32 s, fx32 c) {}
void MTX_Transpose22(const MtxFx22* m, MtxFx22* out) {}
