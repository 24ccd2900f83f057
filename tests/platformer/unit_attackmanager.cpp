// The enemies' turn-taking: who may attack, from which side, and the waiting
// points nobody asks for yet.
#include <gtest/gtest.h>

#include "Math.h"
#include "platformer/EnemyAttackManager.h"

namespace {

// Asks, releases and lowered allowances go into an EnemyAttackManager, and the tests read back its
// replies, slots and side counts. A reply is either a side, 0 or 1, or kWait, and a refused ask
// must leave the slots and counts as they were, which a snapshot before and after shows. Random
// choices come from the global Math::s_randContext, so the tests that depend on them set its x
// first. The last test hands out the waiting points until none is left and then gives one back.
const u8 kWait = EnemyAttackManager::kWait;

// Every slot and side count, to show that a call changed nothing.
struct Snapshot {
    u8 kinds[8];
    u16 tokens[8];
    u8 sides[8];
    u8 side0, side1;
    bool operator==(const Snapshot& o) const {
        // The side of an empty slot is not compared: with kind 0 it says nothing about who
        // attacks, so a leftover value there is no difference.
        for (int i = 0; i < 8; ++i)
            if (kinds[i] != o.kinds[i] || tokens[i] != o.tokens[i] || (kinds[i] && sides[i] != o.sides[i]))
                return false;
        return side0 == o.side0 && side1 == o.side1;
    }
};
Snapshot Take(const EnemyAttackManager& m) {
    Snapshot s{};
    for (u8 i = 0; i < 8; ++i) {
        s.kinds[i] = m.GetSlot(i).kind;
        s.tokens[i] = m.GetSlot(i).token;
        s.sides[i] = m.GetSlot(i).side;
    }
    s.side0 = m.GetSideCount(0);
    s.side1 = m.GetSideCount(1);
    return s;
}
// A slot is held when its kind is not 0. The result is checked against the sum of the two side
// counts, so that no holder goes uncounted or is counted twice.
int HeldSlots(const EnemyAttackManager& m) {
    int n = 0;
    for (u8 i = 0; i < 8; ++i)
        n += m.GetSlot(i).kind != 0;
    return n;
}

// Numbering from one keeps 0 out of the tokens handed out, and an ask with token 0 is refused.
TEST(AttackManager, TokensCountFromOne) {
    EnemyAttackManager m(2);
    EXPECT_EQ(m.GetAttackToken(), 1);
    EXPECT_EQ(m.GetAttackToken(), 2);
    EXPECT_EQ(m.GetAttackToken(), 3);
}

// A sequence of asks and releases with two attackers allowed; each step
// gives the reply expected and the side counts after it.
TEST(AttackManager, TwoAttackersTakeOneSideEachAndTheRestWait) {
    struct Step {
        const char* what;
        bool release;
        u8 kind;
        u16 token;
        // Counts for a new asker only. Kind 4 with token 1 holds side 1, asks again preferring 0
        // and is still told 1.
        u8 preference;
        // Not looked at in a release row, where the 0 just fills the column.
        u8 reply;
        u8 side0, side1;
    };
    // clang-format off
    const Step steps[] = {
        {"first asker gets its side",             false, 4, 1, 1, 1,     0, 1},
        {"asking again keeps the same slot",      false, 4, 1, 0, 1,     0, 1},
        {"second asker with the same wish",       false, 5, 2, 1, 0,     1, 1},
        {"third waits",                           false, 4, 3, 0, kWait, 1, 1},
        {"same token, other kind, waits",         false, 9, 1, 1, kWait, 1, 1},
        {"unknown pair released: nothing",        true,  4, 9, 0, 0,     1, 1},
        {"release of the side-1 holder",          true,  4, 1, 0, 0,     1, 0},
        {"next asker takes the freed side",       false, 4, 3, 0, 1,     1, 1},
        {"the released pair waits now",           false, 4, 1, 1, kWait, 1, 1},
        {"release of both",                       true,  5, 2, 0, 0,     0, 1},
        {"",                                      true,  4, 3, 0, 0,     0, 0},
        {"alone again: the wanted side",          false, 4, 1, 0, 0,     1, 0},
    };
    // clang-format on
    EnemyAttackManager m(2);
    // One manager runs through all the rows, so each starts from what the row before left. Moving
    // or removing a row changes the counts expected after it.
    for (const Step& s : steps) {
        const Snapshot before = Take(m);
        if (s.release) {
            m.ReleaseAttack(s.kind, s.token);
        } else {
            EXPECT_EQ(m.AskToAttack(s.kind, s.token, s.preference), s.reply) << s.what;
            if (s.reply == kWait) {
                EXPECT_TRUE(Take(m) == before) << s.what << ": a wait changes nothing";
            }
        }
        EXPECT_EQ(m.GetSideCount(0), s.side0) << s.what;
        EXPECT_EQ(m.GetSideCount(1), s.side1) << s.what;
        // Each held slot stands on exactly one side, after refusals and releases too.
        EXPECT_EQ(HeldSlots(m), s.side0 + s.side1) << s.what;
    }
}

TEST(AttackManager, NeverGrantsTokenZeroKindZeroOrAnEmptyAllowance) {
    EnemyAttackManager m(2);
    const Snapshot empty = Take(m);
    EXPECT_EQ(m.AskToAttack(4, 0, 0), kWait);
    EXPECT_EQ(m.AskToAttack(0, 7, 0), kWait);
    EXPECT_TRUE(Take(m) == empty);

    // With no attackers allowed even a valid kind and token must wait, whatever the preference.
    EnemyAttackManager none(0);
    EXPECT_EQ(none.AskToAttack(4, 1, 0), kWait);
    EXPECT_EQ(none.AskToAttack(4, 1, 2), kWait);
    EXPECT_EQ(HeldSlots(none), 0);
}

TEST(AttackManager, MoreAttackersFillBothSidesEvenlyThenAnySide) {
    EnemyAttackManager m(4);
    EXPECT_EQ(m.AskToAttack(1, 1, 0), 0);
    // Side 0 is held and side 1 is empty, so the wish for 0 gives way. The next two get their
    // wish, which makes three on side 0 and one on side 1.
    EXPECT_EQ(m.AskToAttack(1, 2, 0), 1);
    // Both sides held: the wish stands.
    EXPECT_EQ(m.AskToAttack(1, 3, 0), 0);
    EXPECT_EQ(m.AskToAttack(1, 4, 0), 0);
    EXPECT_EQ(m.AskToAttack(1, 5, 1), kWait);
    EXPECT_EQ(m.GetSideCount(0), 3);
    EXPECT_EQ(m.GetSideCount(1), 1);

    // Lowering the allowance frees the slots above it and their sides.
    m.SetAttackerCount(1);
    // The slot left is that of token 1 on side 0. Token 2 has lost its own and has to wait when it
    // asks again.
    EXPECT_EQ(HeldSlots(m), 1);
    EXPECT_EQ(m.GetSideCount(0), 1);
    EXPECT_EQ(m.GetSideCount(1), 0);
    EXPECT_EQ(m.AskToAttack(1, 2, 1), kWait);
    // An allowance beyond the eight slots stays within them.
    m.SetAttackerCount(200);
    EXPECT_EQ(m.GetAttackerCount(), 8);
}

TEST(AttackManager, EitherSideIsOneDrawOfTwo) {
    bool sawSide[2] = {false, false};
    for (u64 seed = 1; seed <= 8; ++seed) {
        Math::s_randContext.x = seed;
        const u8 drawn = u8(Math::Rand(2));
        const u64 after = Math::s_randContext.x;
        // The generator goes back to the seed, so the manager makes the very draw just seen. Equal
        // states afterwards show that it drew once and no more.
        Math::s_randContext.x = seed;
        EnemyAttackManager m(2);
        const u8 side = m.AskToAttack(3, 1, EnemyAttackManager::kEitherSide);
        EXPECT_EQ(side, drawn) << "seed " << seed;
        EXPECT_EQ(Math::s_randContext.x, after) << "one draw, seed " << seed;
        sawSide[side] = true;
        // The second asker takes the other side whatever it draws.
        EXPECT_EQ(m.AskToAttack(3, 2, EnemyAttackManager::kEitherSide), 1 - side) << "seed " << seed;
    }
    EXPECT_TRUE(sawSide[0] && sawSide[1]);
}

TEST(AttackManager, WaitingPointsRunOutAndReleaseOnce) {
    EnemyAttackManager m(2);
    Math::s_randContext.x = 99;
    bool taken[12] = {};
    for (int i = 0; i < 12; ++i) {
        s16 x = 0, y = 0;
        const s8 index = m.GetLingerWaypointXY(&x, &y);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 12);
        EXPECT_FALSE(taken[index]);
        taken[index] = true;
        EXPECT_EQ(x, EnemyAttackManager::WaypointData[index][0]);
        EXPECT_EQ(y, EnemyAttackManager::WaypointData[index][1]);
    }
    EXPECT_EQ(m.GetFreeWaypoints(), 0);
    // Odd values, to show that an ask with no point left does not write to its outputs.
    s16 x = 1234, y = -77;
    EXPECT_EQ(m.GetLingerWaypointXY(&x, &y), -1);
    EXPECT_EQ(x, 1234);
    EXPECT_EQ(y, -77);
    EXPECT_EQ(m.FindEmptyLingerWaypoint(), -1);

    // Releasing a point twice, or an index just outside 0 to 11, must not add to the free count,
    // so it ends at 1. Point 5 is then the sole one a draw can find.
    m.ReleaseWaypoint(5);
    m.ReleaseWaypoint(5);
    m.ReleaseWaypoint(12);
    m.ReleaseWaypoint(-1);
    EXPECT_EQ(m.GetFreeWaypoints(), 1);
    EXPECT_EQ(m.FindEmptyLingerWaypoint(), 5);
    EXPECT_EQ(m.GetLingerWaypointXY(&x, &y), 5);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 120);
}

}  // namespace
