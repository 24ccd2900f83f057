// Memory copy and fill.
#include "AmbrelMI.h"

#include <cstring>

// Copies and fills memory on the processor through two templates, CopyForward and FillUnits, which
// the CPU, synchronous DMA and fixed-size functions call with a unit width and a byte count. The
// channel number plays no part in those transfers, and they are finished when the call returns.
// The asynchronous, send and register-level functions have empty bodies, so a callback given to
// them is not called. MIi_CheckDma0SourceAddress stands apart: it moves nothing and only tests
// addresses.
extern "C" void OS_Terminate();

namespace {

// Unit-by-unit forward loops; memcpy per unit keeps unaligned buffers legal.
template <typename Unit>
void CopyForward(const void* src, void* dest, u32 size) {
    const u8* s = static_cast<const u8*>(src);
    u8* d = static_cast<u8*>(dest);
    // The division drops any remainder: a size of 7 with u32 units gives n = 1, so 4 bytes move
    // and 3 stay as they were. A size below one unit moves nothing.
    for (u32 n = size / sizeof(Unit); n > 0; --n, s += sizeof(Unit), d += sizeof(Unit)) {
        // The whole unit is read into v before any of it is written, so buffers that overlap
        // within one unit still pass that unit on intact.
        Unit v;
        std::memcpy(&v, s, sizeof(Unit));
        std::memcpy(d, &v, sizeof(Unit));
    }
}

template <typename Unit>
void FillUnits(Unit value, void* dest, u32 size) {
    u8* d = static_cast<u8*>(dest);
    // Rounds down as CopyForward does: a 10-byte fill with u32 units writes 8 bytes.
    for (u32 n = size / sizeof(Unit); n > 0; --n, d += sizeof(Unit))
        std::memcpy(d, &value, sizeof(Unit));
}

}  // namespace

void MI_Init() {}

void MIi_CpuCopy16(const void* src, void* dest, u32 size) { CopyForward<u16>(src, dest, size); }
void MIi_CpuCopy32(const void* src, void* dest, u32 size) { CopyForward<u32>(src, dest, size); }
// Uses the same one-word loop as the 32-bit copy, so a size that is a multiple of 4 is enough
// here.
void MIi_CpuCopyFast(const void* src, void* dest, u32 size) { CopyForward<u32>(src, dest, size); }
void MIi_CpuClear16(u16 data, void* dest, u32 size) { FillUnits<u16>(data, dest, size); }
void MIi_CpuClear32(u32 data, void* dest, u32 size) { FillUnits<u32>(data, dest, size); }
void MIi_CpuClearFast(u32 data, void* dest, u32 size) { FillUnits<u32>(data, dest, size); }

void MI_CpuCopy8(const void* src, void* dest, u32 size) { CopyForward<u8>(src, dest, size); }
void MI_CpuFill8(void* dest, u8 data, u32 size) { FillUnits<u8>(data, dest, size); }

void MI_DmaCopy16(u32 dmaNo, const void* src, void* dest, u32 size) { MIi_CpuCopy16(src, dest, size); }
void MI_DmaCopy32(u32 dmaNo, const void* src, void* dest, u32 size) { MIi_CpuCopy32(src, dest, size); }
void MI_DmaFill16(u32 dmaNo, void* dest, u16 data, u32 size) { MIi_CpuClear16(data, dest, size); }
void MI_DmaFill32(u32 dmaNo, void* dest, u32 data, u32 size) { MIi_CpuClear32(data, dest, size); }

// The fixed sizes below are multiples of 4, so whole words cover them exactly: 36 bytes are 9
// words.
void MI_Copy16B(const void* src, void* dest) { CopyForward<u32>(src, dest, 16); }
void MI_Copy32B(const void* src, void* dest) { CopyForward<u32>(src, dest, 32); }
void MI_Copy36B(const void* src, void* dest) { CopyForward<u32>(src, dest, 36); }
void MI_Copy48B(const void* src, void* dest) { CopyForward<u32>(src, dest, 48); }
void MI_Copy64B(const void* src, void* dest) { CopyForward<u32>(src, dest, 64); }
void MI_Copy128B(const void* src, void* dest) { CopyForward<u32>(src, dest, 128); }
void MI_Zero32B(void* dest) { FillUnits<u32>(0, dest, 32); }
void MI_Zero36B(void* dest) { FillUnits<u32>(0, dest, 36); }
void MI_Zero48B(void* dest) { FillUnits<u32>(0, dest, 48); }
void MI_Zero64B(void* dest) { FillUnits<u32>(0, dest, 64); }

void MI_DmaCopy32Async(u32 dmaNo, const void* src, void* dest, u32 size, MIDmaCallback callback, void* arg) {}
void MI_DmaFill32Async(u32 dmaNo, void* dest, u32 data, u32 size, MIDmaCallback callback, void* arg) {}
void MI_DmaCopy16Async(u32 dmaNo, const void* src, void* dest, u32 size, MIDmaCallback callback, void* arg) {}
void MI_DmaFill16Async(u32 dmaNo, void* dest, u16 data, u32 size, MIDmaCallback callback, void* arg) {}
void MI_DmaSend32(u32 dmaNo, const void* src, volatile void* dest, u32 size) {}
void MI_DmaSend16(u32 dmaNo, const void* src, volatile void* dest, u32 size) {}
void MI_DmaSend32Async(u32 dmaNo, const void* src, volatile void* dest, u32 size, MIDmaCallback callback, void* arg) {}
void MI_DmaSend16Async(u32 dmaNo, const void* src, volatile void* dest, u32 size, MIDmaCallback callback, void* arg) {}
void MIi_CpuSend16(const void* src, volatile void* dest, u32 size) {}
void MIi_CpuSend32(const void* src, volatile void* dest, u32 size) {}
void MIi_DmaSetParams(u32 dmaNo, u32 src, u32 dest, u32 ctrl) {}
void MIi_DmaSetParams_wait(u32 dmaNo, u32 src, u32 dest, u32 ctrl) {}
void MIi_DmaSetParams_noInt(u32 dmaNo, u32 src, u32 dest, u32 ctrl) {}
void MIi_DmaSetParams_wait_noInt(u32 dmaNo, u32 src, u32 dest, u32 ctrl) {}
void MI_WaitDma(u32 dmaNo) {}
void MI_StopDma(u32 dmaNo) {}
void MIi_CheckAnotherAutoDMA(u32 dmaNo, u32 dmaType) {}
// A synchronous transfer is complete before its call returns and the other calls start nothing, so
// a caller polling this leaves its loop at once.
BOOL MI_IsDmaBusy(u32 dmaNo) { return FALSE; }

void MIi_CheckDma0SourceAddress(u32 dmaNo, u32 src, u32 size, u32 dir) {
    if (dmaNo != 0)
        return;
    // With a fixed source, or any dir value other than the two tested below, end stays equal to
    // src.
    u32 end = src;
    if (dir == MI_DMA_SRC_INC)
        end = src + size;
    else if (dir == MI_DMA_SRC_DEC)
        end = src - size;
    auto forbidden = [](u32 address) {
        // The shift leaves the top byte: 0x02400000 gives 0x02 and passes, while 0x04000130 gives
        // 0x04 and is refused.
        const u32 region = address >> 24;
        return region == 0x04 || region >= 0x08;
    };
    if (forbidden(src) || forbidden(end))
        OS_Terminate();
}
