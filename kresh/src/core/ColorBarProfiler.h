// A per-frame time line of coloured marks: which part of the frame was running
// when. The port's tick counter reads 0, so every mark has time 0 and none is
// ever recorded; the bookkeeping and its checks still run every frame.
#pragma once
#include "AmbrelTypes.h"

namespace ColorBarProfiler {

enum : u32 { kMaxStackSize = 64, kMaxMarks = 256 };

struct Mark {
    u32 time;
    u32 colour;  // 0xRRGGBB
};

extern u8 g_bProfiling;
extern u16 g_profileBaseTick;
extern u32 g_frame;
extern Mark g_currentMark;
extern u32 g_stack[kMaxStackSize];
extern u32 g_stackSize;
extern Mark g_colorMarkBuffers[2][kMaxMarks];
extern u32 g_colorMarkCounts[2];
extern u8 g_bInitialized;

void Begin();
void End();
// Mark push and pop. A full or empty stack fails the standard library's
// assertion, reported with the caller's path, line and function text.
void Push(u32 colour, const char* path, unsigned line, const char* function);
void Pop(const char* path, unsigned line, const char* function);
void Draw();

}  // namespace ColorBarProfiler
