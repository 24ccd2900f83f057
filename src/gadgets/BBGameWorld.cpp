/*
 * Drives a quiz round in which the hero jumps into one of the bubbles that carry the answers.
 * Gadget::ObjectsFrame counts m_timer down in each unpaused update, calls RunState, moves the
 * layer, hero and bubbles, then calls BubbleCollisions and DrawText. m_state goes from title to
 * ask, play, verdict, reaction and return, then back to ask or on to the summary. The timer is
 * shared by several states, and a state that sets it has to allow for the countdown that comes
 * before the next RunState. m_chosenSlot carries the pick from PopTest to the verdict.
 */
#include "BBGameWorld.h"

#include "AmbrelSound.h"
#include "CommonFunctions.h"
#include "GadgetFrame.h"
#include "platformer/PlatformerHUD.h"

namespace {

const char kPopSound[] = "A_SX_Smack1_6.ogg";
const char kTitleText[] = "Vurodi Daziri!";

const s16 kBannerY = 160;
// Bubbles float with their ground points this far above the hero start,
// spread over this width from this far left of it, and wander back when
// they drift this far either side of it.
const s16 kFloatAbove = 40, kSpreadWidth = 320, kSpreadLeft = 160, kWanderLimit = 160;
const s16 kBubbleTerminalX = 10;
// Heights in 16.16 pixels: a bubble stops sinking once it is lower than the
// first; its answer shows once it is lower than the second.
const s32 kSinkFloor = -70 * 65536, kTextShowsBelow = -100 * 65536;
const s32 kOnePixel = 65536;
// Bubbles whose left edges are closer than this pass through each other.
const s16 kBounceApart = 40;
// The reaction ends once the timer is below this; the hero walks back at
// this speed until it is this close to its start.
const s32 kReactionUpdates = 90, kReactionEnd = -10;
const s16 kWalkSpeed = 120, kHomeSlack = 3;

void PlayEffect(const char* name) { AmbrelSound::PlaySound(name, gGlobalUser.GetSFXVolume(), 128, 0, 0); }

// A draw as a signed number.
s32 Rand(u32 bound) { return static_cast<s32>(Math::Rand(bound)); }

s16 Abs16(s16 v) { return static_cast<s16>(v < 0 ? -v : v); }

// -speed below the target, +speed more than the slack beyond it, else 0.
s16 Towards(s16 pos, s16 target, s16 speed) {
    // With target 100 and speed 120, a position below 100 gives 120, 100 to 103 give 0, and 104 or
    // more gives -120, so the slack applies on the far side only.
    if (pos < target)
        return speed;
    if (pos > target + kHomeSlack)
        return static_cast<s16>(-speed);
    return 0;
}

}  // namespace

BBGameWorld::BBGameWorld(const FileRef<SCENE>& scene)
    : m_layer(nullptr), m_bubbles{}, m_state(kTitle), m_reactionStarted(false) {
    m_layer = new BBGameLayer(&m_level, scene);
    InitWem();
    m_hero->m_moveDisableMask = kMaskStill;
    m_chosenSlot = kNoSlot;
    for (BubbleObj*& b : m_bubbles) {
        b = new BubbleObj();
        b->SetTerminalVelocityX(kBubbleTerminalX);
    }
    Finish(0xFFFFFF, 0xFFFFFF, kBannerY, 1, 0, 0);
}

BBGameWorld::~BBGameWorld() {
    delete m_layer;
    m_layer = nullptr;
    Gadget::DeleteAll(m_bubbles);
    TearDown();
}

void BBGameWorld::InitWem() { GadgetRound::InitWem(m_layer); }

void BBGameWorld::Update(bool paused) {
    Gadget::ObjectsFrame(
        *this, paused, kAsk, m_bubbles, [this] { return RunState(); }, [this] { BubbleCollisions(); }, [](bool) {});
}

bool BBGameWorld::RunState() {
    switch (m_state) {
    case kTitle:
        if (m_timer == 88)
            TitleStep(kTitleText);
        if (m_timer == 0)
            m_state = kAsk;
        break;
    case kAsk:
        Ask();
        break;
    case kPlay:
        switch (HintCheck()) {
        case kHintRepeat:
            m_state = kAsk;
            break;
        case kHintTutorial:
            // True makes ObjectsFrame return before the layer, hero and bubbles are updated or any
            // text is drawn.
            return true;
        case kHintNone:
            PopTest();
            break;
        }
        break;
    case kVerdict:
        // The pop only chose the slot; the verdict counts the pick (first try
        // or after a mistake, wrong picks, the popped slot out) once, here,
        // before anything reads those counts.
        Verdict(m_chosenSlot, true);
        m_state = kReaction;
        m_timer = kReactionUpdates;
        break;
    case kReaction:
        Reaction();
        break;
    case kReturn:
        Return();
        break;
    case kSummary:
        LeaveAfterSummary(true);
        break;
    }
    return false;
}

