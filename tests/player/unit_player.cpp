// The player state's plain operations and its badges.
#include <algorithm>

#include "AmbrelBaseGlue.h"
#include "BitPack.h"
#include "CardSave.h"
#include "PlayerTestSupport.h"

using namespace playertest;

namespace {

class Player : public PlayerTest {
protected:
    void SetUp() override { Start(1); }
    // A new profile object is built for each call, so the badges come from the platform's side and
    // not from gGlobalUser.
    std::vector<U32> ProfileBadges() const { return QRN::CPlayerProfile(1).GetBadges(); }
    // Every slot is copied, empty ones included, so a comparison with the result also fixes the
    // number of slots at five.
    std::vector<std::string> QueuedTexts() const {
        std::vector<std::string> t;
        for (const char* s : gGlobalUser.m_badgeTexts)
            t.push_back(s);
        return t;
    }
};

}  // namespace

// A multiplier of 4 stands for times one, as the score test shows. The two sizes matter because
// other tests address the save block by byte offset, and a shifted field would break them.
TEST_F(Player, ConstructionDefaults) {
    const GlobalUser u;
    EXPECT_EQ(u.GetLife(), 10);
    EXPECT_EQ(u.GetMaxLife(), 10);
    EXPECT_EQ(u.GetSpecial(), 0);
    EXPECT_EQ(u.GetMaxSpecial(), 10);
    EXPECT_EQ(u.m_scoreMultiplier, 4);
    EXPECT_EQ(u.m_arenaFlag, 1);
    EXPECT_EQ(u.GetMusicVolume(), 255);
    EXPECT_EQ(u.GetSFXVolume(), 255);
    EXPECT_EQ(u.m_currentLevel, nullptr);
    EXPECT_STREQ(u.GetCurrentBadge(), "");
    EXPECT_EQ(sizeof u.m_saveData, 172u);
    EXPECT_EQ(sizeof(GlobalUser::LEVEL_ID), 259u);
}

// One table serves both meters because both have a maximum of 10. The sum has to be judged as a
// signed value: 2 - 3 kept in a u8 would be 255 and stop at 10 instead of 0.
TEST_F(Player, MetersStopAtZeroAndAtTheirMaximum) {
    struct Case {
        u8 life;
        s8 step;
        u8 expected;
    };
    const Case cases[] = {{2, -3, 0}, {8, 5, 10}, {5, 0, 5}, {10, -10, 0}, {0, 127, 10}, {10, -128, 0}, {3, 4, 7}};
    for (const Case& c : cases) {
        gGlobalUser.m_life = c.life;
        gGlobalUser.ChangeLife(c.step);
        EXPECT_EQ(gGlobalUser.GetLife(), c.expected) << int(c.life) << " " << int(c.step);
        gGlobalUser.m_special = c.life;
        gGlobalUser.ChangeSpecial(c.step);
        EXPECT_EQ(gGlobalUser.GetSpecial(), c.expected) << int(c.life) << " " << int(c.step);
    }
}

// The amount added is delta * multiplier / 4 with the fraction dropped: 7 * 5 / 4 gives 8 and 3 *
// 1 / 4 gives 0. A negative delta adds nothing. The largest case, 32767 * 255 / 4 = 2088896, needs
// more than 16 bits, and GetScore shows 57280 of it.
TEST_F(Player, ScoreAddsTheMultipliedDeltaAndShowsItsLow16Bits) {
    struct Case {
        u8 multiplier;
        s16 delta;
        u32 added;
    };
    const Case cases[] = {{6, 100, 150}, {4, -50, 0}, {4, 100, 100}, {1, 3, 0}, {5, 7, 8}, {255, 32767, 2088896}};
    for (const Case& c : cases) {
        gGlobalUser = GlobalUser();
        gGlobalUser.SetScoreMultiplier(c.multiplier);
        EXPECT_EQ(gGlobalUser.ChangeScore(c.delta), c.added) << int(c.multiplier) << " x " << c.delta;
        EXPECT_EQ(gGlobalUser.GetScore(), static_cast<u16>(c.added));
    }
    // Seven times 10000 is 70000, or 0x11170. GetScore shows 0x1170 = 4464, and the 1 above it
    // lies in byte 2 of the save block, where the score is stored low byte first.
    gGlobalUser = GlobalUser();
    for (int i = 0; i < 7; ++i)
        gGlobalUser.ChangeScore(10000);
    EXPECT_EQ(gGlobalUser.GetScore(), 70000 - 65536);
    EXPECT_EQ(gGlobalUser.m_saveData.bytes[2], 1);  // the full score is kept
}

