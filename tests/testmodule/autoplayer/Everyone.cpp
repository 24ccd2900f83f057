// The autoplayer's rules for everyone: an enemy winding up (its class's
// tells) within its reach on the hero's lane is turned to and blocked, or
// for a charge, drop, grab or roll stepped away from; hurt with health on
// screen, the hero fetches it; else he walks to the nearest enemy's lane a
// short step from its body, turns to it and taps B through the combo, holds
// off one that guards or hits back, goes round a plank that stops him going
// up or down, and waits facing one he cannot get nearer to; with nothing to
// fight, he walks right.
#include <cstdlib>

#include "Rules.h"

namespace autoplay {

const Seen* EveryoneRules::Threat(const Sight& e, const HeroObject& h, const void* keptCarp, bool& dodge) {
    const int hx = Centre(h), hf = Feet(h);
    const Seen* threat = nullptr;
    dodge = false;
    for (const Seen& f : e.foes) {
        if (f.hp <= 0 || f.who == keptCarp)
            continue;
        const u8 c = f.m_codeState;
        const bool b = Has(f.tells->block, c), d = Has(f.tells->dodge, c);
        if (!b && !d)
            continue;
        const int dx = std::abs(Centre(f) - hx), df = std::abs(Feet(f) - hf);
        if (dx > f.tells->reach || df > 24)
            continue;
        threat = &f;
        dodge = d;
        if (d)
            break;
    }
    return threat;
}

bool EveryoneRules::Answer(Hand& hand, const Seen* threat, bool dodge, const HeroObject& h, u32& mask) {
    const u8 code = h.m_codeState;
    const int hx = Centre(h), hf = Feet(h);
    const long frame = hand.Frame();
    const bool busy = Reeling(code) || code == Hero::kCodeHeld;
    // The child does not guard for ever against one that never strikes
    // (stuck in its wind-up against a block): seen in the same code
    // 3 s on end, it is gone after as if it stood.
    if (hand.Child() && threat && !dodge) {
        if (threat->who != m_windUpWho || threat->m_codeState != m_windUpCode || frame - m_windUpLast > 1) {
            m_windUpWho = threat->who;
            m_windUpCode = threat->m_codeState;
            m_windUpFrom = frame;
        }
        m_windUpLast = frame;
        if (frame - m_windUpFrom > kPatience)
            threat = nullptr;
    }
    if (threat && !busy && !m_dodging && (dodge || hand.Raises())) {
        const int tx = Centre(*threat), tf = Feet(*threat);
        if (!dodge) {
            const bool facing = Faces(h, tx - hx);
            // Within the hero's own reach a blow of his comes first.
            if (facing && std::abs(tf - hf) <= 6 && Gap(h, *threat) <= kReach - 4)
                mask = hand.Combo(code);
            else if (!facing && code != Hero::kCodeBlock)
                mask = Toward(tx - hx);
            else
                mask = hand.GuardPress(code);
            return true;
        }
        // Off the lane, to the side away from the attacker's feet; the
        // other way when the edge of the floor stops the hero.
        m_dodging = 10;
        m_dodgeDir = hf >= tf ? u32(PAD_KEY_DOWN) : u32(PAD_KEY_UP);
        if (m_dodgeDir == m_stuckDir)
            m_dodgeDir ^= PAD_KEY_DOWN | PAD_KEY_UP;
        m_dodgeLook = hand.SelfLag() + 1;
        m_dodgeCheck = hand.SelfLag() + 4;
    }
    // Whether the step moved him shows three updates into it, once the eyes
    // have seen that far; stopped by the edge of the floor, he steps the
    // other way (the next step too, when it is seen after this one).
    if (m_dodgeLook > 0 && --m_dodgeLook == 0)
        m_dodgeFromY = h.GetY();
    const bool stuck = m_dodgeCheck > 0 && --m_dodgeCheck == 0 && h.GetY() == m_dodgeFromY;
    if (stuck)
        m_stuckDir = m_dodgeDir;
    if (m_dodging) {
        --m_dodging;
        if (stuck) {
            m_dodgeDir ^= PAD_KEY_DOWN | PAD_KEY_UP;
            m_dodging = 10;
            m_dodgeCheck = hand.SelfLag() + 4;
        }
        mask = m_dodgeDir;
        return true;
    }
    return false;
}

// Given up for a while when it takes long.
bool EveryoneRules::FetchHealth(Hand& hand, const Sight& e, const HeroObject& h, u32& mask) {
    const u8 code = h.m_codeState;
    const int hf = Feet(h), left = e.left;
    const bool facingLeft = h.GetFlipH();
    if (m_health > 0)
        --m_health;
    if (h.hp >= gGlobalUser.GetMaxLife() || m_health >= 300)
        return false;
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
        if (!prop) {
            mask = Walk(h.GetX(), hf, o.GetX(), Feet(o), 2);
            return true;
        }
        const int pf = Feet(*prop), gap = Gap(h, *prop);
        const bool before = h.GetX() < prop->GetX();
        if (std::abs(pf - hf) <= 6 && gap <= kReach && (before ? !facingLeft : facingLeft)) {
            mask = hand.Combo(code);
            return true;
        }
        const int edge = prop->GetCollisionRectLeft(1);
        mask = Walk(h.GetX(), hf, edge - (kReach - 6), pf, 2);
        return true;
    }
    return false;
}

