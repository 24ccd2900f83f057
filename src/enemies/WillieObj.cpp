/*
 * Runs an enemy that floats toward the hero, swings when close enough and then drifts away again.
 * Update refreshes the hero offsets and the facing, then RunCodeStates calls back into the
 * code-state methods, and hit test, attack, movement, drawing and wall push follow in that order.
 * The code state in m_object decides the behaviour; starting one picks a sequence state, and the
 * end of that sequence moves the walks, swings and hurt on. Both swings and a hit set m_coolDown,
 * and a new swing needs it to be 0. An m_attackReply of 3 keeps it from approaching.
 */
#include "WillieObj.h"

#include "GlobalUser.h"
#include "Math.h"
#include "SeqTable.h"
#include "platformer/AutoStartTypes.h"

namespace {

// clang-format off
const ENEMY_TRAITS kWillie = {
    AutoStartType::kWillie,      // object ID
    11,                          // attack-manager kind
    60,                          // screen margin
    10,                          // hit points (super hero)
    7,                           // hit points (hero)
    WillieObj::kCodeHurt,        // hurt code
    WillieObj::kCodeKnockedOut,  // first knock-out code
    WillieObj::kCodeKnockedOut,  // last knock-out code
    2,                           // shadow size
    false,                       // shadow under x
    false,                       // follows hills
    true,                        // always side 1
};
// clang-format on

const s16 kStep = 60;   // pixels a second of its walks
const s16 kSteer = 30;  // pixels a second per step of distance
// Cell bits that do not hold it back.
const u16 kPassable = 0x400;
const s16 kPush = 2;

// StartSwing draws the index with Math::Rand(2), so the array size and that argument have to
// change together.
const char* const kSwingSounds[2] = {"A_SX_HeavyAttackSwish1_6.ogg", "A_SX_HeavyAttackSwish2_6.ogg"};

typedef CommonSimpleObject::SEQUENCE SEQUENCE;
// clang-format off
constexpr SEQUENCE seqWillieWalkBy[] = {
    {4, 44}, {4, 45}, {4, 46}, {4, 47}, {4, 48}, {4, 49}, {4, 50}, {4, 51},
    {4, 44}, {4, 45}, {4, 46}, {4, 47}, {4, 48}, {4, 49}, {4, 50}, {4, 51},
    {CommonSimpleObject::kSeqHold, 0},
};
// clang-format on
// clang-format off
constexpr SEQUENCE seqWillieWalkBackwards[] = {
    {4, 51}, {4, 50}, {4, 49}, {4, 48}, {4, 47}, {4, 46}, {4, 45}, {4, 44},
    {4, 51}, {4, 50}, {4, 49}, {4, 48}, {4, 47}, {4, 46}, {4, 45}, {4, 44},
    {CommonSimpleObject::kSeqHold, 0},
};
// clang-format on
constexpr SEQUENCE seqWillieAttack1[] = {
    {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {CommonSimpleObject::kSeqHold, 0},
};
constexpr SEQUENCE seqWillieAttack2[] = {
    {4, 7}, {4, 8}, {4, 9}, {4, 10}, {4, 11}, {CommonSimpleObject::kSeqHold, 0},
};
// The build stops here when a hand-written list does not fit the animation range it is paired
// with. Whoever edits a list or a range has to keep the two in step.
static_assert(enemy::PlaysWithin(seqWillieWalkBy, anim::willie::kWalk));
static_assert(enemy::PlaysWithin(seqWillieWalkBackwards, anim::willie::kWalk));
static_assert(enemy::PlaysWithin(seqWillieAttack1, anim::willie::kSwing1));
static_assert(enemy::PlaysWithin(seqWillieAttack2, anim::willie::kSwing2));

// 30 px/s per whole step of size, one more step in the offset's direction.
s16 Steer(s16 offset, s16 step) { return static_cast<s16>(kSteer * (offset / step + (offset > 0 ? 1 : -1))); }

// clang-format off
const enemy::SeqEntry kSequences[] = {
    {WillieObj::kSeqWait, anim::willie::kWait, true, nullptr},
    {WillieObj::kSeqApproach, anim::willie::kWalk, true, nullptr},
    {WillieObj::kSeqWalkBy, {}, false, seqWillieWalkBy},
    {WillieObj::kSeqWalkBack, {}, false, seqWillieWalkBackwards},
    {WillieObj::kSeqSwing1, {}, false, seqWillieAttack1},
    {WillieObj::kSeqSwing2, {}, false, seqWillieAttack2},
    {WillieObj::kSeqHurt, anim::willie::kHurt, false, nullptr},
    {WillieObj::kSeqKnockedOut, anim::willie::kKnockedOut, false, nullptr},
    {WillieObj::kSeqLying, anim::willie::kLying, true, nullptr},
};
// clang-format on

// Code states whose start only starts a sequence state.
// clang-format off
const enemy::CodeSeq kCodeSequences[] = {
    {WillieObj::kCodeWait, WillieObj::kSeqWait},
    {WillieObj::kCodeApproach, WillieObj::kSeqApproach},
    {WillieObj::kCodeWalkBy, WillieObj::kSeqWalkBy},
    {WillieObj::kCodeWalkBack, WillieObj::kSeqWalkBack},
};
// clang-format on

}  // namespace

const ENEMY_TRAITS WillieObj::kTraits = kWillie;

// The first argument is ignored: the object ID comes from kWillie.
WillieObj::WillieObj(u16, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index)
    : EnemyObj(kWillie, anim, x, y, layer, gravity, index),
      m_startDelay(4),
      m_coolDown(0),
      m_knockOutCounter(0),
      m_facing(0),
      m_facingCounter(0),
      m_drawCamera{0, 0},
      m_drawOffset{0, 0},
      m_ownHalfHeight(0),
      m_heroHalfHeight(0) {
    // So that the start state's entry runs on the first update.
    m_object.m_prevCodeState = kCodeKnockedOut;
}

void WillieObj::Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager, u16) {
    // With m_startDelay at 4, three updates return here; the fourth counts it down to 0 and runs
    // on, as do all later ones.
    if (m_startDelay && --m_startDelay)
        return;
    // It keeps its slot when it hovers out of the view: only the knock-out
    // gives it back.
    TakeTurn(camera, manager, false);
    // Has to come before the facing and the code states, which decide by the hero's offsets and
    // half widths.
    GetHeroCoordsByPosition(hero, m_ownHalfHeight, m_heroHalfHeight);
    const u8 code = m_object.m_codeState;
    // The facing is frozen in these states. In the walk past the hero it would otherwise be free
    // to turn while passing.
    if (code != kCodeStart && code != kCodeWalkBy && code != kCodeKnockedOut && m_object.m_seqState != kSeqLying) {
        const s16 vx = m_object.GetVelocityX();
        m_facing = vx > 0 || (vx == 0 && m_heroXOffset > 0) ? 1 : 0;
        // Backing off moves away from the hero, so the side taken from the speed is flipped to
        // keep looking at it. Hero on the right, speed -60: the line above gives 0, and this makes
        // it 1.
        if (code == kCodeWalkBack)
            m_facing ^= 1;
        TurnSlowly(m_facing, m_facingCounter, 11);
    }
    RunCodeStates(*this, hero, manager);
    // Reads the code state afresh, since RunCodeStates may just have changed it and the local copy
    // holds the one from before. A swing begun in this update therefore attacks in this update
    // too.
    if (m_object.m_codeState != kCodeStart && !InCodes(7, 10))
        HitTest(hero);
    if (m_object.m_codeState == kCodeSwing1 || m_object.m_codeState == kCodeSwing2)
        Attack(hero, 1, WembitObj::kAttackHit);
    OffsetCamera(camera, m_drawOffset, m_drawCamera);
    MoveFree(camera, &m_drawCamera);
    DrawWithShadow(camera);
    Damp();
    // Runs after the drawing, so a push out of a wall shows on the next update.
    PushOutOfWalls();
    ClampToScreen(&m_drawCamera);
}

