// Memory copy and fill, and the intrusive list.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <vector>

#include "AmbrelMI.h"
#include "FakeNNSList.h"

namespace {

// Compares the MI memory routines byte for byte with a prepared image of the destination, then
// drives an intrusive list through a script of operations. Each memory case gets fresh patterned
// buffers, so those cases do not depend on each other. The list steps share one list, so each
// expected order builds on the steps before it. Buffers hold 160 bytes, which leaves 32 bytes
// behind the largest block copy, 128, to reveal an overrun.
constexpr int kBuf = 160;

// Bytes expected in dest from offset on. They are copied into a kBuf-sized image, so offset plus
// length must not exceed kBuf.
struct Patch {
    int offset;
    std::vector<u8> bytes;
};

TEST(MemoryCopy, CopiesAndFillsTouchExactlyTheirBytes) {
    // dest starts as 0, 1, 2, ...; src as 0xA0 + i mod 256. Each case names the
    // bytes of dest it must change; everything else must stay.
    struct Case {
        const char* what;
        // Sizes are in bytes for the 16-bit and 32-bit routines too, and a partial unit at the end
        // is left out: 5 bytes with 16-bit units copy 4. Argument order differs: the CpuClear
        // calls take the value before the destination, the fills take the destination first.
        std::function<void(const u8* src, u8* dest)> op;
        std::vector<Patch> patches;
    } cases[] = {
        {"MIi_CpuCopy16",
         [](const u8* s, u8* d) { MIi_CpuCopy16(s, d + 2, 6); },
         {{2, {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5}}}},
        {"MIi_CpuCopy16 whole units only",
         [](const u8* s, u8* d) { MIi_CpuCopy16(s, d, 5); },
         {{0, {0xA0, 0xA1, 0xA2, 0xA3}}}},
        {"MIi_CpuCopy32",
         [](const u8* s, u8* d) { MIi_CpuCopy32(s + 4, d, 8); },
         {{0, {0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB}}}},
        {"MIi_CpuCopyFast", [](const u8* s, u8* d) { MIi_CpuCopyFast(s, d, 4); }, {{0, {0xA0, 0xA1, 0xA2, 0xA3}}}},
        {"MI_CpuCopy8 unaligned", [](const u8* s, u8* d) { MI_CpuCopy8(s + 1, d + 3, 3); }, {{3, {0xA1, 0xA2, 0xA3}}}},
        {"MI_DmaCopy16 ignores the channel",
         [](const u8* s, u8* d) { MI_DmaCopy16(3, s, d, 4); },
         {{0, {0xA0, 0xA1, 0xA2, 0xA3}}}},
        {"MI_DmaCopy32", [](const u8* s, u8* d) { MI_DmaCopy32(1, s, d + 4, 4); }, {{4, {0xA0, 0xA1, 0xA2, 0xA3}}}},
        {"MIi_CpuClear16",
         [](const u8*, u8* d) { MIi_CpuClear16(0x1234, d, 6); },
         {{0, {0x34, 0x12, 0x34, 0x12, 0x34, 0x12}}}},
        {"MIi_CpuClear32",
         [](const u8*, u8* d) { MIi_CpuClear32(0xDEADBEEF, d + 1, 8); },
         {{1, {0xEF, 0xBE, 0xAD, 0xDE, 0xEF, 0xBE, 0xAD, 0xDE}}}},
        {"MIi_CpuClearFast", [](const u8*, u8* d) { MIi_CpuClearFast(0x01020304, d, 4); }, {{0, {4, 3, 2, 1}}}},
        {"MI_DmaFill16", [](const u8*, u8* d) { MI_DmaFill16(2, d, 0xBEEF, 2); }, {{0, {0xEF, 0xBE}}}},
        {"MI_DmaFill32", [](const u8*, u8* d) { MI_DmaFill32(0, d, 0xCAFEF00D, 4); }, {{0, {0x0D, 0xF0, 0xFE, 0xCA}}}},
        {"MI_CpuFill8", [](const u8*, u8* d) { MI_CpuFill8(d + 5, 0x5A, 3); }, {{5, {0x5A, 0x5A, 0x5A}}}},
        {"size 0",
         [](const u8* s, u8* d) {
             // Dest begins 0, 1, 2, 3, so a single unit written by any of these three calls would
             // differ from it.
             MIi_CpuCopy32(s, d, 0);
             MIi_CpuClear16(0xFFFF, d, 0);
             MI_CpuFill8(d, 0xFF, 0);
         },
         {}},
        {"asynchronous transfers do nothing",
         [](const u8* s, u8* d) {
             // The expected patch list is empty, so dest must stay as it was. The source bytes
             // from 0xA0 up and the all-ones fills differ from dest's first 16 bytes, so even one
             // byte written would show.
             MI_DmaCopy32Async(0, s, d, 16, nullptr, nullptr);
             MI_DmaFill32Async(0, d, 0xFFFFFFFF, 16, nullptr, nullptr);
             MI_DmaCopy16Async(0, s, d, 16, nullptr, nullptr);
             MI_DmaFill16Async(0, d, 0xFFFF, 16, nullptr, nullptr);
             MI_DmaSend32(0, s, d, 16);
             MIi_CpuSend16(s, d, 16);
         },
         {}},
        // Forward unit by unit: an overlapping copy to a higher address repeats
        // the first unit instead of moving the block.
        {"overlapping forward copy", [](const u8*, u8* d) { MIi_CpuCopy16(d, d + 2, 6); }, {{2, {0, 1, 0, 1, 0, 1}}}},
    };

    // An ASSERT in a lambda returns from the lambda only, so a failing case stops its own
    // comparison and the remaining cases still run.
    auto run = [](const char* what, const std::function<void(const u8*, u8*)>& op, const std::vector<Patch>& patches) {
        u8 src[kBuf], dest[kBuf], want[kBuf];
        for (int i = 0; i < kBuf; ++i) {
            // Wraps after 0xFF: index 95 holds 0xFF and index 96 holds 0. Source and dest always
            // differ at the same index, by 0xA0 modulo 256, so a copy to the same offset cannot go
            // unnoticed.
            src[i] = static_cast<u8>(0xA0 + i);
            dest[i] = want[i] = static_cast<u8>(i);
        }
        for (const Patch& p : patches)
            std::memcpy(want + p.offset, p.bytes.data(), p.bytes.size());
        op(src, dest);
        // Walks the whole buffer and not just the patches, which is what catches a write before or
        // after the intended range.
        for (int i = 0; i < kBuf; ++i)
            ASSERT_EQ(dest[i], want[i]) << what << ": byte " << i;
    };
    for (const Case& c : cases)
        run(c.what, c.op, c.patches);

    // The fixed-size block copies and clears.
    struct Block {
        const char* what;
        std::function<void(const u8*, u8*)> op;
        // Exact number of bytes the routine must touch, starting at offset 0.
        int size;
        bool zero;
    } blocks[] = {
        {"MI_Copy16B", [](const u8* s, u8* d) { MI_Copy16B(s, d); }, 16, false},
        {"MI_Copy32B", [](const u8* s, u8* d) { MI_Copy32B(s, d); }, 32, false},
        {"MI_Copy36B", [](const u8* s, u8* d) { MI_Copy36B(s, d); }, 36, false},
        {"MI_Copy48B", [](const u8* s, u8* d) { MI_Copy48B(s, d); }, 48, false},
        {"MI_Copy64B", [](const u8* s, u8* d) { MI_Copy64B(s, d); }, 64, false},
        {"MI_Copy128B", [](const u8* s, u8* d) { MI_Copy128B(s, d); }, 128, false},
        {"MI_Zero32B", [](const u8*, u8* d) { MI_Zero32B(d); }, 32, true},
        {"MI_Zero36B", [](const u8*, u8* d) { MI_Zero36B(d); }, 36, true},
        {"MI_Zero48B", [](const u8*, u8* d) { MI_Zero48B(d); }, 48, true},
        {"MI_Zero64B", [](const u8*, u8* d) { MI_Zero64B(d); }, 64, true},
    };
    // Turns each block into a single patch at offset 0 and reuses run, so the bytes from b.size up
    // to kBuf are checked to be untouched.
    for (const Block& b : blocks) {
        std::vector<u8> bytes(b.size);
        for (int i = 0; i < b.size; ++i)
            bytes[i] = b.zero ? 0 : static_cast<u8>(0xA0 + i);
        run(b.what, b.op, {{0, bytes}});
    }
}

TEST(MemoryCopy, Clear32FillsAWholeTable) {
    // 1024 bytes are 256 words of 4; the 257th word is a guard that must keep its old value.
    std::vector<u32> table(257, 0x11111111);
    MIi_CpuClear32(0xC0, table.data(), 1024);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(table[i], 0xC0u) << i;
    EXPECT_EQ(table[256], 0x11111111u) << "one word past the 1024 bytes";
}

// A rejected source ends the process with code 3, so those calls sit in EXPECT_EXIT, which runs
// them in a child process. The accepted calls run directly and pass simply by returning.
TEST(MemoryCopy, Dma0SourceCheckEndsOnlyForForbiddenRegions) {
    // Allowed: main memory, and any source on another channel.
    MIi_CheckDma0SourceAddress(0, 0x02000000, 0x100, MI_DMA_SRC_INC);
    // Counting down 0x100 bytes from 0x02000100 ends at 0x02000000, still inside main memory.
    MIi_CheckDma0SourceAddress(0, 0x02000100, 0x100, MI_DMA_SRC_DEC);
    // The same 0x04000000 source that ends the process on channel 0 below is accepted on channel
    // 1.
    MIi_CheckDma0SourceAddress(1, 0x04000000, 0x100, MI_DMA_SRC_INC);
    MIi_CheckDma0SourceAddress(0, 0x07FFFFF0, 0x100, MI_DMA_SRC_FIX);  // a fixed source never moves
    EXPECT_EXIT(MIi_CheckDma0SourceAddress(0, 0x04000000, 4, MI_DMA_SRC_INC), ::testing::ExitedWithCode(3), "");
    EXPECT_EXIT(MIi_CheckDma0SourceAddress(0, 0x08000000, 4, MI_DMA_SRC_INC), ::testing::ExitedWithCode(3), "");
    // The start is still in 0x07, but 0x07FFFFF0 + 0x20 = 0x08000010, so checking only the start
    // address would miss it.
    EXPECT_EXIT(MIi_CheckDma0SourceAddress(0, 0x07FFFFF0, 0x20, MI_DMA_SRC_INC), ::testing::ExitedWithCode(3), "")
        << "the end of the transfer reaches 0x08";
    // Here 0x05000010 - 0x20 = 0x04FFFFF0: the direction decides which end has to be checked.
    EXPECT_EXIT(MIi_CheckDma0SourceAddress(0, 0x05000010, 0x20, MI_DMA_SRC_DEC), ::testing::ExitedWithCode(3), "")
        << "counting down from 0x05 reaches the I/O region";
}

// ---- The intrusive list ----------------------------------------------------

struct Item {
    int id;
    double pad;  // keeps the link away from offset 0
    // The list holds pointers to whole items and reaches this member by the byte offset given at
    // initialisation. At offset 0 a routine that ignored the offset would still pass.
    NNSFndLink link;
};

TEST(IntrusiveList, OperationsKeepBothDirectionsAndTheCount) {
    Item items[8];
    for (int i = 0; i < 8; ++i) {
        items[i].id = i;
        items[i].link = {&items[7], &items[7]};  // garbage the list must overwrite
    }
    NNSFndList list;
    // Filled with wrong values first, so the checks below show that initialisation really resets
    // the list.
    list.headObject = list.tailObject = &items[3];
    list.numObjects = 99;
    NNS_FndInitList(&list, offsetof(Item, link));
    ASSERT_EQ(list.headObject, nullptr);
    ASSERT_EQ(list.tailObject, nullptr);
    ASSERT_EQ(list.numObjects, 0);
    ASSERT_EQ(list.offset, offsetof(Item, link));

    enum Op { Append, Prepend, Insert, Remove };
    struct Step {
        Op op;
        int object;
        int target;  // Insert only; -1 is null
        // Full order, head to tail, after this step. Steps build on each other, so adding or
        // moving one changes the expectations that follow.
        std::vector<int> want;
    } steps[] = {
        {Append, 1, 0, {1}},
        {Append, 2, 0, {1, 2}},
        {Prepend, 0, 0, {0, 1, 2}},
        {Insert, 5, 2, {0, 1, 5, 2}},
        {Insert, 6, 0, {6, 0, 1, 5, 2}},      // before the head: a prepend
        {Insert, 7, -1, {6, 0, 1, 5, 2, 7}},  // null target: an append
        {Remove, 5, 0, {6, 0, 1, 2, 7}},
        {Remove, 6, 0, {0, 1, 2, 7}},  // the head
        {Remove, 7, 0, {0, 1, 2}},     // the tail
        {Remove, 1, 0, {0, 2}},        // the middle of three
        {Remove, 0, 0, {2}},
        {Remove, 2, 0, {}},
        {Prepend, 4, 0, {4}},  // prepend to an empty list
        {Insert, 3, 4, {3, 4}},
    };
    for (const Step& s : steps) {
        Item* obj = &items[s.object];
        switch (s.op) {
        case Append:
            NNS_FndAppendListObject(&list, obj);
            break;
        case Prepend:
            NNS_FndPrependListObject(&list, obj);
            break;
        case Insert:
            // The object goes in front of the target: inserting 5 at target 2 turns 0, 1, 2 into
            // 0, 1, 5, 2.
            NNS_FndInsertListObject(&list, s.target < 0 ? nullptr : &items[s.target], obj);
            break;
        case Remove:
            NNS_FndRemoveListObject(&list, obj);
            // Removal must also clear the item's own links, so that it no longer points into the
            // list.
            EXPECT_EQ(obj->link.prevObject, nullptr) << "removed " << s.object;
            EXPECT_EQ(obj->link.nextObject, nullptr) << "removed " << s.object;
            break;
        }
        const std::string where = "after step on " + std::to_string(s.object);
        std::vector<int> forward, backward, nth;
        // Passing null asks for the first object, and a null result marks the end.
        for (void* p = NNS_FndGetNextListObject(&list, nullptr); p != nullptr; p = NNS_FndGetNextListObject(&list, p))
            forward.push_back(static_cast<Item*>(p)->id);
        // Starts at the tail and puts each id in front, so the result reads head to tail and
        // compares with the same want. A broken prev link shows here even if the forward walk is
        // right.
        for (void* p = NNS_FndGetPrevListObject(&list, nullptr); p != nullptr; p = NNS_FndGetPrevListObject(&list, p))
            backward.insert(backward.begin(), static_cast<Item*>(p)->id);
        for (u16 n = 0; n < s.want.size(); ++n) {
            void* p = NNS_FndGetNthListObject(&list, n);
            // No item has id -1, so a failed lookup appears as a mismatch instead of a null
            // dereference.
            nth.push_back(p ? static_cast<Item*>(p)->id : -1);
        }
        EXPECT_EQ(forward, s.want) << where;
        EXPECT_EQ(backward, s.want) << where;
        EXPECT_EQ(nth, s.want) << where;
        // The index equal to the count is the first one out of range; for the emptied list that is
        // index 0.
        EXPECT_EQ(NNS_FndGetNthListObject(&list, static_cast<u16>(s.want.size())), nullptr) << where;
        EXPECT_EQ(list.numObjects, s.want.size()) << where;
        // The two ends are checked directly as well; both must be null once the last item is gone.
        EXPECT_EQ(list.headObject, s.want.empty() ? nullptr : &items[s.want.front()]) << where;
        EXPECT_EQ(list.tailObject, s.want.empty() ? nullptr : &items[s.want.back()]) << where;
    }
}

}  // namespace
