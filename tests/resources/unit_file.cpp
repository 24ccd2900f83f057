// The file cache: one read per name, references, preloads and purges, the
// block layout, the names table and the animations' names in it.
#include <cstring>

#include "File.h"
#include "Lookup2.h"
#include "ResourceTestSupport.h"
#include "ResourcesFiles.h"
#include "enemies/EnemyFrames.h"
#include "platformer/AutoStartTypes.h"
#include "platformer/HeroFrames.h"

using namespace restest;

namespace {

u32 Read32(const u8* p) {
    u32 v;
    std::memcpy(&v, p, 4);
    return v;
}

class FileCache : public ResourceTest {};

TEST(Lookup2Hash, MatchesAnIndependentImplementation) {
    // Values from a separate implementation of lookup2 (length-padded form).
    struct Case {
        const char* key;
        u32 hash;
    } cases[] = {{"", 0xbd49d10du}, {"a", 0x29eec818u}, {"types.typ", 0x1fd135a4u}, {"fuzmire_tiles.ts8", 0xe32f4486u}};
    for (const Case& c : cases)
        EXPECT_EQ(Lookup2::Hash(c.key, static_cast<u32>(std::strlen(c.key)), 0), c.hash) << c.key;
    EXPECT_EQ(Lookup2::HashWord(0x12345678u), 0x1d6287deu);
}

TEST_F(FileCache, TwoLoadsReadOnceAndTwoReleasesFree) {
    WriteData("one.bin", Bytes{1, 2, 3});
    void* a = FileManager::Load("one.bin");
    void* b = FileManager::Load("one.bin");
    EXPECT_EQ(a, b);
    EXPECT_EQ(g_counters.opens, 1);
    EXPECT_EQ(FileManager::GetRefCount(a), 2u);
    EXPECT_EQ(FileManager::GetSize(a), 3u);
    EXPECT_EQ(std::memcmp(a, "\x01\x02\x03", 3), 0);
    FileManager::Release(a);
    EXPECT_EQ(FileManager::GetCachedFileCount(), 1u);
    FileManager::Release(b);
    EXPECT_EQ(FileManager::GetCachedFileCount(), 0u);
    FileManager::Release(nullptr);  // ignored
    EXPECT_EQ(g_counters.opens, 1);
}

TEST_F(FileCache, PreloadsStayUnreferencedUntilThePurgePermanentFilesUntilShutdown) {
    WriteData("a", Bytes{7});
    WriteData("p", Bytes{8});
    FileManager::Preload("a");
    void* a = FileManager::Load("a");
    FileManager::Release(a);
    EXPECT_EQ(FileManager::GetRefCount(a), 0u);
    FileManager::Release(a);  // a file without references is left alone
    EXPECT_EQ(FileManager::GetCachedFileCount(), 1u);
    FileManager::LoadPermanent("p");
    void* held = FileManager::Load("p");
    FileManager::PurgePreloads();
    EXPECT_EQ(FileManager::GetCachedFileCount(), 1u);  // "a" went, "p" stays
    EXPECT_EQ(FileManager::GetManagedFile(Lookup2::Hash("a", 1, 0), "a"), nullptr);
    FileManager::Release(held);
    FileManager::PurgePreloads();
    EXPECT_EQ(FileManager::GetCachedFileCount(), 1u);
    FileManager::Shutdown();
    EXPECT_EQ(FileManager::GetCachedFileCount(), 0u);
    EXPECT_EQ(g_counters.opens, 2);
}

TEST_F(FileCache, NamesDifferingInCaseAreSeparateEntries) {
    WriteData("CASE.BIN", Bytes{5});
    void* lower = FileManager::Load("case.bin");  // found through the upper-case retry
    void* mixed = FileManager::Load("Case.bin");
    EXPECT_NE(lower, mixed);
    EXPECT_EQ(g_counters.opens, 2);
    EXPECT_STREQ(FileManager::GetFilename(lower), "case.bin");
    EXPECT_STREQ(FileManager::GetFilename(mixed), "Case.bin");
    EXPECT_STREQ(FileManager::GetFilename(nullptr), "<null>");
    FileManager::Release(lower);
    FileManager::Release(mixed);
}

TEST_F(FileCache, BlocksKeepTheHeaderLayout) {
    // (strlen + 57) >> 5 header blocks: 6 characters give one, 7 give two.
    struct Case {
        const char* name;
        int headerBlocks;
    } cases[] = {{"six.bn", 1}, {"seven.b", 2}, {"a-name-of-forty-characters-long-for-test", 3}};
    for (const Case& c : cases) {
        WriteData(c.name, Bytes{1, 2, 3, 4, 5});
        const u8* data = static_cast<const u8*>(FileManager::Load(c.name));
        EXPECT_EQ(data[-1], c.headerBlocks) << c.name;
        const u8* block = data - 32 * c.headerBlocks;
        EXPECT_EQ(Read32(block + 8), Lookup2::Hash(c.name, static_cast<u32>(std::strlen(c.name)), 0)) << c.name;
        EXPECT_EQ(Read32(block + 12), 1u) << c.name;  // references
        EXPECT_EQ(Read32(block + 16), 5u) << c.name;  // size
        EXPECT_EQ(block[20], c.headerBlocks) << c.name;
        EXPECT_EQ(block[21], 0) << c.name;  // flags
        EXPECT_STREQ(reinterpret_cast<const char*>(block + 24), c.name);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(data) % 8, 0u) << c.name;
        FileManager::Release(data);
    }
}

