// The autoplayer's hand against the real hero: the child who sees himself
// late steers from where the hand reckons the hero has got to by the presses
// the eyes have not seen yet, and turns him by the way it reckons he faces,
// so the hero, read the same pad words, must walk exactly as far as it
// reckons and face the way it reckons, taps and turns included.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HeroTestSupport.h"
#include "autoplayer/Hand.h"

using namespace platformertest;

namespace {

const u32 R = PAD_KEY_RIGHT, Lf = PAD_KEY_LEFT, U = PAD_KEY_UP;

class AutoPlayerHand : public HeroTest {
protected:
    // Where the hand reckons a hero seen at (0, 0) stands now: the middle of
    // the places its walk steers to without a key (it leaves 2 px either
    // way of a lane).
    static int Reckoned(const autoplay::Hand& hand, bool along) {
        const u32 keys = along ? R | Lf : U | PAD_KEY_DOWN;
        int first = 1000, last = -1000;
        for (int d = -120; d <= 120; ++d)
            if (!(hand.WalkTo(0, 0, along ? d : 0, along ? 0 : d, 0) & keys)) {
                first = std::min(first, d);
                last = d;
            }
        return (first + last) / 2;
    }
};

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
        autoplay::Hand hand(true, 4, 40, pad);
        const s16 x0 = hero_->GetHeroObject()->GetX(), y0 = hero_->GetHeroObject()->GetY();
        autoplay::Seen seen;
        seen.flip = hero_->GetHeroObject()->GetFlipH();
        long frame = 0;
        for (u32 p : c.presses) {
            hand.At(frame++);
            Step(p, false);
            pad.Write(p);
        }
        hand.At(frame);
        // Within a pixel: the walk keeps fractions of one the hand does not.
        EXPECT_NEAR(Reckoned(hand, true), hero_->GetHeroObject()->GetX() - x0, 1);
        EXPECT_NEAR(Reckoned(hand, false), hero_->GetHeroObject()->GetY() - y0, 1);
        EXPECT_EQ(hand.FacesLeft(seen), hero_->GetHeroObject()->GetFlipH());
        hero_.reset();
    }
}

}  // namespace
