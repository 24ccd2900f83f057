// No sprite a child sees carries a number or a name tag: every frame of every
// animation in the shipped title folder is searched for the generator's 3 x 5
// digit and tag glyphs (in any one colour, at 1, 2 or 4 pixels a glyph pixel,
// mirrored too, standing clear of that colour round them). Only the
// place-value art, whose things are numbers, may show digits. The tagged copy
// the tests write for themselves shows them, which proves the search finds
// the glyphs as the generator draws them.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "RunConsole.h"

namespace {

// The 3 x 5 glyphs (a separate table of facts): rows top-down, bit 2 the
// left column. The ten digits, then the letters of the old name tags.
struct GlyphDef {
    char name;
    uint8_t rows[5];
};
// clang-format off
const GlyphDef kGlyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 1, 1}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'T', {7, 2, 2, 2, 2}}, {'P', {7, 5, 7, 4, 4}},
    {'A', {7, 5, 7, 5, 5}}, {'E', {7, 4, 6, 4, 7}}, {'H', {5, 5, 7, 5, 5}}, {'L', {4, 4, 4, 4, 7}},
    {'N', {7, 5, 5, 5, 5}}, {'U', {5, 5, 5, 5, 7}}, {'Y', {5, 5, 2, 2, 2}},
};
// clang-format on

// A frame as palette indexes over the union of its cells.
struct Frame {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    uint8_t At(int x, int y) const { return x < 0 || y < 0 || x >= w || y >= h ? 0 : px[size_t(y) * w + x]; }
};

uint32_t U16(const std::string& f, size_t at) { return uint8_t(f[at]) | uint32_t(uint8_t(f[at + 1])) << 8; }
uint32_t U32(const std::string& f, size_t at) { return U16(f, at) | U16(f, at + 2) << 16; }

// The frames of an animation file, read here from its layout: the frame count
// at 518, the character data at 520, 12-byte records from 528, each frame's
// cells (count at 32, then x, y and the cell word) in 8 x 8 characters.
bool ReadFrames(const std::string& file, std::vector<Frame>& out) {
    static const int kW[12] = {8, 16, 32, 64, 16, 32, 32, 64, 8, 8, 16, 32};
    static const int kH[12] = {8, 16, 32, 64, 8, 8, 16, 32, 16, 32, 32, 64};
    if (file.size() < 528)
        return false;
    const uint32_t frames = U16(file, 518), chars = U32(file, 520);
    for (uint32_t f = 0; f < frames; ++f) {
        const size_t rec = 528 + 12 * size_t(f);
        if (rec + 12 > file.size())
            return false;
        const size_t data = U32(file, rec), at = chars + U32(file, rec + 4);
        if (data + 34 > file.size())
            return false;
        const size_t n = uint8_t(file[data + 32]);
        if (data + 34 + 6 * n > file.size())
            return false;
        int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);
        struct C {
            int x, y, w, h;
            size_t at;
        };
        std::vector<C> cells;
        for (size_t i = 0; i < n; ++i) {
            const int x = int16_t(U16(file, data + 34 + 2 * i)), y = int16_t(U16(file, data + 34 + 2 * n + 2 * i));
            const uint32_t word = U16(file, data + 34 + 4 * n + 2 * i);
            const int index = 4 * ((word >> 10) & 3) + ((word >> 12) & 3);
            if (index >= 12)
                return false;
            cells.push_back({x, y, kW[index], kH[index], at + (word & 0x3FF) * 32});
            left = std::min(left, x), top = std::min(top, y);
            right = std::max(right, x + kW[index]), bottom = std::max(bottom, y + kH[index]);
        }
        Frame fr;
        if (!cells.empty()) {
            fr.w = right - left;
            fr.h = bottom - top;
            fr.px.assign(size_t(fr.w) * fr.h, 0);
        }
        for (const C& c : cells) {
            if (c.at + size_t(c.w) * c.h > file.size())
                return false;
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    fr.px[size_t(c.y - top + y) * fr.w + c.x - left + x] =
                        uint8_t(file[c.at + size_t((y / 8) * (c.w / 8) + x / 8) * 64 + (y % 8) * 8 + x % 8]);
        }
        out.push_back(fr);
    }
    return true;
}

// Whether glyph g stands at (x0, y0), s pixels a glyph pixel, mirrored or
// not: its lit pixels all of one colour, its unlit ones and a pixel's ring
// round it free of that colour.
bool GlyphAt(const Frame& f, const GlyphDef& g, int x0, int y0, int s, bool mirrored) {
    const auto lit = [&](int col, int row) { return (g.rows[row] & (4 >> (mirrored ? 2 - col : col))) != 0; };
    uint8_t colour = 0;
    for (int col = 0; col < 3 && !colour; ++col)
        if (lit(col, 0))
            colour = f.At(x0 + col * s, y0);
    if (colour == 0)
        return false;
    for (int y = -1; y <= 5 * s; ++y)
        for (int x = -1; x <= 3 * s; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < 3 * s && y < 5 * s;
            const bool want = inside && lit(x / s, y / s);
            if ((f.At(x0 + x, y0 + y) == colour) != want)
                return false;
        }
    return true;
}

