/*
 * Builds the background and the collision map from one layer file, then redraws the background at
 * the scroll it is handed.
 */
#include "OctoGameLayer.h"

#include "AmbrelFX.h"

OctoGameLayer::OctoGameLayer(GlobalUser::LEVEL_ID* level) : m_position{0, 0}, m_level(level) {
    m_file = FileManager::MakeRef<LAYER>(level->layer0);
    m_bg.Init(0, 0, m_file, 0, 1024);
    m_collision.Load(m_file);
}

void OctoGameLayer::Update(Vec2D* scroll) {
    // The shift turns whole pixels into 20.12, through u32 because the scroll can be negative:
    // -256 becomes -1048576.
    m_position.x = static_cast<fx32>(static_cast<u32>(scroll->x) << 12);
    m_position.y = static_cast<fx32>(static_cast<u32>(scroll->y) << 12);
    MtxFx22 identity;
    MTX_Identity22(&identity);
    m_bg.SetTransform(identity, m_position, 0);
    m_bg.Draw(kPriority, 0);
}
