/*
 * Evaluates keyframe channels in integer arithmetic. getValueAtFrame hands a frame within the keys
 * to SegmentValue, which finds the segment and its shape; a frame outside is first folded back
 * into the range or extended, as that side's behaviour asks. Fractions of a segment are in 1/256
 * units. SegmentValue remembers its segment in m_lastKey, so evaluating changes the channel.
 */
#include "AnimChannel.h"

namespace {

s32 Clamp32(s64 v) {
    if (v > 0x7FFFFFFF)
        return 0x7FFFFFFF;
    if (v < -0x7FFFFFFF - 1)
        return -0x7FFFFFFF - 1;
    return s32(v);
}

}  // namespace

void AnimChannel::SetKeys(const Key* keys, u32 count, u8 before, u8 after) {
    m_keys = keys;
    m_keyCount = keys ? count : 0;
    m_before = before;
    m_after = after;
    // The remembered segment belongs to the old keys, so start over.
    m_lastKey = 0;
}

s32 AnimChannel::findPrevKey(s32 frame) const {
    if (m_keyCount == 0 || frame < m_keys[0].frame)
        return -1;
    u32 low = 0, high = m_keyCount;  // the answer lies in [low, high)
    // Keeps m_keys[low].frame <= frame, so of keys sharing a frame the last is found. Frames 0,
    // 10, 20, 30 asked for 25: mid 2 raises low, mid 3 lowers high, result 2.
    while (high - low > 1) {
        const u32 mid = low + (high - low) / 2;
        if (m_keys[mid].frame <= frame)
            low = mid;
        else
            high = mid;
    }
    return s32(low);
}

// Linear through keys k and k + 1, extended beyond them with the same slope.
// A segment of no length stays at its start value.
s32 AnimChannel::interpolateLinear(u32 k, s32 frame) const {
    const Key& a = m_keys[k];
    const Key& b = m_keys[k + 1];
    const s64 length = s64(b.frame) - a.frame;
    if (length <= 0)
        return a.value;
    // Keys (0, 100) and (10, 200) at frame 5: s = 128 and the value is 150; at frame 15 s = 384,
    // giving 250.
    const s64 s = (s64(frame) - a.frame) * 256 / length;
    return Clamp32(a.value + (((s64(b.value) - a.value) * s + 128) >> 8));
}

s32 AnimChannel::interpolateTCBSpline(u32 k, s32 frame) const {
    const Key& k1 = m_keys[k];
    const Key& k2 = m_keys[k + 1];
    const s64 d = s64(frame) - k1.frame;
    const s64 length = s64(k2.frame) - k1.frame;
    if (length <= 0)
        return k1.value;
    // The position in the segment, its square and its cube, each times 256: halfway gives 128, 64
    // and 32.
    const s64 s = d * 256 / length;
    const s64 s2 = d * s / length;
    const s64 s3 = d * s2 / length;
    // An end key has no outer neighbour and stands in for it, so that difference is 0.
    const s64 p0 = m_keys[k == 0 ? 0 : k - 1].value;
    const s64 p1 = k1.value, p2 = k2.value;
    const s64 p3 = m_keys[k + 2 < m_keyCount ? k + 2 : k + 1].value;
    const s64 t1 = k1.tension, c1 = k1.continuity, b1 = k1.bias;
    const s64 t2 = k2.tension, c2 = k2.continuity, b2 = k2.bias;
    // Tangents times 256: with all three parameters 0 the product is 64 cubed and the shift leaves
    // 128, half the distance between the neighbours.
    const s64 outgoing =
        ((64 + c1) * (64 - t1) * (64 + b1) * (p1 - p0) + (64 - b1) * (64 - c1) * (64 - t1) * (p2 - p1)) >> 11;
    const s64 incoming =
        ((64 - c2) * (64 - t2) * (64 + b2) * (p2 - p1) + (64 - b2) * (64 + c2) * (64 - t2) * (p3 - p2)) >> 11;
    const s64 tangents = ((s3 - 2 * s2 + s) * outgoing + (s3 - s2) * incoming + 128) >> 8;
    return Clamp32(((2 * s3 - 3 * s2 + 256) * p1 + (3 * s2 - 2 * s3) * p2 + 128 + tangents) >> 8);
}

// The value at a frame from the first to the last key's.
s32 AnimChannel::SegmentValue(s32 frame) {
    // Starts from the segment used last, so frames asked for in order need few steps; keys sharing
    // a frame resolve to the last.
    u32 i = m_lastKey < m_keyCount ? m_lastKey : 0;
    while (i > 0 && frame < m_keys[i].frame)
        --i;
    while (i + 1 < m_keyCount && frame >= m_keys[i + 1].frame)
        ++i;
    m_lastKey = i;
    const Key& a = m_keys[i];
    if (frame == a.frame || i + 1 >= m_keyCount || frame < a.frame)
        return a.value;
    switch (m_keys[i + 1].type) {
    case kSegmentLinear:
        return interpolateLinear(i, frame);
    case kSegmentStep:
        return a.value;
    default:
        return interpolateTCBSpline(i, frame);
    }
}

s32 AnimChannel::getValueAtFrame(s32 frame) {
    if (m_keyCount == 0)
        return 0;
    const Key& first = m_keys[0];
    const Key& last = m_keys[m_keyCount - 1];
    if (m_keyCount == 1)
        return first.value;
    if (frame >= first.frame && frame < last.frame)
        return SegmentValue(frame);

    const s64 span = s64(last.frame) - first.frame;
    // Keys that all share one frame (or run backwards) have no length to
    // repeat or divide by: the last key holds from its frame on, the first
    // before it.
    if (span <= 0)
        return frame >= last.frame ? last.value : first.value;
    const s64 offsetPerSpan = s64(last.value) - first.value;

    if (frame >= last.frame) {
        const s64 along = s64(frame) - first.frame;
        // c counts whole passes, r the frames into the current one. Keys at 0 and 10, frame 15: c
        // = 1, r = 5; kOscillate runs odd passes backwards.
        const s64 c = along / span, r = along % span;
        switch (m_after) {
        case kHoldLast:
            return last.value;
        case kExtrapolate:
            // A last segment of no length has no slope: the last key holds.
            if (m_keys[m_keyCount - 2].frame >= last.frame)
                return last.value;
            return interpolateLinear(m_keyCount - 2, frame);
        case kRepeat:
            return SegmentValue(s32(first.frame + r));
        case kRepeatOffset:
            return Clamp32(SegmentValue(s32(first.frame + r)) + offsetPerSpan * c);
        case kOscillate:
            return SegmentValue(s32((c & 1) ? last.frame - r : first.frame + r));
        default:
            return first.value;
        }
    }

    // The 1 puts the frame just before the first key at c = 0, r = 0; further back both go
    // negative. Keys at 0 and 10: frame -1 repeats as 9, and so does -11 with c = -1, hence c - 1
    // passes of offset.
    const s64 d = s64(frame) - first.frame + 1;
    const s64 c = d / span, r = d % span;
    switch (m_before) {
    case kExtrapolate:
        return interpolateLinear(0, frame);
    case kRepeat:
        return SegmentValue(s32(last.frame + r - 1));
    case kRepeatOffset:
        return Clamp32(SegmentValue(s32(last.frame + r - 1)) + offsetPerSpan * (c - 1));
    case kOscillate:
        return SegmentValue(s32((c & 1) ? last.frame + r - 1 : first.frame + 1 - r));
    default:
        return first.value;
    }
}
