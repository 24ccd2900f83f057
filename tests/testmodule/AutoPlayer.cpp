// The test-only unit of the autoplayer's copy of the module: the real
// platformer screen (game state 7), played by a plain player. Before each
// update the player looks at the live world (the hero, every enemy, boss and
// pickup as they stand now: no cheat, no refill, no look-ahead) and writes
// the pad words the hero reads, by fixed simple rules:
//   - defeated: press a button (the game's own way on);
//   - an enemy winding up for a blow within its reach on the hero's lane:
//     turn to it and block (L), or for a charge, drop, grab or roll, step
//     off the lane;
//   - a pickup on screen while hurt: walk to it;
//   - else walk to the nearest enemy's lane, a short step from it, turn to
//     it and tap B through the combo;
//   - nothing to fight: walk right.
// A few enemies have rules of their own, what a child learns by watching
// them fight: the carp and the red snapper (CarpMove, and the snapper's
// leap), the Tickler and the Vozi Cervice, whose blows land too soon after
// their wind-up to be guarded once they start (TicklerGuard, VoziGuard),
// the Duzoda Zive (DuzodaMove) and Ziro (ZiroMove).
// With AUTOPLAY_CHILD the same rules play as a child of seven to nine does:
// they read the screen as it was 12 updates (0.4 s) before
// (AUTOPLAY_CHILD_DELAY), so nothing is answered on the update it starts;
// one guard in 4 (AUTOPLAY_CHILD_MISS) is not raised and each combo stops
// after a random 1-4 blows, drawn from the child's own seeded numbers.
// Or, as the masher, RIGHT held with B tapped every AUTOPLAY_MASH updates;
// or with AUTOPLAY_CHEAT_WALK the cheat walk, RIGHT with UP and DOWN held.
// The engine's random generator is seeded from AUTOPLAY_SEED as the level
// starts, so a run is reproducible and five seeds are five different fights.
// It writes "AutoPlay:" lines: the start, every 30th update, a defeat, the
// level's completion with the life left.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "GameState.h"
#include "GlobalUser.h"
#include "Input.h"
#include "Math.h"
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
#include "platformer/PlatformerScreen.h"
#include "platformer/PlatformerWorld.h"
#include "platformer/WembitObj.h"

namespace {

using Hero = WembitObj;

// The level's tries so far in this run of the console.
long s_tries = 0;

long EnvNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// What a player learns of each class: the codes in which it winds up for a
// blow that can be blocked from in front, and those of a blow to step away
// from (a charge, a drop, a grab, a roll), with how far off it reaches.
struct Tells {
    std::vector<u8> block, dodge;
    int reach;
    std::vector<u8> leave = {};  // not to be hit now: it guards
    std::vector<u8> skip = {};   // not to be gone near now: it hits back whoever hits it
    std::vector<u8> await = {};  // not to be chased now: wait for it on its lane
    std::vector<u8> clear = {};  // not its lane now: it comes down on it
};

// What the player sees of an actor: where it stands, its body, its code,
// which way it faces and (as the gauge or its stagger shows) its hit points.
// The rules read these, never the live object, so that the child can act on
// what it saw some updates before.
struct Seen {
    const void* who = nullptr;  // which actor: compared only, never read
    int hp = 0;
    const Tells* tells = nullptr;
    s16 x = 0, y = 0, left1 = 0, right1 = 0, left2 = 0, right2 = 0, bottom0 = 0;
    u16 id = 0;
    u8 m_codeState = 0;
    bool flip = false;

