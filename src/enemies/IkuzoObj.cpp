/*
 * Drives one walking enemy from update to update: it measures the hero, runs the code state,
 * exchanges hits, then moves, draws and clamps. SetCode and SetSeq only record a request.
 * RunCodeStates acts on it through EndCodeState, StartCodeState and StartSeqState, then calls
 * UpdateCodeState, where the decisions are made from the hero's offsets, the attack reply and
 * random rolls. m_stepCounter is shared by the pause, the back-off and the lying still, and
 * m_direction carries the hero's side from a decision into the later states.
 */
#include "IkuzoObj.h"

#include "GlobalUser.h"
#include "Math.h"
#include "SeqTable.h"
#include "platformer/AutoStartTypes.h"

namespace {

// clang-format off
const ENEMY_TRAITS kIkuzo = {
    AutoStartType::kIkuzo,      // object ID
    5,                          // attack-manager kind
    60,                         // screen margin
    7,                          // hit points (super hero)
    5,                          // hit points (hero)
    IkuzoObj::kCodeHurt,        // hurt code
    IkuzoObj::kCodeKnockedOut,  // first knock-out code
    IkuzoObj::kCodeLieStill,    // last knock-out code
    1,                          // shadow size
    true,                       // shadow under x
    false,                      // follows hills
    false,                      // always side 1
};
// clang-format on

const s16 kSpeed = 60, kClimbSpeed = 30;  // pixels a second
// The three limits are compared differently: the pause ends on its 65th update, the back-off
// decides on its 25th, and lying still, counted from 0, sets the remove flag on its 62nd.
const u32 kPauseUpdates = 65, kBackOffUpdates = 24, kLieStillUpdates = 60;
const s16 kFarAway = 400, kRefusedFar = 150, kCeilingReach = 29;

typedef CommonSimpleObject::SEQUENCE SEQUENCE;
constexpr SEQUENCE seqIkuzoWalkBackwards[] = {
    {4, 50}, {4, 49}, {4, 48}, {4, 47}, {4, 46}, {4, 45}, {4, 44}, {4, 43}, {CommonSimpleObject::kSeqRestart, 0},
};
constexpr SEQUENCE seqIkuzoAtttack2[] = {
    {8, 4}, {8, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}, {CommonSimpleObject::kSeqHold, 0},
};
// Trigger 0 when it hits the ground.
constexpr SEQUENCE seqIkuzoKO[] = {
    {4, 32},
    {4, 33},
    {4, 34},
    {CommonSimpleObject::kSeqSetTrigger, 0},
    {4, 35},
    {4, 36},
    {CommonSimpleObject::kSeqHold, 0},
};
static_assert(enemy::PlaysWithin(seqIkuzoWalkBackwards, anim::ikuzo::kWalk));
static_assert(enemy::PlaysWithin(seqIkuzoAtttack2, anim::ikuzo::kDashPunch));
static_assert(enemy::PlaysWithin(seqIkuzoKO, anim::ikuzo::kKnockedOut));

// The sign of v changed between the two measures.
bool Crossed(s16 before, s16 now) { return (before > 0 && now < 0) || (before < 0 && now > 0); }

// clang-format off
const enemy::SeqEntry kSequences[] = {
    {IkuzoObj::kSeqWait, anim::ikuzo::kWait, true, nullptr},
    {IkuzoObj::kSeqApproach, anim::ikuzo::kWalk, true, nullptr},
    {IkuzoObj::kSeqBackOff, {}, false, seqIkuzoWalkBackwards},
    {IkuzoObj::kSeqPunch, anim::ikuzo::kPunch, false, nullptr},
    {IkuzoObj::kSeqDashPunch, {}, false, seqIkuzoAtttack2},
    {IkuzoObj::kSeqHurt, anim::ikuzo::kHurt, false, nullptr},
    {IkuzoObj::kSeqKnockedOut, {}, false, seqIkuzoKO},
    {IkuzoObj::kSeqLieStill, anim::ikuzo::kLieStill, true, nullptr},
};
// clang-format on

// Code states whose start only starts a sequence state.
// clang-format off
const enemy::CodeSeq kCodeSequences[] = {
    {IkuzoObj::kCodeLieStill, IkuzoObj::kSeqLieStill},
};
// clang-format on

}  // namespace

