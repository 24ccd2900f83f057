// The sample levels: every record of the game's level table gets its scene,
// its two layers (the first always the play-field, with collision types in
// its cells and two start rects standing on the floor; the second a backdrop)
// and their tilesets, and the collision type set "types.typ". Names come from
// the game's own tables: the level table for scenes and layers, the resource
// name table for tilesets and the type set. Only the content lives here; the
// files are written by the format units.
#include "Levels.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LevelTable.h"
#include "ResourcesFiles.h"
#include "art/LevelArt.h"
#include "enemies/EnemyFrames.h"
#include "formats/FmtLayer.h"
#include "formats/FmtScene.h"
#include "formats/FmtTileset.h"
#include "formats/FmtTypeSet.h"
#include "platformer/AutoStartTypes.h"
#include "platformer/LevelPreloads.h"
#include "platformer/MainGameFiles.h"

namespace DataGen {

namespace {

const int kTypeCount = 16;
const int kSolid = 10;
const int kOneWay = 3;
// Hills for the level layouts to place: a surface rising one pixel a column
// from the cell's bottom row to its top (the last column's height comes from
// the second set), and the body under it.
const int kHillSurfaceType = 4;
const int kHillBodyType = 5;

HillType HillSurface() {
    HillType h{static_cast<uint32_t>(kHillSurfaceType), kHillSurface, {}, {}};
    for (int c = 0; c < 15; ++c)
        h.heights[c] = static_cast<uint8_t>(15 - c);
    h.second[15] = 1;
    return h;
}
const HillType kHillBodyRecord{static_cast<uint32_t>(kHillBodyType), kHillBody, {}, {}};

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

struct TypeAnim {
    uint16_t type;
    const char* anim;
};
// clang-format off
const TypeAnim kTypeAnims[] = {
    {kTypeAnchovy,      anim::anchovy_punk::kFile},
    {kTypeCarp,         anim::carp::kFile},
    {kTypeEel,          anim::eel::kFile},
    {kTypeDuzodaZive,   anim::duzoda_zive::kFile},
    {kTypeHook,         AutoStartType::kHookFile},
    {kTypeHook2,        AutoStartType::kHookFile},
    {kTypeIkuzo,        anim::ikuzo::kFile},
    {kTypeJellyfish,    anim::jellyfish::kFile},
    {kTypeLock,         AutoStartType::kLockFile},
    {kTypeVozi,         anim::vozi::kFile},
    {kTypeZevovode,     anim::zevovode::kFile},
    {kTypeRedSnapper,   anim::red_snapper::kFile},
    {kTypeSkeletonTuna, anim::skeleton_tuna::kFile},
    {kTypeTickler,      anim::tickler::kFile},
    {kTypeZiro,         anim::ziro::kFile},
    {kTypeWillie,       anim::willie::kFile},
    {kTypeYoush,        anim::yoush::kFile},
};
const uint16_t kEnemyTypes[] = {kTypeAnchovy, kTypeCarp, kTypeEel, kTypeIkuzo, kTypeJellyfish, kTypeRedSnapper,
                                kTypeSkeletonTuna, kTypeWillie, kTypeYoush};
const uint16_t kBossTypes[] = {kTypeDuzodaZive, kTypeVozi, kTypeZevovode, kTypeTickler, kTypeZiro};
// clang-format on
bool IsEnemyType(uint16_t t) {
    return std::find(std::begin(kEnemyTypes), std::end(kEnemyTypes), t) != std::end(kEnemyTypes);
}
bool IsBossType(uint16_t t) {
    return std::find(std::begin(kBossTypes), std::end(kBossTypes), t) != std::end(kBossTypes);
}

unsigned AnimOf(uint16_t type) {
    for (const TypeAnim& t : kTypeAnims)
        if (t.type == type)
            return ResourceIndex(t.anim);
    return ResourceIndex(AutoStartType::kBreakablesFile);  // props 9-21
}

AutoStart Record(uint16_t type, int x, int y) {
    AutoStart a;
    a.objectType = type;
    a.x = x;
    a.y = y;
    a.anim = AnimOf(type);
    return a;
}
AutoStart Enemy(uint16_t type, int x, int y, uint8_t arena) {
    AutoStart e = Record(type, x, y);
    e.param2 = arena;
    e.flags = AutoStartType::kFlipH;  // facing the hero, who comes from the left
    return e;
}
AutoStart Lock(int x, int y, bool levelEnd) {
    AutoStart l = Record(kTypeLock, x, y);
    l.param1 = levelEnd ? AutoStartType::kLockLevelEnd : AutoStartType::kLockArena;
    l.param2 = levelEnd ? AutoStartType::kAxisY : AutoStartType::kAxisX;
    return l;
}

// ---- Where things stand in a regular level's walk

// The depth lines the layouts place enemies and props on (feet), besides
// the start line the hero starts on.
const int kUpperLine = 150, kFrontLine = 190, kMiddleLine = 170;
const int kDepths[3] = {kUpperLine, kFrontLine, kMiddleLine};

// Where the arenas' locks stand, right of the start point; each arena's
// enemies wait in the 320 pixels that end 32 pixels left of its lock.
const int kArenaLocks[2] = {kStartX + 850, kStartX + 1650};
const int kArenaWidth = 320, kArenaGap = 32;
// The left of the view arena a's lock holds.
int ArenaLeft(int a) { return kArenaLocks[a] - kArenaGap - kArenaWidth; }
// The lock of a level's opening fight: the view it holds reaches 35 px past
// the first screen (held on the first screen alone, the carp charged a hero
// with no room to step aside, and beat a child in 3 of 4 seeds).
const int kOpeningLock = kArenaWidth + kArenaGap + 35;

// One enemy (or hazard) of a level and where it stands: x from the left of
// its arena's view for an arena's enemy, in the room for any other; y its
// depth line.
struct Foe {
    uint16_t kind;
    int x, y;
};

// An arena's three places across its view, from its left: a third enemy
// waits in view at the right, in front of a hero coming in.
Foe Spot1(uint16_t kind) { return {kind, 150, kUpperLine}; }
Foe Spot2(uint16_t kind) { return {kind, 230, kFrontLine}; }
Foe Spot3(uint16_t kind) { return {kind, 290, kMiddleLine}; }
// The first level of each stage is a child's first go at its enemies:
// every enemy meets a hero walking right in front of him. An arena holds
// one enemy in view that waits for him on his way (one that keeps to the
// side he faces), and one that walks in from past the arena's right edge
// once the lock holds (an enemy coming from there takes the free side in
// front of him); the free enemies come one at a time.
// The waiting enemy stands near the view's right edge, where a willie
// backing off from the hero stays in front of him.
Foe Waiting(uint16_t kind) { return {kind, 250, kStartLine}; }
// The view a lock holds ends 32 px left of its record; an enemy 18 px past
// that edge is out of view when the lock comes, and in view a few steps
// later.
Foe WalkingIn(uint16_t kind) { return {kind, kArenaWidth + 18, kFrontLine}; }

// Free enemies: two places between the arenas and two after the second,
// about a screen apart (a floater that follows the hero waits after the
// second arena, so it does not join that arena's fight from behind), and a
// row of places 60 px apart from 100 px past the first arena's lock.
const int kFreeA = kArenaLocks[0] + 100, kFreeB = kArenaLocks[0] + 400, kFreeC = kArenaLocks[1] + 100,
          kFreeD = kArenaLocks[1] + 400;
int AfterFirstArena(int i) { return kArenaLocks[0] + 100 + 60 * i; }
// A free enemy standing in arena a's view, at its right: it comes in ahead
// of the hero and is at him some 40 updates before the lock closes. Running
// before the arena's own enemies, it takes the first attack slot, the one
// on the hero's far side; a red snapper asking after it gets the side he
// faces.
Foe InArenaView(int a, uint16_t kind) { return {kind, ArenaLeft(a) + 290, kStartLine}; }

// A prop, where it stands and what it hides.
struct Prop {
    uint16_t type;
    int x, y;
    uint8_t hides;
};
// Every regular level's props: the crate hiding small health on the start
// line just right of the start, then between the arenas the props hiding
// large health, special energy and the power gloves, and a standing prop.
const Prop kStartCrate{kTypeCrate, kStartX + 80, kStartLine, kHidesSmallHealth};
const Prop kBarrier{kTypeBarrier, kArenaLocks[0] + 420, 140, kHidesNothing};
// clang-format off
const std::vector<Prop> kPropsOnTheLines = {
    kStartCrate,
    {kTypeBarrel,     kArenaLocks[0] + 320, kUpperLine,  kHidesLargeHealth},
    {kTypeBarrel + 1, kArenaLocks[0] + 350, kFrontLine,  kHidesSpecialEnergy},
    {kTypeBarrel + 2, kArenaLocks[0] + 380, kMiddleLine, kHidesPowerGloves},
    kBarrier,
};
// A stage's first level: the props hiding large health and the power gloves
// stand on the start line, where a player who only walks right and presses
// B breaks them.
const std::vector<Prop> kPropsOnTheStartLine = {
    kStartCrate,
    {kTypeBarrel,     kArenaLocks[0] + 320, kStartLine, kHidesLargeHealth},
    {kTypeBarrel + 1, kArenaLocks[0] + 350, kFrontLine, kHidesSpecialEnergy},
    {kTypeBarrel + 2, kArenaLocks[0] + 380, kStartLine, kHidesPowerGloves},
    kBarrier,
};
// The large health in the first screen, on the upper line.
const std::vector<Prop> kPropsHealthFirst = {
    kStartCrate,
    {kTypeBarrel,     kStartX + 240,        kUpperLine,  kHidesLargeHealth},
    {kTypeBarrel + 1, kArenaLocks[0] + 350, kFrontLine,  kHidesSpecialEnergy},
    {kTypeBarrel + 2, kArenaLocks[0] + 380, kMiddleLine, kHidesPowerGloves},
    kBarrier,
};
// Level 6: the large health waits just past the second arena. Between the
// arenas a child took it after the ikuzo's blows, and the yoush and the
// anchovy of the second arena then cost him about a life a go.
const std::vector<Prop> kPropsHealthPastTheArenas = {
    kStartCrate,
    {kTypeBarrel,     kArenaLocks[1] + 100, kStartLine, kHidesLargeHealth},
    {kTypeBarrel + 1, kArenaLocks[0] + 350, kFrontLine, kHidesSpecialEnergy},
    {kTypeBarrel + 2, kArenaLocks[0] + 380, kStartLine, kHidesPowerGloves},
    kBarrier,
};
// clang-format on
// The two fish hooks, hanging 25 px below the start line.
const std::vector<Foe> kHooks = {{kTypeHook, kStartX + 400, kStartLine + 25},
                                 {kTypeHook2, kStartX + 470, kStartLine + 25}};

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

// A regular level's layout, one record a level, written field by field:
//   Opening                  the carps a lock just past the first screen
//                            holds the view for, in a level whose carps keep
//                            to the first screen (x in the room);
//   FirstArena, SecondArena  the enemies each arena's lock holds the view for
//                            (x from the arena's left);
//   Free                     the enemies that wait for no lock, anywhere on
//                            the walk (x in the room), in an arena's view too;
//   Props                    the props and the health and other pickups they
//                            hide;
//   Hooks                    the hazards over the walk (a level's hooks must
//                            be preloaded by it);
//   LeaveOut                 the blocks and platforms its walk leaves out.
// Every enemy kind a level places must be one its preload row loads.
struct RegularLevel {
    LevelId id;
    std::vector<Foe> opening;
    std::vector<Foe> arenas[2];
    std::vector<Foe> free;
    std::vector<Prop> props = kPropsOnTheLines;
    std::vector<Foe> hooks;
    unsigned leftOut = kKeepsEveryBlock;

