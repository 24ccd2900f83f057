// Bob Jenkins' lookup2 hash ("hash(k, length, initval)"), the hash of the
// file cache's names and of the engine's resource caches' 4-byte keys.
#pragma once
#include "AmbrelTypes.h"

namespace Lookup2 {

u32 Hash(const void* key, u32 length, u32 initval);

// The 4-byte key form of the resource caches: the value's bytes taken
// little-endian, length 4.
u32 HashWord(u32 key, u32 initval = 0);

}  // namespace Lookup2
