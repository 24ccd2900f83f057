// The judge's standstill lines read back (StillLines.*): lines recorded from
// the blind players' runs on level 28 and a few written in their form, each
// enemy told seen, half out of the view or on a lane the hero cannot reach,
// over a small play-field drawn here.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "StillLines.h"

namespace {

using stilllines::Verdict;

struct CellAt {
    int col, row, type;
};

// The walking band (solid ceiling on row 7, floor from row 13), and the
// cells a case adds.
stilllines::CellTypes Band(std::vector<CellAt> extra) {
    return [extra](int x, int y) {
        const int col = x / 16, row = y / 16;
        for (const CellAt& c : extra)
            if (c.col == col && c.row == row)
                return c.type;
        return row <= 7 || row >= 13 ? 10 : 0;
    };
}
const int kSolid = 10, kOneWay = 3;

// clang-format off
const struct {
    const char* what;
    const char* lines;
    std::vector<CellAt> cells;
    Verdict verdict;
} kCases[] = {
    // Recorded: a snapper stopped at the locked view's right edge, on the top line.
    {"at the view's right edge",
     "Blind: still frame 4470 since 1470 hero 864 178 code 3 life 6 scroll -561 snapper 881 134 4 lock 881 0 0 locks 1\n"
     "Blind: waiting snapper 881 134 code 4 body 861 900 feet 134\n",
     {}, Verdict::HalfOutOfView},
    // Recorded: a carp waiting far behind the hero, at the view's left edge.
    {"at the view's left edge",
     "Blind: still frame 4699 since 1699 hero 1661 160 code 11 life 6 scroll -1361 carp 1372 160 1 lock 1681 0 0 locks 1\n"
     "Blind: waiting carp 1372 160 code 1 body 1353 1392 feet 160\n",
     {}, Verdict::HalfOutOfView},
    // Recorded: a snapper waiting behind the hero on his own line, in view.
    {"behind him on his line",
     "Blind: still frame 4097 since 1097 hero 861 160 code 11 life 8 scroll -561 snapper 681 160 1 lock 881 0 0 locks 1\n"
     "Blind: waiting snapper 681 160 code 1 body 662 701 feet 160\n",
     {}, Verdict::Seen},
    // Recorded: a snapper a line above him, in view.
    {"a line above him",
     "Blind: still frame 14069 since 11069 hero 1661 160 code 11 life 1 scroll -1361 snapper 1399 156 1 lock 1681 0 0 locks 1\n"
     "Blind: waiting snapper 1399 156 code 1 body 1380 1419 feet 156\n",
     {}, Verdict::Seen},
    // The hero and an anchovy either side of a block on the top line: he
    // gets to it round the block, below.
    {"across a top-line block",
     "Blind: still frame 3000 since 0 hero 680 138 code 1 life 5 scroll -561 punk 760 140 1 locks 1\n"
     "Blind: waiting punk 760 140 code 1 body 748 772 feet 140\n",
     {{44, 8, kSolid}, {45, 8, kSolid}}, Verdict::Seen},
    // A ghost risen above the band, over the ceiling's cells.
    {"above the band",
     "Blind: still frame 3000 since 0 hero 700 170 code 1 life 5 scroll -561 jelly 760 100 1 locks 1\n"
     "Blind: waiting jelly 760 100 code 1 body 748 772 feet 120\n",
     {}, Verdict::OffTheHerosLanes},
    // The hero on the top line between two blocks, over a one-way platform
    // he cannot walk down onto: the enemy below stays out of his reach.
    {"below a platform he stands over",
     "Blind: still frame 3000 since 0 hero 648 136 code 1 life 5 scroll -561 punk 760 190 1 locks 1\n"
     "Blind: waiting punk 760 190 code 1 body 748 772 feet 190\n",
     {{38, 8, kSolid}, {39, 8, kSolid}, {41, 8, kSolid}, {42, 8, kSolid}, {40, 9, kOneWay}},
     Verdict::OffTheHerosLanes},
    // The same with a plain cell under him: he walks down and along.
    {"below an open cell",
     "Blind: still frame 3000 since 0 hero 648 136 code 1 life 5 scroll -561 punk 760 190 1 locks 1\n"
     "Blind: waiting punk 760 190 code 1 body 748 772 feet 190\n",
     {{38, 8, kSolid}, {39, 8, kSolid}, {41, 8, kSolid}, {42, 8, kSolid}},
     Verdict::Seen},
};
// clang-format on

TEST(StillLines, EachWaitingEnemyIsSeenHalfOutOfTheViewOrOffTheHerosLanes) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::vector<stilllines::Still> stills = stilllines::Read(c.lines, "Blind:");
        ASSERT_EQ(stills.size(), 1u);
        ASSERT_EQ(stills[0].waiting.size(), 1u);
        const auto types = Band(c.cells);
        EXPECT_STREQ(stilllines::Name(stilllines::Judge(stills[0], stills[0].waiting[0], types)),
                     stilllines::Name(c.verdict));
        EXPECT_EQ(stilllines::Hidden(stills[0], types), c.verdict != Verdict::Seen);
    }
}

// A run's output: each still line with the waiting lines after it, the
// player's other lines passed over, a waiting line before any still
// ignored; a standstill is hidden when any one of its enemies is.
TEST(StillLines, AStandstillGathersTheWaitingLinesAfterIt) {
    const char* output =
        "AutoPlay: waiting punk 1 2 code 3 body 4 5 feet 6\n"
        "AutoPlay: start seed 1 mash 0 child 1 try 1 max 10\n"
        "AutoPlay: still frame 4097 since 1097 hero 861 160 code 11 life 8 scroll -561 snapper 681 160 1 carp 900 "
        "160 1 lock 881 0 0 locks 1\n"
        "AutoPlay: waiting snapper 681 160 code 1 body 662 701 feet 160\n"
        "AutoPlay: waiting carp 900 160 code 1 body 881 920 feet 160\n"
        "AutoPlay: frame 4110 hero 861 160 code 11 life 8 feet 160 target -1 -1 (0) pad 10 locks 1 left 561\n"
        "Blind: still frame 1 since 0 hero 1 1 code 1 life 1 scroll 0 locks 0\n"
        "AutoPlay: still frame 7097 since 4097 hero 861 160 code 11 life 8 scroll -561 locks 1\n";
    const std::vector<stilllines::Still> stills = stilllines::Read(output, "AutoPlay:");
    ASSERT_EQ(stills.size(), 2u);
    EXPECT_EQ(std::tie(stills[0].frame, stills[0].since), std::make_tuple(4097L, 1097L));
    EXPECT_EQ(std::tie(stills[0].heroX, stills[0].heroY, stills[0].viewLeft), std::make_tuple(861, 160, 561));
    ASSERT_EQ(stills[0].waiting.size(), 2u);
    EXPECT_EQ(stills[0].waiting[1].kind, "carp");
    EXPECT_EQ(std::tie(stills[0].waiting[1].left, stills[0].waiting[1].right, stills[0].waiting[1].feet),
              std::make_tuple(881, 920, 160));
    EXPECT_TRUE(stilllines::Hidden(stills[0], Band({})));
    EXPECT_EQ(stills[1].frame, 7097);
    EXPECT_TRUE(stills[1].waiting.empty());
    EXPECT_FALSE(stilllines::Hidden(stills[1], Band({})));
}

}  // namespace
