// A keyframe channel: integer values at frames, joined by linear, stepped or
// Kochanek-Bartels (tension, continuity, bias) spline segments, with a
// behaviour before the first and after the last key (hold, extrapolate,
// repeat, repeat with offset, oscillate).
#pragma once
#include "AmbrelTypes.h"

class AnimChannel {
public:
    // One key, 12 bytes in the channel's data.
    struct Key {
        s32 frame;
        s32 value;
        u8 type;     // of the segment ending here: 1 linear, 2 step, else spline
        s8 tension;  // 1/64 units
        s8 continuity;
        s8 bias;
    };
    enum : u8 {
        kSegmentLinear = 1,
        kSegmentStep = 2,
        // Behaviours.
        kHoldLast = 0,
        kHoldFirst = 1,
        kExtrapolate = 2,
        kRepeat = 3,
        kRepeatOffset = 4,
        kOscillate = 5,
    };

    AnimChannel() : m_keyCount(0), m_keys(nullptr), m_before(0), m_after(0), m_lastKey(0) {}
    // The keys are the caller's; they must stay alive while the channel is used.
    void SetKeys(const Key* keys, u32 count, u8 before, u8 after);

    s32 getValueAtFrame(s32 frame);
    // The last key not after frame (by halving), -1 before the first key.
    s32 findPrevKey(s32 frame) const;
    s32 interpolateLinear(u32 key, s32 frame) const;
    s32 interpolateTCBSpline(u32 key, s32 frame) const;

    u32 m_keyCount;
    const Key* m_keys;
    u8 m_before;
    u8 m_after;
    u32 m_lastKey;  // the key starting the segment used last

private:
    s32 SegmentValue(s32 frame);
};

static_assert(sizeof(AnimChannel::Key) == 12, "AnimChannel key layout");
