// The start-up pictures, drawn here from flat colours, simple shapes and text
// rasterised from DejaVu with FreeType (one bit a pixel, so a letter drawn
// twice on the character grid is the same characters and the tileset reuses
// them). Each page is a 320 x 240 picture on a layer of two submaps across and
// one down; the rest of the map is blank. Only the pictures live here; the
// files are written by the format units.
#include "FrontEndArt.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ResourcesFiles.h"
#include "formats/FmtLayer.h"
#include "formats/FmtScene.h"
#include "formats/FmtTileset.h"
#include "frontend/CutSceneData.h"

namespace DataGen {

namespace {

const char kSans[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char kSansBold[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char kMono[] = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

const int kWidth = 320, kHeight = 240;
const int kSubmapsWide = 2, kSubmapsHigh = 1;
const double kPi = 3.14159265358979323846;

uint16_t Colour(int r, int g, int b) { return static_cast<uint16_t>((r >> 3) | (g >> 3) << 5 | (b >> 3) << 10); }

// ---- Drawing -----------------------------------------------------------------------

struct Canvas {
    std::vector<uint8_t> px = std::vector<uint8_t>(kWidth * kHeight, 0);
    void Set(int x, int y, uint8_t c) {
        if (x >= 0 && y >= 0 && x < kWidth && y < kHeight)
            px[y * kWidth + x] = c;
    }
    uint8_t At(int x, int y) const { return px[y * kWidth + x]; }
    void Fill(uint8_t c) { std::fill(px.begin(), px.end(), c); }
    void Rect(int left, int top, int right, int bottom, uint8_t c) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                Set(x, y, c);
    }
    // Pixels whose centres lie between radii inner and outer of (cx, cy).
    void Ring(double cx, double cy, double inner, double outer, uint8_t c) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d >= inner && d < outer)
                    Set(x, y, c);
            }
    }
};

enum class Align { Left, Centre };

