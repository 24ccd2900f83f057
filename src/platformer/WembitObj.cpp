/*
 * Runs the player's hero: button timing, moves, jump, costume, helper objects and the exchange of
 * hits with enemies. Two state machines share m_object: the code state says what he is doing, the
 * sequence state which frames show it. SetCode and SetSeq write a new value; an Update that finds
 * it different from the previous one runs the End and Start handlers, then the per-update
 * handlers. The hold counters refresh after those, so decisions use the counts of the update
 * before. The jump lives in m_height and m_jumpOffset and leaves the object's own Y on the ground.
 */
#include "WembitObj.h"

#include "AmbrelSound.h"
#include "AutoStartTypes.h"
#include "BreakableObj.h"
#include "CollectibleObj.h"
#include "CommonFunctions.h"
#include "GlobalUser.h"
#include "HeroFrames.h"
#include "Input.h"
#include "KapowEffectObj.h"
#include "ShadowObj.h"
#include "enemies/DuzodaZiveObj.h"

namespace {

namespace hero = anim::hero;

// clang-format off
// Each range of src/platformer/HeroFrames.h at the class's number for it.
constexpr hero::Range kFrameRanges[] = {
    hero::kCombo1,
    hero::kCombo2,
    hero::kCombo3,
    hero::kCombo4,
    hero::kBlock,
    hero::kBubbleBlast,
    hero::kCharged,
    hero::kExhale,
    hero::kInhale,
    hero::kChargedWalk,
    hero::kSidekickCall,
    hero::kDefeated,
    hero::kHurt,
    hero::kGetUp,
    hero::kIdle,
    hero::kIdleVariant1,
    hero::kIdleVariant2,
    hero::kIdleVariantItem3,
    hero::kIdleVariantItem4,
    hero::kIdleVariantItem5,
    hero::kJump,
    hero::kChargedAB,
    hero::kChargingAB,
    hero::kSmallJumpKick,
    hero::kBigJumpKick,
    hero::kAirKick,
    hero::kAirHurt,
    hero::kCollapse,
    hero::kVictory,
    hero::kWalk,
    hero::kKnockedDown,
    hero::kStagger,
};
// clang-format on
static_assert(sizeof kFrameRanges / sizeof kFrameRanges[0] == WembitObj::kRangeCount);
static_assert(hero::RunAlike(kFrameRanges));
static_assert(hero::EndOnTheLastFrames(kFrameRanges));
// Some states pick frames by their place from a range's first or last frame:
// the block's guard ends three before its last, its release starts two
// before it; rising, apex, falling and landing are the jump's 2nd-3rd, 4th,
// 5th-6th and 7th to last; the kick dive and its landing the air kick's
// 2nd-3rd and 4th-7th; the big jump kick plays its first four, the instant
// inhale (a bonus item) its 6th-last to 2nd-last. Each range keeps room.
static_assert(hero::Holds(kFrameRanges[WembitObj::kRangeBlock], 4));
static_assert(hero::Holds(kFrameRanges[WembitObj::kRangeJump], 7));
static_assert(hero::Holds(kFrameRanges[WembitObj::kRangeAirKick], 7));
static_assert(hero::Holds(kFrameRanges[WembitObj::kRangeBigJumpKick], 4));
static_assert(hero::Holds(kFrameRanges[WembitObj::kRangeInhale], 6));

// The glove-colour animation of the player's choice; null for a value
// outside the four.
const char* GloveAnim() {
    const u8 colour = gGlobalUser.GetGloveColor();
    return colour < 4 ? hero::kGloveFiles[colour] : nullptr;
}

// Hold counter values: 250 is the longest hold counted, 251-254 a button
// already down when the hero was made, 255 the update of a release.
const u8 kHoldMax = 250;
const u8 kHoldPrimed = 251;
const u8 kHoldReleased = 255;
// A button held on its own acts from its sixth counted update. During counts 1 to 5 a second
// button can still join it for a chord; letting go in that time acts through the 255 of the
// release.
const u8 kHoldActs = 6;

// Jump axis, 16.16 pixels an update.
const s32 kGravityStep = 13788;
// From a take-off at -5.0 the normal step peaks after 23 updates at about 57 pixels; this lighter
// one peaks after 30 updates at about 73.
const s32 kGravityStepLight = 10788;  // bonus item 8
const s32 kTakeOffSpeed = -327680;    // -5.0
const s32 kSmallKickSpeed = -196608;  // -3.0
const s32 kDiveSpeed = 98304;         // +1.5
// A quarter pixel an update, upwards. The apex frame belongs to speeds between this and kApexEnds;
// after a normal take-off the 23rd gravity step brings the speed to -10556 and so passes this
// limit.
const s32 kRisingEnds = -16384;
const s32 kApexEnds = 16384;
const s32 kOnePixelUp = -65536;

const u16 kSolidTypes[] = {10};
const u16 kPlatformTypes[] = {3};

// Collapse: frames up to this one slide the hero back; in the air it holds here.
const u16 kCollapseSlideLastFrame = 218;

const u16 kChargeDelay = 60;
const u32 kIdleDelay = 90;
const u32 kComboWindow = 34;
const u16 kGlovesUpdates = 450;
const u16 kBlinkEnd = 90;
const u16 kKnockDownUpdates = 60;

const s16 kKnockBackSpeed = 30;
const s16 kAirSteerSpeed = 90;
const s16 kSidekickSpeed = 135;
const s16 kBubbleSpeed = 30;
// Largest difference between two feet lines, in pixels, at which a blow connects: feet at 120
// reach feet at 135 but not at 136.
const s16 kFeetReach = 15;

enum : u8 { kShadowHero = 1, kShadowSidekick = 2 };

// The returned value is kept by callers that stop or poll the sound later; one-shot effects drop
// it.
u32 PlayHeroSound(const char* name, bool loop) {
    return AmbrelSound::PlaySound(name, gGlobalUser.GetSFXVolume(), 128, 0, loop ? AmbrelSound::kFlagLoop : 0);
}

bool IsPickup(u16 id) { return id >= CollectibleObj::kPowerGloves && id <= CollectibleObj::kSmallHealth; }
bool IsBreakable(u16 id) { return id >= BreakableObj::kFirstBreakable && id <= BreakableObj::kLastBreakable; }

s16 Abs(s32 v) { return static_cast<s16>(v < 0 ? -v : v); }

// The damage a record carries: its low byte, as a value 0-127.
u8 RecordDamage(const WembitObj::ATTACK_INFO* info) {
    const u8 low = static_cast<u8>(info->damage & 0xFF);
    // ChangeLife is given a negated s8, so a byte above 127 would change sign and add life: 200
    // would turn into -56 and then into +56.
    return low > 127 ? 127 : low;
}

// Replaces the low byte and keeps the high one, so 0x0105 with damage 3 becomes 0x0103.
void SetRecordDamage(WembitObj::ATTACK_INFO* info, u8 damage) {
    info->damage = static_cast<s16>((info->damage & 0xFF00) | damage);
}

bool Overlaps(const CommonSimpleObject* o, u8 rect, const WembitObj::ATTACK_INFO* info) {
    return ObjectCollideWithRect(o, rect, info->left, info->right, info->top, info->bottom);
}

bool DirectionHeld() {
    return (Input::g_padStateHeld & (PAD_KEY_RIGHT | PAD_KEY_LEFT | PAD_KEY_UP | PAD_KEY_DOWN)) != 0;
}

}  // namespace

// ---- Construction ---------------------------------------------------------------

