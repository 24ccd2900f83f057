// The game's own file readers (the targets of FuzzGameLoaders.cpp) fed
// damaged copies: the save file and the game's meta.inf reader.
#include <gtest/gtest.h>

#include <string>

#include "FuzzLoaders.h"

using namespace fuzztest;

namespace {

// Each save case starts the platform: fewer of them.
const unsigned kCases = 300, kSaveCases = 150;

#define EXPECT_NO_FAULTS(faults)          \
    for (const std::string& f : (faults)) \
    ADD_FAILURE() << f

TEST(FuzzSave, AsStored) { EXPECT_NO_FAULTS(FuzzTarget(LoaderTarget("save"), kSaveCases, 31)); }

TEST(FuzzSave, WithTheCheckValueMadeRight) {
    EXPECT_NO_FAULTS(FuzzTarget(LoaderTarget("save-checked"), kSaveCases, 32));
}

TEST(FuzzGame, MetaInfReader) { EXPECT_NO_FAULTS(FuzzTarget(LoaderTarget("game-meta.inf"), kCases, 33)); }

// The minimised inputs the libFuzzer targets found (tests/fuzz/regressions/).
TEST(FuzzGameFound, RegressionFiles) { EXPECT_NO_FAULTS(RunRegressionFiles()); }

}  // namespace
