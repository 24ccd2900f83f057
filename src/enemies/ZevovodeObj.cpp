/*
 * Runs a boss fight in three phases, with m_phase choosing the hurt code. The first hovers, bites
 * and spits bubbles; the second swims to the arena's edge and sucks the hero in; the third charges
 * about and hunts the hero. Update measures the hero, runs the code and sequence states, then does
 * hit test, attack, movement and bubbles. UpdateSeqState reports a finished hurt or phase change
 * through m_hurtShown and m_changeShown, and UpdateCodeState waits for these before it moves on.
 * State lengths are in ticks, two to an update, while m_runFrames runs on across several states of
 * the third phase.
 */
#include "ZevovodeObj.h"

#include "GlobalUser.h"
#include "Math.h"
#include "SeqTable.h"
#include "platformer/AutoStartTypes.h"
#include "platformer/ExchangeSupport.h"
#include "platformer/ZevovodeBubbleObj.h"

namespace {

// clang-format off
const ENEMY_TRAITS kZevovode = {
    AutoStartType::kZevovode,    // object ID
    0,                           // attack-manager kind
    0,                           // screen margin
    7,                           // hit points (super hero)
    5,                           // hit points (hero)
    ZevovodeObj::kCodeHurt0,     // hurt code
    ZevovodeObj::kCodeDefeated,  // first knock-out code
    ZevovodeObj::kCodeDefeated,  // last knock-out code
    2,                           // shadow size
    false,                       // shadow under x
    false,                       // follows hills
    true,                        // always side 1
};
// clang-format on

const char* const kWindIn = "A_SX_WindSuckingInFiveSeconds_6.ogg";
const char* const kKnockedDown = "A_SX_LargeEnemyKnockedDown_6.ogg";
const u16 kPassableBit = 0x400;

// Spits its bubble on the tick that sets trigger 0.
// clang-format off
constexpr CommonSimpleObject::SEQUENCE seqBubbleSpit[] = {
    {4, 30}, {4, 31}, {4, 32}, {1, 33}, {CommonSimpleObject::kSeqSetTrigger, 0}, {3, 33}, {4, 33},
    {4, 34}, {4, 35}, {4, 36}, {4, 37}, {4, 38}, {CommonSimpleObject::kSeqHold, 0},
};
// Stops the build if the hand-written list no longer fits the spit animation's range.
static_assert(enemy::PlaysWithin(seqBubbleSpit, anim::zevovode::kSpit));
// clang-format on

bool Wall(u16 type) { return (type & ~kPassableBit) != 0; }

// Picks one of two swishes by even chance; both bites use it.
void PlaySwish() {
    exchange::PlaySound(Math::Rand(2) == 0 ? "A_SX_HeavyAttackSwish1_6.ogg" : "A_SX_HeavyAttackSwish2_6.ogg");
}

// clang-format off
const enemy::SeqEntry kSequences[] = {
    {ZevovodeObj::kSeqHover, anim::zevovode::kHover, false, nullptr},
    {ZevovodeObj::kSeqSwim, anim::zevovode::kSwim, true, nullptr},
    {ZevovodeObj::kSeqBite, anim::zevovode::kBite, false, nullptr},
    {ZevovodeObj::kSeqSpit, {}, false, seqBubbleSpit},
    {ZevovodeObj::kSeqHurt, anim::zevovode::kHurt, false, nullptr},
    {ZevovodeObj::kSeqHurtFall, anim::zevovode::kHurtFall, false, nullptr},
    {ZevovodeObj::kSeqHurtGetUp, anim::zevovode::kHurtGetUp, false, nullptr},
    {ZevovodeObj::kSeqPhaseChange, anim::zevovode::kPhaseChange, false, nullptr},
    {ZevovodeObj::kSeqPhaseChangeHold, anim::zevovode::kPhaseChangeHold, true, nullptr},
    {ZevovodeObj::kSeqPhaseChangeEnd, anim::zevovode::kPhaseChangeEnd, false, nullptr},
    {ZevovodeObj::kSeqSuck, anim::zevovode::kSuck, false, nullptr},
    {ZevovodeObj::kSeqSuckHold, anim::zevovode::kSuckHold, true, nullptr},
    {ZevovodeObj::kSeqGape, anim::zevovode::kGape, true, nullptr},
    {ZevovodeObj::kSeqSwallow, anim::zevovode::kSwallow, false, nullptr},
    {ZevovodeObj::kSeqChew, anim::zevovode::kChew, true, nullptr},
    {ZevovodeObj::kSeqSpitOut, anim::zevovode::kSpitOut, false, nullptr},
    {ZevovodeObj::kSeqCloseMouth, anim::zevovode::kCloseMouth, false, nullptr},
    {ZevovodeObj::kSeqBlow, anim::zevovode::kBlow, true, nullptr},
    {ZevovodeObj::kSeqBlowEnd, anim::zevovode::kBlowEnd, false, nullptr},
    {ZevovodeObj::kSeqLaunch, anim::zevovode::kLaunch, false, nullptr},
    {ZevovodeObj::kSeqCharge, anim::zevovode::kCharge, true, nullptr},
    {ZevovodeObj::kSeqChargeEnd, anim::zevovode::kBlowEnd, false, nullptr},
    {ZevovodeObj::kSeqRebound, anim::zevovode::kRebound, false, nullptr},
    {ZevovodeObj::kSeqDefeated, anim::zevovode::kHurtFall, false, nullptr},
    {ZevovodeObj::kSeqLyingDefeated, anim::zevovode::kLyingDefeated, true, nullptr},
};
// clang-format on

// Code states whose start only starts a sequence state.
// clang-format off
const enemy::CodeSeq kCodeSequences[] = {
    {ZevovodeObj::kCodeSwallow, ZevovodeObj::kSeqSwallow},
    {ZevovodeObj::kCodeSpitOut, ZevovodeObj::kSeqSpitOut},
    {ZevovodeObj::kCodeCloseMouth, ZevovodeObj::kSeqCloseMouth},
    {ZevovodeObj::kCodeRebound, ZevovodeObj::kSeqRebound},
};
// clang-format on

}  // namespace