WembitObj::WembitObj(Sp::CollisionLayer* layer, s16* gravity, bool noPowerPreload)
    : m_moveDisableMask(0),
      m_comboStep(0),
      m_idleTimer(kIdleDelay),
      m_comboWindow(0),
      m_attackActive(0),
      m_vulnerable(1),
      m_attackPower(0),
      m_blinkCounter(0),
      m_delay(0),
      m_powerGlovesOn(0),
      m_costume(kCostumeNormal),
      m_glovesTimer(0),
      m_verticalSpeed(0),
      m_height(0),
      m_drawScroll(),
      m_jumpOffset(),
      m_sidekick(nullptr),
      m_hitSpark(nullptr),
      m_shadow(nullptr),
      m_sidekickShadow(nullptr),
      m_knockDownCounter(0),
      m_holdA(0),
      m_holdB(0),
      m_holdL(0),
      m_holdR(0),
      m_stateSound(0),
      m_sidekickSound(0),
      m_breathSound(0),
      m_hitTaken(0),
      m_sidekickUsed(0),
      m_bubbles(),
      m_frameRanges(),
      m_walkAnimDelay(4),
      m_walkSpeed(90) {
    m_drawScroll.x = m_drawScroll.y = 0;
    m_jumpOffset.x = m_jumpOffset.y = 0;
    const char* anim = GloveAnim();
    if (anim)
        m_object.StartObject(kObjIDHero, anim, 0, 0);
    m_normalAnim = m_object.GetAnim();
    // A move is stored twice, index 0 for the glove files and index 1 for the power file, because
    // its frame numbers can differ between the two animations.
    for (u8 r = 0; r < kRangeCount; ++r) {
        const hero::Range& range = kFrameRanges[r];
        m_frameRanges[r][0][0] = range.gloves.first;
        m_frameRanges[r][0][1] = range.gloves.last;
        m_frameRanges[r][1][0] = range.power.first;
        m_frameRanges[r][1][1] = range.power.last;
    }
    if (!noPowerPreload)
        m_powerAnim = FileManager::MakeRef<ANIM>(hero::kPowerFile);
    m_object.InitCollisionLayer(layer);
    m_object.SetGravity(gravity);
    gGlobalUser.ChangeLife(10);
    m_hitSpark = new KapowEffectObj("Effects.anm", 0, 0, 0);
    m_shadow = new ShadowObj("Shadows.anm", 0, 0, 0);
    m_sidekickShadow = new ShadowObj("Shadows.anm", 0, 0, 0);
    if (gGlobalUser.GetBonzelState(GlobalUser::kBonusSpeedy)) {
        m_walkSpeed = 180;
        // This delay also times blows, take-off and landing, blocking, hurt and collapse, so
        // halving it from 4 to 2 quickens those moves along with the walk.
        m_walkAnimDelay = 2;
    }
    // A button already down acts only after it was let go and pressed again.
    m_holdA = (Input::g_padState & PAD_BUTTON_A) ? kHoldPrimed : 0;
    m_holdB = (Input::g_padState & PAD_BUTTON_B) ? kHoldPrimed : 0;
    m_holdL = (Input::g_padState & PAD_BUTTON_L) ? kHoldPrimed : 0;
    m_holdR = (Input::g_padState & PAD_BUTTON_R) ? kHoldPrimed : 0;
    m_object.SetHardwarePriority(1);
    m_object.SetFrameNumber(First(kRangeIdle), true);
}

WembitObj::~WembitObj() {
    delete m_sidekick;
    delete m_hitSpark;
    delete m_shadow;
    delete m_sidekickShadow;
    DeleteBubbles();
}

// Clearing the slots matters as much as the delete: Update, Draw and CharacterAttackEnemy take a
// non-null slot for a live bubble.
void WembitObj::DeleteBubbles() {
    for (CommonBgCollideObject*& bubble : m_bubbles) {
        delete bubble;
        bubble = nullptr;
    }
}

// ---- Input ----------------------------------------------------------------------

void WembitObj::UpdateHoldCounter(u8& counter, u32 button, bool honourResumeLatch) {
    // Kept: a counter of 251 or more is left alone while the button is down,
    // so a button pressed again in the update right after its release keeps
    // its 255 and acts each update while held; the game's input timing (tap
    // on release, hold from 6) was tuned with this rule.
    if (Input::g_padState & button) {
        // Stops at 250, so a long hold cannot run into the primed values or the 255 that means a
        // release.
        if (counter < kHoldMax)
            ++counter;
    } else if ((Input::g_padStateUp & button) && counter <= kHoldMax) {
        counter = kHoldReleased;
        // The release that closed the pause menu does not act.
        if (honourResumeLatch && gGlobalUser.m_pauseMenuLatch) {
            // The latch is spent by the release it swallows, so the next tap of A acts as usual.
            gGlobalUser.m_pauseMenuLatch = 0;
            counter = 0;
        }
    } else {
        // Reached while a button stays up, when the 255 of a release has had its one update, and
        // when a primed button is let go, which is how a primed press ends without acting.
        counter = 0;
    }
}

bool WembitObj::Pressed(u8 counter) {
    return counter == kHoldReleased || (counter >= kHoldActs && counter <= kHoldMax);
}

// A chord takes two buttons that are both counting or just released. Buttons still primed from
// before the hero was made do not qualify, so holding A and B through the start of a level does
// not begin a charge.
bool WembitObj::Chord(u8 a, u8 b) {
    const auto primed = [](u8 c) { return c >= kHoldPrimed && c < kHoldReleased; };
    return a != 0 && b != 0 && !primed(a) && !primed(b);
}

// Passes if none of the given moves is disabled, so kMaskJump | kMaskAttack asks for both to be
// free.
bool WembitObj::Allowed(u8 moves) const { return (m_moveDisableMask & moves) == 0; }

// ---- The update -----------------------------------------------------------------

void WembitObj::Update(Vec2D* scroll) {
    // 1. A new code state.
    if (m_object.m_codeState != m_object.m_prevCodeState) {
        // EndCodeState still finds the old state in m_prevCodeState and may itself choose the
        // collapse, so it runs before the check for a hero without life. StartCodeState then acts
        // on whatever code came out of the two.
        EndCodeState();
        if (StandsWithoutLife()) {
            SetCode(kCodeCollapse);
            m_object.SetVisible(true);
        }
        // Recorded before StartCodeState because that handler can pick a new code itself:
        // kCodeReleased switches to kCodeIdle there, and the next update must still see that as a
        // change.
        m_object.m_prevCodeState = m_object.m_codeState;
        StartCodeState();
    }
    // 2.
    if (m_powerGlovesOn && m_glovesTimer != 0)
        --m_glovesTimer;
    // 3. A new sequence state, or a costume change at a loop's end.
    if (m_object.m_seqState != m_object.m_prevSeqState) {
        EndSeqState();
        // The animation is swapped before StartSeqState starts frames on it. The result is not
        // needed here, since the new sequence starts its frames either way.
        CostumeChanged();
        m_object.m_prevSeqState = m_object.m_seqState;
        StartSeqState();
    } else if (IsLoopingSeq(m_object.m_seqState) && m_object.GetFrameNumber() == LoopLastFrame(m_object.m_seqState) &&
               CostumeChanged()) {
        // Restarts the frames in the new costume without going through StartSeqState, whose side
        // effects would refill the idle timer or the charge delay, or set the dive speed again.
        StartSeqFrames(m_object.m_seqState, true);
    }
    // 4.
    UpdateCodeState();
    // Runs after UpdateCodeState, whose StepJumpAxis has just moved the jump, so apex and landing
    // are judged on this update's speed and height.
    UpdateSeqState();
    // 5. Blinking after a hit.
    if (!m_vulnerable && !m_powerGlovesOn) {
        ++m_blinkCounter;
        // Hides on multiples of 5 and shows again three updates later: hidden on counts 5 to 7,
        // visible on 8 and 9, hidden again from 10. The count has to pass 90, so on 91 the hero is
        // shown for good and can be hit again.
        if (m_blinkCounter % 5 == 0)
            m_object.SetVisible(false);
        else if (m_blinkCounter % 5 == 3)
            m_object.SetVisible(true);
        if (m_blinkCounter > kBlinkEnd) {
            m_object.SetVisible(true);
            m_vulnerable = 1;
        }
    }
    // 6.
    UpdateHoldCounter(m_holdA, PAD_BUTTON_A, true);
    UpdateHoldCounter(m_holdB, PAD_BUTTON_B, false);
    UpdateHoldCounter(m_holdR, PAD_BUTTON_R, false);
    UpdateHoldCounter(m_holdL, PAD_BUTTON_L, false);
    // 7, 8.
    m_object.Update(scroll, false);
    if (Allowed(kMaskBgCollision))
        m_object.GenericDoCollideHill(kSolidTypes, 1, kPlatformTypes, 1, 1, 16);
    // 9.
    PlaceSprite(scroll);
    // 10.
    UpdateSidekick(scroll);
    // 11. Depth order by the feet on the ground.
    const s32 screenY = m_object.GetScreenY() >> 12;
    // The screen row includes the jump, so the offset is taken off to sort the hero by the ground
    // under him: at row 100 with an offset of -40 he sorts as row 140. If RowOnScreen refuses the
    // row, the last priority stays.
    if (CommonSimpleObject::RowOnScreen(screenY))
        m_object.SetSoftPriority(static_cast<u32>(CommonSimpleObject::DepthOrderForRow(screenY - m_jumpOffset.y)));
    // 12.
    m_object.Draw();
    m_hitSpark->Update(scroll, static_cast<u16>(BodyCentreX()), static_cast<u16>(m_object.GetObjectBottomY()),
                       m_object.GetSoftPriority());
    m_shadow->Update(scroll, kShadowHero, static_cast<u16>(m_object.GetX()),
                     static_cast<u16>(m_object.GetObjectBottomY()), m_object.GetSoftPriority(),
                     m_object.m_codeState != kCodeHeld && m_object.GetVisible());
    // 13.
    for (CommonBgCollideObject* bubble : m_bubbles) {
        if (!bubble)
            continue;
        // Bubbles change frame at random on odd X positions instead of by a sequence, so the
        // flicker follows their drift.
        if (bubble->GetX() & 1)
            bubble->SetFrameNumber(static_cast<u16>(Math::Rand(5)), false);
        bubble->Update(scroll, true);
    }
    // 14. Friction.
    const s16 vx = m_object.GetVelocityX();
    // Speeds within 5 of zero stop at once and larger ones lose 2 an update, so a knock-back of 30
    // is gone after 14 updates. Walking and air steering hold their pace because they set the
    // speed afresh ahead of the move.
    if (vx > 5)
        m_object.ChangeVelocityX(-2, false);
    else if (vx < -5)
        m_object.ChangeVelocityX(2, false);
    else
        m_object.SetVelocityX(0, false);
}

