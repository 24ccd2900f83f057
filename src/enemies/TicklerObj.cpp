/*
 * Runs a boss fight as two coupled state machines: a code that decides what the boss does, and a
 * sequence that plays the matching animation. An on-screen update takes the hero's offsets, ends
 * and starts a changed code, updates the current code and then starts a changed sequence. Hit
 * tests and the boss's own attacks follow, then movement and drawing. SetCode() changes the code
 * at once, but its start waits for the next update, so counters such as m_restDelay and
 * m_comboCounter carry plans from one code to the next. Phases change when a hurt ends, by the hit
 * points left.
 */
#include "TicklerObj.h"

#include "BossForm.h"
#include "GlobalUser.h"
#include "Math.h"
#include "SeqTable.h"
#include "platformer/AutoStartTypes.h"
#include "platformer/ShadowObj.h"

namespace {

// clang-format off
const ENEMY_TRAITS kTickler = {
    AutoStartType::kTickler,      // object ID
    0,                            // attack-manager kind
    0,                            // screen margin
    22,                           // hit points (super hero)
    15,                           // hit points (hero)
    TicklerObj::kCodeHurt,        // hurt code
    TicklerObj::kCodeKnockedOut,  // first knock-out code
    TicklerObj::kCodeLying,       // last knock-out code
    1,                            // shadow size
    false,                        // shadow under x
    false,                        // follows hills
    true,                         // always side 1
};
// clang-format on

const s16 kSpeed = 50;  // pixels a second
const char* const kSwing = "A_SX_SwishWeaponSwungInAir_6.ogg";
const char* const kGetHit = "A_SX_TicklerGetHit_6.ogg";

typedef CommonSimpleObject::SEQUENCE SEQUENCE;
// Closes the tables that play once. The back-away has no frame count of its own and ends when its
// table runs out, so the two passes over cells 81 to 72 set how long the retreat lasts.
const s16 kHold = CommonSimpleObject::kSeqHold;
// clang-format off
constexpr SEQUENCE seqTicklerWalkBackwards[] = {
    {4, 81}, {4, 80}, {4, 79}, {4, 78}, {4, 77}, {4, 76}, {4, 75}, {4, 74}, {4, 73}, {4, 72},
    {4, 81}, {4, 80}, {4, 79}, {4, 78}, {4, 77}, {4, 76}, {4, 75}, {4, 74}, {4, 73}, {4, 72},
    {kHold, 0},
};
// clang-format on
constexpr SEQUENCE seqTicklerSlash1[] = {
    {4, 11}, {4, 12}, {12, 13}, {4, 14}, {4, 15}, {4, 16}, {4, 17}, {4, 18}, {4, 19}, {4, 20}, {kHold, 0},
};
constexpr SEQUENCE seqTicklerSlash2[] = {
    {4, 21}, {4, 22}, {12, 23}, {4, 24}, {4, 25}, {4, 26}, {4, 27}, {4, 28}, {4, 29}, {4, 30}, {kHold, 0},
};
// Block and unblock use the same two cells in opposite order.
constexpr SEQUENCE seqTicklerBlock[] = {{4, 32}, {4, 31}, {kHold, 0}};
constexpr SEQUENCE seqTicklerUnblock[] = {{4, 31}, {4, 32}, {kHold, 0}};
// These checks stop the build if a table names a cell outside its animation's range. A slash table
// runs across two ranges, wind-up and follow-through, so those are joined first.
static_assert(enemy::PlaysWithin(seqTicklerWalkBackwards, anim::tickler::kWalk));
static_assert(enemy::PlaysWithin(seqTicklerSlash1,
                                 anim::Join(anim::tickler::kSlash1WindUp, anim::tickler::kSlash1Follow)));
static_assert(enemy::PlaysWithin(seqTicklerSlash2,
                                 anim::Join(anim::tickler::kSlash2WindUp, anim::tickler::kSlash2Follow)));
static_assert(enemy::PlaysWithin(seqTicklerBlock, anim::tickler::kBlock));
static_assert(enemy::PlaysWithin(seqTicklerUnblock, anim::tickler::kBlock));

// clang-format off
const enemy::SeqEntry kSequences[] = {
    {TicklerObj::kSeqStand, anim::tickler::kStand, true, nullptr},
    {TicklerObj::kSeqWalk, anim::tickler::kWalk, true, nullptr},
    {TicklerObj::kSeqBackAway, {}, false, seqTicklerWalkBackwards},
    {TicklerObj::kSeqSlash1, {}, false, seqTicklerSlash1},
    {TicklerObj::kSeqSlash2, {}, false, seqTicklerSlash2},
    {TicklerObj::kSeqSpin, anim::tickler::kSpin, true, nullptr},
    {TicklerObj::kSeqBlock, {}, false, seqTicklerBlock},
    {TicklerObj::kSeqUnblock, {}, false, seqTicklerUnblock},
    {TicklerObj::kSeqKnockDown, anim::tickler::kKnockDown, false, nullptr},
    {TicklerObj::kSeqHurt, anim::tickler::kHurt, false, nullptr},
    {TicklerObj::kSeqKnockedOut, anim::tickler::kKnockedOut, false, nullptr},
    {TicklerObj::kSeqLying, anim::tickler::kLying, true, nullptr},
    {TicklerObj::kSeqPhaseChange, anim::tickler::kPhaseChange, true, nullptr},
};
// clang-format on

// Code states whose start only starts a sequence state.
// clang-format off
const enemy::CodeSeq kCodeSequences[] = {
    {TicklerObj::kCodeStand, TicklerObj::kSeqStand},
    {TicklerObj::kCodeWalk, TicklerObj::kSeqWalk},
    {TicklerObj::kCodeBackAway, TicklerObj::kSeqBackAway},
    {TicklerObj::kCodeBlock, TicklerObj::kSeqBlock},
    {TicklerObj::kCodeKnockDown, TicklerObj::kSeqKnockDown},
    {TicklerObj::kCodeLying, TicklerObj::kSeqLying},
};
// clang-format on

}  // namespace

