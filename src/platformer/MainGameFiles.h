// The files of the sample game screen, shared with the data generator so that
// it writes what the screen opens.
#pragma once

namespace MainGameFiles {
constexpr const char kScene[] = "TEMP_FUZMIRE.SCN";
constexpr const char kLayer[] = "TEMP_FUZMIRE.LYR";
}  // namespace MainGameFiles
