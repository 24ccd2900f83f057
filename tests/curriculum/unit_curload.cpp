// The curriculum as the save game sets it up: milestones the platform reports
// done lift the starting levels of a new and of a loaded game.
#include <gtest/gtest.h>

#include "CurPlatform.h"
#include "GlobalUser.h"
#include "curriculum/CurManager.h"

using curtest::Platform;

TEST(CurLoad, AGameStartsAtTheMilestonesAlreadyDone) {
    Platform p("en-us", 1);
    ASSERT_TRUE(p.ok());
    p.AddMilestone("M_NEW_MATH(2016)");
    EXPECT_FALSE(gGlobalUser.LoadSaveGame()) << "no save yet: a new game is made and saved";
    EXPECT_EQ(gCurManager.GetLevel(CurManager::kFractions), 1);
    EXPECT_EQ(gCurManager.GetSubLevel(CurManager::kFractions), 1);
    EXPECT_EQ(gCurManager.GetLevel(CurManager::kPlaceValue), 1);
    EXPECT_EQ(gCurManager.GetSubLevel(CurManager::kPlaceValue), 2);

    p.AddMilestone("M_NEW_MATH(1993)");
    EXPECT_TRUE(gGlobalUser.LoadSaveGame());
    EXPECT_EQ(gCurManager.GetLevel(CurManager::kFractions), 1);
    EXPECT_EQ(gCurManager.GetSubLevel(CurManager::kFractions), 2);
    EXPECT_FALSE(gCurManager.IsMilestonePending(CurManager::kFractions)) << "its milestone is done";

    p.AddMilestone("M_NEW_MATH(1995)");
    p.AddMilestone("M_NEW_MATH(2238)");
    EXPECT_TRUE(gGlobalUser.LoadSaveGame());
    EXPECT_EQ(gCurManager.GetLevel(CurManager::kFractions), 3);
    EXPECT_EQ(gCurManager.GetSubLevel(CurManager::kFractions), 2);
    EXPECT_EQ(gCurManager.GetLevel(CurManager::kGeometry), 1);
    EXPECT_EQ(gCurManager.GetSubLevel(CurManager::kGeometry), 1);
    EXPECT_FALSE(gCurManager.IsMilestonePending(CurManager::kGeometry));
    // The first question comes from the set the game starts in.
    const CUR_QUESTION* q = gCurManager.GetCurrentQuestion(CurManager::kFractions);
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q >= g_CurFractions_3_2 && q < g_CurFractions_3_2 + 21);

    gGlobalUser.SaveSaveGame();
    EXPECT_EQ(gGlobalUser.m_saveData.bytes[GlobalUser::kSaveSubjectLevel], 3);
    EXPECT_EQ(gGlobalUser.m_saveData.bytes[GlobalUser::kSaveSubjectSubLevel], 2);
}
