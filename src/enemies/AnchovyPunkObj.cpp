/*
 * Runs a small enemy on two layers of states: code states decide what it does, and sequence states
 * play the frames and drive the jump. Each Update measures the hero first, then starts whichever
 * states changed, runs both layers, takes the hero's hit, lands its own, and finally moves and
 * draws. A code set while a state runs is started by the next Update, whereas a sequence set by a
 * code state's start begins in the same one. The manager's reply in m_attackReply steers where it
 * waits and whether it walks there.
 */
#include "AnchovyPunkObj.h"

#include "AmbrelSound.h"
#include "GlobalUser.h"
#include "Math.h"
#include "SeqTable.h"
#include "platformer/AutoStartTypes.h"
#include "platformer/ExchangeSupport.h"
#include "platformer/ShadowObj.h"

namespace {

// clang-format off
const ENEMY_TRAITS kAnchovyPunk = {
    AutoStartType::kAnchovy,          // object ID
    1,                                // attack-manager kind
    40,                               // screen margin
    3,                                // hit points (super hero)
    2,                                // hit points (hero)
    AnchovyPunkObj::kCodeDodge,       // hurt code
    AnchovyPunkObj::kCodeKnockedOut,  // first knock-out code
    AnchovyPunkObj::kCodeGone,        // last knock-out code
    0,                                // shadow size
    false,                            // shadow under x
    true,                             // follows hills
    true,                             // always side 1
};
// clang-format on

const s16 kWalkSpeed = 80, kDodgeSpeed = 50;  // pixels a second
const s16 kNearSide = 40, kFarSide = 80;      // the waiting point off the hero's centre
// The largest recorded damage a dodge can answer: 7 may be jumped away from, 8 always goes on to
// the hurt handling.
const u8 kMostDodged = 7;
const u32 kLieStillFrames = 59;
const s16 kScreenW = 320;

typedef CommonSimpleObject::SEQUENCE SEQUENCE;
// Trigger 0 when it hits the ground.
constexpr SEQUENCE seqKnockdown[] = {
    {4, 27}, {4, 28}, {4, 29}, {4, 30}, {CommonSimpleObject::kSeqSetTrigger, 0}, {4, 31}, {4, 32}, {4, 33},
    {4, 34}, {4, 35}, {4, 36}, {4, 37}, {CommonSimpleObject::kSeqHold, 0},
};
// Opens with the same frames as seqKnockdown but holds on frame 34, because the punk stays down
// and kSeqLieStill follows.
constexpr SEQUENCE seqKO[] = {
    {4, 27}, {4, 28}, {4, 29}, {4, 30}, {CommonSimpleObject::kSeqSetTrigger, 0},
    {4, 31}, {4, 32}, {4, 33}, {4, 34}, {CommonSimpleObject::kSeqHold, 0},
};
static_assert(enemy::PlaysWithin(seqKnockdown, anim::anchovy_punk::kKnockedDown));
static_assert(enemy::PlaysWithin(seqKO, anim::anchovy_punk::kKnockedDown));

// An offset of 0 counts as negative and gives -speed. A walk that starts level with its point
// therefore gets -80 on that axis, and UpdateCodeState sets it back to 0 in the same Update,
// before Move.
s16 TowardOffset(s16 offset, s16 speed) { return offset > 0 ? speed : static_cast<s16>(-speed); }

// clang-format off
const enemy::SeqEntry kSequences[] = {
    {AnchovyPunkObj::kSeqWait, anim::anchovy_punk::kWait, true, nullptr},
    {AnchovyPunkObj::kSeqWalk, anim::anchovy_punk::kWalk, true, nullptr},
    {AnchovyPunkObj::kSeqDodgeStart, anim::anchovy_punk::kDodgeStart, false, nullptr},
    {AnchovyPunkObj::kSeqDodgeRise, anim::anchovy_punk::kDodgeRise, false, nullptr},
    {AnchovyPunkObj::kSeqDodgeTop, anim::anchovy_punk::kDodgeTop, false, nullptr},
    {AnchovyPunkObj::kSeqDodgeFall, anim::anchovy_punk::kDodgeFall, false, nullptr},
    {AnchovyPunkObj::kSeqDodgeLand, anim::anchovy_punk::kDodgeLand, false, nullptr},
    {AnchovyPunkObj::kSeqPunch, anim::anchovy_punk::kPunch, false, nullptr},
    {AnchovyPunkObj::kSeqKick, anim::anchovy_punk::kKick, false, nullptr},
    {AnchovyPunkObj::kSeqHurt, anim::anchovy_punk::kHurt, false, nullptr},
    {AnchovyPunkObj::kSeqKnockedDown, {}, false, seqKnockdown},
    {AnchovyPunkObj::kSeqKnockedOut, {}, false, seqKO},
    {AnchovyPunkObj::kSeqLieStill, anim::anchovy_punk::kLieStill, true, nullptr},
};
// clang-format on

// Code states whose start only starts a sequence state.
// clang-format off
const enemy::CodeSeq kCodeSequences[] = {
    {AnchovyPunkObj::kCodeWait, AnchovyPunkObj::kSeqWait},
    {AnchovyPunkObj::kCodeLieStill, AnchovyPunkObj::kSeqLieStill},
};
// clang-format on

}  // namespace

