/*
 * Builds, draws and tears down the full-screen menus. BasicMenuScreen loads a scene's palettes and
 * up to two layers, BasicMenu adds the overlay's work for the frame, and GenericMenu turns a
 * requested id into one owned menu. The request and the history are static, so they outlive the
 * GenericMenu that a state change deletes: SetNextMenu writes sNextMenu and the next constructor
 * reads it.
 */
#include "GenericMenu.h"

#include "BadgesMenu.h"
#include "CurriculumMenu.h"
#include "MMDifficultyMenu.h"
#include "MMMainMenu.h"
#include "ResourcesFiles.h"
#include "SpScene.h"
#include "StandIns.h"
#include "Transition.h"

namespace menu {

namespace {
const u32 kMenuTileSlots = 1024;
const u32 kFadeFrames = 30;
const u32 kLayer0Priority = 3;
const u32 kLayer1Priority = 2;  // in front of layer 0

Sp::BgLayer* MakeLayer(u32 bg, const char* file) {
    Sp::BgLayer* layer = new Sp::BgLayer(0, bg, file, 0, kMenuTileSlots);
    MtxFx22 identity;
    MTX_Identity22(&identity);
    layer->SetTransform(identity, Vec2D{0, 0}, 0);
    return layer;
}
}  // namespace

// ---- BasicMenuScreen ---------------------------------------------------------------

BasicMenuScreen::BasicMenuScreen() : m_bgBank(GX_VRAM_BG_128_A), m_objBank(GX_VRAM_OBJ_128_B) {}

// The delegated constructor takes both banks before Init builds layers.
BasicMenuScreen::BasicMenuScreen(const char* scene, const char* layer0, const char* layer1) : BasicMenuScreen() {
    Init(scene, layer0, layer1);
}

BasicMenuScreen::~BasicMenuScreen() {
    delete m_layer0;
    delete m_layer1;
    m_layer0 = m_layer1 = nullptr;
    m_scene.Reset();
    // The banks go back after this, sprites first (the members' reverse order).
}

void BasicMenuScreen::Init(const char* scene, const char* layer0, const char* layer1) {
    SetVostixFilenames(ResourcesFiles);
    if (scene) {
        m_scene = FileManager::MakeRef<SCENE>(scene);
        Sp::LoadSceneObjPalette(0, m_scene.Get());
        Sp::LoadSceneBgPalette(0, m_scene.Get());
    }
    // Lets Init run again on a built screen; on the first call both pointers are null and the
    // deletes do nothing.
    delete m_layer0;
    delete m_layer1;
    m_layer0 = layer0 ? MakeLayer(0, layer0) : nullptr;
    m_layer1 = layer1 ? MakeLayer(1, layer1) : nullptr;
    Transition::Start(Transition::kTopScreen, Transition::kBrightnessIn, kFadeFrames);
    Transition::Start(Transition::kBottomScreen, Transition::kBrightnessIn, kFadeFrames);
}

bool BasicMenuScreen::Update() {
    if (m_layer0)
        m_layer0->Draw(kLayer0Priority, 0);
    if (m_layer1)
        m_layer1->Draw(kLayer1Priority, 0);
    // True would make SimpleGameState switch to the debug menu.
    return false;
}

bool BasicMenu::Update() {
    BasicMenuScreen::Update();
    BasicMenuOverlay::Update();
    return false;
}

// ---- GenericMenu -------------------------------------------------------------------

int GenericMenu::sNextMenu = kMenuMain;
int GenericMenu::sCurrentMenu = kMenuMain;
int GenericMenu::sPreviousMenu = kMenuMain;

GenericMenu::GenericMenu() {
    CreateMenu(sNextMenu);
    // The request is used up here, so a menu state entered without a new SetNextMenu shows the
    // main menu.
    sNextMenu = kMenuMain;
}

GenericMenu::~GenericMenu() { delete m_menu; }

void GenericMenu::CreateMenu(int id) {
    if (id != kMenuPrevious) {
        // One menu at a time: its banks and fonts go before the next is built.
        delete m_menu;
        m_menu = nullptr;
    }
    // Compared unsigned: a negative id is an unlisted one.
    switch (static_cast<unsigned>(id)) {
    case kMenuMain:
        m_menu = new MainMenu();
        break;
    case kMenuLevelSelect:
        m_menu = new PlayGameMenu();
        break;
    case kMenuBonusContent:
        m_menu = new StandIn::PlaceholderMenu(21);
        break;
    case kMenuBadges:
        m_menu = new BadgesMenu();
        break;
    case kMenuTrainingRoom:
        m_menu = new CurriculumMenu();
        break;
    case kMenuDifficulty:
        m_menu = new DifficultyMenu();
        break;
    // The inner call deletes the old menu, builds the new one and records the menu just left as
    // the previous one; the reset then replaces that with the main menu. With current 3 and
    // previous 5, the result is current 5 and previous 0. This case returns before id is recorded,
    // so 7 does not enter the history here.
    case kMenuPrevious:
        CreateMenu(sPreviousMenu);
        sPreviousMenu = kMenuMain;
        return;
    default:
        m_menu = new MainMenu();
        break;
    }
    sPreviousMenu = sCurrentMenu;
    sCurrentMenu = id;
}

}  // namespace menu