const ENEMY_TRAITS ZevovodeObj::kTraits = kZevovode;

ZevovodeObj::ZevovodeObj(u16, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity, u16 index)
    : BossObj(kZevovode, anim, x, y, layer, gravity, index),
      m_phase(0),
      m_drawCamera{0, 0},
      m_drawOffset{0, 0},
      m_stateFrames(0),
      m_t(0),
      m_duration(0),
      m_runFrames(0),
      m_runTicks(0),
      m_runDuration(0),
      m_vx(0.0f),
      m_vy(0.0f),
      m_attackLanded(0),
      m_heroHitLanded(0),
      m_hurtShown(0),
      m_changeShown(0),
      m_sound(0),
      m_bubbles{} {}

ZevovodeObj::~ZevovodeObj() {
    // The chomp loops; a boss removed while chewing must not leave it playing.
    StopSound(m_sound);
    // The slots own their bubbles. The loop variable refers to the slot itself, and deleting an
    // empty slot does nothing.
    for (ZevovodeBubbleObj*& b : m_bubbles)
        delete b;  // its destructor empties the slot
}

// A bubble reports its own end here, which frees the slot for SpitBubble. A slot outside the array
// is ignored.
void ZevovodeObj::MarkBubbleGone(int slot) {
    if (slot >= 0 && slot < kBubbleSlots)
        m_bubbles[slot] = nullptr;
}

float ZevovodeObj::CalcSuckFactor() const {
    // Strength of the wind at the hero: 1 when the offsets are 0, less with distance, with height
    // counting double. 100 across and 20 down give 280 / (100 + 280 + 40), about 0.67. The divisor
    // is at least 280, so it cannot be 0.
    return 280.0f / static_cast<float>(Abs(m_heroXOffset) + 280 + 2 * Abs(m_heroFootOffset));
}

bool ZevovodeObj::HeroAlive() { return gGlobalUser.GetLife() != 0; }

// Splits the speed between the axes by the hero's offsets; swapping the arguments gives the other
// axis. A negative speed aims away from the hero.
void ZevovodeObj::Aim(float speed) {
    m_vx = speed * GetFraction(m_heroXOffset, m_heroFootOffset);
    m_vy = speed * GetFraction(m_heroFootOffset, m_heroXOffset);
}

bool ZevovodeObj::WallAhead(float vx) {
    // Tests only the side it is moving to, so a wall behind it does not count, and standing still
    // finds none.
    if (vx < 0.0f)
        return Wall(m_object.TouchLeft(0));
    if (vx > 0.0f)
        return Wall(m_object.TouchRight(0));
    return false;
}

void ZevovodeObj::WallNudge() {
    // Moves it 2 pixels off a ceiling or floor before a sideways swim. With both touched, the
    // ceiling wins.
    if (Wall(m_object.TouchTop(0)))
        m_object.ChangeY(2);
    else if (Wall(m_object.TouchBottom(0)))
        m_object.ChangeY(-2);
}

