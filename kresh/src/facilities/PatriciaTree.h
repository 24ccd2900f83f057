// A fixed-size PATRICIA trie of up to 128 keys of 32 bytes (256 bits; key
// bit i is bit i % 8 of byte i / 8), each with a u32 value. No allocation.
#pragma once
#include "AmbrelTypes.h"

class PatriciaTree {
public:
    enum : u32 { MAX_NODES = 256, MAX_ENTRIES = 128, KEY_BYTES = 32 };

    struct Node {
        u8 entry;
        u8 left;
        u8 right;
        u8 flags;  // kLeftThread, kRightThread
        u16 bit;   // the key bit the node tests; kNoBit for the root
        u16 pad;
        enum : u8 { kLeftThread = 1, kRightThread = 2 };
        enum : u16 { kNoBit = 0xFFFF };
        void Reset();
    };

    PatriciaTree();
    void Reset();

    // The entry holding a key equal in all 32 bytes, or -1.
    s32 Search(const u8* key) const;
    // The entry of an equal key already stored (its value unchanged), or a
    // new entry for key and value. A 129th entry is fatal.
    s32 Insert(const u8* key, u32 value);
    u32 GetValue(s32 entry) const { return m_values[entry]; }
    u32 GetEntryCount() const { return m_entryCount; }
    u32 GetNodeCount() const { return m_nodeCount; }

    // True when the bytes [firstByte, endByte) of the two keys are equal;
    // otherwise false, recording the first differing bit and its value in
    // key.
    bool CompareBits(const u8* key, const u8* stored, u32 firstByte, u32 endByte);
    u32 GetDifferingBit() const { return m_diffBit; }
    u32 GetDifferingValue() const { return m_diffValue; }

private:
    static u32 Bit(const u8* key, u32 bit) { return (key[bit >> 3] >> (bit & 7)) & 1u; }
    // The entry a search for key ends at (nodes must exist).
    u8 Candidate(const u8* key) const;

    Node m_nodes[MAX_NODES];
    u8 m_keys[MAX_ENTRIES][KEY_BYTES];
    u32 m_values[MAX_ENTRIES];
    u16 m_nodeCount;
    u16 m_entryCount;
    u32 m_diffBit;
    u32 m_diffValue;
};

static_assert(sizeof(PatriciaTree::Node) == 8, "8-byte nodes");