const ENEMY_TRAITS AnchovyPunkObj::kTraits = kAnchovyPunk;

AnchovyPunkObj::AnchovyPunkObj(u16, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index)
    : EnemyObj(kAnchovyPunk, anim, x, y, layer, gravity, index),
      m_attackType(static_cast<u8>(Math::Rand(2))),
      m_wide(0),
      m_waitX(0),
      m_waitY(0),
      m_heroCentreX(0),
      m_heroBottom(0),
      m_waitOffsetX(0),
      m_waitOffsetY(0),
      m_stateFrames(0),
      m_drawCamera{0, 0},
      m_drawOffset{0, 0},
      m_verticalSpeed(0),
      m_jumpHeight(0),
      m_facing(0),
      m_facingCounter(0) {}

// Must run before the code states, which read these offsets. With the hero's box from 100 to 140
// the centre is 120: reply 0 waits at 80, reply 1 at 160, and reply 3 at 200, or at 40 once m_wide
// is set. Offsets run from the punk to the point, so a positive x means the point lies to its
// right.
void AnchovyPunkObj::Measure(WembitObj* hero) {
    EnemyObj::GetHeroCoords(hero);
    s16 l, r, t, b;
    hero->GetHeroObject()->GetCollisionRect(1, &l, &r, &t, &b, true);
    m_heroCentreX = static_cast<s16>((l + r) / 2);
    m_heroBottom = b;
    s16 side = kFarSide;
    if (m_attackReply == 0)
        side = -kNearSide;
    else if (m_attackReply == 1)
        side = kNearSide;
    else if (m_attackReply == 3 && m_wide)
        side = -kFarSide;
    m_waitX = static_cast<s16>(m_heroCentreX + side);
    m_waitY = m_heroBottom;
    // The same locals now hold the punk's own box. Its bottom is compared with the hero's, so the
    // two line up at the feet and not at the centre.
    m_object.GetCollisionRect(1, &l, &r, &t, &b, true);
    m_waitOffsetX = static_cast<s16>(m_waitX - (l + r) / 2);
    m_waitOffsetY = static_cast<s16>(m_waitY - b);
}

bool AnchovyPunkObj::IsInRangeOfTargetLocation(bool precise) const {
    const s16 nearX = precise ? 5 : 10, nearY = precise ? 3 : 10;
    return Abs(m_waitOffsetX) <= nearX && Abs(m_waitOffsetY) <= nearY;
}

void AnchovyPunkObj::Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager, u16) {
    TakeTurn(camera, manager);
    Measure(hero);
    if (InCodes(kCodeWait, kCodeWalkKick)) {
        m_facing = m_heroXOffset > 0 ? 1 : 0;
        // The side is worked out on every update but applied on each sixth count, so a hero
        // stepping to and fro across the punk does not flip it every frame.
        if (++m_facingCounter % 6 == 0)
            m_object.SetFlipH(m_facing != 0);
    }
    // EndCodeState reads the previous code, so it has to run before that field is overwritten.
    // Setting the code that is already running changes nothing here and does not restart the
    // state.
    if (m_object.m_codeState != m_object.m_prevCodeState) {
        EndCodeState();
        m_object.m_prevCodeState = m_object.m_codeState;
        StartCodeState(manager, m_attackToken);
        m_stateFrames = 0;
    }
    // Checked after the code state's start, so that a sequence chosen there plays from this update
    // on.
    if (m_object.m_seqState != m_object.m_prevSeqState) {
        m_object.m_prevSeqState = m_object.m_seqState;
        StartSeqState();
    }
    UpdateCodeState(manager, m_attackToken);
    ++m_stateFrames;
    UpdateSeqState();
    u8 code = m_object.m_codeState;
    // Outside these states, while it dodges, reels or lies down, the hero's hits are not tested at
    // all.
    if (InCodes(kCodeWait, kCodeWalkKick) || code == kCodePunch || code == kCodeKick)
        HitTest(hero, manager);
    // A hit moves it to its dodge, hurt or knock-out at once: a punk hit in
    // the update it would punch does not punch.
    code = m_object.m_codeState;
    if (code == kCodePunch || code == kCodeKick)
        Attack(hero, 1, WembitObj::kAttackHit);
    OffsetCamera(camera, m_drawOffset, m_drawCamera);
    const s16 lastX = m_object.GetX();
    Move(camera, &m_drawCamera);
    const s16 vx = m_object.GetVelocityX();
    const s32 sx = m_object.GetScreenX() >> 12;
    // Screen x carries 12 fraction bits, hence the shift to pixels. Only a step that leads outward
    // is taken back, so a punk beyond the edge can still walk in. The screen position is worked
    // out again, or the punk would be drawn at the refused place.
    if ((vx > 0 && sx > kScreenW) || (vx < 0 && sx < 0)) {
        m_object.SetX(lastX);
        m_object.SetScreenCoords(&m_drawCamera);
    }
    m_object.Draw();
    // Uses the code read after the hit test, so the shadow goes in the same update that knocks the
    // punk out.
    if (code != kCodeKnockedOut && code != kCodeLieStill)
        m_shadow->Update(camera, m_traits.shadowSize, static_cast<u16>(m_object.GetObjectCenterX()),
                         static_cast<u16>(m_object.GetObjectBottomY()), m_object.GetSoftPriority(), true);
    Damp();
}