void WembitObj::Draw(Vec2D* scroll) {
    PlaceSprite(scroll);
    m_object.Draw();
    // A ShadowObj is drawn through its Update, so shadows go that way even here, where the hero,
    // the bubbles and the sidekick are drawn without being stepped.
    m_shadow->Update(scroll, kShadowHero, static_cast<u16>(m_object.GetX()),
                     static_cast<u16>(m_object.GetObjectBottomY()), m_object.GetSoftPriority(), true);
    for (CommonBgCollideObject* bubble : m_bubbles)
        if (bubble)
            bubble->Draw();
    if (m_sidekick) {
        m_sidekick->Draw();
        DrawSidekickShadow(scroll);
    }
}

void WembitObj::PlaceSprite(const Vec2D* scroll) {
    // m_jumpOffset.y is zero or negative, since m_height is held at or below 0. Adding it to a
    // copy of the scroll lifts the drawn sprite and leaves the object's own Y alone.
    m_drawScroll.x = scroll->x + m_jumpOffset.x;
    m_drawScroll.y = scroll->y + m_jumpOffset.y;
    m_object.SetScreenCoords(&m_drawScroll);
}

s16 WembitObj::BodyCentreX() const {
    // Rectangle 1 is the one enemy hits are tested against, so the spark sits at the middle of the
    // body that was hit.
    s16 l, r, t, b;
    m_object.GetCollisionRect(1, &l, &r, &t, &b, true);
    return static_cast<s16>((l + r) / 2);
}

s16 WembitObj::FeetY(const CommonSimpleObject* o) { return o->GetCollisionRectBottom(0); }

// ---- Sidekick and bubbles -------------------------------------------------------

void WembitObj::CallDorvin() {
    if (m_sidekick)
        return;
    // Set directly as a sequence while the code state stays as it was; UpdateSeqState goes back to
    // the idle sequence when the call has played.
    m_object.m_seqState = kSeqSidekickCall;
    PlayHeroSound("A_SX_DorvinCallSfx_6.ogg", false);
    gGlobalUser.ChangeSpecial(static_cast<s8>(-gGlobalUser.GetMaxSpecial()));
    // World X minus screen X is the left edge of the screen, and he starts 32 pixels left of that:
    // a hero at X 500 drawn at 120 gives 348. The start lies inside the limit of -48 at which
    // UpdateSidekick removes him.
    const s32 x = m_object.GetX() - (m_object.GetScreenX() >> 12) - 32;
    m_sidekick = new CommonBgCollideObject();
    m_sidekick->StartObject(kObjIDSidekick, hero::kSidekickFile, static_cast<s16>(x), m_object.GetY());
    m_sidekick->SimpleSequence(4, 0, 9, true);
    m_sidekick->SetVelocityX(kSidekickSpeed, false);
    m_sidekick->SetSoftPriority(m_object.GetSoftPriority());
    m_sidekick->SetHardwarePriority(1);
    m_sidekickUsed = 1;
    m_sidekickSound = PlayHeroSound("A_SX_ThudOnGroundShort_6.ogg", true);
}

void WembitObj::UpdateSidekick(const Vec2D* scroll) {
    if (!m_sidekick)
        return;
    const s32 screenX = m_sidekick->GetScreenX() >> 12;
    if (screenX >= -48 && screenX <= 353) {
        m_sidekick->Update(scroll, true);
        DrawSidekickShadow(scroll);
        return;
    }
    // Clearing the pointer lets CallDorvin start another visit and stops CharacterAttackEnemy from
    // testing him. His sound was started as a loop, so it has to be stopped by hand.
    delete m_sidekick;
    m_sidekick = nullptr;
    AmbrelSound::StopSound(m_sidekickSound);
}

void WembitObj::DrawSidekickShadow(const Vec2D* scroll) {
    m_sidekickShadow->Update(scroll, kShadowSidekick, static_cast<u16>(m_sidekick->GetX()),
                             static_cast<u16>(m_sidekick->GetObjectBottomY()), m_sidekick->GetSoftPriority(), true);
}

void WembitObj::BlowBubbles() {
    const bool left = m_object.GetFlipH();
    for (u8 i = 0; i < kBubbleCount; ++i) {
        // Frees whatever the slot still holds, so a second call before DeleteBubbles does not leak
        // the first set.
        delete m_bubbles[i];
        // The bubbles are laid out 12 pixels apart ahead of the hero: facing right at X 200 they
        // start at 200, 212, 224 and so on.
        const s16 x = static_cast<s16>(left ? m_object.GetX() - 12 * i : m_object.GetX() + 12 * i);
        const s16 y = static_cast<s16>(m_object.GetY() + static_cast<s32>(Math::Rand(10)) - 45);
        CommonBgCollideObject* bubble = new CommonBgCollideObject();
        bubble->StartObject(kObjIDBubble, "wem_bb_bubble.anm", x, y);
        bubble->SetVelocityX(left ? -kBubbleSpeed : kBubbleSpeed, false);
        bubble->SetSoftPriority(m_object.GetSoftPriority());
        bubble->SetHardwarePriority(1);
        bubble->SetVisible(true);
        m_bubbles[i] = bubble;
    }
}

// ---- Costumes -------------------------------------------------------------------

