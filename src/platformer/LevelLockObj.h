// An invisible arena lock or level end, placed by the spawner from a
// play-field autostart (parameters in AutoStartTypes.h). It does nothing by itself: the enemy pools keep it
// while enemies are counted on screen and act on its parameters when they
// remove it (release the arena's camera limit, or end the level).
#pragma once
#include "CommonBgCollideObject.h"

namespace PlatformerGame {
class PlatformerLayer;
}

class LevelLockObj {
public:
    LevelLockObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 autostartIndex);
    ~LevelLockObj();
    LevelLockObj(const LevelLockObj&) = delete;
    LevelLockObj& operator=(const LevelLockObj&) = delete;

    // Moves the object on without drawing it; the layer is not read.
    void Update(Vec2D* scroll, PlatformerGame::PlatformerLayer* layer);
    CommonBgCollideObject* GetObjectPtr() { return &m_object; }
    void StartCodeState() {}

    // List links, kept by the enemy pools.
    LevelLockObj* m_next;
    LevelLockObj* m_prev;
    u8 m_remove;

private:
    CommonBgCollideObject m_object;
};
