// The engine's file readers fed damaged copies of the generated data (the
// targets of FuzzEngineLoaders.cpp): each must load, or stop with the fatal
// error naming the file; never crash, read outside the file or hang.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "File.h"
#include "FuzzLoaders.h"
#include "ObjFont.h"
#include "ObjText.h"
#include "SpObjAnim.h"

using namespace fuzztest;

namespace {

const unsigned kCases = 300;

#define EXPECT_NO_FAULTS(faults)          \
    for (const std::string& f : (faults)) \
    ADD_FAILURE() << f

// Each with its own sequence of cases.
const struct {
    const char* target;
    uint32_t seed;
} kTargets[] = {
    {"layer", 1},   {"collision-layer", 2}, {"tileset", 3},        {"ge-tileset", 12},
    {"typeset", 4}, {"scene", 5},           {"anim", 6},           {"ge-anim", 7},
    {"font", 8},    {"localized-text", 9},  {"visible-world", 10}, {"child-module", 11},
};

class Loader : public ::testing::TestWithParam<int> {};

TEST_P(Loader, LoadsOrStopsNamingTheFile) {
    const auto& c = kTargets[GetParam()];
    EXPECT_NO_FAULTS(FuzzTarget(LoaderTarget(c.target), kCases, c.seed));
}

INSTANTIATE_TEST_SUITE_P(FuzzEngine, Loader, ::testing::Range(0, int(sizeof kTargets / sizeof kTargets[0])),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name = kTargets[info.param].target;
                             for (char& ch : name)
                                 if (ch == '-')
                                     ch = '_';
                             return name;
                         });

void Put32(Bytes& b, size_t at, u32 v) {
    if (b.size() < at + 4)
        b.resize(at + 4);
    for (int i = 0; i < 4; ++i)
        b[at + i] = u8(v >> (8 * i));
}

// ---- Faults the fuzzing found, each as the smallest edit of a generated file -----

TEST(FuzzFound, DamagedFilesStopNamingThem) {
    struct Case {
        const char* what;
        const char* file;  // generated file the case edits
        size_t at;         // the little-endian word rewritten
        u32 value;
        std::function<void(const Bytes&)> load;
        const char* message;
    };
    auto text = [](const Bytes& b) {
        PutEngineFile("fuzz.dsfont", b);
        ObjFont* font = ObjFont::Load(0, FileManager::MakeRef<DsFont>("fuzz.dsfont"));
        ObjText line;
        line.InitN("a b c", ObjText::kNoLimit, font, 10, 20, 0, 0, 0);
    };
    // clang-format off
    const Case cases[] = {
        // The width of a line summed the space width in signed pixels and
        // wrapped.
        {"font space width", "SPLASH14.DSFONT", 24, 0x8451C614, text,
         "Bad font file \"fuzz.dsfont\": a line height of 14 and a space width of 2219951636 pixels"},
        {"font line height", "SPLASH14.DSFONT", 20, 0x80000000, text,
         "Bad font file \"fuzz.dsfont\": a line height of 2147483648"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes b = ReadBytes(GeneratedDataDir() + "/" + c.file);
        ASSERT_GE(b.size(), c.at + 4);
        Put32(b, c.at, c.value);
        EXPECT_EXIT(c.load(b), ::testing::ExitedWithCode(1), c.message);
    }
}

// A sprite frame whose characters the whole sprite bank cannot hold stops
// naming the file, not as a shortage of sprite memory.
TEST(FuzzFound, SpriteFrameLargerThanTheBank) {
    const std::vector<Bytes> anims = FilesEnding(GeneratedDataDir(), {".anm"}, 1);
    ASSERT_FALSE(anims.empty());
    Bytes b = anims.front();
    ASSERT_GE(b.size(), 540u);
    const u32 charData = u32(b[520] | b[521] << 8 | b[522] << 16 | u32(b[523]) << 24);
    const u32 bytes = 129 * 1024;  // the bank is 128 KB
    Put32(b, 532, 0);              // frame 0: its characters at the start of the character data,
    Put32(b, 536, bytes);          // and this many of them, all inside the file
    b.resize(std::max<size_t>(b.size(), size_t(charData) + bytes));
    EXPECT_EXIT(
        {
            PutEngineFile("fuzz.anm", b);
            Sp::ObjAnim* anim = Sp::ObjAnim::Load(0, FileManager::MakeRef<ANIM>("fuzz.anm"));
            Sp::ObjFrame::Load(0, anim, 0);
        },
        ::testing::ExitedWithCode(1),
        "Corrupt animation file \"fuzz.anm\": frame 0: characters larger than the sprite memory");
}

// The minimised inputs the libFuzzer targets found (tests/fuzz/regressions/).
TEST(FuzzFound, RegressionFiles) { EXPECT_NO_FAULTS(RunRegressionFiles()); }

}  // namespace
