/*
 * Gives the prototype's objects their pictures and their motion. Each constructor starts an object
 * at a fixed default position with a sequence that holds frame 0, and the owner moves it
 * afterwards. Each Update ends in, or begins with, the base class update, which gets the scroll.
 */
#include "OctoGameObjs.h"

namespace {

typedef CommonSimpleObject::SEQUENCE SEQUENCE;
// clang-format off
const SEQUENCE seqOctopusIdle[] = {{4, 0}, {CommonSimpleObject::kSeqHold, 0}};
const SEQUENCE seqBagIdle[] = {{4, 0}, {CommonSimpleObject::kSeqHold, 0}};
const SEQUENCE seqBlockIdle[] = {{4, 0}, {CommonSimpleObject::kSeqHold, 0}};
const SEQUENCE seqScrollIdle[] = {{4, 0}, {CommonSimpleObject::kSeqHold, 0}};
const SEQUENCE seqSmallBannerIdle[] = {{4, 0}, {CommonSimpleObject::kSeqHold, 0}};
// clang-format on

const char kOctopusAnim[] = "temp_octopus.anm";
const char kBagAnim[] = "temp_bag.anm";
const char kPanelAnim[] = "temp_block.anm";

}  // namespace

OctopusObj::OctopusObj() {
    StartObject(kObjID, kOctopusAnim, 64, 64);
    InitCustomSequence(seqOctopusIdle);
}

void OctopusObj::Update(Vec2D* scroll) {
    // Above the line the fall speed grows by 8 an update. On or below it the octopus is put back
    // on the line and a landing speed above 8 is halved and reversed, so 40 becomes -20, while 1
    // to 4 is stopped. A negative speed is left alone, or a hop started at rest could not leave
    // the line.
    if (GetY() < kRestY) {
        ChangeVelocityY(kFallStep, false);
    } else {
        SetY(kRestY);
        const s16 v = GetVelocityY();
        if (v > kFallStep)
            SetVelocityY(static_cast<s16>(-(v / 2)), false);
        else if (v >= 1 && v <= 4)
            SetVelocityY(0, false);
    }
    CommonSimpleObject::Update(scroll, true);
}

BagObj::BagObj() {
    StartObject(kObjID, kBagAnim, 64, 64);
    InitCustomSequence(seqBagIdle);
}

void BagObj::Update(Vec2D* scroll) { CommonSimpleObject::Update(scroll, true); }

NumberPanelObj::NumberPanelObj(const SEQUENCE* idle) : m_number(new NumberObj()) {
    StartObject(kObjID, kPanelAnim, 64, 64);
    InitCustomSequence(idle);
}

NumberPanelObj::~NumberPanelObj() { delete m_number; }

void NumberPanelObj::Update(Vec2D* scroll) {
    CommonSimpleObject::Update(scroll, true);
    s16 left, right, top, bottom;
    // Read after the panel's own update, so the number follows the panel's new position in the
    // same frame.
    GetCollisionRect(0, &left, &right, &top, &bottom, true);
    m_number->SetXY(static_cast<s16>((left + right) / 2), static_cast<s16>(bottom - kNumberAboveBottom));
    m_number->Update(scroll);
}

BlockObj::BlockObj() : NumberPanelObj(seqBlockIdle) {}
ScrollObj::ScrollObj() : NumberPanelObj(seqScrollIdle) {}
SmallBannerObj::SmallBannerObj() : NumberPanelObj(seqSmallBannerIdle) {}
