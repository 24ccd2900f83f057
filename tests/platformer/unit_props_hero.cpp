// A crate and its pickup against the hero driven by the pad on the generated
// play-field, updated in the level's order (props and pickups, then the
// hero): a B press breaks the crate, and the hero walks into the pickup that
// shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFrame.h"
#include "GlobalUser.h"
#include "HeroTestSupport.h"
#include "PlatformPump.h"
#include "platformer/BreakableObj.h"
#include "platformer/CollectibleObj.h"

using namespace platformertest;

namespace {

class PropsAndHero : public HeroTest {};

TEST_F(PropsAndHero, ABPressBreaksTheCrateAndTheHeroWalksIntoItsPickup) {
    gGlobalUser.m_maxLife = 10;
    MakeHero();
    gGlobalUser.m_life = 5;
    // Just in reach of the hero's attack box; the pickup inside, where the
    // spawner puts it, is out of reach of its feet.
    const s16 x = kHeroStartX + 24, y = kHeroStartY;
    CollectibleObj pickup(CollectibleObj::kSmallHealth, x, y, true);
    BreakableObj crate(11, "breakables.anm", x, y, field_.get(), &gravity_, 0, &pickup);
    auto step = [&](u32 pad) {
        PlatformPumpTick();
        Pad(pad);
        testsupport::RunEngineFrame([&] {
            if (!crate.m_remove)
                crate.Update(&scroll_, hero_.get(), nullptr, 0);
            if (!pickup.m_remove)
                pickup.Update(&scroll_, hero_.get());
            hero_->Update(&scroll_);
        });
    };
    for (int i = 0; i < 10; ++i)
        step(0);
    EXPECT_EQ(crate.GetObjectPtr()->m_codeState, BreakableObj::kCodeStanding);

    step(PAD_BUTTON_B);
    int updates = 0;
    for (; !crate.m_remove && updates < 60; ++updates)
        step(0);
    ASSERT_TRUE(crate.m_remove) << "broken and gone";
    EXPECT_EQ(gGlobalUser.GetScore(), 5);
    EXPECT_TRUE(pickup.GetObjectPtr()->GetVisible());
    EXPECT_EQ(pickup.GetObjectPtr()->m_codeState, CollectibleObj::kCodeWaiting) << "out of the feet's reach";
    EXPECT_EQ(pickup.GetObjectPtr()->GetX(), x);

    for (updates = 0; !pickup.m_remove && updates < 30; ++updates)
        step(PAD_KEY_RIGHT);
    ASSERT_TRUE(pickup.m_remove);
    EXPECT_EQ(gGlobalUser.GetLife(), 7);
    EXPECT_EQ(gGlobalUser.GetScore(), 5 + 5);
    std::vector<std::string> effects;
    for (const std::string& s : PlayedSounds())
        if (s.find("Break") != std::string::npos || s.find("Collect") != std::string::npos)
            effects.push_back(s);
    EXPECT_EQ(effects, (std::vector<std::string>{"A_SX_BreakWoodenObject_6.ogg", "A_SX_CollectItem3_6.ogg"}));
}

}  // namespace
