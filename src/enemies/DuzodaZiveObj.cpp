/*
 * Runs a boss fight whose attacks change in three phases as the hit points fall. Each update
 * measures the hero, settles hits taken and given, enters a changed state through InitCodeState,
 * moves the object and lets UpdateCodeState decide what follows; a code chosen there is entered on
 * the next update. InitCodeState sets up a state's speed, damage and animation. StepIdle picks the
 * next attack from the phase, the bubbles thrown in the volley and the leaps made. The boss owns
 * its bubbles, updates them itself and frees them.
 */
#include "DuzodaZiveObj.h"

#include "GlobalUser.h"
#include "Math.h"
#include "SeqTable.h"
#include "platformer/AutoStartTypes.h"
#include "platformer/ExchangeSupport.h"
#include "platformer/FP_BubbleObj.h"
#include "platformer/ShadowObj.h"

namespace {

// clang-format off
const ENEMY_TRAITS kDuzodaZive = {
    AutoStartType::kDuzodaZive,    // object ID
    0,                             // attack-manager kind
    0,                             // screen margin
    22,                            // hit points (super hero)
    15,                            // hit points (hero)
    DuzodaZiveObj::kCodeHurt,      // hurt code
    DuzodaZiveObj::kCodeDefeated,  // first knock-out code
    DuzodaZiveObj::kCodeLie,       // last knock-out code
    5,                             // shadow size
    false,                         // shadow under x
    false,                         // follows hills
    true,                          // always side 1
};
// clang-format on

const u16 kSolidTypes[1] = {10};
const u16 kPlatformTypes[1] = {3};
const u8 kShadowSize = 5;

const char* const kBelch = "A_SX_GrossBelchAttack_6.ogg";

using Seq = CommonSimpleObject::SEQUENCE;
// clang-format off
// Throws its bubble on the tick that sets trigger 0.
constexpr Seq seqFpBubbleBurp[] = {
    {4, 24}, {4, 25}, {4, 26}, {CommonSimpleObject::kSeqSetTrigger, 0}, {4, 27}, {4, 28}, {4, 29},
    {CommonSimpleObject::kSeqHold, 0},
};
constexpr Seq seqFpSuckAttack[] = {
    {8, 9}, {8, 10}, {8, 11}, {8, 12}, {8, 13}, {8, 14}, {8, 15}, {8, 16}, {8, 17}, {8, 18},
    {CommonSimpleObject::kSeqHold, 0},
};
constexpr Seq seqFpBelchAttack[] = {
    {4, 20}, {4, 21}, {4, 22}, {4, 21}, {4, 22}, {4, 21}, {4, 22}, {4, 21}, {4, 22}, {4, 23},
    {CommonSimpleObject::kSeqHold, 0},
};
static_assert(enemy::PlaysWithin(seqFpBubbleBurp, anim::duzoda_zive::kBurp));
static_assert(enemy::PlaysWithin(seqFpSuckAttack, anim::duzoda_zive::kWind));
static_assert(enemy::PlaysWithin(seqFpBelchAttack, anim::duzoda_zive::kBelch));
// clang-format on

}  // namespace

const ENEMY_TRAITS DuzodaZiveObj::kTraits = kDuzodaZive;

// m_groundY keeps the y the boss is made at. The fall ends on that line and the shadow is drawn on
// it, so the boss must be created standing at its fighting height.
DuzodaZiveObj::DuzodaZiveObj(u16, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index)
    : BossObj(kDuzodaZive, anim, x, y, layer, gravity, index),
      m_decisionDelay(0),
      m_phase(1),
      m_heroDistX(0),
      m_heroDistY(0),
      m_heroOnRight(0),
      m_attackDamage(0),
      m_attackKind(0),
      m_bubbles{},
      m_bubblesAlive(0),
      m_volley(0),
      m_groundY(y),
      m_leapCount(0),
      m_leapDirection(0),
      m_shadowShown(0),
      m_windSound(0),
      m_announced{0, 0},
      m_pinned(0),
      m_closeFrames(0),
      m_stateFrames(0) {
    // So that the entry of code 0 runs on the first update.
    m_object.m_prevCodeState = kNoCode;
}

