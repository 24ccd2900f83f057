// Geometry-engine commands (G3_, G3B_, G3BS_, G3C_, G3CS_, G3X_, G3i_), under
// the handheld SDK's names.
//
// Nothing on this console executes geometry commands: the immediate forms
// write their parameter words to the command's port in HW_IOREG (which keeps
// only the last), and the list forms write the engine's display lists into the
// caller's buffer. No busy bit is ever set, so every wait returns at once and
// every read-back register reads 0.
//
// Display lists. Unpacked (G3B_): one command id per word, followed by its
// parameter words. Packed (G3C_): four command ids in one word, then the
// parameters of those four commands; a parameterless command in any byte but
// the first of its word is given one zero filler parameter when the word is
// closed. The G3BS_ and G3CS_ forms write the same words without moving on.
#pragma once
#include "AmbrelFX.h"
#include "AmbrelTypes.h"

// 4 x 4 and 4 x 3 matrices, row-major.
struct MtxFx44 {
    union {
        struct {
            fx32 _00, _01, _02, _03;
            fx32 _10, _11, _12, _13;
            fx32 _20, _21, _22, _23;
            fx32 _30, _31, _32, _33;
        };
        fx32 m[4][4];
        fx32 a[16];
    };
};

struct MtxFx43 {
    union {
        struct {
            fx32 _00, _01, _02;
            fx32 _10, _11, _12;
            fx32 _20, _21, _22;
            fx32 _30, _31, _32;
        };
        fx32 m[4][3];
        fx32 a[12];
    };
};

// Command ids; the port of id n is HW_IOREG offset 0x400 + 4n.
enum : u8 {
    G3OP_NOP = 0x00,
    G3OP_MTX_MODE = 0x10,
    G3OP_MTX_PUSH = 0x11,
    G3OP_MTX_POP = 0x12,
    G3OP_MTX_STORE = 0x13,
    G3OP_MTX_RESTORE = 0x14,
    G3OP_MTX_IDENTITY = 0x15,
    G3OP_MTX_LOAD_4x4 = 0x16,
    G3OP_MTX_LOAD_4x3 = 0x17,
    G3OP_MTX_MULT_4x4 = 0x18,
    G3OP_MTX_MULT_4x3 = 0x19,
    G3OP_MTX_MULT_3x3 = 0x1A,
    G3OP_MTX_SCALE = 0x1B,
    G3OP_MTX_TRANS = 0x1C,
    G3OP_COLOR = 0x20,
    G3OP_NORMAL = 0x21,
    G3OP_TEXCOORD = 0x22,
    G3OP_VTX_16 = 0x23,
    G3OP_VTX_10 = 0x24,
    G3OP_VTX_XY = 0x25,
    G3OP_VTX_XZ = 0x26,
    G3OP_VTX_YZ = 0x27,
    G3OP_VTX_DIFF = 0x28,
    G3OP_POLYGON_ATTR = 0x29,
    G3OP_TEXIMAGE_PARAM = 0x2A,
    G3OP_TEXPLTT_BASE = 0x2B,
    G3OP_DIF_AMB = 0x30,
    G3OP_SPE_EMI = 0x31,
    G3OP_LIGHT_VECTOR = 0x32,
    G3OP_LIGHT_COLOR = 0x33,
    G3OP_SHININESS = 0x34,
    G3OP_BEGIN = 0x40,
    G3OP_END = 0x41,
    G3OP_SWAP_BUFFERS = 0x50,
    G3OP_VIEWPORT = 0x60,
    G3OP_BOX_TEST = 0x70,
    G3OP_POS_TEST = 0x71,
    G3OP_VEC_TEST = 0x72,
};

