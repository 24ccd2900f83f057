// 3D vectors, the arc cosine and the view volumes over the shipped port,
// whose divider and square-root unit computes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "FacilityTestSupport.h"
#include "Math.h"
#include "Vec3D.h"
#include "ViewVolume.h"

namespace {

// EXPECT rather than ASSERT, so one run reports each component that differs instead of stopping at
// the first.
void ExpectVec(const Vec3D& v, fx32 x, fx32 y, fx32 z) {
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
}

TEST(Vec3D, ArithmeticTable) {
    const Vec3D one(4096, 4096, 4096);
    // Values count in 1/4096, so 4096 is 1.0 and three products of 1.0 add up to 12288, which is
    // 3.0.
    EXPECT_EQ(Vec3D::DotProduct(one, one), 12288);
    EXPECT_EQ(Vec3D::MagSq(Vec3D(-2048, 0, 0)), 1024);
    // The three products are summed before the one rounding: 3 x 0.5 / 4096.
    EXPECT_EQ(Vec3D::DotProduct(Vec3D(1, 1, 1), Vec3D(2048, 2048, 2048)), 2);

    // Lets operations with different argument lists share one loop. The rows also fix the
    // rounding: in "scale rounds each product", -1 x 0.5 gives 0 and 3 x 0.5 gives 2, so halves
    // round upward.
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; a row that
        // needed a local variable would no longer convert.
        void (*op)(Vec3D& out);
        Vec3D expected;
    };
    // clang-format off
    const Case cases[] = {
        {"average truncates toward zero", [](Vec3D& o) { Vec3D::Average(Vec3D(1, -1, 3), Vec3D::ZERO, o); }, Vec3D(0, 0, 1)},
        {"rotate toward: x steps, y and z land", [](Vec3D& o) { Vec3D::RotateToward(Vec3D::ZERO, Vec3D(10, -3, 0), 4, o); }, Vec3D(4, -3, 0)},
        {"rotate toward a target exactly one step away steps", [](Vec3D& o) { Vec3D::RotateToward(Vec3D::ZERO, Vec3D(-4, 4, 0), 4, o); }, Vec3D(-4, 4, 0)},
        {"add wraps", [](Vec3D& o) { Vec3D::Add(Vec3D(0x7FFFFFFF, 1, 2), Vec3D(1, 2, 3), o); }, Vec3D(-0x7FFFFFFF - 1, 3, 5)},
        {"difference constructor", [](Vec3D& o) { o = Vec3D(Vec3D(5, 6, 7), Vec3D(1, 8, 7)); }, Vec3D(4, -2, 0)},
        {"negate and abs", [](Vec3D& o) { Vec3D n; Vec3D::Negate(Vec3D(3, -4, 0), n); Vec3D::Abs(Vec3D(n.x, n.y, -9), o); }, Vec3D(3, 4, 9)},
        {"scale rounds each product", [](Vec3D& o) { Vec3D::Scale(Vec3D(4096, -1, 3), 2048L, o); }, Vec3D(2048, 0, 2)},
        {"scale by components", [](Vec3D& o) { Vec3D::Scale(Vec3D(4096, 4096, 8192), Vec3D(1, 2048, -4096), o); }, Vec3D(1, 2048, -8192)},
        {"cross of x and y is z", [](Vec3D& o) { Vec3D::CrossProduct(Vec3D::XAXIS, Vec3D::YAXIS, o); }, Vec3D::ZAXIS},
        {"cross of y and x is -z", [](Vec3D& o) { Vec3D::CrossProduct(Vec3D::YAXIS, Vec3D::XAXIS, o); }, Vec3D::NEGZAXIS},
        {"madd", [](Vec3D& o) { Vec3D::MAdd(Vec3D(1, 2, 3), Vec3D(4096, 8192, -4096), 2048L, o); }, Vec3D(2049, 4098, -2045)},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No row expects 99, so a component the operation forgets to write fails the comparison.
        Vec3D out(99, 99, 99);
        c.op(out);
        ExpectVec(out, c.expected.x, c.expected.y, c.expected.z);
    }
    EXPECT_TRUE(Vec3D::IsZero(Vec3D::ZERO));
    // Only z is set, which catches a test for zero that stops after x and y.
    EXPECT_FALSE(Vec3D::IsZero(Vec3D(0, 0, 1)));
    ExpectVec(Vec3D::ONE, 4096, 4096, 4096);
    ExpectVec(Vec3D::NEGYAXIS, 0, -4096, 0);
}

