/*
 * Moves, animates, draws and collision-tests one sprite. Update runs a fixed chain: gravity
 * changes the vertical velocity, the velocities fill sub-pixel remainders, whole pixels carry into
 * the position, the screen position follows, and the frame sequence steps before an optional Draw.
 * The frame number links the parts: sequences write it, while Draw and the collision rects look it
 * up in the animation. Rects are computed from the world position on request, so they follow a
 * position change at once, whereas the screen position waits for Update or SetScreenCoords.
 */
#include "CommonSimpleObject.h"

#include <cstring>

#include "CommonFunctions.h"
#include "Panic.h"
#include "SpObjAnim.h"

namespace {

const char kPath[] = "common/src/CommonSimpleObject.cpp";

// A thirtieth of a per-second value in 4.12 fixed point, in single precision
// and truncated toward zero. Kept: the float form, not (v * 4096) / 30 in
// integers; the two part from |v| = 4978 on, and the game's motion is tuned
// on this one.
s32 PerUpdate(s16 v) { return static_cast<s32>(static_cast<float>(v) * (1.0f / 30.0f) * 4096.0f); }

s16 Abs16(s16 v) { return static_cast<s16>(v < 0 ? -v : v); }

}  // namespace

// A remainder of 6144 moves the position by 1 and leaves 2048; -6144 moves it by -1 and leaves
// -2048. Update also passes a velocity as the position, to carry whole units of gravity into it.
void CommonSimpleObject::CarryPixels(s32& remainder, s16& position) {
    if (remainder > 4095 || remainder < -4095) {
        const s32 w = remainder / 4096;
        position = static_cast<s16>(position + w);
        remainder -= w * 4096;
    }
}

CommonSimpleObject::CommonSimpleObject() { DefaultVars(); }

CommonSimpleObject::CommonSimpleObject(u16 objectID, const char* anim, s16 x, s16 y) {
    DefaultVars();
    StartObject(objectID, anim, x, y);
}

CommonSimpleObject::~CommonSimpleObject() { m_anim.Reset(); }

// Calling this on a live object also drops its animation. The terminal velocities start at 0, so
// SetVelocityX(50, true) gives 0 until a limit is set.
void CommonSimpleObject::DefaultVars() {
    m_codeState = m_prevCodeState = m_seqState = m_prevSeqState = 0;
    m_autoStartIndex = 0;
    m_autoStartParam1 = m_autoStartParam2 = m_autoStartParam3 = 0;
    m_autoStartParam4 = 0;
    m_flags = 0;
    m_anim.Reset();
    m_frame = 0;
    m_objectID = 0;
    m_x = m_y = m_lastX = m_lastY = 0;
    m_screenX = m_screenY = 0;
    m_velocityX = m_velocityY = 0;
    m_terminalX = m_terminalY = 0;
    m_prevTerminalX = m_prevTerminalY = 0;
    m_terminalFlag = 0;
    m_seqKind = kSeqNone;
    m_seqStartFrame = m_seqEndFrame = 0;
    m_seqDelay = 0;
    m_seqLoop = 0;
    m_seqCounter = 0;
    std::memset(m_triggers, 0, sizeof m_triggers);
    m_seqStart = m_seqCurrent = nullptr;
    m_gravity = nullptr;
    m_gravityRemainder = m_xRemainder = m_yRemainder = 0;
    m_softPriority = 16;
    m_hardwarePriority = 0;
}

void CommonSimpleObject::ReplaceAnim(const char* anim) {
    // The new reference is held before the old one goes, so restarting with
    // the same file never drops it from the cache.
    FileRef<ANIM> next = FileManager::MakeRef<ANIM>(anim);
    m_anim = next;
}

// Unlike ChangeAnim, this leaves a running sequence in place, and its next step can move the frame
// away from 0.
void CommonSimpleObject::StartObject(u16 objectID, const char* anim, s16 x, s16 y) {
    m_objectID = objectID;
    SetXY(x, y);
    m_frame = 0;
    ReplaceAnim(anim);
}