    RegularLevel& Opening(std::vector<Foe> f) { return Set(opening, std::move(f)); }
    RegularLevel& FirstArena(std::vector<Foe> f) { return Set(arenas[0], std::move(f)); }
    RegularLevel& SecondArena(std::vector<Foe> f) { return Set(arenas[1], std::move(f)); }
    RegularLevel& Free(std::vector<Foe> f) { return Set(free, std::move(f)); }
    RegularLevel& Props(std::vector<Prop> p) { return Set(props, std::move(p)); }
    RegularLevel& Hooks(std::vector<Foe> h) { return Set(hooks, std::move(h)); }
    RegularLevel& LeaveOut(unsigned flags) {
        leftOut = flags;
        return *this;
    }

private:
    template <class T>
    RegularLevel& Set(std::vector<T>& field, std::vector<T> value) {
        field = std::move(value);
        return *this;
    }
};
RegularLevel Level(LevelId id) {
    RegularLevel r;
    r.id = id;
    return r;
}

// clang-format off
const RegularLevel kRegularLevels[] = {
    // The new game's record: the course goes on from it to the story, so no
    // one plays its walk, and its level preloads nothing; written as a
    // level's all the same.
    Level(kLevelNewGame)
        .FirstArena({Spot1(kTypeAnchovy), Spot2(kTypeYoush)})
        .SecondArena({Spot1(kTypeYoush), Spot2(kTypeAnchovy)})
        .Free({{kTypeAnchovy, AfterFirstArena(0), kUpperLine}, {kTypeYoush, AfterFirstArena(1), kFrontLine}}),

    // ---- The swamp

    // A stage's first level (6, 11). A yoush or a tuna on the hero's line
    // and 150 px or more away waits for him to come nearer, and one given
    // the side in front of a hero at a locked view's right edge goes round
    // him and sticks half out of the view: alone in an arena, or waiting in
    // the first one, it did one or the other to players who only walk right
    // in up to 3 of 5 runs. So the yoush waits in the second arena beside an
    // anchovy, and the tuna near the first arena's right edge, off the start
    // line, with the ghost walking in behind it. One walking in from past
    // the right edge stood just outside the view, where a child cannot reach
    // it, and beat him every time. The ikuzo waits free just before the
    // props between the arenas: met after the second arena it cost the
    // child a life a go.
    Level(kLevelFuzmire1)
        .FirstArena({Waiting(kTypeAnchovy)})
        .SecondArena({{kTypeYoush, 130, kStartLine}, Spot2(kTypeAnchovy)})
        .Free({{kTypeIkuzo, AfterFirstArena(2), kStartLine}})
        .Props(kPropsHealthPastTheArenas)
        .LeaveOut(kNoTopLineBlocks | kClearArenas),
    // The later levels of each stage a little harder than its first, and
    // each stage a little harder than the one before, as measured by a
    // child who reacts late and misses guards. Their yoush waits in the
    // second arena beside an anchovy, as in level 6. The free enemies wait
    // past the second arena: one met before it came into it from behind,
    // took an attack slot there, and left the yoush the side in front of a
    // hero at the view's right edge, where going round him it stuck half
    // out of the view (4 of 5 runs of a masher).
    Level(kLevelFuzmire2)
        .FirstArena({Spot1(kTypeAnchovy), Spot2(kTypeAnchovy), Spot3(kTypeAnchovy)})
        .SecondArena({{kTypeYoush, 130, kStartLine}, Spot2(kTypeAnchovy)})
        .Free({{kTypeAnchovy, kFreeC, kUpperLine}})
        .LeaveOut(kNoTopLineBlocks),
    Level(kLevelFuzmire3)
        .FirstArena({Spot1(kTypeAnchovy), Spot2(kTypeAnchovy), Spot3(kTypeAnchovy)})
        .SecondArena({{kTypeYoush, 130, kStartLine}, Spot1(kTypeAnchovy), Spot2(kTypeAnchovy)})
        .Free({{kTypeAnchovy, kFreeC, kUpperLine}, {kTypeAnchovy, kFreeD, kFrontLine}})
        .LeaveOut(kNoTopLineBlocks),

    // ---- The pirate ship

    // As in level 6. A free ghost after the second arena, floating after
    // the hero, cost the child two lives a go more in level 13.
    Level(kLevelPirateShip1)
        .FirstArena({{kTypeSkeletonTuna, 290, kMiddleLine}, WalkingIn(kTypeJellyfish)})
        .SecondArena({{kTypeYoush, 130, kStartLine}, Spot2(kTypeAnchovy)})
        .Free({{kTypeAnchovy, kFreeC, kUpperLine}})
        .Props(kPropsOnTheStartLine)
        .LeaveOut(kNoTopLineBlocks | kClearArenas),
    // The second arena holds two: a third, refused a slot, stood at the
    // right while a child who backed off drew the fight out of the view.
    Level(kLevelPirateShip2)
        .FirstArena({Spot1(kTypeAnchovy), {kTypeSkeletonTuna, 130, kStartLine}})
        .SecondArena({{kTypeYoush, 130, kStartLine}, WalkingIn(kTypeJellyfish)})
        .LeaveOut(kNoTopLineBlocks),
    Level(kLevelPirateShip3)
        .FirstArena({Spot1(kTypeJellyfish), Spot2(kTypeAnchovy)})
        .SecondArena({{kTypeYoush, 130, kStartLine}, Spot2(kTypeAnchovy), WalkingIn(kTypeJellyfish)})
        .Free({{kTypeAnchovy, kFreeC, kUpperLine}})
        .LeaveOut(kNoTopLineBlocks),

    // ---- The port town

    // The port town's first go at the yoush and the ikuzo: the yoush in the
    // first arena, the ikuzo in the second, each with one anchovy, each on
    // the start line 200 px into the view. A yoush 130 px in, left 150 px or
    // more behind a hero at the view's right edge on its line, waited there
    // for good (3 of 5 runs of a masher); an ikuzo 130 px in went round him
    // and stuck at the view's right edge, half out of it (3 of 5 runs). A
    // child lost 1.3 lives a run.
    Level(kLevelPortTown1)
        .FirstArena({{kTypeYoush, 200, kStartLine}, WalkingIn(kTypeAnchovy)})
        .SecondArena({{kTypeIkuzo, 200, kStartLine}, Waiting(kTypeAnchovy)})
        .Free({{kTypeAnchovy, kFreeA, kUpperLine}})
        .Props(kPropsOnTheStartLine)
        .LeaveOut(kNoFirstBlock | kClearArenas),
    // An eel met beside two others cost a child most of the gauge: 17 meets
    // its eel in the first arena beside a yoush at the far side, and the
    // free enemies are youshes met one at a time (1.6 lives a run). 18 meets
    // an anchovy in the middle of that arena too, which cost a child a life
    // more, and a second eel in its second arena beside a yoush; a second
    // eel met free cost a child 3 to 4 lives more (and a defeat in one seed
    // in five), so neither level meets one free (18: 3.6 lives a run).
    // No block on the top line: a player who wandered up there was stopped
    // by the third for good, the second arena's enemies waiting beyond it.
    Level(kLevelPortTown2)
        .FirstArena({Spot1(kTypeEel), Spot3(kTypeYoush)})
        .SecondArena({Spot1(kTypeYoush), Spot2(kTypeAnchovy), Spot3(kTypeYoush)})
        .Free({{kTypeYoush, kFreeA, kUpperLine}, {kTypeYoush, kFreeC, kMiddleLine}, {kTypeYoush, kFreeD, kFrontLine}})
        .LeaveOut(kNoTopLineBlocks),
    Level(kLevelPortTown3)
        .FirstArena({Spot1(kTypeEel), Spot2(kTypeAnchovy), Spot3(kTypeYoush)})
        .SecondArena({Spot1(kTypeYoush), Spot2(kTypeEel)})
        .Free({{kTypeAnchovy, kFreeA, kUpperLine}, {kTypeYoush, kFreeC, kMiddleLine}, {kTypeAnchovy, kFreeD, kUpperLine}})
        .LeaveOut(kNoTopLineBlocks),

    // ---- The kelp forest

    // The kelp forest's first carp waits alone at the right of the second
    // arena's view, on the middle line: this level's camera has a left wall,
    // so the locked view is the carp's room. One on the start line 200 px
    // in charged a hero coming in and cost a child 10 lives a run, with
    // defeats, and so did a ghost or an anchovy beside it in its arena. A
    // ghost waits in the first arena and another free after the second (2.8
    // lives a run).
    Level(kLevelKelpForest1)
        .FirstArena({Waiting(kTypeJellyfish), WalkingIn(kTypeAnchovy)})
        .SecondArena({{kTypeCarp, 290, kMiddleLine}})
        .Free({{kTypeAnchovy, kFreeA, kUpperLine}, {kTypeJellyfish, kFreeC, kFrontLine}})
        .Props(kPropsOnTheStartLine)
        .LeaveOut(kNoFirstBlock | kClearArenas),
    // This level's camera has no left wall, so its carp keeps to the first
    // 320 px: the opening's lock holds the view over it until it is beaten
    // (one walked past held the next lock for good). Ghosts besides: one in
    // the first arena (a second there zaps a hero the first holds, and cost
    // a child over a life more, with defeats), three in the second (the third waits for an
    // attack slot) and two free; a third free after the second arena cost
    // a child a life more. A carp 290 px in charged a hero at the start and
    // beat a child in one seed in ten; 220 px in, it cost 2.8 lives a run.
    Level(kLevelKelpForest2)
        .Opening({{kTypeCarp, 220, kMiddleLine}})
        .FirstArena({Spot1(kTypeJellyfish)})
        .SecondArena({Spot1(kTypeJellyfish), Spot2(kTypeJellyfish), Spot3(kTypeJellyfish)})
        .Free({{kTypeJellyfish, AfterFirstArena(1), kFrontLine}, {kTypeJellyfish, AfterFirstArena(2), kMiddleLine}})
        .LeaveOut(kNoFirstBlock),
    // No block on the top line: the autoplayer's hero and an anchovy stood
    // either side of one there, and he was beaten at it on every try. Its
    // large health waits in the first screen, before the hooks, not between
    // the arenas, where it made good most of the first arena's blows (moved
    // here it cost a child 1.7 lives more; 3.1 lives a run).
    Level(kLevelKelpForest3)
        .FirstArena({Spot1(kTypeAnchovy), Spot2(kTypeYoush), Spot3(kTypeAnchovy)})
        .SecondArena({Spot1(kTypeYoush), Spot2(kTypeAnchovy), Spot3(kTypeYoush)})
        .Free({{kTypeAnchovy, AfterFirstArena(0), kUpperLine}, {kTypeYoush, AfterFirstArena(1), kFrontLine},
               {kTypeYoush, AfterFirstArena(2), kMiddleLine}, {kTypeAnchovy, AfterFirstArena(3), kUpperLine},
               {kTypeYoush, kFreeC, kMiddleLine}, {kTypeYoush, kFreeD, kFrontLine}, {kTypeAnchovy, kFreeD + 60, kMiddleLine}})
        .Props(kPropsHealthFirst)
        .Hooks(kHooks)
        .LeaveOut(kNoTopLineBlocks),

    // ---- The ninja castle

    // Its willies are met in the arenas only, one an arena: a free one,
    // which floats after the hero, came at his back from behind, and of two
    // in an arena one beat a masher from behind. Its ikuzo waits free on the
    // start line past the first arena, where the view still moves: in an
    // arena it goes round the hero to the side he faces (given the first
    // attack slot, or swapping slots now and then), which at a locked view's
    // right edge it never reaches, and it stood there half out of the view,
    // whether it waited in the arena or walked in, beside a willie or alone.
    Level(kLevelNinjaCastle1)
        .FirstArena({Waiting(kTypeWillie)})
        .SecondArena({Waiting(kTypeWillie)})
        .Free({{kTypeIkuzo, kFreeA, kStartLine}})
        .Props(kPropsOnTheStartLine)
        .LeaveOut(kNoFirstBlock | kClearArenas),
    // A red snapper keeps to the hero's far side when it gets the first
    // attack slot, backs off 120 px after its blows and then waits while he
    // stands more than 149 px away on its line; given the other slot it goes
    // round him to the side he faces. A carp comes on only to a hero within
    // about 135 px on its line, and a charge that misses (a hero blinking
    // after a hit, or one who walked through it while it guarded) runs on to
    // the edge of the view, at the left edge with a few pixels of its body
    // out of it, and waits there. Behind a player who only walks right and
    // stands at a locked view's right edge one of them is left waiting in
    // some of his runs, and no layout of these kinds ends that.
    // A child who sees a blow late lost every life he had where a carp came
    // at him beside a snapper, or two willies at once, so these fights are
    // one enemy at a time, or one and one coming in: 27 meets the willie
    // waiting and a snapper walking in as the lock closes, then the carp
    // alone after a crate hiding large health; 28 a snapper with a carp coming in ahead of the lock (it takes the first
    // slot, so the snapper comes at the side the hero faces), then a carp
    // alone, with large health before each arena. The child who watches lost
    // 3.4 and 5.8 life a run here, more than in 26.
    Level(kLevelNinjaCastle2)
        .FirstArena({Waiting(kTypeWillie), WalkingIn(kTypeRedSnapper)})
        .SecondArena({Waiting(kTypeCarp)})
        .Props({kStartCrate, {kTypeCrate, kArenaLocks[1] - 100, kFrontLine, kHidesLargeHealth},
                {kTypeBarrel, kArenaLocks[0] + 320, kUpperLine, kHidesLargeHealth},
                {kTypeBarrel + 1, kArenaLocks[0] + 350, kFrontLine, kHidesSpecialEnergy},
                {kTypeBarrel + 2, kArenaLocks[0] + 380, kMiddleLine, kHidesPowerGloves}, kBarrier})
        .LeaveOut(kNoFirstBlock | kClearArenas),
    Level(kLevelNinjaCastle3)
        .FirstArena({Spot1(kTypeRedSnapper)})
        .SecondArena({Waiting(kTypeCarp)})
        .Free({InArenaView(0, kTypeCarp)})
        .Props({kStartCrate, {kTypeCrate, kArenaLocks[0] - 100, kFrontLine, kHidesLargeHealth},
                {kTypeBarrel, kArenaLocks[0] + 320, kUpperLine, kHidesLargeHealth},
                {kTypeBarrel + 1, kArenaLocks[0] + 350, kFrontLine, kHidesSpecialEnergy},
                {kTypeBarrel + 2, kArenaLocks[0] + 380, kMiddleLine, kHidesPowerGloves}, kBarrier,
                {kTypeCrate, kArenaLocks[1] - 100, kFrontLine, kHidesLargeHealth}})
        .LeaveOut(kNoFirstBlock | kClearArenas),
};
// clang-format on

const RegularLevel* RegularLevelOf(int id) {
    for (const RegularLevel& l : kRegularLevels)
        if (l.id == id)
            return &l;
    return nullptr;
}

// ---- What each level preloads, read from the game's own rows

// A preloaded file's autostart type, by the animation its records name (the
// hook's, the first of its two); 0 for a file no record places (a boss's
// bubbles). The rows name their files as the game's layer asks for them.
uint16_t TypeOfPreload(const char* file) {
    const auto same = [](const char* a, const char* b) {
        for (; *a && *b; ++a, ++b)
            if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
                return false;
        return *a == *b;
    };
    for (const TypeAnim& t : kTypeAnims)
        if (same(t.anim, file))
            return t.type;
    return 0;
}
// The types a level preloads, in its row's order.
std::vector<uint16_t> PreloadedTypes(int id) {
    std::vector<uint16_t> out;
    if (const PlatformerGame::LevelPreloads* row = PlatformerGame::PreloadsOf(id))
        for (const char* file : row->anims)
            if (file && TypeOfPreload(file))
                out.push_back(TypeOfPreload(file));
    return out;
}
bool Preloads(int id, uint16_t type) {
    const std::vector<uint16_t> types = PreloadedTypes(id);
    const uint16_t t = type == kTypeHook2 ? uint16_t(kTypeHook) : type;  // both hooks play one file
    return std::find(types.begin(), types.end(), t) != types.end();
}
// The boss a boss level preloads, or 0.
uint16_t BossOf(int id) {
    for (uint16_t t : PreloadedTypes(id))
        if (IsBossType(t))
            return t;
    return 0;
}

// A level whose camera has no left wall (IsLevelWithoutLeftWall) never moves
// the carps' room: they keep to the level's first 320 px wherever the view is
// (a carp further right is pulled back into them at its first step right).
// Such a level keeps its carps in the first screen (a carp there waited on
// the middle line 220 px right of the start, beyond the crate), and its
// first arena holds one enemy: a second ghost there zaps a hero held by the
// first.
bool CarpsFirstScreen(int id) { return IsLevelWithoutLeftWall(id) && Preloads(id, kTypeCarp); }

// A prop's record, `left` px right of where its x counts from.
AutoStart PropRecord(const Prop& p, int left) {
    AutoStart prop = Record(p.type, left + p.x, p.y);
    prop.param1 = p.hides;
    return prop;
}

void AddRegular(const RegularLevel& level, std::vector<AutoStart>& out) {
    for (const Prop& p : level.props)
        out.push_back(PropRecord(p, 0));
    for (const Foe& h : level.hooks)
        out.push_back(Record(h.kind, h.x, h.y));
    for (const Foe& e : level.opening)
        out.push_back(Enemy(e.kind, e.x, e.y, kArenaEnemy));
    if (!level.opening.empty())
        out.push_back(Lock(kOpeningLock, kRooms[0].top, false));
    for (int a = 0; a < 2; ++a) {
        for (const Foe& e : level.arenas[a])
            out.push_back(Enemy(e.kind, ArenaLeft(a) + e.x, e.y, kArenaEnemy));
        out.push_back(Lock(kArenaLocks[a], kRooms[0].top, false));
    }
    for (const Foe& e : level.free)
        out.push_back(Enemy(e.kind, e.x, e.y, 0));
    out.push_back(Lock(kRooms[0].right - 64, kRooms[0].top, true));
}

// The enemy test level: the regular enemies 100 px apart, then each boss
// with a lock 100 px right of it, which holds the camera with the boss on
// screen until it is gone. A boss beaten while the screen moves on would lie
// off screen, where it is never removed, and hold the level end's lock.
void AddZoo(std::vector<AutoStart>& out) {
    int x = 300;
    for (size_t i = 0; i < std::size(kEnemyTypes); ++i, x += 100)
        out.push_back(Enemy(kEnemyTypes[i], x, kDepths[i % 3], 0));
    x = 1300;
    for (uint16_t t : kBossTypes) {
        out.push_back(Enemy(t, x, 170, 0));
        out.push_back(Lock(x + 100, kRooms[0].top, false));
        x += 250;
    }
    out.push_back(Lock(kRooms[0].right - 64, kRooms[0].top, true));
}

// A boss level's layout, one record a boss: where its boss (the kind its
// level preloads) stands in the boss room, and the props there, both from
// the room's left. The level end's lock stands 300 px into the room.
struct BossLevel {
    LevelId id;
    int x, y;
    std::vector<Prop> props;
};
// clang-format off
const BossLevel kBossLevels[] = {
    {kLevelFuzmireBoss,    220, 170, {}},
    {kLevelPirateShipBoss, 220, 170, {}},
    {kLevelPortTownBoss,   220, 170, {}},
    {kLevelKelpForestBoss, 220, 170, {}},
    // Where the last boss's arena hides large health: three crates out of
    // the fight's way, two behind the hero's start (front and middle lines)
    // and one at the room's right past Ziro, that a player who has lost
    // lives to the ball or a slam can go and break. With one the child who
    // watches won 8 of 10 seeds, with three 10 of 10 (9 of 10 on Super Hero).
    {kLevelZiroBoss,       220, 170, {{kTypeCrate, 40, 200, kHidesLargeHealth}, {kTypeCrate, 40, 170, kHidesLargeHealth}, {kTypeCrate, 280, 200, kHidesLargeHealth}}},
};
// clang-format on
const BossLevel* BossLevelOf(int id) {
    for (const BossLevel& l : kBossLevels)
        if (l.id == id)
            return &l;
    return nullptr;
}

void AddBoss(const BossLevel& level, std::vector<AutoStart>& out) {
    const Box& room = kRooms[1];
    for (const Prop& p : level.props)
        out.push_back(PropRecord(p, room.left));
    out.push_back(Enemy(BossOf(level.id), room.left + level.x, level.y, 0));
    out.push_back(Lock(room.left + 300, room.top, true));
}

// ---- Which look and tileset each level uses -----------------------------------

Stage StageOfLevel(int id) {
    if (id == kLevelCredits)
        return Stage::Credits;
    if (id == kLevelEnemyZoo)
        return Stage::EnemyZoo;
    if (id == kLevelNewGame || id == kLevelGadgetFuzmire || (id >= kLevelFuzmire1 && id <= kLevelFuzmireBoss))
        return Stage::Fuzmire;
    if (id == kLevelGadgetPirateShip || (id >= kLevelPirateShip1 && id <= kLevelPirateShipBoss))
        return Stage::PirateShip;
    if (id == kLevelGadgetPortTown || (id >= kLevelPortTown1 && id <= kLevelPortTownBoss))
        return Stage::PortTown;
    if (id == kLevelGadgetKelpForest || (id >= kLevelKelpForest1 && id <= kLevelKelpForestBoss))
        return Stage::KelpForest;
    return Stage::NinjaCastle;  // its three levels, Ziro's and its Gadget
}

struct TilesetDef {
    const char* name;  // as the resource name table spells it
    Stage look;
};

// The play-field and backdrop tileset of each look.
struct LookTilesets {
    Stage stage;
    TilesetDef playfield, backdrop;
};
// clang-format off
const LookTilesets kLookTilesets[] = {
    {Stage::Fuzmire, {"fuzmire_tiles.ts8", Stage::Fuzmire}, {"fuzmire_farbg_sand.ts8", Stage::Fuzmire}},
    {Stage::PirateShip,
     {"pirateship_sails_platforms.ts8", Stage::PirateShip},
     {"pirateship_deck_interior.ts8", Stage::PirateShip}},
    {Stage::PortTown,
     {"porttown_playfld_tileset.ts8", Stage::PortTown},
     {"porttown_farbg_tileset.ts8", Stage::PortTown}},
    {Stage::KelpForest,
     {"kelpforest_tiles_a.ts8", Stage::KelpForest},
     {"kelpforest_tiles_b.ts8", Stage::KelpForest}},
    {Stage::NinjaCastle,
     {"ninja_castle_layera.ts8", Stage::NinjaCastle},
     {"ninja_castle_layerb.ts8", Stage::NinjaCastle}},
    {Stage::Credits, {"kelpforest_overlay.ts8", Stage::Credits}, {"ninja_castle_overlay.ts8", Stage::Credits}},
    // The enemy test level stands on a grey test floor in front of the swamp.
    {Stage::EnemyZoo, {"fuzmire_boardwalk.ts8", Stage::EnemyZoo}, {"fuzmire_farbg_sand.ts8", Stage::Fuzmire}},
};
// clang-format on

const LookTilesets& TilesetsOf(Stage s) {
    for (const LookTilesets& l : kLookTilesets)
        if (l.stage == s)
            return l;
    return kLookTilesets[0];
}

Palette PaletteOf(Stage look) {
    Palette p;
    StagePalette(look, p.data());
    return p;
}

// ---- Layers ------------------------------------------------------------------------

struct LayerPlan {
    std::string file;
    bool playfield;
    const TilesetDef* tileset;
    int seed;  // varies the layout between layers of one look
    RoomKind room1;
    std::vector<AutoStart> autostarts;    // of every level that plays on it
    unsigned leftOut = kKeepsEveryBlock;  // what the walk of room 0's level leaves out
};

struct Cell {
    CellKind kind;
    int type;
};

// The play-field's cells: the floor and the band's ceiling, in room 0 a few
// solid blocks, one-way platforms and one hill above the start line, and
// room 1 as its kind wants it.
Cell PlayfieldCell(const LayerPlan& plan, int col, int row) {
    const bool inRoom1 = col >= kRoomCols[1][0] && col < kRoomCols[1][1];
    const bool gadgetField = inRoom1 && plan.room1 == RoomKind::Gadget;
    // The Gadgets' hero walks up to 60 px below the start line, onto the
    // floor's surface row: there it shows as floor but does not stop him.
    if (row == kFloorRow)
        return {CellKind::GroundTop, gadgetField ? 0 : kSolid};
    if (row > kFloorRow)
        return {CellKind::Ground, kSolid};
    if (gadgetField)
        return {CellKind::Empty, 0};  // the Gadgets' open field
    if (row == kCeilingRow)
        return {CellKind::Ground, kSolid};
    if (row < kCeilingRow)
        return {CellKind::Empty, 0};
    // A boss room keeps the whole band between its walls. Narrowed to the
    // Duzoda Zive's line (the band from the start line down), it left a hero
    // below that line as far out of the fight as one above it had been, and
    // the blind mashers, who had mostly won the fight, lost every run.
    if (inRoom1)
        return (col == kRoomCols[1][0] || col == kRoomCols[1][1] - 1) ? Cell{CellKind::Block, kSolid}
                                                                      : Cell{CellKind::Empty, 0};
    if (col >= kRoomCols[0][1])
        return {CellKind::Empty, 0};
    const int seed = plan.seed;
    const auto inArena = [&plan](int first, int count) {
        if (!(plan.leftOut & kClearArenas))
            return false;
        for (int lock : kArenaLocks)
            if (16 * (first + count) > lock - kArenaGap - kArenaWidth && 16 * first < lock)
                return true;
        return false;
    };
    static const int kBlockCols[4] = {20, 52, 88, 124};
    for (int i = 0; i < 4; ++i) {
        const int c = kBlockCols[i] + seed % 4;
        if (row == 8 && !(plan.leftOut & (kNoBlock1 << i)) && (col == c || col == c + 1) && !inArena(c, 2))
            return {CellKind::Block, kSolid};
    }
    static const int kPlatformCols[3] = {36, 100, 140};
    for (int i = 0; i < 3; ++i) {
        const int start = kPlatformCols[i] + (seed + i) % 5, length = 4;
        if (inArena(start, length) || (plan.leftOut & (kNoPlatform1 << i)))
            continue;
        if (row == 9 && col >= start && col < start + length)
            return {col == start                ? CellKind::PlatformLeft
                    : col == start + length - 1 ? CellKind::PlatformRight
                                                : CellKind::Platform,
                    kOneWay};
    }
    const int hill = 70 + seed % 3;
    if (col == hill && row == 8)
        return {CellKind::Block, kHillSurfaceType};
    if (col == hill && row == 9)
        return {CellKind::Block, kHillBodyType};
    return {CellKind::Empty, 0};
}

// ---- The sample game screen ----------------------------------------------------------
// It scrolls a level's backdrop with its own scene. Its layer also loads as a
// collision layer, which needs a type set.
bool IsSampleScreenLayer(const std::string& file) { return file == MainGameFiles::kLayer; }
const Stage kSampleScreenLook = Stage::Fuzmire;

Bytes LevelLayer(const LayerPlan& plan, TilesetBuilder& tiles) {
    Layer layer;
    layer.flags = plan.playfield ? kLayerTypesInCells : 0;
    layer.submapsWide = kSubmapsWide;
    layer.submapsHigh = kSubmapsHigh;
    layer.rooms.assign(kRooms, kRooms + 2);
    if (plan.playfield)
        layer.rects = {kRect0, plan.room1 == RoomKind::Gadget ? kRect1Gadget : kRect1Band};
    layer.autostarts = plan.autostarts;
    layer.typeSet = plan.playfield || IsSampleScreenLayer(plan.file) ? kResourcesTypeSet : 0;
    layer.tileset = ResourceIndex(plan.tileset->name);
    // Backdrops of one look start at different places of the same scenery.
    // (The credits' backdrop keeps its stars clear of the names' column of
    // the screen, so it starts at the scenery's own start.)
    const int phase = plan.tileset->look == Stage::Credits ? 0 : 16 * ((plan.seed * 7) % 20);
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            CellPicture p;
            int type = 0;
            if (plan.playfield) {
                const Cell c = PlayfieldCell(plan, col, row);
                type = c.type;
                // The credits' names scroll over the whole screen at the
                // play-field's priority: their floor and ceiling stand
                // where they are (the hero still walks on them) but show
                // nothing, so no name passes behind them.
                const CellKind shown = plan.tileset->look == Stage::Credits ? CellKind::Empty : c.kind;
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                        p[y * 16 + x] = CellPixel(plan.tileset->look, shown, col, row, x, y);
            } else {
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                        p[y * 16 + x] = BackdropPixel(plan.tileset->look, 16 * col + x + phase, 16 * row + y);
            }
            const uint16_t matrix = tiles.Add(p);
            layer.cells.push_back(static_cast<uint16_t>((matrix & kLayerMatrixMask) | type << kLayerTypeShift));
        }
    }
    return BuildLayer(layer);
}

