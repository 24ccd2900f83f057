// The engine services the shell starts: memory, the fatal error path, debug
// print, sleep counting, the frame profiler, the display-list arena and the
// entity root.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AmbrelOS.h"
#include "ColorBarProfiler.h"
#include "DebugPrint.h"
#include "DynamicDL.h"
#include "EntityManager.h"
#include "Memory.h"
#include "MemoryManager.h"
#include "Panic.h"
#include "Sleep.h"

using ::testing::ExitedWithCode;

// ---- Memory ------------------------------------------------------------------

TEST(Memory, FixedAnswersAndTheHeapEndFlag) {
    // The block stays allocated while the two counts are read, and they still give their fixed
    // numbers.
    void* p = Memory::Alloc(100);
    EXPECT_EQ(Memory::GetHeapFreeListCount(), 123456u);
    EXPECT_EQ(Memory::GetHeapUsedListCount(), 12345u);
    Memory::Free(p);
    Memory::MemState state;
    Memory::GetMemState(&state);
    const u32 expected[5] = {0x800000, 128, 0x800000, 8192, 128};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(state.values[i], expected[i]) << "value " << i;

    // The flag is stored inverted: bit 0 of g_allocFlags is set when the heap end is not the top.
    // The swap then turns false into true, and the last call leaves the bit clear.
    Memory::SetUseHeapEndTop(false);
    EXPECT_EQ(g_allocFlags & 1u, 1u);
    EXPECT_FALSE(Memory::GetUseHeapEndTop());
    Memory::SwapHeapEndUse();
    EXPECT_TRUE(Memory::GetUseHeapEndTop());
    Memory::SetUseHeapEndTop(true);
    EXPECT_EQ(g_allocFlags & 1u, 0u);
}

// Gives each test a fresh heap over a 4096-byte region inside the fixture. The region is aligned
// to 32 bytes, so the tests can state exact block addresses as offsets from its start.
class MemoryManagerTest : public ::testing::Test {
protected:
    void SetUp() override { heap.init(region, sizeof region); }
    MemoryManager::State State() {
        MemoryManager::State s;
        heap.getState(&s);
        return s;
    }
    alignas(32) u8 region[4096];
    MemoryManager heap;
};

TEST_F(MemoryManagerTest, SmallAllocationTakesOneBlockAtTheStart) {
    void* p = heap.alloc(1, 0);
    EXPECT_EQ(p, region + 32);
    MemoryManager::State s = State();
    EXPECT_EQ(s.usedBlocks, 1u);
    // One byte is rounded up to 32, and 32 for the header and 32 more make 96. The free block
    // keeps the rest, 4096 - 96 = 4000.
    EXPECT_EQ(s.totalUsed, 96u);  // 32 for the data, the header, one more unit
    EXPECT_EQ(s.freeBlocks, 1u);
    EXPECT_EQ(s.totalFree, 4000u);
    heap.walkMemList();
}

TEST_F(MemoryManagerTest, AllocationFromTheTopTakesTheRegionsEnd) {
    void* p = heap.alloc(64, MemoryManager::kAllocFromTop);
    // The block takes 64 + 32 + 32 = 128 bytes, so it starts at offset 3968. Its data follows the
    // 32-byte header, at offset 4000.
    EXPECT_EQ(p, region + 4096 - 128 + 32);
    heap.walkMemList();
}

TEST_F(MemoryManagerTest, FreeingNeighboursInEitherOrderLeavesOneFreeBlock) {
    for (int order = 0; order < 2; ++order) {
        // Sets the heap up again over the same region, so the second order does not start from
        // what the first one left.
        SetUp();
        void* a = heap.alloc(40, 0);
        void* b = heap.alloc(40, 0);
        heap.free(order ? b : a);
        heap.free(order ? a : b);
        MemoryManager::State s = State();
        // One free block of the full 4096 bytes shows that the neighbours were merged and the
        // header space came back too, whichever was freed first.
        EXPECT_EQ(s.freeBlocks, 1u) << "order " << order;
        EXPECT_EQ(s.totalFree, 4096u) << "order " << order;
        EXPECT_EQ(s.usedBlocks, 0u) << "order " << order;
        heap.walkMemList();
    }
}

TEST_F(MemoryManagerTest, FatalMisuse) {
    void* p = heap.alloc(10, 0);
    heap.free(p);
    // Each EXPECT_EXIT statement runs in a child process, so the heap here stays as it was after
    // the first free, and the next check starts from the same state.
    EXPECT_EXIT(heap.free(p), ExitedWithCode(1), "Attempt to free invalid pointer \\(.*\\) \\(use MEMDEBUG");
    EXPECT_EXIT(heap.free(nullptr), ExitedWithCode(1), "Attempt to free NULL pointer");
    // The message gives the rounded size: 5000 goes up to the next multiple of 32, 157 * 32 =
    // 5024, which is more than the whole region.
    EXPECT_EXIT(heap.alloc(5000, 0), ExitedWithCode(1), "Out of memory trying to allocate 5024 bytes");
}

