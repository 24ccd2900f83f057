// The sample levels: every record of the game's level table gets its scene,
// its two layers (the first always the play-field, with collision types in
// its cells and two start rects standing on the floor; the second a backdrop)
// and their tilesets, and the collision type set "types.typ". Names come from
// the game's own tables: the level table for scenes and layers, the resource
// name table for tilesets and the type set. Only the content lives here; the
// files are written by the format units.
#include "Levels.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "LevelPlan.h"
#include "LevelTable.h"
#include "ResourcesFiles.h"
#include "art/LevelArt.h"
#include "formats/FmtScene.h"
#include "formats/FmtTileset.h"

namespace DataGen {

HillType HillSurface() {
    HillType h{static_cast<uint32_t>(kHillSurfaceType), kHillSurface, {}, {}};
    for (int c = 0; c < 15; ++c)
        h.heights[c] = static_cast<uint8_t>(15 - c);
    h.second[15] = 1;
    return h;
}
const HillType kHillBodyRecord{static_cast<uint32_t>(kHillBodyType), kHillBody, {}, {}};

namespace {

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
            if (const std::optional<unsigned> leftOut = r.startRoom == 0 ? WalkLeavesOut(r.id) : std::nullopt)
                plan.leftOut = *leftOut;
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

}  // namespace DataGen
