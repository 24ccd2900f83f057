// The eel, the red snapper and the yoush against the real hero and attack
// manager over their generated animations, in process with the audio log,
// the engine's frame hooks and a fixed random seed. The hero stands still
// where the fixture puts it; a test sets its sequence and attack to swing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EngineFrame.h"
#include "ExchangeFixture.h"
#include "enemies/EelObj.h"
#include "enemies/RedSnapperObj.h"
#include "enemies/YoushObj.h"
#include "platformer/EnemyAttackManager.h"
#include "platformer/ShadowObj.h"

using namespace platformertest;

namespace {

// The three enemies play these two at different moments. A snapper's knock-out plays only the
// second, one update late; an eel plays it with the hit itself; a yoush plays the first at the hit
// and the second when it lands.
const char* const kGetHit = "A_SX_LargeEnemyGetHit_6.ogg";
const char* const kKnockedDown = "A_SX_LargeEnemyKnockedDown_6.ogg";

// The manager belongs to the fixture and the enemies to the test body, so an enemy made inside a
// loop body is already gone when the next pass calls TearDown and SetUp to start afresh.
class Enemies : public FightTest<Enemies> {
public:
    // One update, through the engine's frame hooks.
    template <class T>
    void Step(T& e) {
        // The manager is read anew at each call, so a test can put in one with another limit
        // between updates and the next Step already uses it.
        testsupport::RunEngineFrame([&] { e.Update(&camera_, &Hero(), manager_.get(), 0); });
    }

protected:
    // Tests with case tables call this again for each case, so whatever a case changes and the
    // next one relies on has to be put back here. A case sets its own life or manager after this
    // call, or it would be overwritten.
    void SetUp() override {
        ExchangeTest::SetUp();
        // The exact scores in the hurt table hold for this multiplier; changing it here can change
        // them.
        gGlobalUser.SetScoreMultiplier(4);
        gGlobalUser.m_life = 10;
        manager_.reset(new EnemyAttackManager(2));
    }
    void TearDown() override {
        manager_.reset();
        ExchangeTest::TearDown();
    }

    template <class T>
    std::unique_ptr<T> Make(s16 x, s16 y) {
        // The file is chosen by the class's own object id, and an id other than 28 or 43 gets
        // yoush.anm. Another enemy class needs its own branch, or it would run on the yoush's
        // frames.
        const char* anim = T::kTraits.objectID == 28   ? "eel.anm"
                           : T::kTraits.objectID == 43 ? "red_snapper.anm"
                                                       : "yoush.anm";
        return std::unique_ptr<T>(new T(T::kTraits.objectID, anim, x, y, nullptr, &gravity_, 0));
    }
    // Updates until the enemy's code state is code (at most limit); the
    // number of updates, or -1.
    template <class T>
    int StepUntil(T& e, u8 code, int limit = 400) {
        // Callers ask for a result above 0, so the -1 for a state not reached within limit fails
        // them.
        return RunUntilCode(e.m_object, {code}, limit, [&] { Step(e); });
    }

