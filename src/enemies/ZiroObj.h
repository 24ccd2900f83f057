// Ziro, the boss with three phases. In the first it walks up to the hero and
// swings; in the second it rolls across the arena as a ball that bounces off
// the walls; in the third it leaps out of the view, hovers above the hero
// unseen (its shadow shows where) and crashes down in a body slam. Each phase
// change refills its hit points to 7.
#pragma once
#include "BossObj.h"

class ZiroObj : public BossObj {
public:
    enum : u8 {
        kCodeStart = 0,
        kCodeStand = 1,
        kCodeGloat = 2,
        kCodeWalk = 3,
        kCodeStepBack = 4,
        kCodeSwing = 5,
        kCodeRecover = 6,
        kCodeHurt0 = 7,
        kCodeChange1 = 8,
        kCodeHover = 9,
        kCodeHurt1 = 10,
        kCodeCharge = 11,
        kCodeRoll = 12,
        kCodeDizzy = 14,
        kCodeGloatBall = 15,
        kCodeRest1 = 16,
        kCodeSpringAway = 17,
        kCodeChange2 = 18,
        kCodeSlideOff = 19,
        kCodeHurt2 = 20,
        kCodeLeap = 21,
        kCodeHome = 22,
        kCodeDrop = 23,
        kCodeSlam = 24,
        kCodeRest2 = 25,
        kCodeRest3 = 26,
        kCodeDefeated = 27,
    };
    // Sequence states, as the sequence table names them.
    enum : u8 {
        kSeqStand = 1,
        kSeqWalk = 2,
        kSeqSwing1 = 3,
        kSeqSwing2 = 4,
        kSeqSwing3 = 5,
        kSeqPhaseChange1 = 6,
        kSeqHurt = 7,
        kSeqHover = 8,
        kSeqBallHurt = 9,
        kSeqCharge = 10,
        kSeqRollStart = 11,
        kSeqRollSpare = 12,  // in the table, set by no state
        kSeqRoll = 13,
        kSeqDizzy = 15,
        kSeqRest = 16,
        kSeqHurtLow = 17,
        kSeqPhaseChange2 = 18,
        kSeqLeap = 19,
        kSeqDrop = 20,
        kSeqSlam = 21,
        kSeqDefeated = 22,
        kSeqLyingDefeated = 23,
    };
    enum : u8 { kPhaseHitPoints = 7 };
    static const ENEMY_TRAITS kTraits;

    ZiroObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index);
    ~ZiroObj();
    ZiroObj(const ZiroObj&) = delete;
    ZiroObj& operator=(const ZiroObj&) = delete;
    void Update(Vec2D* camera, WembitObj* hero);

    void StartCodeState(WembitObj* hero);
    void UpdateCodeState(WembitObj* hero);
    void EndCodeState();
    void StartSeqState();
    void UpdateSeqState();
    void EndSeqState() {}

    // The homing of the hover over the hero, one update.
    void Home();

    u8 m_phase;
    Vec2D m_drawCamera, m_drawOffset;  // the sprite is drawn at camera + offset
    u8 m_attackDamage, m_attackKind;
    u8 m_attackLanded;
    u8 m_rolledIntoHero, m_slamLanded;
    float m_vx, m_vy;  // pixels a 60-Hz tick
    float m_xRemainder, m_yRemainder;
    u32 m_stateFrames;
    u32 m_duration;  // ticks
    u32 m_rollingSound;
    u8 m_fromCode;  // the code the current one was entered from

private:
    u32 Ticks() const { return (m_stateFrames * 60 + 15) / 30; }
    int Gap() const { return Abs(m_heroXOffset) - (m_ownHalfWidth + m_heroHalfWidth); }
    bool HeroAlive() const;
    void Move() { MoveBy(m_stateFrames, m_vx, m_vy); }
    void Aim(float speed);  // speed toward the hero
    void AimAway(float speed);
    void StepRoll();
    void StepSpringAway();
};