// 3D registers in HW_IOREG.
enum : u32 {
    REG_G3_PORT_OFFSET = 0x400,          // + 4 * command id
    REG_GXSTAT_OFFSET = 0x600,           // 32
    REG_CLEAR_COLOR_OFFSET = 0x350,      // 32
    REG_CLEAR_DEPTH_OFFSET = 0x354,      // 16
    REG_CLRIMAGE_OFFSET_OFFSET = 0x356,  // 16
    REG_FOG_COLOR_OFFSET = 0x358,        // 32
    REG_FOG_OFFSET_OFFSET = 0x35C,       // 16
    REG_EDGE_COLOR_OFFSET = 0x330,       // 16 bytes
    REG_FOG_TABLE_OFFSET = 0x360,        // 32 bytes
    REG_TOON_TABLE_OFFSET = 0x380,       // 64 bytes
    REG_DISP_1DOT_DEPTH_OFFSET = 0x610,
    REG_POS_RESULT_OFFSET = 0x620,
    REG_VEC_RESULT_OFFSET = 0x630,
    REG_CLIPMTX_RESULT_OFFSET = 0x640,
    REG_VECMTX_RESULT_OFFSET = 0x680,
};

typedef enum {
    GX_MTXMODE_PROJECTION = 0,
    GX_MTXMODE_POSITION = 1,
    GX_MTXMODE_POSITION_VECTOR = 2,
    GX_MTXMODE_TEXTURE = 3,
} GXMtxMode;

typedef enum {
    GX_BEGIN_TRIANGLES = 0,
    GX_BEGIN_QUADS = 1,
    GX_BEGIN_TRIANGLE_STRIP = 2,
    GX_BEGIN_QUAD_STRIP = 3,
} GXBegin;

typedef enum { GX_SORTMODE_AUTO = 0, GX_SORTMODE_MANUAL = 1 } GXSortMode;
typedef enum { GX_BUFFERMODE_Z = 0, GX_BUFFERMODE_W = 1 } GXBufferMode;

typedef enum {
    GX_POLYGONMODE_MODULATE = 0,
    GX_POLYGONMODE_DECAL = 1,
    GX_POLYGONMODE_TOON = 2,
    GX_POLYGONMODE_SHADOW = 3,
} GXPolygonMode;

typedef enum {
    GX_CULL_ALL = 0,
    GX_CULL_FRONT = 1,
    GX_CULL_BACK = 2,
    GX_CULL_NONE = 3,
} GXCull;

typedef enum { GX_TEXFMT_PLTT4 = 2 } GXTexFmt;

// Build state of a display list.
struct GXDLInfo {
    u8* curr_cmd;         // the next command id
    u32* curr_param;      // the next parameter word
    u32* bottom;          // the start of the list
    u32 length;           // the buffer's byte size
    BOOL param0_cmd_flg;  // a parameterless command needs a filler word
};

// ---- Immediate commands -----------------------------------------------------

void G3_LoadMtx44(const MtxFx44* m);
void G3_LoadMtx43(const MtxFx43* m);
void G3_MultMtx44(const MtxFx44* m);
void G3_MultMtx43(const MtxFx43* m);
void G3_MultMtx33(const MtxFx33* m);
void G3_MultTransMtx33(const MtxFx33* m, const VecFx32* trans);  // empty
void G3_Shininess(const u32* table);                             // 32 words
void G3_RotX(fx32 s, fx32 c);
void G3_RotY(fx32 s, fx32 c);
void G3_RotZ(fx32 s, fx32 c);
// Matrix mode 3, then the load: entries 0-11 times 16, 12-15 unchanged.
void G3_LoadTexMtxEnv(const MtxFx44* m);
// Matrix mode 3, then the load: entries 0-7 unchanged, 8-15 times 16.
void G3_LoadTexMtxTexCoord(const MtxFx44* m);

// ---- Display lists --------------------------------------------------------

void G3_BeginMakeDL(GXDLInfo* info, void* buffer, u32 length);
// Closes an open command word and returns the list's byte length (0 when
// nothing was written).
u32 G3_EndMakeDL(GXDLInfo* info);
void G3C_UpdateGXDLInfo(GXDLInfo* info, u32 paramWords);

