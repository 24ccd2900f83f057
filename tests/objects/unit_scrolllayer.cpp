// Scrolling layers: the scroll limits of the active and a locked room, the
// autostart window with its re-arm margin and the two bit sets, the rect
// queries and the camera operations, on small generated-here layer files.
#include <vector>

#include "CommonScrollLayer.h"
#include "CommonSimpleObject.h"
#include "ObjectTestSupport.h"

using namespace objtest;

namespace {

// Collects what the autostart callback sees. The layer pointer must be set before the first
// Update, because Record reads the armed bit through it while the call is still running.
struct Fired {
    std::vector<int> indexes;
    std::vector<int> xs;
    std::vector<bool> armedDuringCall;
    CommonScrollLayer* layer = nullptr;
};

// The user pointer is the Fired record handed over with the callback. Reading the state here, not
// after Update, is what shows whether the bit is cleared before or after the call.
int Record(const AUTOSTART* a, u16 index, void* user) {
    Fired* f = static_cast<Fired*>(user);
    f->indexes.push_back(index);
    f->xs.push_back(a->x);
    f->armedDuringCall.push_back(f->layer->GetAutoStartState(index));
    return 0;
}

class ScrollLayer : public ObjectTest {
protected:
    // Writes the layer file first, because the constructor opens it by name, then clears the
    // record so that nothing fired on an earlier layer counts. The callback holds the address of
    // fired_, so the reference returned is good until the next Load or TearDown.
    CommonScrollLayer& Load(const LayerFixture& spec) {
        Put("scroll.lyr", MakePlayfield(spec));
        layer_.reset(new CommonScrollLayer(0, 0, "scroll.lyr"));
        fired_ = Fired();
        fired_.layer = layer_.get();
        layer_->SetAutoStartCallback(Record, &fired_);
        return *layer_;
    }
    void TearDown() override {
        // The layer goes before the base fixture is torn down; as a member it would otherwise
        // outlive that teardown.
        layer_.reset();
        ObjectTest::TearDown();
    }
    std::unique_ptr<CommonScrollLayer> layer_;
    Fired fired_;
};

TEST_F(ScrollLayer, LimitsKeepTheViewInsideTheActiveOrLockedRoom) {
    LayerFixture f;
    // Room 0 is exactly as high as the 240-pixel screen, room 1 is narrower than its 320 pixels,
    // and room 2 starts away from the origin, so each edge is tried with a different outcome.
    f.rooms = {{0, 0, 1000, 240}, {0, 0, 200, 240}, {100, 40, 2000, 480}};
    CommonScrollLayer& l = Load(f);
    EXPECT_EQ(l.GetRoomCount(), 3);
    // An offset is the negated world position of the view's top left corner. In room 0 the lowest
    // x is 320 - 1000 = -680, and room 2 allows x from -1680 to -100 and y from -240 to -40.
    struct Case {
        u8 room;
        int x, y;
        int endX, endY;
    } cases[] = {
        {0, -900, 0, -680, 0}, {0, 10, 5, 0, 0},     {0, -300, -7, -300, 0},
        {1, -500, 0, 120, 0},  // narrower than the screen: right-aligned
        {1, 50, 0, 120, 0},    {2, 0, 0, -100, -40}, {2, -2000, -1000, -1680, -240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "room " << int(c.room) << " offset " << c.x << ", " << c.y);
        l.SetActiveRoom(c.room);
        Vec2D offset = {c.x, c.y};
        l.Update(&offset, false, true, false);
        EXPECT_EQ(offset.x, c.endX);
        EXPECT_EQ(offset.y, c.endY);
        // The scroll position is fixed point with 12 fraction bits, so a pixel is 4096.
        EXPECT_EQ(l.GetScrollX(), c.endX * 4096);
    }
    // Room 2 is still active from the last case, so the rejected index must leave it in place.
    l.SetActiveRoom(3);
    EXPECT_EQ(l.GetActiveRoom(), 2) << "an index past the rooms is ignored";
    // The length is the room's right edge, not its width, which would be 1900 here.
    EXPECT_EQ(l.GetRoomLength(), 2000);
    EXPECT_EQ(l.GetRoomTop(), 40);

    // A lock keeps the room's bounds; its edges can be moved apart from the room.
    l.SetActiveRoom(2);
    l.SetRoomLock(true);
    // Changing the active room after locking separates the two: limits taken from room 1 would
    // give 120, not the -300 that the locked edge asks for.
    l.SetActiveRoom(1);
    l.SetLockedRoomStartX(300);
    Vec2D offset = {0, 0};
    l.Update(&offset, false, true, false);
    EXPECT_EQ(offset.x, -300);
    // The locked span is now 300 to 500, narrower than the screen, so the right edge wins: 320 -
    // 500 = -180.
    l.SetLookedRoomEndX(500);
    offset = {-400, 0};
    l.Update(&offset, false, true, false);
    EXPECT_EQ(offset.x, -180);
    l.SetLockedRoomEndY(20);  // the top edge
    offset = {-200, 0};
    l.Update(&offset, false, true, false);
    EXPECT_EQ(offset.y, -20);
    offset = {-900, 0};
    // The third argument of Update turns the limits on; with it off, even the lock that is still
    // set has no effect.
    l.Update(&offset, false, false, false);
    EXPECT_EQ(offset.x, -900) << "without limits the offset is kept";
}

TEST_F(ScrollLayer, AutostartsTriggerInTheClippedWindowAndReArmOutsideItsMargin) {
    LayerFixture f;
    f.rooms = {{0, 0, 2000, 240}};
    // The window for offset (-100, 0) and margin 32: x 68..452, y 0..241.
    f.autostarts = {{452, 100, 1},
                    {453, 100, 2},
                    {68, 241, 3},
                    {67, 100, 4},
                    {200, 242, 5},
                    // Disarmed below: on the re-arm margin x 52 / 468, y -16 / 257 and just past it.
                    {52, 100, 6},
                    {51, 100, 7},
                    {468, 100, 8},
                    {469, 100, 9},
                    {200, -16, 10},
                    {200, -17, 11},
                    {200, 257, 12},
                    {200, 258, 13}};
    CommonScrollLayer& l = Load(f);
    for (u16 i = 5; i < 13; ++i)
        l.SetAutoStartState(i, false);
    // The view covers x 100 to 420, and 32 more on both sides gives 68 to 452. In y the margin
    // would reach from -32 to 272, but the room cuts it to 0 to 241. Re-arming needs a place more
    // than 16 pixels outside that window.
    Vec2D offset = {-100, 0};
    l.Update(&offset, false, true, true);
    EXPECT_EQ(fired_.indexes, std::vector<int>({0, 2}));
    EXPECT_EQ(fired_.xs, std::vector<int>({452, 68}));
    EXPECT_EQ(fired_.armedDuringCall, std::vector<bool>({false, false})) << "disarmed before the callback";
    // Entries 0 and 2 have just fired. Entries 5, 7, 9 and 11 lie exactly on the re-arm margin and
    // stay disarmed, while their neighbours one pixel further out are armed again.
    const bool armed[13] = {false, true, false, true, true, false, true, false, true, false, true, false, true};
    for (u16 i = 0; i < 13; ++i)
        EXPECT_EQ(l.GetAutoStartState(i), armed[i]) << "autostart " << i;

    // A triggered autostart stays quiet in view and fires again once re-armed.
    fired_.indexes.clear();
    l.Update(&offset, false, true, true);
    EXPECT_EQ(fired_.indexes, std::vector<int>({}));
    // The window moves to x 968 to 1352, which leaves all the entries beyond the margin, so the
    // two fired ones are armed when the view returns.
    offset = {-1000, 0};
    l.Update(&offset, false, true, true);
    offset = {-100, 0};
    l.Update(&offset, false, true, true);
    EXPECT_EQ(fired_.indexes, std::vector<int>({0, 2}));
}

TEST_F(ScrollLayer, RestartBitsBlockAndTheWindowIgnoresALock) {
    LayerFixture f;
    f.rooms = {{0, 0, 2000, 240}};
    f.autostarts = {{160, 120, 1}, {700, 120, 2}};
    CommonScrollLayer& l = Load(f);
    // Autostart 0 is in view and armed, so only its cleared restart bit can hold it back. The
    // blocked update must not disarm it either, or it could not fire below once the bit is set
    // again.
    l.SetAutoStartRestartState(0, false);
    Vec2D offset = {0, 0};
    l.Update(&offset, false, true, true);
    EXPECT_EQ(fired_.indexes, std::vector<int>({}));
    EXPECT_FALSE(l.GetAutoStartRestartState(0));
    l.SetAutoStartRestartState(0, true);
    l.Update(&offset, false, true, true);
    EXPECT_EQ(fired_.indexes, std::vector<int>({0}));

    // A locked room narrower than the view does not clip the window: the
    // active room does.
    l.SetRoomLock(true);
    l.SetLookedRoomEndX(320);
    offset = {-400, 0};
    // Limits are off here because the locked span of 0 to 320 would pull the offset back to 0. At
    // -400 the window is x 368 to 752 and takes in the autostart at 700.
    l.Update(&offset, false, false, true);
    EXPECT_EQ(fired_.indexes, std::vector<int>({0, 1}));
    // Clearing arms the autostarts: number 1 was disarmed by firing just above and must read true
    // again.
    l.ClearAllAutoStarts();
    EXPECT_TRUE(l.GetAutoStartState(0));
    EXPECT_TRUE(l.GetAutoStartState(1));
}

// All 300 entries share one point inside the window, so position cannot explain why some stay
// quiet. Each carries its index as object type, which lets the data query be checked for entries
// that have no bits.
TEST_F(ScrollLayer, OnlyTheFirst256AutostartsHaveBits) {
    LayerFixture f;
    f.rooms = {{0, 0, 2000, 240}};
    for (int i = 0; i < 300; ++i)
        f.autostarts.push_back({160, 120, static_cast<u16>(i)});
    CommonScrollLayer& l = Load(f);
    EXPECT_EQ(l.GetAutoStartCount(), 300);
    for (u16 i = 256; i < 300; ++i) {
        l.SetAutoStartState(i, false);
        l.SetAutoStartRestartState(i, false);
        EXPECT_FALSE(l.GetAutoStartState(i));
        EXPECT_FALSE(l.GetAutoStartRestartState(i));
    }
    Vec2D offset = {0, 0};
    l.Update(&offset, false, true, true);
    ASSERT_EQ(fired_.indexes.size(), 256u);
    EXPECT_EQ(fired_.indexes.back(), 255);
    AUTOSTART a = {};
    l.GetAutoStartData(299, &a);
    EXPECT_EQ(a.objectType, 299);
    a.objectType = 7;
    // An index equal to the count is already out of range and leaves the caller's struct as it
    // was, hence the marker value 7.
    l.GetAutoStartData(300, &a);
    EXPECT_EQ(a.objectType, 7);
}

TEST_F(ScrollLayer, RectQueriesAndCamera) {
    LayerFixture f;
    // Room 0's bounds as signed 16-bit numbers start at -200, so the limits
    // leave the centred offsets alone; room 1 is small.
    f.rooms = {{65336, 65336, 2000, 2000}, {0, 0, 400, 300}};
    f.rects = {{100, 40, 220, 120}, {200, 100, 300, 200}, {-11, -9, -1, -1}};
    CommonScrollLayer& l = Load(f);
    EXPECT_EQ(l.GetRectCount(), 3);
    // Edges are inclusive, and where rects overlap the lowest index wins: (210, 110) lies in both
    // 0 and 1. 255 means no match.
    struct Case {
        int x, y;
        int rect;
    } points[] = {{100, 40, 0}, {220, 120, 0}, {210, 110, 0}, {221, 120, 1}, {301, 200, 255}, {-5, -5, 2}};
    for (const auto& p : points)
        EXPECT_EQ(l.GetCollisionRectNum(s16(p.x), s16(p.y)), p.rect) << p.x << ", " << p.y;
    // The four-value form takes left, right, top, bottom. Touching at the single corner (100, 40)
    // is enough for a hit; one pixel less is not.
    EXPECT_EQ(l.GetCollisionRectNum(s16(0), s16(99), s16(0), s16(39)), 255);
    EXPECT_EQ(l.GetCollisionRectNum(s16(0), s16(100), s16(0), s16(40)), 0);
    RECTDATA r = {};
    EXPECT_FALSE(l.GetCollisionRect(&r, s16(500), s16(500)));
    EXPECT_EQ(r.left, u16(-11)) << "no match leaves the last rect tested";
    EXPECT_TRUE(l.GetCollisionRect(&r, s16(250), s16(150)));
    EXPECT_EQ(r.left, 200);
    EXPECT_EQ(r.data[3], 4);
    u16 left = 0, top = 0, right = 0, bottom = 0, d0 = 0, d1 = 0, d2 = 0, d3 = 0;
    l.GetRectData(3, &left, &top, &right, &bottom, &d0, &d1, &d2, &d3);
    EXPECT_EQ(right, 0) << "an index past the rects leaves the outputs alone";
    l.GetRectData(1, &left, &top, &right, &bottom, &d0, &d1, &d2, &d3);
    EXPECT_EQ(std::vector<int>({left, top, right, bottom, d0, d3}), std::vector<int>({200, 100, 300, 200, 1, 4}));

    // The rect's centre (160, 80) goes to the screen's centre.
    Vec2D offset = {0, 0};
    l.CenterOnRect(0, &offset, false);
    EXPECT_EQ(offset.x, 0);
    EXPECT_EQ(offset.y, 40);
    l.CenterOnRect(2, &offset, false);  // centre (-6, -5)
    EXPECT_EQ(offset.x, 166);
    EXPECT_EQ(offset.y, 125);

    // The camera on an object: straight there, or 4 pixels a step while both
    // axes are more than 3 away.
    CommonSimpleObject o;
    o.SetXY(500, 300);
    offset = {0, 0};
    l.CenterOnObject(&offset, &o, false, false);
    EXPECT_EQ(offset.x, -340);
    EXPECT_EQ(offset.y, -180);
    o.SetXY(520, 310);
    // The goal is (160 - 520, 120 - 310) = (-360, -190). It is 20 and 10 pixels away, so both axes
    // move by 4 only.
    l.CenterOnObject(&offset, &o, false, true);
    EXPECT_EQ(offset.x, -344);
    EXPECT_EQ(offset.y, -184);
    // The goal is now (-400, -186). Only 2 pixels remain in y, so x jumps its remaining 56 at once
    // as well.
    o.SetXY(560, 306);  // y within 3: both snap
    l.CenterOnObject(&offset, &o, false, true);
    EXPECT_EQ(offset.x, -400);
    EXPECT_EQ(offset.y, -186);

    l.SetActiveRoom(1);
    l.CenterTopLeftActiveRoom(&offset, false);
    EXPECT_EQ(offset.x, 0);
    EXPECT_EQ(offset.y, 0);
    l.CenterMiddleActiveRoom(&offset, false);  // (200, 150) then the limits
    EXPECT_EQ(offset.x, 0);
    EXPECT_EQ(offset.y, 0);
    ROOMDATA room = {};
    l.GetRoomData(1, &room);
    EXPECT_EQ(room.right, 400);
    l.GetRoomData(2, &room);
    EXPECT_EQ(room.right, 400);
}

// With no rooms there are no bounds to clamp to or clip the window with, so Update must cope with
// both flags on, and the room queries answer 0.
TEST_F(ScrollLayer, ALayerWithoutRoomsUpdatesWithoutLimits) {
    LayerFixture f;
    CommonScrollLayer& l = Load(f);
    Vec2D offset = {-37, 12};
    l.Update(&offset, false, true, true);
    EXPECT_EQ(offset.x, -37);
    EXPECT_EQ(l.GetRoomLength(), 0);
    l.SetActiveRoom(0);
    EXPECT_EQ(l.GetActiveRoom(), 0);
}

}  // namespace
