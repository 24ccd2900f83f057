/*
 * Animates one hanging lantern and draws its shadow and answer with it. Update compares
 * m_codeState with m_prevCodeState: on a change it starts the new state's sequence through
 * ChangeState, otherwise it lets UpdateState decide whether the state ends by itself. The move
 * comes next, then the draw order from the screen row. A hidden lantern still goes through all
 * that, but gets no shadow, text or picture.
 */
#include "LanternGameObjs.h"

#include "ObjText.h"
#include "platformer/ShadowObj.h"

namespace {

typedef CommonSimpleObject::SEQUENCE SEQUENCE;
// clang-format off
const SEQUENCE seqLanternHigh[] = {{4, 5}, {CommonSimpleObject::kSeqHold, 0}};
const SEQUENCE seqLanternLow[] = {{4, 9}, {CommonSimpleObject::kSeqHold, 0}};
const SEQUENCE seqLanternHit[] = {
    {4, 10}, {4, 11}, {4, 12},
    {4, 10}, {4, 11}, {4, 12},
    {4, 10}, {4, 11}, {4, 12},
    {CommonSimpleObject::kSeqHold, 0},
};
// clang-format on

const char kAnim[] = "lantern.anm";
const char kShadowAnim[] = "Shadows.anm";

s32 Whole(s32 fx) { return fx >> FX32_SHIFT; }

}  // namespace

// Both state fields start as kHigh, so the first Update sees no change and the sequence started
// here runs on.
LanternObj::LanternObj() : m_shadow(new ShadowObj(kShadowAnim, 0, 0, 0)), m_answerText(nullptr) {
    StartObject(kObjID, kAnim, 64, 64);
    InitCustomSequence(seqLanternHigh);
    m_codeState = kHigh;
    m_prevCodeState = kHigh;
    SetHardwarePriority(1);
}

LanternObj::~LanternObj() { delete m_shadow; }

void LanternObj::ChangeState(u8 state) {
    switch (state) {
    case kHigh:
        InitCustomSequence(seqLanternHigh);
        break;
    case kLow:
        InitCustomSequence(seqLanternLow);
        break;
    case kRaising:
        SimpleSequence(4, 13, 17, false);
        break;
    case kLowering:
        // Ends on frame 9, where the lantern stays down.
        SimpleSequence(4, 5, 9, false);
        break;
    case kHit:
        InitCustomSequence(seqLanternHit);
        break;
    default:
        break;
    }
}

void LanternObj::UpdateState(u8 state) {
    // The hit is the one state that ends by itself: once its three rounds of frames are over, the
    // lantern rises. The others last until the world sets a new state.
    if (state == kHit && IsSequenceDone())
        ChangeCodeState(kRaising);
}

void LanternObj::Update(Vec2D* scroll, u16 groundY, u8 slot) {
    if (m_codeState != m_prevCodeState) {
        m_prevCodeState = m_codeState;
        ChangeState(m_codeState);
    } else {
        UpdateState(m_codeState);
    }
    CommonSimpleObject::Update(scroll, true);
    const s32 screenY = Whole(GetScreenY());
    if (RowOnScreen(screenY)) {
        const s32 d = m_codeState == kHigh ? screenY + 60 : m_codeState == kLow ? screenY + 105 : screenY;
        // Lower on screen is nearer; a lantern hung low enough to pass the
        // front of the order stays at the front rather than leave its range.
        const s32 order = DepthOrderForRow(d);
        SetSoftPriority(static_cast<u32>(order > 0 ? order : 0));
    }
    if (!GetVisible())
        return;
    m_shadow->Update(scroll, 1, static_cast<u16>(GetX()), groundY, GetSoftPriority(), true);
    DrawAnswer(scroll, slot);
}

void LanternObj::DrawAnswer(const Vec2D* scroll, u8 slot) {
    s16 left, right, top, bottom;
    GetCollisionRect(0, &left, &right, &top, &bottom, true);
    const s32 centre = (left + right) / 2;
    if (m_answerText) {
        const s32 n = static_cast<s32>(m_answerText->GetUsed());
        // Moves the start left by 5 for each unit of GetUsed: 6 of them about centre 100 with no
        // scroll start at 100 - 30 + 3 = 73.
        s32 x = centre + scroll->x - 5 * n + 3;
        if (x < 1)
            x = 1;
        s32 y = bottom - 10 + scroll->y - 12;
        // Long texts under lanterns 0 and 2 go 20 rows higher, so that they clear those under 1
        // and 3.
        if (n > 6 && slot % 2 == 0)
            y -= 20;
        GadgetRound::DrawOutlined(*m_answerText, x, y);
    }
    if (Sp::ObjFrame* picture = m_answerPicture.Get())
        picture->Draw(Vec2D{(centre + scroll->x) * FX32_ONE, (bottom - 23 + scroll->y) * FX32_ONE}, 0, 0, 1, 0);
}
