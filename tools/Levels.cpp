// The sample levels: every record of the game's level table gets its scene,
// its two layers (the first always the play-field, with collision types in
// its cells and two start rects standing on the floor; the second a backdrop)
// and their tilesets, and the collision type set "types.typ". Names come from
// the game's own tables: the level table for scenes and layers, the resource
// name table for tilesets and the type set. Only the content lives here; the
// files are written by the format units.
#include "Levels.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "FmtLayer.h"
#include "FmtScene.h"
#include "FmtTileset.h"
#include "FmtTypeSet.h"
#include "LevelArt.h"
#include "LevelTable.h"
#include "ResourcesFiles.h"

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

// Every generated map: five submaps across, one down (1280 x 256 pixels).
const int kSubmapsWide = 5, kSubmapsHigh = 1;
const int kCols = 16 * kSubmapsWide, kRows = 16 * kSubmapsHigh;
const int kFloorRow = 13;  // the floor's surface, y 208

// Two rooms side by side with a gap, each wider than the screen.
const Box kRooms[2] = {{0, 0, 608, 240}, {640, 0, 1280, 240}};
// Start rects standing on the floor, one in each room.
const Box kRects[2] = {{32, 160, 95, 207}, {672, 160, 735, 207}};


// ---- What each level's play-field brings to life ------------------------------
//
// Autostart records in the level's start room, placed by distance from the
// room's left edge: props (one hiding a pickup) and a first free enemy near
// the start, hooks where the level has them, then an arena (its lock and the
// enemies that wait for it), and a level end at the room's far end. Boss
// levels hold their boss instead of the enemies. Object types and animation
// names are the spawner's.

enum : uint16_t {
    kTypeAnchovy = 4,
    kTypeCrate = 9,     // breakable
    kTypeBarrier = 16,  // a prop that stands in the way
    kTypeCarp = 22,
    kTypeEel = 28,
    kTypeDuzodaZive = 29,
    kTypeHook = 30,
    kTypeIkuzo = 34,
    kTypeJellyfish = 35,
    kTypeLock = 38,
    kTypeVozi = 39,
    kTypeZevovode = 40,
    kTypeRedSnapper = 43,
    kTypeSkeletonTuna = 46,
    kTypeTickler = 49,
    kTypeZiro = 50,
    kTypeWillie = 51,
    kTypeYoush = 52,
};
const uint8_t kLockArena = 0, kLockLevelEnd = 1;
const uint8_t kAxisX = 0, kAxisY = 1;
const uint8_t kHidesSmallHealth = 1;

struct TypeAnim {
    uint16_t type;
    const char* anim;
};
// clang-format off
const TypeAnim kTypeAnims[] = {
    {kTypeAnchovy, "anchovy_punk.anm"}, {kTypeCrate, "breakables.anm"}, {kTypeBarrier, "breakables.anm"},
    {kTypeCarp, "carp.anm"}, {kTypeEel, "eel.anm"}, {kTypeDuzodaZive, "duzoda_zive.anm"},
    {kTypeHook, "fishhook.anm"}, {kTypeIkuzo, "ikuzo.anm"}, {kTypeJellyfish, "jellyfish.anm"},
    {kTypeLock, "stop.an8"}, {kTypeVozi, "vozi.anm"}, {kTypeZevovode, "zevovode.anm"},
    {kTypeRedSnapper, "red_snapper.anm"}, {kTypeSkeletonTuna, "skeleton_tuna.anm"}, {kTypeTickler, "tickler.anm"},
    {kTypeZiro, "ziro.anm"}, {kTypeWillie, "willie.anm"}, {kTypeYoush, "yoush.anm"},
};

