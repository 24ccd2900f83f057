// The sample levels, written in the game's resource formats with explicit
// byte offsets (little-endian):
//
// SCENE (1064 bytes): u16[256] background colours at 0, u16[256] sprite
//   colours at 512, u8 priority of background 0 at 1028 and of background 1 at
//   1029, s32 16.16 scroll factors x at 1040 (bg0) and 1044 (bg1), y at 1056
//   and 1060; the rest zero.
// TILESET: u16[256] palette at 0, u16 flags at 512 (bit 0: 8 bits a pixel),
//   u16 matrix count M at 514, u16 character count T at 516, zero at 518,
//   M matrices of four u32 screen entries (top-left, top-right, bottom-left,
//   bottom-right) at 520, then T characters of 64 bytes. Character 0 and
//   matrix 0 are blank.
// LAYER: ten u16 at 0 (flags, width and height in submaps, blocks,
//   autostarts, rooms, rects, type-set name index, zero, tileset name index),
//   u16 block per submap at 20, one zero u32 per submap, the ROOMDATA records
//   (u16 left, top, right, bottom), the RECTDATA records (the same and four
//   zero u16), then 256 u16 cell words per block. Play-field layers have flag
//   0x10: the matrix id in bits 0-10 and the collision type in bits 11-15.
// COLLISION_TYPESET: u32 count at 0, then 72-byte records (u32 type number,
//   u32 hill bits, u8[16] heights, 16 zero bytes, u8[16] second heights, 16
//   zero bytes); this set has no hills.
//
// Names come from the game's own tables: the level table for scenes and
// layers, the resource name table for tilesets and the type set. Every file
// goes under its upper-case name.
#include "Levels.h"

#include <array>
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LevelArt.h"
#include "LevelTable.h"
#include "ResourcesFiles.h"

