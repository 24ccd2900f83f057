// The hero's small opponents against the real hero over the generated data:
// a hero standing at a fixed place (its own updates are not run, so its
// frame and states stay where a test puts them), a fresh player with room
// for life and special, a fixed random seed, and helpers that place an
// object against the hero's rects.
#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "EngineFrame.h"
#include "GlobalUser.h"
#include "Math.h"
#include "PlatformerTestSupport.h"
#include "platformer/WembitObj.h"

namespace platformertest {

struct Box {
    s16 left, right, top, bottom;
};

inline Box RectOf(const CommonSimpleObject& o, u8 rect) {
    Box b{};
    o.GetCollisionRect(rect, &b.left, &b.right, &b.top, &b.bottom, true);
    return b;
}

class ExchangeTest : public PlatformerTest {
protected:
    enum : s16 { kHeroX = 160, kHeroY = 150 };

    void SetUp() override {
        PlatformerTest::SetUp();
        gGlobalUser.m_maxLife = 10;
        gGlobalUser.m_maxSpecial = 10;
        Math::s_randContext.x = 12345;
        hero_.reset(new WembitObj(nullptr, &gravity_, true));
        hero_->GetHeroObject()->SetXY(kHeroX, kHeroY);
        hero_->GetHeroObject()->m_codeState = WembitObj::kCodeIdle;
        hero_->GetHeroObject()->m_prevCodeState = WembitObj::kCodeIdle;
    }
    void TearDown() override {
        // Companions a test lent the hero are the test's own.
        hero_->m_sidekick = nullptr;
        for (CommonBgCollideObject*& b : hero_->m_bubbles)
            b = nullptr;
        hero_.reset();
        PlatformerTest::TearDown();
    }

    // Runs step until o's code state is one of codes, at most limit times:
    // the number of runs, or -1.
    template <class Step>
    static int RunUntilCode(const CommonSimpleObject& o, const std::vector<u8>& codes, int limit, Step step) {
        for (int i = 1; i <= limit; ++i) {
            step();
            if (std::find(codes.begin(), codes.end(), o.m_codeState) != codes.end())
                return i;
        }
        return -1;
    }

    WembitObj& Hero() { return *hero_; }
    CommonBgCollideObject& HeroObj() { return *hero_->GetHeroObject(); }

    // Moves o so that its body (rect 1) is centred on the hero's rect `rect`
    // horizontally and its feet line (bottom of rect 0) lies dy below the
    // hero's.
    void PlaceOnHero(CommonSimpleObject& o, u8 rect, s16 dy = 0) {
        const Box target = RectOf(HeroObj(), rect), body = RectOf(o, 1);
        const s16 dx = static_cast<s16>((target.left + target.right) / 2 - (body.left + body.right) / 2);
        const s16 feet = static_cast<s16>(RectOf(HeroObj(), 0).bottom - RectOf(o, 0).bottom + dy);
        o.SetXY(static_cast<s16>(o.GetX() + dx), static_cast<s16>(o.GetY() + feet));
    }
    // Far from the hero on both axes.
    static void PlaceAway(CommonSimpleObject& o) { o.SetXY(kHeroX + 150, kHeroY - 120); }

    // A hero attack as its attack states leave it: active, with its power.
    void Attack(u8 power) {
        hero_->m_attackActive = 1;
        hero_->m_attackPower = power;
    }
    // The hero in its ground combo with the attack active, and out of it.
    void Swing(u8 power) {
        HeroObj().m_seqState = WembitObj::kSeqCombo;
        Attack(power);
    }
    void StopSwing() {
        HeroObj().m_seqState = WembitObj::kSeqIdle;
        hero_->m_attackActive = 0;
    }

    s16 gravity_ = 0;
    std::unique_ptr<WembitObj> hero_;
};

// The fixtures that fight an enemy or a boss. Fixture is the test class;
// its public Step(e) runs one update of e through the engine's frame hooks.
template <class Fixture>
class FightTest : public ExchangeTest {
protected:
    // A landed hit as the hero's test leaves the record: its damage and who
    // dealt it (the hero unless by says otherwise), the object sent to its
    // hurt code (or to hurtCode), and the update that resolves it.
    template <class T>
    void Hit(T& e, s16 damage, const CommonSimpleObject* by = nullptr, u8 hurtCode = T::kTraits.hurtCode) {
        e.m_attack.damage = damage;
        e.m_attack.object = const_cast<CommonSimpleObject*>(by ? by : &HeroObj());
        e.m_object.ChangeCodeState(hurtCode);
        static_cast<Fixture&>(*this).Step(e);
    }
};

}  // namespace platformertest