void WillieObj::PushOutOfWalls() {
    s16 dx = 0, dy = 0;
    // The first side found wins on each axis: touching both top and bottom pushes down only. The
    // two axes are independent, so a corner pushes diagonally by 2 and 2.
    if (m_object.TouchTop(0) & ~kPassable)
        dy = kPush;
    else if (m_object.TouchBottom(0) & ~kPassable)
        dy = -kPush;
    if (m_object.TouchLeft(0) & ~kPassable)
        dx = kPush;
    else if (m_object.TouchRight(0) & ~kPassable)
        dx = -kPush;
    if (dx || dy) {
        m_object.ChangeXY(dx, dy);
        // The position changed after the move, so the screen coordinates are worked out again
        // before ClampToScreen runs.
        m_object.SetScreenCoords(&m_drawCamera);
    }
}

void WillieObj::Retreat() {
    // The speed set here lasts because UpdateCodeState leaves it alone in the two walk states. The
    // vertical part is -60, 0 or 60 by equal chance.
    SetCode(kCodeWalkBack);
    m_object.SetVelocityXY(Toward(static_cast<s16>(-kStep)),
                           static_cast<s16>((static_cast<s16>(Math::Rand(3)) - 1) * kStep), false);
}

void WillieObj::StartSwing(u8 seq) {
    m_coolDown = kCoolDown;
    SetSeq(seq);
    Sound(kSwingSounds[Math::Rand(2)]);
}