void ZevovodeObj::GetHeroCoords(WembitObj* hero) {
    s16 l, r, t, b, hl, hr, ht, hb;
    m_object.GetCollisionRect(0, &l, &r, &t, &b, true);
    hero->GetHeroObject()->GetCollisionRect(0, &hl, &hr, &ht, &hb, true);
    // From centre to centre, positive when the hero is to the right. Edges 100 and 160 against 200
    // and 220 give 210 - 130 = 80.
    m_heroXOffset = static_cast<s16>((hl + hr) / 2 - (l + r) / 2);
    // Compares the lower edges, so it is positive when the hero stands lower.
    m_heroFootOffset = static_cast<s16>(hb - b);
    // Kept in 8 bits, so a collision rectangle has to stay under 512 pixels wide.
    m_ownHalfWidth = static_cast<u8>((r - l) / 2);
    m_heroHalfWidth = static_cast<u8>((hr - hl) / 2);
}

void ZevovodeObj::Update(Vec2D* camera, WembitObj* hero) {
    GetHeroCoords(hero);
    const u8 code = m_object.m_codeState;
    // In these states it looks where it swims. The range test depends on the order of the codes in
    // the enum, so a code inserted between the two ends joins it.
    if ((code >= kCodeCloseInSpit && code <= kCodeHurt0) || code == kCodeSwimToEdge || code == kCodeHunt ||
        code == kCodeSwimOff2)
        m_object.SetFlipH(m_vx > 0.0f);
    u8 from = 0;
    RunBossStates(*this, hero, from);

    // Only the states listed can be hit. Hurt, the phase changes, chewing and defeat are among
    // those left out, so a hit cannot restart or cut them short.
    switch (m_object.m_codeState) {
    case kCodeHover0:
    case kCodeCloseInSpit:
    case kCodeCloseInBite:
    case kCodeSpit:
    case kCodeBite:
    case kCodeSwimOff0:
    case kCodeHover1:
    case kCodeLineUp1:
    case kCodeSwimToEdge:
    case kCodeSuck:
    case kCodeGape1:
    case kCodeCloseMouth:
    case kCodeBlow:
    case kCodeInhale:
    case kCodeGape2:
    case kCodeLaunch:
    case kCodeCharge:
    case kCodeRebound:
    case kCodeHunt:
    case kCodeBite2:
    case kCodeSwimOff2: {
        static const u8 kHurtByPhase[3] = {kCodeHurt0, kCodeHurt1, kCodeHurt2};
        // m_phase is the index, so it has to stay within 0-2; only the phase changes set it, to 1
        // or 2.
        m_heroHitLanded = BossHitTest(hero, kHurtByPhase[m_phase]) ? 1 : 0;
        break;
    }
    default:
        break;
    }
    // Runs after the code states, so StepCharge sees the result of the update before. The update
    // that enters the charge already sets it here, so no older result reaches the first step.
    switch (m_object.m_codeState) {
    case kCodeBite:
    case kCodeBite2:
        m_attackLanded = Attack(hero, 1, WembitObj::kAttackHit) ? 1 : 0;
        break;
    case kCodeCharge:
    case kCodeRebound:
        m_attackLanded = Attack(hero, 2, WembitObj::kAttackHit) ? 1 : 0;
        break;
    default:
        break;
    }

    MoveAndDrawOffset(camera, m_drawOffset, m_drawCamera);
    UpdateBubbles(camera, hero);
    Damp();
    ClampToScreen(&m_drawCamera);
}

void ZevovodeObj::UpdateBubbles(Vec2D* camera, WembitObj* hero) {
    // b is a copy of the pointer, so the slot can be emptied during the delete without disturbing
    // the loop. A bubble marked for removal goes on the next pass, without another update.
    for (ZevovodeBubbleObj* b : m_bubbles) {
        if (!b)
            continue;
        if (b->m_remove)
            delete b;  // empties its slot
        else
            b->Update(camera, hero);
    }
}

void ZevovodeObj::SpitBubble() {
    // Takes the first free slot and spits nothing when all are full. The bubble starts at the
    // centre of collision rectangle 2 and is given its slot and this boss, so that it can empty
    // the slot later.
    for (u8 slot = 0; slot < kBubbleSlots; ++slot) {
        if (m_bubbles[slot])
            continue;
        s16 l, r, t, b;
        m_object.GetCollisionRect(2, &l, &r, &t, &b, true);
        m_bubbles[slot] =
            new ZevovodeBubbleObj(2, anim::zevovode::kBubbleFile, static_cast<s16>((l + r) / 2),
                                  static_cast<s16>((t + b) / 2), m_object.GetCollisionLayer(), slot, this);
        return;
    }
}

