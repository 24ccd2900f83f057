/*
 * Runs a walking enemy that lines up with the hero, takes a side and attacks. Update faces the
 * hero, runs the code states, follows the jump's sequence states, then tests for hits, attacks and
 * draws. Walking changes the position directly by whole pixels, while the fall of a jump uses a
 * velocity. The jump's height lives apart in m_verticalSpeed and m_jumpHeight and reaches the
 * screen through m_drawOffset, so the states must run before OffsetCamera. The pause, the back-off
 * and the final lying still share m_stepCounter.
 */
#include "RedSnapperObj.h"

#include "GlobalUser.h"
#include "Math.h"
#include "SeqTable.h"
#include "platformer/AutoStartTypes.h"

namespace {

// clang-format off
const ENEMY_TRAITS kRedSnapper = {
    AutoStartType::kRedSnapper,      // object ID
    8,                               // attack-manager kind
    60,                              // screen margin
    4,                               // hit points (super hero)
    3,                               // hit points (hero)
    RedSnapperObj::kCodeHurt,        // hurt code
    RedSnapperObj::kCodeKnockedOut,  // first knock-out code
    RedSnapperObj::kCodeLieStill,    // last knock-out code
    1,                               // shadow size
    false,                           // shadow under x
    false,                           // follows hills
    true,                            // always side 1
};
// clang-format on

const s16 kStepX = 5, kStepY = 2;  // pixels an update
const s16 kJumpSpeedX = 45;        // pixels a second, toward the hero

const char* const kSwipeSounds[3] = {"A_SX_AttackSwish1_6.ogg", "A_SX_AttackSwish2_6.ogg", "A_SX_AttackSwish3_6.ogg"};

// Restarts instead of holding, because the back-off is ended by a count of steps and not by the
// end of this table.
constexpr CommonSimpleObject::SEQUENCE seqRedSnapperWalkBackwards[] = {
    {4, 53}, {4, 52}, {4, 51}, {4, 50}, {4, 49}, {4, 48}, {4, 47}, {4, 46}, {CommonSimpleObject::kSeqRestart, 0},
};
static_assert(enemy::PlaysWithin(seqRedSnapperWalkBackwards, anim::red_snapper::kWalk));

// clang-format off
const enemy::SeqEntry kSequences[] = {
    {RedSnapperObj::kSeqWait, anim::red_snapper::kWait, true, nullptr},
    {RedSnapperObj::kSeqApproach, anim::red_snapper::kWalk, true, nullptr},
    {RedSnapperObj::kSeqBackOff, {}, false, seqRedSnapperWalkBackwards},
    {RedSnapperObj::kSeqSwipe, anim::red_snapper::kSwipe, false, nullptr},
    {RedSnapperObj::kSeqJumpStart, anim::red_snapper::kJumpStart, false, nullptr},
    {RedSnapperObj::kSeqJumpRise, anim::red_snapper::kJumpRise, true, nullptr},
    {RedSnapperObj::kSeqJumpTop, anim::red_snapper::kJumpTop, false, nullptr},
    {RedSnapperObj::kSeqJumpFall, anim::red_snapper::kJumpFall, true, nullptr},
    {RedSnapperObj::kSeqJumpLand, anim::red_snapper::kJumpLand, false, nullptr},
    {RedSnapperObj::kSeqHurt, anim::red_snapper::kHurt, false, nullptr},
    {RedSnapperObj::kSeqKnockedOut, anim::red_snapper::kKnockedOut, false, nullptr},
    {RedSnapperObj::kSeqLieStill, anim::red_snapper::kLieStill, true, nullptr},
};
// clang-format on

// Code states whose start only starts a sequence state.
// clang-format off
const enemy::CodeSeq kCodeSequences[] = {
    {RedSnapperObj::kCodeWait, RedSnapperObj::kSeqWait},
    {RedSnapperObj::kCodeApproach, RedSnapperObj::kSeqApproach},
    {RedSnapperObj::kCodeBackOff, RedSnapperObj::kSeqBackOff},
    {RedSnapperObj::kCodeJump, RedSnapperObj::kSeqJumpStart},
    {RedSnapperObj::kCodeLieStill, RedSnapperObj::kSeqLieStill},
};
// clang-format on

}  // namespace

const ENEMY_TRAITS RedSnapperObj::kTraits = kRedSnapper;

RedSnapperObj::RedSnapperObj(u16, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index)
    : EnemyObj(kRedSnapper, anim, x, y, layer, gravity, index),
      m_stepCounter(0),
      m_paused(0),
      m_stage(0),
      m_direction(0),
      m_drawCamera{0, 0},
      m_drawOffset{0, 0},
      m_verticalSpeed(0),
      m_jumpHeight(0) {}