void CommonSimpleObject::ChangeAnim(const char* anim) {
    // The old frame number may lie past the end of the new animation, which Draw panics on, and a
    // sequence left running would go on choosing frames meant for the old one.
    SetFrameNumber(0, true);
    ReplaceAnim(anim);
}

// ---- Position and velocity -------------------------------------------------------

void CommonSimpleObject::SetX(s16 x) {
    m_x = x;
    m_xRemainder = 0;
}

void CommonSimpleObject::SetY(s16 y) {
    m_y = y;
    m_yRemainder = 0;
}

void CommonSimpleObject::SetXY(s16 x, s16 y) {
    SetX(x);
    SetY(y);
}

// Keeps the sub-pixel remainders that SetXY clears, so a nudge does not disturb the fractional
// part of a motion.
void CommonSimpleObject::ChangeXY(s16 dx, s16 dy) {
    ChangeX(dx);
    ChangeY(dy);
}

void CommonSimpleObject::SetScreenCoords(const Vec2D* scroll) {
    const s32 sx = scroll ? scroll->x : 0, sy = scroll ? scroll->y : 0;
    // The shift is done unsigned because a world position left of the view gives a negative sum. A
    // position of 100 with scroll -20 gives 80 pixels, stored as 327680.
    m_screenX = static_cast<s32>(static_cast<u32>(m_x + sx) << 12);
    m_screenY = static_cast<s32>(static_cast<u32>(m_y + sy) << 12);
}

namespace {

// The limit is a size and must not be negative; its sign comes from v. With terminal 90, a clamped
// 120 becomes 90 and -120 becomes -90.
void SetClamped(s16& velocity, s32& remainder, s16 v, bool clamp, s16 terminal) {
    if (!clamp || Abs16(v) <= terminal) {
        velocity = v;
        if (!clamp)
            remainder = 0;
        return;
    }
    velocity = v < 0 ? static_cast<s16>(-terminal) : terminal;
    remainder = 0;
}

void ChangeClamped(s16& velocity, s16 dv, bool clamp, s16 terminal) {
    // With terminal 60, a velocity of 120 and a step of -10 sum to 110, which is over the limit,
    // so the velocity becomes -60. A step of 0 leaves an over-limit velocity as it is.
    const s16 n = static_cast<s16>(velocity + dv);
    if (!clamp || Abs16(n) <= terminal) {
        velocity = n;
        return;
    }
    // Kept: the sign of the step picks the limit, not the sign of the sum; a
    // brake applied to a fast object flips it to full speed the other way,
    // and the hero's and enemies' accelerations are tuned with it.
    if (dv > 0)
        velocity = terminal;
    else if (dv < 0)
        velocity = static_cast<s16>(-terminal);
}

}  // namespace

void CommonSimpleObject::SetVelocityX(s16 v, bool clamp) {
    SetClamped(m_velocityX, m_xRemainder, v, clamp, m_terminalX);
}
void CommonSimpleObject::SetVelocityY(s16 v, bool clamp) {
    SetClamped(m_velocityY, m_yRemainder, v, clamp, m_terminalY);
}

void CommonSimpleObject::SetVelocityXY(s16 vx, s16 vy, bool clamp) {
    SetVelocityX(vx, clamp);
    SetVelocityY(vy, clamp);
}

void CommonSimpleObject::ChangeVelocityX(s16 dv, bool clamp) { ChangeClamped(m_velocityX, dv, clamp, m_terminalX); }
void CommonSimpleObject::ChangeVelocityY(s16 dv, bool clamp) { ChangeClamped(m_velocityY, dv, clamp, m_terminalY); }

void CommonSimpleObject::ChangeVelocityXY(s16 dvx, s16 dvy, bool clamp) {
    ChangeVelocityX(dvx, clamp);
    ChangeVelocityY(dvy, clamp);
}

void CommonSimpleObject::SetTerminalVelocityX(s16 v) {
    m_terminalX = v;
    // The clamping code goes by its clamp argument and does not read this flag; owners can query
    // it through IsUsingTerminalVelocity.
    m_terminalFlag = 1;
}

