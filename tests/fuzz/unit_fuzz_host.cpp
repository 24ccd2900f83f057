// The platform's and the tutorial module's file readers (the targets of
// FuzzHostLoaders.cpp) fed damaged copies; each case must end with the child
// returning.
#include <gtest/gtest.h>

#include <string>

#include "FuzzLoaders.h"

using namespace fuzztest;

namespace {

const unsigned kCases = 300;

#define EXPECT_NO_FAULTS(faults)          \
    for (const std::string& f : (faults)) \
    ADD_FAILURE() << f

TEST(FuzzHost, MetaInf) { EXPECT_NO_FAULTS(FuzzTarget(LoaderTarget("meta.inf"), kCases, 21)); }
TEST(FuzzHost, PlayerProfile) { EXPECT_NO_FAULTS(FuzzTarget(LoaderTarget("profile.json"), kCases, 22)); }
TEST(FuzzHost, PlayerLists) { EXPECT_NO_FAULTS(FuzzTarget(LoaderTarget("pyl.json"), kCases, 27)); }
TEST(FuzzHost, InputScript) { EXPECT_NO_FAULTS(FuzzTarget(LoaderTarget("input-script"), kCases, 23)); }
TEST(FuzzHost, PngPictures) { EXPECT_NO_FAULTS(FuzzTarget(LoaderTarget("png"), kCases, 24)); }
// Each case starts the platform: fewer of them.
TEST(FuzzHost, OggSounds) { EXPECT_NO_FAULTS(FuzzTarget(LoaderTarget("ogg"), kCases / 2, 25)); }
TEST(FuzzHost, GeometryLessons) { EXPECT_NO_FAULTS(FuzzTarget(LoaderTarget("lesson"), kCases, 26)); }

// The minimised inputs the libFuzzer targets found (tests/fuzz/regressions/).
TEST(FuzzHostFound, RegressionFiles) { EXPECT_NO_FAULTS(RunRegressionFiles()); }

}  // namespace
