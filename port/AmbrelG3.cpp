// Geometry-engine commands over the register file and the caller's display
// lists.
#include "AmbrelG3.h"

#include <cstring>

#include "AmbrelCP.h"
#include "AmbrelGX.h"
#include "AmbrelMI.h"
#include "AmbrelVEC.h"

namespace {

// ---- Ports -------------------------------------------------------------------

u32 PortOffset(int op) { return REG_G3_PORT_OFFSET + 4u * (u32)op; }

// All n words go to the same address, 4 * op bytes past the port base, in the order given. A port
// is one register fed repeatedly, not a window of n registers.
void WritePort(int op, const u32* words, int n) {
    for (int i = 0; i < n; ++i)
        HW_RegWrite32(PortOffset(op), words[i]);
}

void WritePort1(int op, u32 word) { HW_RegWrite32(PortOffset(op), word); }

// ---- Display lists -------------------------------------------------------------

enum Form { kB, kBS, kC, kCS };

void PutWord(void* p, u32 v) { std::memcpy(p, &v, sizeof v); }

// Measured from the start of the list, not from the absolute address, so the four-byte grouping
// holds wherever the buffer lies.
bool AtWordStart(const GXDLInfo* info) { return ((info->curr_cmd - reinterpret_cast<u8*>(info->bottom)) & 3) == 0; }

// Writes one command in the given form.
void Emit(GXDLInfo* info, Form form, int op, int n, const u32* params) {
    // The B forms give a command a word of its own, followed by its parameters; the C forms pack
    // one command per byte and collect the parameters after the word. The forms with S write at
    // the same places but leave info's pointers alone, so the caller must advance them before the
    // next command.
    if (form == kB || form == kBS) {
        // Writes a whole word, so curr_cmd must be at a word start; a partly filled packed word
        // has to be completed first.
        PutWord(info->curr_cmd, (u32)op);
        for (int i = 0; i < n; ++i)
            PutWord(info->curr_param + i, params[i]);
        if (form == kB) {
            // With two parameters and the command in word 0, the parameters are words 1 and 2, the
            // next command goes to word 3 and its parameters start at word 4.
            info->curr_cmd = reinterpret_cast<u8*>(info->curr_param + n);
            info->curr_param = reinterpret_cast<u32*>(info->curr_cmd) + 1;
        }
        return;
    }
    if (n == 0) {
        G3CS_Direct0(info, op);
    } else {
        *info->curr_cmd = (u8)op;
        for (int i = 0; i < n; ++i)
            PutWord(info->curr_param + i, params[i]);
    }
    // kCS stops here; G3C_UpdateGXDLInfo with the same n is the step it leaves out.
    if (form == kC)
        G3C_UpdateGXDLInfo(info, (u32)n);
}

void Emit0(GXDLInfo* info, Form form, int op) { Emit(info, form, op, 0, nullptr); }
void Emit1(GXDLInfo* info, Form form, int op, u32 p0) { Emit(info, form, op, 1, &p0); }
void Emit2(GXDLInfo* info, Form form, int op, u32 p0, u32 p1) {
    const u32 p[2] = {p0, p1};
    Emit(info, form, op, 2, p);
}
void Emit3(GXDLInfo* info, Form form, int op, u32 p0, u32 p1, u32 p2) {
    const u32 p[3] = {p0, p1, p2};
    Emit(info, form, op, 3, p);
}

// ---- Parameter packing -----------------------------------------------------------

u32 Pack10(s32 x, s32 y, s32 z) { return ((u32)x & 0x3FF) | (((u32)y & 0x3FF) << 10) | (((u32)z & 0x3FF) << 20); }
// Goes from 12 fraction bits to 9. 4095 gives 511, but 4096 (1.0) gives 512, which reads as -512
// in a signed 10-bit field, so components should stay below 1.0.
u32 PackNormal(fx16 x, fx16 y, fx16 z) { return Pack10(x >> 3, y >> 3, z >> 3); }
// first is masked so that its sign bits cannot run into second: (-1, 2) packs to 0x0002FFFF.
u32 PackPair(s32 first, s32 second) { return ((u32)first & 0xFFFF) | ((u32)second << 16); }
u32 PackTexCoord(fx32 s, fx32 t) { return ((u32)(s >> 8) & 0xFFFF) | ((u32)(t >> 8) << 16); }
// The fields are not masked, so a value too wide for its place spills into the next one. The light
// bits start at bit 0, polyMode at 4, cullMode at 6, alpha at 16 and polygonID at 24; misc must
// arrive already in position.
u32 PackPolygonAttr(int light, int polyMode, int cullMode, int polygonID, int alpha, int misc) {
    return (u32)light | ((u32)polyMode << 4) | ((u32)cullMode << 6) | (u32)misc | ((u32)polygonID << 24) |
           ((u32)alpha << 16);
}
// The address is stored in units of 8 bytes below the repeat field at bit 16, so it must be a
// multiple of 8 and less than 0x80000: 0x1000 packs as 0x200.
u32 PackTexImageParam(int texFmt, int texGen, int s, int t, int repeat, int flip, int pltt0, u32 addr) {
    return (addr >> 3) | ((u32)s << 20) | ((u32)t << 23) | ((u32)repeat << 16) | ((u32)flip << 18) |
           ((u32)texFmt << 26) | ((u32)pltt0 << 29) | ((u32)texGen << 30);
}
// The unit is 8 bytes for GX_TEXFMT_PLTT4 and 16 for the others: 0x100 packs as 0x20 or 0x10.
u32 PackTexPlttBase(u32 addr, int texFmt) { return addr >> (texFmt == GX_TEXFMT_PLTT4 ? 3 : 4); }
u32 PackMaterial(u32 first, u32 second, BOOL flag) { return first | (second << 16) | (flag ? 0x8000u : 0u); }

// Relies on the struct being nine fx32 in row order without padding, which lets it be copied as
// one block.
void Words33(const MtxFx33* m, u32 out[9]) { std::memcpy(out, m, 9 * sizeof(u32)); }

void Words33Trans(const MtxFx33* m, const VecFx32* t, u32 out[12]) {
    std::memcpy(out, m, 9 * sizeof(u32));
    out[9] = (u32)t->x;
    out[10] = (u32)t->y;
    out[11] = (u32)t->z;
}

// The texture-matrix forms scale the translation part for the hardware.
MtxFx44 TexMtxEnv(const MtxFx44* m) {
    MtxFx44 r = *m;
    // Elements 0 to 11 are scaled by 16 and the last four are kept; TexMtxTexCoord scales 8 to 15
    // instead, so the two helpers are not interchangeable.
    for (int i = 0; i < 12; ++i)
        r.a[i] = m->a[i] * 16;
    return r;
}
MtxFx44 TexMtxTexCoord(const MtxFx44* m) {
    MtxFx44 r = *m;
    for (int i = 8; i < 16; ++i)
        r.a[i] = m->a[i] * 16;
    return r;
}

// The nine values are the matrix in row order, and the port multiplies it into the current matrix
// instead of loading it.
void Rot33(fx32 a0, fx32 a1, fx32 a2, fx32 b0, fx32 b1, fx32 b2, fx32 c0, fx32 c1, fx32 c2) {
    const u32 w[9] = {(u32)a0, (u32)a1, (u32)a2, (u32)b0, (u32)b1, (u32)b2, (u32)c0, (u32)c1, (u32)c2};
    WritePort(G3OP_MTX_MULT_3x3, w, 9);
}

u32 Gxstat() { return HW_RegRead32(REG_GXSTAT_OFFSET); }

}  // namespace

