// The run/literal bit coder and the Huffman coder.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "BitRle.h"
#include "Huffman.h"

namespace {

std::vector<u8> Bits(const std::vector<int>& bits) {
    std::vector<u8> b((bits.size() + 7) / 8 + 1, 0);
    for (size_t i = 0; i < bits.size(); ++i)
        b[i / 8] |= u8(bits[i] << (i % 8));
    return b;
}

int BitAt(const std::vector<u8>& b, u32 i) { return (b[i / 8] >> (i % 8)) & 1; }

// Reads a field least significant bit first.
u32 Field(const std::vector<u8>& b, u32 at, u32 bits) {
    u32 v = 0;
    for (u32 i = 0; i < bits; ++i)
        v |= u32(BitAt(b, at + i)) << i;
    return v;
}

TEST(BitRle, KnownStreams) {
    // 20 zero bits: two runs of 10 (count 7 + 3), each flag, count, value.
    const std::vector<u8> zeros = Bits(std::vector<int>(20, 0));
    std::vector<u8> out(8, 0xFF);
    EXPECT_EQ(CalcBitRleEncodeSize(zeros.data(), 0, 20, 3, 3), 10u);
    ASSERT_EQ(BitRleEncode(zeros.data(), 0, 20, out.data(), 0, 64, 3, 3), 10u);
    EXPECT_EQ(BitAt(out, 0), 0);
    EXPECT_EQ(Field(out, 1, 3), 7u);
    EXPECT_EQ(BitAt(out, 4), 0);
    EXPECT_EQ(BitAt(out, 5), 0);
    EXPECT_EQ(Field(out, 6, 3), 7u);
    EXPECT_EQ(BitAt(out, 9), 0);
    std::vector<u8> back(4, 0xFF);
    EXPECT_EQ(BitRleDecode(out.data(), 0, 10, back.data(), 0, 20, 3, 3), 20u);
    for (u32 i = 0; i < 20; ++i)
        EXPECT_EQ(BitAt(back, i), 0) << i;
    EXPECT_EQ(BitAt(back, 20), 1);  // past the count: untouched

    // 0 1 0 1 0 1: one literal of six bits.
    const std::vector<int> alternating = {0, 1, 0, 1, 0, 1};
    const std::vector<u8> alt = Bits(alternating);
    std::vector<u8> lit(4, 0);
    ASSERT_EQ(BitRleEncode(alt.data(), 0, 6, lit.data(), 0, 32, 3, 3), 10u);
    EXPECT_EQ(BitAt(lit, 0), 1);
    EXPECT_EQ(Field(lit, 1, 3), 5u);
    for (u32 i = 0; i < 6; ++i)
        EXPECT_EQ(BitAt(lit, 4 + i), alternating[i]);

    // Nine literal bits with litBits 3: a literal of 8 and one of 1.
    const std::vector<int> nine = {0, 1, 0, 1, 0, 1, 0, 1, 0};
    const std::vector<u8> n9 = Bits(nine);
    std::vector<u8> split(4, 0);
    ASSERT_EQ(BitRleEncode(n9.data(), 0, 9, split.data(), 0, 32, 3, 3), 4u + 8 + 4 + 1);
    EXPECT_EQ(Field(split, 1, 3), 7u);
    EXPECT_EQ(BitAt(split, 12), 1);
    EXPECT_EQ(Field(split, 13, 3), 0u);
    EXPECT_EQ(BitAt(split, 16), 0);
}

TEST(BitRle, CapacityAndBadWidthsAreRespected) {
    const std::vector<u8> zeros = Bits(std::vector<int>(20, 0));
    std::vector<u8> out(4, 0);
    // Room for one run only.
    EXPECT_EQ(BitRleEncode(zeros.data(), 0, 20, out.data(), 0, 7, 3, 3), 5u);
    // A literal that cannot open ends the encoding.
    const std::vector<u8> alt = Bits({0, 1, 0});
    EXPECT_EQ(BitRleEncode(alt.data(), 0, 3, out.data(), 0, 4, 3, 3), 0u);
    // A run width of 0 would loop without advancing; such widths do nothing.
    EXPECT_EQ(CalcBitRleEncodeSize(zeros.data(), 0, 20, 0, 3), 0u);
    EXPECT_EQ(BitRleDecode(zeros.data(), 0, 20, out.data(), 0, 20, 0, 3), 0u);
    // A record cut off by the end of the source stops the decoding.
    std::vector<u8> run(2, 0);
    EXPECT_EQ(BitRleDecode(run.data(), 0, 3, out.data(), 0, 100, 3, 3), 0u);
}

TEST(BitRle, RandomStreamsRoundTrip) {
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        const u32 runBits = 1 + rng() % 5, litBits = rng() % 5;
        const u32 start = rng() % 13, count = rng() % 600;
        std::vector<int> bits(start + count);
        // Streaks of random lengths, so that runs and literals both occur.
        int v = 0;
        for (u32 i = 0; i < bits.size(); ++i) {
            if (rng() % 4 == 0)
                v = int(rng() % 2);
            bits[i] = rng() % 8 == 0 ? 1 - v : v;
        }
        const std::vector<u8> src = Bits(bits);
        const u32 size = CalcBitRleEncodeSize(src.data(), start, start + count, runBits, litBits);
        const u32 dstStart = rng() % 9;
        std::vector<u8> enc((dstStart + size) / 8 + 2, 0);
        ASSERT_EQ(BitRleEncode(src.data(), start, start + count, enc.data(), dstStart, size + 64, runBits, litBits),
                  size)
            << "round " << round;
        std::vector<u8> dec((count + 7) / 8 + 2, 0);
        ASSERT_EQ(BitRleDecode(enc.data(), dstStart, dstStart + size, dec.data(), 0, count, runBits, litBits), count);
        for (u32 i = 0; i < count; ++i)
            ASSERT_EQ(BitAt(dec, i), bits[start + i]) << "round " << round << " bit " << i;
    }
}

