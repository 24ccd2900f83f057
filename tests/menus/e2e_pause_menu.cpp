// The pause menu over a level and the training room in the console: the real
// module for the training room, and for the pause menu a test copy whose
// level screen owns the pause menu as a level does (tests/testmodule/
// PauseProbe.cpp); judged by the audio log, the learning log, the save file
// and the probe's line a frame.
#include <gtest/gtest.h>

#include <sstream>
#include <utility>

#include "MenuTestSupport.h"

using namespace menutest;
using titletest::RecordsOf;

namespace {

const long m = MainMenuTick();

std::vector<std::string> Steps(std::initializer_list<std::vector<std::string>> steps) {
    std::vector<std::string> out;
    for (const auto& s : steps)
        out.insert(out.end(), s.begin(), s.end());
    return out;
}

// The probe's lines, one a frame (and the A releases it was given).
std::vector<std::string> ProbeLines(const MenuRun& r) {
    std::vector<std::string> out;
    std::istringstream in(r.console.output);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("PauseProbe: ", 0) == 0)
            out.push_back(line.substr(12));
    return out;
}

}  // namespace

TEST(PauseRun, Explore) {
    const MenuRun r = RunMenus(m + 20, Steps({Press(m, "DOWN"), Press(m + 2, "A"), Press(m + 4, "A"), Press(m + 8, "PAUSE"), Press(m + 10, "B"), Press(m+12, "A")}),
                               SaveBlock(6, 5, false), {}, PROBE_TITLE_DIR);
    for (const auto& l : ProbeLines(r)) printf("%s\n", l.c_str());
    for (const auto& e : r.audio) if (e.value("tick", -1L) >= m) printf("%s\n", e.dump().c_str());
}
