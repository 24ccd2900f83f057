#include "OctoGameScreen.h"

#include "Game.h"
#include "GameState.h"
#include "Panic.h"
#include "ResourcesFiles.h"
#include "SpScene.h"
#include "Transition.h"

OctoGameScreen::OctoGameScreen()
    : m_level{}, m_world(nullptr), m_objBank(GX_VRAM_OBJ_128_B), m_bgBank(GX_VRAM_BG_256_CD) {
    SetVostixFilenames(ResourcesFiles);
    gGlobalUser.GetCurrentLevelInfo(&m_level);
    // With no current level the record stays empty: say so rather than fail
    // on an empty file name.
    if (!m_level.scene[0])
        Panicf("The place-value screen was started with no level set");
    m_scene = FileManager::MakeRef<SCENE>(m_level.scene);
    Sp::LoadSceneBgPalette(0, m_scene.Get());
    Sp::LoadSceneObjPalette(0, m_scene.Get());
    m_world = new OctoGameWorld();
    Transition::Start(Transition::kTopScreen, Transition::kBrightnessIn, 30);
    Transition::Start(Transition::kBottomScreen, Transition::kBrightnessIn, 30);
}

OctoGameScreen::~OctoGameScreen() {
    delete m_world;
    m_world = nullptr;
    m_scene.Reset();
    // The banks go back after this, backgrounds first (members' reverse order).
}

bool OctoGameScreen::Update() {
    if (gGlobalUser.CanCheat() && (Input::g_padStateHeld & kDebugChord) == kDebugChord) {
        // Kept: true after asking for the debug menu, so the state wrapper
        // asks again in the same frame; every screen's wrapper relies on
        // "true means the debug menu".
        Game::SetState(kStateDebugMenu);
        return true;
    }
    m_world->Update();
    return false;
}