// One face at one pixel size, rendering one bit a pixel.
class Face {
public:
    Face(FT_Library library, const char* path, int pixels, Report& report) {
        if (FT_New_Face(library, path, 0, &face_) != 0 || FT_Set_Pixel_Sizes(face_, 0, pixels) != 0) {
            report.Problem(path, "font cannot be loaded");
            face_ = nullptr;
        }
    }
    ~Face() {
        if (face_)
            FT_Done_Face(face_);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    bool Ok() const { return face_ != nullptr; }

    int Advance(char c) {
        if (!Load(c, false))
            return 0;
        return static_cast<int>(face_->glyph->advance.x >> 6);
    }
    int Width(const std::string& text) {
        int w = 0;
        for (char c : text)
            w += Advance(c);
        return w;
    }
    // Draws c with its origin at (x, baseline); only pixels inside the clip
    // box [clipLeft, clipRight) x [clipTop, clipBottom) are set.
    void Glyph(Canvas& canvas, char c, int x, int baseline, uint8_t colour, int clipLeft = 0, int clipTop = 0,
               int clipRight = kWidth, int clipBottom = kHeight) {
        if (!Load(c, true))
            return;
        const FT_GlyphSlot g = face_->glyph;
        const FT_Bitmap& bm = g->bitmap;
        for (unsigned row = 0; row < bm.rows; ++row)
            for (unsigned col = 0; col < bm.width; ++col) {
                const uint8_t byte = bm.buffer[row * bm.pitch + col / 8];
                if (!(byte & (0x80 >> (col % 8))))
                    continue;
                const int px = x + g->bitmap_left + static_cast<int>(col);
                const int py = baseline - g->bitmap_top + static_cast<int>(row);
                if (px >= clipLeft && px < clipRight && py >= clipTop && py < clipBottom)
                    canvas.Set(px, py, colour);
            }
    }
    void Text(Canvas& canvas, const std::string& text, int x, int baseline, uint8_t colour, Align align) {
        if (align == Align::Centre)
            x -= Width(text) / 2;
        for (char c : text) {
            Glyph(canvas, c, x, baseline, colour);
            x += Advance(c);
        }
    }
    // The text in colour with a rim of the given width in rimColour round it.
    void OutlinedText(Canvas& canvas, const std::string& text, int x, int baseline, uint8_t colour, uint8_t rimColour,
                      int rim, Align align) {
        for (int dy = -rim; dy <= rim; ++dy)
            for (int dx = -rim; dx <= rim; ++dx)
                if (dx || dy)
                    Text(canvas, text, x + dx, baseline + dy, rimColour, align);
        Text(canvas, text, x, baseline, colour, align);
    }

private:
    bool Load(char c, bool render) {
        if (!face_)
            return false;
        const FT_Int32 flags = FT_LOAD_TARGET_MONO | (render ? FT_LOAD_RENDER : FT_LOAD_DEFAULT);
        if (FT_Load_Char(face_, static_cast<unsigned char>(c), flags) != 0)
            return false;
        return !render || face_->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_MONO || face_->glyph->bitmap.rows == 0;
    }
    FT_Face face_ = nullptr;
};

// Text on the character grid: every letter in its own 8 x 16 cell, clipped to
// it, so equal letters are equal characters.
void GridLine(Canvas& canvas, Face& mono, const std::string& text, int row, uint8_t colour) {
    const int columns = kWidth / 8;
    int col = (columns - static_cast<int>(text.size())) / 2;
    const int top = 8 * row;
    for (char c : text) {
        const int left = 8 * col;
        const int x = left + (8 - mono.Advance(c)) / 2;
        mono.Glyph(canvas, c, x, top + 12, colour, left, top, left + 8, top + 16);
        ++col;
    }
}

// ---- The four pages -------------------------------------------------------------------

struct Page {
    Canvas canvas;
    Palette palette = {};
};

// Colours a page does not use stay a grey ramp, never black, so a stray index
// still shows.
Palette BasePalette() {
    Palette p;
    for (int i = 0; i < 256; ++i) {
        const int v = 64 + (i * 191) / 255;
        p[i] = Colour(v, v, v);
    }
    p[0] = 0;
    return p;
}

// clang-format off
const char* const kLegalLines[] = {
    "A learning game of fractions,",
    "place value and shapes.",
    "",
    "This sample build's pictures,",
    "sounds and words were all made",
    "by its own generator, standing",
    "in for the game's art.",
    "",
    "Please do not copy or sell it.",
    "Made by the Brinehold team.",
};
// clang-format on

void DrawLegal(FT_Library ft, Page& page, Report& report) {
    enum : uint8_t { kBack = 1, kFrame = 2, kHeading = 3, kBody = 4 };
    page.palette = BasePalette();
    page.palette[kBack] = Colour(16, 28, 72);
    page.palette[kFrame] = Colour(96, 144, 224);
    page.palette[kHeading] = Colour(252, 220, 96);
    page.palette[kBody] = Colour(240, 240, 240);
    Canvas& c = page.canvas;
    c.Fill(kBack);
    // A frame two pixels wide, on character boundaries.
    c.Rect(8, 8, 312, 10, kFrame);
    c.Rect(8, 230, 312, 232, kFrame);
    c.Rect(8, 8, 10, 232, kFrame);
    c.Rect(310, 8, 312, 232, kFrame);
    Face heading(ft, kSansBold, 20, report), mono(ft, kMono, 12, report);
    if (!heading.Ok() || !mono.Ok())
        return;
    heading.Text(c, "BRINEHOLD", kWidth / 2, 38, kHeading, Align::Centre);
    c.Rect(40, 48, 280, 49, kFrame);
    int row = 7;
    for (const char* line : kLegalLines) {
        GridLine(c, mono, line, row, kBody);
        row += 2;
    }
}

void DrawLicensorLogo(FT_Library ft, Page& page, Report& report) {
    enum : uint8_t { kBack = 1, kBadge = 2, kLight = 3, kName = 4, kNote = 5 };
    page.palette = BasePalette();
    page.palette[kBack] = Colour(246, 240, 226);
    page.palette[kBadge] = Colour(222, 84, 64);
    page.palette[kLight] = Colour(255, 255, 255);
    page.palette[kName] = Colour(52, 52, 60);
    page.palette[kNote] = Colour(120, 120, 130);
    Canvas& c = page.canvas;
    c.Fill(kBack);
    // A round badge with a light ring and a large letter T.
    c.Ring(160, 92, 0, 48, kBadge);
    c.Ring(160, 92, 39, 43, kLight);
    Face letter(ft, kSansBold, 52, report), name(ft, kSansBold, 32, report), note(ft, kSans, 14, report);
    if (!letter.Ok() || !name.Ok() || !note.Ok())
        return;
    letter.Text(c, "T", kWidth / 2, 111, kLight, Align::Centre);
    name.Text(c, "TELV", kWidth / 2, 182, kName, Align::Centre);
    note.Text(c, "presents", kWidth / 2, 208, kNote, Align::Centre);
}

void DrawDeveloperLogo(FT_Library ft, Page& page, Report& report) {
    enum : uint8_t { kBack = 1, kWave0 = 2, kWave1 = 3, kWave2 = 4, kName = 5 };
    page.palette = BasePalette();
    page.palette[kBack] = Colour(12, 40, 52);
    page.palette[kWave0] = Colour(30, 90, 168);
    page.palette[kWave1] = Colour(48, 150, 208);
    page.palette[kWave2] = Colour(120, 224, 224);
    page.palette[kName] = Colour(255, 255, 255);
    Canvas& c = page.canvas;
    c.Fill(kBack);
    // Three waves of a 64-pixel period, so the band repeats every eight
    // characters.
    for (int k = 0; k < 3; ++k)
        for (int x = 0; x < kWidth; ++x) {
            const double centre = 76 + 18 * k + 8 * std::sin(2 * kPi * x / 64.0 + 1.2 * k);
            for (int y = 0; y < kHeight; ++y)
                if (std::fabs(y + 0.5 - centre) < 5)
                    c.Set(x, y, static_cast<uint8_t>(kWave0 + k));
        }
    Face name(ft, kSansBold, 32, report), note(ft, kSans, 14, report);
    if (!name.Ok() || !note.Ok())
        return;
    name.Text(c, "QUORVANT", kWidth / 2, 178, kName, Align::Centre);
    note.Text(c, "G A M E S", kWidth / 2, 204, kWave2, Align::Centre);
}

void DrawTitle(FT_Library ft, Page& page, Report& report) {
    enum : uint8_t { kDeepSea = 1, kSun = 2, kFoam = 3, kLetters = 4, kRim = 5, kSea = 6, kSky = 16 };
    const int kHorizon = 152;
    page.palette = BasePalette();
    page.palette[kDeepSea] = Colour(16, 50, 110);
    page.palette[kSun] = Colour(255, 214, 80);
    page.palette[kFoam] = Colour(200, 236, 250);
    page.palette[kLetters] = Colour(255, 255, 255);
    page.palette[kRim] = Colour(14, 24, 64);
    page.palette[kSea] = Colour(30, 92, 164);
    for (int i = 0; i < 16; ++i)  // the sky, light blue to a pale horizon
        page.palette[kSky + i] = Colour(112 + 6 * i, 180 + 4 * i, 248);
    Canvas& c = page.canvas;
    // Sky in bands of eight rows, sea below the horizon.
    for (int y = 0; y < kHeight; ++y) {
        const int colour = y < kHorizon ? kSky + std::min(15, y / 8) : (y < 184 ? kSea : kDeepSea);
        c.Rect(0, y, kWidth, y + 1, static_cast<uint8_t>(colour));
    }
    c.Ring(258, 44, 0, 20, kSun);
    // Wave crests of a 32-pixel period, one every 16 rows.
    for (int k = 0; 160 + 16 * k < kHeight; ++k)
        for (int x = 0; x < kWidth; ++x) {
            const int y = 160 + 16 * k + static_cast<int>(std::lround(3 * std::sin(2 * kPi * x / 32.0 + k)));
            c.Set(x, y, kFoam);
            c.Set(x, y + 1, kFoam);
        }
    Face big(ft, kSansBold, 36, report), small(ft, kSans, 14, report);
    if (!big.Ok() || !small.Ok())
        return;
    big.OutlinedText(c, "BRINEHOLD", kWidth / 2, 104, kLetters, kRim, 2, Align::Centre);
    // The prompt on a dark band, clear of the waves.
    c.Rect(0, 204, kWidth, 232, kRim);
    small.Text(c, "Press A or touch the screen", kWidth / 2, 223, kLetters, Align::Centre);
}

// The main menu: a sea in bands of eight rows, darker with depth, with
// bubbles rising along both sides, behind the six row signs.
void DrawMainMenu(FT_Library, Page& page, Report&) {
    enum : uint8_t { kBubble = 2, kGlint = 3, kSand = 4, kSea = 16 };
    page.palette = BasePalette();
    page.palette[kBubble] = Colour(170, 226, 246);
    page.palette[kGlint] = Colour(255, 255, 255);
    page.palette[kSand] = Colour(214, 190, 120);
    for (int i = 0; i < 16; ++i)  // the sea, light near the top to deep below
        page.palette[kSea + i] = Colour(40, 150 - 7 * i, 210 - 9 * i);
    Canvas& c = page.canvas;
    for (int y = 0; y < kHeight; ++y)
        c.Rect(0, y, kWidth, y + 1, static_cast<uint8_t>(y < 224 ? kSea + std::min(15, y / 14) : kSand));
    const struct {
        int x, y, r;
    } kBubbles[] = {
        {20, 200, 8}, {30, 150, 5}, {16, 96, 6}, {28, 40, 4}, {300, 180, 7}, {290, 120, 5}, {304, 64, 6}, {292, 20, 4},
    };
    for (const auto& b : kBubbles) {
        c.Ring(b.x, b.y, b.r - 1.5, b.r, kBubble);
        c.Ring(b.x - b.r / 3.0, b.y - b.r / 3.0, 0, 1.5, kGlint);
    }
}

// The background of the other menus: diagonal stripes of a 16-pixel period
// (so they repeat every two characters) inside a frame.
void DrawStandardMenu(FT_Library, Page& page, Report&) {
    enum : uint8_t { kStripeA = 1, kStripeB = 2, kFrame = 3, kFrameLight = 4 };
    page.palette = BasePalette();
    page.palette[kStripeA] = Colour(24, 56, 112);
    page.palette[kStripeB] = Colour(32, 72, 136);
    page.palette[kFrame] = Colour(12, 24, 56);
    page.palette[kFrameLight] = Colour(96, 168, 232);
    Canvas& c = page.canvas;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            c.Set(x, y, ((x + y) / 8) % 2 ? kStripeB : kStripeA);
    c.Rect(0, 0, kWidth, 8, kFrame);
    c.Rect(0, kHeight - 8, kWidth, kHeight, kFrame);
    c.Rect(0, 0, 8, kHeight, kFrame);
    c.Rect(kWidth - 8, 0, kWidth, kHeight, kFrame);
    c.Rect(8, 8, kWidth - 8, 9, kFrameLight);
    c.Rect(8, kHeight - 9, kWidth - 8, kHeight - 8, kFrameLight);
}

// The badges menu's background: the standard stripes with a dark band
// behind each of the list's four rows and behind the page line.
void DrawBadgesMenu(FT_Library ft, Page& page, Report& report) {
    DrawStandardMenu(ft, page, report);
    enum : uint8_t { kBand = 5 };
    page.palette[kBand] = Colour(16, 32, 72);
    for (int baseline : {73, 101, 129, 156})
        page.canvas.Rect(16, baseline - 20, kWidth - 16, baseline + 4, kBand);
    page.canvas.Rect(112, 162, 224, 186, kBand);
}

// The bonus menu's front layer: a panel over the standard stripes with a
// dark block under the five labelled rows (their baselines 67 to 137).
void DrawBonzelMenu(FT_Library ft, Page& page, Report& report) {
    DrawStandardMenu(ft, page, report);
    enum : uint8_t { kPanel = 5, kBand = 6 };
    page.palette[kPanel] = Colour(20, 40, 88);
    // Nearly black: the rows' values are written in the menu's red, green,
    // orange and blue, and red needs all the darkness it can get.
    page.palette[kBand] = Colour(0, 0, 8);
    page.canvas.Rect(40, 20, kWidth - 40, 150, kPanel);
    // The rows stand close (their baselines 67 to 137), so their bands meet
    // in one block: no letter reaches past its row's band onto the panel.
    page.canvas.Rect(48, 67 - 15, kWidth - 48, 137 + 5, kBand);
}

// The level select's colours for the standard background: the same picture
// in greens.
Palette LevelSelectColours(const Palette& p) {
    Palette q = p;
    q[1] = Colour(24, 96, 56);
    q[2] = Colour(36, 120, 72);
    q[3] = Colour(12, 48, 24);
    q[4] = Colour(150, 230, 150);
    return q;
}

// A further scene of a page: its name and its colours (the page's own when
// colours is null).
struct ExtraScene {
    const char* name = nullptr;
    Palette (*colours)(const Palette&) = nullptr;
};

// The training room's colours for the standard background: the same picture
// in purples.
Palette TrainingRoomColours(const Palette& p) {
    Palette q = p;
    q[1] = Colour(72, 40, 112);
    q[2] = Colour(92, 56, 140);
    q[3] = Colour(36, 16, 60);
    q[4] = Colour(210, 170, 250);
    return q;
}

struct PageDef {
    const char* scene;  // the scene with both colour sets
    const char* layer;
    const char* tileset;  // as the resource name table spells it
    void (*draw)(FT_Library, Page&, Report&);
    // Further scenes for the same layer.
    ExtraScene extra[2] = {};
};
// clang-format off
const PageDef kPages[] = {
    {"legal_start.scn", "legaltext_bg.lyr", "legaltext.ts8", DrawLegal},
    {"kvt_logo.scn", "kvt_logo_bg.lyr", "kvt_logo.ts8", DrawLicensorLogo},
    {"qvtlogo_start.scn", "qvtlogo_bg.lyr", "quorvantlogo.ts8", DrawDeveloperLogo},
    // The title takes its sprite colours from one scene and its background
    // colours from the other; both carry the title's colours.
    {"title.scn", "wemvmz_title_bg.lyr", "wemvmz_title.ts8", DrawTitle, {{"wemvmz_start.scn"}}},
    {"mainmenu.scn", "mainmenu_bg.lyr", "mainmenu.ts8", DrawMainMenu},
    {"badgesmenu.scn", "badgesmenu_bg.lyr", "badgesmenu.ts8", DrawBadgesMenu},
    {"bonzelmenu.scn", "bonzelmenu.lyr", "bonzelmenu.ts8", DrawBonzelMenu},
    // The other menus show the standard background, each in its own colours.
    {"difficultymenu.scn", "standard_menu_bg.lyr", "standard_menu_bg.ts8", DrawStandardMenu,
     {{"playgamemenu.scn", LevelSelectColours}, {"curriculummenu.scn", TrainingRoomColours}}},
};
// clang-format on

// ---- Files ----------------------------------------------------------------------------

Scene PageScene(const Palette& palette) {
    Scene scene;
    scene.background = palette;
    scene.sprites = palette;
    scene.priority[1] = 1;
    return scene;
}

// A layer of two submaps across, its cells inside [0, right) x [0, bottom)
// taken from the canvas and the rest blank.
Bytes CanvasLayer(const Canvas& canvas, int right, int bottom, unsigned tilesetIndex, TilesetBuilder& tiles) {
    Layer layer;
    layer.submapsWide = kSubmapsWide;
    layer.submapsHigh = kSubmapsHigh;
    layer.tileset = tilesetIndex;
    const int cols = 16 * kSubmapsWide;
    layer.cells.assign(size_t(cols) * 16 * kSubmapsHigh, 0);
    for (int row = 0; row < (bottom + 15) / 16; ++row)
        for (int col = 0; col < (right + 15) / 16; ++col) {
            CellPicture cell;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const int px = 16 * col + x, py = 16 * row + y;
                    cell[y * 16 + x] = px < right && py < bottom ? canvas.At(px, py) : 0;
                }
            layer.cells[size_t(row) * cols + col] = tiles.Add(cell);
        }
    return BuildLayer(layer);
}

