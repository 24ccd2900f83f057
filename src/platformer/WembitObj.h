// Wembit, the hero: the one player-controlled sprite of the platformer levels
// and of the Gadget mini-games. Two small state machines drive it, a code
// state (what the hero is doing) and a sequence state (which frames play),
// both kept in the embedded object. The hero walks on the ground in x and in
// depth (y) and jumps on an axis of its own: the height raises the drawn
// sprite but not its position, so depth order, shadow and collision keep to
// the feet on the ground.
//
// Every hit between the hero and another object goes through one record,
// ATTACK_INFO, and two operations: EnemyAttackCharacter (something tries to
// hurt the hero) and CharacterAttackEnemy (something asks whether one of the
// hero's attacks, or its body for a pickup, reaches it this update).
//
// Enemies, props, hazards and the Gadget worlds read and write several fields
// directly (the move-disable mask, the power-gloves flag, the sidekick
// pointer, the embedded object's states), so the fields are public and kept
// in this order.
#pragma once
#include "AmbrelTypes.h"
#include "CommonBgCollideObject.h"
#include "File.h"
#include "Math.h"
#include "SpCollisionLayer.h"

struct ANIM;
class KapowEffectObj;
class ShadowObj;

class WembitObj {
public:
    // The Gadgets' answer objects (the answer bubble, the lantern, the
    // throwing star): the hero's blow scores on them but never pushes them.
    enum : u16 { kAnswerBubbleID = 7, kAnswerLanternID = 36, kAnswerStarID = 45 };

    // The record of one attack exchange, filled by the caller on every call.
    struct ATTACK_INFO {
        s16 damage;                    // only the low byte counts, as a value 0-127
        s16 left, right, top, bottom;  // a collision rect in world pixels, flip honoured
        u16 objectID;
        // The caller's own object on entry; after a true CharacterAttackEnemy
        // the object that hit (the hero's, the sidekick's or a bubble's).
        CommonSimpleObject* object;
        u8 kind;  // attack kind, for EnemyAttackCharacter
    };

    // Move-disable mask bits: a set bit switches that move off.
    enum : u8 {
        kMaskWalk = 0x01,
        kMaskJump = 0x02,
        kMaskBlock = 0x04,
        kMaskAttack = 0x08,
        kMaskIdleVariants = 0x10,
        kMaskBgCollision = 0x20,
        kMaskBreathCharge = 0x40,
        kMaskSidekick = 0x80,
    };

    // Attack kinds of EnemyAttackCharacter.
    enum : u8 {
        kAttackHit = 0,
        kAttackStagger = 1,
        kAttackKnockDown = 2,
        kAttackHold = 3,
        kAttackRelease = 4,
        kAttackNoContactHit = 5,
        kAttackHitStayOpen = 6,
        kAttackFromBehind = 7,
    };

    // Object IDs the hero and its companions start with.
    enum : u16 { kObjIDHero = 47, kObjIDSidekick = 41, kObjIDBubble = 48 };

    // Code states (what the hero is doing).
    enum : u8 {
        kCodeCreated = 0,
        kCodeIdle = 1,
        kCodeIdleVariant = 2,
        kCodeWalk = 3,
        kCodeBlock = 4,
        kCodeUnblock = 5,
        kCodeJump = 6,
        kCodeChargeAB = 7,
        kCodeSmallJumpKick = 8,
        kCodeBigJumpKick = 9,
        kCodeAirKick = 10,
        kCodeCombo = 11,
        kCodeHurt = 12,
        kCodeStagger = 13,
        kCodeInhale = 14,
        kCodeCharged = 15,
        kCodeChargedWalk = 16,
        kCodeExhale = 17,
        kCodeBubbleBlast = 18,
        kCodeCollapse = 19,
        kCodeGetUp = 20,
        kCodeDefeated = 21,
        kCodeKnockedDown = 22,
        kCodeVictoryPose = 23,
        kCodeHurtPose = 24,
        kCodeLevelComplete = 25,
        kCodeReleased = 26,
        kCodeHeld = 27,
    };

