/*
 * Runs one enemy on two levels of state: code states decide what it does, and they start sequence
 * states that pick the frames to play. Update is the hub: it takes a turn from the attack manager,
 * measures the hero, lets RunCodeStates run the code state, then tests hits, attacks and moves by
 * whatever state results. A hero's hit travels through m_attack, which HitTest fills and the start
 * of kCodeHurt settles through ResolveHurt. The guards inherited from EnemyObj keep one swing from
 * counting twice, both when the eel is hit and when Zap strikes back.
 */
#include "EelObj.h"

#include "GlobalUser.h"
#include "Math.h"
#include "SeqTable.h"
#include "platformer/AutoStartTypes.h"
#include "platformer/ExchangeSupport.h"

namespace {

// clang-format off
const ENEMY_TRAITS kEel = {
    AutoStartType::kEel,      // object ID
    3,                        // attack-manager kind
    60,                       // screen margin
    4,                        // hit points (super hero)
    3,                        // hit points (hero)
    EelObj::kCodeHurt,        // hurt code
    EelObj::kCodeKnockedOut,  // first knock-out code
    EelObj::kCodeLieStill,    // last knock-out code
    1,                        // shadow size
    true,                     // shadow under x
    false,                    // follows hills
    true,                     // always side 1
};
// clang-format on

const s16 kSpeed = 75;  // pixels a second

// Walking backwards: the walk's frames the other way round.
constexpr CommonSimpleObject::SEQUENCE seqEelWalkBackwards[] = {
    {4, 64}, {4, 63}, {4, 62}, {4, 61}, {4, 60}, {4, 59}, {4, 58}, {4, 57}, {CommonSimpleObject::kSeqRestart, 0},
};
// Checked at compile time: the table's frames, 64 down to 57, must lie within the walk's 55 to 64.
// Moving the walk's range away from them stops the build.
static_assert(enemy::PlaysWithin(seqEelWalkBackwards, anim::eel::kWalk));

// clang-format off
const enemy::SeqEntry kSequences[] = {
    {EelObj::kSeqWait, anim::eel::kWait, true, nullptr},
    {EelObj::kSeqApproach, anim::eel::kWalk, true, nullptr},
    {EelObj::kSeqBackOff, {}, false, seqEelWalkBackwards},
    {EelObj::kSeqPunch1, anim::eel::kPunch1, false, nullptr},
    {EelObj::kSeqPunch2, anim::eel::kPunch2, false, nullptr},
    {EelObj::kSeqHurt, anim::eel::kHurt, false, nullptr},
    {EelObj::kSeqFall, anim::eel::kFall, false, nullptr},
    {EelObj::kSeqLieElectrified, anim::eel::kLieElectrified, true, nullptr},
    {EelObj::kSeqGetUp, anim::eel::kGetUp, false, nullptr},
    {EelObj::kSeqKnockedOut, anim::eel::kKnockedOut, false, nullptr},
    {EelObj::kSeqLieStill, anim::eel::kLieStill, true, nullptr},
};
// clang-format on

// Code states whose start only starts a sequence state.
// clang-format off
const enemy::CodeSeq kCodeSequences[] = {
    {EelObj::kCodeApproach, EelObj::kSeqApproach},
    {EelObj::kCodeFall, EelObj::kSeqFall},
    {EelObj::kCodeGetUp, EelObj::kSeqGetUp},
};
// clang-format on

}  // namespace

const ENEMY_TRAITS EelObj::kTraits = kEel;

// The first argument goes unused, as the object ID comes from the traits row. The steering point
// starts at 0, 0 and means nothing until GetAICoords has run.
EelObj::EelObj(u16, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index)
    : EnemyObj(kEel, anim, x, y, layer, gravity, index),
      m_stateTimer(0),
      m_zapCounter(0),
      m_drift(0),
      m_targetY(0),
      m_facing(0),
      m_facingCounter(0),
      m_zap(0),
      m_heroCentreX(0),
      m_heroBottom(0) {}

