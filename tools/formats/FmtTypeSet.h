// COLLISION_TYPESET files (.typ): the shapes of the collision types a
// play-field's cells name. Little-endian: u32 record count at 0, then 72-byte
// records (u32 type number, u32 word 1 whose bits from bit 10 up are the hill
// kinds, u8[16] heights, 16 zero bytes, u8[16] second heights, 16 zero
// bytes). A hill's heights are its surface in each pixel column of the cell,
// measured down from the cell's top row; a column whose height is 0 takes the
// second set's.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "DataGen.h"

namespace DataGen {

const uint32_t kHillKindShift = 10;
const uint32_t kHillSurface = 1;  // the walkable top of a hill
const uint32_t kHillBody = 16;    // the cells under it

struct HillType {
    uint32_t type;
    uint32_t kinds;  // kHillSurface, kHillBody
    uint8_t heights[16];
    uint8_t second[16];
};

// Types 0 to count - 1, flat except the hills given.
Bytes BuildTypeSet(uint32_t count, const std::vector<HillType>& hills);
// Types 0 to count - 1, none of them a hill.
Bytes BuildFlatTypeSet(uint32_t count);

// The hill kinds of a record (word 1 >> 10) and the height of column c, the
// second set's where the first is 0; the file must hold the record.
uint32_t TypeSetKinds(const Bytes& file, uint32_t type);
int TypeSetHeight(const Bytes& file, uint32_t type, int column);

// Reports what keeps the file at path from loading as a type set with at
// least minTypes records, and hill records that are not a known kind or whose
// surface leaves the cell; true if nothing.
bool CheckTypeSet(const std::string& path, const Bytes& file, uint32_t minTypes, Report& report);

}  // namespace DataGen