// Bubbles still in flight go with the boss. Empty slots hold null, which delete ignores.
DuzodaZiveObj::~DuzodaZiveObj() {
    for (FP_BubbleObj* b : m_bubbles)
        delete b;
}

bool DuzodaZiveObj::HeroAlive() { return gGlobalUser.GetLife() != 0; }

// The distances are boss minus hero in 1/4096 pixel, so a positive x means the hero is on the
// left. Boss at 200 and hero at 100 give 100 * 4096 = 409600 and m_heroOnRight 0. An equal x
// counts as the right.
void DuzodaZiveObj::SetPlayerDistVec(WembitObj* hero) {
    const CommonBgCollideObject* h = hero->GetHeroObject();
    m_heroDistX = static_cast<s32>(m_object.GetX() - h->GetX()) * 4096;
    m_heroDistY = static_cast<s32>(m_object.GetY() - h->GetY()) * 4096;
    m_heroOnRight = m_object.GetX() <= h->GetX() ? 1 : 0;
}

bool DuzodaZiveObj::CanMeleeAtk(WembitObj* hero) const {
    // Only the horizontal distance counts: a hero high above the boss is still in reach.
    const int d = hero->GetHeroObject()->GetX() - m_object.GetX();
    return (d < 0 ? -d : d) <= kReach;
}

void DuzodaZiveObj::SetMeleeAtk(WembitObj* hero) {
    SetCode(m_object.GetY() - 30 < hero->GetHeroObject()->GetY() ? kCodeSwipeHigh : kCodeSwipeLow);
}

void DuzodaZiveObj::DoCollision() { m_object.GenericDoCollideHill(kSolidTypes, 1, kPlatformTypes, 1, 0, 0); }

void DuzodaZiveObj::GotHit(WembitObj* hero) {
    // Saved before HitTest, which can change the codes. Putting both back lets a busy state run on
    // without being entered a second time.
    const u8 code = m_object.m_codeState, prev = m_object.m_prevCodeState;
    // The order matters: in these three states HitTest is not called at all, so no hit is recorded
    // before the fight starts or after it is won.
    if (code == kCodeStart || code == kCodeDefeated || code == kCodeLie || !HitTest(hero))
        return;
    // Of the states this boss runs, idle, the two rests, the gulp, the leap and the fall get past
    // this switch and lose hit points.
    switch (code) {
    case kCodeSwipeLow:
    case kCodeSwipeHigh:
    case kCodeBurp:
    case kCodeHurt:
    case kCodeChange:
    case kCodeWind:
    case kCodeBelch:
    case kCodeCrouch:
    case kCodeSlam:
        // Busy: the hit does no harm, and the next swing may try again.
        m_object.m_codeState = code;
        m_object.m_prevCodeState = prev;
        Sound("A_SX_SmallEnemyTrip_6.ogg");
        m_hurtGuard = 0;
        return;
    default:
        break;
    }
    // The damage must be limited before the subtraction, since the limit is the hit points left.
    // With 2 left, a hit of 3 counts as 2: it scores 10 for a hero without the gloves, leaves 0
    // and defeats the boss.
    const u8 damage = LimitedDamage();
    ScoreHit(hero, damage);
    m_hitPoints = static_cast<s16>(m_hitPoints - damage);
    m_object.m_codeState = m_hitPoints > 0 ? kCodeHurt : kCodeDefeated;
}

