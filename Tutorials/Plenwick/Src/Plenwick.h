// The geometry tutorial application: a backdrop with replay and quit buttons
// over the animated lesson that its start-up argument names, with the
// platform's standard tutorial sounds. It leaves the application stack when
// the player quits (B or the quit button); the hint button or the replay
// button plays the lesson again.
#pragma once
#include <glibmm/ustring.h>

#include "AppInterface.h"
#include "BlitBuffer.h"
#include "ButtonMPI.h"
#include "CGeoActor.h"
#include "DisplayMPI.h"
#include "EventMPI.h"
#include "FontMPI.h"
#include "KernelMPI.h"
#include "KeyboardManager.h"
#include "TouchEventQueue.h"

// A touch rectangle in touch coordinates (y grows upwards from the bottom
// of the screen).
class CTutorialButton {
public:
    CTutorialButton() : x(0), y(0), width(0), height(0) {}
    CTutorialButton(S32 x_, S32 y_, S32 width_, S32 height_) : x(x_), y(y_), width(width_), height(height_) {}

    // Strictly inside: a point on any edge does not hit.
    bool hitTest(int px, int py) const;

    S32 x, y, width, height;
};

class CPlenwick : public CAppInterface {
public:
    // userData is null or points to a Glib::ustring: the bare lesson id, or
    // "tutorialId=" followed by the id.
    explicit CPlenwick(void* userData);
    ~CPlenwick() override;

    void Enter() override;
    int Update() override;
    void Exit() override;
    void Suspend() override;
    void Resume() override;

    // What the application was started with, after the argument was read.
    const Glib::ustring& GetTutorialId() const { return mTutorialData; }
    const Glib::ustring& GetLessonFilePath() const { return mLessonFilePath; }

private:
    bool PrepareScreenBuffer();
    int DisplayScreenBuffer();
    void RedrawBackground();
    void DoTouchEventLoop();
    // Plays a standard sound and waits until it has ended; modes 1 and 2
    // show the pressed quit or replay image meanwhile, for at least a second.
    void PlayStandardTutorialSound(const char* name, int mode);
    // Waits that many milliseconds in silence.
    void PlayStandardTutorialSound(int milliseconds);

    Corvane::Tessel::CTouchEventQueue mTouchQueue;
    CTutorialButton mReplayButton;
    CTutorialButton mQuitButton;
    bool mReplayTouched;
    bool mQuitTouched;
    bool mHeld;
    Glib::ustring mTutorialData;
    KeyboardManager* mKeyManager;
    Corvane::Tessel::CEventMPI mEventMPI;
    Corvane::Tessel::CButtonMPI mButtonMPI;
    Corvane::Tessel::CDisplayMPI mDisplayMPI;
    Corvane::Tessel::CFontMPI mFontMPI;
    Corvane::Tessel::CKernelMPI mKernelMPI;
    U32 mLastTickTime;
    CBlitBuffer mScreen;
    CBlitBuffer mBackground;
    CBlitBuffer mQuitUp;
    CBlitBuffer mQuitDown;
    CBlitBuffer mReplayUp;
    CBlitBuffer mReplayDown;
    CGeoActor mActor;
    Glib::ustring mLessonFilePath;
    bool mEndSoundPlayed;

    CPlenwick(const CPlenwick&) = delete;
    CPlenwick& operator=(const CPlenwick&) = delete;
};
