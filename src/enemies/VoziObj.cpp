/*
 * Drives a boss whose code picks the action and whose sequence plays it, while m_mode decides
 * which attacks it may choose. An update turns the boss to the hero, starts a changed code and its
 * sequence, and then runs the code's update, so a code that waits for its animation sees its own
 * and not the last one. Hit tests, attacks, movement and drawing come after that. Rest() sends it
 * back to standing with a pause, which Stand() waits out before choosing the next move. A hurt
 * that ends is where hit points change the mode.
 */
#include "VoziObj.h"

#include "AmbrelSound.h"
#include "BossForm.h"
#include "GlobalUser.h"
#include "Math.h"
#include "SeqTable.h"
#include "platformer/AutoStartTypes.h"
#include "platformer/ShadowObj.h"

namespace {

// clang-format off
const ENEMY_TRAITS kVozi = {
    AutoStartType::kVozi,      // object ID
    0,                         // attack-manager kind
    0,                         // screen margin
    24,                        // hit points (super hero)
    16,                        // hit points (hero)
    VoziObj::kCodeHurt,        // hurt code
    VoziObj::kCodeKnockedOut,  // first knock-out code
    VoziObj::kCodeLying,       // last knock-out code
    1,                         // shadow size
    false,                     // shadow under x
    false,                     // follows hills
    true,                      // always side 1
};
// clang-format on

const s16 kSpeed = 50;  // pixels a second
const u32 kLoop = 2;    // sound flags: loop until stopped
const char* const kGetHit = "A_SX_VoziCerviceGetHit_6.ogg";

typedef CommonSimpleObject::SEQUENCE SEQUENCE;
// Restarts instead of holding, because the back-away is ended by a count of 20 updates and not by
// its animation.
constexpr SEQUENCE seqVoziWalkBackwards[] = {
    {4, 69},
    {4, 68},
    {4, 67},
    {4, 66},
    {4, 65},
    {4, 64},
    {4, 63},
    {4, 62},
    {4, 61},
    {4, 60},
    {CommonSimpleObject::kSeqRestart, 0},
};
// Block and unblock run the same three cells in opposite order.
constexpr SEQUENCE seqBlock[] = {{4, 13}, {4, 12}, {4, 11}, {CommonSimpleObject::kSeqHold, 0}};
constexpr SEQUENCE seqUnblock[] = {{4, 11}, {4, 12}, {4, 13}, {CommonSimpleObject::kSeqHold, 0}};
// The build stops if one of these tables names a cell outside its animation.
static_assert(enemy::PlaysWithin(seqVoziWalkBackwards, anim::vozi::kWalk));
static_assert(enemy::PlaysWithin(seqBlock, anim::vozi::kBlock));
static_assert(enemy::PlaysWithin(seqUnblock, anim::vozi::kBlock));

// clang-format off
const enemy::SeqEntry kSequences[] = {
    {VoziObj::kSeqStand, anim::vozi::kStand, true, nullptr},
    {VoziObj::kSeqWalk, anim::vozi::kWalk, true, nullptr},
    {VoziObj::kSeqBackAway, {}, false, seqVoziWalkBackwards},
    {VoziObj::kSeqStrike, anim::vozi::kStrike, false, nullptr},
    {VoziObj::kSeqBlock, {}, false, seqBlock},
    {VoziObj::kSeqUnblock, {}, false, seqUnblock},
    {VoziObj::kSeqLipThrust, anim::vozi::kLipThrust, false, nullptr},
    {VoziObj::kSeqChomp, anim::vozi::kChomp, true, nullptr},
    {VoziObj::kSeqHurt, anim::vozi::kHurt, false, nullptr},
    {VoziObj::kSeqKnockedOut, anim::vozi::kKnockedOut, false, nullptr},
    {VoziObj::kSeqLying, anim::vozi::kLying, true, nullptr},
    {VoziObj::kSeqModeChange, anim::vozi::kModeChange, true, nullptr},
};
// clang-format on

}  // namespace

const ENEMY_TRAITS VoziObj::kTraits = kVozi;