Scene LevelScene(Stage look) {
    Scene scene;
    scene.background = PaletteOf(look);
    for (int i = 0; i < 256; ++i) {
        const int grey = i & 31;
        scene.sprites[i] = static_cast<uint16_t>(grey | grey << 5 | grey << 10);
    }
    // The play-field behind the sprites (the game's objects stand at
    // priorities 0 and 1, and a layer of a sprite's own priority would cover
    // it): the band's ceiling, blocks and platforms never hide anyone.
    scene.priority[0] = 2;
    scene.priority[1] = 3;      // the backdrop behind everything
    scene.scrollX[1] = 0x8000;  // the backdrop moves at half the speed
    return scene;
}

// What a level puts in its start room of its play-field; a level without
// its layout record is named.
void AddLevelCast(const std::string& file, int id, int room, std::vector<AutoStart>& out, Report& report) {
    if (id == kLevelCredits || IsGadgetLevel(id))
        return;  // the credits roll over an empty field; Gadgets bring their own
    if (id == kLevelEnemyZoo) {
        AddZoo(out);
    } else if (IsBossLevel(id) && room == 1) {
        const BossLevel* boss = BossLevelOf(id);
        if (!boss)
            report.Problem(file, "no boss level record for level " + std::to_string(id));
        else if (!BossOf(id))
            report.Problem(file, "level " + std::to_string(id) + " preloads no boss");
        else
            AddBoss(*boss, out);
    } else if (room == 0) {
        if (const RegularLevel* level = RegularLevelOf(id))
            AddRegular(*level, out);
        else
            report.Problem(file, "no level record for level " + std::to_string(id));
    }
}