void BBGameWorld::Ask() {
    // Burst bubbles have hidden themselves, so all are shown again here; empty and eliminated
    // slots are hidden after AskStep.
    for (BubbleObj* b : m_bubbles)
        b->SetVisible(true);
    m_chosenSlot = kNoSlot;
    SetMessage("");
    AskStep();
    for (u8 s = 0; s < Gadget::kSlots; ++s)
        if (m_slotKind[s] == Gadget::kKindNone || m_eliminated[s])
            m_bubbles[s]->SetVisible(false);
    Narrate();
    m_hero->m_moveDisableMask = kMaskPlay;
    m_hero->GetHeroObject()->ChangeCodeState(WembitObj::kCodeIdle);
    // The row is divided among the slots not eliminated. Four give a step of 80 pixels, so the
    // places are -160, -80, 0 and 80 from the hero start, each plus a jitter of 0 to 24; three
    // give 320 / 3 = 106. The test avoids a division by zero.
    const s32 remaining = Gadget::kSlots - m_eliminatedCount;
    const s32 step = remaining > 0 ? kSpreadWidth / remaining : 0;
    s32 n = 0;
    for (u8 s = 0; s < Gadget::kSlots; ++s) {
        BubbleObj* b = m_bubbles[s];
        b->ChangeCodeState(BubbleObj::kFloat);
        const s32 x = m_heroStartX - kSpreadLeft + n * step + Rand(25);
        b->SetXY(static_cast<s16>(x), static_cast<s16>(m_heroStartY - kFloatAbove));
        b->m_height = BubbleObj::kStartHeight;
        b->SetVelocityXY(static_cast<s16>(Rand(9) - 4), 0, false);
        if (!m_eliminated[s])
            ++n;
    }
    m_state = kPlay;
}

void BBGameWorld::PopTest() {
    if (!m_hero)
        return;
    CommonBgCollideObject* hero = m_hero->GetHeroObject();
    if (hero->m_codeState != WembitObj::kCodeJump)
        return;
    s16 hl, hr, ht, hb;
    hero->GetCollisionRect(1, &hl, &hr, &ht, &hb, true);
    const s32 lift = m_hero->GetJumpHeight();
    // The collision rectangles leave out height, so the jump height is added to the hero's and
    // m_heightPixels to each bubble's. The hero's top edge is raised 10 pixels more, which lets a
    // pop count slightly before contact.
    hb = static_cast<s16>(hb + lift);
    ht = static_cast<s16>(ht + lift - 10);
    u8 hit = kNoSlot;
    // The loop ends at the first overlap, so a hero touching two bubbles picks the lower slot.
    for (u8 s = 0; s < Gadget::kSlots && hit == kNoSlot; ++s) {
        if (m_slotKind[s] == Gadget::kKindNone || m_eliminated[s])
            continue;
        BubbleObj* b = m_bubbles[s];
        s16 l, r, t, bo;
        b->GetCollisionRect(1, &l, &r, &t, &bo, true);
        t = static_cast<s16>(t + b->m_heightPixels);
        bo = static_cast<s16>(bo + b->m_heightPixels);
        if (RectIntersectRect(hl, hr, ht, hb, l, r, t, bo))
            hit = s;
    }
    if (hit == kNoSlot)
        return;
    m_chosenSlot = hit;
    PlayEffect(kPopSound);
    for (BubbleObj* b : m_bubbles)
        b->ChangeCodeState(BubbleObj::kBurst);
    m_hero->m_moveDisableMask = kMaskStill;
    m_state = kVerdict;
}

void BBGameWorld::Reaction() {
    // The verdict sets the timer to 90 and it is counted down before RunState, so the first update
    // here sees 89 and ResultStep runs once. The state lasts 101 updates, until the timer reaches
    // -11.
    if (m_timer == kReactionUpdates - 1)
        ResultStep();
    // The pop happens during a jump, so the pose waits until the hero has left the jump state.
    // m_reactionStarted keeps it from being set again.
    if (m_hero && !m_reactionStarted && m_hero->GetHeroObject()->m_codeState != WembitObj::kCodeJump) {
        CommonBgCollideObject* hero = m_hero->GetHeroObject();
        m_reactionStarted = true;
        hero->SetVelocityXY(0, 0, false);
        const u8 pose = PickWasRight() ? WembitObj::kCodeVictoryPose : WembitObj::kCodeHurtPose;
        if (hero->m_codeState != pose)
            hero->ChangeCodeState(pose);
    }
    if (m_timer < kReactionEnd) {
        // The countdown turns this into 0 before Return first runs, so the facing and the walk
        // animation are set once per walk.
        m_timer = 1;
        m_state = kReturn;
    }
}

void BBGameWorld::Return() {
    m_reactionStarted = false;
    if (!m_hero)
        return;
    CommonBgCollideObject* hero = m_hero->GetHeroObject();
    if (m_timer == 0) {
        hero->SetFlipH(m_heroStartX <= hero->GetX());
        hero->m_seqState = WembitObj::kSeqWalk;
    }
    hero->SetVelocityY(Towards(hero->GetY(), m_heroStartY, kWalkSpeed), false);
    hero->SetVelocityX(Towards(hero->GetX(), m_heroStartX, kWalkSpeed), false);
    if (Abs16(static_cast<s16>(hero->GetX() - m_heroStartX)) > kHomeSlack ||
        Abs16(static_cast<s16>(hero->GetY() - m_heroStartY)) > kHomeSlack)
        return;
    hero->SetVelocityXY(0, 0, false);
    hero->m_seqState = WembitObj::kSeqIdle;
    m_state = Bookkeeping() ? kSummary : kAsk;
}