// A copy for users of the class; the constructor hands the base kIkuzo itself, which the base
// keeps by reference, so that table must have static lifetime.
const ENEMY_TRAITS IkuzoObj::kTraits = kIkuzo;

IkuzoObj::IkuzoObj(u16, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index)
    : EnemyObj(kIkuzo, anim, x, y, layer, gravity, index),
      m_prevHeroXOffset(0),
      m_prevHeroFootOffset(0),
      m_stepCounter(0),
      m_paused(0),
      m_stage(0),
      m_direction(0) {}

// Hides the base version. The old offsets must be saved before measuring, and a second call in one
// update would make both pairs equal, so Steer would miss a crossing.
void IkuzoObj::GetHeroCoords(WembitObj* hero) {
    m_prevHeroXOffset = m_heroXOffset;
    m_prevHeroFootOffset = m_heroFootOffset;
    EnemyObj::GetHeroCoords(hero);
}

void IkuzoObj::Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager, u16) {
    TakeTurn(camera, manager);
    GetHeroCoords(hero);
    // Codes 1 to 4 only: from the back-off on the facing stays fixed, so it retreats without
    // turning round.
    if (InCodes(kCodeWait, kCodeGoAround))
        m_object.SetFlipH(m_heroXOffset > 0);
    RunCodeStates(*this, hero, manager);
    // Tested after the states have run, so a state change just asked for already counts. A hit
    // replaces the code with kCodeHurt at once, which also stops the ikuzo's own punch below in
    // this update.
    if (m_object.m_codeState != kCodeStart && !InCodes(kCodeHurt, kCodeLieStill))
        HitTest(hero);
    if (m_object.m_codeState == kCodePunch)
        Attack(hero, 1, WembitObj::kAttackHit);
    else if (m_object.m_codeState == kCodeDashPunch)
        Attack(hero, 2, WembitObj::kAttackHit);
    MoveAndDraw(camera, camera);
    Damp();
    ClampToScreen(camera);
}

// Fixes the hero's side once. With the hero to the right the direction is 1: the back-off moves at
// -60, and a dash punch following it at +60, even if the hero has changed sides meanwhile.
void IkuzoObj::BackOff() {
    SetCode(kCodeBackOff);
    m_direction = m_heroXOffset > 0 ? 1 : -1;
    m_stepCounter = 0;
}

// On the update where an offset changes sign that axis keeps its old velocity, so the ikuzo
// overshoots by an update before turning. Offsets going 3, -1, -2 give +60, still +60, then -60.
void IkuzoObj::Steer() {
    if (!Crossed(m_prevHeroXOffset, m_heroXOffset))
        m_object.SetVelocityX(Toward(kSpeed), false);
    if (!Crossed(m_prevHeroFootOffset, m_heroFootOffset))
        m_object.SetVelocityY(TowardFeet(kSpeed), false);
}

