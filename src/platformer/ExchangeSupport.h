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
void MeasureHero(const CommonSimpleObject& self, WembitObj* hero, HeroCoords& out);

// An effect at the player's effects volume.
void PlaySound(const char* name);

}  // namespace exchange
