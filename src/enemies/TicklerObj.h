// The Tickler: a weapon-swinging boss that walks up, slashes, backs away and
// blocks one landed hit in three. It fights in three phases: single slashes
// with long pauses; from 10 hit points a knock-down that opens a combo of
// three slashes; from 5 no blocking, slashes without pause and a spin after
// every hurt in which it cannot be hit. Off the view it does nothing at all.
#pragma once
#include "EnemyObj.h"

class TicklerObj : public EnemyLinks<TicklerObj>, public EnemyObj {
public:
    enum : u8 {
        kCodeStart = 0,
        kCodeStand = 1,
        kCodeWalk = 2,
        kCodeBackAway = 3,
        kCodeSlash1 = 5,
        kCodeBlock = 6,
        kCodeSlash2 = 7,
        kCodeKnockDown = 8,
        kCodeSpin = 9,
        kCodeHurt = 10,
        kCodeKnockedOut = 12,
        kCodeLying = 13,
        kCodePhaseChange = 14,
    };
    enum : u8 { kPhaseSlashes = 17, kPhaseCombo = 18, kPhaseSpin = 19 };
    // Sequence states, as the sequence table names them.
    enum : u8 {
        kSeqStand = 1,
        kSeqWalk = 2,
        kSeqBackAway = 3,
        kSeqSlash1 = 4,
        kSeqSlash2 = 5,
        kSeqSpin = 6,
        kSeqBlock = 7,
        kSeqUnblock = 8,
        kSeqKnockDown = 9,
        kSeqHurt = 11,
        kSeqKnockedOut = 13,
        kSeqLying = 14,
        kSeqPhaseChange = 15,
    };
    static const ENEMY_TRAITS kTraits;

    TicklerObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index);
    void Update(Vec2D* camera, WembitObj* hero);
    // Sprite and shadow, in every code.
    void Draw(Vec2D* camera);
    // The attack of the phase; 1 when it changed the code.
    u8 AttackWem();

    void StartCodeState(WembitObj* hero);
    void UpdateCodeState(WembitObj* hero);
    void EndCodeState();
    void StartSeqState();
    void UpdateSeqState();

    u8 m_ownWidth;  // the whole width of its body, not half
    u32 m_stateFrames;
    u16 m_attackDelay, m_restDelay;
    u16 m_spinCounter;
    u16 m_blockCounter;
    u16 m_comboCounter;
    u16 m_chaseTimer;
    u8 m_phase;
    u16 m_freeze;

private:
    s16 Touch() const { return static_cast<s16>(m_ownWidth + m_heroHalfWidth); }
    bool Near() const { return Abs(m_heroXOffset) <= Touch() + 7; }
    bool Level() const { return m_heroFootOffset >= -20 && m_heroFootOffset <= 6; }
    // The sequence the state's entry chose has run to its end. The code's
    // update runs before that sequence starts, so the one before it (a
    // finished knock-down or slash) must not end a slash or a hurt that has
    // not played.
    bool OwnSequenceDone() const;
    // True when the update ends there.
    bool Chase();
    void StandOrMove();
    void EndSlash();
    void PhaseRules();
};