// A picture layer and its tileset read back into a picture of width x height
// pixels from the map's top-left; false with the problem reported.
bool ReadLayerPicture(const Layout& layout, const char* layerName, const char* tilesetName, int width, int height,
                      std::vector<uint8_t>& picture, Report& report) {
    Bytes layerFile, tilesetFile;
    if (!ReadDataFile(layout, layerName, layerFile, report) || !ReadDataFile(layout, tilesetName, tilesetFile, report))
        return false;
    const std::string layerPath = DataPath(layout, layerName), tilesetPath = DataPath(layout, tilesetName);
    LayerView layer;
    TilesetView tileset;
    if (!layer.Read(layerPath, layerFile, report) || !tileset.Read(tilesetPath, tilesetFile, report))
        return false;
    if (layer.Flags() != 0 || layer.Width() != kSubmapsWide || layer.Height() != kSubmapsHigh) {
        report.Problem(layerPath, "not a two-submap page layer");
        return false;
    }
    if (layer.Tileset() != ResourceIndex(tilesetName)) {
        report.Problem(layerPath, std::string("does not name the tileset \"") + tilesetName + "\"");
        return false;
    }
    if (!layer.CellsWithin(tileset.Matrices(), layerPath, report))
        return false;
    picture.assign(size_t(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture[size_t(y) * width + x] = tileset.Pixel(layer.MatrixOf(layer.Cell(x / 16, y / 16)), x % 16, y % 16);
    return true;
}

// Writes the part [0, right) x [0, bottom) of the page's canvas as a layer
// and the tileset it names; false when that tileset is not in the resource
// name table.
bool WritePictureLayer(const Layout& layout, const Page& page, const char* layerName, const char* tilesetName,
                       int right, int bottom, Report& report) {
    const unsigned tilesetIndex = ResourceIndex(tilesetName);
    if (tilesetIndex == 0) {
        report.Problem(tilesetName, "not in the resource name table");
        return false;
    }
    TilesetBuilder tiles(page.palette);
    const Bytes layer = CanvasLayer(page.canvas, right, bottom, tilesetIndex, tiles);
    if (tiles.CharCount() > kMaxTilesetChars)
        report.Problem(DataPath(layout, tilesetName),
                       std::to_string(tiles.CharCount()) + " characters, more than 1023");
    WriteFile(DataPath(layout, layerName), layer, report);
    WriteFile(DataPath(layout, tilesetName), tiles.Build(), report);
    return true;
}

// FreeType for one unit's drawing; Get() is null (and the problem reported)
// when it cannot start.
class FreeType {
public:
    explicit FreeType(Report& report) {
        if (FT_Init_FreeType(&library_) != 0) {
            report.Problem("FreeType", "cannot be started");
            library_ = nullptr;
        }
    }
    ~FreeType() {
        if (library_)
            FT_Done_FreeType(library_);
    }
    FreeType(const FreeType&) = delete;
    FreeType& operator=(const FreeType&) = delete;
    FT_Library Get() const { return library_; }

private:
    FT_Library library_ = nullptr;
};

}  // namespace

void WriteFrontEndArt(const Layout& layout, Report& report) {
    if (!MakeDataFolder(layout, report))
        return;
    FreeType ft(report);
    if (!ft.Get())
        return;
    for (const PageDef& def : kPages) {
        Page page;
        def.draw(ft.Get(), page, report);
        if (!WritePictureLayer(layout, page, def.layer, def.tileset, kWidth, kHeight, report))
            continue;
        const Bytes scene = BuildScene(PageScene(page.palette));
        WriteFile(DataPath(layout, def.scene), scene, report);
        for (const ExtraScene& extra : def.extra)
            if (extra.name)
                WriteFile(DataPath(layout, extra.name),
                          extra.colours ? BuildScene(PageScene(extra.colours(page.palette))) : scene, report);
    }
}

// ---- Check mode ----------------------------------------------------------------------

namespace {

// The page's picture as the layer and tileset give it, or false with the
// problem reported.
bool ReadPicture(const Layout& layout, const PageDef& def, std::vector<uint8_t>& picture, Report& report) {
    return ReadLayerPicture(layout, def.layer, def.tileset, kWidth, kHeight, picture, report);
}

}  // namespace

void CheckFrontEndArt(const Layout& layout, Report& report) {
    for (const PageDef& def : kPages) {
        for (const char* scene : {def.scene, def.extra[0].name, def.extra[1].name}) {
            Bytes b;
            if (scene && ReadDataFile(layout, scene, b, report))
                CheckScene(DataPath(layout, scene), b, report);
        }
        std::vector<uint8_t> picture;
        if (!ReadPicture(layout, def, picture, report))
            continue;
        // The page covers the screen (no transparent pixel) and is more than
        // a flat colour.
        std::set<uint8_t> colours(picture.begin(), picture.end());
        if (colours.count(0))
            report.Problem(DataPath(layout, def.layer), "leaves part of the screen transparent");
        if (colours.size() < 3)
            report.Problem(DataPath(layout, def.layer), "shows fewer than three colours");
    }
}

// ---- Cut-scene pictures -----------------------------------------------------------------
//
// The frame stands in front of every cut-scene picture: a window at (16, 10)
// where the picture shows through and a text panel below it. Each picture is
// drawn at the top-left of its layer (the player scrolls it into the window):
// the stage, the characters the scene shows and a caption.

namespace {

const int kPictureW = 288, kPictureH = 160;
const int kWindowX = 16, kWindowY = 10;

// Filled ellipse of pixels whose centres lie inside.
void Ellipse(Canvas& c, double cx, double cy, double rx, double ry, uint8_t colour) {
    for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
        for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy < 1)
                c.Set(x, y, colour);
        }
}