// Only the lowest bit of the argument counts, so 2 stores 0, and the other bits of the byte must
// survive both calls.
TEST_F(Player, DifficultyIsBitZeroOfTheFlagsByte) {
    gGlobalUser.m_saveData.bytes[119] = 0x80;
    gGlobalUser.SetDifficulty(1);
    EXPECT_EQ(gGlobalUser.GetDifficulty(), 1);
    EXPECT_EQ(gGlobalUser.m_saveData.bytes[119], 0x81);
    gGlobalUser.SetDifficulty(2);
    EXPECT_EQ(gGlobalUser.GetDifficulty(), 0);
    EXPECT_EQ(gGlobalUser.m_saveData.bytes[119], 0x80);
}

// Bytes 120 to 123 act as one word, low byte first: item i is owned at bit i and switched on at
// bit 10 + i, and the badges start at bit 24. Item 9 thus uses bit 1 of byte 121 and bit 3 of byte
// 122. Switching an item on does not require owning it, as item 1 shows.
TEST_F(Player, BonusItemsOwnedAndSwitchedOnKeepToTheirBits) {
    GlobalUser& u = gGlobalUser;
    u.m_saveData.bytes[123] = 0xFF;  // badge bits in the word's top byte
    u.SetBonzel(9, true);
    u.SetBonzelState(9, true);
    u.SetBonzelState(1, true);
    EXPECT_EQ(u.m_saveData.bytes[121], 0x02 | 0x08);  // owned bit 9, switched-on bit 11 (item 1)
    EXPECT_EQ(u.m_saveData.bytes[122], 0x08);         // switched-on bit 19 (item 9)
    EXPECT_EQ(u.m_saveData.bytes[123], 0xFF);
    EXPECT_TRUE(u.GetBonzel(9));
    EXPECT_TRUE(u.GetBonzelState(9));
    // The items switched on earlier stay on, so one of them has to win: items 1 and 9 give 3, item
    // 2 added to them gives 2, and item 0 added to those gives 1.
    EXPECT_EQ(u.GetGloveColor(), 3);
    u.SetBonzelState(2, true);
    EXPECT_EQ(u.GetGloveColor(), 2);
    u.SetBonzelState(0, true);
    EXPECT_EQ(u.GetGloveColor(), 1);
    u.SetBonzel(9, false);  // clearing also switches the item off
    EXPECT_FALSE(u.GetBonzel(9));
    EXPECT_FALSE(u.GetBonzelState(9));
    EXPECT_FALSE(u.GetBonzel(32));
    EXPECT_FALSE(u.GetBonzelState(40));
    u.SetBonzel(40, true);
    u.SetBonzelState(40, true);
    EXPECT_EQ(u.m_saveData.bytes[123], 0xFF);
    // Cheating makes the ten items count as owned, but it switches none of them on and does not
    // extend the range.
    u.SetCanCheat(true);
    for (u32 i = 0; i < 10; ++i)
        EXPECT_TRUE(u.GetBonzel(i));
    EXPECT_FALSE(u.GetBonzelState(9));
    EXPECT_FALSE(u.GetBonzel(32));
}

// The mark of a Gadget lies at byte 114 plus its place in the list of states, while the cut-scene
// codes run in another order: state 13 has the lowest code, 34, but the last mark, byte 118.
TEST_F(Player, GadgetTutorialsQueueTheirCutSceneAndMarkTheGadget) {
    const GameStateId gadgets[] = {8, 9, 10, 12, 13};
    const u8 codes[] = {35, 36, 37, 38, 34};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(gGlobalUser.PlayedGadgetTutorial(gadgets[i]));
        gGlobalUser.QueueGadgetTutorial(gadgets[i]);
        EXPECT_EQ(gGlobalUser.GetGadgetTutorial(), codes[i]);
        EXPECT_TRUE(gGlobalUser.PlayedGadgetTutorial(gadgets[i]));
        EXPECT_EQ(gGlobalUser.m_saveData.bytes[114 + i], 1);
    }
    // State 11 has no tutorial. Queueing it replaces the code waiting for state 9 with 0 and sets
    // no mark, so a single mark is left in bytes 114 to 118.
    gGlobalUser = GlobalUser();
    gGlobalUser.QueueGadgetTutorial(9);
    gGlobalUser.QueueGadgetTutorial(11);
    EXPECT_EQ(gGlobalUser.GetGadgetTutorial(), 0);
    EXPECT_FALSE(gGlobalUser.PlayedGadgetTutorial(11));
    EXPECT_EQ(std::count(&gGlobalUser.m_saveData.bytes[114], &gGlobalUser.m_saveData.bytes[119], 1), 1);
}