void ZevovodeObj::ResolveHurt(WembitObj* hero, bool limited) {
    // Unlimited damage can take the hit points below 0, so the phase tests compare with <= 0 and
    // not with 0.
    const u8 damage = limited ? LimitedDamage() : exchange::RecordDamage(m_attack);
    ScoreHit(hero, damage);
    m_hitPoints = static_cast<s16>(m_hitPoints - damage);
    // Set again by UpdateSeqState once the hurt or get-up sequence has finished; the hurt states
    // stay until then.
    m_hurtShown = 0;
    Sound("A_SX_LargeEnemyGetHit_6.ogg");
    // Only the last phase passes limited, so only there do 0 hit points mean defeat. Otherwise it
    // falls and gets up again at 1 point or less: 5 less 2 leaves 3 and a plain hurt, another 2
    // leaves 1 and a fall.
    if (limited && m_hitPoints <= 0) {
        SetCode(kCodeDefeated);
        ScoreKnockOut(hero);
    } else if (m_hitPoints > 1) {
        SetSeq(kSeqHurt);
    } else {
        SetSeq(kSeqHurtFall);
        Sound(kKnockedDown);
        ScoreKnockOut(hero);
    }
}

void ZevovodeObj::StartChange() {
    // The change state waits for this flag, which UpdateSeqState sets at the end of the third and
    // last change sequence.
    m_changeShown = 0;
    gGlobalUser.ChangeScore(10);
    gGlobalUser.ChangeSpecial(2);
    SetSeq(kSeqPhaseChange);
}

