// A minimal sample of a game screen: one scrolling background layer of a test
// level that the direction pad scrolls within the layer's room 0, and a bare
// sprite object. It shows how a screen owns its VRAM banks, scene palettes,
// world, layer and objects. No game state builds it.
#pragma once
#include "CommonSimpleObject.h"
#include "File.h"
#include "Math.h"
#include "Screen.h"
#include "SpBgLayer.h"
#include "SpCollisionLayer.h"
#include "VRamBank.h"

struct SCENE;
class ObjFont;

class HeroObj : public CommonSimpleObject {
public:
    HeroObj() {}
    void Update(const Vec2D* scroll) { CommonSimpleObject::Update(scroll, true); }
};

class MainGameLayer {
public:
    enum : u32 { kTilesetSlots = 1024, kPriority = 2 };

    // Binds the drawn layer to the sample layer on engine 0, background 0,
    // and loads its collision layer; a layer file without room 0 is fatal,
    // naming it.
    MainGameLayer();
    ~MainGameLayer();
    // Keeps scroll inside room 0, then shows the layer there.
    void Update(Vec2D* scroll);

    Sp::BgLayer m_unused;  // constructed, never bound
    Sp::BgLayer m_layer;
    Sp::CollisionLayer m_collision;
    Vec2D m_offset;  // fx32
    FileRef<LAYER> m_file;
    const u8* m_roomData;
    const u8* m_rectData;

private:
    MainGameLayer(const MainGameLayer&) = delete;
    MainGameLayer& operator=(const MainGameLayer&) = delete;
};

class MainGameWorld {
public:
    MainGameWorld();
    ~MainGameWorld();
    // The pad moves the scroll by a pixel a frame while held.
    void Update();

    Vec2D m_scroll;  // whole pixels
    MainGameLayer* m_layer;
    HeroObj* m_hero;
    u32 m_updates;

private:
    MainGameWorld(const MainGameWorld&) = delete;
    MainGameWorld& operator=(const MainGameWorld&) = delete;
};

class MainGameScreen : public Screen {
public:
    enum : u32 { kQuitChord = 0x0A0 };

    MainGameScreen();
    ~MainGameScreen() override;
    // With cheats allowed, holding the quit chord goes to the debug menu.
    bool Update() override;

    MainGameWorld* m_world;
    VRamBank m_objBanks;
    VRamBank m_bgBanks;
    FileRef<SCENE> m_scene;
    ObjFont* m_font;
};
