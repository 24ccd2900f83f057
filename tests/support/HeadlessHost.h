// The platform set up headless for an in-process test: the virtual clock,
// silent audio, and every audio call written to audioLog when one is given.
#pragma once
#include <string>

#include "HostRuntime.h"

namespace testsupport {

inline bool StartHeadlessHost(const std::string& titleDir, const std::string& platformDir,
                              const std::string& audioLog = "") {
    Host::Options o;
    o.headless = true;
    o.titleDir = titleDir;
    o.platformDir = platformDir;
    o.audioLogPath = audioLog;
    return Host::Init(o);
}

}  // namespace testsupport