void DuzodaZiveObj::Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager) {
    SetPlayerDistVec(hero);
    if (!HeroSwinging(hero))
        m_swingGuard = 0;
    if (!hero->GetSidekick())
        m_sidekickGuard = 0;
    // Comes before the state entry below, so a hit that counts starts the hurt or defeated state
    // in this same update.
    GotHit(hero);
    // Uses the damage set when the current state was entered. A slam that lands also pins the
    // hero, which KeepAway reads at the end of the update.
    if (m_attackDamage != 0 && Attack(hero, m_attackDamage, m_attackKind) && m_object.m_codeState == kCodeSlam)
        m_pinned = 1;
    // m_prevCodeState is changed only after InitCodeState, which reads it to learn the state being
    // left. Setting the code already running does not restart it.
    if (m_object.m_codeState != m_object.m_prevCodeState) {
        InitCodeState();
        m_object.m_prevCodeState = m_object.m_codeState;
    }
    m_object.Update(camera, false);
    UpdateCodeState(hero);
    UpdateBubbles(camera, manager, hero);
    m_object.SetScreenCoords(camera);
    m_object.Draw();
    // Drawn at m_groundY and not at the object's bottom, so the shadow stays on the ground while
    // the boss is in the air.
    if (m_shadowShown)
        m_shadow->Update(camera, kShadowSize, static_cast<u16>(m_object.GetObjectCenterX()),
                         static_cast<u16>(m_groundY), m_object.GetSoftPriority(), true);
    const s16 vx = m_object.GetVelocityX();
    // Stops slow sideways drift. The leap's speed of 60 lies outside this band; a leap speed of 30
    // or less would be cancelled here.
    if (vx >= -30 && vx <= 30)
        m_object.SetVelocityX(0, false);
    if (m_object.m_codeState != kCodeDefeated && m_object.m_codeState != kCodeLie)
        ClampToScreenX(camera);
    KeepAway(hero);
}

// Pushes the hero, not the boss, out to kKeepAway pixels. The side is the one measured at the
// start of the update, so a hero who has crossed the boss since then is put back where he came
// from.
void DuzodaZiveObj::KeepAway(WembitObj* hero) {
    CommonBgCollideObject* h = hero->GetHeroObject();
    const int d = h->GetX() - m_object.GetX();
    // After a slam has landed the hero may stay close. The pin is dropped once he is farther off
    // than kKeepAway, and from then on he is pushed out again.
    if (d > kKeepAway || d < -kKeepAway)
        m_pinned = 0;
    const u8 code = m_object.m_codeState;
    // The range test relies on the leap and fall codes being numbered between crouch and slam.
    // During these the hero is not pushed, so the boss can come down on him.
    if ((code >= kCodeCrouch && code <= kCodeSlam) || m_pinned)
        return;
    if (m_heroOnRight && d < kKeepAway)
        h->SetX(static_cast<s16>(m_object.GetX() + kKeepAway));
    else if (!m_heroOnRight && d > -kKeepAway)
        h->SetX(static_cast<s16>(m_object.GetX() - kKeepAway));
}

void DuzodaZiveObj::UpdateBubbles(Vec2D* camera, EnemyAttackManager* manager, WembitObj* hero) {
    // By reference, so that the null is written into the slot itself and StepBurp can fill it
    // again. A bubble that sets m_remove during its own Update is deleted on the next pass.
    for (FP_BubbleObj*& b : m_bubbles) {
        if (!b)
            continue;
        if (b->m_remove) {
            delete b;
            b = nullptr;
            --m_bubblesAlive;
        } else {
            b->Update(camera, manager, hero);
        }
    }
}

void DuzodaZiveObj::Draw(Vec2D*) { m_object.Draw(); }