// The base constructor has already set m_hitPoints when m_prevHitPoints copies it.
VoziObj::VoziObj(u16, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index)
    : EnemyObj(kVozi, anim, x, y, layer, gravity, index),
      m_stateFrames(0),
      m_restFlag(0),
      m_restDelay(0),
      m_chompCounter(0),
      m_blockCounter(0),
      m_backAwayDirection(0),
      m_mode(kModeStrikes),
      m_thrustCount(0),
      m_prevHitPoints(m_hitPoints),
      m_chompSound(0) {
    m_object.SetTerminalVelocityXY(50, 50);
}

void VoziObj::Update(Vec2D* camera, WembitObj* hero) {
    GetHeroCoords(hero);
    const u8 facing = m_object.m_codeState;
    // Codes not listed here keep the facing they began with, so a strike or thrust under way does
    // not turn after the hero and the back-away moves without turning round.
    if (facing == kCodeStand || facing == kCodeWalk || facing == kCodeChomp || facing == kCodeModeChange)
        m_object.SetFlipH(m_heroXOffset > 0);
    if (m_object.m_codeState != m_object.m_prevCodeState) {
        // The code being left is still in m_prevCodeState at this point. That field is updated
        // before the start so that the knock-out, set from within the hurt's start, is noticed in
        // the next update.
        EndCodeState();
        m_object.m_prevCodeState = m_object.m_codeState;
        StartCodeState(hero);
    }
    if (m_object.m_seqState != m_object.m_prevSeqState) {
        m_object.m_prevSeqState = m_object.m_seqState;
        StartSeqState();
    }
    UpdateCodeState(hero);
    UpdateSeqState();

    const u8 code = m_object.m_codeState;
    // This relies on the order of the code values: 1 to 6 can be hit, apart from the block at 5.
    // The chomp is 7, and the hurt and knock-out codes lie above it, so none of them is tested.
    if (code >= kCodeStand && code <= kCodeThrust && code != kCodeBlock) {
        // Drawn whether or not the hero swings.
        const u32 draw = Math::Rand(2);
        // The block replaces the hurt before its start can run, and that start is where the hit
        // points are settled. The comparison covers modes 0 and 1, so the chomping mode and the
        // two that follow a chomp never block.
        if (HitTest(hero) && draw == 1 && m_mode <= kModeThrusts)
            SetCode(kCodeBlock);
    }
    // Read again after the hit test, so a strike that has just been blocked or broken off does not
    // attack in this update.
    const u8 attack = m_object.m_codeState;
    if (attack == kCodeStrike || attack == kCodeThrust || attack == kCodeChomp)
        Attack(hero, attack == kCodeChomp ? 2 : 1, WembitObj::kAttackHit);
    Move(camera, camera);
    DrawWithShadow(camera);
    Damp();
    ClampToScreen(camera);
    // The chomp sound loops, and its code stops it only when the chomp's count runs out. Without
    // this it would play on after the hero's life has reached 0.
    if (gGlobalUser.GetLife() == 0)
        AmbrelSound::StopSound(m_chompSound);
}

void VoziObj::Draw(Vec2D*) {
    m_object.Draw();
    m_shadow->GetObject().Draw();
}

