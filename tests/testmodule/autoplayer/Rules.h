// The autoplayer's rules, one unit by whom they fight: the rules for
// everyone (Everyone.cpp), the carps and the red snappers (Carps.cpp), and
// each boss with rules of its own (Tickler.cpp, Vozi.cpp, Duzoda.cpp,
// Ziro.cpp; the Zevovode is fought by the rules for everyone). Each holds
// what it has seen so far; AutoPlayer.cpp's Decide asks them in turn.
#pragma once
#include <vector>

#include "Hand.h"
#include "Sight.h"

namespace autoplay {

// The hero as the rules see him: as he stands now, or for the child who
// sees himself on the screen (AUTOPLAY_CHILD_SELF_LATE), as late as the rest
// but where the presses since have taken him (Hand::Reckoned).
using HeroObject = Seen;

// What every enemy is fought by: blows on their way guarded or stepped
// away from, health fetched while hurt, the nearest enemy gone after and
// hit, and on to the right when there is nobody to fight.
class EveryoneRules {
public:
    // The blow on its way: an enemy (not the carp kept to) winding up on
    // the hero's lane or near it, within its reach; `dodge` when it is one
    // to step away from. Null when none.
    static const Seen* Threat(const Sight& e, const HeroObject& h, const void* keptCarp, bool& dodge);
    // The answer to it (a guard, a blow of the hero's first, a step off
    // the lane, and the rest of a step begun): true with `mask`.
    bool Answer(Hand& hand, const Seen* threat, bool dodge, const HeroObject& h, u32& mask);
    // Health on screen while hurt: fetched, or first knocked out of the
    // prop that hides it. True with `mask`.
    bool FetchHealth(Hand& hand, const Sight& e, const HeroObject& h, u32& mask);
    // The nearest enemy standing (the carp kept to first), or null.
    static const Seen* Nearest(const Sight& e, const HeroObject& h, const void* keptCarp);
    // Nobody to fight: on to the right, round whatever stops the hero.
    u32 WalkOn(Aim& aim, const Sight& e, const HeroObject& h);
    // To the target's lane a short step from its body, turned to it, and
    // the combo; round what stops the hero on the way.
    u32 GoAfter(Hand& hand, Aim& aim, const Seen& target, const HeroObject& h);

private:
    static const int kPatience = 90;

    int m_dodging = 0;
    u32 m_dodgeDir = 0, m_stuckDir = 0;
    int m_dodgeFromY = 0;
    // Answers until the eyes see where the hero stood as his step began,
    // and until they see whether it moved him three updates on.
    long m_dodgeLook = 0, m_dodgeCheck = 0;
    int m_health = 0;
    int m_around = 0, m_awaited = 0;
    u32 m_aroundMask = 0, m_sideways = PAD_KEY_LEFT;
    u32 m_aroundDir = PAD_KEY_UP;
    int m_stuck = 0, m_wait = 0, m_lastX = 0, m_lastY = 0;
    bool m_waited = false;              // stood waiting for the target, still no nearer
    const void* m_windUpWho = nullptr;  // the last wind-up guarded against
    u8 m_windUpCode = 0;
    long m_windUpFrom = 0, m_windUpLast = -100;
};

// A carp, which can be hit only while it stands and backs away from a hero
// who comes close; and the red snapper, which sticks behind a block.
class CarpRules {
public:
    // The carp gone after, kept to until nobody is left to fight.
    const void* Kept() const { return m_carp; }
    // Keeps to the target when it is a carp; whether it is.
    bool KeepTo(const Seen& target) {
        m_carp = target.tells == &kCarp ? target.who : nullptr;
        return m_carp != nullptr;
    }
    void Forget() { m_carp = nullptr; }
    u32 Move(Hand& hand, Aim& aim, const HeroObject& h, const Seen& carp);
    // A red snapper going round the hero sticks behind a block as he does:
    // he goes round it underneath instead of waiting for it.
    static bool GoRoundUnderneath(const Seen& target) { return target.tells == &kSnapper; }

private:
    // The generated levels' walking band (feet lines) and how far off a
    // carp's lane the hero keeps, and the gap he hits it from.
    static const int kLaneTop = 134, kLaneBottom = 206, kCarpLane = 36, kCarpGap = 8, kCarpRetreat = 90;
    // The width of a carp's room, and how near its edge a carp stands at it.
    static const int kRoomWidth = 320, kEdgeSlack = 4;
    static int InBand(int feet);

    const void* m_carp = nullptr;  // compared only, never read
    int m_stuck = 0, m_otherSide = 0, m_lastX = 0, m_lastY = 0, m_around = 0;
    u32 m_aroundMask = 0;
};

// The Tickler: guarded before its blows land.
class TicklerRules {
public:
    // The guard it wants now: true with `mask`.
    bool Move(Hand& hand, const Sight& e, const HeroObject& h, u32& mask);

private:
    u8 m_code = 0;
    int m_changes = 0, m_sinceSlash = 1000, m_sinceKnockDown = 1000, m_comboLeft = 0;
};

// The Vozi Cervice: guarded before its blows land.
class VoziRules {
public:
    // The guard it wants now: true with `mask`.
    bool Move(Hand& hand, const Sight& e, const HeroObject& h, u32& mask);

private:
    u8 m_code = 0;
    int m_changes = 0, m_sinceBlow = 1000, m_inCode = 0;
};

// The Duzoda Zive, fought as a player learns it by watching.
class DuzodaRules {
public:
    // Its fight while it stands in play on screen: true with `mask`.
    bool Move(Hand& hand, Aim& aim, const Sight& e, const HeroObject& h, u32& mask);

private:
    u8 m_last = 0;
    bool m_armed = false;
    int m_changes = 0, m_feet = 0;
};

// Ziro: his ball blocked, his leap waited for and his drop stepped off.
class ZiroRules {
public:
    // His rules while the hero can answer: true with `mask`; false, the
    // rules for everyone.
    bool Move(Hand& hand, const Sight& e, const HeroObject& h, u32& mask);

private:
    // The floor's lanes in Ziro's arena, and how far off his lane is safe
    // (his landing reaches feet 15 px from his own).
    static const int kFloorTop = 130, kFloorBottom = 205, kFloorMiddle = 168, kOffLane = 24;
    // The arena's walls: how far in from its edges the hero can stand.
    static const int kWallRoom = 32;
    // Updates without a step before the pacing child turns.
    static const int kPaceStuck = 4;

    int m_offLane = 0, m_ziroX = 0, m_paceFeet = 0, m_paceStill = 0;
    u32 m_pace = PAD_KEY_DOWN;
};

}  // namespace autoplay
