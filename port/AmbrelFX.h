// Fixed-point arithmetic (FX_), the sine/cosine table and the 2 x 2 and 3 x 3
// matrix functions (MTX_), under the handheld SDK's names.
//
// Multiply, divide, reciprocal and square root are computed in software. The
// functions that on the handheld went through the divider and square-root unit
// still do: they hand their operands to the emulated unit (AmbrelCP.h), which
// computes nothing, so their results read 0.
#pragma once
#include "AmbrelTypes.h"

// ---- Vector and matrix types --------------------------------------------

struct VecFx32 {
    fx32 x, y, z;
};

struct VecFx16 {
    fx16 x, y, z;
};

// Row-major: _00, _01, _10, _11.
struct MtxFx22 {
    fx32 _00, _01;
    fx32 _10, _11;
};

// Row-major: _00, _01, _02, _10, ... _22.
struct MtxFx33 {
    fx32 _00, _01, _02;
    fx32 _10, _11, _12;
    fx32 _20, _21, _22;
};

// ---- Sine and cosine ----------------------------------------------------

// 4096 pairs {sin, cos} of 2*pi*k/4096, times 4096, each rounded to the nearest
// integer. An angle a (65536 to a turn) is looked up at pair a >> 4, that is at
// FX_SinCosTable_[(a >> 4) * 2] (sine) and [(a >> 4) * 2 + 1] (cosine). The
// table is computed when the program is compiled.
extern const fx16 (&FX_SinCosTable_)[4096 * 2];

// ---- Software fixed point -----------------------------------------------

void FX_Init();

// (a * b + 2048) >> 12 with a 64-bit product: rounded to the nearest, halves up.
fx32 FX_MulFunc(fx32 a, fx32 b);
inline fx32 FX_Mul(fx32 a, fx32 b) { return FX_MulFunc(a, b); }

// a (fx32) times b (32 fraction bits), rounded; the product keeps its low 64 bits.
fx32 FX_Mul32x64cFunc(fx32 a, fx64c b);
inline fx32 FX_Mul32x64c(fx32 a, fx64c b) { return FX_Mul32x64cFunc(a, b); }

// q = (a * 2^32) / b, truncated toward zero; the divide result becomes q >> 20
// (arithmetic shift, so negative quotients round down once more). Returns the
// low 32 bits of q.
s32 FX_DivAsync(fx32 a, fx32 b);
fx32 FX_GetDivResult();
// FX_DivAsync then FX_GetDivResult: FX_Div(-4096, 12288) is -1366, not -1365.
fx32 FX_Div(fx32 a, fx32 b);

// 2^44 / x >> 20 as an unsigned division of the sign-extended x: 0 for x < 0.
fx32 FX_Inv(fx32 x);

// floor(sqrt(y * 65536)) >> 4 with y = (x << 4) mod 2^32, so negative
// arguments and those of 65536.0 or more work on the wrapped value.
fx32 FX_Sqrt(fx32 x);
fx32 FX_InvSqrt(fx32 x);

// Splits x into its whole part (*intPart) and its fraction (the result); both
// carry the sign of x.
fx32 FX_Modf(fx32 x, fx32* intPart);

// ---- Through the divider and square-root unit (results read 0) ----------

s32 FX_DivS32(s32 a, s32 b);
s32 FX_ModS32(s32 a, s32 b);
void FX_InvAsync(fx32 x);
fx64c FX_InvFx64c(fx32 x);
fx64c FX_DivFx64c(fx32 a, fx32 b);
fx64c FX_GetDivResultFx64c();
void FX_SqrtAsync(fx32 x);
void FX_SqrtAsyncImm(fx32 x);
fx32 FX_GetSqrtResult();

// ---- Matrices -------------------------------------------------------------

void MTX_Identity22(MtxFx22* m);
void MTX_Identity33(MtxFx33* m);
// ab = a * b, truncating; ab may be a or b.
void MTX_Concat33(const MtxFx33* a, const MtxFx33* b, MtxFx33* ab);
// Rotation about the unit vector axis by the angle of sine s and cosine c.
void MTX_RotAxis33(MtxFx33* m, const VecFx32* axis, fx32 s, fx32 c);
// Returns 0, or -1 (out untouched) when the determinant is 0; out may be m.
int MTX_Inverse22(const MtxFx22* m, MtxFx22* out);

// Left empty: their only callers build matrices for the 3D path, which nothing
// draws with. The matrix is left as it was.
void MTX_RotX33(MtxFx33* m, fx32 s, fx32 c);
void MTX_RotY33(MtxFx33* m, fx32 s, fx32 c);
void MTX_RotZ33(MtxFx33* m, fx32 s, fx32 c);
void MTX_Transpose22(const MtxFx22* m, MtxFx22* out);
