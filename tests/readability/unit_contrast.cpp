// Every text the game writes on a generated panel, and every text baked into
// a generated picture, stands out from what lies behind it: a contrast ratio
// of at least 4.5 : 1 between the text's colour and every pixel of the
// panel's region the text covers (relative luminance of web accessibility
// guidance, sRGB). The panels are read back from the generated files (a
// sprite animation's frame, a page layer through its tileset); the text
// colours are the ones the game's screens set, written down here as facts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "DataGen.h"
#include "ResourcesFiles.h"
#include "formats/FmtLayer.h"
#include "formats/FmtTileset.h"

namespace {

struct Rgb {
    int r, g, b;  // 0-255
};

double Channel(int c) {
    const double s = c / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}
double Luminance(const Rgb& c) { return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b); }
double Contrast(const Rgb& a, const Rgb& b) {
    double la = Luminance(a), lb = Luminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}
Rgb FromBgr555(uint16_t c) {
    auto ch = [](int v) { return (v * 255 + 15) / 31; };
    return {ch(c & 31), ch(c >> 5 & 31), ch(c >> 10 & 31)};
}
Rgb FromRgb(uint32_t rgb) { return {int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255)}; }

// The game's text colours.
const Rgb kYellow = FromRgb(0xFCFC34);                             // menu titles and highlighted items
const Rgb kWhite = FromRgb(0xFFFFFF);                              // menu body text, cut-scene pages
const Rgb kBlack = FromRgb(0x000000);                              // the play screens' text palette 0
const Rgb kOrange = FromRgb(0xFF8000), kGrey = FromRgb(0xD0D0D0);  // bonus menu values
const Rgb kRed = FromRgb(0xFF0000), kGreen = FromRgb(0x00FF00), kBlue = FromRgb(0x0000FF);  // costume names

DataGen::Bytes ReadData(const std::string& name) {
    DataGen::Bytes b;
    DataGen::Report report;
    DataGen::ReadDataFile(DataGen::Layout{BRINEHOLD_TITLE_DIR, ""}, name, b, report);
    return b;
}
unsigned U16(const DataGen::Bytes& b, size_t at) { return at + 2 <= b.size() ? b[at] | b[at + 1] << 8 : 0; }
unsigned U32(const DataGen::Bytes& b, size_t at) { return at + 4 <= b.size() ? U16(b, at) | U16(b, at + 2) << 16 : 0; }

// The opaque pixels of a picture and their colours, by (x, y).
typedef std::map<std::pair<int, int>, Rgb> Pixels;

// A sprite animation's frame about its origin, decoded from the file's own
// layout: the palette, the frame record, its cells and their 256-colour
// characters.
Pixels AnimFrame(const std::string& name, unsigned frame) {
    static const int kW[12] = {8, 16, 32, 64, 16, 32, 32, 64, 8, 8, 16, 32};
    static const int kH[12] = {8, 16, 32, 64, 8, 8, 16, 32, 16, 32, 32, 64};
    const DataGen::Bytes f = ReadData(name);
    Pixels out;
    if (f.size() < 540 || frame >= U16(f, 518))
        return out;
    const size_t chars = U32(f, 520), record = 528 + 12 * size_t(frame);
    const size_t data = U32(f, record), frameChars = chars + U32(f, record + 4);
    const unsigned n = data + 32 < f.size() ? f[data + 32] : 0;
    for (unsigned i = 0; i < n; ++i) {
        const int x0 = int16_t(U16(f, data + 34 + 2 * i)), y0 = int16_t(U16(f, data + 34 + 2 * n + 2 * i));
        const unsigned word = U16(f, data + 34 + 4 * n + 2 * i);
        const int size = int(word >> 10 & 3) * 4 + int(word >> 12 & 3);
        const size_t at = frameChars + 32 * size_t(word & 0x3FF);
        for (int y = 0; y < kH[size]; ++y)
            for (int x = 0; x < kW[size]; ++x) {
                const size_t px = at + 64 * size_t((y / 8) * (kW[size] / 8) + x / 8) + 8 * (y % 8) + x % 8;
                const unsigned index = px < f.size() ? f[px] : 0;
                if (index)
                    out[{x0 + x, y0 + y}] = FromBgr555(uint16_t(U16(f, 2 * index)));
            }
    }
    return out;
}

