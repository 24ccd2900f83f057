// Pad, power, touch-panel and processor-link functions (PAD_, PM_, TP_, PXI_),
// under the handheld SDK's names. Touch and buttons come from the application
// shell, so the touch panel and the sleep callbacks never run.
#pragma once
#include "AmbrelTypes.h"

// The engine's button word, filled by the application shell each tick.
extern u16 g_padstatus;
u16 PAD_Read();  // g_padstatus

struct PMSleepCallbackInfo {
    void (*callback)(void*);
    void* arg;
    PMSleepCallbackInfo* next;
};
typedef u32 PMLCDPower;
typedef u32 PMBackLightSwitch;
typedef u32 PMLCDTarget;

void PM_AppendPreSleepCallback(PMSleepCallbackInfo* info);
void PM_AppendPostSleepCallback(PMSleepCallbackInfo* info);
u32 PM_SetLCDPower(PMLCDPower sw);                              // 1
u32 PM_SetBackLight(PMLCDTarget target, PMBackLightSwitch sw);  // 0
// 0; writes nothing to its outputs.
u32 PM_GetBackLight(PMBackLightSwitch* top, PMBackLightSwitch* bottom);
void PM_GoSleepMode(u32 trigger, u32 logic, u16 keyPattern);

void PXI_Init();

struct TPData {
    u16 x;
    u16 y;
    u16 touch;
    u16 validity;
};
struct TPCalibrateParam {
    s32 x0, y0, xDotSize, yDotSize;
};
typedef void (*TPRecvCallback)(u32 command, u32 result, u16 index);

void TP_Init();
void TP_RequestSamplingAsync();
void TP_SetCalibrateParam(const TPCalibrateParam* param);
void TP_SetCallback(TPRecvCallback callback);
u32 TP_GetCalibratedResult(TPData* result);    // 0; writes nothing
BOOL TP_GetUserInfo(TPCalibrateParam* param);  // 1; writes nothing
