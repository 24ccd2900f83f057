/*
 * Supplies what the enemies share: asking the attack manager for a turn, measuring the hero,
 * trading hits, and moving and drawing a sprite with its shadow. The traits row passed to the
 * constructor sets hit points, hurt and knock-out codes, and shadow. Measurements are kept in
 * members that the later decisions read, so a subclass has to measure before it decides. m_attack
 * is one record used in both directions: HitLands and Attack each refill it, and ResolveHurt reads
 * the hero's hit from it afterwards.
 */
#include "EnemyObj.h"

#include "GlobalUser.h"
#include "Math.h"
#include "platformer/EnemyAttackManager.h"
#include "platformer/ExchangeSupport.h"
#include "platformer/ShadowObj.h"

namespace {

const char* const kShadowAnim = "Shadows.anm";
const u16 kSolidTypes[1] = {10};
const u16 kPlatformTypes[1] = {3};
const u16 kHillMaskA = 1, kHillMaskB = 16;
// Object IDs of the hero's two attackers that score apart.
const u16 kSidekickID = WembitObj::kObjIDSidekick, kHeroID = WembitObj::kObjIDHero;
const s16 kScreenW = 320, kScreenH = 240;
// Speeds in 16.16 fixed point: 16384 is a quarter of a pixel per update, negative being upward.
const s32 kRisingSlow = -16384, kFallingFast = 16384;
// Standing, the jump axis's speed keeps growing by the gravity; held here,
// where it no longer matters, so it cannot overflow. Every jump sets its
// own take-off speed.
const s32 kGroundSpeedCap = -EnemyObj::kTakeOffSpeed;

}  // namespace

EnemyObj::EnemyObj(const ENEMY_TRAITS& traits, const char* anim, s16 x, s16 y, Sp::CollisionLayer* layer, s16* gravity,
                   u16 autostartIndex, bool shadow)
    : m_remove(0),
      m_heroXOffset(0),
      m_heroFootOffset(0),
      m_ownHalfWidth(0),
      m_heroHalfWidth(0),
      m_traits(traits),
      m_object(),
      m_hitPoints(0),
      m_attackReply(0),
      m_attackToken(0),
      m_sidePreference(0),
      m_attack(),
      m_hurtGuard(0),
      m_swingGuard(0),
      m_sidekickGuard(0),
      m_shadow(nullptr) {
    m_object.StartObject(traits.objectID, anim, x, y);
    m_object.InitCollisionLayer(layer);
    m_object.SetGravity(gravity);
    m_object.m_autoStartIndex = autostartIndex;
    m_object.SetHardwarePriority(1);
    // Difficulty 1 takes the super hero's figure, which for the eel means 4 hit points instead of
    // 3.
    m_hitPoints = gGlobalUser.GetDifficulty() == 1 ? traits.hitPointsSuperHero : traits.hitPointsHero;
    if (shadow)
        m_shadow = new ShadowObj(kShadowAnim, 0, 0, 0);
}

// Owns the shadow. An enemy built without one holds null, which delete accepts.
EnemyObj::~EnemyObj() { delete m_shadow; }

void EnemyObj::Sound(const char* name) { exchange::PlaySound(name); }

// Lists the hero's sequences that count as an attack. The swing guards are released by this test,
// so an attack missing here could land again on each update.
bool EnemyObj::HeroSwinging(const WembitObj* hero) {
    switch (hero->GetHeroObject()->m_seqState) {
    case WembitObj::kSeqSmallJumpKick:
    case WembitObj::kSeqBigJumpKick:
    case WembitObj::kSeqAirKick:
    case WembitObj::kSeqKickDive:
    case WembitObj::kSeqCombo:
    case WembitObj::kSeqBubbleBlast:
        return true;
    default:
        return false;
    }
}

