// Shared by the lesson tests: failed checks as (path, line) pairs, a headless
// platform run with its audio log, silent clips of a given length and small
// lesson files written into a temporary folder.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace lessons {

struct FailedCheck {
    std::string path;
    int line;
    std::string message;
};

// Runs fn and returns every check that failed inside it, in order.
std::vector<FailedCheck> CaptureChecks(const std::function<void()>& fn);
// Just the lines of the checks of one source path.
std::vector<int> Lines(const std::vector<FailedCheck>& checks, const std::string& path);

// A headless platform on the virtual clock whose title folder is titleDir
// and whose platform folder is platformDir (both may be empty).
void StartPlatform(const std::string& titleDir, const std::string& audioLog = "", const std::string& platformDir = "");
void StopPlatform();
// Runs one platform tick (clock and audio completion).
void Tick();
void SleepMs(unsigned ms);

// A silent mono Ogg clip that plays for ms milliseconds.
bool WriteSilentClip(const std::string& path, unsigned ms);

}  // namespace lessons