void ZevovodeObj::StartCodeState(WembitObj* hero) {
    const u8 code = m_object.m_codeState;
    // UpdateCodeState derives m_t from this count, so the durations below run from the start of
    // the state.
    m_stateFrames = 0;
    if (code != kCodeHurt0 && code != kCodeHurt1 && code != kCodeHurt2)
        m_hurtGuard = 0;
    switch (code) {
    case kCodeHover0:
        // 60 to 119 ticks, which is 30 to 59 updates.
        m_duration = Math::Rand(60) + 60;
        SetSeq(kSeqHover);
        break;
    case kCodeLineUp0:
    case kCodeLineUp1:
        m_duration = 60;
        // Heads up or down toward the level of the hero's feet.
        m_vy = m_heroFootOffset > 0 ? 2.0f : -2.0f;
        SetSeq(kSeqSwim);
        break;
    case kCodeCloseInSpit:
    case kCodeCloseInBite:
        m_duration = Math::Rand(60) + 120;
        Aim(3.0f);
        SetSeq(kSeqSwim);
        break;
    case kCodeSpit:
        SetSeq(kSeqSpit);
        Sound("A_SX_GrossBelchAttack_6.ogg");
        break;
    case kCodeBite:
        SetSeq(kSeqBite);
        PlaySwish();
        break;
    case kCodeSwimOff0:
        m_duration = Math::Rand(30) + 30;
        // Swims away from the hero, but one time in four the horizontal part is turned round and
        // takes it toward the hero.
        Aim(-3.0f);
        if (Math::Rand(4) == 0)
            m_vx = -m_vx;
        SetSeq(kSeqSwim);
        break;
    case kCodeHurt0:
    case kCodeHurt1:
        // Kept: not limited to the hit points left; the score of a strong
        // hit relies on it, and the phase still only ends.
        ResolveHurt(hero, false);
        break;
    case kCodeHurt2:
        // Limited before scoring, as every other limited hurt is.
        ResolveHurt(hero, true);
        break;
    case kCodeChange1:
    case kCodeChange2:
        StartChange();
        break;
    case kCodeHover1:
        m_duration = Math::Rand(30) + 60;
        SetSeq(kSeqHover);
        break;
    case kCodeSwimIn:
        m_duration = 120;
        m_vx = m_heroXOffset > 0 ? 5.0f : -5.0f;
        SetSeq(kSeqSwim);
        break;
    case kCodeSwimToEdge:
        // Swims away from the hero and sets no duration: only Blocked ends this state.
        m_vx = m_heroXOffset > 0 ? -3.0f : 3.0f;
        WallNudge();
        SetSeq(kSeqSwim);
        break;
    case kCodeSuck:
        m_duration = 120;
        SetSeq(kSeqSuck);
        // The handle is kept so that EndCodeState can cut the sound off when the state ends early.
        m_sound = OneShotSound(kWindIn);
        break;
    case kCodeGape1:
        m_duration = 120;
        SetSeq(kSeqGape);
        break;
    case kCodeChew:
        m_duration = 120;
        SetSeq(kSeqChew);
        m_sound = LoopSound("A_SX_VoziCerviceChomp_6.ogg");
        break;
    case kCodeBlow:
        m_duration = 10;
        SetSeq(kSeqBlow);
        Sound("A_SX_WindPushingOutLoop_6.ogg");
        break;
    case kCodeInhale:
        m_duration = 60;
        SetSeq(kSeqSuck);
        m_sound = OneShotSound(kWindIn);
        break;
    case kCodeGape2:
        m_duration = 60;
        SetSeq(kSeqGape);
        break;
    case kCodeLaunch: {
        // Starts the clock of the whole charge, 480 ticks or 240 updates. Launch, charge and
        // rebound all add to it, and it is not reset when they change over.
        m_runFrames = 0;
        m_runDuration = 480;
        // Launches it away from the side it faces: GetFlipH() is true when it looks right, which
        // makes a negative. a is 25 to 100 in size and b -50 to 49, so the course varies while the
        // 4.0 sets the speed.
        const int a = static_cast<int>(Math::Rand(76) + 25) * (m_object.GetFlipH() ? -1 : 1);
        const int b = static_cast<int>(Math::Rand(100)) - 50;
        m_vx = 4.0f * GetFraction(a, b);
        m_vy = 4.0f * GetFraction(b, a);
        SetSeq(kSeqLaunch);
        break;
    }
    case kCodeCharge:
        // The opposite of the swimming test in Update, so it flies backwards, with its mouth away
        // from the course.
        m_object.SetFlipH(m_vx < 0.0f);
        SetSeq(kSeqCharge);
        m_sound = OneShotSound("A_SX_WindPshngOtFvScnds_6.ogg");
        break;
    case kCodeHuntStart:
        // Restarts the run clock for the hunt. It runs on through bites and swims away, so these
        // use up the time too.
        m_runFrames = 0;
        m_runDuration = 600;
        break;
    case kCodeHunt:
        m_duration = Math::Rand(60) + 120;
        Aim(3.0f);
        SetSeq(kSeqSwim);
        break;
    case kCodeBite2:
        m_duration = 600;
        SetSeq(kSeqBite);
        PlaySwish();
        break;
    case kCodeSwimOff2:
        m_duration = 60;
        m_vx = m_heroXOffset > 0 ? -3.0f : 3.0f;
        if (Math::Rand(4) == 0)
            m_vx = -m_vx;
        WallNudge();
        SetSeq(kSeqSwim);
        break;
    case kCodeDefeated:
        SetSeq(kSeqDefeated);
        Sound(kKnockedDown);
        gGlobalUser.ChangeScore(25);
        gGlobalUser.ChangeSpecial(2);
        break;
    default:
        enemy::StartCodeSequence(m_object, code, kCodeSequences);
        break;
    }
}

void ZevovodeObj::EndCodeState() {
    switch (m_object.m_prevCodeState) {
    // These four states keep a sound handle in m_sound. Stopping it here covers every way out of
    // them, a hit included.
    case kCodeSuck:
    case kCodeChew:
    case kCodeInhale:
    case kCodeCharge:
        StopSound(m_sound);
        break;
    case kCodeHurt0:
    case kCodeHurt1:
    case kCodeHurt2:
        m_hurtGuard = 0;
        break;
    default:
        break;
    }
}

void ZevovodeObj::Suck(WembitObj* hero) {
    // An attack that does no damage but takes hold of the hero. Once it has landed, or the time is
    // up, the pull stops.
    m_attackLanded = Attack(hero, 0, WembitObj::kAttackHold) ? 1 : 0;
    if (m_attackLanded || m_t >= m_duration)
        return;
    // Negative, so the hero moves against its offset, toward the mouth. With 100 across and 20
    // down the strength is 3.6 * 0.67, about 2.4. The height is doubled in the direction as it is
    // in CalcSuckFactor.
    const float s = -3.6f * CalcSuckFactor();
    CommonBgCollideObject* h = hero->GetHeroObject();
    h->ChangeX(static_cast<s16>(NextMovement(m_stateFrames, s * GetFraction(m_heroXOffset, 2 * m_heroFootOffset))));
    h->ChangeY(static_cast<s16>(NextMovement(m_stateFrames, s * GetFraction(2 * m_heroFootOffset, m_heroXOffset))));
}