// Filled triangle pointing left or right from its tip.
void Fin(Canvas& c, int tipX, int cy, int length, int half, bool pointsLeft, uint8_t colour) {
    for (int i = 0; i < length; ++i) {
        const int h = half * i / length;
        const int x = pointsLeft ? tipX + i : tipX - i;
        for (int y = cy - h; y <= cy + h; ++y)
            c.Set(x, y, colour);
    }
}

enum : uint8_t {
    kPicSky = 1,
    kPicSea = 2,
    kPicGround = 3,
    kPicHero = 4,
    kPicHeroFin = 5,
    kPicEye = 6,
    kPicPupil = 7,
    kPicFriend = 8,
    kPicBoss = 9,
    kPicBossDark = 10,
    kPicLabel = 11,
    kPicRim = 12,
    kPicObject = 13,
    kPicMark = 14,
    kPicDetail = 15,
};

struct StageColours {
    uint16_t sky, sea, ground, detail;
};
// Fuzmire, the Pirate Ship, Port Town, the Kelp Forest, the Ninja Castle.
// clang-format off
const StageColours kStageColours[] = {
    {Colour(120, 200, 240), Colour(40, 130, 170), Colour(110, 150, 70), Colour(60, 110, 40)},
    {Colour(250, 190, 120), Colour(30, 90, 160), Colour(140, 90, 50), Colour(90, 60, 30)},
    {Colour(170, 210, 250), Colour(50, 110, 180), Colour(170, 160, 150), Colour(110, 100, 95)},
    {Colour(70, 150, 120), Colour(20, 90, 80), Colour(60, 120, 40), Colour(30, 170, 60)},
    {Colour(90, 60, 130), Colour(40, 40, 110), Colour(120, 110, 120), Colour(200, 60, 50)},
};
// clang-format on

