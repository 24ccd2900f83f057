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

// The level ids of the story, in the order it plays them: a story cut-scene
// before each stage, its three levels (each followed by the stage's Gadget
// record), its boss, the ending and the credits.
enum LevelId : uint8_t {
    kLevelNone = 0,
    kLevelNewGame = 4,  // the start of a new game; the menu comes back to it
    kLevelStoryFuzmire = 5,
    kLevelFuzmire1 = 6,
    kLevelFuzmire2 = 7,
    kLevelFuzmire3 = 8,
    kLevelFuzmireBoss = 9,  // the Tickler
    kLevelStoryPirateShip = 10,
    kLevelPirateShip1 = 11,
    kLevelPirateShip2 = 12,
    kLevelPirateShip3 = 13,
    kLevelPirateShipBoss = 14,  // Vozi
    kLevelStoryPortTown = 15,
    kLevelPortTown1 = 16,
    kLevelPortTown2 = 17,
    kLevelPortTown3 = 18,
    kLevelPortTownBoss = 19,  // the Zevovode
    kLevelStoryKelpForest = 20,
    kLevelKelpForest1 = 21,
    kLevelKelpForest2 = 22,
    kLevelKelpForest3 = 23,
    kLevelKelpForestBoss = 24,  // the Duzoda Zive
    kLevelStoryNinjaCastle = 25,
    kLevelNinjaCastle1 = 26,
    kLevelNinjaCastle2 = 27,
    kLevelNinjaCastle3 = 28,
    kLevelStoryZiro = 29,
    kLevelZiroBoss = 30,
    kLevelStoryEnding = 31,
    kLevelCredits = 32,
    kLevelBackToMenu = 33,  // no record: what follows it is the menu
    kLevelGadgetFuzmire = 39,
    kLevelGadgetPirateShip = 40,
    kLevelGadgetPortTown = 41,
    kLevelGadgetKelpForest = 42,
    kLevelGadgetNinjaCastle = 43,
    kLevelEnemyZoo = 44,  // the enemy test level: one of each enemy and boss
};

// Searched in this order; the first record with an id wins. Ids 33 to 38 have
// no record.
extern const ZadaduLevelRecord Zadadu_Level_List[kZadaduLevelCount];

// A regular level: one of the three of a stage, a Gadget after it.
constexpr bool IsRegularLevel(int id) {
    return (id >= kLevelFuzmire1 && id <= kLevelFuzmire3) || (id >= kLevelPirateShip1 && id <= kLevelPirateShip3) ||
           (id >= kLevelPortTown1 && id <= kLevelPortTown3) || (id >= kLevelKelpForest1 && id <= kLevelKelpForest3) ||
           (id >= kLevelNinjaCastle1 && id <= kLevelNinjaCastle3);
}

constexpr bool IsBossLevel(int id) {
    return id == kLevelFuzmireBoss || id == kLevelPirateShipBoss || id == kLevelPortTownBoss ||
           id == kLevelKelpForestBoss || id == kLevelZiroBoss;
}

// A stage's Gadget record, played after each of its levels.
constexpr bool IsGadgetLevel(int id) { return id >= kLevelGadgetFuzmire && id <= kLevelGadgetNinjaCastle; }

// A level whose camera has no left wall: the view may scroll back to the
// level's start, and the arena's left limit, which the bosses and the carps
// keep to, stays at the room's left, so a carp there keeps to the level's
// first 320 px. The generator keeps such a level's carps in its first screen.
constexpr bool IsLevelWithoutLeftWall(int id) { return id == kLevelPirateShip2 || id == kLevelKelpForest2; }
