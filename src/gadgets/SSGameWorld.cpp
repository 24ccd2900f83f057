/*
 * Runs the round in which the hero strikes one of four throwing stars lying around its start.
 * Update passes StateWork to the shared frame routine; a question is thrown in kThrow, shown in
 * kPresent, lands in kFlying, and can be answered in kPlay. A strike leads through kVerdict,
 * kReaction and kBack to the next throw or the summary. The steps share m_timer, and the landing
 * spots drawn for the throw are what the landing test later compares against.
 */
#include "SSGameWorld.h"

#include <cstdlib>

#include "AmbrelSound.h"
#include "GadgetFrame.h"
#include "platformer/PlatformerHUD.h"

namespace {

const char kFlyingSound[] = "A_SX_Shuriken_flying.ogg";
const char kLandSound[] = "A_SX_SmallEnemyTrip_6.ogg";
const char kRightHitSound[] = "A_SX_WoodOnWoodClank_6.ogg";
const char kWrongHitSound[] = "A_SX_BreakWoodenObject_6.ogg";
const char kTitleText[] = "Dereruva Verezede!";

// Before the first throw the stars wait this far right of the room's left
// edge and this far above its top, out of sight.
const s16 kWaitX = 140, kWaitY = -350;
const s16 kBannerY = 0;
const u32 kBannerSoft = 29, kBannerHard = 1;
const s32 kTitleUpdates = 90, kTitleAt = 88, kFlyingUpdates = 30, kResultUpdates = 90, kResultAt = 89;

void PlayEffect(const char* name) { AmbrelSound::PlaySound(name, gGlobalUser.GetSFXVolume(), 128, 0, 0); }

}  // namespace

SSGameWorld::SSGameWorld(const FileRef<SCENE>& scene)
    : m_layer(nullptr),
      m_shurikens{},
      m_landX{},
      m_landY{},
      m_updateCount(0),
      m_state(kTitle),
      m_throwOffset(0),
      m_hit{} {
    // Above kTitleAt, so that the countdown passes the mark at which the title text is set.
    m_timer = kTitleUpdates;
    m_layer = new SSGameLayer(&m_level, scene);
    InitWem();
    m_hero->m_moveDisableMask = kMaskStill;
    for (ShurikenObj*& s : m_shurikens) {
        s = new ShurikenObj();
        s->SetXY(static_cast<s16>(m_layer->GetUpperLeftX() + kWaitX),
                 static_cast<s16>(m_layer->GetUpperLeftY() + kWaitY));
        s->SetVisible(false);
    }
    Finish(0x000000, 0xFFFFFF, kBannerY, kBannerSoft, kBannerHard, 0);
}

SSGameWorld::~SSGameWorld() {
    delete m_layer;
    m_layer = nullptr;
    Gadget::DeleteAll(m_shurikens);
    TearDown();
}

void SSGameWorld::InitWem() { GadgetRound::InitWem(m_layer); }

void SSGameWorld::Update(bool paused) {
    Gadget::ObjectsFrame(
        *this, paused, kThrow, m_shurikens,
        [this] {
            ++m_updateCount;
            return StateWork();
        },
        [] {}, [](bool) {});
}

bool SSGameWorld::StateWork() {
    switch (m_state) {
    case kTitle:
        if (m_timer == kTitleAt)
            GetQuestion();
        if (m_timer == 0)
            m_state = kThrow;
        break;
    case kThrow:
        // The order matters: ShurikenIntroAnim launches the stars only while the state is still
        // kThrow, and GetQuestion asks only once it is kPresent.
        ShurikenIntroAnim();
        m_state = kPresent;
        GetQuestion();
        break;
    case kPresent:
        Present();
        break;
    case kFlying:
        ShurikenIntroAnim();
        // The countdown alone ends the flight. Landings are tested only in kFlying, so a star has
        // to reach its spot within these 30 updates.
        if (m_timer <= 0)
            m_state = kPlay;
        break;
    case kPlay:
        switch (HintCheck()) {
        case kHintRepeat:
            // A repeated question is thrown again, with newly drawn landing spots.
            m_state = kThrow;
            break;
        case kHintTutorial:
            return true;
        case kHintNone:
            HitTest();
            break;
        }
        break;
    case kVerdict:
        VerdictStep();
        break;
    case kReaction:
        ReactionStep();
        break;
    case kBack:
        WalkBack();
        break;
    case kSummary:
        LeaveAfterSummary(false);
        break;
    }
    return false;
}