// A page layer drawn through its tileset (and the tileset's colours), from
// the map's top-left.
Pixels PageLayer(const std::string& layerName, const std::string& tilesetName) {
    Pixels out;
    const DataGen::Bytes lf = ReadData(layerName), tf = ReadData(tilesetName);
    DataGen::Report report;
    DataGen::LayerView layer;
    DataGen::TilesetView tiles;
    if (!layer.Read(layerName, lf, report) || !tiles.Read(tilesetName, tf, report))
        return out;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            const unsigned index = tiles.Pixel(layer.MatrixOf(layer.Cell(x / 16, y / 16)), x % 16, y % 16);
            if (index)
                out[{x, y}] = FromBgr555(uint16_t(U16(tf, 2 * index)));
        }
    return out;
}

struct Region {
    int left, top, right, bottom;  // inclusive
};

struct TextOnPanel {
    const char* what;
    const char* file;  // an animation, or a layer with its tileset
    const char* tileset;
    unsigned frame;
    Region region;  // where the text lies, about the frame's origin (a layer: on the screen)
    Rgb text;
    bool baked;  // the text is part of the picture: its own pixels are skipped
};

// clang-format off
const TextOnPanel kPairs[] = {
    // The rows of the main menu and the sound page, plain and highlighted.
    {"main menu row", "std_menusign4.anm", nullptr, 0, {-100, -8, 100, 8}, kYellow, false},
    {"main menu row lit", "std_menusign4.anm", nullptr, 1, {-100, -8, 100, 8}, kYellow, false},
    {"main menu row, white", "std_menusign4.anm", nullptr, 0, {-100, -8, 100, 8}, kWhite, false},
    {"pause menu row", "std_menusign2.anm", nullptr, 0, {-100, -8, 100, 8}, kYellow, false},
    {"pause menu row lit", "std_menusign2.anm", nullptr, 1, {-100, -8, 100, 8}, kYellow, false},
    {"subject row", "std_menusign3.anm", nullptr, 0, {-84, -8, 84, 8}, kYellow, false},
    {"subject row lit", "std_menusign3.anm", nullptr, 1, {-84, -8, 84, 8}, kYellow, false},
    {"difficulty", "std_menusign.anm", nullptr, 0, {-52, -10, 52, 10}, kYellow, false},
    {"difficulty lit", "std_menusign.anm", nullptr, 1, {-52, -10, 52, 10}, kYellow, false},
    {"yes/no choice", "binarymenu.anm", nullptr, 0, {-44, -10, 44, 10}, kYellow, false},
    {"yes/no choice lit", "binarymenu.anm", nullptr, 1, {-44, -10, 44, 10}, kYellow, false},
    {"question panel", "binarymenu.anm", nullptr, 2, {-96, -36, 96, 36}, kYellow, false},
    {"level select panel", "playgamemenu.anm", nullptr, 5, {-70, -24, 70, 24}, kYellow, false},
    // The Gadgets' question and messages, from 12 pixels into the panel.
    {"Gadget question", "large_banner.anm", nullptr, 0, {12, 12, 240, 70}, kBlack, false},
    // The badge pop-up's text rect.
    {"badge pop-up", "badge_popup.an8", nullptr, 0, {75, 10, 235, 80}, kBlack, false},
    // The bonus menu's box for a row with nothing owned: its own words.
    {"bonus pop-up words", "qel_textbox.anm", nullptr, 0, {-76, -60, 75, -4}, kWhite, true},
    // The pause menu's badges page: the rows' text (from x 42, the halves at
    // 159 and 160), the page line, the title.
    {"badges row, left half", "badgesoverlay.anm", nullptr, 0, {-117, -20, -1, -4}, kWhite, false},
    {"badges row, right half", "badgesoverlay.anm", nullptr, 1, {0, -20, 135, -4}, kWhite, false},
    {"badges page line, left", "badgesoverlay.anm", nullptr, 2, {-40, -62, -1, -42}, kWhite, false},
    {"badges page line, right", "badgesoverlay.anm", nullptr, 3, {0, -62, 20, -42}, kWhite, false},
    {"badges title", "badgesoverlay.anm", nullptr, 4, {-90, -14, 90, 3}, kWhite, true},
    // The controls page's two lines under the console picture.
    {"controls text, left", "controls.anm", nullptr, 0, {-110, -44, -1, 4}, kYellow, false},
    {"controls text, right", "controls.anm", nullptr, 1, {0, -44, 118, 4}, kYellow, false},
    // Pages: the cut-scene frame's text panel and its A button, the bonus
    // menu's rows, the badges menu's rows, the title's prompt.
    {"cut-scene page", "CSFRAME.LYR", "sceneframe.ts8", 0, {12, 184, 300, 231}, kWhite, false},
    {"cut-scene A cue", "CSFRAME.LYR", "sceneframe.ts8", 0, {306, 220, 317, 231}, {16, 25, 58}, true},
    {"bonus menu title", "bonzelmenu.lyr", "bonzelmenu.ts8", 0, {104, 28, 216, 46}, kYellow, false},
    {"bonus menu rows", "bonzelmenu.lyr", "bonzelmenu.ts8", 0, {52, 55, 268, 139}, kWhite, false},
    {"bonus menu rows, yellow", "bonzelmenu.lyr", "bonzelmenu.ts8", 0, {52, 55, 268, 139}, kYellow, false},
    {"bonus menu values, orange", "bonzelmenu.lyr", "bonzelmenu.ts8", 0, {52, 55, 268, 139}, kOrange, false},
    {"bonus menu values, grey", "bonzelmenu.lyr", "bonzelmenu.ts8", 0, {52, 55, 268, 139}, kGrey, false},
    {"bonus menu values, red", "bonzelmenu.lyr", "bonzelmenu.ts8", 0, {52, 55, 268, 139}, kRed, false},
    {"bonus menu values, green", "bonzelmenu.lyr", "bonzelmenu.ts8", 0, {52, 55, 268, 139}, kGreen, false},
    {"badges menu rows", "badgesmenu_bg.lyr", "badgesmenu.ts8", 0, {20, 56, 300, 158}, kWhite, false},
    {"title prompt", "wemvmz_title_bg.lyr", "wemvmz_title.ts8", 0, {0, 206, 319, 230}, kWhite, true},
};
// clang-format on

