// Card backup over the tests' copy of the port: the test picks each card
// result and completes each request itself.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "AmbrelCARD.h"
#include "CardBackup.h"
#include "Lookup2.h"
#include "Sleep.h"

namespace {

const u32 kSize = 256;

void Complete() {
    const CARDTestRequest r = CARDTest_LastRequest();
    r.callback(r.arg);
}

// What the card holds; copied into the image by a read.
u8 s_card[kSize];

void ReadFromCardAndVerify() {
    const CARDTestRequest r = CARDTest_LastRequest();
    ASSERT_EQ(r.reqType, 6);
    memcpy(CardBackup::ResolveBuffer(r.dst), s_card + r.src, r.len);
    Complete();  // the read
    ASSERT_EQ(CARDTest_LastRequest().reqType, 9);
    Complete();  // the verify
}

class Card : public testing::Test {
protected:
    void SetUp() override {
        CARDTest_Reset();
        CARDTest_SetTotalSize(kSize);
        memset(s_card, 0, sizeof(s_card));
    }
    void TearDown() override { CARDTest_Reset(); }

    // The card holds a signed image whose checksum matches, then data
    // changed after it was signed when tamper is set.
    static void SignCard(const char* signature, bool tamper) {
        for (u32 i = 8; i < kSize; ++i)
            s_card[i] = u8(i * 7);
        const u32 hash = Lookup2::Hash(s_card + 8, kSize - 8, 0);
        memcpy(s_card, signature, 4);
        memcpy(s_card + 4, &hash, 4);
        if (tamper)
            s_card[100] ^= 1;
    }
};

TEST_F(Card, SetupChecksSignatureAndChecksum) {
    struct Case {
        const char* what;
        const char* cardSignature;
        bool tamper;
        u32 state;
    };
    // clang-format off
    const Case cases[] = {
        {"signed and intact", "BRNH", false, 0x94000004},
        {"right signature, changed data", "BRNH", true, 0x82008000},
        {"wrong signature, changed data", "XXXX", true, 0x00010000},
        {"wrong signature, intact: the checksum decides", "XXXX", false, 0x94000004},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SignCard(c.cardSignature, c.tamper);
        CARDTest_SetWaitHook(ReadFromCardAndVerify);
        u8* data = CardBackup::Setup(0x1302, "BRNHOLD", false);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(CardBackup::GetBackupState(), c.state);
        EXPECT_EQ(CardBackup::IsSuccessful(), (c.state & 0x04000000) != 0);
        EXPECT_STREQ(CardBackup::GetCardSignature(), std::string(c.cardSignature, 4).c_str());
        EXPECT_EQ(data[0], s_card[8]);
    }
    EXPECT_EQ(Sleep::g_sleepDisabledCount, 0u);
}

TEST_F(Card, ASuccessfulWriteEndsAfterTwoCallbacks) {
    CARDTest_SetWaitHook(ReadFromCardAndVerify);
    u8* data = CardBackup::Setup(0x1001, "BRNH", false);
    ASSERT_NE(data, nullptr);
    data[0] = 42;
    const u32 before = CARDTest_RequestCount();
    CardBackup::WriteBackup();
    EXPECT_FALSE(CardBackup::IsDone());
    EXPECT_EQ(CARDTest_RequestCount(), before + 1);
    EXPECT_EQ(CARDTest_LastRequest().reqType, 8);  // access kind 0
    EXPECT_EQ(CARDTest_LastRequest().retryCount, 10);
    EXPECT_EQ(CARDTest_LastRequest().len, kSize);
    // The image is signed before it goes.
    const u8* image = CardBackup::GetImage();
    EXPECT_EQ(memcmp(image, "BRNH", 4), 0);
    u32 hash;
    memcpy(&hash, image + 4, 4);
    EXPECT_EQ(hash, Lookup2::Hash(image + 8, kSize - 8, 0));
    Complete();
    EXPECT_FALSE(CardBackup::IsDone());
    EXPECT_EQ(CARDTest_LastRequest().reqType, 9);
    Complete();
    EXPECT_TRUE(CardBackup::IsDone());
    EXPECT_TRUE(CardBackup::IsSuccessful());
    EXPECT_EQ(CardBackup::GetBackupState(), 0x94000008u);
    EXPECT_EQ(Sleep::g_sleepDisabledCount, 0u);

    // Access kind 1 writes with request 7; a partial read goes to the
    // user-data offset.
    CardBackup::Setup(0x1402, "BRNH", false);
    CardBackup::WriteBackup();
    EXPECT_EQ(CARDTest_LastRequest().reqType, 7);
    Complete();
    Complete();
    u8 part[4];
    CardBackup::ReadLength(part, 4, 10);
    EXPECT_EQ(CARDTest_LastRequest().src, 18u);
    EXPECT_EQ(CardBackup::ResolveBuffer(CARDTest_LastRequest().dst), part);
    Complete();
    Complete();
    EXPECT_EQ(CardBackup::GetBackupState(), 0x94000004u);
}

TEST_F(Card, ACardErrorInTheVerifyPassEndsTheOperation) {
    CARDTest_SetWaitHook(ReadFromCardAndVerify);
    ASSERT_NE(CardBackup::Setup(0x1001, "BRNH", false), nullptr);
    CardBackup::WriteBackup();
    Complete();
    CARDTest_SetResultCode(4);
    Complete();
    EXPECT_TRUE(CardBackup::IsDone());
    EXPECT_EQ(CardBackup::GetBackupState(), 0x82100000u);
    EXPECT_FALSE(CardBackup::IsSuccessful());
    EXPECT_EQ(Sleep::g_sleepDisabledCount, 0u);
}

TEST_F(Card, SetupRefusesWhatItCannotServe) {
    CARDTest_SetIdentifyResult(FALSE);
    EXPECT_EQ(CardBackup::Setup(0x1001, "BRNH", false), nullptr);
    CARDTest_SetIdentifyResult(TRUE);
    // No access kind: its transfers would never finish.
    EXPECT_EQ(CardBackup::Setup(0x1403, "BRNH", false), nullptr);
    // Too small for the signature and checksum.
    CARDTest_SetTotalSize(7);
    EXPECT_EQ(CardBackup::Setup(0x1001, "BRNH", false), nullptr);
    CARDTest_SetTotalSize(8);
    CARDTest_SetWaitHook(Complete);
    EXPECT_NE(CardBackup::Setup(0x1001, "BRNH", false), nullptr);
    EXPECT_EQ(CardBackup::GetLength(), 8u);
}

}  // namespace
