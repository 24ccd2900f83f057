/*
 * Runs one answer bubble as a small state machine whose states are set both here and by the world.
 * Update runs ChangeState once after a state change and UpdateState otherwise, then hands height,
 * shadow and drawing to CarrierTail. A burst bubble hides itself and stays gone until the world
 * shows it and sets it floating again.
 */
#include "BBGameObjs.h"

#include "GadgetRound.h"
#include "platformer/ShadowObj.h"

namespace {

typedef CommonSimpleObject::SEQUENCE SEQUENCE;
// Durations in 60-Hz ticks.
// clang-format off
const SEQUENCE seqBBBubbleFloat[] = {
    {36, 0}, {36, 1}, {36, 2}, {36, 3}, {54, 0}, {60, 1}, {48, 2}, {42, 3},
    {60, 0}, {42, 1}, {36, 2}, {24, 3}, {CommonSimpleObject::kSeqRestart, 0},
};
// The six steps last 4 + 4 + 4 + 4 + 8 + 8 = 32 ticks before the hold.
const SEQUENCE seqBBBubbleExplode[] = {
    {4, 4}, {4, 5}, {4, 6}, {4, 7}, {8, 8}, {8, 9}, {CommonSimpleObject::kSeqHold, 0},
};
// clang-format on

const char kAnim[] = "bubble.anm";
const char kShadowAnim[] = "Shadows.anm";

}  // namespace

BubbleObj::BubbleObj()
    : m_sinkSpeed(0),
      m_height(kStartHeight),
      m_drawPos{},
      m_heightPixels(0),
      m_shadow(new ShadowObj(kShadowAnim, 0, 0, 0)) {
    StartObject(kObjID, kAnim, 64, 64);
    InitCustomSequence(seqBBBubbleFloat);
    m_codeState = kNew;
    m_prevCodeState = kNew;
    SetVisible(false);
    SetSoftPriority(5);
    SetVelocityXY(0, 0, false);
    SetHardwarePriority(1);
}

BubbleObj::~BubbleObj() { delete m_shadow; }

void BubbleObj::ChangeState(u8 state) {
    switch (state) {
    case kFloat:
        InitCustomSequence(seqBBBubbleFloat);
        break;
    case kBurst:
        InitCustomSequence(seqBBBubbleExplode);
        break;
    default:
        break;
    }
}

void BubbleObj::UpdateState(u8 state) {
    switch (state) {
    case kNew:
        ChangeCodeState(kFloat);
        break;
    case kBurst:
        if (IsSequenceDone()) {
            SetVisible(false);
            ChangeCodeState(kGone);
        }
        break;
    default:
        break;
    }
}

void BubbleObj::Update(Vec2D* scroll) {
    // The update that notices a new state only starts its animation, so IsSequenceDone is asked
    // about the burst and not about the float loop it replaced.
    if (m_codeState != m_prevCodeState) {
        m_prevCodeState = m_codeState;
        ChangeState(m_codeState);
    } else {
        UpdateState(m_codeState);
    }
    CommonSimpleObject::Update(scroll, false);
    Gadget::CarrierTail(*this, scroll, 0, m_drawPos, m_height, m_heightPixels, m_sinkSpeed, m_shadow);
}