void DuzodaZiveObj::InitCodeState() {
    const u8 code = m_object.m_codeState;
    const u8 from = m_object.m_prevCodeState;
    // The fall keeps the sideways speed the leap gave it. Every other state starts from rest.
    if (code != kCodeLeap && code != kCodeFall)
        m_object.SetVelocityXY(0, 0, false);
    // Cleared on every entry and set again below by the attacking states, so an attack's damage
    // cannot carry over into the state after it.
    m_attackDamage = 0;
    if (code != kCodeHurt)
        m_hurtGuard = 0;
    GlobalUser& user = gGlobalUser;
    switch (code) {
    case kCodeIdle:
        // StepIdle tests the delay before UpdateCodeState lowers it, so 39 brings the next attack
        // on the 40th idle update. Within a volley 33 brings the second burp on the 34th.
        m_decisionDelay = m_volley ? 33 : 39;
        Frames(anim::duzoda_zive::kIdle, true);
        break;
    case kCodeSwipeLow:
    case kCodeSwipeHigh:
        m_attackDamage = 1;
        m_attackKind = WembitObj::kAttackHit;
        if (code == kCodeSwipeLow)
            Frames(anim::duzoda_zive::kSwipeLow, false);
        else
            Frames(anim::duzoda_zive::kSwipeHigh, false);
        break;
    case kCodeBurp:
        m_attackDamage = 1;
        m_attackKind = WembitObj::kAttackHit;
        m_object.InitCustomSequence(seqFpBubbleBurp);
        break;
    case kCodeRestLong:
        m_closeFrames = 0;
        // fall through
    case kCodeRestShort:
        m_stateFrames = 0;
        Frames(anim::duzoda_zive::kRest, true);
        break;
    case kCodeHurt:
        Sound("A_SX_RizeGetHit_6.ogg");
        // The phase never goes back. A hit from 11 to 10 starts phase 2; one from 11 straight to 5
        // goes to phase 3 and phase 2 is skipped.
        if (m_hitPoints <= 5)
            m_phase = 3;
        else if (m_hitPoints <= 10 && m_phase < 2)
            m_phase = 2;
        if (from == kCodeGulp)
            Frames(anim::duzoda_zive::kGulpHurt, false);
        else
            Frames(anim::duzoda_zive::kHurt, false);
        // Being hurt also bursts the bubbles in flight. Their slots stay taken until UpdateBubbles
        // finds m_remove set.
        for (FP_BubbleObj* b : m_bubbles)
            if (b)
                b->PopBubble();
        break;
    case kCodeChange:
        m_stateFrames = 0;
        user.ChangeScore(10);
        user.ChangeSpecial(2);
        Frames(anim::duzoda_zive::kChange, true);
        break;
    case kCodeWind:
        m_object.InitCustomSequence(seqFpSuckAttack);
        // The ID is kept so that the sound can be stopped when the wind sequence ends.
        m_windSound = OneShotSound("A_SX_WindSuckingInFiveSeconds_6.ogg");
        break;
    case kCodeGulp:
        m_stateFrames = 0;
        Frames(anim::duzoda_zive::kGulp, false, 68);
        break;
    case kCodeBelch:
        // Kept: the belch needs no contact and cannot be blocked, so it
        // lands wherever the hero stands. It is the fight's rule, not a
        // fault: the wind and the long gulp announce it, and a hit while
        // the boss gulps (the hurt from code 10) cuts it off.
        m_attackDamage = 1;
        m_attackKind = WembitObj::kAttackNoContactHit;
        m_object.InitCustomSequence(seqFpBelchAttack);
        Sound(kBelch);
        break;
    case kCodeCrouch:
        m_stateFrames = 0;
        m_shadowShown = 1;
        m_object.ChangeY(-1);
        Frames(anim::duzoda_zive::kCrouch, false);
        Sound("A_SX_HeavyAttackSwish1_6.ogg");
        if (m_leapCount == 0)
            m_leapDirection = m_heroOnRight;
        ++m_leapCount;
        break;
    case kCodeLeap:
        m_stateFrames = 0;
        Frames(anim::duzoda_zive::kLeap, true);
        m_object.SetVelocityXY(m_leapDirection ? 60 : -60, -400, false);
        break;
    case kCodeFall:
        // Replaces whatever upward speed is left, so the boss turns downward at once and does not
        // slow to a stop first.
        m_object.SetVelocityY(10, false);
        Frames(anim::duzoda_zive::kFall, false);
        break;
    case kCodeSlam:
        m_shadowShown = 0;
        m_attackDamage = 3;
        m_attackKind = WembitObj::kAttackHit;
        Frames(anim::duzoda_zive::kSlam, false);
        Sound("A_SX_ZiroBodySlam_6.ogg");
        break;
    case kCodeDefeated:
        Sound("A_SX_RizeKnockedDown_6.ogg");
        Frames(anim::duzoda_zive::kDefeated, false);
        // Paid on top of what GotHit has already scored for the last hit.
        user.ChangeScore(25);
        user.ChangeSpecial(2);
        break;
    case kCodeLie:
        m_stateFrames = 0;
        Frames(anim::duzoda_zive::kLie, true);
        break;
    default:
        break;
    }
}

