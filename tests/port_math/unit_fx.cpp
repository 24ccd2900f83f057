// Fixed point, the sine/cosine table and the divider and square-root unit.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>

#include "AmbrelCP.h"
#include "AmbrelFX.h"
#include "AmbrelGX.h"
#include "AmbrelVEC.h"

namespace {

// An fx32 has 12 fraction bits, so 4096 is 1.0. The product gets half a unit, 2048, added before
// an arithmetic shift by 12, which rounds halves towards plus infinity: -2048 + 2048 gives 0,
// while -2049 + 2048 is -1 and stays -1 after the shift.
TEST(FixedPoint, MulRoundsHalvesUp) {
    struct Case {
        fx32 a, b, want;
        const char* what;
    } cases[] = {
        {6144, 6144, 9216, "1.5 * 1.5 = 2.25"},
        {-6144, 6144, -9216, "-1.5 * 1.5"},
        {1, 2048, 1, "+half a unit rounds up"},
        {-1, 2048, 0, "-half a unit rounds up to 0"},
        {-1, 2049, -1, "just past -half a unit rounds down"},
        {0x7FFFFFFF, 4096, 0x7FFFFFFF, "the product needs 64 bits"},
        {-0x40000000, 8192, INT_MIN, "-262144.0 * 2"},
    };
    // The function and FX_Mul must agree on each case, so a change to the rounding has to be made
    // in both.
    for (const Case& c : cases) {
        EXPECT_EQ(FX_MulFunc(c.a, c.b), c.want) << c.what;
        EXPECT_EQ(FX_Mul(c.a, c.b), c.want) << c.what;
    }
}

// The second factor has 32 fraction bits, so 2^32 is 1.0. Half of that, 2^31, is added to the
// product before the shift by 32. In the last case -8192 * -(3 * 2^31) is 12288 * 2^32, which
// gives 12288.
TEST(FixedPoint, Mul32x64cRoundsOnTheLow64Bits) {
    struct Case {
        fx32 a;
        fx64c b;
        fx32 want;
    } cases[] = {
        {4096, s64(1) << 32, 4096},       // 1.0 * 1.0
        {4096, 0x80000000LL, 2048},       // 1.0 * 0.5
        {1, 0x80000000LL, 1},             // half a unit rounds up
        {-1, 0x80000000LL, 0},            // -half a unit rounds up to 0
        {-8192, -(s64(3) << 31), 12288},  // -2.0 * -1.5
    };
    for (const Case& c : cases)
        EXPECT_EQ(FX_Mul32x64cFunc(c.a, c.b), c.want) << c.a << " * " << c.b;
}

// The two steps round differently, and that shows for negative quotients. For -4096 / 12288 the
// division drops the fraction towards zero, then the shift goes down from -1365.33 to -1366, where
// the positive case gives 1365.
TEST(FixedPoint, DivTruncatesThenShiftsArithmetically) {
    // q = trunc(a * 2^32 / b), result q >> 20 (floor): worked out by hand.
    struct Case {
        fx32 a, b, want;
        // Not the quotient itself: for 32768 / 16384 q is 2^33, whose low word is 0, while the
        // result q >> 20 is 8192. Callers of FX_DivAsync fetch the real result with
        // FX_GetDivResult.
        s32 low32;  // the low word of q that FX_DivAsync returns
    } cases[] = {
        {32768, 16384, 8192, 0},
        {4096, 12288, 1365, 1431655765},     // q = 1431655765
        {-4096, 12288, -1366, -1431655765},  // q = -1431655765, floor(-1365.33)
        {4096, -12288, -1366, -1431655765},
        {-4096, -12288, 1365, 1431655765},
        {-1, 8192, -1, -524288},  // q = -2^19: -half a unit becomes -1
        {1, 4096, 1, 1 << 20},
        {0x7FFFFFFF, 4096, 0x7FFFFFFF, -(1 << 20)},  // q = (2^31 - 1) * 2^20
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FX_Div(c.a, c.b), c.want) << c.a << " / " << c.b;
        EXPECT_EQ(FX_GetDivResult(), c.want) << c.a << " / " << c.b;
        EXPECT_EQ(FX_DivAsync(c.a, c.b), c.low32) << c.a << " / " << c.b;
        EXPECT_EQ(FX_GetDivResult(), c.want) << "FX_DivAsync stores the result too";
    }
}

