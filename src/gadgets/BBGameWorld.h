// Vurodi Daziri's round: four bubbles carry the answers, float in a row above
// the hero, drift, bounce off each other and sink; the hero picks an answer
// by jumping into its bubble. Any pop bursts them all; the hero reacts, walks
// back to its start, and the question comes again (after a wrong pop without
// the popped answer) or the next one does.
#pragma once
#include "BBGameLayer.h"
#include "BBGameObjs.h"
#include "File.h"
#include "GadgetRound.h"
#include "platformer/WembitObj.h"

struct SCENE;

class BBGameWorld : public GadgetRound {
public:
    enum State : u8 { kTitle = 0, kAsk = 1, kPlay = 2, kVerdict = 3, kReaction = 4, kReturn = 5, kSummary = 6 };
    // The hero's move-disable masks: everything but background collision
    // off; in play walk, jump and the charge allowed too.
    enum : u8 { kMaskStill = 0xDF, kMaskPlay = 0x9C };
    enum : u8 { kNoSlot = 255 };

    explicit BBGameWorld(const FileRef<SCENE>& scene);
    ~BBGameWorld();
    BBGameWorld(const BBGameWorld&) = delete;
    BBGameWorld& operator=(const BBGameWorld&) = delete;

    void Update(bool paused);
    void InitWem();
    void DrawText();
    // The bubbles' bounces off each other, their wander and their sinking.
    void BubbleCollisions();

    BBGameLayer* m_layer;
    BubbleObj* m_bubbles[Gadget::kSlots];
    State m_state;
    bool m_reactionStarted;

private:
    // The state's work in one update that is not paused; true when the frame
    // must end at once (the tutorial starts).
    bool RunState();
    void Ask();
    void PopTest();
    void Reaction();
    void Return();
};