void DuzodaZiveObj::UpdateCodeState(WembitObj* hero) {
    const bool done = m_object.IsSequenceDone();
    switch (m_object.m_codeState) {
    case kCodeStart:
        DoCollision();
        SetCode(kCodeIdle);
        break;
    case kCodeIdle:
        DoCollision();
        m_object.SetFlipH(m_heroOnRight != 0);
        // Renewed on every idle update, so the second and third leaps head for the side the hero
        // was on when the boss last stood idle.
        m_leapDirection = m_heroOnRight;
        StepIdle(hero);
        break;
    case kCodeSwipeLow:
    case kCodeSwipeHigh:
    case kCodeBelch:
        if (done) {
            if (m_object.m_codeState == kCodeBelch)
                m_decisionDelay = 39;
            SetCode(kCodeIdle);
        }
        break;
    case kCodeBurp:
        StepBurp(hero);
        break;
    case kCodeRestLong:
    case kCodeRestShort:
        ++m_stateFrames;
        // Counted before the test, so the long rest lasts 90 updates and the short one 60: 3 and 2
        // seconds at 30 updates a second.
        if (m_stateFrames > (m_object.m_codeState == kCodeRestLong ? 89u : 59u))
            SetCode(kCodeIdle);
        break;
    case kCodeHurt:
        if (done) {
            m_decisionDelay = 39;
            m_hurtGuard = 0;
            // Phases 2 and 3 use entries 0 and 1. The test for phase 2 has to come first, because
            // phase 1 would give the index -1.
            const bool unannounced = m_phase >= 2 && !m_announced[m_phase - 2];
            SetCode(unannounced ? kCodeChange : kCodeIdle);
        }
        break;
    case kCodeChange:
        // Here the count goes up after the test, so the change ends on its 92nd update. Marking
        // the phase as announced keeps later hurts from repeating it and its score.
        if (m_stateFrames == 91) {
            m_decisionDelay = 39;
            m_announced[m_phase - 2] = 1;
            SetCode(kCodeIdle);
        }
        ++m_stateFrames;
        break;
    case kCodeWind: {
        const s32 far = static_cast<s32>(85) * 4096;
        // Draws the hero in by 5 px an update while he is more than 85 px away. A positive
        // distance means he is on the left, so adding 5 moves him toward the boss.
        if (m_heroDistX > far || m_heroDistX < -far)
            hero->GetHeroObject()->ChangeX(m_heroDistX > 0 ? 5 : -5);
        if (done) {
            StopSound(m_windSound);
            SetCode(kCodeGulp);
        }
        break;
    }
    case kCodeGulp:
        ++m_stateFrames;
        // The gulp lasts 70 updates unless a hit ends it sooner.
        if (m_stateFrames > 69)
            SetCode(kCodeBelch);
        break;
    case kCodeCrouch:
        if (done)
            SetCode(kCodeLeap);
        break;
    case kCodeLeap:
        ++m_stateFrames;
        if (m_stateFrames > 30)
            SetCode(kCodeFall);
        break;
    case kCodeFall: {
        const s16 vy = m_object.GetVelocityY();
        // Speeds up by 10 an update to at most 300: 290 and 295 both become 300.
        m_object.SetVelocityY(vy + 10 > 300 ? 300 : static_cast<s16>(vy + 10), false);
        // The landing is a plain comparison with the stored line, as neither leap nor fall calls
        // DoCollision. Setting y takes back any overshoot, so repeated leaps do not sink the boss.
        if (m_object.GetY() >= m_groundY) {
            m_object.SetY(m_groundY);
            SetCode(kCodeSlam);
        }
        break;
    }
    case kCodeSlam:
        if (done)
            SetCode(kCodeIdle);
        break;
    case kCodeDefeated:
        if (done)
            SetCode(kCodeLie);
        break;
    case kCodeLie:
        ++m_stateFrames;
        if (m_stateFrames > 89)
            m_remove = 1;
        break;
    default:
        break;
    }
    // Runs in every state, not just idle.
    if (m_decisionDelay)
        --m_decisionDelay;
}

