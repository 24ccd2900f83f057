/*
 * Shows a LAYER file on a background and keeps pointers to the room, rect and autostart tables
 * inside the file's bytes, decoding a record afresh on each access. Camera calls work out a
 * whole-pixel offset and finish in Update, which can clamp it to the room, stores it as fx32,
 * fires autostarts and draws. Draw and the autostart check read the stored scroll rather than the
 * caller's offset, so a new offset takes effect only through Update. The table pointers depend on
 * the file held in m_file and are replaced together with it by LoadLayer.
 */
#include "CommonScrollLayer.h"

#include <cstring>

#include "CommonFunctions.h"
#include "CommonSimpleObject.h"
#include "LittleEndian.h"
#include "SpLayerFile.h"

namespace {

// Cuts a value to 16 bits and reads it as signed, so an unsigned file coordinate such as 0xFFF0
// compares as -16.
s16 S16(int v) { return static_cast<s16>(v); }

// Bits are numbered from the lowest bit of each byte: index 10 is bit 2 of byte 1. There is no
// range check, so callers must keep i below kTrackedAutoStarts.
bool BitSet(const u8* bits, u16 i) { return (bits[i >> 3] >> (i & 7)) & 1; }
void PutBit(u8* bits, u16 i, bool on) {
    if (on)
        bits[i >> 3] = static_cast<u8>(bits[i >> 3] | 1u << (i & 7));
    else
        bits[i >> 3] = static_cast<u8>(bits[i >> 3] & ~(1u << (i & 7)));
}

}  // namespace

CommonScrollLayer::CommonScrollLayer()
    : m_callback(nullptr),
      m_user(nullptr),
      m_roomLock(0),
      m_lockedLeft(0),
      m_lockedTop(0),
      m_lockedRight(0),
      m_lockedBottom(0),
      m_rooms(nullptr),
      m_rects(nullptr),
      m_autostarts(nullptr),
      m_activeRoom(0),
      m_roomCount(0),
      m_rectCount(0),
      m_autoStartCount(0),
      m_priority(0),
      m_scrollX(0),
      m_scrollY(0),
      m_autoStartOffset(32) {
    // The two bit arrays are not in the initializer list; this call gives them their first values.
    ClearAllAutoStarts();
}

CommonScrollLayer::CommonScrollLayer(u32 engine, u32 bg, const char* fileName) : CommonScrollLayer() {
    LoadLayer(engine, bg, fileName);
}

CommonScrollLayer::~CommonScrollLayer() { m_file.Reset(); }

void CommonScrollLayer::LoadLayer(u32 engine, u32 bg, const char* fileName) {
    m_layer.Init(engine, bg, FileManager::MakeRef<LAYER>(fileName), 0, 1024);
    MtxFx22 identity;
    MTX_Identity22(&identity);
    // The layer itself starts at scroll 0, but m_scrollX and m_scrollY are not reset, so a Draw
    // without an Update first brings back the former scroll.
    m_layer.SetTransform(identity, Vec2D{0, 0}, 0);
    m_file = m_layer.GetFile();
    // The tables as the layer's checked reader found them inside the file.
    const Sp::LayerInfo& info = m_layer.GetInfo();
    m_autostarts = m_file.Bytes() + info.autostartsAt;
    m_rooms = m_file.Bytes() + info.roomsAt;
    m_rects = m_file.Bytes() + info.rectsAt;
    m_roomCount = static_cast<u8>(info.rooms);
    m_rectCount = static_cast<u8>(info.rects);
    m_autoStartCount = info.autostarts;
    // This must follow the new room count, which the index is checked against. For a file without
    // rooms the call changes nothing and the former index stays, which is why users of the active
    // room test m_roomCount first.
    SetActiveRoom(0);
}

// ---- Records -----------------------------------------------------------------------

ROOMDATA CommonScrollLayer::Room(u8 index) const {
    // The index is not checked here; callers compare it with m_roomCount. With 8-byte records,
    // room 2 starts at byte 16 of the table.
    const u8* p = m_rooms + Sp::kRoomBytes * index;
    return ROOMDATA{ReadLE16(p), ReadLE16(p + 2), ReadLE16(p + 4), ReadLE16(p + 6)};
}

RECTDATA CommonScrollLayer::Rect(u8 index) const {
    const u8* p = m_rects + Sp::kRectBytes * index;
    RECTDATA r;
    r.left = ReadLE16(p);
    r.top = ReadLE16(p + 2);
    r.right = ReadLE16(p + 4);
    r.bottom = ReadLE16(p + 6);
    for (int i = 0; i < 4; ++i)
        r.data[i] = ReadLE16(p + 8 + 2 * i);
    return r;
}

