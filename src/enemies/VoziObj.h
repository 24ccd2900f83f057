// Vozi: a boss that fights with its lips. It walks up and strikes, backs
// away, and blocks half the landed hits while it has more than 5 hit
// points. At 11 hit points it turns from strikes to long lip thrusts, and at
// 5 to a chomping chase in which it cannot be hit, each chomp ending in a
// strike or a thrust.
#pragma once
#include "EnemyObj.h"

class VoziObj : public EnemyLinks<VoziObj>, public EnemyObj {
public:
    enum : u8 {
        kCodeStart = 0,
        kCodeStand = 1,
        kCodeWalk = 2,
        kCodeBackAway = 3,
        kCodeStrike = 4,
        kCodeBlock = 5,
        kCodeThrust = 6,
        kCodeChomp = 7,
        kCodeHurt = 8,
        kCodeKnockedOut = 10,
        kCodeLying = 11,
        kCodeModeChange = 12,
    };
    // How it fights: strikes, thrusts, the chomping chase, and strikes or
    // thrusts after a chomp.
    enum : u8 { kModeStrikes = 0, kModeThrusts = 1, kModeChomps = 2, kModeStrikesAfter = 3, kModeThrustsAfter = 4 };
    // Sequence states, as the sequence table names them.
    enum : u8 {
        kSeqStand = 1,
        kSeqWalk = 2,
        kSeqBackAway = 3,
        kSeqStrike = 4,
        kSeqBlock = 5,
        kSeqUnblock = 6,
        kSeqLipThrust = 7,
        kSeqChomp = 8,
        kSeqHurt = 9,
        kSeqKnockedOut = 11,
        kSeqLying = 12,
        kSeqModeChange = 13,
    };
    // The farthest a lip thrust starts from.
    enum : s16 { kThrustRange = 164 };
    static const ENEMY_TRAITS kTraits;

    VoziObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index);
    void Update(Vec2D* camera, WembitObj* hero);
    // Sprite and shadow, in every code.
    void Draw(Vec2D* camera);

    void StartCodeState(WembitObj* hero);
    void UpdateCodeState(WembitObj* hero);
    void EndCodeState();
    void StartSeqState();
    void UpdateSeqState();

    u32 m_stateFrames;
    u8 m_restFlag;
    u16 m_restDelay;
    u16 m_chompCounter, m_blockCounter;
    s16 m_backAwayDirection;
    u8 m_mode;
    u8 m_thrustCount;
    s16 m_prevHitPoints;
    u32 m_chompSound;  // the looping chomp; 0 before the first

private:
    bool Near() const { return Abs(m_heroXOffset) <= m_ownHalfWidth + m_heroHalfWidth + 7; }
    bool Level() const { return Abs(m_heroFootOffset) <= 6; }
    bool Thrusts() const { return m_mode == kModeThrusts || m_mode == kModeThrustsAfter; }
    void Stand();
    void Walk();
    void FollowHero();
    void ModeRules();
    void Rest(u16 updates);
};
