// The test-only unit of the pause-menu tests' copy of the module: a level
// screen in the place of the platformer's (game state 7), which owns the
// pause menu the way a level does before the platformer exists. It shows the
// standard menu background as its frozen "level", plays the current level's
// song, and:
//   the menu button (Y)  pauses the audio and opens a new pause menu (one
//                        already open is replaced), noting the music volume;
//   while paused         runs the pause menu each frame; when it answers true
//                        the menu goes and the audio resumes, or the song
//                        starts again when the music volume was changed;
//   A released           as the hero takes it: ignored once after a resume.
// It writes a line a frame to standard output for the test to follow, naming
// the screen by its number in the run.
#include <cstdio>

#include "AmbrelSound.h"
#include "GameState.h"
#include "GlobalUser.h"
#include "Input.h"
#include "frontend/GenericMenu.h"
#include "frontend/InGameMenu.h"

namespace {

class PauseProbeScreen : public menu::BasicMenuScreen {
public:
    PauseProbeScreen() : BasicMenuScreen("difficultymenu.scn", "standard_menu_bg.lyr", nullptr), m_serial(++s_screens) {
        gGlobalUser.GetCurrentLevelInfo(&m_level);
        // The level's own font first, in its own colours, as a level loads it.
        menu::Font::SetTextureColor(0xFFFFFF, 0x808080);
        m_font.SetFont(menu::kTextFontFile);
        AmbrelSound::PlayMusic(m_level.music, gGlobalUser.GetMusicVolume(), 240, 0, 2);
    }
    ~PauseProbeScreen() override {
        delete m_menu;
        InGameMenuCtrl::DeleteFonts();
        AmbrelSound::StopAllAudio();
    }

    bool Update() override {
        BasicMenuScreen::Update();
        if (Input::g_padStateDown & PAD_BUTTON_Y) {
            m_paused = true;
            AmbrelSound::PauseAllAudio();
            m_musicVolume = gGlobalUser.GetMusicVolume();
            delete m_menu;
            m_menu = new InGameMenuCtrl();
        }
        const char* release = "";
        if (!m_paused && (Input::g_padStateUp & PAD_BUTTON_A)) {
            if (gGlobalUser.m_pauseMenuLatch) {
                gGlobalUser.m_pauseMenuLatch = 0;
                release = ", A release ignored";
            } else {
                release = ", A release taken";
            }
        }
        if (m_menu && m_menu->Update()) {
            delete m_menu;
            m_menu = nullptr;
            m_paused = false;
            if (gGlobalUser.GetMusicVolume() == m_musicVolume) {
                AmbrelSound::ResumeAllAudio();
            } else {
                gGlobalUser.GetCurrentLevelInfo(&m_level);
                AmbrelSound::StopMusic();
                AmbrelSound::PlayMusic(m_level.music, gGlobalUser.GetMusicVolume(), 240, 0, 2);
            }
        }
        if (!m_menu)
            printf("PauseProbe: screen %d level %u playing%s\n", m_serial, unsigned(m_level.id), release);
        else if (!m_menu->m_page)
            printf("PauseProbe: screen %d level %u no page\n", m_serial, unsigned(m_level.id));
        else
            printf("PauseProbe: screen %d level %u page %u choice %d\n", m_serial, unsigned(m_level.id),
                   unsigned(m_menu->m_currentPage), int(m_menu->m_page->m_choice));
        fflush(stdout);
        return false;
    }

private:
    GlobalUser::LEVEL_ID m_level{};
    menu::Font m_font;
    InGameMenuCtrl* m_menu = nullptr;  // owned while paused
    bool m_paused = false;
    u8 m_musicVolume = 0;
    int m_serial;  // 1 for the first level screen of the run
    static int s_screens;
};

int PauseProbeScreen::s_screens = 0;

Game::State* MakeState(GameStateId id) {
    return id == kStatePlatformer ? new SimpleGameState<PauseProbeScreen>() : nullptr;
}

// Registered when the console loads the module.
struct Registration {
    Registration() { GameState::SetStateMaker(MakeState); }
} s_registration;

}  // namespace
