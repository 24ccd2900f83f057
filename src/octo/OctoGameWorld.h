// The place-value prototype's round: the hero stands between four number
// blocks worth 1000, 100, 10 and 1; a scroll shows a random target and a
// small banner the running sum. Every punch at a block in the hero's row and
// facing it adds the block's value; reaching the target exactly shows the
// correct-answer pop-up, passing it the try-again pop-up and costs one of
// four tries. After the fourth target reached, or a target passed with no try
// left, both screens fade out and the game goes to the menu screen.
#pragma once
#include "GlobalUser.h"
#include "Math.h"
#include "OctoGameLayer.h"
#include "OctoGameObjs.h"
#include "curriculum/CurDisplayObjs.h"
#include "platformer/WembitObj.h"

class OctoGameWorld {
public:
    enum CodeState : u32 {
        kStart = 0,
        kPause = 1,  // between targets
        kPlay = 2,
        kReached = 3,
        kPassed = 4,
        kWon = 6,
        kLost = 7,
        kLeave = 8,
    };
    enum : u8 { kBlocks = 4, kTries = 4, kTargets = 4 };
    enum : u16 { kPauseUpdates = 200, kEndUpdates = 200, kHitPause = 20 };
    // The hero's row: blocks 0 and 1 while its y is at most this, else 2 and 3.
    enum : s16 { kUpperRowMaxY = 435, kHopVelocity = -64 };
    // Jumping, blocking and the idle variants off: the hero walks and punches.
    enum : u8 { kHeroMask = 0x16 };

    OctoGameWorld();
    ~OctoGameWorld();
    OctoGameWorld(const OctoGameWorld&) = delete;
    OctoGameWorld& operator=(const OctoGameWorld&) = delete;

    void Update();
    // Entry actions, in the first frame of a state.
    void ChangeCodeState(CodeState state);
    // Per-frame actions, from the second frame of a state on.
    void UpdateCodeState(CodeState state);

    // What a block adds: its number.
    u16 BlockValue(u8 block) const { return m_blocks[block]->m_number->GetValue(); }
    u16 GetTarget() const { return m_targetScroll->m_number->GetValue(); }

    Vec2D m_scroll;
    OctoGameLayer* m_layer;
    WembitObj* m_hero;
    OctopusObj* m_octopus;
    BagObj* m_bag;
    BlockObj* m_blocks[kBlocks];
    MessageObj* m_message;
    SmallBannerObj* m_sumBanner;
    ScrollObj* m_targetScroll;
    GlobalUser::LEVEL_ID m_level;
    u8 m_triesLeft;
    u8 m_targetsReached;
    s16 m_gravity;
    u16 m_waitCount;
    u16 m_endCount;
    u16 m_hitPause;
    // The running sum. The banner shows it, but its number takes nothing
    // above 9999, so the world keeps the sum that a 1000 punched past 9999
    // reaches and compares that with the target.
    u16 m_sum;
    CodeState m_state;
    CodeState m_prevState;

private:
    void HitTest();
};