// ---- Fatal errors and debug print -----------------------------------------

TEST(Panic, AssertionMessageNamesPathLineAndExpression) {
    EXPECT_EXIT(PanicUnless(false, "kresh/src/File.cpp", 81, "m_bIsOpen"), ExitedWithCode(1),
                "^kresh/src/File.cpp, 81: m_bIsOpen\n$");
    EXPECT_EXIT(Panic("ready message"), ExitedWithCode(1), "ready message");
}

TEST(Panic, OverlongMessageIsCutAndStillEndsTheRun) {
    std::string huge(10000, 'x');
    // The pattern is anchored at both ends, so one character more or less than 6143 fails, as does
    // any text added after the cut.
    EXPECT_EXIT(Panicf("%s", huge.c_str()), ExitedWithCode(1), "^x{6143}$");
}

namespace {
// Global because the output hook is a plain function pointer and cannot carry a capture.
std::vector<std::string> g_printed;
void RecordPrint(const char* text) { g_printed.push_back(text); }
}  // namespace

TEST(DebugPrint, OnlyChannels0And1And4ReachTheOutputHook) {
    // The hook is shared by the whole process, so it is kept here and put back before the checks.
    void (*saved)(const char*) = OS_PutString;
    OS_PutString = RecordPrint;
    g_printed.clear();
    for (u32 channel = 0; channel < kDebugChannelCount; ++channel)
        Print(channel, std::to_string(channel).c_str());
    // The expected list has no entry for this call: its text does not reach the hook, although
    // plain Print on channel 0 does.
    Printf(0, "formatted %d", 1);
    OS_PutString = saved;
    EXPECT_EQ(g_printed, (std::vector<std::string>{"0", "1", "4"}));
    EXPECT_TRUE(IsOutputChannelEnabled(4));
    EXPECT_FALSE(IsOutputChannelEnabled(3));
}

// ---- Sleep ------------------------------------------------------------------

TEST(Sleep, CountsFramesWhileSleepIsForbidden) {
    Sleep::Init();
    Sleep::DisableSleep();
    std::vector<u32> counts;
    for (int i = 0; i < 3; ++i) {
        Sleep::Update();
        counts.push_back(Sleep::g_consecutiveDisabledTicks);
    }
    // Enabling alone does not clear the count. It is read after one more Update, which gives the
    // final 0.
    Sleep::EnableSleep();
    Sleep::Update();
    counts.push_back(Sleep::g_consecutiveDisabledTicks);
    EXPECT_EQ(counts, (std::vector<u32>{1, 2, 3, 0}));
    // The one DisableSleep has already been matched, so a further EnableSleep has nothing to undo
    // and is fatal.
    EXPECT_EXIT(Sleep::EnableSleep(), ExitedWithCode(1), "g_sleepDisabledCount > 0");
}

// ---- Frame profiler ------------------------------------------------------------

TEST(ColorBarProfiler, ConstantClockRecordsOnlyTheFramesLastMark) {
    // Kept before Begin, because End flips g_frame between two values with an exclusive or. The
    // marks of this frame must be looked up under the old index.
    const u32 frame = ColorBarProfiler::g_frame;
    ColorBarProfiler::Begin();
    ColorBarProfiler::Push(0x505050, "t", 1, "f");
    ColorBarProfiler::Push(0xA04040, "t", 2, "f");
    ColorBarProfiler::Pop("t", 3, "f");
    ColorBarProfiler::Pop("t", 4, "f");
    ColorBarProfiler::End();
    // Two pushes and two pops leave a count of 1, not 4, when the clock does not move between
    // them.
    EXPECT_EQ(ColorBarProfiler::g_colorMarkCounts[frame], 1u);
    EXPECT_EQ(ColorBarProfiler::g_frame, frame ^ 1u);
}

