// The autoplayer against the carps (the red snappers, which stick behind a
// block as the hero does, are gone round underneath: CarpRules::
// GoRoundUnderneath, and their leap is kept off by their tells).
// A carp can be hit only while it stands (idle or waiting), and it backs
// away from a hero who comes close, charges one who stands in front of it on
// its lane, and charges back when hit. What a child learns of it: keep off
// its lane while it is cross (hit, guarding, coming on, charging); go after
// it off its lane until it has backed into the edge of its room, and only
// then step onto its lane right beside it and hit.
#include <algorithm>
#include <cstdlib>

#include "GlobalUser.h"
#include "Rules.h"
#include "enemies/CarpObj.h"

namespace autoplay {

int CarpRules::InBand(int feet) { return std::max(int(kLaneTop), std::min(int(kLaneBottom), feet)); }

u32 CarpRules::Move(Hand& hand, Aim& aim, const HeroObject& h, const Seen& carp) {
    const u8 code = h.m_codeState;
    const int cx = Centre(carp), cf = Feet(carp), hx = Centre(h), hf = Feet(h);
    const bool facingLeft = h.GetFlipH();
    const u8 c = carp.m_codeState;
    aim.x = cx;
    aim.feet = cf;
    aim.heroFeet = hf;
    aim.info = int(carp.GetObjID()) * 10000 + int(c) * 100;
    const bool standing = c == CarpObj::kCodeIdle || c == CarpObj::kCodeWait || c == CarpObj::kCodeBackAway;
    // Backed into an edge of its room (the view's width from the room's
    // left): it stays there while the hero stands near.
    const int roomLeft = int(gGlobalUser.m_leftLimit);
    const bool atLeft = carp.GetCollisionRectLeft(1) <= roomLeft + kEdgeSlack;
    const bool atRight = carp.GetCollisionRectRight(1) >= roomLeft + kRoomWidth - kEdgeSlack;
    // Beside it, on the side the hero is on, or at an edge the side away
    // from it; the edge stops it there.
    const bool fromRight = atLeft || (!atRight && hx > cx);
    int standX = fromRight ? carp.GetCollisionRectRight(1) + kCarpGap : carp.GetCollisionRectLeft(1) - kCarpGap;
    // Standing short of an edge it backs away from a hero who comes
    // close: he walks right up to it off its lane, level with its middle,
    // so that he is still near when it gets there although he sees it late
    // (a step behind where he sees it he would stand too far off, and it
    // would come out of the corner at him).
    if (standing && !atLeft && !atRight)
        standX = cx;
    // Near enough to hit, at the edge, a step's slack either way (it
    // shuffles a pixel or two as it backs into the edge).
    const bool beside = (atLeft || atRight) && Gap(h, carp) <= kCarpGap + 6;
    const bool facing = fromRight ? facingLeft : !facingLeft;
    if (standing && beside && std::abs(cf - hf) <= 6) {
        if (!facing)
            return fromRight ? u32(PAD_KEY_LEFT) : u32(PAD_KEY_RIGHT);
        return hand.Combo(code);
    }
    // Off its lane by more than its charge reaches: the side with room,
    // the other side a while when something stops the hero going along.
    int side = hf >= cf ? 1 : -1;
    if ((side > 0 ? kLaneBottom - cf : cf - kLaneTop) < 20)
        side = -side;
    // Never across its lane while it is cross.
    if (m_otherSide > 0 && standing) {
        --m_otherSide;
        if ((side > 0 ? cf - kLaneTop : kLaneBottom - cf) >= 20)
            side = -side;
    }
    const int laneFeet = standing && beside ? cf : InBand(cf + side * kCarpLane);
    u32 want = Walk(h.GetX(), hf, standX, laneFeet, 2);
    // Still near its lane: first off it, backing away from it so that
    // it comes on rather than charges; then along. Stood as far off it as
    // the floor lets him (its edge short of the lane he walks for), he goes
    // along there, or he would wait for good beside one that stands still.
    if (std::abs(cf - hf) < 20 && !(standing && beside) && (want & (PAD_KEY_UP | PAD_KEY_DOWN))) {
        want &= PAD_KEY_UP | PAD_KEY_DOWN;
        if (!standing && std::abs(cx - hx) < kCarpRetreat)
            want |= fromRight ? u32(PAD_KEY_RIGHT) : u32(PAD_KEY_LEFT);
    }
    if (m_around > 0) {
        --m_around;
        return m_aroundMask;
    }
    if (standing && (want & (PAD_KEY_LEFT | PAD_KEY_RIGHT)) && code == Hero::kCodeWalk && h.GetX() == m_lastX) {
        if (++m_stuck >= 8) {
            m_stuck = 0;
            m_otherSide = 60;
        }
    } else if (want && !(want & (PAD_KEY_LEFT | PAD_KEY_RIGHT)) && h.GetY() == m_lastY) {
        // A plank stops him going up or down: along it a while, away
        // from the carp.
        if (++m_stuck >= 8 + hand.SelfLag()) {
            m_stuck = 0;
            m_around = 20;
            m_aroundMask = want | (fromRight ? u32(PAD_KEY_RIGHT) : u32(PAD_KEY_LEFT));
        }
    } else {
        m_stuck = 0;
    }
    m_lastX = h.GetX();
    m_lastY = h.GetY();
    if (!want && !facing)
        want = fromRight ? u32(PAD_KEY_LEFT) : u32(PAD_KEY_RIGHT);
    return want;
}

}  // namespace autoplay
