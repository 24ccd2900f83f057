/*
 * Drives a boss through three phases: swings on foot, then charges and rolls, then leaps that end
 * in a slam from above. Each frame Update measures the hero, sets the facing and lets
 * RunBossStates step the code states, then tests hits on the boss and by the boss, and draws.
 * StartCodeState gives a state its duration, velocity and attack values, UpdateCodeState and the
 * Step methods move the boss and pick the next state, and EndCodeState tidies up after the old
 * one. Losing all hit points in the first two phases leads to a change state, which raises m_phase
 * and refills them; in the third it leads to the knock-out. Durations and attack values outlive
 * their state, and some later states depend on that.
 */
#include "ZiroObj.h"

#include <cmath>

#include "Fru.h"
#include "GlobalUser.h"
#include "Math.h"
#include "SeqTable.h"
#include "platformer/AutoStartTypes.h"
#include "platformer/ExchangeSupport.h"

namespace {

// clang-format off
const ENEMY_TRAITS kZiro = {
    AutoStartType::kZiro,    // object ID
    0,                       // attack-manager kind
    0,                       // screen margin
    10,                      // hit points (super hero)
    7,                       // hit points (hero)
    ZiroObj::kCodeHurt0,     // hurt code
    ZiroObj::kCodeDefeated,  // first knock-out code
    ZiroObj::kCodeDefeated,  // last knock-out code
    2,                       // shadow size
    false,                   // shadow under x
    false,                   // follows hills
    true,                    // always side 1
};
// clang-format on

const char* const kSwishes[5] = {
    "A_SX_AttackSwish1_6.ogg",      "A_SX_AttackSwish2_6.ogg",      "A_SX_AttackSwish3_6.ogg",
    "A_SX_HeavyAttackSwish1_6.ogg", "A_SX_HeavyAttackSwish2_6.ogg",
};
const char* const kLargeGetHit = "A_SX_LargeEnemyGetHit_6.ogg";

// The slam's kind: tested against the body and never blocked.
const u8 kAttackBodySlam = 8;
const s32 kLeapHeight = 241;  // out of the view above
const float kLeapSpeed = 10.0f;

// clang-format off
const enemy::SeqEntry kSequences[] = {
    {ZiroObj::kSeqStand, anim::ziro::kStand, true, nullptr},
    {ZiroObj::kSeqWalk, anim::ziro::kWalk, true, nullptr},
    {ZiroObj::kSeqSwing1, anim::ziro::kSwing1, false, nullptr},
    {ZiroObj::kSeqSwing2, anim::ziro::kSwing2, false, nullptr},
    {ZiroObj::kSeqSwing3, anim::ziro::kSwing3, false, nullptr},
    {ZiroObj::kSeqPhaseChange1, anim::ziro::kPhaseChange1, false, nullptr},
    {ZiroObj::kSeqHurt, anim::ziro::kHurt, false, nullptr},
    {ZiroObj::kSeqHover, anim::ziro::kHover, true, nullptr},
    {ZiroObj::kSeqBallHurt, anim::ziro::kBallHurt, false, nullptr},
    {ZiroObj::kSeqCharge, anim::ziro::kCharge, true, nullptr},
    {ZiroObj::kSeqRollStart, anim::ziro::kRollStart, false, nullptr},
    {ZiroObj::kSeqRollSpare, anim::ziro::kRollSpare, false, nullptr},
    {ZiroObj::kSeqRoll, anim::ziro::kRoll, true, nullptr},
    {ZiroObj::kSeqDizzy, anim::ziro::kDizzy, true, nullptr},
    {ZiroObj::kSeqRest, anim::ziro::kRest, true, nullptr},
    {ZiroObj::kSeqHurtLow, anim::ziro::kHurtLow, false, nullptr},
    {ZiroObj::kSeqPhaseChange2, anim::ziro::kPhaseChange2, true, nullptr},
    {ZiroObj::kSeqLeap, anim::ziro::kLeap, false, nullptr},
    {ZiroObj::kSeqDrop, anim::ziro::kDrop, true, nullptr},
    {ZiroObj::kSeqSlam, anim::ziro::kSlam, false, nullptr},
    {ZiroObj::kSeqDefeated, anim::ziro::kDefeated, false, nullptr},
    {ZiroObj::kSeqLyingDefeated, anim::ziro::kLyingDefeated, true, nullptr},
};
// clang-format on

// Code states whose start only starts a sequence state.
// clang-format off
const enemy::CodeSeq kCodeSequences[] = {
    {ZiroObj::kCodeGloat, ZiroObj::kSeqStand},
    {ZiroObj::kCodeGloatBall, ZiroObj::kSeqDizzy},
};
// clang-format on

}  // namespace

