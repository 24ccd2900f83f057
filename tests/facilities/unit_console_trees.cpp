// Quadtree and octree: the growth and shrink cases, and a long random run
// that checks every node after each step.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "SpatialTree.h"

namespace {

// Places and removes objects in a quadtree and an octree and checks the shape of the tree, the
// grid origin and the pool of free nodes. An object names a point and a level, and its node is the
// cell of side 2 to that level which holds the point. The tree grows parents until its cells share
// a root, moving the origin if needed, and gives nodes back when they are no longer used. The
// small tests fix single cases by hand; RandomRun then mixes both operations and has CheckNode
// walk the whole tree after each step.
TEST(Quadtree, OneObjectMakesOneRootAndLeavesNothing) {
    Quadtree t(8);
    Quadtree::Object o;
    t.PlaceObject(&o, 5, 9, 2);
    ASSERT_NE(t.GetRoot(), nullptr);
    EXPECT_EQ(t.GetRoot()->level, 2u);
    EXPECT_EQ(t.GetRoot()->corner[0], 4);
    EXPECT_EQ(t.GetRoot()->corner[1], 8);
    EXPECT_EQ(o.node, t.GetRoot());
    EXPECT_EQ(t.GetFreeCount(), 7u);
    t.RemoveObject(&o);
    EXPECT_EQ(t.GetRoot(), nullptr);
    EXPECT_EQ(t.GetFreeCount(), 8u);
    EXPECT_EQ(o.node, nullptr);
    t.RemoveObject(&o);  // in no node: nothing
    EXPECT_EQ(t.GetFreeCount(), 8u);
}

TEST(Quadtree, ANeighbourGrowsTheRootOnce) {
    Quadtree t(8);
    Quadtree::Object a, b;
    t.PlaceObject(&a, 0, 0, 0);
    t.PlaceObject(&b, 1, 0, 0);
    const auto* root = t.GetRoot();
    EXPECT_EQ(root->level, 1u);
    // Bit 0 of a child's index is x and bit 1 is y, so cells 0 and 1 along x fill slots 0 and 1.
    // Two leaves and the root leave 5 of the 8 nodes free.
    EXPECT_EQ(root->childMask, 0x3u);
    EXPECT_EQ(root->children[0], a.node);
    EXPECT_EQ(root->children[1], b.node);
    EXPECT_EQ(t.GetOrigin(0), 0);
    EXPECT_EQ(t.GetFreeCount(), 5u);
}

TEST(Quadtree, APointBeyondTheGrownCellMovesTheOriginAndBack) {
    Quadtree t(8);
    Quadtree::Object a, b;
    t.PlaceObject(&a, -1, 0, 0);
    t.PlaceObject(&b, 0, 0, 0);
    EXPECT_EQ(t.GetRoot()->level, 1u);
    // With the origin at 0, -1 and 0 fall into different cells at every level, so no root could
    // hold both. Starting the grid at -1 puts them into one cell of level 1.
    EXPECT_EQ(t.GetOrigin(0), -1);
    EXPECT_EQ(t.GetShiftBits(0), 0x2u);
    EXPECT_EQ(t.GetOrigin(1), 0);
    EXPECT_EQ(a.node->parent, t.GetRoot());
    EXPECT_EQ(b.node->parent, t.GetRoot());
    t.RemoveObject(&a);
    // A root left with one child and no objects is given back and the child becomes the root,
    // which also brings the origin home.
    EXPECT_EQ(t.GetRoot(), b.node);
    EXPECT_EQ(t.GetRoot()->level, 0u);
    EXPECT_EQ(t.GetOrigin(0), 0);
    EXPECT_EQ(t.GetShiftBits(0), 0u);
    EXPECT_EQ(t.GetFreeCount(), 7u);
}

TEST(Quadtree, PlacingAgainMovesOnlyForANewCellOrLevel) {
    Quadtree t(8);
    Quadtree::Object o;
    t.PlaceObject(&o, 5, 9, 2);
    const auto* node = o.node;
    t.PlaceObject(&o, 6, 11, 2);  // same cell of level 2
    EXPECT_EQ(o.node, node);
    EXPECT_EQ(t.GetFreeCount(), 7u);
    // The same point at another level is another cell, so the object changes nodes and the old
    // node returns to the pool.
    t.PlaceObject(&o, 6, 11, 1);
    EXPECT_EQ(o.node->level, 1u);
    t.PlaceObject(&o, 20, 11, 1);
    EXPECT_EQ(o.node->corner[0], 20);
    EXPECT_EQ(o.node->corner[1], 10);
    t.RemoveObject(&o);
    EXPECT_EQ(t.GetFreeCount(), 8u);
}

TEST(Quadtree, AnEmptyPoolStops) {
    Quadtree t(2);
    Quadtree::Object a, b;
    // This takes one of the two nodes. The distant object needs a leaf of its own and a common
    // root, one node more than is left.
    t.PlaceObject(&a, 0, 0, 0);
    EXPECT_EXIT(t.PlaceObject(&b, 100, 0, 0), testing::ExitedWithCode(1), "Quadtree node pool of 2 nodes is empty");
}

// Every node: corner a multiple of its cell relative to the origin, in its
// parent's slot by the bit below the parent's level, one level below its
// parent, holding objects or children; returns the nodes counted.
template <class Tree, int D>
u32 CheckNode(const Tree& t, const typename Tree::Node* n, u32& objects) {
    u32 count = 1;
    // A node without objects is justified by its children alone; one with neither should have gone
    // back to the pool.
    EXPECT_TRUE(n->head || n->childMask) << "an empty node stays in the tree";
    for (int a = 0; a < D; ++a)
        EXPECT_EQ((n->corner[a] - t.GetOrigin(a)) & ((s64(1) << n->level) - 1), 0) << "level " << n->level;
    for (auto* o = n->head; o; o = o->next) {
        EXPECT_EQ(o->node, n);
        ++objects;
    }
    for (u32 k = 0; k < Tree::kChildren; ++k) {
        const auto* c = n->children[k];
        // The mask repeats what the child pointers say, so the two must agree in every slot.
        EXPECT_EQ(c != nullptr, (n->childMask >> k) & 1);
        if (!c)
            continue;
        EXPECT_EQ(c->parent, n);
        EXPECT_EQ(c->level + 1, n->level);
        for (int a = 0; a < D; ++a) {
            // Bit a of the slot number picks the lower or upper half along axis a. The next check
            // shifts by the parent's level to make sure that the child lies inside the parent's
            // cell.
            EXPECT_EQ(((c->corner[a] - t.GetOrigin(a)) >> c->level) & 1, s64((k >> a) & 1));
            EXPECT_EQ((c->corner[a] - t.GetOrigin(a)) >> n->level, (n->corner[a] - t.GetOrigin(a)) >> n->level);
        }
        count += CheckNode<Tree, D>(t, c, objects);
    }
    return count;
}

template <class Tree, int D>
void RandomRun(u32 seed) {
    // The pool is far larger than 64 objects should need, so running out of nodes does not end the
    // run.
    const u32 kPool = 4096, kObjects = 64;
    Tree t(kPool);
    // The tree links to these objects by address, so the vector gets its full size here and must
    // not grow later.
    std::vector<typename Tree::Object> objects(kObjects);
    std::vector<bool> placed(kObjects, false);
    std::mt19937 rng(seed);
    int shiftedSteps = 0;
    for (int step = 0; step < 10000; ++step) {
        const u32 i = rng() % kObjects;
        if (rng() % 3 == 0) {
            // The object may be in no node at this moment, which has to be harmless.
            t.RemoveObject(&objects[i]);
            placed[i] = false;
        } else {
            // Mostly near the origin, where the cells of different sizes meet,
            // sometimes far out.
            const int range = rng() % 8 == 0 ? 1 << 20 : 64;
            // Three coordinates are drawn for the quadtree too, which ignores the last. They lie
            // from -range to range - 1.
            int p[3];
            for (int& c : p)
                c = int(rng() % (2 * range)) - range;
            const u32 level = rng() % 6;
            if constexpr (D == 2)
                t.PlaceObject(&objects[i], p[0], p[1], level);
            else
                t.PlaceObject(&objects[i], p[0], p[1], p[2], level);
            placed[i] = true;
            ASSERT_EQ(objects[i].node->level, level);
            for (int a = 0; a < D; ++a) {
                // The origin is read after the placement because placing may have moved it. The
                // mask rounds down to the cell's corner for negative values too: -3 at level 1
                // gives -3 & -2 = -4.
                const s64 rel = p[a] - t.GetOrigin(a);
                ASSERT_EQ(objects[i].node->corner[a] - t.GetOrigin(a), rel & -(s64(1) << level));
            }
        }
        // Counts axes with a moved origin, so one step can add up to D.
        for (int a = 0; a < D; ++a)
            shiftedSteps += t.GetShiftBits(a) != 0;
        u32 inTree = 0, nodes = 0;
        if (t.GetRoot()) {
            EXPECT_EQ(t.GetRoot()->parent, nullptr);
            nodes = CheckNode<Tree, D>(t, t.GetRoot(), inTree);
        }
        u32 expected = 0;
        for (bool b : placed)
            expected += b;
        ASSERT_EQ(inTree, expected) << "step " << step;
        // Nodes in the tree and free nodes must add up to the pool, which reveals a node that was
        // lost or given back twice.
        ASSERT_EQ(nodes + t.GetFreeCount(), kPool) << "step " << step;
        // The checks in CheckNode do not stop the run themselves, so this ends it at the first bad
        // step. The failure state belongs to the whole test: after a failed quadtree run the
        // octree run ends at step 0.
        if (testing::Test::HasFailure())
            FAIL() << "step " << step;
    }
    // Guards the test itself: without moved origins the run would pass and leave that path
    // untried.
    EXPECT_GT(shiftedSteps, 100) << "the run should move the origin often";
}

TEST(SpatialTrees, RandomPlacesAndRemovesKeepEveryNodeSound) {
    RandomRun<Quadtree, 2>(12345);
    RandomRun<Octree, 3>(54321);
}

}  // namespace
