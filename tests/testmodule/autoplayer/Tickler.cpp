// The Tickler as a player learns it by watching. Its slash lands six
// updates after it starts and the hero's guard needs L held about as long,
// so the guard goes up before the swing: as it comes walking up fresh,
// while it guards (it strikes back as it lowers its guard), while it is hurt
// or changing (from its first change on it answers at once), and all
// through a swing. It rests after a slash it has finished (about a second
// and a half in its first two phases) and after a knock-down the hero
// guarded (half a second); it never swings while it backs away from a hero
// close to it, nor straight from standing but in its middle phase: then it
// is hit by the rules for everyone.
#include <cstdlib>

#include "Rules.h"
#include "enemies/TicklerObj.h"

namespace autoplay {

bool TicklerRules::Move(Hand& hand, const Sight& e, const HeroObject& h, u32& mask) {
    if (!e.tickler || e.tk.m_codeState == 0 || e.tk.hp <= 0) {
        m_code = 0;
        return false;
    }
    const Seen& o = e.tk;
    const u8 c = o.m_codeState;
    const bool swing = c == TicklerObj::kCodeSlash1 || c == TicklerObj::kCodeSlash2;
    if (c != m_code) {
        // A knock-down that floors the hero is followed by three
        // slashes, hurt or not; it rests after the last.
        const bool fromSwing = m_code == TicklerObj::kCodeSlash1 || m_code == TicklerObj::kCodeSlash2;
        if (m_code == TicklerObj::kCodeKnockDown && swing)
            m_comboLeft = 3;
        if (fromSwing && c == TicklerObj::kCodeStand) {
            if (m_comboLeft > 0)
                --m_comboLeft;
            if (m_comboLeft == 0)
                m_sinceSlash = 0;
        }
        m_sinceKnockDown = m_code == TicklerObj::kCodeKnockDown && c == TicklerObj::kCodeStand ? 0 : 1000;
        if (c == TicklerObj::kCodePhaseChange)
            ++m_changes;
        m_code = c;
    }
    ++m_sinceSlash;
    ++m_sinceKnockDown;
    const int hx = Centre(h), dx = Centre(o) - hx;
    if (std::abs(dx) > kTickler.reach || std::abs(Feet(o) - Feet(h)) > 24)
        return false;
    bool open = false;
    const bool tired = m_sinceSlash < 75 && m_comboLeft == 0;
    switch (c) {
    case TicklerObj::kCodeBackAway:
        open = true;
        break;
    case TicklerObj::kCodeStand:
        open = m_changes != 1 || tired || m_sinceKnockDown < 24;
        break;
    case TicklerObj::kCodeWalk:
        open = m_changes < 2 && tired;
        break;
    default:
        break;
    }
    return hand.GuardUnlessOpen(open, dx, h, mask);
}

}  // namespace autoplay