AUTOSTART CommonScrollLayer::AutoStart(u16 index) const {
    AUTOSTART a;
    // Copying into a local puts no alignment demand on the file bytes. Unlike Room and Rect, this
    // takes the fields in the machine's own byte order, so it relies on a little-endian target and
    // on the struct matching the file layout.
    std::memcpy(&a, m_autostarts + Sp::kAutostartBytes * index, sizeof a);
    return a;
}

void CommonScrollLayer::SetActiveRoom(u8 index) {
    if (index < m_roomCount)
        m_activeRoom = index;
}

void CommonScrollLayer::GetRoomData(u8 index, ROOMDATA* out) const {
    if (index < m_roomCount)
        *out = Room(index);
}

void CommonScrollLayer::GetRoomData(u8 index, u16* left, u16* top, u16* right, u16* bottom) const {
    if (index >= m_roomCount)
        return;
    const ROOMDATA r = Room(index);
    *left = r.left, *top = r.top, *right = r.right, *bottom = r.bottom;
}

void CommonScrollLayer::GetRectData(u8 index, RECTDATA* out) const {
    if (index < m_rectCount)
        *out = Rect(index);
}

void CommonScrollLayer::GetRectData(u8 index, u16* left, u16* top, u16* right, u16* bottom, u16* d0, u16* d1, u16* d2,
                                    u16* d3) const {
    if (index >= m_rectCount)
        return;
    const RECTDATA r = Rect(index);
    *left = r.left, *top = r.top, *right = r.right, *bottom = r.bottom;
    *d0 = r.data[0], *d1 = r.data[1], *d2 = r.data[2], *d3 = r.data[3];
}

// A layer without rooms has no active room: its length and top read 0.
u16 CommonScrollLayer::GetRoomLength() const { return m_roomCount ? Room(m_activeRoom).right : 0; }
u16 CommonScrollLayer::GetRoomTop() const { return m_roomCount ? Room(m_activeRoom).top : 0; }

// Locking takes a snapshot of the active room, so a later SetActiveRoom does not move the locked
// bounds. Single edges must be adjusted after this call, since locking again overwrites them.
// Without rooms the lock still engages, with whatever bounds were stored before.
void CommonScrollLayer::SetRoomLock(bool on) {
    m_roomLock = on ? 1 : 0;
    if (on && m_roomCount) {
        const ROOMDATA r = Room(m_activeRoom);
        m_lockedLeft = r.left, m_lockedTop = r.top, m_lockedRight = r.right, m_lockedBottom = r.bottom;
    }
}

void CommonScrollLayer::GetAutoStartData(u16 index, AUTOSTART* out) const {
    if (index < m_autoStartCount)
        *out = AutoStart(index);
}

// The bit is stored inverted: set means the record has fired and is waiting to be armed again.
bool CommonScrollLayer::GetAutoStartState(u16 index) const {
    return index < kTrackedAutoStarts && !BitSet(m_armedBits, index);
}

void CommonScrollLayer::SetAutoStartState(u16 index, bool armed) {
    if (index < kTrackedAutoStarts)
        PutBit(m_armedBits, index, !armed);
}

// Also inverted: a set bit bars the record from starting.
bool CommonScrollLayer::GetAutoStartRestartState(u16 index) const {
    return index < kTrackedAutoStarts && !BitSet(m_restartBits, index);
}

void CommonScrollLayer::SetAutoStartRestartState(u16 index, bool allowed) {
    if (index < kTrackedAutoStarts)
        PutBit(m_restartBits, index, !allowed);
}

// Because both bit sets are inverted, zeroing them arms every tracked record and allows it to
// start.
void CommonScrollLayer::ClearAllAutoStarts() {
    std::memset(m_armedBits, 0, sizeof m_armedBits);
    std::memset(m_restartBits, 0, sizeof m_restartBits);
}

// ---- Rect queries ------------------------------------------------------------------

bool CommonScrollLayer::GetCollisionRect(RECTDATA* out, s16 left, s16 right, s16 top, s16 bottom) const {
    for (u8 i = 0; i < m_rectCount; ++i) {
        *out = Rect(i);
        // The helpers take left, right, top, bottom while the record stores left, top, right,
        // bottom. All are 16-bit values, so the compiler would not notice a mix-up.
        if (RectIntersectRect(left, right, top, bottom, S16(out->left), S16(out->right), S16(out->top),
                              S16(out->bottom)))
            return true;
    }
    return false;
}

bool CommonScrollLayer::GetCollisionRect(RECTDATA* out, s16 x, s16 y) const {
    for (u8 i = 0; i < m_rectCount; ++i) {
        *out = Rect(i);
        if (PtWithinRect(x, y, S16(out->left), S16(out->right), S16(out->top), S16(out->bottom)))
            return true;
    }
    return false;
}

