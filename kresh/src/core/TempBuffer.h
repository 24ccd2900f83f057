// The engine's one scratch buffer. Text layout, fonts, the fatal error screen,
// texture conversion and the 3D layer borrow it; no user keeps it across a call
// into another user.
#pragma once
#include "AmbrelTypes.h"

enum : u32 { kSharedTempBufferSize = 8192 };

extern u8 g_sharedTempBuffer[kSharedTempBufferSize];

template <typename T>
inline T* GetTempBuffer() {
    return reinterpret_cast<T*>(g_sharedTempBuffer);
}

template <typename T>
constexpr u32 GetTempBufferSize() {
    return kSharedTempBufferSize / sizeof(T);
}
