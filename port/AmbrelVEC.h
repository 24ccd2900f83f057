// Fixed-point vector functions (VEC_), under the handheld SDK's names: inputs
// first, output last.
//
// Magnitude, distance and normalisation take their roots and quotients from the
// divider and square-root unit, which computes nothing here: they give 0 and
// the zero vector. Nothing the game shows uses them.
#pragma once
#include "AmbrelFX.h"

void VEC_Add(const VecFx32* a, const VecFx32* b, VecFx32* out);
void VEC_Subtract(const VecFx32* a, const VecFx32* b, VecFx32* out);
void VEC_Fx16Add(const VecFx16* a, const VecFx16* b, VecFx16* out);
void VEC_Fx16Subtract(const VecFx16* a, const VecFx16* b, VecFx16* out);

// (ax*bx + ay*by + az*bz + 2048) >> 12, summed in 64 bits.
fx32 VEC_DotProduct(const VecFx32* a, const VecFx32* b);
fx32 VEC_Fx16DotProduct(const VecFx16* a, const VecFx16* b);

void VEC_CrossProduct(const VecFx32* a, const VecFx32* b, VecFx32* out);
void VEC_Fx16CrossProduct(const VecFx16* a, const VecFx16* b, VecFx16* out);

// out = ((f * a) >> 12) + b (or - b) per component, without rounding.
void VEC_MultAdd(fx32 f, const VecFx32* a, const VecFx32* b, VecFx32* out);
void VEC_MultSubtract(fx32 f, const VecFx32* a, const VecFx32* b, VecFx32* out);

fx32 VEC_Mag(const VecFx32* v);
fx32 VEC_Fx16Mag(const VecFx16* v);
fx32 VEC_Distance(const VecFx32* a, const VecFx32* b);
fx32 VEC_Fx16Distance(const VecFx16* a, const VecFx16* b);
void VEC_Normalize(const VecFx32* v, VecFx32* out);
void VEC_Fx16Normalize(const VecFx16* v, VecFx16* out);
