#include "PatriciaTree.h"

#include <cstring>

#include "Panic.h"

// The root (node 0) holds the first entry and tests no bit: a search always
// leaves it by its left link. Below it, the bits tested grow strictly along
// every path, and a thread link points up (or at the node itself) to the
// node whose entry ends the search. Numbering the differing bit from 0 lets
// keys that differ only in bit 0 be told apart.

void PatriciaTree::Node::Reset() {
    entry = left = right = flags = 0;
    bit = 0;
    pad = 0;
}

PatriciaTree::PatriciaTree() { Reset(); }

void PatriciaTree::Reset() {
    for (Node& n : m_nodes)
        n.Reset();
    memset(m_keys, 0, sizeof(m_keys));
    memset(m_values, 0, sizeof(m_values));
    m_nodeCount = 0;
    m_entryCount = 0;
    m_diffBit = 0;
    m_diffValue = 0;
}

bool PatriciaTree::CompareBits(const u8* key, const u8* stored, u32 firstByte, u32 endByte) {
    for (u32 i = firstByte; i < endByte; ++i) {
        const u8 d = key[i] ^ stored[i];
        if (d) {
            u32 b = 0;
            while (!((d >> b) & 1))
                ++b;
            m_diffBit = i * 8 + b;
            m_diffValue = (key[i] >> b) & 1u;
            return false;
        }
    }
    return true;
}

u8 PatriciaTree::Candidate(const u8* key) const {
    const Node* n = &m_nodes[0];
    u8 next = n->left;
    bool thread = (n->flags & Node::kLeftThread) != 0;
    while (!thread) {
        n = &m_nodes[next];
        const u32 dir = Bit(key, n->bit);
        next = dir ? n->right : n->left;
        thread = (n->flags & (dir ? Node::kRightThread : Node::kLeftThread)) != 0;
    }
    return m_nodes[next].entry;
}

s32 PatriciaTree::Search(const u8* key) const {
    if (m_entryCount == 0)
        return -1;
    const u8 entry = Candidate(key);
    return memcmp(m_keys[entry], key, KEY_BYTES) == 0 ? s32(entry) : -1;
}

s32 PatriciaTree::Insert(const u8* key, u32 value) {
    if (m_entryCount > 0) {
        const u8 candidate = Candidate(key);
        if (CompareBits(key, m_keys[candidate], 0, KEY_BYTES))
            return candidate;
    }
    PanicUnless(m_entryCount < MAX_ENTRIES, "kresh/src/PatriciaTree", 95, "m_entryCount < MAX_ENTRIES");
    PanicUnless(m_nodeCount < MAX_NODES, "kresh/src/PatriciaTree", 101, "m_nodeCount < MAX_NODES");
    const u8 entry = u8(m_entryCount++);
    memcpy(m_keys[entry], key, KEY_BYTES);
    m_values[entry] = value;
    const u8 index = u8(m_nodeCount++);
    Node& fresh = m_nodes[index];
    fresh.Reset();
    fresh.entry = entry;

    if (index == 0) {
        fresh.bit = Node::kNoBit;
        fresh.left = fresh.right = 0;
        fresh.flags = Node::kLeftThread | Node::kRightThread;
        return entry;
    }

    // Walk down to where the bits tested pass the first differing one.
    const u32 d = m_diffBit;
    Node* parent = &m_nodes[0];
    u32 parentDir = 0;
    u8 cur = parent->left;
    bool curThread = (parent->flags & Node::kLeftThread) != 0;
    while (!curThread && m_nodes[cur].bit < d) {
        parent = &m_nodes[cur];
        parentDir = Bit(key, parent->bit);
        cur = parentDir ? parent->right : parent->left;
        curThread = (parent->flags & (parentDir ? Node::kRightThread : Node::kLeftThread)) != 0;
    }
    fresh.bit = u16(d);
    const u32 dir = m_diffValue;
    // The new key's side threads back to the new node itself; the other side
    // keeps what the parent linked to.
    if (dir) {
        fresh.right = index;
        fresh.left = cur;
        fresh.flags = u8(Node::kRightThread | (curThread ? Node::kLeftThread : 0));
    } else {
        fresh.left = index;
        fresh.right = cur;
        fresh.flags = u8(Node::kLeftThread | (curThread ? Node::kRightThread : 0));
    }
    if (parentDir) {
        parent->right = index;
        parent->flags &= u8(~Node::kRightThread);
    } else {
        parent->left = index;
        parent->flags &= u8(~Node::kLeftThread);
    }
    return entry;
}