const ENEMY_TRAITS TicklerObj::kTraits = kTickler;

// A combo counter of 10 means that no combo is running; 1 to 3 count its slashes. Starting at 0
// would give ordinary slashes the stay-open kind of hit, which Update() picks for any count up to
// 2.
TicklerObj::TicklerObj(u16, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index)
    : EnemyObj(kTickler, anim, x, y, layer, gravity, index),
      m_ownWidth(0),
      m_stateFrames(0),
      m_attackDelay(0),
      m_restDelay(0),
      m_spinCounter(0),
      m_blockCounter(0),
      m_comboCounter(10),
      m_chaseTimer(0),
      m_phase(kPhaseSlashes),
      m_freeze(0) {}

void TicklerObj::Update(Vec2D* camera, WembitObj* hero) {
    if (!m_object.IsOnScreenRect(0, camera, 0, 0, 0, 0))
        return;
    // The offsets to the hero feed Near(), Level() and the facing, so they are refreshed before
    // any state code runs.
    GetHeroCoords(hero);
    s16 l, r, t, b;
    m_object.GetCollisionRect(1, &l, &r, &t, &b, true);
    m_ownWidth = static_cast<u8>(r - l);

    // The sequence starts after the code's update, so one set there starts
    // in the same update.
    if (m_object.m_codeState != m_object.m_prevCodeState) {
        // EndCodeState() reads the code being left from m_prevCodeState, so it runs before that
        // field is overwritten. The field is updated before the start so that a code set inside
        // StartCodeState(), such as the knock-out, still counts as a change in the next update.
        EndCodeState();
        m_object.m_prevCodeState = m_object.m_codeState;
        StartCodeState(hero);
    }
    UpdateCodeState(hero);
    if (m_object.m_seqState != m_object.m_prevSeqState) {
        m_object.m_prevSeqState = m_object.m_seqState;
        StartSeqState();
    }
    UpdateSeqState();

    const u8 code = m_object.m_codeState;
    // The sprite faces the way it moves, or the hero when it has no sideways speed. Backing away
    // turns this round, so the boss keeps looking at the hero while it retreats. The start and the
    // two knock-out codes keep the facing they had.
    if (code != kCodeStart && code != kCodeKnockedOut && code != kCodeLying) {
        const s16 vx = m_object.GetVelocityX();
        bool flip = vx > 0 || (vx == 0 && m_heroXOffset > 0);
        if (code == kCodeBackAway)
            flip = !flip;
        m_object.SetFlipH(flip);
    }
    switch (code) {
    case kCodeStand:
    case kCodeWalk:
    case kCodeBackAway:
    case kCodeSlash1:
    case kCodeSlash2:
    case kCodeKnockDown: {
        // Drawn whether or not the hero swings.
        const u32 draw = Math::Rand(6);
        // Draws of 4 and 5 out of 0 to 5 turn a landed hit into a block. The hit points are
        // settled in the start of the hurt code, and setting the block here keeps that start from
        // running.
        if (HitTest(hero) && draw > 3 && m_phase != kPhaseSpin)
            SetCode(kCodeBlock);
        break;
    }
    default:
        break;
    }
    // The code is read again because the hit test above may have changed it: a slash that has just
    // turned into a block or a hurt no longer attacks in this update.
    switch (m_object.m_codeState) {
    case kCodeSlash1:
    case kCodeSlash2:
    case kCodeKnockDown:
    case kCodeSpin: {
        const bool knockDown = m_object.m_codeState == kCodeKnockDown;
        u8 kind = knockDown ? WembitObj::kAttackKnockDown : WembitObj::kAttackHit;
        // Counts 1 and 2 are the first two slashes of a combo, which leave the hero open for the
        // next one. The third runs with the count back at 10 and lands as a plain hit.
        if (m_comboCounter <= 2)
            kind = WembitObj::kAttackHitStayOpen;
        // A spin that lands is cut short: the next update still finds 90 > 90 false and raises the
        // count to 91, and the one after that ends the spin.
        if (Attack(hero, knockDown ? 0 : 1, kind) && m_object.m_codeState == kCodeSpin)
            m_spinCounter = 90;
        break;
    }
    default:
        break;
    }
    Move(camera, camera);
    DrawWithShadow(camera);
    Damp();
    ClampToScreen(camera);
}

