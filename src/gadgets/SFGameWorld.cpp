/*
 * Runs the round as a state machine: Update hands StateStep, which moves the question on, and
 * ScallopController, which moves the scallops, to one shared frame routine. A question goes from
 * kAsk through kShow and kHopIn to kChoose, enters kShuffle while scallops swap places, and leaves
 * through kJudge, kReaction and kReturn for the next kAsk or kSummary. Both halves read and write
 * m_state, as Land, Shuffle and Arrive change it too. They also share m_timer and compare it with
 * exact marks, so a state that waits for a mark needs the timer to start above it.
 */
#include "SFGameWorld.h"

#include <cstdlib>

#include "AmbrelSound.h"
#include "CommonFunctions.h"
#include "GadgetFrame.h"
#include "platformer/PlatformerHUD.h"

namespace {

const char kSplashSound[] = "A_SX_SmallSplash_6.ogg";
const char kTitleText[] = "Doruvod Uzaruda!";
const s16 kBannerY = 160;
// The hero reaches this much higher than its body when jumping into a scallop.
const s16 kReach = 10;
// Within this many pixels of its target a scallop has arrived; farther than
// kMoveFrom it is set moving.
const s16 kArriveWithin = 8, kMoveFrom = 6;
const s16 kShuffleSpeedX = 120, kShuffleSpeedY = 60, kWalkSpeed = 120, kWalkWithin = 3;
const s32 kReactionEnd = -10;

void PlayEffect(const char* name) { AmbrelSound::PlaySound(name, gGlobalUser.GetSFXVolume(), 128, 0, 0); }

// Gives the middle of collision rectangle 1, rounded by integer division: edges 10 and 21 give 15.
// The vertical edges are written only for callers that pass pointers.
s16 CentreX(const CommonSimpleObject* o, s16* top = nullptr, s16* bottom = nullptr) {
    s16 l, r, t, b;
    o->GetCollisionRect(1, &l, &r, &t, &b, true);
    if (top)
        *top = t;
    if (bottom)
        *bottom = b;
    return static_cast<s16>((l + r) / 2);
}

}  // namespace

SFGameWorld::SFGameWorld(const FileRef<SCENE>& scene)
    : m_layer(nullptr), m_scallops{}, m_state(kTitle), m_position{}, m_reactionStarted(false), m_knockedDown(false) {
    m_layer = new SFGameLayer(&m_level, scene);
    InitWem();
    m_hero->m_moveDisableMask = kMaskStill;
    for (u8 s = 0; s < Gadget::kSlots; ++s) {
        m_position[s] = s;
        m_scallops[s] = new ScallopObj();
        m_slotKind[s] = 0;
        m_answerPictureShown[s] = false;
        m_eliminated[s] = false;
        m_wrongAnswerIndex[s] = 0;
    }
    // 255 lies outside the slots and stands for no pick; Flights checks the range before it uses
    // the slot as an index.
    m_chosenSlot = 255;
    Finish(0x000000, 0xFFFFFF, kBannerY, 1, 0, 0);
}

SFGameWorld::~SFGameWorld() {
    delete m_layer;
    m_layer = nullptr;
    // The round's teardown deletes the hero, banners and HUD, then stops the
    // music; the scallops go before it.
    Gadget::DeleteAll(m_scallops);
    TearDown();
}

void SFGameWorld::InitWem() { GadgetRound::InitWem(m_layer); }

void SFGameWorld::Update(bool paused) {
    Gadget::ObjectsFrame(
        *this, paused, kAsk, m_scallops, [this] { return StateStep(); }, [] {},
        [this](bool paused) { ScallopController(paused); });
}