void ZevovodeObj::UpdateCodeState(WembitObj* hero) {
    ++m_stateFrames;
    // Comes to exactly twice the update count, as the 15 is lost in the division: update 1 gives
    // 75 / 30 = 2, update 30 gives 1815 / 30 = 60.
    m_t = (m_stateFrames * 60 + 15) / 30;
    const u32 t = m_t;
    const int gap = Gap();
    const bool alive = HeroAlive();
    // Read once before the switch, so after a SetSeq below it still speaks of the sequence that
    // was playing before.
    const bool done = m_object.IsSequenceDone();
    switch (m_object.m_codeState) {
    case kCodeStart:
        SetCode(kCodeHover0);
        break;
    case kCodeHover0:
        if (m_stateFrames % 30 == 0)
            FaceHero(true);
        if (t >= m_duration) {
            // One time in four it goes to bite; the rest splits evenly between lining up and
            // spitting, 3 in 8 each. With all bubble slots taken, spitting would do nothing, so it
            // bites instead.
            if (Math::Rand(4) == 0) {
                SetCode(kCodeCloseInBite);
            } else if (Math::Rand(2) == 0) {
                SetCode(kCodeLineUp0);
            } else {
                const bool full = m_bubbles[0] && m_bubbles[1] && m_bubbles[2];
                SetCode(full ? kCodeCloseInBite : kCodeCloseInSpit);
            }
        }
        break;
    case kCodeLineUp0: {
        MoveY(m_vy);
        const bool wall = m_vy > 0.0f ? Wall(m_object.TouchTop(0)) : Wall(m_object.TouchBottom(0));
        if (Abs(m_heroFootOffset) <= 11 || t >= m_duration || wall)
            SetCode(kCodeHover0);
        break;
    }
    case kCodeCloseInSpit:
    case kCodeCloseInBite: {
        Move();
        // It spits from up to 40 pixels away but has to be within 2 to bite. If the hero is dead
        // it swims on until the edge or the time sends it back to hovering.
        const int reach = m_object.m_codeState == kCodeCloseInSpit ? 40 : 2;
        if (gap <= reach && alive)
            SetCode(m_object.m_codeState == kCodeCloseInSpit ? kCodeSpit : kCodeBite);
        else if (AtArenaEdge(m_vx) || t >= m_duration)
            SetCode(kCodeHover0);
        break;
    }
    case kCodeSpit:
        if (m_object.GetSequenceTrigger(0)) {
            // Cleared so that one spit makes one bubble, even though the sequence plays on.
            m_object.ClearSequenceTrigger(0);
            SpitBubble();
        }
        if (done)
            SetCode(gap <= 2 && alive ? kCodeBite : kCodeSwimOff0);
        break;
    case kCodeBite:
        if (done)
            SetCode(kCodeSwimOff0);
        break;
    case kCodeSwimOff0:
        Move();
        if (Blocked(m_vx) || t >= m_duration)
            SetCode(kCodeHover0);
        break;
    case kCodeHurt0:
    case kCodeHurt1:
        // Needs both the finished sequence and t of 10 or more, which is the fifth update.
        if (m_hurtShown && t > 9) {
            m_hurtGuard = 0;
            if (m_object.m_codeState == kCodeHurt1)
                SetCode(m_hitPoints > 0 ? kCodeSwimToEdge : kCodeChange2);
            else if (m_hitPoints <= 0)
                SetCode(kCodeChange1);
            else
                SetCode(gap > 2 ? kCodeSwimOff0 : kCodeBite);
        }
        break;
    case kCodeChange1:
    case kCodeChange2:
        if (m_changeShown) {
            // The hit points are at 0 or below here, so they are refilled before the new phase can
            // take a hit.
            m_hitPoints = kPhaseHitPoints;
            const bool first = m_object.m_codeState == kCodeChange1;
            m_phase = first ? 1 : 2;
            SetCode(first ? kCodeSwimToEdge : kCodeInhale);
        }
        break;
    case kCodeHover1:
        if (m_stateFrames % 30 == 0)
            FaceHero(true);
        if (t >= m_duration) {
            const int x = m_object.GetX(), left = ArenaLeft();
            // Outside the 320 pixel wide arena it first swims back in; from the middle it heads
            // for an edge. Within 64 pixels of an edge it lines up one time in three and otherwise
            // sucks. With the hero dead that second choice does nothing, and it draws again on the
            // next update.
            if (x < left || x > left + 320) {
                SetCode(kCodeSwimIn);
            } else if (NearArenaEdge(64)) {
                if (Math::Rand(3) == 0)
                    SetCode(kCodeLineUp1);
                else if (alive)
                    SetCode(kCodeSuck);
            } else {
                SetCode(kCodeSwimToEdge);
            }
        }
        break;
    case kCodeLineUp1: {
        const bool wall = m_vy > 0.0f ? Wall(m_object.TouchTop(0)) : Wall(m_object.TouchBottom(0));
        if (t < m_duration && Abs(m_heroFootOffset) > 9 && !wall) {
            MoveY(m_vy);
        } else if (Math::Rand(3) == 0) {
            SetCode(kCodeHover1);
        } else if (alive) {
            SetCode(kCodeSuck);
        }
        break;
    }
    case kCodeSwimIn: {
        MoveX(m_vx);
        const int x = m_object.GetX(), left = ArenaLeft();
        // Arrived once it is 8 to 312 pixels from the arena's left side. The time limit ends the
        // swim even if it never gets there.
        if ((x > left + 7 && x < left + 320 - 7) || t >= m_duration)
            SetCode(kCodeHover1);
        break;
    }
    case kCodeSwimToEdge:
        MoveX(m_vx);
        if (Blocked(m_vx)) {
            FaceHero(true);
            SetCode(Math::Rand(2) == 0 && alive ? kCodeSuck : kCodeHover1);
        }
        break;
    case kCodeSuck:
        Suck(hero);
        // Suck has just set the flag in this same update, so a catch on the last tick still
        // counts.
        if (m_attackLanded)
            SetCode(kCodeSwallow);
        else if (t >= m_duration)
            SetCode(kCodeGape1);
        break;
    case kCodeGape1:
        // With the hero dead the mouth stays open, and the state does not end by time.
        if (t >= m_duration && alive)
            SetCode(kCodeCloseMouth);
        break;
    case kCodeSwallow:
        if (done)
            SetCode(kCodeChew);
        break;
    case kCodeChew:
        if (t >= m_duration)
            SetCode(kCodeSpitOut);
        break;
    case kCodeSpitOut:
        if (done) {
            // Lets go of the hero caught in kCodeSuck, at the end of the sequence and before the
            // blow pushes it away.
            Attack(hero, 2, WembitObj::kAttackRelease);
            SetCode(kCodeBlow);
        }
        break;
    case kCodeCloseMouth:
        if (done)
            SetCode(kCodeBlow);
        break;
    case kCodeBlow:
        // t is 2, 4, 6 and 8 on the first four updates, so the hero is pushed on those alone. At
        // 70 pixels and level the factor is 280 / 350 = 0.8, a speed of 7.2, in the direction the
        // boss faces.
        if (t < m_duration) {
            const s16 step = static_cast<s16>(NextMovement(m_stateFrames, 9.0f * CalcSuckFactor()));
            // Flipped means facing right, so the hero is pushed right.
            hero->GetHeroObject()->ChangeX(m_object.GetFlipH() ? step : static_cast<s16>(-step));
        } else if (m_object.m_seqState != kSeqBlowEnd) {
            // Starts the closing sequence once. done still belongs to the blow in this update, so
            // the end is tested from the next one on.
            SetSeq(kSeqBlowEnd);
        } else if (done) {
            SetCode(kCodeHover1);
        }
        break;
    case kCodeInhale:
        if (Attack(hero, 0, WembitObj::kAttackHit) || t >= m_duration)
            SetCode(kCodeGape2);
        break;
    case kCodeGape2:
        if (t >= m_duration)
            SetCode(kCodeLaunch);
        break;
    case kCodeLaunch:
        ++m_runFrames;
        if (done)
            SetCode(kCodeCharge);
        break;
    case kCodeCharge:
        StepCharge(hero);
        break;
    case kCodeRebound:
        ++m_runFrames;
        if (done) {
            // Turned round before the charge starts, because its start reads the sign of m_vx to
            // set the flip.
            m_vx = -m_vx;
            SetCode(kCodeCharge);
        }
        break;
    case kCodeHuntStart:
        SetCode(kCodeHunt);
        break;
    case kCodeHunt:
        StepHunt();
        break;
    case kCodeBite2:
        ++m_runFrames;
        if (done)
            SetCode(kCodeSwimOff2);
        break;
    case kCodeSwimOff2:
        ++m_runFrames;
        MoveX(m_vx);
        if (Blocked(m_vx)) {
            // Stopped at a wall or edge with the hero within 19 pixels, it swims back the other
            // way; with more room it hunts again.
            if (gap <= 19)
                m_vx = -m_vx;
            else
                SetCode(kCodeHunt);
        }
        break;
    case kCodeHurt2:
        // Reached with hit points left: when they run out, ResolveHurt has already switched to
        // kCodeDefeated.
        if (m_hurtShown && t > 9) {
            m_hurtGuard = 0;
            SetCode(kCodeSwimOff2);
        }
        break;
    case kCodeDefeated:
        // Counted from the start of the state: the first even tick past 90 is 92, on update 46.
        if (t >= 91)
            m_remove = 1;
        break;
    default:
        break;
    }
}