void G3B_Direct0(GXDLInfo* info, int op);
void G3B_Direct1(GXDLInfo* info, int op, u32 p0);
void G3B_Direct2(GXDLInfo* info, int op, u32 p0, u32 p1);
void G3B_Direct3(GXDLInfo* info, int op, u32 p0, u32 p1, u32 p2);
void G3B_DirectN(GXDLInfo* info, int op, int n, const u32* params);
void G3BS_Direct0(GXDLInfo* info, int op);
void G3BS_Direct1(GXDLInfo* info, int op, u32 p0);
void G3BS_Direct2(GXDLInfo* info, int op, u32 p0, u32 p1);
void G3BS_Direct3(GXDLInfo* info, int op, u32 p0, u32 p1, u32 p2);
void G3BS_DirectN(GXDLInfo* info, int op, int n, const u32* params);
void G3C_Direct0(GXDLInfo* info, int op);
void G3C_Direct1(GXDLInfo* info, int op, u32 p0);
void G3C_Direct2(GXDLInfo* info, int op, u32 p0, u32 p1);
void G3C_Direct3(GXDLInfo* info, int op, u32 p0, u32 p1, u32 p2);
void G3C_DirectN(GXDLInfo* info, int op, int n, const u32* params);
void G3CS_Direct0(GXDLInfo* info, int op);
void G3CS_Direct1(GXDLInfo* info, int op, u32 p0);
void G3CS_Direct2(GXDLInfo* info, int op, u32 p0, u32 p1);
void G3CS_Direct3(GXDLInfo* info, int op, u32 p0, u32 p1, u32 p2);
void G3CS_DirectN(GXDLInfo* info, int op, int n, const u32* params);

void G3C_Nop(GXDLInfo* info);

// The named commands, in each of the four list forms.
#define AMBREL_G3_DECLARE_LIST_FORMS(F)                                                                             \
    void F##MtxMode(GXDLInfo* info, int mode);                                                                      \
    void F##PushMtx(GXDLInfo* info);                                                                                \
    void F##PopMtx(GXDLInfo* info, int num);                                                                        \
    void F##StoreMtx(GXDLInfo* info, int num);                                                                      \
    void F##RestoreMtx(GXDLInfo* info, int num);                                                                    \
    void F##Identity(GXDLInfo* info);                                                                               \
    void F##LoadMtx44(GXDLInfo* info, const MtxFx44* m);                                                            \
    void F##LoadMtx43(GXDLInfo* info, const MtxFx43* m);                                                            \
    void F##MultMtx44(GXDLInfo* info, const MtxFx44* m);                                                            \
    void F##MultMtx43(GXDLInfo* info, const MtxFx43* m);                                                            \
    void F##MultMtx33(GXDLInfo* info, const MtxFx33* m);                                                            \
    void F##MultTransMtx33(GXDLInfo* info, const MtxFx33* m, const VecFx32* trans);                                 \
    void F##Scale(GXDLInfo* info, fx32 x, fx32 y, fx32 z);                                                          \
    void F##Translate(GXDLInfo* info, fx32 x, fx32 y, fx32 z);                                                      \
    void F##Color(GXDLInfo* info, u32 rgb);                                                                         \
    void F##Normal(GXDLInfo* info, fx16 x, fx16 y, fx16 z);                                                         \
    void F##TexCoord(GXDLInfo* info, fx32 s, fx32 t);                                                               \
    void F##Vtx(GXDLInfo* info, fx16 x, fx16 y, fx16 z);                                                            \
    void F##Vtx10(GXDLInfo* info, fx16 x, fx16 y, fx16 z);                                                          \
    void F##VtxXY(GXDLInfo* info, fx16 x, fx16 y);                                                                  \
    void F##VtxXZ(GXDLInfo* info, fx16 x, fx16 z);                                                                  \
    void F##VtxYZ(GXDLInfo* info, fx16 y, fx16 z);                                                                  \
    void F##VtxDiff(GXDLInfo* info, fx16 x, fx16 y, fx16 z);                                                        \
    void F##PolygonAttr(GXDLInfo* info, int light, int polyMode, int cullMode, int polygonID, int alpha, int misc); \
    void F##TexImageParam(GXDLInfo* info, int texFmt, int texGen, int s, int t, int repeat, int flip, int pltt0,    \
                          u32 addr);                                                                                \
    void F##TexPlttBase(GXDLInfo* info, u32 addr, int texFmt);                                                      \
    void F##MaterialColorDiffAmb(GXDLInfo* info, u32 diffuse, u32 ambient, BOOL isSetVtxColor);                     \
    void F##MaterialColorSpecEmi(GXDLInfo* info, u32 specular, u32 emission, BOOL isShininess);                     \
    void F##LightVector(GXDLInfo* info, int light, fx16 x, fx16 y, fx16 z);                                         \
    void F##LightColor(GXDLInfo* info, int light, u32 rgb);                                                         \
    void F##Shininess(GXDLInfo* info, const u32* table);                                                            \
    void F##Begin(GXDLInfo* info, int primitive);                                                                   \
    void F##End(GXDLInfo* info);                                                                                    \
    void F##SwapBuffers(GXDLInfo* info, int sortMode, int bufferMode);                                              \
    void F##ViewPort(GXDLInfo* info, int x1, int y1, int x2, int y2);                                               \
    void F##BoxTest(GXDLInfo* info, fx16 x, fx16 y, fx16 z, fx16 w, fx16 h, fx16 d);                                \
    void F##PositionTest(GXDLInfo* info, fx16 x, fx16 y, fx16 z);                                                   \
    void F##VectorTest(GXDLInfo* info, fx16 x, fx16 y, fx16 z);                                                     \
    void F##LoadTexMtxEnv(GXDLInfo* info, const MtxFx44* m);                                                        \
    void F##LoadTexMtxTexCoord(GXDLInfo* info, const MtxFx44* m);

