// Background collision on small play-fields: the points each edge query
// samples (watched at the collision layer), the solid push-outs, one-way
// platforms, the side order, and hills with both height sets.
#include <string>
#include <utility>
#include <vector>

#include "CommonBgCollideObject.h"
#include "ObjectTestSupport.h"

using namespace objtest;

namespace {

typedef std::vector<std::pair<int, int>> Points;

// Feet boxes (rect 0) about the position: frame 0 20 px wide (-10..9) and
// 21 high (-20..0), frame 1 14 px wide (-7..6), frame 2 35 px wide (-20..14),
// frame 3 8 px wide and 1 high (-4..3, 0..0).
animtest::AnimSpec Boxes() {
    animtest::AnimSpec s;
    const s16 boxes[4][4] = {{-10, 9, -20, 0}, {-7, 6, -20, 0}, {-20, 14, -40, 0}, {-4, 3, 0, 0}};
    for (const auto& b : boxes)
        s.frames.push_back(
            animtest::FrameSpec{{b[0], 0, 0}, {b[1], 0, 0}, {b[2], 0, 0}, {b[3], 0, 0}, {}, true, {}, -1});
    return s;
}

const u16 kSolid[] = {10};
const u16 kPlatform[] = {3};

class BgCollide : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        Put("boxes.anm", animtest::WriteAnim(Boxes()));
    }
    // Loads a play-field of these rows under name.
    Sp::CollisionLayer* Field(const std::string& name, const std::vector<std::string>& rows, u16 typeSet = 2) {
        LayerFixture f;
        f.rows = rows;
        f.typeSet = typeSet;
        Put(name, MakePlayfield(f));
        layers_.emplace_back(new Sp::CollisionLayer(name.c_str()));
        return layers_.back().get();
    }
    void TearDown() override {
        layers_.clear();
        ObjectTest::TearDown();
    }
    std::vector<std::unique_ptr<Sp::CollisionLayer>> layers_;
};

Points Sampled(const std::function<void()>& query) {
    g_probe.points.clear();
    g_probe.recording = true;
    query();
    g_probe.recording = false;
    return g_probe.points;
}

