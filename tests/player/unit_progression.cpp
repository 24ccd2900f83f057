// The level table and the course of the game: what StartNextLevel picks,
// saves and switches to.
#include <set>

#include "LevelTable.h"
#include "Math.h"
#include "PlayerTestSupport.h"
#include "ShellTrace.h"

using namespace playertest;

namespace {

// What one StartNextLevel did, read from the shell's step record.
struct Outcome {
    int state = -1;  // the last state requested, -1 none
    int saves = 0;
};

Outcome RunStartNextLevel() {
    std::vector<std::string> steps;
    ShellTrace::SetRecorder(&steps);
    gGlobalUser.StartNextLevel();
    ShellTrace::SetRecorder(nullptr);
    Outcome o;
    for (const std::string& s : steps) {
        if (s == "GlobalUser::SaveSaveGame()")
            ++o.saves;
        unsigned from, to;
        if (sscanf(s.c_str(), "Ambrel_LogStateChange(%u, %u)", &from, &to) == 2)
            o.state = static_cast<int>(to);
    }
    return o;
}

// An independent step of the game's generator: x * M + 0x269EC3, the high
// word scaled to the bound.
u32 NextDraw(u64& x, u32 bound) {
    x = x * 0x5D588B656C078965ull + 0x269EC3ull;
    return static_cast<u32>((static_cast<u64>(x >> 32) * bound) >> 32);
}

const int kAnyGadget = -2;

bool IsGadgetState(int id) { return id == 8 || id == 9 || id == 10 || id == 12 || id == 13; }

class Progression : public PlayerTest {
protected:
    void SetUp() override {
        Start(1);
        StartFrameModulesOnce();
        Math::s_randContext = {1234, 0x5D588B656C078965ull, 0x269EC3ull};
        // Every tutorial already played: a Gadget starts directly.
        for (int i = 0; i < 5; ++i)
            gGlobalUser.m_saveData.bytes[114 + i] = 1;
    }
};

}  // namespace

TEST(LevelTable, RecordsAreFoundByIdAndIdsWithoutARecordGiveNull) {
    std::set<int> ids;
    for (int i = 0; i < kZadaduLevelCount; ++i)
        ids.insert(Zadadu_Level_List[i].id);
    EXPECT_EQ(ids.size(), 36u);  // every record has an id of its own
    for (int id = 0; id < 64; ++id) {
        bool has = (id == 0) || (id >= 4 && id <= 32) || (id >= 39 && id <= 44);
        EXPECT_EQ(GlobalUser::GetLevel(id) != nullptr, has) << "id " << id;
    }
    const GlobalUser::LEVEL_ID* twelve = GlobalUser::GetLevel(12);
    ASSERT_NE(twelve, nullptr);
    EXPECT_STREQ(twelve->scene, "LEVEL_2_2_2.SCN");
    EXPECT_STREQ(twelve->layer0, "LEVEL_2_2_FG_2.LYR");
    EXPECT_STREQ(twelve->layer1, "LEVEL_2_2_BG_2.LYR");
    EXPECT_STREQ(twelve->music, "A_SX_PirateShipSong_6.ogg");
    const GlobalUser::LEVEL_ID* gadget = GlobalUser::GetLevel(41);
    EXPECT_EQ(gadget->startRoom, 1);
    EXPECT_EQ(gadget->startRect, 1);
    EXPECT_STREQ(GlobalUser::GetLevel(20)->scene, "");
    EXPECT_STREQ(GlobalUser::GetLevel(20)->music, "A_SX_KelpForestSong_6.ogg");
}

TEST(LevelTable, LevelInfoCopiesTheWholeRecordOrNothing) {
    GlobalUser u;
    GlobalUser::LEVEL_ID out;
    memset(&out, 0x55, sizeof out);
    u.GetCurrentLevelInfo(&out);  // no current level
    EXPECT_EQ(out.id, 0x55);
    u.SetCurrentLevel(30);
    u.GetCurrentLevelInfo(&out);
    EXPECT_EQ(memcmp(&out, GlobalUser::GetLevel(30), 259), 0);
    u.SetCurriculumLevel(42);
    u.GetCurriculumLevelInfo(&out);
    EXPECT_EQ(out.id, 42);
    EXPECT_EQ(u.GetCurrentLevel(), 30);
    u.SetCurrentLevel(35);  // no record
    EXPECT_EQ(u.m_currentLevel, nullptr);
    EXPECT_EQ(u.m_curriculumLevel, nullptr);
}