bool WembitObj::CostumeChanged() {
    // Update calls this when a sequence starts and at the end of a loop, so the gloves outlast a
    // timer that has reached 0 until the next such point. A true result means the animation was
    // swapped and its frames must be started again.
    if (m_glovesTimer == 0) {
        m_powerGlovesOn = 0;
    } else if (m_powerGlovesOn) {
        if (m_costume == kCostumePowerGloves)
            return false;
        m_object.ChangeAnim(hero::kPowerFile);
        // Gloves picked up during a blink may find him hidden, and the blinking that would have
        // shown him again does not run while they are on.
        m_object.SetVisible(true);
        m_costume = kCostumePowerGloves;
        m_vulnerable = 0;
        return true;
    }
    if (m_costume != kCostumePowerGloves)
        return false;
    m_costume = kCostumeNormal;
    // The gloves kept him from being hit; that ends here at once, without a blink.
    m_vulnerable = 1;
    if (const char* anim = GloveAnim())
        m_object.ChangeAnim(anim);
    return true;
}

// ---- Code states ----------------------------------------------------------------

void WembitObj::SetCode(u8 code) { m_object.m_codeState = code; }
void WembitObj::SetSeq(u8 seq) { m_object.m_seqState = seq; }

void WembitObj::StartCodeState() {
    // Leaving a state ends its attack. The attack sequences switch the flag on again in
    // StartSeqState, which runs later in the same update.
    m_attackActive = 0;
    switch (m_object.m_codeState) {
    case kCodeCreated:
        m_comboWindow = 0;
        break;
    case kCodeIdle:
        SetSeq(kSeqIdle);
        break;
    case kCodeIdleVariant:
        SetSeq(kSeqIdleVariant);
        break;
    case kCodeWalk:
        SetSeq(kSeqWalk);
        break;
    case kCodeBlock:
        SetSeq(kSeqBlock);
        break;
    case kCodeUnblock:
        SetSeq(kSeqUnblock);
        break;
    case kCodeJump:
        SetSeq(kSeqTakeOff);
        break;
    case kCodeChargeAB:
        SetSeq(kSeqChargingAB);
        break;
    case kCodeSmallJumpKick:
        PlayHeroSound("A_SX_SpecialJumpKick_6.ogg", false);
        // Both jump kicks leave the ground in this same update, while a plain jump gets its speed
        // from UpdateSeqState after the take-off frame has played.
        m_verticalSpeed = kSmallKickSpeed;
        SetSeq(kSeqSmallJumpKick);
        break;
    case kCodeBigJumpKick:
        PlayHeroSound("A_SX_SpecialJumpKick_6.ogg", false);
        m_verticalSpeed = kTakeOffSpeed;
        SetSeq(kSeqBigJumpKick);
        break;
    case kCodeAirKick:
        SetSeq(kSeqAirKick);
        break;
    case kCodeCombo: {
        static const char* const kSwishes[3] = {"A_SX_AttackSwish1_6.ogg", "A_SX_AttackSwish2_6.ogg",
                                                "A_SX_AttackSwish3_6.ogg"};
        PlayHeroSound(kSwishes[Math::Rand(3) % 3], false);
        // A blow begun while the window is open is the next of four, otherwise the first. The
        // window is refilled to 34 at the start of a blow and loses one an update, so the next
        // must start within 33 updates: blows at updates 0, 20 and 40 play steps 0, 1 and 2.
        m_comboStep = m_comboWindow != 0 ? static_cast<u8>((m_comboStep + 1) % 4) : 0;
        m_comboWindow = kComboWindow;
        SetSeq(kSeqCombo);
        break;
    }
    case kCodeHurt:
        PlayHeroSound(Math::Rand(2) == 1 ? "A_SX_GetHit1_6.ogg" : "A_SX_GetHit2_6.ogg", false);
        SetSeq(kSeqHurt);
        break;
    case kCodeStagger:
        SetSeq(kSeqStagger);
        break;
    case kCodeInhale:
        SetSeq(kSeqInhale);
        m_breathSound = PlayHeroSound("A_SX_WindSuckingInLoop_6.ogg", true);
        break;
    case kCodeCharged:
        SetSeq(kSeqCharged);
        break;
    case kCodeChargedWalk:
        SetSeq(kSeqChargedWalk);
        break;
    case kCodeExhale:
        SetSeq(kSeqExhale);
        m_breathSound = PlayHeroSound("A_SX_WindPushingOutLoop_6.ogg", true);
        break;
    case kCodeBubbleBlast:
        SetSeq(kSeqBubbleBlast);
        break;
    case kCodeCollapse:
        SetSeq(kSeqCollapse);
        break;
    case kCodeGetUp:
        SetSeq(kSeqGetUp);
        break;
    case kCodeDefeated:
        SetSeq(kSeqDefeated);
        break;
    case kCodeKnockedDown:
        SetSeq(kSeqKnockedDown);
        m_knockDownCounter = 0;
        break;
    case kCodeVictoryPose:
        SetSeq(kSeqVictoryPose);
        break;
    case kCodeHurtPose:
        SetSeq(kSeqHurtPose);
        break;
    case kCodeLevelComplete:
        SetSeq(kSeqLevelComplete);
        AwardLevelEndBadges();
        break;
    case kCodeReleased:
        m_object.SetVisible(true);
        SetCode(kCodeIdle);
        break;
    case kCodeHeld:
        m_object.SetVisible(false);
        SetSeq(kSeqHeld);
        break;
    default:
        break;
    }
}

void WembitObj::UpdateCodeState() {
    switch (m_object.m_codeState) {
    case kCodeCreated:
        SetCode(kCodeIdle);
        SetSeq(kSeqIdle);
        break;
    case kCodeIdle:
    case kCodeWalk:
        Decide();
        break;
    case kCodeBlock:
        // Tested for 0 as well as 255 because the release value lasts one update. After a quick
        // tap of L the counter is already back at 0 when the block starts, and the guard comes
        // down again at once.
        if (m_holdL == 0 || m_holdL == kHoldReleased)
            SetCode(kCodeUnblock);
        break;
    case kCodeJump:
    case kCodeSmallJumpKick:
    case kCodeBigJumpKick:
        AirKickAndSteer();
        break;
    case kCodeChargeAB:
        // m_delay counts down from 60 while kSeqChargingAB plays. Letting go of A or B before it
        // reaches 0 gives the small kick, from then on the big one.
        if (m_holdA == kHoldReleased || m_holdB == kHoldReleased)
            SetCode(m_delay != 0 ? kCodeSmallJumpKick : kCodeBigJumpKick);
        break;
    case kCodeCharged:
        if (m_holdR == 0 || m_holdR == kHoldReleased)
            SetCode(kCodeBubbleBlast);
        else if (DirectionHeld() && Allowed(kMaskWalk))
            SetCode(kCodeChargedWalk);
        break;
    case kCodeChargedWalk:
        if (m_holdR == 0 || m_holdR == kHoldReleased)
            SetCode(kCodeBubbleBlast);
        else if (!DirectionHeld())
            SetCode(kCodeCharged);
        else
            WalkByPad();
        break;
    case kCodeDefeated:
        if (Input::g_padStateDown != 0)
            gGlobalUser.StartNextLevel();
        break;
    case kCodeKnockedDown:
        // He gets up through idle, which Update turns into the collapse when no life is left.
        if (++m_knockDownCounter == kKnockDownUpdates)
            SetCode(kCodeIdle);
        break;
    default:
        break;
    }
    // Runs in every code state, so gravity and the combo window go on through kicks, hurts and
    // knock-downs.
    StepJumpAxis();
}

void WembitObj::EndCodeState() {
    switch (m_object.m_prevCodeState) {
    case kCodeWalk:
    case kCodeJump:
    case kCodeSmallJumpKick:
    case kCodeBigJumpKick:
    case kCodeChargedWalk:
        CutWalkSpeeds();
        break;
    case kCodeHurt:
    case kCodeStagger:
    case kCodeReleased:
        // Replaces the code that was about to start. kCodeReleased arrives here one update after
        // it began, because its own start handler moves on to idle.
        if (gGlobalUser.GetLife() == 0) {
            SetCode(kCodeCollapse);
            m_object.SetVisible(true);
        }
        break;
    case kCodeInhale:
    case kCodeExhale:
        // Ending comes before starting, so the inhale's loop is stopped before the exhale stores
        // its own sound in m_breathSound.
        AmbrelSound::StopSound(m_breathSound);
        break;
    case kCodeLevelComplete:
        gGlobalUser.StartNextLevel();
        break;
    default:
        break;
    }
}

