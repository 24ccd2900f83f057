// Rudaz Ivuvu's answer object: a karate student who holds up a board with an
// answer on it. The world tells each student when to present, withdraw or
// break his board and when to block a punch.
#pragma once
#include "CommonBgCollideObject.h"

class ShadowObj;

class StudentObj : public CommonBgCollideObject {
public:
    enum : u16 { kObjID = 42 };
    // Code states.
    enum : u8 {
        kStart = 0,       // idle without a board, to be started
        kIdle = 1,        // no board
        kPresent = 2,     // raising his board
        kShow = 3,        // holding it up
        kWithdraw = 4,    // lowering it
        kBreak = 5,       // the board breaks
        kBlock = 6,       // blocks a punch
        kBlockPunch = 7,  // blocks a punch (the one the world asks for)
        kReach = 8,       // reaching for a board
    };

    StudentObj();
    ~StudentObj();
    StudentObj(const StudentObj&) = delete;
    StudentObj& operator=(const StudentObj&) = delete;

    // One update: the state's actions, the draw order by screen height, the
    // move and draw, then the shadow at his feet.
    void Update(Vec2D* scroll);

    void StartCodeState(u8 state);
    void UpdateState(u8 state);

    ShadowObj* m_shadow;
};
