// The shape every regular enemy shares: a level-colliding sprite driven by a
// code-state byte and a sequence-state byte, hit points chosen by
// difficulty, one attack record for the exchange with the hero, a drop
// shadow, attack turns through the enemy pools' attack manager, and a remove
// flag the pools read before each update.
//
// There are no virtual functions: each class writes its own Update from the
// steps below, in the order they are declared (the two walking swordsmen
// share one, SwordsmanUpdate), and supplies its own state
// handlers (StartCodeState, UpdateCodeState, EndCodeState, StartSeqState,
// UpdateSeqState). A state change asked for with ChangeCodeState runs its
// entry in the next update, so two changes in one update run only the last
// entry, and the exit that runs is that of the state stored as previous.
#pragma once
#include "CommonBgCollideObject.h"
#include "enemies/EnemyFrames.h"
#include "platformer/WembitObj.h"

class EnemyAttackManager;
class ShadowObj;

// What one class sets in the shared steps.
struct ENEMY_TRAITS {
    u16 objectID;
    u8 kind;  // attack-manager kind
    s16 screenMargin;
    s16 hitPointsSuperHero, hitPointsHero;
    u8 hurtCode;
    u8 knockOutFirst, knockOutLast;  // the knock-out codes, a range
    u8 shadowSize;
    bool shadowAtX;    // the shadow under the position x, else the box centre
    bool followHills;  // level collision with the hill masks
    bool alwaysSide1;  // else side 1 only while the hero is straight above or below
};

// The codes of a walking swordsman (the yoush, the tuna) that its wait and
// its back-off choose between.
struct SWORDSMAN_CODES {
    u8 wait, approach, backOff, swing, lunge;
};

// The list links the enemy pools keep, first in every listed class.
template <class T>
struct EnemyLinks {
    T* m_next = nullptr;
    T* m_prev = nullptr;
};

class EnemyObj {
public:
    // Sequence frame delay of the enemies' simple sequences, in 60-Hz ticks.
    enum : u16 { kSeqDelay = 4 };
    // The jump axis, 16.16 pixels an update, negative above the ground.
    enum : s32 { kJumpGravity = 12288, kTakeOffSpeed = -327680 };

    // Without a shadow (shadow false) the class draws none.
    EnemyObj(const ENEMY_TRAITS& traits, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity,
             u16 autostartIndex, bool shadow = true);
    ~EnemyObj();
    EnemyObj(const EnemyObj&) = delete;
    EnemyObj& operator=(const EnemyObj&) = delete;

    CommonBgCollideObject* GetObjectPtr() { return &m_object; }
    const CommonBgCollideObject* GetObjectPtr() const { return &m_object; }
    s16 GetHitPoints() const { return m_hitPoints; }

    // Draws the sprite and its shadow where the last update left them.
    void Draw(Vec2D* camera);

    u8 m_remove;
    s16 m_heroXOffset;     // hero body centre x minus own
    s16 m_heroFootOffset;  // hero body bottom minus own
    u8 m_ownHalfWidth, m_heroHalfWidth;

protected:
    // ---- The update's shared steps, in order ----
    // Token, side preference and attack slot: asked for while on the view,
    // given back when knocked out and, unless releaseOffView is false (the
    // floaters), when off the view; off the view the reply keeps its value.
    void TakeTurn(Vec2D* camera, EnemyAttackManager* manager, bool releaseOffView = true);
    void GetHeroCoords(WembitObj* hero);
    // For the floating classes: the offsets between the two object
    // positions rather than the bodies, and the bodies' half heights.
    void GetHeroCoordsByPosition(WembitObj* hero, u8& ownHalfHeight, u8& heroHalfHeight);
    // The hero's attacks against the body (rect 1); true on a hit, which
    // sets the three guards and asks for the hurt code.
    bool HitTest(WembitObj* hero);
    // The hero's attacks against the body with the guards as they stand;
    // true when a hit lands (the caller sets the guards).
    bool HitLands(WembitObj* hero);
    // The enemy's own attack with rect 2 of the frame; true when it landed.
    bool Attack(WembitObj* hero, s16 damage, u8 kind);
    // Motion, level collision, screen position under drawCamera (the camera
    // unless the class draws its sprite offset), drawing, and the shadow
    // unless knocked out.
    void MoveAndDraw(Vec2D* camera, const Vec2D* drawCamera) {
        Move(camera, drawCamera);
        DrawWithShadow(camera);
    }
    void Move(Vec2D* camera, const Vec2D* drawCamera);
    // The camera a class with a draw offset draws its sprite under.
    static void OffsetCamera(const Vec2D* camera, const Vec2D& offset, Vec2D& drawCamera) {
        drawCamera.x = camera->x + offset.x;
        drawCamera.y = camera->y + offset.y;
    }
    // The floating classes' motion: no level collision.
    void MoveFree(Vec2D* camera, const Vec2D* drawCamera);
    void DrawWithShadow(Vec2D* camera);
    void Damp();
    // Back inside the screen by the position drawn; not while knocked out.
    void ClampToScreen(const Vec2D* drawCamera);
    // Walking outward past a side edge it goes back to where it stood.
    void KeepInsideOutward(const Vec2D* drawCamera);

