// Check mode of the sample levels: each layer and tileset read back, and
// every play-field held to what its levels need (rooms, band, lanes, the
// layouts' rules and the preload rows).
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LevelPlan.h"
#include "LevelTable.h"
#include "Levels.h"
#include "ResourcesFiles.h"
#include "formats/FmtScene.h"
#include "formats/FmtTileset.h"

namespace DataGen {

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
        // there with a lock just past it, besides its two arenas. Its view
        // is the first screen, their room: an enemy is kept on the screen by
        // its centre, so in a view further right a carp at the room's left
        // edge stands part out of it.
        const bool opening = carpsFirstScreen && a.x >= firstScreen && a.x < firstScreen + 64;
        if (IsArenaLock(a) && opening && a.x != firstScreen)
            report.Problem(who, "the opening's lock holds more than the first screen");
        if (IsArenaLock(a) && !opening)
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
