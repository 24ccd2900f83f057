// OS start-up, the vertical-blank wait, ticks, threads and text output.
#include "AmbrelOS.h"

#include <cstdio>

#include "AmbrelCTRDG.h"
#include "AmbrelMEM.h"
#include "AmbrelMI.h"
#include "AmbrelOSi.h"
#include "AmbrelOSl.h"
#include "KernelMPI.h"

namespace {

// The platform clock's milliseconds. The platform-services facade becomes the
// time base once it exists; until then the kernel clock is read directly.
u32 PortClockMs() {
    Corvane::Tessel::CKernelMPI kernel;
    return kernel.GetElapsedTimeAsMSecs();
}

u32 sVBlankCount;

}  // namespace

void OS_Init() {
    OS_InitArena();
    OS_InitLock();
    OS_InitArenaEx();
    OS_InitIrqTable();
    OS_SetIrqStackChecker();
    OS_InitException();
    MI_Init();
    OS_InitVAlarm();
    CTRDG_Init();
}

void OS_WaitVBlankIntr() {
    if (!g_vblankfunction)
        return;
    g_vblankfunction();
    QDT_HackVBLWait();
}

void OS_InitTick() {}
OSTick OS_GetTick() { return (OSTick)PortClockMs(); }
u16 OS_GetTickLo() { return 0; }

u32 OS_GetVBlankCount() { return sVBlankCount; }
void OSi_SetVBlankCount(u32 count) { sVBlankCount = count; }

void OS_InitAlarm() {}
void OS_InitThread() {}
void OS_InitReset() {}
void OS_CreateThread(OSThread*, void (*)(void*), void*, void*, u32, u32) {}
void OS_ExitThread() {}
void OS_DestroyThread(OSThread*) {}
void OS_WakeupThreadDirect(OSThread*) {}
void OS_InitMessageQueue(OSMessageQueue*, OSMessage*, s32) {}
BOOL OS_ReceiveMessage(OSMessageQueue*, OSMessage*, s32) { return FALSE; }
void OS_ResetSystem(u32) {}

int OS_VSNPrintf(char* buffer, size_t size, const char* format, va_list args) {
    return std::vsnprintf(buffer, size, format, args);
}

void OS_PutStringPRINTF(const char*) {}
void (*OS_PutString)(const char* text) = OS_PutStringPRINTF;