bool CommonScrollLayer::GetCollisionRect(RECTDATA* out, const CommonSimpleObject* o) const {
    return GetCollisionRect(out, o->GetX(), o->GetY());
}

bool CommonScrollLayer::GetCollisionRect(RECTDATA* out, const CommonSimpleObject* o, u8 rect) const {
    s16 l, r, t, b;
    o->GetCollisionRect(rect, &l, &r, &t, &b, true);
    return GetCollisionRect(out, l, r, t, b);
}

// The count is a u8, so the highest index returned is 254 and cannot be confused with kNoRect,
// 255.
u8 CommonScrollLayer::GetCollisionRectNum(s16 x, s16 y) const {
    for (u8 i = 0; i < m_rectCount; ++i) {
        const RECTDATA r = Rect(i);
        if (PtWithinRect(x, y, S16(r.left), S16(r.right), S16(r.top), S16(r.bottom)))
            return i;
    }
    return kNoRect;
}

u8 CommonScrollLayer::GetCollisionRectNum(const CommonSimpleObject* o) const {
    return GetCollisionRectNum(o->GetX(), o->GetY());
}

u8 CommonScrollLayer::GetCollisionRectNum(s16 left, s16 right, s16 top, s16 bottom) const {
    for (u8 i = 0; i < m_rectCount; ++i) {
        const RECTDATA r = Rect(i);
        if (RectIntersectRect(left, right, top, bottom, S16(r.left), S16(r.right), S16(r.top), S16(r.bottom)))
            return i;
    }
    return kNoRect;
}

u8 CommonScrollLayer::GetCollisionRectNum(const CommonSimpleObject* o, u8 rect) const {
    s16 l, r, t, b;
    o->GetCollisionRect(rect, &l, &r, &t, &b, true);
    return GetCollisionRectNum(l, r, t, b);
}

// ---- Update ------------------------------------------------------------------------

void CommonScrollLayer::Update(Vec2D* offset, bool draw, bool limits, bool autostarts) {
    if (limits)
        CheckScrollLimits(offset);
    // One pixel is 4096 in fx32, so an offset of -5 is stored as -20480. The shift is done
    // unsigned to avoid left-shifting a negative number. Storing after the clamp gives the
    // autostart check and Draw the limited position.
    m_scrollX = static_cast<fx32>(static_cast<u32>(offset->x) << 12);
    m_scrollY = static_cast<fx32>(static_cast<u32>(offset->y) << 12);
    if (autostarts)
        CheckForAutoStarts();
    if (draw)
        Draw();
}

void CommonScrollLayer::Draw() {
    MtxFx22 identity;
    MTX_Identity22(&identity);
    m_layer.SetTransform(identity, Vec2D{m_scrollX, m_scrollY}, 0);
    m_layer.Draw(m_priority, 0);
}

void CommonScrollLayer::Bounds(s16* left, s16* top, s16* right, s16* bottom) const {
    if (m_roomLock) {
        *left = S16(m_lockedLeft), *top = S16(m_lockedTop), *right = S16(m_lockedRight), *bottom = S16(m_lockedBottom);
        return;
    }
    // With the lock off there must be an active room; CheckScrollLimits makes sure of that before
    // it calls.
    const ROOMDATA r = Room(m_activeRoom);
    *left = S16(r.left), *top = S16(r.top), *right = S16(r.right), *bottom = S16(r.bottom);
}

void CommonScrollLayer::CheckScrollLimits(Vec2D* offset) const {
    // Without rooms (and no lock) there is nothing to keep the view in.
    if (!m_roomLock && m_roomCount == 0)
        return;
    s16 left, top, right, bottom;
    Bounds(&left, &top, &right, &bottom);
    // Left first, then right: a room narrower than the screen ends up with its
    // right edge at the screen's right edge.
    if (S16(offset->x) >= S16(-left))
        offset->x = S16(-left);
    // For a room from 0 to 1000, x ends up between -680 and 0.
    if (S16(offset->x) <= S16(320 - right))
        offset->x = S16(320 - right);
    // The vertical order matters in the same way: a room from 0 to 200 first gets y = 0, then 40,
    // which puts its bottom edge at the screen's bottom.
    if (S16(offset->y) >= S16(-top))
        offset->y = S16(-top);
    if (S16(offset->y) <= S16(240 - bottom))
        offset->y = S16(240 - bottom);
}

