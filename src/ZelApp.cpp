// The application object: start-up, one tick, shut-down, and the endings of a
// run.
//
//   how the run ends                 before Exit                          title-exit reason
//   the player quits (title, menu)   save, quit flag, title closed        1
//   power-off notice                 switch to 6 logged, save, quit flag  1
//   the manager ends the title       (nothing; Exit runs ForceLogMessage) 3
#include "ZelApp.h"

#include <GLES/gl.h>

#include <cstdio>

#include "AmbrelBaseGlue.h"
#include "AmbrelFS.h"
#include "AmbrelGlue.h"
#include "AppManager.h"
#include "ButtonMPI.h"
#include "Game.h"
#include "GameState.h"
#include "GlobalUser.h"
#include "LogData.h"
#include "LogFile.h"
#include "PowerMPI.h"
#include "QRN.h"
#include "ShellTrace.h"
#include "SystemData.h"
#include "ZelMainState.h"
#include "curriculum/TutorialManager.h"

using namespace Corvane::Tessel;

char g_pathprefix[512];
TesselOpenGLConfig* g_GLconfig = nullptr;
EGLContext glesContext = EGL_NO_CONTEXT;
u8 g_HackQuitFlag = 0;
u8 g_HackSystemForcedQuit = 0;

u8 ZelApp::newState_ = 0;
CGameStateBase* ZelApp::newStateRequested_ = nullptr;