    // At the origin, world and screen pixels are the same numbers. The tests that place an enemy
    // at y 300, at x -5 or near x 320 count on this.
    Vec2D camera_{0, 0};
    std::unique_ptr<EnemyAttackManager> manager_;
};

// ---- The shared shape -----------------------------------------------------------

TEST_F(Enemies, TheHurtTableTakesScoresAndKnocksOutByAttackerAndGloves) {
    // Score follows the hit points really taken, not the damage: 100 at 3 gives 3, plus 5 for the
    // knock-out. Gloves double both, to 6 + 10. A sidekick's hit gives a flat 10, and 5 more for
    // the knock-out, with gloves making no difference. Special rises by 1 for a knock-out only.
    const struct Case {
        const char* name;
        s16 damage, hitPoints;
        bool gloves, bySidekick;
        s16 hitPointsAfter;
        int score, special;
    } cases[] = {
        {"100 at 3", 100, 3, false, false, 0, 3 + 5, 1},
        {"100 at 3, gloves", 100, 3, true, false, 0, 6 + 10, 1},
        {"sidekick, 1 at 3", 1, 3, true, true, 2, 10, 0},
        {"sidekick knock-out, gloves", 5, 3, true, true, 0, 10 + 5, 1},
        {"1 at 3", 1, 3, false, false, 2, 1, 0},
        {"2 at 3, gloves", 2, 3, true, false, 1, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture empties the sound log and the attack slots, which the exact counts below
        // need.
        TearDown();
        SetUp();
        // Only the object id makes this the sidekick; it is handed to Hit as the attacker and
        // takes no other part.
        CommonBgCollideObject sidekick(WembitObj::kObjIDSidekick, "dorvin_jumpin.anm", 0, 0, nullptr);
        auto snapper = Make<RedSnapperObj>(kHeroX + 100, kHeroY);
        // Overrides the hit points that construction took from the difficulty, so the table does
        // not depend on that setting.
        snapper->m_hitPoints = c.hitPoints;
        Hero().m_powerGlovesOn = c.gloves ? 1 : 0;
        // Walking up, its walk looping.
        for (int i = 0; i < 3; ++i)
            Step(*snapper);
        // Taken after the walk-up, so that the differences below cover the hit alone.
        const u16 score = gGlobalUser.GetScore();
        const u8 special = gGlobalUser.GetSpecial();
        Hit(*snapper, c.damage, c.bySidekick ? &sidekick : &HeroObj());
        EXPECT_EQ(snapper->GetHitPoints(), c.hitPointsAfter);
        EXPECT_EQ(gGlobalUser.GetScore() - score, c.score);
        EXPECT_EQ(gGlobalUser.GetSpecial() - special, c.special);
        const bool out = c.hitPointsAfter == 0;
        EXPECT_EQ(snapper->m_object.m_codeState, out ? RedSnapperObj::kCodeKnockedOut : RedSnapperObj::kCodeHurt);
        EXPECT_EQ(Count(kGetHit), out ? 0 : 1);
        // The knock-out's own entry plays its sound one update later.
        Step(*snapper);
        EXPECT_EQ(Count(kKnockedDown), out ? 1 : 0);
        if (out) {
            // A knocked-out enemy gives its slot back, whichever side it held, so that another can
            // attack.
            EXPECT_EQ(manager_->GetSideCount(0) + manager_->GetSideCount(1), 0);
        }
    }
}

TEST_F(Enemies, HitPointsComeFromTheDifficulty) {
    // The difficulty is read when the enemy is constructed, so it is set before each Make.
    for (u8 difficulty : {0, 1}) {
        gGlobalUser.SetDifficulty(difficulty);
        EXPECT_EQ(Make<EelObj>(0, 0)->GetHitPoints(), difficulty ? 4 : 3);
        EXPECT_EQ(Make<RedSnapperObj>(0, 0)->GetHitPoints(), difficulty ? 4 : 3);
        EXPECT_EQ(Make<YoushObj>(0, 0)->GetHitPoints(), difficulty ? 4 : 3);
    }
}

// One swing hurts once however long it overlaps; the next counts only after
// the hero's sequence left its attack states for an update.
TEST_F(Enemies, OneSwingHurtsOnceAndTheNextOnlyAfterTheSwingEnded) {
    auto snapper = Make<RedSnapperObj>(kHeroX, kHeroY);
    // Hits are counted by changes in hit points, so some must be left after the first hit for a
    // second one to show.
    snapper->m_hitPoints = 4;
    Swing(1);
    int hits = 0;
    s16 last = snapper->GetHitPoints();
    // Each update first puts the snapper back on the hero and stops it. Otherwise being hurt could
    // carry it out of reach, and a missing second hit would prove nothing about the swing.
    auto run = [&](int updates) {
        for (int i = 0; i < updates; ++i) {
            PlaceOnHero(snapper->m_object, 2);
            snapper->m_object.SetVelocityXY(0, 0, false);
            Step(*snapper);
            if (snapper->GetHitPoints() != last)
                ++hits, last = snapper->GetHitPoints();
        }
    };
    // Long enough to outlast the hurt state, as the check on the code state below confirms; the
    // single hit is therefore not just the hurt state shielding it.
    run(60);
    EXPECT_EQ(hits, 1);
    EXPECT_NE(snapper->m_object.m_codeState, RedSnapperObj::kCodeHurt) << "over its hurt state, still swung at";
    // Going straight from one attack sequence to another leaves no update without an attack, so
    // the first swing is still the one in progress.
    for (u8 seq : {WembitObj::kSeqSmallJumpKick, WembitObj::kSeqBigJumpKick, WembitObj::kSeqAirKick,
                   WembitObj::kSeqKickDive, WembitObj::kSeqBubbleBlast}) {
        HeroObj().m_seqState = seq;
        run(2);
    }
    EXPECT_EQ(hits, 1) << "every attack sequence is one swing";
    StopSwing();
    // This one update is what ends the swing. Calling Swing right after StopSwing would leave the
    // snapper no update in which to see the gap.
    run(1);
    Swing(1);
    run(30);
    EXPECT_EQ(hits, 2);
}

TEST_F(Enemies, AnEnemyAsksForASlotWithinItsMarginBelowTheViewAndSidesFillInTurn) {
    // The anchor at screen y 300 with a margin of 60 asks; at 301 it releases.
    auto low = Make<RedSnapperObj>(kHeroX + 150, 300);
    Step(*low);
    EXPECT_EQ(low->m_attackReply, 1);
    EXPECT_EQ(manager_->GetSideCount(1), 1);
    // The limit is inclusive: 300 less the margin of 60 puts the bottom of the view at 240, and
    // one pixel further down is too far.
    low->m_object.SetY(301);
    Step(*low);
    EXPECT_EQ(manager_->GetSideCount(1), 0);
    // So the reply alone does not tell whether an enemy holds a slot now; the manager's side
    // counts do.
    EXPECT_EQ(low->m_attackReply, 1) << "the reply keeps its value";
    // Three that prefer side 1 with two attackers allowed.
    auto a = Make<RedSnapperObj>(kHeroX + 100, kHeroY);
    auto b = Make<RedSnapperObj>(kHeroX + 110, kHeroY);
    auto c = Make<RedSnapperObj>(kHeroX + 120, kHeroY);
    // The order of the updates decides who gets what. The low snapper has released its slot, so
    // the first gets side 1, the second is sent to side 0, and the third finds both attackers
    // taken and is told to wait.
    Step(*a), Step(*b), Step(*c);
    EXPECT_EQ(a->m_attackReply, 1);
    EXPECT_EQ(b->m_attackReply, 0);
    EXPECT_EQ(c->m_attackReply, EnemyAttackManager::kWait);
}

TEST_F(Enemies, OneOutsideTheViewComesBackAtOnceUnlessKnockedOut) {
    auto snapper = Make<RedSnapperObj>(-5, kHeroY);
    Step(*snapper);
    EXPECT_EQ(snapper->m_object.GetX(), 0);
    auto beaten = Make<RedSnapperObj>(-5, kHeroY);
    // The state is set directly, without a hit; it alone exempts the enemy from being brought back
    // into view.
    beaten->m_object.ChangeCodeState(RedSnapperObj::kCodeLieStill);
    Step(*beaten);
    EXPECT_EQ(beaten->m_object.GetX(), -5);
}

// ---- The eel --------------------------------------------------------------------

TEST_F(Enemies, AnEelRefusedASlotOrFacingADeadHeroOnlyBacksOff) {
    // The granted case is the control: it shows that 600 updates are enough to see a punch, so its
    // absence in the other two means something.
    const struct {
        const char* name;
        u8 attackers, life;
    } cases[] = {{"refused", 0, 10}, {"hero dead", 2, 0}, {"granted", 2, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        manager_.reset(new EnemyAttackManager(c.attackers));
        gGlobalUser.m_life = c.life;
        auto eel = Make<EelObj>(kHeroX + 40, kHeroY);
        bool punched = false, backedOff = false;
        for (int i = 0; i < 600; ++i) {
            Step(*eel);
            const u8 code = eel->m_object.m_codeState;
            punched = punched || code == EelObj::kCodePunch1 || code == EelObj::kCodePunch2;
            backedOff = backedOff || code == EelObj::kCodeBackOff;
        }
        EXPECT_EQ(punched, c.attackers != 0 && c.life != 0);
        // Backing off is expected in the granted case too; what a refusal or a dead hero takes
        // away is the punch.
        EXPECT_TRUE(backedOff);
    }
}

TEST_F(Enemies, AHurtEelLiesZappingAnAttackingHeroOncePerSwingAndTakesNoHits) {
    auto eel = Make<EelObj>(kHeroX + 40, kHeroY);
    Step(*eel);
    Hit(*eel, 1, &HeroObj());
    EXPECT_EQ(eel->GetHitPoints(), 2);
    EXPECT_EQ(Count(kGetHit), 1);
    ASSERT_GT(StepUntil(*eel, EelObj::kCodeZapped), 0);
    // Lying on the hero, so its zap box (rect 2) meets the hero's body.
    int zapUpdates = 0, zaps = 0;
    // Kept up to date inside the loop, so each drop in life is counted once and measured on its
    // own.
    u8 life = gGlobalUser.GetLife();
    for (int i = 0; i < 80; ++i) {
        // An update counts if m_zap was set on either side of it. Looking only afterwards would
        // miss the update that clears it, and the total would fall one short of kZapFrames.
        const bool before = eel->m_zap != 0;
        // Swings of 20 updates with one update between them; the first
        // 10 updates the hero only stands on it.
        if (i < 10 || i % 21 == 20)
            StopSwing();
        else
            Swing(3);
        // Set again before each update, so that the number of zaps depends on the swings alone and
        // not on how long the hero stays protected after one.
        Hero().m_vulnerable = 1;
        PlaceOnHero(eel->m_object, 1);
        Step(*eel);
        if (before || eel->m_zap)
            ++zapUpdates;
        if (gGlobalUser.GetLife() != life) {
            ++zaps;
            // Three zaps of 2 take the hero from 10 to 4, so he stays alive throughout.
            EXPECT_EQ(life - gGlobalUser.GetLife(), 2) << "update " << i;
            EXPECT_EQ(eel->m_attack.kind, WembitObj::kAttackStagger);
            EXPECT_GE(i, 10) << "a hero who does not attack is not zapped";
            life = gGlobalUser.GetLife();
        }
    }
    EXPECT_EQ(zapUpdates, EelObj::kZapFrames);
    EXPECT_EQ(eel->GetHitPoints(), 2) << "hits are not tested while it lies";
    // Swings start at updates 10, 21 and 42 of the 60 it lay there.
    EXPECT_EQ(zaps, 3);
    EXPECT_EQ(eel->m_zap, 0);
}

TEST_F(Enemies, AKnockedOutEelGoesOnThe62ndUpdateOfLyingStillLessItsBackOffCountdown) {
    for (bool inBackOff : {false, true}) {
        SCOPED_TRACE(inBackOff ? "knocked out backing off" : "knocked out waiting");
        TearDown();
        SetUp();
        auto eel = Make<EelObj>(kHeroX + 200, kHeroY);
        // The state is forced, and the two updates after it let the back-off start its countdown
        // before the timer is read.
        eel->m_object.ChangeCodeState(inBackOff ? EelObj::kCodeBackOff : EelObj::kCodeWait);
        Step(*eel);
        Step(*eel);
        // The knock-out does not restart this timer, so whatever the back-off had left shortens
        // the lying. With 20 left, for example, the eel would go after 42 updates; from waiting
        // the timer is 0 and it takes all 62.
        const u16 t = eel->m_stateTimer;
        EXPECT_EQ(t > 0, inBackOff);
        Hit(*eel, 100, &HeroObj());
        EXPECT_EQ(Count(kKnockedDown), 1);
        ASSERT_GT(StepUntil(*eel, EelObj::kCodeLieStill), 0);
        // Asked for by the update that found the fall over; entered by the next.
        int updates = 0;
        // The enemy only raises m_remove; the object stays with the test, so reading it after the
        // loop is valid. The limit of 200 ends the loop if the flag never comes.
        while (!eel->m_remove && updates < 200)
            Step(*eel), ++updates;
        EXPECT_EQ(updates, 62 - t);
    }
}

// The eel's steering aid, which none of its states calls.
TEST_F(Enemies, AnEelsAICoordsAreItsHeroCoordsAndTheHerosBodyCentreAndFeet) {
    // The two offsets differ and neither is zero, so mixed-up axes would show.
    auto eel = Make<EelObj>(kHeroX + 37, kHeroY + 13);
    eel->GetAICoords(&Hero());
    const Box hero = RectOf(HeroObj(), 1), body = RectOf(eel->m_object, 1);
    EXPECT_EQ(eel->m_heroCentreX, (hero.left + hero.right) / 2);
    EXPECT_EQ(eel->m_heroBottom, hero.bottom);
    // Hero minus eel, so it is negative here, with the hero on the eel's left. Each centre is
    // halved as a whole number before the subtraction; halving the difference instead could be a
    // pixel off.
    EXPECT_EQ(eel->m_heroXOffset, (hero.left + hero.right) / 2 - (body.left + body.right) / 2);
    EXPECT_EQ(eel->m_heroFootOffset, hero.bottom - body.bottom);
    EXPECT_EQ(eel->m_ownHalfWidth, (body.right - body.left) / 2);
    EXPECT_EQ(eel->m_heroHalfWidth, (hero.right - hero.left) / 2);
}

TEST_F(Enemies, AnEelIsInRangeOfItsTargetWithinFivePixelsPreciseOrTenOnBothAxes) {
    // The pairs sit on both sides of each limit: 5 is in and 6 out when precise, 10 in and 11 out
    // otherwise. One axis beyond the limit is enough to be out of range.
    const struct {
        s16 dx, dy;  // the target off the eel's position
        bool precise, inRange;
    } cases[] = {
        {5, -5, true, true},    {6, 0, true, false},   {0, 6, true, false},    {-6, 0, true, false},
        {10, -10, false, true}, {11, 0, false, false}, {0, -11, false, false}, {6, 6, false, true},
    };
    auto eel = Make<EelObj>(kHeroX + 60, kHeroY);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy << (c.precise ? " precise" : ""));
        // The target is written straight into the fields GetAICoords would fill, which frees the
        // cases from the hero's boxes. The distance is taken from the eel's position, not from its
        // body's centre.
        eel->m_heroCentreX = static_cast<s16>(eel->m_object.GetX() + c.dx);
        eel->m_heroBottom = static_cast<s16>(eel->m_object.GetY() + c.dy);
        EXPECT_EQ(eel->IsInRangeOfTargetLocation(c.precise), c.inRange);
    }
}

TEST_F(Enemies, AnEelMovesToItsTargetByAtMostItsStepsAndStopsOnIt) {
    // Steps are sizes without a sign; the direction comes from the target. Each axis stops by
    // itself: with 20, -3 and steps of 4, the first call moves 4 and -3, and x alone goes on until
    // the fifth call.
    const struct {
        s16 dx, dy, stepX, stepY;
        s16 movedX, movedY;  // in the first call
        int calls;           // until it stands on the target
    } cases[] = {
        {20, -3, 4, 4, 4, -3, 5},
        {-2, 30, 5, 2, -2, 2, 15},
        {-9, -9, 3, 3, -3, -3, 3},
        {0, 0, 4, 4, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        auto eel = Make<EelObj>(kHeroX + 60, kHeroY);
        const s16 x0 = eel->m_object.GetX(), y0 = eel->m_object.GetY();
        eel->m_heroCentreX = static_cast<s16>(x0 + c.dx);
        eel->m_heroBottom = static_cast<s16>(y0 + c.dy);
        eel->MoveToTarget(c.stepX, c.stepY);
        EXPECT_EQ(eel->m_object.GetX() - x0, c.movedX);
        EXPECT_EQ(eel->m_object.GetY() - y0, c.movedY);
        // The call above already counts as one if it moved the eel; a target of 0, 0 therefore
        // expects no calls.
        int calls = c.movedX != 0 || c.movedY != 0 ? 1 : 0;
        while (calls < 50 && (eel->m_object.GetX() != x0 + c.dx || eel->m_object.GetY() != y0 + c.dy)) {
            eel->MoveToTarget(c.stepX, c.stepY);
            ++calls;
        }
        EXPECT_EQ(calls, c.calls);
        // One call more than needed: an eel that overshot or stepped back and forth would leave
        // the target here.
        eel->MoveToTarget(c.stepX, c.stepY);
        EXPECT_EQ(eel->m_object.GetX(), x0 + c.dx) << "it stays on the target";
        EXPECT_EQ(eel->m_object.GetY(), y0 + c.dy);
        EXPECT_TRUE(eel->IsInRangeOfTargetLocation(true));
    }
}

// ---- The red snapper ---------------------------------------------------------------

TEST_F(Enemies, OfTwoSnappersOnOneSideTheFarOneWalksRoundTheHero) {
    // Both start on the hero's left, and the near one is updated first, so it is also the first to
    // ask for a slot.
    auto near = Make<RedSnapperObj>(kHeroX - 90, kHeroY);
    auto far = Make<RedSnapperObj>(kHeroX - 110, kHeroY);
    s16 highest = far->m_object.GetY();
    bool crossed = false;
    for (int i = 0; i < 300; ++i) {
        Step(*near);
        Step(*far);
        // Y grows downwards, so the smallest value is the highest point of the detour.
        highest = std::min(highest, far->m_object.GetY());
        // The offset is hero minus snapper, so below 0 means that the snapper is now on the hero's
        // right.
        crossed = crossed || far->m_heroXOffset < 0;
        // Stops only once the far one waits again, so that the foot offsets compared below are
        // those of two settled snappers.
        if (crossed && far->m_object.m_codeState == RedSnapperObj::kCodeWait)
            break;
    }
    EXPECT_EQ(near->m_attackReply, 1);
    EXPECT_EQ(far->m_attackReply, 0);
    EXPECT_TRUE(crossed) << "the far one ends on the hero's right";
    EXPECT_LT(near->m_heroXOffset, 0 + 1000);
    EXPECT_GT(near->m_heroXOffset, 0) << "the near one stays on the left";
    // Up until the foot offset exceeds 11 (in steps of 2), then back down.
    EXPECT_EQ(kHeroY - highest, 12);
    EXPECT_EQ(far->m_heroFootOffset, near->m_heroFootOffset);
}

TEST_F(Enemies, ASnapperLevelWithTheHeroAndFarAwayStandsStill) {
    auto snapper = Make<RedSnapperObj>(kHeroX + 155, kHeroY);
    for (int i = 0; i < 100; ++i)
        Step(*snapper);
    EXPECT_GT(snapper->m_heroXOffset, -160);
    EXPECT_EQ(snapper->m_object.GetX(), kHeroX + 155);
    EXPECT_EQ(snapper->m_object.m_codeState, RedSnapperObj::kCodeWait);
}

// The jump: the sprite rises to 65 pixels, lands 53 updates after take-off
// and hits once for one point; collision and shadow stay on the ground.
TEST_F(Enemies, TheSnappersJumpRisesAndLandsOnTheHeroWithTheShadowOnTheGround) {
    // Runs one jump and returns the updates from the first with an upward speed to the first back
    // at height 0. Landing counts only after the snapper was in the air, because the height is
    // also 0 before take-off. The draw offset of each update goes into heights, so two jumps can
    // be compared step by step.
    auto jumpOf = [&](RedSnapperObj& s, std::vector<s32>* heights) {
        s.m_object.ChangeCodeState(RedSnapperObj::kCodeJump);
        int takeOff = -1, landing = -1;
        bool airborne = false;
        for (int i = 0; i < 120 && s.m_object.m_codeState == RedSnapperObj::kCodeJump; ++i) {
            Step(s);
            if (takeOff < 0 && s.m_verticalSpeed < 0)
                takeOff = i;
            airborne = airborne || s.m_jumpHeight < 0;
            if (airborne && landing < 0 && s.m_jumpHeight == 0)
                landing = i;
            heights->push_back(s.m_drawOffset.y);
            // Screen positions carry 12 fraction bits, and the shift leaves whole pixels. With the
            // camera at the origin, the drawn y is the object's y plus the jump's offset, while
            // the object itself stays on the ground.
            const s32 drawnY = s.m_object.GetScreenY() >> 12;
            EXPECT_EQ(drawnY, s.m_object.GetY() + s.m_drawOffset.y);
            EXPECT_EQ(s.m_shadow->GetObject().GetY(), s.m_object.GetObjectBottomY());
        }
        return landing - takeOff;
    };
    Math::s_randContext.x = 777;
    auto snapper = Make<RedSnapperObj>(kHeroX + 30, kHeroY);
    Step(*snapper);
    std::vector<s32> first;
    const u8 life = gGlobalUser.GetLife();
    EXPECT_EQ(jumpOf(*snapper, &first), 53);
    EXPECT_EQ(*std::min_element(first.begin(), first.end()), -65);
    EXPECT_EQ(life - gGlobalUser.GetLife(), 1);

    // Long standing keeps the axis sound: on the ground, and the same jump.
    Math::s_randContext.x = 777;
    auto stood = Make<RedSnapperObj>(kHeroX + 30, kHeroY);
    Step(*stood);
    // Steps the jump axis alone, without full updates. Any speed or remainder building up while
    // standing would, over this many calls, lift the sprite or change the next jump.
    for (int i = 0; i < 200000; ++i)
        stood->StepJumpAxis();
    EXPECT_EQ(stood->m_drawOffset.y, 0);
    EXPECT_EQ(stood->m_jumpHeight, 0);
    std::vector<s32> again;
    Math::s_randContext.x = 777;
    // The first jump cost a point of life, so the hero gets it back before the second and both
    // start alike.
    gGlobalUser.m_life = life;
    jumpOf(*stood, &again);
    EXPECT_EQ(again, first);
}

// ---- The yoush ---------------------------------------------------------------------

TEST_F(Enemies, AYoushWalkingOutAtTheRightEdgeStopsAndOneStandingBeyondIsNotMoved) {
    // Two pixels short of the edge at 320, so that an approach to the right reaches it within the
    // 20 updates.
    auto walker = Make<YoushObj>(318, kHeroY);
    walker->m_object.ChangeCodeState(YoushObj::kCodeApproach);
    camera_.x = 0;
    // The hero far to the right: it walks right.
    HeroObj().SetX(600);
    for (int i = 0; i < 20; ++i) {
        Step(*walker);
        EXPECT_LE(walker->m_object.GetScreenX() >> 12, 320) << "update " << i;
    }
    // Stopping must not turn into being pushed back to the left of where it started.
    EXPECT_GE(walker->m_object.GetX(), 318);
    auto beyond = Make<YoushObj>(330, kHeroY);
    // Lying still, it does not walk, so being 10 pixels past the edge leaves its position alone.
    beyond->m_object.ChangeCodeState(YoushObj::kCodeLieStill);
    Step(*beyond);
    EXPECT_EQ(beyond->m_object.GetX(), 330);
}

TEST_F(Enemies, AYoushRefusedASlotNeverApproaches) {
    // A limit of 0 attackers refuses each request, whichever side it is for.
    manager_.reset(new EnemyAttackManager(0));
    auto yoush = Make<YoushObj>(kHeroX + 100, kHeroY + 30);
    bool approached = false;
    for (int i = 0; i < 400; ++i) {
        Step(*yoush);
        approached = approached || yoush->m_object.m_codeState == YoushObj::kCodeApproach;
    }
    EXPECT_FALSE(approached);
    EXPECT_EQ(yoush->m_object.m_codeState, YoushObj::kCodeWait);
    // Touched, it backs off.
    PlaceOnHero(yoush->m_object, 1);
    // Within 5 updates, so the touch is the cause; the 400 updates before ended in waiting.
    EXPECT_GT(StepUntil(*yoush, YoushObj::kCodeBackOff, 5), 0);
}

TEST_F(Enemies, AFatalHitOnAYoushPlaysGetHitThenKnockedDownWhenItLands) {
    auto yoush = Make<YoushObj>(kHeroX + 100, kHeroY);
    for (int i = 0; i < 3; ++i)
        Step(*yoush);
    Hit(*yoush, 100, &HeroObj());
    // Compares the whole log, so it also shows that the walk-up played nothing and that the
    // knock-down sound is not there yet.
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>{kGetHit});
    int updates = 0;
    while (Count(kKnockedDown) == 0 && updates < 100)
        Step(*yoush), ++updates;
    // Entered the update after the hit, then three frames of eight ticks
    // (two updates each for a custom record), then the trigger.
    EXPECT_EQ(updates, 1 + 6 + 1);
    EXPECT_EQ(yoush->m_object.GetFrameNumber(), 36);
    EXPECT_EQ(Count(kGetHit), 1);
    // The counter runs on from the fall, so 300 limits the fall and the lying together.
    while (!yoush->m_remove && updates < 300)
        Step(*yoush), ++updates;
    EXPECT_TRUE(yoush->m_remove);
}

}  // namespace