// Every layer file of the level table once, in table order, with the record
// that first names it.
std::vector<LayerPlan> PlanLayers(Report& report) {
    std::vector<LayerPlan> plans;
    std::map<std::string, size_t> seen;
    int seeds[2] = {0, 0};
    std::set<std::pair<std::string, int>> filled;  // play-field rooms given a cast
    for (int i = 0; i < kZadaduLevelCount; ++i) {
        const ZadaduLevelRecord& r = Zadadu_Level_List[i];
        if (!r.scene[0])
            continue;
        const LookTilesets& look = TilesetsOf(StageOfLevel(r.id));
        const char* names[2] = {r.layer0, r.layer1};
        for (int l = 0; l < 2; ++l) {
            const bool playfield = l == 0;  // background 0 is always the play-field
            auto it = seen.find(names[l]);
            if (it == seen.end()) {
                it = seen.emplace(names[l], plans.size()).first;
                plans.push_back({names[l],
                                 playfield,
                                 playfield ? &look.playfield : &look.backdrop,
                                 seeds[l]++,
                                 RoomKind::Plain,
                                 {}});
            } else if (plans[it->second].playfield != playfield) {
                report.Problem(names[l], "named as play-field by one level and as backdrop by another");
                continue;
            }
            if (!playfield)
                continue;
            LayerPlan& plan = plans[it->second];
            if (r.startRoom == 1 && IsBossLevel(r.id))
                plan.room1 = RoomKind::Boss;
            else if (r.startRoom == 1 && IsGadgetLevel(r.id))
                plan.room1 = RoomKind::Gadget;
            if (r.startRoom == 0 && RegularLevelOf(r.id))
                plan.leftOut = RegularLevelOf(r.id)->leftOut;
            // Each level fills its own start room of the play-field.
            if (r.startRoom < 2 && filled.insert({names[l], r.startRoom}).second)
                AddLevelCast(names[l], r.id, r.startRoom, plan.autostarts, report);
        }
    }
    // The layer hands out its autostarts in x order.
    for (LayerPlan& plan : plans)
        std::stable_sort(plan.autostarts.begin(), plan.autostarts.end(),
                         [](const AutoStart& a, const AutoStart& b) { return a.x < b.x; });
    return plans;
}

}  // namespace

