// VBlank transfer queues: transfer buffers by size and lifetime, queued
// copies at the vertical blank, the queue limit.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "EngineTestSupport.h"
#include "GfxRegs.h"
#include "VBlankDma.h"

using namespace enginetest;

namespace {

class VBlankDmaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetMachine();
        VBlankDma::Init();
        VBlankDma::BeginFrame();
    }
    void TearDown() override { VBlankDma::BeginFrame(); }
};

TEST_F(VBlankDmaTest, SmallBuffersShareTheStaticBufferLargeOnesComeFromTheHeap) {
    u8* a = static_cast<u8*>(VBlankDma::GetTransferBuffer(1));
    u8* b = static_cast<u8*>(VBlankDma::GetTransferBuffer(1));
    EXPECT_TRUE(VBlankDma::IsStaticBuffer(a));
    EXPECT_EQ(b - a, 4) << "sizes round up to 4";
    VBlankDma::BeginFrame();

    // Sixteen 500-byte buffers fill the static buffer to 8000 bytes; the
    // seventeenth does not fit.
    u8* first = static_cast<u8*>(VBlankDma::GetTransferBuffer(500));
    for (int i = 1; i < 16; ++i) {
        u8* p = static_cast<u8*>(VBlankDma::GetTransferBuffer(500));
        ASSERT_TRUE(VBlankDma::IsStaticBuffer(p)) << "call " << i + 1;
        EXPECT_EQ(p - first, 500 * i);
    }
    void* seventeenth = VBlankDma::GetTransferBuffer(500);
    EXPECT_FALSE(VBlankDma::IsStaticBuffer(seventeenth));
    EXPECT_EQ(VBlankDma::GetHeapBlockCount(), 1u);
    VBlankDma::BeginFrame();

    void* big = VBlankDma::GetTransferBuffer(512);
    EXPECT_FALSE(VBlankDma::IsStaticBuffer(big));
    // The memory is usable for its whole size (ASan checks the bounds).
    std::memset(big, 0xAB, 512);
}

TEST_F(VBlankDmaTest, HeapBuffersAreFreedByTheNextFrame) {
    for (int i = 0; i < 5; ++i)
        std::memset(VBlankDma::GetTransferBuffer(4096), i, 4096);
    EXPECT_EQ(VBlankDma::GetHeapBlockCount(), 5u);
    VBlankDma::BeginFrame();
    EXPECT_EQ(VBlankDma::GetHeapBlockCount(), 0u);
    // The leak checker of the sanitizer build sees any block left behind.
}

TEST_F(VBlankDmaTest, QueuedCopiesRunAtTheEndedFramesVBlank) {
    std::vector<u8> sprite(64), tiles(32);
    for (u32 i = 0; i < 64; ++i)
        sprite[i] = u8(i + 1);
    for (u32 i = 0; i < 32; ++i)
        tiles[i] = u8(0xF0 | i);
    VBlankDma::ObjTransfer(0, 0x100, sprite.data(), 64);
    VBlankDma::BgTransfer(0, 0x2000, tiles.data(), 32);
    EXPECT_EQ(VBlankDma::GetStandardQueueSize(), 2u);

    g_bFrameEndVBlank = 0;
    VBlankDma::VBlank();
    EXPECT_EQ(HW_OBJ_VRAM[0x100], 0) << "nothing before the frame has ended";

    CommitVBlank();
    EXPECT_EQ(0, std::memcmp(HW_OBJ_VRAM + 0x100, sprite.data(), 64));
    EXPECT_EQ(0, std::memcmp(HW_BG_VRAM + 0x2000, tiles.data(), 32));
    EXPECT_EQ(VBlankDma::GetStandardQueueSize(), 0u);
}

TEST_F(VBlankDmaTest, The129thTransferOfAFrameIsFatal) {
    static u32 word = 0;
    for (int i = 0; i < 128; ++i)
        VBlankDma::ObjTransfer(0, 0, &word, 4);
    EXPECT_EXIT(VBlankDma::BgTransfer(0, 0, &word, 4), ::testing::ExitedWithCode(1),
                "g_standardTransferQueueSize < ARRAY_SIZE\\(g_standardTransferQueue\\)");
    CommitVBlank();
}

TEST_F(VBlankDmaTest, ATransferPastTheEmulatedMemoryIsFatal) {
    static u8 data[64];
    // The sub engine's VRAM is a 32-byte placeholder.
    EXPECT_EXIT(VBlankDma::ObjTransfer(1, 0, data, 64), ::testing::ExitedWithCode(1), "destOffset \\+ size");
    EXPECT_EXIT(VBlankDma::ObjTransfer(0, HW_OBJ_VRAM_SIZE - 32, data, 64), ::testing::ExitedWithCode(1),
                "destOffset \\+ size");
}

}  // namespace