void AnchovyPunkObj::HitTest(WembitObj* hero, EnemyAttackManager* manager) {
    if (!HitLands(hero))
        return;
    // The draw comes first, so every hit that lands uses one random number whatever its strength,
    // and the damage is looked at only when the draw is 0.
    if (Math::Rand(3) == 0 && exchange::RecordDamage(m_attack) <= kMostDodged) {
        SetCode(kCodeDodge);
        return;
    }
    // The live object names the attacker when there is one; otherwise the ID kept in the record
    // does.
    const u16 attacker = m_attack.object ? m_attack.object->GetObjID() : m_attack.objectID;
    if (attacker == WembitObj::kObjIDSidekick)
        m_sidekickGuard = 1;
    m_swingGuard = m_hurtGuard = 1;
    // A code is chosen here only if ResolveHurt returns true. With 2 hit points it reels; with 1
    // it is thrown down and later gets up to wait again.
    if (ResolveHurt(manager, hero, true))
        SetCode(m_hitPoints > 1 ? kCodeHurt : kCodeKnockedDown);
}

void AnchovyPunkObj::TryToAttack() {
    // With no life left the draw is skipped. A failed draw leaves the code at waiting, so the next
    // update tries again.
    if (gGlobalUser.GetLife() != 0 && Math::Rand(3) == 0)
        SetCode(m_attackType == 0 ? kCodePunch : kCodeKick);
}

void AnchovyPunkObj::StepJumpAxis() { StepJump(m_verticalSpeed, m_jumpHeight, m_drawOffset); }

void AnchovyPunkObj::TripRule() {
    if (m_object.GetSequenceTrigger(0)) {
        // Cleared at once, or the thump would play again on every update until the state ended.
        m_object.ClearSequenceTrigger(0);
        // A full-volume thump, whatever the player's effects volume.
        AmbrelSound::PlaySound("A_SX_SmallEnemyTrip_6.ogg", 255, 128, 0, 0);
    }
}

void AnchovyPunkObj::StartCodeState(EnemyAttackManager*, u16) {
    const u8 code = m_object.m_codeState;
    switch (code) {
    case kCodeWalkPunch:
    case kCodeWalkKick:
        SetSeq(kSeqWalk);
        // EndCodeState has just zeroed the velocity, so the speed has to be set here, after it.
        m_object.SetVelocityXY(TowardOffset(m_waitOffsetX, kWalkSpeed), TowardOffset(m_waitOffsetY, kWalkSpeed), false);
        break;
    case kCodeDodge:
        // Jumps away from the hero: one to the right gives -50. UpdateCodeState has no case for
        // the dodge; UpdateSeqState follows the jump and is given kCodeWait as the code to go on
        // to.
        m_object.SetVelocityX(m_heroXOffset > 0 ? static_cast<s16>(-kDodgeSpeed) : kDodgeSpeed, false);
        SetSeq(kSeqDodgeStart);
        break;
    case kCodePunch:
        Sound("A_SX_SmallEnemyPunch1_6.ogg");
        SetSeq(kSeqPunch);
        break;
    case kCodeKick:
        Sound("A_SX_SmallEnemyKick1_6.ogg");
        SetSeq(kSeqKick);
        break;
    case kCodeHurt:
        Sound("A_SX_SmallEnemyGetHit_6.ogg");
        SetSeq(kSeqHurt);
        break;
    case kCodeKnockedDown:
        Sound("A_SX_SmallEnemyGetHit_6.ogg");
        SetSeq(kSeqKnockedDown);
        break;
    case kCodeKnockedOut:
        Sound("A_SX_SmallEnemyGetHit_6.ogg");
        SetSeq(kSeqKnockedOut);
        break;
    case kCodeGone:
        // This only marks the punk; the rest of this Update still runs.
        m_remove = 1;
        break;
    default:
        enemy::StartCodeSequence(m_object, code, kCodeSequences);
        break;
    }
    // The start of any other state drops the guard that HitTest raised. The hurt state leaves it
    // alone, and EndCodeState drops it when that state ends.
    if (code != kCodeHurt)
        m_hurtGuard = 0;
}