    // The exit of the state left and the entries of the states changed
    // since the last update, then the code state's update.
    // Kept: an entry that asks for another state (a hurt that knocks out)
    // runs that state's update in the same update, before its entry; when
    // the running sequence has already ended, the knock-out moves on at once
    // and its fall (and the sound its entry plays) is skipped. The states'
    // timing, one update from a change to its entry, relies on this order.
    template <class T>
    void RunCodeStates(T& self, WembitObj* hero, EnemyAttackManager* manager) {
        if (m_object.m_codeState != m_object.m_prevCodeState) {
            self.EndCodeState();
            m_object.m_prevCodeState = m_object.m_codeState;
            self.StartCodeState(hero, manager, m_attackToken);
        }
        if (m_object.m_seqState != m_object.m_prevSeqState) {
            m_object.m_prevSeqState = m_object.m_seqState;
            self.StartSeqState();
        }
        self.UpdateCodeState(manager, m_attackToken);
    }

    // The sprite turns to facing (1: flipped, to the right) only on every
    // every-th call, so a hero passing close by does not make it flicker.
    template <class Counter>
    void TurnSlowly(u8 facing, Counter& counter, int every) {
        if (++counter >= every) {
            counter = 0;
            m_object.SetFlipH(facing != 0);
        }
    }

    // A walking swordsman's whole update (the yoush, the tuna). In its wait
    // and its walk round the hero it turns to the hero every 4th update; it
    // is not hit while starting nor from its hurt to lying still; its swing
    // and lunge attack; it walks under its draw offset, goes back from the
    // side edges it walks out past, and draws with its shadow.
    template <class T>
    void SwordsmanUpdate(T& self, const SWORDSMAN_CODES& codes, Vec2D* camera, WembitObj* hero,
                         EnemyAttackManager* manager) {
        TakeTurn(camera, manager);
        GetHeroCoords(hero);
        if (InCodes(codes.wait, T::kCodeGoAround)) {
            self.m_facing = m_heroXOffset > 0 ? 1 : 0;
            TurnSlowly(self.m_facing, self.m_facingCounter, 4);
        }
        RunCodeStates(self, hero, manager);
        if (m_object.m_codeState != T::kCodeStart && !InCodes(T::kCodeHurt, T::kCodeLieStill))
            HitTest(hero);
        if (m_object.m_codeState == codes.swing || m_object.m_codeState == codes.lunge)
            Attack(hero, 1, WembitObj::kAttackHit);
        OffsetCamera(camera, self.m_drawOffset, self.m_drawCamera);
        Move(camera, &self.m_drawCamera);
        KeepInsideOutward(&self.m_drawCamera);
        DrawWithShadow(camera);
        Damp();
    }

    // ---- The jump axis ----
    // An enemy that jumps rises on an axis of its own (kJumpGravity and
    // kTakeOffSpeed above), drawn that far up while collision, the on-screen
    // test and the shadow stay on the ground.
    // One update: the speed grows by the gravity, the height follows it and
    // stops on the ground, and the draw offset's y is the whole pixels.
    static void StepJump(s32& speed, s32& height, Vec2D& drawOffset);
    // The jump's five sequences from first: the crouch ends in the take-off,
    // then rising, the turn, falling, and the landing, whose end asks for
    // landedCode.
    void FollowJump(u8 first, u8 landedCode, s32& speed, s32 height);