// Does two jobs depending on the state: at the throw it draws the landing spots and launches the
// stars, and during kFlying it is called every update to catch each star as it reaches its spot.
void SSGameWorld::ShurikenIntroAnim() {
    if (m_state == kTitle || m_state == kThrow) {
        for (ShurikenObj* s : m_shurikens)
            s->ChangeCodeState(ShurikenObj::kThrown);
        const s16 hx = m_heroStartX, hy = m_heroStartY;
        for (u8 i = 0; i < Gadget::kSlots; ++i) {
            // The draws in this order: the side it comes from, then its spot.
            static const s16 kSides[3] = {-kThrowSide, 0, kThrowSide};
            m_throwOffset = kSides[Math::Rand(3)];
            // The slots surround the hero start: 0 above, 1 to the right, 2 below and 3 to the
            // left. Rand(56) - 28 moves a spot by -28 to 27 pixels along its side, Rand(44) - 22
            // by -22 to 21.
            switch (i) {
            case 0:
                m_landX[i] = static_cast<s16>(hx + static_cast<s16>(Math::Rand(56)) - 28);
                m_landY[i] = static_cast<s16>(hy - 20);
                break;
            case 1:
                m_landX[i] = static_cast<s16>(hx + 110);
                m_landY[i] = static_cast<s16>(hy + static_cast<s16>(Math::Rand(44)) - 22);
                break;
            case 2:
                m_landX[i] = static_cast<s16>(hx + static_cast<s16>(Math::Rand(56)) - 28);
                m_landY[i] = static_cast<s16>(hy + 40);
                break;
            default:
                m_landX[i] = static_cast<s16>(hx - 115);
                m_landY[i] = static_cast<s16>(hy + static_cast<s16>(Math::Rand(44)) - 22);
                break;
            }
            ShurikenObj* s = m_shurikens[i];
            s->SetXY(static_cast<s16>(m_landX[i] - m_throwOffset), static_cast<s16>(m_landY[i] - kThrowHeight));
            // The star begins m_throwOffset to the other side, and its speed grows with that
            // distance, so it nears its spot from either side in the same time; 0 drops it
            // straight down. The division comes first and discards a remainder: 120 and 130 both
            // give 300.
            s->SetVelocityX(static_cast<s16>(m_throwOffset / 24 * 60), false);
            s->SetVelocityY(kThrowSpeed, false);
        }
        return;
    }
    if (m_state != kFlying)
        return;
    for (u8 i = 0; i < Gadget::kSlots; ++i) {
        ShurikenObj* s = m_shurikens[i];
        const s32 dx = s->GetX() - m_landX[i], dy = s->GetY() - m_landY[i];
        // Both axes must be in reach at once, so the sideways speed, fall speed and throw height
        // have to be changed together. A vertical speed of 0 marks a star that has already landed
        // and keeps the thud from repeating.
        if (dx < -kLandReach || dx > kLandReach || dy < -kLandReach || dy > kLandReach || s->GetVelocityY() == 0)
            continue;
        s->ChangeCodeState(ShurikenObj::kStuck);
        s->SetVelocityXY(0, 0, false);
        // One thud for the four: they all land in the same update.
        if (i == 0)
            PlayEffect(kLandSound);
    }
}

void SSGameWorld::GetQuestion() { StateTexts(m_state, kTitle, kPresent, kReaction, kSummary, kTitleText); }

void SSGameWorld::Present() {
    Narrate();
    // Visibility is set here, a step after the throw, because a star entering kThrown shows
    // itself. Set during kThrow, it would be undone by the star's next update.
    for (u8 i = 0; i < Gadget::kSlots; ++i)
        m_shurikens[i]->SetVisible(m_slotKind[i] != Gadget::kKindNone && !m_eliminated[i]);
    if (m_hero) {
        // The hero may already walk while the stars are in the air, but strikes are tested only
        // from kPlay on.
        m_hero->m_moveDisableMask = kMaskPlay;
        m_hero->GetHeroObject()->ChangeCodeState(WembitObj::kCodeIdle);
    }
    m_timer = kFlyingUpdates;
    m_state = kFlying;
    PlayEffect(kFlyingSound);
}

