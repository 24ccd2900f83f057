// Interrupts (OS_), reduced to one vertical-blank handler, and the exception
// and alarm set-up, under the handheld SDK's names. Enabling and disabling
// change only the emulated registers (IME, IE, IF in HW_IOREG).
#pragma once
#include "AmbrelTypes.h"

typedef void (*OSIrqFunction)(void);
typedef u32 OSIrqMask;
typedef u32 OSIntrMode;

enum : OSIrqMask {
    OS_IE_V_BLANK = 0x0001,
    OS_IE_H_BLANK = 0x0002,
    OS_IE_V_COUNT = 0x0004,
};

// The one handler that runs: the vertical-blank handler, null when none.
extern OSIrqFunction g_vblankfunction;

// Mask 1 installs the vertical-blank handler; any other mask is ignored, so
// the horizontal-blank and line-match handlers are never called.
void OS_SetIrqFunction(OSIrqMask mask, OSIrqFunction handler);
OSIrqFunction OS_GetIrqFunction(OSIrqMask mask);  // null
void OS_InitIrqTable();

// IME = 1, 0 or v; each returns the old IME.
BOOL OS_EnableIrq();
BOOL OS_DisableIrq();
BOOL OS_RestoreIrq(BOOL enable);

OSIrqMask OS_SetIrqMask(OSIrqMask mask);  // returns IE, changes nothing
OSIrqMask OS_GetIrqMask();
OSIrqMask OS_GetRequestIrqMask();
OSIrqMask OS_EnableIrqMask(OSIrqMask mask);        // 0
OSIrqMask OS_DisableIrqMask(OSIrqMask mask);       // 0
OSIrqMask OS_ResetRequestIrqMask(OSIrqMask mask);  // 0

// The interrupt check word in the fast data memory.
void OS_SetIrqCheckFlag(OSIrqMask mask);
// Kept: returns ~mask, the complement that was ANDed in, not the new check
// word: that is the value the handheld's SDK gives its callers, and code
// written against the SDK may test it (nothing in the engine reads it).
OSIrqMask OS_ClearIrqCheckFlag(OSIrqMask mask);
OSIrqMask OS_GetIrqCheckFlag();

OSIntrMode OS_EnableInterrupts();                   // 0
OSIntrMode OS_DisableInterrupts();                  // 0
OSIntrMode OS_RestoreInterrupts(OSIntrMode state);  // 0

void OS_WaitIrq(BOOL clear, OSIrqMask mask);
void OS_WaitAnyIrq();
void OS_SetIrqStackWarningOffset(u32 offset);
void OSi_CheckIrqStack();
void OS_SetIrqStackChecker();
s32 OS_GetIrqStackStatus();  // 0
void OS_SetExceptionVectorUpper();
void OS_SetExceptionVectorLower();
void OS_SetUserExceptionHandler(void (*handler)(u32, void*), void* arg);
void OS_InitException();
void OS_InitVAlarm();
