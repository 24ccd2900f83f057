// Shared by the tutorial tests: the lesson ids the launcher must know, written
// out from the runs of the lesson catalogue.
#pragma once
#include <string>
#include <vector>

namespace tuttest {

// "F.1.1.1" ... in catalogue order.
std::vector<std::string> ExpectedFractionsIds();
std::vector<std::string> ExpectedGeometryIds();
std::vector<std::string> ExpectedPlaceValueIds();

}  // namespace tuttest
