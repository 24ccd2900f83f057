// The presses every rule of the autoplayer makes the same way.
#include "Hand.h"

namespace autoplay {

u32 Walk(int hx, int hf, int x, int feet, int slack) {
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

void Hand::At(long frame) {
    m_frame = frame;
    if (m_selfLag <= 0)
        return;
    m_unseen.push_back(m_pad.Last());
    while (long(m_unseen.size()) > m_selfLag) {
        m_beforeUnseen[0] = m_beforeUnseen[1];
        m_beforeUnseen[1] = m_unseen.front();
        m_unseen.pop_front();
    }
}

namespace {
const u32 kDirections = PAD_KEY_LEFT | PAD_KEY_RIGHT | PAD_KEY_UP | PAD_KEY_DOWN;
// The directions a press holds, as the hero reads them: those pressed on
// the update before too (playerkit::Pad), none when A, B or L swings,
// jumps or guards instead.
u32 Held(u32 m, u32 before) {
    return (m & (PAD_BUTTON_A | PAD_BUTTON_B | PAD_BUTTON_L)) ? 0u : m & before & kDirections;
}
}  // namespace

// The hero starts a walk on the first update a direction is held, steps
// 3 px an update the held directions from the next, and 2 px more the update
// he stops: a key pressed for one or two updates moves him not at all. He
// faces the way he last stepped (`face`: -1 left, 1 right, 0 as seen).
void Hand::Reckon(int& hx, int& hf, int& face) const {
    u32 before = m_beforeUnseen[1];
    u32 stepping = Held(m_beforeUnseen[1], m_beforeUnseen[0]);
    bool walking = stepping != 0;
    const auto step = [&hx, &hf](u32 held, int px) {
        hx += (held & PAD_KEY_RIGHT) ? px : (held & PAD_KEY_LEFT) ? -px : 0;
        hf += (held & PAD_KEY_DOWN) ? px : (held & PAD_KEY_UP) ? -px : 0;
    };
    for (u32 m : m_unseen) {
        const u32 held = Held(m, before);
        before = m;
        if (!held) {
            step(stepping, kStop);
            walking = false;
            stepping = 0;
        } else if (!walking) {
            walking = true;
        } else {
            step(held, kStep);
            stepping = held;
            if (held & (PAD_KEY_LEFT | PAD_KEY_RIGHT))
                face = (held & PAD_KEY_LEFT) ? -1 : 1;
        }
    }
}

Seen Hand::Reckoned(const Seen& h) const {
    int dx = 0, df = 0, face = 0;
    Reckon(dx, df, face);
    Seen r = h;
    r.x = s16(r.x + dx);
    r.y = s16(r.y + df);
    r.left1 = s16(r.left1 + dx);
    r.right1 = s16(r.right1 + dx);
    r.left2 = s16(r.left2 + dx);
    r.right2 = s16(r.right2 + dx);
    r.bottom0 = s16(r.bottom0 + df);
    if (face)
        r.flip = face < 0;
    return r;
}

// B pressed one update, let go the next, through the combo; then the hero
// stands a moment: an enemy takes one hit a swing, and a new swing starts
// only from a hero who stopped swinging.
u32 Hand::Combo(u8 heroCode) {
    if (m_rest > 0) {
        if (heroCode != Hero::kCodeCombo)
            --m_rest;
        return 0;
    }
    if (m_pad.Last() & PAD_BUTTON_B)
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

// The child's missed guard is drawn when a guard is first wanted after
// kGuardGap updates without one, and kept so as long as the rules go on
// wanting it.
bool Hand::Raises() {
    if (!m_child)
        return true;
    if (m_frame - m_guardSeen > kGuardGap)
        m_guardMissed = m_missOneIn > 0 && ChildRandom() % u64(m_missOneIn) == 0;
    m_guardSeen = m_frame;
    return !m_guardMissed;
}

// The child's own generator (xorshift), never the engine's, seeded from the
// run's seed and the try, so that a replay after a defeat is not the same
// fight again.
u64 Hand::ChildRandom() {
    m_childRand ^= m_childRand << 13;
    m_childRand ^= m_childRand >> 7;
    m_childRand ^= m_childRand << 17;
    return m_childRand;
}

// A guard comes from L held from fully let go: L pressed again the update
// after it was let go guards and drops the guard by turns, so it is let go
// once more first (and when the guard drops while L is held).
u32 Hand::GuardFrom(int dx, const Seen& h, u8 heroCode) {
    const bool facing = Faces(h, dx);
    m_taps = 0;
    const u32 turn = facing || heroCode == Hero::kCodeBlock ? 0u : Toward(dx);
    return GuardPress(heroCode) | turn;
}
u32 Hand::GuardPress(u8 heroCode) const {
    const bool justLetGo = !(m_pad.Last() & PAD_BUTTON_L) && (m_pad.Before() & PAD_BUTTON_L);
    if (justLetGo || (heroCode == Hero::kCodeUnblock && (m_pad.Last() & PAD_BUTTON_L)))
        return 0;
    return PAD_BUTTON_L;
}

bool Hand::GuardUnlessOpen(bool open, int dx, const Seen& h, u32& mask) {
    if (open || !Raises())
        return false;
    mask = GuardFrom(dx, h, h.m_codeState);
    return mask != 0;
}

}  // namespace autoplay
