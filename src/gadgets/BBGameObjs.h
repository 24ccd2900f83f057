// Vurodi Daziri's answer object: a bubble floating above its shadow. It is
// drawn `height` pixels above its own position (the ground point under it)
// and sinks towards it; the world reads the height to judge a jump into it
// and to place the answer text.
#pragma once
#include "CommonBgCollideObject.h"

class ShadowObj;

class BubbleObj : public CommonBgCollideObject {
public:
    enum : u16 { kObjID = 7 };
    // Code states.
    enum : u8 { kNew = 0, kFloat = 1, kBurst = 2, kGone = 3 };
    // Heights in 16.16 pixels (negative is up): where a bubble starts.
    enum : s32 { kStartHeight = -135 * 65536 };

    BubbleObj();
    ~BubbleObj();
    BubbleObj(const BubbleObj&) = delete;
    BubbleObj& operator=(const BubbleObj&) = delete;

    // One update: the state's actions, the move, the screen place lifted by
    // the height, the draw order by screen height, the draw, the shadow, and
    // the sinking.
    void Update(Vec2D* scroll);
    CommonBgCollideObject* GetObject() { return this; }

    void ChangeState(u8 state);
    void UpdateState(u8 state);

    s32 m_sinkSpeed;      // 16.16 pixels an update: 0 or 1.0
    s32 m_height;         // 16.16 pixels, never above 0
    Vec2D m_drawPos;      // the scroll with the height added to y
    s32 m_heightPixels;   // m_height >> 16
    ShadowObj* m_shadow;  // owned
};
