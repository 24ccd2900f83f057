// A run/literal coder for bit streams such as masks. Bit p of a buffer is bit
// p % 8 of byte p / 8; fields go least significant bit first.
//
// A run is flag 0, count (runBits bits) and the bit value: count + runBits
// copies of it. A literal is flag 1, count (litBits bits) and count + 1 bits
// as they are. runBits must be 1 to kMaxFieldBits and litBits 0 to
// kMaxFieldBits; other widths encode and decode nothing.
#pragma once
#include "AmbrelTypes.h"

enum : u32 { kBitRleMaxFieldBits = 16 };

// Encodes the source bits [srcBitStart, srcBitEnd) at dstBitStart, writing
// at most dstBitCapacity bits; returns the bits written.
u32 BitRleEncode(const u8* src, u32 srcBitStart, u32 srcBitEnd, u8* dst, u32 dstBitStart, u32 dstBitCapacity,
                 u32 runBits, u32 litBits);
// Decodes the records in [srcBitStart, srcBitEnd) into at most dstBitCount
// bits from dstBitStart; a record cut off by the end of the source stops the
// decoding. Only the bits written change. Returns the bits written.
u32 BitRleDecode(const u8* src, u32 srcBitStart, u32 srcBitEnd, u8* dst, u32 dstBitStart, u32 dstBitCount, u32 runBits,
                 u32 litBits);
// The bits BitRleEncode would write with unlimited capacity.
u32 CalcBitRleEncodeSize(const u8* src, u32 srcBitStart, u32 srcBitEnd, u32 runBits, u32 litBits);
