// The backup card (CARD_), under the handheld SDK's names. The game saves
// through the platform instead.
// Kept: every card request succeeds at once and transfers nothing, so a
// backup read leaves its buffer as it was; no code of the game calls them,
// and code written against the SDK sees its requests succeed.
#pragma once
#include "AmbrelMI.h"
#include "AmbrelTypes.h"

typedef u32 CARDBackupType;

u32 CARD_GetBackupTotalSize();                  // 131072
s32 CARD_GetResultCode();                       // 0, success
BOOL CARD_IdentifyBackup(CARDBackupType type);  // 1
void CARD_LockBackup(u16 lockId);
void CARD_UnlockBackup(u16 lockId);
void CARD_LockRom(u16 lockId);
void CARD_UnlockRom(u16 lockId);
void CARDi_ReadRom(u32 dma, const void* src, void* dst, u32 len, MIDmaCallback callback, void* arg, BOOL isAsync);
BOOL CARD_WaitBackupAsync();  // 1
BOOL CARDi_RequestStreamCommand(u32 src, u32 dst, u32 len, MIDmaCallback callback, void* arg, BOOL isAsync, s32 reqType,
                                s32 retryCount, s32 command);  // 1

#ifdef BRINEHOLD_PORT_TEST_BUILD
// The tests' copy of the port: the test picks the result code, the backup's
// size and the identification's answer, sees every stream request and calls
// the completion callbacks itself (CARD_WaitBackupAsync runs the wait hook).
struct CARDTestRequest {
    u32 src, dst, len;
    MIDmaCallback callback;
    void* arg;
    s32 reqType, retryCount, command;
};
void CARDTest_Reset();  // result 0, 131072 bytes, identified, no requests, no hook
void CARDTest_SetResultCode(s32 result);
void CARDTest_SetTotalSize(u32 size);
void CARDTest_SetIdentifyResult(BOOL ok);
void CARDTest_SetWaitHook(void (*hook)());
u32 CARDTest_RequestCount();
const CARDTestRequest& CARDTest_LastRequest();
#endif
