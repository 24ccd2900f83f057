/*
 * Runs one lesson as an application. The constructor extracts the tutorial id, Enter sets up
 * input, images and the lesson file, and every Update reads touches and keys, handles quit and
 * replay, then advances and draws the actor. The standard sounds block until they have finished,
 * so the order of sounds, clock readings and listener registration matters throughout. mScreen is
 * the buffer being drawn; it has to be fetched with PrepareScreenBuffer before drawing and is
 * shown by DisplayScreenBuffer.
 */
#include "Plenwick.h"

#include <cstdio>
#include <string>

#include "AppManager.h"
#include "DebugMPI.h"
#include "LessonLookup.h"
#include "LogData.h"
#include "LogFile.h"
#include "QRN.h"
#include "Sequencer.h"
#include "SystemData.h"

using namespace Corvane::Tessel;

namespace {

const S32 kButtonTop = 18;  // screen row of both buttons' images
const S32 kReplayX = 234, kQuitX = 269;
// Touch rows are flipped with kScreenHeight before they are compared, so this 190 is not on the
// same scale as kButtonTop.
const S32 kButtonTouchY = 190, kButtonSize = 32;
const U32 kQuitKey = kButtonB;
const U32 kReplayKey = kButtonHint;
const U32 kPressedImageMs = 1000;  // a pressed image stays up at least this long
const int kEndSilenceMs = 250;
// Lesson ids are 7 characters; a longer text is cut at this size.
const size_t kLogIdSize = 64;

const char kStartSound[] = "A_KROX_TutStart_6.ogg";
const char kInterruptSound[] = "A_KROX_TutInterrupt_6.ogg";
const char kClickSound[] = "A_KROX_HintButtonSfx_6.ogg";
const char kEndSound[] = "A_KROX_TutEnd_6.ogg";

tRect WholeOf(const CBlitBuffer& image) {
    tRect r;
    r.left = 0;
    r.right = static_cast<S16>(image.getWidth());
    r.top = 0;
    r.bottom = static_cast<S16>(image.getHeight());
    return r;
}

tRect WholeScreen() {
    tRect r;
    r.left = 0;
    r.right = kScreenWidth;
    r.top = 0;
    r.bottom = kScreenHeight;
    return r;
}

}  // namespace

// The edges do not count: the replay button at x 234 with width 32 is hit from 235 to 265, and the
// quit button at 269 from 270 to 300.
bool CTutorialButton::hitTest(int px, int py) const { return px > x && px < x + width && py > y && py < y + height; }

CPlenwick::CPlenwick(void* userData)
    : mReplayTouched(false),
      mQuitTouched(false),
      mHeld(false),
      mKeyManager(nullptr),
      mLastTickTime(0),
      mEndSoundPlayed(false) {
    if (!userData)
        return;
    mTutorialData = *static_cast<const Glib::ustring*>(userData);
    const std::string text = mTutorialData.raw();
    // "tutorialId=G.1.1.1" is reduced to "G.1.1.1"; a text that does not start with that key is
    // taken as the id itself.
    const size_t equals = text.find('=');
    if (text.substr(0, equals) == "tutorialId") {
        puts("Using new system");
        // Without an "=" the whole text stays.
        mTutorialData = text.substr(equals == std::string::npos ? 0 : equals + 1);
    }
    printf("*mTutorialData: %s\n", mTutorialData.c_str());
    fflush(stdout);
}

CPlenwick::~CPlenwick() {}

