/*
 * Runs a floating enemy as a set of code states, most of which start a sequence state that picks
 * the frames. Update reads where the hero stands, steps the code states, then tests for hits,
 * deals the zap and draws. Hover is the centre of the cycle: it leaves for approach, zap or
 * drift-off, and each of those comes back to it. Zap and hurt both set the cool-down that hover
 * checks before it zaps again. An m_attackReply of 3 holds back the approach but not the zap.
 */
#include "JellyfishGhostObj.h"

#include "GlobalUser.h"
#include "Math.h"
#include "SeqTable.h"
#include "platformer/AutoStartTypes.h"

namespace {

// clang-format off
const ENEMY_TRAITS kJellyfish = {
    AutoStartType::kJellyfish,           // object ID
    6,                                   // attack-manager kind
    40,                                  // screen margin
    6,                                   // hit points (super hero)
    4,                                   // hit points (hero)
    JellyfishGhostObj::kCodeHurt,        // hurt code
    JellyfishGhostObj::kCodeKnockedOut,  // first knock-out code
    JellyfishGhostObj::kCodeKnockedOut,  // last knock-out code
    0,                                   // shadow size
    false,                               // shadow under x
    false,                               // follows hills
    true,                                // always side 1
};
// clang-format on

const s16 kDrift = 31;  // pixels a second

typedef CommonSimpleObject::SEQUENCE SEQUENCE;
// clang-format off
constexpr SEQUENCE seqJellyfishGhostWalkBackwards[] = {
    {4, 34}, {4, 33}, {4, 32}, {4, 31}, {4, 30}, {4, 29},
    {4, 34}, {4, 33}, {4, 32}, {4, 31}, {4, 30}, {4, 29},
    {CommonSimpleObject::kSeqHold, 0},
};
// clang-format on
// clang-format off
constexpr SEQUENCE seqJellyfishGhostAttack[] = {
    {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8},
    {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8},
    {CommonSimpleObject::kSeqHold, 0},
};
// The drift-off state lasts as long as the backwards walk: 12 records of 4, so 48 ticks.
static_assert(enemy::PlaysWithin(seqJellyfishGhostWalkBackwards, anim::jellyfish::kWalk));
// The zap shows frames 0 to 8 twice, 18 records of 4 or 72 ticks, and the zap state waits for the
// end of it.
static_assert(enemy::PlaysWithin(seqJellyfishGhostAttack, anim::jellyfish::kZap));
// clang-format on

s16 Sign(s16 v) { return v > 0 ? 1 : -1; }

// clang-format off
const enemy::SeqEntry kSequences[] = {
    {JellyfishGhostObj::kSeqHover, anim::jellyfish::kHover, true, nullptr},
    {JellyfishGhostObj::kSeqApproach, anim::jellyfish::kWalk, true, nullptr},
    {JellyfishGhostObj::kSeqDriftOff, {}, false, seqJellyfishGhostWalkBackwards},
    {JellyfishGhostObj::kSeqZap, {}, false, seqJellyfishGhostAttack},
    {JellyfishGhostObj::kSeqHurt, anim::jellyfish::kHurt, false, nullptr, 8},
    {JellyfishGhostObj::kSeqKnockedOut, anim::jellyfish::kKnockedOut, false, nullptr, 20},
};
// clang-format on

// Code states whose start only starts a sequence state.
// clang-format off
const enemy::CodeSeq kCodeSequences[] = {
    {JellyfishGhostObj::kCodeApproach, JellyfishGhostObj::kSeqApproach},
    {JellyfishGhostObj::kCodeDriftOff, JellyfishGhostObj::kSeqDriftOff},
    {JellyfishGhostObj::kCodeZap, JellyfishGhostObj::kSeqZap},
    {JellyfishGhostObj::kCodeKnockedOut, JellyfishGhostObj::kSeqKnockedOut},
};
// clang-format on

}  // namespace

const ENEMY_TRAITS JellyfishGhostObj::kTraits = kJellyfish;

JellyfishGhostObj::JellyfishGhostObj(u16, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity,
                                     u16 index)
    : EnemyObj(kJellyfish, anim, x, y, layer, gravity, index, false),
      m_approachDelay(0),
      m_coolDown(0),
      m_knockOutCounter(0),
      m_ownHalfHeight(0),
      m_heroHalfHeight(0),
      m_zap(0),
      m_drawCamera{0, 0},
      m_drawOffset{0, 0} {}

void JellyfishGhostObj::Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager, u16) {
    // It keeps its slot when it floats out of the view: only the knock-out
    // gives it back.
    TakeTurn(camera, manager, false);
    GetHeroCoordsByPosition(hero, m_ownHalfHeight, m_heroHalfHeight);
    RunCodeStates(*this, hero, manager);
    // Read after RunCodeStates, because the states may change it there.
    const u8 code = m_object.m_codeState;
    // No hit is tested during the zap, so a hit from here cannot break it off.
    if (code != kCodeStart && code != kCodeZap && !InCodes(11, 13))
        HitTest(hero);
    if (code == kCodeZap) {
        // Set again on each update of the zap; UpdateCodeState clears it once the sequence is
        // done.
        m_zap = 1;
        Attack(hero, 1, WembitObj::kAttackStagger);
    }
    // At a standstill the velocity is 0, which leaves the sprite unflipped whichever side the hero
    // is on.
    m_object.SetFlipH(m_object.GetVelocityX() > 0);
    OffsetCamera(camera, m_drawOffset, m_drawCamera);
    MoveFree(camera, &m_drawCamera);
    m_object.Draw();
    Damp();
}

