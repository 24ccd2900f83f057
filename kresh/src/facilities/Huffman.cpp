/*
 * Builds a prefix code for the 256 byte values from their frequencies, then packs and unpacks
 * buffers with it. The constructor keeps a linked list of parentless nodes and merges the two
 * lightest until one tree is left, growing the leaves' codes as it goes. Compress needs just the
 * code table, Uncompress just the tree. Both ends must build the coder from the same frequencies,
 * since no table goes into the output.
 */
#include "Huffman.h"

#include <cstring>

#include "AmbrelMI.h"

Huffman::Node::~Node() {
    delete m_left;
    delete m_right;
}

void Huffman::Append(Node* n) {
    n->m_next = nullptr;
    n->m_prev = m_listTail;
    if (m_listTail)
        m_listTail->m_next = n;
    else
        m_listHead = n;
    m_listTail = n;
}

void Huffman::Unlink(Node* n) {
    if (n->m_prev)
        n->m_prev->m_next = n->m_next;
    else
        m_listHead = n->m_next;
    if (n->m_next)
        n->m_next->m_prev = n->m_prev;
    else
        m_listTail = n->m_prev;
    n->m_next = n->m_prev = nullptr;
}

// Recurses to the leaves, since a merge puts one more branch above every leaf below n. The 256-bit
// code shifts up one place, each word taking the top bit of the word below, hence the walk from
// word 3 down. A leaf given 1 and then 0 ends with bits 2, length 2: 0 at the root, then 1.
void Huffman::Prepend(Node* n, u32 bit) {
    if (n->m_leaf) {
        Code& c = m_codes[n->m_code];
        for (int w = 3; w > 0; --w)
            c.bits[w] = (c.bits[w] << 1) | (c.bits[w - 1] >> 63);
        c.bits[0] = (c.bits[0] << 1) | bit;
        ++c.length;
        return;
    }
    Prepend(n->m_left, bit);
    Prepend(n->m_right, bit);
}

Huffman::Huffman(const u32 frequencies[256]) : m_root(nullptr), m_listHead(nullptr), m_listTail(nullptr) {
    memset(m_codes, 0, sizeof(m_codes));
    for (u32 v = 0; v < 256; ++v) {
        Node* leaf = new Node;
        leaf->m_leaf = 1;
        leaf->m_weight = frequencies[v] & 0x7FFFFFFFu;
        leaf->m_value = u8(v);
        leaf->m_code = v;
        m_codes[v].leaf = leaf;
        Append(leaf);
    }
    while (m_listHead != m_listTail) {
        // The two lightest in list order; ties keep the earlier node.
        Node* lightest = m_listHead;
        Node* second = m_listHead->m_next;
        if (second->m_weight < lightest->m_weight) {
            Node* t = lightest;
            lightest = second;
            second = t;
        }
        for (Node* n = m_listHead->m_next->m_next; n; n = n->m_next) {
            if (n->m_weight < lightest->m_weight) {
                second = lightest;
                lightest = n;
            } else if (n->m_weight < second->m_weight) {
                second = n;
            }
        }
        Node* parent = new Node;
        parent->m_leaf = 0;
        parent->m_left = lightest;
        parent->m_right = second;
        // Kept: the weight is 31 bits and wraps; the code stays a prefix
        // code whatever the merge order.
        parent->m_weight = (lightest->m_weight + second->m_weight) & 0x7FFFFFFFu;
        Prepend(lightest, 0);
        Prepend(second, 1);
        Unlink(lightest);
        Unlink(second);
        Append(parent);
    }
    m_root = m_listHead;
    Unlink(m_root);
}

Huffman::~Huffman() { delete m_root; }

u32 Huffman::Compress(const u8* input, u32 length, u8* output, u32 outputSize) const {
    // Later writes only OR in 1 bits, so the buffer must start at zero.
    MI_CpuFill8(output, 0, outputSize);
    const u64 capacity = u64(outputSize) * 8;
    u64 bit = 0;
    for (u32 i = 0; i < length; ++i) {
        const Code& c = m_codes[input[i]];
        // A code goes in whole or not at all.
        if (bit + c.length > capacity)
            break;
        for (u32 b = 0; b < c.length; ++b, ++bit) {
            if (c.Bit(b))
                output[bit >> 3] = u8(output[bit >> 3] | (1u << (bit & 7)));
        }
    }
    return u32((bit + 7) / 8);
}

u32 Huffman::Uncompress(const u8* input, u32 length, u8* output, u32 outputSize) const {
    u32 count = 0;
    const Node* n = m_root;
    const u64 bits = u64(length) * 8;
    for (u64 bit = 0; bit < bits && count < outputSize; ++bit) {
        n = (input[bit >> 3] >> (bit & 7)) & 1 ? n->m_right : n->m_left;
        // An unfinished code at the end of the input yields no byte.
        if (n->m_leaf) {
            output[count++] = n->m_value;
            n = m_root;
        }
    }
    return count;
}
