/*
 * Turns the text that failed checks print on stderr into records a test can compare, and wraps the
 * headless host so that tests start, tick and stop it through plain calls. StartPlatform has to
 * come before the ticks and StopPlatform after them. Silent clips are encoded from zero samples
 * and written straight to disk.
 */
#include "LessonFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "HeadlessHost.h"
#include "HostRuntime.h"
#include "formats/OggVorbis.h"

namespace lessons {

std::vector<FailedCheck> CaptureChecks(const std::function<void()>& fn) {
    testing::internal::CaptureStderr();
    fn();
    std::istringstream text(testing::internal::GetCapturedStderr());
    std::vector<FailedCheck> out;
    const std::string lead = "Assertion failed at ";
    for (std::string line; std::getline(text, line);) {
        // A message of its own ending in a line break leaves an empty line.
        if (line.empty() && !out.empty()) {
            out.back().message += "\n";
            continue;
        }
        if (line.rfind(lead, 0) != 0)
            continue;
        const size_t colon = line.find(':', lead.size());
        // Without a first colon, colon + 1 wraps to 0 and this search is still valid; the test
        // below then drops the line.
        const size_t colon2 = line.find(": ", colon + 1);
        if (colon == std::string::npos || colon2 == std::string::npos)
            continue;
        out.push_back(FailedCheck{line.substr(lead.size(), colon - lead.size()),
                                  std::stoi(line.substr(colon + 1, colon2 - colon - 1)), line.substr(colon2 + 2)});
    }
    return out;
}

std::vector<int> Lines(const std::vector<FailedCheck>& checks, const std::string& path) {
    std::vector<int> lines;
    for (const FailedCheck& c : checks) {
        if (c.path == path)
            lines.push_back(c.line);
    }
    return lines;
}

void StartPlatform(const std::string& titleDir, const std::string& audioLog, const std::string& platformDir) {
    // The host takes platformDir before audioLog, the reverse of this function's own order.
    ASSERT_TRUE(testsupport::StartHeadlessHost(titleDir, platformDir, audioLog));
}

void StopPlatform() { Host::Shutdown(); }

void Tick() { ASSERT_TRUE(PlatformPumpTick()); }

void SleepMs(unsigned ms) { Host::SleepMs(ms); }

bool WriteSilentClip(const std::string& path, unsigned ms) {
    const long rate = 16000;
    // Multiplying before dividing keeps short clips exact: 250 ms gives 16000 * 250 / 1000 = 4000
    // samples.
    std::vector<float> samples(static_cast<size_t>(rate) * ms / 1000, 0.0f);
    DataGen::Bytes ogg;
    if (!DataGen::EncodeOggVorbis(samples, rate, 7, ogg))
        return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(ogg.data(), 1, ogg.size(), f) == ogg.size();
    // fclose runs first, so the file is closed after a short write too and a failed last flush
    // counts as failure.
    return std::fclose(f) == 0 && ok;
}

}  // namespace lessons