// The hurt, stagger, air-hurt and released states end in the collapse when
// the hit that brought them took the last life. Other reactions leave the hero
// some other way: the knock-down gets him up after its count, a stagger or an
// air hurt plays over a code that carries on and is cut short by the next
// move the pad starts (a jump's take-off, a blow, a walk, an air kick). Any
// code that would have him stand or move with no life left becomes the
// collapse instead, so every defeat ends where a press replays the level. The
// level's end is left alone: its code is not one of these.
bool WembitObj::StandsWithoutLife() const {
    if (!m_fallsWithoutLife || gGlobalUser.GetLife() != 0)
        return false;
    switch (m_object.m_codeState) {
    case kCodeCreated:
    case kCodeHurt:
    case kCodeStagger:
    case kCodeCollapse:
    case kCodeDefeated:
    case kCodeKnockedDown:
    case kCodeLevelComplete:
    case kCodeReleased:
    case kCodeHeld:
        return false;
    default:
        return true;
    }
}

// Stops walking and steering speeds when such a state ends but spares a knock-back, which is 30
// and not above it. Hit while walking down at 90, the hero loses the 90 and keeps his sideways
// push.
void WembitObj::CutWalkSpeeds() {
    if (Abs(m_object.GetVelocityX()) > 30)
        m_object.SetVelocityX(0, false);
    if (Abs(m_object.GetVelocityY()) > 30)
        m_object.SetVelocityY(0, false);
}

void WembitObj::StepJumpAxis() {
    if (m_comboWindow != 0)
        --m_comboWindow;
    // Gravity is added before the height moves, so a take-off at -5.0 climbs about 4.79 pixels in
    // its first step. Negative values point up.
    m_verticalSpeed += gGlobalUser.GetBonzelState(GlobalUser::kBonusMoonJump) ? kGravityStepLight : kGravityStep;
    if (m_verticalSpeed != 0) {
        m_height += m_verticalSpeed;
        if (m_height > 0)
            m_height = 0;
        // The shift rounds down, so the smallest height off the ground already shows as a full
        // pixel: -1 gives an offset of -1.
        m_jumpOffset.y = m_height >> 16;
    }
    // Resting on the ground the speed stays at 0 instead of gaining every
    // update: left to grow, it overflows after about 86 minutes of standing.
    // Every take-off, kick and dive sets the speed afresh.
    if (m_height == 0 && m_verticalSpeed > 0)
        m_verticalSpeed = 0;
}

// Tries L, R, A and B in that order, then the pad, and takes the first move that is allowed. A
// chord is looked for ahead of the single buttons in it, otherwise the first to reach a count of 6
// would start its own move.
void WembitObj::Decide() {
    if (m_holdL != 0) {
        if (Chord(m_holdL, m_holdR) && (Allowed(kMaskBlock) || Allowed(kMaskBreathCharge | kMaskAttack))) {
            if (gGlobalUser.GetSpecial() >= gGlobalUser.GetMaxSpecial() && Allowed(kMaskSidekick))
                CallDorvin();
            // Returns even if the special meter is too low, so L and R together then do nothing
            // instead of blocking or inhaling.
            return;
        }
        if (Pressed(m_holdL) && Allowed(kMaskBlock)) {
            SetCode(kCodeBlock);
            return;
        }
    }
    if (Pressed(m_holdR) && Allowed(kMaskBreathCharge | kMaskAttack)) {
        SetCode(kCodeInhale);
        return;
    }
    if (m_holdA != 0) {
        if (Chord(m_holdA, m_holdB) && Allowed(kMaskJump | kMaskAttack)) {
            SetCode(kCodeChargeAB);
            return;
        }
        if (Pressed(m_holdA) && Allowed(kMaskJump)) {
            SetCode(kCodeJump);
            return;
        }
    }
    if (Pressed(m_holdB) && Allowed(kMaskAttack)) {
        SetCode(kCodeCombo);
        return;
    }
    if (m_object.m_codeState == kCodeIdle) {
        if (DirectionHeld() && Allowed(kMaskWalk))
            SetCode(kCodeWalk);
        return;
    }
    // The code state is kCodeWalk from here on, as UpdateCodeState calls Decide in idle and walk
    // alone and idle has returned above.
    if (!DirectionHeld())
        SetCode(kCodeIdle);
    else
        WalkByPad();
}

void WembitObj::WalkByPad() {
    // Right wins over left and down over up. Facing follows left and right alone, so walking
    // straight up or down keeps the last facing.
    const u32 held = Input::g_padStateHeld;
    if (held & PAD_KEY_RIGHT) {
        m_object.SetFlipH(false);
        m_object.SetVelocityX(m_walkSpeed, false);
    } else if (held & PAD_KEY_LEFT) {
        m_object.SetFlipH(true);
        m_object.SetVelocityX(static_cast<s16>(-m_walkSpeed), false);
    } else {
        m_object.SetVelocityX(0, false);
    }
    if (held & PAD_KEY_DOWN)
        m_object.SetVelocityY(m_walkSpeed, false);
    else if (held & PAD_KEY_UP)
        m_object.SetVelocityY(static_cast<s16>(-m_walkSpeed), false);
    else
        m_object.SetVelocityY(0, false);
}

void WembitObj::AirKickAndSteer() {
    // Counts 1 to 4 mean a fresh press of B; a button held for longer is past that range and does
    // not start the kick. The height test asks for more than one pixel off the ground, which also
    // rules out the take-off frame.
    if (m_holdB >= 1 && m_holdB <= 4 && m_height < kOnePixelUp)
        SetCode(kCodeAirKick);
    const u32 held = Input::g_padStateHeld;
    // With neither direction held the speed is left to the friction in Update, where WalkByPad
    // would set it to 0.
    if (held & PAD_KEY_RIGHT) {
        m_object.SetFlipH(false);
        m_object.SetVelocityX(kAirSteerSpeed, false);
    } else if (held & PAD_KEY_LEFT) {
        m_object.SetFlipH(true);
        m_object.SetVelocityX(-kAirSteerSpeed, false);
    }
}

// ---- Level end ------------------------------------------------------------------

void WembitObj::AwardLevelEndBadges() {
    struct LevelBadge {
        u8 level, badge;
    };
    // clang-format off
    static const LevelBadge kLevelBadges[] = {
        {8, 0}, {9, 1}, {13, 2}, {14, 3}, {18, 4}, {19, 5}, {23, 6}, {24, 7}, {28, 8},
    };
    // clang-format on
    const u8 level = gGlobalUser.GetCurrentLevel();
    u32 count = 0;
    for (const LevelBadge& lb : kLevelBadges) {
        if (lb.level == level) {
            gGlobalUser.SetBadge(lb.badge);
            count = 1;
        }
    }
    if (level == kLevelZiroBoss) {
        gGlobalUser.SetBadge(9);
        gGlobalUser.SetBadge(gGlobalUser.GetDifficulty() == 1 ? 21 : 20);
        gGlobalUser.SetSpecialBadge(33);
        count = 2;
    }
    const bool regular = IsRegularLevel(level);
    const bool boss = IsBossLevel(level);
    // A badge the player already has is neither set again nor counted, so it adds no waiting time.
    const auto award = [&count](bool earned, u8 badge) {
        if (earned && !gGlobalUser.GetBadge(badge)) {
            gGlobalUser.SetBadge(badge);
            ++count;
        }
    };
    if (regular) {
        award(!m_sidekickUsed, 11);
        award(!m_hitTaken, 10);
    } else if (boss) {
        award(!m_hitTaken, 12);
        award(!m_sidekickUsed, 13);
    }
    // The thresholds are independent, so 6000 points can earn badges 14 and 15 together. The delay
    // set below is 30 updates plus 90 for each one counted: a count of three gives 300.
    const u16 score = gGlobalUser.GetScore();
    award(score > 1000, 14);
    award(score > 5000, 15);
    award(score > 10000, 16);
    // Room for each new badge's pop-up before the level ends.
    m_delay = static_cast<u16>(30 + 90 * count);
}