TEST(ColorBarProfiler, UnbalancedUseIsFatal) {
    // The misuse happens in a child process, so the profiler here is not left in the middle of a
    // frame for the next check.
    EXPECT_EXIT(
        {
            ColorBarProfiler::Begin();
            ColorBarProfiler::Begin();
        },
        ExitedWithCode(1), "!g_bProfiling");
    EXPECT_EXIT(
        {
            ColorBarProfiler::Begin();
            ColorBarProfiler::Push(1, "t", 1, "f");
            ColorBarProfiler::End();
        },
        ExitedWithCode(1), "g_stackSize == 0");
    // The loop runs to kMaxStackSize inclusive, one push more than the stack holds. The file, line
    // and function given to Push are the ones the assertion message reports, not the place of the
    // check inside the profiler.
    EXPECT_DEATH(
        {
            ColorBarProfiler::Begin();
            for (u32 i = 0; i <= ColorBarProfiler::kMaxStackSize; ++i)
                ColorBarProfiler::Push(1, "kresh/src/Game.cpp", 187, "void Game::Loop()");
        },
        "kresh/src/Game.cpp:187: void Game::Loop\\(\\): Assertion `ColorBarProfiler::g_stackSize < "
        "ColorBarProfiler::kMaxStackSize' failed");
    EXPECT_DEATH(
        {
            ColorBarProfiler::Begin();
            ColorBarProfiler::Pop("kresh/src/Game.cpp", 211, "void Game::Loop()");
        },
        "Assertion `ColorBarProfiler::g_stackSize > 0' failed");
}

// ---- Display-list arena -----------------------------------------------------

TEST(DynamicDL, ListsFollowEachOtherInTheArenaUntilTheFrameEmptiesIt) {
    InitDynamicDLs(0x10000);
    GXDLInfo info;
    BeginDynamicDL(&info);
    EXPECT_EQ(reinterpret_cast<u8*>(info.bottom), g_pBuffers);
    G3B_Direct1(&info, 0x10, 3);  // one command with one parameter
    EndDynamicDL(&info);
    const u32 used = g_totalUsed;
    EXPECT_GT(used, 0u);
    EXPECT_EQ(used % 4, 0u);
    BeginDynamicDL(&info);
    // The second list starts exactly where the first one ended, so the arena offset moves on when
    // a list is ended.
    EXPECT_EQ(reinterpret_cast<u8*>(info.bottom), g_pBuffers + used);
    EndDynamicDL(&info);
    EXPECT_EQ(g_totalUsed, used) << "an empty list takes no room";
    ResetDynamicDLs();
    EXPECT_EQ(g_totalUsed, 0u);
    ShutdownDynamicDLs();
    EXPECT_EQ(g_pBuffers, nullptr);
}

// ---- Entity root ------------------------------------------------------------

TEST(EntityManager, FactoryChecks) {
    // The order matters: destroying is fatal while no factory exists, and creating a second one is
    // fatal only after the Create2DFactory(1) below.
    EXPECT_EXIT(EntityManager::Destroy2DFactory(), ExitedWithCode(1),
                "^kresh/src/EntityManager, 165: s_entity2DTypeCount\n$");
    EXPECT_EXIT(EntityManager::Create2DFactory(0), ExitedWithCode(1),
                "^kresh/src/EntityManager, 158: entity2DTypeCount\n$");
    EntityManager::Create2DFactory(1);
    // The factory has room for one type, but its creator slot starts out empty.
    EXPECT_EQ(EntityManager::g_entityFactory2D.GetCreator(0), nullptr);
    EXPECT_EXIT(EntityManager::Create2DFactory(1), ExitedWithCode(1),
                "^kresh/src/EntityManager, 154: !s_entity2DTypeCount\n$");
    EntityManager::Destroy2DFactory();
    EXPECT_EQ(EntityManager::g_entityFactory2D.GetTypeCount(), 0u);
}

namespace {
// A child that kills itself during its parent's update pass. The death count lives outside the
// object, since the object is gone when the test reads it.
class SelfKilling : public Entity {
public:
    explicit SelfKilling(int* deaths) : m_deaths(deaths) {}
    ~SelfKilling() override { ++*m_deaths; }
    void Update() override { Kill(); }
    int* m_deaths;
};
class Counting : public Entity {
public:
    void Update() override { ++updates; }
    int updates = 0;
};
}  // namespace

TEST(EntityManager, TreeDeletesOnlyDynamicKilledChildren) {
    int deaths = 0;
    Entity root;
    // These two live on the stack, so the tree must never delete them. The self-killing child sits
    // between them to show that the pass survives losing its current child.
    Counting first, last;
    root.AddChild(&first);
    root.AddChild(new SelfKilling(&deaths));
    root.AddChild(&last);
    root.UpdateChildren();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(root.GetChildCount(), 2u);
    EXPECT_EQ(last.updates, 1) << "the pass goes on after a deletion";

    Entity other;
    // Adding a child that already has a parent moves it: root drops from 2 children to 1.
    other.AddChild(&first);
    EXPECT_EQ(root.GetChildCount(), 1u);
    EXPECT_EQ(first.GetParent(), &other);
    other.RemoveChild(&first);
    // Only detaches last, which is on the stack and can still be asked for its parent afterwards.
    root.DestroyChildren();
    EXPECT_EQ(root.GetChildCount(), 0u);
    EXPECT_EQ(last.GetParent(), nullptr);
}