    // Sequence states (which frames play).
    enum : u8 {
        kSeqIdle = 1,
        kSeqIdleVariant = 2,
        kSeqWalk = 3,
        kSeqBlock = 4,
        kSeqUnblock = 5,
        kSeqTakeOff = 6,
        kSeqRising = 7,
        kSeqApex = 8,
        kSeqFalling = 9,
        kSeqLanding = 10,
        kSeqChargingAB = 11,
        kSeqSmallJumpKick = 12,
        kSeqChargedAB = 13,
        kSeqBigJumpKick = 14,
        kSeqAirKick = 15,
        kSeqKickDive = 16,
        kSeqKickLanding = 17,
        kSeqCombo = 18,
        kSeqHurt = 19,
        kSeqStagger = 20,
        kSeqAirHurt = 21,
        kSeqInhale = 22,
        kSeqCharged = 23,
        kSeqChargedWalk = 24,
        kSeqExhale = 25,
        kSeqBubbleBlast = 26,
        kSeqCollapse = 27,
        kSeqGetUp = 28,
        kSeqDefeated = 29,
        kSeqKnockedDown = 30,
        kSeqVictoryPose = 31,
        kSeqHurtPose = 32,
        kSeqLevelComplete = 33,
        kSeqSidekickCall = 34,
        kSeqHeld = 35,
    };

    // The frame ranges of the two animations, in table order.
    enum : u8 {
        kRangeCombo1,
        kRangeCombo2,
        kRangeCombo3,
        kRangeCombo4,
        kRangeBlock,
        kRangeBubbleBlast,
        kRangeCharged,
        kRangeExhale,
        kRangeInhale,
        kRangeChargedWalk,
        kRangeSidekickCall,
        kRangeDefeated,
        kRangeHurt,
        kRangeGetUp,
        kRangeIdle,
        kRangeIdleVariant1,
        kRangeIdleVariant2,
        kRangeIdleVariantItem3,
        kRangeIdleVariantItem4,
        kRangeIdleVariantItem5,
        kRangeJump,
        kRangeChargedAB,
        kRangeChargingAB,
        kRangeSmallJumpKick,
        kRangeBigJumpKick,
        kRangeAirKick,
        kRangeAirHurt,
        kRangeCollapse,
        kRangeVictory,
        kRangeWalk,
        kRangeKnockedDown,
        kRangeStagger,
        kRangeCount = 32,
    };
    enum : u8 { kCostumeNormal = 0, kCostumePowerGloves = 3 };
    enum : u8 { kBubbleCount = 4 };

    // noPowerPreload: leave the power-gloves animation unloaded (boss and
    // credits levels, and the Gadget worlds' choice).
    WembitObj(Sp::CollisionLayer* layer, s16* gravity, bool noPowerPreload);
    // Deletes the companions; running looping sounds are left to the screen,
    // which stops all audio.
    ~WembitObj();
    WembitObj(const WembitObj&) = delete;
    WembitObj& operator=(const WembitObj&) = delete;

    // One hero update; Draw only draws (the paused game).
    void Update(Vec2D* scroll);
    void Draw(Vec2D* scroll);

    CommonBgCollideObject* GetHeroObject() { return &m_object; }
    const CommonBgCollideObject* GetHeroObject() const { return &m_object; }
    // The frame-range column in use: 1 in the power-gloves costume, else 0.
    u8 GetGloveColor() const { return m_costume == kCostumePowerGloves ? 1 : 0; }
    // The jump height in whole pixels: 0 on the ground, negative above it.
    s32 GetJumpHeight() const { return m_jumpOffset.y; }
    bool HasPowerGloves() const { return m_powerGlovesOn != 0; }
    CommonBgCollideObject* GetSidekick() const { return m_sidekick; }
    // On a level (the platformer's world sets it) a hero whose life is gone
    // always falls; the Gadget worlds, which have no defeat, leave it off.
    void SetFallsWithoutLife(bool on) { m_fallsWithoutLife = on; }