void ZevovodeObj::StepCharge(WembitObj*) {
    ++m_runFrames;
    m_runTicks = 2 * m_runFrames;
    if (m_runTicks >= m_runDuration) {
        // The run is over, not the glide: it turns (sequence 22) drifting on
        // at its speed; only the wall bounces, the edge test and the new
        // course after a landed bite end with the run.
        if (m_object.m_seqState != kSeqChargeEnd)
            SetSeq(kSeqChargeEnd);
        else if (m_object.IsSequenceDone())
            SetCode(kCodeHuntStart);
        Move();
        return;
    }
    if (Wall(m_object.TouchTop(0))) {
        // One pixel off the wall along with the turn, so that the next update is less likely to
        // find the same wall and turn it back in. The floor below is treated the same way.
        m_object.ChangeY(1);
        m_vy = -m_vy;
    } else if (Wall(m_object.TouchBottom(0))) {
        m_object.ChangeY(-1);
        m_vy = -m_vy;
    }
    // The vertical glide goes on for this update, while m_vx keeps its old sign until the rebound
    // is over.
    if (Blocked(m_vx)) {
        SetCode(kCodeRebound);
        MoveY(m_vy);
        return;
    }
    if (m_attackLanded) {
        // Landed on the hero: on in a new direction of random strength.
        const int a = static_cast<int>(m_vx * static_cast<float>(Math::Rand(100) + 50) / 100.0f);
        // Each part is scaled by 50 to 149 percent and cut to a whole number: 3.0 at 120 percent
        // gives 3.6, then 3. The signs stay, so the course bends without turning round, and the
        // speed is set afresh by the 4.0.
        const int b = static_cast<int>(m_vy * static_cast<float>(Math::Rand(100) + 50) / 100.0f);
        m_vx = 4.0f * GetFraction(a, b);
        m_vy = 4.0f * GetFraction(b, a);
    }
    Move();
}

