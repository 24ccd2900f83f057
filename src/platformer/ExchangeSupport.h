// What the hero's small opponents share when they meet the hero: filling the
// attack record from one of their own rects, measuring the hero against
// their body, and playing their effect sounds.
#pragma once
#include "platformer/WembitObj.h"

namespace exchange {

// The record as the caller fills it on every update: the damage and kind,
// its object and object ID, and its rect `rect` (flip honoured).
void FillRecord(WembitObj::ATTACK_INFO& info, CommonSimpleObject& self, u8 rect, s16 damage, u8 kind);

// The damage a record carries after a hit: its low byte, as 0-127.
u8 RecordDamage(const WembitObj::ATTACK_INFO& info);

// The hero against the caller, by their body rects (rect 1).
struct HeroCoords {
    s16 dx, dy;       // hero body centre minus the caller's
    u8 halfSizes[4];  // the caller's half width and height, then the hero's
    s16 heroBottom;   // bottom of the hero's body
};
// Measured on collision rect `rect` of both objects.
void MeasureHero(const CommonSimpleObject& self, WembitObj* hero, HeroCoords& out, u8 rect = 1);

// An effect at the player's effects volume.
void PlaySound(const char* name);

// The start handlers of the states that changed since the last update: the
// code state's first, then the sequence state's.
template <typename Owner>
void StartChangedStates(CommonSimpleObject& o, Owner& owner) {
    if (o.m_codeState != o.m_prevCodeState) {
        o.m_prevCodeState = o.m_codeState;
        owner.StartCodeState();
    }
    if (o.m_seqState != o.m_prevSeqState) {
        o.m_prevSeqState = o.m_seqState;
        owner.StartSeqState();
    }
}

// The end of an update: motion and sequence step, then drawn at the screen
// position of the scroll.
void MoveAndDraw(CommonSimpleObject& o, const Vec2D* scroll);

}  // namespace exchange
