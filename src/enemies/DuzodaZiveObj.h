// The Duzoda Zive, a heavy boss that stands its ground: it burps bubbles,
// swipes at a hero who comes within reach, sucks the hero toward itself with
// a wind and belches, and in its last phase leaps and slams down. The hero
// is never let closer than 75 px, except after the slam pinned it. Its
// phases are only ever raised, and its hit points never refilled.
//
// Unlike the other bosses its entry actions run from InitCodeState, and the
// sprite moves before the states run.
#pragma once
#include "BossObj.h"

class EnemyAttackManager;
class FP_BubbleObj;

class DuzodaZiveObj : public BossObj {
public:
    enum : u8 {
        kCodeStart = 0,
        kCodeIdle = 1,
        kCodeSwipeLow = 2,
        kCodeSwipeHigh = 3,
        kCodeBurp = 4,
        kCodeRestLong = 5,
        kCodeRestShort = 6,
        kCodeHurt = 7,
        kCodeChange = 8,
        kCodeWind = 9,
        kCodeGulp = 10,
        kCodeBelch = 11,
        kCodeCrouch = 12,
        kCodeLeap = 13,
        kCodeFall = 14,
        kCodeSlam = 15,
        kCodeDefeated = 16,
        kCodeLie = 17,
    };
    enum : u8 { kBubbleSlots = 2, kNoCode = 255 };
    enum : s16 { kKeepAway = 75, kReach = 90 };
    static const ENEMY_TRAITS kTraits;

    DuzodaZiveObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index);
    // Deletes the bubbles still out.
    ~DuzodaZiveObj();
    DuzodaZiveObj(const DuzodaZiveObj&) = delete;
    DuzodaZiveObj& operator=(const DuzodaZiveObj&) = delete;
    // The manager only goes on to the bubbles.
    void Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager);
    // The sprite only.
    void Draw(Vec2D* camera);

    void InitCodeState();
    void UpdateCodeState(WembitObj* hero);

    u8 m_decisionDelay;            // updates until the idle may start the next special attack
    u8 m_phase;                    // 1, 2, 3
    s32 m_heroDistX, m_heroDistY;  // own position minus the hero's, 20.12
    u8 m_heroOnRight;
    u8 m_attackDamage, m_attackKind;
    FP_BubbleObj* m_bubbles[kBubbleSlots];
    u16 m_bubblesAlive;
    u8 m_volley;  // bubbles thrown in this volley
    s16 m_groundY;
    s16 m_leapCount;
    u8 m_leapDirection;  // 1: to the right
    u8 m_shadowShown;
    u32 m_windSound;
    u8 m_announced[2];  // phases 2 and 3
    u8 m_pinned;
    u32 m_closeFrames;
    u32 m_stateFrames;

private:
    static bool HeroAlive();
    void SetPlayerDistVec(WembitObj* hero);
    void GotHit(WembitObj* hero);
    bool CanMeleeAtk(WembitObj* hero) const;
    void SetMeleeAtk(WembitObj* hero);
    void DoCollision();
    void StepIdle(WembitObj* hero);
    void StepBurp(WembitObj* hero);
    void UpdateBubbles(Vec2D* camera, EnemyAttackManager* manager, WembitObj* hero);
    void KeepAway(WembitObj* hero);
};
