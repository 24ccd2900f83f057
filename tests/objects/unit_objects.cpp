// Sprite objects: motion in 4.12 remainders, the velocity setters, collision
// rects read from the animation, screen tests, drawing, and frame sequences
// traced update by update.
#include <string>
#include <vector>

#include "CommonSequences.h"
#include "CommonSimpleObject.h"
#include "Oam.h"
#include "ObjectTestSupport.h"

using namespace objtest;

namespace {

// Frame 0: feet box 20 px wide, body and attack boxes; frame 1: a 14 px feet
// box; each frame one 8 x 8 cell.
animtest::AnimSpec BoxAnim() {
    animtest::AnimSpec s;
    s.palette[1] = 0x001F;
    // The first four lists are the left, right, top and bottom offsets from the position, each
    // indexed by rect number. Rect 1 therefore takes the second entry of each list: x -6..5, y
    // -4..-1.
    animtest::FrameSpec f0{{-10, -6, 4},
                           {9, 5, 20},
                           {-20, -4, -20},
                           {0, -1, -10},
                           {{-4, -4, 0, 0, 0}},
                           true,
                           animtest::TestChars(64, 1),
                           -1};
    // Rect 0 differs from frame 0 in width, so a test can tell which frame a rect was read from.
    // Rect 2 is a single point here, so attack-box tests need frame 0.
    animtest::FrameSpec f1{
        {-7, -3, 0}, {6, 3, 0}, {-12, -2, 0}, {0, -1, 0}, {{-4, -4, 0, 0, 0}}, true, animtest::TestChars(64, 2), -1};
    s.frames = {f0, f1};
    return s;
}

// For the tests that build objects from box.anm. The frame-sequence tests use default-built
// objects and updates that don't draw, so they do without this fixture.
class Objects : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        Put("box.anm", animtest::WriteAnim(BoxAnim()));
    }
};

// ---- Motion ------------------------------------------------------------------------

TEST(Motion, RemaindersCarryWholePixelsTowardZero) {
    // 4096 is one pixel. The carry truncates: 9000 gives 2 pixels and leaves 9000 - 8192 = 808,
    // and -5000 gives -1 and leaves -904. An arithmetic shift would round -4095 down to -1 instead
    // of 0.
    struct Case {
        s32 remainder;
        s16 moved;
        s32 left;
    } cases[] = {
        {4096, 1, 0}, {-4096, -1, 0}, {4095, 0, 4095}, {-4095, 0, -4095}, {-5000, -1, -904}, {9000, 2, 808},
    };
    for (const Case& c : cases) {
        s32 r = c.remainder;
        s16 x = 10;
        CommonSimpleObject::CarryPixels(r, x);
        EXPECT_EQ(x, 10 + c.moved) << "remainder " << c.remainder;
        EXPECT_EQ(r, c.left) << "remainder " << c.remainder;
    }
}

