// Ruzidad Avedir's answer object: a lantern hanging above the hero with its
// answer written under it. The world lowers one lantern at a time; a kick at
// the lowered one picks its answer.
#pragma once
#include "CommonBgCollideObject.h"
#include "GadgetRound.h"

class ObjText;
class ShadowObj;

class LanternObj : public CommonBgCollideObject {
public:
    enum : u16 { kObjID = 36 };
    // Code states.
    enum : u8 { kHigh = 1, kLow = 2, kRaising = 3, kLowering = 4, kHit = 5 };
    // Frames: 5 high, 5-9 lowering (9 down), 10-12 hit, 13-17 rising.
    enum : u16 { kFrameHigh = 5, kFrameLow = 9 };

    LanternObj();
    ~LanternObj();
    LanternObj(const LanternObj&) = delete;
    LanternObj& operator=(const LanternObj&) = delete;

    // One update: the state's actions, the move and draw, the draw order by
    // screen height, then (while visible) the shadow on the ground line, the
    // answer text and the answer picture.
    void Update(Vec2D* scroll, u16 groundY, u8 slot);

    void SetAnswerText(ObjText* text) { m_answerText = text; }
    void SetAnswerImage(const Gadget::Picture& picture) { m_answerPicture.CopyFrom(picture); }
    void ClearAnswerImage() { m_answerPicture.Reset(); }

    void ChangeState(u8 state);
    void UpdateState(u8 state);

    ShadowObj* m_shadow;
    ObjText* m_answerText;  // the world's, not owned
    Gadget::Picture m_answerPicture;

private:
    void DrawAnswer(const Vec2D* scroll, u8 slot);
};
