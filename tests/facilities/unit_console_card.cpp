// Card backup over the shipped port, whose card moves no data.
#include <gtest/gtest.h>

#include "CardBackup.h"

namespace {

TEST(CardBackup, SetupOnThisConsoleSeesABlankBackup) {
    u8* data = CardBackup::Setup(0x1302, "BRNH", false);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(CardBackup::GetLength(), 131072u);
    EXPECT_EQ(data, CardBackup::GetImage() + 8);
    // The whole image is there and cleared (ASan checks the far end).
    EXPECT_EQ(data[131072 - 8 - 1], 0);
    EXPECT_TRUE(CardBackup::IsFirstBoot());
    EXPECT_FALSE(CardBackup::IsSuccessful());
    EXPECT_EQ(CardBackup::GetBackupState(), u32(CardBackup::kStateFirstBoot));
    EXPECT_FALSE(CardBackup::ChecksumFailed());
}

TEST(CardBackup, TheResultTable) {
    const u32 expected[] = {0x04000000, 0x82800000, 0x82400000, 0x82200000, 0x82100000,
                            0x82020000, 0x82080000, 0x82040000, 0x82800000};
    for (u32 r = 0; r < 9; ++r)
        EXPECT_EQ(CardBackup::getStateFromResult(u8(r)), expected[r]) << "result " << r;
    EXPECT_EQ(CardBackup::getStateFromResult(255), 0x82800000u);
}

}  // namespace
