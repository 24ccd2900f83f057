// What the bosses add to the enemy shape: no attack turns, hits scored five
// times the damage (ten with power gloves, 10 for the sidekick), the hurt code
// chosen by the phase, and the single-precision motion the swimming and
// rolling bosses share. Motion speeds are in pixels per 60-Hz tick; an
// update (30 Hz) covers two ticks.
#pragma once
#include <cstddef>

#include "BossScore.h"
#include "EnemyObj.h"

class BossObj : public EnemyObj {
public:
    BossObj(const ENEMY_TRAITS& traits, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity,
            u16 autostartIndex)
        : EnemyObj(traits, anim, x, y, layer, gravity, autostartIndex) {}

    // truncate(2n * s): the whole pixels covered in n updates at speed s.
    static int DistanceByFrame(u32 n, float s);
    // The pixels to move in update n so that n updates cover DistanceByFrame.
    static int NextMovement(u32 n, float s);
    // a / (|a| + |b|), 0 when both are 0.
    static float GetFraction(int a, int b);

protected:
    // The exit of the state left and the entries of the states changed since
    // the last update, then the code state's update and the sequence
    // state's. fromCode gets the code the new one was entered from.
    template <class T>
    void RunBossStates(T& self, WembitObj* hero, u8& fromCode) {
        if (m_object.m_codeState != m_object.m_prevCodeState) {
            fromCode = m_object.m_prevCodeState;
            self.EndCodeState();
            m_object.m_prevCodeState = m_object.m_codeState;
            self.StartCodeState(hero);
        }
        if (m_object.m_seqState != m_object.m_prevSeqState) {
            m_object.m_prevSeqState = m_object.m_seqState;
            self.StartSeqState();
        }
        self.UpdateCodeState(hero);
        self.UpdateSeqState();
    }
    // Motion and drawing with the sprite at camera + offset, the shadow on
    // the ground under the camera.
    void MoveAndDrawOffset(Vec2D* camera, const Vec2D& offset, Vec2D& drawCamera) {
        OffsetCamera(camera, offset, drawCamera);
        MoveAndDraw(camera, &drawCamera);
    }

    // The hero's attacks against the body; a hit asks for hurtCode.
    bool BossHitTest(WembitObj* hero, u8 hurtCode);
    // The scoring every boss shares (BossScore.h).
    u16 Attacker() const { return boss::Attacker(*this); }
    void ScoreHit(WembitObj* hero, u8 damage) { boss::ScoreHit(*this, hero, damage); }
    void ScoreKnockOut(WembitObj* hero) { boss::ScoreKnockOut(*this, hero); }
    u8 LimitedDamage() const { return boss::LimitedDamage(*this); }

    // The arena: its left edge is the layer's left limit, one screen wide.
    static s16 ArenaLeft();
    bool AtArenaEdge(float vx) const;
    // Within margin pixels of either arena edge.
    bool NearArenaEdge(s16 margin) const;
    // A wall cell touched below, above, left or right (not the 0x400 bit).
    bool HitWall();
    // Turns back from the walls touched, 4 px out of each.
    void BounceOffWall(float& vx, float& vy);
    // x moves by NextMovement(frames, vx), y by NextMovement(frames, vy).
    void MoveBy(u32 frames, float vx, float vy);

    // Back inside the screen's width by the position drawn.
    void ClampToScreenX(const Vec2D* drawCamera);

    // A sound played once whose id is kept to stop it early.
    static u32 OneShotSound(const char* name);
    // A sound that loops until StopSound.
    static u32 LoopSound(const char* name);
    static void StopSound(u32& id);
};
