/*
 * Starts a lock unlinked and unmarked for removal, and each frame saves the wrapped object's code
 * state before the update that may change it.
 */
#include "LevelLockObj.h"

LevelLockObj::LevelLockObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity,
                           u16 autostartIndex)
    : m_next(nullptr), m_prev(nullptr), m_remove(0), m_object(type, anim, x, y, layer) {
    m_object.SetGravity(gravity);
    m_object.m_autoStartIndex = autostartIndex;
}

LevelLockObj::~LevelLockObj() {}

void LevelLockObj::Update(Vec2D* scroll, PlatformerGame::PlatformerLayer*) {
    m_object.m_prevCodeState = m_object.m_codeState;
    m_object.Update(scroll, false);
}
