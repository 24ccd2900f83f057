/*
 * Stateless helpers for an object's update: one fills the attack record before a hit test, one
 * reads the damage back, one measures the hero, and one ends the update by moving and drawing.
 */
#include "ExchangeSupport.h"

#include "AmbrelSound.h"
#include "GlobalUser.h"

namespace exchange {

void FillRecord(WembitObj::ATTACK_INFO& info, CommonSimpleObject& self, u8 rect, s16 damage, u8 kind) {
    info.damage = damage;
    self.GetCollisionRect(rect, &info.left, &info.right, &info.top, &info.bottom, true);
    info.objectID = self.GetObjID();
    info.object = &self;
    info.kind = kind;
}

// The low byte is taken before the cap, so 300 gives 44, while -1 has the low byte 255 and gives
// 127.
u8 RecordDamage(const WembitObj::ATTACK_INFO& info) {
    const u8 low = static_cast<u8>(info.damage & 0xFF);
    return low > 127 ? 127 : low;
}

void MeasureHero(const CommonSimpleObject& self, WembitObj* hero, HeroCoords& out, u8 rect) {
    s16 l, r, t, b, hl, hr, ht, hb;
    self.GetCollisionRect(rect, &l, &r, &t, &b, true);
    hero->GetHeroObject()->GetCollisionRect(rect, &hl, &hr, &ht, &hb, true);
    // A hero rect from 100 to 120 and an own rect from 40 to 60 give 110 - 50 = 60; the sign tells
    // which side the hero is on.
    out.dx = static_cast<s16>((hl + hr) / 2 - (l + r) / 2);
    out.dy = static_cast<s16>((ht + hb) / 2 - (t + b) / 2);
    out.halfSizes[0] = static_cast<u8>((r - l) / 2);
    out.halfSizes[1] = static_cast<u8>((b - t) / 2);
    out.halfSizes[2] = static_cast<u8>((hr - hl) / 2);
    out.halfSizes[3] = static_cast<u8>((hb - ht) / 2);
    out.heroBottom = hb;
}

void MoveAndDraw(CommonSimpleObject& o, const Vec2D* scroll) {
    o.Update(scroll, false);
    o.SetScreenCoords(scroll);
    o.Draw();
}

void PlaySound(const char* name) { AmbrelSound::PlaySound(name, gGlobalUser.GetSFXVolume(), 128, 0, 0); }

}  // namespace exchange
