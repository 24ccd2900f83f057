// What the bosses kept in the enemy lists share on top of the enemy shape:
// their hits score five points a hit point (ten in the power gloves, a flat
// 10 for the sidekick's), and the hit that beats one pays a bonus.
#pragma once
#include "BossScore.h"
#include "EnemyObj.h"

namespace boss {

// A sequence state that plays frames first-last with the enemies' delay, or
// a frame table of its own when frames is set.
struct SeqEntry {
    u8 seq;
    u16 first, last;
    bool loop;
    const CommonSimpleObject::SEQUENCE* frames;
};
// Starts the entry of the object's sequence state; states without one keep
// what plays.
template <size_t N>
void StartSequence(CommonSimpleObject& o, const SeqEntry (&table)[N]) {
    for (const SeqEntry& e : table) {
        if (e.seq != o.m_seqState)
            continue;
        if (e.frames)
            o.InitCustomSequence(e.frames);
        else
            o.SimpleSequence(EnemyObj::kSeqDelay, e.first, e.last, e.loop);
        return;
    }
}

// The hit in the record taken off the hit points (at most what is left),
// scored; the hit points left.
s16 TakeHit(EnemyObj& self, const WembitObj* hero);
// The bonus for the hit that beat the boss: 5, or 10 when the hero in the
// power gloves landed it, then 25.
void PayKnockOut(const EnemyObj& self, const WembitObj* hero);

}  // namespace boss