// ---- Immediate commands --------------------------------------------------------

void G3_LoadMtx44(const MtxFx44* m) { WritePort(G3OP_MTX_LOAD_4x4, reinterpret_cast<const u32*>(m->a), 16); }
void G3_LoadMtx43(const MtxFx43* m) { WritePort(G3OP_MTX_LOAD_4x3, reinterpret_cast<const u32*>(m->a), 12); }
void G3_MultMtx44(const MtxFx44* m) { WritePort(G3OP_MTX_MULT_4x4, reinterpret_cast<const u32*>(m->a), 16); }
void G3_MultMtx43(const MtxFx43* m) { WritePort(G3OP_MTX_MULT_4x3, reinterpret_cast<const u32*>(m->a), 12); }
void G3_MultMtx33(const MtxFx33* m) {
    u32 w[9];
    Words33(m, w);
    WritePort(G3OP_MTX_MULT_3x3, w, 9);
}
void G3_MultTransMtx33(const MtxFx33*, const VecFx32*) {}
void G3_Shininess(const u32* table) { WritePort(G3OP_SHININESS, table, 32); }

// The three rotations share the sign layout of MTX_RotAxis33: a quarter turn about z (s = 4096, c
// = 0) sends the rows (0, 1, 0), (-1, 0, 0) and (0, 0, 1) in fixed point.
void G3_RotX(fx32 s, fx32 c) { Rot33(FX32_ONE, 0, 0, 0, c, s, 0, -s, c); }
void G3_RotY(fx32 s, fx32 c) { Rot33(c, 0, -s, 0, FX32_ONE, 0, s, 0, c); }
void G3_RotZ(fx32 s, fx32 c) { Rot33(c, s, 0, -s, c, 0, 0, 0, FX32_ONE); }

void G3_LoadTexMtxEnv(const MtxFx44* m) {
    // The load acts on the matrix the mode selects, so the mode goes first. It is still the
    // texture mode on return, and the caller must select another before sending other matrices.
    WritePort1(G3OP_MTX_MODE, GX_MTXMODE_TEXTURE);
    MtxFx44 t = TexMtxEnv(m);
    G3_LoadMtx44(&t);
}

void G3_LoadTexMtxTexCoord(const MtxFx44* m) {
    WritePort1(G3OP_MTX_MODE, GX_MTXMODE_TEXTURE);
    MtxFx44 t = TexMtxTexCoord(m);
    G3_LoadMtx44(&t);
}

// ---- Display lists ---------------------------------------------------------------

void G3_BeginMakeDL(GXDLInfo* info, void* buffer, u32 length) {
    info->curr_cmd = static_cast<u8*>(buffer);
    // Word 0 is kept for commands, so parameters start at word 1. length is only recorded: the
    // writers here do not test against it, so the buffer must be large enough for the list.
    info->curr_param = static_cast<u32*>(buffer) + 1;
    info->bottom = static_cast<u32*>(buffer);
    info->length = length;
    info->param0_cmd_flg = FALSE;
}

void G3C_UpdateGXDLInfo(GXDLInfo* info, u32 paramWords) {
    // Call once after a packed command, with its number of parameter words. Four one-parameter
    // commands fill bytes 0 to 3 and words 1 to 4; the fourth call then puts the next command at
    // word 5 and its parameters at word 6.
    info->curr_param += paramWords;
    ++info->curr_cmd;
    if (!AtWordStart(info))
        return;
    // Settled only when the word is full, with a single zero word however many commands in it set
    // the flag. It must come before curr_cmd moves, or the next command word would take the slot.
    if (info->param0_cmd_flg) {
        PutWord(info->curr_param, 0);
        ++info->curr_param;
        info->param0_cmd_flg = FALSE;
    }
    info->curr_cmd = reinterpret_cast<u8*>(info->curr_param);
    ++info->curr_param;
}