void WriteLevels(const Layout& layout, Report& report) {
    if (!MakeDataFolder(layout, report))
        return;
    const std::vector<LayerPlan> plans = PlanLayers(report);
    std::map<std::string, TilesetBuilder> tilesets;
    for (const LayerPlan& plan : plans) {
        if (ResourceIndex(plan.tileset->name) == 0) {
            report.Problem(plan.tileset->name, "not in the resource name table");
            continue;
        }
        TilesetBuilder& tiles =
            tilesets.emplace(plan.tileset->name, TilesetBuilder(PaletteOf(plan.tileset->look))).first->second;
        WriteFile(DataPath(layout, plan.file), LevelLayer(plan, tiles), report);
    }
    for (const auto& t : tilesets) {
        if (t.second.CharCount() > kMaxTilesetChars)
            report.Problem(t.first, "more than 1023 characters");
        WriteFile(DataPath(layout, t.first), t.second.Build(), report);
    }
    std::set<std::string> scenes;
    for (int i = 0; i < kZadaduLevelCount; ++i) {
        const ZadaduLevelRecord& r = Zadadu_Level_List[i];
        if (r.scene[0] && scenes.insert(r.scene).second)
            WriteFile(DataPath(layout, r.scene), BuildScene(LevelScene(TilesetsOf(StageOfLevel(r.id)).playfield.look)),
                      report);
    }
    WriteFile(DataPath(layout, ResourcesFiles[kResourcesTypeSet]),
              BuildTypeSet(kTypeCount, {HillSurface(), kHillBodyRecord}), report);
    WriteFile(DataPath(layout, MainGameFiles::kScene), BuildScene(LevelScene(kSampleScreenLook)), report);
}