// ---- Sequence states ------------------------------------------------------------

bool WembitObj::IsLoopingSeq(u8 seq) {
    // These nine sequences can change costume while they run, and each needs its case in
    // LoopLastFrame and in StartSeqFrames as well. Other sequences take a new costume when the
    // next sequence starts.
    switch (seq) {
    case kSeqIdle:
    case kSeqWalk:
    case kSeqBlock:
    case kSeqRising:
    case kSeqFalling:
    case kSeqChargingAB:
    case kSeqChargedAB:
    case kSeqKickDive:
    case kSeqChargedWalk:
        return true;
    default:
        return false;
    }
}

u16 WembitObj::LoopLastFrame(u8 seq) const {
    switch (seq) {
    case kSeqIdle:
        return Last(kRangeIdle);
    case kSeqWalk:
        return Last(kRangeWalk);
    case kSeqBlock:
        // The block does not loop but rests on this guard frame, so a costume change need not wait
        // for the guard to be lowered.
        return static_cast<u16>(Last(kRangeBlock) - 3);
    case kSeqRising:
        return static_cast<u16>(First(kRangeJump) + 2);
    case kSeqFalling:
        return static_cast<u16>(First(kRangeJump) + 5);
    case kSeqChargingAB:
        return Last(kRangeChargingAB);
    case kSeqChargedAB:
        return Last(kRangeChargedAB);
    case kSeqKickDive:
        return static_cast<u16>(First(kRangeAirKick) + 2);
    case kSeqChargedWalk:
        return Last(kRangeChargedWalk);
    default:
        return 0xFFFF;
    }
}

void WembitObj::Frames(u16 delay, u8 range, bool loop) {
    m_object.SimpleSequence(delay, First(range), Last(range), loop);
}

void WembitObj::StartSeqFrames(u8 seq, bool costumeRestart) {
    const u16 walk = m_walkAnimDelay;
    const u16 jump = First(kRangeJump);
    const u16 kick = First(kRangeAirKick);
    switch (seq) {
    case kSeqIdle:
        Frames(4, kRangeIdle, true);
        break;
    case kSeqWalk:
        Frames(walk, kRangeWalk, true);
        break;
    case kSeqBlock:
        // A guard that is already up goes straight to its holding frame in the new costume instead
        // of being raised again.
        if (costumeRestart)
            m_object.SimpleSequence(4, static_cast<u16>(Last(kRangeBlock) - 3), static_cast<u16>(Last(kRangeBlock) - 3),
                                    false);
        else
            m_object.SimpleSequence(walk, First(kRangeBlock), static_cast<u16>(Last(kRangeBlock) - 3), false);
        break;
    case kSeqRising:
        m_object.SimpleSequence(4, static_cast<u16>(jump + 1), static_cast<u16>(jump + 2), true);
        break;
    case kSeqFalling:
        m_object.SimpleSequence(4, static_cast<u16>(jump + 4), static_cast<u16>(jump + 5), true);
        break;
    case kSeqChargingAB:
        Frames(4, kRangeChargingAB, true);
        break;
    case kSeqChargedAB:
        Frames(4, kRangeChargedAB, true);
        break;
    case kSeqKickDive:
        m_object.SimpleSequence(4, static_cast<u16>(kick + 1), static_cast<u16>(kick + 2), true);
        break;
    case kSeqChargedWalk:
        Frames(4, kRangeChargedWalk, true);
        break;
    default:
        break;
    }
}

void WembitObj::StartSeqState() {
    const u16 walk = m_walkAnimDelay;
    const u16 jump = First(kRangeJump);
    const u16 kick = First(kRangeAirKick);
    switch (m_object.m_seqState) {
    case kSeqIdle:
        Frames(4, kRangeIdle, true);
        // Refilled whenever the idle sequence starts, so a variant is chosen on the 90th update of
        // unbroken idling, if variants are allowed.
        m_idleTimer = kIdleDelay;
        break;
    case kSeqIdleVariant: {
        u8 range = kRangeIdleVariant2;
        // One result of the draw keeps the second variant. The other goes to the first active
        // dance bonus in this order, or to the first variant if none is active.
        if (Math::Rand(2) == 0) {
            if (gGlobalUser.GetBonzelState(GlobalUser::kBonusIdleDance1))
                range = kRangeIdleVariantItem3;
            else if (gGlobalUser.GetBonzelState(GlobalUser::kBonusIdleDance2))
                range = kRangeIdleVariantItem4;
            else if (gGlobalUser.GetBonzelState(GlobalUser::kBonusIdleDance3))
                range = kRangeIdleVariantItem5;
            else
                range = kRangeIdleVariant1;
        }
        Frames(4, range, false);
        break;
    }
    case kSeqWalk:
    case kSeqBlock:
    case kSeqRising:
    case kSeqFalling:
    case kSeqChargedAB:
    case kSeqChargedWalk:
        StartSeqFrames(m_object.m_seqState, false);
        break;
    case kSeqUnblock:
        m_object.SimpleSequence(walk, static_cast<u16>(Last(kRangeBlock) - 2), Last(kRangeBlock), false);
        break;
    case kSeqTakeOff:
        m_object.SimpleSequence(walk, jump, jump, false);
        PlayHeroSound("A_SX_AttackSwish1_6.ogg", false);
        break;
    case kSeqApex:
        m_object.SimpleSequence(4, static_cast<u16>(jump + 3), static_cast<u16>(jump + 3), false);
        break;
    case kSeqLanding:
        m_object.SimpleSequence(walk, static_cast<u16>(jump + 6), Last(kRangeJump), false);
        PlayHeroSound("A_SX_ThudOnGroundShort_6.ogg", false);
        break;
    case kSeqChargingAB:
        Frames(4, kRangeChargingAB, true);
        // The same field times the end of the level, where AwardLevelEndBadges fills it, so the
        // charge must set it anew at each start.
        m_delay = kChargeDelay;
        break;
    case kSeqSmallJumpKick:
        m_attackActive = 1;
        m_attackPower = 1;
        Frames(walk, kRangeSmallJumpKick, false);
        break;
    case kSeqBigJumpKick:
        m_attackActive = 1;
        m_attackPower = 3;
        m_object.SimpleSequence(walk, First(kRangeBigJumpKick), static_cast<u16>(First(kRangeBigJumpKick) + 3), false);
        break;
    case kSeqAirKick:
        m_attackActive = 1;
        m_attackPower = 1;
        m_object.SimpleSequence(4, kick, kick, false);
        break;
    case kSeqKickDive:
        // Set rather than added, so the dive starts downwards even when the kick came while he was
        // still rising. Gravity speeds it up from there.
        m_verticalSpeed = kDiveSpeed;
        StartSeqFrames(kSeqKickDive, false);
        break;
    case kSeqKickLanding:
        m_object.SimpleSequence(walk, static_cast<u16>(kick + 3), static_cast<u16>(kick + 6), false);
        break;
    case kSeqCombo: {
        static const u8 kSteps[4] = {kRangeCombo1, kRangeCombo2, kRangeCombo3, kRangeCombo4};
        m_attackActive = 1;
        m_attackPower = 1;
        Frames(walk, kSteps[m_comboStep < 3 ? m_comboStep : 3], false);
        break;
    }
    case kSeqHurt:
        Frames(walk, kRangeHurt, false);
        break;
    case kSeqStagger:
        Frames(4, kRangeStagger, false);
        break;
    case kSeqAirHurt:
        Frames(4, kRangeAirHurt, false);
        break;
    case kSeqInhale:
        // The bonus shortens the frames and leaves the state the same, so UpdateSeqState still
        // chooses between exhale and charged.
        if (gGlobalUser.GetBonzelState(GlobalUser::kBonusInstantBubble))
            m_object.SimpleSequence(0, static_cast<u16>(Last(kRangeInhale) - 5),
                                    static_cast<u16>(Last(kRangeInhale) - 1), false);
        else
            Frames(walk, kRangeInhale, false);
        break;
    case kSeqCharged:
        Frames(4, kRangeCharged, true);
        break;
    case kSeqExhale:
        Frames(walk, kRangeExhale, false);
        break;
    case kSeqBubbleBlast:
        // The power is left alone because CharacterAttackEnemy gives bubble hits their own damage
        // of 3. The flag is still needed to get past its test for a running attack.
        m_attackActive = 1;
        Frames(4, kRangeBubbleBlast, false);
        m_stateSound = PlayHeroSound("A_SX_BubblesBeingBlownLoop_6.ogg", false);
        BlowBubbles();
        break;
    case kSeqCollapse:
        Frames(walk, kRangeCollapse, false);
        m_stateSound = PlayHeroSound("A_SX_Collapse_6.ogg", false);
        break;
    case kSeqGetUp:
        Frames(walk, kRangeGetUp, false);
        break;
    case kSeqDefeated:
        Frames(4, kRangeDefeated, true);
        break;
    case kSeqKnockedDown:
        Frames(4, kRangeKnockedDown, true);
        break;
    case kSeqVictoryPose:
        Frames(4, kRangeVictory, false);
        break;
    case kSeqHurtPose:
        Frames(4, kRangeHurt, false);
        break;
    case kSeqLevelComplete:
        Frames(4, kRangeVictory, true);
        AmbrelSound::StopMusic();
        m_stateSound = PlayHeroSound("A_SX_EndLvlCngrtltnFnfr_6.ogg", false);
        break;
    case kSeqSidekickCall:
        Frames(4, kRangeSidekickCall, false);
        break;
    default:
        break;
    }
}

