/*
 * Runs the round as a state machine that takes one step per update and then updates the layer and
 * every object with the same scroll. Both state methods may write m_state, and Update compares it
 * with m_prevState to choose which of them runs. A punch found by HitTest raises m_sum, which is
 * then compared with the number on the target scroll. The result leads through a pause to a new
 * target, or to the fade and the menu.
 */
#include "OctoGameWorld.h"

#include "AmbrelSound.h"
#include "Game.h"
#include "GameState.h"
#include "Transition.h"

namespace {

struct BlockPlace {
    s16 x, y;
    u16 value;
};
// Blocks 0 and 2 form the left column, 1 and 3 the right; 0 and 1 the upper
// row, 2 and 3 the lower.
// clang-format off
const BlockPlace kBlockPlaces[OctoGameWorld::kBlocks] = {
    {352, 404, 100},
    {480, 404, 10},
    {352, 460, 1000},
    {480, 460, 1},
};
// clang-format on

const char kLeaveSound[] = "A_KROX_StartMenuSfx_6.ogg";

// A random number of d digits (1 to 4); one digit may be 0.
u16 RandomTarget(u32 digits) {
    // The added base keeps the first digit from being 0: three digits give 100 to 999.
    switch (digits) {
    case 1:
        return static_cast<u16>(Math::Rand(10));
    case 2:
        return static_cast<u16>(Math::Rand(90) + 10);
    case 3:
        return static_cast<u16>(Math::Rand(900) + 100);
    default:
        return static_cast<u16>(Math::Rand(9000) + 1000);
    }
}

}  // namespace

// m_prevState starts equal to m_state, so the first Update runs the per-frame action of kStart,
// which only moves on to kPlay. The second Update then enters kPlay and picks the first target.
OctoGameWorld::OctoGameWorld()
    : m_scroll{-256, -256},
      m_layer(nullptr),
      m_hero(nullptr),
      m_octopus(nullptr),
      m_bag(nullptr),
      m_blocks(),
      m_message(nullptr),
      m_sumBanner(nullptr),
      m_targetScroll(nullptr),
      m_level{},
      m_triesLeft(kTries),
      m_targetsReached(0),
      m_gravity(0),
      m_waitCount(0),
      m_endCount(0),
      m_hitPause(0),
      m_sum(0),
      m_state(kStart),
      m_prevState(kStart) {
    gGlobalUser.GetCurrentLevelInfo(&m_level);
    m_layer = new OctoGameLayer(&m_level);
    for (u8 i = 0; i < kBlocks; ++i) {
        m_blocks[i] = new BlockObj();
        m_blocks[i]->SetXY(kBlockPlaces[i].x, kBlockPlaces[i].y);
        m_blocks[i]->m_number->SetValue(kBlockPlaces[i].value);
    }
    // The hero is handed the collision layer and a pointer to m_gravity, so the layer has to be
    // built before it; the destructor deletes the layer last.
    m_hero = new WembitObj(m_layer->GetCollisionLayer(), &m_gravity, true);
    m_hero->GetHeroObject()->SetXY(416, 444);
    m_hero->m_moveDisableMask = kHeroMask;
    m_octopus = new OctopusObj();
    m_octopus->SetXY(416, OctopusObj::kRestY);
    m_bag = new BagObj();
    m_bag->SetXY(416, 288);
    m_sumBanner = new SmallBannerObj();
    m_sumBanner->SetXY(512, 320);
    m_sumBanner->m_number->SetValue(0);
    m_targetScroll = new ScrollObj();
    m_targetScroll->SetXY(320, 320);
    m_targetScroll->m_number->SetValue(0);
    m_message = new MessageObj();
    m_message->SetXY(384, 352);
}

OctoGameWorld::~OctoGameWorld() {
    delete m_message;
    delete m_targetScroll;
    delete m_sumBanner;
    delete m_bag;
    delete m_octopus;
    delete m_hero;
    for (BlockObj*& b : m_blocks) {
        delete b;
        b = nullptr;
    }
    delete m_layer;
}

void OctoGameWorld::Update() {
    if (m_state != m_prevState) {
        // Stored before the call because an entry action may change m_state again. kReached, for
        // example, sets kPause on entry, and the next Update must still see that as a change.
        // Storing it afterwards would skip the entry of the new state.
        m_prevState = m_state;
        ChangeCodeState(m_state);
    } else {
        UpdateCodeState(m_state);
    }
    m_layer->Update(&m_scroll);
    for (BlockObj* b : m_blocks)
        b->Update(&m_scroll);
    m_hero->Update(&m_scroll);
    m_octopus->Update(&m_scroll);
    m_bag->Update(&m_scroll);
    m_sumBanner->Update(&m_scroll);
    m_targetScroll->Update(&m_scroll);
    m_message->Update(&m_scroll);
}

