// Quadtree and octree: objects sorted by position into integer cells of
// power-of-two size. Each object is placed at a point with a level and lands
// in the node of that level whose cell holds the point. Nodes come from a pool
// made at construction; the root grows upward as objects arrive outside it
// and shrinks back as they leave, and empty nodes return to the pool at once.
// To keep the root small where power-of-two cells meet, the tree moves its
// origin by half a cell when it grows and back when it shrinks.
//
// Coordinates are computed in 64 bits, so cells wider than the 32-bit range
// (levels up to 62) still nest.
#pragma once
#include "AmbrelTypes.h"

template <int D>
class SpatialTree {
public:
    enum : u32 { kChildren = 1u << D };
    enum : u32 { kMaxLevel = 62 };

    struct Node;

    // Embedded by the user in whatever it sorts.
    struct Object {
        Node* node = nullptr;
        Object* next = nullptr;
        Object* prev = nullptr;
    };

    struct Node {
        Node* parent;
        Node* children[kChildren];
        u32 childMask;
        u32 level;      // the cell is 2^level units wide
        s64 corner[D];  // absolute coordinates
        Object* head;
        Object* tail;
        Node* nextFree;
    };

    explicit SpatialTree(u32 capacity);
    ~SpatialTree();
    SpatialTree(const SpatialTree&) = delete;
    SpatialTree& operator=(const SpatialTree&) = delete;

    // Nothing for an object that is in no node.
    void RemoveObject(Object* obj);

    const Node* GetRoot() const { return m_root; }
    u32 GetCapacity() const { return m_capacity; }
    u32 GetFreeCount() const { return m_freeCount; }
    s64 GetOrigin(int axis) const { return m_origin[axis]; }
    u64 GetShiftBits(int axis) const { return m_shiftBits[axis]; }

protected:
    // A point given on each axis; fatal when the pool runs out of nodes.
    void Place(Object* obj, const s64 (&point)[D], u32 level);

private:
    Node* TakeNode();
    void GiveBack(Node* n);
    u32 SlotOf(const Node* n) const;

    Node* m_pool;
    u32 m_capacity;
    Node* m_freeHead;
    Node* m_freeTail;
    u32 m_freeCount;
    Node* m_root;
    s64 m_origin[D];
    u64 m_shiftBits[D];
};

class Quadtree : public SpatialTree<2> {
public:
    explicit Quadtree(unsigned int capacity) : SpatialTree<2>(capacity) {}
    // Puts obj into the node of the level whose cell holds (x, y), moving it
    // when it is elsewhere.
    void PlaceObject(Object* obj, int x, int y, unsigned int level) { Place(obj, {x, y}, level); }
};

class Octree : public SpatialTree<3> {
public:
    explicit Octree(unsigned int capacity) : SpatialTree<3>(capacity) {}
    void PlaceObject(Object* obj, int x, int y, int z, unsigned int level) { Place(obj, {x, y, z}, level); }
};

extern template class SpatialTree<2>;
extern template class SpatialTree<3>;
