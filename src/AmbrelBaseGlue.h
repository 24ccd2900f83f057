// The one place where the game reaches the console's title services.
#pragma once
#include "AmbrelTypes.h"
#include "curriculum/TutorialManager.h"

// The kinds of parent-made list, by subject.
enum PYL_TYPES : int {
    PYL_TYPE_FRACTIONS = 0,
    PYL_TYPE_PLACE_VALUE = 1,
    PYL_TYPE_GEOMETRY = 2,
};

// Save-file results. Writing: 0 written and verified, 1 cannot open or a short
// write, 2 the read-back check failed. Reading: 0 good, 1 no such file, 2
// wrong length, short read or check-value mismatch.
enum : int { kQRNDataOk = 0, kQRNDataNoFile = 1, kQRNDataBad = 2 };

class AmbrelBaseGlue {
public:
    AmbrelBaseGlue() {}
    ~AmbrelBaseGlue() {}

    // Player and settings.
    bool IsGuestUser();
    // The player's school grade; 0 for the guest.
    s32 GetGrade();
    // The player's name in the name buffer; "Guest" for the guest and for a
    // name of 63 characters or more.
    char* GetUserName();
    bool IsCheatActive();
    // The platform's locale, valid until the next call.
    const char* GetLocale();

    // Badges in the player's profile (nothing without a log profile); the
    // reward amount is not passed on.
    void LogRewardEarned(u16 badge, u16 reward);
    // The platform-wide reward currency is not kept on this platform.
    int GetVosk() { return 0; }
    void SetVosk(int) {}

    // Milestones kept by the platform, by exact (case-sensitive) name.
    bool GetMilestoneDone(const char* name);
    void SetMilestoneDone(const char* name);

    // Whether the bonus-content package of item i (0-9) is installed.
    bool IsBonzelPresent(u32 i);

    // Parent-made lists.
    bool PYLLoadFile(PYL_TYPES type);
    void PYLReleaseFile();
    u32 PYLGetSize();
    // A new copy of the list's id for the caller to delete[]; null without a list.
    char* PYLGetID();
    // text holds 128 bytes.
    void PYLGetItem(u32 i, char* text, bool* done);
    void PYLSetItemCompleted(u32 i, bool done);
    void LogPYLStart(const char*, const char*) {}
    void LogPYLExit(const char*, const char*) {}
    void LogNavAreaStart(const char*) {}
    void LogNavAreaExit() {}

    // Writes value in base 2-16 with lower-case digits; a "-" only in base 10.
    // Any other base writes the empty text. buf must hold 34 bytes.
    static char* itoa(int value, char* buf, int base);

    // Save files (the payload followed by its little-endian check value).
    int SaveQRNData(void* data, u32 size, const char* path);
    int LoadQRNData(void* data, u32 size, u32* read, const char* path);
    int SaveQRNUserData(void* data, u32 size);
    int LoadQRNUserData(void* data, u32 size, u32* read);
    int SaveQRNGlobalData(void* data, u32 size);
    int LoadQRNGlobalData(void* data, u32 size, u32* read);
    // A save file that failed its checks is moved aside to "<path>.bad"
    // (replacing an older one) before a first save takes its place, and
    // standard output says why it was refused and where it went.
    void KeepBadQRNData(u32 size, const char* path);
    void KeepBadQRNUserData(u32 size);

    // Learning-log records; none without a log profile.
    void LogGameStart(const char* mode);
    void LogGameExit();
    void LogGameAreaStart(const char* area);
    void LogGameAreaExit();
    void LogActivityStart(const char* activity, const char* second, const char* level);
    void LogActivityExit(int first, int outcome);
    void LogActivityPause();
    void LogActivityUnpause();
    void LogHintRequest(u32 skill, const char* question);
    void LogCorrectAnswer(u32 skill, const char* question, const char* answer);
    void LogWrongAnswer(u32 skill, const char* question, const char* answer);
    void LogSemiCorrectAnswer(u32 skill, const char* question, const char* answer);
    void LogCorrectAnswerTimed(u32 skill, const char* question, const char* answer, u16 time);
    void LogWrongAnswerTimed(u32 skill, const char* question, const char* answer, u16 time);
    void LogSemiCorrectAnswerTimed(u32 skill, const char* question, const char* answer, u16 time);
    void LogLevelUp(const char* code);
    void LogLevelDown(const char* code);
    void LogAchievementEarned(u16 value);
    void LogTutorialStart(const char* name);
    void LogTutorialExit();
    void LogDebugInfo(const char* text);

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

// The save file's check value: CRC-32 of the reflected polynomial 0xEDB88320,
// started from 0 and without the final inversion.
u32 QRN_CheckValue(const void* data, u32 size);

// The file names of the per-player and the title-wide save files.
#define QRN_USER_FILENAME "WMG_USERD"
#define QRN_GLOBAL_FILENAME "WMG_GLOBALD"
