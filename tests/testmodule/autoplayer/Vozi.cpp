// The Vozi Cervice as a player learns it by watching: its strike lands five
// updates after it starts and its lip thrust six, too soon for a guard begun
// then. It strikes as it walks up to the hero and, after its first change,
// shoots its lips as soon as it walks on the hero's line; it thrusts as it
// lowers its guard, may strike as it stops backing away, answers a hit, and
// chomps after the hero once it has changed twice. It rests after a blow
// (half a second) and while it starts backing away, and once it has changed
// twice it stands still before a hero close to it: then it is hit by the
// rules for everyone.
#include <cstdlib>

#include "Rules.h"
#include "enemies/VoziObj.h"

namespace autoplay {

bool VoziRules::Move(Hand& hand, const Sight& e, const HeroObject& h, u32& mask) {
    if (!e.vozi || e.vz.m_codeState == 0 || e.vz.hp <= 0) {
        m_code = 0;
        return false;
    }
    const Seen& o = e.vz;
    const u8 c = o.m_codeState;
    if (c != m_code) {
        if ((m_code == VoziObj::kCodeStrike || m_code == VoziObj::kCodeThrust) && c == VoziObj::kCodeStand)
            m_sinceBlow = 0;
        if (c == VoziObj::kCodeModeChange)
            ++m_changes;
        m_code = c;
        m_inCode = 0;
    }
    ++m_sinceBlow;
    ++m_inCode;
    const int dx = Centre(o) - Centre(h);
    if (std::abs(dx) > kVozi.reach || std::abs(Feet(o) - Feet(h)) > 24)
        return false;
    bool open = false;
    switch (c) {
    case VoziObj::kCodeStand:
        open = m_sinceBlow < 26 || m_changes >= 2;
        break;
    case VoziObj::kCodeBackAway:
        open = m_inCode < 13;
        break;
    case VoziObj::kCodeWalk:
        open = m_changes == 0 && std::abs(dx) > 110;
        break;
    default:
        break;
    }
    return hand.GuardUnlessOpen(open, dx, h, mask);
}

}  // namespace autoplay