// Each level's cast: its enemies (the first free, the rest in the arena), its
// boss, whether it has props and hooks.
struct LevelCast {
    int id;
    uint16_t enemies[4];
    uint16_t boss;
    bool props, hooks;
};
const LevelCast kCasts[] = {
    {6,  {kTypeAnchovy, kTypeIkuzo, kTypeYoush}, 0, true, false},
    {16, {kTypeAnchovy, kTypeIkuzo, kTypeYoush}, 0, true, false},
    {7,  {kTypeAnchovy, kTypeYoush}, 0, true, false},
    {8,  {kTypeAnchovy, kTypeYoush}, 0, true, false},
    {9,  {}, kTypeTickler, false, false},
    {11, {kTypeAnchovy, kTypeJellyfish, kTypeSkeletonTuna, kTypeYoush}, 0, true, false},
    {12, {kTypeAnchovy, kTypeJellyfish, kTypeSkeletonTuna, kTypeYoush}, 0, true, false},
    {13, {kTypeAnchovy, kTypeYoush, kTypeJellyfish}, 0, true, false},
    {14, {}, kTypeVozi, false, false},
    {17, {kTypeAnchovy, kTypeEel, kTypeYoush}, 0, true, false},
    {18, {kTypeAnchovy, kTypeEel, kTypeYoush}, 0, true, false},
    {19, {}, kTypeZevovode, false, false},
    {21, {kTypeAnchovy, kTypeCarp, kTypeJellyfish}, 0, true, false},
    {22, {kTypeCarp, kTypeJellyfish}, 0, true, false},
    {23, {kTypeAnchovy, kTypeYoush}, 0, true, true},
    {24, {}, kTypeDuzodaZive, false, false},
    {26, {kTypeIkuzo, kTypeWillie}, 0, true, false},
    {27, {kTypeCarp, kTypeRedSnapper, kTypeWillie}, 0, true, false},
    {28, {kTypeCarp, kTypeRedSnapper}, 0, true, false},
    {30, {}, kTypeZiro, false, false},
    {44, {kTypeAnchovy, kTypeCarp, kTypeEel, kTypeIkuzo}, 0, true, true},
};
// clang-format on
// Every other level with a play-field: an anchovy and a yoush, and props.
const LevelCast kDefaultCast{0, {kTypeAnchovy, kTypeYoush}, 0, true, false};

const LevelCast* CastOf(int id) {
    if (id == 32)
        return nullptr;  // the credits roll over an empty field
    for (const LevelCast& c : kCasts)
        if (c.id == id)
            return &c;
    return &kDefaultCast;
}

AutoStart Record(uint16_t type, int x, int y) {
    AutoStart a;
    a.objectType = type;
    a.x = x;
    a.y = y;
    for (const TypeAnim& t : kTypeAnims)
        if (t.type == type)
            a.anim = ResourceIndex(t.anim);
    return a;
}

// Depth lines of the actors, between the start rect's top and the floor.
const int kDepths[4] = {176, 196, 186, 206};

void AddCast(const LevelCast& cast, const Box& room, std::vector<AutoStart>& out) {
    const int left = room.left;
    if (cast.props) {
        AutoStart crate = Record(kTypeCrate, left + 200, 200);
        crate.param1 = kHidesSmallHealth;
        out.push_back(crate);
        out.push_back(Record(kTypeBarrier, left + 250, 180));
    }
    if (cast.hooks)
        out.push_back(Record(kTypeHook, left + 380, 120));
    if (cast.boss) {
        AutoStart boss = Record(cast.boss, left + 420, 190);
        boss.flags = 0x10;  // facing the hero, who comes from the left
        out.push_back(boss);
    } else if (cast.enemies[0]) {
        AutoStart first = Record(cast.enemies[0], left + 330, kDepths[0]);
        first.flags = 0x10;
        out.push_back(first);
        // The arena: its enemies wait, invisible, for the lock.
        for (int i = 1; i < 4 && cast.enemies[i]; ++i) {
            AutoStart e = Record(cast.enemies[i], left + 410 + 30 * i, kDepths[i]);
            e.param2 = 1;
            e.flags = 0x10;
            out.push_back(e);
        }
        AutoStart arena = Record(kTypeLock, left + 520, 0);
        arena.param1 = kLockArena;
        arena.param2 = kAxisX;
        out.push_back(arena);
    }
    // The level end, on axis y at the room's top, where the camera is anyway.
    AutoStart end = Record(kTypeLock, room.right - 8, room.top);
    end.param1 = kLockLevelEnd;
    end.param2 = kAxisY;
    out.push_back(end);
}