void TicklerObj::Draw(Vec2D*) {
    m_object.Draw();
    m_shadow->GetObject().Draw();
}

// In the first two phases a running m_attackDelay refuses the attack and leaves the code as it
// was. The last phase ignores the delay. Four draws in six give the first slash in the opening
// phase and the second slash in the last one.
u8 TicklerObj::AttackWem() {
    const u32 r = Math::Rand(6);
    switch (m_phase) {
    case kPhaseSlashes:
        if (m_attackDelay != 0)
            return 0;
        SetCode(r <= 3 ? kCodeSlash1 : kCodeSlash2);
        return 1;
    case kPhaseCombo:
        if (m_attackDelay != 0)
            return 0;
        SetCode(kCodeKnockDown);
        return 1;
    default:
        SetCode(r <= 3 ? kCodeSlash2 : kCodeSlash1);
        return 1;
    }
}

void TicklerObj::StartCodeState(WembitObj* hero) {
    const u8 code = m_object.m_codeState;
    m_stateFrames = 0;
    if (code != kCodeHurt)
        m_hurtGuard = 0;
    switch (code) {
    case kCodeSlash1:
        Sound(kSwing);
        SetSeq(kSeqSlash1);
        break;
    case kCodeSlash2:
        Sound(kSwing);
        SetSeq(kSeqSlash2);
        break;
    case kCodeSpin:
        Sound("A_SX_TicklerSpinningAttack_6.ogg");
        SetSeq(kSeqSpin);
        break;
    case kCodeHurt:
        // A hit cancels any pause under way, so the boss can act as soon as it stands again.
        m_restDelay = 0;
        if (boss::TakeHit(*this, hero) > 0) {
            SetSeq(kSeqHurt);
            Sound(kGetHit);
        } else {
            // The reward is paid here, in the start of the hurt code, which runs once for a hit.
            // The knock-out's own start follows in the next update.
            SetCode(kCodeKnockedOut);
            Sound(kGetHit);
            boss::PayKnockOut(*this, hero);
        }
        break;
    case kCodeKnockedOut:
        Sound("A_SX_TicklerKnockedDown_6.ogg");
        SetSeq(kSeqKnockedOut);
        gGlobalUser.ChangeSpecial(2);
        break;
    case kCodePhaseChange:
        SetSeq(kSeqPhaseChange);
        gGlobalUser.ChangeScore(10);
        gGlobalUser.ChangeSpecial(2);
        break;
    default:
        enemy::StartCodeSequence(m_object, code, kCodeSequences);
        break;
    }
}

void TicklerObj::EndCodeState() {
    const u8 left = m_object.m_prevCodeState;
    if (left == kCodeBlock || left == kCodeHurt)
        m_hurtGuard = 0;
}

