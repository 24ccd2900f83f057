#include "BitPack.h"

namespace {
// The byte index is an 8-bit value: a set never reaches past 256 bytes.
inline u8 ByteIndex(u16 n) { return static_cast<u8>(n >> 3); }
inline u8 BitMask(u16 n) { return static_cast<u8>(1u << (n & 7)); }
}  // namespace

bool BitPackCheck(const u8* bits, u16 count, u16 n) {
    if (n >= count)
        return false;
    return (bits[ByteIndex(n)] & BitMask(n)) != 0;
}

void BitPackSet(u8* bits, u16 count, u16 n, bool value) {
    if (n >= count)
        return;
    if (value)
        bits[ByteIndex(n)] |= BitMask(n);
    else
        bits[ByteIndex(n)] &= static_cast<u8>(~BitMask(n));
}