enum class Obj { None, Board, Bubble, Scallop, Lantern, Star };

struct PictureDef {
    const char* layer;  // as the records name it
    int stage;          // 0-4
    bool hero, dorvin;
    const char* boss;  // the boss shown, or null
    const char* caption;
    Obj objects;  // a Gadget tutorial's answer objects
};

// clang-format off
const PictureDef kPictures[] = {
    {"WEM_SC1_1.LYR", 0, true, false, nullptr, "Fuzmire", Obj::None},
    {"WEM_SC1_2.LYR", 0, true, true, nullptr, "Fuzmire", Obj::None},
    {"WEM_SC1_3.LYR", 0, true, true, nullptr, "The Shell is gone", Obj::None},
    {"WEM_SC1_4.LYR", 0, false, false, "DUZUZE DARA", "Fuzmire", Obj::None},
    {"WEM_SC1_5.LYR", 0, true, false, "DUZUZE DARA", "Fuzmire", Obj::None},
    {"WEM_SC1_7.LYR", 0, true, true, "DUZUZE DARA", "Catch me!", Obj::None},
    {"WEM_SC1_8.LYR", 0, true, true, nullptr, "Friends", Obj::None},
    {"WEM_SC1_9.LYR", 0, true, true, nullptr, "Off we go", Obj::None},
    {"WEM_SC2_1.LYR", 0, true, true, "DAD AVARORA", "Fuzmire", Obj::None},
    {"WEM_SC2_2.LYR", 1, false, false, nullptr, "The Pirate Ship", Obj::None},
    {"WEM_SC2_3.LYR", 1, true, true, nullptr, "The Pirate Ship", Obj::None},
    {"WEM_SC3_1.LYR", 1, true, true, "VOZI ZADAVA", "The Pirate Ship", Obj::None},
    {"WEM_SC3_2.LYR", 2, false, false, nullptr, "Port Town", Obj::None},
    {"WEM_SC4_1.LYR", 2, true, false, "ZEVOVODE", "Port Town", Obj::None},
    {"WEM_SC4_2.LYR", 2, true, true, nullptr, "The map", Obj::None},
    {"WEM_SC4_3.LYR", 2, false, false, "ZEVOVODE", "Port Town", Obj::None},
    {"WEM_SC4_4.LYR", 2, true, true, nullptr, "Port Town", Obj::None},
    {"WEM_SC4_5.LYR", 3, true, true, nullptr, "The Kelp Forest", Obj::None},
    {"WEM_SC4_6.LYR", 3, true, false, nullptr, "The Kelp Forest", Obj::None},
    {"WEM_SC5_1.LYR", 3, true, false, "DUZODA ZIVE", "The Kelp Forest", Obj::None},
    {"WEM_SC5_2.LYR", 4, true, true, nullptr, "The Ninja Castle", Obj::None},
    {"WEM_SC5_3.LYR", 4, false, false, "DUZODA ZIVE", "The Ninja Castle", Obj::None},
    {"WEM_SC5_4.LYR", 4, true, true, nullptr, "The Ninja Castle", Obj::None},
    {"WEM_SC6_1.LYR", 4, false, false, "DUZUZE DARA", "The top of the castle", Obj::None},
    {"WEM_SC6_2.LYR", 4, true, true, "DUZUZE DARA", "The last fight", Obj::None},
    {"WEM_SC7_1.LYR", 4, true, true, "DUZUZE DARA", "The Shell is back", Obj::None},
    {"WEM_SC7_2.LYR", 0, true, true, nullptr, "Home in Fuzmire", Obj::None},
    {"PP_INTRO.LYR", 2, true, false, nullptr, "Rudaz Ivuvu", Obj::Board},
    {"BB_INTRO.LYR", 0, true, false, nullptr, "Vurodi Daziri", Obj::Bubble},
    {"SF_INTRO.LYR", 3, true, false, nullptr, "Doruvod Uzaruda", Obj::Scallop},
    {"LK_INTRO.LYR", 4, true, false, nullptr, "Ruzidad Avedir", Obj::Lantern},
    {"SS_INTRO.LYR", 1, true, false, nullptr, "Dereruva Verezede", Obj::Star},
};
// clang-format on

