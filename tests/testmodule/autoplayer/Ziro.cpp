// Ziro as a player learns him by watching. His ball (the charge and the
// roll, which no blow stops): turn to it and block. His leap: he comes down
// where his shadow is, and the shadow follows the hero, so wait for him in
// the middle of the floor; the moment he drops, step off the shadow's lane,
// up or down, whichever is nearer with room to stand, and keep off it while
// his landing flashes, lined up beside him to hit him as he rests. The rest
// of his fight is the rules for everyone's.
#include <cstdlib>

#include "Rules.h"
#include "enemies/ZiroObj.h"

namespace autoplay {

bool ZiroRules::Move(Hand& hand, const Sight& e, const HeroObject& h, u32& mask) {
    const u8 code = h.m_codeState;
    // Only a hero who answers the pad (hit, knocked down, getting up or held: not).
    if (!e.ziro || Reeling(code) || code == Hero::kCodeHeld)
        return false;
    const Seen& o = e.zr;
    const u8 c = o.m_codeState;
    const int hx = Centre(h), hf = Feet(h), bx = Centre(o), bf = Feet(o);
    const bool facingLeft = h.GetFlipH();
    const int motion = bx - m_ziroX;
    m_ziroX = bx;
    if (c == ZiroObj::kCodeCharge || c == ZiroObj::kCodeRoll) {
        if ((!hand.Child() && std::abs(bx - hx) > 160) || std::abs(bf - hf) > 40 || !hand.Raises())
            return false;
        // Guarded facing the ball as it comes (a ball rolling right is
        // blocked facing left); once it has rolled by, still guarded. The
        // child guards it from afar too, rather than walk into it, and
        // turns to it as soon as he sees it has gone by, his guard let down
        // for it: it comes back off the wall.
        const bool away = !hand.Child() && motion != 0 && (motion > 0) == (bx > hx);
        const bool faceLeft = away ? facingLeft : bx < hx;
        if (faceLeft != facingLeft && (hand.Child() || code != Hero::kCodeBlock)) {
            mask = faceLeft ? u32(PAD_KEY_LEFT) : u32(PAD_KEY_RIGHT);
            return true;
        }
        mask = hand.GuardPress(code);
        return true;
    }
    if (c == ZiroObj::kCodeLeap || c == ZiroObj::kCodeHome) {
        m_offLane = 0;
        // The child cannot see his drop in time to step off it (it lasts
        // as long as the child takes to see it): it keeps walking up and
        // down the floor while he is up, and the drop lands where the hero
        // was.
        // It turns at the floor's edges, or where it has not got any
        // further for a few updates (a wall of the band): the hero starts
        // walking an update after the key goes down, so turning the first
        // update he has not moved would only ever press UP and DOWN in turn
        // and leave him standing where the drop lands.
        if (hand.Child()) {
            m_paceStill = hf == m_paceFeet ? m_paceStill + 1 : 0;
            const bool stuck = m_paceStill >= kPaceStuck + hand.SelfLag();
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
        mask = WalkToLane(hf, kFloorMiddle);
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

}  // namespace autoplay
