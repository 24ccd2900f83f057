/*
 * Lets the hero step between two rows of students and punch the board he takes for the right
 * answer. Each unpaused Update counts m_timer down once and then calls RunState, before the hero
 * and the students are updated. While waiting, PP_Input changes m_lane and the hero's facing, and
 * PunchTest turns these two into a student through TargetSlot. A punch that breaks a board leads
 * through kPunchLanding and kReaction to kBackToMiddle, where Bookkeeping decides between another
 * ask and the summary.
 */
#include "PPGameWorld.h"

#include "AmbrelSound.h"
#include "HwPalette.h"
#include "Input.h"
#include "platformer/PlatformerHUD.h"

namespace {

const char kTitleText[] = "Rudaz Ivuvu!";

// Students stand this far to each side of the hero start, and the rows this
// far above and below it.
const s16 kUpperSide = 54, kLowerSide = 74;
const s16 kUpperRowY = -15, kLowerRowY = 30;
// Back in the middle when this close below the hero start.
const s16 kMiddleReach = 2;
const s32 kResultUpdates = 90;
const u16 kBackColour = 0x001F;

}  // namespace

PPGameWorld::PPGameWorld(const FileRef<SCENE>& scene)
    : m_layer(nullptr), m_students{}, m_updateCount(0), m_state(kTitle), m_lane(kMiddle), m_narrationIndex(0) {
    m_layer = new PPGameLayer(&m_level, scene);
    InitWem();
    // This has to follow InitWem, which sets kMaskInRow. The hero is held still from the start,
    // and LaneMovement gives kMaskInRow back when he reaches a row.
    m_hero->m_moveDisableMask = kMaskStill;
    const s16 x = Hero()->GetX(), y = m_heroStartY;
    // The order of the places is the slot order TargetSlot counts on: 0 upper left, 1 upper right,
    // 2 lower left, 3 lower right. The left column is flipped, and DrawAnswer tells the sides
    // apart by that.
    const struct {
        s16 dx, dy;
        bool flipped;
    } places[Gadget::kSlots] = {
        {-kUpperSide, kUpperRowY, true},
        {kUpperSide, kUpperRowY, false},
        {-kLowerSide, kLowerRowY, true},
        {kLowerSide, kLowerRowY, false},
    };
    for (u8 s = 0; s < Gadget::kSlots; ++s) {
        StudentObj* st = new StudentObj();
        st->SetXY(static_cast<s16>(x + places[s].dx), static_cast<s16>(y + places[s].dy));
        st->SetFlipH(places[s].flipped);
        m_students[s] = st;
    }
    // Both palettes of the answers' and banners' sprites are this Gadget's
    // own: 0 a ramp from white to black, 1 all white; and its own back colour.
    Finish(0xFFFFFF, 0xFFFFFF, 0, 29, 1, 0);
    HwPalette::SetBgColors(0, 0, &kBackColour, 1);
    HwPalette::CreateObjPalette16(0, 0, 0xFFFFFF, 0x000000, 1);
}

PPGameWorld::~PPGameWorld() {
    delete m_layer;
    m_layer = nullptr;
    Gadget::DeleteAll(m_students);
    TearDown();
}

void PPGameWorld::InitWem() {
    GadgetRound::InitWem(m_layer);
    Hero()->ChangeCodeState(WembitObj::kCodeIdle);
    m_hero->m_moveDisableMask = kMaskInRow;
    m_lane = kMiddle;
}

// Facing gives the column and the lane the row: flipped in the upper row is slot 0, not flipped in
// the lower row is 1 + 2 = 3. A lane other than kLowerRow counts as the upper row, so PunchTest
// turns the middle away before it asks.
u8 PPGameWorld::TargetSlot(bool heroFlipped, u8 lane) {
    return static_cast<u8>((heroFlipped ? 0 : 1) + (lane == kLowerRow ? 2 : 0));
}