bool TicklerObj::Chase() {
    // Kept: after the combo's last slash its 90-update delay runs out one
    // update before a 90-update chase would, so the next knock-down closes
    // that chase; the fight's timing is set by these counts.
    if (m_phase == kPhaseCombo) {
        if (m_chaseTimer > 0)
            --m_chaseTimer;
        if (m_chaseTimer == 0) {
            m_restDelay = 90;
            SetCode(kCodeStand);
            return true;
        }
    }
    // In the opening phase, one update in 90 on average breaks off the approach for a short rest,
    // provided the hero is less than 20 pixels beyond touch. The number is drawn in the other
    // phases too but has no effect there.
    const u32 r = Math::Rand(90);
    if (m_phase == kPhaseSlashes && r == 0 && Abs(m_heroXOffset) < Touch() + 20) {
        m_restDelay = 30;
        SetCode(kCodeStand);
        return true;
    }
    // Height is settled before an attack: while the feet are not level the boss moves up or down,
    // and it attacks when it is both level and near. With the hero's life at 0 it still follows
    // but does not strike. The sideways step below is separate, so it can move on both axes at
    // once.
    if (!Level())
        m_object.SetVelocityY(TowardFeet(kSpeed), false);
    else if (Near() && gGlobalUser.GetLife() > 0 && AttackWem() == 1)
        return true;
    if (!Near())
        m_object.SetVelocityX(Toward(kSpeed), false);
    return false;
}

void TicklerObj::StandOrMove() {
    if (m_phase == kPhaseCombo && gGlobalUser.GetLife() > 0) {
        // A knock-down that fells the hero sets the count to 1. The first slash raises it to 2 and
        // the second to 3, each followed by a delay of 8. Here 3 becomes 10 as the third slash
        // starts, and that slash ends with the long delay of 90. Counts outside 1 to 3 begin a new
        // chase, which leads to the next knock-down.
        if (m_comboCounter < 1 || m_comboCounter > 3) {
            m_chaseTimer = 90;
            SetCode(kCodeWalk);
        } else if (m_attackDelay == 0) {
            if (m_comboCounter == 3)
                m_comboCounter = 10;
            SetCode(Math::Rand(2) == 0 ? kCodeSlash1 : kCodeSlash2);
        }
        return;
    }
    const u32 r = Math::Rand(90);
    // Outside the combo phase, a boss in reach mostly retreats; ten draws in 90 send it walking
    // instead, if it still has to get level with the hero.
    if (Near()) {
        if (r < 10 && !Level()) {
            SetCode(kCodeWalk);
        } else {
            SetCode(kCodeBackAway);
            // Away from the hero on both axes for the whole back-away.
            m_object.SetVelocityX(static_cast<s16>(-Toward(kSpeed)), false);
            m_object.SetVelocityY(static_cast<s16>(-TowardFeet(kSpeed)), false);
        }
    } else if (r < 10 && Abs(m_heroXOffset) < 300) {
        // Out of reach it sets off after nine updates on average, and a hero 300 pixels away or
        // more is left alone.
        SetCode(kCodeWalk);
    }
}

bool TicklerObj::OwnSequenceDone() const {
    return m_object.m_prevSeqState == m_object.m_seqState && m_object.IsSequenceDone();
}

void TicklerObj::EndSlash() {
    const u8 seq = m_object.m_seqState;
    if (!OwnSequenceDone() || (seq != kSeqSlash1 && seq != kSeqSlash2))
        return;
    // A combo slash that ends moves the count on and leaves a short delay, which StandOrMove()
    // waits out before the next slash. Any other slash leaves 90 updates before the next attack,
    // or none in the last phase.
    if (m_phase == kPhaseCombo && m_comboCounter <= 2) {
        ++m_comboCounter;
        SetCode(kCodeStand);
        m_attackDelay = 8;
    } else {
        SetCode(kCodeStand);
        m_attackDelay = m_phase == kPhaseSpin ? 0 : 90;
    }
}

void TicklerObj::PhaseRules() {
    // Hit points are set back to the threshold, so a heavy hit cannot eat into the next phase: at
    // 12 points, a hit that leaves 8 starts the combo phase with 10. The order also means that a
    // hit from 12 to 4 does not skip that phase.
    if (m_phase == kPhaseSlashes && m_hitPoints <= 10) {
        m_phase = kPhaseCombo;
        m_hitPoints = 10;
        m_comboCounter = 10;
        m_chaseTimer = 0;
        SetCode(kCodePhaseChange);
    } else if (m_phase == kPhaseCombo && m_hitPoints <= 5) {
        m_phase = kPhaseSpin;
        m_hitPoints = 5;
        SetCode(kCodePhaseChange);
    } else if (m_phase == kPhaseSpin) {
        // It stays hurt until the countdown turns it to the spin.
        m_freeze = 30;
    } else {
        SetCode(kCodeStand);
    }
}

