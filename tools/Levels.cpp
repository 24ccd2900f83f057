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

// ---- The Gadget arena -----------------------------------------------------------
//
// The layers of the Gadget records (ids 39 to 43) hold the Gadget's arena in
// room 1: exactly a screen, so the camera rests on it, with the start rect
// centred 160 pixels right of its left and 150 below its top, where the hero
// stands above the lower banners. Nothing solid lies where the Gadgets let
// the hero walk (x -160 to +130, y -55 to +60 of the start). The platformer
// levels that share these files keep to room 0.
const int kGadgetFirst = 39, kGadgetLast = 43;
const Box kGadgetRoom{640, 0, 960, 240};
const Box kGadgetStart{780, 140, 820, 160};
const int kGadgetWalkLeft = -160, kGadgetWalkRight = 130, kGadgetWalkTop = -55, kGadgetWalkBottom = 60;

bool IsGadgetLayer(const std::string& file) {
    for (int i = 0; i < kZadaduLevelCount; ++i) {
        const ZadaduLevelRecord& r = Zadadu_Level_List[i];
        if (r.id >= kGadgetFirst && r.id <= kGadgetLast && (file == r.layer0 || file == r.layer1))
            return true;
    }
    return false;
}

Box GadgetWalkArea() {
    const int x = (kGadgetStart.left + kGadgetStart.right) / 2, y = (kGadgetStart.top + kGadgetStart.bottom) / 2;
    return {x + kGadgetWalkLeft, y + kGadgetWalkTop, x + kGadgetWalkRight, y + kGadgetWalkBottom};
}

// In the arena's columns only the floor's lower rows stay: the hero walks
// over the floor's surface row as on open ground.
bool InGadgetArenaColumns(int col) { return col >= kGadgetRoom.left / 16 && col < kGadgetRoom.right / 16; }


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
    const bool gadget = IsGadgetLayer(plan.file);
    if (gadget) {
        layer.rooms[1] = kGadgetRoom;
        if (plan.playfield)
            layer.rects[1] = kGadgetStart;
    }
    layer.typeSet = plan.playfield ? kResourcesTypeSet : 0;
    layer.tileset = ResourceIndex(plan.tileset->name);
    // Backdrops of one look start at different places of the same scenery.
    const int phase = 16 * ((plan.seed * 7) % 20);
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            CellPicture p;
            int type = 0;
            if (plan.playfield) {
                CellKind k = PlayfieldCell(plan.seed, col, row);
                if (gadget && InGadgetArenaColumns(col) && row <= kFloorRow)
                    k = row == kFloorRow ? CellKind::GroundTop : CellKind::Empty;
                type = TypeOf(k);
                if (gadget && InGadgetArenaColumns(col) && row <= kFloorRow)
                    type = 0;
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
    for (int i = 0; i < kZadaduLevelCount; ++i) {
        const ZadaduLevelRecord& r = Zadadu_Level_List[i];
        if (!r.scene[0])
            continue;
        const LookTilesets& look = TilesetsOf(StageOfLevel(r.id));
        const char* names[2] = {r.layer0, r.layer1};
        for (int l = 0; l < 2; ++l) {
            const bool playfield = l == 0;  // background 0 is always the play-field
            auto it = seen.find(names[l]);
            if (it != seen.end()) {
                if (plans[it->second].playfield != playfield)
                    report.Problem(names[l], "named as play-field by one level and as backdrop by another");
                continue;
            }
            seen[names[l]] = plans.size();
            plans.push_back({names[l], playfield, playfield ? &look.playfield : &look.backdrop, seeds[l]++});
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
void CheckLevelLayer(const std::string& path, const LayerView& layer, bool playfield, bool gadget, Report& report) {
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
    if (gadget && layer.Rooms() >= 2 &&
        (room[1].left != kGadgetRoom.left || room[1].top != kGadgetRoom.top || room[1].right != kGadgetRoom.right ||
         room[1].bottom != kGadgetRoom.bottom))
        report.Problem(path, "room 1 is not the Gadget arena of exactly one screen");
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
    for (int r = 0; r < 2; ++r) {
        const Box box = layer.Rect(r);
        bool floor = false;
        for (int x = box.left; x <= box.right; ++x) {
            const int t = layer.TypeAt(x, box.bottom + 1);
            floor = floor || t == kSolid || t == kOneWay;
        }
        // The Gadget's start rect stands on open ground (the Gadgets walk
        // without gravity); its place and the walk area are checked below.
        if (!floor && !(gadget && r == 1))
            report.Problem(path, "rect " + std::to_string(r) + " does not stand on a floor");
        if (r == 1 && layer.Rooms() >= 2 &&
            (box.left < room[1].left || box.right > room[1].right || box.top < room[1].top ||
             box.bottom > room[1].bottom))
            report.Problem(path, "rect 1 is not inside room 1");
    }
    if (!gadget)
        return;
    const Box start = layer.Rect(1);
    if ((start.left + start.right) / 2 != kGadgetRoom.left + 160 ||
        (start.top + start.bottom) / 2 != kGadgetRoom.top + 150)
        report.Problem(path, "the Gadget's start rect is not centred at (160, 150) of room 1");
    const Box walk = GadgetWalkArea();
    for (int y = walk.top; y <= walk.bottom; ++y)
        for (int x = walk.left; x <= walk.right; ++x)
            if (layer.TypeAt(x, y) != 0) {
                report.Problem(path, "collision cell at (" + std::to_string(x) + ", " + std::to_string(y) +
                                         ") where the Gadget's hero walks");
                return;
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
            CheckLevelLayer(path, layer, l == 0, IsGadgetLayer(names[l]), report);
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
