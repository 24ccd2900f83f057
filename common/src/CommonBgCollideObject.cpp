/*
 * Tests an object's collision box against a map layer of 16-pixel cells and moves the object out
 * of what it hits. The edge tests reload the box, sample points through TouchAt and return the
 * first nonzero type; the solid checks look that type up in a caller's list and push the object to
 * a cell boundary. GenericDoCollideHill runs hills, then platforms, then solid sides. The m_box
 * fields are a cached copy, so after a move SetCollisionData has to run before they are read
 * again. AngledCollideHill doesn't use the layer but a line between two rectangles of another
 * object.
 */
#include "CommonBgCollideObject.h"

#include "LittleEndian.h"

namespace {

bool InList(u16 t, const u16* types, u8 count) {
    // A null list matches nothing. Type 0, which TouchAt also returns without a layer, gets no
    // special case, so a list holding 0 would match there.
    if (!types)
        return false;
    for (u8 i = 0; i < count; ++i)
        if (types[i] == t)
            return true;
    return false;
}

s16 S16(int v) { return static_cast<s16>(v); }

// One pixel outside an edge toward the origin, but never below 0 from 0.
s16 Before(s16 v) { return v == 0 ? v : S16(v - 1); }

}  // namespace

CommonBgCollideObject::CommonBgCollideObject() { DefaultVarsBG(); }

CommonBgCollideObject::CommonBgCollideObject(u16 objectID, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer)
    : CommonSimpleObject(objectID, anim, x, y) {
    // Defaults come first because they null m_layer; run after InitCollisionLayer, they would undo
    // any layer it had set.
    DefaultVarsBG();
    InitCollisionLayer(layer);
}

CommonBgCollideObject::~CommonBgCollideObject() {}

void CommonBgCollideObject::DefaultVarsBG() {
    m_collisionRect = 0;
    m_boxLeft = m_boxRight = m_boxTop = m_boxBottom = 0;
    m_layer = nullptr;
    m_ignoreDist = 128;
    m_simpleCollisions = 0;
}

void CommonBgCollideObject::SetCollisionData() {
    GetCollisionRect(m_collisionRect, &m_boxLeft, &m_boxRight, &m_boxTop, &m_boxBottom, true);
}

s16 CommonBgCollideObject::GetObjectBottomY() {
    SetCollisionData();
    return m_boxBottom;
}

s16 CommonBgCollideObject::GetObjectCenterX() {
    SetCollisionData();
    // Added as int, so two large edges can't overflow s16; 10 and 25 give 17.
    return S16((m_boxLeft + m_boxRight) / 2);
}

u16 CommonBgCollideObject::TouchAt(s16 x, s16 y) const {
    if (!m_layer)
        return 0;
    // Coordinates go to the map unsigned: a negative one lies far outside it
    // and finds type 0.
    return m_layer->GetTypeID(static_cast<u16>(x), static_cast<u16>(y));
}

const u8* CommonBgCollideObject::GetDataFromType(u16 type) const {
    if (!m_layer)
        return nullptr;
    // Only the low 8 bits choose the record, so types 0x003 and 0x103 share one.
    return m_layer->GetTypeRecord(type & 0xFF);
}

// ---- Edge tests ------------------------------------------------------------------

u16 CommonBgCollideObject::SampleRow(s16 y, bool pointOnly) {
    // The object's own X goes first, and the first nonzero type ends the search, so a type found
    // there hides others along the row.
    if (u16 t = TouchAt(GetX(), y))
        return t;
    if (pointOnly || m_simpleCollisions)
        return 0;
    if (u16 t = TouchAt(m_boxLeft, y))
        return t;
    if (u16 t = TouchAt(m_boxRight, y))
        return t;
    // Steps of 15 can't jump over a 16-pixel cell: a box from 0 to 40 adds x 15 and 30. When the
    // edges are less than 16 apart, the two ends already cover the cells the row crosses.
    if (m_boxRight - m_boxLeft >= 16)
        for (int x = m_boxLeft + 15; x <= m_boxRight; x += 15)
            if (u16 t = TouchAt(S16(x), y))
                return t;
    return 0;
}

