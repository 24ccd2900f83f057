/*
 * Drives a ground enemy that walks up to the hero, charges and retreats. Each update measures the
 * hero first, then runs the code states, then tests hits both ways, and last moves and draws, so
 * the result of a hit test is seen by the states one update later. StartCodeState fixes the signed
 * step and the sequence for a state, and UpdateCodeState moves by that step and decides when to
 * leave. The distances it compares are built on Touch(), the sum of the two half widths.
 */
#include "CarpObj.h"

#include "GlobalUser.h"
#include "SeqTable.h"
#include "platformer/AutoStartTypes.h"
#include "platformer/ExchangeSupport.h"
#include "platformer/ShadowObj.h"

namespace {

// clang-format off
const ENEMY_TRAITS kCarp = {
    AutoStartType::kCarp,      // object ID
    2,                         // attack-manager kind
    30,                        // screen margin
    6,                         // hit points (super hero)
    4,                         // hit points (hero)
    CarpObj::kCodeHurt,        // hurt code
    CarpObj::kCodeKnockedOut,  // first knock-out code
    CarpObj::kCodeLieStill,    // last knock-out code
    1,                         // shadow size
    false,                     // shadow under x
    false,                     // follows hills
    true,                      // always side 1
};
// clang-format on

const s8 kWalkStep = 2, kChargeStep = 3;
// Compared with StateTime(), which is twice m_stateFrames and so is even: 121 is first passed at
// 122, when m_stateFrames is 61, and 60 is reached when it is 30.
const u32 kChargeTime = 121, kGuardTime = 60, kBackAwayTime = 50;
const u32 kLieStillUpdates = 68;
const s16 kArenaWidth = 320;

typedef CommonSimpleObject::SEQUENCE SEQUENCE;
constexpr SEQUENCE seqCarpBlock[] = {
    {4, 8},
    {4, 9},
    {CommonSimpleObject::kSeqRestart, 0},
};
// Trigger 0 when it hits the ground.
constexpr SEQUENCE seqCarpKnockdown[] = {
    {4, 21}, {4, 22}, {4, 23}, {CommonSimpleObject::kSeqSetTrigger, 0}, {4, 24}, {4, 25}, {4, 26},
    {4, 27}, {4, 28}, {4, 29}, {CommonSimpleObject::kSeqHold, 0},
};
constexpr SEQUENCE seqCarpKnockout[] = {
    {4, 30},
    {4, 31},
    {4, 32},
    {CommonSimpleObject::kSeqSetTrigger, 0},
    {4, 33},
    {4, 34},
    {CommonSimpleObject::kSeqHold, 0},
};
// These tie the hand-written sequences to the animation ranges at compile time, so a change to
// either that no longer fits stops the build.
static_assert(enemy::PlaysWithin(seqCarpBlock, anim::carp::kGuard));
static_assert(enemy::PlaysWithin(seqCarpKnockdown, anim::carp::kFallOver));
static_assert(enemy::PlaysWithin(seqCarpKnockout, anim::carp::kKnockedOut));

// clang-format off
const enemy::SeqEntry kSequences[] = {
    {CarpObj::kSeqIdle, anim::carp::kIdle, true, nullptr},
    {CarpObj::kSeqApproach, anim::carp::kWalk, true, nullptr},
    {CarpObj::kSeqCharge, anim::carp::kCharge, true, nullptr},
    {CarpObj::kSeqHurt, anim::carp::kHurt, false, nullptr},
    {CarpObj::kSeqGuard, {}, false, seqCarpBlock},
    {CarpObj::kSeqFallOver, {}, false, seqCarpKnockdown},
    {CarpObj::kSeqKnockedOut, {}, false, seqCarpKnockout},
    {CarpObj::kSeqLieStill, anim::carp::kLieStill, true, nullptr},
};
// clang-format on

// Code states whose start only starts a sequence state.
// clang-format off
const enemy::CodeSeq kCodeSequences[] = {
    {CarpObj::kCodeIdle, CarpObj::kSeqIdle},
    {CarpObj::kCodeWait, CarpObj::kSeqIdle},
    {CarpObj::kCodeGuard, CarpObj::kSeqGuard},
    {CarpObj::kCodeFallOver, CarpObj::kSeqFallOver},
    {CarpObj::kCodeKnockedOut, CarpObj::kSeqKnockedOut},
};
// clang-format on

}  // namespace

const ENEMY_TRAITS CarpObj::kTraits = kCarp;

CarpObj::CarpObj(u16, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index)
    : EnemyObj(kCarp, anim, x, y, layer, gravity, index),
      m_stateFrames(0),
      m_drawCamera{0, 0},
      m_drawOffset{0, 0},
      m_chargeLanded(0),
      m_step(0),
      m_knockOutCounter(0) {}