void IkuzoObj::StartCodeState(WembitObj* hero, EnemyAttackManager* manager, u16) {
    const u8 code = m_object.m_codeState;
    switch (code) {
    case kCodeWait:
        m_object.SetVelocityXY(0, 0, false);
        SetSeq(kSeqWait);
        break;
    case kCodeApproach:
        m_object.SetVelocityXY(Toward(kSpeed), TowardFeet(kSpeed), false);
        SetSeq(kSeqApproach);
        break;
    case kCodeBackOff:
        // Setting x alone is enough: a back-off starts only from the wait, whose entry set both
        // axes to 0.
        m_object.SetVelocityX(static_cast<s16>(m_direction * -kSpeed), false);
        SetSeq(kSeqBackOff);
        break;
    case kCodePunch:
        m_object.SetVelocityXY(0, 0, false);
        Sound("A_SX_LargeEnemyPunch1_6.ogg");
        SetSeq(kSeqPunch);
        break;
    case kCodeDashPunch:
        m_object.SetVelocityX(static_cast<s16>(m_direction * kSpeed), false);
        Sound("A_SX_LargeEnemyPunch2_6.ogg");
        SetSeq(kSeqDashPunch);
        break;
    case kCodeHurt:
        m_object.SetVelocityXY(0, 0, false);
        // False means the hit knocked it out and the knock-out code is already asked for, so the
        // hurt sequence must not start.
        if (ResolveHurt(manager, hero, true)) {
            Sound("A_SX_LargeEnemyGetHit_6.ogg");
            SetSeq(kSeqHurt);
        }
        break;
    case kCodeKnockedOut:
        m_object.SetVelocityXY(0, 0, false);
        SetSeq(kSeqKnockedOut);
        break;
    default:
        // Closing in and going round are not in the table: they carry on with the velocity and
        // sequence the approach left.
        enemy::StartCodeSequence(m_object, code, kCodeSequences);
        break;
    }
    // The hurt state must keep the guard its hit set until the sequence ends; every other entry
    // opens it.
    if (code != kCodeHurt)
        m_hurtGuard = 0;
}

void IkuzoObj::GoAround() {
    const s16 touch = Touch(), reach20 = static_cast<s16>(touch + 20);
    switch (m_stage) {
    case kStageUp:
        if (Abs(m_heroFootOffset) <= kCeilingReach && m_object.TouchTop(0)) {
            SetCode(kCodeApproach);
            break;
        }
        m_stage = kStageAcross;
        m_direction = m_heroXOffset > 0 ? 1 : -1;
        m_object.SetVelocityXY(static_cast<s16>(m_direction * kSpeed), -kClimbSpeed, false);
        break;
    case kStageAcross: {
        if (m_heroXOffset == 0) {
            m_object.SetVelocityY(kClimbSpeed, false);
            SetSeq(kSeqBackOff);
        }
        // Across means past the hero by the touch distance plus 20. With half widths of 20 each
        // and a start on the left, the offset falls from positive to -60 before the descent
        // begins.
        const bool across = m_direction < 0 ? m_heroXOffset >= reach20 : m_heroXOffset <= -reach20;
        if (across) {
            m_stage = kStageDown;
            m_object.SetVelocityXY(0, kSpeed, false);
        }
        break;
    }
    case kStageDown:
        if (m_heroFootOffset <= 3 || m_object.TouchTop(0))
            SetCode(kCodeCloseIn);
        break;
    default:
        break;
    }
}

