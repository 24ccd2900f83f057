/*
 * Scores the limited damage of a hit before taking it off the boss, and leaves the knock-out bonus
 * to a separate call.
 */
#include "BossForm.h"

#include "GlobalUser.h"

namespace boss {

s16 TakeHit(EnemyObj& self, const WembitObj* hero) {
    const u8 damage = LimitedDamage(self);
    ScoreHit(self, hero, damage);
    self.m_hitPoints = static_cast<s16>(self.m_hitPoints - damage);
    return self.m_hitPoints;
}

void PayKnockOut(const EnemyObj& self, const WembitObj* hero) {
    ScoreKnockOut(self, hero);
    gGlobalUser.ChangeScore(25);
}

}  // namespace boss