void RedSnapperObj::Update(Vec2D* camera, WembitObj* hero, EnemyAttackManager* manager, u16) {
    TakeTurn(camera, manager);
    GetHeroCoords(hero);
    // Facing follows the hero just in the waiting and walking codes. The back-off keeps the facing
    // it began with, so it retreats without turning round.
    if (InCodes(kCodeWait, kCodeGoAround))
        m_object.SetFlipH(m_heroXOffset >= 1);
    RunCodeStates(*this, hero, manager);
    UpdateSeqState();
    // Codes from 10 up are left out, so it cannot be hit from here during a jump, but it can
    // during a swipe.
    if (m_object.m_codeState != kCodeStart && !InCodes(10, 15))
        HitTest(hero);
    // A jump hurts the hero only on the way down; the start, rise, top and landing do not attack.
    if (m_object.m_codeState == kCodeSwipe ||
        (m_object.m_codeState == kCodeJump && m_object.m_seqState == kSeqJumpFall))
        Attack(hero, 1, WembitObj::kAttackHit);
    OffsetCamera(camera, m_drawOffset, m_drawCamera);
    MoveAndDraw(camera, &m_drawCamera);
    Damp();
    ClampToScreen(&m_drawCamera);
}

// Keeps the hero's side as it is now, so the retreat holds one direction even if the hero crosses
// over. An offset of 0 counts as left, which sends it to the right.
void RedSnapperObj::BackOff() {
    SetCode(kCodeBackOff);
    m_direction = m_heroXOffset > 0 ? 1 : -1;
    m_stepCounter = 0;
}

// An even choice between swipe and jump. It does not look at the hero's life, so callers check
// that first.
void RedSnapperObj::DoAttack() { SetCode(Math::Rand(2) == 0 ? kCodeSwipe : kCodeJump); }

void RedSnapperObj::StepJumpAxis() { StepJump(m_verticalSpeed, m_jumpHeight, m_drawOffset); }

void RedSnapperObj::StartCodeState(WembitObj* hero, EnemyAttackManager* manager, u16) {
    const u8 code = m_object.m_codeState;
    switch (code) {
    case kCodeSwipe:
        SetSeq(kSeqSwipe);
        Sound(kSwipeSounds[Math::Rand(3)]);
        break;
    case kCodeHurt:
        if (ResolveHurt(manager, hero, true))
            SetSeq(kSeqHurt);
        break;
    case kCodeKnockedOut:
        SetSeq(kSeqKnockedOut);
        Sound("A_SX_LargeEnemyKnockedDown_6.ogg");
        break;
    default:
        // Close-in and go-around have no row, so the walk begun by the approach keeps playing
        // through them.
        enemy::StartCodeSequence(m_object, code, kCodeSequences);
        break;
    }
    if (code != kCodeHurt)
        m_hurtGuard = 0;
}

