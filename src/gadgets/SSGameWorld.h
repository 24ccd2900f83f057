// Dereruva Verezede's round: for every question four throwing stars, one per
// answer, fly in and stick in the ground in a diamond about the hero's start
// (slot 0 above, 1 right, 2 below, 3 left); the hero walks to one and strikes
// it. A right hit leaves that star and smokes the others away; a wrong one
// smokes all four, takes its answer out and throws the same question again.
#pragma once
#include "File.h"
#include "GadgetLayer.h"
#include "GadgetRound.h"
#include "SSGameObjs.h"
#include "platformer/WembitObj.h"

struct SCENE;

// Dereruva Verezede's layer: the shared body, its screen box widened to
// start 55 pixels in and end 55 pixels past the screen's right edge.
class SSGameLayer : public GadgetLayer {
public:
    using GadgetLayer::GadgetLayer;
    u16 GetScreenLeft() const { return static_cast<u16>(m_playfieldRoom.left + 55); }
    u16 GetScreenRight() const { return static_cast<u16>(m_playfieldRoom.left + 375); }
};

class SSGameWorld : public GadgetRound {
public:
    enum CodeState : u8 {
        kTitle = 0,
        kThrow = 1,
        kPresent = 2,
        kFlying = 3,
        kPlay = 4,
        kVerdict = 5,
        kReaction = 6,
        kBack = 7,
        kSummary = 8,
    };
    // The hero's move-disable masks: everything off but background collision;
    // in play walking, attack and charge allowed too.
    enum : u8 { kMaskStill = 0x9F, kMaskPlay = 0x96 };
    // A throw starts this far above its landing spot and this far to either
    // side (or straight above); it flies at this speed in each moving axis.
    enum : s16 { kThrowHeight = 192, kThrowSide = 192, kThrowSpeed = 480 };
    // A star lands once within this many pixels of its spot; the hero is
    // back at his start within kBackReach.
    enum : s16 { kLandReach = 5, kBackReach = 6, kWalkSpeed = 120 };
    // The band about the foot of a star's body that takes a strike: this far
    // above and below the body's bottom.
    enum : s16 { kBandHalf = 6 };

    explicit SSGameWorld(const FileRef<SCENE>& scene);
    ~SSGameWorld();
    SSGameWorld(const SSGameWorld&) = delete;
    SSGameWorld& operator=(const SSGameWorld&) = delete;

    void Update(bool paused);
    void InitWem();
    // States 0 and 1: the four stars thrown; state 3: those that arrive land.
    void ShurikenIntroAnim();
    void GetQuestion();
    void DrawText();

    SSGameLayer* m_layer;
    ShurikenObj* m_shurikens[Gadget::kSlots];
    s16 m_landX[Gadget::kSlots], m_landY[Gadget::kSlots];
    s32 m_updateCount;
    CodeState m_state;
    s16 m_throwOffset;
    WembitObj::ATTACK_INFO m_hit;

private:
    // True when the frame must end at once (the tutorial starts).
    bool StateWork();
    void Present();
    void HitTest();
    void VerdictStep();
    void ReactionStep();
    void WalkBack();
    void DrawAnswer(u8 slot);
};