TEST(Readability, EveryTextStandsOutFromItsPanel) {
    for (const TextOnPanel& p : kPairs) {
        SCOPED_TRACE(p.what);
        const Pixels px = p.tileset ? PageLayer(p.file, p.tileset) : AnimFrame(p.file, p.frame);
        ASSERT_FALSE(px.empty()) << p.file << " frame " << p.frame << " shows nothing";
        int covered = 0, worstX = 0, worstY = 0;
        double worst = 99;
        for (int y = p.region.top; y <= p.region.bottom; ++y)
            for (int x = p.region.left; x <= p.region.right; ++x) {
                const auto it = px.find({x, y});
                if (it == px.end()) {
                    // Text written on a panel needs the panel under every pixel.
                    if (!p.baked && worst > 0) {
                        ADD_FAILURE() << "nothing behind the text at (" << x << ", " << y << ")";
                        worst = 0;
                    }
                    continue;
                }
                const Rgb& c = it->second;
                if (p.baked && c.r == p.text.r && c.g == p.text.g && c.b == p.text.b) {
                    ++covered;
                    continue;
                }
                const double ratio = Contrast(p.text, c);
                if (ratio < worst) {
                    worst = ratio;
                    worstX = x;
                    worstY = y;
                }
            }
        if (worst > 0) {
            EXPECT_GE(worst, 4.5) << p.file << " frame " << p.frame << ": " << worst << " : 1 at (" << worstX << ", "
                                  << worstY << ")";
        }
        if (p.baked) {
            EXPECT_GT(covered, 20) << "the words are not in the picture";
        }
    }
}

