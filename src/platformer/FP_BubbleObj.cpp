/*
 * Runs one thrown bubble through its states, from creation through flight to the pop. Update
 * starts a newly entered state, tries the attack, steps the object and then lets the state
 * advance, so a code set by a hit or by UpdateCodeState has its start handler run on the next
 * update. The flight velocity is picked once, when flight starts, from the arc and the owner's
 * facing. The bubble never deletes itself; it sets m_remove.
 */
#include "FP_BubbleObj.h"

#include "enemies/DuzodaZiveObj.h"
#include "platformer/ExchangeSupport.h"

namespace {

const u16 kLoopDelay = 4;
const s16 kDamage = 2;
// A previous code no state has, so the first update starts code 0.
const u8 kNoPreviousCode = 0xFF;

}  // namespace

FP_BubbleObj::FP_BubbleObj(u16 objectID, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, u8 arc,
                           DuzodaZiveObj* owner)
    : m_remove(0), m_object(objectID, anim, x, y, layer), m_attack(), m_owner(owner), m_arc(arc) {
    m_object.SetDoGravity(false);
    m_object.SetHardwarePriority(1);
    m_object.m_codeState = kCodeCreated;
    m_object.m_prevCodeState = kNoPreviousCode;
    m_attack.kind = WembitObj::kAttackHit;
}

FP_BubbleObj::~FP_BubbleObj() {}

void FP_BubbleObj::Update(Vec2D* scroll, EnemyAttackManager*, WembitObj* hero) {
    // Tested first, so a bubble out of view neither attacks nor draws in that update.
    if (!m_object.IsOnScreen(scroll, 0, 0, 0, 0)) {
        m_remove = 1;
        return;
    }
    if (m_object.m_codeState != m_object.m_prevCodeState) {
        InitCodeState();
        m_object.m_prevCodeState = m_object.m_codeState;
    }
    // The attack is tried in every state, the pop included: a bubble that
    // bursts on the hero can still catch it.
    exchange::FillRecord(m_attack, m_object, 2, kDamage, WembitObj::kAttackHit);
    // A further hit during the pop sets the code it already has, so the pop frames do not start
    // over.
    if (hero->EnemyAttackCharacter(&m_attack))
        m_object.m_codeState = kCodePop;
    m_object.Update(scroll, false);
    UpdateCodeState();
    m_object.SetScreenCoords(scroll);
    m_object.Draw();
}

void FP_BubbleObj::InitCodeState() {
    switch (m_object.m_codeState) {
    case kCodeCreated:
    case kCodeStill:
        m_object.SetVelocityXY(0, 0, false);
        break;
    case kCodeFlight: {
        m_object.SimpleSequence(kLoopDelay, 9, 12, true);
        const s16 speed = static_cast<s16>(Math::Rand(60) + 30);
        // The owner is read here, an update after construction at the earliest, so it must outlive
        // the bubble's start. Speeds run from 30 to 89, positive when the owner is flipped.
        m_object.SetVelocityX(m_owner->GetObjectPtr()->GetFlipH() ? speed : static_cast<s16>(-speed), false);
        // Vertical speeds by arc are -15 to -1, 0 to 14, 15 to 24, 25 to 34 and 30 to 39, so the
        // last two arcs can overlap.
        switch (m_arc) {
        case 0:
            m_object.SetVelocityY(static_cast<s16>(static_cast<s32>(Math::Rand(15)) - 15), false);
            break;
        case 1:
            m_object.SetVelocityY(static_cast<s16>(Math::Rand(15)), false);
            break;
        case 2:
            m_object.SetVelocityY(static_cast<s16>(Math::Rand(10) + 15), false);
            break;
        case 3:
            m_object.SetVelocityY(static_cast<s16>(Math::Rand(10) + 25), false);
            break;
        case 4:
            m_object.SetVelocityY(static_cast<s16>(Math::Rand(10) + 30), false);
            break;
        default:
            break;
        }
        break;
    }
    case kCodePop:
        m_object.SimpleSequence(kLoopDelay, 4, 8, false);
        break;
    default:
        break;
    }
}

void FP_BubbleObj::UpdateCodeState() {
    switch (m_object.m_codeState) {
    case kCodeCreated:
        m_object.m_codeState = kCodeFlight;
        break;
    case kCodePop:
        // The pop sequence is started without looping, so it comes to an end and the bubble can be
        // flagged.
        if (m_object.IsSequenceDone())
            m_remove = 1;
        break;
    default:
        break;
    }
}
