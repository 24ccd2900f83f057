#include "TitleScreen.h"

#include "AmbrelBaseGlue.h"
#include "AmbrelSound.h"
#include "File.h"
#include "FrontEndPage.h"
#include "GameState.h"
#include "GlobalUser.h"
#include "Input.h"

namespace {
const u8 kFirstLevel = 4;
const char kTitleSong[] = "A_SX_MenuSong1_6.ogg";
const char kStartSound[] = "A_KROX_StartMenuSfx_6.ogg";
const u8 kSoundPriority = 128;
}  // namespace

VMZTitle::VMZTitle() : m_objVram(GX_VRAM_OBJ_128_B), m_bgVram(GX_VRAM_BG_128_A), m_layer(), m_font(nullptr) {
    const FrontEnd::PageScenes scenes =
        FrontEnd::BeginPage("title.scn", "wemvmz_start.scn", "wemvmz_title_bg.lyr", m_layer);
    // Played once, not looped, and at the priority of an effect: the song
    // ends by itself, and a later sound of equal or higher priority may take
    // its slot.
    AmbrelSound::PlayMusic(kTitleSong, gGlobalUser.GetMusicVolume(), kSoundPriority, 0, 0);
    {
        FileRef<DsFont> font = FileManager::MakeRef<DsFont>("ZupaPropBold14.dsfont");
        m_font = ObjFont::Load(0, font);
    }
    FrontEnd::EndPage(scenes);
}

VMZTitle::~VMZTitle() {
    if (m_font)
        m_font->Release();
    m_font = nullptr;
}

bool VMZTitle::Update() {
    m_layer.Draw(1, 0);
    Input();
    return false;
}

void VMZTitle::Input() {
    if ((::Input::g_padStateDown & PAD_BUTTON_A) || gAmbrelBase.m_penTouched) {
        gGlobalUser.SetCurrentLevel(kFirstLevel);
        Game::SetState(kStateMenu);
        AmbrelSound::PlayUniversalSystemSound(kStartSound, gGlobalUser.GetSFXVolume(), kSoundPriority, 0, 0);
    } else if (::Input::g_padStateDown & PAD_BUTTON_Y) {  // the pause button arrives as Y
        gGlobalUser.ExitToBase();
    }
}