const Seen* EveryoneRules::Nearest(const Sight& e, const HeroObject& h, const void* keptCarp) {
    const int hx = Centre(h), hf = Feet(h), left = e.left;
    const Seen* target = nullptr;
    int best = 1 << 30;
    for (const Seen& f : e.foes) {
        if (f.hp <= 0 || Has(f.tells->skip, f.m_codeState))
            continue;
        const int fx = Centre(f);
        if (fx < left - 16 || fx > left + 336)
            continue;
        int d = std::abs(fx - hx) + 2 * std::abs(Feet(f) - hf);
        // A carp once gone after is kept to: going round it off its
        // lane would otherwise swap it for the next one at every step.
        if (f.who == keptCarp)
            d = -1;
        if (d < best) {
            best = d;
            target = &f;
        }
    }
    return target;
}

u32 EveryoneRules::WalkOn(Aim& aim, const Sight& e, const HeroObject& h) {
    aim.x = aim.feet = -1;
    aim.info = int(e.foes.size()) * 100000 + (e.foes.empty() ? 0 : e.foes[0].GetX());
    // Round whatever stops the hero, down first.
    if (m_around > 0) {
        --m_around;
        return PAD_KEY_RIGHT | m_aroundDir;
    }
    if (h.GetX() == m_lastX && h.m_codeState == Hero::kCodeWalk) {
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

u32 EveryoneRules::GoAfter(Hand& hand, Aim& aim, const Seen& target, const HeroObject& h) {
    const u8 code = h.m_codeState;
    const int hx = Centre(h), hf = Feet(h);
    const int tx = Centre(target), tf = Feet(target);
    const Tells& tells = *target.tells;
    aim.x = tx;
    aim.info = int(target.GetObjID()) * 10000 + int(target.m_codeState) * 100 + target.hp;
    aim.feet = tf;
    aim.heroFeet = hf;
    const int dx = tx - hx;
    const int gap = Gap(h, target);
    const bool onLane = std::abs(tf - hf) <= 6;
    // Leaping at the hero: not onto its lane while it is in the air.
    if (Has(tells.clear, target.m_codeState) && std::abs(tf - hf) > 24)
        return 0;
    if (onLane && gap <= kReach) {
        m_stuck = 0;
        const bool facing = Faces(h, dx);
        if (!facing && std::abs(dx) > 2)
            return Toward(dx);
        // Guarding, or hitting back whoever hits it: hold off.
        if (Has(tells.leave, target.m_codeState)) {
            hand.ResetCombo();
            return 0;
        }
        return hand.Combo(code);
    }
    if (!Has(tells.await, target.m_codeState))
        m_awaited = 0;
    const int edge = dx > 0 ? target.GetCollisionRectLeft(1) : target.GetCollisionRectRight(1);
    const int standX = dx > 0 ? edge - (kReach - 6) : edge + (kReach - 6);
    u32 want = Walk(h.GetX(), hf, standX, tf, 2);
    if (Has(tells.await, target.m_codeState) && ++m_awaited < 90) {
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
        } else if (CarpRules::GoRoundUnderneath(target) || (hand.Child() && m_waited)) {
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

}  // namespace autoplay
