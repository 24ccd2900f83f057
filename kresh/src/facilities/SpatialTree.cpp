/*
 * Keeps objects in a tree of power-of-two cells whose nodes all come from one fixed array. Placing
 * takes an object out of its old node, grows the root until its cell covers the point, then
 * descends, making the children that are missing. Removing gives back nodes left empty and strips
 * spare levels off the root. Each node's corner minus m_origin stays a multiple of its cell size,
 * which slot lookup and the same-cell test depend on.
 */
#include "SpatialTree.h"

#include "Panic.h"

namespace {

// All bits from that level upward.
s64 MaskFrom(u32 level) { return -(s64(1) << level); }

}  // namespace

template <int D>
SpatialTree<D>::SpatialTree(u32 capacity)
    : m_pool(new Node[capacity]),
      m_capacity(capacity),
      m_freeHead(nullptr),
      m_freeTail(nullptr),
      m_freeCount(0),
      m_root(nullptr),
      m_origin{},
      m_shiftBits{} {
    for (u32 i = 0; i < capacity; ++i)
        GiveBack(&m_pool[i]);
}

template <int D>
SpatialTree<D>::~SpatialTree() {
    delete[] m_pool;
}

template <int D>
typename SpatialTree<D>::Node* SpatialTree<D>::TakeNode() {
    Node* n = m_freeHead;
    if (!n)
        Panicf("%s node pool of %u nodes is empty", D == 2 ? "Quadtree" : "Octree", m_capacity);
    m_freeHead = n->nextFree;
    // With the last node gone the tail must go too, or the next GiveBack would link behind a node
    // in use.
    if (!m_freeHead)
        m_freeTail = nullptr;
    --m_freeCount;
    // GiveBack leaves the old links and values in place, so a node is wiped here.
    n->parent = nullptr;
    for (u32 k = 0; k < kChildren; ++k)
        n->children[k] = nullptr;
    n->childMask = 0;
    n->level = 0;
    n->head = n->tail = nullptr;
    n->nextFree = nullptr;
    return n;
}

template <int D>
void SpatialTree<D>::GiveBack(Node* n) {
    n->nextFree = nullptr;
    if (m_freeTail)
        m_freeTail->nextFree = n;
    else
        m_freeHead = n;
    m_freeTail = n;
    ++m_freeCount;
}

// Bit a of the slot tells which half of the parent the node is in on axis a. At level 4 a relative
// corner of 16 gives 1, and 32 gives 0.
template <int D>
u32 SpatialTree<D>::SlotOf(const Node* n) const {
    u32 k = 0;
    for (int a = 0; a < D; ++a)
        k |= u32(((n->corner[a] - m_origin[a]) >> n->level) & 1) << a;
    return k;
}

