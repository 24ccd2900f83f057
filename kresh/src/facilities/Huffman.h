// A byte-oriented Huffman coder built from 256 symbol frequencies. Bit p of a
// buffer is bit p % 8 of byte p / 8; a code's bit 0 is the branch taken at
// the root (0 left, 1 right).
#pragma once
#include "AmbrelTypes.h"

class Huffman {
public:
    class Node {
    public:
        Node* GetLeft() const { return m_left; }
        Node* GetRight() const { return m_right; }
        u8 GetValue() const { return m_value; }

    private:
        friend class Huffman;
        ~Node();
        Node* m_left = nullptr;
        Node* m_right = nullptr;
        u8 m_value = 0;
        u32 m_leaf : 1;
        u32 m_weight : 31;
        u32 m_code = 0;  // the leaf's symbol
        Node* m_next = nullptr;
        Node* m_prev = nullptr;
    };

    // A tree may be up to 255 levels deep, so codes are kept to 256 bits.
    struct Code {
        u64 bits[4];
        u32 length;
        Node* leaf;
        u32 Bit(u32 i) const { return u32(bits[i >> 6] >> (i & 63)) & 1u; }
    };

    explicit Huffman(const u32 frequencies[256]);
    ~Huffman();
    Huffman(const Huffman&) = delete;
    Huffman& operator=(const Huffman&) = delete;

    // Clears outputSize bytes of output, then writes the code of every input
    // byte, stopping at the output's end; returns the bytes used.
    u32 Compress(const u8* input, u32 length, u8* output, u32 outputSize) const;
    // Decodes the length x 8 input bits (the spare bits of the last byte too,
    // so the caller keeps the real symbol count), writing at most outputSize
    // bytes; returns the bytes decoded.
    u32 Uncompress(const u8* input, u32 length, u8* output, u32 outputSize) const;

    const Node* GetRoot() const { return m_root; }
    const Code& GetCode(u8 value) const { return m_codes[value]; }
    void PrintCodes() const {}

private:
    void Append(Node* n);
    void Unlink(Node* n);
    // Every leaf under n takes bit at its code's bit 0.
    void Prepend(Node* n, u32 bit);

    Node* m_root;
    Node* m_listHead;
    Node* m_listTail;
    Code m_codes[256];
};
