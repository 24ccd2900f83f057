// The screen half of a full-screen menu (BasicMenuScreen), the two halves
// joined (BasicMenu), and the menu state's screen (GenericMenu), which builds
// the menu requested with SetNextMenu. SetNextMenu(id) followed by
// Game::SetState(kStateMenu) is the one way to show a menu.
#pragma once
#include "BasicMenuOverlay.h"
#include "GameState.h"
#include "Screen.h"
#include "SpBgLayer.h"
#include "VRamBank.h"

struct SCENE;

// The menu ids of SetNextMenu; any other id builds the main menu.
enum : int {
    kMenuMain = 0,
    kMenuLevelSelect = 1,
    kMenuBonusContent = 2,
    kMenuBadges = 3,
    kMenuTrainingRoom = 4,
    kMenuDifficulty = 5,
    kMenuPrevious = 7,
};

namespace menu {

// A menu's scene palette and up to two background layers, faded in from
// black on both screens. The background and sprite banks are held for the
// screen's life.
class BasicMenuScreen : public Screen {
public:
    // Builds nothing: no banks are loaded from, no layer, no fade.
    BasicMenuScreen();
    // Each name may be null.
    BasicMenuScreen(const char* scene, const char* layer0, const char* layer1);
    ~BasicMenuScreen() override;
    void Init(const char* scene, const char* layer0, const char* layer1);
    // Layer 0 behind layer 1; the menu draws its sprites after this.
    bool Update() override;

    VRamBank m_bgBank;
    VRamBank m_objBank;
    Sp::BgLayer* m_layer0 = nullptr;  // owned
    Sp::BgLayer* m_layer1 = nullptr;  // owned
    FileRef<SCENE> m_scene;
};

// Every full-screen menu: the screen half, then the input half.
class BasicMenu : public BasicMenuScreen, public BasicMenuOverlay {
public:
    BasicMenu() {}
    BasicMenu(const char* scene, const char* layer0, const char* layer1) : BasicMenuScreen(scene, layer0, layer1) {}
    // The layers, then the frame count; a menu's own Update calls this first,
    // draws its sprites and then takes input.
    bool Update() override;
    void Init(const char* scene, const char* layer0, const char* layer1) {
        BasicMenuScreen::Init(scene, layer0, layer1);
    }
};

// The menu state's screen: the menu requested last.
class GenericMenu {
public:
    GenericMenu();
    ~GenericMenu();
    GenericMenu(const GenericMenu&) = delete;
    GenericMenu& operator=(const GenericMenu&) = delete;

    static void SetNextMenu(int id) { sNextMenu = id; }
    // Builds the menu of id and records it as the current one.
    void CreateMenu(int id);
    Screen* GetScreen() const { return m_menu; }

    static int sNextMenu;
    static int sCurrentMenu;
    static int sPreviousMenu;

private:
    Screen* m_menu = nullptr;  // owned
};

}  // namespace menu

// The menu state forwards the frame and the blanks to the menu it holds (not
// Sleep or Awaken) and deletes it when the state ends.
template <>
class SimpleGameState<menu::GenericMenu> : public Game::State {
public:
    void Update() override {
        if (m_menu.GetScreen()->Update())
            Game::SetState(kStateDebugMenu);
    }
    void VBlank() override { m_menu.GetScreen()->VBlank(); }
    void HBlank() override { m_menu.GetScreen()->HBlank(); }
    void Sleep() override {}
    void Awaken() override {}

    menu::GenericMenu& Get() { return m_menu; }

private:
    menu::GenericMenu m_menu;
};
