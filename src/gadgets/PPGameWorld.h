// Rudaz Ivuvu's round: four karate students in two rows hold up boards with
// the answers; the hero steps from the middle into a row, turns to a side
// and punches the board of the answer he picks.
#pragma once
#include "File.h"
#include "GadgetLayer.h"
#include "GadgetRound.h"
#include "PPGameObjs.h"
#include "platformer/WembitObj.h"

struct SCENE;

// Rudaz Ivuvu's layer: the shared body unchanged.
class PPGameLayer : public GadgetLayer {
public:
    using GadgetLayer::GadgetLayer;
};

class PPGameWorld : public GadgetRound {
public:
    enum State : u8 {
        kTitle = 0,
        kAsk = 1,
        kChangingRow = 2,
        kWaiting = 3,
        kPunchLanding = 4,
        kReaction = 5,
        kBackToMiddle = 6,
        kSummary = 7,
    };
    // Where the hero stands.
    enum Lane : u8 { kUpperRow = 5, kLowerRow = 6, kMiddle = 7, kMovingUp = 8, kMovingDown = 9 };
    // The hero's move-disable masks: in a row only the punch; otherwise nothing.
    enum : u8 { kMaskInRow = 0xF7, kMaskStill = 0xFF };
    // The rows' stops about the hero start, and the hero's walking speed
    // between them (pixels per second).
    enum : s16 { kUpperStop = -15, kLowerStop = 30, kRowSpeed = 120 };

    explicit PPGameWorld(const FileRef<SCENE>& scene);
    ~PPGameWorld();
    PPGameWorld(const PPGameWorld&) = delete;
    PPGameWorld& operator=(const PPGameWorld&) = delete;

    void Update(bool paused);
    void InitWem();
    void GetQuestion();
    void DrawText();
    void PP_Input();

    // The slot of the student the hero faces from a row lane.
    static u8 TargetSlot(bool heroFlipped, u8 lane);
    // How far an answer of n glyphs is moved left of its student.
    static s32 TextShift(s32 n, bool leftColumn);

    PPGameLayer* m_layer;
    StudentObj* m_students[Gadget::kSlots];
    s32 m_updateCount;
    State m_state;
    u8 m_lane;
    u8 m_narrationIndex;

private:
    // True when the frame must end at once (the tutorial starts).
    bool RunState();
    void LaneMovement();
    void PunchTest();
    void BackToMiddle();
    void DrawAnswer(u8 slot);
    CommonBgCollideObject* Hero() { return m_hero->GetHeroObject(); }
};
