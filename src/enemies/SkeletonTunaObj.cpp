/*
 * Runs a sword-fighting enemy that walks up to the hero, goes round him if needed, and slashes or
 * lunges. Update, waiting and backing off go through shared swordsman helpers, while approach,
 * close-in and go-around are written here. Unlike a walker that steps its position, it moves by
 * setting velocities, and EndCodeState clears them so that none carries over into the next state.
 * UpdateCodeState measures the distances once and hands them to the methods, so that one update
 * works with one set of numbers.
 */
#include "SkeletonTunaObj.h"

#include "GlobalUser.h"
#include "Math.h"
#include "SeqTable.h"
#include "platformer/AutoStartTypes.h"

namespace {

// clang-format off
const ENEMY_TRAITS kTuna = {
    AutoStartType::kSkeletonTuna,      // object ID
    9,                                 // attack-manager kind
    70,                                // screen margin
    3,                                 // hit points (super hero)
    2,                                 // hit points (hero)
    SkeletonTunaObj::kCodeHurt,        // hurt code
    SkeletonTunaObj::kCodeKnockedOut,  // first knock-out code
    SkeletonTunaObj::kCodeLieStill,    // last knock-out code
    1,                                 // shadow size
    false,                             // shadow under x
    true,                              // follows hills
    false,                             // always side 1
};
// clang-format on

const s16 kSpeed = 50;  // pixels a second
// Frames in reach before the attack.
const u8 kAttackWait = 30;

// Filled by position, so the order of the codes matters. It is how the shared helpers learn which
// of this class's codes to use.
const SWORDSMAN_CODES kCodes = {
    SkeletonTunaObj::kCodeWait,  SkeletonTunaObj::kCodeApproach, SkeletonTunaObj::kCodeBackOff,
    SkeletonTunaObj::kCodeSlash, SkeletonTunaObj::kCodeLunge,
};

const char* const kSwingSounds[3] = {"A_SX_AttackSwish1_6.ogg", "A_SX_AttackSwish2_6.ogg", "A_SX_AttackSwish3_6.ogg"};

typedef CommonSimpleObject::SEQUENCE SEQUENCE;
// Loops by its restart record, so the table itself puts no end to the backwards walk.
constexpr SEQUENCE seqSkeletonTunaWalkBackwards[] = {
    {4, 47}, {4, 46}, {4, 45}, {4, 44}, {4, 43}, {4, 42}, {4, 41}, {4, 40}, {CommonSimpleObject::kSeqRestart, 0},
};
static_assert(enemy::PlaysWithin(seqSkeletonTunaWalkBackwards, anim::skeleton_tuna::kWalk));

// clang-format off
const enemy::SeqEntry kSequences[] = {
    {SkeletonTunaObj::kSeqWait, anim::skeleton_tuna::kWait, true, nullptr},
    {SkeletonTunaObj::kSeqApproach, anim::skeleton_tuna::kWalk, true, nullptr},
    {SkeletonTunaObj::kSeqBackOff, {}, false, seqSkeletonTunaWalkBackwards},
    {SkeletonTunaObj::kSeqSlash, anim::skeleton_tuna::kSlash, false, nullptr},
    {SkeletonTunaObj::kSeqLunge, anim::skeleton_tuna::kLunge, false, nullptr},
    {SkeletonTunaObj::kSeqHurt, anim::skeleton_tuna::kHurt, false, nullptr},
    {SkeletonTunaObj::kSeqKnockedOut, anim::skeleton_tuna::kKnockedOut, false, nullptr},
};
// clang-format on

// Code states whose start only starts a sequence state.
// clang-format off
const enemy::CodeSeq kCodeSequences[] = {
    {SkeletonTunaObj::kCodeApproach, SkeletonTunaObj::kSeqApproach},
    {SkeletonTunaObj::kCodeBackOff, SkeletonTunaObj::kSeqBackOff},
    {SkeletonTunaObj::kCodeKnockedOut, SkeletonTunaObj::kSeqKnockedOut},
};
// clang-format on

}  // namespace

const ENEMY_TRAITS SkeletonTunaObj::kTraits = kTuna;

SkeletonTunaObj::SkeletonTunaObj(u16, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity,
                                 u16 index)
    : EnemyObj(kTuna, anim, x, y, layer, gravity, index),
      m_stepCounter(0),
      m_paused(0),
      m_stage(0),
      m_direction(0),
      m_facing(0),
      m_facingCounter(0),
      m_attackWait(0),
      m_drawCamera{0, 0},
      m_drawOffset{0, 0} {}

void SkeletonTunaObj::Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager, u16) {
    SwordsmanUpdate(*this, kCodes, camera, hero, manager);
}

void SkeletonTunaObj::StartCodeState(WembitObj* hero, EnemyAttackManager* manager, u16) {
    switch (m_object.m_codeState) {
    case kCodeWait:
        SetSeq(kSeqWait);
        m_object.SetVelocityXY(0, 0, false);
        break;
    // Starts no sequence, so the approach's walk plays on. The wait before an attack begins again
    // from 0 each time it closes in.
    case kCodeCloseIn:
        m_attackWait = 0;
        break;
    case kCodeSlash:
        SetSeq(kSeqSlash);
        Sound(kSwingSounds[Math::Rand(3)]);
        break;
    case kCodeLunge:
        SetSeq(kSeqLunge);
        // Set once at the start and not steered afterwards; EndCodeState stops it. This relies on
        // the old state being ended before the new one is started, or the lunge would stand still.
        m_object.SetVelocityX(Toward(kSpeed), false);
        Sound(kSwingSounds[Math::Rand(3)]);
        break;
    case kCodeHurt: {
        const bool alive = ResolveHurt(manager, hero, true);
        // Every hit rattles, the last one too.
        Sound("A_SX_BreakWoodenObject_6.ogg");
        if (alive)
            SetSeq(kSeqHurt);
        break;
    }
    default:
        // Go-around and lie-still have no row, so the walk or the knock-out sequence stays in
        // place through them.
        enemy::StartCodeSequence(m_object, m_object.m_codeState, kCodeSequences);
        break;
    }
}