void VoziObj::StartCodeState(WembitObj* hero) {
    const u8 code = m_object.m_codeState;
    m_stateFrames = 0;
    if (code != kCodeHurt)
        m_hurtGuard = 0;
    switch (code) {
    case kCodeStand:
        m_object.SetVelocityXY(0, 0, false);
        SetSeq(kSeqStand);
        break;
    case kCodeWalk:
        SetSeq(kSeqWalk);
        m_object.SetVelocityXY(Toward(kSpeed), TowardFeet(kSpeed), false);
        break;
    case kCodeBackAway:
        SetSeq(kSeqBackAway);
        // The direction points at the hero and is fixed when Stand() chooses the retreat: with the
        // hero to the right it is 1, which gives a speed of -50, to the left.
        m_object.SetVelocityX(static_cast<s16>(-kSpeed * m_backAwayDirection), false);
        break;
    case kCodeStrike:
        m_object.SetVelocityXY(0, 0, false);
        SetSeq(kSeqStrike);
        break;
    case kCodeBlock:
        m_object.SetVelocityXY(0, 0, false);
        SetSeq(kSeqBlock);
        break;
    case kCodeThrust:
        m_object.SetVelocityXY(0, 0, false);
        Sound("A_SX_VoziCerviceLipThrust_6.ogg");
        SetSeq(kSeqLipThrust);
        break;
    case kCodeChomp:
        // The handle is kept because a looping sound has to be stopped by it later.
        m_chompSound = AmbrelSound::PlaySound("A_SX_VoziCerviceChomp_6.ogg", gGlobalUser.GetSFXVolume(), 128, 0, kLoop);
        SetSeq(kSeqChomp);
        break;
    case kCodeHurt:
        m_object.SetVelocityXY(0, 0, false);
        // Saved before the hit is taken, so ModeRules() can tell whether this hit crossed a
        // threshold.
        m_prevHitPoints = m_hitPoints;
        Sound(kGetHit);
        if (boss::TakeHit(*this, hero) > 0) {
            SetSeq(kSeqHurt);
        } else {
            SetCode(kCodeKnockedOut);
            boss::PayKnockOut(*this, hero);
            gGlobalUser.ChangeSpecial(2);
        }
        break;
    case kCodeKnockedOut:
        m_object.SetVelocityXY(0, 0, false);
        SetSeq(kSeqKnockedOut);
        Sound("A_SX_VoziCerviceKnockedDown_6.ogg");
        break;
    case kCodeLying:
        m_object.SetVelocityXY(0, 0, false);
        SetSeq(kSeqLying);
        break;
    case kCodeModeChange:
        m_object.SetVelocityXY(0, 0, false);
        gGlobalUser.ChangeScore(10);
        gGlobalUser.ChangeSpecial(2);
        SetSeq(kSeqModeChange);
        break;
    default:
        break;
    }
}

void VoziObj::EndCodeState() {
    const u8 left = m_object.m_prevCodeState;
    if (left == kCodeBlock || left == kCodeHurt)
        m_hurtGuard = 0;
}

// The flag marks the stand as a pause; without it Stand() would pick a new move at once. The delay
// falls before Stand() reads it, so Rest(30) lets go on the 30th update after the call.
void VoziObj::Rest(u16 updates) {
    m_restFlag = 1;
    m_restDelay = updates;
    SetCode(kCodeStand);
}

// Each axis stops by itself once it is in range, so the boss can be level and still be closing in
// from the side.
void VoziObj::FollowHero() {
    m_object.SetVelocityX(Near() ? 0 : Toward(kSpeed), false);
    m_object.SetVelocityY(Level() ? 0 : TowardFeet(kSpeed), false);
}

void VoziObj::Stand() {
    if (m_restFlag && m_restDelay > 0)
        return;
    // After a pause it walks without looking at the distance. In the chomping mode the flag is
    // just cleared, and the rules below decide in the next update.
    if (m_restFlag) {
        m_restFlag = 0;
        if (m_mode != kModeChomps)
            SetCode(kCodeWalk);
        return;
    }
    // In reach, it backs away, or in the chomping mode stands until the hero moves off. Out of
    // reach, it sets out unless the hero is level and at least 200 pixels away: at 250 pixels it
    // waits for a level hero but goes after one higher or lower.
    if (Near() && Level()) {
        if (m_mode != kModeChomps) {
            m_backAwayDirection = m_heroXOffset > 0 ? 1 : -1;
            SetCode(kCodeBackAway);
        }
    } else if (!(Level() && Abs(m_heroXOffset) >= 200)) {
        m_restFlag = 0;
        SetCode(m_mode == kModeChomps ? kCodeChomp : kCodeWalk);
    }
}

void VoziObj::Walk() {
    // One update in 90 on average breaks the walk for a short rest.
    if (Math::Rand(90) == 0 && m_mode != kModeChomps) {
        Rest(30);
        return;
    }
    FollowHero();
    if (m_mode == kModeStrikes || m_mode == kModeStrikesAfter) {
        if (Near() && Level())
            SetCode(kCodeStrike);
    } else if (Thrusts() && Level() && Abs(m_heroXOffset) <= kThrustRange) {
        // Counts 0 to 4 allow five thrusts from the walk. The sixth try becomes a long rest and
        // clears the count. Thrusts that follow a block or a chomp are not counted.
        if (m_thrustCount <= 4) {
            SetCode(kCodeThrust);
            ++m_thrustCount;
        } else {
            Rest(90);
            m_thrustCount = 0;
        }
    }
}

