/*
 * Supplies bosses with shared helpers for motion, arena edges, walls and sounds. Motion is
 * computed as whole distances since a movement began, and edges are measured from the player's
 * left limit across 320 pixels.
 */
#include "BossObj.h"

#include "AmbrelSound.h"
#include "GlobalUser.h"

namespace {
const u32 kSoundLoops = 2;
const s16 kArenaWidth = 320;
const u16 kPassableBit = 0x400;  // a cell type bit the walls ignore
}  // namespace

int BossObj::DistanceByFrame(u32 n, float s) { return static_cast<int>(static_cast<float>(2 * n) * s); }

// Taking the difference of two rounded totals keeps fractions from being lost: at 0.25 the totals
// 0, 1, 1, 2 give steps of 0, 1, 0, 1. Frame 0 is answered apart because n - 1 would wrap.
int BossObj::NextMovement(u32 n, float s) { return n == 0 ? 0 : DistanceByFrame(n, s) - DistanceByFrame(n - 1, s); }

// The share keeps the sign of a: 3 and -1 give 0.75, -3 and 1 give -0.75.
float BossObj::GetFraction(int a, int b) {
    const int sum = (a < 0 ? -a : a) + (b < 0 ? -b : b);
    return sum == 0 ? 0.0f : static_cast<float>(a) / static_cast<float>(sum);
}

bool BossObj::BossHitTest(WembitObj* hero, u8 hurtCode) {
    if (!HitTest(hero))
        return false;
    // The shared test asks for the shape's one hurt code; the phase picks it.
    m_object.m_codeState = hurtCode;
    return true;
}

s16 BossObj::ArenaLeft() { return static_cast<s16>(gGlobalUser.m_leftLimit); }

// Only motion toward an edge counts, so a boss standing there can still leave.
bool BossObj::AtArenaEdge(float vx) const {
    const int x = m_object.GetX(), left = ArenaLeft();
    return (vx < 0.0f && x <= left + m_ownHalfWidth) || (vx > 0.0f && x >= left + kArenaWidth - m_ownHalfWidth);
}

bool BossObj::NearArenaEdge(s16 margin) const {
    const int x = m_object.GetX(), left = ArenaLeft();
    return x < left + margin || x > left + kArenaWidth - margin;
}

bool BossObj::HitWall() {
    const u16 touched[4] = {m_object.TouchBottom(0), m_object.TouchTop(0), m_object.TouchLeft(0),
                            m_object.TouchRight(0)};
    for (u16 t : touched)
        if (t & ~kPassableBit)
            return true;
    return false;
}

// The axes are handled separately, so a corner turns both.
void BossObj::BounceOffWall(float& vx, float& vy) {
    if (m_object.TouchBottom(0)) {
        vy = -vy;
        m_object.ChangeY(-4);
    } else if (m_object.TouchTop(0)) {
        vy = -vy;
        m_object.ChangeY(4);
    }
    if (m_object.TouchLeft(0)) {
        vx = -vx;
        m_object.ChangeX(4);
    } else if (m_object.TouchRight(0)) {
        vx = -vx;
        m_object.ChangeX(-4);
    }
}

// Callers must count frames up one by one, or the steps will not add up to the distance.
void BossObj::MoveBy(u32 frames, float vx, float vy) {
    m_object.ChangeXY(static_cast<s16>(NextMovement(frames, vx)), static_cast<s16>(NextMovement(frames, vy)));
}

void BossObj::ClampToScreenX(const Vec2D* drawCamera) {
    const s32 sx = m_object.GetScreenX() >> 12;
    s32 dx = 0;
    if (sx < 0)
        dx = -sx;
    else if (sx > 320)
        dx = 320 - sx;
    if (dx == 0)
        return;
    m_object.ChangeX(static_cast<s16>(dx));
    m_object.SetScreenCoords(drawCamera);
}

u32 BossObj::OneShotSound(const char* name) {
    return AmbrelSound::PlaySound(name, gGlobalUser.GetSFXVolume(), 128, 0, 0);
}

u32 BossObj::LoopSound(const char* name) {
    return AmbrelSound::PlaySound(name, gGlobalUser.GetSFXVolume(), 128, 0, kSoundLoops);
}

// Zeroing the caller's id makes a second call harmless.
void BossObj::StopSound(u32& id) {
    if (id)
        AmbrelSound::StopSound(id);
    id = 0;
}