    // ---- Used by the states ----
    void AfterSequence(u8 code) {
        if (m_object.IsSequenceDone())
            SetCode(code);
    }
    // The same, the hurt guard opening with the change (the end of a hurt or
    // of a move that holds the guard).
    void RecoverAfterSequence(u8 code) {
        if (m_object.IsSequenceDone()) {
            m_hurtGuard = 0;
            SetCode(code);
        }
    }
    // The sequence's trigger 0 (a fall reaching the ground) plays name once.
    void SoundOnTrigger(const char* name) {
        if (m_object.GetSequenceTrigger(0)) {
            Sound(name);
            m_object.ClearSequenceTrigger(0);
        }
    }
    // Lying still after the knock-out: the remove flag once the count
    // before this update passed limit.
    void LieStill(u16& counter, u16 limit = 60) {
        if (counter > limit)
            m_remove = 1;
        ++counter;
    }
    // Level with the hero and near: round the hero to the side granted, or
    // straight in when it stands on that side already; refused, it waits.
    void TakeGrantedSide(u8 closeInCode, u8 goAroundCode, u8 waitCode, u8& stage, u8 firstStage);
    // Its wait: out of the pause, toward the hero unless level and in reach
    // (or far), backing off from a touch, now and then a swing or a
    // back-off. Without life it does not swing.
    void SwordsmanWait(const SWORDSMAN_CODES& codes, u16& stepCounter, u8& paused, s16& direction, s16 touch,
                       s16 reach20, bool level);
    // Its back-off: 24 frames away, then a swing, a lunge or the wait.
    void SwordsmanBackOff(const SWORDSMAN_CODES& codes, u16& stepCounter, s16 direction, s16 reach20);
    void StartBackOff(u8 backOffCode, u16& stepCounter, s16& direction) {
        SetCode(backOffCode);
        direction = m_heroXOffset > 0 ? 1 : -1;
        stepCounter = 0;
    }
    // The hit points taken by the hit in the record, the score for it, and
    // on a knock-out the slot freed, the knock-out code asked for and its
    // score and special energy. takesDamage false: the moment ignores hits
    // (no hit points lost, no score). True while the enemy lives.
    bool ResolveHurt(EnemyAttackManager* manager, WembitObj* hero, bool takesDamage);
    bool IsKnockedOut() const { return InCodes(m_traits.knockOutFirst, m_traits.knockOutLast); }
    bool InCodes(u8 first, u8 last) const { return m_object.m_codeState >= first && m_object.m_codeState <= last; }
    void SetCode(u8 code) { m_object.ChangeCodeState(code); }
    void SetSeq(u8 seq) { m_object.ChangeSeqCodeState(seq); }
    void Frames(anim::Frames range, bool loop, u16 delay = kSeqDelay) {
        m_object.SimpleSequence(delay, range.first, range.last, loop);
    }
    static void Sound(const char* name);
    // +step toward the hero's side (its x offset), -step away.
    s16 Toward(s16 step) const { return m_heroXOffset > 0 ? step : static_cast<s16>(-step); }
    // +step toward the hero's foot line.
    s16 TowardFeet(s16 step) const { return m_heroFootOffset > 0 ? step : static_cast<s16>(-step); }
    static s16 Abs(s16 v) { return static_cast<s16>(v < 0 ? -v : v); }
    // A cool-down's step: it stops at 0 rather than wrapping round.
    static void CountDown(u32& frames) {
        if (frames)
            --frames;
    }

public:
    // The shared data, read by the pools and the tests.
    const ENEMY_TRAITS& m_traits;
    CommonBgCollideObject m_object;
    s16 m_hitPoints;
    u8 m_attackReply;  // the side granted (0, 1), or 3: wait
    u16 m_attackToken;
    u8 m_sidePreference;
    WembitObj::ATTACK_INFO m_attack;
    u8 m_hurtGuard, m_swingGuard, m_sidekickGuard;
    ShadowObj* m_shadow;

protected:
    // The hero's attack sequences: a swing lasts while the hero is in one.
    static bool HeroSwinging(const WembitObj* hero);
};
