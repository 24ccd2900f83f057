/*
 * Takes the round from the title through ask, play, reaction and result, then back to the ask or
 * on to the summary. A method changes state by setting m_state; the next Update sees that it
 * differs from m_prevState and does the entry work in ChangeCodeState, and the updates after that
 * go to UpdateCodeState. The update that enters a state therefore counts no timer. In play,
 * LoweringCycle and KickTest work on the same lantern through m_currentLantern, in that order.
 */
#include "LanternGameWorld.h"

#include "AmbrelSound.h"
#include "platformer/PlatformerHUD.h"

namespace {

const char kRightKickSound[] = "A_SX_BreakGlassObject_6.ogg";
const char kWrongKickSound[] = "A_SX_GetHit1_6.ogg";
const char kRightSound[] = "A_KROX_CorrectAnswerSfx_6.ogg";
const char kWrongSound[] = "A_KROX_WrongAnswerSfx_6.ogg";
const char kTitleText[] = "Ruzidad Avedir!";

// Lanterns hang this high above the hero start, spread over this width from
// this far left of it.
const s16 kHangHeight = 70, kSpreadWidth = 320, kSpreadLeft = 140;
// Only the lantern's lowest pixels take a kick.
const s16 kKickableHeight = 40;
const s16 kBannerY = 160;
const u8 kHeroPoseRight = WembitObj::kCodeVictoryPose, kHeroPoseWrong = WembitObj::kCodeHurtPose;

void PlayEffect(const char* name) { AmbrelSound::PlaySound(name, gGlobalUser.GetSFXVolume(), 128, 0, 0); }

}  // namespace

LanternGameWorld::LanternGameWorld(const FileRef<SCENE>& scene)
    : m_layer(nullptr),
      m_lanterns{},
      m_target{},
      m_titleTimer(90),
      m_state(kTitle),
      m_prevState(kTitle),
      m_loweringTimer(0),
      m_currentLantern(0),
      m_loweringPhase(0) {
    // The layer has to exist before InitWem, which passes it on to the base class.
    m_layer = new LanternGameLayer(&m_level, scene);
    InitWem();
    m_hero->m_moveDisableMask = kMaskStill;
    for (u8 s = 0; s < Gadget::kSlots; ++s) {
        LanternObj* l = new LanternObj();
        // Gives offsets of -140, -60, 20 and 100 from the hero start, the same places
        // SpreadLanterns finds while no answer is eliminated.
        l->SetXY(static_cast<s16>(m_heroStartX + s * 80 - kSpreadLeft), static_cast<s16>(m_heroStartY - kHangHeight));
        l->SetAnswerText(&m_answerTexts[s]);
        m_lanterns[s] = l;
    }
    Finish(0x000000, 0xFFFFFF, kBannerY, 1, 0, 1);
}

LanternGameWorld::~LanternGameWorld() {
    delete m_layer;
    m_layer = nullptr;
    Gadget::DeleteAll(m_lanterns);
    TearDown();
}

void LanternGameWorld::InitWem() {
    GadgetRound::InitWem(m_layer);
    m_hero->GetHeroObject()->SetHardwarePriority(0);
}

void LanternGameWorld::Update(bool paused) {
    Gadget::RestartWhenMusicStopped(*this, kAsk);
    if (m_state != m_prevState) {
        m_prevState = m_state;
        ChangeCodeState(m_state);
    } else if (UpdateCodeState(m_state, paused)) {
        return;
    }
    m_layer->Update(&m_scroll, m_hero ? m_hero->GetHeroObject() : nullptr);
    // A pause draws the lanterns and the hero without updating them, and UpdateCodeState has
    // returned before its timers, so the lowering cycle later goes on from where it stood.
    if (paused) {
        KeepWemOnScreen();
        for (LanternObj* l : m_lanterns)
            l->Draw();
        if (m_hero)
            m_hero->Draw(&m_scroll);
    } else {
        DrawText();
        KeepWemOnScreen();
        for (u8 s = 0; s < Gadget::kSlots; ++s)
            m_lanterns[s]->Update(&m_scroll, static_cast<u16>(m_heroStartY), s);
        if (m_hero)
            m_hero->Update(&m_scroll);
    }
    EndFrame();
}

void LanternGameWorld::SpreadLanterns() {
    const s32 remaining = Gadget::kSlots - m_eliminatedCount;
    // The fewer lanterns remain, the wider they hang: 4 are 80 apart, 3 are 106 apart at -140, -34
    // and 72, and 2 are 160 apart. With none left the step is 0, which avoids a division by zero.
    const s32 step = remaining > 0 ? kSpreadWidth / remaining : 0;
    s32 n = 0;
    for (u8 s = 0; s < Gadget::kSlots; ++s) {
        // An eliminated lantern takes the next one's place; it is hidden.
        m_lanterns[s]->SetXY(static_cast<s16>(m_heroStartX + n * step - kSpreadLeft),
                             static_cast<s16>(m_heroStartY - kHangHeight));
        if (!m_eliminated[s])
            ++n;
    }
}

