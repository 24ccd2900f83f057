#include "SkeletonTunaObj.h"

#include "GlobalUser.h"
#include "Math.h"

namespace {

// clang-format off
const ENEMY_TRAITS kTuna = {
    46, 9, 70, 3, 2,
    SkeletonTunaObj::kCodeHurt, SkeletonTunaObj::kCodeKnockedOut, SkeletonTunaObj::kCodeLieStill,
    1, false, true, false,
};
// clang-format on

const s16 kSpeed = 50;  // pixels a second
// Frames in reach before the attack.
const u8 kAttackWait = 30;

const SWORDSMAN_CODES kCodes = {
    SkeletonTunaObj::kCodeWait, SkeletonTunaObj::kCodeApproach, SkeletonTunaObj::kCodeBackOff,
    SkeletonTunaObj::kCodeSlash, SkeletonTunaObj::kCodeLunge,
};

const char* const kSwingSounds[3] = {"A_SX_AttackSwish1_6.ogg", "A_SX_AttackSwish2_6.ogg", "A_SX_AttackSwish3_6.ogg"};

typedef CommonSimpleObject::SEQUENCE SEQUENCE;
const SEQUENCE seqSkeletonTunaWalkBackwards[] = {
    {4, 47}, {4, 46}, {4, 45}, {4, 44}, {4, 43}, {4, 42}, {4, 41}, {4, 40}, {CommonSimpleObject::kSeqRestart, 0},
};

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
        SetSeq(1);
        m_object.SetVelocityXY(0, 0, false);
        break;
    case kCodeApproach:
        SetSeq(2);
        break;
    case kCodeCloseIn:
        m_attackWait = 0;
        break;
    case kCodeBackOff:
        SetSeq(3);
        break;
    case kCodeSlash:
        SetSeq(4);
        Sound(kSwingSounds[Math::Rand(3)]);
        break;
    case kCodeLunge:
        SetSeq(5);
        m_object.SetVelocityX(Toward(kSpeed), false);
        Sound(kSwingSounds[Math::Rand(3)]);
        break;
    case kCodeHurt: {
        const bool alive = ResolveHurt(manager, hero, true);
        // Every hit rattles, the last one too.
        Sound("A_SX_BreakWoodenObject_6.ogg");
        if (alive)
            SetSeq(6);
        break;
    }
    case kCodeKnockedOut:
        SetSeq(7);
        break;
    default:
        break;
    }
}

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

void SkeletonTunaObj::UpdateCloseIn(bool alive, s16 dx, s16 reach20, s16 reach30, s16 feetStep) {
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

void SkeletonTunaObj::UpdateGoAround(s16 touch, s16 reach20) {
    switch (m_stage) {
    case kStageUp:
        if (Abs(m_heroFootOffset) <= 11) {
            m_object.SetVelocityY(static_cast<s16>(-kSpeed), false);
        } else {
            m_stage = kStageAcross;
            m_direction = m_heroXOffset > 0 ? 1 : -1;
        }
        break;
    case kStageAcross:
        if (m_heroXOffset == 0)
            SetSeq(3);
        if (m_direction > 0 && m_heroXOffset > -(touch + 20))
            m_object.SetVelocityX(kSpeed, false);
        else if (m_direction < 0 && m_heroXOffset < reach20)
            m_object.SetVelocityX(static_cast<s16>(-kSpeed), false);
        else
            m_stage = kStageDown;
        break;
    case kStageDown:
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
    m_object.SetVelocityXY(0, 0, false);
    if (m_object.m_prevCodeState == kCodeHurt)
        m_hurtGuard = 0;
}

void SkeletonTunaObj::StartSeqState() {
    switch (m_object.m_seqState) {
    case 1:
        Frames(21, 27, true);
        break;
    case 2:
        Frames(40, 47, true);
        break;
    case 3:
        m_object.InitCustomSequence(seqSkeletonTunaWalkBackwards);
        break;
    case 4:
        Frames(0, 7, false);
        break;
    case 5:
        Frames(8, 16, false);
        break;
    case 6:
        Frames(17, 20, false);
        break;
    case 7:
        Frames(28, 39, false);
        break;
    default:
        break;
    }
}
