// The per-frame display-list arena in which the 3D path builds geometry
// command lists; emptied at the start of every frame.
#pragma once
#include "AmbrelG3.h"
#include "AmbrelTypes.h"

extern u8* g_pBuffers;
extern u32 g_bufferSize;
extern u32 g_totalUsed;

void InitDynamicDLs(u32 size);
void ShutdownDynamicDLs();
void ResetDynamicDLs();
// Starts a command list in the free part of the arena; EndDynamicDL counts
// it as used, keeping the next list 4-byte aligned.
void BeginDynamicDL(GXDLInfo* info);
void EndDynamicDL(GXDLInfo* info);