bool SFGameWorld::StateStep() {
    switch (m_state) {
    case kTitle:
        if (m_timer == 88)
            GetQuestion();
        if (m_timer == 0) {
            m_state = kAsk;
            PlayEffect(kSplashSound);
        }
        break;
    case kShow:
        for (u8 s = 0; s < Gadget::kSlots; ++s)
            m_scallops[s]->SetVisible(!m_eliminated[s]);
        m_chosenSlot = 255;
        m_state = kHopIn;
        break;
    case kAsk:
        GetQuestion();
        Narrate();
        if (m_hero) {
            m_hero->m_moveDisableMask = kMaskPlay;
            m_hero->GetHeroObject()->ChangeCodeState(WembitObj::kCodeIdle);
        }
        // The question is set up before the scallops: kShow gives ScallopController its chance to
        // call HopIn, and m_eliminated then decides which of them are seen.
        m_state = kShow;
        break;
    case kChoose:
    case kShuffle:
        switch (HintCheck()) {
        case kHintRepeat:
            // The scallops stay where they are; the next shuffle stops them.
            m_state = kAsk;
            return false;
        case kHintTutorial:
            return true;
        case kHintNone:
            break;
        }
        // Picks count only in kChoose, so a jump into a scallop still on its way to a new place
        // has no effect. Hint presses are handled in both states.
        if (m_state == kChoose && GetCollisionResult()) {
            PlayEffect(kSplashSound);
            m_hero->m_moveDisableMask = kMaskStill;
            m_state = kJudge;
        }
        break;
    case kJudge:
        Verdict(m_chosenSlot, true);
        m_state = kReaction;
        // Starts one above kResultTimer, so the mark at 89 is met once, both here and in Flights.
        m_timer = 90;
        break;
    case kReaction:
        if (m_timer == kResultTimer) {
            // Cleared at 89, before the swoop begins at 45, so a knock-down in an earlier question
            // cannot block this one.
            m_knockedDown = false;
            ResultStep();
        }
        if (m_hero) {
            CommonBgCollideObject* o = m_hero->GetHeroObject();
            // The pick is made in mid-jump, so the pose waits until the hero has left the jump
            // state. The flag makes it a single change; without it the next update would replace
            // the collapse set in Flights with the hurt pose.
            if (o->m_codeState != WembitObj::kCodeJump && !m_reactionStarted) {
                m_reactionStarted = true;
                o->SetVelocityXY(0, 0, false);
                const u8 pose = PickWasRight() ? WembitObj::kCodeVictoryPose : WembitObj::kCodeHurtPose;
                if (o->m_codeState != pose)
                    o->ChangeCodeState(pose);
            }
        }
        if (m_timer < kReactionEnd) {
            // The timer has run below zero by now. Set to 1, it reaches 0 in kReturn, where
            // WalkBack uses that value to turn the hero and start the walk sequence once.
            m_timer = 1;
            m_state = kReturn;
        }
        break;
    case kReturn:
        WalkBack();
        break;
    case kSummary:
        LeaveAfterSummary(false);
        break;
    default:
        break;
    }
    return false;
}

// Steers each axis separately towards the hero start and sets the speeds afresh every update. The
// question is closed by Bookkeeping only once both axes are within kWalkWithin: with a start x of
// 200, the hero walks right from 195 and counts as back from 197 to 203.
void SFGameWorld::WalkBack() {
    m_reactionStarted = false;
    if (!m_hero)
        return;
    CommonBgCollideObject* o = m_hero->GetHeroObject();
    if (m_timer == 0) {
        o->SetFlipH(!(m_heroStartX > o->GetX()));
        o->m_seqState = WembitObj::kSeqWalk;
    }
    const s16 x = o->GetX(), y = o->GetY();
    o->SetVelocityY(y < m_heroStartY ? kWalkSpeed : y > m_heroStartY + kWalkWithin ? -kWalkSpeed : 0, false);
    o->SetVelocityX(x < m_heroStartX ? kWalkSpeed : x > m_heroStartX + kWalkWithin ? -kWalkSpeed : 0, false);
    if (std::abs(x - m_heroStartX) > kWalkWithin || std::abs(y - m_heroStartY) > kWalkWithin)
        return;
    o->SetVelocityXY(0, 0, false);
    o->m_seqState = WembitObj::kSeqIdle;
    if (Bookkeeping())
        m_state = kSummary;
    else
        m_state = kAsk;
}

void SFGameWorld::GetQuestion() {
    switch (m_state) {
    case kTitle:
        TitleStep(kTitleText);
        break;
    case kAsk:
        SetMessage("");
        AskStep();
        break;
    case kSummary:
        SummaryStep();
        break;
    default:
        break;
    }
}