u16 CommonBgCollideObject::SampleColumn(s16 x, bool pointOnly) {
    if (u16 t = TouchAt(x, GetY()))
        return t;
    if (pointOnly || m_simpleCollisions)
        return 0;
    if (u16 t = TouchAt(x, m_boxTop))
        return t;
    if (u16 t = TouchAt(x, m_boxBottom))
        return t;
    if (m_boxBottom - m_boxTop >= 16)
        for (int y = m_boxTop + 15; y <= m_boxBottom; y += 15)
            if (u16 t = TouchAt(x, S16(y)))
                return t;
    return 0;
}

u16 CommonBgCollideObject::TouchTop(u8 flags) {
    SetCollisionData();
    // Without kTouchOnEdge the row just outside the box is read, so an object resting against a
    // cell finds it; with the flag, the cell must overlap the box.
    return SampleRow((flags & kTouchOnEdge) ? m_boxTop : Before(m_boxTop), (flags & kTouchPointOnly) != 0);
}

u16 CommonBgCollideObject::TouchBottom(u8 flags) {
    SetCollisionData();
    return SampleRow((flags & kTouchOnEdge) ? m_boxBottom : S16(m_boxBottom + 1), (flags & kTouchPointOnly) != 0);
}

u16 CommonBgCollideObject::TouchLeft(u8 flags) {
    SetCollisionData();
    return SampleColumn((flags & kTouchOnEdge) ? m_boxLeft : Before(m_boxLeft), (flags & kTouchPointOnly) != 0);
}

u16 CommonBgCollideObject::TouchRight(u8 flags) {
    SetCollisionData();
    return SampleColumn((flags & kTouchOnEdge) ? m_boxRight : S16(m_boxRight + 1), (flags & kTouchPointOnly) != 0);
}

u16 CommonBgCollideObject::TouchOn() {
    SetCollisionData();
    if (u16 t = TouchAt(GetX(), GetY()))
        return t;
    if (m_simpleCollisions)
        return 0;
    const s16 corners[4][2] = {
        {m_boxLeft, m_boxTop}, {m_boxRight, m_boxBottom}, {m_boxLeft, m_boxBottom}, {m_boxRight, m_boxTop}};
    for (const auto& c : corners)
        if (u16 t = TouchAt(c[0], c[1]))
            return t;
    // The inner grid needs both width and height to reach 16; a box 40 wide and 10 tall is tested
    // at its position and corners alone.
    if (m_boxRight - m_boxLeft >= 16 && m_boxBottom - m_boxTop >= 16)
        for (int y = m_boxTop + 15; y <= m_boxBottom; y += 15)
            for (int x = m_boxLeft + 15; x <= m_boxRight; x += 15)
                if (u16 t = TouchAt(S16(x), S16(y)))
                    return t;
    return 0;
}

u16 CommonBgCollideObject::TouchBottomRight() {
    SetCollisionData();
    return TouchAt(S16(m_boxRight + 1), S16(m_boxBottom + 1));
}

u16 CommonBgCollideObject::TouchBottomLeft() {
    SetCollisionData();
    return TouchAt(Before(m_boxLeft), S16(m_boxBottom + 1));
}

u16 CommonBgCollideObject::TouchTopRight() {
    SetCollisionData();
    return TouchAt(S16(m_boxRight + 1), Before(m_boxTop));
}

u16 CommonBgCollideObject::TouchTopLeft() {
    SetCollisionData();
    return TouchAt(Before(m_boxLeft), Before(m_boxTop));
}

// ---- Solid sides -----------------------------------------------------------------
// Remainders of 16 truncate toward zero, as the cells' arithmetic always has.