void CPlenwick::Enter() {
    {
        char id[kLogIdSize];
        snprintf(id, sizeof id, "%s", mTutorialData.c_str());
        CLogData* record = new LogData::Ambrel::CTutorialStart(id);
        CAppManager::Instance()->GetLogFile()->Append(*record);
        delete record;
    }

    if (!KeyboardManager::keyManager)
        KeyboardManager::keyManager = new KeyboardManager();
    mKeyManager = KeyboardManager::keyManager;
    CEventMPI().RegisterEventListener(mKeyManager, 0);
    // Forgets earlier presses, so that a key pressed before the lesson opened does not quit or
    // replay it on the first tick.
    mKeyManager->clearButtonPressedMask(kButtonsAll);

    const Glib::ustring art = CSystemData::GetBaseTutorialPath() + "Art/";
    mBackground.createFromPng(art + "tutorials_bg.png");
    mQuitUp.createFromPng(art + "tutorials_btn_quit_up.png");
    mQuitDown.createFromPng(art + "tutorials_btn_quit_down.png");
    mReplayUp.createFromPng(art + "tutorials_btn_replay_up.png");
    mReplayDown.createFromPng(art + "tutorials_btn_replay_down.png");

    C2DBufferManager::init2D(1, 2);
    // Puts the background and buttons on screen before the start sound, which holds up the rest of
    // this method.
    if (PrepareScreenBuffer()) {
        RedrawBackground();
        DisplayScreenBuffer();
    }

    // Loaded for the platform's sake; the application draws no text.
    mFontMPI.LoadFont(CSystemData::FindFont("CvCurry.ttf"), 28);
    mFontMPI.SetFontColor(0xFFFFFFFF);

    const bool uk = PlenwickIsUKLocale(QRN::CSystem().GetLocale());
    printf("type = %s\n", mTutorialData.c_str());
    fflush(stdout);
    const Glib::ustring relative = PlenwickLessonPath(mTutorialData, uk);
    CDebugMPI(0).DebugOut(3, "dispaying tutorial  %s\n", relative.c_str());
    fflush(stdout);
    // For an unknown id the relative part is empty, so the path ends at "Tutorials/Art" and names
    // no lesson file.
    mLessonFilePath = CSystemData::GetCurrentTitlePath() + "Tutorials/Art" + relative;
    mActor.setDefaultAudioPath(CSystemData::GetBasePath() + "Tutorials/Audio/");

    PlayStandardTutorialSound(kStartSound, 0);
    mEndSoundPlayed = false;
    mActor.loadJson(mLessonFilePath);
    // Read after the start sound and the loading, so that neither counts as lesson time in the
    // first Update.
    mLastTickTime = mKernelMPI.GetElapsedTimeAsMSecs();

    mReplayButton = CTutorialButton(kReplayX, kButtonTouchY, kButtonSize, kButtonSize);
    mQuitButton = CTutorialButton(kQuitX, kButtonTouchY, kButtonSize, kButtonSize);
    CEventMPI().RegisterEventListener(&mTouchQueue, 0);
    mHeld = false;
}

int CPlenwick::Update() {
    // Without a free buffer the tick is dropped before any input is read or the clock is moved, so
    // its time goes into the next tick's step.
    if (!PrepareScreenBuffer())
        return 0;
    DoTouchEventLoop();

    if (!KeyboardManager::keyManager)
        KeyboardManager::keyManager = new KeyboardManager();
    const U32 pressed = KeyboardManager::keyManager->getButtonPressedMask();
    // Clears only the bits just read, so another key pressed in the meantime is kept for the next
    // tick.
    KeyboardManager::keyManager->clearButtonPressedMask(pressed);

    if ((pressed & kQuitKey) || mQuitTouched) {
        mActor.stop();
        PlayStandardTutorialSound(kInterruptSound, 1);
        CAppManager::Instance()->PopApp();
    }
    if ((pressed & kReplayKey) || mReplayTouched) {
        // The click sound belongs to interrupting a lesson; replaying one that is over starts at
        // once. The actor is stopped first so its clips do not sound under the click.
        if (!mActor.isTutorialOver()) {
            mActor.stop();
            PlayStandardTutorialSound(kClickSound, 2);
        }
        mActor.rePlay();
        mEndSoundPlayed = false;
    }
    // The flag makes the end sound play once per run, as isTutorialOver stays true on later ticks;
    // a replay resets it.
    if (!mEndSoundPlayed && mActor.isTutorialOver()) {
        PlayStandardTutorialSound(kEndSilenceMs);
        PlayStandardTutorialSound(kEndSound, 0);
        mEndSoundPlayed = true;
    }

    // Kept: the time spent in a click sound above is part of this tick's
    // step, so a lesson restarted by the replay button begins a second or
    // more in, past its still title frame; the lessons' replay as players
    // know it relies on this.
    const U32 now = mKernelMPI.GetElapsedTimeAsMSecs();
    // Unsigned subtraction stays right when the millisecond counter wraps around to 0 between two
    // ticks.
    const U32 elapsed = now - mLastTickTime;
    mLastTickTime = now;

    RedrawBackground();
    mActor.update(static_cast<int>(elapsed));
    mActor.draw(mScreen);
    return DisplayScreenBuffer();
}

void CPlenwick::Exit() {
    C2DBufferManager::cleanup2D();
    LogData::Ambrel::CTutorialExit record;
    CAppManager::Instance()->GetLogFile()->Append(record);
    // Only the registration is removed. The key manager itself lives on in
    // KeyboardManager::keyManager, where Enter finds it again.
    mEventMPI.UnregisterEventListener(mKeyManager);
}

void CPlenwick::Suspend() { CEventMPI().UnregisterEventListener(&mTouchQueue); }

