// The Duzoda Zive, fought as a player learns it by watching. It keeps the
// hero 75 px off and strikes with a long arm from 90 px, so the hero's blows
// land only where its arm reaches. Idle at first it lets itself be hit
// again and again; once it has swung its arm it swings at whoever stands
// near until it has sat down to rest (or gulped), so then: block facing it
// while it swings or stands with the hero in its arm's reach (each blocked
// swing pushes the hero back), else stand off, out of reach and off its
// lane, going round its bubbles, and go in again when it rests or gulps.
// After its second change it swings the moment it gets up from a hit: block
// at once. When it crouches to leap, leave its lane until it has landed. Its
// belch reaches everywhere: nothing to do but take it.
#include <cstdlib>

#include "Rules.h"
#include "enemies/DuzodaZiveObj.h"

namespace autoplay {

bool DuzodaRules::Move(Hand& hand, Aim& aim, const Sight& e, const HeroObject& h, u32& mask) {
    if (!e.duzoda)
        return false;
    const Seen& o = e.dz;
    if (o.hp <= 0 || o.m_codeState == 0 || o.GetX() < e.left || o.GetX() > e.left + 320)
        return false;
    const u8 c = o.m_codeState, hc = h.m_codeState;
    if (c != m_last) {
        if (c == DuzodaZiveObj::kCodeSwipeLow || c == DuzodaZiveObj::kCodeSwipeHigh)
            m_armed = true;
        if (c == DuzodaZiveObj::kCodeRestLong || c == DuzodaZiveObj::kCodeRestShort || c == DuzodaZiveObj::kCodeGulp)
            m_armed = false;
        if (c == DuzodaZiveObj::kCodeChange)
            m_armed = ++m_changes >= 2;
        if (c == DuzodaZiveObj::kCodeHurt && m_changes >= 2)
            m_armed = true;
        m_last = c;
    }
    const bool leaping = c >= DuzodaZiveObj::kCodeCrouch && c <= DuzodaZiveObj::kCodeSlam;
    if (!leaping)
        m_feet = Feet(o);
    aim.x = o.GetX();
    aim.feet = m_feet;
    aim.heroFeet = Feet(h);
    aim.info = int(o.GetObjID()) * 10000 + int(c) * 100 + o.hp;
    const int hx = h.GetX(), hf = Feet(h), dx = o.GetX() - hx, adx = std::abs(dx);
    const bool facing = Faces(h, dx);
    const u32 toward = Toward(dx);
    mask = 0;
    if (Reeling(hc))
        return true;
    // Its arm and its slam reach only a hero on its lane.
    const bool onLane = std::abs(hf - m_feet) <= 15;
    // A lane well off its own, in the walking band's larger part.
    const int offLane = m_feet >= 168 ? m_feet - 30 : m_feet + 30;
    u32 want;
    if (leaping) {
        want = WalkToLane(hf, offLane);
    } else if (m_armed) {
        // Swinging, or idle or getting up with the hero in its arm's
        // reach, on its lane: block (each blocked swing pushes the hero
        // back); else stand off, out of reach and off its lane.
        const bool swinging = c == DuzodaZiveObj::kCodeSwipeLow || c == DuzodaZiveObj::kCodeSwipeHigh;
        const bool standing = c == DuzodaZiveObj::kCodeIdle || c == DuzodaZiveObj::kCodeHurt;
        if (onLane && ((swinging && adx <= 106) || (standing && adx <= 90)) && hand.Raises()) {
            mask = !facing && hc != Hero::kCodeBlock ? toward : hand.GuardPress(hc);
            return true;
        }
        want = Walk(hx, hf, o.GetX() - (dx > 0 ? 100 : -100), offLane, 2);
        if (!(want & (PAD_KEY_LEFT | PAD_KEY_RIGHT)) && !facing)
            want |= toward;
    } else {
        // Resting, gulping, or not yet roused: in on its lane and hit.
        if (onLane && std::abs(hf - m_feet) <= 6 && adx <= 79) {
            mask = facing ? hand.Combo(hc) : toward;
            return true;
        }
        want = Walk(hx, hf, o.GetX() - (dx > 0 ? 76 : -76), m_feet, 2);
    }
    // Its bubbles fly on their own lanes: keep off them while they are
    // near, going up or down round them within the walking band (feet from
    // 128 to 207).
    for (const Seen& b : e.bubbles) {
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
    mask = want;
    return true;
}

}  // namespace autoplay