// ---- Which look and tileset each level uses -----------------------------------

Stage StageOfLevel(int id) {
    if (id == 32)
        return Stage::Credits;
    if (id == 44)
        return Stage::EnemyZoo;
    if (id == 4 || id == 39 || (id >= 6 && id <= 9))
        return Stage::Fuzmire;
    if (id == 40 || (id >= 11 && id <= 14))
        return Stage::PirateShip;
    if (id == 41 || (id >= 16 && id <= 19))
        return Stage::PortTown;
    if (id == 42 || (id >= 21 && id <= 24))
        return Stage::KelpForest;
    return Stage::NinjaCastle;  // 26-28, 30, 43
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
    std::vector<AutoStart> autostarts;  // of every level that plays on it
};

// The play-field's cells: a floor along the bottom, one-way platforms, solid
// blocks and props, kept clear of the start rects.
CellKind PlayfieldCell(int seed, int col, int row) {
    if (row == kFloorRow)
        return CellKind::GroundTop;
    if (row > kFloorRow)
        return CellKind::Ground;
    static const int kPlatformStarts[4] = {8, 24, 50, 64};
    for (int i = 0; i < 4; ++i) {
        const int start = kPlatformStarts[i] + (seed * 3 + i) % 5, length = 4 + (seed + i) % 3;
        const int platformRow = (i % 2) ? 8 : 9;
        if (row == platformRow && col >= start && col < start + length)
            return col == start ? CellKind::PlatformLeft
                                : col == start + length - 1 ? CellKind::PlatformRight : CellKind::Platform;
    }
    static const int kBlockCols[2] = {16, 58};
    for (int i = 0; i < 2; ++i) {
        const int c = kBlockCols[i] + seed % 4;
        if ((row == 11 || row == 12) && (col == c || col == c + 1))
            return CellKind::Block;
    }
    if ((row == 11 || row == 12) && col == 30)
        return CellKind::Block;
    static const int kPropCols[4] = {10, 34, 49, 72};
    for (int c : kPropCols) {
        if (col == c && row == 11)
            return CellKind::PropTop;
        if (col == c && row == 12)
            return CellKind::PropBottom;
    }
    return CellKind::Empty;
}

int TypeOf(CellKind k) {
    switch (k) {
        case CellKind::GroundTop:
        case CellKind::Ground:
        case CellKind::Block:
            return kSolid;
        case CellKind::PlatformLeft:
        case CellKind::Platform:
        case CellKind::PlatformRight:
            return kOneWay;
        default:
            return 0;
    }
}

Bytes LevelLayer(const LayerPlan& plan, TilesetBuilder& tiles) {
    Layer layer;
    layer.flags = plan.playfield ? kLayerTypesInCells : 0;
    layer.submapsWide = kSubmapsWide;
    layer.submapsHigh = kSubmapsHigh;
    layer.rooms.assign(kRooms, kRooms + 2);
    if (plan.playfield)
        layer.rects.assign(kRects, kRects + 2);
    layer.autostarts = plan.autostarts;
    layer.typeSet = plan.playfield ? kResourcesTypeSet : 0;
    layer.tileset = ResourceIndex(plan.tileset->name);
    // Backdrops of one look start at different places of the same scenery.
    const int phase = 16 * ((plan.seed * 7) % 20);
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            CellPicture p;
            int type = 0;
            if (plan.playfield) {
                const CellKind k = PlayfieldCell(plan.seed, col, row);
                type = TypeOf(k);
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                        p[y * 16 + x] = CellPixel(plan.tileset->look, k, col, row, x, y);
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
    scene.priority[0] = 1;  // the play-field behind the sprites
    scene.priority[1] = 3;  // the backdrop behind everything
    scene.scrollX[1] = 0x8000;  // the backdrop moves at half the speed
    return scene;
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
                plans.push_back({names[l], playfield, playfield ? &look.playfield : &look.backdrop, seeds[l]++, {}});
            } else if (plans[it->second].playfield != playfield) {
                report.Problem(names[l], "named as play-field by one level and as backdrop by another");
                continue;
            }
            // Each level fills its own start room of the play-field.
            const LevelCast* cast = CastOf(r.id);
            if (playfield && cast && r.startRoom < 2 && filled.insert({names[l], r.startRoom}).second)
                AddCast(*cast, kRooms[r.startRoom], plans[it->second].autostarts);
        }
    }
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
        TilesetBuilder& tiles = tilesets.emplace(plan.tileset->name, TilesetBuilder(PaletteOf(plan.tileset->look))).first->second;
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
}

