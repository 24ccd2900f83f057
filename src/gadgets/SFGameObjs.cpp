/*
 * Plays a scallop's animation states and passes its hover on to Gadget::CarrierTail each update.
 * Outside code requests a code state; the next Update starts its sequence in ChangeState, and only
 * the updates after that let UpdateState move it on by itself.
 */
#include "SFGameObjs.h"

#include "GadgetRound.h"
#include "Math.h"
#include "platformer/ShadowObj.h"

namespace {

const char kAnim[] = "scallop.anm";
const char kShadowAnim[] = "Shadows.anm";

}  // namespace

ScallopObj::ScallopObj()
    : m_hoverSpeed(0),
      m_height(kStartHeight),
      m_flightSpeed(0),
      m_drawPos{0, 0},
      m_xOffset(0),
      m_heightPx(0),
      m_targetX(0),
      m_targetY(0),
      m_arrived(false),
      m_shadow(nullptr) {
    StartObject(kObjID, kAnim, 64, 64);
    m_codeState = kStart;
    SetVisible(false);
    SetSoftPriority(5);
    SetHardwarePriority(1);
    m_shadow = new ShadowObj(kShadowAnim, 0, 0, 0);
}

ScallopObj::~ScallopObj() { delete m_shadow; }

void ScallopObj::ChangeState(u8 state, s16 /*slot*/) {
    switch (state) {
    case kRest:
        SimpleSequence(4, 0, 0, false);
        break;
    case kFlutter:
        SimpleSequence(4, 5, 9, true);
        break;
    case kOpen:
        SimpleSequence(4, 1, 4, false);
        break;
    default:
        break;
    }
}

void ScallopObj::UpdateState(u8 state) {
    if (state == kStart) {
        ChangeCodeState(kRest);
    } else if (state == kOpen && IsSequenceDone()) {
        // Opened: it flutters off upwards and to one side.
        ChangeCodeState(kFlutter);
        // The climb goes through the height offset, while the sideways speed moves the ground
        // point.
        m_hoverSpeed = -kHoverSpeed;
        SetVelocityX(Math::Rand(2) == 0 ? kFlySpeed : -kFlySpeed, false);
    }
}

void ScallopObj::Update(Vec2D* scroll, s16 slot) {
    // Starting and stepping a state never share an update, so IsSequenceDone is asked about the
    // opening sequence and not about the one played before it.
    if (m_codeState != m_prevCodeState) {
        m_prevCodeState = m_codeState;
        ChangeState(m_codeState, slot);
    } else {
        UpdateState(m_codeState);
    }
    CommonSimpleObject::Update(scroll, false);
    Gadget::CarrierTail(*this, scroll, m_xOffset, m_drawPos, m_height, m_heightPx, m_hoverSpeed, m_shadow);
}
