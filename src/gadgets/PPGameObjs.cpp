/*
 * Animates one karate student and keeps a shadow at his feet. Update starts a sequence when
 * m_codeState differs from m_prevCodeState, and otherwise lets UpdateState move on to the state
 * that follows. Raising or reaching for a board leads to holding it up, and breaking or blocking
 * leads to idle. Idle and show last until the world sets another state.
 */
#include "PPGameObjs.h"

#include "AmbrelSound.h"
#include "GlobalUser.h"
#include "platformer/ShadowObj.h"

namespace {

typedef CommonSimpleObject::SEQUENCE SEQUENCE;
// Sequences ending in kRestart loop for as long as the state lasts. Those ending in kHold play
// once and stay on their last frame, which lets UpdateState wait for IsSequenceDone.
const s16 kHold = CommonSimpleObject::kSeqHold, kRestart = CommonSimpleObject::kSeqRestart;
// clang-format off
const SEQUENCE seqStudentIdle[] = {{4, 25}, {4, 26}, {4, 27}, {4, 28}, {4, 29}, {4, 30}, {kRestart, 0}};
const SEQUENCE seqStudentPresentBoard[] = {{4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}, {4, 11}, {4, 12}, {kHold, 0}};
const SEQUENCE seqStudentShowBoard[] = {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {kRestart, 0}};
const SEQUENCE seqStudentWithdrawBoard[] = {{4, 20}, {4, 21}, {4, 22}, {4, 23}, {4, 24}, {kHold, 0}};
const SEQUENCE seqStudentReachForBoard[] = {{4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}, {4, 11}, {4, 12}, {kHold, 0}};
const SEQUENCE seqStudentBlock[] = {{4, 31}, {4, 32}, {4, 33}, {4, 34}, {4, 35},
                                    {4, 36}, {4, 37}, {4, 38}, {4, 39}, {4, 40}, {kHold, 0}};
const SEQUENCE seqStudentBreak[] = {{4, 13}, {4, 14}, {4, 15}, {4, 16}, {4, 17}, {4, 18}, {4, 19}, {kHold, 0}};
// clang-format on

const char kAnim[] = "karate_fish.anm";
const char kShadowAnim[] = "Shadows.anm";
const char kBreakSound[] = "A_SX_BreakWoodenObject_6.ogg";

}  // namespace

StudentObj::StudentObj() : m_shadow(nullptr) {
    StartObject(kObjID, kAnim, 64, 64);
    InitCustomSequence(seqStudentIdle);
    m_codeState = kStart;
    m_prevCodeState = kStart;
    SetHardwarePriority(1);
    m_shadow = new ShadowObj(kShadowAnim, 0, 0, 0);
}

StudentObj::~StudentObj() { delete m_shadow; }

void StudentObj::StartCodeState(u8 state) {
    switch (state) {
    case kIdle:
        InitCustomSequence(seqStudentIdle);
        break;
    case kPresent:
        InitCustomSequence(seqStudentPresentBoard);
        break;
    case kShow:
        InitCustomSequence(seqStudentShowBoard);
        break;
    case kWithdraw:
        InitCustomSequence(seqStudentWithdrawBoard);
        break;
    case kBreak:
        // Update calls this method only on a change of state, so the sound is played once for each
        // break.
        AmbrelSound::PlaySound(kBreakSound, gGlobalUser.GetSFXVolume(), 240, 0, 0);
        InitCustomSequence(seqStudentBreak);
        break;
    // Both blocks look the same. They are separate states so that the world can tell a student it
    // has already told to block and leave him alone.
    case kBlock:
    case kBlockPunch:
        InitCustomSequence(seqStudentBlock);
        break;
    case kReach:
        InitCustomSequence(seqStudentReachForBoard);
        break;
    default:
        break;
    }
}

void StudentObj::UpdateState(u8 state) {
    switch (state) {
    case kStart:
        // StartCodeState has no case for kStart, so the old sequence runs on until the change to
        // kIdle starts the idle frames.
        ChangeCodeState(kIdle);
        break;
    case kPresent:
    case kReach:
        if (IsSequenceDone())
            ChangeCodeState(kShow);
        break;
    case kWithdraw:
        // Kept: the board is up again in the next update, without waiting
        // for the withdrawing frames; the round's reaction timing relies on
        // the other students standing ready for the next question.
        ChangeCodeState(kShow);
        break;
    case kBreak:
    case kBlock:
    case kBlockPunch:
        // Back in kIdle he has no board, and a further punch at him makes him block.
        if (IsSequenceDone())
            ChangeCodeState(kIdle);
        break;
    default:
        break;
    }
}

void StudentObj::Update(Vec2D* scroll) {
    if (m_codeState != m_prevCodeState) {
        const u8 state = m_codeState;
        StartCodeState(state);
        m_prevCodeState = state;
    } else {
        UpdateState(m_codeState);
    }
    // The priority is set before the draw below, and the shadow then takes the same one.
    SetSoftPriorityFromScreenRow();
    CommonSimpleObject::Update(scroll, true);
    m_shadow->Update(scroll, 1, static_cast<u16>(GetX()), static_cast<u16>(GetObjectBottomY()), GetSoftPriority(),
                     true);
}