void CommonSimpleObject::SetTerminalVelocityY(s16 v) {
    m_terminalY = v;
    m_terminalFlag = 1;
}

void CommonSimpleObject::SetTerminalVelocityXY(s16 vx, s16 vy) {
    SetTerminalVelocityX(vx);
    SetTerminalVelocityY(vy);
}

void CommonSimpleObject::ChangeTerminalVelocityXY(s16 dvx, s16 dvy) {
    ChangeTerminalVelocityX(dvx);
    ChangeTerminalVelocityY(dvy);
}

// The pointer is borrowed and read again in each Update, so the value must outlive its use here,
// and changing it affects the objects that share it from their next update.
void CommonSimpleObject::SetGravity(s16* g) {
    m_gravity = g;
    m_gravityRemainder = 0;
    SetFlag(kGravity, true);
}

// kGravity stays as it was; the null test in Update is what ends the pull. Velocity already gained
// is kept.
void CommonSimpleObject::ClearGravity() {
    m_gravity = nullptr;
    m_gravityRemainder = 0;
}

void CommonSimpleObject::SetFlag(u16 flag, bool on) {
    m_flags = static_cast<u16>(on ? (m_flags | flag) : (m_flags & ~flag));
}

// Without stop, a running simple sequence counts on from the new frame, while a custom one
// overwrites it at its next frame record.
void CommonSimpleObject::SetFrameNumber(u16 frame, bool stop) {
    m_frame = frame;
    if (stop)
        m_seqKind = kSeqNone;
}

// Only one earlier state is kept, so entering the same state twice makes the previous and current
// states equal.
void CommonSimpleObject::ChangeCodeState(u8 s) {
    m_prevCodeState = m_codeState;
    m_codeState = s;
}

void CommonSimpleObject::ChangeSeqCodeState(u8 s) {
    m_prevSeqState = m_seqState;
    m_seqState = s;
}

// ---- Collision rects and screen tests ----------------------------------------------

void CommonSimpleObject::GetCollisionRect(u8 rect, s16* left, s16* right, s16* top, s16* bottom,
                                          bool honourFlip) const {
    PanicUnless(rect < kRectCount, kPath, 220, "rect < 3");
    PanicUnless(!m_anim.IsNull(), kPath, 221, "object has an animation");
    Sp::ObjAnim* anim = Sp::ObjAnim::Load(0, m_anim);
    s16 l, r, t, b;
    anim->GetFrameRect(m_frame, rect, &l, &r, &t, &b);
    anim->Release();
    // The edges are offsets from the position, so mirroring negates and swaps them to keep left
    // below right. At x = 100, offsets -4 and 10 give 96 to 110 unflipped and 90 to 104 flipped.
    if (honourFlip && GetFlipH()) {
        *left = static_cast<s16>(m_x - r);
        *right = static_cast<s16>(m_x - l);
    } else {
        *left = static_cast<s16>(m_x + l);
        *right = static_cast<s16>(m_x + r);
    }
    *top = static_cast<s16>(m_y + t);
    *bottom = static_cast<s16>(m_y + b);
}

s16 CommonSimpleObject::GetCollisionRectLeft(u8 rect) const {
    s16 l, r, t, b;
    GetCollisionRect(rect, &l, &r, &t, &b, true);
    return l;
}

s16 CommonSimpleObject::GetCollisionRectRight(u8 rect) const {
    s16 l, r, t, b;
    GetCollisionRect(rect, &l, &r, &t, &b, true);
    return r;
}

s16 CommonSimpleObject::GetCollisionRectTop(u8 rect) const {
    s16 l, r, t, b;
    GetCollisionRect(rect, &l, &r, &t, &b, true);
    return t;
}

s16 CommonSimpleObject::GetCollisionRectBottom(u8 rect) const {
    s16 l, r, t, b;
    GetCollisionRect(rect, &l, &r, &t, &b, true);
    return b;
}

