// Little-endian fields read at a byte offset: the data files and the save
// block store every multi-byte number this way, whatever the host's order,
// and their fields need not be aligned.
#pragma once
#include "AmbrelTypes.h"

inline u16 ReadLE16(const u8* p) { return static_cast<u16>(p[0] | p[1] << 8); }

inline u32 ReadLE32(const u8* p) {
    return static_cast<u32>(p[0]) | static_cast<u32>(p[1]) << 8 | static_cast<u32>(p[2]) << 16 |
           static_cast<u32>(p[3]) << 24;
}