Palette PicturePalette(const PictureDef& def) {
    const StageColours& st = kStageColours[def.stage];
    Palette p = BasePalette();
    p[kPicSky] = st.sky;
    p[kPicSea] = st.sea;
    p[kPicGround] = st.ground;
    p[kPicDetail] = st.detail;
    p[kPicHero] = Colour(250, 140, 30);
    p[kPicHeroFin] = Colour(200, 80, 20);
    p[kPicEye] = Colour(255, 255, 255);
    p[kPicPupil] = Colour(16, 16, 24);
    p[kPicFriend] = Colour(90, 170, 230);
    p[kPicBoss] = Colour(170, 50, 150);
    p[kPicBossDark] = Colour(90, 20, 80);
    p[kPicLabel] = Colour(255, 255, 255);
    p[kPicRim] = Colour(20, 20, 40);
    p[kPicObject] = Colour(250, 220, 90);
    p[kPicMark] = Colour(40, 40, 60);
    return p;
}

// A fish facing right (or left) with its eye: the hero, Dorvin or a boss.
void DrawFish(Canvas& c, int cx, int cy, int size, bool facesRight, uint8_t body, uint8_t fin) {
    Ellipse(c, cx, cy, size, size * 0.62, body);
    const int tail = facesRight ? cx - size + 2 : cx + size - 2;
    Fin(c, tail, cy, size * 2 / 3, size / 2, !facesRight, fin);
    const int eyeX = facesRight ? cx + size / 2 : cx - size / 2;
    Ellipse(c, eyeX, cy - size / 5, size / 5.0 + 1, size / 5.0 + 1, kPicEye);
    Ellipse(c, eyeX + (facesRight ? 1 : -1), cy - size / 5, size / 10.0 + 1, size / 10.0 + 1, kPicPupil);
}

