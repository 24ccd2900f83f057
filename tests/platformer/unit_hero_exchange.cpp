// The hero's side of the attack exchange over the generated "wembit.anm"
// rects (rect 0 the feet x-8..x+7 and y-6..y-1, rect 1 the body x-16..x+15
// and y-48..y-1, rect 2 the attack box x+8..x+23 and y-36..y-12, mirrored
// when flipped): every attack kind, blocking, pickups, the sidekick, bubbles,
// the hero's own box, the cheat chord and the combo.
#include <gtest/gtest.h>

#include <string>

#include "GlobalUser.h"
#include "HeroTestSupport.h"
#include "platformer/KapowEffectObj.h"

using namespace platformertest;

namespace {

// Short names for the start position. MakeHero is expected to put the hero here, so the tables
// below give positions and pushes as offsets from X and Y.
const s16 X = kHeroStartX, Y = kHeroStartY;

// The base fixture is set up first, then a hero is made and given three updates without input, so
// a test body begins with him at rest. The table tests throw this hero away and build a new one
// for each row.
class HeroExchange : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        MakeHero();
        Steps(3, 0);
    }
    // Looks the object up through hero_ on each call, so it stays right after a row has replaced
    // the hero. A reference kept from before hero_.reset() would dangle.
    CommonBgCollideObject& Obj() { return *hero_->GetHeroObject(); }
    // A record whose rect is the given one of the hero's rects, or far away.
    WembitObj::ATTACK_INFO Record(CommonSimpleObject* object, int heroRect, u8 kind, s16 damage) {
        // The braces zero the whole record, so fields not set below are 0. The rect is read from
        // the hero as he stands now: turn or move him before calling this, not after.
        WembitObj::ATTACK_INFO info = {};
        info.damage = damage;
        if (heroRect == 3) {
            // Starts from the attack box and moves its left edge one pixel past the body's right
            // edge. With the body ending at x+15 and the box at x+23, x+16..x+23 is left, which
            // touches rect 2 but not rect 1. This works for a hero facing right, the only way the
            // rows use it.
            Obj().GetCollisionRect(2, &info.left, &info.right, &info.top, &info.bottom, true);
            info.left = static_cast<s16>(Obj().GetCollisionRectRight(1) + 1);
        } else if (heroRect >= 0) {
            Obj().GetCollisionRect(static_cast<u8>(heroRect), &info.left, &info.right, &info.top, &info.bottom, true);
        } else {
            // One point at (3000, 3000), far from any position the tests use, so the record
            // overlaps nothing.
            info.left = info.right = info.top = info.bottom = 3000;
        }
        // A record without an object gets ID 0.
        info.objectID = object ? object->GetObjID() : 0;
        info.object = object;
        info.kind = kind;
        return info;
    }
};

// The caller owns the returned object. Every actor uses the hero's own animation file whatever its
// ID, so its rects have the same shape as his and the ID alone tells the code what it is.
CommonBgCollideObject* MakeActor(u16 id, s16 x, s16 y, bool flip = false) {
    CommonBgCollideObject* o = new CommonBgCollideObject();
    o->StartObject(id, "wembit.anm", x, y);
    o->SetFlipH(flip);
    return o;
}

// ---- Attacks on the hero --------------------------------------------------------

