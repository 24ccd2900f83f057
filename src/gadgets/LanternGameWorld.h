// Ruzidad Avedir's round: four lanterns carry the answers; one at a time is
// lowered for 90 updates and raised again, in ring order, and the hero picks
// an answer by kicking the lowered lantern.
#pragma once
#include "File.h"
#include "GadgetLayer.h"
#include "GadgetRound.h"
#include "LanternGameObjs.h"
#include "platformer/WembitObj.h"

struct SCENE;

class LanternGameWorld : public GadgetRound {
public:
    enum CodeState : u8 { kTitle = 0, kAsk = 1, kPlay = 2, kReaction = 3, kResult = 4, kSummary = 7 };
    // The hero's move-disable masks: everything but background collision and
    // the charge off; in play walk and attack allowed too.
    enum : u8 { kMaskStill = 0x9F, kMaskPlay = 0x96 };
    enum : s32 { kDownUpdates = 90, kBetweenUpdates = 30, kReactionUpdates = 75, kResultUpdates = 90 };

    explicit LanternGameWorld(const FileRef<SCENE>& scene);
    ~LanternGameWorld();
    LanternGameWorld(const LanternGameWorld&) = delete;
    LanternGameWorld& operator=(const LanternGameWorld&) = delete;

    void Update(bool paused);
    void InitWem();
    void DrawText();
    void ChangeCodeState(CodeState state);
    // True when the frame must end at once (the tutorial starts).
    bool UpdateCodeState(CodeState state, bool paused);

    LanternGameLayer* m_layer;
    LanternObj* m_lanterns[Gadget::kSlots];
    WembitObj::ATTACK_INFO m_target;
    s16 m_titleTimer;
    CodeState m_state, m_prevState;
    s32 m_loweringTimer;
    s8 m_currentLantern;
    u8 m_loweringPhase;  // 0 waiting, 1 down, 2 raise

private:
    void SpreadLanterns();
    void LoweringCycle();
    void KickTest();
};