// Stores a snapshot, so it has to be called again once the hero has moved. The centre is halved in
// whole pixels: a box from 100 to 131 gives 115.
void EelObj::GetAICoords(WembitObj* hero) {
    GetHeroCoords(hero);
    s16 l, r, t, b;
    hero->GetHeroObject()->GetCollisionRect(1, &l, &r, &t, &b, true);
    m_heroCentreX = static_cast<s16>((l + r) / 2);
    m_heroBottom = b;
}

// The limits are inclusive: 5 px off on both axes passes the precise test, 6 px on either axis
// fails it.
bool EelObj::IsInRangeOfTargetLocation(bool precise) const {
    const s16 near = precise ? 5 : 10;
    return Abs(static_cast<s16>(m_object.GetX() - m_heroCentreX)) <= near &&
           Abs(static_cast<s16>(m_object.GetY() - m_heroBottom)) <= near;
}

namespace {
// d limited to -step..step (step taken by its size).
s16 Limit(s32 d, s16 step) {
    // The sign of step is dropped, so -5 and 5 limit alike: a d of 12 gives 5, -12 gives -5, and 3
    // stays 3, which lets a move land on its target without overshooting.
    const s32 most = step < 0 ? -step : step;
    return static_cast<s16>(d > most ? most : d < -most ? -most : d);
}
}  // namespace

// Shifts the position itself, not the velocity, toward the point GetAICoords last stored.
void EelObj::MoveToTarget(s16 stepX, s16 stepY) {
    m_object.ChangeXY(Limit(m_heroCentreX - m_object.GetX(), stepX), Limit(m_heroBottom - m_object.GetY(), stepY));
}

void EelObj::Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager, u16) {
    TakeTurn(camera, manager);
    GetHeroCoords(hero);
    const u8 code = m_object.m_codeState;
    // The facing is re-aimed here just while it waits, approaches or walks in, so a punch or a
    // back-off does not turn to follow the hero.
    if (code == kCodeWait || code == kCodeApproach || code == kCodeWalkIn) {
        m_facing = m_heroXOffset > 0 ? 1 : 0;
        TurnSlowly(m_facing, m_facingCounter, 6);
    }
    RunCodeStates(*this, hero, manager);
    UpdateSeqState();
    // The codes left out begin at kCodeHurt, so a hit being played out cannot be interrupted by
    // another.
    if (m_object.m_codeState != kCodeStart && !InCodes(13, 20))
        HitTest(hero);
    // Read afresh instead of reusing code, because RunCodeStates may have changed the state. A
    // punch offers its hit on each update of its state.
    switch (m_object.m_codeState) {
    case kCodePunch1:
        Attack(hero, 1, WembitObj::kAttackHit);
        break;
    case kCodePunch2:
        Attack(hero, 2, WembitObj::kAttackHit);
        break;
    case kCodeZapped:
        Zap(hero);
        break;
    default:
        break;
    }
    MoveAndDraw(camera, camera);
    // Lying electrified it stays where it fell.
    if (m_object.m_codeState == kCodeZapped)
        m_object.SetVelocityX(0, false);
    else
        Damp();
    // Comes after the move, so a step that left the screen is taken back in the same update.
    ClampToScreen(camera);
}

// Strikes once per swing: a successful zap raises both guards, the swing guard drops only when the
// hero stops swinging, and the sidekick guard only when no sidekick is out. A hero who stands
// beside the eel without attacking is left alone.
void EelObj::Zap(WembitObj* hero) {
    const bool swinging = HeroSwinging(hero);
    if (!swinging)
        m_swingGuard = 0;
    if (!hero->GetSidekick())
        m_sidekickGuard = 0;
    if (m_swingGuard || m_sidekickGuard || !swinging)
        return;
    exchange::FillRecord(m_attack, m_object, 2, 2, WembitObj::kAttackStagger);
    m_attack.objectID = 0;
    if (hero->EnemyAttackCharacter(&m_attack))
        m_swingGuard = m_sidekickGuard = 1;
}