void JellyfishGhostObj::StartCodeState(WembitObj* hero, EnemyAttackManager* manager, u16) {
    switch (m_object.m_codeState) {
    case kCodeHover:
        SetSeq(kSeqHover);
        m_approachDelay = 0;
        m_object.SetVelocityXY(0, 0, false);
        break;
    case kCodeHurt: {
        const bool alive = ResolveHurt(manager, hero, true);
        // Every hit, the last one too.
        Sound("A_SX_SmallEnemyGetHit_6.ogg");
        // When ResolveHurt returns false, the hurt sequence is not started.
        if (alive)
            SetSeq(kSeqHurt);
        break;
    }
    default:
        enemy::StartCodeSequence(m_object, m_object.m_codeState, kCodeSequences);
        break;
    }
}

// Chooses between approach, zap, drift-off and staying put. The alive flag is about the hero's
// life, not this enemy's.
void JellyfishGhostObj::UpdateHover(bool alive) {
    if (!InTouch() || !InLine()) {
        // The count is compared before it grows: 0 to 5 fail, so the approach starts on the
        // seventh update out of reach. While the reply is 3 the count stands still.
        if (m_attackReply != 3 && m_approachDelay++ > 5)
            SetCode(kCodeApproach);
        return;
    }
    // Drawn before the zap test, so a number is used up even when the zap is chosen.
    const u32 r = Math::Rand(60);
    if (m_coolDown == 0 && alive) {
        SetCode(kCodeZap);
        return;
    }
    // Draws of 50 to 59 keep it hovering for this update; the others send it off. With a reply of
    // 3 it drifts off whatever the draw.
    if (r > 49 && m_attackReply != 3)
        return;
    // One of the four diagonals, each axis signed by the hero's side on it:
    // x by the hero's side, y by whether its feet are below or above.
    const s16 driftX = static_cast<s16>(kDrift * Sign(m_heroXOffset));
    // Sign(0) is -1, so neither speed can be 0. With the hero to the right and below, both are 31,
    // and the row {1, -1} turns them into 31 and -31: right and up.
    const s16 driftY = static_cast<s16>(kDrift * Sign(m_heroFootOffset));
    static const s8 kDiagonals[4][2] = {{1, -1}, {-1, 1}, {1, 1}, {-1, -1}};
    const s8* d = kDiagonals[Math::Rand(4)];
    SetCode(kCodeDriftOff);
    m_object.SetVelocityXY(static_cast<s16>(d[0] * driftX), static_cast<s16>(d[1] * driftY), false);
}

// Sets a speed only on an axis that is still out of reach. The speed grows with distance in steps
// of 31, and the division truncates toward zero, so both directions match: a foot offset of 45
// gives 31 * (4 + 1) = 155, and -45 gives -155.
void JellyfishGhostObj::UpdateApproach() {
    if (m_attackReply == 3 || (InTouch() && InLine())) {
        m_object.SetVelocityXY(0, 0, false);
        SetCode(kCodeHover);
        return;
    }
    if (!InLine())
        m_object.SetVelocityY(static_cast<s16>(kDrift * (m_heroFootOffset / 10 + Sign(m_heroFootOffset))), false);
    if (!InTouch())
        m_object.SetVelocityX(static_cast<s16>(kDrift * (m_heroXOffset / 30 + Sign(m_heroXOffset))), false);
}

void JellyfishGhostObj::UpdateCodeState(EnemyAttackManager*, u16) {
    const u8 code = m_object.m_codeState;
    const s16 vx = m_object.GetVelocityX();
    // Approach sets at least 31 either way across, so its speed is cleared here and set again by
    // UpdateApproach while it is still needed. Drift-off sets its speed once, also 31, and would
    // stop at once without the exception.
    if (code != kCodeDriftOff && (vx > 30 || vx < -30))
        m_object.SetVelocityXY(0, 0, false);
    switch (code) {
    case kCodeStart:
        SetCode(kCodeHover);
        break;
    case kCodeHover:
        UpdateHover(gGlobalUser.GetLife() != 0);
        break;
    case kCodeApproach:
        UpdateApproach();
        break;
    case kCodeDriftOff:
        AfterSequence(kCodeHover);
        break;
    case kCodeZap:
    case kCodeHurt:
        if (m_object.IsSequenceDone()) {
            if (code == kCodeZap)
                m_zap = 0;
            else
                m_hurtGuard = 0;
            m_coolDown = kCoolDown;
            SetCode(kCodeHover);
        }
        break;
    case kCodeKnockedOut:
        LieStill(m_knockOutCounter, 30);
        break;
    default:
        break;
    }
    // Runs after the switch in every code state, so the cool-down passes during approach and
    // drift-off too, not just in hover.
    CountDown(m_coolDown);
}

void JellyfishGhostObj::EndCodeState() {
    // Also covers a hurt state that is left before its sequence is done.
    if (m_object.m_prevCodeState == kCodeHurt)
        m_hurtGuard = 0;
}

void JellyfishGhostObj::StartSeqState() {
    m_object.SetVisible(true);
    enemy::StartSequence(m_object, kSequences);
}