TEST_F(Player, AutostartDataAndHeroStart) {
    u8 in[32], out[32] = {};
    // No byte of the pattern is zero, so both the refused copy of zeros and the later clearing can
    // be told from the data.
    for (int i = 0; i < 32; ++i)
        in[i] = static_cast<u8>(i + 1);
    gGlobalUser.SetAutostartData(in, 32);
    gGlobalUser.GetAutostartData(out, 32);
    EXPECT_EQ(memcmp(in, out, 32), 0);
    u8 big[33] = {};
    gGlobalUser.SetAutostartData(big, 33);  // too long: nothing
    EXPECT_EQ(gGlobalUser.m_autostartData[0], 1);
    gGlobalUser.SetCurrentLevel(6);  // clears it
    EXPECT_EQ(gGlobalUser.m_autostartData[31], 0);

    s16 x = 5, y = 6;
    // The start position is taken only when both coordinates are non-zero; until then the caller's
    // values stay. Using it also clears it, so it applies once.
    gGlobalUser.OverwriteHeroLoc(&x, &y);
    EXPECT_EQ(x, 5);
    gGlobalUser.m_heroStartX = 100;
    gGlobalUser.OverwriteHeroLoc(&x, &y);  // y is still 0
    EXPECT_EQ(x, 5);
    gGlobalUser.m_heroStartY = 200;
    gGlobalUser.OverwriteHeroLoc(&x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 200);
    EXPECT_EQ(gGlobalUser.m_heroStartX, 0);
}

// Bit n lies in byte n / 8 at position n % 8, so bit 9 is 0x02 of byte 1. The second argument
// counts bits, not bytes: the 256-byte array has room for 2048.
TEST(BitPack, BitsLeastSignificantFirstAndNothingAtOrBeyondTheCount) {
    u8 bits[256] = {};
    BitPackSet(bits, 256, 9, true);
    EXPECT_EQ(bits[1], 0x02);
    EXPECT_TRUE(BitPackCheck(bits, 256, 9));
    EXPECT_FALSE(BitPackCheck(bits, 9, 9));
    EXPECT_FALSE(BitPackCheck(bits, 256, 256));
    BitPackSet(bits, 256, 300, true);
    BitPackSet(bits, 2048, 2047, true);
    EXPECT_EQ(bits[255], 0x80);
    BitPackSet(bits, 256, 9, false);
    EXPECT_EQ(bits[1], 0);
    // Bit 300 would have landed in byte 37, inside the array, so the count over all bytes proves
    // that the write beyond the limit of 256 was dropped. Only bit 2047 is left.
    int set = 0;
    for (u8 b : bits)
        set += __builtin_popcount(b);
    EXPECT_EQ(set, 1);
}

// Badge 3 is bit 3 of byte 123, where the badge bits begin. The profile numbers badges from 1, so
// it receives 4.
TEST_F(Player, SetBadgePaysItsRewardQueuesItsTextAndAddsIdPlusOneToTheProfile) {
    gGlobalUser.SetBadge(3);
    EXPECT_TRUE(gGlobalUser.GetBadge(3));
    EXPECT_EQ(gGlobalUser.m_saveData.bytes[123], 0x08);
    EXPECT_EQ(gGlobalUser.GetNumOfBits(), 15);
    EXPECT_STREQ(gGlobalUser.GetCurrentBadge(), "Defeat Vozi Zadava");
    EXPECT_EQ(gGlobalUser.m_saveDue, 1);
    EXPECT_EQ(ProfileBadges(), (std::vector<U32>{4}));

    // Once set, nothing more happens.
    gGlobalUser.RemoveCurrentBadge();
    // The text and the due mark are cleared first, so that any effect of the second SetBadge would
    // show.
    gGlobalUser.m_saveDue = 0;
    gGlobalUser.SetBadge(3);
    EXPECT_EQ(gGlobalUser.GetNumOfBits(), 15);
    EXPECT_STREQ(gGlobalUser.GetCurrentBadge(), "");
    EXPECT_EQ(gGlobalUser.m_saveDue, 0);

    // An achievement id given to SetBadge has no text but still counts.
    gGlobalUser.SetBadge(30);
    EXPECT_TRUE(gGlobalUser.GetBadge(30));
    EXPECT_STREQ(gGlobalUser.GetCurrentBadge(), "");
    EXPECT_EQ(ProfileBadges(), (std::vector<U32>{4, 31}));
    EXPECT_TRUE(LogRecords().empty());
}