template <int D>
void SpatialTree<D>::Place(Object* obj, const s64 (&point)[D], u32 level) {
    if (level > kMaxLevel)
        level = kMaxLevel;
    const s64 m = MaskFrom(level);
    // Moves within one cell change nothing: at level 4 with origin 0, going from 37 to 47 keeps
    // corner 32.
    if (obj->node) {
        bool same = obj->node->level == level;
        for (int a = 0; a < D && same; ++a)
            same = obj->node->corner[a] - m_origin[a] == ((point[a] - m_origin[a]) & m);
        if (same)
            return;
        RemoveObject(obj);
    }

    // Taken only now, since RemoveObject above may have moved or reset the origin.
    s64 P[D], R[D];
    for (int a = 0; a < D; ++a)
        P[a] = point[a] - m_origin[a];

    if (!m_root) {
        // The origin is back at 0 whenever the tree is empty, so the corner
        // masked to the level keeps every node's corner a multiple of its
        // cell relative to the origin.
        m_root = TakeNode();
        m_root->level = level;
        for (int a = 0; a < D; ++a)
            m_root->corner[a] = point[a] & m;
    }

    // Grow until the root's cell holds the point at the requested level.
    u32 L = m_root->level;
    for (int a = 0; a < D; ++a)
        R[a] = m_root->corner[a] - m_origin[a];
    for (;;) {
        bool inside = L >= level;
        for (int a = 0; a < D && inside; ++a)
            inside = (P[a] >> L) == (R[a] >> L);
        if (inside)
            break;
        const s64 half = s64(1) << L;
        s64 Q[D];
        for (int a = 0; a < D; ++a) {
            Q[a] = R[a] & MaskFrom(L + 1);
            // Take a level 4 root at 0 and a point at -1. The grown cell would be 0 to 31, and no
            // further growth would reach the point. So the origin moves up by 16, R becomes -16
            // and Q -32, and the new cell covers -16 to 15 in absolute coordinates.
            const s64 da = R[a] - Q[a] - half, db = P[a] - Q[a] - half;
            if ((da < 0) == (db < 0) && (db >> L) != (da >> L)) {
                // The point lies beyond the grown cell on the root's side:
                // move the origin by half a cell so that both fit.
                const s64 s = da < 0 ? half : -half;
                m_origin[a] += s;
                R[a] -= s;
                P[a] -= s;
                Q[a] = R[a] & MaskFrom(L + 1);
                // Noted under the new root's level, so that shrinking from that level can undo the
                // move.
                m_shiftBits[a] |= u64(1) << (L + 1);
            }
        }
        Node* n = TakeNode();
        n->level = L + 1;
        u32 k = 0;
        for (int a = 0; a < D; ++a) {
            n->corner[a] = Q[a] + m_origin[a];
            k |= u32((R[a] >> L) & 1) << a;
        }
        n->children[k] = m_root;
        n->childMask = 1u << k;
        m_root->parent = n;
        m_root = n;
        for (int a = 0; a < D; ++a)
            R[a] = Q[a];
        L = L + 1;
    }

    // Descend to the requested level.
    Node* node = m_root;
    // From a level 4 root at 0, a point at 13 wanted at level 2 takes the upper half twice,
    // reaching corner 8 and then 12.
    while (L > level) {
        L = L - 1;
        u32 k = 0;
        for (int a = 0; a < D; ++a)
            k |= u32(((P[a] - R[a]) >> L) & 1) << a;
        if (!node->children[k]) {
            Node* c = TakeNode();
            c->parent = node;
            c->level = L;
            for (int a = 0; a < D; ++a)
                c->corner[a] = R[a] + m_origin[a] + (s64((k >> a) & 1) << L);
            node->children[k] = c;
            node->childMask |= 1u << k;
        }
        for (int a = 0; a < D; ++a)
            R[a] += s64((k >> a) & 1) << L;
        node = node->children[k];
    }

    obj->prev = node->tail;
    obj->next = nullptr;
    if (node->tail)
        node->tail->next = obj;
    else
        node->head = obj;
    node->tail = obj;
    obj->node = node;
}

template <int D>
void SpatialTree<D>::RemoveObject(Object* obj) {
    Node* node = obj->node;
    if (!node)
        return;
    if (obj->prev)
        obj->prev->next = obj->next;
    else
        node->head = obj->next;
    if (obj->next)
        obj->next->prev = obj->prev;
    else
        node->tail = obj->prev;
    obj->next = obj->prev = nullptr;
    obj->node = nullptr;

    // Prune empty nodes upward.
    while (node && !node->head && !node->childMask) {
        Node* parent = node->parent;
        if (parent) {
            const u32 k = SlotOf(node);
            parent->children[k] = nullptr;
            parent->childMask &= ~(1u << k);
        } else {
            m_root = nullptr;
        }
        GiveBack(node);
        node = parent;
    }

    if (!m_root) {
        // Empty: the origin goes back, so the next first root keeps the
        // invariant with its corner masked to its level.
        for (int a = 0; a < D; ++a) {
            m_origin[a] = 0;
            m_shiftBits[a] = 0;
        }
        return;
    }

    // Shrink while the root holds nothing but one child.
    while (!m_root->head && m_root->childMask && !(m_root->childMask & (m_root->childMask - 1))) {
        const u32 lv = m_root->level;
        for (int a = 0; a < D; ++a) {
            // Each shift exceeds all earlier ones together, so the origin's sign is that of the
            // latest. Shifts of +16 and then -32 leave -16; at level 6 the bit is set, 32 is added
            // back and 16 remains.
            if (lv < 64 && (m_shiftBits[a] & (u64(1) << lv))) {
                m_shiftBits[a] &= ~(u64(1) << lv);
                const s64 s = s64(1) << (lv - 1);
                m_origin[a] += m_origin[a] >= 0 ? -s : s;
            }
        }
        Node* old = m_root;
        u32 k = 0;
        while (!(old->childMask & (1u << k)))
            ++k;
        m_root = old->children[k];
        m_root->parent = nullptr;
        GiveBack(old);
    }
}

// The members are defined in this file, so another dimension needs its own line here.
template class SpatialTree<2>;
template class SpatialTree<3>;
