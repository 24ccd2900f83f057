// Interrupts: one vertical-blank handler and the emulated interrupt registers.
#include "AmbrelOSi.h"

#include "AmbrelGX.h"

// Keeps the interrupt state in two places: the handler pointer g_vblankfunction, and words of
// emulated memory reached through the HW_ helpers. The IME switches share SwapIme, whose result a
// caller can hand back to OS_RestoreIrq. The check flags are one word at a fixed offset from
// SDK_AUTOLOAD_DTCM_START. The remaining functions are empty or return constants.
OSIrqFunction g_vblankfunction;

namespace {
constexpr u32 kIrqCheckOffset = 0x3FF8;
}

void OS_SetIrqFunction(OSIrqMask mask, OSIrqFunction handler) {
    // The mask must be exactly 1: a combined mask such as 0x0003 installs nothing. A null handler
    // with mask 1 removes the current one.
    if (mask == OS_IE_V_BLANK)
        g_vblankfunction = handler;
}

OSIrqFunction OS_GetIrqFunction(OSIrqMask) { return nullptr; }

void OS_InitIrqTable() { g_vblankfunction = nullptr; }

static BOOL SwapIme(u16 value) {
    // Read before the write, or the old state would be lost and nested disable and restore pairs
    // could not work.
    u16 old = HW_RegRead16(REG_IME_OFFSET);
    HW_RegWrite16(REG_IME_OFFSET, value);
    return old;
}

BOOL OS_EnableIrq() { return SwapIme(1); }
BOOL OS_DisableIrq() { return SwapIme(0); }
BOOL OS_RestoreIrq(BOOL enable) { return SwapIme((u16)enable); }

OSIrqMask OS_SetIrqMask(OSIrqMask) { return HW_RegRead32(REG_IE_OFFSET); }
OSIrqMask OS_GetIrqMask() { return HW_RegRead32(REG_IE_OFFSET); }
OSIrqMask OS_GetRequestIrqMask() { return HW_RegRead32(REG_IF_OFFSET); }
OSIrqMask OS_EnableIrqMask(OSIrqMask) { return 0; }
OSIrqMask OS_DisableIrqMask(OSIrqMask) { return 0; }
OSIrqMask OS_ResetRequestIrqMask(OSIrqMask) { return 0; }

void OS_SetIrqCheckFlag(OSIrqMask mask) {
    u8* word = SDK_AUTOLOAD_DTCM_START + kIrqCheckOffset;
    // The OR keeps flags set earlier: 0x1 with mask 0x4 becomes 0x5.
    HW_Store32(word, HW_Load32(word) | mask);
}

OSIrqMask OS_ClearIrqCheckFlag(OSIrqMask mask) {
    u8* word = SDK_AUTOLOAD_DTCM_START + kIrqCheckOffset;
    // Clears only the bits in mask: 0x5 with mask 0x1 leaves 0x4.
    HW_Store32(word, HW_Load32(word) & ~mask);
    return ~mask;
}

OSIrqMask OS_GetIrqCheckFlag() { return HW_Load32(SDK_AUTOLOAD_DTCM_START + kIrqCheckOffset); }

OSIntrMode OS_EnableInterrupts() { return 0; }
OSIntrMode OS_DisableInterrupts() { return 0; }
OSIntrMode OS_RestoreInterrupts(OSIntrMode) { return 0; }

void OS_WaitIrq(BOOL, OSIrqMask) {}
void OS_WaitAnyIrq() {}
void OS_SetIrqStackWarningOffset(u32) {}
void OSi_CheckIrqStack() {}
void OS_SetIrqStackChecker() {}
s32 OS_GetIrqStackStatus() { return 0; }
void OS_SetExceptionVectorUpper() {}
void OS_SetExceptionVectorLower() {}
void OS_SetUserExceptionHandler(void (*)(u32, void*), void*) {}
void OS_InitException() {}
void OS_InitVAlarm() {}
