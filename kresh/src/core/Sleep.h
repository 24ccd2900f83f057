// Requests that forbid the handheld's lid-close sleep, and the callbacks that
// would turn the screens off and on around a sleep. The port never sleeps, so
// only the counters work here.
#pragma once
#include "AmbrelTypes.h"

namespace Sleep {

extern u32 g_sleepDisabledCount;
extern u32 g_consecutiveDisabledTicks;

void Init();
void DisableSleep();
void EnableSleep();
// Once per frame: counts the frames during which sleep stays forbidden.
void Update();

void PreSleepCallback(void* arg);
void PostSleepCallback(void* arg);

}  // namespace Sleep