// Walks on both axes at once until the hero is level and within reach30, and then asks for a side.
// One draw in sixty on each update breaks off for a pause instead.
void SkeletonTunaObj::UpdateApproach(s16 dx, s16 reach30, s16 feetStep) {
    if (Math::Rand(60) == 0) {
        m_paused = 1;
        m_stepCounter = 0;
        SetCode(kCodeWait);
        return;
    }
    if (!Level())
        m_object.SetVelocityY(feetStep, false);
    if (dx > reach30)
        m_object.SetVelocityX(Toward(kSpeed), false);
    else if (Level())
        TakeGrantedSide(kCodeCloseIn, kCodeGoAround, kCodeWait, m_stage, kStageUp);
}

// Covers the last stretch from reach30 to reach20 and then waits for its moment to strike. With a
// touch distance of 40, that is from 70 down to 60 pixels.
void SkeletonTunaObj::UpdateCloseIn(bool alive, s16 dx, s16 reach20, s16 reach30, s16 feetStep) {
    // A foot offset of 4 is level for the approach but fails here. The method does not return
    // after the change, so the distance test below still runs.
    if (!(Abs(m_heroFootOffset) <= 3 && dx < reach30)) {
        SetCode(kCodeApproach);
        if (!Level())
            m_object.SetVelocityY(feetStep, false);
    }
    if (dx > reach20) {
        m_object.SetVelocityX(Toward(kSpeed), false);
    } else if (alive && m_attackWait++ > kAttackWait) {
        m_attackWait = 0;
        SetCode(Math::Rand(2) != 0 ? kCodeLunge : kCodeSlash);
    }
}

// Passes the hero in three stages: up out of his line, across to the far side, then down again.
// The stage is kept in m_stage between updates, and each change of stage takes effect on the next
// update.
void SkeletonTunaObj::UpdateGoAround(s16 touch, s16 reach20) {
    switch (m_stage) {
    case kStageUp:
        // Keeps rising until the feet are at least 12 pixels apart, and only then fixes the
        // direction to cross in.
        if (Abs(m_heroFootOffset) <= 11) {
            m_object.SetVelocityY(static_cast<s16>(-kSpeed), false);
        } else {
            m_stage = kStageAcross;
            m_direction = m_heroXOffset > 0 ? 1 : -1;
        }
        break;
    case kStageAcross:
        if (m_heroXOffset == 0)
            SetSeq(kSeqBackOff);
        // The direction stays as it was at the start, since the sign of the offset flips on the
        // way past. With a touch distance of 40 and the hero on the right, it keeps going until
        // the offset reaches -60.
        if (m_direction > 0 && m_heroXOffset > -(touch + 20))
            m_object.SetVelocityX(kSpeed, false);
        else if (m_direction < 0 && m_heroXOffset < reach20)
            m_object.SetVelocityX(static_cast<s16>(-kSpeed), false);
        else
            m_stage = kStageDown;
        break;
    case kStageDown:
        // Sinks until its feet are level with the hero's or below them, then closes in from the
        // new side.
        if (m_heroFootOffset > 0)
            m_object.SetVelocityY(kSpeed, false);
        else
            SetCode(kCodeCloseIn);
        break;
    default:
        break;
    }
}

void SkeletonTunaObj::UpdateCodeState(EnemyAttackManager*, u16) {
    const bool alive = gGlobalUser.GetLife() != 0;
    const s16 dx = Abs(m_heroXOffset);
    // The two reaches differ by 10 pixels, so the distance that starts the close-in is wider than
    // the one that ends its walk.
    const s16 touch = Touch(), reach20 = static_cast<s16>(touch + 20), reach30 = static_cast<s16>(touch + 30);
    const s16 feetStep = TowardFeet(kSpeed);
    switch (m_object.m_codeState) {
    case kCodeStart:
        SetCode(kCodeWait);
        break;
    case kCodeWait:
        SwordsmanWait(kCodes, m_stepCounter, m_paused, m_direction, touch, reach20, Level());
        break;
    case kCodeApproach:
        UpdateApproach(dx, reach30, feetStep);
        break;
    case kCodeCloseIn:
        UpdateCloseIn(alive, dx, reach20, reach30, feetStep);
        break;
    case kCodeGoAround:
        UpdateGoAround(touch, reach20);
        break;
    case kCodeBackOff:
        SwordsmanBackOff(kCodes, m_stepCounter, m_direction, reach20);
        break;
    case kCodeSlash:
    // Nothing here steers the lunge; its speed comes from StartCodeState, and the end of the
    // sequence brings it back to waiting.
    case kCodeLunge:
        AfterSequence(kCodeWait);
        break;
    case kCodeHurt:
        RecoverAfterSequence(kCodeWait);
        break;
    case kCodeKnockedOut:
        AfterSequence(kCodeLieStill);
        break;
    case kCodeLieStill:
        LieStill(m_stepCounter);
        break;
    default:
        break;
    }
}

void SkeletonTunaObj::EndCodeState() {
    // Approach, close-in and go-around set speeds without clearing them when they leave, so this
    // is what stops the enemy between states.
    m_object.SetVelocityXY(0, 0, false);
    if (m_object.m_prevCodeState == kCodeHurt)
        m_hurtGuard = 0;
}

void SkeletonTunaObj::StartSeqState() { enemy::StartSequence(m_object, kSequences); }