const ENEMY_TRAITS ZiroObj::kTraits = kZiro;

ZiroObj::ZiroObj(u16, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index)
    : BossObj(kZiro, anim, x, y, layer, gravity, index),
      m_phase(0),
      m_drawCamera{0, 0},
      m_drawOffset{0, 0},
      m_attackDamage(0),
      m_attackKind(0),
      m_attackLanded(0),
      m_rolledIntoHero(0),
      m_slamLanded(0),
      m_vx(0.0f),
      m_vy(0.0f),
      m_xRemainder(0.0f),
      m_yRemainder(0.0f),
      m_stateFrames(0),
      m_duration(0),
      m_rollingSound(0),
      m_fromCode(0) {
    // Unseen until its first sequence starts.
    m_object.SetVisible(false);
}

// A boss removed mid-roll (the level left) must not leave its loop playing.
ZiroObj::~ZiroObj() { StopSound(m_rollingSound); }

bool ZiroObj::HeroAlive() const { return gGlobalUser.GetLife() != 0; }

// Sets a straight course at the hero's feet from the offsets measured this frame. The two calls
// swap their arguments, so each axis gets its own share of the speed. Nothing re-aims later in the
// same state, so a walk or charge can pass a hero who moves.
void ZiroObj::Aim(float speed) {
    m_vx = speed * GetFraction(m_heroXOffset, m_heroFootOffset);
    m_vy = speed * GetFraction(m_heroFootOffset, m_heroXOffset);
}

// Only the x part is turned round; y still heads for the hero's feet. Doubling the x offset in
// both calls gives the sideways escape more weight than the vertical drift.
void ZiroObj::AimAway(float speed) {
    m_vx = -speed * GetFraction(2 * m_heroXOffset, m_heroFootOffset);
    m_vy = speed * GetFraction(m_heroFootOffset, 2 * m_heroXOffset);
}

void ZiroObj::Update(Vec2D* camera, WembitObj* hero) {
    // Must come first: the facing, the gaps and the aiming below all use these offsets.
    GetHeroCoords(hero);
    // States that travel face the way they move, while standing, swinging and the first hurt face
    // the hero. A state not listed keeps the facing it had.
    switch (m_object.m_codeState) {
    case kCodeWalk:
    case kCodeHover:
    case kCodeCharge:
    case kCodeRoll:
    case 13:
    case kCodeSpringAway:
        m_object.SetFlipH(m_vx > 0.0f);
        break;
    case kCodeStand:
    case kCodeSwing:
    case kCodeHurt0:
        m_object.SetFlipH(m_heroXOffset > 0);
        break;
    default:
        break;
    }
    RunBossStates(*this, hero, m_fromCode);

    // Only the states listed here can be hurt through this test. The roll, the phase changes and
    // everything from leap to slam are left out, so a hit cannot break into them here.
    switch (m_object.m_codeState) {
    case kCodeStand:
    case kCodeWalk:
    case kCodeStepBack:
    case kCodeSwing:
    case kCodeRecover:
    case kCodeHover:
    case kCodeCharge:
    case 13:
    case kCodeDizzy:
    case kCodeRest1:
    case kCodeSpringAway:
    case kCodeSlideOff:
    case kCodeRest2:
    case kCodeRest3: {
        // Indexed by m_phase, which must stay within 0 to 2. The hurt code decides which change or
        // defeat follows, so the phase and the hit points have to be changed together.
        static const u8 kHurtByPhase[3] = {kCodeHurt0, kCodeHurt1, kCodeHurt2};
        BossHitTest(hero, kHurtByPhase[m_phase]);
        break;
    }
    default:
        break;
    }
    // Runs after the state step, so UpdateCodeState sees m_attackLanded one frame later. Each call
    // overwrites the result, which is why the roll and the slam save a hit in flags of their own.
    switch (m_object.m_codeState) {
    case kCodeSwing:
    case kCodeRoll:
    case kCodeSlam:
        m_attackLanded = Attack(hero, m_attackDamage, m_attackKind) ? 1 : 0;
        break;
    default:
        break;
    }

    MoveAndDrawOffset(camera, m_drawOffset, m_drawCamera);
    Damp();
    if (m_object.m_codeState != kCodeDefeated)
        ClampToScreenX(&m_drawCamera);
}

