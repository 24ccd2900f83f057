/*
 * Moves a hook down and up a pixel at a time with a sideways swing, and turns a hit on it into
 * score and a flight out of view. Update measures the hero first, since the turning points use his
 * position, then starts changed states, advances the current one, tests hits both ways and draws
 * last. A hit only sets the code state; its effects come on the next update, from the attack
 * record and hero pointer kept in members. The sequence state mostly copies the code state and,
 * once broken, drives it on to flying off.
 */
#include "FishHookObj.h"

#include "GlobalUser.h"

namespace {

const u16 kLoopDelay = 4;
const u8 kHookFrames = 6;
const s16 kSidekickScore = 10;
const s16 kBreakScore = 5;
const s16 kGlovedHeroBreakScore = 10;
const char kClank[] = "A_SX_MetalOnMetalClank_6.ogg";

}  // namespace

FishHookObj::FishHookObj(u16 type, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity,
                         u16 autostartIndex)
    : m_next(nullptr),
      m_prev(nullptr),
      m_remove(0),
      m_spare(0),
      m_hero(),
      m_startX(x),
      m_startY(y),
      m_spareWords(),
      m_swingStep(1),
      m_swingPhaseStep(1),
      m_swingPhase(0),
      m_swingLimit(0),
      m_object(type, anim, x, y, layer),
      m_hitPoints(1),
      m_attack(),
      m_heroNow(nullptr) {
    m_object.SetGravity(gravity);
    m_object.m_autoStartIndex = autostartIndex;
    m_object.SetHardwarePriority(1);
    m_swingLimit = static_cast<u8>(Math::Rand(20) + 1);
}

FishHookObj::~FishHookObj() {}

void FishHookObj::Update(Vec2D* scroll, WembitObj* hero, EnemyAttackManager*, u16) {
    m_heroNow = hero;
    GetHeroCoords(hero);
    exchange::StartChangedStates(m_object, *this);
    UpdateCodeState();
    UpdateSeqState();
    const u8 code = m_object.m_codeState;
    // Only these three states can be hit. After a hit the record is not filled again before
    // StartCodeState reads it on the next update, so the hit's data survives until then.
    if (code >= kCodeTop && code <= kCodeRising) {
        exchange::FillRecord(m_attack, m_object, 1, 0, 0);
        if (hero->CharacterAttackEnemy(&m_attack))
            m_object.m_codeState = kCodeHit;
    }
    // The member is read again instead of the local copy, so a hook struck in this update does not
    // also hurt the hero.
    if (m_object.m_codeState == kCodeDescending) {
        exchange::FillRecord(m_attack, m_object, 2, 1, WembitObj::kAttackHit);
        // The life test comes first, so a hero without life is not attacked at all. A hit that
        // lands sends the hook up at once.
        if (gGlobalUser.GetLife() != 0 && hero->EnemyAttackCharacter(&m_attack))
            m_object.m_codeState = kCodeRising;
    }
    exchange::MoveAndDraw(m_object, scroll);
}

void FishHookObj::Draw(Vec2D*) { m_object.Draw(); }

s16 FishHookObj::GetHeroCoords(WembitObj* hero) {
    exchange::MeasureHero(m_object, hero, m_hero);
    return m_hero.dx;
}