void IkuzoObj::UpdateCodeState(EnemyAttackManager*, u16) {
    const bool alive = gGlobalUser.GetLife() != 0;
    const s16 dx = Abs(m_heroXOffset);
    const s16 touch = Touch(), reach20 = static_cast<s16>(touch + 20), reach30 = static_cast<s16>(touch + 30);
    switch (m_object.m_codeState) {
    case kCodeStart:
        SetCode(kCodeWait);
        break;
    case kCodeWait:
        if (m_paused) {
            if (++m_stepCounter < kPauseUpdates)
                break;
            m_paused = 0;
            m_stepCounter = 0;
        }
        // With a touch distance of 40 and feet level, it approaches from 61 to 399 pixels, backs
        // off up to 40, and rolls for a punch or back-off from 41 to 60. Level but 400 or more
        // away, it stands still.
        if ((dx > reach20 && dx < kFarAway) || !Level()) {
            SetCode(kCodeApproach);
        } else if (dx <= touch) {
            BackOff();
        } else if (dx <= reach20) {
            const u32 punch = Math::Rand(75), backOff = Math::Rand(100);
            if (punch == 0 && alive)
                SetCode(kCodePunch);
            else if (backOff == 0)
                BackOff();
        }
        break;
    case kCodeApproach:
        // Giving up sets the pause, without which the wait could send it straight back to
        // approaching.
        if (Math::Rand(150) == 0 || (m_attackReply == 3 && dx > kRefusedFar)) {
            m_paused = 1;
            m_stepCounter = 0;
            SetCode(kCodeWait);
            break;
        }
        Steer();
        if (Level() && dx <= reach30) {
            // Swaps the granted side now and then. The test for at most 1 keeps a refusal, 3, out
            // of the subtraction.
            if (Math::Rand(20) == 0 && m_attackReply <= 1)
                m_attackReply = static_cast<u8>(1 - m_attackReply);
            // Side 0 is the hero's right and side 1 its left. A positive x offset puts the ikuzo
            // on the left, so reply 0 sends it round and reply 1 lets it close in.
            if (m_attackReply == 0) {
                const u32 r = Math::Rand(5);
                if (m_heroXOffset > 0) {
                    SetCode(kCodeGoAround);
                    m_stage = kStageUp;
                    // Must be set here, since going round has no entry of its own to set a
                    // velocity.
                    m_object.SetVelocityY(-kSpeed, false);
                } else {
                    SetCode(r == 0 && alive ? kCodePunch : kCodeCloseIn);
                }
            } else if (m_attackReply == 1) {
                if (Math::Rand(5) == 0 && alive) {
                    SetCode(kCodePunch);
                } else if (m_heroXOffset > 0) {
                    SetCode(kCodeCloseIn);
                } else {
                    SetCode(kCodeGoAround);
                    m_stage = kStageUp;
                    m_object.SetVelocityY(-kSpeed, false);
                }
            } else if (m_attackReply == 3) {
                SetCode(kCodeWait);
            }
        }
        break;
    case kCodeCloseIn:
        // Lasts a single update. The foot limit is 3 where the approach accepts 4, so an offset of
        // 4 leads back to approaching.
        SetCode(Abs(m_heroFootOffset) <= 3 && dx < reach30 ? kCodeWait : kCodeApproach);
        break;
    case kCodeGoAround:
        GoAround();
        break;
    case kCodeBackOff:
        if (++m_stepCounter <= kBackOffUpdates)
            break;
        if (dx <= reach20) {
            SetCode(Math::Rand(5) == 0 && alive ? kCodePunch : kCodeWait);
        } else if (Math::Rand(2) != 0) {
            SetCode(kCodeWait);
        } else if (alive) {
            // Without life no dash is asked for; the back-off goes on and rolls again next update.
            SetCode(kCodeDashPunch);
        }
        break;
    case kCodePunch:
    case kCodeDashPunch:
        AfterSequence(kCodeWait);
        break;
    case kCodeHurt:
        if (m_object.IsSequenceDone()) {
            m_hurtGuard = 0;
            SetCode(Math::Rand(5) == 0 && alive ? kCodePunch : kCodeWait);
        }
        break;
    case kCodeKnockedOut:
        SoundOnTrigger("A_SX_LargeEnemyKnockedDown_6.ogg");
        AfterSequence(kCodeLieStill);
        break;
    case kCodeLieStill:
        // Kept: the count goes on from a pause or back-off the knock-out cut
        // short, so such an ikuzo goes a little sooner; the game's timing.
        if (m_stepCounter > kLieStillUpdates)
            m_remove = 1;
        ++m_stepCounter;
        break;
    default:
        break;
    }
}

void IkuzoObj::EndCodeState() {
    // The previous code is still the state being left here, as RunCodeStates overwrites it only
    // afterwards. This also covers a hurt that ends in a knock-out.
    if (m_object.m_prevCodeState == kCodeHurt)
        m_hurtGuard = 0;
}

// Runs after StartCodeState, so a sequence asked for by an entry starts in the same update, while
// one asked for in UpdateCodeState starts in the next.
void IkuzoObj::StartSeqState() { enemy::StartSequence(m_object, kSequences); }