// This path shares the badge bit and the due save with SetBadge, but a log record takes the place
// of reward, text and profile entry. The bit also stops the second call from logging again; the
// record carries id + 1, here 28.
TEST_F(Player, SpecialBadgeWritesAnAchievementRecordInstead) {
    gGlobalUser.SetSpecialBadge(27);
    gGlobalUser.SetSpecialBadge(27);
    EXPECT_TRUE(gGlobalUser.GetBadge(27));
    EXPECT_EQ(gGlobalUser.m_saveDue, 1);
    EXPECT_EQ(gGlobalUser.GetNumOfBits(), 0);
    EXPECT_STREQ(gGlobalUser.GetCurrentBadge(), "");
    EXPECT_TRUE(ProfileBadges().empty());
    std::vector<nlohmann::json> records = LogRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], (nlohmann::json{{"type", "CAchievementEarned"}, {"achievement", 28}}));
}

// The host is started here directly, not through the fixture, so the test resets gGlobalUser and
// shuts the host down itself. The guest still gets the bits and the reward of 20, but neither a
// profile entry nor a log record.
TEST(PlayerGuest, BadgesWithoutALogProfileStayInTheBlockOnly) {
    std::string dir = testsupport::MakeTempDir("guest");
    Host::Options o;
    o.headless = true;
    o.titleDir = BRINEHOLD_TITLE_DIR;
    o.profileDir = dir;
    o.player = QRN::kGuestPlayerID;
    o.logPath = dir + "/log.jsonl";
    ASSERT_TRUE(Host::Init(o));
    gGlobalUser = GlobalUser();
    gGlobalUser.SetBadge(0);
    gGlobalUser.SetSpecialBadge(26);
    EXPECT_TRUE(gGlobalUser.GetBadge(0));
    EXPECT_TRUE(gGlobalUser.GetBadge(26));
    EXPECT_EQ(gGlobalUser.GetNumOfBits(), 20);
    EXPECT_TRUE(QRN::CPlayerProfile(QRN::kGuestPlayerID).GetBadges().empty());
    EXPECT_TRUE(testsupport::ReadLines(dir + "/log.jsonl").empty());
    Host::Shutdown();
}

// The result is 90 * (new badges + 1): nine new ones give 900, and a second call with none gives
// 90.
TEST_F(Player, ProcessBadgesOnTheExampleAwardsNineAndReturns900) {
    gGlobalUser.m_perfectGadgetStreak = 8;
    gGlobalUser.m_answerStreak = 20;
    gGlobalUser.ChangeScore(12000);
    EXPECT_EQ(gGlobalUser.ProcessBadges(), 900);
    for (int id : {14, 15, 16, 17, 18, 19, 22, 23, 24})
        EXPECT_TRUE(gGlobalUser.GetBadge(id)) << id;
    EXPECT_EQ(gGlobalUser.GetNumOfBits(), 15 + 25 + 50 + 15 + 35 + 50 + 15 + 25 + 50);
    // The queue holds the first five texts, in the order of the judging.
    EXPECT_EQ(QueuedTexts(),
              (std::vector<std::string>{"Get 100% on 3 Gadgets in a row", "Get 100% on 5 Gadgets in a row",
                                        "Get 100% for 8 Gadgets in a row", "10 Correct Answers in a row",
                                        "15 Correct Answers in a row"}));
    // The order shows how the judging runs: Gadget streak (ids 17 to 19), answer streak (22 to
    // 24), then score (14 to 16), each stored as id + 1.
    EXPECT_EQ(ProfileBadges(), (std::vector<U32>{18, 19, 20, 23, 24, 25, 15, 16, 17}));
    // Nothing new the second time.
    EXPECT_EQ(gGlobalUser.ProcessBadges(), 90);
}

