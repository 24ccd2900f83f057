// The one place where the game reaches the console's title services.
#pragma once
#include "AmbrelTypes.h"
#include "StandIns.h"

class AmbrelBaseGlue {
public:
    AmbrelBaseGlue() {}
    ~AmbrelBaseGlue() {}

    // Tutorials and closing.
    void LaunchTutorial(TutorialCurriculumType type, const char* id, int a, int b, int c, char* out);
    // Asks the application manager to close the title.
    void ExitToBase();

    // Timers of the platform's elapsed-time clock.
    u32 TimerGetElapsedTimeAsMSecs();
    u32 TimerGetElapsedAsSec();
    u32 TimerGetHRTAsUsec();

    // Touch state of the current tick, refreshed once a tick by ZelMainState:
    // x and y of the tick's last touch event (0 on a tick without events),
    // the pen held, and the pen lifted and touched edges of this tick.
    s32 m_touchX;
    s32 m_touchY;
    u8 m_penHeld;
    u8 m_penLifted;
    u8 m_penTouched;

    char m_userName[64];
};

extern AmbrelBaseGlue gAmbrelBase;
