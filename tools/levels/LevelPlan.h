// What the sample levels' writer and their check share: the play-field's
// rooms, band and collision types, the spawner's object types, what a
// level's walk may leave out, and what each level brings to life (its
// layout, in LevelCast.cpp).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "DataGen.h"
#include "formats/FmtLayer.h"
#include "formats/FmtTypeSet.h"
#include "platformer/AutoStartTypes.h"
#include "platformer/MainGameFiles.h"

namespace DataGen {

const int kTypeCount = 16;
const int kSolid = 10;
const int kOneWay = 3;
// Hills for the level layouts to place: a surface rising one pixel a column
// from the cell's bottom row to its top (the last column's height comes from
// the second set), and the body under it.
const int kHillSurfaceType = 4;
const int kHillBodyType = 5;

HillType HillSurface();

// Every generated map: twelve submaps across, one down (3072 x 256 pixels).
const int kSubmapsWide = 12, kSubmapsHigh = 1;
const int kCols = 16 * kSubmapsWide, kRows = 16 * kSubmapsHigh;

// Rooms are a screen high from y 0. Room 0 is the long walk of a level,
// room 1 one screen wide: a boss's arena or the Gadgets' open field.
const int kRoomHeight = 240;
const Box kRooms[2] = {{0, 0, 2560, kRoomHeight}, {2624, 0, 2944, kRoomHeight}};
const int kRoomCols[2][2] = {{0, 160}, {164, 184}};  // first column, one past the last

// The walking band: solid cells above (row 7) and the floor below (row 13
// on), so actors walk on depth lines from y 128 to y 207; the screen's rows
// 208 to 239 show the floor only.
const int kCeilingRow = 7;
const int kFloorRow = 13;  // the floor's surface, y 208
const int kBandTop = 16 * (kCeilingRow + 1), kBandBottom = 16 * kFloorRow - 1;
const int kStartLine = 160;  // the start rects' top: where the hero starts
const int kLaneDepth = 24;   // kept free along the band's bottom

// Start rects: rect 0 in room 0 near its left; rect 1 in the left third of
// room 1 on the band, or for the Gadgets' field centred 160 px into the room
// and 150 px below its top: the hero stands at screen (160, 150), above the
// Gadgets' lower banners, with room for their answer texts below the upper ones.
const Box kRect0{32, kStartLine, 95, kBandBottom};
const Box kRect1Band{2656, kStartLine, 2719, kBandBottom};
const Box kRect1Gadget{2624 + 129, 140, 2624 + 191, 160};
const int kStartX = (kRect0.left + kRect0.right) / 2;

// What room 1 of a play-field is for.
enum class RoomKind { Plain, Boss, Gadget };

// ---- What each level's play-field brings to life ------------------------------
//
// Autostart records in the level's start room, in x order. A regular level:
// the props of its record (a wooden crate hiding small health on the start
// line just right of the start; between the arenas props hiding the other
// pickups and a standing prop), its hooks, two arenas (a lock and the
// enemies that wait for it), its free enemies, and the level end at the
// room's far end. Boss levels hold their boss, the props of their record and
// the level end. Object types and animation names are the spawner's.

// The spawner's own numbers for its object types.
enum : uint16_t {
    kTypeAnchovy = AutoStartType::kAnchovy,
    kTypeCrate = AutoStartType::kBreakableFirst,  // wooden breakables 9-11
    kTypeBarrel = 12,                             // breakables hiding the other pickups 12-15
    kTypeBarrier = 16,                            // a prop that stands in the way, 16-21
    kTypeCarp = AutoStartType::kCarp,
    kTypeEel = AutoStartType::kEel,
    kTypeDuzodaZive = AutoStartType::kDuzodaZive,
    kTypeHook = AutoStartType::kHookFirst,
    kTypeHook2 = AutoStartType::kHookLast,
    kTypeIkuzo = AutoStartType::kIkuzo,
    kTypeJellyfish = AutoStartType::kJellyfish,
    kTypeLock = AutoStartType::kLock,
    kTypeVozi = AutoStartType::kVozi,
    kTypeZevovode = AutoStartType::kZevovode,
    kTypeRedSnapper = AutoStartType::kRedSnapper,
    kTypeSkeletonTuna = AutoStartType::kSkeletonTuna,
    kTypeTickler = AutoStartType::kTickler,
    kTypeZiro = AutoStartType::kZiro,
    kTypeWillie = AutoStartType::kWillie,
    kTypeYoush = AutoStartType::kYoush,
};
// What a prop hides (its parameter 1).
const uint8_t kHidesNothing = 0;
const uint8_t kHidesSmallHealth = 1;
const uint8_t kHidesLargeHealth = 2;
const uint8_t kHidesSpecialEnergy = 3;
const uint8_t kHidesPowerGloves = 4;
const uint8_t kArenaEnemy = 1;

// clang-format off
inline constexpr uint16_t kEnemyTypes[] = {kTypeAnchovy, kTypeCarp, kTypeEel, kTypeIkuzo, kTypeJellyfish, kTypeRedSnapper,
                                kTypeSkeletonTuna, kTypeWillie, kTypeYoush};
inline constexpr uint16_t kBossTypes[] = {kTypeDuzodaZive, kTypeVozi, kTypeZevovode, kTypeTickler, kTypeZiro};
// clang-format on
bool IsEnemyType(uint16_t t);
bool IsBossType(uint16_t t);
// The resource index of the animation a record of this type names.
unsigned AnimOf(uint16_t type);

// Where the arenas' locks stand, right of the start point; each arena's
// enemies wait in the 320 pixels that end 32 pixels left of its lock.
const int kArenaLocks[2] = {kStartX + 850, kStartX + 1650};
const int kArenaWidth = 320, kArenaGap = 32;

// What a level's walk leaves out of the blocks and one-way platforms every
// walk otherwise has (flags): four blocks two cells wide on the band's top
// line (from columns 20, 52, 88 and 124, a few cells further by the
// layer's seed: near x 320, 832, 1408 and 1984) and three platforms four
// cells long on the line below (from columns 36, 100 and 140).
enum LeftOut : unsigned {
    kKeepsEveryBlock = 0,
    kNoBlock1 = 1,
    kNoBlock2 = 2,
    kNoBlock3 = 4,
    kNoBlock4 = 8,
    kNoPlatform1 = 16,
    kNoPlatform2 = 32,
    kNoPlatform3 = 64,
    // No block on the top line: a child who wanders up there walks into one
    // and pushes against it for minutes (one near the start stopped him in
    // the first screen), and an enemy going round the hero over the top line
    // sticks behind one inside an arena.
    kNoTopLineBlocks = kNoBlock1 | kNoBlock2 | kNoBlock3 | kNoBlock4,
    // No block on the back line of the first screen: a child walking right
    // up there was stopped by it for good, the view not moving, before any
    // enemy came.
    kNoFirstBlock = kNoBlock1,
    // No block or platform in the arenas' views: an enemy going round the
    // hero that runs into a block there, or a floating one that rises onto a
    // platform, never comes back to the hero's line, and the arena never
    // opens; over a one-way platform a willie is pushed up as fast as it
    // sinks toward a hero below, and hovers there.
    kClearArenas = 128,
};

// Whether level id preloads an enemy or hook of this type.
bool Preloads(int id, uint16_t type);
// The boss a boss level preloads, or 0.
uint16_t BossOf(int id);
// Whether a level keeps its carps in its first screen.
bool CarpsFirstScreen(int id);
// What the walk of a regular level leaves out; nothing for a level with
// no layout record.
std::optional<unsigned> WalkLeavesOut(int id);
// What a level puts in its start room of its play-field; a level without
// its layout record is named.
void AddLevelCast(const std::string& file, int id, int room, std::vector<AutoStart>& out, Report& report);

// ---- The sample game screen
// It scrolls a level's backdrop with its own scene. Its layer also loads as a
// collision layer, which needs a type set.
inline bool IsSampleScreenLayer(const std::string& file) { return file == MainGameFiles::kLayer; }

}  // namespace DataGen