void DuzodaZiveObj::StepIdle(WembitObj* hero) {
    const bool alive = HeroAlive();
    // Once the delay is over an attack is chosen even if the hero is in reach. The swipes below
    // are therefore for the time spent waiting, and phase 2 has none.
    if (m_decisionDelay == 0 && alive) {
        if (m_phase == 1) {
            SetCode(kCodeBurp);
        } else if (m_phase == 2) {
            SetCode(kCodeWind);
        } else if (m_volley) {
            // In phase 3 a volley already begun is finished first. Then the count runs 0, 1, 2 for
            // three leaps, 3 gives a short rest and becomes 4, and 4 starts again from 0 with a
            // burp or a wind chosen at random.
            SetCode(kCodeBurp);
        } else if (m_leapCount < 3) {
            SetCode(kCodeCrouch);
        } else if (m_leapCount == 3) {
            m_leapCount = 4;
            SetCode(kCodeRestShort);
        } else {
            m_leapCount = 0;
            SetCode(Math::Rand(100) < 51 ? kCodeBurp : kCodeWind);
        }
        return;
    }
    if (!CanMeleeAtk(hero) || !alive)
        return;
    if (m_phase == 1) {
        // The count is not cleared when the hero steps away: the 31st close update in all brings a
        // swipe, and each later one does so at once, until a long rest sets it back to 0.
        if (++m_closeFrames > 30)
            SetMeleeAtk(hero);
    } else if (m_phase == 3) {
        SetMeleeAtk(hero);
    }
}

void DuzodaZiveObj::StepBurp(WembitObj* hero) {
    // Clearing the trigger below limits this to one bubble for each time it is set. If no slot is
    // free, nothing is thrown and m_volley stays, so the boss burps again after its next idle.
    if (m_object.GetSequenceTrigger(0)) {
        if (m_volley < 2) {
            for (u8 slot = 0; slot < kBubbleSlots; ++slot) {
                if (m_bubbles[slot])
                    continue;
                s16 l, r, t, b;
                m_object.GetCollisionRect(2, &l, &r, &t, &b, true);
                // The slot is also the bubble's arc.
                m_bubbles[slot] =
                    new FP_BubbleObj(1, anim::duzoda_zive::kBubbleFile, l, t, m_object.GetCollisionLayer(), slot, this);
                ++m_bubblesAlive;
                ++m_volley;
                break;
            }
        }
        Sound(kBelch);
        m_object.ClearSequenceTrigger(0);
    }
    const u16 frame = m_object.GetFrameNumber();
    // A hero in reach at either end of the animation is swiped at instead. m_volley is left alone,
    // so the volley goes on afterwards.
    if ((frame == anim::duzoda_zive::kBurp.first || frame == anim::duzoda_zive::kBurp.last) && CanMeleeAtk(hero)) {
        SetMeleeAtk(hero);
        return;
    }
    // The first bubble lets the sequence finish and returns to idle. The second ends the burp in
    // the update it is thrown and starts the long rest.
    if (m_volley >= 2) {
        m_volley = 0;
        SetCode(kCodeRestLong);
    } else if (m_object.IsSequenceDone()) {
        SetCode(kCodeIdle);
    }
}
