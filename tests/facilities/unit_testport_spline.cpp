// The spline follower over the tests' copy of the port: its lengths and
// directions come from the divider and square-root unit, which computes there.
#include <gtest/gtest.h>

#include <vector>

#include "SplineBase.h"
#include "SplineJib.h"

namespace {

// 1.0 in fx32, so distances and speeds below read as whole units.
const fx32 kUnit = 4096;

// A straight path with vertices at x = 0, 10 and 20. The arrays are declared ahead of spline
// because members are initialised in declaration order and its initialiser is handed their
// addresses. A Line has to outlive the followers set up on it.
struct Line {
    Vec3D vertices[3] = {Vec3D(0, 0, 0), Vec3D(10 * kUnit, 0, 0), Vec3D(20 * kUnit, 0, 0)};
    s32 segments[2] = {0, 0};
    Spline spline{"line", false, 3, 0, 0, 0, vertices, nullptr, nullptr, segments};
};

// The vertices the follower heads for, each once as it changes.
std::vector<s32> Targets(SplineJib& jib, int updates) {
    // Begins with the target that Init chose, so a follower that never changes target still gives
    // one entry.
    std::vector<s32> seen{jib.GetTargetIndex()};
    for (int i = 0; i < updates; ++i) {
        jib.Update();
        if (jib.GetTargetIndex() != seen.back())
            seen.push_back(jib.GetTargetIndex());
    }
    return seen;
}

TEST(SplineJib, TurningBackRunsToAndFro) {
    Line line;
    SplineJib jib;
    jib.Init(&line.spline, 3 * kUnit, SplineJib::kTurnBack);
    EXPECT_EQ(jib.GetPosition().x, 0);
    // The whole speed lies along +x, towards vertex 1.
    EXPECT_EQ(jib.GetVelocity().x, 3 * kUnit);
    // Seven or eight updates a pass of 20 units at 3 a step.
    const std::vector<s32> expected = {1, 2, 1, 0, 1, 2};
    // The lists are compared whole, so an extra or a missing turn fails as well as a wrong vertex.
    EXPECT_EQ(Targets(jib, 20), expected);
    EXPECT_FALSE(jib.AtEnd());
}

TEST(SplineJib, StoppingStaysAtTheEnd) {
    Line line;
    SplineJib jib;
    jib.Init(&line.spline, 3 * kUnit, SplineJib::kStop);
    // Ten steps of 3 could cover 30 units, more than the 20 there are, so the follower must have
    // stopped by itself.
    for (int i = 0; i < 10; ++i)
        jib.Update();
    ASSERT_TRUE(jib.AtEnd());
    EXPECT_EQ(jib.GetNextVertex().x, 20 * kUnit);
    EXPECT_EQ(jib.GetEndVertex().x, 20 * kUnit);
    const Vec3D stopped = jib.GetPosition();
    EXPECT_GE(stopped.x, 17 * kUnit);  // within one step of the last vertex
    for (int i = 0; i < 5; ++i) {
        jib.Update();
        EXPECT_TRUE(jib.AtEnd());
        EXPECT_EQ(jib.GetPosition().x, stopped.x);
    }
}

TEST(SplineJib, RestartAndHeadBackAndReverse) {
    Line line;
    SplineJib jib;
    jib.Init(&line.spline, 3 * kUnit, SplineJib::kRestart);
    const std::vector<s32> restart = {1, 2, 1};
    EXPECT_EQ(Targets(jib, 8), restart);
    // The follower has jumped to the start: had it travelled back from x = 20, it would still be
    // beyond 10 after these few steps.
    EXPECT_LE(jib.GetPosition().x, 10 * kUnit);

    SplineJib back;
    back.Init(&line.spline, 3 * kUnit, SplineJib::kHeadBack);
    const std::vector<s32> headBack = {1, 2, 0};
    // From the last vertex it aims straight at vertex 0 and skips vertex 1. Ten updates end before
    // it gets there, so 0 closes the list.
    EXPECT_EQ(Targets(back, 10), headBack);

    SplineJib turned;
    turned.Init(&line.spline, 3 * kUnit, SplineJib::kStop);
    turned.Update();
    // One step past vertex 0 and heading for 1, the follower turns to the vertex behind it, and
    // the end of its run becomes vertex 0.
    turned.SetReverse(true);
    EXPECT_TRUE(turned.GetReverse());
    EXPECT_EQ(turned.GetTargetIndex(), 0);
    EXPECT_EQ(turned.GetEndVertex().x, 0);
    SplineJib follower;
    follower.Init(&line.spline, kUnit, SplineJib::kStop);
    follower.SetReverse(turned);
    EXPECT_TRUE(follower.GetReverse());
}

TEST(SplineJib, BadIndicesStop) {
    Line line;
    SplineJib jib;
    // EXPECT_EXIT runs its statement in a child process, so jib is unchanged here and the Update
    // below still finds it without a spline.
    EXPECT_EXIT(jib.Init(nullptr, kUnit, SplineJib::kStop), testing::ExitedWithCode(1),
                "kresh/src/SplineJib, 86: pSpline != NULL");
    EXPECT_EXIT(jib.Update(), testing::ExitedWithCode(1), "kresh/src/SplineJib, 126: m_pSpline != NULL");
    jib.Init(&line.spline, kUnit, SplineJib::kStop);
    EXPECT_EXIT(jib.MoveToVertex(3), testing::ExitedWithCode(1), "kresh/src/SplineJib, 164: vertexIndex <= m_maxIdx");
    EXPECT_EXIT(jib.MoveToVertex(-1), testing::ExitedWithCode(1), "kresh/src/SplineJib, 163: vertexIndex >= 0");
    EXPECT_EXIT(jib.AimAtVertex(3), testing::ExitedWithCode(1), "kresh/src/SplineJib, 208: vertexIndex <= m_maxIdx");
    jib.AimAtVertex(-5);  // below 0 counts as 0
    EXPECT_EQ(jib.GetTargetIndex(), 0);
    // A spline without vertices has no vertex 0.
    Spline empty("empty", false, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    // The same check as for MoveToVertex(3) fires, now for vertex 0 during Init.
    EXPECT_EXIT(jib.Init(&empty, kUnit, SplineJib::kStop), testing::ExitedWithCode(1), "164: vertexIndex <= m_maxIdx");
}

}  // namespace
