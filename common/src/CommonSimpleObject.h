// The sprite object every actor of the game embeds: two small state machines
// for its owner, flags, an animation and frame, a position with sub-pixel
// remainders moved by velocities in pixels per second (30 updates a second),
// gravity, draw priorities and one running frame sequence.
//
// Positions are whole world pixels; fractions of a pixel live only in the 4.12
// fixed-point remainders. Sequence durations are 60-Hz ticks.
#pragma once
#include "AmbrelTypes.h"
#include "File.h"
#include "Math.h"

struct ANIM;

class CommonSimpleObject {
public:
    // A custom frame-sequence record: a duration of 0 or more shows frame for
    // that many 60-Hz ticks; a negative duration is a command (kSeq*) with the
    // frame field as its argument.
    struct SEQUENCE {
        s16 duration;
        u16 frame;
    };
    enum SequenceCommand : s16 {
        kSeqRestart = -1,
        kSeqHold = -2,
        kSeqGoTo = -3,
        kSeqSetTrigger = -4,
        kSeqClearTrigger = -5,
    };
    enum SequenceKind : u8 { kSeqNone = 0, kSeqSimple = 1, kSeqCustom = 2 };
    enum Flags : u16 {
        kFlipH = 0x1,
        kFlipV = 0x2,
        kHidden = 0x4,
        kGravity = 0x8,
        kForwardVel = 0x10,
        kTransparent = 0x20,
    };
    enum : u8 { kTriggerCount = 8, kRectCount = 3 };

    CommonSimpleObject();
    CommonSimpleObject(u16 objectID, const char* anim, s16 x, s16 y);
    ~CommonSimpleObject();
    CommonSimpleObject(const CommonSimpleObject&) = delete;
    CommonSimpleObject& operator=(const CommonSimpleObject&) = delete;

    void DefaultVars();
    // Object ID, position (remainders cleared), frame 0 and a new animation;
    // nothing else is reset.
    void StartObject(u16 objectID, const char* anim, s16 x, s16 y);
    // Frame 0 with the running sequence stopped, then the new animation.
    void ChangeAnim(const char* anim);

    s16 GetX() const { return m_x; }
    s16 GetY() const { return m_y; }
    s16 GetLastX() const { return m_lastX; }
    s16 GetLastY() const { return m_lastY; }
    void SetX(s16 x);
    void SetY(s16 y);
    void SetXY(s16 x, s16 y);
    void ChangeX(s16 dx) { m_x = static_cast<s16>(m_x + dx); }
    void ChangeY(s16 dy) { m_y = static_cast<s16>(m_y + dy); }
    void ChangeXY(s16 dx, s16 dy);

    s32 GetScreenX() const { return m_screenX; }
    s32 GetScreenY() const { return m_screenY; }
    // The screen position (20.12) of the world position under the view's
    // whole-pixel scroll offset; a null scroll counts as none.
    void SetScreenCoords(const Vec2D* scroll);

    s16 GetVelocityX() const { return m_velocityX; }
    s16 GetVelocityY() const { return m_velocityY; }
    // Without clamp: the value, remainder cleared. With clamp: a value within
    // the terminal velocity keeps the remainder; a larger one becomes the
    // terminal velocity with its sign and clears the remainder.
    void SetVelocityX(s16 v, bool clamp);
    void SetVelocityY(s16 v, bool clamp);
    void SetVelocityXY(s16 vx, s16 vy, bool clamp);
    // Adds dv; with clamp a sum beyond the terminal velocity becomes the
    // terminal velocity signed like the step (not the sum). Remainders stay.
    void ChangeVelocityX(s16 dv, bool clamp);
    void ChangeVelocityY(s16 dv, bool clamp);
    void ChangeVelocityXY(s16 dvx, s16 dvy, bool clamp);

