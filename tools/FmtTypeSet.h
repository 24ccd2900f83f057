// COLLISION_TYPESET files (.typ): the shapes of the collision types a
// play-field's cells name. Little-endian: u32 record count at 0, then 72-byte
// records (u32 type number, u32 hill bits, u8[16] heights, 16 zero bytes,
// u8[16] second heights, 16 zero bytes).
#pragma once
#include <cstdint>
#include <string>

#include "DataGen.h"

namespace DataGen {

// Types 0 to count - 1, none of them a hill.
Bytes BuildFlatTypeSet(uint32_t count);
// Reports what keeps the file at path from loading as a type set with at
// least minTypes records; true if nothing.
bool CheckTypeSet(const std::string& path, const Bytes& file, uint32_t minTypes, Report& report);

}  // namespace DataGen