u32 G3_EndMakeDL(GXDLInfo* info) {
    u8* start = reinterpret_cast<u8*>(info->bottom);
    if (info->curr_cmd == start)
        return 0;
    if (!AtWordStart(info)) {
        // Fills the open word with zero bytes, which the hardware takes as no-operations. After
        // one command with one parameter, curr_cmd is at byte 1 and curr_param at word 2, so three
        // bytes are padded and the result is 8.
        while (!AtWordStart(info))
            *info->curr_cmd++ = 0;
        if (info->param0_cmd_flg) {
            PutWord(info->curr_param, 0);
            ++info->curr_param;
            info->param0_cmd_flg = FALSE;
        }
        // curr_param is not moved past the end, so start again with G3_BeginMakeDL instead of
        // adding to a closed list.
        info->curr_cmd = reinterpret_cast<u8*>(info->curr_param);
    }
    return (u32)(info->curr_cmd - start);
}

void G3B_Direct0(GXDLInfo* info, int op) { Emit0(info, kB, op); }
void G3B_Direct1(GXDLInfo* info, int op, u32 p0) { Emit1(info, kB, op, p0); }
void G3B_Direct2(GXDLInfo* info, int op, u32 p0, u32 p1) { Emit2(info, kB, op, p0, p1); }
void G3B_Direct3(GXDLInfo* info, int op, u32 p0, u32 p1, u32 p2) { Emit3(info, kB, op, p0, p1, p2); }
void G3B_DirectN(GXDLInfo* info, int op, int n, const u32* params) { Emit(info, kB, op, n, params); }
void G3BS_Direct0(GXDLInfo* info, int op) { Emit0(info, kBS, op); }
void G3BS_Direct1(GXDLInfo* info, int op, u32 p0) { Emit1(info, kBS, op, p0); }
void G3BS_Direct2(GXDLInfo* info, int op, u32 p0, u32 p1) { Emit2(info, kBS, op, p0, p1); }
void G3BS_Direct3(GXDLInfo* info, int op, u32 p0, u32 p1, u32 p2) { Emit3(info, kBS, op, p0, p1, p2); }
void G3BS_DirectN(GXDLInfo* info, int op, int n, const u32* params) { Emit(info, kBS, op, n, params); }
void G3C_Direct0(GXDLInfo* info, int op) { Emit0(info, kC, op); }
void G3C_Direct1(GXDLInfo* info, int op, u32 p0) { Emit1(info, kC, op, p0); }
void G3C_Direct2(GXDLInfo* info, int op, u32 p0, u32 p1) { Emit2(info, kC, op, p0, p1); }
void G3C_Direct3(GXDLInfo* info, int op, u32 p0, u32 p1, u32 p2) { Emit3(info, kC, op, p0, p1, p2); }
void G3C_DirectN(GXDLInfo* info, int op, int n, const u32* params) { Emit(info, kC, op, n, params); }

// Emit sends parameterless packed commands here. The flag is consumed by G3C_UpdateGXDLInfo or
// G3_EndMakeDL when the word closes; op 0 needs no slot, and neither does a command in the word's
// first byte.
void G3CS_Direct0(GXDLInfo* info, int op) {
    // A parameterless command that does not open its word still owes the
    // word one parameter slot.
    if (op != 0 && !AtWordStart(info))
        info->param0_cmd_flg = TRUE;
    *info->curr_cmd = (u8)op;
}
void G3CS_Direct1(GXDLInfo* info, int op, u32 p0) { Emit1(info, kCS, op, p0); }
void G3CS_Direct2(GXDLInfo* info, int op, u32 p0, u32 p1) { Emit2(info, kCS, op, p0, p1); }
void G3CS_Direct3(GXDLInfo* info, int op, u32 p0, u32 p1, u32 p2) { Emit3(info, kCS, op, p0, p1, p2); }
void G3CS_DirectN(GXDLInfo* info, int op, int n, const u32* params) { Emit(info, kCS, op, n, params); }

void G3C_Nop(GXDLInfo* info) { Emit0(info, kC, G3OP_NOP); }

// Writes two unpacked commands in one go: mode word, its parameter, load word and 16 matrix words,
// 19 in all. m must already be scaled, since both the Env and the TexCoord loads pass through
// here, and curr_cmd must be at a word start.
void G3xx_LoadTexMtxTexCoord_(GXDLInfo* info, const MtxFx44* m, BOOL advance) {
    u32* param = info->curr_param;
    PutWord(info->curr_cmd, G3OP_MTX_MODE);
    PutWord(param, GX_MTXMODE_TEXTURE);
    PutWord(param + 1, G3OP_MTX_LOAD_4x4);
    std::memcpy(param + 2, m->a, 16 * sizeof(u32));
    if (advance) {
        info->curr_cmd = reinterpret_cast<u8*>(param + 18);
        info->curr_param = param + 19;
    }
}