    s16 GetTerminalVelocityX() const { return m_terminalX; }
    s16 GetTerminalVelocityY() const { return m_terminalY; }
    void SetTerminalVelocityX(s16 v);
    void SetTerminalVelocityY(s16 v);
    void SetTerminalVelocityXY(s16 vx, s16 vy);
    void ChangeTerminalVelocityX(s16 dv) { m_terminalX = static_cast<s16>(m_terminalX + dv); }
    void ChangeTerminalVelocityY(s16 dv) { m_terminalY = static_cast<s16>(m_terminalY + dv); }
    void ChangeTerminalVelocityXY(s16 dvx, s16 dvy);
    s16 GetPrevTermVelocityX() const { return m_prevTerminalX; }
    s16 GetPrevTermVelocityY() const { return m_prevTerminalY; }
    void SetPrevTermVelocityX(s16 v) { m_prevTerminalX = v; }
    void SetPrevTermVelocityY(s16 v) { m_prevTerminalY = v; }
    void UseTerminalVelocity(bool on) { m_terminalFlag = on ? 1 : 0; }
    bool IsUsingTerminalVelocity() const { return m_terminalFlag != 0; }

    // The shared gravity (pixels per second, per second) the object falls with.
    void SetGravity(s16* g);
    void ClearGravity();
    void SetDoGravity(bool on) { SetFlag(kGravity, on); }
    bool GetDoGravity() const { return (m_flags & kGravity) != 0; }
    s32 GetGravityDecimal() const { return m_gravityRemainder; }
    // The 4.12 sub-pixel remainders of the position.
    s32 GetXDecimal() const { return m_xRemainder; }
    s32 GetYDecimal() const { return m_yRemainder; }
    // Moves the whole pixels of a 4.12 remainder whose size exceeds 4095
    // into position, toward zero; the remainder keeps its sign.
    static void CarryPixels(s32& remainder, s16& position);

    void SetFlipH(bool on) { SetFlag(kFlipH, on); }
    bool GetFlipH() const { return (m_flags & kFlipH) != 0; }
    void SetFlipV(bool on) { SetFlag(kFlipV, on); }
    bool GetFlipV() const { return (m_flags & kFlipV) != 0; }
    void SetVisible(bool on) { SetFlag(kHidden, !on); }
    bool GetVisible() const { return (m_flags & kHidden) == 0; }
    void SetForwardVel(bool on) { SetFlag(kForwardVel, on); }
    bool GetForwardVel() const { return (m_flags & kForwardVel) != 0; }
    void SetTransparency(bool on) { SetFlag(kTransparent, on); }
    bool GetTransparency() const { return (m_flags & kTransparent) != 0; }

    u16 GetObjID() const { return m_objectID; }
    u16 GetFrameNumber() const { return m_frame; }
    // With stop the running sequence ends where it is.
    void SetFrameNumber(u16 frame, bool stop);
    void SetSoftPriority(u32 p) { m_softPriority = p; }
    // Objects lower on the screen draw in front: the depth order of a screen
    // row (whole pixels) is `top` less one for every 8 rows. Only rows on the
    // screen (1-239) set an order; off it an object keeps the order it had.
    static constexpr s32 kDepthOrderTop = 29;
    static constexpr s32 DepthOrderForRow(s32 row, s32 top = kDepthOrderTop) { return top - row / 8; }
    static constexpr bool RowOnScreen(s32 row) { return row >= 1 && row <= 239; }
    // The depth order from the row of the object's screen position.
    void SetSoftPriorityFromScreenRow() {
        const s32 row = m_screenY >> FX32_SHIFT;
        if (RowOnScreen(row))
            m_softPriority = static_cast<u32>(DepthOrderForRow(row));
    }
    u32 GetSoftPriority() const { return m_softPriority; }
    void SetHardwarePriority(u32 p) { m_hardwarePriority = p; }
    u32 GetHardwarePriority() const { return m_hardwarePriority; }
    const FileRef<ANIM>& GetAnim() const { return m_anim; }

    void ChangeCodeState(u8 s);
    void ChangeSeqCodeState(u8 s);

