/*
 * Passes tutorial launches, the request to close and clock reads on to the tutorial manager, the
 * application manager and the kernel service. The tutorial manager is shared through a static
 * pointer and created by the first launch that finds it null. Each clock read uses a temporary
 * kernel object, so no timer state is kept here.
 */
#include "AmbrelBaseGlue.h"

#include "AppManager.h"
#include "KernelMPI.h"

AmbrelBaseGlue gAmbrelBase;

void AmbrelBaseGlue::LaunchTutorial(TutorialCurriculumType type, const char* id, int a, int b, int c, char* out) {
    if (!TutorialManager::mState)
        TutorialManager::mState = new TutorialManager();
    TutorialManager::mState->LaunchTutorial(type, id, a, b, c, out);
}

void AmbrelBaseGlue::ExitToBase() { CAppManager::Instance()->PopApp(); }

u32 AmbrelBaseGlue::TimerGetElapsedTimeAsMSecs() { return Corvane::Tessel::CKernelMPI().GetElapsedTimeAsMSecs(); }

u32 AmbrelBaseGlue::TimerGetElapsedAsSec() {
    // Starts at 0, the result if the call leaves it unwritten.
    U32 seconds = 0;
    Corvane::Tessel::CKernelMPI().GetElapsedAsSec(seconds);
    return seconds;
}

u32 AmbrelBaseGlue::TimerGetHRTAsUsec() {
    U32 microSeconds = 0;
    Corvane::Tessel::CKernelMPI().GetHRTAsUsec(microSeconds);
    return microSeconds;
}
