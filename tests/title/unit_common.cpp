// The shared rect and point tests, the string copies that break text into
// lines, and the countdown timer on the platform's virtual clock.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CommonFunctions.h"
#include "CommonTimer.h"
#include "HostRuntime.h"

namespace {

// Edges in the order left, right, top, bottom, the order RectIntersectRect takes them in, so {0,
// 10, -5, -1} spans x 0 to 10 and y -5 to -1.
struct Rect4 {
    s16 l, r, t, b;
};

// a covers 0 to 10 on both axes. A shared edge coordinate counts as overlap, so a neighbour
// starting at 10 hits while one starting at 11 or ending at -1 misses.
TEST(RectTests, OverlapIsInclusiveOnEverySide) {
    const Rect4 a = {0, 10, 0, 10};
    const struct {
        const char* name;
        Rect4 b;
        bool overlap;
    } cases[] = {
        {"corners touch", {10, 20, 10, 20}, true},
        {"one past the right", {11, 20, 0, 10}, false},
        {"one past the bottom", {0, 10, 11, 20}, false},
        {"touching the left", {-10, 0, 0, 10}, true},
        {"one before the left", {-10, -1, 0, 10}, false},
        {"touching the top", {0, 10, -5, 0}, true},
        {"one above the top", {0, 10, -5, -1}, false},
        {"inside", {2, 3, 2, 3}, true},
        {"around", {-5, 15, -5, 15}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RectIntersectRect(a.l, a.r, a.t, a.b, c.b.l, c.b.r, c.b.t, c.b.b), c.overlap) << c.name;
        // The test is symmetric.
        EXPECT_EQ(RectIntersectRect(c.b.l, c.b.r, c.b.t, c.b.b, a.l, a.r, a.t, a.b), c.overlap) << c.name;
    }
}

// Both rects are 50 wide with their tops at 0, so b1 and b2 are the bottoms compared. The distance
// must be strictly less than depth: 4 < 5 passes, 5 < 5 fails in either direction, and with depth
// 0 even equal bottoms fail. In the last case l2 = 200 separates the rects while the bottoms
// match, so the plain overlap test alone has to reject it.
TEST(RectTests, CustomOverlapAlsoNeedsTheFeetWithinTheDepth) {
    const struct {
        const char* name;
        s16 b1, b2, l2, depth;
        bool overlap;
    } cases[] = {
        {"bottoms 4 apart, depth 5", 100, 104, 0, 5, true},
        {"bottoms 5 apart, depth 5", 100, 105, 0, 5, false},
        {"bottoms 5 apart the other way", 105, 100, 0, 5, false},
        {"same bottoms", 100, 100, 0, 5, true},
        {"depth 0 never", 100, 100, 0, 0, false},
        {"rects apart", 100, 100, 200, 5, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CustomRectIntersectRect(0, 50, 0, c.b1, c.l2, c.l2 + 50, 0, c.b2, c.depth), c.overlap) << c.name;
}

// The bounds go in as left 0, right 10, top 0, bottom 20, which makes (10, 20) the far corner and
// still inside.
TEST(RectTests, PointWithinIsInclusive) {
    const struct {
        s16 x, y;
        bool inside;
    } cases[] = {
        {5, 5, true}, {0, 0, true}, {10, 20, true}, {11, 5, false}, {-1, 5, false}, {5, 21, false}, {5, -1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PtWithinRect(c.x, c.y, 0, 10, 0, 20), c.inside) << c.x << "," << c.y;
}

TEST(SmartStrcpy, CopiesUpToNCharactersOrTheSourcesEndAndTerminates) {
    const struct {
        const char* name;
        const char* src;
        size_t srcPos;
        u8 n;
        const char* expected;
    } cases[] = {
        {"part", "abcdef", 1, 3, "bcd"},
        {"stops at the source's end", "ab", 0, 5, "ab"},
        {"nothing", "abc", 0, 0, ""},
        {"from the end", "abc", 3, 4, ""},  // the first character, the NUL, is copied
    };
    for (const auto& c : cases) {
        char dst[16];
        // The filler makes a missing terminator visible in the string comparison, and shows
        // whether the two bytes before the destination position 2 were touched.
        std::memset(dst, 'X', sizeof dst);
        SmartStrcpy(dst, c.src, 2, c.srcPos, c.n);
        EXPECT_STREQ(dst + 2, c.expected) << c.name;
        EXPECT_EQ(dst[0], 'X') << c.name;
        EXPECT_EQ(dst[1], 'X') << c.name;
    }
}

// Both positions are 300, which an 8-bit index would turn into 44. A wrapped source position would
// fetch x's instead of hello, and a wrapped destination would land in the dashes checked at 40 to
// 49.
TEST(SmartStrcpy, PositionsPast255DoNotWrapToTheBufferStart) {
    std::vector<char> src(400, 'x'), dst(600, '-');
    // Six bytes take the NUL along, so the copy ends after five characters although 10 are
    // allowed.
    std::memcpy(&src[300], "hello", 6);
    SmartStrcpy(dst.data(), src.data(), 300, 300, 10);
    EXPECT_STREQ(&dst[300], "hello");
    // 300 modulo 256: untouched.
    EXPECT_EQ(std::string(&dst[40], 10), std::string(10, '-'));
}

// Runs the formatter on a buffer with eight guard bytes behind the size it is told, so each case
// that uses this helper also checks for overruns.
std::string Format(const char* text, size_t dstSize, u8 width, u16 maxIndex) {
    std::vector<char> dst(dstSize + 8, '#');
    FormatStringWithLineFeeds(text, dst.data(), dstSize, width, maxIndex);
    // Nothing written past the given size.
    for (size_t i = dstSize; i < dst.size(); ++i)
        EXPECT_EQ(dst[i], '#') << "byte " << i << " of \"" << text << "\"";
    // With size 0 no terminator is written, so building a string from the buffer would read past
    // its end.
    return dstSize ? std::string(dst.data()) : std::string();
}

// A break goes in front of the space, which is kept: at width 5, "aaa bbb ccc" becomes "aaa", "
// bbb", " ccc". The carried space counts towards the width, as " cd" exactly fills width 3.
TEST(FormatStringWithLineFeeds, BreaksAtTheLastSpaceOrHardAtTheWidth) {
    const struct {
        const char* name;
        const char* text;
        u8 width;
        u16 maxIndex;
        const char* expected;
    } cases[] = {
        {"three words", "aaa bbb ccc", 5, 255, "aaa\n bbb\n ccc"},
        {"fits in one line", "aaa bbb", 20, 255, "aaa bbb"},
        {"a long word is cut hard", "abcdefghij", 4, 255, "abcd\nefgh\nij"},
        {"at most maxIndex + 1 characters", "abcdefghij", 255, 4, "abcde"},
        {"the space begins the next line", "ab cd ef", 3, 255, "ab\n cd\n ef"},
        {"empty", "", 5, 255, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.text, 64, c.width, c.maxIndex), c.expected) << c.name;
}

TEST(FormatStringWithLineFeeds, ReadsNothingPastAnEmptyText) {
    // Exactly one byte, so a read past it is out of bounds (caught under the
    // sanitizers); the destination holds a stale text beforehand.
    std::unique_ptr<char[]> empty(new char[1]);
    empty[0] = '\0';
    char dst[8] = "stale";
    FormatStringWithLineFeeds(empty.get(), dst, sizeof dst, 5, 255);
    // Returning early on empty input without writing the NUL would leave the stale text here.
    EXPECT_STREQ(dst, "");
}

TEST(FormatStringWithLineFeeds, TextsLongerThan256CharactersAreFormattedToTheEnd) {
    // 60 words of four letters: the first line holds two words, every later
    // line a space and two words.
    std::string text, expected = "abcd abcd";
    for (int w = 0; w < 60; ++w)
        text += (w ? " " : "") + std::string("abcd");
    for (int line = 1; line < 30; ++line)
        expected += "\n abcd abcd";
    // 60 words of 4 letters plus 59 spaces. The 29 line feeds bring the output to 328 characters,
    // so neither the size 512 nor the maxIndex 400 cuts it short.
    ASSERT_EQ(text.size(), 299u);
    EXPECT_EQ(Format(text.c_str(), 512, 10, 400), expected);
}

// The size includes the terminator: 14 holds all 13 characters, 13 drops the last one, and 8
// leaves seven, ending inside " bbb".
TEST(FormatStringWithLineFeeds, StopsAndTerminatesAtTheDestinationSize) {
    const std::string full = "aaa\n bbb\n ccc";  // 13 characters
    const struct {
        size_t size;
        std::string expected;
    } cases[] = {
        {14, full},  // fits exactly
        {13, full.substr(0, 12)},
        {8, full.substr(0, 7)},
        {4, "aaa"},  // the line feed does not fit
        {1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format("aaa bbb ccc", c.size, 5, 255), c.expected) << "size " << c.size;
    // Size 0 writes nothing at all.
    EXPECT_EQ(Format("aaa bbb ccc", 0, 5, 255), "");
}

// The tests move the clock themselves with Host::SleepMs, so they can check a timer to the
// millisecond without real waiting.
class TimerOnTheVirtualClock : public ::testing::Test {
protected:
    void SetUp() override {
        Host::Options o;
        o.headless = true;
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(Host::Init(o));
    }
    void TearDown() override { Host::Shutdown(); }
};

// The call that finds the time used up still answers false; the answer turns true on the following
// call and stays true. A caller therefore needs two calls even for a zero duration.
TEST_F(TimerOnTheVirtualClock, AZeroSecondTimerAnswersFalseThenTrue) {
    CommonTimer timer;
    timer.StartTimer(0.0f);
    EXPECT_FALSE(timer.Update());
    EXPECT_TRUE(timer.Update());
    EXPECT_TRUE(timer.Update());
}

// Polling before StartTimer looks the same as a finished timer, with no initial false.
TEST_F(TimerOnTheVirtualClock, ATimerNeverStartedAnswersTrue) {
    CommonTimer timer;
    EXPECT_TRUE(timer.Update());
}

// The constructor taking a duration starts the timer at once, so the 1999 ms count from that line.
TEST_F(TimerOnTheVirtualClock, TwoSecondsRunOutOneCallAfterTheClockReachesThem) {
    CommonTimer timer(2.0f);
    Host::SleepMs(1999);
    EXPECT_FALSE(timer.Update());
    Host::SleepMs(1);
    EXPECT_FALSE(timer.Update());  // sees the time run out
    EXPECT_TRUE(timer.Update());
}

TEST_F(TimerOnTheVirtualClock, ANegativeDurationCountsAsItsSize) {
    CommonTimer timer(-0.5f);
    Host::SleepMs(499);
    EXPECT_FALSE(timer.Update());
    Host::SleepMs(1);
    // If a negative duration counted as already over, the call at 499 ms would have used up the
    // one false answer and this one would be true.
    EXPECT_FALSE(timer.Update());
    EXPECT_TRUE(timer.Update());
}

TEST_F(TimerOnTheVirtualClock, AClockThatWrapsStillCounts) {
    // The millisecond clock is 32 bits: start 100 ms before it wraps.
    Host::SleepMs(0xFFFFFFFFu - 99);
    CommonTimer timer(1.0f);
    Host::SleepMs(500);  // past the wrap
    // The clock now reads 400, below the start value 4294967196. The difference modulo 2^32 is
    // still 500, short of the 1000 needed.
    EXPECT_FALSE(timer.Update());
    Host::SleepMs(500);
    EXPECT_FALSE(timer.Update());
    EXPECT_TRUE(timer.Update());
}

}  // namespace
