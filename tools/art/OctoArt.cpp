// The place-value screen's art.
//
// Sprites: "temp_numbers.anm" ten digits 0-9, each 8 x 16 about its centre,
// so numbers written 10 pixels a digit read as numbers; "temp_block.anm" a
// panel whose rect 0 (the panel, a little wider) is the box the screen's hit
// test and number placement read, wide enough for four digits; "temp_message.anm" the
// correct-answer (a tick) and try-again (a cross) pop-ups centred on their
// position; "temp_bag.anm" a tied bag standing on its position.
//
// Level: the screen shows the map from (256, 256) to (576, 496) of
// "temp_octo.lyr": water above, a sand floor below where the hero walks
// between the blocks, and a ring of solid cells round the screen's edge.
#include "OctoArt.h"

#include <string>
#include <vector>

#include "Anims.h"
#include "LevelArt.h"
#include "ResourcesFiles.h"
#include "formats/FmtAnim.h"
#include "formats/FmtLayer.h"
#include "formats/FmtScene.h"
#include "formats/FmtTileset.h"

namespace DataGen {

namespace {

// ---- Sprites ----------------------------------------------------------------------

// Palette indexes beside the animations' own: the pop-ups' marks.
enum : uint8_t { kTickGreen = 5, kCrossRed = 6 };

enum class OctoLook { Digit, Panel, Tick, Cross, Bag };

struct OctoFrame {
    OctoLook look;
    int w, h;        // multiples of the cell's size
    int left, top;   // the picture's top-left about the origin
    int cell;        // the hardware cell size (4 x shape + size) it is cut into
    AnimRect rect0;  // rects 1 and 2 are the picture
    int digit = 0;
};

struct OctoAnimDef {
    const char* name;
    uint16_t colour;
    std::vector<OctoFrame> frames;
};

const int kCell8x16 = 8, kCell64x32 = 7, kCell32x32 = 2;

// The panel: 64 x 32 standing on its position. Rect 0 is what the screen
// reads: four digits centred on it 18 pixels above its bottom, and the box a
// punch must meet, reaching 8 pixels past the panel's sides so that a hero
// standing beside the panel and facing it reaches it.
const AnimRect kPanelBox{-40, 39, -32, -1};

std::vector<OctoFrame> Digits() {
    std::vector<OctoFrame> v;
    for (int d = 0; d < 10; ++d)
        v.push_back({OctoLook::Digit, 8, 16, -4, -8, kCell8x16, {-4, 3, -8, 7}, d});
    return v;
}

// clang-format off
const OctoAnimDef kOctoAnims[] = {
    {"temp_numbers.anm", 0x5A80, Digits()},
    {"temp_block.anm", 0x1E2F, {{OctoLook::Panel, 64, 32, -32, -32, kCell64x32, kPanelBox}}},
    {"temp_message.anm", 0x4A52, {{OctoLook::Tick, 128, 32, -64, -16, kCell64x32, {-64, 63, -16, 15}},
                                  {OctoLook::Cross, 128, 32, -64, -16, kCell64x32, {-64, 63, -16, 15}}}},
    {"temp_bag.anm", 0x1597, {{OctoLook::Bag, 32, 32, -16, -32, kCell32x32, {-8, 7, -6, -1}}}},
};
// clang-format on

// A thick line from (x0, y0) to (x1, y1), half-width r.
bool NearSegment(int x, int y, int x0, int y0, int x1, int y1, int r) {
    const long dx = x1 - x0, dy = y1 - y0, px = x - x0, py = y - y0;
    const long len2 = dx * dx + dy * dy;
    long t = len2 ? (px * dx + py * dy) * 1024 / len2 : 0;
    t = t < 0 ? 0 : t > 1024 ? 1024 : t;
    const long ex = px * 1024 - t * dx, ey = py * 1024 - t * dy;
    return ex * ex + ey * ey <= long(r) * r * 1024 * 1024;
}

AnimPixels DrawOcto(const OctoFrame& f, int index) {
    AnimPixels p(f.w, f.h);
    const int w = f.w, h = f.h;
    auto box = [&](int x, int y) { return x >= 1 && y >= 1 && x < w - 1 && y < h - 1; };
    switch (f.look) {
    case OctoLook::Digit:
        // A white glyph with a dark ring, clear round it: digits on any
        // panel stay readable.
        AnimDrawText(p, std::to_string(f.digit), w / 2, h / 2, 2);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (p.at(x, y) != kAnimClear)
                    continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx >= 0 && ny >= 0 && nx < w && ny < h && p.px[size_t(ny) * w + nx] == kAnimWhite)
                            p.at(x, y) = kAnimOutline;
                    }
            }
        break;
    case OctoLook::Panel:
        AnimFillShape(p, index, box);
        break;
    case OctoLook::Tick:
    case OctoLook::Cross: {
        AnimFillShape(p, index, box);
        const bool tick = f.look == OctoLook::Tick;
        const int cx = w / 2, cy = h / 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool mark = tick ? NearSegment(x, y, cx - 10, cy, cx - 3, cy + 8, 2) ||
                                             NearSegment(x, y, cx - 3, cy + 8, cx + 12, cy - 9, 2)
                                       : NearSegment(x, y, cx - 9, cy - 9, cx + 9, cy + 9, 2) ||
                                             NearSegment(x, y, cx - 9, cy + 9, cx + 9, cy - 9, 2);
                if (mark)
                    p.at(x, y) = tick ? kTickGreen : kCrossRed;
            }
        break;
    }
    case OctoLook::Bag:
        // A round sack with a tied neck.
        AnimFillShape(p, index, [&](int x, int y) {
            if (x < 0 || y < 0 || x >= w || y >= h)
                return false;
            const int dx = x - w / 2, dy = y - 20;
            if (dx * dx * 144 + dy * dy * 196 <= 144 * 196)
                return true;
            return y >= 2 && y < 10 && dx >= -4 && dx < 4;
        });
        break;
    }
    return p;
}