    // Switches the costume where the gloves came on or ran out; true when
    // the animation changed.
    bool CostumeChanged();
    void CallDorvin();

    void StartCodeState();
    void UpdateCodeState();
    void EndCodeState();
    void StartSeqState();
    void UpdateSeqState();
    void EndSeqState();

    // An attack on the hero; true when it landed.
    bool EnemyAttackCharacter(ATTACK_INFO* info);
    // Whether the hero collected the caller (a pickup) or one of its attacks
    // hits it; on true the record's damage and object say by what.
    bool CharacterAttackEnemy(ATTACK_INFO* info);

    // ---- Fields, in this order. ----
    u8 m_moveDisableMask;
    u8 m_comboStep;
    u32 m_idleTimer;
    u32 m_comboWindow;
    u8 m_attackActive;
    u8 m_vulnerable;
    u8 m_attackPower;
    u16 m_blinkCounter;
    u16 m_delay;
    u8 m_powerGlovesOn;
    u8 m_costume;
    u16 m_glovesTimer;
    s32 m_verticalSpeed;  // 16.16 pixels an update, negative upwards
    s32 m_height;         // 16.16, 0 on the ground, negative above it
    Vec2D m_drawScroll;
    Vec2D m_jumpOffset;  // x 0, y the height in whole pixels
    CommonBgCollideObject m_object;
    CommonBgCollideObject* m_sidekick;
    KapowEffectObj* m_hitSpark;
    ShadowObj* m_shadow;
    ShadowObj* m_sidekickShadow;
    u16 m_knockDownCounter;
    u8 m_holdA, m_holdB, m_holdL, m_holdR;
    u32 m_stateSound;
    u32 m_sidekickSound;
    u32 m_breathSound;
    u8 m_hitTaken;
    u8 m_sidekickUsed;
    CommonBgCollideObject* m_bubbles[kBubbleCount];
    u16 m_frameRanges[kRangeCount][2][2];  // [range][column][first, last]
    u8 m_walkAnimDelay;
    s16 m_walkSpeed;
    FileRef<ANIM> m_normalAnim;
    FileRef<ANIM> m_powerAnim;

private:
    bool m_fallsWithoutLife = false;

    u16 First(u8 range) const { return m_frameRanges[range][GetGloveColor()][0]; }
    u16 Last(u8 range) const { return m_frameRanges[range][GetGloveColor()][1]; }

    // Input: a button acts when released this update or held 6-250
    // updates; two buttons form a chord when both are down or just released
    // and neither was already held when the hero was made.
    static void UpdateHoldCounter(u8& counter, u32 button, bool honourResumeLatch);
    static bool Pressed(u8 counter);
    static bool Chord(u8 a, u8 b);
    bool Allowed(u8 moves) const;
    void Decide();
    void WalkByPad();
    void AirKickAndSteer();
    void CutWalkSpeeds();
    void StepJumpAxis();

    void SetCode(u8 code);
    void SetSeq(u8 seq);
    void Frames(u16 delay, u8 range, bool loop);
    // The frames of a looping state (and the block), also restarted on a new
    // costume at a loop's end.
    void StartSeqFrames(u8 seq, bool costumeRestart);
    static bool IsLoopingSeq(u8 seq);
    u16 LoopLastFrame(u8 seq) const;
    void AwardLevelEndBadges();
    bool StandsWithoutLife() const;

    void PlaceSprite(const Vec2D* scroll);
    s16 BodyCentreX() const;
    static s16 FeetY(const CommonSimpleObject* o);
    void UpdateSidekick(const Vec2D* scroll);
    void DrawSidekickShadow(const Vec2D* scroll);
    void BlowBubbles();
    void DeleteBubbles();
};