// ---- Check mode ------------------------------------------------------------------

namespace {

// What the game asks of a level's layer beyond its format: rooms 0 and 1 a
// screen high from y 0, inside the map and apart; a play-field keeps its
// types in its cells, uses "types.typ" and has two start rects.
void CheckLevelRooms(const std::string& path, const LayerView& layer, Box room[2], Report& report) {
    const int mapW = 256 * static_cast<int>(layer.Width()), mapH = 256 * static_cast<int>(layer.Height());
    if (layer.Rooms() < 2) {
        report.Problem(path, "fewer than two rooms");
        return;
    }
    for (int r = 0; r < 2; ++r) {
        room[r] = layer.Room(r);
        if (room[r].right - room[r].left < 320 || room[r].top != 0 || room[r].bottom != kRoomHeight ||
            room[r].right > mapW || room[r].bottom > mapH)
            report.Problem(path, "room " + std::to_string(r) + " not a screen high from y 0, or outside the map");
    }
    if (room[0].left <= room[1].right && room[1].left <= room[0].right)
        report.Problem(path, "rooms 0 and 1 overlap");
}

// The depth lines an actor can walk on at column x from line y: the free
// span between the nearest solid cell above and below (empty when y itself
// is solid or no solid bounds it).
struct Span {
    int top, bottom;  // inclusive; top > bottom when there is none
};
Span BandAt(const LayerView& layer, int x, int y) {
    if (layer.TypeAt(x, y) == kSolid)
        return {1, 0};
    int top = y, bottom = y;
    while (top > 0 && layer.TypeAt(x, top - 1) != kSolid)
        --top;
    while (bottom < kRoomHeight && layer.TypeAt(x, bottom + 1) != kSolid)
        ++bottom;
    if (top == 0 || bottom >= kRoomHeight)
        return {1, 0};
    return {top, bottom};
}

struct RoomUse {
    int level;
    int room;
};

std::string Named(const char* what, int i) { return std::string(what) + " " + std::to_string(i); }

bool Is(const AutoStart& a, uint16_t from, uint16_t to) { return a.objectType >= from && a.objectType <= to; }
bool IsLevelEnd(const AutoStart& a) { return a.objectType == kTypeLock && a.param1 == 1 && a.param2 == 1; }
bool IsArenaLock(const AutoStart& a) { return a.objectType == kTypeLock && a.param1 == 0 && a.param2 == 0; }

// The walk of a regular level in room 0, from the start rect the level names.
// Every enemy and hook is one the level preloads (the new game's record,
// which no one plays, preloads nothing and is not held to it); each arena
// holds one to three enemies in its view, free ones standing there counted.
void CheckRegularRoom(const std::string& path, int level, const Box& room, const Box& start,
                      const std::vector<AutoStart>& in, Report& report) {
    const std::string who = path + " (level " + std::to_string(level) + ")";
    const int sx = (start.left + start.right) / 2, line = start.top;
    if (room.right - room.left < 2400 || sx - room.left >= 160)
        report.Problem(who, "room 0 narrower than 2400 px or its start 160 px or more from its left");
    const int firstScreen = room.left + 320 + 32;
    const bool preloads = level != kLevelNewGame, carpsFirstScreen = CarpsFirstScreen(level);
    bool crate = false, barrier = false, pickups[5] = {};
    std::vector<int> locks;
    int hooks = 0, hooksOnTheirLine = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        const AutoStart& a = in[i];
        const bool carp = a.objectType == kTypeCarp, hook = Is(a, kTypeHook, kTypeHook2);
        if (a.x < firstScreen && !(carp && carpsFirstScreen) &&
            (IsEnemyType(a.objectType) || IsBossType(a.objectType) || a.objectType == kTypeLock))
            report.Problem(who, Named("autostart", int(i)) + ": an enemy or lock in the first screen");
        if (carp && carpsFirstScreen && a.x >= room.left + 320)
            report.Problem(who, Named("autostart", int(i)) + ": a carp beyond the first 320 px");
        if (Is(a, 9, 11) && a.y == line && a.x - sx >= 64 && a.x - sx <= 96 && a.param1 == kHidesSmallHealth)
            crate = true;
        if (Is(a, 12, 15) && a.param1 >= 2 && a.param1 <= 4)
            pickups[a.param1] = true;
        barrier = barrier || Is(a, 16, 21);
        if (preloads && (IsEnemyType(a.objectType) || hook) && !Preloads(level, a.objectType))
            report.Problem(
                who, Named("autostart", int(i)) + (hook ? ": a hook" : ": an enemy") + " the level does not preload");
        hooks += hook ? 1 : 0;
        hooksOnTheirLine += hook && a.y == line + 25 ? 1 : 0;
        // A level that keeps its carps in the first screen may hold them
        // there with a lock just past it, besides its two arenas.
        if (IsArenaLock(a) && !(carpsFirstScreen && a.x >= firstScreen && a.x < firstScreen + 64))
            locks.push_back(a.x);
    }
    if (!crate)
        report.Problem(who, "no wooden prop hiding small health on the start line 64-96 px right of the start");
    if (!pickups[2] || !pickups[3] || !pickups[4] || !barrier)
        report.Problem(who, "the props hiding the other pickups or the standing prop are missing");
    if (locks.size() != 2 || locks[1] - locks[0] < 700 || locks[0] - sx < 700 || locks[0] - sx > 1000) {
        report.Problem(who, "not two arenas 700 px apart, the first 700-1000 px right of the start");
        return;
    }
    for (size_t l = 0; l < locks.size(); ++l) {
        // Free enemies standing in an arena's view fight there too.
        size_t enemies = 0;
        for (const AutoStart& a : in)
            enemies += IsEnemyType(a.objectType) && a.x >= locks[l] - 352 && a.x < locks[l] ? 1 : 0;
        if (enemies < 1 || enemies > 3)
            report.Problem(who, Named("arena", int(l)) + " does not hold one to three enemies");
    }
    bool end = false;
    for (const AutoStart& a : in)
        end = end || (IsLevelEnd(a) && a.x >= room.right - 160);
    if (!end)
        report.Problem(who, "no level-end lock near the room's right end");
    if (hooks > 0 && (hooks != 2 || hooksOnTheirLine != 2))
        report.Problem(who, "fish hooks 30 and 31 are not 25 px below the start line");
}

