/*
 * Picks the level records whose scene name is not empty, as pointers into the table itself, and
 * builds the data folder's path.
 */
#include "GeneratedLevels.h"

namespace restest {

std::vector<const ZadaduLevelRecord*> LevelsWithFiles() {
    std::vector<const ZadaduLevelRecord*> out;
    for (int i = 0; i < kZadaduLevelCount; ++i)
        if (Zadadu_Level_List[i].scene[0])
            out.push_back(&Zadadu_Level_List[i]);
    return out;
}

std::string GeneratedDataDir() { return std::string(BRINEHOLD_TITLE_DIR) + "data/"; }

}  // namespace restest