void ZiroObj::StartCodeState(WembitObj* hero) {
    const u8 code = m_object.m_codeState;
    // Restarts the clock that the state's durations and movement steps are counted from.
    m_stateFrames = 0;
    // A hurt state keeps the guard it was entered with; entering any other state clears it.
    if (code != kCodeHurt0 && code != kCodeHurt1 && code != kCodeHurt2)
        m_hurtGuard = 0;
    GlobalUser& user = gGlobalUser;
    switch (code) {
    case kCodeStand:
        // Gives 40 to 69 ticks. This wait only delays the walk; a hero within a gap of 10 is swung
        // at from tick 41, whatever was drawn.
        m_duration = Math::Rand(30) + 40;
        SetSeq(kSeqStand);
        break;
    case kCodeWalk:
        Aim(2.0f);
        SetSeq(kSeqWalk);
        break;
    case kCodeStepBack:
        SetSeq(kSeqStand);
        m_duration = Math::Rand(30) + 20;
        break;
    case kCodeSwing:
        m_attackDamage = 1;
        m_attackKind = WembitObj::kAttackHit;
        // Relies on the three swing sequences having consecutive values.
        SetSeq(static_cast<u8>(kSeqSwing1 + Math::Rand(3)));
        Sound(kSwishes[Math::Rand(5)]);
        break;
    case kCodeRecover:
        m_duration = Math::Rand(40) + 1;
        SetSeq(kSeqStand);
        break;
    case kCodeHurt0: {
        // Kept: not limited to the hit points left; the boss's score for a
        // strong hit relies on it, and the phase still only ends.
        const u8 damage = exchange::RecordDamage(m_attack);
        ScoreHit(hero, damage);
        m_hitPoints = static_cast<s16>(m_hitPoints - damage);
        SetSeq(kSeqHurt);
        Sound("A_SX_ZiroGetHit_6.ogg");
        break;
    }
    case kCodeChange1:
        user.ChangeScore(10);
        user.ChangeSpecial(2);
        SetSeq(kSeqPhaseChange1);
        break;
    case kCodeHover:
        m_duration = Math::Rand(60) + 60;
        // The hover never moves, so this speed only serves Update, which takes the facing from its
        // sign. The boss therefore keeps facing the side the hero was on when the hover began.
        m_vx = m_heroXOffset > 0 ? 1.0f : -1.0f;
        SetSeq(kSeqHover);
        break;
    case kCodeHurt1: {
        // Kept: not limited either, as in the first phase.
        const u8 damage = exchange::RecordDamage(m_attack);
        ScoreHit(hero, damage);
        m_hitPoints = static_cast<s16>(m_hitPoints - damage);
        Sound(kLargeGetHit);
        if (m_hitPoints > 2) {
            SetSeq(kSeqBallHurt);
        } else {
            SetSeq(kSeqHurtLow);
            ScoreKnockOut(hero);
        }
        break;
    }
    case kCodeCharge:
        m_attackDamage = 1;
        m_attackKind = WembitObj::kAttackHit;
        m_duration = 150;
        Aim(4.0f);
        SetSeq(kSeqCharge);
        break;
    case kCodeRoll:
        m_attackDamage = 2;
        m_attackKind = WembitObj::kAttackFromBehind;
        m_rolledIntoHero = 0;
        m_duration = 140;
        Aim(4.0f);
        // Coming out of a charge, the roll first plays its start sequence; UpdateSeqState switches
        // to the looping one when that is done.
        SetSeq(m_fromCode == kCodeCharge ? kSeqRollStart : kSeqRoll);
        // The loop does not end with the sequence, so the handle is kept for EndCodeState to stop
        // it on leaving the roll.
        m_rollingSound = LoopSound("A_SX_LargeRollingObjectLoop_6.ogg");
        break;
    case kCodeDizzy:
        m_duration = Math::Rand(60) + 60;
        SetSeq(kSeqDizzy);
        break;
    case kCodeRest1:
        m_duration = Math::Rand(80) + 80;
        SetSeq(kSeqRest);
        break;
    case kCodeSpringAway:
        m_duration = Math::Rand(15) + 30;
        AimAway(4.0f);
        SetSeq(kSeqCharge);
        break;
    case kCodeChange2:
        // The change itself is timed by the fixed 150 in UpdateCodeState. This value stays behind
        // and times the first homing, as neither the leap nor the homing sets a duration.
        m_duration = 150;
        user.ChangeScore(10);
        user.ChangeSpecial(2);
        SetSeq(kSeqPhaseChange2);
        break;
    case kCodeSlideOff:
        m_duration = Math::Rand(10) + 10;
        AimAway(2.0f);
        // Set once, because Update does not turn this state. With the hero on the right the flag
        // is false, the opposite of standing, so the boss slides off with its back to the hero.
        m_object.SetFlipH(m_heroXOffset <= 0);
        SetSeq(kSeqCharge);
        break;
    case kCodeHurt2: {
        const u8 damage = LimitedDamage();
        ScoreHit(hero, damage);
        m_hitPoints = static_cast<s16>(m_hitPoints - damage);
        Sound(kLargeGetHit);
        // With no hit points left the hurt sequence is skipped and the knock-out starts at once,
        // so the hurt state's own step only has survivors to deal with. One or two points left
        // show the low hurt, three or more the normal one.
        if (m_hitPoints < 1) {
            SetCode(kCodeDefeated);
        } else if (m_hitPoints < 3) {
            SetSeq(kSeqHurtLow);
            user.ChangeScore(5);
        } else {
            SetSeq(kSeqBallHurt);
        }
        break;
    }
    case kCodeLeap:
        SetSeq(kSeqLeap);
        Sound("A_SX_HeavyAttackSwish1_6.ogg");
        break;
    case kCodeHome:
        // Homing builds up its speed from rest. Without this, the velocity of an earlier slide and
        // its leftover fractions would push the boss off course.
        m_vx = m_vy = 0.0f;
        m_xRemainder = m_yRemainder = 0.0f;
        break;
    case kCodeDrop:
        // The slam sets no attack values of its own and strikes with these.
        m_attackDamage = 3;
        m_attackKind = kAttackBodySlam;
        m_slamLanded = 0;
        SetSeq(kSeqDrop);
        break;
    case kCodeSlam:
        SetSeq(kSeqSlam);
        Sound("A_SX_ZiroBodySlam_6.ogg");
        break;
    case kCodeRest2:
        m_duration = Math::Rand(80) + 80;
        SetSeq(kSeqRest);
        break;
    case kCodeRest3:
        m_duration = Math::Rand(60) + 60;
        SetSeq(kSeqDizzy);
        break;
    case kCodeDefeated:
        SetSeq(kSeqDefeated);
        Sound("A_SX_LargeEnemyKnockedDown_6.ogg");
        user.ChangeScore(5);
        user.ChangeSpecial(2);
        user.ChangeScore(50);
        break;
    default:
        enemy::StartCodeSequence(m_object, code, kCodeSequences);
        break;
    }
}

