/*
 * Takes a prop from creation to removal with two linked states kept in its embedded object: the
 * code state decides what happens, the sequence state which frames show. The Start methods hold
 * the entry actions and the Update methods the steps that follow. A strike moves a standing
 * breakable through hit and breaking to gone, where m_remove is raised for the owner of the list.
 * Standing props share this code but never test for a strike.
 */
#include "BreakableObj.h"

#include "GlobalUser.h"

namespace {

// The breakable types: the standing frame, the last break frame (they run
// from the standing frame) and the break sound.
struct PropDef {
    u16 standing, lastBreak;
    const char* sound;
};
// clang-format off
const PropDef kBreakables[] = {
    /*  9 */ {0,  6,  "A_SX_BreakWoodenObject_6.ogg"},
    /* 10 */ {7,  12, "A_SX_BreakWoodenObject_6.ogg"},
    /* 11 */ {13, 19, "A_SX_BreakWoodenObject_6.ogg"},
    /* 12 */ {20, 26, "A_SX_BreakMetalObject_6.ogg"},
    /* 13 */ {27, 32, "A_SX_BreakRock_6.ogg"},
    /* 14 */ {33, 38, "A_SX_BreakRock_6.ogg"},
    /* 15 */ {39, 45, "A_SX_BreakGlassObject_6.ogg"},
};
// clang-format on

// The standing props 16-21 show frames 46-51.
const u16 kStandingFrameOffset = 30;
const u16 kBreakDelay = 4;
const s16 kBreakScore = 5;

// Null means that the type does not break, and callers rely on that as their test. Type 12 gives
// index 3, the metal prop with frames 20 to 26.
const PropDef* BreakableOf(u16 type) {
    if (type < BreakableObj::kFirstBreakable || type > BreakableObj::kLastBreakable)
        return nullptr;
    return &kBreakables[type - BreakableObj::kFirstBreakable];
}

}  // namespace

BreakableObj::BreakableObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity,
                           u16 autostartIndex, CollectibleObj* hidden)
    : m_next(nullptr),
      m_prev(nullptr),
      m_remove(0),
      m_spare(0),
      m_hero(),
      m_spareWords(),
      m_object(),
      m_hitPoints(1),
      m_attack(),
      m_hiddenPickup(hidden) {
    // Stays invisible until the entry of kCodeStanding shows it, which also asks for the standing
    // frame.
    m_object.SetVisible(false);
    m_object.StartObject(type, anim, x, y);
    m_object.InitCollisionLayer(layer);
    m_object.SetGravity(gravity);
    m_object.m_autoStartIndex = autostartIndex;
    m_object.SetHardwarePriority(1);
}

BreakableObj::~BreakableObj() {}

bool BreakableObj::IsBreakable() const { return BreakableOf(m_object.GetObjID()) != nullptr; }

void BreakableObj::Update(Vec2D* scroll, WembitObj* hero, EnemyAttackManager*, u16) {
    exchange::StartChangedStates(m_object, *this);
    UpdateCodeState();
    UpdateSeqState();
    // Only the standing state accepts a strike. The switch to kCodeHit closes this test, so an
    // attack that lasts several frames is counted and scored once.
    if (m_object.m_codeState == kCodeStanding && IsBreakable()) {
        exchange::FillRecord(m_attack, m_object, 1, 0, 0);
        if (hero->CharacterAttackEnemy(&m_attack)) {
            m_object.m_codeState = kCodeHit;
            m_object.SetVelocityX(0, false);
        }
    }
    exchange::MoveAndDraw(m_object, scroll);
    // Cleared after the move, so no speed is carried into the next update.
    m_object.SetVelocityXY(0, 0, false);
}

void BreakableObj::Draw(Vec2D* scroll) {
    // The screen position is worked out here because Update, which normally moves and draws the
    // prop, does not run while paused.
    m_object.SetScreenCoords(scroll);
    m_object.Draw();
}

s16 BreakableObj::GetHeroCoords(WembitObj* hero) {
    // Stores the full measurement in m_hero and returns just its dx.
    exchange::MeasureHero(m_object, hero, m_hero);
    return m_hero.dx;
}

void BreakableObj::StartCodeState() {
    switch (m_object.m_codeState) {
    case kCodeStanding:
        m_object.m_seqState = kSeqStanding;
        m_object.SetVisible(true);
        break;
    case kCodeHit:
        // Hit points start at 1, so the first strike brings them to 0 and breaks the prop, with
        // its sound and 5 points.
        if (--m_hitPoints <= 0) {
            if (const PropDef* p = BreakableOf(m_object.GetObjID()))
                exchange::PlaySound(p->sound);
            m_object.m_codeState = kCodeBreaking;
            gGlobalUser.ChangeScore(kBreakScore);
        } else {
            m_object.m_seqState = kSeqHit;
        }
        break;
    case kCodeBreaking:
        m_object.m_seqState = kSeqBreaking;
        break;
    default:
        break;
    }
}

void BreakableObj::UpdateCodeState() {
    switch (m_object.m_codeState) {
    case kCodeCreated:
        m_object.m_codeState = kCodeStanding;
        break;
    // UpdateSeqState sets kCodeGone after this method has run, so m_remove is raised one update
    // later, when the prop is already invisible.
    case kCodeGone:
        m_remove = 1;
        break;
    default:
        break;
    }
}

void BreakableObj::StartSeqState() {
    const u16 type = m_object.GetObjID();
    const PropDef* p = BreakableOf(type);
    switch (m_object.m_seqState) {
    case kSeqStanding:
        if (p)
            m_object.SetFrameNumber(p->standing, true);
        else if (type >= kFirstStanding && type <= kLastStanding)
            m_object.SetFrameNumber(static_cast<u16>(type + kStandingFrameOffset), true);
        break;
    case kSeqBreaking:
        // Runs once through the frames from standing to last, 7 to 12 for type 10, with no loop,
        // so that UpdateSeqState can see it end.
        if (p)
            m_object.SimpleSequence(kBreakDelay, p->standing, p->lastBreak, false);
        // Shown as the breaking starts, not when it ends. CollectibleObj::Update ignores the hero
        // while its object is invisible, so this also makes the pickup collectable.
        if (m_hiddenPickup)
            m_hiddenPickup->GetObjectPtr()->SetVisible(true);
        break;
    default:
        break;
    }
}

void BreakableObj::UpdateSeqState() {
    // The sequence state is checked too, so that no other finished sequence can remove the prop.
    if (m_object.m_seqState == kSeqBreaking && m_object.IsSequenceDone()) {
        m_object.m_codeState = kCodeGone;
        m_object.SetVisible(false);
    }
}