void WembitObj::UpdateSeqState() {
    const bool done = m_object.IsSequenceDone();
    switch (m_object.m_seqState) {
    case kSeqIdle:
        if (m_idleTimer != 0)
            --m_idleTimer;
        if (m_idleTimer == 0 && Allowed(kMaskIdleVariants))
            SetSeq(kSeqIdleVariant);
        break;
    case kSeqIdleVariant:
    case kSeqSidekickCall:
        if (done)
            SetSeq(kSeqIdle);
        break;
    case kSeqUnblock:
    case kSeqLanding:
    case kSeqKickLanding:
    case kSeqExhale:
    case kSeqBubbleBlast:
    case kSeqGetUp:
    case kSeqVictoryPose:
    case kSeqHurtPose:
        if (done)
            SetCode(kCodeIdle);
        break;
    case kSeqTakeOff:
        if (done) {
            m_verticalSpeed = kTakeOffSpeed;
            SetSeq(kSeqRising);
        }
        break;
    case kSeqRising:
        if (m_verticalSpeed > kRisingEnds)
            SetSeq(kSeqApex);
        break;
    case kSeqApex:
        if (m_verticalSpeed > kApexEnds)
            SetSeq(kSeqFalling);
        break;
    case kSeqFalling:
        if (m_height == 0)
            SetSeq(kSeqLanding);
        break;
    case kSeqChargingAB:
        if (m_delay != 0)
            --m_delay;
        if (m_delay == 0)
            SetSeq(kSeqChargedAB);
        break;
    case kSeqSmallJumpKick:
    case kSeqBigJumpKick:
        if (done) {
            // The attack ends with the kick's frames although he is still in the air; he comes
            // down in the ordinary falling sequence.
            m_attackActive = 0;
            SetSeq(kSeqFalling);
        }
        break;
    case kSeqAirKick:
        if (done) {
            SetSeq(kSeqKickDive);
            // Overrides the dive chosen just above. A sequence state is acted on at the next
            // update, so the last value written wins.
            if (m_height == 0) {
                m_attackActive = 0;
                SetSeq(kSeqKickLanding);
            }
        }
        break;
    case kSeqKickDive:
        // Moves 4 pixels an update on top of the velocity, the way he faced when the kick began,
        // since kCodeAirKick takes no steering.
        m_object.ChangeX(static_cast<s16>(m_object.GetFlipH() ? -4 : 4));
        if (m_height == 0) {
            m_attackActive = 0;
            SetSeq(kSeqKickLanding);
        }
        break;
    case kSeqCombo:
        // With a direction held he goes straight to walking, without idle frames in between. The
        // code has to leave kCodeCombo before another blow, because setting the same code again
        // would not count as a change.
        if (done)
            SetCode(!DirectionHeld() || !Allowed(kMaskWalk) ? kCodeIdle : kCodeWalk);
        break;
    case kSeqHurt:
        // Held at 0 while the hurt plays, so he stays visible and cannot be hit, and the blink
        // begins afterwards.
        m_blinkCounter = 0;
        if (done)
            SetCode(kCodeIdle);
        break;
    case kSeqStagger:
        if (done) {
            // A stagger hit changes the sequence and leaves the code. If the code is idle already,
            // setting idle again would be no change and the stagger would not end, so the sequence
            // is set directly. In the air nothing is chosen until he lands.
            if (gGlobalUser.GetLife() == 0)
                SetCode(kCodeCollapse);
            else if (m_height == 0 && m_object.m_codeState == kCodeIdle)
                SetSeq(kSeqIdle);  // staggered while idle: back to the idle frames
            else if (m_height == 0)
                SetCode(kCodeIdle);
        }
        break;
    case kSeqAirHurt:
        m_blinkCounter = 0;
        if (done) {
            if (gGlobalUser.GetLife() != 0)
                SetSeq(kSeqFalling);
            else
                SetCode(kCodeCollapse);
        }
        break;
    case kSeqInhale:
        // Letting go of R before the inhale has finished gives up the charge as an exhale. A
        // finished inhale leads to kCodeCharged, where letting go blows the bubbles.
        if (!done && (m_holdR == 0 || m_holdR == kHoldReleased))
            SetCode(kCodeExhale);
        else if (done)
            SetCode(kCodeCharged);
        break;
    case kSeqCollapse:
        m_blinkCounter = 0;
        // In the air the animation is set back whenever it passes this frame, so the part on the
        // ground waits for the landing. Meanwhile he keeps sliding 2 pixels an update against the
        // way he faces.
        if (m_height != 0 && m_object.GetFrameNumber() > kCollapseSlideLastFrame)
            m_object.SetFrameNumber(kCollapseSlideLastFrame, false);
        if (m_object.GetFrameNumber() <= kCollapseSlideLastFrame)
            m_object.ChangeX(static_cast<s16>(m_object.GetFlipH() ? 2 : -2));
        if (done)
            SetCode(gGlobalUser.GetLife() == 0 ? kCodeDefeated : kCodeGetUp);
        break;
    case kSeqDefeated:
        m_blinkCounter = 0;
        break;
    case kSeqLevelComplete:
        // The count starts after the fanfare has finished. The value is tested before it is
        // lowered, so a delay of 30 takes 31 updates. Going to idle then makes EndCodeState start
        // the next level.
        if (AmbrelSound::IsSoundPlaying(m_stateSound))
            break;
        if (m_delay-- == 0)
            SetCode(kCodeIdle);
        break;
    default:
        break;
    }
}

void WembitObj::EndSeqState() {
    // Runs on a change of sequence from whatever cause, so a blast broken off by a hit loses its
    // bubbles too.
    if (m_object.m_prevSeqState == kSeqBubbleBlast)
        DeleteBubbles();
}

// ---- The attack exchange --------------------------------------------------------

