// The place-value prototype's screen: video memory, the current level's
// scene and palettes, the world run once a frame, and the debug exit. No game
// state builds this screen: the state table has no id for it, and only the
// tests' copy of the module starts it.
#pragma once
#include "File.h"
#include "GlobalUser.h"
#include "Input.h"
#include "OctoGameWorld.h"
#include "Screen.h"
#include "VRamBank.h"

struct SCENE;

class OctoGameScreen : public Screen {
public:
    // Held together with cheats allowed: back to the debug menu.
    enum : u32 { kDebugChord = PAD_KEY_LEFT | PAD_KEY_DOWN };

    OctoGameScreen();
    ~OctoGameScreen() override;
    OctoGameScreen(const OctoGameScreen&) = delete;
    OctoGameScreen& operator=(const OctoGameScreen&) = delete;

    // True only on the debug exit.
    bool Update() override;

    OctoGameWorld* GetWorld() { return m_world; }

private:
    GlobalUser::LEVEL_ID m_level;
    OctoGameWorld* m_world;
    VRamBank m_objBank;
    VRamBank m_bgBank;
    FileRef<SCENE> m_scene;
};
