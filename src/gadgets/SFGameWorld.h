// Doruvod Uzaruda's round: four scallops carry the answers; they drop into a
// row above the hero, swap places three times, and the hero picks an answer
// by jumping up into its scallop. A wrong one flies off and the question
// comes again without it; the third wrong pick of a question sends the last
// scallop down to knock the hero over.
#pragma once
#include "File.h"
#include "GadgetLayer.h"
#include "GadgetRound.h"
#include "SFGameObjs.h"
#include "platformer/WembitObj.h"

struct SCENE;

// The shared layer with the screen-edge queries of this Gadget's room.
class SFGameLayer : public GadgetLayer {
public:
    using GadgetLayer::GadgetLayer;
    u16 GetScreenLeft() const { return static_cast<u16>(m_playfieldRoom.left + 55); }
    u16 GetScreenRight() const { return static_cast<u16>(m_playfieldRoom.left + 375); }
    u16 GetScreenCenterX() const { return static_cast<u16>(m_playfieldRoom.left + 215); }
    u16 GetScreenCenterY() const { return static_cast<u16>(m_playfieldRoom.top + 120); }
};

class SFGameWorld : public GadgetRound {
public:
    enum State : u8 {
        kTitle = 0,
        kShow = 1,
        kAsk = 2,
        kHopIn = 3,
        kChoose = 4,
        kShuffle = 5,
        kJudge = 6,
        kReaction = 7,
        kReturn = 8,
        kSummary = 9
    };
    // The hero's move-disable masks: still, and free to walk and jump.
    enum : u8 { kMaskStill = 0x9F, kMaskPlay = 0x9C };
    // The row: its first place left of the hero start, above it, the places'
    // spacing when shuffled, the hop-in's spread.
    enum : s16 { kRowLeft = -125, kRowAbove = -20, kPlaceStep = 80, kRowSpread = 320 };
    // Shuffle timer marks and the knock-down's steps.
    enum : s32 {
        kChooseTimer = 360,
        kSecondShuffle = 240,
        kThirdShuffle = 120,
        kResultTimer = 89,
        kSwoopTimer = 45,
        kLevelTolerance = 5,
        kSwoopSpeed = 180,
        kSwoopSink = 5 << ScallopObj::kFixShift
    };

    explicit SFGameWorld(const FileRef<SCENE>& scene);
    ~SFGameWorld();
    SFGameWorld(const SFGameWorld&) = delete;
    SFGameWorld& operator=(const SFGameWorld&) = delete;

    void Update(bool paused);
    void InitWem();
    void GetQuestion();
    // The scallops' moves for the state; steps keyed to the timer wait while
    // paused, when the timer stands.
    void ScallopController(bool paused);
    // The pick test; on a hit the chosen slot is set.
    bool GetCollisionResult();
    void DrawText();
    // The shuffle: new places for the visible scallops from the draw-and-skip
    // rule; the order of its Math::Rand calls is the game's.
    void Shuffle();

    SFGameLayer* m_layer;
    ScallopObj* m_scallops[Gadget::kSlots];
    u8 m_state;
    u8 m_position[Gadget::kSlots];
    bool m_reactionStarted;
    bool m_knockedDown;  // the knock-down of this question has happened

private:
    // True when the frame must end at once (the tutorial starts).
    bool StateStep();
    void HopIn();
    void Land();
    void Arrive();
    void Flights();
    void WalkBack();
};