void SFGameWorld::ScallopController(bool paused) {
    switch (m_state) {
    case kShow:
        // With m_keepQuestion set no new drop starts. Scallops already hovering at landing height
        // pass the test in Land at once and are shuffled from where they are, with a full timer.
        if (!m_keepQuestion && !paused)
            HopIn();
        break;
    case kHopIn:
        Land();
        break;
    case kChoose:
        // The marks are looked at only in kChoose, so one that passes while scallops are still
        // moving is left out and not made up later.
        if (!paused && (m_timer == kSecondShuffle || m_timer == kThirdShuffle))
            Shuffle();
        break;
    case kShuffle:
        Arrive();
        break;
    case kReaction:
        if (!paused)
            Flights();
        break;
    default:
        break;
    }
}

void SFGameWorld::HopIn() {
    // The limit keeps the divisor below at 1 or more even if all four answers are out.
    const s32 n = m_eliminatedCount < Gadget::kSlots ? m_eliminatedCount : Gadget::kSlots - 1;
    s32 c = 0;
    for (u8 k = 0; k < Gadget::kSlots; ++k) {
        ScallopObj* s = m_scallops[k];
        // Rest, then flutter, so the flutter starts from its first frame.
        s->ChangeCodeState(ScallopObj::kRest);
        s->ChangeCodeState(ScallopObj::kFlutter);
        // Survivors share the spread evenly. With one answer out the step is 320 / 3 = 106, which
        // puts them at -125, -19 and 87 from the hero start. An eliminated scallop does not
        // advance c, so it takes the same spot as the next survivor, unseen.
        s->SetXY(static_cast<s16>(m_heroStartX + (kRowSpread / (Gadget::kSlots - n)) * c + kRowLeft),
                 static_cast<s16>(m_heroStartY + kRowAbove));
        s->SetVelocityXY(0, 0, false);
        s->m_height = ScallopObj::kStartHeight;
        s->m_hoverSpeed = ScallopObj::kHoverSpeed;
        if (!m_eliminated[k])
            ++c;
    }
}

// One scallop at the landing height is enough to stop them all, since HopIn starts them together
// at the same height and speed. Falling from -350 by 10 an update, they reach -80 after 27 updates
// and stay hovering there.
void SFGameWorld::Land() {
    bool landed = false;
    for (ScallopObj* s : m_scallops)
        landed = landed || s->m_height >= -(80 << ScallopObj::kFixShift);
    if (!landed)
        return;
    for (ScallopObj* s : m_scallops) {
        s->m_hoverSpeed = 0;
        s->ChangeCodeState(ScallopObj::kRest);
    }
    m_state = kChoose;
    m_timer = kChooseTimer;
    Shuffle();
}

void SFGameWorld::Shuffle() {
    // A hint press mid-shuffle leaves scallops moving; a scallop close to
    // its next target would get no new velocity and drift on past it for
    // good. Every shuffle starts from rest.
    for (ScallopObj* s : m_scallops)
        s->SetVelocityXY(0, 0, false);
    bool taken[Gadget::kSlots] = {};
    for (u8 p = 0; p < Gadget::kSlots; ++p) {
        // Each place draws a slot and steps on past those already taken: draws of 1, 1, 1 and 0
        // give places 0 to 3 to slots 1, 2, 3 and 0. Hidden slots use up a draw and a place too,
        // so the visible row can have gaps.
        u8 k = static_cast<u8>(Math::Rand(3));
        while (taken[k])
            k = static_cast<u8>((k + 1) % Gadget::kSlots);
        taken[k] = true;
        ScallopObj* s = m_scallops[k];
        // A hidden scallop keeps its place.
        if (!s->GetVisible())
            continue;
        s->ChangeCodeState(ScallopObj::kFlutter);
        s->m_targetX = static_cast<s16>(m_heroStartX + kPlaceStep * p + kRowLeft);
        s->m_targetY = static_cast<s16>(m_heroStartY + kRowAbove);
        m_position[k] = p;
        s->SetTerminalVelocityXY(120, 120);
        s->m_arrived = false;
        // A scallop left unmoved is at most 6 pixels off, inside the 8 that Arrive accepts. If
        // this limit were the larger one, a scallop could be neither moving nor arrived, and
        // kShuffle would not end.
        if (std::abs(s->GetX() - s->m_targetX) > kMoveFrom) {
            if (s->m_targetX < s->GetX()) {
                s->SetVelocityX(-kShuffleSpeedX, false);
            } else {
                s->SetVelocityX(kShuffleSpeedX, false);
                // Kept: a scallop faces right from its first move right on;
                // its answer text's place follows the flip.
                s->SetFlipH(true);
            }
        }
        if (std::abs(s->GetY() - s->m_targetY) > kMoveFrom)
            s->SetVelocityY(s->m_targetY < s->GetY() ? -kShuffleSpeedY : kShuffleSpeedY, false);
    }
    m_state = kShuffle;
}

