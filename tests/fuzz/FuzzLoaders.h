// The loaders' fuzz targets, shared by the forked mutation tests
// (unit_fuzz_*.cpp) and the libFuzzer programs (LibFuzzerMain.cpp): each
// target's seeds, what a fatal message of its loader must name, and its run,
// which hands the bytes to the loader the way the game or the platform opens
// that file and runs what the loader computes from them.
//
// Three groups, one source each, as they link: the engine's readers
// (FuzzEngineLoaders.cpp), the game's (FuzzGameLoaders.cpp) and the
// platform's and the tutorial module's (FuzzHostLoaders.cpp). A program links
// one group; LoaderTargets() is that group's table.
#pragma once
#include <string>
#include <vector>

#include "FuzzSupport.h"

namespace fuzztest {

// The table of the group linked in. Built on first use (its seeds read the
// generated data).
const std::vector<Target>& LoaderTargets();

// The target of that name; a program asking for one that is not there is
// built wrongly, and stops.
const Target& LoaderTarget(const std::string& name);

// Whether a fatal message holds one of the '|'-separated texts of mustName.
bool FatalNamesFile(const std::string& message, const std::string& mustName);

// Every file kept under tests/fuzz/regressions/<target>/ for the targets of
// the group linked in, each run as FuzzTarget runs a case; the faults.
std::vector<std::string> RunRegressionFiles();

// Engine group only: the engine started over the copy of the generated data
// with the named file (given in any case) in place; that data's folder.
void PutEngineFile(const std::string& name, const Bytes& bytes);
std::string GeneratedDataDir();

}  // namespace fuzztest
