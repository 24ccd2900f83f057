/*
 * Runs a swordsman that walks up to the hero or round it, swings and backs off. SwordsmanUpdate
 * drives each update with the codes in kCodes, and the waiting and backing off are shared helpers
 * as well; this code supplies the approach, the walk round the hero, the hurt and the knock-out.
 * Speeds set in one update are not cleared at the next, only when a code state ends, so each state
 * has to set the axes it needs. m_stepCounter is shared by the waiting, the backing off and the
 * lying still, and m_stage matters only while it goes round.
 */
#include "YoushObj.h"

#include "GlobalUser.h"
#include "Math.h"
#include "SeqTable.h"
#include "platformer/AutoStartTypes.h"

namespace {

// clang-format off
const ENEMY_TRAITS kYoush = {
    AutoStartType::kYoush,      // object ID
    12,                         // attack-manager kind
    70,                         // screen margin
    4,                          // hit points (super hero)
    3,                          // hit points (hero)
    YoushObj::kCodeHurt,        // hurt code
    YoushObj::kCodeKnockedOut,  // first knock-out code
    YoushObj::kCodeLieStill,    // last knock-out code
    2,                          // shadow size
    false,                      // shadow under x
    true,                       // follows hills
    false,                      // always side 1
};
// clang-format on

const s16 kSpeed = 50;  // pixels a second
const s16 kScreenW = 320, kScreenH = 240;

// The order is fixed by SWORDSMAN_CODES: wait, approach, back off, first swing, second swing. The
// shared swordsman helpers find this enemy's own codes through it.
const SWORDSMAN_CODES kCodes = {
    YoushObj::kCodeWait, YoushObj::kCodeApproach, YoushObj::kCodeBackOff, YoushObj::kCodeSwing1, YoushObj::kCodeSwing2,
};

const char* const kSwingSounds[2] = {"A_SX_HeavyAttackSwish1_6.ogg", "A_SX_HeavyAttackSwish2_6.ogg"};

typedef CommonSimpleObject::SEQUENCE SEQUENCE;
// Ends in kSeqRestart instead of kSeqHold, so it repeats and never finishes by itself. The state
// that plays it has to decide when to stop, as backing off and the walk round the hero do.
constexpr SEQUENCE seqYoushWalkBackwards[] = {
    {8, 51}, {8, 50}, {8, 49}, {8, 48}, {8, 47}, {8, 46}, {8, 45}, {8, 44}, {CommonSimpleObject::kSeqRestart, 0},
};
// Trigger 0 when it hits the ground.
// clang-format off
constexpr SEQUENCE seqYoushKO[] = {
    {8, 33},
    {8, 34},
    {8, 35},
    {CommonSimpleObject::kSeqSetTrigger, 0},
    {8, 36},
    {8, 37},
    {CommonSimpleObject::kSeqHold, 0},
};
// Stops the build if a list no longer fits its animation range.
static_assert(enemy::PlaysWithin(seqYoushWalkBackwards, anim::yoush::kWalk));
static_assert(enemy::PlaysWithin(seqYoushKO, anim::yoush::kKnockedOut));
// clang-format on

// clang-format off
const enemy::SeqEntry kSequences[] = {
    {YoushObj::kSeqWait, anim::yoush::kWait, true, nullptr, YoushObj::kYoushSeqDelay},
    {YoushObj::kSeqApproach, anim::yoush::kWalk, true, nullptr, YoushObj::kYoushSeqDelay},
    {YoushObj::kSeqBackOff, {}, false, seqYoushWalkBackwards},
    {YoushObj::kSeqSwing1, anim::yoush::kSwing1, false, nullptr, YoushObj::kYoushSeqDelay},
    {YoushObj::kSeqSwing2, anim::yoush::kSwing2, false, nullptr, YoushObj::kYoushSeqDelay},
    {YoushObj::kSeqHurt, anim::yoush::kHurt, false, nullptr, YoushObj::kYoushSeqDelay},
    {YoushObj::kSeqKnockedOut, {}, false, seqYoushKO},
    {YoushObj::kSeqLieStill, anim::yoush::kLieStill, true, nullptr, 4},
};
// clang-format on

// Code states whose start only starts a sequence state.
// clang-format off
const enemy::CodeSeq kCodeSequences[] = {
    {YoushObj::kCodeWait, YoushObj::kSeqWait},
    {YoushObj::kCodeApproach, YoushObj::kSeqApproach},
    {YoushObj::kCodeBackOff, YoushObj::kSeqBackOff},
    {YoushObj::kCodeKnockedOut, YoushObj::kSeqKnockedOut},
    {YoushObj::kCodeLieStill, YoushObj::kSeqLieStill},
};
// clang-format on

}  // namespace

