// The backup card: requests succeed at once and move no data.
#include "AmbrelCARD.h"

#ifndef BRINEHOLD_PORT_TEST_BUILD

u32 CARD_GetBackupTotalSize() { return 131072; }
s32 CARD_GetResultCode() { return 0; }
BOOL CARD_IdentifyBackup(CARDBackupType) { return TRUE; }
BOOL CARD_WaitBackupAsync() { return TRUE; }
// The completion callback is not called; the returned TRUE is the only sign that the request is
// done.
BOOL CARDi_RequestStreamCommand(u32, u32, u32, MIDmaCallback, void*, BOOL, s32, s32, s32) { return TRUE; }

#else

namespace {
// These values last from one test to the next until CARDTest_Reset restores the same starting
// state.
s32 s_result = 0;
u32 s_totalSize = 131072;
BOOL s_identify = TRUE;
void (*s_waitHook)() = nullptr;
u32 s_requestCount = 0;
CARDTestRequest s_last = {};
}  // namespace

void CARDTest_Reset() {
    s_result = 0;
    s_totalSize = 131072;
    s_identify = TRUE;
    s_waitHook = nullptr;
    s_requestCount = 0;
    s_last = CARDTestRequest{};
}
void CARDTest_SetResultCode(s32 result) { s_result = result; }
void CARDTest_SetTotalSize(u32 size) { s_totalSize = size; }
void CARDTest_SetIdentifyResult(BOOL ok) { s_identify = ok; }
void CARDTest_SetWaitHook(void (*hook)()) { s_waitHook = hook; }
u32 CARDTest_RequestCount() { return s_requestCount; }
// Refers to s_last itself, so the contents change with the next request or reset.
const CARDTestRequest& CARDTest_LastRequest() { return s_last; }

u32 CARD_GetBackupTotalSize() { return s_totalSize; }
s32 CARD_GetResultCode() { return s_result; }
BOOL CARD_IdentifyBackup(CARDBackupType) { return s_identify; }
// The hook stays set and runs on every wait. The answer is TRUE whatever result code the test
// chose.
BOOL CARD_WaitBackupAsync() {
    if (s_waitHook)
        s_waitHook();
    return TRUE;
}
// Only the latest request is kept, without its async flag. The callback is just recorded, for the
// test to call with arg.
BOOL CARDi_RequestStreamCommand(u32 src, u32 dst, u32 len, MIDmaCallback callback, void* arg, BOOL, s32 reqType,
                                s32 retryCount, s32 command) {
    ++s_requestCount;
    s_last = CARDTestRequest{src, dst, len, callback, arg, reqType, retryCount, command};
    return TRUE;
}

#endif

void CARD_LockBackup(u16) {}
void CARD_UnlockBackup(u16) {}
void CARD_LockRom(u16) {}
void CARD_UnlockRom(u16) {}
// Shared by both builds: leaves the destination untouched and is not counted as a request.
void CARDi_ReadRom(u32, const void*, void*, u32, MIDmaCallback, void*, BOOL) {}