// Has to run before the code states in each update: Touch(), StepInArena and the distance tests
// all read what it stores. The foot offset is positive when the hero's rectangle ends lower on the
// screen than the carp's.
void CarpObj::GetHeroCoords(WembitObj* hero) {
    exchange::HeroCoords c;
    exchange::MeasureHero(m_object, hero, c, 0);
    m_heroXOffset = c.dx;
    m_heroFootOffset = static_cast<s16>(c.heroBottom - m_object.GetCollisionRectBottom(0));
    m_ownHalfWidth = c.halfSizes[0];
    m_heroHalfWidth = c.halfSizes[2];
}

void CarpObj::Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager, u16) {
    TakeTurn(camera, manager);
    GetHeroCoords(hero);
    const u8 code = m_object.m_codeState;
    // Idle, the carp turns with the hero. Walking or charging, it faces the way m_step points, and
    // that sign is fixed on entry, so a hero who gets past it does not turn it round in
    // mid-charge. The remaining codes keep the facing they began with.
    if (code == kCodeIdle)
        m_object.SetFlipH(m_heroXOffset > 0);
    else if (InCodes(kCodeApproach, kCodeCharge))
        m_object.SetFlipH(m_step > 0);
    RunCodeStates(*this, hero, manager);
    ++m_stateFrames;
    // Hurt, guard, fall-over, knocked-out and lie-still make no hit test, so the carp cannot be
    // struck again before its guard has run out.
    if (InCodes(kCodeIdle, kCodeWait))
        HitTest(hero);
    // Set after the states have run, so a charge that lands now is ended by kCodeCharge in the
    // next update.
    if (m_object.m_codeState == kCodeCharge)
        m_chargeLanded = Attack(hero, 2, WembitObj::kAttackHit) ? 1 : 0;
    OffsetCamera(camera, m_drawOffset, m_drawCamera);
    Move(camera, &m_drawCamera);
    // Lying still it keeps its shadow; only the fall hides it.
    m_object.Draw();
    if (m_object.m_codeState != kCodeKnockedOut)
        m_shadow->Update(camera, m_traits.shadowSize, static_cast<u16>(m_object.GetObjectCenterX()),
                         static_cast<u16>(m_object.GetObjectBottomY()), m_object.GetSoftPriority(), true);
    Damp();
    ClampToScreen(&m_drawCamera);
}

// The limits apply to the object's centre. With a left limit of 0 and a half width of 20 they are
// 20 and 300: a step of 3 from 298 gives 301, is pulled back to 300 and returns true. Only the
// limit on the side of the step is tested, so a step of 0 returns false.
bool CarpObj::StepInArena(s16 step) {
    m_object.ChangeX(step);
    // Kept: a level with no left wall never moves the arena's left limit, so
    // there the carp stays in the first 320 pixels of the level whatever the
    // view shows; the levels' arenas are laid out for it.
    const s16 left = static_cast<s16>(gGlobalUser.m_leftLimit + m_ownHalfWidth);
    const s16 right = static_cast<s16>(gGlobalUser.m_leftLimit + kArenaWidth - m_ownHalfWidth);
    const s16 x = m_object.GetObjectCenterX();
    if (step < 0 && x <= left) {
        m_object.ChangeX(static_cast<s16>(left - x));
        return true;
    }
    if (step > 0 && x >= right) {
        m_object.ChangeX(static_cast<s16>(right - x));
        return true;
    }
    return false;
}

void CarpObj::ShowSeq(u8 seq) {
    if (m_object.m_seqState != seq)
        SetSeq(seq);
}

void CarpObj::Wait(s16 dx, s16 touch) {
    // With touch at 50, a dx of 89 backs off, 90 to 170 stands and 171 comes nearer. The gap
    // between the two limits keeps the carp from switching between back and forth on every update.
    if (dx < touch + 40) {
        StepInArena(static_cast<s16>(-Toward(1)));
        ShowSeq(kSeqApproach);
    } else if (dx <= touch + 120) {
        ShowSeq(kSeqIdle);
    } else {
        StepInArena(Toward(1));
        if (Abs(m_heroFootOffset) > 4)
            m_object.ChangeY(TowardFeet(1));
        ShowSeq(kSeqApproach);
    }
}

