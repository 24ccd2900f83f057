// The screen of a Gadget game state: video memory, the level's scene and
// palettes, the Gadget's world run once a frame, the pause menu around it,
// and the debug exit. Every Gadget's screen class has this one body over its
// own world class; each class keeps its own remembered music volume.
#pragma once
#include "AmbrelSound.h"
#include "File.h"
#include "Game.h"
#include "GlobalUser.h"
#include "Input.h"
#include "Panic.h"
#include "ResourcesFiles.h"
#include "Screen.h"
#include "SpScene.h"
#include "Transition.h"
#include "VRamBank.h"
#include "frontend/InGameMenu.h"

template <typename World>
class GadgetScreen : public Screen {
public:
    // Held together with cheats allowed: back to the debug menu.
    enum : u32 { kDebugChord = PAD_KEY_LEFT | PAD_KEY_DOWN, kMenuButton = PAD_BUTTON_Y };

    GadgetScreen() : m_level{}, m_world(nullptr), m_objBank(GX_VRAM_OBJ_128_B), m_bgBank(GX_VRAM_BG_256_CD) {
        SetVostixFilenames(ResourcesFiles);
        gGlobalUser.GetCurriculumLevelInfo(&m_level);
        // Without a Gadget record made the curriculum level there is no
        // level to load: say so rather than fail on an empty file name.
        if (!m_level.scene[0])
            Panicf("A Gadget's screen was started with no Gadget level set");
        m_scene = FileManager::MakeRef<SCENE>(m_level.scene);
        Sp::LoadSceneBgPalette(0, m_scene.Get());
        Sp::LoadSceneObjPalette(0, m_scene.Get());
        m_world = new World(m_scene);
        Transition::Start(Transition::kTopScreen, Transition::kBrightnessIn, 30);
        Transition::Start(Transition::kBottomScreen, Transition::kBrightnessIn, 30);
    }

    ~GadgetScreen() override {
        delete m_world;
        m_world = nullptr;
        InGameMenuCtrl::DeleteFonts();
        // Leaving through the pause menu leaves it open.
        delete m_pauseMenu;
        m_pauseMenu = nullptr;
        m_scene.Reset();
        // The banks go back after this, backgrounds first (members' reverse order).
    }

    GadgetScreen(const GadgetScreen&) = delete;
    GadgetScreen& operator=(const GadgetScreen&) = delete;

    bool Update() override {
        if (gGlobalUser.CanCheat() && (Input::g_padStateHeld & kDebugChord) == kDebugChord) {
            Game::SetState(0);
            return true;
        }
        if (Input::g_padStateDown & kMenuButton) {
            m_paused = true;
            AmbrelSound::PauseAllAudio();
            sMusicVolume = gGlobalUser.GetMusicVolume();
            delete m_pauseMenu;
            m_pauseMenu = new InGameMenuCtrl();
        }
        m_world->Update(m_paused);
        if (m_pauseMenu && m_pauseMenu->Update()) {
            delete m_pauseMenu;
            m_pauseMenu = nullptr;
            m_paused = false;
            if (gGlobalUser.GetMusicVolume() == sMusicVolume) {
                AmbrelSound::ResumeAllAudio();
            } else {
                // Kept: the music starts again at the raw music volume (not
                // the Gadget's quieter one, which comes back only with the
                // next restart), and only the music: paused effects and
                // narration stay paused. The pause menu's sound page relies
                // on hearing the new volume at once.
                GlobalUser::LEVEL_ID current{};
                gGlobalUser.GetCurrentLevelInfo(&current);
                AmbrelSound::StopMusic();
                AmbrelSound::PlayMusic(current.music, gGlobalUser.GetMusicVolume(), 240, 0, 2);
            }
        }
        return false;
    }

    World* GetWorld() { return m_world; }
    bool IsPaused() const { return m_paused; }
    const InGameMenuCtrl* GetPauseMenu() const { return m_pauseMenu; }

private:
    GlobalUser::LEVEL_ID m_level;
    World* m_world;
    VRamBank m_objBank;
    VRamBank m_bgBank;
    FileRef<SCENE> m_scene;
    bool m_paused = false;
    InGameMenuCtrl* m_pauseMenu = nullptr;

    // The player's music volume when the pause menu opened; one per screen
    // class, shared by its instances.
    static u32 sMusicVolume;
};

template <typename World>
u32 GadgetScreen<World>::sMusicVolume = 0;