// Room 0's cells: the band under every start rect, the screen's bottom rows
// floor only, free lanes along the band's bottom and along the start line,
// some one-way cells and a hill.
void CheckWalk(const std::string& path, const LayerView& layer, const Box& room, const Box& start, Report& report) {
    const int sx = (start.left + start.right) / 2, line = start.top;
    const Span band = BandAt(layer, sx, line);
    if (band.bottom - band.top + 1 < 64) {
        report.Problem(path, "room 0's start line not on a walking band 64 px deep");
        return;
    }
    int oneWay = 0, hills = 0;
    for (int x = room.left; x < room.right; ++x) {
        for (int y = 220; y < kRoomHeight; ++y)
            if (layer.TypeAt(x, y) != kSolid) {
                report.Problem(path, "room 0's screen rows 220-239 not floor at x " + std::to_string(x));
                return;
            }
        for (int y = band.bottom - kLaneDepth + 1; y <= band.bottom; ++y)
            if (layer.TypeAt(x, y) != 0) {
                report.Problem(path, "room 0's lane along the band's bottom blocked at x " + std::to_string(x));
                return;
            }
        if (layer.TypeAt(x, line) != 0) {
            report.Problem(path, "room 0's start line blocked at x " + std::to_string(x));
            return;
        }
        if (x % 16 == 0)
            for (int y = band.top; y <= band.bottom; y += 16) {
                const int t = layer.TypeAt(x, y);
                oneWay += t == kOneWay ? 1 : 0;
                hills += t == kHillSurfaceType ? 1 : 0;
            }
    }
    if (oneWay == 0 || hills != 1)
        report.Problem(path, "room 0 without one-way cells or without exactly one hill");
}

// Room 1 of a boss level: one screen wide with a solid column at each side,
// rect 1 on the band in its left third, the boss on the band before the
// level-end lock, both in the start view, and nothing else but, in the last
// boss's, up to three crates hiding large health.
void CheckBossRoom(const std::string& path, int level, const LayerView& layer, const Box& room,
                   const std::vector<AutoStart>& in, Report& report) {
    const std::string who = path + " (level " + std::to_string(level) + ")";
    const Box rect = layer.Rect(1);
    const Span band = BandAt(layer, (rect.left + rect.right) / 2, rect.top);
    if (room.right - room.left != 320 || layer.TypeAt(room.left, band.top) != kSolid ||
        layer.TypeAt(room.right - 1, band.top) != kSolid)
        report.Problem(who, "the boss room is not 320 px wide between two solid columns");
    if (band.bottom - band.top + 1 < 64 || rect.right >= room.left + 320 / 3 + 32)
        report.Problem(who, "rect 1 not on a walking band in the room's left third");
    const uint16_t boss = BossOf(level);
    // The last boss's arena may hold a few crates hiding large health, in
    // the room on the band wherever they stand: a handful a child finds, not
    // a room of them.
    const size_t kMostHealthCrates = 3;
    std::vector<AutoStart> rest;
    size_t crates = 0;
    for (const AutoStart& a : in) {
        const bool health = boss == kTypeZiro && Is(a, 9, 11) && a.param1 == kHidesLargeHealth && a.y >= band.top &&
                            a.y <= band.bottom && a.x >= room.left && a.x < room.right;
        if (health && crates < kMostHealthCrates)
            ++crates;
        else
            rest.push_back(a);
    }
    if (rest.size() != 2 || rest[0].objectType != boss || !IsLevelEnd(rest[1]) || rest[0].y < band.top ||
        rest[0].y > band.bottom || rest[1].y != room.top || rest[1].x >= room.right)
        report.Problem(who, "the boss room does not hold its boss on the band, then its level end");
}