void FishHookObj::StartCodeState() {
    const u8 code = m_object.m_codeState;
    switch (code) {
    case kCodeTop:
    case kCodeDescending:
    case kCodeRising:
    case kCodeBroken:
    case kCodeFlyingOff:
        m_object.m_seqState = code;
        break;
    case kCodeHit: {
        const s16 asked = exchange::RecordDamage(m_attack);
        // Damage is capped at the points left, so a hit of 3 on the single point scores as 1.
        // Breaking the hook then gives 1 + 5 = 6 for a plain hit, 2 + 10 = 12 for the gloved hero
        // and 10 + 5 = 15 for the sidekick.
        const s16 damage = asked < m_hitPoints ? asked : m_hitPoints;
        const u16 hitter = m_attack.object ? m_attack.object->GetObjID() : 0;
        const bool gloves = m_heroNow && m_heroNow->HasPowerGloves();
        s16 score = damage;
        if (hitter == WembitObj::kObjIDSidekick)
            score = kSidekickScore;
        else if (gloves)
            score = static_cast<s16>(damage * 2);
        gGlobalUser.ChangeScore(score);
        m_hitPoints = static_cast<s16>(m_hitPoints - damage);
        exchange::PlaySound(kClank);
        if (m_hitPoints < 1) {
            // Set inside a start handler, this code gets its own start on the next update, which
            // copies it to the sequence state; UpdateSeqState then moves on to flying off.
            m_object.m_codeState = kCodeBroken;
            gGlobalUser.ChangeScore(gloves && hitter == WembitObj::kObjIDHero ? kGlovedHeroBreakScore : kBreakScore);
            gGlobalUser.ChangeSpecial(1);
        } else {
            m_object.m_seqState = 4;
        }
        break;
    }
    default:
        break;
    }
}

void FishHookObj::UpdateCodeState() {
    switch (m_object.m_codeState) {
    case kCodeCreated:
    case kCodeTop:
        // The top state lasts one update, but its start handler has run by then and restarted the
        // swing frames.
        m_object.m_codeState = static_cast<u8>(m_object.m_codeState + 1);
        break;
    case kCodeDescending:
        // Y grows downward: a hook started at 200 turns back at 175.
        if (m_object.GetY() >= m_startY - kLowestAboveStart) {
            m_object.m_codeState = kCodeRising;
        } else {
            m_object.ChangeY(1);
            SwingStep();
        }
        break;
    case kCodeRising:
        // With the hero's body bottom at 300 the hook turns at 200. The limit is measured afresh
        // each update, so it follows a hero who jumps or falls.
        if (m_object.GetY() <= m_hero.heroBottom - kHighestAboveHero) {
            m_object.m_codeState = kCodeTop;
        } else {
            m_object.ChangeY(-1);
            if (!m_remove)
                SwingStep();
        }
        break;
    case kCodeHit:
        if (m_object.IsSequenceDone())
            m_object.m_codeState = kCodeTop;
        break;
    case kCodeFlyingOff:
        if (m_object.GetY() > m_hero.heroBottom - kFlyOffAboveHero) {
            m_object.ChangeY(-kFlyOffStep);
        } else {
            m_remove = 1;
            m_object.m_codeState = kCodeGone;
        }
        break;
    default:
        break;
    }
}

void FishHookObj::StartSeqState() {
    if (m_object.m_seqState != 1)
        return;
    // Sequence state 1 loops frames 6 to 11 for kHookB and 0 to 5 otherwise; the other sequence
    // states start no frames of their own.
    const u16 first = m_object.GetObjID() == kHookB ? kHookFrames : 0;
    m_object.SimpleSequence(kLoopDelay, first, static_cast<u16>(first + kHookFrames - 1), true);
}

void FishHookObj::UpdateSeqState() {
    if (m_object.m_seqState == kCodeBroken)
        m_object.m_codeState = kCodeFlyingOff;
}

// With a limit of 3 the phase runs 1, 2, 3 while x moves three pixels out; both steps then flip
// and the phase runs 2, 1, 0 while x comes back. Each full swing thus ends where it began, and the
// next one is drawn there.
void FishHookObj::SwingStep() {
    m_swingPhase = static_cast<s8>(m_swingPhase + m_swingPhaseStep);
    m_object.ChangeX(m_swingStep);
    if (m_swingPhase >= static_cast<s8>(m_swingLimit)) {
        m_swingStep = static_cast<s8>(-m_swingStep);
        m_swingPhaseStep = static_cast<s8>(-m_swingPhaseStep);
    } else if (m_swingPhaseStep == -1 && m_swingPhase <= 0) {
        NewSwing();
    }
}

void FishHookObj::NewSwing() {
    m_swingStep = Math::Rand(2) ? 1 : -1;
    m_swingLimit = static_cast<u8>(Math::Rand(20) + 1);
    m_swingPhase = 0;
    m_swingPhaseStep = 1;
}
