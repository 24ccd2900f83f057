// The generated sample levels: which records have files, and the files a
// record names, for the tests that load them.
#pragma once
#include <string>
#include <vector>

#include "LevelTable.h"

namespace restest {

// Records with a scene, in table order.
std::vector<const ZadaduLevelRecord*> LevelsWithFiles();
// The folder the build writes the sample data into, ending in "/".
std::string GeneratedDataDir();

}  // namespace restest