void LanternGameWorld::ChangeCodeState(CodeState state) {
    switch (state) {
    case kAsk:
        AskStep();
        Narrate();
        SpreadLanterns();
        break;
    case kPlay: {
        m_hero->m_moveDisableMask = kMaskPlay;
        for (u8 s = 0; s < Gadget::kSlots; ++s) {
            LanternObj* l = m_lanterns[s];
            l->ChangeCodeState(LanternObj::kHigh);
            l->SetVisible(!m_eliminated[s]);
            // A lantern without a picture in this question is cleared, or it would go on showing
            // the one from an earlier question.
            if (m_answerPictureShown[s])
                l->SetAnswerImage(m_answerPictures[s]);
            else
                l->ClearAnswerImage();
        }
        m_currentLantern = 0;
        // Finds the first lantern still in play: with 0 and 1 eliminated it stops at 2. The bound
        // keeps the index on the last slot at the latest.
        while (m_currentLantern < Gadget::kSlots - 1 && m_eliminated[m_currentLantern])
            ++m_currentLantern;
        // With the timer and the phase both 0, the first lantern starts down in the next unpaused
        // update, with no wait before it.
        m_loweringTimer = 0;
        m_loweringPhase = 0;
        break;
    }
    case kResult:
        ResultStep();
        PlayEffect(PickWasRight() ? kRightSound : kWrongSound);
        if (m_hero)
            m_hero->m_moveDisableMask = kMaskStill;
        break;
    case kSummary:
        SummaryStep();
        break;
    default:
        break;
    }
}

bool LanternGameWorld::UpdateCodeState(CodeState state, bool paused) {
    if (paused)
        return false;
    --m_timer;
    switch (state) {
    case kTitle:
        // The timer starts at 90 and is counted after this test, so the title is set up in the
        // third unpaused update and the ask follows from the ninetieth.
        if (m_titleTimer == 88)
            TitleStep(kTitleText);
        if (--m_titleTimer == 0) {
            SetMessage("");
            m_state = kAsk;
        }
        break;
    case kAsk:
        m_state = kPlay;
        break;
    case kPlay:
        switch (HintCheck()) {
        case kHintRepeat:
            m_state = kAsk;
            return false;
        case kHintTutorial:
            return true;
        case kHintNone:
            break;
        }
        // The countdown runs on through play, so it is held at 0 however long the hero takes to
        // kick.
        if (m_timer < 0)
            m_timer = 0;
        LoweringCycle();
        KickTest();
        break;
    case kReaction:
        // The reaction ends with the hero's sequence or when the timer KickTest set has run out,
        // whichever comes first.
        if (m_hero->GetHeroObject()->IsSequenceDone() || m_timer <= 0) {
            m_hero->GetHeroObject()->ChangeCodeState(PickWasRight() ? kHeroPoseRight : kHeroPoseWrong);
            m_timer = kResultUpdates;
            m_state = kResult;
        }
        break;
    case kResult:
        if (m_timer <= 0) {
            if (Bookkeeping()) {
                m_state = kSummary;
            } else {
                SetMessage("");
                m_state = kAsk;
            }
        }
        break;
    case kSummary:
        LeaveAfterSummary(true);
        break;
    }
    return false;
}

// Runs the phases by one timer. A lantern lowered in update 1 gets 90 updates, so the timer
// reaches 0 in update 91, where phase 1 passes through 2 and the lantern rises. The 30 updates of
// waiting then end in update 121, where the next one is lowered: 120 updates for each turn.
void LanternGameWorld::LoweringCycle() {
    if (m_loweringTimer > 0)
        --m_loweringTimer;
    // The phases run on in one update: a lantern rises in the update its
    // time down runs out.
    if (m_loweringPhase == 0 && m_loweringTimer == 0) {
        // Skips eliminated lanterns in ring order. Counting the tries ends the search even if no
        // lantern is left.
        for (int i = 0; i < Gadget::kSlots && m_eliminated[m_currentLantern]; ++i)
            m_currentLantern = static_cast<s8>((m_currentLantern + 1) % Gadget::kSlots);
        m_lanterns[m_currentLantern]->ChangeCodeState(LanternObj::kLowering);
        m_loweringPhase = 1;
        m_loweringTimer = kDownUpdates;
    }
    if (m_loweringPhase == 1 && m_loweringTimer == 0)
        m_loweringPhase = 2;
    if (m_loweringPhase == 2) {
        m_lanterns[m_currentLantern]->ChangeCodeState(LanternObj::kRaising);
        m_loweringTimer = kBetweenUpdates;
        m_loweringPhase = 0;
        // The index moves on as soon as the lantern starts to rise, so from this update on
        // KickTest looks at the next lantern and the rising one takes no kick.
        m_currentLantern = static_cast<s8>((m_currentLantern + 1) % Gadget::kSlots);
    }
}

void LanternGameWorld::KickTest() {
    if (!m_hero)
        return;
    LanternObj* l = m_lanterns[m_currentLantern];
    m_target.damage = 0;
    m_target.objectID = 0;
    m_target.object = l;
    m_target.kind = 0;
    l->GetCollisionRect(1, &m_target.left, &m_target.right, &m_target.top, &m_target.bottom, true);
    // Keeps the bottom 40 rows of the collision box: a bottom of 200 gives a top of 160.
    m_target.top = static_cast<s16>(m_target.bottom - kKickableHeight);
    // The current lantern can be an eliminated one between two turns, because LoweringCycle skips
    // those only when it is about to lower one.
    if (!m_hero->CharacterAttackEnemy(&m_target) || m_eliminated[m_currentLantern])
        return;
    // The verdict has to come before the sound, which is chosen by whether this pick was right.
    Verdict(static_cast<u8>(m_currentLantern), false);
    l->ChangeCodeState(LanternObj::kHit);
    PlayEffect(PickWasRight() ? kRightKickSound : kWrongKickSound);
    m_timer = kReactionUpdates;
    m_state = kReaction;
}

void LanternGameWorld::DrawText() {
    ResetTextPalettes();
    // The state may already have changed in this update: after a kick it is kReaction, so the
    // question is gone at once. The ask and the reaction draw no text.
    switch (m_state) {
    case kTitle:
    case kResult:
    case kSummary:
        DrawMessage();
        break;
    case kPlay:
        SetMessage("");
        DrawQuestionText();
        DrawQuestionPicture(206);
        break;
    default:
        break;
    }
}
