// Game state 7: one platformer level of the story, from its loading frames
// to the moment the level progression switches away. Owns the world, shows
// "LOADING..." while it loads, opens and closes the pause menu with the audio
// paused, and offers a debug exit while cheats are allowed.
#pragma once
#include "File.h"
#include "GlobalUser.h"
#include "ObjFont.h"
#include "Reference.h"
#include "Screen.h"
#include "VRamBank.h"

class InGameMenuCtrl;
struct SCENE;

namespace PlatformerGame {

class PlatformerWorld;

class PlatformerScreen : public Screen {
public:
    enum : u32 {
        kLoadFrame = 1,  // the loading frame that loads the level
        kPlayFrame = 2,  // the loading frame that starts the play
        kMaxLoadingCount = 20,
        kFadeFrames = 30,
    };

    PlatformerScreen();
    ~PlatformerScreen() override;
    // True only in the frame of the debug exit.
    bool Update() override;

    PlatformerWorld* GetWorld() const { return m_world; }
    InGameMenuCtrl* GetPauseMenu() const { return m_pauseMenu; }
    bool IsPaused() const { return m_paused != 0; }
    bool IsLoaded() const { return m_loaded != 0; }

private:
    void Pause();
    void Resume();

    // ---- Fields, in this order. ----
    GlobalUser::LEVEL_ID m_level;
    PlatformerWorld* m_world;
    VRamBank m_objBank;
    VRamBank m_bgBank;
    FileRef<SCENE> m_scene;
    u8 m_paused;
    InGameMenuCtrl* m_pauseMenu;
    u8 m_loaded;
    u8 m_loadingCount;
    Reference<ObjFont> m_font;
};

}  // namespace PlatformerGame