// The picture cut into cells of one size, row by row.
AnimFrameBlock OctoBlock(const OctoFrame& f, const AnimPixels& p) {
    const int cw = kAnimCellW[f.cell], ch = kAnimCellH[f.cell];
    AnimFrameBlock block;
    std::vector<AnimCell> cells;
    for (int y0 = 0; y0 < f.h; y0 += ch)
        for (int x0 = 0; x0 < f.w; x0 += cw) {
            const size_t offset = RoundUp(block.chars.size(), kAnimNameBytes);
            block.chars.resize(offset, 0);
            for (int cy = 0; cy < ch; cy += 8)
                for (int cx = 0; cx < cw; cx += 8)
                    for (int row = 0; row < 8; ++row)
                        for (int col = 0; col < 8; ++col)
                            block.chars.push_back(p.px[size_t(y0 + cy + row) * f.w + x0 + cx + col]);
            cells.push_back({int16_t(f.left + x0), int16_t(f.top + y0), f.cell, offset});
        }
    const AnimRect picture{int16_t(f.left), int16_t(f.left + f.w - 1), int16_t(f.top), int16_t(f.top + f.h - 1)};
    const AnimRect rects[3] = {f.rect0, picture, picture};
    block.data = AnimFrameData(rects, cells);
    return block;
}

Bytes BuildOctoAnim(const OctoAnimDef& def) {
    std::vector<uint16_t> palette = AnimColourPalette(def.colour);
    palette[kTickGreen] = 0x03E0;
    palette[kCrossRed] = 0x001F;
    std::vector<AnimFrameBlock> blocks;
    std::vector<size_t> records;
    for (size_t i = 0; i < def.frames.size(); ++i) {
        blocks.push_back(OctoBlock(def.frames[i], DrawOcto(def.frames[i], int(i))));
        records.push_back(i);
    }
    return AssembleAnim(palette, blocks, records);
}

// ---- Level ------------------------------------------------------------------------

const char kScene[] = "temp_octo.scn";
const char kLayer[] = "temp_octo.lyr";
const char kTileset[] = "temp_octo.ts8";
const Stage kLook = Stage::KelpForest;
// The type "types.typ" makes solid for the hero.
const int kSolidType = 10;
// Three submaps across and two down (768 x 512): the screen's region lies
// inside with room round it.
const int kSubmapsWide = 3, kSubmapsHigh = 2;
const int kCols = 16 * kSubmapsWide, kRows = 16 * kSubmapsHigh;
// The shown region, in cells, and the sand floor's first row (y 368).
const int kShownLeft = 16, kShownTop = 16, kShownRight = 36, kShownBottom = 31;
const int kFloorRow = 23;
// Where the hero walks between the blocks and their rows: never solid.
const Box kWalkArea{288, 288, 543, 479};

bool InShown(int col, int row) {
    return col >= kShownLeft && col < kShownRight && row >= kShownTop && row < kShownBottom;
}
bool OnRing(int col, int row) {
    return InShown(col, row) &&
           (col == kShownLeft || col == kShownRight - 1 || row == kShownTop || row == kShownBottom - 1);
}

Palette LookPalette() {
    Palette p;
    StagePalette(kLook, p.data());
    return p;
}

