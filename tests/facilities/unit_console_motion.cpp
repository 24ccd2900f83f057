// Motion filters, the spline record's stream walk, the bounding-shape node
// table and the collision meshes' fix-up.
#include <gtest/gtest.h>

#include <cstring>

#include "BSHBase.h"
#include "CollisionMesh.h"
#include "FacilityTestSupport.h"
#include "MotionFilter.h"
#include "SplineBase.h"
#include "Stream.h"

using factest::Blob;
using testing::ExitedWithCode;

namespace {

// Checks motion filters on worked numbers, then a spline, a shape node table and collision meshes
// that use their data in place. For the in-place types, a test lays out bytes, runs Serialize or
// realize over them and compares the accessors' pointers with addresses in the same buffer, so the
// buffer must outlive the object. Refused input ends the process with code 1 and a message.
// EXPECT_EXIT runs that in a child process, so the parent's objects stay as they were for the
// checks that follow.
TEST(MotionFilter1D, LandsOnTheTargetAndReturnsTheOvershoot) {
    MotionFilter1D f;
    f.value = 0;
    f.target = 100;
    // One step: the velocity becomes acceleration x dt = 1000 x 68 / 4096
    // units (68000), below both limits (distance x gain 100000, maxSpeed
    // 163840); the step, 68000 x 68 / 4096 rounded = 1129, passes the target.
    const fx32 r = f.Update(1000 * 4096, 40 * 4096, 1000 * 4096);
    EXPECT_EQ(f.value, 100);
    EXPECT_EQ(f.velocity, 0);
    EXPECT_EQ(r, 100 - 1129);
    EXPECT_LT(r, 0);

    // Short of the target it keeps its speed and returns what is left.
    MotionFilter1D g;
    // The start value and velocity are left to the constructor. By the arithmetic above, the speed
    // after one step is 4096 x 68 / 4096 = 68 units towards the target, and the step is about one
    // unit out of 40960.
    g.target = -10 * 4096;
    const fx32 left = g.Update(4096, 100 * 4096, 100 * 4096);
    EXPECT_LT(g.value, 0);
    EXPECT_LT(g.velocity, 0);
    // The result is the distance left along the direction of travel, so it is positive here
    // although the target is negative. In the overshoot above it was 100 - 1129 = -1029.
    EXPECT_EQ(left, g.value - g.target);
    EXPECT_GT(left, 0);
}

// Angles run from -4096 to 4095, so a full turn is 8192. From 4000 up to the wrap is 96 and from
// there to -4000 another 96, which gives the 192 expected at the end; the way through 0 would be
// 8000.
TEST(AngularFilter, TurnsTheShortWayThroughTheWrap) {
    AngularFilter f;
    f.value = 4000;
    f.target = -4000;
    fx32 moved = 0;
    fx32 last = f.value;
    // The limit of 100 updates turns a filter that does not arrive into a failed check below
    // instead of an endless loop.
    for (int i = 0; i < 100 && f.value != f.target; ++i) {
        f.Update(200 * 4096, 100 * 4096, 4096 * 4096);
        EXPECT_GE(f.value, -4096);
        EXPECT_LE(f.value, 4095);
        // The plain difference jumps at the wrap: from 4090 to -4090 it is -8180, which Wrap turns
        // into the 12 really moved.
        moved += AngularFilter::Wrap(f.value - last);
        EXPECT_GE(AngularFilter::Wrap(f.value - last), 0) << "turned back at update " << i;
        EXPECT_FALSE(f.value > -4000 && f.value < 4000) << "went through 0 at update " << i;
        last = f.value;
    }
    EXPECT_EQ(f.value, -4000);
    EXPECT_EQ(f.velocity, 0);
    EXPECT_EQ(moved, 192);
}

TEST(SplineBase, SizeAndStreamWalk) {
    Vec3D vertices[3] = {Vec3D(1, 2, 3), Vec3D(4, 5, 6), Vec3D(7, 8, 9)};
    Spline spline("path", true, 3, 10, 20, 2, vertices, nullptr, nullptr, nullptr);
    // Both sums give 120 bytes: 60 + 48 + 12 here, and 64 + 36 + 4 + 8 + 8 split by record and
    // arrays below.
    EXPECT_EQ(spline.SizeOf(), 60u + 16 * 3 + 6 * 2);
    EXPECT_EQ(spline.SizeOf(), 64u + 12 * 3 + 2 * 2 + 4 * 2 + 4 * 2);
    // A target that only walks: the arrays point into the data behind the
    // 64-byte stored record.
    Blob b(spline.SizeOf());
    Stream s(b.data(), u32(b.size), "path.spl");
    spline.Serialize(s, Serializable::Target(2));
    EXPECT_EQ(s.Offset(), spline.SizeOf());
    // After the walk the spline reads its vertices from the blob and no longer from the local
    // array.
    EXPECT_EQ(&spline.GetVertex(0), reinterpret_cast<Vec3D*>(b.data() + 64));
    EXPECT_EXIT(
        {
            Stream in(b.data(), u32(b.size), "path.spl");
            spline.Serialize(in, Serializable::TARGET_IN);
        },
        ExitedWithCode(1), "common/src/SplineBase, 55: target != Serializable::TARGET_IN");
    // 80 bytes hold the 64-byte record but just 16 of the 36 bytes of vertices, so the walk has to
    // fail inside the arrays.
    EXPECT_EXIT(
        {
            Stream cut(b.data(), 80, "path.spl");
            spline.Serialize(cut, Serializable::Target(2));
        },
        ExitedWithCode(1), "\"path.spl\" is damaged");
}

TEST(BSHBase, NodeFlagsAndInPlaceRead) {
    BSHBase::NodeBase nodes[2] = {{100, Vec3D(1, 2, 3), 7, 0, 1, -1, -1}, {50, Vec3D::ZERO, 8, -1, -1, -1, -1}};
    BSHBase bsh(2, nodes);
    EXPECT_FALSE(bsh.GetNodeActive(0));
    bsh.SetNodeUserData(0, 0xFFFF);
    bsh.SetNodeActive(0, true);
    // Bit 0 is the active flag and the 16 bits above it are the user data, so 0xFFFF << 1 | 1 =
    // 0x1FFFF. The checks after this show that writing one part leaves the other alone.
    EXPECT_EQ(nodes[0].flags, 0x1FFFFu);
    bsh.SetNodeUserData(0, 0x1234);
    EXPECT_EQ(bsh.GetNodeUserData(0), 0x1234);
    EXPECT_TRUE(bsh.GetNodeActive(0));
    bsh.SetNodeActive(0, false);
    EXPECT_EQ(bsh.GetNodeUserData(0), 0x1234);
    EXPECT_EQ(bsh.SizeOf(), 32u + 64);
    EXPECT_EXIT(bsh.GetNodeActive(2), ExitedWithCode(1), "common/src/BSHBase, 30: i < m_count");

    // Stored: the count, then at the next 32-byte boundary the nodes.
    alignas(32) u8 data[32 + 3 * 32] = {};
    // The buffer's own 32-byte alignment is what makes offset 32 an aligned address too. Its 128
    // bytes hold the padded count and exactly three nodes.
    const u32 three = 3;
    memcpy(data, &three, 4);
    const u32 flags = 1 | (5u << 1);
    // Offset 32 + 64 is the start of node 2, where the flags word stands. The value 1 | 5 << 1 =
    // 11 means active with user data 5.
    memcpy(data + 32 + 64, &flags, 4);
    BSHBase read(0, nullptr);
    Stream s(data, sizeof(data), "shapes.bsh");
    read.Serialize(s, Serializable::TARGET_IN);
    EXPECT_EQ(read.GetNodeCount(), 3u);
    EXPECT_EQ(&read.GetNode(0), reinterpret_cast<BSHBase::NodeBase*>(data + 32));
    EXPECT_TRUE(read.GetNodeActive(2));
    EXPECT_EQ(read.GetNodeUserData(2), 5);
    // A count that runs past the data stops naming it.
    const u32 many = 1000;
    // 1000 nodes of 32 bytes would need 32000 bytes where 96 follow the padded count.
    memcpy(data, &many, 4);
    EXPECT_EXIT(
        {
            Stream again(data, sizeof(data), "shapes.bsh");
            read.Serialize(again, Serializable::TARGET_IN);
        },
        ExitedWithCode(1), "\"shapes.bsh\" is damaged");
    // Nodes that would not stand 32-byte aligned in memory.
    EXPECT_EXIT(
        {
            Stream off(data + 8, sizeof(data) - 8, "shapes.bsh");
            read.Serialize(off, Serializable::TARGET_IN);
        },
        ExitedWithCode(1), "common/src/BSHBase, 54: stream.Align\\( 32, target \\)");
}

TEST(CollisionMesh, RealizeSetsItsBitOnceAndOffsetsResolve) {
    Blob b2(72);
    b2.Put32(0, 40);
    b2.Put32(68, 0x5);
    auto* mesh2 = reinterpret_cast<CollisionMesh2D*>(b2.data());
    mesh2->realize();
    const u32 flagsOnce = mesh2->GetFlags();
    // A second call must neither change the flags nor move the data pointer, so a mesh that is
    // already fixed up can be passed in again.
    mesh2->realize();
    EXPECT_EQ(mesh2->GetFlags(), flagsOnce);
    EXPECT_EQ(flagsOnce, 0x5u | (1u << 27));
    EXPECT_EQ(mesh2->GetData(), b2.data() + 40);

    // The 3D mesh has two data offsets, at bytes 0 and 4, and its flags at byte 96, the last word
    // of the 100.
    Blob b3(100);
    b3.Put32(0, 8);
    b3.Put32(4, 60);
    auto* mesh3 = reinterpret_cast<CollisionMesh3D*>(b3.data());
    mesh3->realize();
    mesh3->realize();
    EXPECT_TRUE(mesh3->IsRealized());
    EXPECT_EQ(b3.Get32(96), 1u << 27);
    EXPECT_EQ(mesh3->GetData(0), b3.data() + 8);
    EXPECT_EQ(mesh3->GetData(1), b3.data() + 60);
}

}  // namespace