namespace {

bool MeetsScreen(s16 l, s16 r, s16 t, s16 b) { return RectIntersectRect(l, r, t, b, 0, 320, 0, 240); }

}  // namespace

// Margins widen the point outward: at x = -10 a right margin of 16 reaches 6, so the columns still
// meet the screen. No animation is needed, unlike IsOnScreenRect, whose rect lookup panics without
// one.
bool CommonSimpleObject::IsOnScreen(const Vec2D* scroll, s16 left, s16 top, s16 right, s16 bottom) const {
    const s16 px = static_cast<s16>(m_x + (scroll ? scroll->x : 0));
    const s16 py = static_cast<s16>(m_y + (scroll ? scroll->y : 0));
    return MeetsScreen(static_cast<s16>(px - left), static_cast<s16>(px + right), static_cast<s16>(py - top),
                       static_cast<s16>(py + bottom));
}

bool CommonSimpleObject::IsOnScreenRect(u8 rect, const Vec2D* scroll, s16 left, s16 top, s16 right, s16 bottom) const {
    s16 l, r, t, b;
    GetCollisionRect(rect, &l, &r, &t, &b, true);
    const s32 sx = scroll ? scroll->x : 0, sy = scroll ? scroll->y : 0;
    return MeetsScreen(static_cast<s16>(l + sx - left), static_cast<s16>(r + sx + right),
                       static_cast<s16>(t + sy - top), static_cast<s16>(b + sy + bottom));
}

// ---- Update and draw ---------------------------------------------------------------

void CommonSimpleObject::Update(const Vec2D* scroll, bool draw) {
    // Gravity comes first so that this update's motion already includes it. A gravity of 45 adds
    // 6144 each time, raising the velocity by 1, then by 2. No terminal velocity is applied here;
    // only the velocity calls made with clamp use one.
    if ((m_flags & kGravity) && m_gravity) {
        m_gravityRemainder += PerUpdate(*m_gravity);
        CarryPixels(m_gravityRemainder, m_velocityY);
    }
    // A flipped forward-moving object moves against both its velocities.
    const bool backward = (m_flags & kForwardVel) && (m_flags & kFlipH);
    // A velocity of 10 adds 1365 per update: three updates reach 4095, still short of a pixel, and
    // the fourth moves 1 and leaves 1364. At velocity 0 the leftover fraction waits for the next
    // motion.
    if (m_velocityX != 0) {
        const s32 d = PerUpdate(m_velocityX);
        m_xRemainder += backward ? -d : d;
        CarryPixels(m_xRemainder, m_x);
    }
    if (m_velocityY != 0) {
        const s32 d = PerUpdate(m_velocityY);
        m_yRemainder += backward ? -d : d;
        CarryPixels(m_yRemainder, m_y);
    }
    // Screen position and sequence are both brought up to date before Draw, so the picture shows
    // this update's place and frame.
    SetScreenCoords(scroll);
    StepSequence();
    if (draw)
        Draw();
}

void CommonSimpleObject::Update(bool draw) {
    const Vec2D none = {0, 0};
    Update(&none, draw);
}

void CommonSimpleObject::Draw() {
    // Saved when drawing, not when moving: after the motion of the next update these still hold
    // the place last drawn. Updates without draw leave them alone.
    m_lastX = m_x;
    m_lastY = m_y;
    if (m_anim.IsNull())
        return;
    u32 flags = 0;
    if (m_flags & kFlipH)
        flags |= Sp::ObjFrame::kFlipH;
    if (m_flags & kFlipV)
        flags |= Sp::ObjFrame::kFlipV;
    if (m_flags & kTransparent)
        flags |= Sp::ObjFrame::kSemiTransparent;
    Sp::ObjAnim* anim = Sp::ObjAnim::Load(0, m_anim);
    // The check comes before the hidden test, so a bad frame number is caught on invisible objects
    // too.
    if (m_frame >= anim->FrameCount())
        Panicf("Animation \"%s\": frame %u asked for, it has %u", m_anim.Name(), m_frame, anim->FrameCount());
    Sp::ObjFrame* frame = Sp::ObjFrame::Load(0, anim, m_frame);
    anim->Release();
    if (!(m_flags & kHidden)) {
        const Vec2D at = {m_screenX, m_screenY};
        frame->Draw(at, 0, flags, m_hardwarePriority, m_softPriority);
    }
    frame->Release();
}