// The numerator is 2^44, so 8192 gives 2^31, and the shift by 20 leaves 2048. A negative x read as
// unsigned is at least 2^31, the quotient is then at most 2^13, and the shift leaves 0.
TEST(FixedPoint, InvIsUnsignedSoNegativesGiveZero) {
    struct Case {
        fx32 x, want;
    } cases[] = {
        {8192, 2048}, {4096, 4096}, {12288, 1365}, {1, 1 << 24}, {-4096, 0}, {-1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FX_Inv(c.x), c.want) << c.x;
}

// The operand is shifted up by 4 in 32 bits, so its top four bits are lost. For x = 1 that gives y
// = 16, the root of 16 * 65536 is 1024, and 1024 >> 4 is 64.
TEST(FixedPoint, SqrtOfWrappedOperand) {
    struct Case {
        fx32 x, want;
    } cases[] = {
        {16384, 8192}, {4096, 4096}, {0, 0}, {1, 64}, {8192, 5792}, {0x10000000, 0},  // 65536.0: x << 4 wraps to 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(FX_Sqrt(c.x), c.want) << c.x;

    // Against floor(sqrt(y * 65536)) >> 4 with y = (x << 4) mod 2^32, including
    // negative and too-large arguments.
    for (s64 x = INT_MIN; x <= INT_MAX; x += 9973 * 331) {
        // Converted to unsigned before the shift, so a negative x wraps in a defined way and
        // becomes a large positive operand.
        const u32 y = static_cast<u32>(x) << 4;
        const s32 want =
            static_cast<s32>(static_cast<u64>(std::floor(std::sqrt(static_cast<long double>(y) * 65536.0L))) >> 4);
        ASSERT_EQ(FX_Sqrt(static_cast<fx32>(x)), want) << x;
    }
}

// The split works on the size of x and then restores the sign, so -6144 gives -4096 and -2048, not
// -8192 and +2048. INT_MIN has no positive counterpart in 32 bits, and both parts are expected to
// be 0.
TEST(FixedPoint, ModfSplitsWithTheSignOfX) {
    struct Case {
        fx32 x, intPart, frac;
    } cases[] = {
        {-6144, -4096, -2048},           {6144, 4096, 2048}, {4096, 4096, 0}, {-1, 0, -1},
        {0x7FFFFFFF, 0x7FFFF000, 0xFFF}, {INT_MIN, 0, 0},
    };
    for (const Case& c : cases) {
        // A value that no case expects, so a missing store through the pointer is noticed.
        fx32 i = 12345;
        EXPECT_EQ(FX_Modf(c.x, &i), c.frac) << c.x;
        EXPECT_EQ(i, c.intPart) << c.x;
    }
}

TEST(FixedPoint, SinCosTableMatchesLongDouble) {
    const long double pi = std::acos(-1.0L);
    // The table holds 4096 pairs for one full turn, sine at index 2k and cosine at 2k + 1, each
    // scaled so that 4096 is 1.0. The expected values are rounded to the nearest integer, so a
    // table built by truncation would fail.
    for (int k = 0; k < 4096; ++k) {
        const long double angle = 2.0L * pi * k / 4096.0L;
        ASSERT_EQ(FX_SinCosTable_[k * 2], std::llround(std::sin(angle) * 4096.0L)) << "sin of entry " << k;
        ASSERT_EQ(FX_SinCosTable_[k * 2 + 1], std::llround(std::cos(angle) * 4096.0L)) << "cos of entry " << k;
    }
    // Angle 0x4000, a quarter turn, is looked up at 0x4000 >> 4.
    EXPECT_EQ(FX_SinCosTable_[(0x4000 >> 4) * 2], 4096);
    EXPECT_EQ(FX_SinCosTable_[(0x4000 >> 4) * 2 + 1], 0);
    // Entry 2048 is half a turn, where the cosine is -1.0, and entry 3072 is three quarters, where
    // the sine is -1.0.
    EXPECT_EQ(FX_SinCosTable_[2048 * 2 + 1], -4096);
    EXPECT_EQ(FX_SinCosTable_[3072 * 2], -4096);
}

// ---- The divider and square-root unit ------------------------------------

u64 Reg64(u32 offset) { return HW_RegRead64(offset); }
u16 Reg16(u32 offset) { return HW_RegRead16(offset); }

// Checks what a request leaves in the registers, not any result. The divider modes are 0, 1 and 2
// for 32/32, 64/32 and 64/64 bits; the root has 0 for a 32-bit and 1 for a 64-bit operand.
TEST(DividerUnit, RequestsWriteModeAndOperands) {
    struct Case {
        const char* what;
        std::function<void()> request;
        u32 controlOffset;
        u16 mode;
        // A root has one operand, so operand2 is not looked at in those cases.
        u64 operand1, operand2;  // numerator and denominator, or the root's operand
    } cases[] = {
        {"CP_SetDiv32_32", [] { CP_SetDiv32_32(7, 2); }, REG_DIVCNT_OFFSET, 0, 0xA5A5A5A500000007ull,
         2},  // the numerator's high word is left alone
        {"CP_SetDiv64_32", [] { CP_SetDiv64_32(0x123456789ull, 5); }, REG_DIVCNT_OFFSET, 1, 0x123456789ull, 5},
        {"CP_SetDiv64_64", [] { CP_SetDiv64_64(0x1122334455667788ull, 0x99AABBCCDDEEFF00ull); }, REG_DIVCNT_OFFSET, 2,
         0x1122334455667788ull, 0x99AABBCCDDEEFF00ull},
        {"FX_InvAsync", [] { FX_InvAsync(8192); }, REG_DIVCNT_OFFSET, 1, u64(1) << 44, 8192},
        {"FX_DivS32", [] { FX_DivS32(-9, 4); }, REG_DIVCNT_OFFSET, 0, 0xA5A5A5A5FFFFFFF7ull, 4},
        {"CP_SetSqrt32", [] { CP_SetSqrt32(9); }, REG_SQRTCNT_OFFSET, 0, 0xA5A5A5A500000009ull, 0},
        {"CP_SetSqrt64", [] { CP_SetSqrt64(1, 2); }, REG_SQRTCNT_OFFSET, 1, 0x200000001ull, 0},
        {"FX_SqrtAsync", [] { FX_SqrtAsync(4096); }, REG_SQRTCNT_OFFSET, 1, u64(4096) << 32, 0},
        {"FX_SqrtAsync of a negative", [] { FX_SqrtAsync(-5); }, REG_SQRTCNT_OFFSET, 1, 0, 0},
        {"VEC_Mag asks for the root of 4 * s",
         [] {
             // With x = 4096 the sum of squares s is 2^24, so the operand is 2^26. Its root, 8192,
             // is twice the length.
             VecFx32 v = {4096, 0, 0};
             VEC_Mag(&v);
         },
         REG_SQRTCNT_OFFSET, 1, u64(1) << 26, 0},
    };
    for (const Case& c : cases) {
        // The pattern shows which words a request writes. After a 32-bit numerator the high word
        // still reads 0xA5A5A5A5, but the high word of the denominator must have been set to 0, or
        // the 64-bit comparison would fail.
        std::memset(HW_IOREG + 0x280, 0xA5, 0x40);
        // Both mode fields start at 3, a value no case expects, so a request that forgets to set
        // its mode is caught.
        CP_SetDivControl(0x3);
        CP_SetSqrtControl(0x3);
        c.request();
        EXPECT_EQ(Reg16(c.controlOffset), c.mode) << c.what;
        if (c.controlOffset == REG_DIVCNT_OFFSET) {
            EXPECT_EQ(Reg64(REG_DIV_NUMER_OFFSET), c.operand1) << c.what;
            EXPECT_EQ(Reg64(REG_DIV_DENOM_OFFSET), c.operand2) << c.what;
        } else {
            EXPECT_EQ(Reg64(REG_SQRT_PARAM_OFFSET), c.operand1) << c.what;
        }
    }
    // Leaves the registers at zero for whatever runs next, since the pattern would otherwise be
    // read as operands and results.
    std::memset(HW_IOREG + 0x280, 0, 0x40);
}

// The registers are plain memory in this port: writing operands starts no calculation, and the
// result registers keep the zeros put there first. Code that needs real quotients or roots has to
// use the software functions.
TEST(DividerUnit, ComputesNothingSoResultsReadZero) {
    std::memset(HW_IOREG + 0x280, 0, 0x40);
    CP_SetDiv64_64(100, 7);
    CP_SetSqrt64(0, 16);
    // The busy flags read 0 straight after a request, so a loop waiting for the unit ends at once.
    EXPECT_EQ(CP_IsDivBusy(), 0);
    EXPECT_EQ(CP_IsSqrtBusy(), 0);
    EXPECT_EQ(CP_GetDivResult64(), 0);
    EXPECT_EQ(CP_GetDivResult32(), 0);
    EXPECT_EQ(CP_GetDivResult16(), 0);
    EXPECT_EQ(CP_GetDivResult8(), 0);
    EXPECT_EQ(CP_GetDivRemainder64(), 0);
    EXPECT_EQ(CP_GetDivRemainder32(), 0);
    EXPECT_EQ(CP_GetDivRemainder16(), 0);
    EXPECT_EQ(CP_GetDivRemainder8(), 0);
    EXPECT_EQ(CP_GetSqrtResult32(), 0u);
    EXPECT_EQ(CP_GetSqrtResult16(), 0u);
    EXPECT_EQ(CP_GetSqrtResult8(), 0u);

    EXPECT_EQ(FX_DivS32(7, 2), 0);
    EXPECT_EQ(FX_ModS32(7, 2), 0);
    EXPECT_EQ(FX_InvFx64c(8192), 0);
    EXPECT_EQ(FX_DivFx64c(8192, 4096), 0);
    // 8192 / 4096 is 2.0 / 1.0, or 8192. FX_DivFx64c returns the divider's register, hence 0
    // above, while FX_GetDivResult returns the value stored by the software division.
    EXPECT_EQ(FX_GetDivResult(), 8192) << "the software part of FX_DivFx64c still runs";
    FX_SqrtAsync(16384);
    EXPECT_EQ(FX_GetSqrtResult(), 0);
    EXPECT_EQ(FX_InvSqrt(4096), 0);

    VecFx32 v = {4096, 8192, -4096}, n = {1, 2, 3};
    EXPECT_EQ(VEC_Mag(&v), 0);
    EXPECT_EQ(VEC_Distance(&v, &n), 0);
    // n still holds 1, 2, 3 here, so the zeros checked below must have been stored by this call.
    VEC_Normalize(&v, &n);
    EXPECT_EQ(n.x, 0);
    EXPECT_EQ(n.y, 0);
    EXPECT_EQ(n.z, 0);
}

}  // namespace
