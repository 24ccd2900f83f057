// Shared by the start-up screen tests: the virtual clock's tick schedule, and
// runs of the real module in the console with scripted input and their logs.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunConsole.h"

namespace titletest {

// The headless clock's schedule worked out on its own: each tick starts 34 ms
// after the last when its number is a multiple of 3, else 33 ms. The start of
// tick k in ms after tick 0's.
long TickClockMs(long tick);
// The tick in which a page built in tick `built` and polling a 2.0-second
// timer once a frame has its successor built: two ticks after the first tick
// whose clock is at least 2000 ms past the page's.
long SuccessorBuiltTick(long built);

// The boot without input: the tick each start-up state is built in (2, 3, 4,
// 5), from the schedule.
struct BootTicks {
    long legal = 0, licensor, developer, title;
};
BootTicks ExpectedBoot();

struct TitleRun {
    testsupport::ConsoleRun console;
    std::string dir, profiles;
    std::vector<nlohmann::json> audio;  // the audio log's records
    std::vector<nlohmann::json> log;    // the learning log's records
};

// Runs the title headless for `frames` ticks with the given input script
// lines (empty: none) and further options, in a fresh temporary folder; the
// build's title unless titleDir names another (a test copy of the module).
TitleRun RunTitle(long frames, const std::vector<std::string>& script, const std::vector<std::string>& extra = {},
                  const std::string& titleDir = "");

// The audio log's StartAudio records of a file name (the end of its path).
std::vector<nlohmann::json> StartsOf(const TitleRun& run, const std::string& file);
// The learning log's records of one type.
std::vector<nlohmann::json> RecordsOf(const TitleRun& run, const std::string& type);

}  // namespace titletest