Bytes BuildOctoLayer(TilesetBuilder& tiles) {
    Layer layer;
    layer.flags = kLayerTypesInCells;
    layer.submapsWide = kSubmapsWide;
    layer.submapsHigh = kSubmapsHigh;
    layer.typeSet = kResourcesTypeSet;
    layer.tileset = ResourceIndex(kTileset);
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) {
            uint16_t matrix = 0;
            int type = 0;
            if (InShown(col, row)) {
                CellPicture p;
                const bool ring = OnRing(col, row), floor = row >= kFloorRow;
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                        p[y * 16 + x] =
                            ring    ? CellPixel(kLook, CellKind::Block, col, row, x, y)
                            : floor ? CellPixel(kLook, CellKind::Ground, col, row, x, y)
                                    : BackdropPixel(kLook, 16 * (col - kShownLeft) + x, 16 * (row - kShownTop) + y);
                matrix = tiles.Add(p);
                type = ring ? kSolidType : 0;
            }
            layer.cells.push_back(static_cast<uint16_t>((matrix & kLayerMatrixMask) | type << kLayerTypeShift));
        }
    return BuildLayer(layer);
}

Scene OctoScene() {
    Scene scene;
    scene.background = LookPalette();
    scene.priority[0] = 2;
    return scene;
}

bool SameRect(const AnimRect& a, const AnimRect& b) {
    return a.left == b.left && a.right == b.right && a.top == b.top && a.bottom == b.bottom;
}

}  // namespace

void WriteOctoArt(const Layout& layout, Report& report) {
    if (!MakeDataFolder(layout, report))
        return;
    for (const OctoAnimDef& def : kOctoAnims)
        WriteFile(DataPath(layout, def.name), BuildOctoAnim(def), report);
    TilesetBuilder tiles(LookPalette());
    WriteFile(DataPath(layout, kLayer), BuildOctoLayer(tiles), report);
    if (tiles.CharCount() > kMaxTilesetChars)
        report.Problem(kTileset, "more than 1023 characters");
    WriteFile(DataPath(layout, kTileset), tiles.Build(), report);
    WriteFile(DataPath(layout, kScene), BuildScene(OctoScene()), report);
}

void CheckOctoArt(const Layout& layout, Report& report) {
    for (const OctoAnimDef& def : kOctoAnims) {
        Bytes file;
        if (!ReadDataFile(layout, def.name, file, report))
            continue;
        const std::string path = DataPath(layout, def.name), problem = CheckAnimFile(file, uint32_t(def.frames.size()));
        if (!problem.empty()) {
            report.Problem(path, problem);
            continue;
        }
        for (size_t i = 0; i < def.frames.size(); ++i) {
            AnimRect got;
            if (!ReadAnimFrameRect(file, uint32_t(i), 0, got) || !SameRect(got, def.frames[i].rect0))
                report.Problem(path, "frame " + std::to_string(i) + ": rect 0 is not the place-value screen's");
        }
    }
    Bytes scene;
    if (ReadDataFile(layout, kScene, scene, report))
        CheckScene(DataPath(layout, kScene), scene, report);
    Bytes file;
    LayerView layer;
    const std::string path = DataPath(layout, kLayer);
    if (!ReadDataFile(layout, kLayer, file, report) || !layer.Read(path, file, report))
        return;
    // The screen shows the map up to (576, 496) and the hero walks on it.
    if (256 * layer.Width() < 576 || 256 * layer.Height() < 496)
        report.Problem(path, "smaller than the shown region (0, 0) to (576, 496)");
    if (layer.TypeSet() != kResourcesTypeSet || (layer.Flags() & kLayerTypesInCells) == 0)
        report.Problem(path, "no collision types from \"types.typ\" in its cells");
    for (int y = kWalkArea.top; y <= kWalkArea.bottom; ++y)
        for (int x = kWalkArea.left; x <= kWalkArea.right; ++x)
            if (layer.TypeAt(x, y) != 0) {
                report.Problem(path, "solid cell at (" + std::to_string(x) + ", " + std::to_string(y) +
                                         ") where the hero walks between the blocks");
                return;
            }
    Bytes tilesetFile;
    TilesetView tileset;
    if (layer.Tileset() != ResourceIndex(kTileset))
        report.Problem(path, std::string("tileset is not \"") + kTileset + "\"");
    else if (ReadDataFile(layout, kTileset, tilesetFile, report) &&
             tileset.Read(DataPath(layout, kTileset), tilesetFile, report))
        layer.CellsWithin(tileset.Matrices(), path, report);
}

}  // namespace DataGen
