#include "PlatformerScreen.h"

#include "AmbrelSound.h"
#include "Game.h"
#include "GameState.h"
#include "Input.h"
#include "PlatformerWorld.h"
#include "ResourcesFiles.h"
#include "SpScene.h"
#include "Transition.h"
#include "frontend/BasicMenuOverlay.h"
#include "frontend/InGameMenu.h"

namespace PlatformerGame {

namespace {
const char kFontFile[] = "Splash14.dsfont";
// Held together while cheats are allowed: back to the debug menu.
const u32 kDebugExitChord = PAD_KEY_LEFT | PAD_KEY_DOWN;
const char kLoadingText[] = "LOADING...";
const u32 kLoadingFlags = 0x50;  // left-aligned, top line at y
const u32 kShadowPalette = 0, kTextPalette = 1;
const u8 kMusicPriority = 240;
const u32 kMusicLooped = 2;

// The player's music volume when the pause menu last opened: a different
// volume when it closes restarts the music at the new one.
u8 sMusicVolume = 0;
}  // namespace

PlatformerScreen::PlatformerScreen()
    : m_level(),
      m_world(nullptr),
      m_objBank(GX_VRAM_OBJ_128_A),
      m_bgBank(GX_VRAM_BG_256_CD),
      m_scene(),
      m_paused(0),
      m_pauseMenu(nullptr),
      m_loaded(0),
      m_loadingCount(0),
      m_font() {
    SetVostixFilenames(ResourcesFiles);
    gGlobalUser.GetCurrentLevelInfo(&m_level);
    m_scene = FileManager::MakeRef<SCENE>(m_level.scene);
    Sp::LoadSceneBgPalette(0, m_scene.Get());
    Sp::LoadSceneObjPalette(0, m_scene.Get());
    menu::Font::SetTextureColor(0xFFFFFF, 0x808080);
    {
        FileRef<DsFont> font = FileManager::MakeRef<DsFont>(kFontFile);
        m_font = Reference<ObjFont>(ObjFont::Load(0, font));
    }
    m_world = new PlatformerWorld(m_scene);
    m_paused = 0;
}

PlatformerScreen::~PlatformerScreen() {
    m_font.Release();
    delete m_world;
    m_world = nullptr;
    delete m_pauseMenu;
    m_pauseMenu = nullptr;
    InGameMenuCtrl::DeleteFonts();
    gGlobalUser.SetScoreMultiplier(4);
    AmbrelSound::StopAllAudio();
    m_scene.Reset();
    // The banks go back after this, backgrounds first (the members' reverse order).
}

bool PlatformerScreen::Update() {
    if (!m_loaded) {
        m_font->DrawTextN(kLoadingText, static_cast<u32>(-1), 101, 101, kLoadingFlags, kShadowPalette, 0);
        m_font->DrawTextN(kLoadingText, static_cast<u32>(-1), 100, 100, kLoadingFlags, kTextPalette, 0);
        if (m_loadingCount == kLoadFrame) {
            m_world->Load(m_scene);
        } else if (m_loadingCount >= kPlayFrame) {
            m_loaded = 1;
            Transition::Start(Transition::kTopScreen, Transition::kBrightnessIn, kFadeFrames);
            Transition::Start(Transition::kBottomScreen, Transition::kBrightnessIn, kFadeFrames);
        }
        if (m_loadingCount < kMaxLoadingCount)
            ++m_loadingCount;
        return false;
    }

    if (gGlobalUser.CanCheat() && (::Input::g_padStateHeld & kDebugExitChord) == kDebugExitChord) {
        // Kept: the state wrapper asks for state 0 once more when Update
        // answers true, so the learning log gets the exit request twice in
        // this frame; every screen relies on the wrapper's rule that true
        // means the debug menu.
        Game::SetState(kStateDebugMenu);
        return true;
    }
    if (::Input::g_padStateDown & PAD_BUTTON_Y)  // the console's pause button arrives as Y
        Pause();
    m_world->Update(&m_font, m_paused != 0);
    if (m_pauseMenu && m_pauseMenu->Update())
        Resume();
    return false;
}

void PlatformerScreen::Pause() {
    m_paused = 1;
    AmbrelSound::PauseAllAudio();
    sMusicVolume = gGlobalUser.GetMusicVolume();
    // A menu already open starts again at its first page.
    delete m_pauseMenu;
    m_pauseMenu = new InGameMenuCtrl();
}

void PlatformerScreen::Resume() {
    delete m_pauseMenu;
    m_pauseMenu = nullptr;
    m_paused = 0;
    if (gGlobalUser.GetMusicVolume() == sMusicVolume) {
        AmbrelSound::ResumeAllAudio();
        return;
    }
    // The music starts again at the new volume; the effects paused with the
    // menu stay paused until they are stopped.
    gGlobalUser.GetCurrentLevelInfo(&m_level);
    AmbrelSound::StopMusic();
    AmbrelSound::PlayMusic(m_level.music, gGlobalUser.GetMusicVolume(), kMusicPriority, 0, kMusicLooped);
}

}  // namespace PlatformerGame
