// OS start-up, the emulated vertical-blank wait, ticks, threads and text
// output (OS_), under the handheld SDK's names. Interrupts are in AmbrelOSi.h,
// locks in AmbrelOSl.h, caches in AmbrelOSc.h, the arena in AmbrelMEM.h.
#pragma once
#include <cstdarg>
#include <cstddef>

#include "AmbrelTypes.h"

// Ends the application at once; defined by the platform library.
extern "C" [[noreturn]] void OS_Terminate();

typedef u64 OSTick;

// Runs the OS start-up steps in the handheld's order; only the arena and the
// interrupt table have anything to set.
void OS_Init();

// The end of every engine frame: runs the installed vertical-blank handler,
// then composites and presents the frame (QDT_HackVBLWait). With no handler
// installed it returns at once and nothing is drawn.
void OS_WaitVBlankIntr();

void OS_InitTick();
// Milliseconds of the platform clock; the high word is 0.
OSTick OS_GetTick();
// Kept: always 0, so time stamps taken with it (profiler, streaming
// statistics) all read 0; the profiler's bars rely on that.
u16 OS_GetTickLo();

// Not kept by the handheld's fixed memory here: a counter of our own.
u32 OS_GetVBlankCount();
void OSi_SetVBlankCount(u32 count);

// Threads, alarms, messages and reset have nothing to do here.
struct OSThread {
    u32 id;
};
typedef void* OSMessage;
struct OSMessageQueue {
    OSMessage* messages;
    s32 count;
};
void OS_InitAlarm();
void OS_InitThread();
void OS_InitReset();
void OS_CreateThread(OSThread* thread, void (*func)(void*), void* arg, void* stack, u32 stackSize, u32 prio);
void OS_ExitThread();
void OS_DestroyThread(OSThread* thread);
void OS_WakeupThreadDirect(OSThread* thread);
void OS_InitMessageQueue(OSMessageQueue* queue, OSMessage* messages, s32 count);
// Always 0: no message ever arrives.
BOOL OS_ReceiveMessage(OSMessageQueue* queue, OSMessage* message, s32 flags);
// Empty, so the engine's soft-reset chord does nothing.
void OS_ResetSystem(u32 parameter);

// Formats like vsnprintf: at most size bytes including the NUL, always
// terminated when size is not 0. Returns what vsnprintf returns.
int OS_VSNPrintf(char* buffer, size_t size, const char* format, va_list args);

// The engine's debug text goes through OS_PutString, which discards it.
extern void (*OS_PutString)(const char* text);
void OS_PutStringPRINTF(const char* text);

// The tail of the vertical-blank wait, called by OS_WaitVBlankIntr: the
// engine defines it (it composites and presents the frame, then yields once).
void QDT_HackVBLWait();
