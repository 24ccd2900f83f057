// Data and instruction cache control (DC_, IC_), under the handheld SDK's
// names. There are no caches to manage here.
#pragma once
#include "AmbrelTypes.h"

BOOL DC_Enable();              // 1
BOOL DC_Disable();             // 1
BOOL DC_Restore(BOOL enable);  // 1
void DC_InvalidateAll();
void DC_StoreAll();
void DC_FlushAll();
void DC_InvalidateRange(void* start, u32 size);
void DC_StoreRange(const void* start, u32 size);
void DC_FlushRange(const void* start, u32 size);
void DC_TouchRange(const void* start, u32 size);
u32 DC_LockdownRange(const void* start, u32 size);
void DC_UnlockdownAll();
void DC_Unlockdown(u32 num);
void DC_WaitWriteBufferEmpty();

BOOL IC_Enable();              // 1
BOOL IC_Disable();             // 1
BOOL IC_Restore(BOOL enable);  // 1
void IC_InvalidateAll();
void IC_InvalidateRange(void* start, u32 size);
void IC_PrefetchRange(const void* start, u32 size);
u32 IC_LockdownRange(const void* start, u32 size);
void IC_UnlockdownAll();
void IC_Unlockdown(u32 num);