// Defines one command set per prefix F, differing only in the FORM handed to Emit, so the
// parameter words are the same in the four forms. Vtx sends z alone in a second word; Vtx10 drops
// 6 fraction bits, so 4096 becomes 64; VtxDiff packs its values unshifted. The light commands
// carry the light's number from bit 30 up. MultTransMtx33 goes out as a 4x3 multiply.
#define AMBREL_G3_DEFINE_LIST_FORMS(F, FORM)                                                                         \
    void F##MtxMode(GXDLInfo* info, int mode) { Emit1(info, FORM, G3OP_MTX_MODE, (u32)mode); }                       \
    void F##PushMtx(GXDLInfo* info) { Emit0(info, FORM, G3OP_MTX_PUSH); }                                            \
    void F##PopMtx(GXDLInfo* info, int num) { Emit1(info, FORM, G3OP_MTX_POP, (u32)num); }                           \
    void F##StoreMtx(GXDLInfo* info, int num) { Emit1(info, FORM, G3OP_MTX_STORE, (u32)num); }                       \
    void F##RestoreMtx(GXDLInfo* info, int num) { Emit1(info, FORM, G3OP_MTX_RESTORE, (u32)num); }                   \
    void F##Identity(GXDLInfo* info) { Emit0(info, FORM, G3OP_MTX_IDENTITY); }                                       \
    void F##LoadMtx44(GXDLInfo* info, const MtxFx44* m) {                                                            \
        Emit(info, FORM, G3OP_MTX_LOAD_4x4, 16, reinterpret_cast<const u32*>(m->a));                                 \
    }                                                                                                                \
    void F##LoadMtx43(GXDLInfo* info, const MtxFx43* m) {                                                            \
        Emit(info, FORM, G3OP_MTX_LOAD_4x3, 12, reinterpret_cast<const u32*>(m->a));                                 \
    }                                                                                                                \
    void F##MultMtx44(GXDLInfo* info, const MtxFx44* m) {                                                            \
        Emit(info, FORM, G3OP_MTX_MULT_4x4, 16, reinterpret_cast<const u32*>(m->a));                                 \
    }                                                                                                                \
    void F##MultMtx43(GXDLInfo* info, const MtxFx43* m) {                                                            \
        Emit(info, FORM, G3OP_MTX_MULT_4x3, 12, reinterpret_cast<const u32*>(m->a));                                 \
    }                                                                                                                \
    void F##MultMtx33(GXDLInfo* info, const MtxFx33* m) {                                                            \
        u32 w[9];                                                                                                    \
        Words33(m, w);                                                                                               \
        Emit(info, FORM, G3OP_MTX_MULT_3x3, 9, w);                                                                   \
    }                                                                                                                \
    void F##MultTransMtx33(GXDLInfo* info, const MtxFx33* m, const VecFx32* trans) {                                 \
        u32 w[12];                                                                                                   \
        Words33Trans(m, trans, w);                                                                                   \
        Emit(info, FORM, G3OP_MTX_MULT_4x3, 12, w);                                                                  \
    }                                                                                                                \
    void F##Scale(GXDLInfo* info, fx32 x, fx32 y, fx32 z) {                                                          \
        Emit3(info, FORM, G3OP_MTX_SCALE, (u32)x, (u32)y, (u32)z);                                                   \
    }                                                                                                                \
    void F##Translate(GXDLInfo* info, fx32 x, fx32 y, fx32 z) {                                                      \
        Emit3(info, FORM, G3OP_MTX_TRANS, (u32)x, (u32)y, (u32)z);                                                   \
    }                                                                                                                \
    void F##Color(GXDLInfo* info, u32 rgb) { Emit1(info, FORM, G3OP_COLOR, rgb); }                                   \
    void F##Normal(GXDLInfo* info, fx16 x, fx16 y, fx16 z) { Emit1(info, FORM, G3OP_NORMAL, PackNormal(x, y, z)); }  \
    void F##TexCoord(GXDLInfo* info, fx32 s, fx32 t) { Emit1(info, FORM, G3OP_TEXCOORD, PackTexCoord(s, t)); }       \
    void F##Vtx(GXDLInfo* info, fx16 x, fx16 y, fx16 z) {                                                            \
        Emit2(info, FORM, G3OP_VTX_16, PackPair(x, y), (u32)z & 0xFFFF);                                             \
    }                                                                                                                \
    void F##Vtx10(GXDLInfo* info, fx16 x, fx16 y, fx16 z) {                                                          \
        Emit1(info, FORM, G3OP_VTX_10, Pack10(x >> 6, y >> 6, z >> 6));                                              \
    }                                                                                                                \
    void F##VtxXY(GXDLInfo* info, fx16 x, fx16 y) { Emit1(info, FORM, G3OP_VTX_XY, PackPair(x, y)); }                \
    void F##VtxXZ(GXDLInfo* info, fx16 x, fx16 z) { Emit1(info, FORM, G3OP_VTX_XZ, PackPair(x, z)); }                \
    void F##VtxYZ(GXDLInfo* info, fx16 y, fx16 z) { Emit1(info, FORM, G3OP_VTX_YZ, PackPair(y, z)); }                \
    void F##VtxDiff(GXDLInfo* info, fx16 x, fx16 y, fx16 z) { Emit1(info, FORM, G3OP_VTX_DIFF, Pack10(x, y, z)); }   \
    void F##PolygonAttr(GXDLInfo* info, int light, int polyMode, int cullMode, int polygonID, int alpha, int misc) { \
        Emit1(info, FORM, G3OP_POLYGON_ATTR, PackPolygonAttr(light, polyMode, cullMode, polygonID, alpha, misc));    \
    }                                                                                                                \
    void F##TexImageParam(GXDLInfo* info, int texFmt, int texGen, int s, int t, int repeat, int flip, int pltt0,     \
                          u32 addr) {                                                                                \
        Emit1(info, FORM, G3OP_TEXIMAGE_PARAM, PackTexImageParam(texFmt, texGen, s, t, repeat, flip, pltt0, addr));  \
    }                                                                                                                \
    void F##TexPlttBase(GXDLInfo* info, u32 addr, int texFmt) {                                                      \
        Emit1(info, FORM, G3OP_TEXPLTT_BASE, PackTexPlttBase(addr, texFmt));                                         \
    }                                                                                                                \
    void F##MaterialColorDiffAmb(GXDLInfo* info, u32 diffuse, u32 ambient, BOOL isSetVtxColor) {                     \
        Emit1(info, FORM, G3OP_DIF_AMB, PackMaterial(diffuse, ambient, isSetVtxColor));                              \
    }                                                                                                                \
    void F##MaterialColorSpecEmi(GXDLInfo* info, u32 specular, u32 emission, BOOL isShininess) {                     \
        Emit1(info, FORM, G3OP_SPE_EMI, PackMaterial(specular, emission, isShininess));                              \
    }                                                                                                                \
    void F##LightVector(GXDLInfo* info, int light, fx16 x, fx16 y, fx16 z) {                                         \
        Emit1(info, FORM, G3OP_LIGHT_VECTOR, PackNormal(x, y, z) | ((u32)light << 30));                              \
    }                                                                                                                \
    void F##LightColor(GXDLInfo* info, int light, u32 rgb) {                                                         \
        Emit1(info, FORM, G3OP_LIGHT_COLOR, rgb | ((u32)light << 30));                                               \
    }                                                                                                                \
    void F##Shininess(GXDLInfo* info, const u32* table) { Emit(info, FORM, G3OP_SHININESS, 32, table); }             \
    void F##Begin(GXDLInfo* info, int primitive) { Emit1(info, FORM, G3OP_BEGIN, (u32)primitive); }                  \
    void F##End(GXDLInfo* info) { Emit0(info, FORM, G3OP_END); }                                                     \
    void F##SwapBuffers(GXDLInfo* info, int sortMode, int bufferMode) {                                              \
        Emit1(info, FORM, G3OP_SWAP_BUFFERS, (u32)sortMode | ((u32)bufferMode << 1));                                \
    }                                                                                                                \
    void F##ViewPort(GXDLInfo* info, int x1, int y1, int x2, int y2) {                                               \
        Emit1(info, FORM, G3OP_VIEWPORT, (u32)x1 | ((u32)y1 << 8) | ((u32)x2 << 16) | ((u32)y2 << 24));              \
    }                                                                                                                \
    void F##BoxTest(GXDLInfo* info, fx16 x, fx16 y, fx16 z, fx16 w, fx16 h, fx16 d) {                                \
        Emit3(info, FORM, G3OP_BOX_TEST, PackPair(x, y), PackPair(z, w), PackPair(h, d));                            \
    }                                                                                                                \
    void F##PositionTest(GXDLInfo* info, fx16 x, fx16 y, fx16 z) {                                                   \
        Emit2(info, FORM, G3OP_POS_TEST, PackPair(x, y), (u32)z & 0xFFFF);                                           \
    }                                                                                                                \
    void F##VectorTest(GXDLInfo* info, fx16 x, fx16 y, fx16 z) {                                                     \
        Emit1(info, FORM, G3OP_VEC_TEST, PackNormal(x, y, z));                                                       \
    }