TEST(Vec3D, TransformRoundsEachProductAndAddsTheTranslation) {
    // Rows (0, 1, 0), (-1, 0, 0), (0, 0, 0.5): a quarter turn about z and a
    // halving of z, for a row vector on the left.
    const MtxFx33 m = {0, 4096, 0, -4096, 0, 0, 0, 0, 2048};
    Vec3D out;
    // x is 8192 x -1.0 from the second row and y is 4096 x 1.0 from the first, so the input's x
    // and y trade places with one sign change.
    Vec3D::Transform(Vec3D(4096, 8192, 3), m, out);
    ExpectVec(out, -8192, 4096, 2);  // 3 x 0.5 = 1.5 rounds to 2
    // The translation is added to the rounded result: 2 + 1 gives 3 in z.
    Vec3D::Transform(Vec3D(4096, 8192, 3), m, Vec3D(1, 1, 1), out);
    ExpectVec(out, -8191, 4097, 3);
    Vec3D v(4096, 0, 0);
    // Source and output are the same vector. Were x stored before y is worked out, y would be
    // computed from the new x of 0 and come out 0 instead of 4096.
    Vec3D::Transform(v, m, v);
    ExpectVec(v, 0, 4096, 0);
}

TEST(Vec3D, ToStringWritesThreeDecimals) {
    char buffer[Vec3D::kToStringSize];
    EXPECT_STREQ(Vec3D::ToString(Vec3D(4096, -2048, 0), buffer), "(1.000000, -0.500000, 0.000000)");
    // The longest text still fits the buffer.
    Vec3D::ToString(Vec3D(-0x7FFFFFFF - 1, -0x7FFFFFFF - 1, -0x7FFFFFFF - 1), buffer);
    // Each component is -2^31 / 4096 = -524288, the longest whole part with its sign. The strict
    // comparison leaves room for the terminator.
    EXPECT_LT(strlen(buffer), sizeof(buffer));
}

TEST(Vec3D, LengthsGiveZeroOnThisConsolesUnit) {
    // A 3-4-5 triangle, so a unit that computes would give 5.0, or 20480, where 0 is expected
    // here.
    const Vec3D v(3 * 4096, 4 * 4096, 0);
    EXPECT_EQ(Vec3D::Mag(v), 0);
    EXPECT_EQ(Vec3D::Distance(v, Vec3D::ZERO), 0);
    // Starts non-zero, so the zeros checked below must have been written by Normalize.
    Vec3D n(1, 1, 1);
    Vec3D::Normalize(v, n);
    ExpectVec(n, 0, 0, 0);
}

TEST(ACos, LooksUpBothTables) {
    struct Case {
        fx32 c;
        u16 angle;
        fx32 radians;
    };
    // Angles count 65536 to the full turn and radians count in 1/4096, cut and not rounded: pi / 2
    // x 4096 = 6433.98 is stored as 6433.
    const Case cases[] = {{4096, 0, 0}, {0, 16384, 6433}, {-4096, 32768, 12867}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        // Preset to 1 because the first case expects 0 for both outputs, which an untouched zero
        // would also satisfy.
        u16 angle = 1;
        fx32 radians = 1;
        ASSERT_TRUE(FX_ACos(c.c, angle, radians));
        EXPECT_EQ(angle, c.angle);
        EXPECT_EQ(radians, c.radians);
    }
    // One step beyond 1.0 on either side. A refused cosine must leave both outputs as the caller
    // set them.
    for (fx32 outside : {4097, -4097}) {
        u16 angle = 77;
        fx32 radians = 88;
        EXPECT_FALSE(FX_ACos(outside, angle, radians));
        EXPECT_EQ(angle, 77);
        EXPECT_EQ(radians, 88);
    }
}

TEST(ACos, TablesFollowTheirRuleInLongDouble) {
    const long double pi = 3.14159265358979323846264338327950288L;
    EXPECT_EQ(math_acos_idx_table[70], 28888);
    for (u32 i = 0; i < kACosTableSize; ++i) {
        // Entry i stands for the cosine (4i - 4096) / 4096, from -1 upward in steps of 1/1024. The
        // cast to s32 comes before the subtraction, since in unsigned arithmetic entries below
        // 1024 would wrap to huge values.
        const long double a = std::acos((long double)(s32(4 * i) - 4096) / 4096);
        const u16 angle = u16(std::floor(a * 65536 / (2 * pi)));
        const u16 radians = u16(std::floor(a * 4096));
        if (i != 70)
            EXPECT_EQ(math_acos_idx_table[i], angle) << "angle entry " << i;
        else
            EXPECT_EQ(math_acos_idx_table[i], angle - 1) << "angle entry 70 stands one below";
        EXPECT_EQ(math_acos_table[i], radians) << "radians entry " << i;
    }
}

TEST(ViewVolume, ComputesWithoutATrapOnThisConsolesUnit) {
    // The unit gives no roots here, so every plane length is 0: the far
    // plane's software reciprocal must not divide by it.
    MtxFx44 m = factest::Identity44();
    Frustum f;
    f.ComputeFromMatrix(m);
    // Getting this far is part of the test, as a division by a zero length would have stopped the
    // run.
    for (const Frustum::Plane& p : f.planes) {
        EXPECT_EQ(p.a, 0);
        EXPECT_EQ(p.d, 0);
    }
    // A matrix whose first corner has w = 0 goes through the same reciprocal.
    MtxFx44 zero{};
    View_kDop dop;
    dop.ComputeFromMatrix(zero);
    for (const View_kDop::Slab& s : dop.slabs) {
        EXPECT_EQ(s.min, 0);
        EXPECT_EQ(s.max, 0);
    }
}

}  // namespace