// Stops each axis as soon as it is close enough, so a scallop may finish one direction before the
// other. The count is made anew every update; those already at rest stay in range and are counted
// again.
void SFGameWorld::Arrive() {
    u8 visible = 0, arrived = 0;
    for (ScallopObj* s : m_scallops) {
        if (!s->GetVisible())
            continue;
        ++visible;
        const bool x = std::abs(s->GetX() - s->m_targetX) <= kArriveWithin;
        const bool y = std::abs(s->GetY() - s->m_targetY) <= kArriveWithin;
        if (x)
            s->SetVelocityX(0, false);
        if (y)
            s->SetVelocityY(0, false);
        if (x && y) {
            s->ChangeCodeState(ScallopObj::kRest);
            s->m_arrived = true;
            ++arrived;
        }
    }
    if (arrived == visible)
        m_state = kChoose;
}

void SFGameWorld::Flights() {
    const bool right = PickWasRight();
    // The chosen scallop opens whether right or wrong, and its own UpdateState sends it off
    // afterwards. After a right pick the other three rise straight up at the same time; after a
    // wrong one they stay for the next try.
    if (m_timer == kResultTimer && m_chosenSlot < Gadget::kSlots) {
        m_scallops[m_chosenSlot]->ChangeCodeState(ScallopObj::kOpen);
        if (right)
            for (u8 s = 0; s < Gadget::kSlots; ++s)
                if (s != m_chosenSlot) {
                    m_scallops[s]->ChangeCodeState(ScallopObj::kFlutter);
                    m_scallops[s]->m_hoverSpeed = -ScallopObj::kHoverSpeed;
                }
    }
    ScallopObj* r = m_scallops[m_rightSlot];
    // With at most two answers out there is no swoop; all that remains is to halt the right
    // scallop once it has flown off the screen.
    if (m_eliminatedCount <= 2) {
        if (right && !r->IsOnScreen(&m_scroll, 0, 0, 0, 0)) {
            r->SetVelocityX(0, false);
            r->m_hoverSpeed = 0;
        }
        return;
    }
    if (!m_hero)
        return;
    // The last scallop swoops down on the hero.
    CommonBgCollideObject* hero = m_hero->GetHeroObject();
    const s16 heroX = CentreX(hero);
    if (m_timer == kSwoopTimer) {
        const s16 x = CentreX(r);
        // Kept in the object because the velocity is zeroed once the scallop is level with the
        // hero; the climb afterwards takes this value up again and carries on in the same
        // direction.
        r->m_flightSpeed = static_cast<s16>(x > heroX ? -kSwoopSpeed : x < heroX ? kSwoopSpeed : 0);
        r->SetVelocityX(r->m_flightSpeed, false);
        r->m_hoverSpeed = kSwoopSink;
    }
    // After the hit the scallop is still level for a moment, so without the m_knockedDown test the
    // code below would halt its climb.
    if (m_timer >= kSwoopTimer || m_knockedDown)
        return;
    // Level when the scallop's body centre is over the hero's and its lower
    // edge, drawn at its height, at the middle of the hero's body.
    s16 heroTop, heroBottom, top, bottom;
    CentreX(hero, &heroTop, &heroBottom);
    const s16 x = CentreX(r, &top, &bottom);
    const bool levelX = std::abs(x - heroX) <= kLevelTolerance;
    // The collision rectangle belongs to the ground point, so the height is added to get the drawn
    // edge. A bottom of 180 at height -62 gives 118; against a hero from 100 to 140, middle 120,
    // that is 2 off and counts as level.
    const bool levelY = std::abs(bottom + r->m_heightPx - (heroTop + heroBottom) / 2) <= kLevelTolerance;
    if (levelX)
        r->SetVelocityX(0, false);
    if (levelY)
        r->m_hoverSpeed = 0;
    if (levelX && levelY && hero->m_codeState != WembitObj::kCodeCollapse) {
        r->m_hoverSpeed = -kSwoopSink;
        r->SetVelocityX(r->m_flightSpeed, false);
        hero->ChangeCodeState(WembitObj::kCodeCollapse);
        // Once a question: it climbs away without stopping again.
        m_knockedDown = true;
    }
}