AMBREL_G3_DEFINE_LIST_FORMS(G3B_, kB)
AMBREL_G3_DEFINE_LIST_FORMS(G3BS_, kBS)
AMBREL_G3_DEFINE_LIST_FORMS(G3C_, kC)
AMBREL_G3_DEFINE_LIST_FORMS(G3CS_, kCS)
#undef AMBREL_G3_DEFINE_LIST_FORMS

void G3B_LoadTexMtxEnv(GXDLInfo* info, const MtxFx44* m) {
    MtxFx44 t = TexMtxEnv(m);
    G3xx_LoadTexMtxTexCoord_(info, &t, TRUE);
}
void G3BS_LoadTexMtxEnv(GXDLInfo* info, const MtxFx44* m) {
    MtxFx44 t = TexMtxEnv(m);
    // FALSE leaves info at the first of the 19 words, so the caller must step over them itself.
    G3xx_LoadTexMtxTexCoord_(info, &t, FALSE);
}
void G3B_LoadTexMtxTexCoord(GXDLInfo* info, const MtxFx44* m) {
    MtxFx44 t = TexMtxTexCoord(m);
    G3xx_LoadTexMtxTexCoord_(info, &t, TRUE);
}
void G3BS_LoadTexMtxTexCoord(GXDLInfo* info, const MtxFx44* m) {
    MtxFx44 t = TexMtxTexCoord(m);
    G3xx_LoadTexMtxTexCoord_(info, &t, FALSE);
}
// The packed texture-matrix loads are two packed commands: the matrix mode,
// then the load (the S form leaves the load's state update out).
void G3C_LoadTexMtxEnv(GXDLInfo* info, const MtxFx44* m) {
    MtxFx44 t = TexMtxEnv(m);
    G3C_MtxMode(info, GX_MTXMODE_TEXTURE);
    G3C_LoadMtx44(info, &t);
}
void G3CS_LoadTexMtxEnv(GXDLInfo* info, const MtxFx44* m) {
    MtxFx44 t = TexMtxEnv(m);
    // The mode command is advanced even in this form, since the load needs the next command byte.
    // The caller still owes G3C_UpdateGXDLInfo(info, 16) for the load.
    G3C_MtxMode(info, GX_MTXMODE_TEXTURE);
    G3CS_LoadMtx44(info, &t);
}
void G3C_LoadTexMtxTexCoord(GXDLInfo* info, const MtxFx44* m) {
    MtxFx44 t = TexMtxTexCoord(m);
    G3C_MtxMode(info, GX_MTXMODE_TEXTURE);
    G3C_LoadMtx44(info, &t);
}
void G3CS_LoadTexMtxTexCoord(GXDLInfo* info, const MtxFx44* m) {
    MtxFx44 t = TexMtxTexCoord(m);
    G3C_MtxMode(info, GX_MTXMODE_TEXTURE);
    G3CS_LoadMtx44(info, &t);
}

