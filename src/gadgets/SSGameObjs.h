// Dereruva Verezede's answer object: a throwing star that flies in spinning,
// sticks in the ground by its point and carries one answer; when its question
// is over it vanishes in smoke.
#pragma once
#include "CommonBgCollideObject.h"

class ShurikenObj : public CommonBgCollideObject {
public:
    enum : u16 { kObjID = 45 };
    // Code states.
    enum : u8 { kCreated = 0, kThrown = 1, kStuck = 2, kVanishing = 3, kGone = 4 };
    // Frames: 0-2 spinning (each one of the stuck looks), 3-9 smoke.
    enum : u16 { kFrameSmokeFirst = 3, kFrameSmokeLast = 9 };

    ShurikenObj();
    ShurikenObj(const ShurikenObj&) = delete;
    ShurikenObj& operator=(const ShurikenObj&) = delete;

    // One update: the state's actions, the move, the draw order by screen
    // height, the draw.
    void Update(Vec2D* scroll);

    void StartCodeState(u8 state);
    void UpdateState(u8 state);
};
