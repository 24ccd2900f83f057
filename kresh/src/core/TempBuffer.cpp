/*
 * Holds the engine's shared scratch bytes, aligned to 8 so that GetTempBuffer can hand them out as
 * wider types.
 */
#include "TempBuffer.h"

alignas(8) u8 g_sharedTempBuffer[kSharedTempBufferSize];