void ZevovodeObj::StepHunt() {
    ++m_runFrames;
    m_runTicks = 2 * m_runFrames;
    const bool alive = HeroAlive();
    // The end of the run, after 300 updates of hunting, goes before a bite. With the hero dead
    // neither applies, and it keeps swimming and aiming.
    if (m_runTicks >= 600 && alive) {
        SetCode(kCodeInhale);
    } else if (Gap() <= 2 && alive) {
        SetCode(kCodeBite2);
    } else if (m_t < m_duration && !AtArenaEdge(m_vx)) {
        Move();
    } else {
        // t runs on: once past the longest duration it only turns.
        m_duration = Math::Rand(60) + 120;
        Aim(3.0f);
    }
}

void ZevovodeObj::StartSeqState() { enemy::StartSequence(m_object, kSequences); }

void ZevovodeObj::UpdateSeqState() {
    const u8 seq = m_object.m_seqState;
    if (seq == kSeqPhaseChangeHold) {
        // m_t counts from the start of the change state, not of this sequence. The hold is timed
        // and does not wait for a sequence end, so it is handled before the test below.
        if (m_t >= 151)
            SetSeq(kSeqPhaseChangeEnd);
        return;
    }
    if (!m_object.IsSequenceDone())
        return;
    switch (seq) {
    case kSeqHurt:
    case kSeqHurtGetUp:
        m_hurtShown = 1;
        break;
    case kSeqHurtFall:
        // A fall counts as shown only after the get-up sequence, so m_hurtShown is not set here.
        SetSeq(kSeqHurtGetUp);
        break;
    case kSeqPhaseChange:
        SetSeq(kSeqPhaseChangeHold);
        break;
    case kSeqPhaseChangeEnd:
        m_changeShown = 1;
        break;
    case kSeqSuck:
        SetSeq(kSeqSuckHold);
        break;
    case kSeqDefeated:
        SetSeq(kSeqLyingDefeated);
        break;
    default:
        break;
    }
}