bool CommonBgCollideObject::BottomSolidCheck(const u16* types, u8 count) {
    // Only a downward move since the last position can hit a floor. TouchBottom also reloads the
    // box, so m_boxBottom is current for the push below.
    if (!(GetLastY() < GetY()) || !InList(TouchBottom(kTouchOnEdge), types, count))
        return false;
    if (GetVelocityY() > 0)
        SetVelocityY(0, false);
    // Puts the bottom on the last row of the cell above: 35 % 16 is 3, so the object moves up 4
    // and its bottom lands on 31.
    ChangeY(S16(-((m_boxBottom % 16) + 1)));
    SetCollisionData();
    return true;
}

bool CommonBgCollideObject::TopSolidCheck(const u16* types, u8 count) {
    if (!(GetLastY() > GetY()) || !InList(TouchTop(kTouchOnEdge), types, count))
        return false;
    if (GetVelocityY() < 0)
        SetVelocityY(0, false);
    // Puts the top on the first row of the cell below: from 35 the object moves down 13, to 48.
    ChangeY(S16(16 - (m_boxTop % 16)));
    SetCollisionData();
    return true;
}

bool CommonBgCollideObject::RightSolidCheck(const u16* types, u8 count) {
    if (!(GetLastX() < GetX()) || !InList(TouchRight(kTouchOnEdge), types, count))
        return false;
    if (GetVelocityX() > 0)
        SetVelocityX(0, false);
    ChangeX(S16(-((m_boxRight % 16) + 1)));
    SetCollisionData();
    return true;
}

bool CommonBgCollideObject::LeftSolidCheck(const u16* types, u8 count) {
    if (!(GetLastX() > GetX()) || !InList(TouchLeft(kTouchOnEdge), types, count))
        return false;
    if (GetVelocityX() < 0)
        SetVelocityX(0, false);
    ChangeX(S16(16 - (m_boxLeft % 16)));
    SetCollisionData();
    return true;
}

u8 CommonBgCollideObject::GetPercentOnSide(u8 side, const u16* types, u8 count) const {
    // Reads the box as last stored, so SetCollisionData must have run since the last move.
    const bool horizontal = side == kSideBottom || side == kSideTop;
    const int from = horizontal ? m_boxLeft : m_boxTop;
    const int to = horizontal ? m_boxRight : m_boxBottom;
    if (from > to)
        return 0;
    int hits = 0;
    for (int v = from; v <= to; ++v) {
        s16 x, y;
        switch (side) {
        case kSideBottom:
            x = S16(v), y = m_boxBottom;
            break;
        case kSideRight:
            x = m_boxRight, y = S16(v);
            break;
        case kSideLeft:
            x = m_boxLeft, y = S16(v);
            break;
        default:
            x = S16(v), y = m_boxTop;
            break;
        }
        if (InList(TouchAt(x, y), types, count))
            ++hits;
    }
    // A side of length 0 is its one point: full contact or none, never a
    // division by zero.
    if (to == from)
        return hits ? 100 : 0;
    // Both ends are counted but the length is their difference, so a fully covered side from 0 to
    // 15 gives 16 / 15, which is 106.
    return static_cast<u8>(static_cast<int>(static_cast<float>(hits) / static_cast<float>(to - from) * 100.0f));
}

u8 CommonBgCollideObject::SetupPriorityArray(const u16* types, u8 count) const {
    u8 order[4] = {kSideBottom, kSideRight, kSideLeft, kSideTop};
    u8 pct[4];
    // pct[s] is paired with order[s], so the side constants must number bottom, right, left, top
    // from 0 to 3.
    for (u8 s = 0; s < 4; ++s)
        pct[s] = GetPercentOnSide(s, types, count);
    // The full double pass sorts by falling percentage, although the test looks reversed. Bottom
    // 10, right 0, left 50, top 0 ends as left, bottom, right, top. Equal percentages all round
    // cause no swap and keep the starting order.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (j != i && pct[j] < pct[i]) {
                const u8 p = pct[i], o = order[i];
                pct[i] = pct[j], order[i] = order[j];
                pct[j] = p, order[j] = o;
            }
    // Two bits per side, with the side to check first in the lowest pair.
    return static_cast<u8>(order[0] | order[1] << 2 | order[2] << 4 | order[3] << 6);
}

