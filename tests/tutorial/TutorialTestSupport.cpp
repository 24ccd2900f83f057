/*
 * Spells out the expected lesson ids independently of the launcher, whose lists are compared with
 * these in order.
 */
#include "TutorialTestSupport.h"

namespace tuttest {

namespace {

// Appends without clearing out, numbering from 1 unpadded: "F.1.1." with 3 adds F.1.1.1 to
// F.1.1.3.
void Run(std::vector<std::string>& out, const std::string& stem, int count) {
    for (int n = 1; n <= count; ++n)
        out.push_back(stem + std::to_string(n));
}

}  // namespace

// All F runs precede the FS runs, 77 ids each, 154 together.
std::vector<std::string> ExpectedFractionsIds() {
    std::vector<std::string> ids;
    Run(ids, "F.1.1.", 3);
    Run(ids, "F.2.1.", 8);
    Run(ids, "F.3.1.", 66);
    Run(ids, "FS.1.1.", 3);
    Run(ids, "FS.2.1.", 8);
    Run(ids, "FS.3.1.", 66);
    return ids;
}

std::vector<std::string> ExpectedGeometryIds() {
    std::vector<std::string> ids;
    Run(ids, "G.1.1.", 5);
    Run(ids, "G.1.2.", 4);
    Run(ids, "G.2.1.", 5);
    Run(ids, "G.2.2.", 6);
    Run(ids, "G.3.1.", 6);
    Run(ids, "G.3.2.", 9);
    return ids;
}

std::vector<std::string> ExpectedPlaceValueIds() {
    return {"PV.1.1.1", "PV.1.1.2", "PV.2.1.1", "PV.2.1.2", "PV.3.1.1", "PV.3.1.2", "PV.3.1.3"};
}

}  // namespace tuttest
