// The game module's application object: what the console's application
// manager drives, and the three ways a run ends.
#pragma once
#include <EGL/egl.h>
#include <glibmm/ustring.h>

#include "AmbrelTypes.h"
#include "AppInterface.h"
#include "DebugMPI.h"
#include "DisplayMPI.h"
#include "EventMPI.h"
#include "GameStateHandler.h"
#include "KeyboardManager.h"

class ZelApp : public CAppInterface {
public:
    explicit ZelApp(void* userData);
    ~ZelApp() override;

    void Enter() override;
    int Update() override;
    void Exit() override;
    void Suspend() override {}
    void Resume() override {}

    // Makes a platform state pending for the next Update. No code of the game
    // calls it.
    static void RequestNewState(CGameStateBase* state);
    static u8 newState_;
    static CGameStateBase* newStateRequested_;

private:
    Corvane::Tessel::CDebugMPI m_debug;
    KeyboardManager* m_keyManager;
    CGameStateHandler* m_stateHandler;
};

// Listens for the platform's power notices; a power-off saves and quits.
class MyPwrEventListener : public Corvane::Tessel::IEventListener {
public:
    MyPwrEventListener();
    Corvane::Tessel::tEventStatus Notify(const Corvane::Tessel::IEventMessage& msg) override;
};

// The title's install folder, ending in "/".
Glib::ustring GetAppRsrcFolder();

extern TesselOpenGLConfig* g_GLconfig;
extern EGLContext glesContext;  // glesDisplay and glesSurface: the render glue
extern u8 g_HackQuitFlag;
extern u8 g_HackSystemForcedQuit;

// The quit paths.
void QDT_HackPowerShutdown();
void ForceLogMessage();