// ---- The response ------------------------------------------------------------------

u16 CommonBgCollideObject::HillKinds(const u8* record) const {
    // Bits 10-25 of the word become the 16-bit mask. A null record gives 0, so callers can pass on
    // a lookup that found nothing.
    return record ? static_cast<u16>(ReadLE32(record + Sp::kTypeHillBitsAt) >> 10) : 0;
}

// The result reports pushes by solid sides only; a hill or platform may move the object and still
// leave it false. Hills are handled only if both masks are nonzero.
bool CommonBgCollideObject::GenericDoCollideHill(const u16* solidTypes, u8 solidCount, const u16* platformTypes,
                                                 u8 platformCount, u16 hillMaskA, u16 hillMaskB) {
    SetCollisionData();

    if (hillMaskA && hillMaskB) {
        const u8* r = TouchAtData(GetX(), GetY());
        // Inside a hill's body: up to the last row of the cell above.
        if (HillKinds(r) & hillMaskB) {
            if (GetVelocityY() > 0)
                SetVelocityY(0, false);
            ChangeY(S16(-((GetY() % 16) + 1)));
            SetCollisionData();
            r = TouchAtData(GetX(), GetY());
        }
        // Walking off a surface column onto one in the cell row below.
        if (GetVelocityX() != 0 && (HillKinds(TouchAtData(GetLastX(), GetY())) & hillMaskA)) {
            // First row of the next cell down: y 37 gives 48.
            const s16 ny = S16((GetY() / 16) * 16 + 16);
            if (HillKinds(TouchAtData(GetX(), ny)) & hillMaskA) {
                ChangeY(S16(ny - GetY()));
                SetCollisionData();
                r = TouchAtData(GetX(), GetY());
            }
        }
        // A null r has no kinds, so r can be indexed past this test. An object moving up is left
        // alone, or the surface would pull it back.
        if ((HillKinds(r) & hillMaskA) && GetVelocityY() >= 0) {
            // The column inside the cell, 0-15 for negative positions too: the
            // truncating remainder of a negative x would read before the
            // record's heights.
            const int c = ((GetX() % 16) + 16) % 16;
            u8 h = r[Sp::kTypeHeightsAt + c];
            if (h == 0)
                h = r[Sp::kTypeSecondHeightsAt + c];
            // Heights count down from the cell's top. With y 37 and height 10 the target is 42,
            // five rows away, so the object drops 5; beyond 8 rows either way it stays put.
            const int target = (GetY() / 16) * 16 + h;
            const int diff = GetY() - target;
            if (diff <= 8 && diff >= -8) {
                SetVelocityY(0, false);
                SetVelocityX(0, false);
                ChangeY(S16(target - GetY()));
                SetCollisionData();
            }
        }
    }

    if (platformTypes && platformCount > 0 && (GetVelocityY() > 0 || GetLastY() < GetY())) {
        for (u8 i = 0; i < platformCount; ++i) {
            const u16 p = platformTypes[i];
            // Lands only when the move down crossed into another cell row: 30 to 35 qualifies, 33
            // to 40 doesn't.
            if (!(GetLastY() < GetY()) || GetY() / 16 == GetLastY() / 16 || TouchBottom(0) != p)
                continue;
            // Back to where the object was, then down row by row to the first
            // one at which it stands on the platform.
            SetVelocityY(0, false);
            const s16 end = GetY();
            ChangeY(S16(GetLastY() - GetY()));
            // If no earlier row matches, the loop stops at end, where the test above already found
            // the platform.
            while (GetY() < end) {
                SetCollisionData();
                if (TouchBottom(0) == p)
                    break;
                ChangeY(1);
            }
            SetCollisionData();
        }
    }

    bool pushed = false;
    if (solidTypes && solidCount > 0) {
        // The order is fixed here, before any push; the side with most contact goes first unless
        // simple collisions are on.
        const u8 order = m_simpleCollisions
                             ? static_cast<u8>(kSideBottom | kSideRight << 2 | kSideLeft << 4 | kSideTop << 6)
                             : SetupPriorityArray(solidTypes, solidCount);
        for (int k = 0; k < 4; ++k) {
            switch ((order >> (2 * k)) & 3) {
            case kSideBottom:
                // The check stands left of || so it still runs after an earlier side has pushed.
                pushed = BottomSolidCheck(solidTypes, solidCount) || pushed;
                break;
            case kSideRight:
                pushed = RightSolidCheck(solidTypes, solidCount) || pushed;
                break;
            case kSideLeft:
                pushed = LeftSolidCheck(solidTypes, solidCount) || pushed;
                break;
            default:
                pushed = TopSolidCheck(solidTypes, solidCount) || pushed;
                break;
            }
        }
    }
    return pushed;
}

