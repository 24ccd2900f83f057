// The place-value prototype's one scrolling layer: the level record's
// play-field drawn on background 0 of the main engine at priority 2, and the
// collision layer of the same file, on which the hero walks.
#pragma once
#include "File.h"
#include "GlobalUser.h"
#include "Math.h"
#include "SpBgLayer.h"
#include "SpCollisionLayer.h"

class OctoGameLayer {
public:
    enum : u32 { kPriority = 2 };

    explicit OctoGameLayer(GlobalUser::LEVEL_ID* level);
    ~OctoGameLayer() {}
    OctoGameLayer(const OctoGameLayer&) = delete;
    OctoGameLayer& operator=(const OctoGameLayer&) = delete;

    Sp::CollisionLayer* GetCollisionLayer() { return &m_collision; }
    // Shows the map at the whole-pixel scroll offset.
    void Update(Vec2D* scroll);

    // Members in this order: the file reference goes first, the background
    // layer last.
    Sp::BgLayer m_bg;
    Sp::CollisionLayer m_collision;
    FileRef<LAYER> m_file;
    Vec2D m_position;  // 20.12
    GlobalUser::LEVEL_ID* m_level;
};
