// Pad, power, touch panel and processor link.
#include "AmbrelMisc.h"

// Serves the pad from one shared word, g_padstatus, which PAD_Read hands back unchanged. The
// power, link and touch functions ignore their arguments and at most return a constant, so a
// callback registered here is not called.
u16 g_padstatus;

u16 PAD_Read() { return g_padstatus; }

void PM_AppendPreSleepCallback(PMSleepCallbackInfo*) {}
void PM_AppendPostSleepCallback(PMSleepCallbackInfo*) {}
u32 PM_SetLCDPower(PMLCDPower) { return 1; }
u32 PM_SetBackLight(PMLCDTarget, PMBackLightSwitch) { return 0; }
u32 PM_GetBackLight(PMBackLightSwitch*, PMBackLightSwitch*) { return 0; }
void PM_GoSleepMode(u32, u32, u16) {}

void PXI_Init() {}

void TP_Init() {}
void TP_RequestSamplingAsync() {}
void TP_SetCalibrateParam(const TPCalibrateParam*) {}
void TP_SetCallback(TPRecvCallback) {}
u32 TP_GetCalibratedResult(TPData*) { return 0; }
BOOL TP_GetUserInfo(TPCalibrateParam*) { return TRUE; }