void RedSnapperObj::UpdateCodeState(EnemyAttackManager*, u16) {
    const bool alive = gGlobalUser.GetLife() != 0;
    const s16 dx = Abs(m_heroXOffset);
    const s16 touch = Touch(), reach20 = static_cast<s16>(touch + 20), reach30 = static_cast<s16>(touch + 30);
    switch (m_object.m_codeState) {
    case kCodeStart:
        SetCode(kCodeWait);
        break;
    case kCodeWait:
        // The approach sets the pause and zeroes the counter. The first 29 updates leave here; the
        // thirtieth ends the pause and goes on to decide in the same update.
        if (m_paused) {
            if (++m_stepCounter <= 29)
                break;
            m_paused = 0;
            m_stepCounter = 0;
        }
        // A level hero more than 149 pixels away is left alone, but one that is not level is
        // approached from any distance. With a touch distance of 50, a level hero is approached
        // from 71 to 149 pixels.
        if (dx > 149 && Level())
            break;
        if ((!Level() || (dx > reach20 && dx <= 149)) && m_attackReply != 3) {
            SetCode(kCodeApproach);
            break;
        }
        if (dx <= touch) {
            BackOff();
        } else if (dx <= reach20 && Level()) {
            const u32 r = Math::Rand(10);
            // On each update in reach, draws 0 to 4 attack, 5 backs off and 6 to 9 do nothing.
            // With no life left in the hero, 0 to 4 do nothing either.
            if (r <= 4) {
                if (alive)
                    DoAttack();
            } else if (r == 5) {
                BackOff();
            }
        }
        break;
    case kCodeApproach:
        // One draw in thirty on each update breaks the walk off for a pause.
        if (Math::Rand(30) == 0) {
            m_paused = 1;
            m_stepCounter = 0;
            SetCode(kCodeWait);
            break;
        }
        if (!Level())
            m_object.ChangeY(TowardFeet(kStepY));
        if (dx > reach30)
            m_object.ChangeX(Toward(kStepX));
        if (Level() && dx <= reach30) {
            TakeGrantedSide(kCodeCloseIn, kCodeGoAround, kCodeWait, m_stage, kStageUp);
        }
        break;
    case kCodeCloseIn:
        // Tighter than the test that leads here: a foot offset of 4 counts as level for the
        // approach but fails this one. There is no break, so the distance test below still runs in
        // the same update.
        if (!(Abs(m_heroFootOffset) <= 3 && dx < reach30)) {
            SetCode(kCodeApproach);
            if (!Level())
                m_object.ChangeY(TowardFeet(kStepY));
        }
        if (dx <= reach20)
            SetCode(kCodeWait);
        else
            m_object.ChangeX(Toward(kStepX));
        break;
    case kCodeGoAround:
        if (m_stage == kStageUp) {
            // Climbs until the feet are at least 12 pixels apart. From an equal height that takes
            // six steps of 2 before it turns to cross.
            if (Abs(m_heroFootOffset) <= 11) {
                m_object.ChangeY(static_cast<s16>(-kStepY));
            } else {
                m_stage = kStageAcross;
                m_direction = m_heroXOffset > 0 ? 1 : -1;
            }
        } else if (m_stage == kStageAcross) {
            // Facing still follows the hero, so once past him it moves away from the side it
            // faces; the walk is swapped for the backwards one when the offset is exactly 0.
            if (m_heroXOffset == 0)
                SetSeq(kSeqBackOff);
            // Goes on until it stands 20 pixels beyond touch on the far side. With a touch
            // distance of 50 and the hero 80 to the right, it walks until the offset is -70: 150
            // pixels, or 30 steps.
            const bool across = m_direction > 0 ? m_heroXOffset <= -reach20 : m_heroXOffset >= reach20;
            if (across)
                m_stage = kStageDown;
            else
                m_object.ChangeX(static_cast<s16>(m_direction * kStepX));
        } else if (m_stage == kStageDown) {
            if (m_heroFootOffset > 0)
                m_object.ChangeY(kStepY);
            else
                SetCode(kCodeCloseIn);
        }
        break;
    case kCodeBackOff:
        // Takes 24 steps of 5, 120 pixels in all, and picks the next move on the twenty-fifth
        // update.
        if (++m_stepCounter <= 24) {
            m_object.ChangeX(static_cast<s16>(m_direction * -kStepX));
        } else if (dx > reach20) {
            // Kept: drawn and not used; the shared random sequence counts on it.
            Math::Rand(4);
            if (alive)
                DoAttack();
            else
                SetCode(kCodeWait);
        } else if (Math::Rand(3) < 2 && alive) {
            DoAttack();
        } else {
            SetCode(kCodeWait);
        }
        break;
    case kCodeSwipe:
        AfterSequence(kCodeWait);
        break;
    case kCodeHurt:
        RecoverAfterSequence(kCodeWait);
        break;
    case kCodeKnockedOut:
        AfterSequence(kCodeLieStill);
        break;
    case kCodeLieStill:
        LieStill(m_stepCounter);
        break;
    default:
        break;
    }
    // The cases leave by break and not by return, so that this step is reached in every code
    // state.
    StepJumpAxis();
}

void RedSnapperObj::EndCodeState() {
    if (m_object.m_prevCodeState == kCodeHurt)
        m_hurtGuard = 0;
}

void RedSnapperObj::StartSeqState() {
    enemy::StartSequence(m_object, kSequences);
    // What a state does beside its frames.
    switch (m_object.m_seqState) {
    case kSeqJumpStart:
        Sound("A_SX_HeavyAttackSwish1_6.ogg");
        break;
    case kSeqJumpFall:
        // Aimed once, as the fall begins: the speed and facing set here are not corrected if the
        // hero moves on. Landing sets the speed back to 0.
        m_object.SetVelocityX(Toward(kJumpSpeedX), false);
        m_object.SetFlipH(m_heroXOffset > 0);
        break;
    case kSeqJumpLand:
        m_object.SetVelocityX(0, false);
        Sound("A_SX_ThudOnGroundShort_6.ogg");
        break;
    case kSeqHurt:
        Sound("A_SX_LargeEnemyGetHit_6.ogg");
        break;
    default:
        break;
    }
}

// The jump code has no case in UpdateCodeState; it goes back to waiting through here. The speed
// and height are the same ones StepJumpAxis works on.
void RedSnapperObj::UpdateSeqState() { FollowJump(kSeqJumpStart, kCodeWait, m_verticalSpeed, m_jumpHeight); }
