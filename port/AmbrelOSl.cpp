// Lock ids and locks: one thread, so every lock is granted.
#include "AmbrelOSl.h"

// Grants every lock request with a constant and never touches the lock word passed in, so no owner
// is recorded and lock and unlock calls need not balance. Ids do not tell callers apart, and
// releasing one changes nothing.
void OS_InitLock() {}
s32 OS_GetLockID() { return 64; }
void OS_ReleaseLockID(u16) {}

s32 OS_LockByWord(u16, OSLockWord*, void (*)(void)) { return 0; }
s32 OS_LockCartridge(u16) { return 0; }
s32 OS_LockCard(u16) { return 0; }
s32 OS_UnlockByWord(u16, OSLockWord*, void (*)(void)) { return 0; }
s32 OS_UnlockCartridge(u16) { return 0; }
s32 OS_UnlockCard(u16) { return 0; }
s32 OS_UnLockByWord(u16, OSLockWord*, void (*)(void)) { return 0; }
s32 OS_UnLockCartridge(u16) { return 0; }
s32 OS_UnLockCard(u16) { return 0; }
s32 OS_TryLockByWord(u16, OSLockWord*, void (*)(void)) { return 0; }
s32 OS_TryLockCartridge(u16) { return 0; }
s32 OS_TryLockCard(u16) { return 0; }
u16 OS_ReadOwnerOfLockWord(OSLockWord*) { return 1; }

BOOL OSi_TryLockVram(u16, u16) { return TRUE; }
void OSi_UnlockVram(u16, u16) {}
void OSi_InitVramExclusive() {}
