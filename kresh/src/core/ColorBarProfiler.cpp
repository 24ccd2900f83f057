#include "ColorBarProfiler.h"

#include <cstdio>
#include <cstdlib>

#include "AmbrelOS.h"
#include "Game.h"
#include "Panic.h"

namespace ColorBarProfiler {

u8 g_bProfiling = 0;
u16 g_profileBaseTick = 0;
u32 g_frame = 0;
Mark g_currentMark = {0, 0};
u32 g_stack[kMaxStackSize];
u32 g_stackSize = 0;
Mark g_colorMarkBuffers[2][kMaxMarks];
u32 g_colorMarkCounts[2] = {0, 0};
u8 g_bInitialized = 0;

namespace {

const char kPath[] = "kresh/src/ColorBarProfiler.cpp";

// Reads 0 on this console, so no mark is ever later than the current one.
u16 TickLo() { return OS_GetTickLo(); }

// The standard library's assertion report (expression, path, line, function).
// Kept: active whatever NDEBUG says: the mark stack must balance in every
// build, or its colour bars are read from the wrong marks.
[[noreturn]] void AssertionFailed(const char* expression, const char* path, unsigned line, const char* function) {
    fflush(stdout);
    fprintf(stderr, "%s:%u: %s: Assertion `%s' failed.\n", path, line, function, expression);
    fflush(stderr);
    abort();
}

u32 Now() {
    u32 elapsed = static_cast<u16>(TickLo() - g_profileBaseTick);
    return elapsed >> (g_frameInterval + 5);
}

void AppendCurrentIfLater(u32 now) {
    u32& count = g_colorMarkCounts[g_frame];
    if (now > g_currentMark.time && count < kMaxMarks)
        g_colorMarkBuffers[g_frame][count++] = g_currentMark;
}

}  // namespace

void Begin() {
    if (!g_bInitialized) {
        // TODO(G3): build the static part of the bar display list (orthographic
        // -128..128 x -96..96, depth 0..4096, flat coloured bars) once the
        // port's geometry commands exist.
        g_bInitialized = 1;
    }
    g_profileBaseTick = TickLo();
    PanicUnless(!g_bProfiling, kPath, 200, "!g_bProfiling");
    g_bProfiling = 1;
    g_colorMarkCounts[g_frame] = 0;
    g_currentMark.time = 0;
    g_currentMark.colour = 0;
}

void End() {
    PanicUnless(g_bProfiling != 0, kPath, 222, "g_bProfiling");
    u32& count = g_colorMarkCounts[g_frame];
    if (count < kMaxMarks)
        g_colorMarkBuffers[g_frame][count++] = g_currentMark;
    PanicUnless(g_stackSize == 0, kPath, 228, "g_stackSize == 0");
    g_frame ^= 1;
    g_bProfiling = 0;
}

void Push(u32 colour, const char* path, unsigned line, const char* function) {
    if (!g_bProfiling)
        return;
    u32 now = Now();
    AppendCurrentIfLater(now);
    if (!(g_stackSize < kMaxStackSize))
        AssertionFailed("ColorBarProfiler::g_stackSize < ColorBarProfiler::kMaxStackSize", path, line, function);
    g_stack[g_stackSize++] = g_currentMark.colour;
    g_currentMark.time = now;
    g_currentMark.colour = colour;
}

void Pop(const char* path, unsigned line, const char* function) {
    if (!g_bProfiling)
        return;
    u32 now = Now();
    AppendCurrentIfLater(now);
    if (!(g_stackSize > 0))
        AssertionFailed("ColorBarProfiler::g_stackSize > 0", path, line, function);
    g_currentMark.time = now;
    g_currentMark.colour = g_stack[--g_stackSize];
}

void Draw() {
    // TODO(G3): turn the last finished frame's marks into bars in
    // g_sharedTempBuffer once the port's geometry commands exist. Nothing calls
    // it in this build.
}

}  // namespace ColorBarProfiler