// ---- Slopes ----------------------------------------------------------------------

s16 CommonBgCollideObject::GetCollisionBoxCenterX(s16 a, s16 b) {
    // Gives the middle only if b is the smaller edge, so callers pass right, then left: 30 and 10
    // give 20.
    const int d = b - a;
    return S16(b + (d < 0 ? -d : d) / 2);
}

s16 CommonBgCollideObject::GetCollisionBoxCenterY(s16 a, s16 b) {
    // Here a must be the smaller edge, so callers pass top, then bottom.
    const int d = b - a;
    return S16(a + (d < 0 ? -d : d) / 2);
}

s16 CommonBgCollideObject::GetLineSlope(s16 x1, s16 y1, s16 x2, s16 y2) {
    // Whole-number slope that is never 0: dx 10, dy 25 gives 2, while dx 20, dy 8 truncates to 0
    // and falls through to 1.
    const int dx = x2 - x1, dy = y2 - y1;
    if (dx != 0) {
        const int q = dy / dx;
        if (q != 0)
            return S16(q);
    }
    return (dy < 0 || dx < 0) ? -1 : 1;
}

// Rectangles 1 and 2 of other mark the line's ends, and px must lie between their left edges, so
// rectangle 1 has to be the left one. With onEdge, a top corner of the box is tested instead of
// the object's position, and a hit stops vertical speed but moves nothing and returns false.
bool CommonBgCollideObject::AngledCollideHill(const CommonSimpleObject* other, bool onEdge) {
    s16 l1, r1, t1, b1, l2, r2, t2, b2;
    other->GetCollisionRect(1, &l1, &r1, &t1, &b1, true);
    other->GetCollisionRect(2, &l2, &r2, &t2, &b2, true);
    const int c1x = GetCollisionBoxCenterX(r1, l1), c1y = GetCollisionBoxCenterY(t1, b1);
    const int c2x = GetCollisionBoxCenterX(r2, l2), c2y = GetCollisionBoxCenterY(t2, b2);
    const int s = GetLineSlope(S16(c1x), S16(c1y), S16(c2x), S16(c2y));
    int px = GetX(), py = GetY() - 2;
    if (onEdge) {
        s16 l, r, t, b;
        GetCollisionRect(0, &l, &r, &t, &b, true);
        px = s < 0 ? l : r;
        py = t;
    }
    // Height of the line at px. Centres (20,40) and (60,80) give slope 1, so px 30 gives h 50; an
    // object at y 50 tests row 48, inside the band 46-55, and is moved to 51.
    const int h = px * s + (c1y - s * c1x);
    if (py > h + 5 || py <= h - 5 || px < l1 || px > l2)
        return false;
    SetVelocityY(0, false);
    if (onEdge)
        return false;
    ChangeY(S16(h + 1 - GetY()));
    return true;
}
