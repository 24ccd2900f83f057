// What the bosses kept in the enemy lists share on top of the enemy shape:
// their hits score five points a hit point (ten in the power gloves, a flat
// 10 for the sidekick's), and the hit that beats one pays a bonus.
#pragma once
#include "BossScore.h"
#include "EnemyObj.h"
#include "SeqTable.h"

namespace boss {

// The hit in the record taken off the hit points (at most what is left),
// scored; the hit points left.
s16 TakeHit(EnemyObj& self, const WembitObj* hero);
// The bonus for the hit that beat the boss: 5, or 10 when the hero in the
// power gloves landed it, then 25.
void PayKnockOut(const EnemyObj& self, const WembitObj* hero);

}  // namespace boss