namespace DataGen {

namespace {

const char kDataFolder[] = "data/";

const int kSceneBytes = 1064;
const int kTilesetHeader = 520;
const int kLayerHeader = 20;
const int kRoomBytes = 8;
const int kRectBytes = 16;
const int kTypeRecordBytes = 72;
const int kTypeCount = 16;
const int kMaxChars = 1024;

const uint16_t kPlayfieldFlags = 0x10;
const int kTypeShift = 11;
const uint16_t kMatrixMask = 0x7FF;
const int kSolid = 10;
const int kOneWay = 3;

// Every generated map: five submaps across, one down (1280 x 256 pixels).
const int kSubmapsWide = 5, kSubmapsHigh = 1;
const int kCols = 16 * kSubmapsWide, kRows = 16 * kSubmapsHigh;
const int kFloorRow = 13;  // the floor's surface, y 208

struct Box {
    int left, top, right, bottom;
};
// Two rooms side by side with a gap, each wider than the screen.
const Box kRooms[2] = {{0, 0, 608, 240}, {640, 0, 1280, 240}};
// Start rects standing on the floor, one in each room.
const Box kRects[2] = {{32, 160, 95, 207}, {672, 160, 735, 207}};


std::string Upper(const char* name) {
    std::string s(name);
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

unsigned ResourceIndex(const char* name) {
    for (unsigned i = 1; i < kResourcesFileCount; ++i)
        if (std::strcmp(ResourcesFiles[i], name) == 0)
            return i;
    return 0;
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

// ---- Tilesets built from 16 x 16 pictures ---------------------------------------

typedef std::array<uint8_t, 256> Picture;  // 16 x 16 colour indexes
typedef std::array<uint8_t, 64> Character;
typedef std::array<uint32_t, 4> Matrix;

class TilesetBuilder {
public:
    explicit TilesetBuilder(Stage look) : look_(look) {
        chars_.push_back(Character{});  // character 0: blank
        charIds_[Character{}] = 0;
        matrices_.push_back(Matrix{});  // matrix 0: blank
        matrixIds_[Matrix{}] = 0;
    }

    uint16_t Add(const Picture& p) {
        Matrix m;
        for (int q = 0; q < 4; ++q) {
            Character c;
            const int ox = (q & 1) * 8, oy = (q >> 1) * 8;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    c[y * 8 + x] = p[(oy + y) * 16 + ox + x];
            auto it = charIds_.find(c);
            if (it == charIds_.end()) {
                it = charIds_.emplace(c, static_cast<uint32_t>(chars_.size())).first;
                chars_.push_back(c);
            }
            m[q] = it->second;
        }
        auto it = matrixIds_.find(m);
        if (it == matrixIds_.end()) {
            it = matrixIds_.emplace(m, static_cast<uint16_t>(matrices_.size())).first;
            matrices_.push_back(m);
        }
        return it->second;
    }

    size_t CharCount() const { return chars_.size(); }
    size_t MatrixCount() const { return matrices_.size(); }

    Bytes Build() const {
        Bytes b(kTilesetHeader + 16 * matrices_.size() + 64 * chars_.size(), 0);
        uint16_t palette[256];
        StagePalette(look_, palette);
        for (int i = 0; i < 256; ++i)
            Put16(b, 2 * i, palette[i]);
        Put16(b, 512, 1);
        Put16(b, 514, static_cast<uint32_t>(matrices_.size()));
        Put16(b, 516, static_cast<uint32_t>(chars_.size()));
        for (size_t m = 0; m < matrices_.size(); ++m)
            for (int q = 0; q < 4; ++q)
                Put32(b, kTilesetHeader + 16 * m + 4 * q, matrices_[m][q]);
        const size_t charsAt = kTilesetHeader + 16 * matrices_.size();
        for (size_t c = 0; c < chars_.size(); ++c)
            std::memcpy(&b[charsAt + 64 * c], chars_[c].data(), 64);
        return b;
    }

private:
    Stage look_;
    std::vector<Character> chars_;
    std::map<Character, uint32_t> charIds_;
    std::vector<Matrix> matrices_;
    std::map<Matrix, uint16_t> matrixIds_;
};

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

Bytes BuildLayer(const LayerPlan& plan, TilesetBuilder& tiles) {
    const int submaps = kSubmapsWide * kSubmapsHigh;
    const int rects = plan.playfield ? 2 : 0;
    const size_t roomsAt = kLayerHeader + 6 * submaps;
    const size_t rectsAt = roomsAt + kRoomBytes * 2;
    const size_t cellsAt = rectsAt + kRectBytes * rects;
    Bytes b(cellsAt + 512 * submaps, 0);
    Put16(b, 0, plan.playfield ? kPlayfieldFlags : 0);
    Put16(b, 2, kSubmapsWide);
    Put16(b, 4, kSubmapsHigh);
    Put16(b, 6, submaps);
    Put16(b, 8, 0);
    Put16(b, 10, 2);
    Put16(b, 12, rects);
    Put16(b, 14, plan.playfield ? kResourcesTypeSet : 0);
    Put16(b, 18, ResourceIndex(plan.tileset->name));
    for (int s = 0; s < submaps; ++s)
        Put16(b, kLayerHeader + 2 * s, s);  // submap s shows block s
    for (int r = 0; r < 2; ++r) {
        Put16(b, roomsAt + kRoomBytes * r + 0, kRooms[r].left);
        Put16(b, roomsAt + kRoomBytes * r + 2, kRooms[r].top);
        Put16(b, roomsAt + kRoomBytes * r + 4, kRooms[r].right);
        Put16(b, roomsAt + kRoomBytes * r + 6, kRooms[r].bottom);
    }
    for (int r = 0; r < rects; ++r) {
        Put16(b, rectsAt + kRectBytes * r + 0, kRects[r].left);
        Put16(b, rectsAt + kRectBytes * r + 2, kRects[r].top);
        Put16(b, rectsAt + kRectBytes * r + 4, kRects[r].right);
        Put16(b, rectsAt + kRectBytes * r + 6, kRects[r].bottom);
    }
    // Backdrops of one look start at different places of the same scenery.
    const int phase = 16 * ((plan.seed * 7) % 20);
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            Picture p;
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
            const int block = (row / 16) * kSubmapsWide + col / 16;
            const size_t at = cellsAt + 2 * (block * 256 + (row % 16) * 16 + (col % 16));
            Put16(b, at, (matrix & kMatrixMask) | type << kTypeShift);
        }
    }
    return b;
}

Bytes BuildScene(Stage look) {
    Bytes b(kSceneBytes, 0);
    uint16_t palette[256];
    StagePalette(look, palette);
    for (int i = 0; i < 256; ++i) {
        Put16(b, 2 * i, palette[i]);
        const int grey = i & 31;
        Put16(b, 512 + 2 * i, grey | grey << 5 | grey << 10);
    }
    b[1028] = 1;  // the play-field behind the sprites
    b[1029] = 3;  // the backdrop behind everything
    Put32(b, 1040, 0x10000);  // 1.0
    Put32(b, 1044, 0x8000);   // the backdrop moves at half the speed
    Put32(b, 1056, 0x10000);
    Put32(b, 1060, 0x10000);
    return b;
}

Bytes BuildTypeSet() {
    Bytes b(4 + kTypeRecordBytes * kTypeCount, 0);
    Put32(b, 0, kTypeCount);
    for (int t = 0; t < kTypeCount; ++t)
        Put32(b, 4 + kTypeRecordBytes * t, t);
    return b;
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

std::string DataPath(const Layout& layout, const std::string& name) {
    return layout.titleDir + kDataFolder + Upper(name.c_str());
}

}  // namespace

void WriteLevels(const Layout& layout, Report& report) {
    const std::string folder = layout.titleDir + kDataFolder;
    if (!MakeDirs(folder)) {
        report.Problem(folder, "folder cannot be created");
        return;
    }
    const std::vector<LayerPlan> plans = PlanLayers(report);
    std::map<std::string, TilesetBuilder> tilesets;
    for (const LayerPlan& plan : plans) {
        if (ResourceIndex(plan.tileset->name) == 0) {
            report.Problem(plan.tileset->name, "not in the resource name table");
            continue;
        }
        TilesetBuilder& tiles = tilesets.emplace(plan.tileset->name, TilesetBuilder(plan.tileset->look)).first->second;
        WriteFile(DataPath(layout, plan.file), BuildLayer(plan, tiles), report);
    }
    for (const auto& t : tilesets) {
        if (t.second.CharCount() >= kMaxChars)
            report.Problem(t.first, "more than 1023 characters");
        WriteFile(DataPath(layout, t.first), t.second.Build(), report);
    }
    std::set<std::string> scenes;
    for (int i = 0; i < kZadaduLevelCount; ++i) {
        const ZadaduLevelRecord& r = Zadadu_Level_List[i];
        if (r.scene[0] && scenes.insert(r.scene).second)
            WriteFile(DataPath(layout, r.scene), BuildScene(TilesetsOf(StageOfLevel(r.id)).playfield.look), report);
    }
    WriteFile(DataPath(layout, ResourcesFiles[kResourcesTypeSet]), BuildTypeSet(), report);
}

// ---- Check mode ------------------------------------------------------------------

namespace {

bool Load(const Layout& layout, const std::string& name, Bytes& out, Report& report) {
    const std::string path = DataPath(layout, name);
    if (!ReadFile(path, out)) {
        report.Problem(path, "missing or unreadable");
        return false;
    }
    return true;
}

// A tileset's matrix count, or -1 when it is broken.
int CheckTileset(const std::string& path, const Bytes& b, Report& report) {
    if (b.size() < static_cast<size_t>(kTilesetHeader)) {
        report.Problem(path, "shorter than the tileset header");
        return -1;
    }
    const uint32_t flags = Get16(b, 512), m = Get16(b, 514), t = Get16(b, 516);
    if (!(flags & 1))
        report.Problem(path, "not 8 bits a pixel");
    if (t == 0 || t >= static_cast<uint32_t>(kMaxChars))
        report.Problem(path, "character count " + std::to_string(t) + " not between 1 and 1023");
    const size_t need = kTilesetHeader + 16 * size_t(m) + 64 * size_t(t);
    if (b.size() < need) {
        report.Problem(path, "matrices and characters run past the end");
        return -1;
    }
    for (uint32_t i = 0; i < 4 * m; ++i)
        if ((Get32(b, kTilesetHeader + 4 * i) & 0x3FFFFFF) >= t) {
            report.Problem(path, "matrix " + std::to_string(i / 4) + " names a missing character");
            return -1;
        }
    const size_t charsAt = kTilesetHeader + 16 * size_t(m);
    for (int i = 0; i < 64 && t > 0; ++i)
        if (b[charsAt + i] != 0) {
            report.Problem(path, "character 0 is not blank");
            break;
        }
    return static_cast<int>(m);
}

struct LayerFacts {
    bool ok = false;
    uint32_t flags = 0, w = 0, h = 0, blocks = 0, typeSet = 0, tileset = 0;
    size_t cellsAt = 0;
};

LayerFacts CheckLayerStructure(const std::string& path, const Bytes& b, bool playfield, Report& report) {
    LayerFacts f;
    if (b.size() < static_cast<size_t>(kLayerHeader)) {
        report.Problem(path, "shorter than the layer header");
        return f;
    }
    f.flags = Get16(b, 0);
    f.w = Get16(b, 2);
    f.h = Get16(b, 4);
    f.blocks = Get16(b, 6);
    const uint32_t autostarts = Get16(b, 8), rooms = Get16(b, 10), rects = Get16(b, 12);
    f.typeSet = Get16(b, 14);
    f.tileset = Get16(b, 18);
    if (f.w == 0 || f.h == 0) {
        report.Problem(path, "empty map");
        return f;
    }
    const size_t submaps = size_t(f.w) * f.h;
    const size_t roomsAt = kLayerHeader + 6 * submaps + 20 * size_t(autostarts);
    const size_t rectsAt = roomsAt + kRoomBytes * size_t(rooms);
    f.cellsAt = rectsAt + kRectBytes * size_t(rects);
    size_t end = f.cellsAt + 512 * size_t(f.blocks);
    if (f.flags & 0x40)
        end += 256 * size_t(f.blocks);
    if (b.size() < end) {
        report.Problem(path, "tables run past the end");
        return f;
    }
    if (f.blocks > 256)
        report.Problem(path, "more than 256 blocks");
    for (size_t s = 0; s < submaps; ++s)
        if (Get16(b, kLayerHeader + 2 * s) >= f.blocks) {
            report.Problem(path, "submap " + std::to_string(s) + " names a missing block");
            return f;
        }
    if (f.tileset == 0 || f.tileset >= kResourcesFileCount)
        report.Problem(path, "tileset index " + std::to_string(f.tileset) + " out of range");
    // Rooms 0 and 1: at least a screen each, inside the map, apart.
    const int mapW = 256 * static_cast<int>(f.w), mapH = 256 * static_cast<int>(f.h);
    Box room[2] = {};
    if (rooms < 2) {
        report.Problem(path, "fewer than two rooms");
    } else {
        for (int r = 0; r < 2; ++r) {
            const size_t at = roomsAt + kRoomBytes * r;
            room[r] = {int(Get16(b, at)), int(Get16(b, at + 2)), int(Get16(b, at + 4)), int(Get16(b, at + 6))};
            if (room[r].right - room[r].left < 320 || room[r].bottom - room[r].top < 240 || room[r].right > mapW ||
                room[r].bottom > mapH)
                report.Problem(path, "room " + std::to_string(r) + " smaller than the screen or outside the map");
        }
        if (room[0].left <= room[1].right && room[1].left <= room[0].right && room[0].top <= room[1].bottom &&
            room[1].top <= room[0].bottom)
            report.Problem(path, "rooms 0 and 1 overlap");
    }
    if (!playfield) {
        f.ok = true;
        return f;
    }
    if (f.typeSet != kResourcesTypeSet)
        report.Problem(path, "play-field without the type set \"types.typ\"");
    if (f.flags & 0x40) {
        report.Problem(path, "play-field with separate type bytes; the sample data keeps types in the cells");
        return f;
    }
    const int shift = (f.flags & 0x10) ? 11 : 10;
    auto typeAt = [&](int x, int y) -> int {
        if (x < 0 || y < 0 || x >= mapW || y >= mapH)
            return 0;
        const uint32_t block = Get16(b, kLayerHeader + 2 * ((y / 256) * f.w + x / 256));
        const uint32_t word = Get16(b, f.cellsAt + 2 * (block * 256 + ((y / 16) % 16) * 16 + (x / 16) % 16));
        return (word >> shift) & (shift == 11 ? 31 : 63);
    };
    if (rects < 2) {
        report.Problem(path, "play-field with fewer than two rects");
    } else {
        for (int r = 0; r < 2; ++r) {
            const size_t at = rectsAt + kRectBytes * r;
            const Box box = {int(Get16(b, at)), int(Get16(b, at + 2)), int(Get16(b, at + 4)), int(Get16(b, at + 6))};
            bool floor = false;
            for (int x = box.left; x <= box.right; ++x) {
                const int t = typeAt(x, box.bottom + 1);
                floor = floor || t == kSolid || t == kOneWay;
            }
            if (!floor)
                report.Problem(path, "rect " + std::to_string(r) + " does not stand on a floor");
            if (r == 1 && rooms >= 2 &&
                (box.left < room[1].left || box.right > room[1].right || box.top < room[1].top ||
                 box.bottom > room[1].bottom))
                report.Problem(path, "rect 1 is not inside room 1");
        }
    }
    f.ok = true;
    return f;
}

}  // namespace

void CheckLevels(const Layout& layout, Report& report) {
    Bytes types;
    if (Load(layout, ResourcesFiles[kResourcesTypeSet], types, report)) {
        const std::string path = DataPath(layout, ResourcesFiles[kResourcesTypeSet]);
        if (types.size() < 4 || types.size() < 4 + size_t(kTypeRecordBytes) * Get32(types, 0))
            report.Problem(path, "records run past the end");
        else if (Get32(types, 0) <= static_cast<uint32_t>(kSolid))
            report.Problem(path, "fewer than 11 type records");
    }
    std::set<std::string> done;
    for (int i = 0; i < kZadaduLevelCount; ++i) {
        const ZadaduLevelRecord& r = Zadadu_Level_List[i];
        if (!r.scene[0])
            continue;
        Bytes scene;
        if (done.insert(r.scene).second && Load(layout, r.scene, scene, report) && scene.size() < size_t(kSceneBytes))
            report.Problem(DataPath(layout, r.scene), "shorter than 1064 bytes");
        const char* names[2] = {r.layer0, r.layer1};
        for (int l = 0; l < 2; ++l) {
            if (!done.insert(names[l]).second)
                continue;
            Bytes layer;
            if (!Load(layout, names[l], layer, report))
                continue;
            const std::string path = DataPath(layout, names[l]);
            const LayerFacts f = CheckLayerStructure(path, layer, l == 0, report);
            if (!f.ok || f.tileset == 0 || f.tileset >= kResourcesFileCount)
                continue;
            Bytes tileset;
            if (!Load(layout, ResourcesFiles[f.tileset], tileset, report))
                continue;
            const int matrices = CheckTileset(DataPath(layout, ResourcesFiles[f.tileset]), tileset, report);
            if (matrices < 0)
                continue;
            const uint32_t mask = (f.flags & 0x40) ? 0xFFFF : (f.flags & 0x20) ? 0x3FF : 0x7FF;
            for (uint32_t c = 0; c < 256 * f.blocks; ++c)
                if ((Get16(layer, f.cellsAt + 2 * c) & mask) >= static_cast<uint32_t>(matrices)) {
                    report.Problem(path, "cell " + std::to_string(c) + " names a matrix its tileset lacks");
                    break;
                }
        }
    }
}

}  // namespace DataGen
