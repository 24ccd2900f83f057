// The autoplayer's hand: the presses every rule makes the same way (the
// combo, the guard, a walk), with the child's limits on them, and the
// measures of the hero the rules go by (Hand.cpp).
#pragma once
#include <cstdlib>
#include <deque>

#include "../PlayerKit.h"
#include "Sight.h"

namespace autoplay {

using Hero = playerkit::Hero;

// Hit, knocked down or getting up: the hero answers no pad until then.
inline bool Reeling(u8 code) {
    return code == Hero::kCodeHurt || code == Hero::kCodeStagger || code == Hero::kCodeKnockedDown ||
           code == Hero::kCodeCollapse || code == Hero::kCodeGetUp;
}
// Whether the hero faces something dx px away, and the key that turns
// him (or walks him) towards it.
inline bool Faces(const Seen& h, int dx) { return dx < 0 ? h.GetFlipH() : !h.GetFlipH(); }
inline u32 Toward(int dx) { return dx < 0 ? u32(PAD_KEY_LEFT) : u32(PAD_KEY_RIGHT); }

// The hero's blow reaches from his position to 23 px in front of it.
const int kReach = 20;
// From the hero's position to the near edge of the enemy's body.
template <class O>
int Gap(const Seen& h, const O& o) {
    const int l = o.GetCollisionRectLeft(1), r = o.GetCollisionRectRight(1);
    if (h.GetX() < l)
        return l - h.GetX();
    if (h.GetX() > r)
        return h.GetX() - r;
    return 0;
}

// The keys that walk the hero from (hx, feet hf) towards (x, feet), within
// slack px along; and those that take him up or down to the lane of `feet`.
u32 Walk(int hx, int hf, int x, int feet, int slack);
inline u32 WalkToLane(int hf, int feet) { return Walk(0, hf, 0, feet, 2); }

// What the player goes after, for the "AutoPlay:" lines: the target's
// id, code and hit points (id * 10000 + code * 100 + hp), its place and
// feet, and the hero's feet then.
struct Aim {
    int info = 0, x = -1, feet = -1, heroFeet = -1;
};

class Hand {
public:
    // The child (`child`) leaves one guard in `missOneIn` down and cuts its
    // combos short; `pad` holds what was pressed the updates before. A
    // player who sees the hero `selfLag` updates late sees what a press did
    // to him that much later.
    Hand(bool child, long missOneIn, long selfLag, const playerkit::Pad& pad)
        : m_child(child), m_missOneIn(missOneIn), m_selfLag(selfLag), m_pad(pad) {}

    // The child's numbers from this seed on.
    void Seed(u64 seed) { m_childRand = seed; }
    // The update the rules answer now.
    void At(long frame);

    bool Child() const { return m_child; }
    long Frame() const { return m_frame; }
    // The updates before the eyes show what a press did to the hero: 0 but
    // for the child who sees himself late. A rule that judges its press by
    // whether the hero moved waits that much longer.
    long SelfLag() const { return m_selfLag; }

    // The hero the eyes see as `h`, where the hand reckons he stands by now:
    // moved by the walk of the presses the eyes have not seen yet and turned
    // the way they last walked him, his code and life as seen. A child knows
    // which keys he just pressed before the screen shows what they did, so
    // he steers, turns and judges his reach from there; for a hand whose
    // presses the eyes have all seen, `h` itself.
    Seen Reckoned(const Seen& h) const;

    // Taps B through the four blows of the combo (the child: a random one
    // to four), then lets the hero stand a moment.
    u32 Combo(u8 heroCode);
    // The next combo starts from its first blow.
    void ResetCombo() { m_taps = 0; }
    // Whether a guard the rules want now goes up: always for the autoplayer,
    // not one in m_missOneIn for the child.
    bool Raises();
    // L, turned first towards an enemy dx px away.
    u32 GuardFrom(int dx, const Seen& h, u8 heroCode);
    // L, or nothing the update it must be let go.
    u32 GuardPress(u8 heroCode) const;
    // A boss's guard: unless it is open to a blow now (`open`) or the guard
    // is not raised, L turned to it dx px away. True with `mask` when that
    // presses anything.
    bool GuardUnlessOpen(bool open, int dx, const Seen& h, u32& mask);

private:
    u64 ChildRandom();
    // Moves (hx, hf) by the walk of the presses the eyes have not seen yet,
    // and sets `face` to the way they last walked him (-1 left, 1 right;
    // unchanged when they did not walk him sideways).
    void Reckon(int& hx, int& hf, int& face) const;
    static const int kGuardGap = 6;
    // How far the hero walks an update, either way, and the update he stops.
    static const int kStep = 3, kStop = 2;

    bool m_child;
    long m_missOneIn, m_selfLag;
    const playerkit::Pad& m_pad;
    u64 m_childRand = 0;
    long m_frame = 0;
    std::deque<u32> m_unseen;    // the presses of the last SelfLag() updates
    u32 m_beforeUnseen[2] = {};  // and the two before them, the later last
    int m_comboLength = 4, m_taps = 0, m_rest = 0;
    long m_guardSeen = -100;  // the last update a guard was wanted
    bool m_guardMissed = false;
};

}  // namespace autoplay