void DrawObjects(Canvas& c, Face& digits, Obj kind) {
    for (int i = 0; i < 4; ++i) {
        const int cx = 128 + 44 * i, cy = 70 + (i % 2) * 14;
        switch (kind) {
        case Obj::Board:
            c.Rect(cx - 16, cy - 14, cx + 16, cy + 14, kPicDetail);
            c.Rect(cx - 14, cy - 12, cx + 14, cy + 12, kPicObject);
            break;
        case Obj::Bubble:
            c.Ring(cx, cy, 13, 16, kPicEye);
            c.Ring(cx, cy, 0, 13, kPicFriend);
            break;
        case Obj::Scallop:
            for (int k = -2; k <= 2; ++k)
                Ellipse(c, cx + 6 * k, cy - 2 - (2 - std::abs(k)) * 2, 6, 12, kPicObject);
            c.Rect(cx - 6, cy + 8, cx + 6, cy + 14, kPicDetail);
            break;
        case Obj::Lantern:
            c.Rect(cx - 2, cy - 22, cx + 2, cy - 14, kPicMark);
            Ellipse(c, cx, cy, 13, 15, kPicObject);
            c.Rect(cx - 13, cy - 2, cx + 13, cy, kPicHeroFin);
            break;
        case Obj::Star:
            for (int k = 0; k < 5; ++k) {
                const double a = -kPi / 2 + 2 * kPi * k / 5;
                for (int r = 0; r < 16; ++r)
                    Ellipse(c, cx + r * std::cos(a), cy + r * std::sin(a), 4 - r / 5.0, 4 - r / 5.0, kPicObject);
            }
            Ellipse(c, cx, cy, 7, 7, kPicObject);
            break;
        case Obj::None:
            return;
        }
        digits.Text(c, std::string(1, char('1' + i)), cx, cy + 6, kPicMark, Align::Centre);
    }
}

void DrawPicture(FT_Library ft, const PictureDef& def, Page& page, Report& report) {
    page.palette = PicturePalette(def);
    Canvas& c = page.canvas;
    // Only the window's part of the canvas is the picture.
    c.Rect(0, 0, kPictureW, 96, kPicSky);
    c.Rect(0, 96, kPictureW, 136, kPicSea);
    c.Rect(0, 136, kPictureW, kPictureH, kPicGround);
    for (int x = 8; x < kPictureW; x += 40)  // the stage's weeds, posts or towers
        c.Rect(x, 112 - (x / 8) % 3 * 8, x + 6, 136, kPicDetail);
    Face label(ft, kSansBold, 11, report), caption(ft, kSansBold, 16, report), digits(ft, kSansBold, 16, report);
    if (!label.Ok() || !caption.Ok() || !digits.Ok())
        return;
    caption.OutlinedText(c, def.caption, kPictureW / 2, 24, kPicLabel, kPicRim, 1, Align::Centre);
    if (def.hero) {
        DrawFish(c, 56, 110, 22, true, kPicHero, kPicHeroFin);
        label.OutlinedText(c, "WEMBIT", 56, 154, kPicLabel, kPicRim, 1, Align::Centre);
    }
    if (def.dorvin) {
        DrawFish(c, 116, 80, 16, true, kPicFriend, kPicRim);
        label.OutlinedText(c, "DORVIN", 116, 60, kPicLabel, kPicRim, 1, Align::Centre);
    }
    if (def.boss) {
        DrawFish(c, 220, 92, 36, false, kPicBoss, kPicBossDark);
        label.OutlinedText(c, def.boss, 220, 154, kPicLabel, kPicRim, 1, Align::Centre);
    }
    DrawObjects(c, digits, def.objects);
}

