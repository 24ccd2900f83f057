#include "DynamicDL.h"

#include <cstdio>
#include <cstdlib>

u8* g_pBuffers = nullptr;
u32 g_bufferSize = 0;
u32 g_totalUsed = 0;

void InitDynamicDLs(u32 size) {
    g_pBuffers = new u8[size];
    g_bufferSize = size;
    g_totalUsed = 0;
}

void ShutdownDynamicDLs() {
    delete[] g_pBuffers;
    g_pBuffers = nullptr;
    g_bufferSize = 0;
    g_totalUsed = 0;
}

void ResetDynamicDLs() { g_totalUsed = 0; }

void BeginDynamicDL(GXDLInfo* info) { G3_BeginMakeDL(info, g_pBuffers + g_totalUsed, g_bufferSize - g_totalUsed); }

void EndDynamicDL(GXDLInfo* info) {
    g_totalUsed += G3_EndMakeDL(info);
    // The standard library's assertion report.
    // Kept: active whatever NDEBUG says: a display list past the buffer's end
    // would overwrite memory in any build.
    if (!(g_totalUsed < g_bufferSize)) {
        fflush(stdout);
        fprintf(stderr, "%s:%u: %s: Assertion `%s' failed.\n", "kresh/src/DynamicDL.cpp", 52u,
                "void EndDynamicDL(GXDLInfo*)", "g_totalUsed < g_bufferSize");
        fflush(stderr);
        abort();
    }
    g_totalUsed = (g_totalUsed + 3) & ~3u;
}
