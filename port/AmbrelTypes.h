// The handheld SDK's basic types, as the engine and the port layer spell them.
#pragma once
#include <cstddef>
#include <cstdint>

typedef uint8_t u8;
typedef uint16_t u16;
typedef uint32_t u32;
typedef uint64_t u64;
typedef int8_t s8;
typedef int16_t s16;
typedef int32_t s32;
typedef int64_t s64;
typedef volatile u8 vu8;
typedef volatile u16 vu16;
typedef volatile u32 vu32;
typedef volatile s32 vs32;
typedef float f32;
typedef int BOOL;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Fixed point with 12 fraction bits: 4096 is 1.0.
typedef s16 fx16;
typedef s32 fx32;
typedef s64 fx64;
typedef s64 fx64c;  // 32 fraction bits, the divider's and the reciprocal's form

#define FX32_SHIFT 12
#define FX32_ONE ((fx32)(1 << FX32_SHIFT))
#define FX16_SHIFT 12
#define FX16_ONE ((fx16)(1 << FX16_SHIFT))
#define FX64C_SHIFT 32
#define FX32_CONST(x) ((fx32)(((x) > 0) ? ((x)*4096.0 + 0.5) : ((x)*4096.0 - 0.5)))
#define FX16_CONST(x) ((fx16)(((x) > 0) ? ((x)*4096.0 + 0.5) : ((x)*4096.0 - 0.5)))