void CPlenwick::Resume() {
    CEventMPI().RegisterEventListener(&mTouchQueue, 0);
    // The lesson does not jump by the time another application had the screen.
    mLastTickTime = mKernelMPI.GetElapsedTimeAsMSecs();
}

bool CPlenwick::PrepareScreenBuffer() {
    tDisplayHandle handle = C2DBufferManager::getNextHandle();
    if (handle == kInvalidDisplayHandle)
        return false;
    mScreen.setFromDisplayHandle(handle);
    return true;
}

int CPlenwick::DisplayScreenBuffer() { return C2DBufferManager::swapBuffers(); }

void CPlenwick::RedrawBackground() {
    mScreen.blitFromBuffer(mBackground, WholeOf(mBackground), 0, 0, true);
    mScreen.blitFromBuffer(mQuitUp, WholeOf(mQuitUp), kQuitX, kButtonTop, true);
    mScreen.blitFromBuffer(mReplayUp, WholeOf(mReplayUp), kReplayX, kButtonTop, true);
}

void CPlenwick::DoTouchEventLoop() {
    mReplayTouched = false;
    mQuitTouched = false;
    std::vector<tTouchData>* queue = mTouchQueue.GetQueue();
    if (!queue)
        return;
    for (const tTouchData& touch : *queue) {
        const int x = touch.x;
        const int y = kScreenHeight - touch.y;
        printf("[CTuvoryInterface] (%d, %d)\n", x, y);
        // A finger kept on a button fires it once, since mHeld lasts across ticks until a touch
        // with another state arrives. A press outside both buttons does not set mHeld, so sliding
        // onto a button still fires it.
        if (touch.touchState != 1) {
            mHeld = false;
        } else if (!mHeld) {
            if (mReplayButton.hitTest(x, y)) {
                puts("*****replay button touched*****");
                mReplayTouched = true;
                mHeld = true;
            } else if (mQuitButton.hitTest(x, y)) {
                puts("*****quit button touched*****");
                mQuitTouched = true;
                mHeld = true;
            }
        }
    }
    fflush(stdout);
}

void CPlenwick::PlayStandardTutorialSound(const char* name, int mode) {
    if (mode != 0 && mode != 1 && mode != 2)
        return;
    CBlitBuffer saved;
    bool shown = false;
    if (mode != 0) {
        const CBlitBuffer& pressed = mode == 1 ? mQuitDown : mReplayDown;
        const int x = mode == 1 ? kQuitX : kReplayX;
        // The picture is saved because the next buffer need not hold the same one; the copy is the
        // base for the pressed image and later restores the screen.
        saved.createNew(kScreenWidth, kScreenHeight);
        saved.blitFromBuffer(mScreen, WholeScreen(), 0, 0, false);
        PrepareScreenBuffer();
        mScreen.blitFromBuffer(saved, WholeScreen(), 0, 0, false);
        mScreen.blitFromBuffer(pressed, WholeOf(pressed), x, kButtonTop, true);
        DisplayScreenBuffer();
        shown = true;
    }

    CSequencer sequencer;
    sequencer.StopAppendStart(CSystemData::FindAudio(name));
    const U32 start = mKernelMPI.GetElapsedTimeAsMSecs();
    for (;;) {
        // Ends only when the sound is over and the pressed image is gone. A 300 ms sound with an
        // image waits until 1000 ms; a 1500 ms sound loses the image at 1000 and ends at 1500.
        if (!sequencer.IsPlaying() && !shown)
            break;
        const U32 now = mKernelMPI.GetElapsedTimeAsMSecs();
        if (shown && now - start >= kPressedImageMs) {
            PrepareScreenBuffer();
            mScreen.blitFromBuffer(saved, WholeScreen(), 0, 0, false);
            DisplayScreenBuffer();
            shown = false;
        }
        mKernelMPI.TaskSleep(1);
    }
}

void CPlenwick::PlayStandardTutorialSound(int milliseconds) {
    CSequencer sequencer;
    sequencer.Stop();
    // The sequence holds nothing but a pause, so waiting for it to end gives that much silence.
    sequencer.Append(milliseconds);
    sequencer.Start();
    while (sequencer.IsPlaying())
        mKernelMPI.TaskSleep(1);
}

// userData must be null or point to a Glib::ustring, because the constructor casts it without a
// check.
TESSEL_APP_EXPORT boost::shared_ptr<CAppInterface> CreateApp(void* userData) {
    return boost::shared_ptr<CAppInterface>(new CPlenwick(userData));
}

TESSEL_APP_EXPORT void DestroyApp(CAppInterface* app) { delete app; }