// Both rectangles are moved from the ground to the drawn height before they are compared. A hero
// top of 100 with a jump offset of -50 and the reach of 10 is tested from 40. If several scallops
// overlap, the lowest slot wins.
bool SFGameWorld::GetCollisionResult() {
    if (!m_hero)
        return false;
    CommonBgCollideObject* hero = m_hero->GetHeroObject();
    s16 l, r, t, b;
    hero->GetCollisionRect(1, &l, &r, &t, &b, true);
    const s32 jump = m_hero->GetJumpHeight();
    b = static_cast<s16>(b + jump);
    t = static_cast<s16>(t + jump - kReach);
    for (u8 s = 0; s < Gadget::kSlots; ++s) {
        if (m_eliminated[s] || hero->m_codeState != WembitObj::kCodeJump)
            continue;
        s16 sl, sr, st, sb;
        m_scallops[s]->GetCollisionRect(1, &sl, &sr, &st, &sb, true);
        const s32 h = m_scallops[s]->m_heightPx;
        if (RectIntersectRect(l, r, t, b, sl, sr, static_cast<s16>(st + h), static_cast<s16>(sb + h))) {
            m_chosenSlot = s;
            return true;
        }
    }
    return false;
}

void SFGameWorld::DrawText() {
    ResetTextPalettes();
    switch (m_state) {
    case kTitle:
    case kReaction:
    case kSummary:
        DrawMessage();
        return;
    case kChoose:
    case kShuffle:
        break;
    default:
        return;
    }
    DrawQuestionText();
    for (u8 s = 0; s < Gadget::kSlots; ++s) {
        if (m_eliminated[s])
            continue;
        const ScallopObj* o = m_scallops[s];
        ObjText& text = m_answerTexts[s];
        const s32 n = static_cast<s32>(text.GetUsed());
        // Five pixels a glyph is half the text width, which centres it; the rest is a shift that
        // depends on the flip. Four glyphs start 30 pixels left of an unflipped scallop and 9 left
        // of a flipped one.
        s32 x = m_scroll.x + o->GetX() - (o->GetFlipH() ? 5 * n - 11 : 5 * n + 10);
        if (x <= 0)
            x = 1;
        // Long answers on neighbouring places are staggered.
        const s32 y = m_scroll.y + o->GetY() + o->m_heightPx - (n > 6 && m_position[s] % 2 == 0 ? 30 : 10);
        DrawOutlined(text, x, y);
    }
    DrawQuestionPicture(190);
    for (u8 s = 0; s < Gadget::kSlots; ++s) {
        Sp::ObjFrame* picture = m_answerPictures[s].Get();
        if (!m_answerPictureShown[s] || m_eliminated[s] || !picture)
            continue;
        const ScallopObj* o = m_scallops[s];
        // The sum is in whole pixels and is scaled by FX32_ONE for Draw. It includes m_heightPx,
        // so the picture rides with the scallop and not with its shadow.
        picture->Draw(
            Vec2D{(m_scroll.x + o->GetX() + 8) * FX32_ONE, (m_scroll.y + o->GetY() + o->m_heightPx - 20) * FX32_ONE}, 0,
            0, 0, 0);
    }
}