// ---- Register set-up ------------------------------------------------------------

namespace {

void Or16(u32 off, u16 bits) { HW_RegWrite16(off, HW_RegRead16(off) | bits); }
void Clear16(u32 off, u16 bits) { HW_RegWrite16(off, HW_RegRead16(off) & ~bits); }

void WriteMaterialPorts() {
    // In PackPolygonAttr's layout this is alpha 31 and cull mode 2 with no lights and polygon ID
    // 0.
    WritePort1(G3OP_POLYGON_ATTR, 0x001F0080);
    WritePort1(G3OP_TEXIMAGE_PARAM, 0);
    WritePort1(G3OP_TEXPLTT_BASE, 0);
}

void WaitEngine() {
    // Spins while bit 27 of the status register is set. There is no timeout, so the bit must be
    // clear already or be cleared from elsewhere.
    while (Gxstat() & (1u << 27)) {}
}

}  // namespace

void G3X_Init() {
    WaitEngine();
    WritePort1(G3OP_END, 0);
    HW_RegWrite16(REG_DISP3DCNT_OFFSET, 0);
    HW_RegWrite32(REG_GXSTAT_OFFSET, 0);
    HW_RegWrite32(REG_BG0OFS_OFFSET, 0);
    // From the 0 written above, these four steps end at 0x0010: 0x3000 is set and cleared again,
    // bits 1 and 2 end clear and bit 4 ends set.
    Or16(REG_DISP3DCNT_OFFSET, 0x3000);
    Clear16(REG_DISP3DCNT_OFFSET, 0x3002);
    Or16(REG_DISP3DCNT_OFFSET, 0x0010);
    Clear16(REG_DISP3DCNT_OFFSET, 0x0004);
    // Keeps the other status bits, sets bit 15 and puts 2 in the top two bits, which are masked
    // out first so that an old value of 1 could not merge into 3.
    HW_RegWrite32(REG_GXSTAT_OFFSET, (Gxstat() & ~0xC0000000u) | 0x8000u | (2u << 30));
    G3X_InitMtxStack();
    HW_RegWrite32(REG_CLEAR_COLOR_OFFSET, 0);
    HW_RegWrite16(REG_CLEAR_DEPTH_OFFSET, 0x7FFF);
    HW_RegWrite16(REG_CLRIMAGE_OFFSET_OFFSET, 0);
    HW_RegWrite32(REG_FOG_COLOR_OFFSET, 0);
    HW_RegWrite16(REG_FOG_OFFSET_OFFSET, 0);
    Clear16(REG_BG0CNT_OFFSET, 0x0003);
    G3X_InitTable();
    WriteMaterialPorts();
}

static void InitMtxStack(bool resetProjection) {
    HW_RegWrite32(REG_GXSTAT_OFFSET, Gxstat() | 0x8000u);
    s32 pv = 0;
    s32 pj = 0;
    // The getters return -1 while the stack is busy, so the loops repeat until a level has been
    // read; pv and pj then say how many levels to pop.
    while (G3X_GetMtxStackLevelPV(&pv)) {}
    while (G3X_GetMtxStackLevelPJ(&pj)) {}
    WritePort1(G3OP_MTX_MODE, GX_MTXMODE_TEXTURE);
    WritePort1(G3OP_MTX_IDENTITY, 0);
    WritePort1(G3OP_MTX_MODE, GX_MTXMODE_PROJECTION);
    // The projection level is a single bit, so pj is 0 or 1 and a pop is sent only when something
    // was pushed.
    if (pj != 0)
        WritePort1(G3OP_MTX_POP, (u32)pj);
    if (resetProjection)
        WritePort1(G3OP_MTX_IDENTITY, 0);
    WritePort1(G3OP_MTX_MODE, GX_MTXMODE_POSITION_VECTOR);
    WritePort1(G3OP_MTX_POP, (u32)pv);
    WritePort1(G3OP_MTX_IDENTITY, 0);
}

void G3X_InitMtxStack() { InitMtxStack(true); }
void G3X_ResetMtxStack() { InitMtxStack(false); }

void G3X_Reset() {
    // A lighter restart than G3X_Init: the clear values, fog registers and tables stay as they
    // are, while the stacks and material ports go back to their defaults.
    WaitEngine();
    HW_RegWrite32(REG_GXSTAT_OFFSET, Gxstat() | 0x8000u);
    Or16(REG_DISP3DCNT_OFFSET, 0x3000);
    G3X_ResetMtxStack();
    WriteMaterialPorts();
}