// Tells DrawAnswer how far left to move a text of length n. From 4 on it goes by pairs, with an
// odd one dropped: 5 gives 7 * 2 = 14, and 7 gives 12 * 3 = 36 in the left column but 21 in the
// right.
s32 PPGameWorld::TextShift(s32 n, bool leftColumn) {
    if (n == 1)
        return -5;
    if (n == 3)
        return 2;
    if (n < 4)
        return 0;
    return (leftColumn && n >= 7 ? 12 : 7) * (n / 2);
}

void PPGameWorld::Update(bool paused) {
    Gadget::RestartWhenMusicStopped(*this, kAsk);
    if (!paused) {
        ++m_updateCount;
        --m_timer;
        // True means the tutorial takes over, so nothing more is updated or drawn in this frame.
        if (RunState())
            return;
    }
    m_layer->Update(&m_scroll, m_hero ? Hero() : nullptr);
    if (paused) {
        if (m_hero)
            m_hero->Draw(&m_scroll);
        for (StudentObj* s : m_students)
            s->CommonSimpleObject::Draw();
        EndFrame();
        return;
    }
    if (m_hero)
        m_hero->Update(&m_scroll);
    for (StudentObj* s : m_students)
        s->Update(&m_scroll);
    EndFrame();
    // The text comes last because DrawAnswer places it by the scroll and the students' positions,
    // which the calls above may have changed.
    DrawText();
}

bool PPGameWorld::RunState() {
    if (!m_hero)
        return false;
    if (m_state == kChangingRow || m_state == kWaiting) {
        switch (HintCheck()) {
        case kHintRepeat:
            // Kept: a first press while the hero walks between the rows
            // asks again with him still walking and no row to stop him (only
            // a row change stops him); pressing the other direction then
            // takes him to that row. The hint cycle every Gadget shares
            // relies on the play state going back to the ask at once.
            m_state = kAsk;
            return false;
        case kHintTutorial:
            return true;
        case kHintNone:
            break;
        }
    }
    switch (m_state) {
    case kTitle:
        // The title tests for exact values, so m_timer has to start above 88 for its text to be
        // set up.
        if (m_timer == 88) {
            GetQuestion();
            for (StudentObj* s : m_students)
                s->ChangeCodeState(StudentObj::kIdle);
        }
        if (m_timer == 0) {
            SetMessage("");
            m_state = kAsk;
        }
        break;
    case kAsk:
        GetQuestion();
        Narrate();
        m_narrationIndex = 0;
        // Students whose answer is still in play raise their boards. The others go by way of
        // kStart to idle, where a punch is blocked and costs nothing.
        for (u8 s = 0; s < Gadget::kSlots; ++s)
            m_students[s]->ChangeCodeState(m_slotKind[s] != Gadget::kKindNone && !m_eliminated[s] ? StudentObj::kPresent
                                                                                                  : StudentObj::kStart);
        Hero()->ChangeCodeState(WembitObj::kCodeIdle);
        m_state = kWaiting;
        break;
    case kChangingRow:
        LaneMovement();
        break;
    case kWaiting:
        // The input is read first: if it starts a row change, m_state is no longer kWaiting and
        // PunchTest ignores a punch in the same update.
        PP_Input();
        PunchTest();
        break;
    case kPunchLanding:
        // The verdict waits until the punch has played out, then uses the slot PunchTest stored.
        if (Hero()->IsSequenceDone()) {
            Verdict(m_chosenSlot, true);
            Hero()->ChangeCodeState(PickWasRight() ? WembitObj::kCodeVictoryPose : WembitObj::kCodeHurtPose);
            m_state = kReaction;
            m_timer = kResultUpdates;
        }
        break;
    case kReaction:
        // The timer was set to 90 after that update's count, so 89 is the next unpaused update and
        // the texts are set once.
        if (m_timer == 89)
            GetQuestion();
        if (Hero()->m_codeState == WembitObj::kCodeCombo)
            m_students[TargetSlot(Hero()->GetFlipH(), m_lane)]->ChangeCodeState(StudentObj::kBlockPunch);
        if (m_timer == 0) {
            // The next update counts this 1 down to 0, the value by which BackToMiddle knows its
            // first step. Left at 0 here, the timer would be -1 by then and the walk sequence
            // would not start.
            m_timer = 1;
            m_state = kBackToMiddle;
        }
        break;
    case kBackToMiddle:
        BackToMiddle();
        break;
    case kSummary:
        LeaveAfterSummary(false);
        break;
    }
    return false;
}