bool WembitObj::EnemyAttackCharacter(ATTACK_INFO* info) {
    // A hit during the celebration could change the code state, and leaving kCodeLevelComplete
    // starts the next level, so hits are refused until it ends by itself.
    if (m_object.m_seqState == kSeqLevelComplete || !m_vulnerable)
        return false;
    const u8 kind = info->kind;
    const CommonSimpleObject* attacker = info->object;
    // A release and a no-contact hit skip the contact test and may come without an attacker, which
    // is why later uses check the pointer again.
    if (kind != kAttackRelease && kind != kAttackNoContactHit) {
        // A stagger also connects with rectangle 2, the one the hero's own blows are tested with.
        const bool overlap = Overlaps(&m_object, 1, info) || (kind == kAttackStagger && Overlaps(&m_object, 2, info));
        if (!overlap || !attacker || Abs(FeetY(&m_object) - FeetY(attacker)) > kFeetReach)
            return false;
    }
    const bool facingLeft = m_object.GetFlipH();
    const s16 heroX = m_object.GetX();
    const bool blockable = kind == kAttackHit || kind == kAttackStagger || kind == kAttackKnockDown ||
                           kind == kAttackHitStayOpen || kind == kAttackFromBehind;
    if (blockable && attacker && m_object.m_codeState == kCodeBlock) {
        bool blocked = false;
        s16 push = 1;
        // An attack from behind is blocked when both face the same way, the others when the
        // attacker stands on the side the hero faces. At equal X he is not in front, and the hit
        // lands.
        if (kind == kAttackFromBehind) {
            blocked = attacker->GetFlipH() == facingLeft;
        } else if (facingLeft ? attacker->GetX() < heroX : attacker->GetX() > heroX) {
            // A stagger from close by gets through the guard. With the hero at X 100 facing left,
            // an attacker at 90 is blocked and one at 91 is not; facing right, 111 is blocked and
            // 110 is not.
            const u16 id = attacker->GetObjID();
            // Kept: the stagger attack's reach differs by a pixel between the
            // two facings; the enemies' stagger distances are set against it.
            if (kind == kAttackStagger)
                blocked = Abs(attacker->GetX() - heroX) > (facingLeft ? 9 : 10);
            else
                blocked = !(id == AutoStartType::kDuzodaZive && attacker->m_codeState == DuzodaZiveObj::kCodeSlam);
            if (id == AutoStartType::kCarp)
                push = 3;
        }
        if (blocked) {
            // A blocked hit takes no life and slides the hero against the way he faces, by one
            // pixel or by three for kCarp.
            m_object.ChangeX(facingLeft ? push : static_cast<s16>(-push));
            return false;
        }
    }
    // The attack lands.
    if (kind == kAttackHit || kind == kAttackHitStayOpen)
        m_hitSpark->SetActive(true, KapowEffectObj::kTypeSpark);
    const u8 damage = RecordDamage(info);
    gGlobalUser.ChangeLife(static_cast<s8>(-static_cast<s8>(damage)));
    // Attacks that carry no damage leave the badges for an unhurt level within reach.
    if (damage != 0)
        m_hitTaken = 1;
    const bool gloves = m_powerGlovesOn != 0;
    if (kind == kAttackStagger && !gloves) {
        SetSeq(kSeqStagger);
    } else if (kind == kAttackKnockDown && !gloves) {
        SetCode(kCodeKnockedDown);
    } else if (kind == kAttackHold && !gloves) {
        SetCode(kCodeHeld);
    } else if (kind == kAttackRelease) {
        SetCode(kCodeReleased);
        if (attacker)
            m_object.SetFlipH(attacker->GetFlipH());
    } else if (damage != 0) {
        // On the ground the hit takes over the code state. In the air just the sequence changes,
        // so the jump goes on underneath and he falls and lands from it after the hurt frames.
        if (m_height == 0)
            SetCode(kCodeHurt);
        else
            SetSeq(kSeqAirHurt);
    }
    if (damage != 0) {
        // The push goes away from the attacker and fades by friction; an attacker at exactly the
        // same X gives none.
        if (attacker && attacker->GetX() < heroX)
            m_object.SetVelocityX(kKnockBackSpeed, false);
        else if (attacker && attacker->GetX() > heroX)
            m_object.SetVelocityX(-kKnockBackSpeed, false);
        m_vulnerable = 0;
        m_blinkCounter = 0;
    }
    // Overrides the protection given just above: a hero knocked down, or struck by
    // kAttackHitStayOpen, can be hit again at once. Blinking does not run while m_vulnerable is
    // set.
    if (m_object.m_codeState == kCodeKnockedDown || kind == kAttackHitStayOpen) {
        m_vulnerable = 1;
        m_blinkCounter = kBlinkEnd;
    }
    return true;
}

// On entry info describes the target by its rectangle and object. On a hit the low byte of the
// damage and the object are overwritten with what struck it, except for pickups, so whatever is
// needed of the target must be read first. The order is the cheat, pickups, the sidekick, then the
// bubbles or the hero's own blow.
bool WembitObj::CharacterAttackEnemy(ATTACK_INFO* info) {
    // The target's own object says what it is; the record's ID field is
    // only the fallback for a caller without one.
    const u16 id = info->object ? info->object->GetObjID() : info->objectID;
    // With cheats allowed, holding Up and Down together strikes the target at whatever distance,
    // for 100. Breakables and pickups keep their normal handling.
    if (gGlobalUser.CanCheat() &&
        (Input::g_padStateHeld & (PAD_KEY_UP | PAD_KEY_DOWN)) == (PAD_KEY_UP | PAD_KEY_DOWN) && !IsBreakable(id) &&
        !IsPickup(id)) {
        SetRecordDamage(info, 100);
        info->object = &m_object;
        return true;
    }
    // Touching is enough: no attack has to be running, and the feet lines are not compared.
    if (IsPickup(id) && Overlaps(&m_object, 0, info)) {
        switch (id) {
        case CollectibleObj::kPowerGloves:
            gGlobalUser.ChangeScore(20);
            // A second pair refills the 450 updates. Protection starts here, while the costume
            // follows in CostumeChanged at the next new sequence or loop end.
            m_powerGlovesOn = 1;
            m_glovesTimer = kGlovesUpdates;
            m_vulnerable = 0;
            break;
        case CollectibleObj::kLargeHealth:
            gGlobalUser.ChangeLife(5);
            gGlobalUser.ChangeScore(10);
            break;
        case CollectibleObj::kSpecialEnergy:
            gGlobalUser.ChangeSpecial(5);
            gGlobalUser.ChangeScore(15);
            break;
        default:  // CollectibleObj::kSmallHealth
            gGlobalUser.ChangeLife(2);
            gGlobalUser.ChangeScore(5);
            break;
        }
        return true;
    }
    // Tested ahead of m_attackActive because the sidekick hits on his own, whatever the hero is
    // doing.
    if (m_sidekick && !IsPickup(id) && Overlaps(m_sidekick, 2, info)) {
        SetRecordDamage(info, 5);
        info->object = m_sidekick;
        return true;
    }
    if (!m_attackActive)
        return false;
    bool bubbleOut = false;
    for (CommonBgCollideObject* bubble : m_bubbles) {
        if (!bubble)
            continue;
        bubbleOut = true;
        if (!IsPickup(id) && Overlaps(bubble, 2, info)) {
            SetRecordDamage(info, 3);
            info->object = bubble;
            return true;
        }
    }
    // While bubbles are out they do the hitting, so a target they miss is not tested against the
    // hero's own rectangle.
    if (bubbleOut)
        return false;
    if (!Overlaps(&m_object, 2, info))
        return false;
    if (info->object && Abs(FeetY(&m_object) - FeetY(info->object)) > kFeetReach)
        return false;
    // The gloves double the power: a combo blow does 2 instead of 1, the big jump kick 6 instead
    // of 3.
    SetRecordDamage(info, static_cast<u8>(m_powerGlovesOn ? m_attackPower * 2 : m_attackPower));
    // Answer objects take the hit but return before the knock-back, so a blow does not push them.
    if (id == kAnswerBubbleID || id == kAnswerLanternID || id == kAnswerStarID) {
        info->object = &m_object;
        return true;
    }
    // A blow that reaches a pickup does not collect it; that takes the body overlap tested
    // earlier.
    if (IsPickup(id))
        return false;
    // The pointer is still the target here, which is pushed away from the hero. Naming the hero as
    // the striker has to wait until after this.
    if (info->object) {
        if (info->object->GetX() < m_object.GetX())
            info->object->SetVelocityX(-kKnockBackSpeed, false);
        else if (info->object->GetX() > m_object.GetX())
            info->object->SetVelocityX(kKnockBackSpeed, false);
    }
    info->object = &m_object;
    return true;
}
