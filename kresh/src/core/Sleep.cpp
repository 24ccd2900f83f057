/*
 * Counts nested requests, so sleep stays forbidden until each DisableSleep has been matched by an
 * EnableSleep. Update turns that count into a run length, which drops to zero on the first call
 * without a request. The two callbacks share the saved backlight states, so the first must run
 * before the second.
 */
#include "Sleep.h"

#include "AmbrelGX.h"
#include "AmbrelMisc.h"
#include "Panic.h"

namespace Sleep {

u32 g_sleepDisabledCount = 0;
u32 g_consecutiveDisabledTicks = 0;

namespace {
PMSleepCallbackInfo s_preSleep = {PreSleepCallback, nullptr, nullptr};
PMSleepCallbackInfo s_postSleep = {PostSleepCallback, nullptr, nullptr};
PMBackLightSwitch s_topBackLight = 0;
PMBackLightSwitch s_bottomBackLight = 0;
}  // namespace

// The port's power manager never sleeps, so the callbacks are never run.
void Init() {
    PM_AppendPreSleepCallback(&s_preSleep);
    PM_AppendPostSleepCallback(&s_postSleep);
}

void DisableSleep() { ++g_sleepDisabledCount; }

void EnableSleep() {
    // Tested before the decrement, because an unsigned count of 0 would wrap to 4294967295.
    PanicUnless(g_sleepDisabledCount > 0, "kresh/src/Sleep.cpp", 64, "g_sleepDisabledCount > 0");
    --g_sleepDisabledCount;
}

void Update() {
    if (g_sleepDisabledCount)
        ++g_consecutiveDisabledTicks;
    else
        g_consecutiveDisabledTicks = 0;
}

// For a platform that sleeps: screens off before, on again after.
void PreSleepCallback(void*) {
    // Saved before the power goes off, since PostSleepCallback restores from these values.
    while (PM_GetBackLight(&s_topBackLight, &s_bottomBackLight) != 0) {}
    while (PM_SetLCDPower(0) == 0) {}
    GX_DispOff();
    HW_RegWrite32(REG_DB_DISPCNT_OFFSET, HW_RegRead32(REG_DB_DISPCNT_OFFSET) & ~kDispCntGraphicsMode);
}

void PostSleepCallback(void*) {
    GX_DispOn();
    HW_RegWrite32(REG_DB_DISPCNT_OFFSET, HW_RegRead32(REG_DB_DISPCNT_OFFSET) | kDispCntGraphicsMode);
    while (PM_SetLCDPower(1) == 0) {}
    while (PM_SetBackLight(0, s_topBackLight) != 0) {}
    while (PM_SetBackLight(1, s_bottomBackLight) != 0) {}
}

}  // namespace Sleep