const ENEMY_TRAITS YoushObj::kTraits = kYoush;

YoushObj::YoushObj(u16, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index)
    : EnemyObj(kYoush, anim, x, y, layer, gravity, index),
      m_stepCounter(0),
      m_paused(0),
      m_stage(0),
      m_direction(0),
      m_facing(0),
      m_facingCounter(0),
      m_drawCamera{0, 0},
      m_drawOffset{0, 0} {}

void YoushObj::Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager, u16) {
    SwordsmanUpdate(*this, kCodes, camera, hero, manager);
}

bool YoushObj::IsEnemyOnScreen() const {
    // Screen positions are fixed point with 12 fraction bits: 409600 >> 12 is 100 pixels.
    const s32 sx = m_object.GetScreenX() >> 12, sy = m_object.GetScreenY() >> 12;
    return sx <= kScreenW && sy >= 0 && sy <= kScreenH;
}

void YoushObj::StartSwing(u8 code) {
    Sound(kSwingSounds[Math::Rand(2)]);
    SetSeq(code == kCodeSwing1 ? kSeqSwing1 : kSeqSwing2);
}

void YoushObj::StartCodeState(WembitObj* hero, EnemyAttackManager* manager, u16) {
    const u8 code = m_object.m_codeState;
    switch (code) {
    case kCodeSwing1:
    case kCodeSwing2:
        StartSwing(code);
        break;
    case kCodeHurt: {
        // ResolveHurt settles the damage before the sequence is chosen, so a fatal hit makes its
        // sound but starts no hurt sequence.
        const bool alive = ResolveHurt(manager, hero, true);
        // Fatal or not.
        Sound("A_SX_LargeEnemyGetHit_6.ogg");
        if (alive)
            SetSeq(kSeqHurt);
        break;
    }
    default:
        enemy::StartCodeSequence(m_object, code, kCodeSequences);
        break;
    }
    // Any other state starts without the guard, so it cannot outlast the hurt state.
    if (code != kCodeHurt)
        m_hurtGuard = 0;
}

