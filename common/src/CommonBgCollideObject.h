// A sprite object that collides with the level's 16 x 16-pixel collision
// cells: point and edge queries on its background box (a collision rect of
// the current frame) and the per-update response that walks it along hills,
// lands it on one-way platforms and pushes it out of solid cells.
#pragma once
#include "CommonSimpleObject.h"
#include "SpCollisionLayer.h"

class CommonBgCollideObject : public CommonSimpleObject {
public:
    // Sides of the background box, as GetPercentOnSide and
    // SetupPriorityArray number them.
    enum Side : u8 { kSideBottom = 0, kSideRight = 1, kSideLeft = 2, kSideTop = 3 };
    // Edge-test flags: test the box's own edge row or column instead of the
    // one outside it; sample only the object's own point.
    enum TouchFlags : u8 { kTouchOnEdge = 1, kTouchPointOnly = 2 };

    CommonBgCollideObject();
    CommonBgCollideObject(u16 objectID, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer);
    ~CommonBgCollideObject();

    void DefaultVarsBG();

    void InitCollisionLayer(Sp::CollisionLayer* layer) { m_layer = layer; }
    Sp::CollisionLayer* GetCollisionLayer() const { return m_layer; }
    void SetCollisionRect(u8 rect) { m_collisionRect = rect; }
    void SetIgnoreDist(u16 d) { m_ignoreDist = d; }
    u16 GetIgnoreDist() const { return m_ignoreDist; }
    void UseSimpleCollisions(bool on) { m_simpleCollisions = on ? 1 : 0; }
    bool IsUsingSimpleCollisions() const { return m_simpleCollisions != 0; }

    // Refreshes the cached box from the collision rect, flip honoured.
    void SetCollisionData();
    s16 GetBoxLeft() const { return m_boxLeft; }
    s16 GetBoxRight() const { return m_boxRight; }
    s16 GetBoxTop() const { return m_boxTop; }
    s16 GetBoxBottom() const { return m_boxBottom; }
    s16 GetObjectBottomY();
    s16 GetObjectCenterX();

    // The type of the cell holding the point; 0 without a layer.
    u16 TouchAt(s16 x, s16 y) const;
    // The 72-byte type record of a type id, or null without a layer or for an
    // id the type set has no record of.
    const u8* GetDataFromType(u16 type) const;
    const u8* TouchAtData(s16 x, s16 y) const { return GetDataFromType(TouchAt(x, y)); }

    // The first non-zero type along one side of the box (refreshed first).
    u16 TouchTop(u8 flags);
    u16 TouchBottom(u8 flags);
    u16 TouchLeft(u8 flags);
    u16 TouchRight(u8 flags);
    u16 TouchOn();
    u16 TouchBottomRight();
    u16 TouchBottomLeft();
    u16 TouchTopRight();
    u16 TouchTopLeft();
    const u8* TouchTopData(u8 flags) { return GetDataFromType(TouchTop(flags)); }
    const u8* TouchBottomData(u8 flags) { return GetDataFromType(TouchBottom(flags)); }
    const u8* TouchLeftData(u8 flags) { return GetDataFromType(TouchLeft(flags)); }
    const u8* TouchRightData(u8 flags) { return GetDataFromType(TouchRight(flags)); }
    const u8* TouchOnData() { return GetDataFromType(TouchOn()); }
    const u8* TouchBottomRightData() { return GetDataFromType(TouchBottomRight()); }
    const u8* TouchBottomLeftData() { return GetDataFromType(TouchBottomLeft()); }
    const u8* TouchTopRightData() { return GetDataFromType(TouchTopRight()); }
    const u8* TouchTopLeftData() { return GetDataFromType(TouchTopLeft()); }

    // The background response of one update, after the object moved: hills
    // (when both masks are given), one-way platforms, then the solid sides.
    // True when a solid side pushed the object.
    bool GenericDoCollideHill(const u16* solidTypes, u8 solidCount, const u16* platformTypes, u8 platformCount,
                              u16 hillMaskA, u16 hillMaskB);
    // One side's push-out, only when the object moved toward that side since
    // its last draw; true when it pushed.
    bool TopSolidCheck(const u16* types, u8 count);
    bool BottomSolidCheck(const u16* types, u8 count);
    bool LeftSolidCheck(const u16* types, u8 count);
    bool RightSolidCheck(const u16* types, u8 count);
    // How much of one side of the cached box lies in the listed types.
    u8 GetPercentOnSide(u8 side, const u16* types, u8 count) const;
    // The four sides by decreasing contact, two bits each, first in bits 0-1.
    u8 SetupPriorityArray(const u16* types, u8 count) const;

    // Slope helpers of AngledCollideHill.
    static s16 GetCollisionBoxCenterX(s16 a, s16 b);
    static s16 GetCollisionBoxCenterY(s16 a, s16 b);
    static s16 GetLineSlope(s16 x1, s16 y1, s16 x2, s16 y2);
    bool AngledCollideHill(const CommonSimpleObject* other, bool onEdge);

private:
    u16 HillKinds(const u8* record) const;
    u16 SampleRow(s16 y, bool pointOnly);
    u16 SampleColumn(s16 x, bool pointOnly);

    u8 m_collisionRect;
    s16 m_boxLeft, m_boxRight, m_boxTop, m_boxBottom;
    Sp::CollisionLayer* m_layer;
    u16 m_ignoreDist;
    u8 m_simpleCollisions;
};
