// Vector and matrix functions.
#include <gtest/gtest.h>

#include <cstring>

#include "AmbrelFX.h"
#include "AmbrelVEC.h"

// Found by argument-dependent lookup, so it lives beside the type.
static std::ostream& operator<<(std::ostream& os, const MtxFx22& m) {
    // Prints the raw fixed-point integers, so a failure message shows 4096 for 1.0.
    return os << "{" << m._00 << ", " << m._01 << ", " << m._10 << ", " << m._11 << "}";
}

namespace {

// Compares exactly, with no tolerance, because the truncation of the low bits is part of what the
// tests pin down.
bool Same(const MtxFx22& a, const MtxFx22& b) {
    return a._00 == b._00 && a._01 == b._01 && a._10 == b._10 && a._11 == b._11;
}

TEST(Matrix, Inverse22) {
    // Expected inverses worked out by hand with the routine's truncations.
    struct Case {
        const char* what;
        // Entries have 12 fraction bits, so 4096 is 1.0. For scale 1/2 the determinant is 2048 *
        // 2048 >> 12 = 1024, its reciprocal 16384, and 16384 * 2048 >> 12 = 8192.
        MtxFx22 m;
        // 0 on success, -1 when the determinant comes out as zero.
        int result;
        MtxFx22 want;  // for a singular matrix: out stays as it was
    } cases[] = {
        {"identity", {4096, 0, 0, 4096}, 0, {4096, 0, 0, 4096}},
        {"scale 2", {8192, 0, 0, 8192}, 0, {2048, 0, 0, 2048}},
        {"scale 1/2", {2048, 0, 0, 2048}, 0, {8192, 0, 0, 8192}},
        {"[[2,1],[1,1]] has the inverse [[1,-1],[-1,2]]", {8192, 4096, 4096, 4096}, 0, {4096, -4096, -4096, 8192}},
        // det = 9.0, r = FX_Div(4096, 36864) = 455; 455 * 3 = 1365.
        {"scale 3 truncates", {12288, 0, 0, 12288}, 0, {1365, 0, 0, 1365}},
        {"singular", {4096, 8192, 2048, 4096}, -1, {7, 7, 7, 7}},
        {"zero", {0, 0, 0, 0}, -1, {7, 7, 7, 7}},
        // det = (1 * 1 + 2048) >> 12 = 0 once rounded: singular too.
        {"determinant rounds to 0", {1, 0, 0, 1}, -1, {7, 7, 7, 7}},
    };
    for (const Case& c : cases) {
        // The sevens are a marker: they must survive when the matrix has no inverse.
        MtxFx22 out = {7, 7, 7, 7};
        EXPECT_EQ(MTX_Inverse22(&c.m, &out), c.result) << c.what;
        EXPECT_TRUE(Same(out, c.want)) << c.what << ": got " << out;

        // Input and output are the same object here, so the routine has to read the entries it
        // still needs before it overwrites them.
        MtxFx22 inPlace = c.m;
        EXPECT_EQ(MTX_Inverse22(&inPlace, &inPlace), c.result) << c.what << " in place";
        // On failure the in-place matrix must still hold its input, not the sevens of the separate
        // output.
        const MtxFx22& wantInPlace = c.result == 0 ? c.want : c.m;
        EXPECT_TRUE(Same(inPlace, wantInPlace)) << c.what << " in place: got " << inPlace;
    }
}

TEST(Matrix, IdentityAndConcat) {
    MtxFx22 m2 = {1, 2, 3, 4};
    MTX_Identity22(&m2);
    EXPECT_TRUE(Same(m2, MtxFx22{4096, 0, 0, 4096}));

    MtxFx33 id;
    MTX_Identity33(&id);
    // Arbitrary raw values, negative ones too: multiplying by 4096 and shifting right by 12 gives
    // each back unchanged.
    const MtxFx33 b = {1, -2, 3, 40960, 5, -6, 7, 8, 9999};
    MtxFx33 ab;
    MTX_Concat33(&id, &b, &ab);
    EXPECT_EQ(0, std::memcmp(&ab, &b, sizeof b)) << "identity * b = b";

    // [[2,0,0],[0,1,0],[0,0,1]] * [[1,1,0],[0,1,0],[0,0,1]] = [[2,2,0],[0,1,0],[0,0,1]],
    // with ab aliasing either input.
    const MtxFx33 a = {8192, 0, 0, 0, 4096, 0, 0, 0, 4096};
    const MtxFx33 shear = {4096, 4096, 0, 0, 4096, 0, 0, 0, 4096};
    const MtxFx33 want = {8192, 8192, 0, 0, 4096, 0, 0, 0, 4096};
    // Output aliases the left factor, then the right one below. Writing results straight into ab
    // would corrupt entries that later sums still read.
    MtxFx33 x = a;
    MTX_Concat33(&x, &shear, &x);
    EXPECT_EQ(0, std::memcmp(&x, &want, sizeof want)) << "ab is a";
    x = shear;
    MTX_Concat33(&a, &x, &x);
    EXPECT_EQ(0, std::memcmp(&x, &want, sizeof want)) << "ab is b";

    // Truncation, not rounding: 0.5 ulp * 0.5 is dropped; -1 ulp * 0.5 floors to -1.
    const MtxFx33 half = {2048, 0, 0, 0, 2048, 0, 0, 0, 2048};
    const MtxFx33 small = {1, 0, 0, 0, -1, 0, 0, 0, 3};
    MTX_Concat33(&small, &half, &x);
    EXPECT_EQ(x._00, 0);
    EXPECT_EQ(x._11, -1);
    // 3 * 2048 = 6144, and 6144 >> 12 = 1: the half is dropped, not rounded up to 2.
    EXPECT_EQ(x._22, 1);
}

TEST(Matrix, RotAxisAboutZIsAQuarterTurn) {
    // About z with sin 1 and cos 0: t = 1, so _00 = _11 = 0, _22 = 1, _01 = s*z
    // = 1, _10 = -1 (the row-vector form), the rest 0.
    MtxFx33 m;
    const VecFx32 z = {0, 0, 4096};
    MTX_RotAxis33(&m, &z, 4096, 0);
    const MtxFx33 want = {0, 4096, 0, -4096, 0, 0, 0, 0, 4096};
    EXPECT_EQ(0, std::memcmp(&m, &want, sizeof want));

    // About x by 30 degrees: only the y-z block turns, and the sine sits above
    // the diagonal.
    const fx32 s = 2048, c = 3547;
    // Sine 0.5 is 2048; cosine 0.8660 * 4096 = 3547.2 is cut to 3547. On the axis t = 4096 - 3547
    // = 549, and 549 + 3547 restores exactly 4096 for _00.
    const VecFx32 xAxis = {4096, 0, 0};
    MTX_RotAxis33(&m, &xAxis, s, c);
    const MtxFx33 wantX = {4096, 0, 0, 0, c, s, 0, -s, c};
    EXPECT_EQ(0, std::memcmp(&m, &wantX, sizeof wantX));
}

TEST(Matrix, SingleAxisRotationsAndTransposeLeaveTheMatrix) {
    // Nine distinct values, so a changed or swapped element would show. The three rotation calls
    // are expected to leave m as it is.
    const MtxFx33 before = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    MtxFx33 m = before;
    MTX_RotX33(&m, 4096, 0);
    MTX_RotY33(&m, 4096, 0);
    MTX_RotZ33(&m, 4096, 0);
    EXPECT_EQ(0, std::memcmp(&m, &before, sizeof before));
    const MtxFx22 m2 = {1, 2, 3, 4};
    // Nines differ from each input entry, so a single element written by the transpose would be
    // noticed.
    MtxFx22 out = {9, 9, 9, 9};
    MTX_Transpose22(&m2, &out);
    EXPECT_TRUE(Same(out, MtxFx22{9, 9, 9, 9}));
}

TEST(Vector, Arithmetic) {
    const VecFx32 ex = {4096, 0, 0}, ey = {0, 4096, 0};
    EXPECT_EQ(VEC_DotProduct(&ex, &ex), 4096);
    EXPECT_EQ(VEC_DotProduct(&ex, &ey), 0);
    const VecFx32 big = {0x40000000, 0x40000000, 0x40000000}, quarter = {1024, 1024, 1024};
    // 3 * 2^30 * 2^10 >> 12 = 3 * 2^28: the sum needs 64 bits.
    EXPECT_EQ(VEC_DotProduct(&big, &quarter), 3 << 28);

    VecFx32 out;
    VEC_CrossProduct(&ex, &ey, &out);
    EXPECT_EQ(out.x, 0);
    EXPECT_EQ(out.y, 0);
    EXPECT_EQ(out.z, 4096);
    // Swapping the operands must flip the sign of the result.
    VEC_CrossProduct(&ey, &ex, &out);
    EXPECT_EQ(out.z, -4096);

    const VecFx32 ones = {4096, 4096, 4096}, small = {1, 2, 3};
    // Scales the first vector, then adds the second: 2048 * 4096 >> 12 = 2048, plus 1, 2 and 3.
    VEC_MultAdd(2048, &ones, &small, &out);
    EXPECT_EQ(out.x, 2049);
    EXPECT_EQ(out.y, 2050);
    EXPECT_EQ(out.z, 2051);
    // The second vector is taken from the scaled first, not the reverse: 2048 - 1 = 2047.
    VEC_MultSubtract(2048, &ones, &small, &out);
    EXPECT_EQ(out.x, 2047);
    EXPECT_EQ(out.y, 2046);
    EXPECT_EQ(out.z, 2045);
    const VecFx32 one = {1, 1, -1};
    VEC_MultAdd(2048, &one, &small, &out);  // (2048 * 1) >> 12 = 0, (2048 * -1) >> 12 = -1
    EXPECT_EQ(out.x, 1);
    EXPECT_EQ(out.z, 2);

    VEC_Add(&ones, &small, &out);
    EXPECT_EQ(out.y, 4098);
    VEC_Subtract(&small, &ones, &out);
    EXPECT_EQ(out.z, -4093);

    const VecFx16 a16 = {0x7FFF, 4096, -4096}, b16 = {1, 4096, 2048};
    VecFx16 o16;
    VEC_Fx16Add(&a16, &b16, &o16);
    EXPECT_EQ(o16.x, -0x8000) << "16-bit wrap-around";
    EXPECT_EQ(o16.y, 8192);
    VEC_Fx16Subtract(&a16, &b16, &o16);
    EXPECT_EQ(o16.z, -6144);
    // The raw products sum to 20971521; adding 2048, half a unit, before the shift gives 5120,
    // which is 1.25.
    EXPECT_EQ(VEC_Fx16DotProduct(&b16, &b16), (1 + 4096 * 4096 + 2048 * 2048 + 2048) >> 12);
    const VecFx16 x16 = {4096, 0, 0}, y16 = {0, 4096, 0};
    VEC_Fx16CrossProduct(&x16, &y16, &o16);
    EXPECT_EQ(o16.x, 0);
    EXPECT_EQ(o16.y, 0);
    EXPECT_EQ(o16.z, 4096);
}

}  // namespace
