// The built-in level table: one record per level id naming the scene, the two
// layers and the music that the platformer, the Gadgets and the cut-scene
// player load for it.
//
// This header and LevelTable.cpp use nothing of the engine or the platform, so
// the sample-data generator compiles the same table and writes exactly the
// files that the game will open.
#pragma once
#include <cstdint>

// One level record: 259 bytes, packed (the record is copied whole into
// callers' buffers, so its size is part of the contract).
#pragma pack(push, 1)
struct ZadaduLevelRecord {
    uint8_t id;
    char scene[64];   // scene file name; empty for cut-scene records
    char layer0[64];  // layer loaded on background 0
    char layer1[64];  // layer loaded on background 1
    char music[64];   // music file name
    uint8_t startRoom;
    uint8_t startRect;  // rectangle where the hero starts
};
#pragma pack(pop)
static_assert(sizeof(ZadaduLevelRecord) == 259, "a level record is 259 bytes");

const int kZadaduLevelCount = 36;

// Searched in this order; the first record with an id wins. Ids 33 to 38 have
// no record.
extern const ZadaduLevelRecord Zadadu_Level_List[kZadaduLevelCount];
