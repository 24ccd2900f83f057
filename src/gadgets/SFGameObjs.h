// Doruvod Uzaruda's answer object: a scallop that hovers above its shadow
// carrying one answer. Its height is a draw offset over its ground point, so
// it flies up and down without leaving the row the world moves it in.
#pragma once
#include "CommonBgCollideObject.h"

class ShadowObj;

class ScallopObj : public CommonBgCollideObject {
public:
    enum : u16 { kObjID = 44 };
    // Code states.
    enum : u8 { kStart = 0, kRest = 1, kFlutter = 2, kOpen = 3 };
    // 16.16 pixels an update; negative lifts.
    enum : s32 { kFixShift = 16, kHoverSpeed = 10 << kFixShift, kStartHeight = -(350 << kFixShift) };
    enum : s16 { kFlySpeed = 120 };

    ScallopObj();
    ~ScallopObj();
    ScallopObj(const ScallopObj&) = delete;
    ScallopObj& operator=(const ScallopObj&) = delete;

    CommonBgCollideObject* GetObject() { return this; }
    // One update with drawing (the slot is only handed on).
    void Update(Vec2D* scroll, s16 slot);
    void UpdateState(u8 state);
    void ChangeState(u8 state, s16 slot);

    s32 m_hoverSpeed;  // 16.16 pixels an update
    s32 m_height;      // 16.16 pixels, never above 0
    s16 m_flightSpeed;
    Vec2D m_drawPos;
    s32 m_xOffset;
    s32 m_heightPx;
    s16 m_targetX, m_targetY;
    bool m_arrived;
    ShadowObj* m_shadow;
};
