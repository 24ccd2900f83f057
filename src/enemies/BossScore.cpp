/*
 * Turns the attack record kept in an enemy into an attacker ID, a damage capped by the hit points
 * left, and points added to the global score.
 */
#include "BossScore.h"

#include "GlobalUser.h"
#include "platformer/ExchangeSupport.h"

namespace boss {

u16 Attacker(const EnemyObj& self) {
    return self.m_attack.object ? self.m_attack.object->GetObjID() : self.m_attack.objectID;
}

u8 LimitedDamage(const EnemyObj& self) {
    const u8 damage = exchange::RecordDamage(self.m_attack);
    // With 3 hit points left a damage of 5 returns 3.
    if (damage > self.m_hitPoints)
        return static_cast<u8>(self.m_hitPoints < 0 ? 0 : self.m_hitPoints);
    return damage;
}

void ScoreHit(const EnemyObj& self, const WembitObj* hero, u8 damage) {
    s16 score = 10;
    if (Attacker(self) != WembitObj::kObjIDSidekick)
        score = static_cast<s16>((hero->HasPowerGloves() ? 10 : 5) * damage);
    gGlobalUser.ChangeScore(score);
}

void ScoreKnockOut(const EnemyObj& self, const WembitObj* hero) {
    gGlobalUser.ChangeScore(hero->HasPowerGloves() && Attacker(self) == WembitObj::kObjIDHero ? 10 : 5);
}

}  // namespace boss