    s16 GetX() const { return x; }
    s16 GetY() const { return y; }
    u16 GetObjID() const { return id; }
    bool GetFlipH() const { return flip; }
    s16 GetCollisionRectLeft(u8 rect) const { return rect == 2 ? left2 : left1; }
    s16 GetCollisionRectRight(u8 rect) const { return rect == 2 ? right2 : right1; }
    s16 GetCollisionRectBottom(u8) const { return bottom0; }
};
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

// One update's sight of the screen.
struct Sight {
    std::vector<Seen> foes;  // the enemies and bosses in play
    std::vector<Seen> pickups, props, bubbles;
    // The bosses the special rules watch, in play or not yet.
    bool duzoda = false, ziro = false, tickler = false, vozi = false;
    Seen dz, zr, tk, vz;
    int left = 0;  // the view's left edge in the world
};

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

struct Foe {
    const Seen* o;
    int hp;
    const Tells* tells;
};

bool Has(const std::vector<u8>& codes, u8 c) {
    for (u8 x : codes)
        if (x == c)
            return true;
    return false;
}

// clang-format off
const Tells kPunk{{AnchovyPunkObj::kCodeWalkPunch, AnchovyPunkObj::kCodeWalkKick, AnchovyPunkObj::kCodePunch,
                   AnchovyPunkObj::kCodeKick}, {}, 80};
// The carp's charge is stepped away from; the rest of its ways are CarpMove's.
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
const Tells kZevovode{{ZevovodeObj::kCodeSpit, ZevovodeObj::kCodeBite, ZevovodeObj::kCodeBite2},
                      {ZevovodeObj::kCodeCharge, ZevovodeObj::kCodeSuck, ZevovodeObj::kCodeLaunch}, 200};
const Tells kDuzoda{{DuzodaZiveObj::kCodeSwipeLow, DuzodaZiveObj::kCodeSwipeHigh},
                    {DuzodaZiveObj::kCodeBurp, DuzodaZiveObj::kCodeBelch, DuzodaZiveObj::kCodeLeap,
                     DuzodaZiveObj::kCodeFall, DuzodaZiveObj::kCodeSlam}, 160};
// Ziro's ball and leap have rules of their own (ZiroMove).
const Tells kZiro{{ZiroObj::kCodeSwing}, {}, 200};
// clang-format on

template <class O>
int Feet(const O& o) {
    return o.GetCollisionRectBottom(0);
}
template <class O>
int Centre(const O& o) {
    return (o.GetCollisionRectLeft(1) + o.GetCollisionRectRight(1)) / 2;
}

Sight See(const PlatformerGame::PlatformerWorld& world) {
    const PlatformerGame::PlatformerEnemies& e = *world.GetEnemies();
    Sight s;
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

class AutoPlayerState : public SimpleGameState<PlatformerGame::PlatformerScreen> {
public:
    AutoPlayerState() : m_seed(EnvNumber("AUTOPLAY_SEED", 1)), m_mash(EnvNumber("AUTOPLAY_MASH", 0)) {
        // Each try of the level (the game builds the screen again after a
        // defeat) draws the child's numbers afresh.
        ++s_tries;
        m_childRand =
            (u64(m_seed) * 0xD1B54A32D192ED03ull) ^ (u64(s_tries) * 0x9E3779B97F4A7C15ull) ^ 0x5851F42D4C957F2Dull;
    }

    void Update() override {
        PlatformerGame::PlatformerWorld* world = Get().GetWorld();
        const bool ready = world && world->GetEnemies() && world->GetHero();
        if (ready && !m_seeded) {
            Math::s_randContext.x = u64(m_seed) * 0x9E3779B97F4A7C15ull + 1;
            m_seeded = true;
            printf("AutoPlay: start seed %ld mash %ld child %d try %ld max %d\n", m_seed, m_mash, int(m_child), s_tries,
                   int(gGlobalUser.GetMaxLife()));
        }
        if (ready)
            WritePad(Decide(*world));
        SimpleGameState<PlatformerGame::PlatformerScreen>::Update();
        ++m_frame;
        if (ready)
            Report(*world);
    }

private:
    // The words Input::Update would have made of this mask.
    void WritePad(u32 mask) {
        m_prevMask = m_lastMask;
        Input::g_padStateOld = m_lastMask;
        Input::g_padState = mask;
        Input::g_padStateDown = mask & ~m_lastMask;
        Input::g_padStateHeld = mask & m_lastMask;
        Input::g_padStateUp = m_lastMask & ~mask;
        m_lastMask = mask;
    }

    u32 Decide(const PlatformerGame::PlatformerWorld& world) {
        const Hero& hero = *world.GetHero();
        const CommonBgCollideObject& h = *hero.GetHeroObject();
        const u8 code = h.m_codeState;
        if (code == Hero::kCodeDefeated)
            return (m_frame & 1) ? 0u : u32(PAD_BUTTON_A);
        if (m_mash > 0)
            return PAD_KEY_RIGHT | (m_frame % m_mash == 0 ? u32(PAD_BUTTON_B) : 0u);
        if (m_cheatWalk)
            return PAD_KEY_RIGHT | PAD_KEY_UP | PAD_KEY_DOWN;

        // What the player goes by: the screen as it stood m_delay updates
        // ago (the hero's own place and state as they are: the hand knows
        // where it steers him).
        m_sights.push_back(See(world));
        while (m_sights.size() > size_t(m_delay) + 1)
            m_sights.pop_front();
        const Sight& e = m_sights.front();
        std::vector<Foe> foes;
        for (const Seen& s : e.foes)
            foes.push_back({&s, s.hp, s.tells});

        const int hx = Centre(h), hf = Feet(h);
        const bool facingLeft = h.GetFlipH();
        const int left = e.left;

        if (e.duzoda) {
            const int x = e.dz.GetX();
            if (e.dz.hp > 0 && e.dz.m_codeState != 0 && x >= left && x <= left + 320)
                return DuzodaMove(h, e.dz, e.bubbles);
        }

        // The Tickler's and the Vozi Cervice's blows come too soon after
        // their wind-up to be guarded once they start: their own rules say
        // when to guard.
        if (const u32 guard = TicklerGuard(e, h, code))
            return guard;
        if (const u32 guard = VoziGuard(e, h, code))
            return guard;

        // A blow on its way: an enemy winding up (its code), on the hero's
        // lane or near it, within its reach.
        const Foe* threat = nullptr;
        bool dodge = false;
        for (const Foe& f : foes) {
            if (f.hp <= 0 || f.o->who == m_carp)
                continue;
            const u8 c = f.o->m_codeState;
            const bool b = Has(f.tells->block, c), d = Has(f.tells->dodge, c);
            if (!b && !d)
                continue;
            const int dx = std::abs(Centre(*f.o) - hx), df = std::abs(Feet(*f.o) - hf);
            if (dx > f.tells->reach || df > 24)
                continue;
            threat = &f;
            dodge = d;
            if (d)
                break;
        }
        const bool busy = Reeling(code) || code == Hero::kCodeHeld;
        u32 ziro = 0;
        if (e.ziro && !busy && ZiroMove(e.zr, h, code, ziro))
            return ziro;
        // The child does not guard for ever against one that never strikes
        // (stuck in its wind-up against a block): seen in the same code
        // 3 s on end, it is gone after as if it stood.
        if (m_child && threat && !dodge) {
            if (threat->o->who != m_windUpWho || threat->o->m_codeState != m_windUpCode || m_frame - m_windUpLast > 1) {
                m_windUpWho = threat->o->who;
                m_windUpCode = threat->o->m_codeState;
                m_windUpFrom = m_frame;
            }
            m_windUpLast = m_frame;
            if (m_frame - m_windUpFrom > kPatience)
                threat = nullptr;
        }
        if (threat && !busy && !m_dodging && (dodge || Raises())) {
            const int tx = Centre(*threat->o), tf = Feet(*threat->o);
            if (!dodge) {
                const bool facing = Faces(h, tx - hx);
                // Within the hero's own reach a blow of his comes first.
                if (facing && std::abs(tf - hf) <= 6 && Gap(h, *threat->o) <= kReach - 4)
                    return Combo(code);
                if (!facing && code != Hero::kCodeBlock)
                    return Toward(tx - hx);
                return GuardPress(code);
            }
            // Off the lane, to the side away from the attacker's feet; the
            // other way when the edge of the floor stops the hero.
            m_dodging = 10;
            m_dodgeDir = hf >= tf ? u32(PAD_KEY_DOWN) : u32(PAD_KEY_UP);
            if (m_dodgeDir == m_stuckDir)
                m_dodgeDir ^= PAD_KEY_DOWN | PAD_KEY_UP;
            m_dodgeFromY = h.GetY();
        }
        if (m_dodging) {
            --m_dodging;
            if (m_dodging == 6 && h.GetY() == m_dodgeFromY) {
                m_stuckDir = m_dodgeDir;
                m_dodgeDir ^= PAD_KEY_DOWN | PAD_KEY_UP;
                m_dodging = 10;
            }
            return m_dodgeDir;
        }

        // Health on screen while hurt: picked up, or first knocked out of
        // the prop that hides it. Given up for a while when it takes long.
        if (m_health > 0)
            --m_health;
        if (gGlobalUser.GetLife() < gGlobalUser.GetMaxLife() && m_health < 300) {
            for (const Seen& o : e.pickups) {
                if (o.GetX() < left + 8 || o.GetX() > left + 312)
                    continue;
                m_health += 2;
                if (m_health >= 300)
                    m_health = 600;
                const Seen* prop = nullptr;
                for (const Seen& q : e.props) {
                    if (std::abs(q.GetX() - o.GetX()) <= 12 && std::abs(q.GetY() - o.GetY()) <= 12)
                        prop = &q;
                }
                if (!prop)
                    return Walk(h.GetX(), hf, o.GetX(), Feet(o), 2);
                const int pf = Feet(*prop), gap = Gap(h, *prop);
                const bool before = h.GetX() < prop->GetX();
                if (std::abs(pf - hf) <= 6 && gap <= kReach && (before ? !facingLeft : facingLeft))
                    return Combo(code);
                const int edge = prop->GetCollisionRectLeft(1);
                return Walk(h.GetX(), hf, edge - (kReach - 6), pf, 2);
            }
        }

        // The nearest enemy standing.
        const Foe* target = nullptr;
        int best = 1 << 30;
        for (const Foe& f : foes) {
            if (f.hp <= 0 || Has(f.tells->skip, f.o->m_codeState))
                continue;
            const int fx = Centre(*f.o);
            if (fx < left - 16 || fx > left + 336)
                continue;
            int d = std::abs(fx - hx) + 2 * std::abs(Feet(*f.o) - hf);
            // A carp once gone after is kept to: going round it off its
            // lane would otherwise swap it for the next one at every step.
            if (f.o->who == m_carp)
                d = -1;
            if (d < best) {
                best = d;
                target = &f;
            }
        }
        if (!target) {
            m_carp = nullptr;
            m_targetX = m_targetFeet = -1;
            m_targetInfo = int(foes.size()) * 100000 + (foes.empty() ? 0 : foes[0].o->GetX());
            // On to the right; round whatever stops the hero, down first.
            if (m_around > 0) {
                --m_around;
                return PAD_KEY_RIGHT | m_aroundDir;
            }
            if (h.GetX() == m_lastX && code == Hero::kCodeWalk) {
                if (++m_stuck >= 8) {
                    m_stuck = 0;
                    m_around = 20;
                    m_aroundDir = m_aroundDir == PAD_KEY_DOWN ? u32(PAD_KEY_UP) : u32(PAD_KEY_DOWN);
                }
            } else {
                m_stuck = 0;
            }
            m_lastX = h.GetX();
            m_lastY = h.GetY();
            return PAD_KEY_RIGHT;
        }
        const int tx = Centre(*target->o), tf = Feet(*target->o);
        m_carp = target->tells == &kCarp ? target->o->who : nullptr;
        if (m_carp)
            return CarpMove(h, *target->o, code);
        m_targetX = tx;
        m_targetInfo = int(target->o->GetObjID()) * 10000 + int(target->o->m_codeState) * 100 + target->hp;
        m_targetFeet = tf;
        m_heroFeet = hf;
        const int dx = tx - hx;
        const int gap = Gap(h, *target->o);
        const bool onLane = std::abs(tf - hf) <= 6;
        // Leaping at the hero: not onto its lane while it is in the air.
        if (Has(target->tells->clear, target->o->m_codeState) && std::abs(tf - hf) > 24)
            return 0;
        if (onLane && gap <= kReach) {
            m_stuck = 0;
            const bool facing = Faces(h, dx);
            if (!facing && std::abs(dx) > 2)
                return Toward(dx);
            // Guarding, or hitting back whoever hits it: hold off.
            if (Has(target->tells->leave, target->o->m_codeState)) {
                m_taps = 0;
                return 0;
            }
            return Combo(code);
        }
        if (!Has(target->tells->await, target->o->m_codeState))
            m_awaited = 0;
        const int edge = dx > 0 ? target->o->GetCollisionRectLeft(1) : target->o->GetCollisionRectRight(1);
        const int standX = dx > 0 ? edge - (kReach - 6) : edge + (kReach - 6);
        u32 want = Walk(h.GetX(), hf, standX, tf, 2);
        if (Has(target->tells->await, target->o->m_codeState) && ++m_awaited < 90) {
            const bool facing = Faces(h, dx);
            want &= PAD_KEY_UP | PAD_KEY_DOWN;
            if (!want && !facing)
                want = Toward(dx);
            return want;
        }
        // Not getting nearer: round a plank or a prop that stops him going
        // up or down (sideways a while, one way then the other), or, stopped
        // going sideways (the edge of a locked room, an enemy keeping its
        // distance), stand facing the enemy and let it come.
        if (m_around > 0) {
            --m_around;
            return m_aroundMask;
        }
        if (m_wait > 0) {
            --m_wait;
            const bool facing = Faces(h, dx);
            return facing ? 0u : Toward(dx);
        }
        const bool moved = h.GetX() != m_lastX || h.GetY() != m_lastY;
        const bool still = !moved && code == Hero::kCodeWalk;
        m_lastX = h.GetX();
        m_lastY = h.GetY();
        if (moved)
            m_waited = false;
        if (!still) {
            m_stuck = 0;
            return want;
        }
        if (++m_stuck >= 8) {
            m_stuck = 0;
            if (want & (PAD_KEY_UP | PAD_KEY_DOWN)) {
                m_sideways = m_sideways == PAD_KEY_RIGHT ? u32(PAD_KEY_LEFT) : u32(PAD_KEY_RIGHT);
                m_aroundMask = (want & (PAD_KEY_UP | PAD_KEY_DOWN)) | m_sideways;
                m_around = 30;
            } else if (target->tells == &kSnapper || (m_child && m_waited)) {
                // A red snapper going round him sticks behind a block as
                // he does: he goes round it underneath instead of waiting.
                // The child, who waited once and still got no nearer, goes
                // round whatever it is.
                m_waited = false;
                m_aroundMask = (hf < 170 ? u32(PAD_KEY_DOWN) : u32(PAD_KEY_UP)) | Toward(dx);
                m_around = 30;
            } else {
                m_wait = 30;
                m_waited = true;
            }
        }
        return want;
    }

    // The Duzoda Zive, fought as a player learns it by watching. It keeps
    // the hero 75 px off and strikes with a long arm from 90 px, so the
    // hero's blows land only where its arm reaches. Idle at first it lets
    // itself be hit again and again; once it has swung its arm it swings at
    // whoever stands near until it has sat down to rest (or gulped), so
    // then: block facing it while it swings or stands with the hero in its
    // arm's reach (each blocked swing pushes the hero back), else stand off,
    // out of reach and off its lane, going round its bubbles, and go in
    // again when it rests or gulps. After its second change it swings the
    // moment it gets up from a hit: block at once. When it crouches to leap,
    // leave its lane until it has landed. Its belch reaches everywhere:
    // nothing to do but take it.
    u32 DuzodaMove(const CommonBgCollideObject& h, const Seen& o, const std::vector<Seen>& bubbles) {
        const u8 c = o.m_codeState, hc = h.m_codeState;
        if (c != m_dzLast) {
            if (c == DuzodaZiveObj::kCodeSwipeLow || c == DuzodaZiveObj::kCodeSwipeHigh)
                m_dzArmed = true;
            if (c == DuzodaZiveObj::kCodeRestLong || c == DuzodaZiveObj::kCodeRestShort ||
                c == DuzodaZiveObj::kCodeGulp)
                m_dzArmed = false;
            if (c == DuzodaZiveObj::kCodeChange)
                m_dzArmed = ++m_dzChanges >= 2;
            if (c == DuzodaZiveObj::kCodeHurt && m_dzChanges >= 2)
                m_dzArmed = true;
            m_dzLast = c;
        }
        const bool leaping = c >= DuzodaZiveObj::kCodeCrouch && c <= DuzodaZiveObj::kCodeSlam;
        if (!leaping)
            m_dzFeet = Feet(o);
        m_targetX = o.GetX();
        m_targetFeet = m_dzFeet;
        m_heroFeet = Feet(h);
        m_targetInfo = int(o.GetObjID()) * 10000 + int(c) * 100 + o.hp;
        const int hx = h.GetX(), hf = Feet(h), dx = o.GetX() - hx, adx = std::abs(dx);
        const bool facing = Faces(h, dx);
        const u32 toward = Toward(dx);
        if (Reeling(hc))
            return 0;
        // Its arm and its slam reach only a hero on its lane.
        const bool onLane = std::abs(hf - m_dzFeet) <= 15;
        // A lane well off its own, in the walking band's larger part.
        const int offLane = m_dzFeet >= 168 ? m_dzFeet - 30 : m_dzFeet + 30;
        u32 want;
        if (leaping) {
            want = Walk(hx, hf, hx, offLane, 2);
        } else if (m_dzArmed) {
            // Swinging, or idle or getting up with the hero in its arm's
            // reach, on its lane: block (each blocked swing pushes the hero back); else
            // stand off, out of reach and off its lane.
            const bool swinging = c == DuzodaZiveObj::kCodeSwipeLow || c == DuzodaZiveObj::kCodeSwipeHigh;
            const bool standing = c == DuzodaZiveObj::kCodeIdle || c == DuzodaZiveObj::kCodeHurt;
            if (onLane && ((swinging && adx <= 106) || (standing && adx <= 90)) && Raises()) {
                if (!facing && hc != Hero::kCodeBlock)
                    return toward;
                return GuardPress(hc);
            }
            want = Walk(hx, hf, o.GetX() - (dx > 0 ? 100 : -100), offLane, 2);
            if (!(want & (PAD_KEY_LEFT | PAD_KEY_RIGHT)) && !facing)
                want |= toward;
        } else {
            // Resting, gulping, or not yet roused: in on its lane and hit.
            if (onLane && std::abs(hf - m_dzFeet) <= 6 && adx <= 79) {
                if (!facing)
                    return toward;
                return Combo(hc);
            }
            want = Walk(hx, hf, o.GetX() - (dx > 0 ? 76 : -76), m_dzFeet, 2);
        }
        // Its bubbles fly on their own lanes: keep off them while they are
        // near, going up or down round them within the walking band
        // (feet from 128 to 207).
        for (const Seen& b : bubbles) {
            const int bx = b.GetX(), bf = Feet(b);
            if (std::abs(bx - hx) > 48)
                continue;
            const bool up = bf >= hf;
            if (std::abs(bf - hf) <= 22) {
                want &= ~u32(PAD_KEY_UP | PAD_KEY_DOWN);
                if ((up && hf > 132) || (!up && hf >= 203))
                    want |= PAD_KEY_UP;
                else
                    want |= PAD_KEY_DOWN;
            } else if (std::abs(bf - hf) <= 28) {
                if ((want & PAD_KEY_DOWN) && bf > hf)
                    want &= ~u32(PAD_KEY_DOWN);
                if ((want & PAD_KEY_UP) && bf < hf)
                    want &= ~u32(PAD_KEY_UP);
            }
        }
        return want;
    }

    // The Tickler as a player learns it by watching. Its slash lands six
    // updates after it starts and the hero's guard needs L held about as
    // long, so the guard goes up before the swing: as it comes walking up
    // fresh, while it guards (it strikes back as it lowers its guard),
    // while it is hurt or changing (from its first change on it answers
    // at once), and all through a swing. It rests after a slash it has
    // finished (about a second and a half in its first two phases) and
    // after a knock-down the hero guarded (half a second); it never swings
    // while it backs away from a hero close to it, nor straight from
    // standing but in its middle phase: then it is hit. The pad word to
    // guard (L, turned to it), or 0.
    u32 TicklerGuard(const Sight& e, const CommonBgCollideObject& h, u8 heroCode) {
        if (!e.tickler || e.tk.m_codeState == 0 || e.tk.hp <= 0) {
            m_tkCode = 0;
            return 0;
        }
        const Seen& o = e.tk;
        const u8 c = o.m_codeState;
        const bool swing = c == TicklerObj::kCodeSlash1 || c == TicklerObj::kCodeSlash2;
        if (c != m_tkCode) {
            // A knock-down that floors the hero is followed by three
            // slashes, hurt or not; it rests after the last.
            const bool fromSwing = m_tkCode == TicklerObj::kCodeSlash1 || m_tkCode == TicklerObj::kCodeSlash2;
            if (m_tkCode == TicklerObj::kCodeKnockDown && swing)
                m_tkComboLeft = 3;
            if (fromSwing && c == TicklerObj::kCodeStand) {
                if (m_tkComboLeft > 0)
                    --m_tkComboLeft;
                if (m_tkComboLeft == 0)
                    m_tkSinceSlash = 0;
            }
            m_tkSinceKnockDown = m_tkCode == TicklerObj::kCodeKnockDown && c == TicklerObj::kCodeStand ? 0 : 1000;
            if (c == TicklerObj::kCodePhaseChange)
                ++m_tkChanges;
            m_tkCode = c;
        }
        ++m_tkSinceSlash;
        ++m_tkSinceKnockDown;
        const int hx = Centre(h), dx = Centre(o) - hx;
        if (std::abs(dx) > kTickler.reach || std::abs(Feet(o) - Feet(h)) > 24)
            return 0;
        bool open = false;
        const bool tired = m_tkSinceSlash < 75 && m_tkComboLeft == 0;
        switch (c) {
        case TicklerObj::kCodeBackAway:
            open = true;
            break;
        case TicklerObj::kCodeStand:
            open = m_tkChanges != 1 || tired || m_tkSinceKnockDown < 24;
            break;
        case TicklerObj::kCodeWalk:
            open = m_tkChanges < 2 && tired;
            break;
        default:
            break;
        }
        return open || !Raises() ? 0 : GuardFrom(dx, h, heroCode);
    }

    // The Vozi Cervice the same way: its strike lands five updates after it
    // starts and its lip thrust six, too soon for a guard begun then. It
    // strikes as it walks up to the hero and, after its first change, shoots
    // its lips as soon as it walks on the hero's line; it thrusts as it
    // lowers its guard, may strike as it stops backing away, answers a hit,
    // and chomps after the hero once it has changed twice. It rests after
    // a blow (half a second) and while it starts backing away, and once it
    // has changed twice it stands still before a hero close to it: then it
    // is hit. The pad word to guard (L, turned to it), or 0.
    u32 VoziGuard(const Sight& e, const CommonBgCollideObject& h, u8 heroCode) {
        if (!e.vozi || e.vz.m_codeState == 0 || e.vz.hp <= 0) {
            m_vzCode = 0;
            return 0;
        }
        const Seen& o = e.vz;
        const u8 c = o.m_codeState;
        if (c != m_vzCode) {
            if ((m_vzCode == VoziObj::kCodeStrike || m_vzCode == VoziObj::kCodeThrust) && c == VoziObj::kCodeStand)
                m_vzSinceBlow = 0;
            if (c == VoziObj::kCodeModeChange)
                ++m_vzChanges;
            m_vzCode = c;
            m_vzInCode = 0;
        }
        ++m_vzSinceBlow;
        ++m_vzInCode;
        const int dx = Centre(o) - Centre(h);
        if (std::abs(dx) > kVozi.reach || std::abs(Feet(o) - Feet(h)) > 24)
            return 0;
        bool open = false;
        switch (c) {
        case VoziObj::kCodeStand:
            open = m_vzSinceBlow < 26 || m_vzChanges >= 2;
            break;
        case VoziObj::kCodeBackAway:
            open = m_vzInCode < 13;
            break;
        case VoziObj::kCodeWalk:
            open = m_vzChanges == 0 && std::abs(dx) > 110;
            break;
        default:
            break;
        }
        return open || !Raises() ? 0 : GuardFrom(dx, h, heroCode);
    }

    // Whether a guard the rules want now goes up. Always for the autoplayer;
    // the child leaves one in m_missOneIn down: drawn when a guard is first
    // wanted after kGuardGap updates without one, and kept so as long as the
    // rules go on wanting it.
    bool Raises() {
        if (!m_child)
            return true;
        if (m_frame - m_guardSeen > kGuardGap)
            m_guardMissed = m_missOneIn > 0 && ChildRandom() % u64(m_missOneIn) == 0;
        m_guardSeen = m_frame;
        return !m_guardMissed;
    }
    static const int kGuardGap = 6, kPatience = 90;
    // The child's own generator (xorshift), seeded from the run's seed and
    // the try, so that a replay after a defeat is not the same fight again.
    u64 ChildRandom() {
        m_childRand ^= m_childRand << 13;
        m_childRand ^= m_childRand >> 7;
        m_childRand ^= m_childRand << 17;
        return m_childRand;
    }

    // L, turned first towards an enemy dx px away. A guard comes from L
    // held from fully let go: L pressed again the update after it was let
    // go guards and drops the guard by turns, so it is let go once more
    // first (and when the guard drops while L is held).
    u32 GuardFrom(int dx, const CommonSimpleObject& h, u8 heroCode) {
        const bool facing = Faces(h, dx);
        m_taps = 0;
        const u32 turn = facing || heroCode == Hero::kCodeBlock ? 0u : Toward(dx);
        return GuardPress(heroCode) | turn;
    }
    u32 GuardPress(u8 heroCode) const {
        const bool justLetGo = !(m_lastMask & PAD_BUTTON_L) && (m_prevMask & PAD_BUTTON_L);
        if (justLetGo || (heroCode == Hero::kCodeUnblock && (m_lastMask & PAD_BUTTON_L)))
            return 0;
        return PAD_BUTTON_L;
    }

    // Ziro as a player learns him by watching. His ball (the charge and the
    // roll, which no blow stops): turn to it and block. His leap: he comes
    // down where his shadow is, and the shadow follows the hero, so wait for
    // him in the middle of the floor; the moment he drops, step off the
    // shadow's lane, up or down, whichever is nearer with room to stand, and
    // keep off it while his landing flashes, lined up beside him to hit him
    // as he rests. False: the rules as for everyone.
    bool ZiroMove(const Seen& o, const CommonBgCollideObject& h, u8 code, u32& mask) {
        const u8 c = o.m_codeState;
        const int hx = Centre(h), hf = Feet(h), bx = Centre(o), bf = Feet(o);
        const bool facingLeft = h.GetFlipH();
        const int motion = bx - m_ziroX;
        m_ziroX = bx;
        if (c == ZiroObj::kCodeCharge || c == ZiroObj::kCodeRoll) {
            if (std::abs(bx - hx) > 160 || std::abs(bf - hf) > 40 || !Raises())
                return false;
            // Guarded facing the ball as it comes (a ball rolling right is
            // blocked facing left); once it has rolled by, still guarded.
            const bool away = motion != 0 && (motion > 0) == (bx > hx);
            const bool faceLeft = away ? facingLeft : bx < hx;
            if (faceLeft != facingLeft && code != Hero::kCodeBlock) {
                mask = faceLeft ? u32(PAD_KEY_LEFT) : u32(PAD_KEY_RIGHT);
                return true;
            }
            mask = GuardPress(code);
            return true;
        }
        if (c == ZiroObj::kCodeLeap || c == ZiroObj::kCodeHome) {
            m_offLane = 0;
            // The child cannot see his drop in time to step off it (it
            // lasts as long as the child takes to see it): it keeps walking
            // up and down the floor while he is up, and the drop lands where
            // the hero was.
            // It turns at the floor's edges, or where it has not got any
            // further for a few updates (a wall of the band): the hero
            // starts walking an update after the key goes down, so turning
            // the first update he has not moved would only ever press UP
            // and DOWN in turn and leave him standing where the drop lands.
            if (m_child) {
                m_paceStill = hf == m_paceFeet ? m_paceStill + 1 : 0;
                const bool stuck = m_paceStill >= kPaceStuck;
                if (hf <= kFloorTop + 4 || (stuck && m_pace == PAD_KEY_UP)) {
                    if (m_pace != PAD_KEY_DOWN)
                        m_paceStill = 0;
                    m_pace = PAD_KEY_DOWN;
                } else if (hf >= kFloorBottom - 4 || stuck) {
                    if (m_pace != PAD_KEY_UP)
                        m_paceStill = 0;
                    m_pace = PAD_KEY_UP;
                }
                m_paceFeet = hf;
                mask = m_pace;
                return true;
            }
            mask = Walk(h.GetX(), hf, h.GetX(), kFloorMiddle, 2);
            return true;
        }
        if (c == ZiroObj::kCodeDrop || c == ZiroObj::kCodeSlam) {
            if (c == ZiroObj::kCodeDrop && m_offLane == 0) {
                const int up = bf - kOffLane, down = bf + kOffLane;
                const bool upOk = up >= kFloorTop, downOk = down <= kFloorBottom;
                m_offLane = upOk && (!downOk || hf - up <= down - hf) ? up : down;
            }
            // Beside him, on the side with room to stand: where he lies, his
            // middle still hurts a hero stepping onto it.
            const int left = int(gGlobalUser.m_leftLimit);
            const auto besideAt = [&o](bool before) {
                return before ? o.GetCollisionRectLeft(1) - (kReach - 6) : o.GetCollisionRectRight(1) + (kReach - 6);
            };
            bool before = hx < bx;
            int standX = besideAt(before);
            if (standX < left + kWallRoom || standX > left + 320 - kWallRoom) {
                before = !before;
                standX = besideAt(before);
            }
            const bool flashing = o.GetCollisionRectRight(2) > o.GetCollisionRectLeft(2);
            // His landing over and the hero beside him: onto his lane to hit.
            if (c == ZiroObj::kCodeSlam && !flashing && std::abs(h.GetX() - standX) <= 4)
                return false;
            const int lane = m_offLane ? m_offLane : hf;
            mask = Walk(h.GetX(), hf, standX, lane, 1);
            if (!(mask & (PAD_KEY_LEFT | PAD_KEY_RIGHT)) && before == facingLeft)
                mask |= before ? u32(PAD_KEY_RIGHT) : u32(PAD_KEY_LEFT);
            return true;
        }
        m_offLane = 0;
        return false;
    }
    // The floor's lanes in Ziro's arena, and how far off his lane is safe
    // (his landing reaches feet 15 px from his own).
    static const int kFloorTop = 130, kFloorBottom = 205, kFloorMiddle = 168, kOffLane = 24;
    // The arena's walls: how far in from its edges the hero can stand.
    static const int kWallRoom = 32;

    // A carp can be hit only while it stands (idle or waiting), and it backs
    // away from a hero who comes close, charges one who stands in front of
    // it on its lane, and charges back when hit. What a child learns of it:
    // keep off its lane while it is cross (hit, guarding, coming on,
    // charging); go after it off its lane until it has backed into the edge
    // of its room, and only then step onto its lane right beside it and hit.
    u32 CarpMove(const CommonBgCollideObject& h, const Seen& carp, u8 code) {
        const int cx = Centre(carp), cf = Feet(carp), hx = Centre(h), hf = Feet(h);
        const bool facingLeft = h.GetFlipH();
        const u8 c = carp.m_codeState;
        m_targetX = cx;
        m_targetFeet = cf;
        m_heroFeet = hf;
        m_targetInfo = int(carp.GetObjID()) * 10000 + int(c) * 100;
        const bool standing = c == CarpObj::kCodeIdle || c == CarpObj::kCodeWait || c == CarpObj::kCodeBackAway;
        // Beside it, on the side the hero is on; the edge of the room it
        // backs into stops it there.
        const bool fromRight = hx > cx;
        const int standX =
            fromRight ? carp.GetCollisionRectRight(1) + kCarpGap : carp.GetCollisionRectLeft(1) - kCarpGap;
        // Near enough to hit, a step's slack either way (it shuffles a
        // pixel or two as it backs into the edge).
        const bool beside = Gap(h, carp) <= kCarpGap + 6;
        const bool facing = fromRight ? facingLeft : !facingLeft;
        if (standing && beside && std::abs(cf - hf) <= 6) {
            if (!facing)
                return fromRight ? u32(PAD_KEY_LEFT) : u32(PAD_KEY_RIGHT);
            return Combo(code);
        }
        // Off its lane by more than its charge reaches: the side with room,
        // the other side a while when something stops the hero going along.
        int side = hf >= cf ? 1 : -1;
        if ((side > 0 ? kLaneBottom - cf : cf - kLaneTop) < 20)
            side = -side;
        // Never across its lane while it is cross.
        if (m_carpOtherSide > 0 && standing) {
            --m_carpOtherSide;
            if ((side > 0 ? cf - kLaneTop : kLaneBottom - cf) >= 20)
                side = -side;
        }
        const int laneFeet = standing && beside ? cf : InBand(cf + side * kCarpLane);
        u32 want = Walk(h.GetX(), hf, standX, laneFeet, 2);
        // Still near its lane: first off it, backing away from it so that
        // it comes on rather than charges; then along.
        if (std::abs(cf - hf) < 20 && !(standing && beside)) {
            want &= PAD_KEY_UP | PAD_KEY_DOWN;
            if (!standing && std::abs(cx - hx) < kCarpRetreat)
                want |= fromRight ? u32(PAD_KEY_RIGHT) : u32(PAD_KEY_LEFT);
        }
        if (m_carpAround > 0) {
            --m_carpAround;
            return m_carpAroundMask;
        }
        if (standing && (want & (PAD_KEY_LEFT | PAD_KEY_RIGHT)) && code == Hero::kCodeWalk && h.GetX() == m_carpLastX) {
            if (++m_carpStuck >= 8) {
                m_carpStuck = 0;
                m_carpOtherSide = 60;
            }
        } else if (want && !(want & (PAD_KEY_LEFT | PAD_KEY_RIGHT)) && h.GetY() == m_carpLastY) {
            // A plank stops him going up or down: along it a while, away
            // from the carp.
            if (++m_carpStuck >= 8) {
                m_carpStuck = 0;
                m_carpAround = 20;
                m_carpAroundMask = want | (fromRight ? u32(PAD_KEY_RIGHT) : u32(PAD_KEY_LEFT));
            }
        } else {
            m_carpStuck = 0;
        }
        m_carpLastX = h.GetX();
        m_carpLastY = h.GetY();
        if (!want && !facing)
            want = fromRight ? u32(PAD_KEY_LEFT) : u32(PAD_KEY_RIGHT);
        return want;
    }
    static int InBand(int feet) { return std::max(int(kLaneTop), std::min(int(kLaneBottom), feet)); }
    // The generated levels' walking band (feet lines) and how far off a
    // carp's lane the hero keeps, and the gap he hits it from.
    static const int kLaneTop = 134, kLaneBottom = 206, kCarpLane = 36, kCarpGap = 8, kCarpRetreat = 90;

    // Hit, knocked down or getting up: the hero answers no pad until then.
    static bool Reeling(u8 code) {
        return code == Hero::kCodeHurt || code == Hero::kCodeStagger || code == Hero::kCodeKnockedDown ||
               code == Hero::kCodeCollapse || code == Hero::kCodeGetUp;
    }
    // Whether the hero faces something dx px away, and the key that turns
    // him (or walks him) towards it.
    static bool Faces(const CommonSimpleObject& h, int dx) { return dx < 0 ? h.GetFlipH() : !h.GetFlipH(); }
    static u32 Toward(int dx) { return dx < 0 ? u32(PAD_KEY_LEFT) : u32(PAD_KEY_RIGHT); }

    // The hero's blow reaches from his position to 23 px in front of it.
    static const int kReach = 20;
    // From the hero's position to the near edge of the enemy's body.
    template <class O>
    static int Gap(const CommonSimpleObject& h, const O& o) {
        const int l = o.GetCollisionRectLeft(1), r = o.GetCollisionRectRight(1);
        if (h.GetX() < l)
            return l - h.GetX();
        if (h.GetX() > r)
            return h.GetX() - r;
        return 0;
    }

    // Taps B through the four blows of the combo (pressed one update, let go
    // the next), then lets the hero stand a moment: an enemy takes one hit
    // a swing, and a new swing starts only from a hero who stopped swinging.
    u32 Combo(u8 code) {
        if (m_rest > 0) {
            if (code != Hero::kCodeCombo)
                --m_rest;
            return 0;
        }
        if (m_lastMask & PAD_BUTTON_B)
            return 0;
        // The child lets the combo go after a random one to four blows.
        if (m_taps == 0)
            m_comboLength = m_child ? 1 + int(ChildRandom() % 4) : 4;
        if (++m_taps >= m_comboLength) {
            m_taps = 0;
            m_rest = 4;
        }
        return PAD_BUTTON_B;
    }

    static u32 Walk(int hx, int hf, int x, int feet, int slack) {
        u32 m = 0;
        if (x > hx + slack)
            m |= PAD_KEY_RIGHT;
        else if (x < hx - slack)
            m |= PAD_KEY_LEFT;
        if (feet > hf + 2)
            m |= PAD_KEY_DOWN;
        else if (feet < hf - 2)
            m |= PAD_KEY_UP;
        return m;
    }

    void Report(const PlatformerGame::PlatformerWorld& world) {
        const CommonBgCollideObject& h = *world.GetHero()->GetHeroObject();
        if (m_bossLines)
            BossLine(*world.GetEnemies(), h);
        const int life = int(gGlobalUser.GetLife());
        if (h.m_codeState == Hero::kCodeDefeated && m_lastCode != Hero::kCodeDefeated)
            printf("AutoPlay: defeated frame %ld\n", m_frame);
        if (!m_complete && (h.m_codeState == Hero::kCodeLevelComplete || h.m_seqState == Hero::kSeqLevelComplete)) {
            m_complete = true;
            printf("AutoPlay: complete frame %ld life %d\n", m_frame, life);
        }
        if (life < m_lastLife)
            printf("AutoPlay: hurt frame %ld life %d hero code %u near %d code %d pad %x\n", m_frame, life,
                   unsigned(h.m_codeState), m_targetInfo / 10000, m_targetInfo / 100 % 100, unsigned(m_lastMask));
        m_lastLife = life;
        if (m_frame % 30 == 0 || (m_frame >= m_traceFrom && m_frame < m_traceFrom + 60))
            printf("AutoPlay: frame %ld hero %d %d code %u life %d feet %d target %d %d (%d) pad %x locks %u left %d\n",
                   m_frame, int(h.GetX()), int(h.GetY()), unsigned(h.m_codeState), life, m_heroFeet, m_targetX,
                   m_targetFeet, m_targetInfo, unsigned(m_lastMask), unsigned(world.GetEnemies()->GetLockCount()),
                   int(gGlobalUser.m_leftLimit));
        if (m_verbose && m_frame % 30 == 0) {
            const PlatformerGame::PlatformerEnemies& e = *world.GetEnemies();
            printf("AutoPlay: objects");
            List(e.m_anchovies, "punk");
            List(e.m_ikuzos, "ikuzo");
            List(e.m_youshes, "yoush");
            List(e.m_willies, "willie");
            List(e.m_carps, "carp");
            List(e.m_eels, "eel");
            List(e.m_jellyfish, "jelly");
            List(e.m_redSnappers, "snapper");
            List(e.m_skeletonTunas, "tuna");
            List(e.m_breakables, "prop");
            List(e.m_pickups, "pickup");
            List(e.m_locks, "lock");
            printf("\n");
        }
        m_lastCode = h.m_codeState;
        fflush(stdout);
    }

    template <class T>
    static void List(const PlatformerGame::EnemyList<T>& list, const char* kind) {
        for (T* e = list.head; e; e = e->m_next) {
            const CommonSimpleObject& o = *e->GetObjectPtr();
            printf(" %s %d %d %u", kind, int(o.GetX()), int(o.GetY()), unsigned(o.m_codeState));
        }
    }

    // The boss probe's line (tests/testmodule/BossProbe.cpp), so a fight the
    // autoplayer plays is followed as a scripted one is.
    void BossLine(const PlatformerGame::PlatformerEnemies& e, const CommonBgCollideObject& hero) {
        const char* name = "none";
        const EnemyObj* boss = nullptr;
        int phase = -1;
        if (e.m_ticklers.head) {
            name = "tickler", boss = e.m_ticklers.head, phase = e.m_ticklers.head->m_phase;
        } else if (e.m_vozis.head) {
            name = "vozi", boss = e.m_vozis.head, phase = e.m_vozis.head->m_mode;
        } else if (e.m_zevovode) {
            name = "zevovode", boss = e.m_zevovode, phase = e.m_zevovode->m_phase;
        } else if (e.m_duzodaZive) {
            name = "duzoda", boss = e.m_duzodaZive, phase = e.m_duzodaZive->m_phase;
        } else if (e.m_ziro) {
            name = "ziro", boss = e.m_ziro, phase = e.m_ziro->m_phase;
        }
        printf("BossProbe: frame %ld boss %s", m_frame, name);
        if (boss) {
            const CommonBgCollideObject& o = *boss->GetObjectPtr();
            printf(" code %u seq %u frame %u phase %d hp %d x %d y %d", unsigned(o.m_codeState), unsigned(o.m_seqState),
                   unsigned(o.GetFrameNumber()), phase, int(boss->GetHitPoints()), int(o.GetX()), int(o.GetY()));
        }
        printf(" hero %d %d code %u life %d score %u left %d\n", int(hero.GetX()), int(hero.GetY()),
               unsigned(hero.m_codeState), int(gGlobalUser.GetLife()), unsigned(gGlobalUser.GetScore()),
               int(gGlobalUser.m_leftLimit));
    }

    long m_seed, m_mash;
    // The child: what it reads is m_delay updates old, one guard in
    // m_missOneIn is not raised, a combo is cut after a random 1-4 blows;
    // its own random numbers, never the engine's.
    bool m_child = EnvNumber("AUTOPLAY_CHILD", 0) != 0;
    long m_delay = m_child ? EnvNumber("AUTOPLAY_CHILD_DELAY", 12) : 0;
    long m_missOneIn = EnvNumber("AUTOPLAY_CHILD_MISS", 4);
    u64 m_childRand = 0;
    std::deque<Sight> m_sights;
    int m_comboLength = 4;
    long m_guardSeen = -100;  // the last update a guard was wanted
    bool m_guardMissed = false;
    bool m_waited = false;              // stood waiting for the target, still no nearer
    const void* m_windUpWho = nullptr;  // the last wind-up guarded against
    u8 m_windUpCode = 0;
    long m_windUpFrom = 0, m_windUpLast = -100;
    bool m_bossLines = EnvNumber("AUTOPLAY_BOSS_LINES", 0) != 0;
    bool m_verbose = EnvNumber("AUTOPLAY_VERBOSE", 0) != 0;
    long m_traceFrom = EnvNumber("AUTOPLAY_TRACE", -100);  // every update's line for 60 from it
    bool m_cheatWalk = EnvNumber("AUTOPLAY_CHEAT_WALK", 0) != 0;
    long m_frame = 0;
    bool m_seeded = false, m_complete = false;
    u32 m_lastMask = 0, m_prevMask = 0, m_dodgeDir = 0;
    u32 m_stuckDir = 0;
    int m_around = 0, m_health = 0, m_awaited = 0;
    u32 m_aroundMask = 0, m_sideways = PAD_KEY_LEFT;
    u32 m_aroundDir = PAD_KEY_UP;
    int m_stuck = 0, m_wait = 0, m_lastX = 0, m_lastY = 0;
    int m_dodgeFromY = 0;
    int m_offLane = 0, m_ziroX = 0, m_paceFeet = 0, m_paceStill = 0;
    // Updates without a step before the pacing child turns.
    static const int kPaceStuck = 4;
    u32 m_pace = PAD_KEY_DOWN;
    int m_dodging = 0, m_taps = 0, m_rest = 0;
    const void* m_carp = nullptr;  // compared only, never read
    int m_carpStuck = 0, m_carpOtherSide = 0, m_carpLastX = 0, m_carpLastY = 0, m_carpAround = 0;
    u32 m_carpAroundMask = 0;
    int m_targetInfo = 0, m_targetX = -1, m_targetFeet = -1, m_heroFeet = -1;
    u8 m_tkCode = 0;
    int m_tkChanges = 0, m_tkSinceSlash = 1000, m_tkSinceKnockDown = 1000, m_tkComboLeft = 0;
    u8 m_vzCode = 0;
    int m_vzChanges = 0, m_vzSinceBlow = 1000, m_vzInCode = 0;
    u8 m_lastCode = 0;
    int m_lastLife = 100;
    // What the Duzoda Zive has shown so far.
    u8 m_dzLast = 0;
    bool m_dzArmed = false;
    int m_dzChanges = 0, m_dzFeet = 0;
};

// AUTOPLAY_LEVEL plays that level in place of the one the menus chose (the
// enemy test level, which no menu row starts).
Game::State* MakeState(GameStateId id) {
    if (id != kStatePlatformer)
        return nullptr;
    if (const long level = EnvNumber("AUTOPLAY_LEVEL", 0))
        gGlobalUser.SetCurrentLevel(u8(level));
    return new AutoPlayerState();
}

// Registered when the console loads the module.
struct Registration {
    Registration() { GameState::SetStateMaker(MakeState); }
} s_registration;

}  // namespace