void SSGameWorld::HitTest() {
    if (!m_hero)
        return;
    // All four stars are tested even after a hit, and the lowest slot that was touched is kept.
    int chosen = -1;
    for (u8 i = 0; i < Gadget::kSlots; ++i) {
        ShurikenObj* s = m_shurikens[i];
        m_hit.damage = 0;
        m_hit.objectID = 0;
        m_hit.object = s;
        m_hit.kind = 0;
        s->GetCollisionRect(1, &m_hit.left, &m_hit.right, &m_hit.top, &m_hit.bottom, true);
        // Saved first because both edges are rebuilt around it: the strike area is a band about
        // the star's bottom edge, not its full height.
        const s16 foot = m_hit.bottom;
        m_hit.top = static_cast<s16>(foot - kBandHalf);
        m_hit.bottom = static_cast<s16>(foot + kBandHalf);
        const bool touched = m_hero->CharacterAttackEnemy(&m_hit);
        // A hidden star (an empty slot, or one flying hidden) takes no
        // strike even when its answer is not marked out.
        if (touched && chosen < 0 && !m_eliminated[i] && s->GetVisible())
            chosen = i;
    }
    if (chosen < 0)
        return;
    m_chosenSlot = static_cast<u8>(chosen);
    // The answer is counted and taken out in the verdict, the next frame.
    PlayEffect(PickWasRight() ? kRightHitSound : kWrongHitSound);
    m_state = kVerdict;
    m_hero->m_moveDisableMask = kMaskStill;
}

void SSGameWorld::VerdictStep() {
    Verdict(m_chosenSlot, true);
    const bool right = PickWasRight();
    if (m_hero)
        m_hero->GetHeroObject()->ChangeCodeState(right ? WembitObj::kCodeVictoryPose : WembitObj::kCodeHurtPose);
    // After a wrong pick all the stars go up in smoke and the next throw brings back those still
    // in play. After a right one the star with the answer stays.
    for (u8 i = 0; i < Gadget::kSlots; ++i)
        if (!right || i != m_rightSlot)
            m_shurikens[i]->ChangeCodeState(ShurikenObj::kVanishing);
    m_state = kReaction;
    m_timer = kResultUpdates;
}

void SSGameWorld::ReactionStep() {
    if (m_timer == kResultAt)
        GetQuestion();
    if (m_timer == 0) {
        // Lets the countdown reach 0 once more in kBack, where WalkBack turns the hero and starts
        // the walk on that value.
        m_timer = 1;
        m_state = kBack;
    }
}

void SSGameWorld::WalkBack() {
    if (!m_hero)
        return;
    CommonBgCollideObject* o = m_hero->GetHeroObject();
    if (m_timer == 0) {
        o->SetFlipH(!(m_heroStartX > o->GetX()));
        o->ChangeSeqCodeState(WembitObj::kSeqWalk);
    }
    const s16 x = o->GetX(), y = o->GetY();
    o->SetVelocityY(y < m_heroStartY ? kWalkSpeed : y > m_heroStartY + kBackReach ? -kWalkSpeed : 0, false);
    o->SetVelocityX(x < m_heroStartX ? kWalkSpeed : x > m_heroStartX + kBackReach ? -kWalkSpeed : 0, false);
    // Until both axes are within reach the state stays kBack, so Bookkeeping runs once for each
    // return.
    if (std::abs(x - m_heroStartX) > kBackReach || std::abs(y - m_heroStartY) > kBackReach)
        return;
    o->SetVelocityXY(0, 0, false);
    o->ChangeSeqCodeState(WembitObj::kSeqIdle);
    if (Bookkeeping())
        m_state = kSummary;
    else
        m_state = kThrow;
}

void SSGameWorld::DrawText() {
    ResetTextPalettes();
    switch (m_state) {
    case kTitle:
    case kReaction:
    case kSummary:
        DrawMessage();
        break;
    // Answers appear only when the stars are down; during the flight no text is drawn.
    case kPlay:
        DrawQuestionText();
        for (u8 i = 0; i < Gadget::kSlots; ++i)
            if (!m_eliminated[i])
                DrawAnswer(i);
        DrawQuestionPicture(40);
        for (u8 i = 0; i < Gadget::kSlots; ++i) {
            Sp::ObjFrame* picture = m_answerPictures[i].Get();
            if (!m_answerPictureShown[i] || m_eliminated[i] || !picture)
                continue;
            const ShurikenObj* s = m_shurikens[i];
            picture->Draw(Vec2D{(m_scroll.x + s->GetX() - 2) * FX32_ONE, (m_scroll.y + s->GetY() - 25) * FX32_ONE}, 0,
                          0, 0, 0);
        }
        break;
    default:
        break;
    }
}

void SSGameWorld::DrawAnswer(u8 slot) {
    ObjText& t = m_answerTexts[slot];
    const ShurikenObj* s = m_shurikens[slot];
    const s32 n = static_cast<s32>(t.GetUsed());
    // Five pixels a glyph is half the width, so the text is centred on the star: six glyphs start
    // 30 pixels to its left. Text that would begin beyond the left screen edge is moved to 1.
    s32 x = m_scroll.x + s->GetX() - 5 * n;
    if (x <= 0)
        x = 1;
    const s32 y = m_scroll.y + s->GetY() - 20;
    DrawOutlined(t, x, y);
}