void PPGameWorld::GetQuestion() { StateTexts(m_state, kTitle, kAsk, kReaction, kSummary, kTitleText); }

void PPGameWorld::PP_Input() {
    const u32 down = Input::g_padStateDown;
    CommonBgCollideObject* o = Hero();
    // Starts a walk to the other row and holds the hero's own moves until LaneMovement ends it. If
    // he is already at or past the stop, no velocity is set, and LaneMovement finds its test met
    // in the next update.
    const auto startRowChange = [&](u8 lane, s16 velocity, bool needed) {
        o->ChangeSeqCodeState(WembitObj::kSeqWalk);
        m_lane = lane;
        m_state = kChangingRow;
        m_hero->m_moveDisableMask = kMaskStill;
        if (needed)
            o->SetVelocityY(velocity, false);
    };
    if (down & PAD_KEY_UP) {
        // An UP that cannot act still ends the reading: no turn this frame.
        if (m_lane == kLowerRow || m_lane == kMiddle || m_lane == kMovingDown)
            startRowChange(kMovingUp, -kRowSpeed, o->GetY() > m_heroStartY + kUpperStop);
        return;
    }
    if (down & PAD_KEY_DOWN) {
        if (m_lane == kUpperRow || m_lane == kMiddle || m_lane == kMovingUp)
            startRowChange(kMovingDown, kRowSpeed, o->GetY() < m_heroStartY + kLowerStop);
        return;
    }
    // Turning chooses the column for the next punch: flipped means the left student of the row.
    if (down & PAD_KEY_LEFT) {
        if (!o->GetFlipH())
            o->SetFlipH(true);
    } else if (down & PAD_KEY_RIGHT) {
        if (o->GetFlipH())
            o->SetFlipH(false);
    }
}

// Ends a row change once the hero has reached or passed the stop. The tests are not for equality
// because a step need not land exactly on it.
void PPGameWorld::LaneMovement() {
    CommonBgCollideObject* o = Hero();
    const bool up = m_lane == kMovingUp && o->GetY() <= m_heroStartY + kUpperStop;
    const bool down = m_lane == kMovingDown && o->GetY() >= m_heroStartY + kLowerStop;
    if (!up && !down)
        return;
    o->SetVelocityY(0, false);
    m_hero->m_moveDisableMask = kMaskInRow;
    o->ChangeCodeState(WembitObj::kCodeIdle);
    o->ChangeSeqCodeState(WembitObj::kSeqIdle);
    m_lane = up ? kUpperRow : kLowerRow;
    m_state = kWaiting;
}

void PPGameWorld::PunchTest() {
    if (Hero()->m_codeState != WembitObj::kCodeCombo || m_state != kWaiting || m_lane == kMiddle)
        return;
    const u8 c = TargetSlot(Hero()->GetFlipH(), m_lane);
    StudentObj* target = m_students[c];
    m_chosenSlot = c;
    if (c == m_rightSlot) {
        // The counts follow in the verdict once the punch is done.
        target->ChangeCodeState(StudentObj::kBreak);
        m_keepQuestion = false;
        // The other students still in play lower their boards; an eliminated one is left as he is.
        for (u8 s = 0; s < Gadget::kSlots; ++s)
            if (s != c && !m_eliminated[s])
                m_students[s]->ChangeCodeState(StudentObj::kWithdraw);
        m_state = kPunchLanding;
        return;
    }
    // For a wrong answer the target's state decides. Without a board he blocks, and if he is
    // already blocking he is left alone so that the block is not started again; m_state stays
    // kWaiting in both cases. Otherwise his board breaks, his answer is eliminated and the
    // question is kept for another try.
    switch (target->m_codeState) {
    case StudentObj::kIdle:
        // No board to break: he blocks, and the question goes on.
        target->ChangeCodeState(StudentObj::kBlockPunch);
        break;
    case StudentObj::kBlockPunch:
        break;
    default:
        target->ChangeCodeState(StudentObj::kBreak);
        m_keepQuestion = true;
        m_eliminated[c] = true;
        m_state = kPunchLanding;
        break;
    }
}