void ZiroObj::EndCodeState() {
    // Looks at the state being left, not the new one, so the rolling loop stops whichever way the
    // roll ends.
    switch (m_object.m_prevCodeState) {
    case kCodeHurt0:
    case kCodeHurt1:
    case kCodeHurt2:
        m_hurtGuard = 0;
        break;
    case kCodeRoll:
        StopSound(m_rollingSound);
        break;
    default:
        break;
    }
}

void ZiroObj::UpdateCodeState(WembitObj*) {
    ++m_stateFrames;
    const u32 t = Ticks();
    // Taken before the state moves the boss, so a test made after Move() still uses the distance
    // from the start of the frame.
    const int gap = Gap();
    const bool done = m_object.IsSequenceDone();
    switch (m_object.m_codeState) {
    case kCodeStart:
        SetCode(kCodeStand);
        break;
    case kCodeStand:
        if (!HeroAlive())
            SetCode(kCodeGloat);
        else if (gap > 10 && t > m_duration)
            SetCode(kCodeWalk);
        else if (gap <= 10 && t >= 41)
            SetCode(kCodeSwing);
        break;
    case kCodeWalk:
        Move();
        if (gap <= 10)
            SetCode(kCodeSwing);
        else if (t > 40 && Math::Rand(100) == 0)
            SetCode(kCodeStand);
        break;
    case kCodeStepBack:
        m_object.ChangeX(Toward(-1));
        if (!HeroAlive())
            SetCode(kCodeGloat);
        else if (t >= m_duration)
            SetCode(gap > 10 ? kCodeStand : kCodeSwing);
        break;
    case kCodeSwing:
        if (done)
            SetCode(kCodeRecover);
        break;
    case kCodeRecover:
        // Between swings, for 1 to 40 ticks, the boss lines up with the hero's feet. It then
        // swings again three times in four without checking the gap; the step back, one time in
        // four, is where distance counts again.
        if (t < m_duration)
            m_object.ChangeY(TowardFeet(1));
        else if (!HeroAlive())
            SetCode(kCodeGloat);
        else
            SetCode(Math::Rand(4) != 0 ? kCodeSwing : kCodeStepBack);
        break;
    case kCodeHurt0:
        if (done) {
            m_hurtGuard = 0;
            // Damage in this phase is not capped, so hit points can be below zero here and a test
            // for exactly zero would miss the change.
            SetCode(m_hitPoints > 0 ? kCodeStand : kCodeChange1);
        }
        break;
    case kCodeChange1:
        if (done) {
            // Done at the end of the sequence, just before the boss enters a state that can be
            // hit, so the next hit already uses the second phase's hurt code and full hit points.
            m_phase = 1;
            m_hitPoints = kPhaseHitPoints;
            SetCode(kCodeSpringAway);
        }
        break;
    case kCodeHover:
        if (!HeroAlive())
            SetCode(kCodeGloatBall);
        else if (gap <= 0)
            SetCode(kCodeSpringAway);
        else if (t >= m_duration)
            SetCode(kCodeCharge);
        break;
    case kCodeHurt1:
        if (done) {
            m_hurtGuard = 0;
            if (m_hitPoints <= 0)
                SetCode(kCodeChange2);
            else if (gap <= 90)
                SetCode(kCodeSpringAway);
            else
                SetCode(Math::Rand(3) != 0 ? kCodeCharge : kCodeHover);
        }
        break;
    case kCodeCharge:
        // The bounce comes before the move, so this frame's step already uses the new velocity.
        if (HitWall())
            BounceOffWall(m_vx, m_vy);
        Move();
        if (gap <= 90)
            SetCode(kCodeRoll);
        else if (t >= m_duration)
            SetCode(kCodeHover);
        break;
    case kCodeRoll:
        StepRoll();
        break;
    case kCodeDizzy:
    case kCodeRest1:
        if (!HeroAlive()) {
            SetCode(kCodeGloatBall);
        } else if (t >= m_duration) {
            // A near hero makes the boss spring away. Otherwise the two draws give a charge 3
            // times in 9, a hover 4 in 9 and a spring away 2 in 9.
            if (gap <= 90)
                SetCode(kCodeSpringAway);
            else if (Math::Rand(3) == 0)
                SetCode(kCodeCharge);
            else
                SetCode(Math::Rand(3) != 0 ? kCodeHover : kCodeSpringAway);
        }
        break;
    case kCodeSpringAway:
        StepSpringAway();
        break;
    case kCodeChange2:
        if (t >= 150) {
            m_phase = 2;
            m_hitPoints = kPhaseHitPoints;
            SetCode(kCodeLeap);
        }
        break;
    case kCodeSlideOff:
        Move();
        if (HitWall() || AtArenaEdge(m_vx) || t > m_duration)
            SetCode(kCodeRest3);
        break;
    case kCodeHurt2:
        if (done) {
            m_hurtGuard = 0;
            // Every hit survived in the third phase sends the boss straight back up, cutting short
            // the rest or slide it was caught in.
            SetCode(kCodeLeap);
        }
        break;
    case kCodeLeap:
        // Only the drawing offset rises; the object's own position stays down, where the homing
        // moves it. At 10 a tick, 24 ticks give 240, still short of 241, and the 25th ends the
        // leap at 250.
        m_drawOffset.y -= NextMovement(m_stateFrames, kLeapSpeed);
        if ((m_drawOffset.y < 0 ? -m_drawOffset.y : m_drawOffset.y) >= kLeapHeight)
            SetCode(kCodeHome);
        break;
    case kCodeHome:
        Home();
        // The duration is left over from the state before the leap: 150 after the phase change, 80
        // to 159 after a missed slam's rest, 60 to 119 after the rest that follows a slide. A hit
        // during the slide leaves just 10 to 19 ticks.
        if (t >= m_duration)
            SetCode(kCodeDrop);
        break;
    case kCodeDrop:
        m_drawOffset.y += NextMovement(m_stateFrames, kLeapSpeed);
        if ((m_drawOffset.y < 0 ? -m_drawOffset.y : m_drawOffset.y) <= 9) {
            if (m_attackLanded)
                m_slamLanded = 1;
            // The drop ends within 9 pixels of the ground; clearing the rest keeps the boss from
            // being drawn slightly off its real position from then on.
            m_drawOffset.y = 0;
            SetCode(kCodeSlam);
        }
        break;
    case kCodeSlam:
        // Remembers a hit from any frame of the slam, as the last frame's result alone could be a
        // miss. A slam that landed slides away from the hero, one that missed rests on the spot.
        if (m_attackLanded)
            m_slamLanded = 1;
        if (done)
            SetCode(m_slamLanded ? kCodeSlideOff : kCodeRest2);
        break;
    case kCodeRest2:
    case kCodeRest3:
        if (!HeroAlive())
            SetCode(kCodeGloatBall);
        else if (t >= m_duration)
            SetCode(kCodeLeap);
        break;
    case kCodeDefeated:
        if (t >= 91)
            m_remove = 1;
        break;
    // The gloating states have no case, so this method does not lead out of them once the hero's
    // life is 0.
    default:
        break;
    }
}

