// The jellyfish ghost: a small floating enemy that drifts toward the hero,
// zaps it on touch and drifts off again. It casts no shadow, ignores the
// level's cells and may leave the view.
#pragma once
#include "EnemyObj.h"

class JellyfishGhostObj : public EnemyLinks<JellyfishGhostObj>, public EnemyObj {
public:
    enum : u8 {
        kCodeStart = 0,
        kCodeHover = 1,
        kCodeApproach = 2,
        kCodeDriftOff = 8,
        kCodeZap = 9,
        kCodeHurt = 11,
        kCodeKnockedOut = 12,
    };
    // Sequence states, as the sequence table names them.
    enum : u8 {
        kSeqHover = 1,
        kSeqApproach = 2,
        kSeqDriftOff = 3,
        kSeqZap = 4,
        kSeqHurt = 6,
        kSeqKnockedOut = 7,
    };
    // Frames after a zap or a hit before the next zap.
    enum : u32 { kCoolDown = 90 };
    static const ENEMY_TRAITS kTraits;

    JellyfishGhostObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index);
    void Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager, u16 listIndex);

    void StartCodeState(WembitObj* hero, EnemyAttackManager* manager, u16 token);
    void UpdateCodeState(EnemyAttackManager* manager, u16 token);
    void EndCodeState();
    void StartSeqState();
    void EndSeqState() {}

    u32 m_approachDelay;
    u32 m_coolDown;
    u16 m_knockOutCounter;
    u8 m_ownHalfHeight, m_heroHalfHeight;
    u8 m_zap;  // 1 while the zap runs; the pools loop the zap sound on it
    Vec2D m_drawCamera;
    Vec2D m_drawOffset;  // always 0

private:
    bool InTouch() const { return Abs(m_heroXOffset) <= m_ownHalfWidth + m_heroHalfWidth; }
    bool InLine() const { return m_heroFootOffset >= -9 && m_heroFootOffset <= 29; }
    void UpdateHover(bool alive);
    void UpdateApproach();
};
