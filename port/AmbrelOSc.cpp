// Cache control: nothing to manage.
#include "AmbrelOSc.h"

// Accepts every cache request and carries none of it out: enable, disable and restore report TRUE,
// lockdown reports 0, and no range is read or written. The results do not depend on earlier calls,
// so the order of calls does not matter.
BOOL DC_Enable() { return TRUE; }
BOOL DC_Disable() { return TRUE; }
BOOL DC_Restore(BOOL) { return TRUE; }
void DC_InvalidateAll() {}
void DC_StoreAll() {}
void DC_FlushAll() {}
void DC_InvalidateRange(void*, u32) {}
void DC_StoreRange(const void*, u32) {}
void DC_FlushRange(const void*, u32) {}
void DC_TouchRange(const void*, u32) {}
u32 DC_LockdownRange(const void*, u32) { return 0; }
void DC_UnlockdownAll() {}
void DC_Unlockdown(u32) {}
void DC_WaitWriteBufferEmpty() {}

BOOL IC_Enable() { return TRUE; }
BOOL IC_Disable() { return TRUE; }
BOOL IC_Restore(BOOL) { return TRUE; }
void IC_InvalidateAll() {}
void IC_InvalidateRange(void*, u32) {}
void IC_PrefetchRange(const void*, u32) {}
u32 IC_LockdownRange(const void*, u32) { return 0; }
void IC_UnlockdownAll() {}
void IC_Unlockdown(u32) {}
