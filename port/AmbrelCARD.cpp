// The backup card: requests succeed at once and move no data.
#include "AmbrelCARD.h"

u32 CARD_GetBackupTotalSize() { return 131072; }
s32 CARD_GetResultCode() { return 0; }
BOOL CARD_IdentifyBackup(CARDBackupType) { return TRUE; }
void CARD_LockBackup(u16) {}
void CARD_UnlockBackup(u16) {}
void CARD_LockRom(u16) {}
void CARD_UnlockRom(u16) {}
void CARDi_ReadRom(u32, const void*, void*, u32, MIDmaCallback, void*, BOOL) {}
BOOL CARD_WaitBackupAsync() { return TRUE; }
BOOL CARDi_RequestStreamCommand(u32, u32, u32, MIDmaCallback, void*, BOOL, s32, s32, s32) { return TRUE; }
