// A generated clip's length from its Ogg stream, for tests that hold a run's
// ticks against how long a sound plays.
#pragma once
#include <string>

#include "RunConsole.h"

namespace testsupport {

// Seconds: the last page's granule position (samples) over the rate in the
// Vorbis identification header; 0 when the file holds neither.
inline double OggSeconds(const std::string& path) {
    const std::string b = ReadFile(path);
    const size_t id = b.find("\x01vorbis");
    const size_t last = b.rfind("OggS");
    if (id == std::string::npos || last == std::string::npos || id + 16 > b.size() || last + 14 > b.size())
        return 0;
    auto byte = [&](size_t i) { return static_cast<unsigned long long>(static_cast<unsigned char>(b[i])); };
    const unsigned long long rate = byte(id + 12) | byte(id + 13) << 8 | byte(id + 14) << 16 | byte(id + 15) << 24;
    unsigned long long granule = 0;
    for (int i = 7; i >= 0; --i)
        granule = granule << 8 | byte(last + 6 + size_t(i));
    return rate ? static_cast<double>(granule) / static_cast<double>(rate) : 0;
}

}  // namespace testsupport