AMBREL_G3_DECLARE_LIST_FORMS(G3B_)
AMBREL_G3_DECLARE_LIST_FORMS(G3BS_)
AMBREL_G3_DECLARE_LIST_FORMS(G3C_)
AMBREL_G3_DECLARE_LIST_FORMS(G3CS_)
#undef AMBREL_G3_DECLARE_LIST_FORMS

// Shared by the unpacked texture-matrix loads: the matrix-mode command with 3,
// then the load 4 x 4 command with m's 16 words as given; with advance the
// command pointer moves 18 words past the parameter start.
void G3xx_LoadTexMtxTexCoord_(GXDLInfo* info, const MtxFx44* m, BOOL advance);

// ---- Register set-up ------------------------------------------------------

void G3X_Init();
void G3X_InitMtxStack();
void G3X_ResetMtxStack();
void G3X_Reset();
void G3X_InitTable();
// x becomes the whole BG0 scroll word.
void G3X_SetHOffset(int x);
void G3X_SetFog(BOOL enable, int mode, int slope, int offset);
void G3X_SetClearColor(u32 rgb, int alpha, int depth, int polygonID, BOOL fog);
void G3X_SetDisp1DotDepth(fx32 w);
void G3X_SetFogTable(const u32* table);        // 32 bytes
void G3X_SetEdgeColorTable(const u16* table);  // 16 bytes
void G3X_SetToonTable(const u16* table);       // 64 bytes
void G3X_ClearFifo();
// 0 with the value written out, or -1 while busy.
int G3X_GetMtxStackLevelPV(s32* level);
int G3X_GetMtxStackLevelPJ(s32* level);
int G3X_GetBoxTestResult(s32* in);
int G3X_GetPositionTestResult(VecFx32* vec, fx32* w);
int G3X_GetVectorTestResult(fx16* result);  // 3 values
int G3X_GetClipMtx(MtxFx44* m);
int G3X_GetVectorMtx(MtxFx33* m);

// ---- Projection and camera -------------------------------------------------
//
// Each writes its matrix to out when given and, when draw is set, selects the
// matrix mode and sends the matrix to the load port. The reciprocals come from
// the divider unit, which computes nothing here.

void G3i_OrthoW_(fx32 t, fx32 b, fx32 l, fx32 r, fx32 n, fx32 f, fx32 scaleW, BOOL draw, MtxFx44* out);
void G3i_FrustumW_(fx32 t, fx32 b, fx32 l, fx32 r, fx32 n, fx32 f, fx32 scaleW, BOOL draw, MtxFx44* out);
void G3i_PerspectiveW_(fx32 fovySin, fx32 fovyCos, fx32 aspect, fx32 n, fx32 f, fx32 scaleW, BOOL draw, MtxFx44* out);
void G3i_LookAt_(const VecFx32* camPos, const VecFx32* camUp, const VecFx32* target, BOOL draw, MtxFx43* out);
