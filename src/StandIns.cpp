// ==== TEMPORARY STAND-INS ====================================================
#include "StandIns.h"

#include "File.h"
#include "GlobalUser.h"
#include "Input.h"
#include "platformer/EnemyAttackManager.h"
#include "platformer/ShadowObj.h"
#include "platformer/WembitObj.h"

// ---- The enemies' and bosses' stand-ins --------------------------------------

namespace StandIn {

namespace {

const char* const kShadowAnim = "shadows.anm";
const u8 kEnemyShadow = 3, kBossShadow = 5;

// The magnitude has to fit an s16, so differences of up to 32767 either way come out right.
s16 Abs16(int v) { return static_cast<s16>(v < 0 ? -v : v); }

}  // namespace

EnemyBody::EnemyBody(CommonBgCollideObject& object, s16* gravity, u16 autostartIndex, bool boss)
    : m_object(object),
      m_shadow(new ShadowObj(kShadowAnim, 0, object.GetX(), object.GetY())),
      m_slotManager(nullptr),
      m_token(0),
      m_hitPoints(boss ? kBossHitPoints : kEnemyHitPoints),
      m_boss(boss ? 1 : 0),
      m_cooldown(0),
      m_blink(0) {
    m_object.SetGravity(gravity);
    // Gravity stays off even though its vector is set, so the vertical velocity is left to
    // WalkToward, which uses y as depth.
    m_object.SetDoGravity(false);
    m_object.m_autoStartIndex = autostartIndex;
    m_object.SetHardwarePriority(1);
}

EnemyBody::~EnemyBody() { delete m_shadow; }

// Clearing the pointer makes a second call do nothing, so an enemy that is beaten and then leaves
// the screen gives its slot back once. The token is kept for the next request.
void EnemyBody::ReleaseSlot() {
    if (m_slotManager)
        m_slotManager->ReleaseAttack(static_cast<u8>(m_object.GetObjID()), m_token);
    m_slotManager = nullptr;
}

void EnemyBody::WalkToward(const CommonSimpleObject& hero) {
    // Beside the hero on its depth line, facing it, with the middle of the
    // attack box (rect 2) over the hero's x, so the box meets a standing
    // hero's body.
    s16 l, r, t, b;
    m_object.GetCollisionRect(2, &l, &r, &t, &b, false);
    // With the object at x 100 and a box from 110 to 130, reach is 20. A hero at 200 then gives a
    // target of 180, and a hero at 50 gives 70.
    const int reach = (l + r) / 2 - m_object.GetX();
    const bool fromLeft = m_object.GetX() <= hero.GetX();
    m_object.SetFlipH(!fromLeft);
    const int tx = fromLeft ? hero.GetX() - reach : hero.GetX() + reach;
    const int dx = tx - m_object.GetX(), dy = hero.GetY() - m_object.GetY();
    // Two pixels an update at 60 a second: closer than that, stand still.
    m_object.SetVelocityX(Abs16(dx) < 2 ? 0 : dx > 0 ? kWalkSpeed : -kWalkSpeed, false);
    m_object.SetVelocityY(Abs16(dy) < 2 ? 0 : dy > 0 ? kWalkSpeed : -kWalkSpeed, false);
}

// Takes the hero's hit first, so a body beaten in this update neither walks nor strikes; its
// blinking starts with the next one. Returns true only when this body's own attack landed.
bool EnemyBody::Update(Vec2D* scroll, WembitObj* hero, EnemyAttackManager* manager, u8& remove) {
    bool landed = false;
    if (m_hitPoints == 0) {
        // Beaten: blink, then leave.
        m_object.SetVelocityXY(0, 0, false);
        // Bit 1 of the counter flips every two updates: counts 0 and 1 hide the object, 2 and 3
        // show it.
        m_object.SetVisible((m_blink & 2) != 0);
        if (++m_blink >= kBlinkUpdates)
            remove = 1;
    } else {
        WembitObj::ATTACK_INFO info{};
        s16 l, r, t, b;
        m_object.GetCollisionRect(1, &l, &r, &t, &b, true);
        info.left = l, info.right = r, info.top = t, info.bottom = b;
        info.objectID = m_object.GetObjID();
        info.object = &m_object;
        if (hero->CharacterAttackEnemy(&info)) {
            const u8 damage = static_cast<u8>(info.damage & 0xFF);
            // Compared before subtracting because the result is unsigned: 3 points less 5 damage
            // must end at 0, not wrap to 254.
            m_hitPoints = damage >= m_hitPoints ? 0 : static_cast<u8>(m_hitPoints - damage);
            if (m_hitPoints == 0)
                ReleaseSlot();
        }
    }
    if (m_hitPoints) {
        CommonSimpleObject& heroObject = *hero->GetHeroObject();
        WalkToward(heroObject);
        const u8 kind = static_cast<u8>(m_object.GetObjID());
        bool mayAttack = m_boss != 0;
        if (!m_boss && manager) {
            // A token of 0 means none was fetched yet, so each enemy asks for one once and reuses
            // it. Bosses skip the manager and may always attack; an ordinary enemy without a
            // manager never does.
            if (!m_token)
                m_token = manager->GetAttackToken();
            if (manager->AskToAttack(kind, m_token, EnemyAttackManager::kEitherSide) != EnemyAttackManager::kWait) {
                // Remembered only once a slot is granted, so that ReleaseSlot knows there is
                // something to give back.
                m_slotManager = manager;
                mayAttack = true;
            }
        }
        if (m_cooldown)
            --m_cooldown;
        // Only a landed hit starts the cooldown, so a miss is tried again on the next update. The
        // count drops before this test: a cooldown of 3 allows the next attempt three updates
        // later.
        if (mayAttack && m_cooldown == 0) {
            WembitObj::ATTACK_INFO info{};
            s16 l, r, t, b;
            m_object.GetCollisionRect(2, &l, &r, &t, &b, true);
            info.damage = 1;
            info.left = l, info.right = r, info.top = t, info.bottom = b;
            info.objectID = m_object.GetObjID();
            info.object = &m_object;
            info.kind = 0;
            if (hero->EnemyAttackCharacter(&info)) {
                landed = true;
                m_cooldown = kAttackEvery;
            }
        }
    }
    m_object.Update(scroll, true);
    if (!m_object.IsOnScreen(scroll, 0, 0, 0, 0))
        ReleaseSlot();
    // Comes after the object's own update so the shadow gets its current position, and takes its
    // visibility so both blink together.
    m_shadow->Update(scroll, m_boss ? kBossShadow : kEnemyShadow, static_cast<u16>(m_object.GetX()),
                     static_cast<u16>(m_object.GetY()), m_object.GetSoftPriority(), m_object.GetVisible());
    return landed;
}

void EnemyBody::Draw(Vec2D*) {
    m_object.Draw();
    m_shadow->GetObject().Draw();
}

}  // namespace StandIn

// ==== END OF TEMPORARY STAND-INS ============================================
