// The engine's debug output on numbered channels.
#pragma once
#include "AmbrelTypes.h"

enum : u32 { kDebugChannelCount = 7 };

extern u8 g_bEnabled[kDebugChannelCount];

// Passes text to the port's output hook when the channel is on.
void Print(u32 channel, const char* text);
// Formatted debug lines: no output on any channel in this build.
void Printf(u32 channel, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool IsOutputChannelEnabled(u32 channel);