TEST_F(Progression, NextLevelStateSaveAndReturnLevel) {
    struct Case {
        u8 current;
        u8 life;
        u8 noFirstTryRight;
        u8 difficulty;
        u8 best;  // of that difficulty
        u8 saveDue;
        u8 returnBefore;
        // expected
        u8 next;  // GetCurrentLevel afterwards
        int state;
        int saves;
        u8 returnAfter;
        u8 bestAfter;
    };
    // clang-format off
    const Case cases[] = {
        // A new game: its cut-scene.
        {4, 10, 0, 0, 5, 0, 0, 5, 14, 0, 4, 5},
        // The first level raises the best level and saves.
        {5, 10, 0, 0, 5, 0, 4, 6, 7, 1, 5, 6},
        // A regular level leads to its stage's Gadget; Gadgets never save.
        {8, 10, 0, 0, 8, 1, 7, 39, kAnyGadget, 0, 8, 8},
        {13, 10, 0, 0, 13, 0, 0, 40, kAnyGadget, 0, 13, 13},
        {18, 10, 0, 0, 18, 0, 0, 41, kAnyGadget, 0, 18, 18},
        {21, 10, 0, 0, 21, 0, 0, 42, kAnyGadget, 0, 21, 21},
        {28, 10, 0, 0, 28, 0, 0, 43, kAnyGadget, 0, 28, 28},
        // A Gadget with a first-try right answer goes on past its level.
        {39, 10, 0, 0, 8, 0, 8, 9, 7, 1, 39, 9},
        // Without one, the level before it is played again, refilled.
        {39, 6, 1, 0, 9, 0, 8, 8, 7, 0, 8, 9},
        // A badge earned during the run saves even without progress.
        {39, 10, 0, 0, 11, 1, 6, 7, 7, 1, 39, 11},
        {39, 10, 0, 0, 11, 0, 6, 7, 7, 0, 39, 11},
        // The hero died: the level again, return level untouched.
        {12, 0, 0, 0, 12, 0, 40, 12, 7, 0, 40, 12},
        // Cut-scene to level; first time at 11 on the first difficulty.
        {10, 10, 0, 0, 10, 0, 9, 11, 7, 1, 10, 11},
        // The second difficulty keeps its own best level.
        {5, 10, 0, 1, 5, 0, 4, 6, 7, 1, 5, 6},
        // The fifth stage: Gadget, cut-scene, boss, cut-scene, credits.
        {43, 10, 0, 0, 29, 0, 28, 29, 14, 0, 43, 29},
        {29, 10, 0, 0, 29, 0, 43, 30, 7, 1, 29, 30},
        {30, 10, 0, 0, 30, 0, 29, 31, 14, 1, 30, 31},
        {31, 10, 0, 0, 31, 0, 30, 32, 7, 0, 31, 31},
        // The credits and the enemy test level go back to the menu, unsaved.
        {32, 10, 0, 0, 31, 1, 31, 32, 6, 0, 31, 31},
        {44, 10, 0, 0, 5, 1, 0, 44, 6, 0, 0, 5},
        // Row 0 leads nowhere.
        {0, 10, 0, 0, 5, 1, 3, 0, -1, 0, 3, 5},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.current) + " life " + std::to_string(c.life) + " flag " +
                     std::to_string(c.noFirstTryRight) + " due " + std::to_string(c.saveDue));
        GlobalUser& u = gGlobalUser;
        u.SetCurrentLevel(c.current);
        u.m_life = c.life;
        u.m_special = 7;
        u.m_gadgetNoFirstTryRight = c.noFirstTryRight;
        u.SetDifficulty(c.difficulty);
        u.m_saveData.bytes[6] = u.m_saveData.bytes[7] = 0;
        u.m_saveData.bytes[6 + c.difficulty] = c.best;
        u.m_saveData.bytes[6 + (1 - c.difficulty)] = 50;  // the other difficulty never counts
        u.m_saveDue = c.saveDue;
        u.m_returnLevel = c.returnBefore;

        Outcome o = RunStartNextLevel();

        EXPECT_EQ(u.GetCurrentLevel(), c.next);
        if (c.state == kAnyGadget)
            EXPECT_TRUE(IsGadgetState(o.state)) << o.state;
        else
            EXPECT_EQ(o.state, c.state);
        EXPECT_EQ(o.saves, c.saves);
        EXPECT_EQ(u.m_returnLevel, c.returnAfter);
        EXPECT_EQ(u.GetMaxLevel(), c.bestAfter);
        if (c.life == 0 || c.noFirstTryRight) {
            EXPECT_EQ(u.GetLife(), u.GetMaxLife());
            EXPECT_EQ(u.GetSpecial(), 0);
        } else {
            EXPECT_EQ(u.GetSpecial(), 7);
        }
    }
}