enum : uint8_t { kFrameDark = 1, kFrameLight = 2, kFramePanel = 3, kFrameRim = 4 };

enum : uint8_t { kFrameCue = 5, kFrameCueLetter = 6 };

// The button a page waits for, in the text panel's bottom-right corner right
// of the text's widest line (it ends at x 303): a round light button with a
// dark "A".
void DrawAButtonCue(FT_Library ft, Canvas& c, Report& report) {
    const double cx = 311.5, cy = 225.5;
    c.Ring(cx, cy, 0, 8.5, kFrameRim);
    c.Ring(cx, cy, 0, 7.5, kFrameCue);
    Face letter(ft, kSansBold, 11, report);
    if (!letter.Ok())
        return;
    letter.Text(c, "A", 312, 230, kFrameCueLetter, Align::Centre);
}

void DrawSceneFrame(FT_Library ft, Page& page, Report& report) {
    page.palette = BasePalette();
    page.palette[kFrameDark] = Colour(20, 30, 60);
    page.palette[kFrameLight] = Colour(110, 170, 230);
    page.palette[kFramePanel] = Colour(30, 50, 90);
    page.palette[kFrameRim] = Colour(200, 220, 250);
    page.palette[kFrameCue] = Colour(250, 210, 70);
    page.palette[kFrameCueLetter] = Colour(20, 30, 60);
    Canvas& c = page.canvas;
    c.Fill(kFrameDark);
    // The window: transparent, with a light edge round it.
    c.Rect(kWindowX - 2, kWindowY - 2, kWindowX + kPictureW + 2, kWindowY + kPictureH + 2, kFrameLight);
    c.Rect(kWindowX, kWindowY, kWindowX + kPictureW, kWindowY + kPictureH, 0);
    // The text panel.
    c.Rect(6, 178, kWidth - 6, 236, kFrameRim);
    c.Rect(8, 180, kWidth - 8, 234, kFramePanel);
    DrawAButtonCue(ft, c, report);
}

// The tileset of a cut-scene layer: the resource name just before the
// layer's own.
unsigned TilesetOf(const std::string& layerName) {
    std::string lower = layerName;
    for (char& ch : lower)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const unsigned index = ResourceIndex(lower.c_str());
    return index > 1 ? index - 1 : 0;
}

// Every picture layer a played record names has a picture.
bool PlayedLayersHavePictures(Report& report) {
    bool ok = true;
    for (const CutSceneRecord& r : WemCutSceneData) {
        if (r.scene > 12)
            continue;
        bool found = false;
        for (const PictureDef& def : kPictures)
            found = found || std::strcmp(def.layer, r.layer) == 0;
        if (!found) {
            report.Problem(r.layer, "a played cut-scene record names it, but no picture is drawn for it");
            ok = false;
        }
    }
    return ok;
}

// A cut-scene layer and its tileset read back into a picture of width x
// height pixels; false with the problem reported.
bool ReadCanvas(const Layout& layout, const char* layerName, int width, int height, std::vector<uint8_t>& picture,
                Report& report) {
    return ReadLayerPicture(layout, layerName, ResourcesFiles[TilesetOf(layerName)], width, height, picture, report);
}

}  // namespace

void WriteCutSceneArt(const Layout& layout, Report& report) {
    if (!MakeDataFolder(layout, report))
        return;
    FreeType ft(report);
    if (!ft.Get())
        return;
    {
        Page frame;
        DrawSceneFrame(ft.Get(), frame, report);
        WritePictureLayer(layout, frame, kCutSceneFrameLayer, ResourcesFiles[TilesetOf(kCutSceneFrameLayer)], kWidth,
                          kHeight, report);
    }
    for (const PictureDef& def : kPictures) {
        Page page;
        DrawPicture(ft.Get(), def, page, report);
        WritePictureLayer(layout, page, def.layer, ResourcesFiles[TilesetOf(def.layer)], kPictureW, kPictureH, report);
    }
    PlayedLayersHavePictures(report);
}

void CheckCutSceneArt(const Layout& layout, Report& report) {
    std::vector<uint8_t> picture;
    if (ReadCanvas(layout, kCutSceneFrameLayer, kWidth, kHeight, picture, report)) {
        // The window is clear and everything else covered.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const bool inWindow =
                    x >= kWindowX && x < kWindowX + kPictureW && y >= kWindowY && y < kWindowY + kPictureH;
                if (inWindow != (picture[size_t(y) * kWidth + x] == 0)) {
                    report.Problem(DataPath(layout, kCutSceneFrameLayer), "the window is not where the picture shows");
                    y = kHeight;
                    break;
                }
            }
    }
    if (!PlayedLayersHavePictures(report))
        return;
    for (const PictureDef& def : kPictures) {
        if (!ReadCanvas(layout, def.layer, kPictureW, kPictureH, picture, report))
            continue;
        std::set<uint8_t> colours(picture.begin(), picture.end());
        if (colours.count(0))
            report.Problem(DataPath(layout, def.layer), "leaves part of the window transparent");
        if (colours.size() < 5)
            report.Problem(DataPath(layout, def.layer), "shows fewer than five colours");
    }
}

}  // namespace DataGen