void WillieObj::StartCodeState(WembitObj* hero, EnemyAttackManager* manager, u16) {
    switch (m_object.m_codeState) {
    case kCodeStart:
        m_coolDown = 0;
        break;
    case kCodeSwing1:
        StartSwing(kSeqSwing1);
        break;
    case kCodeSwing2:
        StartSwing(kSeqSwing2);
        break;
    case kCodeHurt: {
        const bool alive = ResolveHurt(manager, hero, true);
        m_coolDown = kCoolDown;
        // Every hit, the last one too.
        Sound("A_SX_LargeEnemyGetHit_6.ogg");
        // When ResolveHurt reports that it did not survive, the hurt sequence is not started.
        if (alive)
            SetSeq(kSeqHurt);
        break;
    }
    case kCodeKnockedOut:
        SetSeq(kSeqKnockedOut);
        Sound("A_SX_LargeEnemyKnockedDown_6.ogg");
        break;
    default:
        enemy::StartCodeSequence(m_object, m_object.m_codeState, kCodeSequences);
        break;
    }
}

void WillieObj::UpdateWait(bool alive) {
    // Out of reach or not level, it waits in place while the reply is 3 and otherwise goes after
    // the hero.
    if (!InReach() || !Level()) {
        if (m_attackReply != 3)
            SetCode(kCodeApproach);
        return;
    }
    // One draw picks the move and is repeated on each waiting update. 0-39 swings if the cooldown
    // is over, the reply is not 3 and the hero lives; 50-59 stays waiting unless the reply is 3.
    // The rest walks off, so 45 does in any case, and 10 does while it is cooling down.
    const u32 r = Math::Rand(60);
    if (r <= 39 && m_coolDown == 0 && m_attackReply != 3 && alive) {
        SetCode(kCodeSwing2);
    } else if (r >= 50 && m_attackReply != 3) {
    } else {
        Retreat();
        if (Math::Rand(4) == 0) {
            // One time in four the retreat becomes a walk toward and past the hero. Only the
            // horizontal speed is replaced, so the vertical part drawn in Retreat stays.
            SetCode(kCodeWalkBy);
            m_object.SetVelocityX(Toward(kStep), false);
        }
    }
}

void WillieObj::UpdateApproach(bool alive) {
    const s16 dx = Abs(m_heroXOffset), dy = Abs(m_heroFootOffset);
    // A one in ten chance per update to swing on the way in, from 31 to 49 pixels off. This comes
    // before the tests below, so it can swing before it has arrived.
    if (Math::Rand(60) < 6 && dx >= 31 && dx <= 49 && dy <= 14 && m_coolDown == 0 && alive) {
        SetCode(kCodeSwing1);
        return;
    }
    if (dx + dy >= 250 || m_attackReply == 3) {
        SetCode(kCodeWait);
        return;
    }
    if (InReach() && Level()) {
        SetCode(kCodeWait);
        return;
    }
    // UpdateCodeState has set both speeds to 0, so an axis already in range stays still. Hero 100
    // right and 40 below: 100 / 30 + 1 = 4 steps give 120 px/s across, 40 / 15 + 1 = 3 give 90
    // down. Offset 0 never reaches Steer, as it counts as level and in reach.
    if (!Level())
        m_object.SetVelocityY(Steer(m_heroFootOffset, 15), false);
    if (!InReach())
        m_object.SetVelocityX(Steer(m_heroXOffset, 30), false);
}

void WillieObj::UpdateCodeState(EnemyAttackManager*, u16) {
    const u8 code = m_object.m_codeState;
    const bool alive = gGlobalUser.GetLife() != 0;
    // Only its walks keep their speed from frame to frame.
    if (code != kCodeWalkBy && code != kCodeWalkBack)
        m_object.SetVelocityXY(0, 0, false);
    switch (code) {
    case kCodeStart:
        SetCode(kCodeWait);
        break;
    case kCodeWait:
        UpdateWait(alive);
        break;
    case kCodeApproach:
        UpdateApproach(alive);
        break;
    case kCodeWalkBy:
    case kCodeWalkBack:
        AfterSequence(kCodeWait);
        break;
    case kCodeSwing1:
        if (m_object.IsSequenceDone()) {
            // StartSwing set this already; setting it again makes the pause count from the end of
            // the swing.
            m_coolDown = kCoolDown;
            Retreat();
        }
        break;
    case kCodeSwing2:
    case kCodeHurt:
        if (m_object.IsSequenceDone()) {
            m_coolDown = kCoolDown;
            if (code == kCodeHurt)
                m_hurtGuard = 0;
            SetCode(kCodeWait);
        }
        break;
    case kCodeKnockedOut:
        m_coolDown = 120;
        // The state test keeps kSeqLying from being started again once it is playing.
        if (m_object.m_seqState == kSeqKnockedOut && m_object.IsSequenceDone())
            SetSeq(kSeqLying);
        LieStill(m_knockOutCounter);
        break;
    default:
        break;
    }
    CountDown(m_coolDown);
}

void WillieObj::EndCodeState() {
    // Drops the guard however the hurt state was left, not only through the end of its sequence.
    if (m_object.m_prevCodeState == kCodeHurt)
        m_hurtGuard = 0;
}

void WillieObj::StartSeqState() { enemy::StartSequence(m_object, kSequences); }
