/*
 * Takes a throwing star through its states, from spinning flight to stuck in the ground, then
 * smoke and hidden. The world requests most changes; the star itself only leaves kCreated and goes
 * from kVanishing to kGone when the smoke has played out.
 */
#include "SSGameObjs.h"

#include "CommonSequences.h"
#include "Math.h"

namespace {

const char kAnim[] = "Shuriken.anm";

}  // namespace

ShurikenObj::ShurikenObj() {
    StartObject(kObjID, kAnim, 64, 64);
    InitCustomSequence(seqShurikenThrown);
    m_codeState = kCreated;
    // With both states equal, the first Update goes to UpdateState, which requests kThrown; the
    // update after that makes the star visible.
    m_prevCodeState = kCreated;
    SetVisible(false);
    SetHardwarePriority(1);
}

void ShurikenObj::StartCodeState(u8 state) {
    switch (state) {
    case kThrown:
        SetVisible(true);
        InitCustomSequence(seqShurikenThrown);
        break;
    case kStuck: {
        // One of three looks, so the four stars do not stand alike.
        static const SEQUENCE* const kLooks[3] = {seqShurikenStationary1, seqShurikenStationary2,
                                                  seqShurikenStationary3};
        InitCustomSequence(kLooks[Math::Rand(3)]);
        break;
    }
    case kVanishing:
        InitCustomSequence(seqShurikenSmoke);
        break;
    case kGone:
        SetVisible(false);
        break;
    default:
        break;
    }
}

void ShurikenObj::UpdateState(u8 state) {
    if (state == kCreated)
        ChangeCodeState(kThrown);
    else if (state == kVanishing && IsSequenceDone())
        ChangeCodeState(kGone);
}

void ShurikenObj::Update(Vec2D* scroll) {
    // Entering kThrown shows the star whatever its slot holds, so a caller that wants it hidden
    // must do so after this has run.
    if (m_codeState != m_prevCodeState) {
        StartCodeState(m_codeState);
        m_prevCodeState = m_codeState;
    } else {
        UpdateState(m_codeState);
    }
    CommonSimpleObject::Update(scroll, false);
    SetSoftPriorityFromScreenRow();
    Draw();
}