void OctoGameWorld::ChangeCodeState(CodeState state) {
    switch (state) {
    case kPlay: {
        m_hitPause = 0;
        const u32 digits = Math::Rand(4) + 1;
        m_targetScroll->m_number->SetValue(RandomTarget(digits));
        m_sum = 0;
        m_sumBanner->m_number->SetValue(0);
        break;
    }
    case kReached:
        m_message->ShowCorrect();
        ++m_targetsReached;
        // The count is raised first, so the fourth target reached already wins.
        m_state = m_targetsReached >= kTargets ? kWon : kPause;
        break;
    case kPassed:
        // Tested before the decrement: the first four overshoots take the tries from 4 to 0, and
        // the fifth loses, without a pop-up.
        if (m_triesLeft == 0) {
            m_state = kLost;
        } else {
            --m_triesLeft;
            m_state = kPause;
            m_message->ShowTryAgain();
        }
        break;
    default:
        break;
    }
}

void OctoGameWorld::UpdateCodeState(CodeState state) {
    switch (state) {
    case kStart:
        m_state = kPlay;
        break;
    case kPause:
        // Leaves on the 201st call, and clears the counter because the next pause uses it again.
        if (++m_waitCount > kPauseUpdates) {
            m_waitCount = 0;
            m_state = kPlay;
        }
        break;
    case kPlay:
        // Hits are added before the comparison, so a deciding punch ends the target in the same
        // update. A target of 0 equals the fresh sum without a punch.
        HitTest();
        if (m_sum == GetTarget()) {
            // Cancels the hop that HitTest may have just started, so the octopus does not jump at
            // the deciding punch.
            m_octopus->SetVelocityY(0, false);
            m_state = kReached;
        } else if (m_sum > GetTarget()) {
            m_octopus->SetVelocityY(0, false);
            m_state = kPassed;
        }
        break;
    case kWon:
    case kLost:
        if (++m_endCount > kEndUpdates) {
            m_state = kLeave;
            Transition::Start(Transition::kTopScreen, Transition::kBrightnessOut, 30);
            Transition::Start(Transition::kBottomScreen, Transition::kBrightnessOut, 30);
        }
        break;
    case kLeave:
        // Watching the top screen is enough, as both fades were started together with the same
        // length.
        if (Transition::g_type[Transition::kTopScreen] == Transition::kNone) {
            // No menu is chosen first: the menu screen shows the one set last.
            Game::SetState(kStateMenu);
            AmbrelSound::PlayUniversalSystemSound(kLeaveSound, gGlobalUser.GetSFXVolume(), 128, 0, 0);
        }
        break;
    default:
        break;
    }
}

void OctoGameWorld::HitTest() {
    // A hit sets the pause to 20 and it drops by one per call before the test, so the next hit can
    // count 20 updates later. Without it, one punch would add its block again in each frame of the
    // combo state.
    if (m_hitPause > 0)
        --m_hitPause;
    const CommonBgCollideObject* hero = m_hero->GetHeroObject();
    const bool upperRow = hero->GetY() <= kUpperRowMaxY;
    const bool facingLeft = hero->GetFlipH();
    for (u8 i = 0; i < kBlocks; ++i) {
        // Row and facing together select exactly one block. At the start y is 444, above 435 and
        // so the lower row; facing left there selects block 2, worth 1000.
        const bool inRow = upperRow ? i < 2 : i >= 2;
        const bool faced = facingLeft ? i % 2 == 0 : i % 2 == 1;
        if (m_hitPause == 0 && hero->m_codeState == WembitObj::kCodeCombo && inRow && faced &&
            TwoObjectCollide(m_blocks[i], 0, hero, 2)) {
            // Play goes on only while the sum is below the target, so it is at most 9998 here and
            // 10998 after a 1000 block, which fits in u16.
            m_sum = static_cast<u16>(m_sum + BlockValue(i));
            m_sumBanner->m_number->SetValue(m_sum);
            m_hitPause = kHitPause;
            m_octopus->SetVelocityY(kHopVelocity, false);
        }
    }
}