void BBGameWorld::BubbleCollisions() {
    for (u8 a = 0; a < Gadget::kSlots; ++a) {
        for (u8 b = static_cast<u8>(a + 1); b < Gadget::kSlots; ++b) {
            BubbleObj* oa = m_bubbles[a];
            BubbleObj* ob = m_bubbles[b];
            s16 la, ra, ta, ba, lb, rb, tb, bb;
            oa->GetCollisionRect(1, &la, &ra, &ta, &ba, true);
            ob->GetCollisionRect(1, &lb, &rb, &tb, &bb, true);
            if (Abs16(static_cast<s16>(la - lb)) <= kBounceApart || !RectIntersectRect(la, ra, ta, ba, lb, rb, tb, bb))
                continue;
            // Both speeds are read before either changes, so the bubbles trade them: left at 3 and
            // right at -1 become -1 and 3. Only a bubble moving towards the other is turned; with
            // left at 3 and right at 1, the left becomes -1 and the right keeps 1.
            const s16 va = Abs16(oa->GetVelocityX()), vb = Abs16(ob->GetVelocityX());
            if (la < lb) {
                if (oa->GetVelocityX() > 0)
                    oa->SetVelocityX(static_cast<s16>(-vb), false);
                if (ob->GetVelocityX() < 0)
                    ob->SetVelocityX(va, false);
            } else if (la > lb) {
                if (oa->GetVelocityX() < 0)
                    oa->SetVelocityX(vb, false);
                if (ob->GetVelocityX() > 0)
                    ob->SetVelocityX(static_cast<s16>(-va), false);
            }
        }
    }
    const s16 roomTop = static_cast<s16>(m_layer->GetScreenTop());
    for (BubbleObj* o : m_bubbles) {
        s16 l, r, t, b;
        o->GetCollisionRect(1, &l, &r, &t, &b, true);
        if (r > m_heroStartX + kWanderLimit)
            o->ChangeVelocityX(static_cast<s16>(-(1 + Rand(2))), false);
        else if (l < m_heroStartX - kWanderLimit)
            o->ChangeVelocityX(static_cast<s16>(1 + Rand(2)), false);
        if (t >= roomTop + 10) {
            // Down to a height of -70 pixels a bubble sinks 0 or 1 pixel at random in each update,
            // about half a pixel on average; from -69 on it stays at its height.
            o->m_sinkSpeed = o->m_height > kSinkFloor ? 0 : Rand(2) * kOnePixel;
            if (Rand(2) == 0)
                o->ChangeVelocityX(static_cast<s16>(Rand(4) - 2), false);
        } else if (o->GetVelocityY() <= 5 && Rand(10) == 0) {
            o->m_sinkSpeed = Rand(2) * kOnePixel;
            if (Rand(3) == 0)
                o->ChangeVelocityX(static_cast<s16>(Rand(5) - 2), false);
        }
    }
}

void BBGameWorld::DrawText() {
    ResetTextPalettes();
    switch (m_state) {
    case kTitle:
    case kReaction:
    case kSummary:
        DrawMessage();
        return;
    case kPlay:
        break;
    default:
        return;
    }
    DrawQuestionText();
    for (u8 s = 0; s < Gadget::kSlots; ++s) {
        const BubbleObj* b = m_bubbles[s];
        // A bubble starts at -135, so its answer appears after it has sunk 36 pixels, at -99;
        // exactly -100 still hides it.
        if (m_eliminated[s] || b->m_height <= kTextShowsBelow)
            continue;
        ObjText& text = m_answerTexts[s];
        const s32 n = static_cast<s32>(text.GetUsed());
        // Centres the text by counting about 10 pixels a character: four characters start 18
        // pixels left of the bubble's x.
        s32 x = m_scroll.x + b->GetX() - 5 * n + 2;
        if (x < 1)
            x = 1;
        s32 y = m_scroll.y + b->GetY() + b->m_heightPixels;
        // Long answers in slots 0 and 2 are drawn 20 pixels higher, which staggers them against
        // the neighbouring slots' texts.
        if (n > 6 && s % 2 == 0)
            y -= 20;
        DrawOutlined(text, x, y);
    }
    DrawQuestionPicture(190);
    // Pictures do not wait for the bubble to sink as the texts do.
    for (u8 s = 0; s < Gadget::kSlots; ++s) {
        const BubbleObj* b = m_bubbles[s];
        if (!m_answerPictureShown[s] || m_eliminated[s] || !m_answerPictures[s].Get())
            continue;
        m_answerPictures[s].Get()->Draw(
            Vec2D{(m_scroll.x + b->GetX()) * FX32_ONE, (m_scroll.y + b->GetY() + b->m_heightPixels) * FX32_ONE}, 0, 0,
            0, 0);
    }
}