// ---- Check mode ------------------------------------------------------------------

namespace {

// What the game asks of a level's layer beyond its format: rooms 0 and 1 at
// least a screen each, inside the map and apart; a play-field keeps its types
// in its cells, uses "types.typ" and has two start rects standing on a floor,
// rect 1 inside room 1.
void CheckLevelLayer(const std::string& path, const LayerView& layer, bool playfield, Report& report) {
    const int mapW = 256 * static_cast<int>(layer.Width()), mapH = 256 * static_cast<int>(layer.Height());
    Box room[2] = {};
    if (layer.Rooms() < 2) {
        report.Problem(path, "fewer than two rooms");
    } else {
        for (int r = 0; r < 2; ++r) {
            room[r] = layer.Room(r);
            if (room[r].right - room[r].left < 320 || room[r].bottom - room[r].top < 240 || room[r].right > mapW ||
                room[r].bottom > mapH)
                report.Problem(path, "room " + std::to_string(r) + " smaller than the screen or outside the map");
        }
        if (room[0].left <= room[1].right && room[1].left <= room[0].right && room[0].top <= room[1].bottom &&
            room[1].top <= room[0].bottom)
            report.Problem(path, "rooms 0 and 1 overlap");
    }
    if (!playfield)
        return;
    if (layer.TypeSet() != kResourcesTypeSet)
        report.Problem(path, "play-field without the type set \"types.typ\"");
    if (layer.Flags() & 0x40) {
        report.Problem(path, "play-field with separate type bytes; the sample data keeps types in the cells");
        return;
    }
    if (layer.Rects() < 2) {
        report.Problem(path, "play-field with fewer than two rects");
        return;
    }
    // Every autostart names an animation and stands in a room, where the
    // camera can reach it; every filled room ends in a level-end lock.
    bool levelEnd[2] = {false, false}, filled[2] = {false, false};
    for (uint32_t i = 0; i < layer.AutoStarts(); ++i) {
        const AutoStart a = layer.AutoStartAt(i);
        if (a.anim == 0 || a.anim >= kResourcesFileCount)
            report.Problem(path, "autostart " + std::to_string(i) + " names no animation");
        int in = -1;
        for (int r = 0; r < 2 && r < int(layer.Rooms()); ++r)
            if (a.x >= room[r].left && a.x <= room[r].right && a.y >= room[r].top && a.y <= room[r].bottom)
                in = r;
        if (in < 0) {
            report.Problem(path, "autostart " + std::to_string(i) + " lies outside every room");
            continue;
        }
        filled[in] = true;
        levelEnd[in] = levelEnd[in] || (a.objectType == kTypeLock && a.param1 == kLockLevelEnd);
    }
    for (int r = 0; r < 2; ++r)
        if (filled[r] && !levelEnd[r])
            report.Problem(path, "room " + std::to_string(r) + " has no level end");
    for (int r = 0; r < 2; ++r) {
        const Box box = layer.Rect(r);
        bool floor = false;
        for (int x = box.left; x <= box.right; ++x) {
            const int t = layer.TypeAt(x, box.bottom + 1);
            floor = floor || t == kSolid || t == kOneWay;
        }
        if (!floor)
            report.Problem(path, "rect " + std::to_string(r) + " does not stand on a floor");
        if (r == 1 && layer.Rooms() >= 2 &&
            (box.left < room[1].left || box.right > room[1].right || box.top < room[1].top ||
             box.bottom > room[1].bottom))
            report.Problem(path, "rect 1 is not inside room 1");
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
            CheckLevelLayer(path, layer, l == 0, report);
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
