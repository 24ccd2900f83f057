// What the autoplayer sees: every enemy, boss, prop and pickup as it stands
// (no look-ahead), each foe with what a player learns of its class.
#include "Sight.h"

#include "enemies/AnchovyPunkObj.h"
#include "enemies/CarpObj.h"
#include "enemies/DuzodaZiveObj.h"
#include "enemies/EelObj.h"
#include "enemies/IkuzoObj.h"
#include "enemies/JellyfishGhostObj.h"
#include "enemies/RedSnapperObj.h"
#include "enemies/SkeletonTunaObj.h"
#include "enemies/TicklerObj.h"
#include "enemies/VoziObj.h"
#include "enemies/WillieObj.h"
#include "enemies/YoushObj.h"
#include "enemies/ZevovodeObj.h"
#include "enemies/ZiroObj.h"
#include "platformer/FP_BubbleObj.h"
#include "platformer/PlatformerEnemies.h"

namespace autoplay {

// clang-format off
const Tells kPunk{{AnchovyPunkObj::kCodeWalkPunch, AnchovyPunkObj::kCodeWalkKick, AnchovyPunkObj::kCodePunch,
                   AnchovyPunkObj::kCodeKick}, {}, 80};
// The carp's charge is stepped away from; the rest of its ways are CarpRules'.
const Tells kCarp{{}, {CarpObj::kCodeCharge}, 200};
const Tells kEel{{EelObj::kCodePunch1, EelObj::kCodePunch2}, {}, 90, {}, {EelObj::kCodeZapped}};
const Tells kIkuzo{{IkuzoObj::kCodePunch, IkuzoObj::kCodeDashPunch}, {}, 100};
const Tells kJelly{{JellyfishGhostObj::kCodeZap}, {}, 70};
const Tells kSnapper{{RedSnapperObj::kCodeSwipe}, {RedSnapperObj::kCodeJump}, 90, {}, {}, {}, {RedSnapperObj::kCodeJump}};
const Tells kTuna{{SkeletonTunaObj::kCodeSlash, SkeletonTunaObj::kCodeLunge}, {}, 90};
const Tells kWillie{{WillieObj::kCodeSwing1, WillieObj::kCodeSwing2}, {}, 80};
const Tells kYoush{{YoushObj::kCodeSwing1, YoushObj::kCodeSwing2}, {}, 90};
const Tells kTickler{{TicklerObj::kCodeSlash1, TicklerObj::kCodeSlash2, TicklerObj::kCodeKnockDown,
                      TicklerObj::kCodeSpin}, {}, 120, {TicklerObj::kCodeBlock}};
const Tells kVozi{{VoziObj::kCodeStrike, VoziObj::kCodeThrust, VoziObj::kCodeChomp}, {}, 190, {VoziObj::kCodeBlock}};
// The Zevovode is fought by the rules for everyone, from its tells alone.
const Tells kZevovode{{ZevovodeObj::kCodeSpit, ZevovodeObj::kCodeBite, ZevovodeObj::kCodeBite2},
                      {ZevovodeObj::kCodeCharge, ZevovodeObj::kCodeSuck, ZevovodeObj::kCodeLaunch}, 200};
const Tells kDuzoda{{DuzodaZiveObj::kCodeSwipeLow, DuzodaZiveObj::kCodeSwipeHigh},
                    {DuzodaZiveObj::kCodeBurp, DuzodaZiveObj::kCodeBelch, DuzodaZiveObj::kCodeLeap,
                     DuzodaZiveObj::kCodeFall, DuzodaZiveObj::kCodeSlam}, 160};
// Ziro's ball and leap have rules of their own (ZiroRules).
const Tells kZiro{{ZiroObj::kCodeSwing}, {}, 200};
// clang-format on

bool Has(const std::vector<u8>& codes, u8 c) {
    for (u8 x : codes)
        if (x == c)
            return true;
    return false;
}

namespace {

Seen Look(const CommonSimpleObject& o, int hp = 0, const Tells* tells = nullptr) {
    Seen s;
    s.who = &o;
    s.hp = hp;
    s.tells = tells;
    s.x = o.GetX(), s.y = o.GetY();
    s.left1 = o.GetCollisionRectLeft(1), s.right1 = o.GetCollisionRectRight(1);
    s.left2 = o.GetCollisionRectLeft(2), s.right2 = o.GetCollisionRectRight(2);
    s.bottom0 = o.GetCollisionRectBottom(0);
    s.id = o.GetObjID();
    s.m_codeState = o.m_codeState;
    s.flip = o.GetFlipH();
    return s;
}

template <class T>
void Collect(std::vector<Seen>& out, const PlatformerGame::EnemyList<T>& list, const Tells& tells) {
    for (const T* e = list.head; e; e = e->m_next)
        if (e->GetObjectPtr()->m_codeState != 0)  // 0: not in play yet
            out.push_back(Look(*e->GetObjectPtr(), int(e->GetHitPoints()), &tells));
}
void CollectOne(std::vector<Seen>& out, const EnemyObj* e, const Tells& tells) {
    if (e && e->GetObjectPtr()->m_codeState != 0)
        out.push_back(Look(*e->GetObjectPtr(), int(e->GetHitPoints()), &tells));
}
bool LookAt(Seen& out, const EnemyObj* e) {
    if (e)
        out = Look(*e->GetObjectPtr(), int(e->GetHitPoints()));
    return e != nullptr;
}

Sight SeeNow(const PlatformerGame::PlatformerWorld& world) {
    const PlatformerGame::PlatformerEnemies& e = *world.GetEnemies();
    Sight s;
    s.hero = Look(*world.GetHero()->GetHeroObject(), int(gGlobalUser.GetLife()));
    std::vector<Seen>& foes = s.foes;
    Collect(foes, e.m_anchovies, kPunk);
    Collect(foes, e.m_ikuzos, kIkuzo);
    Collect(foes, e.m_youshes, kYoush);
    Collect(foes, e.m_willies, kWillie);
    Collect(foes, e.m_carps, kCarp);
    Collect(foes, e.m_eels, kEel);
    Collect(foes, e.m_jellyfish, kJelly);
    Collect(foes, e.m_redSnappers, kSnapper);
    Collect(foes, e.m_skeletonTunas, kTuna);
    Collect(foes, e.m_ticklers, kTickler);
    Collect(foes, e.m_vozis, kVozi);
    CollectOne(foes, e.m_zevovode, kZevovode);
    CollectOne(foes, e.m_duzodaZive, kDuzoda);
    CollectOne(foes, e.m_ziro, kZiro);
    for (CollectibleObj* p = e.m_pickups.head; p; p = p->m_next)
        s.pickups.push_back(Look(*p->GetObjectPtr()));
    for (BreakableObj* b = e.m_breakables.head; b; b = b->m_next)
        s.props.push_back(Look(*b->GetObjectPtr()));
    s.duzoda = LookAt(s.dz, e.m_duzodaZive);
    if (s.duzoda)
        for (FP_BubbleObj* b : e.m_duzodaZive->m_bubbles)
            if (b)
                s.bubbles.push_back(Look(*b->GetObjectPtr()));
    s.ziro = LookAt(s.zr, e.m_ziro);
    s.tickler = LookAt(s.tk, e.m_ticklers.head);
    s.vozi = LookAt(s.vz, e.m_vozis.head);
    s.left = -int(world.GetScroll().x);
    return s;
}

}  // namespace

const Sight& Eyes::See(const PlatformerGame::PlatformerWorld& world) {
    m_sights.push_back(SeeNow(world));
    while (m_sights.size() > size_t(m_delay) + 1)
        m_sights.pop_front();
    return m_sights.front();
}

}  // namespace autoplay