void ZiroObj::StepRoll() {
    const u32 t = Ticks();
    // Kept for the whole roll. Once the hero has been hit and is more than 10 away again, the roll
    // ends early in dizziness instead of running its full time.
    if (m_attackLanded)
        m_rolledIntoHero = 1;
    if (m_rolledIntoHero && Gap() > 10) {
        SetCode(kCodeDizzy);
        return;
    }
    // Ends the roll in this same frame: at tick 60 the duration drops from 140 to 60, the test
    // below fails and the boss does not move past the edge.
    if (AtArenaEdge(m_vx))
        m_duration = t;
    if (HitWall())
        BounceOffWall(m_vx, m_vy);
    if (t < m_duration)
        Move();
    else
        SetCode(m_rolledIntoHero ? kCodeDizzy : kCodeRest1);
}

void ZiroObj::StepSpringAway() {
    const u32 t = Ticks();
    if (!HeroAlive()) {
        SetCode(kCodeGloatBall);
        return;
    }
    if (HitWall()) {
        // An early wall only turns the boss back; from tick 30 on it becomes the start of a new
        // charge.
        if (t < 30) {
            BounceOffWall(m_vx, m_vy);
        } else {
            SetCode(kCodeCharge);
            return;
        }
    }
    if (t > m_duration) {
        SetCode(kCodeHover);
    } else if (AtArenaEdge(m_vx)) {
        if (Math::Rand(3) != 0) {
            // The nudge must come before the sign change, since it reads the old direction. Moving
            // left, the boss steps 4 to the right and then heads right, away from the edge it has
            // just met.
            m_object.ChangeX(m_vx < 0.0f ? 4 : -4);
            m_vx = -m_vx;
        } else {
            SetCode(kCodeCharge);
        }
    } else {
        Move();
    }
}

