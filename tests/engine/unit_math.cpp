// Engine maths: the random generator against an independent computation,
// and the small fixed-point helpers.
#include <gtest/gtest.h>

#include <cstring>

#include "Math.h"

namespace {

// x * M + A modulo 2^64, multiplied out from 32-bit halves.
u64 Step(u64 x) {
    // The multiplier 0x5D588B656C078965 in two halves. The product of both high halves would be
    // shifted by 64 bits and so drops out of the result.
    const u64 mHi = 0x5D588B65, mLo = 0x6C078965;
    u64 xHi = x >> 32, xLo = x & 0xFFFFFFFF;
    u64 low = xLo * mLo;
    // Only the low 32 bits matter, as the sum is shifted up by 32 below; unsigned wrap in the sum
    // cannot change them.
    u64 cross = (xHi * mLo + xLo * mHi) & 0xFFFFFFFF;
    return low + (cross << 32) + 0x269EC3;
}

// The state is set after Init, so whatever x Init leaves is replaced.
void Seed(u64 x) {
    Math::Init();
    Math::s_randContext.x = x;
}

TEST(MathRand, FirstValuesFromAFixedSeed) {
    for (u64 seed : {u64(0), u64(12345), u64(0xFFFFFFFF)}) {
        SCOPED_TRACE(seed);
        Seed(seed);
        u64 x = seed;
        for (int i = 0; i < 8; ++i) {
            x = Step(x);
            // Bound 0 returns the high half unscaled, taken after the state has advanced.
            EXPECT_EQ(Math::Rand(0), u32(x >> 32)) << "value " << i;
        }
    }
    // From seed 0 the first state is the increment itself.
    Seed(0);
    // The high half is still 0 here, so the state is checked rather than the returned value.
    Math::Rand(0);
    EXPECT_EQ(Math::s_randContext.x, 0x269EC3u);
}

TEST(MathRand, BoundedFormIsHighTimesBoundShifted) {
    const u32 bounds[] = {1, 2, 6, 100, 0x80000000u, 0xFFFFFFFFu};
    for (u32 bound : bounds) {
        SCOPED_TRACE(bound);
        Seed(777);
        u64 x = 777;
        for (int i = 0; i < 16; ++i) {
            x = Step(x);
            u64 high = x >> 32;
            // high is below 2^32, so the result stays below the bound and the product fits 64
            // bits. For bound 6, a high half of 0x80000000 gives 3.
            u32 expected = u32((high * bound) >> 32);
            u32 got = Math::Rand(bound);
            EXPECT_EQ(got, expected);
            EXPECT_LT(got, bound);
        }
    }
    Seed(99);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(Math::Rand(1), 0u);
}

TEST(MathHelpers, SquareAndRounding) {
    EXPECT_EQ(Math::Square64(4096), 4096);
    EXPECT_EQ(Math::Square64(-4096), 4096);
    EXPECT_EQ(Math::Square64(0x7FFFFFFF), (s64(0x7FFFFFFF) * 0x7FFFFFFF + 2048) >> 12);
    EXPECT_EQ(Math::RoundedWhole(0, 12), 0);
    // 1.5 and -1.5 with 12 fraction bits: halves round away from zero.
    EXPECT_EQ(Math::RoundedWhole(0x1800, 12), 2);
    EXPECT_EQ(Math::RoundedWhole(-0x1800, 12), -2);
    // With 4 fraction bits the whole part needs far more than 16 bits, which ends the program.
    EXPECT_EXIT(Math::RoundedWhole(0x7FFFFFFF, 4), ::testing::ExitedWithCode(1), "!\\( x & 0xFFFF0000 \\)");
}

TEST(MathHelpers, SphereTest) {
    struct Case {
        fx32 distance;
        bool overlap, contained;
    };
    // Radii 2.0 (A) and 1.0 (B).
    const Case cases[] = {{2048, true, true}, {3 * 4096, true, false}, {14336, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // Starts true, so the false cases pass only if the call writes the flag, even without
        // overlap.
        bool contained = true;
        Vec3D a(0, 0, 0), b(c.distance, 0, 0);
        EXPECT_EQ(Math::SphereSphereIntersection64(a, 2 * 4096, b, 4096, contained), c.overlap);
        EXPECT_EQ(contained, c.contained);
    }
}

TEST(MathHelpers, RotationMatrixQuarterTurnAboutZ) {
    MtxFx33 m;
    Math::BuildRotationMatrix33(VecU16{0, 0, 0}, m);
    EXPECT_EQ(m._00, 4096);
    EXPECT_EQ(m._11, 4096);
    EXPECT_EQ(m._22, 4096);
    // The OR is 0 only if all six off-diagonal entries are 0.
    EXPECT_EQ(m._01 | m._02 | m._10 | m._12 | m._20 | m._21, 0);
    // A full turn is 0x10000, so 0x4000 is a quarter.
    Math::BuildRotationMatrix33(VecU16{0, 0, 0x4000}, m);
    // sin 90° = 1.0 and cos = 0: rows (0, 1, 0), (-1, 0, 0), (0, 0, 1).
    EXPECT_EQ(m._00, 0);
    EXPECT_EQ(m._01, 4096);
    EXPECT_EQ(m._10, -4096);
    EXPECT_EQ(m._11, 0);
    EXPECT_EQ(m._22, 4096);
}

TEST(MathHelpers, Vec2DText) {
    char buffer[64];
    // 6144 / 4096 = 1.5 and -2048 / 4096 = -0.5.
    EXPECT_STREQ(Vec2D::ToString(Vec2D{6144, -2048}, buffer), "(1.500000, -0.500000)");
    EXPECT_EQ(Vec2D::NEGYAXIS.y, -4096);
    EXPECT_EQ(Vec2D::MIN.x, s32(0x80000000u));
}

}  // namespace
