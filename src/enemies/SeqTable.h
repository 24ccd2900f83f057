// An enemy's sequence states as one table: each row names a state and what
// it plays, so the class reads its sequences the way they are listed; and the
// code states that only start a sequence state, as a table of their own.
#pragma once
#include "EnemyObj.h"
#include "enemies/EnemyFrames.h"

namespace enemy {

// A sequence state that plays its range of the animation's frames
// (src/enemies/EnemyFrames.h) at delay ticks a frame, or a frame table of its
// own when frames is set.
struct SeqEntry {
    u8 seq;
    anim::Frames range;
    bool loop;
    const CommonSimpleObject::SEQUENCE* frames;
    u16 delay = EnemyObj::kSeqDelay;
};
// Starts the entry of the object's sequence state; states without one keep
// what plays. True when the state has an entry.
template <size_t N>
bool StartSequence(CommonSimpleObject& o, const SeqEntry (&table)[N]) {
    for (const SeqEntry& e : table) {
        if (e.seq != o.m_seqState)
            continue;
        if (e.frames)
            o.InitCustomSequence(e.frames);
        else
            o.SimpleSequence(e.delay, e.range.first, e.range.last, e.loop);
        return true;
    }
    return false;
}

// Whether every frame a frame table shows, up to the record that restarts or
// holds it, lies in range. The tables assert it where they are written, so a
// range moved in EnemyFrames.h stops the build until its tables follow.
template <size_t N>
constexpr bool PlaysWithin(const CommonSimpleObject::SEQUENCE (&table)[N], anim::Frames range) {
    for (size_t i = 0; i < N; ++i) {
        const CommonSimpleObject::SEQUENCE& r = table[i];
        if (r.duration == CommonSimpleObject::kSeqRestart || r.duration == CommonSimpleObject::kSeqHold)
            return true;
        if (r.duration >= 0 && (r.frame < range.first || r.frame > range.last))
            return false;
    }
    return true;
}

// A code state whose start does nothing but start a sequence state.
struct CodeSeq {
    u8 code, seq;
};
// Starts the sequence state the table gives the code state. True when the
// code state has a row.
template <size_t N>
bool StartCodeSequence(CommonSimpleObject& o, u8 code, const CodeSeq (&table)[N]) {
    for (const CodeSeq& e : table) {
        if (e.code != code)
            continue;
        o.ChangeSeqCodeState(e.seq);
        return true;
    }
    return false;
}

}  // namespace enemy
