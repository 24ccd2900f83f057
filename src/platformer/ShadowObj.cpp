/*
 * Draws one shadow by driving an embedded collide object through a small visibility state machine.
 * Update puts the object at the owner's feet, turns the visible flag into a code state, lets
 * StartCodeState act on a change, swaps the size sequence when needed, then has the object move,
 * step and draw.
 */
#include "ShadowObj.h"

#include "CommonSequences.h"

namespace {

const CommonSimpleObject::SEQUENCE* const kSizeSequences[ShadowObj::kSizeCount] = {
    seqSIZE_S, seqSIZE_M, seqSIZE_L, seqSIZE_XL, seqSIZE_XXL, seqSIZE_XXXL,
};

// A previous code no state has, so the first Update runs the start handler.
const u8 kNoPreviousCode = 0xFF;

}  // namespace

ShadowObj::ShadowObj(const char* anim, u16 objectID, s16 x, s16 y)
    : m_currentSize(kNoSize), m_object(objectID, anim, x, y, nullptr) {
    m_object.m_codeState = kCodeNew;
    m_object.m_prevCodeState = kNoPreviousCode;
    m_object.SetHardwarePriority(1);
}

ShadowObj::~ShadowObj() {}

void ShadowObj::Update(const Vec2D* scroll, u8 size, u16 x, u16 feetY, u32 ownerSoftPriority, bool visible) {
    m_object.SetXY(static_cast<s16>(x), static_cast<s16>(feetY));
    m_object.SetSoftPriority(ownerSoftPriority + 1);
    if (visible && !m_object.GetVisible())
        m_object.m_codeState = kCodeVisible;
    if (!visible && m_object.GetVisible())
        m_object.m_codeState = kCodeHidden;
    if (m_object.m_codeState != m_object.m_prevCodeState) {
        StartCodeState();
        m_object.m_prevCodeState = m_object.m_codeState;
    }
    // The sequence restarts on a change of size, not on each update. kNoSize, set by the
    // constructor, matches none of the sizes 0 to 5, so the first real size starts one.
    if (size != m_currentSize) {
        m_currentSize = size;
        SetShadowSize(size);
    }
    m_object.Update(scroll, true);
}

void ShadowObj::SetShadowSize(u8 size) {
    if (size < kSizeCount)
        m_object.InitCustomSequence(kSizeSequences[size]);
}

void ShadowObj::StartCodeState() {
    switch (m_object.m_codeState) {
    case kCodeNew:
        m_object.m_codeState = kCodeVisible;
        break;
    case kCodeVisible:
        m_object.SetVisible(true);
        break;
    case kCodeHidden:
        m_object.SetVisible(false);
        break;
    default:
        break;
    }
}
