// Breakable props and pickups against the real hero over the generated
// "breakables.anm" and "collect.anm": which attacks break which props, what
// each break and collection sounds and scores, and when a hidden pickup can
// be seen and taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExchangeFixture.h"
#include "Input.h"
#include "platformer/BreakableObj.h"
#include "platformer/CollectibleObj.h"

using namespace platformertest;

namespace {

// Fixture for props and pickups that are updated by hand against the exchange hero. The tests
// place an object, put the hero or a companion into an attack, run single frames and read back
// state, sounds and score.
class Props : public ExchangeTest {
protected:
    // Moves mover so that the centre of its rect moverRect lies on the centre
    // of target's rect targetRect.
    static void Cover(CommonSimpleObject& mover, u8 moverRect, const CommonSimpleObject& target, u8 targetRect) {
        // Shifts the mover by the distance between the two centres: a rect spanning 10 to 20 has
        // centre 15, and against a target spanning 30 to 50 with centre 40 it moves by 25. Each
        // centre is divided as an integer, so an odd sum drops its half.
        const Box m = RectOf(mover, moverRect), t = RectOf(target, targetRect);
        mover.ChangeXY(static_cast<s16>((t.left + t.right) / 2 - (m.left + m.right) / 2),
                       static_cast<s16>((t.top + t.bottom) / 2 - (m.top + m.bottom) / 2));
    }
    // Updates the prop alone, inside one engine frame. A contained pickup gets no turn here, so
    // tests with one need their own step.
    void Step(BreakableObj& prop) {
        testsupport::RunEngineFrame([&] { prop.Update(nullptr, &Hero(), nullptr, 0); });
    }
    // Art sprites wholly inside the picture of a 24 x 24 pickup standing at
    // the object's position.
    static int SpritesOfPickupAt(const CommonSimpleObject& o) {
        // The object's position is the bottom centre of the box: at (100, 80) it spans x 88 to 112
        // and y 56 to 80. A sprite that crosses an edge is not counted.
        int n = 0;
        for (const Sprite& s : ArtSprites())
            n += s.x >= o.GetX() - 12 && s.x + s.width <= o.GetX() + 12 && s.y >= o.GetY() - 24 &&
                 s.y + s.height <= o.GetY();
        return n;
    }
};

// How a hit reaches the prop.
enum class Hitter { Combo, SmallKick, BigKick, AirKick, Sidekick, Bubble };

TEST_F(Props, EveryBreakableTypeBreaksOnTheFirstHitOfAnyAttackWithItsSound) {
    struct Case {
        u16 type;
        Hitter hitter;
        const char* sound;
        // Frame shown while the prop stands and last frame of its break. The frames between must
        // all appear in order, so type 9 runs 0 to 6.
        u16 standing, lastBreak;
    };
    // clang-format off
    const Case cases[] = {
        {9,  Hitter::Combo,     "A_SX_BreakWoodenObject_6.ogg", 0,  6},
        {10, Hitter::SmallKick, "A_SX_BreakWoodenObject_6.ogg", 7,  12},
        {11, Hitter::BigKick,   "A_SX_BreakWoodenObject_6.ogg", 13, 19},
        {12, Hitter::AirKick,   "A_SX_BreakMetalObject_6.ogg",  20, 26},
        {13, Hitter::Sidekick,  "A_SX_BreakRock_6.ogg",         27, 32},
        {14, Hitter::Bubble,    "A_SX_BreakRock_6.ogg",         33, 38},
        {15, Hitter::Combo,     "A_SX_BreakGlassObject_6.ogg",  39, 45},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        // The fixture is rebuilt by hand for each case, because the checks below expect exactly
        // one sound and 5 points every time. It has to come before the prop, which takes the
        // address of gravity_.
        TearDown();
        SetUp();
        BreakableObj prop(c.type, "breakables.anm", 0, 0, nullptr, &gravity_, 7, nullptr);
        EXPECT_TRUE(prop.IsBreakable());
        EXPECT_EQ(prop.GetObjectPtr()->GetHardwarePriority(), 1u);
        EXPECT_EQ(prop.GetObjectPtr()->m_autoStartIndex, 7);
        EXPECT_FALSE(prop.GetObjectPtr()->GetVisible()) << "hidden until it stands";
        CommonBgCollideObject sidekick(WembitObj::kObjIDSidekick, "temp_block.anm", 0, 0, nullptr);
        CommonBgCollideObject bubble(WembitObj::kObjIDBubble, "temp_block.anm", 0, 0, nullptr);
        switch (c.hitter) {
        case Hitter::Sidekick:
        case Hitter::Bubble:
            // The prop is kept away from the hero, which leaves the companion's box as the one
            // covering it.
            PlaceAway(*prop.GetObjectPtr());
            Cover(c.hitter == Hitter::Sidekick ? sidekick : bubble, 2, *prop.GetObjectPtr(), 1);
            break;
        default:
            PlaceOnHero(*prop.GetObjectPtr(), 2);
            break;
        }
        const s16 x = prop.GetObjectPtr()->GetX(), y = prop.GetObjectPtr()->GetY();
        // The prop starts hidden and must be visible on its standing frame after these two
        // updates. No attack has been started yet, although the boxes already overlap.
        Step(prop);
        Step(prop);
        EXPECT_TRUE(prop.GetObjectPtr()->GetVisible());
        EXPECT_EQ(prop.GetObjectPtr()->GetFrameNumber(), c.standing);

        // Frame range and power for the hero's own attacks. Sidekick and Bubble have no entry, so
        // the loop below does nothing for them.
        const struct {
            Hitter hitter;
            u8 range;
            u8 power;
        } attacks[] = {{Hitter::Combo, WembitObj::kRangeCombo1, 1},
                       {Hitter::SmallKick, WembitObj::kRangeSmallJumpKick, 1},
                       {Hitter::BigKick, WembitObj::kRangeBigJumpKick, 3},
                       {Hitter::AirKick, WembitObj::kRangeAirKick, 1}};
        for (const auto& a : attacks)
            if (a.hitter == c.hitter) {
                HeroObj().SetFrameNumber(Hero().m_frameRanges[a.range][0][0], true);
                Attack(a.power);
            }
        // The companion is linked only now. Linked earlier, it could have hit the prop during the
        // two standing updates, since it was placed over it before them.
        if (c.hitter == Hitter::Sidekick)
            Hero().m_sidekick = &sidekick;
        // The bubble sits in slot 2, so a search that stopped at the first slot would miss it.
        if (c.hitter == Hitter::Bubble) {
            Attack(1);
            Hero().m_bubbles[2] = &bubble;
        }

        // The attack stays active over the whole break: one hit all the same.
        std::vector<u16> frames;
        int updates = 0;
        // The limit of 60 updates makes a prop that never breaks fail at the assertion below
        // instead of looping forever.
        while (!prop.m_remove && updates < 60) {
            Step(prop);
            ++updates;
            // A frame held over several updates is recorded once, and updates in which the prop is
            // hidden add nothing.
            if (prop.GetObjectPtr()->GetVisible() &&
                (frames.empty() || frames.back() != prop.GetObjectPtr()->GetFrameNumber()))
                frames.push_back(prop.GetObjectPtr()->GetFrameNumber());
        }
        ASSERT_TRUE(prop.m_remove);
        std::vector<u16> expected;
        for (u16 f = c.standing; f <= c.lastBreak; ++f)
            expected.push_back(f);
        EXPECT_EQ(frames, expected);
        EXPECT_FALSE(prop.GetObjectPtr()->GetVisible());
        EXPECT_EQ(PlayedSounds(), std::vector<std::string>{c.sound});
        EXPECT_EQ(gGlobalUser.GetScore(), 5);
        // The hero's push does not move a prop.
        EXPECT_EQ(prop.GetObjectPtr()->GetX(), x);
        EXPECT_EQ(prop.GetObjectPtr()->GetY(), y);
    }
}

TEST_F(Props, StandingPropsNeverBreakAndTheCheatChordBreaksNothing) {
    gGlobalUser.SetCanCheat(true);
    for (u16 type = 9; type <= 21; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        // Resets the score for each type. The assignment replaces the whole user, so the cheat
        // permission has to be given again.
        gGlobalUser = GlobalUser();
        gGlobalUser.SetCanCheat(true);
        BreakableObj prop(type, "breakables.anm", 0, 0, nullptr, &gravity_, 0, nullptr);
        EXPECT_EQ(prop.IsBreakable(), type <= 15);
        // Standing props stand in the hero's attack; breakable ones only
        // under the chord, far away.
        if (type >= 16) {
            PlaceOnHero(*prop.GetObjectPtr(), 2);
            HeroObj().SetFrameNumber(Hero().m_frameRanges[WembitObj::kRangeCombo1][0][0], true);
            Attack(1);
        } else {
            PlaceAway(*prop.GetObjectPtr());
            // With no active attack, the held chord is the only thing left that could break the
            // prop.
            Hero().m_attackActive = 0;
        }
        for (int i = 0; i < 30; ++i)
            testsupport::RunEngineFrame([&] {
                // The pad state is written inside the frame, directly before the update that reads
                // it.
                Input::g_padStateHeld = PAD_KEY_UP | PAD_KEY_DOWN;
                prop.Update(nullptr, &Hero(), nullptr, 0);
            });
        EXPECT_EQ(prop.GetObjectPtr()->m_codeState, BreakableObj::kCodeStanding);
        EXPECT_FALSE(prop.m_remove);
        if (type >= 16) {
            // The standing types use one frame each, following the last break frame of type 15,
            // which is 45: type 16 shows 46 and type 21 shows 51.
            EXPECT_EQ(prop.GetObjectPtr()->GetFrameNumber(), type + 30);
        }
        EXPECT_EQ(gGlobalUser.GetScore(), 0);
    }
    // The fixture is not rebuilt between types here, so this one check covers all of them.
    EXPECT_TRUE(PlayedSounds().empty());
}

TEST_F(Props, AHiddenPickupIsNeitherSeenNorTakenBeforeItsPropBreaks) {
    BreakableObj* propPtr = nullptr;
    // Declared before the prop that is given its address, so it also outlives the prop.
    CollectibleObj pickup(CollectibleObj::kLargeHealth, 0, 0, true);
    PlaceOnHero(*pickup.GetObjectPtr(), 0);
    BreakableObj prop(12, "breakables.anm", 0, 0, nullptr, &gravity_, 0, &pickup);
    propPtr = &prop;
    PlaceOnHero(*prop.GetObjectPtr(), 2);
    EXPECT_TRUE(pickup.HasContainer());
    const s16 px = pickup.GetObjectPtr()->GetX(), py = pickup.GetObjectPtr()->GetY();
    gGlobalUser.m_life = 3;
    auto step = [&] {
        testsupport::RunEngineFrame([&] {
            // The prop goes first, so a pickup it reveals can be touched in the same frame. The
            // check that takenAt equals shownAt rests on this order.
            propPtr->Update(nullptr, &Hero(), nullptr, 0);
            pickup.Update(nullptr, &Hero());
        });
    };
    // The hero stands on the pickup all the time.
    for (int i = 0; i < 10; ++i)
        step();
    EXPECT_EQ(SpritesOfPickupAt(*pickup.GetObjectPtr()), 0);
    EXPECT_EQ(gGlobalUser.GetLife(), 3);
    EXPECT_EQ(pickup.GetObjectPtr()->m_codeState, CollectibleObj::kCodeWaiting);

    HeroObj().SetFrameNumber(Hero().m_frameRanges[WembitObj::kRangeCombo1][0][0], true);
    Attack(1);
    // The pickup shows in the update the break frames start and, the hero
    // standing on it, is taken in that update's turn of the pickup.
    int shownAt = -1, takenAt = -1, removedAt = -1, drawn = 0;
    for (int i = 0; i < 40 && removedAt < 0; ++i) {
        step();
        if (shownAt < 0 && pickup.GetObjectPtr()->GetVisible())
            shownAt = i;
        drawn += SpritesOfPickupAt(*pickup.GetObjectPtr());
        if (takenAt < 0 && gGlobalUser.GetLife() != 3)
            takenAt = i;
        if (pickup.m_remove)
            removedAt = i;
    }
    ASSERT_GE(shownAt, 0);
    // The pickup is already gone while the prop is still playing its break, so collection does not
    // wait for the break to end.
    EXPECT_EQ(prop.GetObjectPtr()->m_seqState, BreakableObj::kSeqBreaking);
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(takenAt, shownAt);
    EXPECT_EQ(removedAt, takenAt + 1);
    // The large health adds 5 to the 3 set above. The score is 5 for the prop and 10 for the
    // pickup.
    EXPECT_EQ(gGlobalUser.GetLife(), 8);
    EXPECT_EQ(gGlobalUser.GetScore(), 5 + 10);
    EXPECT_EQ(pickup.GetObjectPtr()->GetX(), px);
    EXPECT_EQ(pickup.GetObjectPtr()->GetY(), py);
    EXPECT_EQ(PlayedSounds(), (std::vector<std::string>{"A_SX_BreakMetalObject_6.ogg", "A_SX_CollectItem3_6.ogg"}));
}

TEST_F(Props, PickupsLoopTheirFramesAndSoundOnceWhenTheHeroTouchesThem) {
    struct Case {
        u16 id;
        u16 first, last;
        const char* sound;
        // Totals after collection, not gains. From life 3 and special 1, pickup 24 adds 5 life, 25
        // adds 5 special, 26 adds 2 life, and 23 changes neither but gives the gloves.
        u8 life, special;
        u16 score;
        bool gloves;
    };
    // clang-format off
    const Case cases[] = {
        {23, 0,  3,  "A_SX_SpecialItemUse_6.ogg", 3, 1, 20, true},
        {24, 4,  10, "A_SX_CollectItem3_6.ogg",   8, 1, 10, false},
        {25, 11, 14, "A_SX_CollectItem2_6.ogg",   3, 6, 15, false},
        {26, 15, 22, "A_SX_CollectItem3_6.ogg",   5, 1, 5,  false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("pickup " + std::to_string(c.id));
        TearDown();
        SetUp();
        gGlobalUser.m_life = 3;
        gGlobalUser.m_special = 1;
        CollectibleObj pickup(c.id, 0, 0, false);
        EXPECT_EQ(pickup.GetObjectPtr()->GetFrameNumber(), c.first);
        EXPECT_EQ(pickup.GetObjectPtr()->GetHardwarePriority(), 1u);
        EXPECT_FALSE(pickup.HasContainer());
        PlaceAway(*pickup.GetObjectPtr());
        // Waiting: the frames loop from first to last and round again.
        std::vector<u16> frames;
        // For pickup 23 this is 2 * 4 + 4 = 12 updates, in which at least five entries must be
        // recorded: the four frames and the first one again.
        for (int i = 0; i < 2 * (c.last - c.first + 1) + 4; ++i) {
            testsupport::RunEngineFrame([&] { pickup.Update(nullptr, &Hero()); });
            const u16 f = pickup.GetObjectPtr()->GetFrameNumber();
            if (frames.empty() || frames.back() != f)
                frames.push_back(f);
        }
        ASSERT_GE(frames.size(), size_t(c.last - c.first + 2));
        for (size_t i = 0; i < frames.size(); ++i)
            EXPECT_EQ(frames[i], c.first + (i % (c.last - c.first + 1))) << "change " << i;
        EXPECT_EQ(SpritesOfPickupAt(*pickup.GetObjectPtr()), 4) << "drawn while it waits";

        // The sidekick's attack box does not collect it.
        CommonBgCollideObject sidekick(WembitObj::kObjIDSidekick, "temp_block.anm", 0, 0, nullptr);
        // The same overlap of rects breaks a prop in the first test; a pickup must stay waiting.
        Cover(sidekick, 2, *pickup.GetObjectPtr(), 1);
        Hero().m_sidekick = &sidekick;
        testsupport::RunEngineFrame([&] { pickup.Update(nullptr, &Hero()); });
        EXPECT_EQ(pickup.GetObjectPtr()->m_codeState, CollectibleObj::kCodeWaiting);
        // The sidekick is local to this pass, so the hero must not keep its address. Unlinking it
        // also leaves the hero's own touch as the cause of what follows.
        Hero().m_sidekick = nullptr;

        PlaceOnHero(*pickup.GetObjectPtr(), 0);
        testsupport::RunEngineFrame([&] { pickup.Update(nullptr, &Hero()); });
        EXPECT_EQ(pickup.GetObjectPtr()->m_codeState, CollectibleObj::kCodeCollected);
        EXPECT_FALSE(pickup.m_remove);
        testsupport::RunEngineFrame([&] { pickup.Update(nullptr, &Hero()); });
        EXPECT_TRUE(pickup.m_remove) << "removed one update after the touch";
        // One more update after removal is due, with the hero still on the pickup: a repeated
        // collection would show in the sound list or the totals below.
        testsupport::RunEngineFrame([&] { pickup.Update(nullptr, &Hero()); });
        EXPECT_EQ(PlayedSounds(), std::vector<std::string>{c.sound});
        EXPECT_EQ(gGlobalUser.GetLife(), c.life);
        EXPECT_EQ(gGlobalUser.GetSpecial(), c.special);
        EXPECT_EQ(gGlobalUser.GetScore(), c.score);
        EXPECT_EQ(Hero().HasPowerGloves(), c.gloves);
    }
}

}  // namespace