// A Gadget streak of 2 and a score of 1000 sit exactly on their limits and earn nothing. Ten
// answers pass, so one new badge makes 90 * 2 = 180.
TEST_F(Player, ProcessBadgesThresholdsAreStrictlyAbove) {
    gGlobalUser.m_perfectGadgetStreak = 2;
    gGlobalUser.m_answerStreak = 10;
    gGlobalUser.ChangeScore(1000);
    EXPECT_EQ(gGlobalUser.ProcessBadges(), 180);
    EXPECT_TRUE(gGlobalUser.GetBadge(22));
    EXPECT_FALSE(gGlobalUser.GetBadge(17));
    EXPECT_FALSE(gGlobalUser.GetBadge(14));
}

// Badge 34 never sets its bit, so the check that stops other badges from repeating does not hold
// it back: each call queues the text and raises the counter.
TEST_F(Player, TheListBadgeRepeatsAndCountsWithoutRewardOrBit) {
    gGlobalUser.SetBadge(34);
    gGlobalUser.SetBadge(34);
    EXPECT_FALSE(gGlobalUser.GetBadge(34));
    EXPECT_EQ(gGlobalUser.m_pylCompletions, 2);
    EXPECT_EQ(gGlobalUser.GetNumOfBits(), 0);
    EXPECT_EQ(gGlobalUser.m_saveDue, 0);
    EXPECT_TRUE(ProfileBadges().empty());
    EXPECT_STREQ(gGlobalUser.m_badgeTexts[0], "Personal Fractions list completed!");
    EXPECT_STREQ(gGlobalUser.m_badgeTexts[1], "Personal Fractions list completed!");
}

// Six badges meet five slots, so the text of badge 5 is lost for good while its bit and its reward
// of 15 stand. Removing the current text moves the rest up one slot, and the freed last slot takes
// the next new text.
TEST_F(Player, AFullTextQueueDropsTheNewTextButKeepsTheBadge) {
    for (int id = 0; id < 6; ++id)
        gGlobalUser.SetBadge(id);
    EXPECT_EQ(QueuedTexts(),
              (std::vector<std::string>{"Complete Fuzmire Stage", "Defeat Dad Avarora", "Complete Pirate Ship Stage",
                                        "Defeat Vozi Zadava", "Complete Port Town Stage"}));
    EXPECT_TRUE(gGlobalUser.GetBadge(5));
    EXPECT_EQ(gGlobalUser.GetNumOfBits(), 20 + 15 + 20 + 15 + 20 + 15);
    gGlobalUser.RemoveCurrentBadge();
    EXPECT_STREQ(gGlobalUser.GetCurrentBadge(), "Defeat Dad Avarora");
    EXPECT_STREQ(gGlobalUser.m_badgeTexts[4], "");
    gGlobalUser.SetBadge(6);
    EXPECT_STREQ(gGlobalUser.m_badgeTexts[4], "Complete Kelp Forest Stage");
}

TEST_F(Player, ChangingLevelEmptiesTheTextQueue) {
    gGlobalUser.SetBadge(10);
    gGlobalUser.SetCurrentLevel(7);
    EXPECT_STREQ(gGlobalUser.GetCurrentBadge(), "");
    EXPECT_TRUE(gGlobalUser.GetBadge(10));
}

// Each set has 56 flags in seven bytes, so 55 is the top bit of byte 6 and 56 is the first number
// ignored. Flag 9 completed must not read as activated.
TEST(CardSaveLeftovers, BadgeFlagSetsKeepTheirBitsApart) {
    BadjesFlags f;
    f.SetBadjeCompleted(9);
    f.SetBadjeActivated(55);
    f.SetBadjeActivated(56);  // beyond the set: ignored
    EXPECT_EQ(f.m_completed[1], 0x02);
    EXPECT_EQ(f.m_activated[6], 0x80);
    EXPECT_TRUE(f.GetBadjeCompleted(9));
    EXPECT_FALSE(f.GetBadjeActivated(9));
    EXPECT_FALSE(f.GetBadjeActivated(56));
    f.ResetBadje(9);
    f.SetBadjeDeactivate(55);
    EXPECT_FALSE(f.GetBadjeCompleted(9));
    EXPECT_FALSE(f.GetBadjeActivated(55));
    SaveData d;
    d.InitSaveData();
    EXPECT_EQ(d.m_first, 1);
}