// The token is fetched once and kept. Off the screen, or knocked out, no new answer is asked for,
// so m_attackReply holds the last one given.
void EnemyObj::TakeTurn(Vec2D* camera, EnemyAttackManager* manager, bool releaseOffView) {
    if (m_attackToken == 0)
        m_attackToken = manager->GetAttackToken();
    // From the offset the last update measured.
    m_sidePreference = m_traits.alwaysSide1 || m_heroXOffset == 0 ? 1 : 0;
    if (IsKnockedOut())
        manager->ReleaseAttack(m_traits.kind, m_attackToken);
    else if (m_object.IsOnScreen(camera, 0, m_traits.screenMargin, 0, 0))
        m_attackReply = manager->AskToAttack(m_traits.kind, m_attackToken, m_sidePreference);
    else if (releaseOffView)
        manager->ReleaseAttack(m_traits.kind, m_attackToken);
}

void EnemyObj::GetHeroCoords(WembitObj* hero) {
    exchange::HeroCoords c;
    exchange::MeasureHero(m_object, hero, c);
    m_heroXOffset = c.dx;
    // Measured between the bottoms of the two boxes: a hero's bottom at 200 and an own one at 190
    // give 10, the hero standing lower on the screen.
    m_heroFootOffset = static_cast<s16>(c.heroBottom - m_object.GetCollisionRectBottom(1));
    m_ownHalfWidth = c.halfSizes[0];
    m_heroHalfWidth = c.halfSizes[2];
}

// Fills the same offsets as GetHeroCoords, but from the two positions instead of the collision
// boxes, so limits tuned for one need not suit the other. The half heights go back to the caller.
void EnemyObj::GetHeroCoordsByPosition(WembitObj* hero, u8& ownHalfHeight, u8& heroHalfHeight) {
    exchange::HeroCoords c;
    exchange::MeasureHero(m_object, hero, c);
    const CommonBgCollideObject* h = hero->GetHeroObject();
    m_heroXOffset = static_cast<s16>(h->GetX() - m_object.GetX());
    m_heroFootOffset = static_cast<s16>(h->GetY() - m_object.GetY());
    m_ownHalfWidth = c.halfSizes[0];
    ownHalfHeight = c.halfSizes[1];
    m_heroHalfWidth = c.halfSizes[2];
    heroHalfHeight = c.halfSizes[3];
}

bool EnemyObj::HitLands(WembitObj* hero) {
    exchange::FillRecord(m_attack, m_object, 1, 0, m_attack.kind);
    if (!HeroSwinging(hero))
        m_swingGuard = 0;
    if (!hero->GetSidekick())
        m_sidekickGuard = 0;
    // The guards stand before the call, so with one of them up the hero's attack is not tested at
    // all.
    return !m_hurtGuard && !m_swingGuard && !m_sidekickGuard && hero->CharacterAttackEnemy(&m_attack);
}

bool EnemyObj::HitTest(WembitObj* hero) {
    if (!HitLands(hero))
        return false;
    // All three go up together: the hurt guard covers the reaction, and the other two hold until
    // the swing ends and the sidekick is gone.
    m_hurtGuard = m_swingGuard = m_sidekickGuard = 1;
    SetCode(m_traits.hurtCode);
    return true;
}

// Overwrites m_attack, so a hit taken from the hero has to be resolved before this enemy strikes.
bool EnemyObj::Attack(WembitObj* hero, s16 damage, u8 kind) {
    exchange::FillRecord(m_attack, m_object, 2, damage, kind);
    return hero->EnemyAttackCharacter(&m_attack);
}

bool EnemyObj::ResolveHurt(EnemyAttackManager* manager, WembitObj* hero, bool takesDamage) {
    u8 damage = exchange::RecordDamage(m_attack);
    // Cut to the hit points left, so they end at exactly 0 and the score pays only for what was
    // taken: 5 damage against 3 points counts as 3.
    if (damage > m_hitPoints)
        damage = static_cast<u8>(m_hitPoints < 0 ? 0 : m_hitPoints);
    const u16 attacker = m_attack.object ? m_attack.object->GetObjID() : m_attack.objectID;
    const bool gloves = hero->HasPowerGloves();
    GlobalUser& user = gGlobalUser;
    if (takesDamage) {
        m_hitPoints = static_cast<s16>(m_hitPoints - damage);
        // A sidekick's hit scores a flat 10; otherwise the damage scores, doubled with the gloves.
        // 3 damage gives 3, or 6 with them.
        user.ChangeScore(attacker == kSidekickID ? 10 : gloves ? static_cast<s16>(2 * damage) : damage);
    }
    if (m_hitPoints > 0)
        return true;
    // The turn is handed back at once, so another enemy can attack while this one falls.
    manager->ReleaseAttack(m_traits.kind, m_attackToken);
    SetCode(m_traits.knockOutFirst);
    user.ChangeScore(gloves && attacker == kHeroID ? 10 : 5);
    user.ChangeSpecial(1);
    return false;
}

