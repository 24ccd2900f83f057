/*
 * Drives a scrolling background and one sprite object from a single scroll value. The screen loads
 * the scene's palettes, then builds the world, which owns the layer and the hero. Each frame the
 * pad changes the world's scroll, the layer clamps that same value in place and draws with it, and
 * the hero then updates from the clamped result, so the two stay in step. The room's limits are
 * read from the layer file's own bytes, so the layer holds its file reference until it is
 * destroyed.
 */
#include "MainGameScreen.h"

#include "Game.h"
#include "GlobalUser.h"
#include "Input.h"
#include "LittleEndian.h"
#include "MainGameFiles.h"
#include "ObjFont.h"
#include "Panic.h"
#include "ResourcesFiles.h"
#include "SpLayerFile.h"
#include "SpScene.h"
#include "Transition.h"

namespace {
const MtxFx22 kIdentity = {FX32_ONE, 0, 0, FX32_ONE};
}  // namespace

// ---- MainGameLayer ------------------------------------------------------------------------

MainGameLayer::MainGameLayer() : m_offset{0, 0}, m_roomData(nullptr), m_rectData(nullptr) {
    m_file = FileManager::MakeRef<LAYER>(MainGameFiles::kLayer);
    m_layer.Init(0, 0, m_file, 0, kTilesetSlots);
    m_layer.SetTransform(kIdentity, m_offset, 0);
    m_collision.Load(m_file);
    const Sp::LayerInfo info = Sp::LayerInfo::Read(m_file);
    if (info.rooms == 0)
        Panicf("Layer \"%s\" has no room 0 for the sample screen to scroll in", m_file.Name());
    m_roomData = m_file.Bytes() + info.roomsAt;
    m_rectData = m_file.Bytes() + info.rectsAt;
}

MainGameLayer::~MainGameLayer() { m_file.Reset(); }

void MainGameLayer::Update(Vec2D* scroll) {
    const s16 left = s16(ReadLE16(m_roomData)), top = s16(ReadLE16(m_roomData + 2));
    const s16 right = s16(ReadLE16(m_roomData + 4)), bottom = s16(ReadLE16(m_roomData + 6));
    // Scroll is the offset added to the picture, so it falls as the view moves right. With left 0
    // and right 512 it stays between 0 and 320 - 512 = -192: 5 becomes 0 and -200 becomes -192.
    if (s16(scroll->x) >= left)
        scroll->x = left;
    if (s16(scroll->x) <= 320 - right)
        scroll->x = 320 - right;
    if (s16(scroll->y) >= top)
        scroll->y = top;
    if (s16(scroll->y) <= 240 - bottom)
        scroll->y = 240 - bottom;
    m_offset = Vec2D{scroll->x * FX32_ONE, scroll->y * FX32_ONE};
    m_layer.SetTransform(kIdentity, m_offset, 0);
    m_layer.Draw(kPriority);
}

// ---- MainGameWorld ------------------------------------------------------------------------

MainGameWorld::MainGameWorld() : m_scroll{0, 0}, m_layer(new MainGameLayer), m_hero(new HeroObj), m_updates(0) {
    m_hero->SetXY(64, 32);
}

MainGameWorld::~MainGameWorld() {
    delete m_layer;
    delete m_hero;
}

void MainGameWorld::Update() {
    ++m_updates;
    // Right wins when both directions are held, and down wins over up below.
    if (Input::g_padStateHeld & PAD_KEY_RIGHT)
        --m_scroll.x;
    else if (Input::g_padStateHeld & PAD_KEY_LEFT)
        ++m_scroll.x;
    if (Input::g_padStateHeld & PAD_KEY_DOWN)
        --m_scroll.y;
    else if (Input::g_padStateHeld & PAD_KEY_UP)
        ++m_scroll.y;
    m_layer->Update(&m_scroll);
    m_hero->Update(&m_scroll);
}

// ---- MainGameScreen -----------------------------------------------------------------------

MainGameScreen::MainGameScreen()
    : m_world(nullptr), m_objBanks(GX_VRAM_OBJ_128_B), m_bgBanks(GX_VRAM_BG_256_CD), m_font(nullptr) {
    SetVostixFilenames(ResourcesFiles);
    m_scene = FileManager::MakeRef<SCENE>(MainGameFiles::kScene);
    Sp::LoadSceneBgPalette(0, m_scene.Get());
    Sp::LoadSceneObjPalette(0, m_scene.Get());
    m_world = new MainGameWorld;
    Transition::Start(0, 1, 30);
    Transition::Start(1, 1, 30);
}

MainGameScreen::~MainGameScreen() {
    delete m_world;
    if (m_font)
        m_font->Release();
    m_scene.Reset();
    // The banks go with their members, after everything allocated from them.
}

bool MainGameScreen::Update() {
    // Both bits of the chord must be down, though other keys may be held too. The world is not
    // updated in the frame that leaves.
    if (gGlobalUser.CanCheat() && (Input::g_padStateHeld & kQuitChord) == kQuitChord) {
        Game::SetState(0);
        return true;
    }
    m_world->Update();
    return false;
}