void TicklerObj::UpdateCodeState(WembitObj* hero) {
    ++m_stateFrames;
    if (m_attackDelay > 0)
        --m_attackDelay;
    if (m_restDelay > 0)
        --m_restDelay;
    const u8 code = m_object.m_codeState;
    // Speed is cleared on each update, so Chase() has to set it again to keep the boss moving. The
    // back-away is spared because its speed is set once, in StandOrMove(), and has to last.
    if (code != kCodeBackAway)
        m_object.SetVelocityXY(0, 0, false);
    // Set to 30 after a hurt in the last phase, this runs down over 29 updates and then starts the
    // spin. The early return keeps the hurt code from calling PhaseRules() again, which would
    // restart the count.
    if (m_freeze > 1) {
        if (--m_freeze == 1) {
            m_freeze = 0;
            SetCode(kCodeSpin);
        }
        return;
    }
    switch (code) {
    case kCodeStart:
        SetCode(kCodeStand);
        break;
    case kCodeStand:
        if (m_restDelay == 0)
            StandOrMove();
        break;
    case kCodeWalk:
        Chase();
        break;
    case kCodeBackAway: {
        const s16 dx = Abs(m_heroXOffset), touch = Touch();
        if (m_object.IsSequenceDone()) {
            SetCode(kCodeStand);
        } else if (dx > touch + 7 && dx < touch + 20) {
            // Between 7 and 20 pixels beyond touch, each update has one chance in twenty to attack
            // and one to stand. AttackWem() can still refuse because of its delay, and the retreat
            // then goes on.
            const u32 r = Math::Rand(20);
            if (r == 0) {
                if (gGlobalUser.GetLife() > 0)
                    AttackWem();
            } else if (r == 1) {
                SetCode(kCodeStand);
            }
        }
        break;
    }
    case kCodeSlash1:
    case kCodeSlash2:
        EndSlash();
        break;
    case kCodeBlock:
        // A hero in the middle of a combo keeps the guard up, since the count starts over on each
        // such update.
        if (hero->GetHeroObject()->m_codeState == WembitObj::kCodeCombo)
            m_blockCounter = 0;
        // The limit is drawn anew on each update, from 30 to 35, so without a combo the guard
        // drops between the 32nd and the 37th update.
        if (m_blockCounter++ > Math::Rand(6) + 30) {
            m_blockCounter = 0;
            SetSeq(kSeqUnblock);
        }
        if (m_object.IsSequenceDone() && m_object.m_seqState == kSeqUnblock) {
            m_hurtGuard = 0;
            SetCode(m_phase == kPhaseCombo ? kCodeKnockDown : kCodeSlash2);
        }
        break;
    case kCodeKnockDown:
        if (!m_object.IsSequenceDone())
            break;
        // The combo opens only if the hero is down when the knock-down ends. Otherwise the boss
        // rests, for a shorter time in the combo phase.
        if (hero->GetHeroObject()->m_codeState == WembitObj::kCodeKnockedDown) {
            m_comboCounter = 1;
            SetCode(Math::Rand(2) == 0 ? kCodeSlash1 : kCodeSlash2);
        } else {
            m_restDelay = m_phase == kPhaseCombo ? 30 : 90;
            SetCode(kCodeStand);
        }
        break;
    case kCodeSpin:
        // Left to itself the spin ends on its 92nd update. Until then it chases, and coming near
        // and level with a living hero turns it into a slash.
        if (m_spinCounter++ > 90) {
            m_spinCounter = 0;
            SetCode(kCodeStand);
        } else {
            Chase();
        }
        break;
    case kCodeHurt:
        if (OwnSequenceDone()) {
            m_hurtGuard = 0;
            PhaseRules();
        }
        break;
    case kCodeLying:
        // The start and the first update share one frame, so the count is already 1 there and the
        // body is removed on the 91st update.
        if (m_stateFrames > 90)
            m_remove = 1;
        break;
    case kCodePhaseChange:
        if (m_stateFrames > 59)
            SetCode(kCodeStand);
        break;
    default:
        break;
    }
}

void TicklerObj::StartSeqState() { enemy::StartSequence(m_object, kSequences); }

void TicklerObj::UpdateSeqState() {
    // The sequence was started earlier in the same update, so a finished one here is the knock-out
    // itself and not the animation before it.
    if (m_object.m_seqState == kSeqKnockedOut && m_object.IsSequenceDone())
        SetCode(kCodeLying);
}