TEST_F(Progression, StartingALevelSetsStoryPlay) {
    gGlobalUser.m_playMode = GlobalUser::kPlayModePractice;
    gGlobalUser.SetCurrentLevel(6);
    RunStartNextLevel();  // into its Gadget: the mode stays
    EXPECT_EQ(gGlobalUser.m_playMode, GlobalUser::kPlayModePractice);
    EXPECT_EQ(gGlobalUser.m_usePYL, 1);
    gGlobalUser.SetCurrentLevel(5);
    RunStartNextLevel();
    EXPECT_EQ(gGlobalUser.m_playMode, GlobalUser::kPlayModeStory);
}

TEST_F(Progression, AFixedSeedGivesTheDocumentedGadgetWithItsTutorialFirst) {
    // The Gadget of each draw of Math::Rand(5).
    const int gadgetOfDraw[5] = {8, 9, 10, 13, 12};
    const u8 tutorialOf[14] = {0, 0, 0, 0, 0, 0, 0, 0, 35, 36, 37, 0, 38, 34};
    std::set<u32> drawsSeen;
    for (u64 seed = 1; drawsSeen.size() < 5 && seed < 1000; ++seed) {
        gGlobalUser = GlobalUser();
        gCurManager = CurManager();
        // The curriculum moves on to the next subject first; whatever it
        // draws for that, a copy of it shows.
        CurManager dryRun = gCurManager;
        Math::s_randContext.x = seed;
        dryRun.CanChangeQuestionType(true);
        dryRun.NextLessonType();
        u64 x = Math::s_randContext.x;
        u32 draw = NextDraw(x, 5);
        if (!drawsSeen.insert(draw).second)
            continue;
        SCOPED_TRACE("seed " + std::to_string(seed) + " draw " + std::to_string(draw));
        const int gadget = gadgetOfDraw[draw];

        gGlobalUser.SetCurrentLevel(7);
        Math::s_randContext.x = seed;
        Outcome first = RunStartNextLevel();
        // Progression itself makes exactly one draw.
        EXPECT_EQ(Math::s_randContext.x, x);
        EXPECT_EQ(first.state, 15);  // its tutorial cut-scene
        EXPECT_EQ(gGlobalUser.GetGadgetTutorial(), tutorialOf[gadget]);
        EXPECT_TRUE(gGlobalUser.PlayedGadgetTutorial(gadget));
        EXPECT_EQ(gGlobalUser.GetCurrentLevel(), 39);
        EXPECT_EQ(gCurManager.GetCurType(), 1);  // the curriculum moved on a subject

        // The same draw again: the tutorial was played, the Gadget starts.
        gGlobalUser.QueueGadgetTutorial(0);
        gGlobalUser.SetCurrentLevel(7);
        gCurManager = CurManager();
        Math::s_randContext.x = seed;
        Outcome second = RunStartNextLevel();
        EXPECT_EQ(second.state, gadget);
        EXPECT_EQ(gGlobalUser.GetGadgetTutorial(), 0);
    }
    EXPECT_EQ(drawsSeen.size(), 5u);
}
