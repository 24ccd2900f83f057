/*
 * Plays a one-shot effect from a request flag. SetActive stores the request and rewinds the
 * frames, and the next Update turns it into the showing state, which lasts until the sequence is
 * done.
 */
#include "KapowEffectObj.h"

#include "CommonSequences.h"

namespace {

// A previous code no state has, so the first Update runs the start handler.
const u8 kNoPreviousCode = 0xFF;

}  // namespace

KapowEffectObj::KapowEffectObj(const char* anim, u16 objectID, s16 x, s16 y)
    : m_effectType(kTypeNone), m_showRequest(0), m_object(objectID, anim, x, y, nullptr) {
    m_object.m_codeState = kCodeNew;
    m_object.m_prevCodeState = kNoPreviousCode;
    m_object.SetHardwarePriority(1);
}

KapowEffectObj::~KapowEffectObj() {}

void KapowEffectObj::SetActive(bool show, u8 type) {
    m_showRequest = show ? 1 : 0;
    m_effectType = type;
    if (type == kTypeSpark)
        m_object.InitCustomSequence(seqPow);
}

void KapowEffectObj::Update(const Vec2D* scroll, u16 x, u16 y, u32 softPriority) {
    // A request overrides any state, so one made before the first Update shows without passing
    // through idle.
    if (m_showRequest)
        m_object.m_codeState = kCodeShowing;
    if (m_object.m_codeState != m_object.m_prevCodeState) {
        StartCodeState();
        // Copied after the handler, so the step from new to idle counts as already started.
        m_object.m_prevCodeState = m_object.m_codeState;
    }
    if (m_object.m_codeState != kCodeShowing)
        return;
    m_object.SetXY(static_cast<s16>(x), static_cast<s16>(y - kRaise));
    m_object.SetSoftPriority(softPriority);
    // Left set, the flag would force the showing state again after the frames end.
    m_showRequest = 0;
    m_object.Update(scroll, true);
    if (m_object.IsSequenceDone()) {
        m_object.m_codeState = kCodeIdle;
        m_effectType = kTypeNone;
    }
}

void KapowEffectObj::StartCodeState() {
    if (m_object.m_codeState == kCodeNew)
        m_object.m_codeState = kCodeIdle;
}