void G3X_InitTable() {
    if (GXi_DmaId != 0xFFFFFFFFu) {
        // The edge table's clear is asynchronous and therefore transfers
        // nothing; the fog and toon tables are cleared at once.
        MI_DmaFill32Async(GXi_DmaId, HW_RegAddr(REG_EDGE_COLOR_OFFSET), 0, 16, nullptr, nullptr);
        MI_DmaFill32(GXi_DmaId, HW_RegAddr(REG_FOG_TABLE_OFFSET), 0, 96);
    } else {
        MIi_CpuClearFast(0, HW_RegAddr(REG_EDGE_COLOR_OFFSET), 16);
        // The 96 bytes are the 32 of the fog table and the 64 of the toon table, which relies on
        // the toon table following directly.
        MIi_CpuClearFast(0, HW_RegAddr(REG_FOG_TABLE_OFFSET), 96);
    }
    for (int i = 0; i < 32; ++i)
        WritePort1(G3OP_SHININESS, 0);
}

void G3X_SetHOffset(int x) { HW_RegWrite32(REG_BG0OFS_OFFSET, (u32)x); }

void G3X_SetFog(BOOL enable, int mode, int slope, int offset) {
    if (!enable) {
        Clear16(REG_DISP3DCNT_OFFSET, 0x3080);
        return;
    }
    HW_RegWrite16(REG_FOG_OFFSET_OFFSET, (u16)offset);
    // Makes room for the mode in bit 6 and the slope in bits 8 to 11, or old bits would merge with
    // the new. Mode 1 and slope 3 then add 0x3C0, bit 7 being the enable.
    u16 cnt = HW_RegRead16(REG_DISP3DCNT_OFFSET) & ~0x0F40;
    HW_RegWrite16(REG_DISP3DCNT_OFFSET, (u16)(cnt | (((u32)mode & 1) << 6) | (((u32)slope & 0xF) << 8) | 0x80));
}

void G3X_SetClearColor(u32 rgb, int alpha, int depth, int polygonID, BOOL fog) {
    // None of the values is masked. rgb must stay within 15 bits to leave bit 15 to fog; alpha 31
    // with polygon ID 63 and fog gives 0x3F1F8000 over a black rgb.
    HW_RegWrite32(REG_CLEAR_COLOR_OFFSET, rgb | ((u32)alpha << 16) | ((u32)polygonID << 24) | (fog ? 0x8000u : 0u));
    HW_RegWrite16(REG_CLEAR_DEPTH_OFFSET, (u16)depth);
}

// 12 fraction bits become 3, so 1.0 is written as 8; the mask keeps 15 bits.
void G3X_SetDisp1DotDepth(fx32 w) { HW_RegWrite16(REG_DISP_1DOT_DEPTH_OFFSET, (u16)((w >> 9) & 0x7FFF)); }

// The lengths are in bytes: 8 words of fog, and 8 and 32 halfwords for the edge and toon tables
// below, which the caller must supply in full.
void G3X_SetFogTable(const u32* table) { std::memcpy(HW_RegAddr(REG_FOG_TABLE_OFFSET), table, 32); }
void G3X_SetEdgeColorTable(const u16* table) { std::memcpy(HW_RegAddr(REG_EDGE_COLOR_OFFSET), table, 16); }
void G3X_SetToonTable(const u16* table) { std::memcpy(HW_RegAddr(REG_TOON_TABLE_OFFSET), table, 64); }

void G3X_ClearFifo() { WaitEngine(); }

int G3X_GetMtxStackLevelPV(s32* level) {
    // Bit 14 marks the matrix stack busy. On -1 the level is left unwritten, so callers must test
    // the result first; InitMtxStack counts on a nonzero result meaning try again.
    if (Gxstat() & (1u << 14))
        return -1;
    *level = (s32)((Gxstat() >> 8) & 0x1F);
    return 0;
}

int G3X_GetMtxStackLevelPJ(s32* level) {
    if (Gxstat() & (1u << 14))
        return -1;
    *level = (s32)((Gxstat() >> 13) & 1);
    return 0;
}

int G3X_GetBoxTestResult(s32* in) {
    if (Gxstat() & 1u)
        return -1;
    *in = (s32)((Gxstat() >> 1) & 1);
    return 0;
}

int G3X_GetPositionTestResult(VecFx32* vec, fx32* w) {
    if (Gxstat() & 1u)
        return -1;
    vec->x = (fx32)HW_RegRead32(REG_POS_RESULT_OFFSET + 0);
    vec->y = (fx32)HW_RegRead32(REG_POS_RESULT_OFFSET + 4);
    vec->z = (fx32)HW_RegRead32(REG_POS_RESULT_OFFSET + 8);
    *w = (fx32)HW_RegRead32(REG_POS_RESULT_OFFSET + 12);
    return 0;
}

int G3X_GetVectorTestResult(fx16* result) {
    if (Gxstat() & 1u)
        return -1;
    for (int i = 0; i < 3; ++i)
        result[i] = (fx16)HW_RegRead16(REG_VEC_RESULT_OFFSET + 2 * i);
    return 0;
}

int G3X_GetClipMtx(MtxFx44* m) {
    if (Gxstat() & (1u << 27))
        return -1;
    std::memcpy(m->a, HW_RegAddr(REG_CLIPMTX_RESULT_OFFSET), 64);
    return 0;
}

int G3X_GetVectorMtx(MtxFx33* m) {
    if (Gxstat() & (1u << 27))
        return -1;
    std::memcpy(m, HW_RegAddr(REG_VECMTX_RESULT_OFFSET), 36);
    return 0;
}

// ---- Projection and camera ------------------------------------------------------

