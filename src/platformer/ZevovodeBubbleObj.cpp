/*
 * Runs a bubble through three states: launch picks the speeds, drift moves it and tests it against
 * the hero, and pop plays the closing frames, then raises m_remove. A state chosen in
 * UpdateCodeState is set up by StartCodeState at the start of the next Update. Speeds count in
 * 60-Hz steps while updates come at 30 Hz, so a move sums several steps. The owner must outlive
 * the bubble, whose destructor calls it.
 */
#include "ZevovodeBubbleObj.h"

#include "Fru.h"
#include "enemies/ZevovodeObj.h"
#include "platformer/ExchangeSupport.h"

namespace {

// Steps at factor 0.92 sum to less than 12.5 times the first speed, so a launch speed of 5 carries
// the bubble under 62.5 pixels.
const float kSlowX = 0.92f;
const float kSlowY = 0.99f;
const float kDriftY = 0.2f;
const u16 kLoopDelay = 4;

// The 60-Hz ticks elapsed after `updates` updates of 30 Hz.
int TicksAfter(long updates) { return static_cast<int>((updates * 60 + 15) / 30); }

}  // namespace

ZevovodeBubbleObj::ZevovodeBubbleObj(u16 objectID, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, u8 slot,
                                     ZevovodeObj* owner)
    : m_remove(0),
      m_object(objectID, anim, x, y, layer),
      m_attack(),
      m_owner(owner),
      m_slot(slot),
      m_ticks(0),
      m_lifetime(0),
      m_hit(0),
      m_velX(0),
      m_velY(0),
      m_remX(0),
      m_remY(0) {
    m_object.SetDoGravity(false);
    m_object.SetHardwarePriority(1);
    m_object.m_codeState = kCodeLaunch;
    // Differs from kCodeLaunch, so the first Update runs StartCodeState and sets the speeds.
    m_object.m_prevCodeState = 0;
    m_object.SetSoftPriority(owner->GetObjectPtr()->GetSoftPriority());
    m_attack.kind = WembitObj::kAttackHit;
}

ZevovodeBubbleObj::~ZevovodeBubbleObj() { m_owner->MarkBubbleGone(m_slot); }

void ZevovodeBubbleObj::Update(Vec2D* scroll, WembitObj* hero) {
    if (m_object.m_codeState != m_object.m_prevCodeState) {
        StartCodeState();
        m_object.m_prevCodeState = m_object.m_codeState;
    }
    exchange::FillRecord(m_attack, m_object, 2, 1, WembitObj::kAttackHit);
    // Tested only while drifting, and after StartCodeState has cleared m_hit, so a hit in the
    // first drift update still counts.
    if (m_object.m_codeState == kCodeDrift && hero->EnemyAttackCharacter(&m_attack))
        m_hit = 1;
    m_object.Update(scroll, false);
    UpdateCodeState();
    m_object.SetScreenCoords(scroll);
    m_object.Draw();
}

void ZevovodeBubbleObj::StartCodeState() {
    m_ticks = 0;
    switch (m_object.m_codeState) {
    case kCodeLaunch: {
        const float side = m_owner->GetObjectPtr()->GetFlipH() ? 1.0f : -1.0f;
        m_velX = side * static_cast<float>(Math::Rand(3) + 3);
        m_velY = Math::Rand(2) ? kDriftY : -kDriftY;
        break;
    }
    case kCodeDrift:
        m_lifetime = static_cast<s32>(Math::Rand(150) + 300);
        m_hit = 0;
        m_remX = 0;
        m_remY = 0;
        m_object.SimpleSequence(kLoopDelay, 0, 3, true);
        break;
    case kCodePop:
        m_object.SimpleSequence(kLoopDelay, 4, 8, false);
        exchange::PlaySound("A_SX_Smack1_6.ogg");
        break;
    default:
        break;
    }
}

void ZevovodeBubbleObj::UpdateCodeState() {
    ++m_ticks;
    switch (m_object.m_codeState) {
    case kCodeLaunch:
        m_object.m_codeState = kCodeDrift;
        break;
    case kCodeDrift:
        if (m_hit) {
            m_object.m_codeState = kCodePop;
            break;
        }
        Move();
        // With a lifetime of 300 the pop is chosen at update 151, whose 302 ticks are the first
        // total above it.
        if (TicksAfter(m_ticks) > m_lifetime)
            m_object.m_codeState = kCodePop;
        break;
    case kCodePop:
        if (m_object.IsSequenceDone())
            m_remove = 1;
        break;
    default:
        break;
    }
}

void ZevovodeBubbleObj::Move() {
    float dx = 0, dy = 0;
    CalcMove(dx, dy, CalcNSteps(static_cast<int>(m_ticks)));
    m_object.ChangeX(static_cast<s16>(fru::RoundFloatToInt(dx, m_remX)));
    m_object.ChangeY(static_cast<s16>(fru::RoundFloatToInt(dy, m_remY)));
}

void ZevovodeBubbleObj::CalcMove(float& dx, float& dy, int steps) {
    dx = CalcDecelMove(steps, m_velX, kSlowX);
    dy = CalcDecelMove(steps, m_velY, kSlowY);
}

float ZevovodeBubbleObj::CalcDecelMove(int steps, float& speed, float factor) {
    float sum = 0;
    // A speed of 5 at factor 0.92 moves 5 + 4.6 = 9.6 in two steps and leaves 4.232 for the next
    // call.
    for (int i = 0; i < steps; ++i) {
        sum += speed;
        speed *= factor;
    }
    return sum;
}

int ZevovodeBubbleObj::CalcNSteps(int ticks) {
    if (ticks <= 0)
        return 0;
    // A difference of running totals, so the steps add up to TicksAfter: update 1 gives 2 - 0 = 2.
    return TicksAfter(ticks) - TicksAfter(ticks - 1);
}