void EelObj::DoAttack() { SetCode(Math::Rand(2) == 0 ? kCodePunch1 : kCodePunch2); }

void EelObj::StartCodeState(WembitObj* hero, EnemyAttackManager* manager, u16) {
    const u8 code = m_object.m_codeState;
    switch (code) {
    case kCodeWalkIn:
        SetSeq(kSeqApproach);
        // Kept: the target is drawn though nothing moves to it; every later
        // draw of the shared random sequence, and so the fight's timing, counts
        // on the draw being made here.
        m_targetY = static_cast<s16>(m_object.GetY() + static_cast<s16>(Math::Rand(50)) - 25);
        m_object.SetVelocityX(Toward(kSpeed), false);
        break;
    case kCodeWait:
        m_object.SetVelocityXY(0, 0, false);
        SetSeq(kSeqWait);
        m_stateTimer = 0;
        break;
    case kCodeBackOff:
        m_object.SetVelocityXY(0, 0, false);
        // Gives at least 20, which the countdown in UpdateCodeState relies on, since decrementing
        // an unsigned 0 would wrap. A draw of 99 gives 20 + 24 = 44 updates.
        m_stateTimer = static_cast<u16>(20 + Math::Rand(100) / 4);
        m_drift = static_cast<s8>(static_cast<int>(Math::Rand(3)) - 1);
        SetSeq(kSeqBackOff);
        break;
    case kCodePunch1:
        m_object.SetVelocityXY(0, 0, false);
        Sound("A_SX_LargeEnemyPunch1_6.ogg");
        SetSeq(kSeqPunch1);
        break;
    case kCodePunch2:
        m_object.SetVelocityXY(0, 0, false);
        Sound("A_SX_LargeEnemyPunch2_6.ogg");
        SetSeq(kSeqPunch2);
        break;
    case kCodeHurt: {
        // Hit as it falls, lies or gets up: the hit costs nothing.
        const u8 seq = m_object.m_seqState;
        // When this returns false, ResolveHurt has already set the first knock-out code, whose own
        // start plays the fall; here just the sound is due.
        if (ResolveHurt(manager, hero, seq < 7 || seq > 9)) {
            Sound("A_SX_LargeEnemyGetHit_6.ogg");
            SetSeq(kSeqHurt);
        } else {
            Sound("A_SX_LargeEnemyKnockedDown_6.ogg");
        }
        break;
    }
    case kCodeZapped:
        m_object.SetVelocityXY(0, 0, false);
        SetSeq(kSeqLieElectrified);
        // Lowered again both by the countdown in UpdateCodeState and by EndCodeState, so leaving
        // the state another way does not keep it up.
        m_zap = 1;
        break;
    case kCodeKnockedOut:
        m_object.SetVelocityXY(0, 0, false);
        SetSeq(kSeqKnockedOut);
        break;
    case kCodeLieStill:
        m_object.SetVelocityXY(0, 0, false);
        SetSeq(kSeqLieStill);
        break;
    default:
        enemy::StartCodeSequence(m_object, code, kCodeSequences);
        break;
    }
    // Tests the code read on entry. ResolveHurt may have set a knock-out code meanwhile, and the
    // guard HitTest raised still has to outlast this call.
    if (code != kCodeHurt)
        m_hurtGuard = 0;
}

