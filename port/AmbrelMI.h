// Memory copy and fill (MI_), under the handheld SDK's names: source before
// destination, sizes in bytes.
//
// The 16- and 32-bit loops move whole units (callers pass multiples of 2 or 4;
// a trailing odd byte is not touched) and always run forward, so an overlapping
// copy toward higher addresses repeats the first units as on the handheld. The
// DMA channels do not exist here: synchronous DMA copies and fills happen at
// once on the processor, asynchronous ones transfer nothing.
#pragma once
#include "AmbrelTypes.h"

typedef void (*MIDmaCallback)(void* arg);

// DMA source direction bits, as MIi_CheckDma0SourceAddress takes them.
enum : u32 {
    MI_DMA_SRC_INC = 0,
    MI_DMA_SRC_DEC = 0x800000,
    MI_DMA_SRC_FIX = 0x1000000,
};

void MI_Init();

void MIi_CpuCopy16(const void* src, void* dest, u32 size);
void MIi_CpuCopy32(const void* src, void* dest, u32 size);
void MIi_CpuCopyFast(const void* src, void* dest, u32 size);
void MIi_CpuClear16(u16 data, void* dest, u32 size);
void MIi_CpuClear32(u32 data, void* dest, u32 size);
void MIi_CpuClearFast(u32 data, void* dest, u32 size);

void MI_CpuCopy8(const void* src, void* dest, u32 size);
void MI_CpuFill8(void* dest, u8 data, u32 size);

void MI_DmaCopy16(u32 dmaNo, const void* src, void* dest, u32 size);
void MI_DmaCopy32(u32 dmaNo, const void* src, void* dest, u32 size);
void MI_DmaFill16(u32 dmaNo, void* dest, u16 data, u32 size);
void MI_DmaFill32(u32 dmaNo, void* dest, u32 data, u32 size);

void MI_Copy16B(const void* src, void* dest);
void MI_Copy32B(const void* src, void* dest);
void MI_Copy36B(const void* src, void* dest);
void MI_Copy48B(const void* src, void* dest);
void MI_Copy64B(const void* src, void* dest);
void MI_Copy128B(const void* src, void* dest);
void MI_Zero32B(void* dest);
void MI_Zero36B(void* dest);
void MI_Zero48B(void* dest);
void MI_Zero64B(void* dest);

// Transfer nothing.
void MI_DmaCopy32Async(u32 dmaNo, const void* src, void* dest, u32 size, MIDmaCallback callback, void* arg);
void MI_DmaFill32Async(u32 dmaNo, void* dest, u32 data, u32 size, MIDmaCallback callback, void* arg);
void MI_DmaCopy16Async(u32 dmaNo, const void* src, void* dest, u32 size, MIDmaCallback callback, void* arg);
void MI_DmaFill16Async(u32 dmaNo, void* dest, u16 data, u32 size, MIDmaCallback callback, void* arg);
void MI_DmaSend32(u32 dmaNo, const void* src, volatile void* dest, u32 size);
void MI_DmaSend16(u32 dmaNo, const void* src, volatile void* dest, u32 size);
void MI_DmaSend32Async(u32 dmaNo, const void* src, volatile void* dest, u32 size, MIDmaCallback callback, void* arg);
void MI_DmaSend16Async(u32 dmaNo, const void* src, volatile void* dest, u32 size, MIDmaCallback callback, void* arg);
void MIi_CpuSend16(const void* src, volatile void* dest, u32 size);
void MIi_CpuSend32(const void* src, volatile void* dest, u32 size);
void MIi_DmaSetParams(u32 dmaNo, u32 src, u32 dest, u32 ctrl);
void MIi_DmaSetParams_wait(u32 dmaNo, u32 src, u32 dest, u32 ctrl);
void MIi_DmaSetParams_noInt(u32 dmaNo, u32 src, u32 dest, u32 ctrl);
void MIi_DmaSetParams_wait_noInt(u32 dmaNo, u32 src, u32 dest, u32 ctrl);
void MI_WaitDma(u32 dmaNo);
void MI_StopDma(u32 dmaNo);
void MIi_CheckAnotherAutoDMA(u32 dmaNo, u32 dmaType);
BOOL MI_IsDmaBusy(u32 dmaNo);

// For channel 0 only: a source region (the top byte of the handheld address)
// of the I/O area 0x04 or at or above 0x08, at either end of the transfer,
// ends the application through OS_Terminate.
void MIi_CheckDma0SourceAddress(u32 dmaNo, u32 src, u32 size, u32 dir);
