#include "WembitObj.h"

#include "KapowEffectObj.h"
#include "ShadowObj.h"

WembitObj::WembitObj(Sp::CollisionLayer* layer, s16* gravity, bool noPowerPreload)
    : m_moveDisableMask(0), m_comboStep(0), m_idleTimer(0), m_comboWindow(0), m_attackActive(0), m_vulnerable(1),
      m_attackPower(0), m_blinkCounter(0), m_delay(0), m_powerGlovesOn(0), m_costume(kCostumeNormal),
      m_glovesTimer(0), m_verticalSpeed(0), m_height(0), m_drawScroll(), m_jumpOffset(), m_sidekick(nullptr),
      m_hitSpark(nullptr), m_shadow(nullptr), m_sidekickShadow(nullptr), m_knockDownCounter(0), m_holdA(0),
      m_holdB(0), m_holdL(0), m_holdR(0), m_stateSound(0), m_sidekickSound(0), m_breathSound(0), m_hitTaken(0),
      m_sidekickUsed(0), m_bubbles(), m_frameRanges(), m_walkAnimDelay(4), m_walkSpeed(90) {
    (void)layer;
    (void)gravity;
    (void)noPowerPreload;
}

WembitObj::~WembitObj() {}
void WembitObj::Update(Vec2D*) {}
void WembitObj::Draw(Vec2D*) {}
bool WembitObj::CostumeChanged() { return false; }
void WembitObj::CallDorvin() {}
void WembitObj::StartCodeState() {}
void WembitObj::UpdateCodeState() {}
void WembitObj::EndCodeState() {}
void WembitObj::StartSeqState() {}
void WembitObj::UpdateSeqState() {}
void WembitObj::EndSeqState() {}
bool WembitObj::EnemyAttackCharacter(ATTACK_INFO*) { return false; }
bool WembitObj::CharacterAttackEnemy(ATTACK_INFO*) { return false; }
