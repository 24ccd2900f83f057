// Lengths, normalisation and view volumes over the tests' copy of the port,
// whose divider and square-root unit computes exact quotients and roots.
#include <gtest/gtest.h>

#include <cmath>

#include "AmbrelCP.h"
#include "FacilityTestSupport.h"
#include "Vec3D.h"
#include "ViewVolume.h"

namespace {

TEST(ExactUnit, AnswersDivisionsAndRoots) {
    CP_SetDiv64_32(u64(1) << 44, u32(-4096));
    EXPECT_EQ(CP_GetDivResult64(), -(s64(1) << 32));
    CP_SetDiv32_32(7, 0);
    EXPECT_EQ(CP_GetDivResult32(), 0);
    CP_SetSqrt64(0, 1);  // 2^32
    EXPECT_EQ(CP_GetSqrtResult32(), 65536u);
    CP_SetSqrt64(0xFFFFFFFF, 0xFFFFFFFF);
    EXPECT_EQ(CP_GetSqrtResult32(), 0xFFFFFFFFu);
}

TEST(Vec3DExact, MagnitudeAndNormalisation) {
    struct Case {
        Vec3D v;
        double length;  // in units of 1.0
    };
    // Vectors of middling length: the truncated root (short vectors) and the
    // truncated quotient (long ones) cost the result its last bits outside.
    // clang-format off
    const Case cases[] = {
        {Vec3D(3 * 4096, 4 * 4096, 0), 5.0},
        {Vec3D(-4096, 0, 0), 1.0},
        {Vec3D(5000, -7000, 3000), std::sqrt(5000.0 * 5000 + 7000 * 7000 + 3000 * 3000) / 4096},
        {Vec3D(100 * 4096, -200 * 4096, 300 * 4096), std::sqrt(100.0 * 100 + 200 * 200 + 300 * 300)},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_NEAR(Vec3D::Mag(c.v), c.length * 4096, 1.0);
        EXPECT_NEAR(Vec3D::Distance(c.v, Vec3D::ZERO), c.length * 4096, 1.0);
        Vec3D n;
        Vec3D::Normalize(c.v, n);
        const double scale = 4096.0 / (c.length * 4096);
        EXPECT_NEAR(n.x, c.v.x * scale, 1.0);
        EXPECT_NEAR(n.y, c.v.y * scale, 1.0);
        EXPECT_NEAR(n.z, c.v.z * scale, 1.0);
    }
    EXPECT_EQ(Vec3D::Mag(Vec3D(3 * 4096, 4 * 4096, 0)), 5 * 4096);
    Vec3D n;
    Vec3D::Normalize(Vec3D(3 * 4096, 4 * 4096, 0), n);
    EXPECT_EQ(n.x, 2458);  // 0.6 rounded
    EXPECT_EQ(n.y, 3277);  // 0.8 rounded
    // The zero vector: the unit answers a divisor of 0 with 0.
    Vec3D::Normalize(Vec3D::ZERO, n);
    EXPECT_TRUE(Vec3D::IsZero(n));
}

TEST(FrustumExact, PlanesOfTheIdentityAndOfAScale) {
    MtxFx44 identity = factest::Identity44();
    Frustum f;
    f.ComputeFromMatrix(identity);
    // Unit normals; d is the negated constant term.
    const fx32 expected[6][4] = {{4096, 0, 0, -4096}, {-4096, 0, 0, -4096}, {0, -4096, 0, -4096},
                                 {0, 4096, 0, -4096}, {0, 0, 4096, 0},      {0, 0, -4096, -4096}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.planes[i].a, expected[i][0]);
        EXPECT_EQ(f.planes[i].b, expected[i][1]);
        EXPECT_EQ(f.planes[i].c, expected[i][2]);
        EXPECT_EQ(f.planes[i].d, expected[i][3]);
    }
    // Scaling x, y and z by 2: every plane is normalised again, so the
    // constant terms halve.
    MtxFx44 scale = identity;
    scale.a[0] = scale.a[5] = scale.a[10] = 8192;
    f.ComputeFromMatrix(scale);
    EXPECT_EQ(f.planes[0].a, 4096);
    EXPECT_EQ(f.planes[0].d, -2048);
    EXPECT_EQ(f.planes[5].c, -4096);
    EXPECT_EQ(f.planes[5].d, -2048);
}

TEST(kDopExact, SlabsOfTheUnitVolume) {
    MtxFx44 identity = factest::Identity44();
    View_kDop dop;
    dop.ComputeFromMatrix(identity);
    // The corners are x, y in -1 .. 1 and z in 0 .. 1.
    struct Case {
        u32 slab;
        fx32 min, max;
    };
    const Case cases[] = {
        {0, -4096, 4096}, {1, -4096, 4096}, {2, 0, 4096},     {3, -2896, 5792},
        {4, -5792, 2896}, {5, -5792, 5792}, {9, -4730, 7095}, {12, -7095, 4730},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slab);
        EXPECT_EQ(dop.slabs[c.slab].min, c.min);
        EXPECT_EQ(dop.slabs[c.slab].max, c.max);
    }
}

}  // namespace