// Kept: the bonus menu writes a blue costume's name in pure blue, which
// stands out from no colour by 4.5 : 1 (2.44 : 1 against black at best);
// its band is as dark as it gets instead.
TEST(Readability, TheBonusMenusBlueValueStandsOnBlack) {
    const Pixels px = PageLayer("bonzelmenu.lyr", "bonzelmenu.ts8");
    for (int y = 55; y <= 139; ++y)
        for (int x = 52; x <= 268; ++x) {
            const auto it = px.find({x, y});
            ASSERT_NE(it, px.end());
            ASSERT_GE(Contrast(kBlue, it->second), 2.4) << "(" << x << ", " << y << ")";
        }
}

// The sound page writes "SFX" and "MUSIC" left of its sliders (at the
// page's x 190), ending by x 143: no slider frame reaches there.
TEST(Readability, TheSoundSlidersLeaveTheirLabelsClear) {
    for (unsigned f = 0; f < 10; ++f) {
        const Pixels px = AnimFrame("audiomenu.anm", f);
        ASSERT_FALSE(px.empty());
        for (const auto& kv : px)
            ASSERT_GE(kv.first.first, 144 - 190) << "frame " << f << " at x " << kv.first.first;
    }
}

// The cut-scene pictures' captions are white letters with a dark rim round
// them: every pixel next to a letter is a letter or stands out from white.
TEST(Readability, TheCutScenePicturesCaptionsHaveADarkRim) {
    int pictures = 0;
    for (unsigned i = 1; i < kResourcesFileCount; ++i) {
        const std::string name = ResourcesFiles[i];
        const bool story = name.rfind("wem_sc", 0) == 0, tutorial = name.find("_intro.lyr") != std::string::npos;
        if (name.size() < 4 || name.substr(name.size() - 4) != ".lyr" || !(story || tutorial))
            continue;
        const Pixels px = PageLayer(name, ResourcesFiles[i - 1]);
        if (px.empty())
            continue;  // a record no played scene names
        SCOPED_TRACE(name);
        ++pictures;
        int letters = 0;
        for (int y = 2; y < 34; ++y)
            for (int x = 0; x < 288; ++x) {
                const auto it = px.find({x, y});
                if (it == px.end() || !(it->second.r == 255 && it->second.g == 255 && it->second.b == 255))
                    continue;
                ++letters;
                for (const auto& d :
                     {std::make_pair(1, 0), std::make_pair(-1, 0), std::make_pair(0, 1), std::make_pair(0, -1)}) {
                    const auto n = px.find({x + d.first, y + d.second});
                    const bool letter = n != px.end() && n->second.r == 255 && n->second.g == 255 && n->second.b == 255;
                    if (n != px.end() && !letter) {
                        ASSERT_GE(Contrast(kWhite, n->second), 4.5)
                            << "(" << x + d.first << ", " << y + d.second << ")";
                    }
                }
            }
        EXPECT_GT(letters, 30) << "no caption";
    }
    EXPECT_GE(pictures, 27);
}

// The badge pop-up shows a picture (the medal) left of its text rect.
TEST(Readability, TheBadgePopupShowsAMedalBesideItsText) {
    const Pixels px = AnimFrame("badge_popup.an8", 0);
    std::map<std::tuple<int, int, int>, int> colours;
    for (const auto& kv : px)
        if (kv.first.first < 75 && kv.first.second >= 10 && kv.first.second <= 80)
            ++colours[{kv.second.r, kv.second.g, kv.second.b}];
    int picture = 0;  // pixels in colours that the panel's text rect does not use
    std::map<std::tuple<int, int, int>, int> panel;
    for (const auto& kv : px)
        if (kv.first.first >= 75 && kv.first.first <= 235 && kv.first.second >= 10 && kv.first.second <= 80)
            ++panel[{kv.second.r, kv.second.g, kv.second.b}];
    for (const auto& c : colours)
        if (!panel.count(c.first))
            picture += c.second;
    EXPECT_GT(picture, 600);
}

}  // namespace