void YoushObj::UpdateCodeState(EnemyAttackManager*, u16) {
    const s16 dx = Abs(m_heroXOffset);
    // Distances are measured from where the two bodies touch. Half widths of 20 and 12 give touch
    // 32, reach20 52 and reach30 62; the examples below use these.
    const s16 touch = Touch(), reach20 = static_cast<s16>(touch + 20), reach30 = static_cast<s16>(touch + 30);
    // 0 while the feet are within 4 pixels of each other, else 50 px/s up or down toward the
    // hero's feet.
    const s16 feetStep = Level() ? 0 : TowardFeet(kSpeed);
    switch (m_object.m_codeState) {
    case kCodeStart:
        SetCode(kCodeWait);
        break;
    case kCodeWait:
        SwordsmanWait(kCodes, m_stepCounter, m_paused, m_direction, touch, reach20, Level());
        break;
    case kCodeApproach:
        // One update in 60 breaks off the approach for a pause. Leaving here skips the speeds
        // below.
        if (Math::Rand(60) == 0) {
            m_paused = 1;
            m_stepCounter = 0;
            SetCode(kCodeWait);
            break;
        }
        m_object.SetVelocityY(feetStep, false);
        if (dx > reach30)
            m_object.SetVelocityX(Toward(kSpeed), false);
        // Near enough and level, it passes on the three codes it can go to next, along with the
        // stage the walk round starts in. kCodeGoAround relies on m_stage being kStageUp when it
        // begins.
        if (Level() && dx <= reach30) {
            TakeGrantedSide(kCodeCloseIn, kCodeGoAround, kCodeWait, m_stage, kStageUp);
        }
        break;
    case kCodeCloseIn:
        // Tighter than Level(): 3 pixels instead of 4. Out of line or too far, it goes back to
        // approaching.
        if (Abs(m_heroFootOffset) <= 3 && dx < reach30) {
            m_object.SetVelocityY(0, false);
        } else {
            SetCode(kCodeApproach);
            m_object.SetVelocityY(feetStep, false);
        }
        // The last SetCode decides, so being within reach20 leads to waiting even if the feet are
        // out of line. At 58 pixels and in line it walks on, at 50 it waits, at 70 it approaches
        // again.
        if (dx > reach20)
            m_object.SetVelocityX(Toward(kSpeed), false);
        else
            SetCode(kCodeWait);
        if (m_object.GetVelocityX() == 0 && m_object.GetVelocityY() == 0)
            SetCode(kCodeWait);
        break;
    case kCodeGoAround:
        // First clears the hero vertically: it moves up until the feet are more than 11 pixels
        // apart. Then it notes which side the hero is on, since the sign of the offset changes
        // once it has passed.
        if (m_stage == kStageUp) {
            if (Abs(m_heroFootOffset) <= 11) {
                m_object.SetVelocityY(static_cast<s16>(-kSpeed), false);
            } else {
                m_stage = kStageAcross;
                m_direction = m_heroXOffset > 0 ? 1 : -1;
            }
            break;
        }
        if (m_stage == kStageAcross) {
            if (m_heroXOffset == 0)
                SetSeq(kSeqBackOff);
            // Walks on until the hero is reach20 behind it. Going right from an offset of 60, it
            // keeps moving until the offset is down to -52; going left it is the mirror image, up
            // to 52.
            if (m_direction < 0) {
                if (m_heroXOffset < reach20)
                    m_object.SetVelocityX(static_cast<s16>(-kSpeed), false);
                else
                    m_stage = kStageDown;
            } else if (m_heroXOffset > -reach20) {
                m_object.SetVelocityX(kSpeed, false);
            } else {
                m_object.SetVelocityX(0, false);
                m_stage = kStageDown;
            }
        } else if (m_stage == kStageDown) {
            // Comes back down to the hero's feet on the new side and then closes in from there.
            if (m_heroFootOffset > 0)
                m_object.SetVelocityY(kSpeed, false);
            else
                SetCode(kCodeCloseIn);
        }
        // With no speed on either axis it would stay in this state without moving, so it waits
        // instead. The first stage breaks out before this test.
        if (m_object.GetVelocityX() == 0 && m_object.GetVelocityY() == 0)
            SetCode(kCodeWait);
        break;
    case kCodeBackOff:
        SwordsmanBackOff(kCodes, m_stepCounter, m_direction, reach20);
        break;
    case kCodeSwing1:
    case kCodeSwing2:
        AfterSequence(kCodeWait);
        break;
    case kCodeHurt:
        RecoverAfterSequence(kCodeWait);
        break;
    case kCodeKnockedOut:
        // The trigger is set partway through seqYoushKO. Clearing it makes the fall sound once,
        // not on every update until the sequence ends.
        if (m_object.GetSequenceTrigger(0)) {
            Sound("A_SX_LargeEnemyKnockedDown_6.ogg");
            m_object.ClearSequenceTrigger(0);
        }
        AfterSequence(kCodeLieStill);
        break;
    case kCodeLieStill:
        LieStill(m_stepCounter);
        break;
    default:
        break;
    }
}

void YoushObj::EndCodeState() {
    // The next state begins at rest on both axes, which is what makes it enough for a state to set
    // only the axis it uses.
    m_object.SetVelocityXY(0, 0, false);
    if (m_object.m_prevCodeState == kCodeHurt)
        m_hurtGuard = 0;
}

void YoushObj::StartSeqState() { enemy::StartSequence(m_object, kSequences); }
