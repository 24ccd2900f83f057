// Display-list packing and the 3D register set-up.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "AmbrelG3.h"
#include "HwTestSupport.h"

namespace {

// Reads the list as little-endian words.
std::vector<u32> Words(const u8* buf, u32 bytes) {
    // A byte count that is not a multiple of 4 loses its tail, and a count of 0 gives an empty
    // vector, which is what the "empty" case compares against.
    std::vector<u32> w(bytes / 4);
    for (size_t i = 0; i < w.size(); ++i)
        w[i] = (u32)buf[4 * i] | (u32)buf[4 * i + 1] << 8 | (u32)buf[4 * i + 2] << 16 | (u32)buf[4 * i + 3] << 24;
    return w;
}

// The first id goes into the low byte, so a command word lists its commands in call order from
// byte 0 upwards. Ids(0x20, 0x11, 0, 0) is 0x00001120, and an unused slot is written as id 0.
u32 Ids(u8 a, u8 b, u8 c, u8 d) { return (u32)a | (u32)b << 8 | (u32)c << 16 | (u32)d << 24; }

// One display list and the exact bytes it must pack to. The builder is a plain function pointer,
// so its lambda cannot capture anything and has to work through the GXDLInfo it is given.
struct ListCase {
    const char* name;
    void (*build)(GXDLInfo*);
    // Length in bytes, counting command words, parameters and filler, so it must equal four times
    // the number of entries in words.
    u32 length;
    std::vector<u32> words;
};

TEST(DisplayList, EndMakeDLLengthsAndLayouts) {
    const ListCase cases[] = {
        {"empty", [](GXDLInfo*) {}, 0, {}},
        {"four colours fill one command word",
         [](GXDLInfo* i) {
             // The four ids share one command word and the parameters follow in call order, so the
             // list takes 4 + 4 * 4 = 20 bytes.
             G3C_Color(i, 0x1111);
             G3C_Color(i, 0x2222);
             G3C_Color(i, 0x3333);
             G3C_Color(i, 0x4444);
         },
         20,
         {Ids(0x20, 0x20, 0x20, 0x20), 0x1111, 0x2222, 0x3333, 0x4444}},
        {"push after colour owes a filler word",
         [](GXDLInfo* i) {
             // The push takes the second slot of the open word and has no parameter of its own.
             // The list therefore ends in a zero word: ids, colour, filler, 12 bytes in all.
             G3C_Color(i, 0x7FFF);
             G3C_PushMtx(i);
         },
         12,
         {Ids(0x20, 0x11, 0, 0), 0x7FFF, 0}},
        {"push opening its word needs no filler",
         [](GXDLInfo* i) {
             // With the push in the first slot and the colour after it, the last command has a
             // parameter and no zero word is added, which leaves 8 bytes.
             G3C_PushMtx(i);
             G3C_Color(i, 0x7FFF);
         },
         8,
         {Ids(0x11, 0x20, 0, 0), 0x7FFF}},
        // Begin (1 word), two 16-bit vertices (2 words each), End at the last
        // byte: the word closes at once and the filler follows the vertices.
        {"begin, two vertices, end, then a colour",
         [](GXDLInfo* i) {
             // Traced in words: ids, the begin parameter 1, two per vertex, a filler for the end,
             // then a new id word and the colour, which is 1 + 1 + 4 + 1 + 2 = 9 words or 36
             // bytes. A vertex packs y above x, so -0x1000 over 0x1000 reads 0xF0001000, and z has
             // a word to itself.
             G3C_Begin(i, GX_BEGIN_QUADS);
             G3C_Vtx(i, 0x1000, -0x1000, 0x0800);
             G3C_Vtx(i, 1, 2, 3);
             G3C_End(i);
             G3C_Color(i, 0x001F);
         },
         36,
         {Ids(0x40, 0x23, 0x23, 0x41), 1, 0xF0001000u, 0x0800, 0x00020001, 3, 0, Ids(0x20, 0, 0, 0), 0x001F}},
        {"unpacked: one id per word",
         [](GXDLInfo* i) {
             // Here an id takes a whole word and its parameters follow directly: two words for the
             // colour, one for the push and four for the translation, 28 bytes. The push gets no
             // filler in this form.
             G3B_Color(i, 0x03E0);
             G3B_PushMtx(i);
             G3B_Translate(i, 1, -1, 4096);
         },
         28,
         {0x20, 0x03E0, 0x11, 0x1C, 1, 0xFFFFFFFFu, 4096}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        alignas(4) u8 buf[256];
        // The fill is not zero, so unused id slots and filler words match only if the packing code
        // really writes their zeros.
        std::memset(buf, 0xAB, sizeof buf);
        GXDLInfo info;
        G3_BeginMakeDL(&info, buf, sizeof buf);
        c.build(&info);
        // Ending the list comes before any reading of the buffer, because it settles a command
        // word that is still partly filled and returns the final length.
        u32 len = G3_EndMakeDL(&info);
        EXPECT_EQ(len, c.length);
        // Only the first len bytes are compared; the 0xAB fill after the list plays no part.
        EXPECT_EQ(Words(buf, len), c.words);
    }
}

// Checks how arguments are scaled and placed in a parameter word. The texture coordinates drop 8
// bits, so 0x10000 becomes 0x0100 and -0x100 becomes -1, which fills the upper half with ones. The
// palette base 0x80 is divided by 8 for the 4-colour format, giving 0x10, and by 16 for the other
// format, giving 0x08.
TEST(DisplayList, PackingOfNamedCommands) {
    // One packed command each; the parameter word is what the hardware reads.
    struct Case {
        const char* name;
        void (*build)(GXDLInfo*);
        u8 id;
        // For the normal, 4088 >> 3 is 511 in bits 0 to 9, and -8 >> 3 is -1, which is cut to
        // 0x3FF so that it does not spill out of bits 10 to 19.
        u32 param;
    } cases[] = {
        {"normal 10-bit fields of x>>3", [](GXDLInfo* i) { G3C_Normal(i, 4088, -8, 0); }, 0x21, 511u | (0x3FFu << 10)},
        {"texcoord", [](GXDLInfo* i) { G3C_TexCoord(i, 0x10000, -0x100); }, 0x22, 0x0100u | (0xFFFFFFFFu << 16)},
        {"polygon attr", [](GXDLInfo* i) { G3C_PolygonAttr(i, 1, GX_POLYGONMODE_MODULATE, GX_CULL_NONE, 5, 31, 0); },
         0x29, 1u | (3u << 6) | (31u << 16) | (5u << 24)},
        {"viewport", [](GXDLInfo* i) { G3C_ViewPort(i, 0, 0, 255, 191); }, 0x60, (255u << 16) | (191u << 24)},
        {"swap buffers", [](GXDLInfo* i) { G3C_SwapBuffers(i, GX_SORTMODE_MANUAL, GX_BUFFERMODE_W); }, 0x50, 3},
        {"diffuse ambient with vertex colour", [](GXDLInfo* i) { G3C_MaterialColorDiffAmb(i, 0x1F, 0x3E0, TRUE); },
         0x30, 0x1Fu | (0x3E0u << 16) | 0x8000u},
        {"light colour", [](GXDLInfo* i) { G3C_LightColor(i, 2, 0x7FFF); }, 0x33, 0x7FFFu | (2u << 30)},
        {"4-colour palette base", [](GXDLInfo* i) { G3C_TexPlttBase(i, 0x80, GX_TEXFMT_PLTT4); }, 0x2B, 0x10},
        {"palette base", [](GXDLInfo* i) { G3C_TexPlttBase(i, 0x80, 3); }, 0x2B, 0x08},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        alignas(4) u8 buf[64] = {};
        GXDLInfo info;
        G3_BeginMakeDL(&info, buf, sizeof buf);
        c.build(&info);
        // One id word and one parameter word make 8 bytes. The assertion ends the whole test on
        // another length, since the reads below count on exactly two words.
        ASSERT_EQ(G3_EndMakeDL(&info), 8u);
        std::vector<u32> w = Words(buf, 8);
        EXPECT_EQ(w[0], Ids(c.id, 0, 0, 0));
        EXPECT_EQ(w[1], c.param);
    }
}

// The command ports lie 4 bytes apart in id order, so id 0x29 is read at the port base plus 0xA4.
// What comes back is the last value written to that port.
u32 Port(int id) { return HW_RegRead32(REG_G3_PORT_OFFSET + 4 * id); }

// Starts from registers full of ones, so an expected zero proves that G3X_Init wrote it and did
// not just find it there.
TEST(Geometry, InitLeavesTheRegisterValues) {
    hwtest::ResetMachine();
    // Junk everywhere except the status word, whose busy bits would stall.
    std::memset(HW_IOREG, 0xFF, sizeof HW_IOREG);
    // This has to stand between the fill, which would set the word again, and G3X_Init, which
    // would wait on it.
    HW_RegWrite32(REG_GXSTAT_OFFSET, 0);
    G3X_Init();

    // The register held 0xFFFF before the call, so bits other than bit 4 have to be cleared as
    // well, not merely left out of an OR.
    EXPECT_EQ(HW_RegRead16(REG_DISP3DCNT_OFFSET), 0x0010);
    EXPECT_EQ(HW_RegRead32(REG_GXSTAT_OFFSET), 0x80008000u);
    EXPECT_EQ(HW_RegRead32(REG_BG0OFS_OFFSET), 0u);
    EXPECT_EQ(HW_RegRead16(REG_BG0CNT_OFFSET), 0xFFFC);  // only the priority bits
    EXPECT_EQ(HW_RegRead32(REG_CLEAR_COLOR_OFFSET), 0u);
    EXPECT_EQ(HW_RegRead16(REG_CLEAR_DEPTH_OFFSET), 0x7FFF);
    EXPECT_EQ(HW_RegRead16(REG_CLRIMAGE_OFFSET_OFFSET), 0);
    EXPECT_EQ(HW_RegRead32(REG_FOG_COLOR_OFFSET), 0u);
    EXPECT_EQ(HW_RegRead16(REG_FOG_OFFSET_OFFSET), 0);
    // Uses the same layout as the packed polygon attribute above: 31 at bit 16 and the value 2 in
    // the cull field at bit 6.
    EXPECT_EQ(Port(0x29), 0x001F0080u);
    EXPECT_EQ(Port(0x2A), 0u);
    EXPECT_EQ(Port(0x2B), 0u);
    EXPECT_EQ(Port(0x41), 0u);
    EXPECT_EQ(Port(0x34), 0u);
    // The matrix stack set-up ends in position-and-vector mode.
    EXPECT_EQ(Port(0x10), 2u);
    EXPECT_EQ(Port(0x12), 0u);
    EXPECT_EQ(Port(0x15), 0u);
    // With the default channel the fog and toon tables are cleared and the
    // edge-colour table, cleared asynchronously, is not.
    for (u32 i = 0; i < 96; ++i)
        ASSERT_EQ(HW_IOREG[REG_FOG_TABLE_OFFSET + i], 0) << i;
    // 0xFF is the fill from the start of the test, so these 16 bytes show that nothing has touched
    // the table by the time G3X_Init returns.
    for (u32 i = 0; i < 16; ++i)
        ASSERT_EQ(HW_IOREG[REG_EDGE_COLOR_OFFSET + i], 0xFF) << i;
}

TEST(Geometry, SetHOffsetWritesTheWholeScrollWord) {
    hwtest::ResetMachine();
    // Both halves start non-zero. A 16-bit write of the offset would leave 0x00AA in the upper
    // half, and the last check would fail.
    HW_RegWrite32(REG_BG0OFS_OFFSET, 0x00AA0077);
    G3X_SetHOffset(5);
    EXPECT_EQ(HW_RegRead16(REG_BG0OFS_OFFSET), 5);
    EXPECT_EQ(HW_RegRead16(REG_BG0OFS_OFFSET + 2), 0);
}

}  // namespace
