#include "BossForm.h"

#include "GlobalUser.h"
#include "platformer/ExchangeSupport.h"

namespace boss {

namespace {

u16 Attacker(const EnemyObj& self) {
    return self.m_attack.object ? self.m_attack.object->GetObjID() : self.m_attack.objectID;
}

}  // namespace

s16 TakeHit(EnemyObj& self, const WembitObj* hero) {
    u8 damage = exchange::RecordDamage(self.m_attack);
    const s16 left = self.m_hitPoints < 0 ? 0 : self.m_hitPoints;
    if (damage > left)
        damage = static_cast<u8>(left);
    const s16 score = Attacker(self) == WembitObj::kObjIDSidekick ? 10
                      : hero->HasPowerGloves()                    ? static_cast<s16>(10 * damage)
                                                                  : static_cast<s16>(5 * damage);
    gGlobalUser.ChangeScore(score);
    self.m_hitPoints = static_cast<s16>(self.m_hitPoints - damage);
    return self.m_hitPoints;
}

void PayKnockOut(const EnemyObj& self, const WembitObj* hero) {
    gGlobalUser.ChangeScore(hero->HasPowerGloves() && Attacker(self) == WembitObj::kObjIDHero ? 10 : 5);
    gGlobalUser.ChangeScore(25);
}

}  // namespace boss