namespace {

// 1 / x as the divider unit would give it (32 fraction bits), scaled by
// scaleW / 1.0 when scaleW is not 1.0.
fx64c InvScaled(fx32 x, fx32 scaleW) {
    // Outside the test build this reads 0, so matrix entries multiplied by it come out as 0. The
    // test build also gives 0 for x = 0, so an empty range such as r == l does not trap.
    fx64c inv = FX_InvFx64c(x);
    if (scaleW != FX32_ONE)
        inv = (inv * scaleW) / FX32_ONE;
    return inv;
}

// Doubling before the shift keeps the bit that doubling afterwards would lose. n = 1.0 and f =
// 10.0 give 81920, which is 20.0.
fx32 TwoProduct(fx32 a, fx32 b) { return (fx32)(((s64)a * b * 2) >> FX32_SHIFT); }

void SendProjection(const MtxFx44* m) {
    WritePort1(G3OP_MTX_MODE, GX_MTXMODE_PROJECTION);
    G3_LoadMtx44(m);
}

}  // namespace

void G3i_OrthoW_(fx32 t, fx32 b, fx32 l, fx32 r, fx32 n, fx32 f, fx32 scaleW, BOOL draw, MtxFx44* out) {
    MtxFx44 m{};
    // Scaling the three reciprocals by scaleW scales the entries built from them, and _33 is
    // scaleW to match, so the divide by w cancels it. With r - l = 8192 and scaleW = 4096, invW is
    // 2^31 in the test build and _00 comes to 4096.
    fx64c invW = InvScaled(r - l, scaleW);
    fx64c invH = InvScaled(t - b, scaleW);
    fx64c invD = InvScaled(n - f, scaleW);
    m._00 = FX_Mul32x64c(2 * FX32_ONE, invW);
    m._11 = FX_Mul32x64c(2 * FX32_ONE, invH);
    m._22 = FX_Mul32x64c(2 * FX32_ONE, invD);
    m._30 = FX_Mul32x64c(-(r + l), invW);
    m._31 = FX_Mul32x64c(-(t + b), invH);
    m._32 = FX_Mul32x64c(n + f, invD);
    m._33 = scaleW;
    if (out)
        *out = m;
    if (draw)
        SendProjection(&m);
}

void G3i_FrustumW_(fx32 t, fx32 b, fx32 l, fx32 r, fx32 n, fx32 f, fx32 scaleW, BOOL draw, MtxFx44* out) {
    MtxFx44 m{};
    fx64c invW = InvScaled(r - l, scaleW);
    fx64c invH = InvScaled(t - b, scaleW);
    fx64c invD = InvScaled(n - f, scaleW);
    m._00 = FX_Mul32x64c(2 * n, invW);
    m._11 = FX_Mul32x64c(2 * n, invH);
    m._20 = FX_Mul32x64c(r + l, invW);
    m._21 = FX_Mul32x64c(t + b, invH);
    m._22 = FX_Mul32x64c(f + n, invD);
    // Makes w the negated z, times scaleW, which gives the perspective divide; _33 stays 0 from
    // the initialiser.
    m._23 = -scaleW;
    m._32 = FX_Mul32x64c(TwoProduct(n, f), invD);
    if (out)
        *out = m;
    if (draw)
        SendProjection(&m);
}

void G3i_PerspectiveW_(fx32 fovySin, fx32 fovyCos, fx32 aspect, fx32 n, fx32 f, fx32 scaleW, BOOL draw, MtxFx44* out) {
    MtxFx44 m{};
    // This division is done in software, so it gives a real result in both builds, but fovySin
    // must not be 0. Equal sine and cosine of 2896 give 4096, or 1.0.
    fx32 cot = FX_Div(fovyCos, fovySin);
    if (scaleW != FX32_ONE)
        cot = (fx32)(((s64)cot * scaleW) / FX32_ONE);
    // cot / aspect, from the divider unit: 32 fraction bits down to 12.
    fx64c q = FX_DivFx64c(cot, aspect);
    m._00 = (fx32)((q + (1 << 19)) >> 20);
    fx64c invD = FX_InvFx64c(n - f);
    m._11 = cot;
    m._22 = FX_Mul32x64c(f + n, invD);
    m._23 = -scaleW;
    m._32 = FX_Mul32x64c(TwoProduct(n, f), invD);
    if (out)
        *out = m;
    if (draw)
        SendProjection(&m);
}

void G3i_LookAt_(const VecFx32* camPos, const VecFx32* camUp, const VecFx32* target, BOOL draw, MtxFx43* out) {
    VecFx32 z, x, y, tmp;
    // z points from the target back to the camera. The two positions must differ and camUp must
    // not be parallel to that line, or a vector with no direction reaches VEC_Normalize.
    VEC_Subtract(camPos, target, &tmp);
    VEC_Normalize(&tmp, &z);
    VEC_CrossProduct(camUp, &z, &tmp);
    VEC_Normalize(&tmp, &x);
    // z and x are already unit length and at right angles, so their cross product needs no
    // normalising.
    VEC_CrossProduct(&z, &x, &y);
    MtxFx43 m{};
    // The axes go into the columns, since points are multiplied as row vectors.
    m._00 = x.x;
    m._01 = y.x;
    m._02 = z.x;
    m._10 = x.y;
    m._11 = y.y;
    m._12 = z.y;
    m._20 = x.z;
    m._21 = y.z;
    m._22 = z.z;
    // Projects the camera position on each axis and negates it, so camPos itself maps to the
    // origin: a camera at (0, 0, 4096) looking at the origin gets _32 = -4096.
    m._30 = -VEC_DotProduct(camPos, &x);
    m._31 = -VEC_DotProduct(camPos, &y);
    m._32 = -VEC_DotProduct(camPos, &z);
    if (out)
        *out = m;
    if (draw) {
        WritePort1(G3OP_MTX_MODE, GX_MTXMODE_POSITION_VECTOR);
        G3_LoadMtx43(&m);
    }
}