void PPGameWorld::BackToMiddle() {
    CommonBgCollideObject* o = Hero();
    if (m_timer == 0) {
        o->ChangeSeqCodeState(WembitObj::kSeqWalk);
        m_hero->m_moveDisableMask = kMaskStill;
    }
    // Offsets 0, 1 and 2 count as the middle. At -10 the hero is sent down and at 20 up, and the
    // test is repeated in each update until he is within that band.
    const s32 below = o->GetY() - m_heroStartY;
    if (below < 0)
        o->SetVelocityY(kRowSpeed, false);
    else if (below > kMiddleReach)
        o->SetVelocityY(-kRowSpeed, false);
    if (below < 0 || below > kMiddleReach)
        return;
    o->SetVelocityXY(0, 0, false);
    o->ChangeSeqCodeState(WembitObj::kSeqIdle);
    m_lane = kMiddle;
    if (Bookkeeping()) {
        m_state = kSummary;
    } else {
        SetMessage("");
        m_state = kAsk;
    }
}

void PPGameWorld::DrawAnswer(u8 slot) {
    const StudentObj* st = m_students[slot];
    ObjText& text = m_answerTexts[slot];
    const bool left = st->GetFlipH();
    // The slot's parity and the flip name the same column, because the constructor flips slots 0
    // and 2.
    const s32 d = TextShift(static_cast<s32>(text.GetUsed()), slot % 2 == 0);
    const s32 y = m_scroll.y + st->GetY();
    s32 x;
    s32 toOutline;  // from the first outline copy's x to the second's
    if (left) {
        x = m_scroll.x + st->GetX() - d;
        if (x <= 0)
            x = 1;
        toOutline = 2;
    } else {
        x = m_scroll.x + st->GetX() - d - 19;
        // The right column's second outline copy lies 2 to the left, so x stays at 2 or more to
        // keep that copy from going below 0. In the left column it lies to the right, and 1 is
        // enough.
        if (x <= 1)
            x = 2;
        toOutline = -2;
    }
    // A black outline of four copies about the white fill, behind it.
    const s32 a = left ? x + toOutline : x, b = left ? x : x + toOutline;
    text.SetPalette(0);
    text.Draw(a, y - 32, 1);
    text.Draw(b, y - 35, 1);
    text.Draw(a, y - 35, 1);
    text.Draw(b, y - 32, 1);
    text.SetPalette(1);
    text.Draw(x + toOutline / 2, y - 33, 0);
}

void PPGameWorld::DrawText() {
    ResetTextPalettes();
    // RunState has already run, so the answers vanish in the same update in which a board breaks.
    // The ask and the landing punch draw no text.
    switch (m_state) {
    case kTitle:
    case kReaction:
    case kSummary:
        DrawMessage();
        break;
    case kChangingRow:
    case kWaiting:
        DrawQuestionText();
        for (u8 s = 0; s < Gadget::kSlots; ++s)
            if (!m_eliminated[s])
                DrawAnswer(s);
        DrawQuestionPicture(40);
        for (u8 s = 0; s < Gadget::kSlots; ++s) {
            Sp::ObjFrame* picture = m_answerPictures[s].Get();
            if (!m_answerPictureShown[s] || m_eliminated[s] || !picture)
                continue;
            const StudentObj* st = m_students[s];
            picture->Draw(Vec2D{(m_scroll.x + st->GetX()) * FX32_ONE, (m_scroll.y + st->GetY() - 40) * FX32_ONE}, 0, 0,
                          0, 0);
        }
        break;
    default:
        break;
    }
}