void EelObj::UpdateCodeState(EnemyAttackManager*, u16) {
    const bool alive = gGlobalUser.GetLife() != 0;
    switch (m_object.m_codeState) {
    case kCodeStart:
        SetCode(kCodeWalkIn);
        break;
    case kCodeWalkIn: {
        // Kept: drawn every update, near or far, used only near; the shared
        // random sequence of every other actor counts on it.
        const u32 r = Math::Rand(5);
        // Farther than 50 px it keeps the walk's speed. Nearer, a nonzero draw starts the
        // back-off, while 0 stops it in this same state, to draw again next update.
        if (Abs(m_heroXOffset) > 50)
            break;
        if (r != 0) {
            SetCode(kCodeBackOff);
        } else {
            m_object.SetVelocityXY(0, 0, false);
            SetSeq(kSeqWait);
        }
        break;
    }
    case kCodeWait:
        if (InReach() && Level()) {
            const u32 r = Math::Rand(60);
            // Draws up to 39 punch, 40 to 49 back off, and higher ones keep it waiting. A punch
            // ruled out by reply 3 or a hero without life falls through to the back-off: a 20 with
            // reply 3 backs off.
            if (r <= 39 && m_attackReply != 3 && alive) {
                DoAttack();
            } else if (r <= 49) {
                SetCode(kCodeBackOff);
                m_object.SetVelocityX(Toward(-kSpeed), false);
                m_object.SetVelocityY(static_cast<s16>((static_cast<int>(Math::Rand(3)) - 1) * kSpeed), false);
                // A 0 replaces the back-off just chosen with an approach, and turns the sideways
                // speed back toward the hero.
                if (Math::Rand(4) == 0) {
                    SetCode(kCodeApproach);
                    m_object.SetVelocityX(Toward(kSpeed), false);
                }
            }
        } else if (m_attackReply != 3) {
            SetCode(kCodeApproach);
        }
        break;
    case kCodeApproach: {
        const s16 dx = Abs(m_heroXOffset);
        // The draw stands first in the condition, so it is made on each update here, whatever the
        // distance. Reordering the tests would shift the shared random sequence.
        if (Math::Rand(60) < 6 && dx >= 31 && dx <= 49 && Abs(m_heroFootOffset) <= 14 && alive) {
            DoAttack();
            break;
        }
        if (m_attackReply == 3) {
            SetCode(kCodeWait);
        } else if (InReach() && Level()) {
            SetCode(kCodeWait);
        } else {
            // Each axis is steered on its own, so an eel already level with the hero gets no new
            // vertical speed.
            if (!Level())
                m_object.SetVelocityY(TowardFeet(kSpeed), false);
            if (!InReach())
                m_object.SetVelocityX(Toward(kSpeed), false);
        }
        break;
    }
    case kCodeBackOff:
        --m_stateTimer;
        // One pixel away from the hero per update, so 20 to 44 pixels over a whole back-off.
        m_object.ChangeX(Toward(-1));
        m_object.ChangeY(m_drift);
        if (m_stateTimer == 0)
            SetCode(kCodeWait);
        break;
    case kCodePunch1:
    case kCodePunch2:
        AfterSequence(kCodeBackOff);
        break;
    case kCodeHurt:
        RecoverAfterSequence(kCodeFall);
        break;
    case kCodeFall:
        AfterSequence(kCodeZapped);
        break;
    case kCodeZapped:
        // The 60th update ends the state. The guards are dropped with it, so the next swing can
        // hit again.
        if (++m_zapCounter >= kZapFrames) {
            m_zapCounter = 0;
            m_zap = 0;
            m_hurtGuard = m_swingGuard = m_sidekickGuard = 0;
            SetCode(kCodeGetUp);
        }
        break;
    case kCodeGetUp:
        AfterSequence(kCodeBackOff);
        break;
    case kCodeKnockedOut:
        AfterSequence(kCodeLieStill);
        break;
    case kCodeLieStill:
        LieStill(m_stateTimer);
        break;
    default:
        break;
    }
}

// Works from the code being left, not the new one, so its clean-up holds whichever state comes
// next.
void EelObj::EndCodeState() {
    switch (m_object.m_prevCodeState) {
    case kCodeHurt:
        m_hurtGuard = 0;
        break;
    case kCodeFall:
        m_zapCounter = 0;
        break;
    case kCodeZapped:
        m_zap = 0;
        m_hurtGuard = m_swingGuard = m_sidekickGuard = 0;
        break;
    default:
        break;
    }
}

void EelObj::StartSeqState() { enemy::StartSequence(m_object, kSequences); }