// Room 1 of a Gadget: rect 1 centred 160 px right of the room's left and
// 150 px below its top, nothing solid where the hero may walk, no autostarts.
void CheckGadgetRoom(const std::string& path, int level, const LayerView& layer, const Box& room,
                     const std::vector<AutoStart>& in, Report& report) {
    const std::string who = path + " (level " + std::to_string(level) + ")";
    const Box rect = layer.Rect(1);
    const int cx = (rect.left + rect.right + 1) / 2, cy = (rect.top + rect.bottom) / 2;
    if (cx != room.left + 160 || cy != room.top + 150)
        report.Problem(who, "rect 1 not centred 160 px into the room and 150 px below its top");
    for (int y = cy - 55; y <= cy + 60; ++y)
        for (int x = cx - 160; x <= cx + 130; ++x)
            if (layer.TypeAt(x, y) == kSolid) {
                report.Problem(who, "a solid cell in the Gadget's field");
                return;
            }
    if (!in.empty())
        report.Problem(who, "autostarts in the Gadget's room");
}

void CheckZoo(const std::string& path, const std::vector<AutoStart>& in, Report& report) {
    std::multiset<uint16_t> kinds;
    int ends = 0;
    for (const AutoStart& a : in) {
        if (IsEnemyType(a.objectType) || IsBossType(a.objectType))
            kinds.insert(a.objectType);
        ends += IsLevelEnd(a) ? 1 : 0;
    }
    std::multiset<uint16_t> want(std::begin(kEnemyTypes), std::end(kEnemyTypes));
    want.insert(std::begin(kBossTypes), std::end(kBossTypes));
    if (kinds != want || ends != 1)
        report.Problem(path, "the enemy test level does not hold one of each enemy and boss and a level end");
}

// Every play-field: what each level that plays on it needs of its start room.
void CheckPlayfield(const std::string& path, const LayerView& layer, const std::vector<RoomUse>& uses, Report& report) {
    Box room[2] = {};
    CheckLevelRooms(path, layer, room, report);
    if (layer.TypeSet() != kResourcesTypeSet)
        report.Problem(path, "play-field without the type set \"types.typ\"");
    if (layer.Flags() & 0x40) {
        report.Problem(path, "play-field with separate type bytes; the sample data keeps types in the cells");
        return;
    }
    if (layer.Rooms() < 2 || layer.Rects() < 2) {
        report.Problem(path, "play-field with fewer than two rooms or rects");
        return;
    }
    // Each autostart names its class's animation, lies in a room and comes
    // after the one before it in x, room by room; every level-end lock
    // stands at its room's top.
    std::vector<AutoStart> inRoom[2];
    for (uint32_t i = 0; i < layer.AutoStarts(); ++i) {
        const AutoStart a = layer.AutoStartAt(i);
        if (a.anim != AnimOf(a.objectType))
            report.Problem(path, Named("autostart", int(i)) + " does not name its class's animation");
        int in = -1;
        for (int r = 0; r < 2; ++r)
            if (a.x >= room[r].left && a.x <= room[r].right && a.y >= room[r].top && a.y <= room[r].bottom)
                in = r;
        if (in < 0) {
            report.Problem(path, Named("autostart", int(i)) + " lies outside every room");
            continue;
        }
        if (!inRoom[in].empty() && inRoom[in].back().x > a.x)
            report.Problem(path, Named("autostart", int(i)) + " out of x order");
        if (a.objectType == kTypeLock && a.param1 == 1 && (a.param2 != 1 || a.y != room[in].top))
            report.Problem(path, Named("autostart", int(i)) + ": a level end not at its room's top on parameters 1, 1");
        inRoom[in].push_back(a);
    }
    CheckWalk(path, layer, room[0], layer.Rect(0), report);
    for (const RoomUse& u : uses) {
        if (u.room == 0 && u.level == kLevelEnemyZoo)
            CheckZoo(path, inRoom[0], report);
        else if (u.room == 0 && u.level == kLevelCredits && !inRoom[0].empty())
            report.Problem(path, "autostarts in the credits level");
        else if (u.room == 0 && u.level != kLevelCredits)
            CheckRegularRoom(path, u.level, room[0], layer.Rect(0), inRoom[0], report);
        else if (u.room == 1 && IsBossLevel(u.level))
            CheckBossRoom(path, u.level, layer, room[1], inRoom[1], report);
        else if (u.room == 1 && IsGadgetLevel(u.level))
            CheckGadgetRoom(path, u.level, layer, room[1], inRoom[1], report);
    }
}

}  // namespace

void CheckLevels(const Layout& layout, Report& report) {
    Bytes types;
    const std::string typesPath = DataPath(layout, ResourcesFiles[kResourcesTypeSet]);
    if (ReadDataFile(layout, ResourcesFiles[kResourcesTypeSet], types, report) &&
        CheckTypeSet(typesPath, types, kTypeCount, report)) {
        // Type 0, which the map answers outside its edges, is never a hill.
        for (int t = 0; t < kTypeCount; ++t) {
            const uint32_t want = t == kHillSurfaceType ? kHillSurface : t == kHillBodyType ? kHillBody : 0;
            if (TypeSetKinds(types, t) != want)
                report.Problem(typesPath, "type " + std::to_string(t) + " has the wrong hill kinds");
        }
        const HillType surface = HillSurface();
        for (int c = 0; c < 16; ++c) {
            const int want = surface.heights[c] ? surface.heights[c] : surface.second[c];
            if (TypeSetHeight(types, kHillSurfaceType, c) != want)
                report.Problem(typesPath, "hill surface column " + std::to_string(c) + " has the wrong height");
        }
    }
    Bytes sampleScene;
    if (ReadDataFile(layout, MainGameFiles::kScene, sampleScene, report))
        CheckScene(DataPath(layout, MainGameFiles::kScene), sampleScene, report);
    // Which levels start in which room of each play-field.
    std::map<std::string, std::vector<RoomUse>> uses;
    for (int i = 0; i < kZadaduLevelCount; ++i) {
        const ZadaduLevelRecord& r = Zadadu_Level_List[i];
        if (r.scene[0])
            uses[r.layer0].push_back({r.id, r.startRoom});
    }
    std::set<std::string> done;
    for (int i = 0; i < kZadaduLevelCount; ++i) {
        const ZadaduLevelRecord& r = Zadadu_Level_List[i];
        if (!r.scene[0])
            continue;
        Bytes scene;
        if (done.insert(r.scene).second && ReadDataFile(layout, r.scene, scene, report))
            CheckScene(DataPath(layout, r.scene), scene, report);
        const char* names[2] = {r.layer0, r.layer1};
        for (int l = 0; l < 2; ++l) {
            if (!done.insert(names[l]).second)
                continue;
            Bytes file;
            LayerView layer;
            const std::string path = DataPath(layout, names[l]);
            if (!ReadDataFile(layout, names[l], file, report) || !layer.Read(path, file, report))
                continue;
            if (IsSampleScreenLayer(names[l]) && (layer.TypeSet() != kResourcesTypeSet || layer.Rooms() < 1))
                report.Problem(path, "the sample screen's layer without the type set or room 0");
            if (l == 0) {
                CheckPlayfield(path, layer, uses[names[l]], report);
            } else {
                Box room[2] = {};
                CheckLevelRooms(path, layer, room, report);
            }
            Bytes tilesetFile;
            TilesetView tileset;
            const char* tilesetName = ResourcesFiles[layer.Tileset()];
            if (ReadDataFile(layout, tilesetName, tilesetFile, report) &&
                tileset.Read(DataPath(layout, tilesetName), tilesetFile, report))
                layer.CellsWithin(tileset.Matrices(), path, report);
        }
    }
}

}  // namespace DataGen
