#include "DynamicDL.h"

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

// TODO(G3): BeginDynamicDL / EndDynamicDL over G3_BeginMakeDL and G3_EndMakeDL
// once the port's geometry commands exist.
