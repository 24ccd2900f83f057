// What the autoplayer sees of the screen, and what it has learnt of each
// class of enemy and boss (Sight.cpp).
#pragma once
#include <deque>
#include <vector>

#include "platformer/PlatformerWorld.h"

namespace autoplay {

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

// Each class's tells (Sight.cpp).
extern const Tells kPunk, kCarp, kEel, kIkuzo, kJelly, kSnapper, kTuna, kWillie, kYoush, kTickler, kVozi, kZevovode,
    kDuzoda, kZiro;

bool Has(const std::vector<u8>& codes, u8 c);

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

// One update's sight of the screen.
struct Sight {
    Seen hero;               // the hero, his life as the gauge shows it for hit points
    std::vector<Seen> foes;  // the enemies and bosses in play
    std::vector<Seen> pickups, props, bubbles;
    // The bosses the special rules watch, in play or not yet.
    bool duzoda = false, ziro = false, tickler = false, vozi = false;
    Seen dz, zr, tk, vz;
    int left = 0;  // the view's left edge in the world
};

// The screen as the player goes by it: as it stood `delay` updates ago (the
// child's 0.4 s), or as it stands now.
class Eyes {
public:
    explicit Eyes(long delay) : m_delay(delay) {}
    // The sight the player goes by this update, after taking in the screen.
    const Sight& See(const PlatformerGame::PlatformerWorld& world);
    // The screen as it stands now (after See).
    const Sight& Now() const { return m_sights.back(); }

private:
    long m_delay;
    std::deque<Sight> m_sights;
};

// The feet line (the bottom of rect 0) and the middle of the body (rect 1)
// of an object or of what was seen of one.
template <class O>
int Feet(const O& o) {
    return o.GetCollisionRectBottom(0);
}
template <class O>
int Centre(const O& o) {
    return (o.GetCollisionRectLeft(1) + o.GetCollisionRectRight(1)) / 2;
}

}  // namespace autoplay