TEST_F(HeroExchange, EnemyAttacksAsOneTable) {
    // kAttackBox: the part of rect 2 beyond the body.
    enum { kBody = 1, kAttackBox = 3, kNowhere = -1 };
    // One attack and the full state expected right after it. The hero starts a row with 10 life,
    // so a life of 8 means 2 damage and 10 means none.
    struct Case {
        const char* name;
        u8 kind;
        bool blocking, facingLeft;
        int dx, dFeet;  // attacker x and feet less the hero's
        int rect;       // which hero rect the record's rect covers
        bool attackerFlip, gloves;
        s16 damage;
        // Rows with the same kind and position can differ by ID and code alone: a blocked hit
        // pushes the hero 1 pixel for ID 4 but 3 for ID 22, and ID 29 breaks the block in code 15
        // but not in 14.
        u16 attackerID;
        u8 attackerCode;
        // Written to the hero's m_height. Negative is up, so -100000 is a hero in the air.
        s32 height;
        // Results.
        bool lands;
        // The idle sequence in the seq column stands for "unchanged", not for idle itself; see the
        // comparison in the loop.
        u8 code, seq;
        int dxHero, life;
        // The knock-back points away from the attacker: -30 with the attacker on the right, 30
        // with him on the left and 0 at equal x.
        s16 velocity;
        bool vulnerable, spark;
    };
    // Short names that keep a table row on one line. S doubles as the mark for an unchanged
    // sequence.
    const u8 I = WembitObj::kCodeIdle, S = WembitObj::kSeqIdle, BL = WembitObj::kCodeBlock;
    // clang-format off
    const Case cases[] = {
        {"kind 0 in reach", 0, false, false, 5, 0, kBody, false, false, 2, 4, 0, 0, true, WembitObj::kCodeHurt, S, 0, 8, -30, false, true},
        {"kind 0 from the left", 0, false, false, -5, 0, kBody, false, false, 2, 4, 0, 0, true, WembitObj::kCodeHurt, S, 0, 8, 30, false, true},
        {"kind 0 at equal x", 0, false, false, 0, 0, kBody, false, false, 2, 4, 0, 0, true, WembitObj::kCodeHurt, S, 0, 8, 0, false, true},
        {"kind 0 in the air", 0, false, false, 5, 0, kBody, false, false, 2, 4, 0, -100000, true, I, WembitObj::kSeqAirHurt, 0, 8, -30, false, true},
        {"feet 15 apart", 0, false, false, 5, 15, kBody, false, false, 2, 4, 0, 0, true, WembitObj::kCodeHurt, S, 0, 8, -30, false, true},
        {"feet 16 apart", 0, false, false, 5, -16, kBody, false, false, 2, 4, 0, 0, false, I, S, 0, 10, 0, true, false},
        {"no overlap", 0, false, false, 5, 0, kNowhere, false, false, 2, 4, 0, 0, false, I, S, 0, 10, 0, true, false},
        {"kind 0 only on the body", 0, false, false, 5, 0, kAttackBox, false, false, 2, 4, 0, 0, false, I, S, 0, 10, 0, true, false},
        {"kind 1 on the attack box", 1, false, false, 5, 0, kAttackBox, false, false, 1, 4, 0, 0, true, I, WembitObj::kSeqStagger, 0, 9, -30, false, false},
        {"block left, kind 1 from 9", 1, true, true, -9, 0, kBody, false, false, 1, 4, 0, 0, true, BL, WembitObj::kSeqStagger, 0, 9, 30, false, false},
        {"block left, kind 1 from 10", 1, true, true, -10, 0, kBody, false, false, 1, 4, 0, 0, false, BL, S, 1, 10, 0, true, false},
        {"block right, kind 1 from 10", 1, true, false, 10, 0, kBody, false, false, 1, 4, 0, 0, true, BL, WembitObj::kSeqStagger, 0, 9, -30, false, false},
        {"block right, kind 1 from 11", 1, true, false, 11, 0, kBody, false, false, 1, 4, 0, 0, false, BL, S, -1, 10, 0, true, false},
        {"block right, kind 0", 0, true, false, 5, 0, kBody, false, false, 2, 4, 0, 0, false, BL, S, -1, 10, 0, true, false},
        {"block left, kind 0 from behind", 0, true, true, 5, 0, kBody, false, false, 2, 4, 0, 0, true, WembitObj::kCodeHurt, S, 0, 8, -30, false, true},
        {"block, the carp pushes 3", 0, true, false, 5, 0, kBody, false, false, 2, 22, 0, 0, false, BL, S, -3, 10, 0, true, false},
        {"block, boss 29 in code 15", 0, true, false, 5, 0, kBody, false, false, 2, 29, 15, 0, true, WembitObj::kCodeHurt, S, 0, 8, -30, false, true},
        {"block, boss 29 in code 14", 0, true, false, 5, 0, kBody, false, false, 2, 29, 14, 0, false, BL, S, -1, 10, 0, true, false},
        {"kind 2 knocks down", 2, false, false, 5, 0, kBody, false, false, 2, 4, 0, 0, true, WembitObj::kCodeKnockedDown, S, 0, 8, -30, true, false},
        {"kind 2 with gloves", 2, false, false, 5, 0, kBody, false, true, 2, 4, 0, 0, true, WembitObj::kCodeHurt, S, 0, 8, -30, false, false},
        {"kind 1 with gloves", 1, false, false, 5, 0, kBody, false, true, 2, 4, 0, 0, true, WembitObj::kCodeHurt, S, 0, 8, -30, false, false},
        {"kind 3 holds", 3, true, false, 5, 0, kBody, false, false, 2, 4, 0, 0, true, WembitObj::kCodeHeld, S, 0, 8, -30, false, false},
        {"kind 4 without contact", 4, false, false, 5, 40, kNowhere, true, false, 0, 4, 0, 0, true, WembitObj::kCodeReleased, S, 0, 10, 0, true, false},
        {"kind 5 without contact", 5, false, false, 5, 40, kNowhere, false, false, 2, 4, 0, 0, true, WembitObj::kCodeHurt, S, 0, 8, -30, false, false},
        {"kind 6 stays open", 6, false, false, 5, 0, kBody, false, false, 2, 4, 0, 0, true, WembitObj::kCodeHurt, S, 0, 8, -30, true, true},
        {"kind 7, same facing, blocked", 7, true, false, -5, 0, kBody, false, false, 2, 4, 0, 0, false, BL, S, -1, 10, 0, true, false},
        {"kind 7, facing each other", 7, true, false, 5, 0, kBody, true, false, 2, 4, 0, 0, true, WembitObj::kCodeHurt, S, 0, 8, -30, false, false},
        {"damage 0", 0, false, false, 5, 0, kBody, false, false, 0, 4, 0, 0, true, I, S, 0, 10, 0, true, true},
        {"only the low byte", 0, false, false, 5, 0, kBody, false, false, 0x0103, 4, 0, 0, true, WembitObj::kCodeHurt, S, 0, 7, -30, false, true},
        {"kind 8 needs the body", 8, false, false, 5, 0, kNowhere, false, false, 2, 50, 0, 0, false, I, S, 0, 10, 0, true, false},
        {"kind 8 is never blocked", 8, true, false, 5, 0, kBody, false, false, 2, 50, 0, 0, true, WembitObj::kCodeHurt, S, 0, 8, -30, false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Puts the row's name into any failure message from the checks below.
        SCOPED_TRACE(c.name);
        // A hit leaves life, code, velocity and the blinking changed, so each row starts with full
        // life and a new hero.
        gGlobalUser.m_life = 10;
        hero_.reset();
        MakeHero();
        Steps(3, 0);
        // The facing has to be set before Record is called, since a flipped hero has mirrored
        // rects.
        Obj().SetFlipH(c.facingLeft);
        // Both the current and the previous code are set, so the hero counts as already blocking
        // and not as just entering the block.
        if (c.blocking)
            Obj().m_codeState = Obj().m_prevCodeState = WembitObj::kCodeBlock;
        hero_->m_height = c.height;
        hero_->m_powerGlovesOn = c.gloves;
        // The offsets are int, so the sums are cast back to the s16 that MakeActor takes. The feet
        // offset counts from the hero's Y: 15 is still in reach for kind 0, 16 is not.
        std::unique_ptr<CommonBgCollideObject> attacker(
            MakeActor(c.attackerID, static_cast<s16>(X + c.dx), static_cast<s16>(Y + c.dFeet), c.attackerFlip));
        attacker->m_codeState = c.attackerCode;
        WembitObj::ATTACK_INFO info = Record(attacker.get(), c.rect, c.kind, c.damage);
        // Read right before the hit, as the value that rows marked S must keep.
        const u8 seqBefore = Obj().m_seqState;
        // No update runs between this call and the checks, so they see what the call itself did: a
        // velocity is set but has not yet moved the hero, and an offset in x is a direct push.
        EXPECT_EQ(hero_->EnemyAttackCharacter(&info), c.lands);
        EXPECT_EQ(Obj().m_codeState, c.code);
        EXPECT_EQ(Obj().m_seqState, c.seq == S ? seqBefore : c.seq);
        EXPECT_EQ(Obj().GetX() - X, c.dxHero);
        // The row with damage 0x0103 ends at 7, since 0x03 is taken off 10 and the high byte is
        // ignored.
        EXPECT_EQ(gGlobalUser.GetLife(), c.life);
        EXPECT_EQ(Obj().GetVelocityX(), c.velocity);
        EXPECT_EQ(hero_->m_vulnerable != 0, c.vulnerable);
        EXPECT_EQ(hero_->m_hitSpark->GetEffectType() == KapowEffectObj::kTypeSpark, c.spark);
        // The flag follows lost life, not a landed attack: the rows with damage 0 land and must
        // leave it clear.
        EXPECT_EQ(hero_->m_hitTaken != 0, c.life != 10);
        // A kind 4 attack turns the hero to the attacker's facing. The row has the attacker
        // flipped and the hero not, so the check fails if the turn is left out.
        if (c.kind == 4 && c.lands) {
            EXPECT_EQ(Obj().GetFlipH(), c.attackerFlip);
        }
    }
}

TEST_F(HeroExchange, NoAttackLandsDuringTheLevelEndOrWhileBlinking) {
    std::unique_ptr<CommonBgCollideObject> attacker(MakeActor(4, X + 5, Y));
    WembitObj::ATTACK_INFO info = Record(attacker.get(), 1, 0, 2);
    ASSERT_TRUE(hero_->EnemyAttackCharacter(&info));
    // Blinking: hidden 3 updates in 5, open to hits again after 90.
    int hiddenUpdates = 0, hitAgainAt = -1;
    // Tries one attack after each update until one lands. The limit of 100 ends the loop if the
    // hero never opens again, and hitAgainAt then stays -1 and fails the check below.
    for (int u = 0; u < 100 && hitAgainAt < 0; ++u) {
        Step(0);
        hiddenUpdates += !Obj().GetVisible();
        // Kind 5 needs no contact, so a refusal can't come from the hero's position, and damage 0
        // costs no life.
        info = Record(attacker.get(), 1, 5, 0);
        if (hero_->EnemyAttackCharacter(&info))
            hitAgainAt = u;
    }
    // Both bounds leave some room: about 90 updates of blinking with 3 in 5 hidden would give some
    // 54 hidden ones.
    EXPECT_GT(hitAgainAt, 85);
    EXPECT_GT(hiddenUpdates, 30);
    EXPECT_TRUE(Obj().GetVisible());

    // The sequence alone marks the level's end here. The attack is of kind 5 again, so a missing
    // overlap can't be what refuses it.
    Obj().m_seqState = WembitObj::kSeqLevelComplete;
    info = Record(attacker.get(), 1, 5, 2);
    EXPECT_FALSE(hero_->EnemyAttackCharacter(&info));
}

// Life 2 less damage 2 is exactly 0. The hit first starts the hurt reaction, and the collapse
// follows from a later update, so the test waits for it for up to 40 updates.
TEST_F(HeroExchange, ALifeEndingHitEndsInTheCollapse) {
    gGlobalUser.m_life = 2;
    std::unique_ptr<CommonBgCollideObject> attacker(MakeActor(4, X + 5, Y));
    WembitObj::ATTACK_INFO info = Record(attacker.get(), 1, 0, 2);
    ASSERT_TRUE(hero_->EnemyAttackCharacter(&info));
    for (int i = 0; i < 40 && Obj().m_codeState != WembitObj::kCodeCollapse; ++i)
        Step(0);
    EXPECT_EQ(Obj().m_codeState, WembitObj::kCodeCollapse);
}

// Every reaction to the hit that takes the last life ends in the collapse and
// the defeated state, also where the reaction is left without its own end:
// the knock-down's count, a stagger or an air hurt cut short by the move the
// pad starts next.
TEST_F(HeroExchange, EveryWayOfLosingTheLastLifeEndsDefeated) {
    // The hero's pose when the last hit comes: at rest, just after the jump code has begun, or at
    // least 8 above the ground.
    enum When { kStanding, kTakingOff, kInTheAir };
    struct Case {
        const char* name;
        When when;
        u8 kind;
        u32 tap, held;  // pressed on the update after the hit, then held
    };
    const u32 B = PAD_BUTTON_B, A = PAD_BUTTON_A, RIGHT = PAD_KEY_RIGHT;
    // clang-format off
    const Case cases[] = {
        {"knocked down, lies still", kStanding, 2, 0, 0},
        {"knocked down, walks on", kStanding, 2, 0, RIGHT},
        {"staggered, then a blow", kStanding, 1, B, 0},
        {"staggered, then a walk", kStanding, 1, 0, RIGHT},
        {"staggered, then a jump", kStanding, 1, A, 0},
        {"staggered on the jump's take-off", kTakingOff, 1, 0, 0},
        {"staggered on the take-off, walking on", kTakingOff, 1, 0, RIGHT},
        {"hurt in the air, then an air kick", kInTheAir, 0, B, 0},
        {"staggered in the air, then an air kick", kInTheAir, 1, B, 0},
        {"hurt in the air, lands", kInTheAir, 0, 0, 0},
        {"hurt on the ground", kStanding, 0, 0, RIGHT},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gGlobalUser.m_life = 10;
        hero_.reset();
        MakeHero();
        // Set again for each row because the hero is new. Without it a hero at 0 life goes back to
        // idle, as the next test shows.
        hero_->SetFallsWithoutLife(true);
        Steps(3, 0);
        if (c.when != kStanding) {
            // A tapped: the update after its release decides the jump.
            Step(PAD_BUTTON_A);
            Steps(2, 0);
            ASSERT_EQ(Obj().m_codeState, WembitObj::kCodeJump);
        }
        if (c.when == kInTheAir) {
            // Heights are negative upwards, so this waits until he is 8 or more above the ground.
            // The loop can also run out after 30 updates, which the assertion after it catches.
            for (int i = 0; i < 30 && hero_->GetJumpHeight() > -8; ++i)
                Step(0);
            ASSERT_LE(hero_->GetJumpHeight(), -8);
        }
        // Life is lowered only once the hero has his pose, and damage 1 then takes it to exactly
        // 0.
        gGlobalUser.m_life = 1;
        std::unique_ptr<CommonBgCollideObject> attacker(MakeActor(4, X + 5, Y));
        WembitObj::ATTACK_INFO info = Record(attacker.get(), 1, c.kind, 1);
        ASSERT_TRUE(hero_->EnemyAttackCharacter(&info));
        ASSERT_EQ(gGlobalUser.GetLife(), 0);
        // One update with the button and one with the held keys, which are 0 in the rows that tap,
        // so the button is let go. Both run before the watch below begins.
        if (c.tap) {
            Step(c.tap);
            Step(c.held);
        }
        bool collapsed = false;
        int stoodAt = -1;
        for (int i = 0; i < 200 && Obj().m_codeState != WembitObj::kCodeDefeated; ++i) {
            // The previous code is the one that has really started, so comparing it before and
            // after the update finds the update in which a move begins.
            const u8 before = Obj().m_prevCodeState;
            Step(c.held);
            collapsed |= Obj().m_codeState == WembitObj::kCodeCollapse;
            // A move the update started (a code set in an update starts in
            // the next), or the idle frames of a hero back on his feet.
            const u8 code = Obj().m_prevCodeState;
            const bool move = code != before && (code == WembitObj::kCodeWalk || code == WembitObj::kCodeCombo ||
                                                 code == WembitObj::kCodeJump || code == WembitObj::kCodeAirKick);
            // Keeps the first update at which he stood or moved. It stays -1 if he goes from the
            // reaction to the defeated state without either.
            if (stoodAt < 0 && (move || Obj().m_seqState == WembitObj::kSeqIdle))
                stoodAt = i;
        }
        EXPECT_TRUE(collapsed);
        EXPECT_EQ(Obj().m_codeState, WembitObj::kCodeDefeated);
        EXPECT_EQ(stoodAt, -1) << "the hero stood or moved with no life left";
        // The count also catches a collapse that starts twice, which the codes alone would not
        // show.
        EXPECT_EQ(CountStarted("A_SX_Collapse_6.ogg"), 1);
        // Clears the log so that the next row counts its own collapse sound and not this one's.
        calls_.clear();
    }
}

// The level's end stands even with no life left, and outside a level (the
// Gadget worlds) a hero without life is left as he is.
TEST_F(HeroExchange, NoCollapseAtTheLevelsEndOrOutsideALevel) {
    // One attacker serves both passes, since each pass puts a new hero at the same start position.
    std::unique_ptr<CommonBgCollideObject> attacker(MakeActor(4, X + 5, Y));
    for (const bool onALevel : {true, false}) {
        SCOPED_TRACE(onALevel ? "the level ends" : "outside a level");
        gGlobalUser.m_life = 10;
        hero_.reset();
        MakeHero();
        hero_->SetFallsWithoutLife(onALevel);
        Steps(3, 0);
        gGlobalUser.m_life = 1;
        WembitObj::ATTACK_INFO info = Record(attacker.get(), 1, 2, 1);
        ASSERT_TRUE(hero_->EnemyAttackCharacter(&info));
        Steps(10, 0);
        // The level's end comes ten updates after the hit that took the last life, so the hero
        // already has 0 life when the code is set.
        if (onALevel)
            Obj().m_codeState = WembitObj::kCodeLevelComplete;
        for (int i = 0; i < 80; ++i) {
            Step(0);
            // Checked after each update, so a collapse that came and went within the 80 would be
            // caught too.
            ASSERT_NE(Obj().m_codeState, WembitObj::kCodeCollapse) << "update " << i;
        }
        EXPECT_EQ(Obj().m_codeState, onALevel ? WembitObj::kCodeLevelComplete : WembitObj::kCodeIdle);
    }
}

// A stagger changes the sequence but leaves the code at idle. No change of code therefore brings
// the idle frames back; the idle code has to do it when the stagger has run out.
TEST_F(HeroExchange, AStaggeredIdleHeroReturnsToItsIdleFrames) {
    std::unique_ptr<CommonBgCollideObject> attacker(MakeActor(4, X + 5, Y));
    WembitObj::ATTACK_INFO info = Record(attacker.get(), 1, 1, 1);
    ASSERT_TRUE(hero_->EnemyAttackCharacter(&info));
    ASSERT_EQ(Obj().m_codeState, WembitObj::kCodeIdle);
    Step(0);
    ASSERT_EQ(Obj().m_seqState, WembitObj::kSeqStagger);
    for (int i = 0; i < 30 && Obj().m_seqState == WembitObj::kSeqStagger; ++i)
        Step(0);
    // One more update after the stagger ends, in which the idle code can put its own sequence
    // back.
    Step(0);
    EXPECT_EQ(Obj().m_seqState, WembitObj::kSeqIdle);
    EXPECT_GE(Obj().GetFrameNumber(), 106);
    EXPECT_LE(Obj().GetFrameNumber(), 111);
}

// ---- The hero's attacks and pickups ---------------------------------------------

TEST_F(HeroExchange, WhatTheHeroHitsOrCollectsAsOneTable) {
    // Who the record must name as the hitter after the call. With kNone its object must still be
    // the target, also for a pickup, which counts as a hit.
    enum Hitter { kNone, kHero, kSidekick, kBubble };
    struct Case {
        const char* name;
        u16 id;
        // Besides -1, -2 means the sidekick's attack box and -3 the bubble's. Record gets 0 for
        // any negative value, and the rect is then replaced below.
        int rect;  // the hero rect the target's record covers (-1 far away)
        int dx, dFeet;
        bool attackActive, gloves, cheat, sidekick, bubbleHits, bubbleMisses;
        // Usually the same as id. The lantern and shuriken rows put 0 here, so the hero must still
        // hit them when only the object itself carries the ID.
        u16 recordID;  // the record's own ID field
        // Results.
        bool hit;
        Hitter by;
        // What the record holds after the call, checked for misses as well: the pickup under the
        // attack box is not hit but still ends with 1.
        int damage;
        s16 pushed;
        // The score is the gain; life and special are totals after starting at 3 and 2. Large
        // health gives 3 + 5 = 8, small health 3 + 2 = 5 and special energy 2 + 5 = 7.
        int score, life, special;
    };
    // clang-format off
    const Case cases[] = {
        {"cheat hits anywhere", 4, -1, 400, 90, false, false, true, false, false, false, 4, true, kHero, 100, 0, 0, 3, 2},
        {"cheat leaves props", 9, -1, 400, 90, false, false, true, false, false, false, 9, false, kNone, 0, 0, 0, 3, 2},
        {"cheat leaves pickups", 24, -1, 400, 90, false, false, true, false, false, false, 24, false, kNone, 0, 0, 0, 3, 2},
        {"power gloves", 23, 0, 0, 0, false, false, false, false, false, false, 23, true, kNone, 0, 0, 20, 3, 2},
        {"large health", 24, 0, 0, 0, false, false, false, false, false, false, 24, true, kNone, 0, 0, 10, 8, 2},
        {"special energy", 25, 0, 0, 0, false, false, false, false, false, false, 25, true, kNone, 0, 0, 15, 3, 7},
        {"small health", 26, 0, 0, 0, false, false, false, false, false, false, 26, true, kNone, 0, 0, 5, 5, 2},
        {"pickup under the attack box", 24, 2, 20, 0, true, false, false, false, false, false, 24, false, kNone, 1, 0, 0, 3, 2},
        {"pickup under the sidekick", 24, -2, 20, 0, true, false, false, true, false, false, 24, false, kNone, 0, 0, 0, 3, 2},
        {"sidekick hits without an attack", 4, -2, 20, 0, false, false, false, true, false, false, 4, true, kSidekick, 5, 0, 0, 3, 2},
        {"inactive attack", 4, 2, 20, 0, false, false, false, false, false, false, 4, false, kNone, 0, 0, 0, 3, 2},
        {"bubble hits", 4, -3, 20, 0, true, false, false, false, true, false, 4, true, kBubble, 3, 0, 0, 3, 2},
        {"bubble out, own box hits nothing", 4, 2, 20, 0, true, false, false, false, false, true, 4, false, kNone, 0, 0, 0, 3, 2},
        {"own box, target right", 4, 2, 20, 0, true, false, false, false, false, false, 4, true, kHero, 1, 30, 0, 3, 2},
        {"own box, target left", 4, 2, -20, 0, true, false, false, false, false, false, 4, true, kHero, 1, -30, 0, 3, 2},
        {"own box, equal x", 4, 2, 0, 0, true, false, false, false, false, false, 4, true, kHero, 1, 0, 0, 3, 2},
        {"own box with gloves", 4, 2, 20, 0, true, true, false, false, false, false, 4, true, kHero, 2, 30, 0, 3, 2},
        {"own box, feet 15 apart", 4, 2, 20, 15, true, false, false, false, false, false, 4, true, kHero, 1, 30, 0, 3, 2},
        {"own box, feet 16 apart", 4, 2, 20, -16, true, false, false, false, false, false, 4, false, kNone, 0, 0, 0, 3, 2},
        {"answer bubble not pushed", 7, 2, 20, 0, true, false, false, false, false, false, 7, true, kHero, 1, 0, 0, 3, 2},
        {"lantern with ID field 0", 36, 2, 20, 0, true, false, false, false, false, false, 0, true, kHero, 1, 0, 0, 3, 2},
        {"shuriken with ID field 0", 45, 2, 20, 0, true, false, false, false, false, false, 0, true, kHero, 1, 0, 0, 3, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new user clears what earlier rows earned. Life and special are set later, after the
        // hero has been made and has settled.
        gGlobalUser = GlobalUser();
        gGlobalUser.SetCanCheat(c.cheat);
        hero_.reset();
        MakeHero();
        Steps(3, 0);
        gGlobalUser.m_life = 3;
        gGlobalUser.m_special = 2;
        if (c.cheat) {
            // The chord is up and down together, given to the pad twice in a row.
            Pad(PAD_KEY_UP | PAD_KEY_DOWN);
            Pad(PAD_KEY_UP | PAD_KEY_DOWN);
        }
        // The attack is switched on by hand instead of through a combo, and no update follows that
        // could clear it. Power 1 makes the gloves easy to see: the same hit does 2 with them.
        hero_->m_attackActive = c.attackActive;
        hero_->m_attackPower = 1;
        hero_->m_powerGlovesOn = c.gloves;
        const u16 scoreBefore = gGlobalUser.GetScore();
        std::unique_ptr<CommonBgCollideObject> target(
            MakeActor(c.id, static_cast<s16>(X + c.dx), static_cast<s16>(Y + c.dFeet)));
        // The record starts with damage 0, so any damage found afterwards was written by the call.
        WembitObj::ATTACK_INFO info = Record(target.get(), c.rect >= 0 ? c.rect : 0, 0, 0);
        if (c.rect == -1)
            info.left = info.right = info.top = info.bottom = 3000;
        // Replaces the ID that Record copied from the target.
        info.objectID = c.recordID;
        if (c.sidekick) {
            // The sidekick stands 200 to the right and the record is moved onto its attack box,
            // about x+208 to x+223. The hero's own box ends at x+23, so only the sidekick can
            // reach it.
            hero_->m_sidekick = MakeActor(WembitObj::kObjIDSidekick, X + 200, Y);
            hero_->m_sidekick->GetCollisionRect(2, &info.left, &info.right, &info.top, &info.bottom, true);
        }
        if (c.bubbleHits || c.bubbleMisses) {
            // For a miss the bubble is out at x+300 while the record stays on the hero's own
            // attack box. The attack must then hit nothing, since a bubble that is out takes the
            // place of his box.
            hero_->m_bubbles[1] = MakeActor(WembitObj::kObjIDBubble, X + 300, Y);
            if (c.bubbleHits)
                hero_->m_bubbles[1]->GetCollisionRect(2, &info.left, &info.right, &info.top, &info.bottom, true);
        }
        // The record is both input and result: a hit writes the hitter and the damage into it.
        EXPECT_EQ(hero_->CharacterAttackEnemy(&info), c.hit);
        const CommonSimpleObject* expectedBy = c.by == kHero       ? static_cast<CommonSimpleObject*>(&Obj())
                                               : c.by == kSidekick ? hero_->m_sidekick
                                               : c.by == kBubble   ? hero_->m_bubbles[1]
                                                                   : target.get();
        EXPECT_EQ(info.object, expectedBy);
        EXPECT_EQ(info.damage, c.damage);
        // The target is pushed away from the hero, 30 to the right or left, and not at all at
        // equal x or when the sidekick, a bubble or the cheat made the hit.
        EXPECT_EQ(target->GetVelocityX(), c.pushed);
        EXPECT_EQ(gGlobalUser.GetScore() - scoreBefore, c.score);
        EXPECT_EQ(gGlobalUser.GetLife(), c.life);
        EXPECT_EQ(gGlobalUser.GetSpecial(), c.special);
        // Picking up the gloves also starts their timer at 450 and closes the hero to hits.
        if (c.id == 23 && c.hit) {
            EXPECT_EQ(hero_->m_powerGlovesOn, 1);
            EXPECT_EQ(hero_->m_glovesTimer, 450);
            EXPECT_EQ(hero_->m_vulnerable, 0);
        }
    }
}

TEST_F(HeroExchange, TheComboStepsOnWithinItsWindowAndStartsAgainAfterIt) {
    const char* const swishes[] = {"A_SX_AttackSwish1_6.ogg", "A_SX_AttackSwish2_6.ogg", "A_SX_AttackSwish3_6.ogg"};
    // Adds up all three swishes, so the test asks for one sound per blow without fixing which blow
    // plays which.
    const auto swishCount = [&] {
        int n = 0;
        for (const char* s : swishes)
            n += CountStarted(s);
        return n;
    };
    struct Press {
        int waitAfter;  // idle updates after the combo ends
        u8 step;
        u16 firstFrame;
    };
    // Steps run 0, 1, 2, 3 and then start over at 0. The sixth press gives step 1 and is followed
    // by 40 idle updates, so the seventh begins at 0 again; inside the window it would have been
    // step 2.
    const Press presses[] = {{0, 0, 0}, {0, 1, 4}, {0, 2, 9}, {0, 3, 14}, {0, 0, 0}, {40, 1, 4}, {0, 0, 0}};
    calls_.clear();
    int starts = 0;
    for (const Press& p : presses) {
        SCOPED_TRACE(starts);
        // The press, its release and one more update bring up the combo code. The blow itself
        // starts in the update after that, so the step, frame and sound are checked only then.
        Step(PAD_BUTTON_B);
        Step(0);
        Step(0);
        ASSERT_EQ(Obj().m_codeState, WembitObj::kCodeCombo);
        Step(0);
        ++starts;
        EXPECT_EQ(hero_->m_comboStep, p.step);
        EXPECT_EQ(Obj().GetFrameNumber(), p.firstFrame);
        EXPECT_EQ(hero_->m_attackActive, 1);
        EXPECT_EQ(swishCount(), starts);
        // Waits for the blow to end, at most 60 updates, so that the next press meets an idle
        // hero.
        for (int i = 0; i < 60 && Obj().m_codeState != WembitObj::kCodeIdle; ++i)
            Step(0);
        // Entering the idle code clears the attack.
        Step(0);
        EXPECT_EQ(hero_->m_attackActive, 0);
        // These come on top of the update above, so a wait of 0 still leaves one idle update
        // between two blows.
        Steps(p.waitAfter, 0);
    }
}

}  // namespace