// Reply 0 wants the hero's offset at 0 or below and reply 1 wants it above 0; on the wrong side it
// goes around. With reply 0, an offset of 40 goes around and -40 closes in. The stage is reset
// just for going around, and other replies change nothing.
void EnemyObj::TakeGrantedSide(u8 closeInCode, u8 goAroundCode, u8 waitCode, u8& stage, u8 firstStage) {
    bool around;
    switch (m_attackReply) {
    case 0:
        around = m_heroXOffset >= 1;
        break;
    case 1:
        around = m_heroXOffset <= 0;
        break;
    case 3:
        SetCode(waitCode);
        return;
    default:
        return;
    }
    if (around) {
        SetCode(goAroundCode);
        stage = firstStage;
    } else {
        SetCode(closeInCode);
    }
}

void EnemyObj::SwordsmanWait(const SWORDSMAN_CODES& codes, u16& stepCounter, u8& paused, s16& direction, s16 touch,
                             s16 reach20, bool level) {
    if (paused) {
        // The first 64 updates of a pause end here; the 65th clears it and decides at once.
        if (++stepCounter < 65)
            return;
        paused = 0;
        stepCounter = 0;
    }
    const s16 dx = Abs(m_heroXOffset);
    // Holds its place when level and either within reach or at least 150 px off. With a reach of
    // 60, a distance of 61 to 149 sends it closer, unless the reply is 3.
    if (!((dx <= reach20 || dx >= 150) && level) && m_attackReply != 3) {
        SetCode(codes.approach);
        return;
    }
    if (dx <= touch) {
        StartBackOff(codes.backOff, stepCounter, direction);
    } else if (dx <= reach20 && level) {
        // Of the draws, 0 swings and 1 backs off; the rest wait, so it hesitates about a second or
        // more on average before acting.
        const u32 r = Math::Rand(60);
        if (r == 0) {
            if (gGlobalUser.GetLife() != 0)
                SetCode(codes.swing);
        } else if (r == 1) {
            StartBackOff(codes.backOff, stepCounter, direction);
        }
    }
}

void EnemyObj::SwordsmanBackOff(const SWORDSMAN_CODES& codes, u16& stepCounter, s16 direction, s16 reach20) {
    const bool alive = gGlobalUser.GetLife() != 0;
    const s16 speed = 50;
    // Retreats for 24 updates and chooses from the 25th on. Near the hero it swings or waits;
    // farther off it mostly waits and sometimes lunges.
    if (++stepCounter <= 24) {
        m_object.SetVelocityX(static_cast<s16>(direction * -speed), false);
    } else if (Abs(m_heroXOffset) <= reach20) {
        SetCode(Math::Rand(5) == 0 && alive ? codes.swing : codes.wait);
    } else if (Math::Rand(10) != 0) {
        SetCode(codes.wait);
    } else if (alive) {
        // Without life it stays and draws again next update.
        SetCode(codes.lunge);
    }
}

// Height is 16.16 fixed point, 0 on the ground and negative in the air. Clamping it at 0 is the
// landing that FollowJump looks for. The shift rounds down, so -1.5 pixels draws as -2.
void EnemyObj::StepJump(s32& speed, s32& height, Vec2D& drawOffset) {
    speed += kJumpGravity;
    if (speed != 0) {
        height += speed;
        if (height > 0)
            height = 0;
    }
    if (height == 0 && speed > kGroundSpeedCap)
        speed = kGroundSpeedCap;
    drawOffset.y = height >> 16;
}