// ---- Frame sequences ---------------------------------------------------------------

void CommonSimpleObject::SimpleSequence(u16 delayTicks, u16 startFrame, u16 endFrame, bool loop) {
    m_seqStartFrame = startFrame;
    m_seqEndFrame = endFrame;
    // Ticks run at 60 Hz and updates at 30, hence the halving: 8 ticks become 4 updates. A delay
    // of 0 or 1 becomes 0, which steps the frame on each update.
    m_seqDelay = static_cast<u16>(delayTicks / 2);
    m_seqLoop = loop ? 1 : 0;
    m_seqKind = kSeqSimple;
    m_seqCounter = 0;
    m_frame = startFrame;
}

void CommonSimpleObject::InitCustomSequence(const SEQUENCE* table) {
    if (!table || table[0].duration < 0)
        return;
    // Only the pointer is kept, so the table must outlive its playing. Triggers set by an earlier
    // sequence are not cleared here.
    m_seqStart = m_seqCurrent = table;
    m_seqKind = kSeqCustom;
    m_seqCounter = 0;
    m_frame = table[0].frame;
    m_seqDelay = static_cast<u16>(table[0].duration / 2);
}

bool CommonSimpleObject::IsThereASequence() const { return m_seqKind == kSeqSimple || m_seqKind == kSeqCustom; }

// A simple sequence is done once its end frame has also had its full delay; StepSequence marks
// that by a counter above the delay, which normal counting never leaves behind. A custom one is
// done as soon as it reaches a hold record, so a table that only restarts never is. With no
// sequence the answer is true.
bool CommonSimpleObject::IsSequenceDone() const {
    if (m_seqKind == kSeqSimple)
        return !m_seqLoop && m_frame == m_seqEndFrame && m_seqCounter > m_seqDelay;
    if (m_seqKind == kSeqCustom)
        return m_seqCurrent->duration == kSeqHold;
    return true;
}

bool CommonSimpleObject::SimpleSequnceIsReverse() const {
    return m_seqKind == kSeqSimple && m_seqStartFrame > m_seqEndFrame;
}

// The bounds may come in either order: frame 7 is inside both (5, 9) and (9, 5). A sequence
// holding its last frame still counts as running.
bool CommonSimpleObject::InSequence(u16 a, u16 b) const {
    if (!IsThereASequence())
        return false;
    const s16 sa = static_cast<s16>(a), sb = static_cast<s16>(b), f = static_cast<s16>(m_frame);
    const s16 lo = sa < sb ? sa : sb, hi = sa < sb ? sb : sa;
    return lo <= f && f <= hi;
}

bool CommonSimpleObject::GetSequenceTrigger(u8 n) const { return n < kTriggerCount && m_triggers[n] != 0; }

void CommonSimpleObject::SetSequenceTrigger(u8 n) {
    if (n < kTriggerCount)
        m_triggers[n] = 1;
}

void CommonSimpleObject::ClearSequenceTrigger(u8 n) {
    if (n < kTriggerCount)
        m_triggers[n] = 0;
}