TEST_F(Objects, VelocitiesMoveAThirtiethASecondInSinglePrecision) {
    // One update adds velocity * 4096 / 30, cut to a whole number, to the remainder. For 1 px/s
    // that is 136, so 30 updates reach 4080 and move nothing; the 31st reaches 4216, which moves
    // one pixel and leaves 120.
    struct Case {
        const char* name;
        s16 vx, vy;
        bool flippedForward;
        int updates;
        s16 dx, dy;
        s32 remX;
    } cases[] = {
        {"90 px/s", 90, 0, false, 1, 3, 0, 0},
        {"90 px/s, 10 updates", 90, 0, false, 10, 30, 0, 0},
        {"1 px/s, 30 updates", 1, 0, false, 30, 0, 0, 30 * 136},
        {"1 px/s, 31 updates", 1, 0, false, 31, 1, 0, 31 * 136 - 4096},
        {"-1 px/s, 31 updates", -1, 0, false, 31, -1, 0, -(31 * 136 - 4096)},
        // 4978 px/s gives d = 679663 in float; (4978 * 4096) / 30 would be 679662.
        {"4978 px/s", 4978, 0, false, 1, 165, 0, 679663 - 165 * 4096},
        {"flipped forward", 30, 30, true, 1, -1, -1, 0},
        {"flipped forward, 3 updates", 30, 30, true, 3, -3, -3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommonSimpleObject o(1, "box.anm", 100, 100);
        o.SetVelocityXY(c.vx, c.vy, false);
        // One field drives both the flip and the forward flag, as motion turns round only when
        // both are set. The expected values show that y turns as well as x.
        o.SetFlipH(c.flippedForward);
        o.SetForwardVel(c.flippedForward);
        for (int i = 0; i < c.updates; ++i)
            o.Update(false);
        EXPECT_EQ(o.GetX(), 100 + c.dx);
        EXPECT_EQ(o.GetY(), 100 + c.dy);
        // The remainder shows what the position hides: an error of one unit in the step would
        // leave x the same in most rows and appear only here.
        EXPECT_EQ(o.GetXDecimal(), c.remX);
    }
    // Only the forward flag with a flip turns motion round.
    CommonSimpleObject flippedOnly(1, "box.anm", 0, 0);
    flippedOnly.SetVelocityX(30, false);
    flippedOnly.SetFlipH(true);
    flippedOnly.Update(false);
    // 30 px/s is exactly one pixel an update, so motion that had been turned round would give -1.
    EXPECT_EQ(flippedOnly.GetX(), 1);
}

TEST_F(Objects, GravityAddsToTheVelocityThroughItsOwnRemainder) {
    // SetGravity takes an address, so g is a named variable that outlives the updates. Each update
    // adds 30 * 4096 / 30 = 4096 to the gravity remainder, which carries exactly 1 into the
    // velocity and leaves 0.
    s16 g = 30;  // one pixel per second more every update
    CommonSimpleObject o(1, "box.anm", 0, 0);
    o.SetGravity(&g);
    EXPECT_TRUE(o.GetDoGravity());
    for (int i = 0; i < 3; ++i)
        o.Update(false);
    EXPECT_EQ(o.GetVelocityY(), 3);
    EXPECT_EQ(o.GetGravityDecimal(), 0);
    o.SetDoGravity(false);
    o.Update(false);
    EXPECT_EQ(o.GetVelocityY(), 3);
    // Gravity is switched on again before the clear, so the unchanged velocity afterwards is due
    // to ClearGravity and not to the flag.
    o.SetDoGravity(true);
    o.ClearGravity();
    o.Update(false);
    EXPECT_EQ(o.GetVelocityY(), 3);
}

TEST_F(Objects, ClampingSettersAndWhichOnesClearTheRemainder) {
    CommonSimpleObject o(1, "box.anm", 0, 0);
    // One positive number limits both directions: clamped velocities stay within -100..100.
    o.SetTerminalVelocityX(100);
    EXPECT_TRUE(o.IsUsingTerminalVelocity());
    // Brings the object to the same state before each case: velocity 1 and a remainder of 680. The
    // unclamped setter empties whatever the previous case left, so the cases don't depend on their
    // order.
    auto withRemainder = [&o] {
        o.SetVelocityX(1, false);
        for (int i = 0; i < 5; ++i)
            o.Update(false);
        ASSERT_EQ(o.GetXDecimal(), 5 * 136);
    };
    struct Case {
        const char* name;
        void (*act)(CommonSimpleObject&);
        s16 velocity;
        // Whether the remainder is 0 after the call. A clamped set to exactly -100 counts as
        // within the limit and keeps it; a set that has to be cut back empties it.
        bool cleared;
    } cases[] = {
        {"SetVelocityX unclamped", [](CommonSimpleObject& c) { c.SetVelocityX(-500, false); }, -500, true},
        {"SetVelocityX clamped within", [](CommonSimpleObject& c) { c.SetVelocityX(-100, true); }, -100, false},
        {"SetVelocityX clamped beyond", [](CommonSimpleObject& c) { c.SetVelocityX(-500, true); }, -100, true},
        {"ChangeVelocityX unclamped", [](CommonSimpleObject& c) { c.ChangeVelocityX(200, false); }, 201, false},
        // The sign of the step picks the limit: -500 + 10 is beyond it, so +100.
        {"ChangeVelocityX(10) from -500",
         [](CommonSimpleObject& c) {
             // This unclamped set already empties the remainder, as in the first row, so the true
             // below is not the work of the change. The -300 row shows a clamped change keeping
             // it.
             c.SetVelocityX(-500, false);
             c.ChangeVelocityX(10, true);
         },
         100, true},
        {"ChangeVelocityX(-300) beyond", [](CommonSimpleObject& c) { c.ChangeVelocityX(-300, true); }, -100, false},
        {"SetX", [](CommonSimpleObject& c) { c.SetX(5); }, 1, true},
        {"ChangeX", [](CommonSimpleObject& c) { c.ChangeX(5); }, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        withRemainder();
        c.act(o);
        EXPECT_EQ(o.GetVelocityX(), c.velocity);
        EXPECT_EQ(o.GetXDecimal() == 0, c.cleared);
    }
}

// ---- Rects and screen tests ----------------------------------------------------------

TEST_F(Objects, RectsMirrorWithHonourFlipOnlyAndNeverVertically) {
    CommonSimpleObject o(1, "box.anm", 100, 50);
    s16 l, r, t, b;
    o.GetCollisionRect(1, &l, &r, &t, &b, true);
    EXPECT_EQ(std::vector<int>({l, r, t, b}), std::vector<int>({94, 105, 46, 49}));
    // Mirroring swaps and negates the x offsets: -6..5 becomes -5..6, so 94..105 turns into
    // 95..106. The vertical flip is set as well, to show that y stays 46..49.
    o.SetFlipH(true);
    o.SetFlipV(true);
    o.GetCollisionRect(1, &l, &r, &t, &b, true);
    EXPECT_EQ(std::vector<int>({l, r, t, b}), std::vector<int>({95, 106, 46, 49}));
    o.GetCollisionRect(1, &l, &r, &t, &b, false);
    EXPECT_EQ(std::vector<int>({l, r, t, b}), std::vector<int>({94, 105, 46, 49}));
    EXPECT_EQ(o.GetCollisionRectLeft(2), 80);
    EXPECT_EQ(o.GetCollisionRectRight(2), 96);
    o.SetFrameNumber(1, true);
    // Frame 1's feet box -7..6 mirrors to -6..7, hence 94; without the flip it would be 93.
    EXPECT_EQ(o.GetCollisionRectLeft(0), 94);
    EXPECT_EQ(o.GetCollisionRectBottom(0), 50);
    // Back to frame 0, whose rect 2 is the attack box the collision tests below rely on.
    o.SetFrameNumber(0, true);

    // The object tests use the mirrored rects.
    CommonSimpleObject other(2, "box.anm", 78, 40);  // body 72..83 x 36..39
    // The boxes must meet on both axes: the attack box covers y 30..40 and the other body y
    // 36..39, so only x decides between this case and the next.
    EXPECT_TRUE(TwoObjectCollide(&o, 2, &other, 1)) << "mirrored attack box 80..96 meets 72..83";
    o.SetFlipH(false);
    EXPECT_FALSE(TwoObjectCollide(&o, 2, &other, 1)) << "attack box 104..120";
    // Edges count as touching: the attack box ends at x 120 and y 40, just where this rect begins.
    // One pixel further right misses.
    EXPECT_TRUE(ObjectCollideWithRect(&o, 2, 120, 130, 40, 40));
    EXPECT_FALSE(ObjectCollideWithRect(&o, 2, 121, 130, 40, 40));
    EXPECT_TRUE(ObjectCollideWithPoint(&o, 1, 105, 49));
    EXPECT_FALSE(ObjectCollideWithPoint(&o, 1, 105, 50));
}

TEST_F(Objects, BadRectsAndFramesStop) {
    CommonSimpleObject o(1, "box.anm", 0, 0);
    s16 l, r, t, b;
    EXPECT_DEATH(o.GetCollisionRect(3, &l, &r, &t, &b, true), "common/src/CommonSimpleObject.cpp, 220: rect < 3");
    // Setting a frame the animation lacks is accepted; the stop comes when a rect is read or the
    // object is drawn. EXPECT_DEATH runs its statement in a child process, so the test carries on
    // with the object unchanged.
    o.SetFrameNumber(2, true);
    EXPECT_DEATH(o.GetCollisionRect(0, &l, &r, &t, &b, true), "Animation \"box.anm\": frame 2 asked for, it has 2");
    EXPECT_DEATH(o.Draw(), "Animation \"box.anm\": frame 2 asked for, it has 2");
}

TEST_F(Objects, OnScreenBoundsAreInclusive) {
    CommonSimpleObject o(1, "box.anm", 320, 240);
    EXPECT_TRUE(o.IsOnScreen(nullptr, 0, 0, 0, 0));
    o.SetX(321);
    EXPECT_FALSE(o.IsOnScreen(nullptr, 0, 0, 0, 0));
    // Margins widen the object, not the screen: 321 - 1 = 320 is still on the edge. The scroll
    // below is added to the position and gives the same 320.
    EXPECT_TRUE(o.IsOnScreen(nullptr, 1, 0, 0, 0)) << "a left margin reaches back";
    const Vec2D scroll = {-1, 0};
    EXPECT_TRUE(o.IsOnScreen(&scroll, 0, 0, 0, 0));
    o.SetXY(-1, 100);
    EXPECT_FALSE(o.IsOnScreen(nullptr, 0, 0, 0, 0));
    // Rect 1 of frame 0 spans x - 6 .. x + 5.
    EXPECT_TRUE(o.IsOnScreenRect(1, nullptr, 0, 0, 0, 0));
    // The rect's right edge is now -6 + 5 = -1, just off the screen. The third margin extends it
    // to the right by 1, to column 0.
    o.SetX(-6);
    EXPECT_FALSE(o.IsOnScreenRect(1, nullptr, 0, 0, 0, 0));
    EXPECT_TRUE(o.IsOnScreenRect(1, nullptr, 0, 0, 1, 0));
}

// The sprite-table entries the last finished frame holds.
int EntryCount() {
    const GXOamAttr* t = Oam::GetScreenTable(Oam::GetWorkBufferIndex(), 0);
    int n = 0;
    // Counts the leading run of entries, up to the first with both words at 0x200; anything after
    // such a gap is not counted. The bound comes first in the test, so a full table gives 128
    // without a read past its end.
    while (n < 128 && !(t[n].attr0 == 0x200 && t[n].attr2 == 0x200))
        ++n;
    return n;
}

TEST_F(Objects, DrawRecordsTheLastPositionHiddenOrNot) {
    CommonSimpleObject shown(1, "box.anm", 50, 60), hidden(2, "box.anm", 70, 80);
    hidden.SetVisible(false);
    shown.SetVelocityX(90, false);
    hidden.SetVelocityX(90, false);
    animtest::RunFrame([&] {
        shown.Update(true);
        hidden.Update(true);
    });
    // Both objects were updated with drawing on, but the hidden one adds no entry, though its last
    // position is recorded below.
    EXPECT_EQ(EntryCount(), 1);
    EXPECT_EQ(shown.GetLastX(), 53);
    EXPECT_EQ(hidden.GetLastX(), 73);
    EXPECT_EQ(hidden.GetLastY(), 80);
    // Update(false) moves and steps but leaves the last position alone.
    animtest::RunFrame([&] { shown.Update(false); });
    EXPECT_EQ(shown.GetX(), 56);
    EXPECT_EQ(shown.GetLastX(), 53);
    EXPECT_EQ(EntryCount(), 0);
    const Vec2D scroll = {-20, 5};
    shown.SetScreenCoords(&scroll);
    // Screen coordinates are the position plus the offset, shifted left by 12: 56 - 20 = 36 and 60
    // + 5 = 65.
    EXPECT_EQ(shown.GetScreenX(), 36 << 12);
    EXPECT_EQ(shown.GetScreenY(), 65 << 12);
}

// ---- Frame sequences ---------------------------------------------------------------

// The frame after each update, and whether the sequence is done then.
struct Trace {
    // Both lists have one entry per update, so the same index in each refers to the same update.
    std::vector<int> frames;
    std::vector<bool> done;
};
// Reads the state after each update, so the frame shown before the first one is not in the trace.
// The object keeps its state, and a second call continues from there.
Trace Updates(CommonSimpleObject& o, int updates) {
    Trace t;
    for (int i = 0; i < updates; ++i) {
        o.Update(false);
        t.frames.push_back(o.GetFrameNumber());
        t.done.push_back(o.IsSequenceDone());
    }
    return t;
}
// Expands pairs of frame and count: {{5, 1}, {4, 2}} becomes 5, 4, 4.
std::vector<int> Repeat(std::vector<std::pair<int, int>> runs) {
    std::vector<int> out;
    for (auto& r : runs)
        out.insert(out.end(), r.second, r.first);
    return out;
}

TEST(Sequences, SimpleSequencesStepOncePerDelayAndHoldOrLoop) {
    struct Case {
        const char* name;
        // Delays count two to an update: with 8 a frame lasts 4 updates, and the start frame 3.
        // With 0 the frame steps on each update, so a start at 3 already shows 2 after the first.
        u16 delay, start, end;
        bool loop;
        std::vector<int> frames;
        // A sequence is done once its end frame has had its full time. For (8, 2, 5) the runs of
        // 3, 4, 4 and 4 updates end at 15, so it is done from 16.
        int firstDone;  // update (1-based) from which IsSequenceDone holds; 0 never
    } cases[] = {
        // Started before the update: the start frame shows delay - 1 updates.
        {"(8, 2, 5)", 8, 2, 5, false, Repeat({{2, 3}, {3, 4}, {4, 4}, {5, 4}, {5, 4}}), 16},
        {"(0, 3, 0, loop)", 0, 3, 0, true, {2, 1, 0, 3, 2, 1, 0, 3}, 0},
        {"(1, 0, 0)", 1, 0, 0, false, {0, 0}, 1},
        {"(4, 5, 3)", 4, 5, 3, false, Repeat({{5, 1}, {4, 2}, {3, 4}}), 6},
        {"(4, 1, 2, loop)", 4, 1, 2, true, Repeat({{1, 1}, {2, 2}, {1, 2}, {2, 2}}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommonSimpleObject o;
        o.SimpleSequence(c.delay, c.start, c.end, c.loop);
        EXPECT_TRUE(o.IsThereASequence());
        // Equal start and end do not count as reverse.
        EXPECT_EQ(o.SimpleSequnceIsReverse(), c.start > c.end);
        const Trace t = Updates(o, int(c.frames.size()));
        EXPECT_EQ(t.frames, c.frames);
        for (size_t i = 0; i < t.done.size(); ++i)
            EXPECT_EQ(t.done[i], c.firstDone != 0 && int(i) + 1 >= c.firstDone) << "update " << i + 1;
    }
}

TEST(Sequences, CustomTablesTimeRecordsCommandsAndTriggers) {
    typedef CommonSimpleObject::SEQUENCE S;
    // A positive first number is a length in ticks and the second its frame; a negative first
    // number is a command. Here -4 sets the trigger named by the second number and -2 holds the
    // last frame.
    const S burp[] = {{4, 24}, {4, 25}, {4, 26}, {-4, 0}, {4, 27}, {-2, 0}};
    CommonSimpleObject o;
    o.InitCustomSequence(burp);
    // The first frame is set at once, without waiting for an update.
    EXPECT_EQ(o.GetFrameNumber(), 24);
    Trace t;
    std::vector<bool> trigger;
    for (int i = 0; i < 7; ++i) {
        o.Update(false);
        t.frames.push_back(o.GetFrameNumber());
        t.done.push_back(o.IsSequenceDone());
        trigger.push_back(o.GetSequenceTrigger(0));
    }
    // The trigger command takes an update of its own, during which 26 stays on show. The sequence
    // counts as done from update 5, the first to show 27, because only the hold follows it.
    EXPECT_EQ(t.frames, std::vector<int>({24, 25, 26, 26, 27, 27, 27}));
    EXPECT_EQ(trigger, std::vector<bool>({false, false, false, true, true, true, true}));
    EXPECT_EQ(t.done, std::vector<bool>({false, false, false, false, true, true, true}));

    // A record of d ticks lasts max(1, ceil(floor(d / 2) / 2)) updates.
    const struct {
        // For 54 ticks, half is 27 and half of that 13.5, which rounds up to 14 updates. For 1
        // tick the halving gives 0, and the minimum of 1 applies.
        s16 ticks;
        int updates;
    } durations[] = {{4, 1}, {8, 2}, {12, 3}, {36, 9}, {54, 14}, {60, 15}, {1, 1}, {0, 1}};
    for (const auto& d : durations) {
        const S table[] = {{d.ticks, 7}, {4, 8}, {-2, 0}};
        CommonSimpleObject p;
        p.InitCustomSequence(table);
        int shown = 0;
        // The bound ends the loop if the record never gives way to frame 8, so a failure is
        // reported instead of hanging the test.
        while (shown < 100) {
            p.Update(false);
            if (p.GetFrameNumber() != 7)
                break;
            ++shown;
        }
        EXPECT_EQ(shown, d.updates) << d.ticks << " ticks";
    }

    // After a restart the first record shows one update, whatever its length.
    const S loop[] = {{12, 1}, {4, 2}, {-1, 0}};
    CommonSimpleObject l;
    l.InitCustomSequence(loop);
    // The 12-tick record shows 3 updates the first time. Frame 2 shows two: its own and the one
    // the restart command takes.
    EXPECT_EQ(Updates(l, 9).frames, std::vector<int>({1, 1, 1, 2, 2, 1, 2, 2, 1}));
    EXPECT_FALSE(l.IsSequenceDone());

    // A go-to and a clear.
    const S jump[] = {{4, 1}, {-5, 0}, {-3, 0}};
    CommonSimpleObject j;
    // The trigger starts out set; otherwise the false at the end would hold even if nothing
    // cleared it.
    j.SetSequenceTrigger(0);
    j.InitCustomSequence(jump);
    EXPECT_EQ(Updates(j, 4).frames, std::vector<int>({1, 1, 1, 1}));
    EXPECT_FALSE(j.GetSequenceTrigger(0));
}

TEST(Sequences, StartingStoppingAndTriggersOutOfRange) {
    typedef CommonSimpleObject::SEQUENCE S;
    const S command[] = {{-4, 0}, {4, 9}, {-2, 0}};
    CommonSimpleObject o;
    EXPECT_TRUE(o.IsSequenceDone()) << "no sequence counts as done";
    o.SimpleSequence(0, 3, 6, true);
    // A table that begins with a command is refused while the simple sequence runs: the kind stays
    // the same and the frames go on from 3 to 4 and 5.
    o.InitCustomSequence(command);
    EXPECT_EQ(o.GetSequenceKind(), CommonSimpleObject::kSeqSimple);
    EXPECT_EQ(Updates(o, 2).frames, std::vector<int>({4, 5}));
    // The two bounds may come in either order: frame 5 lies between 3 and 6.
    EXPECT_TRUE(o.InSequence(6, 3));
    EXPECT_FALSE(o.InSequence(6, 6));
    // Setting a frame this way ends the sequence. InSequence then answers false even for 0..10,
    // which contains 5, because it needs a running sequence.
    o.SetFrameNumber(5, true);
    EXPECT_FALSE(o.IsThereASequence());
    EXPECT_FALSE(o.InSequence(0, 10));
    EXPECT_EQ(Updates(o, 2).frames, std::vector<int>({5, 5}));

    // Triggers run from 0 to 7. Setting number 8 does nothing, and asking for it gives false.
    o.SetSequenceTrigger(8);
    EXPECT_FALSE(o.GetSequenceTrigger(8));
    o.SetSequenceTrigger(7);
    EXPECT_TRUE(o.GetSequenceTrigger(7));
    o.ClearSequenceTrigger(7);
    EXPECT_FALSE(o.GetSequenceTrigger(7));
}

// A table that ends in neither would play whatever memory follows it.
TEST(Sequences, TheCommonTablesEndInAHoldOrALoop) {
    typedef CommonSimpleObject::SEQUENCE S;
    struct Table {
        const char* name;
        const S* records;
        // Number of records, kept beside the pointer because the pointer alone loses it. The macro
        // takes it with sizeof, so each table must be visible here as an array of known length.
        size_t size;
    };
#define TABLE(t) \
    { #t, t, sizeof t / sizeof t[0] }
    // The list is kept by hand: a new table is checked only once it has a line here.
    const Table tables[] = {
        TABLE(seqPow),
        TABLE(seqSIZE_S),
        TABLE(seqSIZE_M),
        TABLE(seqSIZE_L),
        TABLE(seqSIZE_XL),
        TABLE(seqSIZE_XXL),
        TABLE(seqSIZE_XXXL),
        TABLE(seqShurikenThrown),
        TABLE(seqShurikenStationary1),
        TABLE(seqShurikenStationary2),
        TABLE(seqShurikenStationary3),
        TABLE(seqShurikenSmoke),
        TABLE(seqEelAtttack2),
        TABLE(seqYoushKnockdown),
        TABLE(seqCarpKOLoop),
    };
#undef TABLE
    for (const Table& t : tables) {
        // Only the last record is examined, since playback that gets there must stop or go back.
        const s16 end = t.records[t.size - 1].duration;
        EXPECT_TRUE(end == CommonSimpleObject::kSeqHold || end == CommonSimpleObject::kSeqRestart) << t.name;
    }
}

}  // namespace
