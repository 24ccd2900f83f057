// The eel: walks in, hovers near the hero, punches with one of two punches
// and backs off. Hurt without being beaten, it falls and lies electrified
// for two seconds, when its hits are not tested and a hero who attacks it is
// zapped instead (the pools loop the zap sound while its zap flag is up).
#pragma once
#include "EnemyObj.h"

class EelObj : public EnemyLinks<EelObj>, public EnemyObj {
public:
    enum : u8 {
        kCodeStart = 0,
        kCodeWait = 1,
        kCodeApproach = 2,
        kCodeWalkIn = 8,
        kCodeBackOff = 10,
        kCodePunch1 = 11,
        kCodePunch2 = 12,
        kCodeHurt = 13,
        kCodeFall = 14,
        kCodeZapped = 15,
        kCodeGetUp = 16,
        kCodeKnockedOut = 18,
        kCodeLieStill = 19,
    };
    // Sequence states, as the sequence table names them.
    enum : u8 {
        kSeqWait = 1,
        kSeqApproach = 2,
        kSeqBackOff = 3,
        kSeqPunch1 = 4,
        kSeqPunch2 = 5,
        kSeqHurt = 6,
        kSeqFall = 7,
        kSeqLieElectrified = 8,
        kSeqGetUp = 9,
        kSeqKnockedOut = 11,
        kSeqLieStill = 12,
    };
    enum : u16 { kZapFrames = 60 };
    static const ENEMY_TRAITS kTraits;

    EelObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index);
    void Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager, u16 listIndex);

    void StartCodeState(WembitObj* hero, EnemyAttackManager* manager, u16 token);
    void UpdateCodeState(EnemyAttackManager* manager, u16 token);
    void EndCodeState();
    void StartSeqState();
    void UpdateSeqState() {}
    void EndSeqState() {}

    // A steering aid the eel's own states do not use: GetAICoords measures
    // as GetHeroCoords does and also keeps the hero's body centre x and
    // bottom as the point to steer to; IsInRangeOfTargetLocation tells
    // whether the eel's position lies within 5 px (precise) or 10 px of it
    // on both axes; MoveToTarget moves it toward the point by at most stepX
    // and stepY pixels.
    void GetAICoords(WembitObj* hero);
    bool IsInRangeOfTargetLocation(bool precise) const;
    void MoveToTarget(s16 stepX, s16 stepY);

    u16 m_stateTimer;  // the back-off's countdown, the lie-still count
    u16 m_zapCounter;
    s8 m_drift;
    s16 m_targetY;  // drawn on the walk-in; nothing moves to it
    u8 m_facing;
    u16 m_facingCounter;
    u8 m_zap;
    s16 m_heroCentreX, m_heroBottom;  // the steering aid's point, level coordinates

private:
    bool InReach() const { return Abs(m_heroXOffset) < m_ownHalfWidth + m_heroHalfWidth + 15; }
    bool Level() const { return m_heroFootOffset >= -29 && m_heroFootOffset <= 9; }
    void DoAttack();
    void Zap(WembitObj* hero);
};