// ---- Sounds --------------------------------------------------------------------------

namespace {

// Adds nothing to the fixture; it gives the sound test a suite name of its own.
class EnemySounds : public Enemies {};

// Every sound the three classes play, and each one generated in the title's
// audio folder. Long fights play them: the hero stays alive and open to
// hits, and is hit back now and then until the enemy goes.
TEST_F(EnemySounds, EverySoundAFightPlaysIsOneOfTheClassesAndIsGenerated) {
    // clang-format off
    const std::vector<std::string> known = {
        "A_SX_LargeEnemyPunch1_6.ogg",
        "A_SX_LargeEnemyPunch2_6.ogg",
        kGetHit,
        kKnockedDown,
        "A_SX_AttackSwish1_6.ogg",
        "A_SX_AttackSwish2_6.ogg",
        "A_SX_AttackSwish3_6.ogg",
        "A_SX_HeavyAttackSwish1_6.ogg",
        "A_SX_HeavyAttackSwish2_6.ogg",
        "A_SX_ThudOnGroundShort_6.ogg",
    };
    // clang-format on
    auto fight = [&](auto& e) {
        // The limit leaves room for hits at 399, 799 and so on up to 2799, seven chances in all,
        // so a few may be skipped because of the enemy's state and it can still be beaten.
        for (int i = 0; i < 3000 && !e.m_remove; ++i) {
            // Refilled before each update, because an eel facing a dead hero only backs off and
            // its punch sounds would never play.
            gGlobalUser.m_life = 10;
            Hero().m_vulnerable = 1;
            if (i % 400 == 399 && e.m_object.m_codeState < 11)
                Hit(e, 1, &HeroObj());
            else
                Step(e);
        }
        EXPECT_TRUE(e.m_remove);
    };
    auto eel = Make<EelObj>(kHeroX + 60, kHeroY);
    fight(*eel);
    auto snapper = Make<RedSnapperObj>(kHeroX + 60, kHeroY);
    fight(*snapper);
    auto yoush = Make<YoushObj>(kHeroX + 60, kHeroY);
    fight(*yoush);
    // The log is not cleared between the fights, so this holds the sounds of all three enemies. It
    // is sorted first because std::unique drops only equal neighbours.
    std::vector<std::string> played = PlayedSounds();
    std::sort(played.begin(), played.end());
    played.erase(std::unique(played.begin(), played.end()), played.end());
    for (const std::string& s : played)
        EXPECT_NE(std::find(known.begin(), known.end(), s), known.end()) << s;
    // Which sounds come up depends on how the fights go, so six different ones are enough; without
    // this check, a silent run would pass the loop above.
    EXPECT_GE(played.size(), 6u);
    for (const std::string& s : known) {
        // The folder name is joined without a separator, so the macro has to end in a slash.
        const std::string path = std::string(BRINEHOLD_TITLE_DIR) + "audio/" + s;
        EXPECT_EQ(access(path.c_str(), R_OK), 0) << path;
    }
}

}  // namespace

// ---- Bad data ------------------------------------------------------------------------

namespace {

using EnemyData = Enemies;

// EXPECT_DEATH runs its statement in a child process, so the fatal stop does not end the test run,
// and matches the pattern against what the child writes to standard error. The enemies are
// constructed directly because Make picks the file name itself. The missing file fails in the
// constructor, while the short one fails only once the walk asks for frame 55, when the last one
// is 51.
TEST_F(EnemyData, AMissingOrShortAnimationStopsOnTheFatalScreenNamingIt) {
    EXPECT_DEATH(EelObj(28, "no_such_eel.anm", kHeroX, kHeroY, nullptr, &gravity_, 0),
                 "Could not open file \"no_such_eel\\.anm\"");
    // The yoush's 52 frames under an eel, whose walk shows frames 55-64.
    EXPECT_DEATH(
        {
            EelObj eel(28, "yoush.anm", kHeroX + 100, kHeroY, nullptr, &gravity_, 0);
            for (int i = 0; i < 10; ++i)
                Step(eel);
        },
        "yoush\\.anm.*: frame 55 asked for, it has 52");
}

}  // namespace