void VoziObj::ModeRules() {
    // A threshold counts once, when a hit crosses it, and the points are set back to it: a hit
    // from 13 to 9 leaves 11 and starts the thrusts. With 11 then saved as the previous value, the
    // next hit cannot trigger this branch again.
    if (m_hitPoints <= 11 && m_prevHitPoints > 11) {
        SetCode(kCodeModeChange);
        m_hitPoints = 11;
        m_mode = kModeThrusts;
    } else if (m_hitPoints <= 5 && m_prevHitPoints > 5) {
        SetCode(kCodeModeChange);
        m_hitPoints = 5;
        m_mode = kModeChomps;
    } else {
        SetCode(kCodeStand);
        // The strikes or thrusts after a chomp last until the boss is hurt, which sends it back to
        // chomping.
        if (m_mode == kModeStrikesAfter || m_mode == kModeThrustsAfter)
            m_mode = kModeChomps;
    }
}

void VoziObj::UpdateCodeState(WembitObj* hero) {
    ++m_stateFrames;
    if (m_restDelay > 0)
        --m_restDelay;
    switch (m_object.m_codeState) {
    case kCodeStart:
        SetCode(kCodeStand);
        break;
    case kCodeStand:
        Stand();
        break;
    case kCodeWalk:
        Walk();
        break;
    case kCodeBackAway:
        if (m_stateFrames >= 20) {
            // After 20 updates a hero still within reach is struck one time in five; otherwise the
            // boss stands and chooses again.
            const bool close = Abs(m_heroXOffset) < m_ownHalfWidth + m_heroHalfWidth + 7;
            SetCode(close && Math::Rand(5) == 0 ? kCodeStrike : kCodeStand);
        }
        break;
    case kCodeStrike:
    case kCodeThrust:
        if (m_object.IsSequenceDone())
            Rest(30);
        break;
    case kCodeBlock:
        // A hero in a combo holds the count at 1 and so keeps the guard up. With no combo the
        // count passes 15 on the 17th update.
        if (hero->GetHeroObject()->m_codeState == WembitObj::kCodeCombo) {
            m_blockCounter = 1;
        } else if (m_blockCounter++ > 15) {
            m_blockCounter = 0;
            SetSeq(kSeqUnblock);
        }
        if (m_object.IsSequenceDone() && m_object.m_seqState == kSeqUnblock) {
            m_hurtGuard = 0;
            SetCode(kCodeThrust);
        }
        break;
    case kCodeChomp:
        // Hits are not tested during the chomp, so this count is its way out: it passes 150 on the
        // 152nd update. The sound is stopped here, and an even draw picks the attack and the mode
        // that goes with it.
        if (m_chompCounter++ > 150) {
            AmbrelSound::StopSound(m_chompSound);
            m_chompCounter = 0;
            if (Math::Rand(2) == 0) {
                SetCode(kCodeStrike);
                m_mode = kModeStrikesAfter;
            } else {
                SetCode(kCodeThrust);
                m_mode = kModeThrustsAfter;
            }
        }
        FollowHero();
        break;
    case kCodeHurt:
        if (m_object.IsSequenceDone()) {
            m_hurtGuard = 0;
            ModeRules();
        }
        break;
    case kCodeLying:
        // The count is 1 on the first update, so the body goes on the 91st.
        if (m_stateFrames > 90)
            m_remove = 1;
        break;
    case kCodeModeChange:
        if (m_stateFrames > 60)
            SetCode(kCodeStand);
        break;
    default:
        break;
    }
}

void VoziObj::StartSeqState() { enemy::StartSequence(m_object, kSequences); }

void VoziObj::UpdateSeqState() {
    // The knock-out's sequence has been started by now, so a finished one is its own and the boss
    // can lie down.
    if (m_object.m_seqState == kSeqKnockedOut && m_object.IsSequenceDone())
        SetCode(kCodeLying);
}
