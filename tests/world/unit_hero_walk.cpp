// The hero walking on a generated play-field, in process: the pad held as the
// engine's input update leaves it, one hero update a tick.
#include <gtest/gtest.h>

#include "HeroTestSupport.h"

using namespace platformertest;

namespace {

class HeroWalk : public HeroTest {};

// Held against the band's floor while walking right (the free lane along the
// band's bottom), the hero slides along it at its walking speed and stays
// on the band.
TEST_F(HeroWalk, WalkingRightIntoTheFloorSlidesAlongIt) {
    MakeHero();
    CommonBgCollideObject& o = *hero_->GetHeroObject();
    Steps(60, PAD_KEY_RIGHT | PAD_KEY_DOWN);  // down to the floor
    const s16 x = o.GetX();
    Steps(30, PAD_KEY_RIGHT | PAD_KEY_DOWN);
    EXPECT_GE(o.GetX() - x, 80) << "stuck at x " << o.GetX();
    s16 l, r, t, b;
    o.GetCollisionRect(0, &l, &r, &t, &b, true);
    EXPECT_EQ(b, 207);  // the band's last row, the floor below it
}

}  // namespace