// Steers with inertia, one pass per tick, so the pull does not depend on the frame rate. The
// direction is worked out once and shared by all ticks of the frame.
void ZiroObj::Home() {
    const int ticks = fru::TicksInThisFrame(static_cast<long>(m_stateFrames));
    const float fx = GetFraction(m_heroXOffset, m_heroFootOffset);
    const float fy = GetFraction(m_heroFootOffset, m_heroXOffset);
    for (int i = 0; i < ticks; ++i) {
        // Close enough above the hero, the pull stops and the speed fades by 2% a tick, so the
        // boss drifts over its target rather than jerking back and forth.
        if (Abs(m_heroXOffset) <= m_ownHalfWidth && Abs(m_heroFootOffset) <= 10) {
            m_vx *= 0.98f;
            m_vy *= 0.98f;
            continue;
        }
        m_vx += 0.12f * fx;
        m_vy += 0.12f * fy;
        // Holds the speed near 2. With fx 1 and fy 0 it grows by 0.12 a tick to 2.04 on the 17th;
        // the square, about 4.16, is over 4, so it is cut to about 1.92. An axis within twice its
        // share is left alone, which lets the boss turn without losing useful speed.
        if (m_vx * m_vx + m_vy * m_vy > 4.0f) {
            if (std::fabs(m_vx) > 2.0f * std::fabs(fx))
                m_vx *= 0.94f;
            if (std::fabs(m_vy) > 2.0f * std::fabs(fy))
                m_vy *= 0.94f;
        }
    }
    m_object.ChangeX(static_cast<s16>(fru::CalcDistByTicks(m_vx, m_xRemainder, ticks)));
    m_object.ChangeY(static_cast<s16>(fru::CalcDistByTicks(m_vy, m_yRemainder, ticks)));
}

void ZiroObj::StartSeqState() {
    m_object.SetVisible(true);
    enemy::StartSequence(m_object, kSequences);
}

// Chains the two sequences that lead into another one. Other finished sequences are left as they
// are, because UpdateCodeState waits for them to be done.
void ZiroObj::UpdateSeqState() {
    if (!m_object.IsSequenceDone())
        return;
    if (m_object.m_seqState == kSeqRollStart)
        SetSeq(kSeqRoll);
    else if (m_object.m_seqState == kSeqDefeated)
        SetSeq(kSeqLyingDefeated);
}