namespace {

MyPwrEventListener* s_pPower = nullptr;

const char kEventManagerFailure[] = "FAILURE to load Event manager!\n";

// The title's own product id and part number, for a title-start record when
// the package metadata is not valid.
const U32 kTitleProductId = BRINEHOLD_PRODUCT_ID;
const char kTitlePartNumber[] = BRINEHOLD_PART_NUMBER;
const char kFallbackPackageVersion[] = "1.0.0.0";

const U8 kTitleExitPlayerQuit = 1;
const U8 kTitleExitEndedForTitle = 3;

CLogFile* LogFile() { return CAppManager::Instance()->GetLogFile(); }

void LogTitleStart() {
    CLogFile* log = LogFile();
    if (!log->IsProfileSet())
        return;
    QRN::CMetaInfo meta(GetAppRsrcFolder());
    if (meta.IsValid()) {
        LogData::Ambrel::CTitleStart record(meta.GetProductId(), meta.GetPartNumber(), meta.GetPackageVersion(), 1);
        log->Append(record);
    } else {
        LogData::Ambrel::CTitleStart record(kTitleProductId, kTitlePartNumber, kFallbackPackageVersion, 1);
        log->Append(record);
    }
}

void LogTitleExit(U8 reason) {
    LogData::Ambrel::CTitleExit record(reason);
    LogFile()->Append(record);
}

void CreateGLConfig() {
    g_GLconfig = new TesselOpenGLConfig(5, 8);
    glesDisplay = g_GLconfig->eglDisplay;
    glesSurface = g_GLconfig->eglSurface;
    glesContext = g_GLconfig->eglContext;
}

void ThreeBlackFrames() {
    for (int i = 0; i < 3; ++i) {
        glClearColorx(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFlush();
        eglSwapBuffers(glesDisplay, glesSurface);
    }
}

// 320 x 240 with y growing downwards, depth -10 to 1 (16.16 fixed point).
void SetUpProjection() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthox(0, 320 << 16, 240 << 16, 0, -(10 << 16), 1 << 16);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void SetPathPrefix() {
    Glib::ustring folder = GetAppRsrcFolder();
    int n = snprintf(g_pathprefix, sizeof g_pathprefix, "%s%s", folder.c_str(), "data/");
    if (n < 0 || static_cast<size_t>(n) >= sizeof g_pathprefix)
        printf("The title folder's path is too long for the data root: %s\n", folder.c_str());
}

void CreateTutorialManager() {
    if (!TutorialManager::mState)
        TutorialManager::mState = new TutorialManager();
}

void RegisterPowerListener() {
    s_pPower = new MyPwrEventListener();
    CPowerMPI().RegisterEventListener(s_pPower);
}

void UnregisterPowerListener() {
    if (!s_pPower)
        return;
    CPowerMPI().UnregisterEventListener(s_pPower);
    delete s_pPower;
    s_pPower = nullptr;
}

}  // namespace

Glib::ustring GetAppRsrcFolder() { return CSystemData::Instance()->GetCurrentTitlePath(); }

ZelApp::ZelApp(void*) : m_debug(1024), m_keyManager(nullptr), m_stateHandler(new CGameStateHandler()) {}

ZelApp::~ZelApp() {
    delete m_stateHandler;
    delete ZelMainState::mState;
    ZelMainState::mState = nullptr;
    delete TutorialManager::mState;
    TutorialManager::mState = nullptr;
    // The key manager singleton stays: the platform may still hold it.
}

void ZelApp::Enter() {
    SHELL_STEP(LogTitleStart());
    SHELL_STEP(CreateGLConfig());
    SHELL_STEP(ThreeBlackFrames());
    SHELL_STEP(SetUpProjection());

    if (!KeyboardManager::keyManager)
        KeyboardManager::keyManager = new KeyboardManager();
    m_keyManager = KeyboardManager::keyManager;
    {
        // Kept: the button service is held for this step though nothing here
        // calls it: the start-up order has the module hold one while it
        // registers with the event service, and on this platform holding it
        // connects nothing and costs nothing.
        CButtonMPI buttons;
        CEventMPI events;
        if (events.IsValid())
            SHELL_STEP(events.RegisterEventListener(m_keyManager, 0));
        else
            m_debug.Assert(0, kEventManagerFailure);
    }

    SHELL_STEP(SetPathPrefix());
    SHELL_STEP(CreateTutorialManager());
    SHELL_STEP(NitroMain());
    SHELL_STEP(RegisterPowerListener());

    if (!ZelMainState::mState)
        ZelMainState::mState = new ZelMainState();
    SHELL_STEP(m_stateHandler->Request(ZelMainState::mState, nullptr));
}

int ZelApp::Update() {
    if (!TutorialManager::mState)
        TutorialManager::mState = new TutorialManager();
    // A tutorial pushed this tick takes the tick: no engine frame.
    if (TutorialManager::mState->ReallyLaunchTutorial()) {
        ShellTrace::Step("TutorialManager::ReallyLaunchTutorial() pushed a tutorial");
        return 0;
    }

    if (newState_ && newStateRequested_) {
        m_stateHandler->Request(newStateRequested_, nullptr);
        newState_ = 0;
        newStateRequested_ = nullptr;
    }

    m_stateHandler->Run();
    return 0;
}

void ZelApp::Exit() {
    SHELL_STEP(UnregisterPowerListener());

    if (g_HackQuitFlag) {
        SHELL_STEP(LogTitleExit(kTitleExitPlayerQuit));
    } else {
        SHELL_STEP(ForceLogMessage());
        SHELL_STEP(LogTitleExit(kTitleExitEndedForTitle));
    }

    SHELL_STEP(NitroShutdown());
    SHELL_STEP(killARenderers());
    SHELL_STEP(ThreeBlackFrames());

    delete g_GLconfig;
    g_GLconfig = nullptr;
    glesDisplay = EGL_NO_DISPLAY;
    glesSurface = EGL_NO_SURFACE;
    glesContext = EGL_NO_CONTEXT;
    ShellTrace::Step("delete g_GLconfig");

    CEventMPI events;
    if (events.IsValid())
        SHELL_STEP(events.UnregisterEventListener(m_keyManager));
    else
        m_debug.Assert(0, kEventManagerFailure);
}

void ZelApp::RequestNewState(CGameStateBase* state) {
    newState_ = 1;
    newStateRequested_ = state;
}

namespace {
const tEventType kPowerEventTypes[] = {kAllPowerEvents};
}

MyPwrEventListener::MyPwrEventListener() : IEventListener(kPowerEventTypes, 1) {}

tEventStatus MyPwrEventListener::Notify(const IEventMessage& msg) {
    if (msg.GetEventType() == kPowerStateChanged &&
        static_cast<const CPowerMessage&>(msg).GetPowerState() == kPowerShutdown)
        QDT_HackPowerShutdown();
    return kEventStatusOK;
}

// The other two endings; the player's own quit from the title screen or a
// menu is GlobalUser::ExitToBase (GlobalUser.cpp).
void QDT_HackPowerShutdown() {
    Game::SetState(kStateMenu);  // writes the state-change records at once
    gGlobalUser.SaveSaveGame();
    g_HackQuitFlag = 1;
}

void ForceLogMessage() {
    g_HackSystemForcedQuit = 1;
    gGlobalUser.SaveSaveGame();
    Game::SetState(kStateMenu);
}
