// The divider and square-root unit (CP_), under the handheld SDK's names.
//
// The unit's registers live in the emulated register file HW_IOREG. Requests
// write the control word and the operands there; nothing ever computes a
// quotient, remainder or root, and nothing sets a busy bit, so every wait
// returns at once and every result reads 0. Nothing the game shows depends on
// these results.
//
// The tests' copy of the port (built with BRINEHOLD_PORT_TEST_BUILD) gives the
// unit exact arithmetic instead, so the formulas over its results can be
// checked; the shipped modules never carry it.
#pragma once
#include "AmbrelTypes.h"

// Offsets into HW_IOREG.
enum : u32 {
    REG_DIVCNT_OFFSET = 0x280,         // 16 bits: mode in bits 0-1, bit 15 busy
    REG_DIV_NUMER_OFFSET = 0x290,      // 64 bits
    REG_DIV_DENOM_OFFSET = 0x298,      // 64 bits
    REG_DIV_RESULT_OFFSET = 0x2A0,     // 64 bits
    REG_DIVREM_RESULT_OFFSET = 0x2A8,  // 64 bits
    REG_SQRTCNT_OFFSET = 0x2B0,        // 16 bits: mode in bit 0, bit 15 busy
    REG_SQRT_RESULT_OFFSET = 0x2B4,    // 32 bits
    REG_SQRT_PARAM_OFFSET = 0x2B8,     // 64 bits
};

enum : u16 {
    CP_DIV_32_32BIT_MODE = 0,
    CP_DIV_64_32BIT_MODE = 1,
    CP_DIV_64_64BIT_MODE = 2,
    CP_SQRT_32BIT_MODE = 0,
    CP_SQRT_64BIT_MODE = 1,
    CP_BUSY_FLAG = 0x8000,
};

// ---- Division requests ----------------------------------------------------

void CP_SetDivControl(u16 mode);
// Numerator low word n; denominator low word d, high word 0.
void CP_SetDivImm32_32_NS_(u32 n, u32 d);
void CP_SetDivImm64_32_NS_(u32 nLow, u32 nHigh, u32 d);
void CP_SetDivImm64_64_NS_(u32 nLow, u32 nHigh, u32 dLow, u32 dHigh);
void CP_SetDivImm32_32(u32 n, u32 d);
void CP_SetDivImm64_32(u32 nLow, u32 nHigh, u32 d);
void CP_SetDivImm64_64(u32 nLow, u32 nHigh, u32 dLow, u32 dHigh);
// Write the mode first, then the operands.
void CP_SetDiv32_32(u32 numer, u32 denom);
void CP_SetDiv64_32(u64 numer, u32 denom);
void CP_SetDiv64_64(u64 numer, u64 denom);

// ---- Division results -----------------------------------------------------

s32 CP_IsDivBusy();
void CP_WaitDiv();
s64 CP_GetDivResultImm64();
s32 CP_GetDivResultImm32();
s16 CP_GetDivResultImm16();
s8 CP_GetDivResultImm8();
s64 CP_GetDivRemainderImm64();
s32 CP_GetDivRemainderImm32();
s16 CP_GetDivRemainderImm16();
s8 CP_GetDivRemainderImm8();
s64 CP_GetDivResult64();
s32 CP_GetDivResult32();
s16 CP_GetDivResult16();
s8 CP_GetDivResult8();
s64 CP_GetDivRemainder64();
s32 CP_GetDivRemainder32();
s16 CP_GetDivRemainder16();
s8 CP_GetDivRemainder8();

// ---- Square-root requests -------------------------------------------------

void CP_SetSqrtControl(u16 mode);
void CP_SetSqrtImm32_NS_(u32 x);
void CP_SetSqrtImm64_NS_(u32 low, u32 high);
void CP_SetSqrtImm32(u32 x);
void CP_SetSqrtImm64(u32 low, u32 high);
void CP_SetSqrt32(u32 x);
void CP_SetSqrt64(u32 low, u32 high);

// ---- Square-root results --------------------------------------------------

s32 CP_IsSqrtBusy();
void CP_WaitSqrt();
u32 CP_GetSqrtResultImm32();
u16 CP_GetSqrtResultImm16();
u8 CP_GetSqrtResultImm8();
u32 CP_GetSqrtResult32();
u16 CP_GetSqrtResult16();
u8 CP_GetSqrtResult8();
