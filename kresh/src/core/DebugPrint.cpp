/*
 * Sends text to OS_PutString if its channel's flag is exactly 1; channels past the table count as
 * off.
 */
#include "DebugPrint.h"

#include "AmbrelOS.h"

u8 g_bEnabled[kDebugChannelCount] = {1, 1, 0, 0, 1, 0, 0};

bool IsOutputChannelEnabled(u32 channel) { return channel < kDebugChannelCount && g_bEnabled[channel] == 1; }

void Print(u32 channel, const char* text) {
    if (!IsOutputChannelEnabled(channel))
        return;
    OS_PutString(text);
}

void Printf(u32, const char*, ...) {}
