// The sprite objects of the place-value prototype, each a placeholder picture
// that the world places after construction: the octopus that hops at every
// hit, a bag for decoration, and three panels of "temp_block.anm" that carry
// a number under their collision rect 0 (the number blocks, the target scroll
// and the sum banner).
#pragma once
#include "CommonSimpleObject.h"
#include "curriculum/CurDisplayObjs.h"

class OctopusObj : public CommonSimpleObject {
public:
    enum : u16 { kObjID = 60 };
    enum : s16 { kRestY = 412, kFallStep = 8 };

    OctopusObj();
    ~OctopusObj() {}
    OctopusObj(const OctopusObj&) = delete;
    OctopusObj& operator=(const OctopusObj&) = delete;

    // Falls while above its rest line and bounces on it, then moves and draws.
    void Update(Vec2D* scroll);
};

class BagObj : public CommonSimpleObject {
public:
    enum : u16 { kObjID = 53 };

    BagObj();
    ~BagObj() {}
    BagObj(const BagObj&) = delete;
    BagObj& operator=(const BagObj&) = delete;

    void Update(Vec2D* scroll);
};

// The shared body of the three panels with a number: the panel moves and
// draws, then its number is centred under rect 0, 18 pixels above its bottom.
class NumberPanelObj : public CommonSimpleObject {
public:
    enum : u16 { kObjID = 55 };
    enum : s16 { kNumberAboveBottom = 18 };

    explicit NumberPanelObj(const SEQUENCE* idle);
    ~NumberPanelObj();
    NumberPanelObj(const NumberPanelObj&) = delete;
    NumberPanelObj& operator=(const NumberPanelObj&) = delete;

    void Update(Vec2D* scroll);

    NumberObj* m_number;  // owned
};

class BlockObj : public NumberPanelObj {
public:
    BlockObj();
};

class ScrollObj : public NumberPanelObj {
public:
    ScrollObj();
};

class SmallBannerObj : public NumberPanelObj {
public:
    SmallBannerObj();
};