TEST_F(BgCollide, EdgeQueriesSampleThePointThenTheEndsThenEvery15Pixels) {
    Sp::CollisionLayer* empty = Field("empty.lyr", {});
    CommonBgCollideObject o(1, "boxes.anm", 100, 50, empty);
    struct Case {
        const char* name;
        u16 frame;
        s16 y;
        u16 (*query)(CommonBgCollideObject&);
        Points points;
    } cases[] = {
        {"bottom, 20 px",
         0,
         50,
         [](CommonBgCollideObject& c) { return c.TouchBottom(0); },
         {{100, 51}, {90, 51}, {109, 51}, {105, 51}}},
        {"bottom on the edge",
         0,
         50,
         [](CommonBgCollideObject& c) { return c.TouchBottom(1); },
         {{100, 50}, {90, 50}, {109, 50}, {105, 50}}},
        {"bottom, point only", 0, 50, [](CommonBgCollideObject& c) { return c.TouchBottom(2); }, {{100, 51}}},
        {"bottom, 14 px",
         1,
         50,
         [](CommonBgCollideObject& c) { return c.TouchBottom(0); },
         {{100, 51}, {93, 51}, {106, 51}}},
        {"bottom, 35 px",
         2,
         50,
         [](CommonBgCollideObject& c) { return c.TouchBottom(0); },
         {{100, 51}, {80, 51}, {114, 51}, {95, 51}, {110, 51}}},
        {"top",
         0,
         50,
         [](CommonBgCollideObject& c) { return c.TouchTop(0); },
         {{100, 29}, {90, 29}, {109, 29}, {105, 29}}},
        {"top at row 0 stays on row 0",
         0,
         20,
         [](CommonBgCollideObject& c) { return c.TouchTop(0); },
         {{100, 0}, {90, 0}, {109, 0}, {105, 0}}},
        {"left",
         0,
         50,
         [](CommonBgCollideObject& c) { return c.TouchLeft(0); },
         {{89, 50}, {89, 30}, {89, 50}, {89, 45}}},
        {"right",
         0,
         50,
         [](CommonBgCollideObject& c) { return c.TouchRight(0); },
         {{110, 50}, {110, 30}, {110, 50}, {110, 45}}},
        {"on",
         0,
         50,
         [](CommonBgCollideObject& c) { return c.TouchOn(); },
         {{100, 50}, {90, 30}, {109, 50}, {90, 50}, {109, 30}, {105, 45}}},
        {"bottom-left corner", 0, 50, [](CommonBgCollideObject& c) { return c.TouchBottomLeft(); }, {{89, 51}}},
        {"top-right corner", 0, 50, [](CommonBgCollideObject& c) { return c.TouchTopRight(); }, {{110, 29}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        o.SetFrameNumber(c.frame, true);
        o.SetY(c.y);
        EXPECT_EQ(Sampled([&] { EXPECT_EQ(c.query(o), 0); }), c.points);
    }
    // Simple collisions sample the point alone.
    o.UseSimpleCollisions(true);
    o.SetFrameNumber(0, true);
    EXPECT_EQ(Sampled([&] { o.TouchLeft(0); }), Points({{89, 50}}));
    // The first type found answers: the point before the ends.
    Sp::CollisionLayer* cells = Field("cells.lyr", {"", "", "", "-#-#-#--"});
    CommonBgCollideObject p(1, "boxes.anm", 40, 47, cells);  // point in cell 2 ('-'), left 30 ('#')
    EXPECT_EQ(p.TouchBottom(0), 3);
    p.SetX(24);  // point in '#', ends 14 '-' and 33 '#'
    EXPECT_EQ(p.TouchBottom(0), 10);
    EXPECT_EQ(p.TouchAt(-1, 50), 0) << "a negative coordinate lies outside the map";
    EXPECT_EQ(p.GetDataFromType(15) != nullptr, true);
    EXPECT_EQ(p.GetDataFromType(16), nullptr);
    EXPECT_EQ(CommonBgCollideObject().TouchAt(20, 50), 0) << "no layer";
}

TEST_F(BgCollide, SolidCellsPushOutOnlyAnObjectMovingIntoThem) {
    // Column 10 (x 160-175) solid in rows 0-7.
    Sp::CollisionLayer* wall = Field("wall.lyr", std::vector<std::string>(8, "..........#....."));
    CommonBgCollideObject o(1, "boxes.anm", 150, 100, wall);  // box x 140..159
    o.Draw();
    o.SetVelocityX(60, false);
    o.ChangeX(6);  // right edge at 165
    EXPECT_TRUE(o.GenericDoCollideHill(kSolid, 1, kPlatform, 1, 0, 0));
    o.SetCollisionData();
    EXPECT_EQ(o.GetBoxRight(), 159);
    EXPECT_EQ(o.GetVelocityX(), 0);

    // Drawn where it stands in the wall: no motion since the draw, no push.
    o.SetX(156);
    o.Draw();
    EXPECT_FALSE(o.GenericDoCollideHill(kSolid, 1, kPlatform, 1, 0, 0));
    EXPECT_EQ(o.GetX(), 156);
    // An empty list pushes nothing.
    o.SetX(150);
    o.Draw();
    o.ChangeX(6);
    EXPECT_FALSE(o.GenericDoCollideHill(kSolid, 0, kPlatform, 1, 0, 0));
    EXPECT_EQ(o.GetX(), 156);

    // Moving left into the wall from the right: the left edge goes to 176.
    CommonBgCollideObject l(1, "boxes.anm", 190, 100, wall);  // box 180..199
    l.Draw();
    l.ChangeX(-8);  // left at 172
    EXPECT_TRUE(l.LeftSolidCheck(kSolid, 1));
    EXPECT_EQ(l.GetBoxLeft(), 176);
    // Falling into a floor: the bottom goes to the last row above it.
    Sp::CollisionLayer* floor = Field("floor.lyr", {"", "", "", "", "", "################"});
    CommonBgCollideObject f(1, "boxes.anm", 100, 75, floor);
    f.Draw();
    f.SetVelocityY(90, false);
    f.ChangeY(10);  // bottom 85, floor rows 80-95
    EXPECT_TRUE(f.BottomSolidCheck(kSolid, 1));
    EXPECT_EQ(f.GetObjectBottomY(), 79);
    EXPECT_EQ(f.GetVelocityY(), 0);
    // Rising into a ceiling: the top goes to the first row below it.
    CommonBgCollideObject c(1, "boxes.anm", 100, 120, floor);  // top 100
    c.Draw();
    c.SetVelocityY(-90, false);
    c.ChangeY(-10);  // top 90
    EXPECT_TRUE(c.TopSolidCheck(kSolid, 1));
    EXPECT_EQ(c.GetBoxTop(), 96);
    EXPECT_EQ(c.GetVelocityY(), 0);
}

TEST_F(BgCollide, OneWayPlatformsLandOnlyObjectsFallingIntoANewCellRow) {
    // One-way row 2 (y 32-47).
    Sp::CollisionLayer* ledge = Field("ledge.lyr", {"", "", "----------------"});
    struct Case {
        s16 from, to;
        s16 endY;
        s16 endVelocity;
    } cases[] = {
        {28, 33, 31, 0},     // lands with its bottom on row 31
        {20, 25, 25, 150},   // within one cell row: nothing
        {40, 35, 35, -150},  // moving up: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
        CommonBgCollideObject o(1, "boxes.anm", 100, c.from, ledge);
        o.SetFrameNumber(3, true);  // bottom offset 0
        o.Draw();
        o.SetVelocityY(c.to > c.from ? 150 : -150, false);
        o.Update(false);  // 5 px an update
        ASSERT_EQ(o.GetY(), c.to);
        o.GenericDoCollideHill(kSolid, 1, kPlatform, 1, 0, 0);
        EXPECT_EQ(o.GetY(), c.endY);
        EXPECT_EQ(o.GetVelocityY(), c.endVelocity);
    }
}

TEST_F(BgCollide, SidesAreOrderedByContact) {
    Sp::CollisionLayer* empty = Field("empty.lyr", {});
    CommonBgCollideObject o(1, "boxes.anm", 100, 50, empty);
    o.SetCollisionData();
    // All equal: bottom, right, left, top.
    EXPECT_EQ(o.SetupPriorityArray(kSolid, 1), 0 | 1 << 2 | 2 << 4 | 3 << 6);
    for (u8 side = 0; side < 4; ++side)
        EXPECT_EQ(o.GetPercentOnSide(side, kSolid, 1), 0);

    // Box x 90..109, y 30..50 over a floor from row 48 and a wall column at
    // 96-111 from row 32: bottom 20 of 20 points + 1, right 19 of 20 + 1, ...
    Sp::CollisionLayer* corner = Field("corner.lyr", {"", "", "......#", "......#", "################"});
    CommonBgCollideObject c(1, "boxes.anm", 100, 64, corner);  // box 90..109 x 44..64
    c.SetCollisionData();
    // Bottom row 64: all 20 points solid -> 20 / 19 = 105; right column 109:
    // rows 44-64 all solid, 21 / 20 -> 104 in single precision (1.05 is
    // 1.04999995); left column 90: row 64 only -> 1 / 20 = 5; top row 44:
    // x 96-109 -> 14 / 19 = 73.
    EXPECT_EQ(c.GetPercentOnSide(0, kSolid, 1), 105);
    EXPECT_EQ(c.GetPercentOnSide(1, kSolid, 1), 104);
    EXPECT_EQ(c.GetPercentOnSide(2, kSolid, 1), 5);
    EXPECT_EQ(c.GetPercentOnSide(3, kSolid, 1), 73);
    EXPECT_EQ(c.SetupPriorityArray(kSolid, 1), 0 | 1 << 2 | 3 << 4 | 2 << 6);

    // A side of one point: all or nothing, never a division by zero.
    CommonBgCollideObject flat(1, "boxes.anm", 100, 64, corner);
    flat.SetFrameNumber(3, true);  // 8 x 1: top and bottom are one row, left and right one point
    flat.SetCollisionData();
    EXPECT_EQ(flat.GetPercentOnSide(1, kSolid, 1), 100);
    EXPECT_EQ(flat.GetPercentOnSide(0, kSolid, 1), 114);  // 8 of 8 points over a length of 7
    flat.SetY(30);
    flat.SetCollisionData();
    EXPECT_EQ(flat.GetPercentOnSide(2, kSolid, 1), 0);
}

// Hill surfaces are type 4 (word 1 = 1 << 10), bodies type 5 (16 << 10).
HillRecord Surface(u32 type) {
    HillRecord h{type, 1u << 10, {}, {}};
    for (int c = 0; c < 16; ++c)
        h.heights[c] = 10;
    h.heights[3] = 0;
    h.second[3] = 7;   // column 3 from the second set
    h.heights[5] = 0;  // column 5: 0 in both, the cell's top row
    return h;
}

TEST_F(BgCollide, HillsSetTheHeightOfTheColumnFromEitherSet) {
    Put("types.typ", MakeTypeSet(16, {Surface(4), HillRecord{5, 16u << 10, {}, {}}}));
    // Surface cells in row 3 (y 48-63), body cells below in row 4.
    Sp::CollisionLayer* hill = Field("hill.lyr", {"", "", "", "..hhh", "..bbb"});
    struct Case {
        s16 x, y;
        s16 endY;
    } cases[] = {
        {32, 50, 58},  // column 0: height 10
        {35, 50, 55},  // column 3: first set 0, second 7
        {37, 50, 48},  // column 5: 0 in both: the top row
        {33, 62, 58},  // within 8 pixels from below
        {33, 49, 58},  // 9 pixels above the surface: left alone
        {33, 70, 58},  // in the body: up a cell, then onto the surface
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.x << ", " << c.y);
        CommonBgCollideObject o(1, "boxes.anm", c.x, c.y, hill);
        o.SetFrameNumber(3, true);
        o.Draw();
        o.SetVelocityXY(30, 30, false);
        o.GenericDoCollideHill(kSolid, 1, kPlatform, 1, 1, 16);
        EXPECT_EQ(o.GetY(), c.y == 49 ? 49 : c.endY);
        if (c.y != 49) {
            EXPECT_EQ(o.GetVelocityX(), 0);
        }
    }
    // Without both masks hills are not looked at.
    CommonBgCollideObject o(1, "boxes.anm", 32, 50, hill);
    o.SetFrameNumber(3, true);
    o.Draw();
    o.GenericDoCollideHill(kSolid, 1, kPlatform, 1, 1, 0);
    EXPECT_EQ(o.GetY(), 50);
}

TEST_F(BgCollide, AHillAtANegativeXReadsItsColumnInsideTheRecord) {
    // Type 0, the type outside the map, is a hill surface here: column c has
    // height c + 1.
    HillRecord zero{0, 1u << 10, {}, {}};
    for (int c = 0; c < 16; ++c)
        zero.heights[c] = static_cast<u8>(c + 1);
    Put("hill0.typ", MakeTypeSet(16, {zero}));
    Sp::CollisionLayer* field = Field("neg.lyr", {}, 3);
    CommonBgCollideObject o(1, "boxes.anm", -13, 2, field);
    o.SetFrameNumber(3, true);
    o.Draw();
    o.GenericDoCollideHill(kSolid, 1, kPlatform, 1, 1, 16);
    // x -13 lies in column 3 of its cell: height 4, on row 0.
    EXPECT_EQ(o.GetY(), 4);
}

}  // namespace
