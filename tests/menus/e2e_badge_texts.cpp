// The badges whose texts hold a percent sign ("Get 100% on 3 Gadgets in a
// row" and the 5 and 8 after it), on the badges menu of the shipped module in
// the console, headless: a save with those three badges earned, the main
// menu's "Badges" and DOWN to the page that lists them, the frame captured
// and read back against the menu's font file. Each of the three rows shows
// the font's '%', and nowhere on the page stands the inked box round a digit
// that the questions' font marks a digit with: drawn in the menu's font, a
// marked 5 in place of the sign.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../fonts/FontTestSupport.h"
#include "DsFont.h"
#include "MenuTestSupport.h"

using namespace menutest;

namespace {

const char kFontFile[] = BRINEHOLD_TITLE_DIR "data/SPLASH14.DSFONT";  // the menus' body text
const int kPercentBadges[] = {17, 18, 19};

struct Frame {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    // A colour of the body text's ramp, from the warm shade its faintest
    // pixels take to white; not the page's blues, the text's black shadow,
    // the badges' yellow or their grey rims.
    bool Ink(int x, int y) const {
        const int r = px[(size_t(y) * w + x) * 4], g = px[(size_t(y) * w + x) * 4 + 1],
                  b = px[(size_t(y) * w + x) * 4 + 2];
        return (r == 255 && g == 255 && b == 255) || (r >= 190 && g >= 160 && b >= 95 && g <= r && b < r);
    }
};

// Where the glyph stands in the frame: each pixel it covers for the most part
// is the text's ink there, each it leaves see-through is not.
std::vector<std::pair<int, int>> FindGlyph(const Frame& frame, const fonttest::FontFile& f,
                                           const DsFont::Character* g) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y + g->glyphHeight <= frame.h; ++y)
        for (int x = 0; x + g->glyphWidth <= frame.w; ++x) {
            bool match = true;
            for (int gy = 0; gy < g->glyphHeight && match; ++gy)
                for (int gx = 0; gx < g->glyphWidth && match; ++gx) {
                    const u32 v = f.Shade(g, gx, gy);
                    if (v >= 8 || v == 0)
                        match = frame.Ink(x + gx, y + gy) == (v >= 8);
                }
            if (match)
                out.emplace_back(x, y);
        }
    return out;
}

// Every place where a box of ink w by h stands: its outline inked all round.
// A marked digit is such a box, one pixel of ink round the digit's cell.
std::vector<std::pair<int, int>> FindBoxes(const Frame& frame, int w, int h) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y + h <= frame.h; ++y)
        for (int x = 0; x + w <= frame.w; ++x) {
            bool inked = true;
            for (int i = 0; i < w && inked; ++i)
                inked = frame.Ink(x + i, y) && frame.Ink(x + i, y + h - 1);
            for (int j = 0; j < h && inked; ++j)
                inked = frame.Ink(x, y + j) && frame.Ink(x + w - 1, y + j);
            if (inked)
                out.emplace_back(x, y);
        }
    return out;
}

TEST(BadgesMenuRun, TheHundredPercentBadgesShowAPercentSign) {
    Bytes save = SaveBlock(1, 0, false);
    for (int n : kPercentBadges)
        SetBadge(save, n);
    // "Badges" is the main menu's fourth row; four pages on, the fifth lists
    // badges 16 to 19. The capture comes once the menu has faded in.
    const long m = MainMenuTick(), page = m + 9, shot = m + 50;
    const std::string png = testsupport::MakeTempDir("badge-texts") + "/badges.png";
    const MenuRun r = RunMenus(
        shot + 2,
        Steps({Press(m, "DOWN"), Press(m + 2, "DOWN"), Press(m + 4, "DOWN"), Press(m + 6, "A"), Press(page, "DOWN"),
               Press(page + 2, "DOWN"), Press(page + 4, "DOWN"), Press(page + 6, "DOWN")}),
        save, {"--capture", std::to_string(shot) + ":" + png});
    for (int n : kPercentBadges)
        ASSERT_TRUE(HasBadge(save, n)) << n;
    // A click a page turned.
    int turns = 0;
    for (const auto& s : SoundsFrom(r, page))
        turns += s.second == "A_KROX_DefaultClickSfx_6.ogg" ? 1 : 0;
    ASSERT_EQ(turns, 4) << r.console.output;

    Frame frame;
    ASSERT_TRUE(testsupport::ReadPng(png, frame.w, frame.h, frame.px)) << r.console.output;
    if (const char* dir = std::getenv("BRINEHOLD_BADGE_SHOTS")) {
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(png, std::string(dir) + "/badges_page5.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    fonttest::FontFile f;
    ASSERT_TRUE(f.Load(kFontFile)) << kFontFile;

    // One '%' a row, each on its own line.
    const std::vector<std::pair<int, int>> signs = FindGlyph(frame, f, f.Glyph('%'));
    std::set<int> rows;
    std::string where;
    for (const auto& p : signs) {
        rows.insert(p.second);
        where += " (" + std::to_string(p.first) + "," + std::to_string(p.second) + ")";
    }
    EXPECT_EQ(signs.size(), 3u) << "the font's '%' at" << where;
    EXPECT_EQ(rows.size(), 3u) << "the font's '%' at" << where;

    // No marked 5: a box one pixel round the font's own 5.
    const DsFont::Character* five = f.Glyph('5');
    where.clear();
    for (const auto& p : FindBoxes(frame, five->glyphWidth + 2, five->glyphHeight + 2))
        where += " (" + std::to_string(p.first) + "," + std::to_string(p.second) + ")";
    EXPECT_TRUE(where.empty()) << "a box of ink round a digit's cell at" << where;
}

}  // namespace