TEST_F(FileCache, HandlesCountTheirReferences) {
    WriteData("r.lyr", Bytes{1});
    struct R;
    {
        FileRef<R> a = FileManager::MakeRef<R>("r.lyr");
        EXPECT_EQ(FileManager::GetRefCount(a.Get()), 1u);
        FileRef<R> b(a);
        FileRef<R> c;
        EXPECT_TRUE(c.IsNull());
        c = b;
        EXPECT_EQ(FileManager::GetRefCount(a.Get()), 3u);
        c = c;
        EXPECT_EQ(FileManager::GetRefCount(a.Get()), 3u);
        b.Reset();
        EXPECT_EQ(FileManager::GetRefCount(a.Get()), 2u);
    }
    EXPECT_EQ(FileManager::GetCachedFileCount(), 0u);
}

TEST_F(FileCache, AMissingFileIsFatalWithItsName) {
    EXPECT_EXIT(FileManager::Load("nothere.bin"), ::testing::ExitedWithCode(1), "Could not open file \"nothere.bin\"");
}

TEST(ResourceNames, TheGameTableAndItsBounds) {
    SetVostixFilenames(ResourcesFiles);
    EXPECT_STREQ(GetVostixFilename(228), "types.typ");
    EXPECT_STREQ(GetVostixFilename(0), "no file");
    EXPECT_STREQ(GetVostixFilename(245), "temp_octo.lyr");
    EXPECT_EQ(GetVostixFilenameCount(), 246u);
    EXPECT_EXIT(GetVostixFilename(246), ::testing::ExitedWithCode(1), "index 246 is past the end");
    SetVostixFilenames(nullptr, 0);
    EXPECT_EXIT(GetVostixFilename(1), ::testing::ExitedWithCode(1), "g_filenames != NULL");
}

// The name table stays as the data format has it; the animations' names are
// given once, by their headers, and everything else reads them there. Each
// must stand in the table once, spelt as it is: a level's records name their
// animations by index in the table, and a name missing from it would leave
// the generator's records naming no file.
TEST(ResourceNames, EveryAnimationTheHeadersNameStandsInTheTableOnce) {
    namespace hero = anim::hero;
    // clang-format off
    const char* const kNames[] = {
        anim::eel::kFile, anim::red_snapper::kFile, anim::yoush::kFile, anim::willie::kFile,
        anim::jellyfish::kFile, anim::skeleton_tuna::kFile, anim::carp::kFile, anim::ikuzo::kFile,
        anim::anchovy_punk::kFile,
        anim::tickler::kFile, anim::vozi::kFile, anim::zevovode::kFile, anim::duzoda_zive::kFile, anim::ziro::kFile,
        anim::zevovode::kBubbleFile, anim::duzoda_zive::kBubbleFile,
        AutoStartType::kBreakablesFile, AutoStartType::kHookFile, AutoStartType::kLockFile,
        hero::kGloveFiles[0], hero::kGloveFiles[1], hero::kGloveFiles[2], hero::kGloveFiles[3],
        hero::kPowerFile, hero::kSidekickFile,
    };
    // clang-format on
    for (const char* name : kNames) {
        int times = 0;
        for (unsigned i = 0; i < kResourcesFileCount; ++i)
            times += std::strcmp(ResourcesFiles[i], name) == 0;
        EXPECT_EQ(times, 1) << "\"" << name << "\" in the resource name table";
    }
}

}  // namespace