void CarpObj::StartCodeState(WembitObj* hero, EnemyAttackManager* manager, u16) {
    const u8 code = m_object.m_codeState;
    m_stateFrames = 0;
    switch (code) {
    case kCodeApproach:
        // The direction is taken once, here, and not renewed while the state lasts. Backing away
        // uses the same speed with the sign turned.
        m_step = static_cast<s8>(Toward(kWalkStep));
        SetSeq(kSeqApproach);
        break;
    case kCodeBackAway:
        m_step = static_cast<s8>(-Toward(kWalkStep));
        SetSeq(kSeqApproach);
        break;
    case kCodeCharge:
        m_step = static_cast<s8>(Toward(kChargeStep));
        // Kept: the landing flag is cleared at every charge's entry, not only
        // when the carp is made. A landed charge leaves it set, and without
        // the clearing every later charge would end on its first update and
        // the carp would never reach the hero again.
        m_chargeLanded = 0;
        SetSeq(kSeqCharge);
        break;
    case kCodeHurt:
        Sound("A_SX_LargeEnemyGetHit_6.ogg");
        if (ResolveHurt(manager, hero, true)) {
            // At exactly 1 hit point the fall replaces the hurt sequence. When ResolveHurt returns
            // false, neither is started here.
            if (m_hitPoints == 1)
                SetCode(kCodeFallOver);
            else
                SetSeq(kSeqHurt);
        }
        break;
    case kCodeLieStill:
        SetSeq(kSeqLieStill);
        m_knockOutCounter = 0;
        break;
    default:
        enemy::StartCodeSequence(m_object, code, kCodeSequences);
        break;
    }
    // The guard has to outlast the entry of the hurt state itself. Entering another state clears
    // it, so that the carp can be hurt again.
    if (code != kCodeHurt)
        m_hurtGuard = 0;
}

void CarpObj::UpdateCodeState(EnemyAttackManager*, u16) {
    const bool alive = gGlobalUser.GetLife() != 0;
    const s16 dx = Abs(m_heroXOffset);
    const s16 touch = Touch();
    const u32 t = StateTime();
    switch (m_object.m_codeState) {
    case kCodeStart:
        SetCode(kCodeIdle);
        break;
    case kCodeIdle:
        // With touch at 50, a hero within 70 px makes it back away, and one at 71 to 169 px brings
        // it on if the foot lines are at most 39 px apart. Otherwise it stays idle.
        if (dx <= touch + 20)
            SetCode(kCodeBackAway);
        else if (Abs(m_heroFootOffset) <= 39 && dx < touch + 120)
            SetCode(kCodeApproach);
        break;
    case kCodeApproach:
        // The foot line is closed 1 px an update, whatever the distance in x, until it is within 4
        // px. As dx was measured before this step, the choice below rests on the position at the
        // start of the update.
        if (Abs(m_heroFootOffset) > 4)
            m_object.ChangeY(TowardFeet(1));
        if (dx > touch + 40 && dx < touch + 120)
            StepInArena(m_step);
        if (dx <= touch + 40) {
            // Reply 3 means no attack slot was granted, so it waits instead of charging. With the
            // hero dead and no such reply it stays in this state without stepping in x.
            if (m_attackReply == 3)
                SetCode(kCodeWait);
            else if (alive)
                SetCode(kCodeCharge);
        } else if (dx >= touch + 120) {
            SetCode(kCodeIdle);
        }
        break;
    case kCodeBackAway: {
        const bool edge = StepInArena(m_step);
        // Ends at the arena's edge, after 61 counted updates at the latest, or from the 26th on
        // once the hero is more than touch + 80 away.
        if (t >= kChargeTime || (t > kBackAwayTime && dx > touch + 80) || edge)
            SetCode(kCodeIdle);
        break;
    }
    case kCodeCharge: {
        bool edge = false;
        // Steps are taken while m_stateFrames is 0 to 60, so a charge covers at most 61 * 3 = 183
        // px. One stopped by the arena's edge goes to idle, since backing away is for a charge
        // that landed or ran out of time.
        if (t < kChargeTime && !m_chargeLanded)
            edge = StepInArena(m_step);
        if (edge)
            SetCode(kCodeIdle);
        else if (t >= kChargeTime || m_chargeLanded)
            SetCode(kCodeBackAway);
        break;
    }
    case kCodeWait:
        // The reply is looked at again on every update, so the charge starts as soon as it is no
        // longer 3 and the hero is alive.
        if (m_attackReply != 3 && alive)
            SetCode(kCodeCharge);
        else
            Wait(dx, touch);
        break;
    case kCodeHurt:
        RecoverAfterSequence(kCodeGuard);
        break;
    case kCodeGuard:
        if (t >= kGuardTime)
            SetCode(kCodeApproach);
        break;
    case kCodeFallOver:
        SoundOnTrigger("A_SX_Collapse_6.ogg");
        AfterSequence(kCodeBackAway);
        break;
    case kCodeKnockedOut:
        SoundOnTrigger("A_SX_LargeEnemyKnockedDown_6.ogg");
        AfterSequence(kCodeLieStill);
        break;
    case kCodeLieStill:
        // Tested before the count goes up: the counter starts at 0 and reads 68 on the 69th update
        // of the state, which asks for the removal.
        if (m_knockOutCounter >= kLieStillUpdates)
            m_remove = 1;
        ++m_knockOutCounter;
        break;
    default:
        break;
    }
}

void CarpObj::EndCodeState() {
    // Looks at the state being left, so it must be called while m_prevCodeState still holds that
    // code.
    if (m_object.m_prevCodeState == kCodeHurt)
        m_hurtGuard = 0;
}

void CarpObj::StartSeqState() { enemy::StartSequence(m_object, kSequences); }
