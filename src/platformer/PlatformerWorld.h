// One platformer level in play: the camera scroll, the collision map of the
// level's play-field, the two-layer scrolling background, the hero, the
// enemy spawner and either the heads-up display or, in the credits level,
// the end credits. The platformer screen builds it, loads it in its second
// loading frame and updates it once a frame; the world fixes the order in
// which the parts of a level run.
#pragma once
#include "File.h"
#include "GlobalUser.h"
#include "Math.h"
#include "ObjFont.h"
#include "Reference.h"
#include "SpCollisionLayer.h"

class PlatformerHUD;
class WembitObj;
struct SCENE;

namespace PlatformerGame {

class Credits;
class PlatformerEnemies;
class PlatformerLayer;

class PlatformerWorld {
public:
    enum LevelKind : u8 { kRegularLevel, kBossLevel, kCreditsLevel };
    static LevelKind KindOf(u8 levelId);

    explicit PlatformerWorld(FileRef<SCENE> scene);
    ~PlatformerWorld();
    PlatformerWorld(const PlatformerWorld&) = delete;
    PlatformerWorld& operator=(const PlatformerWorld&) = delete;

    // The display or credits, the preloads, the hero at its start, the
    // camera on it (the first autostarts), reward pickups, the level music.
    void Load(FileRef<SCENE> scene);
    // One frame; the font is not used.
    void Update(Reference<ObjFont>* font, bool paused);
    // A visible pickup (ids 23-26) in the spawner's list; other ids nothing.
    void SpawnObject(u16 objectID, s16 x, s16 y);

    const Vec2D& GetScroll() const { return m_scroll; }
    PlatformerLayer* GetLayer() const { return m_layer; }
    WembitObj* GetHero() const { return m_hero; }
    PlatformerEnemies* GetEnemies() const { return m_enemies; }
    PlatformerHUD* GetHUD() const { return m_hud; }
    Credits* GetCredits() const { return m_credits; }

private:
    void SpawnRewards();

    // ---- Fields, in this order. ----
    Vec2D m_scroll;
    // What every object's gravity pointer refers to; stays 0, so platformer
    // objects never fall by the object model's gravity.
    s16 m_gravity;
    Sp::CollisionLayer m_collision;
    PlatformerLayer* m_layer;
    WembitObj* m_hero;
    PlatformerEnemies* m_enemies;
    PlatformerHUD* m_hud;
    GlobalUser::LEVEL_ID m_level;
    Credits* m_credits;
};

}  // namespace PlatformerGame