    // Collision rect `rect` (0-2) of the current frame in world pixels; with
    // honourFlip a horizontally flipped object's rect is mirrored about x.
    // Vertical flips never mirror rects.
    void GetCollisionRect(u8 rect, s16* left, s16* right, s16* top, s16* bottom, bool honourFlip) const;
    s16 GetCollisionRectLeft(u8 rect) const;
    s16 GetCollisionRectRight(u8 rect) const;
    s16 GetCollisionRectTop(u8 rect) const;
    s16 GetCollisionRectBottom(u8 rect) const;

    // Whether the position (plus scroll) widened by the margins meets the
    // screen 0..320 x 0..240, bounds inclusive.
    bool IsOnScreen(const Vec2D* scroll, s16 left, s16 top, s16 right, s16 bottom) const;
    // The same for collision rect `rect` (flip honoured) widened by the margins.
    bool IsOnScreenRect(u8 rect, const Vec2D* scroll, s16 left, s16 top, s16 right, s16 bottom) const;

    // One update: gravity, motion, screen position, sequence step, and with
    // draw the Draw.
    void Update(const Vec2D* scroll, bool draw);
    void Update(bool draw);
    // Records the last position (hidden objects too) and, unless hidden,
    // draws the current frame on engine 0.
    void Draw();

    // Frame sequences.
    // Frames start..end (backward when start > end), each delayTicks / 2
    // updates; with loop it starts again, without it holds end.
    void SimpleSequence(u16 delayTicks, u16 startFrame, u16 endFrame, bool loop);
    // Plays a borrowed table of records; a table that starts with a command is
    // ignored and the running sequence goes on.
    void InitCustomSequence(const SEQUENCE* table);
    bool IsThereASequence() const;
    bool IsSequenceDone() const;
    bool SimpleSequnceIsReverse() const;
    bool InSequence(u16 a, u16 b) const;
    // Triggers 0-7; larger numbers read false and change nothing.
    bool GetSequenceTrigger(u8 n) const;
    void SetSequenceTrigger(u8 n);
    void ClearSequenceTrigger(u8 n);
    u8 GetSequenceKind() const { return m_seqKind; }

    // Read and written directly by the owners and the spawner.
    u8 m_codeState;
    u8 m_prevCodeState;
    u8 m_seqState;
    u8 m_prevSeqState;
    u16 m_autoStartIndex;
    u8 m_autoStartParam1, m_autoStartParam2, m_autoStartParam3;
    u16 m_autoStartParam4;

private:
    void SetFlag(u16 flag, bool on);
    void ReplaceAnim(const char* anim);
    void StepSequence();

    u16 m_flags;
    FileRef<ANIM> m_anim;
    u16 m_frame;
    u16 m_objectID;
    s16 m_x, m_y;
    s16 m_lastX, m_lastY;
    s32 m_screenX, m_screenY;
    s16 m_velocityX, m_velocityY;
    s16 m_terminalX, m_terminalY;
    s16 m_prevTerminalX, m_prevTerminalY;
    u8 m_terminalFlag;
    u8 m_seqKind;
    u16 m_seqStartFrame, m_seqEndFrame;
    u16 m_seqDelay;
    u8 m_seqLoop;
    u16 m_seqCounter;
    u8 m_triggers[kTriggerCount];
    const SEQUENCE* m_seqStart;
    const SEQUENCE* m_seqCurrent;
    s16* m_gravity;
    s32 m_gravityRemainder, m_xRemainder, m_yRemainder;
    u32 m_softPriority;
    u32 m_hardwarePriority;
};

// The collision tests of sprite objects, flips honoured, bounds inclusive.
bool TwoObjectCollide(const CommonSimpleObject* a, u8 rectA, const CommonSimpleObject* b, u8 rectB);
bool ObjectCollideWithRect(const CommonSimpleObject* o, u8 rect, s16 l, s16 r, s16 t, s16 b);
bool ObjectCollideWithPoint(const CommonSimpleObject* o, u8 rect, s16 x, s16 y);
