// How every boss scores the hits it takes: five points a hit point, ten in
// the power gloves, a flat 10 for the sidekick's hit; the hit that beats it
// pays 5, or 10 when the hero in the power gloves landed it.
#pragma once
#include "EnemyObj.h"

namespace boss {

// The object that landed the hit in the record: the sidekick, the hero, a
// bubble.
u16 Attacker(const EnemyObj& self);
// The hit's damage, at most the hit points left (0 once they are gone).
u8 LimitedDamage(const EnemyObj& self);
// Scores a hit of damage points.
void ScoreHit(const EnemyObj& self, const WembitObj* hero, u8 damage);
// Scores the hit that beat the boss (the 5 or 10, no bonus).
void ScoreKnockOut(const EnemyObj& self, const WembitObj* hero);

}  // namespace boss
