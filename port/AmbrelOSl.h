// Lock ids and locks (OS_), under the handheld SDK's names. There is one
// processor and one thread: every lock is granted at once.
#pragma once
#include "AmbrelTypes.h"

enum : s32 {
    OS_LOCK_ID_ERROR = -3,  // no id left
};

struct OSLockWord {
    u32 lockFlag;
    u16 ownerID;
    u16 extension;
};

void OS_InitLock();
s32 OS_GetLockID();  // 64 for every caller
void OS_ReleaseLockID(u16 lockId);

// All succeed (0) and do nothing.
s32 OS_LockByWord(u16 lockId, OSLockWord* lock, void (*ctrlFunc)(void));
s32 OS_LockCartridge(u16 lockId);
s32 OS_LockCard(u16 lockId);
s32 OS_UnlockByWord(u16 lockId, OSLockWord* lock, void (*ctrlFunc)(void));
s32 OS_UnlockCartridge(u16 lockId);
s32 OS_UnlockCard(u16 lockId);
s32 OS_UnLockByWord(u16 lockId, OSLockWord* lock, void (*ctrlFunc)(void));
s32 OS_UnLockCartridge(u16 lockId);
s32 OS_UnLockCard(u16 lockId);
s32 OS_TryLockByWord(u16 lockId, OSLockWord* lock, void (*ctrlFunc)(void));
s32 OS_TryLockCartridge(u16 lockId);
s32 OS_TryLockCard(u16 lockId);
u16 OS_ReadOwnerOfLockWord(OSLockWord* lock);  // 1

// VRAM bank locks: always granted (1).
BOOL OSi_TryLockVram(u16 bank, u16 lockId);
void OSi_UnlockVram(u16 bank, u16 lockId);
void OSi_InitVramExclusive();