// Walks through five sequences numbered in a row from first: start, rise, top, fall and land. One
// call advances at most one of them, and StepJump has to keep speed and height moving or the jump
// stalls.
void EnemyObj::FollowJump(u8 first, u8 landedCode, s32& speed, s32 height) {
    const u8 seq = m_object.m_seqState;
    if (seq == first) {
        if (m_object.IsSequenceDone()) {
            speed = kTakeOffSpeed;
            SetSeq(static_cast<u8>(first + 1));
        }
    } else if (seq == first + 1) {
        if (speed > kRisingSlow)
            SetSeq(static_cast<u8>(first + 2));
    } else if (seq == first + 2) {
        if (speed > kFallingFast)
            SetSeq(static_cast<u8>(first + 3));
    } else if (seq == first + 3) {
        if (height == 0)
            SetSeq(static_cast<u8>(first + 4));
    } else if (seq == first + 4) {
        AfterSequence(landedCode);
    }
}

void EnemyObj::Move(Vec2D* camera, const Vec2D* drawCamera) {
    m_object.Update(camera, false);
    const u16 masks = m_traits.followHills ? 1 : 0;
    m_object.GenericDoCollideHill(kSolidTypes, 1, kPlatformTypes, 1, static_cast<u16>(masks * kHillMaskA),
                                  static_cast<u16>(masks * kHillMaskB));
    // Set after the collision, so the sprite is drawn where the ground left it.
    m_object.SetScreenCoords(drawCamera);
}

void EnemyObj::MoveFree(Vec2D* camera, const Vec2D* drawCamera) {
    m_object.Update(camera, false);
    m_object.SetScreenCoords(drawCamera);
}

void EnemyObj::DrawWithShadow(Vec2D* camera) {
    m_object.Draw();
    // A knocked-out enemy loses its shadow in both drawing methods.
    if (m_shadow && !IsKnockedOut()) {
        const s16 x = m_traits.shadowAtX ? m_object.GetX() : m_object.GetObjectCenterX();
        m_shadow->Update(camera, m_traits.shadowSize, static_cast<u16>(x),
                         static_cast<u16>(m_object.GetObjectBottomY()), m_object.GetSoftPriority(), true);
    }
}

// Speeds beyond 30 are left alone, so a walk at 75 is not slowed. From 30 it drops by 2 per update
// to 4, then straight to 0.
void EnemyObj::Damp() {
    const s16 vx = m_object.GetVelocityX();
    if (vx < -30 || vx > 30)
        return;
    if (vx > 5)
        m_object.ChangeVelocityX(-2, false);
    else if (vx < -5)
        m_object.ChangeVelocityX(2, false);
    else
        m_object.SetVelocityX(0, false);
}

void EnemyObj::ClampToScreen(const Vec2D* drawCamera) {
    if (IsKnockedOut())
        return;
    // Screen coordinates carry 12 fraction bits. A sprite at x 332 moves by -12 to 320, and one at
    // y -5 by 5 to 0.
    const s32 sx = m_object.GetScreenX() >> 12, sy = m_object.GetScreenY() >> 12;
    s32 dx = 0, dy = 0;
    if (sx < 0)
        dx = -sx;
    else if (sx > kScreenW)
        dx = kScreenW - sx;
    if (sy < 0)
        dy = -sy;
    else if (sy > kScreenH)
        dy = kScreenH - sy;
    if (dx == 0 && dy == 0)
        return;
    m_object.ChangeXY(static_cast<s16>(dx), static_cast<s16>(dy));
    // The pools sort and count by the screen position before the next update.
    m_object.SetScreenCoords(drawCamera);
}

// Undoes a sideways step only while it heads outward past an edge, so an enemy coming in from
// outside is not held back.
void EnemyObj::KeepInsideOutward(const Vec2D* drawCamera) {
    const s16 vx = m_object.GetVelocityX();
    const s32 sx = m_object.GetScreenX() >> 12;
    if ((vx > 0 && sx > kScreenW) || (vx < 0 && sx < 0)) {
        m_object.SetX(m_object.GetLastX());
        m_object.SetScreenCoords(drawCamera);
    }
}

// Redraws sprite and shadow where they were last placed, without moving either.
void EnemyObj::Draw(Vec2D*) {
    m_object.Draw();
    if (m_shadow && !IsKnockedOut())
        m_shadow->GetObject().Draw();
}
