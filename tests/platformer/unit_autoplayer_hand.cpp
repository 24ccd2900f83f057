// The autoplayer's hand against the real hero: the child who sees himself
// late goes by the hero as the hand reckons him by the presses the eyes have
// not seen yet, so the hero, read the same pad words, must stand exactly
// where it reckons and face the way it reckons, taps and turns included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroTestSupport.h"
#include "autoplayer/Hand.h"

using namespace platformertest;

namespace {

const u32 R = PAD_KEY_RIGHT, Lf = PAD_KEY_LEFT, U = PAD_KEY_UP;

class AutoPlayerHand : public HeroTest {};

// Each case presses its words one update each on an idle hero, all of them
// still unseen, and compares the reckoned walk and facing with the hero's.
TEST_F(AutoPlayerHand, ReckonsTheWalkThePadGivesTheHero) {
    struct Case {
        const char* what;
        std::vector<u32> presses;
    };
    // clang-format off
    const Case cases[] = {
        {"a steady walk right",            {R, R, R, R, R, R, R, R, R, R, 0, 0}},
        {"taps of one update",             {R, 0, R, 0, R, 0, R, 0, 0}},
        {"taps of two updates",            {R, R, 0, R, R, 0, R, R, 0, 0}},
        {"taps of three updates",          {R, R, R, 0, R, R, R, 0, 0, 0}},
        {"a turn without letting go",      {R, R, R, R, R, Lf, Lf, Lf, Lf, 0, 0}},
        {"up and right, then up alone",    {R | U, R | U, R | U, R | U, U, U, U, 0, 0}},
        {"a tap left",                     {Lf, 0, 0}},
        {"a turn left from standing",      {Lf, Lf, Lf, 0, 0}},
        {"left, then right tapped",        {Lf, Lf, Lf, Lf, 0, R, 0, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeHero();
        Steps(3, 0);
        playerkit::Pad pad;
        autoplay::Hand hand(true, 4, 40, pad), live(true, 4, 0, pad);
        const s16 x0 = hero_->GetHeroObject()->GetX(), y0 = hero_->GetHeroObject()->GetY();
        autoplay::Seen seen;
        seen.flip = hero_->GetHeroObject()->GetFlipH();
        seen.left1 = -8;
        seen.right1 = 8;
        long frame = 0;
        for (u32 p : c.presses) {
            live.At(frame);
            hand.At(frame++);
            Step(p, false);
            pad.Write(p);
        }
        hand.At(frame);
        live.At(frame);
        // Seen where he stood before the presses. Within a pixel: the walk
        // keeps fractions of one the hand does not.
        const autoplay::Seen now = hand.Reckoned(seen);
        EXPECT_NEAR(now.GetX(), hero_->GetHeroObject()->GetX() - x0, 1);
        EXPECT_EQ(autoplay::Centre(now), now.GetX());
        EXPECT_NEAR(now.GetY(), hero_->GetHeroObject()->GetY() - y0, 1);
        EXPECT_EQ(autoplay::Feet(now), now.GetY());
        EXPECT_EQ(now.GetFlipH(), hero_->GetHeroObject()->GetFlipH());
        // A hand whose presses the eyes have all seen goes by the hero seen.
        const autoplay::Seen seenNow = live.Reckoned(seen);
        EXPECT_EQ(seenNow.GetX(), 0);
        EXPECT_EQ(seenNow.GetFlipH(), seen.GetFlipH());
        hero_.reset();
    }
}

}  // namespace
