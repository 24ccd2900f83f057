// The divider and square-root unit's register interface.
#include "AmbrelCP.h"

#include <cstring>

#include "AmbrelGX.h"

namespace {

// Reads and writes of the unit's registers in the emulated register file.
template <typename T>
T ReadReg(u32 offset) {
    // Copying the bytes keeps the access clear of alignment and aliasing rules, whatever offset is
    // used, and sizeof(T) decides how many bytes are touched.
    T v;
    std::memcpy(&v, HW_RegAddr(offset), sizeof(T));
    return v;
}

template <typename T>
void WriteReg(u32 offset, T v) {
    std::memcpy(HW_RegAddr(offset), &v, sizeof(T));
}

#ifdef BRINEHOLD_PORT_TEST_BUILD
// The tests' copy of the port gives the unit real arithmetic, so that the
// formulas built on its results can be checked: exact quotients, remainders
// and roots, and 0 for a divisor of 0. Requests compute as their operands are
// written, as the unit starts on a write; nothing is ever busy.
void ComputeDivision() {
    // The mask drops the busy bit and the rest of the control word. A mode of 3 matches neither
    // branch below, so it divides the full 64-bit operands just as CP_DIV_64_64BIT_MODE does.
    const u16 mode = ReadReg<u16>(REG_DIVCNT_OFFSET) & 3;
    const s64 numer64 = ReadReg<s64>(REG_DIV_NUMER_OFFSET);
    const s64 denom64 = ReadReg<s64>(REG_DIV_DENOM_OFFSET);
    s64 n = numer64, d = denom64;
    if (mode == CP_DIV_32_32BIT_MODE) {
        // Only the low words count here, sign-extended: a numerator register of 0x00000000FFFFFFF9
        // divides as -7. A stale high word therefore does no harm in this mode.
        n = static_cast<s32>(static_cast<u32>(numer64));
        d = static_cast<s32>(static_cast<u32>(denom64));
    } else if (mode == CP_DIV_64_32BIT_MODE) {
        d = static_cast<s32>(static_cast<u32>(denom64));
    }
    s64 q = 0, r = 0;
    // Dividing the most negative s64 by -1 overflows in C++, so this divisor is handled by
    // negating in unsigned arithmetic; the remainder stays 0, which is exact.
    if (d == -1) {
        q = static_cast<s64>(0 - static_cast<u64>(n));  // wraps for the most negative numerator
    } else if (d != 0) {
        // C++ truncates toward zero and gives the remainder the numerator's sign: -7 / 2 leaves q
        // = -3 and r = -1.
        q = n / d;
        r = n % d;
    }
    if (mode == CP_DIV_32_32BIT_MODE) {
        // Results are cut to 32 bits and sign-extended over the 64-bit registers. -2147483648 / -1
        // gives 2147483648 above and wraps back to -2147483648 here.
        q = static_cast<s32>(static_cast<u32>(q));
        r = static_cast<s32>(static_cast<u32>(r));
    }
    WriteReg<s64>(REG_DIV_RESULT_OFFSET, q);
    WriteReg<s64>(REG_DIVREM_RESULT_OFFSET, r);
}

void ComputeSqrt() {
    const u16 mode = ReadReg<u16>(REG_SQRTCNT_OFFSET) & 1;
    u64 x = ReadReg<u64>(REG_SQRT_PARAM_OFFSET);
    if (mode == CP_SQRT_32BIT_MODE)
        x &= 0xFFFFFFFFu;
    // Bit by bit: the floor of the root, which fits 32 bits.
    u64 root = 0, bit = u64(1) << 62;
    // Starts from the largest power of four not above x. For x = 0 the shifts run bit down to 0,
    // which ends this loop and skips the next.
    while (bit > x)
        bit >>= 2;
    while (bit) {
        // For x = 10, bit starts at 4: 10 >= 4 leaves x = 6 and root = 4; then bit = 1 and 6 >= 5
        // leaves x = 1 and root = 3, the floor of the root.
        if (x >= root + bit) {
            x -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
        bit >>= 2;
    }
    WriteReg<u32>(REG_SQRT_RESULT_OFFSET, static_cast<u32>(root));
}
#else
// Empty bodies let the request functions call these without a build check of their own; the
// operands are still stored.
void ComputeDivision() {}
void ComputeSqrt() {}
#endif

}  // namespace

// ---- Division requests ----------------------------------------------------

void CP_SetDivControl(u16 mode) {
    // The word is stored whole, so mode must keep bit 15 clear: CP_WaitDiv spins on that bit and
    // nothing here clears it.
    WriteReg<u16>(REG_DIVCNT_OFFSET, mode);
    ComputeDivision();
}

void CP_SetDivImm32_32_NS_(u32 n, u32 d) {
    // The numerator's high word keeps its old value, which is harmless in 32/32 mode but would
    // count if the control word selected a 64-bit numerator.
    WriteReg<u32>(REG_DIV_NUMER_OFFSET, n);
    WriteReg<u32>(REG_DIV_DENOM_OFFSET, d);
    WriteReg<u32>(REG_DIV_DENOM_OFFSET + 4, 0);
    ComputeDivision();
}

void CP_SetDivImm64_32_NS_(u32 nLow, u32 nHigh, u32 d) {
    WriteReg<u32>(REG_DIV_NUMER_OFFSET, nLow);
    WriteReg<u32>(REG_DIV_NUMER_OFFSET + 4, nHigh);
    WriteReg<u32>(REG_DIV_DENOM_OFFSET, d);
    WriteReg<u32>(REG_DIV_DENOM_OFFSET + 4, 0);
    ComputeDivision();
}

void CP_SetDivImm64_64_NS_(u32 nLow, u32 nHigh, u32 dLow, u32 dHigh) {
    WriteReg<u32>(REG_DIV_NUMER_OFFSET, nLow);
    WriteReg<u32>(REG_DIV_NUMER_OFFSET + 4, nHigh);
    WriteReg<u32>(REG_DIV_DENOM_OFFSET, dLow);
    WriteReg<u32>(REG_DIV_DENOM_OFFSET + 4, dHigh);
    ComputeDivision();
}

void CP_SetDivImm32_32(u32 n, u32 d) { CP_SetDivImm32_32_NS_(n, d); }
void CP_SetDivImm64_32(u32 nLow, u32 nHigh, u32 d) { CP_SetDivImm64_32_NS_(nLow, nHigh, d); }
void CP_SetDivImm64_64(u32 nLow, u32 nHigh, u32 dLow, u32 dHigh) { CP_SetDivImm64_64_NS_(nLow, nHigh, dLow, dHigh); }

void CP_SetDiv32_32(u32 numer, u32 denom) {
    // The mode goes first because the operand writes compute under whatever mode is stored. The
    // division started by the control write uses old operands, and its results are replaced at
    // once.
    CP_SetDivControl(CP_DIV_32_32BIT_MODE);
    CP_SetDivImm32_32_NS_(numer, denom);
}

void CP_SetDiv64_32(u64 numer, u32 denom) {
    CP_SetDivControl(CP_DIV_64_32BIT_MODE);
    CP_SetDivImm64_32_NS_(static_cast<u32>(numer), static_cast<u32>(numer >> 32), denom);
}

void CP_SetDiv64_64(u64 numer, u64 denom) {
    CP_SetDivControl(CP_DIV_64_64BIT_MODE);
    CP_SetDivImm64_64_NS_(static_cast<u32>(numer), static_cast<u32>(numer >> 32), static_cast<u32>(denom),
                          static_cast<u32>(denom >> 32));
}

// ---- Division results -----------------------------------------------------

s32 CP_IsDivBusy() { return ReadReg<u16>(REG_DIVCNT_OFFSET) & CP_BUSY_FLAG; }

void CP_WaitDiv() {
    while (CP_IsDivBusy()) {}
}

s64 CP_GetDivResultImm64() { return ReadReg<s64>(REG_DIV_RESULT_OFFSET); }
// The narrower getters read from the same offset as the 64-bit one, so on a little-endian host
// they return the low bits and drop the rest.
s32 CP_GetDivResultImm32() { return ReadReg<s32>(REG_DIV_RESULT_OFFSET); }
s16 CP_GetDivResultImm16() { return ReadReg<s16>(REG_DIV_RESULT_OFFSET); }
s8 CP_GetDivResultImm8() { return ReadReg<s8>(REG_DIV_RESULT_OFFSET); }
s64 CP_GetDivRemainderImm64() { return ReadReg<s64>(REG_DIVREM_RESULT_OFFSET); }
s32 CP_GetDivRemainderImm32() { return ReadReg<s32>(REG_DIVREM_RESULT_OFFSET); }
s16 CP_GetDivRemainderImm16() { return ReadReg<s16>(REG_DIVREM_RESULT_OFFSET); }
s8 CP_GetDivRemainderImm8() { return ReadReg<s8>(REG_DIVREM_RESULT_OFFSET); }

s64 CP_GetDivResult64() {
    CP_WaitDiv();
    return CP_GetDivResultImm64();
}
s32 CP_GetDivResult32() {
    CP_WaitDiv();
    return CP_GetDivResultImm32();
}
s16 CP_GetDivResult16() {
    CP_WaitDiv();
    return CP_GetDivResultImm16();
}
s8 CP_GetDivResult8() {
    CP_WaitDiv();
    return CP_GetDivResultImm8();
}
s64 CP_GetDivRemainder64() {
    CP_WaitDiv();
    return CP_GetDivRemainderImm64();
}
s32 CP_GetDivRemainder32() {
    CP_WaitDiv();
    return CP_GetDivRemainderImm32();
}
s16 CP_GetDivRemainder16() {
    CP_WaitDiv();
    return CP_GetDivRemainderImm16();
}
s8 CP_GetDivRemainder8() {
    CP_WaitDiv();
    return CP_GetDivRemainderImm8();
}

// ---- Square-root requests -------------------------------------------------

void CP_SetSqrtControl(u16 mode) {
    WriteReg<u16>(REG_SQRTCNT_OFFSET, mode);
    ComputeSqrt();
}

void CP_SetSqrtImm32_NS_(u32 x) {
    WriteReg<u32>(REG_SQRT_PARAM_OFFSET, x);
    ComputeSqrt();
}

void CP_SetSqrtImm64_NS_(u32 low, u32 high) {
    WriteReg<u32>(REG_SQRT_PARAM_OFFSET, low);
    WriteReg<u32>(REG_SQRT_PARAM_OFFSET + 4, high);
    ComputeSqrt();
}

void CP_SetSqrtImm32(u32 x) { CP_SetSqrtImm32_NS_(x); }
void CP_SetSqrtImm64(u32 low, u32 high) { CP_SetSqrtImm64_NS_(low, high); }

void CP_SetSqrt32(u32 x) {
    CP_SetSqrtControl(CP_SQRT_32BIT_MODE);
    CP_SetSqrtImm32_NS_(x);
}

void CP_SetSqrt64(u32 low, u32 high) {
    CP_SetSqrtControl(CP_SQRT_64BIT_MODE);
    CP_SetSqrtImm64_NS_(low, high);
}

// ---- Square-root results --------------------------------------------------

s32 CP_IsSqrtBusy() { return ReadReg<u16>(REG_SQRTCNT_OFFSET) & CP_BUSY_FLAG; }

void CP_WaitSqrt() {
    while (CP_IsSqrtBusy()) {}
}

u32 CP_GetSqrtResultImm32() { return ReadReg<u32>(REG_SQRT_RESULT_OFFSET); }
u16 CP_GetSqrtResultImm16() { return ReadReg<u16>(REG_SQRT_RESULT_OFFSET); }
u8 CP_GetSqrtResultImm8() { return ReadReg<u8>(REG_SQRT_RESULT_OFFSET); }
u32 CP_GetSqrtResult32() {
    CP_WaitSqrt();
    return CP_GetSqrtResultImm32();
}
u16 CP_GetSqrtResult16() {
    CP_WaitSqrt();
    return CP_GetSqrtResultImm16();
}
u8 CP_GetSqrtResult8() {
    CP_WaitSqrt();
    return CP_GetSqrtResultImm8();
}