void CommonScrollLayer::CheckForAutoStarts() {
    const s16 margin = m_autoStartOffset;
    // Negating the scroll gives the view's corner in layer pixels. With an offset of -100 and a
    // margin of 32, left is 68 and right is 68 + 64 + 320 = 452.
    s16 left = S16(-(m_scrollX / 4096) - margin);
    s16 right = S16(left + 2 * margin + 320);
    s16 top = S16(-(m_scrollY / 4096) - margin);
    s16 bottom = S16(top + 2 * margin + 240);
    // Clipped to the active room, never to the locked bounds.
    if (m_roomCount) {
        const ROOMDATA r = Room(m_activeRoom);
        left = left > S16(r.left) ? left : S16(r.left);
        // Once the window reaches the room's right edge the bound becomes one pixel past it; a
        // window ending earlier keeps its own bound. The bottom works alike.
        right = right < S16(r.right) ? right : S16(r.right + 1);
        top = top > S16(r.top) ? top : S16(r.top);
        bottom = bottom < S16(r.bottom) ? bottom : S16(r.bottom + 1);
    }
    // The area for arming again is wider than the trigger area by this much on each side, so a
    // point at the border does not fire over and over as the view shakes. With a margin of 32 and
    // no clipping, a record fires within 32 pixels of the view and is armed again beyond 48.
    const s16 half = S16(margin / 2);
    // Records past the bit sets' 256 have no state: they never trigger.
    const u16 count = m_autoStartCount < kTrackedAutoStarts ? m_autoStartCount : u16(kTrackedAutoStarts);
    for (u16 i = 0; i < count; ++i) {
        // A barred record is skipped entirely: it neither fires nor gets armed again, so its armed
        // bit stays as it was.
        if (BitSet(m_restartBits, i))
            continue;
        const AUTOSTART a = AutoStart(i);
        if (!BitSet(m_armedBits, i)) {
            // Without a callback nothing is disarmed, so records in view are still armed when one
            // is set later.
            if (m_callback && PtWithinRect(a.x, a.y, left, right, top, bottom)) {
                // Disarmed before the call: the callback may arm it again.
                PutBit(m_armedBits, i, true);
                // The pointer leads into the file's bytes, not to the local copy, so it does not
                // dangle when this loop moves on. No bit of this record is written after the call,
                // so a callback that bars a restart has the last word.
                m_callback(reinterpret_cast<const AUTOSTART*>(m_autostarts + Sp::kAutostartBytes * i), i, m_user);
            }
        } else if (!PtWithinRect(a.x, a.y, S16(left - half), S16(right + half), S16(top - half), S16(bottom + half))) {
            PutBit(m_armedBits, i, false);
        }
    }
}

// ---- Camera --------------------------------------------------------------------------

void CommonScrollLayer::CenterOnObject(Vec2D* offset, const CommonSimpleObject* o, bool, bool smooth) {
    const s16 tx = S16(160 - o->GetX()), ty = S16(120 - o->GetY());
    const int dx = tx - offset->x, dy = ty - offset->y;
    // The view glides only while both axes are more than 3 pixels off; otherwise both go straight
    // to the target. A gap of at least 4 means the step of 4 cannot overshoot.
    if (smooth && (dx > 3 || dx < -3) && (dy > 3 || dy < -3)) {
        offset->x += dx > 0 ? 4 : -4;
        offset->y += dy > 0 ? 4 : -4;
    } else {
        offset->x = tx;
        offset->y = ty;
    }
    Update(offset, true, true, true);
}

void CommonScrollLayer::CenterOnRect(u8 index, Vec2D* offset, bool draw) {
    if (index < m_rectCount) {
        // The rect's centre goes to the screen's centre (160, 120); halves
        // truncate toward zero.
        const RECTDATA r = Rect(index);
        // A rect from 100 to 201 gives 160 - 100 - 50 = 10.
        offset->x = S16(160 - S16(r.left) - (S16(r.right) - S16(r.left)) / 2);
        offset->y = S16(120 - S16(r.top) - (S16(r.bottom) - S16(r.top)) / 2);
    }
    // An index past the count leaves the offset as the caller passed it, yet the update still runs
    // and may clamp it.
    Update(offset, draw, true, true);
}

void CommonScrollLayer::CenterMiddleActiveRoom(Vec2D* offset, bool draw) {
    if (m_roomCount) {
        const ROOMDATA r = Room(m_activeRoom);
        offset->x = S16((r.left + r.right) / 2);
        offset->y = S16((r.top + r.bottom) / 2);
    }
    Update(offset, draw, true, true);
}

void CommonScrollLayer::CenterTopLeftActiveRoom(Vec2D* offset, bool draw) {
    if (m_roomCount) {
        const ROOMDATA r = Room(m_activeRoom);
        offset->x = S16(r.left);
        offset->y = S16(r.top);
    }
    // Without rooms the caller's offset is used unchanged, and autostarts and the optional drawing
    // still follow.
    Update(offset, draw, true, true);
}
