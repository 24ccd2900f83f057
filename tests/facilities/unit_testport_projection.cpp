// The screen projection's command-list entry over the tests' copy of the
// port, whose divider computes: the matrix is checked against the
// orthographic formula and by where it sends the box's corners.
#include <gtest/gtest.h>

#include "AmbrelTypes.h"
#include "EmulatedHardware.h"
#include "SpGeTexture.h"

namespace {

TEST(Geometry, ScreenProjectionEntry) {
    testsupport::ResetEmulatedHardware();
    u32 list[32] = {};
    u32* at = list;
    SetupScreenOrthoProjection(at);
    EXPECT_EQ(at - list, 20);
    // Viewport (0, 0) to (255, 191), projection matrix mode, then the 4 x 4.
    const u32 head[4] = {0x02000013, 0x00161060, 0xBFFF0000, 0};
    for (u32 i = 0; i < 4; ++i)
        EXPECT_EQ(list[i], head[i]) << i;
    // An orthographic box from x -4 to 4, y -3 to 3, depth 0 to 1000: the
    // matrix (row vectors, translation in the last row) of 2 / width,
    // 2 / height, -2 / depth and the box centred on the origin, each entry
    // within one step of 1/4096 of its exact value.
    const double exact[16] = {2.0 / 8, 0, 0, 0, 0, 2.0 / 6, 0, 0, 0, 0, -2.0 / 1000, 0, 0, 0, -1, 1};
    double m[16];
    for (u32 i = 0; i < 16; ++i) {
        m[i] = s32(list[4 + i]) / 4096.0;
        EXPECT_NEAR(m[i], exact[i], 1.0 / 4096) << "matrix word " << i;
    }
    // The box's corners land on the clip cube's corners, so the viewport's
    // corners on screen.
    struct Corner {
        double x, y, z, clipX, clipY, clipZ;
    } corners[] = {{-4, -3, 0, -1, -1, -1}, {4, 3, -1000, 1, 1, 1}, {4, -3, 0, 1, -1, -1}, {0, 0, -500, 0, 0, 0}};
    for (const Corner& c : corners) {
        SCOPED_TRACE(::testing::Message() << "point " << c.x << ", " << c.y << ", " << c.z);
        const double v[4] = {c.x, c.y, c.z, 1};
        double out[4] = {};
        for (u32 col = 0; col < 4; ++col)
            for (u32 row = 0; row < 4; ++row)
                out[col] += v[row] * m[row * 4 + col];
        EXPECT_NEAR(out[3], 1, 1e-9);
        EXPECT_NEAR(out[0], c.clipX, 2.0 / 4096);
        EXPECT_NEAR(out[1], c.clipY, 2.0 / 4096);
        // Depth resolves to 1/4096 of 2/1000 per unit: within 5 % over the box.
        EXPECT_NEAR(out[2], c.clipZ, 0.05);
    }
}

}  // namespace