void AnchovyPunkObj::UpdateCodeState(EnemyAttackManager*, u16) {
    switch (m_object.m_codeState) {
    case kCodeStart:
        SetCode(kCodeWait);
        break;
    case kCodeWait: {
        const bool there = IsInRangeOfTargetLocation(true);
        // Under reply 3 a punk already at its point tries on every update, without the delay
        // below.
        if (there && m_attackReply == 3) {
            TryToAttack();
            break;
        }
        // The limit is drawn anew on each update: a draw of 0 lets it go on at count 31, a draw of
        // 4 at count 35.
        if (m_stateFrames <= 30 + Math::Rand(5))
            break;
        if (there) {
            TryToAttack();
        } else if (m_attackReply == 0 || m_attackReply == 1) {
            SetCode(m_attackType == 0 ? kCodeWalkPunch : kCodeWalkKick);
        } else if (m_attackReply == 3) {
            // Kept: drawn and not used; the shared random sequence counts on it.
            Math::Rand(2);
            // Moves the far point to the hero's other side from the next Measure on; nothing in
            // this class clears it.
            m_wide = 1;
        }
        break;
    }
    case kCodeWalkPunch:
    case kCodeWalkKick:
        // Each axis stops by itself, within the same 5 and 3 pixels the precise test accepts, so a
        // punk stopped on both has arrived. An axis in motion keeps its direction, as a new speed
        // is set only from 0.
        if (Abs(m_waitOffsetX) <= 5)
            m_object.SetVelocityX(0, false);
        else if (m_object.GetVelocityX() == 0)
            m_object.SetVelocityX(TowardOffset(m_waitOffsetX, kWalkSpeed), false);
        if (Abs(m_waitOffsetY) <= 3)
            m_object.SetVelocityY(0, false);
        else if (m_object.GetVelocityY() == 0)
            m_object.SetVelocityY(TowardOffset(m_waitOffsetY, kWalkSpeed), false);
        // Waiting restarts the frame count, so under reply 0 or 1 an arrival is followed by the
        // full delay before a blow.
        if (IsInRangeOfTargetLocation(true))
            SetCode(kCodeWait);
        break;
    case kCodePunch:
    case kCodeKick:
    case kCodeHurt:
    case kCodeKnockedDown:
        TripRule();
        RecoverAfterSequence(kCodeWait);
        break;
    case kCodeKnockedOut:
        TripRule();
        AfterSequence(kCodeLieStill);
        break;
    case kCodeLieStill:
        // The count rises here and again in Update, two for each update. It reads 0 on the first
        // and 60 on the 31st, which ends the state.
        if (m_stateFrames > kLieStillFrames)
            SetCode(kCodeGone);
        ++m_stateFrames;
        break;
    default:
        break;
    }
    // Reached from every case, since the breaks above leave only the switch; the jump therefore
    // advances in all code states.
    StepJumpAxis();
}

void AnchovyPunkObj::EndCodeState() {
    const u8 code = m_object.m_prevCodeState;
    // Covers punch, kick, hurt and knocked down, and relies on their codes being consecutive. Each
    // of them ends with a new choice between punch and kick.
    if (code >= kCodePunch && code <= kCodeKnockedDown) {
        m_attackType = static_cast<u8>(Math::Rand(2));
        m_hurtGuard = 0;
    }
    m_object.SetVelocityXY(0, 0, false);
}

void AnchovyPunkObj::StartSeqState() {
    enemy::StartSequence(m_object, kSequences);
    // What a state does beside its frames.
    switch (m_object.m_seqState) {
    case kSeqDodgeStart:
        Sound("A_SX_HeavyAttackSwish1_6.ogg");
        break;
    case kSeqDodgeLand:
        // Stops the sideways drift on landing, while the dodge's code state is still running.
        m_object.SetVelocityXY(0, 0, false);
        Sound("A_SX_ThudOnGroundShort_6.ogg");
        break;
    default:
        break;
    }
}

void AnchovyPunkObj::UpdateSeqState() { FollowJump(kSeqDodgeStart, kCodeWait, m_verticalSpeed, m_jumpHeight); }
