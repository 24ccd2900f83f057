// The background-map text functions, the built-in font, and the fatal error
// path outside a running host.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "BgFont.h"
#include "BgText.h"
#include "Panic.h"

namespace {

// Every code from 200 up maps in a straight line, so 255 gives 408 + 55 = 463. Characters without
// a glyph map to tile 0, the blank one, in both fonts.
TEST(BgText, CharactersMapToTheirFontTiles) {
    struct Case {
        u8 c;
        u32 small, large;
    };
    // clang-format off
    const Case cases[] = {
        {'a', 306, 34},       {'z', 331, 59},       {'A', 340, 102}, {'Z', 365, 127}, {'0', 374, 170},
        {'9', 383, 179},      {';', 384, 180},      {':', 385, 181}, {'"', 386, 182}, {'-', 387, 183},
        {',', 388, 184},      {'.', 389, 185},      {'!', 390, 186}, {'\'', 391, 187}, {'?', 392, 188},
        {200, 408, 238},      {233, 441, 271},      {255, 463, 293}, {' ', 0, 0},     {'\n', 0, 0},
        {'/', 0, 0},          {199, 0, 0},          {'&', 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(Text::AsciiToSmallFont(c.c), c.small) << int(c.c);
        // With 34 and 68 the large tiles start at 34 for 'a' and step by 68 per group: 'A' is 34 +
        // 68 = 102, '0' is 170 and code 200 is 238.
        EXPECT_EQ(Text::AsciiToBGFont(c.c, 34, 68), c.large) << int(c.c);
        // The large lookup packs two tiles in one word, the upper in the low half and the lower 34
        // tiles further on in the high half. 'a' gives 34 and 68, while an unmapped character must
        // give 0 in both halves rather than 0 and 34.
        const u32 pair = Text::AsciiToLargeFont(c.c);
        EXPECT_EQ(pair & 0xFFFF, c.large) << int(c.c);
        EXPECT_EQ(pair >> 16, c.large ? c.large + 34 : 0) << int(c.c);
    }
}

TEST(BgText, SmallDrawWritesRowsAndStaysInsideTheMap) {
    std::vector<u16> map(32 * 8, 0xEEEE);
    Text::SmallDraw("A\nB", 3, 2, 3, map.data(), 32, 8);
    // A map entry holds the tile number in its low bits and the palette number from bit 12 up. The
    // 'B' below lands in column 2 again, so a line feed returns to the starting column.
    EXPECT_EQ(map[3 * 32 + 2], 340 | 3 << 12);
    EXPECT_EQ(map[4 * 32 + 2], 341 | 3 << 12);
    EXPECT_EQ(map[3 * 32 + 3], 0xEEEE);  // the line feed writes nothing
    // A row longer than the map goes on in the next entry, column 0 of the
    // next row; rows below the map are dropped.
    std::vector<u16> small(4 * 2, 0xEEEE);
    std::vector<u16> guard(8, 0xEEEE);
    Text::SmallDraw("abcdef\nxy\nzz\nzz", 0, 1, 0, small.data(), 4, 2);
    // Text starts in entry 1, so 'd' wraps into entry 4 and 'f' ends in entry 6. The line feed
    // counts from the row the text has reached: "xy" would start at entry 9, past the 8 entries,
    // and does not overwrite 'e' and 'f'.
    const std::vector<u16> expected = {0xEEEE, 306, 307, 308, 309, 310, 311, 0xEEEE};
    EXPECT_EQ(small, expected);
    EXPECT_EQ(guard, std::vector<u16>(8, 0xEEEE));
    // The last entry of the map is written, nothing past it.
    std::vector<u16> full(4 * 2 + 4, 0xEEEE);
    Text::SmallDraw("abcdefghijk", 0, 0, 0, full.data(), 4, 2);
    // 'h' is the eighth letter, 306 + 7 = 313; 'i', 'j' and 'k' fall past the map and are dropped.
    EXPECT_EQ(full[7], 313);
    EXPECT_EQ(std::vector<u16>(full.begin() + 8, full.end()), std::vector<u16>(4, 0xEEEE));
}

TEST(BgText, LargeDrawWritesUpperAndLowerTiles) {
    std::vector<u16> map(32 * 6, 0xEEEE);
    Text::LargeDraw("b \nC", 1, 0, map.data(), 32);
    EXPECT_EQ(map[1], 35);
    EXPECT_EQ(map[32 + 1], 35 + 34);
    EXPECT_EQ(map[2], 0);  // a space is empty in both rows
    EXPECT_EQ(map[32 + 2], 0);
    // A line feed moves large text down two map rows, since each line takes an upper and a lower
    // row. 'C' is 102 + 2 = 104.
    EXPECT_EQ(map[2 * 32 + 1], 104);
    EXPECT_EQ(map[3 * 32 + 1], 104 + 34);
}

// The pixels of a 4-bit tile as 64 values.
std::vector<int> Pixels(u32 tile) {
    std::vector<int> p;
    for (u32 i = 0; i < 64; ++i) {
        // Each byte holds two pixels with the left one in the low four bits, so pixels 0 and 1
        // both come from byte 0.
        const u8 b = fonts16_Char[tile * kFonts16CharTileBytes + i / 2];
        p.push_back((i & 1) ? b >> 4 : b & 15);
    }
    return p;
}

TEST(BgFont, EveryCharacterHasItsOwnGlyphAndTheLargeOneIsItTwiceAsTall) {
    // 442 tiles of 32 bytes each; the last one, 441, is the small glyph of code 233.
    EXPECT_EQ(kFonts16CharBytes, 14144u);
    EXPECT_EQ(Pixels(0), std::vector<int>(64, 0));
    std::set<std::vector<int>> seen;
    std::string chars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789;:\"-,.!'?";
    for (int c = 200; c <= 233; ++c)
        chars.push_back(static_cast<char>(c));
    for (char ch : chars) {
        // Where char is signed, code 233 is held as -23, so it goes back to u8 before the lookups.
        const u8 c = static_cast<u8>(ch);
        const std::vector<int> small = Pixels(Text::AsciiToSmallFont(c));
        EXPECT_NE(small, std::vector<int>(64, 0)) << int(c);
        EXPECT_TRUE(seen.insert(small).second) << "glyph of " << int(c) << " repeats another";
        const u32 pair = Text::AsciiToLargeFont(c);
        const std::vector<int> upper = Pixels(pair & 0xFFFF), lower = Pixels(pair >> 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x) {
                // Each small row is shown twice: large row 9 is row 1 of the lower tile and must
                // equal small row 4.
                const int large = y < 8 ? upper[y * 8 + x] : lower[(y - 8) * 8 + x];
                ASSERT_EQ(large, small[(y / 2) * 8 + x]) << int(c) << " at " << x << "," << y;
            }
    }
}

TEST(FatalErrorDeathTest, OutsideARunningHostPanicPrintsAndFails) {
    // EXPECT_EXIT runs the call in a child process, so the exit does not end the test run, and
    // matches the text against what the child wrote to stderr.
    EXPECT_EXIT(Panicf("%s, %d: %s\n%s", "kresh/src/File", 81, "m_bIsOpen", "next"), ::testing::ExitedWithCode(1),
                "kresh/src/File, 81: m_bIsOpen\nnext");
    EXPECT_EXIT(Panic("plain message"), ::testing::ExitedWithCode(1), "plain message");
}

}  // namespace