// The first glyph found in the frame, or an empty string: "7 at (3, 9)".
std::string FindGlyph(const Frame& f) {
    for (int s : {1, 2, 4})
        for (int y = 0; y + 5 * s <= f.h; ++y)
            for (int x = 0; x + 3 * s <= f.w; ++x)
                for (const GlyphDef& g : kGlyphs)
                    for (bool m : {false, true})
                        if (GlyphAt(f, g, x, y, s, m))
                            return std::string(1, g.name) + (m ? " mirrored" : "") + " at (" + std::to_string(x) +
                                   ", " + std::to_string(y) + ") scale " + std::to_string(s);
    return std::string();
}

std::vector<std::string> AnimFiles(const std::string& dataDir) {
    std::vector<std::string> out;
    if (DIR* d = opendir(dataDir.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string n = e->d_name;
            if (n.size() > 4 && (n.substr(n.size() - 4) == ".ANM" || n.substr(n.size() - 4) == ".AN8"))
                out.push_back(n);
        }
        closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The searcher itself on small fixtures: each glyph drawn in some colour on
// a body of another is found, mirrored and scaled too; a shape that merely
// contains a glyph's pixels but runs on past it is not.
TEST(DatagenSprites, TheSearchFindsGlyphsAndOnlyGlyphs) {
    struct Case {
        const char* what;
        char glyph;
        int scale;
        bool mirrored, joined, found;
    };
    // clang-format off
    const Case kCases[] = {
        {"a 7 at one pixel", '7', 1, false, false, true},
        {"a mirrored 4 at two pixels", '4', 2, true, false, true},
        {"a P of a name tag at four pixels", 'P', 4, false, false, true},
        {"an 8 joined to a line of its colour", '8', 1, false, true, false},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const GlyphDef* g = nullptr;
        for (const GlyphDef& d : kGlyphs)
            if (d.name == c.glyph)
                g = &d;
        ASSERT_NE(g, nullptr);
        Frame f;
        f.w = 32;
        f.h = 32;
        f.px.assign(32 * 32, 20);  // a body in colour 20
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (g->rows[row] & (4 >> (c.mirrored ? 2 - col : col)))
                    for (int d = 0; d < c.scale * c.scale; ++d)
                        f.px[size_t(5 + row * c.scale + d / c.scale) * 32 + 6 + col * c.scale + d % c.scale] = 77;
        if (c.joined)
            for (int x = 9; x < 20; ++x)
                f.px[size_t(5) * 32 + x] = 77;
        EXPECT_EQ(!FindGlyph(f).empty(), c.found) << FindGlyph(f);
    }
}

TEST(DatagenSprites, NoShippedSpriteShowsADigitOrATag) {
    const std::string data = std::string(BRINEHOLD_TITLE_DIR) + "data/";
    const std::vector<std::string> files = AnimFiles(data);
    ASSERT_GT(files.size(), 40u) << data;
    for (const std::string& name : files) {
        // The place-value art: its blocks are numbers.
        if (name == "TEMP_NUMBERS.ANM")
            continue;
        std::vector<Frame> frames;
        ASSERT_TRUE(ReadFrames(testsupport::ReadFile(data + name), frames)) << name;
        for (size_t i = 0; i < frames.size(); ++i) {
            const std::string found = FindGlyph(frames[i]);
            EXPECT_TRUE(found.empty()) << name << " frame " << i << ": " << found;
        }
    }
}

// The tagged copy (written for the tests that read frame numbers) shows its
// numbers on the hero, an enemy, a boss and a Gadget object: the glyphs the
// search looks for are the generator's own.
TEST(DatagenSprites, TheTaggedCopyShowsItsNumbers) {
    const std::string data = std::string(TAGGED_TITLE_DIR) + "data/";
    for (const char* name : {"WEMBIT.ANM", "EEL.ANM", "TICKLER.ANM", "LANTERN.ANM"}) {
        std::vector<Frame> frames;
        ASSERT_TRUE(ReadFrames(testsupport::ReadFile(data + name), frames)) << name;
        ASSERT_GT(frames.size(), 17u) << name;
        for (size_t i : {size_t(5), size_t(17)})
            EXPECT_FALSE(FindGlyph(frames[i]).empty()) << name << " frame " << i;
    }
}

}  // namespace
