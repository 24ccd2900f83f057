// A scrolling background: one Sp::BgLayer with the rooms, rects and
// autostart records of its LAYER file, the camera operations, the scroll
// limits of the active (or a locked) room, and the autostart trigger that
// hands each record to a callback when its point comes near the view.
//
// Scroll offsets are whole pixels (not fx32): the amount added to a layer
// position to give its screen position, so minus the view's top-left corner.
#pragma once
#include "AmbrelTypes.h"
#include "File.h"
#include "Math.h"
#include "SpBgLayer.h"

class CommonSimpleObject;

// The records as the LAYER file stores them, little-endian.
struct AUTOSTART {
    u8 unused0;
    u8 param1, param2, param3;
    u16 param4;
    u16 flags;  // 0x10 start flipped horizontally, 0x20 vertically
    u16 unused8, unused10;
    u16 anim;  // index into the resource names of the object's animation
    u16 objectType;
    s16 x, y;  // the trigger point
};
struct ROOMDATA {
    u16 left, top, right, bottom;
};
struct RECTDATA {
    u16 left, top, right, bottom;
    u16 data[4];  // copied, not interpreted here
};
static_assert(sizeof(AUTOSTART) == 20, "AUTOSTART is 20 bytes in the file");
static_assert(sizeof(ROOMDATA) == 8, "ROOMDATA is 8 bytes in the file");
static_assert(sizeof(RECTDATA) == 16, "RECTDATA is 16 bytes in the file");

class CommonScrollLayer {
public:
    // Called with the record, its index and the user pointer when an
    // autostart triggers; the result is not used.
    typedef int (*AutoStartCallback)(const AUTOSTART* record, u16 index, void* user);
    enum : u32 { kTrackedAutoStarts = 256, kNoRect = 255 };

    CommonScrollLayer();
    CommonScrollLayer(u32 engine, u32 bg, const char* fileName);
    ~CommonScrollLayer();
    CommonScrollLayer(const CommonScrollLayer&) = delete;
    CommonScrollLayer& operator=(const CommonScrollLayer&) = delete;

    // Shows the file on the background and takes its tables; the callback,
    // user, offset, room lock and autostart bits are kept.
    void LoadLayer(u32 engine, u32 bg, const char* fileName);

    void SetPriority(u8 p) { m_priority = p; }
    u8 GetPriority() const { return m_priority; }
    void SetAutoStartCallback(AutoStartCallback cb, void* user) {
        m_callback = cb;
        m_user = user;
    }

    // Ignored unless index < GetRoomCount().
    void SetActiveRoom(u8 index);
    u8 GetActiveRoom() const { return m_activeRoom; }
    u8 GetRoomCount() const { return m_roomCount; }
    u8 GetRectCount() const { return m_rectCount; }
    // Copies of a record; an index past the count leaves the outputs alone.
    void GetRoomData(u8 index, ROOMDATA* out) const;
    void GetRoomData(u8 index, u16* left, u16* top, u16* right, u16* bottom) const;
    void GetRectData(u8 index, RECTDATA* out) const;
    void GetRectData(u8 index, u16* left, u16* top, u16* right, u16* bottom, u16* d0, u16* d1, u16* d2, u16* d3) const;
    u16 GetRoomLength() const;
    u16 GetRoomTop() const;

    void SetRoomLock(bool on);
    bool GetRoomLock() const { return m_roomLock != 0; }
    void SetLockedRoomStartX(u16 v) { m_lockedLeft = v; }
    void SetLookedRoomEndX(u16 v) { m_lockedRight = v; }
    // Kept: sets the locked top, not the bottom; the arena locks of the
    // platformer call it for their top edge.
    void SetLockedRoomEndY(u16 v) { m_lockedTop = v; }
    // The locked bounds as they stand (the arena limits read them back).
    u16 GetLockedRoomStartX() const { return m_lockedLeft; }
    u16 GetLockedRoomEndX() const { return m_lockedRight; }
    u16 GetLockedRoomTop() const { return m_lockedTop; }

    void SetAutoStartOffset(s16 v) { m_autoStartOffset = v; }
    s16 GetAutoStartOffset() const { return m_autoStartOffset; }
    u16 GetAutoStartCount() const { return m_autoStartCount; }
    void GetAutoStartData(u16 index, AUTOSTART* out) const;
    // One bit each for indexes 0-255; larger ones read false and set nothing.
    bool GetAutoStartState(u16 index) const;  // true = armed
    void SetAutoStartState(u16 index, bool armed);
    bool GetAutoStartRestartState(u16 index) const;  // true = may start
    void SetAutoStartRestartState(u16 index, bool allowed);
    void ClearAllAutoStarts();

    // The first rect in file order that holds the point or meets the box
    // (bounds inclusive), else kNoRect.
    u8 GetCollisionRectNum(s16 x, s16 y) const;
    u8 GetCollisionRectNum(const CommonSimpleObject* o) const;
    u8 GetCollisionRectNum(s16 left, s16 right, s16 top, s16 bottom) const;
    u8 GetCollisionRectNum(const CommonSimpleObject* o, u8 rect) const;
    // Whether a rect matched; out holds the first match (with none, the last
    // rect tested; with no rects it is untouched).
    bool GetCollisionRect(RECTDATA* out, s16 x, s16 y) const;
    bool GetCollisionRect(RECTDATA* out, const CommonSimpleObject* o) const;
    bool GetCollisionRect(RECTDATA* out, s16 left, s16 right, s16 top, s16 bottom) const;
    bool GetCollisionRect(RECTDATA* out, const CommonSimpleObject* o, u8 rect) const;

    // Limits (may change the caller's offset), store, autostarts, draw.
    void Update(Vec2D* offset, bool draw, bool limits, bool autostarts);
    void Draw();
    void CheckScrollLimits(Vec2D* offset) const;
    void CheckForAutoStarts();

    void CenterOnObject(Vec2D* offset, const CommonSimpleObject* o, bool unused, bool smooth);
    // The rect's centre in the middle of the screen.
    void CenterOnRect(u8 index, Vec2D* offset, bool draw);
    void CenterMiddleActiveRoom(Vec2D* offset, bool draw);
    void CenterTopLeftActiveRoom(Vec2D* offset, bool draw);

    fx32 GetScrollX() const { return m_scrollX; }
    fx32 GetScrollY() const { return m_scrollY; }
    Sp::BgLayer& GetBgLayer() { return m_layer; }

private:
    ROOMDATA Room(u8 index) const;
    RECTDATA Rect(u8 index) const;
    AUTOSTART AutoStart(u16 index) const;
    void Bounds(s16* left, s16* top, s16* right, s16* bottom) const;

    AutoStartCallback m_callback;
    void* m_user;
    u8 m_restartBits[kTrackedAutoStarts / 8];
    u8 m_roomLock;
    u16 m_lockedLeft, m_lockedTop, m_lockedRight, m_lockedBottom;
    Sp::BgLayer m_layer;
    FileRef<LAYER> m_file;
    const u8* m_rooms;
    const u8* m_rects;
    const u8* m_autostarts;
    u8 m_activeRoom;
    u8 m_roomCount, m_rectCount;
    u16 m_autoStartCount;
    u8 m_priority;
    fx32 m_scrollX, m_scrollY;
    s16 m_autoStartOffset;
    u8 m_armedBits[kTrackedAutoStarts / 8];
};