// Kept: the timing below, not "a record lasts duration / 4 updates": a
// custom record of d ticks lasts max(1, ceil(floor(d / 2) / 2)) updates, each
// command takes an update of its own, and the record reached through a
// command lasts one update whatever its duration (the delay is loaded only
// when a frame record is left). The enemies' trigger timings are tuned on it.
void CommonSimpleObject::StepSequence() {
    m_seqCounter = static_cast<u16>(m_seqCounter + 1);
    if (m_seqKind == kSeqSimple) {
        if (m_seqCounter < m_seqDelay)
            return;
        m_seqCounter = 0;
        bool passed;
        if (m_seqStartFrame <= m_seqEndFrame) {
            m_frame = static_cast<u16>(m_frame + 1);
            // Frames 3 to 5 with 8 ticks: update 4 shows 4, update 8 shows 5, and update 12 steps
            // to 6, which passes the end.
            passed = m_frame > m_seqEndFrame;
        } else {
            m_frame = static_cast<u16>(m_frame - 1);
            // Going down to 0 passes the end when the frame wraps.
            passed = m_seqEndFrame != 0 ? m_frame < m_seqEndFrame : m_frame > m_seqStartFrame;
        }
        if (passed) {
            if (m_seqLoop) {
                m_frame = m_seqStartFrame;
            } else {
                m_frame = m_seqEndFrame;
                // This is the mark IsSequenceDone looks for. The next update steps past the end
                // again and restores both the frame and the mark, so the sequence stays done.
                m_seqCounter = static_cast<u16>(m_seqDelay + 1);
            }
        }
        return;
    }
    if (m_seqKind != kSeqCustom)
        return;
    const SEQUENCE& rec = *m_seqCurrent;
    switch (rec.duration) {
    case kSeqClearTrigger:
        ClearSequenceTrigger(static_cast<u8>(rec.frame & 0xFF));
        ++m_seqCurrent;
        break;
    case kSeqSetTrigger:
        SetSequenceTrigger(static_cast<u8>(rec.frame & 0xFF));
        ++m_seqCurrent;
        break;
    case kSeqGoTo:
        // The argument is a record index from the start of the table, with command records
        // counted, not an offset from this one.
        m_seqCurrent = m_seqStart + rec.frame;
        break;
    case kSeqHold:
        break;
    case kSeqRestart:
        // With records {8, 1}, {8, 2} and a restart, frames 1 and 2 first last two updates each.
        // The restart takes the fifth update, still showing 2; frame 1 then lasts one update and
        // frame 2 two again.
        m_seqCurrent = m_seqStart;
        break;
    default:
        // Together with the increment at the top, the counter grows by 2 per update here: 12 ticks
        // give a delay of 6, reached in 3 updates.
        m_seqCounter = static_cast<u16>(m_seqCounter + 1);
        m_frame = rec.frame;
        if (m_seqCounter >= m_seqDelay) {
            m_seqCounter = 0;
            // The next record is read at once for its delay, so a frame record can't be the last
            // one; a table has to end in a hold, restart or go-to.
            ++m_seqCurrent;
            m_seqDelay = static_cast<u16>(m_seqCurrent->duration >= 1 ? m_seqCurrent->duration / 2 : 0);
        }
        break;
    }
}

// ---- Object collision tests ------------------------------------------------------

bool TwoObjectCollide(const CommonSimpleObject* a, u8 rectA, const CommonSimpleObject* b, u8 rectB) {
    s16 l1, r1, t1, b1, l2, r2, t2, b2;
    // Both rects are in world pixels, so no scroll is involved. Each object needs an animation, or
    // the rect lookup panics.
    a->GetCollisionRect(rectA, &l1, &r1, &t1, &b1, true);
    b->GetCollisionRect(rectB, &l2, &r2, &t2, &b2, true);
    return RectIntersectRect(l1, r1, t1, b1, l2, r2, t2, b2);
}

bool ObjectCollideWithRect(const CommonSimpleObject* o, u8 rect, s16 l, s16 r, s16 t, s16 b) {
    s16 l1, r1, t1, b1;
    o->GetCollisionRect(rect, &l1, &r1, &t1, &b1, true);
    return RectIntersectRect(l1, r1, t1, b1, l, r, t, b);
}

bool ObjectCollideWithPoint(const CommonSimpleObject* o, u8 rect, s16 x, s16 y) {
    s16 l, r, t, b;
    o->GetCollisionRect(rect, &l, &r, &t, &b, true);
    return PtWithinRect(x, y, l, r, t, b);
}
