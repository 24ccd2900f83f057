/*
 * Lets a pickup loop its animation until the hero strikes it, then plays its sound and marks it
 * for removal. It is offered to the hero through the same attack record as an enemy or a prop, so
 * collecting it is a hit that uses up its one hit point. Entry actions sit in the Start methods,
 * and m_remove tells the owner of the list when the pickup is finished.
 */
#include "CollectibleObj.h"

namespace {

// The pickups by object ID: the frame shown at creation, the animation kind,
// the frames that loop while it waits, and the sound of its collection.
struct PickupDef {
    u16 objectID;
    u16 firstFrame;
    u16 animKind;
    u16 loopFirst, loopLast;
    const char* sound;
};
// clang-format off
const PickupDef kPickups[] = {
    {CollectibleObj::kPowerGloves,   0,  4, 0,  3,  "A_SX_SpecialItemUse_6.ogg"},
    {CollectibleObj::kLargeHealth,   4,  2, 4,  10, "A_SX_CollectItem3_6.ogg"},
    {CollectibleObj::kSpecialEnergy, 11, 3, 11, 14, "A_SX_CollectItem2_6.ogg"},
    {CollectibleObj::kSmallHealth,   15, 1, 15, 22, "A_SX_CollectItem3_6.ogg"},
};
// clang-format on

const PickupDef* PickupOf(u16 objectID) {
    // Null for an ID outside the table; callers check for it and then leave out the frame or the
    // sound.
    for (const PickupDef& p : kPickups)
        if (p.objectID == objectID)
            return &p;
    return nullptr;
}

// Looks up by animation kind instead of ID, for the waiting loop: kind 3 finds frames 11 to 14.
const PickupDef* PickupOfKind(u16 kind) {
    for (const PickupDef& p : kPickups)
        if (p.animKind == kind)
            return &p;
    return nullptr;
}

const u16 kLoopDelay = 4;

}  // namespace

CollectibleObj::CollectibleObj(u16 objectID, s16 x, s16 y, bool hidden)
    : m_next(nullptr),
      m_prev(nullptr),
      m_remove(0),
      m_spare(0),
      m_hero(),
      m_spareWords(),
      m_object(),
      m_hitPoints(1),
      m_attack(),
      m_animKind(0),
      m_hidden(hidden ? 1 : 0) {
    // A pickup hidden in a prop starts invisible; BreakableObj shows it when the prop begins to
    // break.
    if (hidden)
        m_object.SetVisible(false);
    m_object.StartObject(objectID, "collect.anm", x, y);
    // An unknown ID keeps kind 0, which no table row has, so it gets no loop later either.
    if (const PickupDef* p = PickupOf(objectID)) {
        m_object.SetFrameNumber(p->firstFrame, true);
        m_animKind = p->animKind;
    }
    m_object.SetHardwarePriority(1);
}

CollectibleObj::~CollectibleObj() {}

void CollectibleObj::Update(Vec2D* scroll, WembitObj* hero) {
    exchange::StartChangedStates(m_object, *this);
    UpdateCodeState();
    // The visibility test keeps a pickup from being taken while its prop is still whole.
    if (m_object.m_codeState == kCodeWaiting && m_object.GetVisible()) {
        exchange::FillRecord(m_attack, m_object, 1, 0, 0);
        if (hero->CharacterAttackEnemy(&m_attack))
            m_object.m_codeState = kCodeCollected;
    }
    exchange::MoveAndDraw(m_object, scroll);
    m_object.SetVelocityXY(0, 0, false);
}

void CollectibleObj::Draw(Vec2D*) { m_object.Draw(); }

s16 CollectibleObj::GetHeroCoords(WembitObj* hero) {
    exchange::MeasureHero(m_object, hero, m_hero);
    return m_hero.dx;
}

void CollectibleObj::StartCodeState() {
    switch (m_object.m_codeState) {
    case kCodeWaiting:
        m_object.SetVelocityXY(0, 0, false);
        m_object.m_seqState = 1;
        break;
    case kCodeCollected:
        m_object.SetVelocityXY(0, 0, false);
        // With one hit point the first strike goes straight on to kCodeDone. The sound belongs to
        // this entry action, so it is not repeated every frame.
        if (--m_hitPoints <= 0) {
            if (const PickupDef* p = PickupOf(m_object.GetObjID()))
                exchange::PlaySound(p->sound);
            m_object.m_codeState = kCodeDone;
        } else {
            m_object.m_seqState = 2;
        }
        break;
    case kCodeDone:
        m_object.SetVelocityXY(0, 0, false);
        break;
    default:
        break;
    }
}

void CollectibleObj::UpdateCodeState() {
    switch (m_object.m_codeState) {
    case kCodeCreated:
        m_object.m_codeState = kCodeWaiting;
        break;
    // The owner has to watch m_remove; the pickup does not delete itself.
    case kCodeDone:
        m_remove = 1;
        break;
    default:
        break;
    }
}

void CollectibleObj::StartSeqState() {
    // Only the waiting sequence has an animation to start here.
    if (m_object.m_seqState != 1)
        return;
    if (const PickupDef* p = PickupOfKind(m_animKind))
        m_object.SimpleSequence(kLoopDelay, p->loopFirst, p->loopLast, true);
}