TEST(Huffman, CodeShapes) {
    u32 equal[256];
    for (u32& f : equal)
        f = 5;
    Huffman even(equal);
    for (u32 v = 0; v < 256; ++v)
        EXPECT_EQ(even.GetCode(u8(v)).length, 8u) << v;

    u32 two[256] = {1, 1};
    Huffman skewed(two);
    // Values 2 and 3 are merged first: siblings, 2 on the left.
    const Huffman::Code& c2 = skewed.GetCode(2);
    const Huffman::Code& c3 = skewed.GetCode(3);
    ASSERT_EQ(c2.length, c3.length);
    const Huffman::Node* n = skewed.GetRoot();
    for (u32 b = 0; b + 1 < c2.length; ++b)
        n = c2.Bit(b) ? n->GetRight() : n->GetLeft();
    EXPECT_EQ(n->GetLeft()->GetValue(), 2);
    EXPECT_EQ(n->GetRight()->GetValue(), 3);
}

void RoundTrip(const u32 (&freq)[256], const std::vector<u8>& text) {
    Huffman h(freq);
    std::vector<u8> packed(text.size() * 32 + 8, 0xAA);
    const u32 used = h.Compress(text.data(), u32(text.size()), packed.data(), u32(packed.size()));
    std::vector<u8> out(used * 8 + 1);
    const u32 decoded = h.Uncompress(packed.data(), used, out.data(), u32(out.size()));
    ASSERT_GE(decoded, text.size());
    for (size_t i = 0; i < text.size(); ++i)
        ASSERT_EQ(out[i], text[i]) << "symbol " << i;
}

TEST(Huffman, RandomTextsRoundTrip) {
    std::mt19937 rng(99);
    for (int round = 0; round < 20; ++round) {
        u32 freq[256] = {};
        std::vector<u8> text(1 + rng() % 500);
        const u32 alphabet = 1 + rng() % 256;
        for (u8& c : text) {
            c = u8(rng() % alphabet);
            ++freq[c];
        }
        RoundTrip(freq, text);
    }
    // Weights that double make a tree about 38 levels deep: codes longer than
    // 32 bits keep every bit.
    u32 deep[256] = {};
    for (u32 v = 0; v < 30; ++v)
        deep[v] = 1u << v;
    Huffman h(deep);
    EXPECT_GT(h.GetCode(200).length, 32u);
    RoundTrip(deep, {0, 200, 1, 29, 250, 3, 0, 0, 201});
}

TEST(Huffman, TheOutputSizesAreRespected) {
    u32 freq[256] = {};
    freq['a'] = 1;
    Huffman h(freq);  // 'a' has a long code
    const std::vector<u8> text(100, 'a');
    u8 small[4];
    const u32 used = h.Compress(text.data(), u32(text.size()), small, sizeof(small));
    EXPECT_LE(used, sizeof(small));
    u8 one[1];
    const u8 zeros[8] = {};
    EXPECT_LE(h.Uncompress(zeros, sizeof(zeros), one, sizeof(one)), 1u);
}

}  // namespace
